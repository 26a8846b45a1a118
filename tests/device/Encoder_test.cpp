// The encoder's blocks word by word: golden layouts written out position by
// position, the header table, the readings of the cell texts and the sends
// that are refused before anything is written.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "DeviceFixture.h"
#include "EncoderSupport.h"
#include "catalogue/TextoValor.h"
#include "device/CodificaBloco.h"
#include "device/LayoutBloco.h"
#include "device/ManipulaDadosVexo.h"
#include "device/PlanoBloco.h"

namespace devicetest {
namespace {

using namespace codec;

// The header as the recipe gives it, before CabecalhoDeEnvio turns it into the one to be sent. The
// Variante byte is 2 unless a test sets it, and is not the variante argument of CodificaBloco.
CabecalhoSlot Entrada(int modelo, int versao, int decimais, int variante = 2) {
  CabecalhoSlot h;
  h[CabecalhoSlot::Slot] = 3;
  h[CabecalhoSlot::Modelo] = static_cast<std::uint8_t>(modelo);
  h[CabecalhoSlot::Versao] = static_cast<std::uint8_t>(versao);
  h[CabecalhoSlot::Decimais] = static_cast<std::uint8_t>(decimais);
  h[CabecalhoSlot::Variante] = static_cast<std::uint8_t>(variante);
  return h;
}

// A layout written out: "150-122 r2-16 S; 6 =1; 4 r1 I1; 2 b6". A segment is
// a position or a run of positions from high to low and what they hold: rows
// read as S (number times S), D (number times 10), I (integer), I1 (integer
// minus 1) or V (value at the record's decimals); a constant "=c"; header
// byte 6 "b6"; the variant argument "var".
struct Segmento {
  // Byte positions, high first. Words take two bytes, so a run from 150 to 122 holds (150 - 122) /
  // 2 + 1 = 15 words.
  int alta, baixa;
  std::string que;
  int linha = 0;  // first row of a run of rows
};

// Splits at the semicolons and reads up to three words from each part. A part without a row, such
// as "6 =1", leaves the third empty and the row at 0, which the other helpers take as the mark of
// a constant, header byte or argument.
std::vector<Segmento> Le(const std::string& texto) {
  std::vector<Segmento> segmentos;
  std::stringstream todos(texto);
  std::string parte;
  while (std::getline(todos, parte, ';')) {
    std::stringstream s(parte);
    std::string posicoes, a, b;
    s >> posicoes >> a >> b;
    Segmento seg{};
    const auto traco = posicoes.find('-');
    seg.alta = std::stoi(posicoes.substr(0, traco));
    seg.baixa = traco == std::string::npos ? seg.alta : std::stoi(posicoes.substr(traco + 1));
    if (a[0] == 'r') {
      // stoi stops at the dash, so "r2-16" gives 2. The last row is not read; it follows from the
      // number of positions, as 150-122 gives 15 rows, 2 to 16.
      seg.linha = std::stoi(a.substr(1));
      seg.que = b;
    } else {
      seg.que = a;
    }
    segmentos.push_back(seg);
  }
  return segmentos;
}

// The reading of each row, from the written-out layout.
std::map<int, std::string> Leituras(const std::vector<Segmento>& segmentos) {
  std::map<int, std::string> leituras;
  for (const Segmento& s : segmentos) {
    if (s.linha == 0) continue;
    // Rows rise while positions fall by one word: the first row of a run sits at its highest
    // position.
    for (int p = s.alta, r = s.linha; p >= s.baixa; p -= 2, ++r) leituras[r] = s.que;
  }
  return leituras;
}

// Integer rows hold 100 + r, the others r.5.
QString TextoDaLinha(int r, const std::string& leitura) {
  if (leitura == "I" || leitura == "I1") return QString::number(100 + r);
  return QStringLiteral("%1.5").arg(r);
}

// Works out the word from the row number instead of parsing the text, so the encoder's own
// conversion is not used. Row 12 reads S as 12 when byte 6 is 1 and as 125 otherwise, D as 125 in
// both cases, and I1 as 111.
std::int64_t Esperado(int r, const std::string& leitura, int decimaisFlag, const Funcao& f) {
  if (leitura == "I") return 100 + r;
  if (leitura == "I1") return 99 + r;
  if (leitura == "S") return decimaisFlag == 1 ? r : 10 * r + 5;
  if (leitura == "D") return 10 * r + 5;
  std::int64_t v = r;  // "V": r.5 at the record's decimals, truncated
  // The first decimal is the 5 of r.5 and later ones are 0: row 7 gives 7, 75 or 750 at 0, 1 or 2
  // decimals.
  for (int i = 0; i < f.GetDecimais(); ++i) v = v * 10 + (i == 0 ? 5 : 0);
  return v;
}

// Every position of the block and the word it must hold.
std::map<int, std::uint16_t> Palavras(const std::vector<Segmento>& segmentos, const CabecalhoSlot& entrada,
                                      int variante, const TGrupo& grupo) {
  std::map<int, std::uint16_t> palavras;
  for (const Segmento& s : segmentos) {
    // A segment without a row gets the same value at each of its positions. Row r uses record r -
    // 1, which holds because the block has a single group starting at row 1.
    for (int p = s.alta, r = s.linha; p >= s.baixa; p -= 2, ++r) {
      std::int64_t v = 0;
      if (s.linha > 0)
        v = Esperado(r, s.que, entrada[CabecalhoSlot::Decimais],
                     grupo.funcoes[static_cast<std::size_t>(r - 1)]);
      else if (s.que == "b6")
        v = entrada[CabecalhoSlot::Decimais];
      else if (s.que == "var")
        v = variante;
      else
        v = std::stoi(s.que.substr(1));
      palavras[p] = static_cast<std::uint16_t>(v & 0xFFFF);
    }
  }
  return palavras;
}

struct Dourado {
  int modelo;
  int versao;
  int decimais;  // header byte 6
  int linhas;
  const char* tabela;  // nullptr: plain records with one decimal
  const char* layout;
  bool fixo;  // the device reads back exactly its rows
};

// 75 words: 73 rows, the constant at 6 and byte 6 at 2. Row 1 is out of sequence at 4, as in the
// other layouts of code 48.
const char* const k48v1 =
    "150-122 r2-16 S; 120-118 r17-18 I; 116-114 r19-20 S; 112-104 r21-25 I; 102-98 r26-28 S; 96-94 r29-30 I;"
    "92-82 r31-36 S; 80-58 r37-48 I; 56-54 r49-50 S; 52-30 r51-62 I; 28-26 r63-64 D; 24-20 r65-67 I;"
    "18-16 r68-69 S; 14-8 r70-73 I; 6 =1; 4 r1 I1; 2 b6";
// Three rows more than version 1, and no row read as D: rows 51 to 68 are plain integers.
const char* const k48v4 =
    "156-128 r2-16 S; 126-124 r17-18 I; 122-120 r19-20 S; 118-110 r21-25 I; 108-104 r26-28 S;"
    "102-100 r29-30 I; 98-88 r31-36 S; 86-64 r37-48 I; 62-60 r49-50 S; 58-24 r51-68 I; 22-20 r69-70 S;"
    "18-8 r71-76 I; 6 =1; 4 r1 I1; 2 b6";
// 75 rows, read the same at versions 0 and 2; the two D rows are 64 and 65, where version 1 has 63
// and 64.
const char* const k48 =
    "154-126 r2-16 S; 124-122 r17-18 I; 120-118 r19-20 S; 116-108 r21-25 I; 106-102 r26-28 S;"
    "100-98 r29-30 I; 96-86 r31-36 S; 84-62 r37-48 I; 60-58 r49-50 S; 56-32 r51-63 I; 30-28 r64-65 D;"
    "26-22 r66-68 I; 20-18 r69-70 S; 16-8 r71-75 I; 6 =1; 4 r1 I1; 2 b6";
const char* const k54 = "44-2 r1-22 I";
const char* const k57 =
    "48-46 r1-2 S; 44-38 r3-6 I; 36-34 r7-8 S; 32-24 r9-13 I; 22-20 r14-15 S; 18-8 r16-21 I; 6 r22 S;"
    "4 r23 I; 2 b6";
const char* const k58 =
    "120-118 r1-2 S; 116-110 r3-6 I; 108-106 r7-8 S; 104-96 r9-13 I; 94-92 r14-15 S; 90-82 r16-20 I;"
    "80-78 r21-22 S; 76-68 r23-27 I; 66-64 r28-29 S; 62-44 r30-39 I; 42-40 r40-41 S; 38-22 r42-50 I;"
    "20-18 r51-52 D; 16 r53 I; 14 r54 D; 12-10 r55-56 I; 8 r57 S; 6 r58 I; 4 =0; 2 b6";
const char* const k63 = "46 =0; 44-36 r1-5 S; 34-6 r6-20 I; 4 =0; 2 b6";

// The layouts with rows read as S appear with byte 6 at 1 and at 0, because it decides whether
// those rows go out in whole units or in tenths.
const Dourado kDourados[] = {
    {48, 1, 1, 73, nullptr, k48v1, true},
    {48, 1, 0, 73, nullptr, k48v1, true},
    {48, 4, 1, 76, nullptr, k48v4, true},
    {48, 4, 0, 76, nullptr, k48v4, true},
    {48, 2, 1, 75, nullptr, k48, true},
    {48, 0, 0, 75, nullptr, k48, true},
    {54, 3, 0, 22, nullptr, k54, true},
    {57, 0, 1, 23, nullptr, k57, true},
    {57, 0, 0, 23, nullptr, k57, true},
    {58, 0, 1, 58, nullptr, k58, true},
    {62, 0, 0, 58, nullptr, k58, true},
    {63, 2, 1, 20, nullptr, k63, true},
    {63, 2, 0, 20, nullptr, k63, true},
    // Group loops: all rows read at their records' decimals.
    {97, 3, 3, 83, nullptr, "178 =0; 176-12 r1-83 V; 10 =1; 8 =0; 6 =0; 4 =1; 2 =1", false},
    // The four lowest words are never written: they go out as the cleared buffer holds them.
    {100, 1, 2, 70, nullptr, "152-14 r1-70 V; 12 b6; 10 =1", false},
    {113, 1, 1, 141, nullptr, "298-18 r1-141 V; 16 =1; 14 b6; 12 =0; 10 =1; 8 =3; 6 =0; 4 =0; 2 =1", false},
    {69, 2, 1, 78, "FuncoesModelo69", "160-124 r2-20 V; 122 r21 V; 120-8 r22-78 V; 6 =0; 4 r1 I1; 2 b6",
     false},
    {111, 0, 1, 95, nullptr, "198 =0; 196-10 r2-95 V; 8 =1; 6 b6; 4 r1 V; 2 =0", false},
};

std::string Nome(const Dourado& d) {
  return "code " + std::to_string(d.modelo) + " version " + std::to_string(d.versao) + " byte 6 " +
         std::to_string(d.decimais);
}

// For each case the written-out layout yields the cell texts and the expected words, and the
// encoder's block must hold those words and no others. For the fixed layouts the decoder's plan is
// checked as well.
TEST(EncoderGolden, EveryWordOfTheWrittenOutLayouts) {
  for (const Dourado& d : kDourados) {
    SCOPED_TRACE(Nome(d));
    const std::vector<Segmento> segmentos = Le(d.layout);
    const std::map<int, std::string> leituras = Leituras(segmentos);
    GradeEnvio g;
    TGrupo& grupo =
        d.tabela ? g.Acrescenta(*TabelaChamada(d.tabela), d.linhas) : g.AcrescentaSimples(d.linhas, 1);
    ASSERT_EQ(grupo.quantidade, d.linhas);
    g.Preenche([&](int r, const Funcao&) {
      const auto it = leituras.find(r);
      return TextoDaLinha(r, it == leituras.end() ? "V" : it->second);
    });
    const CabecalhoSlot entrada = Entrada(d.modelo, d.versao, d.decimais);
    const std::map<int, std::uint16_t> esperado = Palavras(segmentos, entrada, 1, grupo);

    const BlocoEnvio b = CodificaBloco(entrada, kBlocoUnico, 1, grupo, grupo, g.grade, 1);
    EXPECT_EQ(b.comando, '<');
    // A command byte and a word count come before the words: 24 words for code 57 make 50 bytes.
    EXPECT_EQ(b.tamanho, 2 + 2 * static_cast<std::size_t>(b.palavras));
    EXPECT_EQ(esperado.rbegin()->first, 2 * b.palavras);
    std::map<int, std::uint16_t> enviado;
    for (const PalavraEnvio& p : b.itens) {
      // Words that the encoder leaves unwritten are dropped, so a layout that omits positions,
      // such as code 100 below 10, still matches.
      if (p.linha != kNaoEscrita) enviado[p.posicao] = p.valor;
    }
    // The words written out, and no other.
    EXPECT_EQ(enviado, esperado);
    // Names the position of a wrong word, which the comparison of whole maps shows less plainly.
    // enviado[p] inserts a 0 where p is absent, so this must come after that comparison.
    for (const auto& [p, v] : esperado) EXPECT_EQ(enviado[p], v) << "position " << p;

    // The device's own layout reads its words exactly where the rows went.
    if (!d.fixo) continue;
    const LayoutModelo* lido = LayoutDoModelo(d.modelo);
    ASSERT_NE(lido, nullptr);
    const PlanoBloco& plano = PlanoDe(*EntradaDe(*lido, d.versao));
    std::set<int> linhas;
    for (const Segmento& s : segmentos)
      for (int p = s.alta; s.linha > 0 && p >= s.baixa; p -= 2) linhas.insert(p);
    // A position outside the set would mean the device reads a constant or byte 6 as a parameter.
    for (const Passo& p : plano.passos) EXPECT_TRUE(linhas.count(p.posicao)) << "read at " << p.posicao;
  }
}

// The conversions of one cell text, each in a row of its own.
TEST(EncoderReadings, CellTextsBecomeWordsAsTheirRowsRead) {
  struct Caso {
    int modelo, versao, decimais, linha, casas;
    const char* texto;
    std::uint16_t palavra;
    const char* porque;
  };
  // 70000 keeps its low 16 bits, 4464. -3.5 at one decimal is -35, that is 65536 - 35 = 0xFFDD.
  // -0.05 times 10 is -0.5, which becomes 0 and not -1.
  const Caso casos[] = {
      {57, 0, 1, 1, 0, "12.5", 12, "number x S with whole units"},
      {57, 0, 0, 1, 0, "12.5", 125, "number x S in tenths"},
      {58, 0, 1, 51, 0, "12.5", 125, "number x 10 whatever byte 6"},
      {58, 0, 1, 51, 0, "-0.05", 0, "truncated toward zero"},
      {57, 0, 0, 1, 0, "2.3", 23, "read on the digits, not as a double"},
      {87, 0, 0, 1, 1, "-3.5", 0xFFDD, "negative values in two's complement"},
      {87, 0, 0, 1, 1, "-0.05", 0, "a product truncated toward zero"},
      {87, 0, 0, 1, 2, "1.239", 123, "decimals beyond the record's are cut"},
      {87, 0, 0, 1, 0, "70000", 70000 & 0xFFFF, "cut to 16 bits"},
      {48, 2, 0, 1, 0, "1", 0, "integer minus 1"},
      {48, 2, 0, 17, 0, "-7", 0xFFF9, "a negative integer"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.porque);
    GradeEnvio g;
    // The fixed layouts refuse a group of another size, so the row count follows the model.
    const int linhas = c.modelo == 48 ? 75 : c.modelo == 57 ? 23 : c.modelo == 58 ? 58 : 11;
    TGrupo& grupo = g.AcrescentaSimples(linhas, c.casas);
    g.Preenche([](int, const Funcao&) { return QStringLiteral("1"); });
    // Set after Preenche, which would overwrite it. The other rows hold a valid "1", so a failure
    // comes from the row under test.
    g.PoeValor(c.linha, c.texto);
    const BlocoEnvio b =
        CodificaBloco(Entrada(c.modelo, c.versao, c.decimais), kBlocoUnico, 0, grupo, grupo, g.grade, 1);
    const auto it = std::find_if(b.itens.begin(), b.itens.end(),
                                 [&](const PalavraEnvio& p) { return p.linha == c.linha; });
    ASSERT_NE(it, b.itens.end());
    EXPECT_EQ(it->valor, c.palavra);
  }
}

// Rows of the display kinds that a layout reads as times.
TEST(EncoderReadings, TimesAreReadAsMinutes) {
  struct Caso {
    int modelo, versao, tipo, casas;
    const char* texto;
    std::uint16_t palavra;
  };
  // In minutes: 02:05 is 125, sent as 1250 at one decimal; 01:35 is 95, and a tenth of it cut to a
  // whole number is 9.
  const Caso casos[] = {
      {84, 2, 41, 0, "01:30", 90},     // hh:mm
      {100, 1, 14, 1, "02:05", 1250},  // hh:mm at one decimal
      {72, 5, 15, 0, "01:35", 9},      // hh:mm then a tenth
      {75, 4, 16, 0, "12:34", 1234},   // the digits
      {84, 2, 0, 0, "90", 90},         // other kinds as numbers
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.modelo) + " " + c.texto);
    GradeEnvio g;
    const int linhas = c.modelo == 72 ? 96 : c.modelo == 75 ? 35 : c.modelo == 100 ? 70 : 107;
    TGrupo& grupo = g.AcrescentaSimples(linhas, c.casas);
    grupo.funcoes[0].tipoValor = static_cast<std::uint8_t>(c.tipo);
    g.Preenche([](int, const Funcao&) { return QStringLiteral("1"); });
    g.PoeValor(1, c.texto);
    const BlocoEnvio b =
        CodificaBloco(Entrada(c.modelo, c.versao, 0), kBlocoUnico, 0, grupo, grupo, g.grade, 1);
    const auto it =
        std::find_if(b.itens.begin(), b.itens.end(), [](const PalavraEnvio& p) { return p.linha == 1; });
    ASSERT_NE(it, b.itens.end());
    EXPECT_EQ(it->valor, c.palavra);
  }
}

TEST(EncoderReadings, ARowNamedByCodeTakesThatRecordsDecimals) {
  GradeEnvio g;
  TGrupo& grupo = g.AcrescentaSimples(21, 0);
  grupo.funcoes[7].codigo = "F08";
  // Index 7 is row 8. Row 9's own record has no decimals and would give 3; with the two decimals
  // of row 8 it gives 300.
  grupo.funcoes[7].decimais[0] = 2;
  grupo.funcoes[14].codigo = "F15";
  grupo.funcoes[20].codigo = "Mod";
  g.Preenche([](int, const Funcao&) { return QStringLiteral("3"); });
  const BlocoEnvio b = CodificaBloco(Entrada(76, 3, 0), kBlocoUnico, 0, grupo, grupo, g.grade, 1);
  // Row 9 is read with the decimals of "F08", the record of row 8.
  const auto it =
      std::find_if(b.itens.begin(), b.itens.end(), [](const PalavraEnvio& p) { return p.linha == 9; });
  ASSERT_NE(it, b.itens.end());
  EXPECT_EQ(it->valor, 300);
}

TEST(EncoderReadings, BitsOfByte6GoIntoTheTwoLowestWords) {
  struct Caso {
    int modelo, versao, linhas;
  };
  for (const Caso& c : {Caso{97, 0, 83}, Caso{105, 3, 102}, Caso{109, 0, 104}, Caso{117, 0, 117}}) {
    // Bit 1 goes to position 4 and bit 0 to position 2: byte 6 at 2 gives 1 and 0. A value of 4
    // has neither bit set and is expected to leave both words unwritten rather than written as 0.
    for (const auto& [byte6, w4, w2] : {std::tuple{0, 0, 0}, {1, 0, 1}, {2, 1, 0}, {3, 1, 1}, {4, 0, 0}}) {
      SCOPED_TRACE(std::to_string(c.modelo) + " byte 6 " + std::to_string(byte6));
      GradeEnvio g;
      TGrupo& grupo = g.AcrescentaSimples(c.linhas, 0);
      g.Preenche([](int, const Funcao&) { return QStringLiteral("7"); });
      const BlocoEnvio b =
          CodificaBloco(Entrada(c.modelo, c.versao, byte6), kBlocoUnico, 0, grupo, grupo, g.grade, 1);
      const PalavraEnvio& bit1 = b.itens[b.itens.size() - 2];
      const PalavraEnvio& bit0 = b.itens.back();
      EXPECT_EQ(bit1.posicao, 4);
      EXPECT_EQ(bit0.posicao, 2);
      const bool escritas = byte6 <= 3;
      EXPECT_EQ(bit1.linha != kNaoEscrita, escritas);
      EXPECT_EQ(bit0.linha != kNaoEscrita, escritas);
      if (escritas) {
        EXPECT_EQ(bit1.valor, w4);
        EXPECT_EQ(bit0.valor, w2);
      }
    }
  }
}

TEST(EncoderHeader, BytesByModelAndVersion) {
  struct Caso {
    int modelo, versao, decimais, variante;
    // Bytes 3 to 9 of the header in memory: the length, its extended part, the version, byte 6,
    // then three more.
    std::array<int, 7> bytes3a9;
  };
  // The version sent can differ from the one entered: code 54 at 7 sends 1, and code 57 at 7 sends
  // 2. For code 74, byte 8 is the version minus 12: 13 gives 1, and 2 gives -10, kept on 8 bits as
  // 246.
  const Caso casos[] = {
      {48, 1, 1, 5, {168, 0, 1, 1, 16, 5, 0}},
      {48, 4, 0, 5, {174, 0, 4, 0, 16, 5, 0}},
      {48, 2, 0, 5, {172, 0, 2, 0, 16, 5, 0}},
      {54, 7, 1, 5, {69, 0, 1, 0, 24, 0, 0}},
      {57, 7, 1, 5, {62, 0, 2, 1, 13, 0, 0}},
      {67, 4, 1, 5, {68, 0, 4, 1, 8, 1, 0x83}},
      {67, 5, 1, 5, {68, 0, 5, 1, 8, 0, 0x83}},
      {72, 3, 0, 0, {192, 0, 3, 0, 32, 0, 0}},
      {72, 2, 0, 0, {181, 0, 2, 0, 31, 0, 0}},
      {72, 6, 0, 0, {228, 0, 6, 0, 32, 1, 0}},
      {74, 13, 0, 0, {74, 0, 13, 0, 10, 1, 0}},
      {74, 2, 0, 0, {74, 0, 2, 0, 10, 246, 0}},  // version arithmetic on 8 bits
      {90, 2, 0, 0, {77, 0, 2, 0, 5, 0, 0}},
      {90, 5, 0, 0, {95, 0, 5, 0, 5, 4, 0}},
      {113, 1, 0, 0, {255, 85, 1, 0, 40, 0, 0}},
      {113, 3, 0, 0, {255, 88, 3, 0, 41, 1, 0}},
      {113, 4, 0, 0, {255, 98, 4, 0, 41, 2, 0}},
      {118, 3, 1, 0, {255, 21, 3, 1, 34, 3, 0}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.modelo) + " v" + std::to_string(c.versao));
    const CabecalhoSlot h = CabecalhoDeEnvio(Entrada(c.modelo, c.versao, c.decimais, c.variante));
    EXPECT_EQ(h[0], ',');
    EXPECT_EQ(h[1], 3);
    EXPECT_EQ(h[2], c.modelo);
    for (int i = 0; i < 7; ++i)
      EXPECT_EQ(h[static_cast<std::size_t>(3 + i)], c.bytes3a9[static_cast<std::size_t>(i)])
          << "byte " << 3 + i;
  }
  // Exactly the four models of the extended length need a device that takes it.
  for (const ModeloEnvio& m : LayoutsEnvio()) {
    const CabecalhoSlot h = CabecalhoDeEnvio(Entrada(m.codigo, 2, 0));
    EXPECT_EQ(h[CabecalhoSlot::ComprimentoExtra] > 0, m.codigo >= 113) << int{m.codigo};
    EXPECT_EQ(h[CabecalhoSlot::Comprimento] == 255, m.codigo >= 113) << int{m.codigo};
  }
}

TEST(EncoderRefusals, RecipesTheLayoutCannotHoldAreRefused) {
  struct Caso {
    int modelo, versao, linhas;
    const char* porque;
  };
  // Code 48 at version 1 takes exactly 73 rows, so 72 and 74 are both refused.
  const Caso casos[] = {
      {48, 1, 72, "a group smaller than its fixed layout"},
      {48, 1, 74, "a group larger than its fixed layout"},
      {57, 0, 22, "a row missing"},
      {113, 4, 100, "a block shorter than what the device's record is read back from"},
      {50, 0, 20, "a model the device does not take"},
      {69, 2, 78, "no record d1"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.porque);
    GradeEnvio g;
    TGrupo& grupo = g.AcrescentaSimples(c.linhas, 0);
    g.Preenche([](int, const Funcao&) { return QStringLiteral("1"); });
    // Every cell holds a valid number, so the exception comes from the layout and not from a cell
    // text.
    EXPECT_THROW(CodificaBloco(Entrada(c.modelo, c.versao, 0), kBlocoUnico, 0, grupo, grupo, g.grade, 1),
                 ErroEnvio);
  }
}

// Sends through the library to the emulated device.
class EncoderSendTest : public DeviceFixture {
 protected:
  // Names slot 3 before a send, then waits and clears the log, so that a test sees just its own
  // messages. The firmware is set before the connection is made.
  void Connect(emulator::Firmware firmware = {4, 6}) {
    Plug(emulator::DeviceMemory(firmware));
    ASSERT_TRUE(vexo.Conecta());
    ASSERT_TRUE(vexo.GravaNomeReceita("Receita", 7, 3));
    Sync();
    Device().clearLog();
  }
  // A command with a reply: once it is answered, the device has taken
  // everything written before it.
  void Sync() { ASSERT_TRUE(vexo.VerificaComunicacao()); }
  // The wait adds its own alive check at the end of the log, which pop_back removes.
  std::vector<Bytes> Written() {
    Sync();
    std::vector<Bytes> m = Device().messages();
    m.pop_back();
    return m;
  }

  ManipulaDadosVexo vexo;
  GradeEnvio g;
};

TEST_F(EncoderSendTest, ASingleGroupSendsTheHeaderAndOneBlock) {
  Connect();
  TGrupo& grupo = g.AcrescentaSimples(23, 0);
  g.Preenche([](int r, const Funcao&) { return QString::number(r); });
  vexo.grupos = &g.grupos;
  ASSERT_EQ(vexo.EnviaReceita(g.grade, Entrada(57, 0, 1), 0), 0);
  const std::vector<Bytes> w = Written();
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(w[0], (Bytes{',', 3, 57, 62, 2, 1, 13, 0, 0}));  // no extended length byte
  ASSERT_EQ(w[1].size(), 2u + 2 * 24);
  EXPECT_EQ(w[1][0], '<');
  EXPECT_EQ(w[1][1], 24);
  // Row 1 at the top, high byte first; byte 6 at the bottom.
  EXPECT_EQ(w[1][48], 0);
  // Row 1 is at position 48, which is its byte offset in the frame; its text 1 stays 1 because
  // byte 6 is 1.
  EXPECT_EQ(w[1][49], 1);
  EXPECT_EQ(w[1][2], 0);
  EXPECT_EQ(w[1][3], 1);
  EXPECT_EQ(grupo.quantidade, 23);
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(EncoderSendTest, Model67SendsThreeNumberedBlocks) {
  Connect();
  for (const char* t : {"FuncoesModelo67_1", "FuncoesModelo67_2", "FuncoesModelo67_3"})
    g.Acrescenta(*TabelaChamada(t));
  g.Preenche([](int r, const Funcao&) { return QString::number(r % 7); });
  vexo.grupos = &g.grupos;
  ASSERT_EQ(vexo.EnviaReceita(g.grade, Entrada(67, 2, 1), 9), 0);
  const std::vector<Bytes> w = Written();
  ASSERT_EQ(w.size(), 4u);
  // Nine bytes on the wire, as the extended length is left out; byte 9 of the header in memory is
  // therefore at index 8.
  ASSERT_EQ(w[0].size(), 9u);
  EXPECT_EQ(w[0][8], 0x83);  // byte 9 of the header: three blocks
  for (int b = 0; b < 3; ++b) {
    const Bytes& f = w[static_cast<std::size_t>(b) + 1];
    // Block 0 carries three words besides its rows, the ones checked at the end; the other blocks
    // hold just their rows.
    const int c = g.grupos[static_cast<std::size_t>(b)]->quantidade + (b == 0 ? 3 : 0);
    EXPECT_EQ(f[0], 'L');
    EXPECT_EQ(f[1], b);
    EXPECT_EQ(f[2], c);
    EXPECT_EQ(f.size(), 3u + 2 * static_cast<std::size_t>(c));
  }
  // Block 0: the variant argument at 9, byte 6 at 7, a 0 at 3.
  EXPECT_EQ(w[1][9], 0);
  EXPECT_EQ(w[1][10], 9);
  EXPECT_EQ(w[1][8], 1);
  EXPECT_EQ(w[1][4], 0);
}

TEST_F(EncoderSendTest, AnOlderDeviceGetsNothingOfAModelWithTheExtendedLength) {
  // Firmware 4.5 does not take the extended length. 141 rows fit version 1 of code 113, so the
  // refusal is due to the device.
  Connect({4, 5});
  g.AcrescentaSimples(141, 0);
  g.Preenche([](int, const Funcao&) { return QStringLiteral("1"); });
  vexo.grupos = &g.grupos;
  EXPECT_EQ(vexo.EnviaReceita(g.grade, Entrada(113, 1, 0), 0), -1);
  EXPECT_TRUE(Written().empty());
}

TEST_F(EncoderSendTest, NothingIsWrittenWhenTheRecipeCannotBeSent) {
  Connect();
  g.AcrescentaSimples(46, 0);
  g.grupos[0]->funcoes[0].codigo = "SET1";
  g.grupos[0]->funcoes[1].codigo = "SET2";
  g.grupos[0]->funcoes[2].codigo = "SET3";
  g.Preenche([](int, const Funcao&) { return QStringLiteral("1"); });
  vexo.grupos = &g.grupos;

  // The decimal separator is the point; a comma is a conversion error. The bad cell is in row 30,
  // so the send must convert the block before writing the header.
  g.PoeValor(30, "1,5");
  EXPECT_THROW(vexo.EnviaReceita(g.grade, Entrada(53, 5, 0), 0), ErroConversao);
  g.PoeValor(30, "1.5");
  g.grupos[0]->funcoes[2].codigo = "X3";
  // The inner try checks the message and throws again, so that EXPECT_THROW still sees the
  // exception.
  EXPECT_THROW(
      {
        try {
          vexo.EnviaReceita(g.grade, Entrada(53, 5, 0), 0);
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "Invalid function code: 'SET3'");
          throw;
        }
      },
      std::runtime_error);
  // Put back before the next case, so that the missing row is the sole cause of the next failure.
  g.grupos[0]->funcoes[2].codigo = "SET3";
  g.grupos[0]->RemoveIndice(45, false);
  EXPECT_THROW(vexo.EnviaReceita(g.grade, Entrada(53, 5, 0), 0), ErroEnvio);
  EXPECT_THROW(vexo.EnviaReceita(g.grade, Entrada(50, 5, 0), 0), ErroEnvio);
  // Checked once for the four refused sends: not even a header may have gone out.
  EXPECT_TRUE(Written().empty());
}

TEST_F(EncoderSendTest, AnEmptyGroupListSendsOnlyTheHeader) {
  Connect();
  // The list is empty, not null: the send succeeds with 0 and writes no block.
  vexo.grupos = &g.grupos;
  EXPECT_EQ(vexo.EnviaReceita(g.grade, Entrada(87, 1, 0), 0), 0);
  const std::vector<Bytes> w = Written();
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0][0], ',');
}

}  // namespace
}  // namespace devicetest
