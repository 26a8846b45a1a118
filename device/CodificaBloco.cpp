/*
 * Turns the grid cells of one parameter group into the words of a device block, and throws for
 * whatever does not fit. CodificaBloco picks the model's layout and hands its items in order to
 * Palavras, which appends words and carries the next row and the highest row read from item to
 * item. Count, size and byte positions are worked out only once all words are known, because
 * positions run down from the block's end. CabecalhoDeEnvio builds the header separately.
 */
#include "device/CodificaBloco.h"

#include <cmath>

#include "catalogue/Funcao.h"
#include "catalogue/TGrupo.h"
#include "catalogue/TextoValor.h"
#include "device/DecodificaBloco.h"
#include "device/LayoutBloco.h"
#include "device/PlanoBloco.h"
#include "grid/StringGridModel.h"
#include "grid/TextoGrade.h"

namespace codec {
namespace {

constexpr std::uint8_t kDecimaisInteiros = 1;  // header byte 6: the device keeps whole units
constexpr int kMaximoPalavras = 255;           // the word count is one byte
constexpr char kSeparadorHora = ':';
constexpr const char* kRegistroD1 = "d1";

[[noreturn]] void Recusa(const QString& texto) {
  throw ErroEnvio(texto);
}

QString Descreve(int modelo, int versao, int bloco) {
  QString s = QStringLiteral("modelo %1 versão %2").arg(modelo).arg(versao);
  if (bloco != kBlocoUnico) s += QStringLiteral(" bloco %1").arg(bloco);
  return s;
}

std::int64_t Potencia10(int casas) {
  std::int64_t p = 1;
  for (int i = 0; i < casas; ++i) p *= 10;
  return p;
}

// A negative value keeps its two's complement pattern, so -1 becomes 0xFFFF; a value too large
// loses its high bits, so 70000 becomes 4464.
std::uint16_t Corta16(std::int64_t valor) {
  return static_cast<std::uint16_t>(static_cast<std::uint64_t>(valor) & 0xFFFFu);
}

// The first mark with the record's tipoValor wins; null makes Valor read the text as a plain
// number.
const Hora* HoraDe(std::span<const Marca> marcas, const Funcao& f) {
  for (const Marca& m : marcas) {
    if (m.tipoValor == f.tipoValor) return &m.hora;
  }
  return nullptr;
}

// A cell text as the value of the record: times 10^decimals, computed on the
// digits, so that 2.3 with one decimal is 23.
std::int64_t Valor(const QString& texto, const Funcao& f, std::span<const Marca> marcas) {
  const int casas = f.GetDecimais();
  const Hora* hora = HoraDe(marcas, f);
  if (hora == nullptr) return grid::EscaladoEstrito(texto, casas);
  switch (*hora) {
    case Hora::HhMm:
      return grid::MinutosDoTexto(texto) * Potencia10(casas);
    case Hora::HhMmDecimo:
      // Multiplying before the integer division keeps the last digit: 90 with one decimal gives
      // 900 / 10 = 90, and with none 90 / 10 = 9.
      return grid::MinutosDoTexto(texto) * Potencia10(casas) / 10;
    case Hora::Digitos:
      return grid::EscaladoEstrito(QString(texto).remove(kSeparadorHora), casas);
  }
  return 0;
}

// What the engine works on while it builds one block.
struct Construcao {
  const CabecalhoSlot& entrada;
  int variante;
  const TGrupo& grupo;
  TGrupo& primeiro;
  const StringGridModel& grade;
  int primeiraLinha;
  QString onde;
  int n;  // the group's records

  // Layout rows from kN / 2 up are relative to the group's last row: with n = 20, kN means row 20
  // and kN - 3 means row 17.
  int Linha(std::int16_t r) const { return r >= kN / 2 ? n - (kN - r) : r; }

  const Funcao& Registro(int indice) const {
    if (indice < 0 || indice >= n)
      Recusa(QStringLiteral("A receita não cabe no %1: o registro %2 está além dos %3 do grupo.")
                 .arg(onde)
                 .arg(indice)
                 .arg(n));
    return grupo.funcoes[static_cast<std::size_t>(indice)];
  }

  QString Texto(int linha) const {
    // Rows of the group count from 1: with primeiraLinha 11, row 3 is grid row 13.
    return grade.Cell(StringGridModel::kColunaValor, primeiraLinha + linha - 1);
  }

  std::int64_t Le(int linha, const Funcao& f, const ItemEnvio& item) const {
    const QString texto = Texto(linha);
    switch (item.leitura) {
      case Leitura::Valor:
        return Valor(texto, f, item.marcas);
      case Leitura::NumeroS:
        // The header's byte 6 decides the scale, not the record: a cell of 25 is sent as 25 when
        // that byte is 1, otherwise as 250.
        return grid::EscaladoEstrito(texto, entrada[CabecalhoSlot::Decimais] == kDecimaisInteiros ? 0 : 1);
      case Leitura::Numero10:
        return grid::EscaladoEstrito(texto, 1);
      case Leitura::Inteiro:
        return grid::InteiroEstrito(texto);
      case Leitura::InteiroMenos1:
        return grid::InteiroEstrito(texto) - 1;
    }
    return 0;
  }
};

// Appends the words of one item, each with the grid row it came from.
void Palavras(const Construcao& c, const ItemEnvio& item, int& proxima, int& maiorLinha,
              std::vector<PalavraEnvio>& saida) {
  // The position stays 0 here, since it depends on the final word count; CodificaBloco fills it in
  // afterwards.
  const auto poe = [&saida](std::int64_t v, int linha = 0) { saida.push_back({0, Corta16(v), linha}); };
  const auto linhas = [&](int de, int ate, int registro) {
    // An end one below the start is an empty range and adds no word; anything lower means the
    // group is too short. With de = 5 and ate = kN - 3, a group of 7 rows gives 4 and passes, one
    // of 6 gives 3 and is refused.
    if (ate < de - 1)
      Recusa(QStringLiteral("A receita não cabe no %1: o grupo tem %2 linhas, poucas para o bloco.")
                 .arg(c.onde)
                 .arg(c.n));
    for (int r = de; r <= ate; ++r, ++registro) {
      if (r < 1 || r > c.n)
        Recusa(QStringLiteral("A receita não cabe no %1: falta a linha %2 (o grupo tem %3).")
                   .arg(c.onde)
                   .arg(r)
                   .arg(c.n));
      poe(c.Le(r, c.Registro(registro), item), r);
      maiorLinha = std::max(maiorLinha, r);
    }
    proxima = std::max(ate + 1, de);
  };
  switch (item.item) {
    case Item::Linhas: {
      const int de = c.Linha(item.de);
      // Without a record of its own the range starts at the row's own record, one less than the
      // row because records count from 0.
      linhas(de, c.Linha(item.ate), item.registro < 0 ? de - 1 : item.registro);
      break;
    }
    case Item::LacoD1: {
      const int d1 = c.grupo.IndiceFuncao(kRegistroD1);
      if (d1 < 0) Recusa(QStringLiteral("A receita não cabe no %1: falta o parâmetro \"d1\".").arg(c.onde));
      // Takes as many rows as there are records from d1 to the group's end: with n = 10, d1 at
      // index 6 and proxima 7, rows 7 to 10 use records 6 to 9.
      linhas(proxima, proxima + (c.n - 1 - d1), d1);
      break;
    }
    case Item::Codigo: {
      const int r = c.Linha(item.de);
      if (r < 1 || r > c.n)
        Recusa(QStringLiteral("A receita não cabe no %1: falta a linha %2 (o grupo tem %3).")
                   .arg(c.onde)
                   .arg(r)
                   .arg(c.n));
      // The lookup raises for a code the first group lacks.
      const Funcao& f = *c.primeiro.GetFuncao(item.codigo);
      // The decimals come from the first group's record, while the text is this group's row. With
      // no marks passed, it is scaled as a plain number.
      poe(Valor(c.Texto(r), f, {}), r);
      maiorLinha = std::max(maiorLinha, r);
      proxima = r + 1;
      break;
    }
    case Item::Constante:
      poe(item.de);
      break;
    case Item::NaoEscrito:
      // The word still takes a position and counts towards the block's word count; EscreveBloco
      // merely skips storing it.
      saida.push_back({0, 0, kNaoEscrita});
      break;
    case Item::Byte6:
      poe(c.entrada[CabecalhoSlot::Decimais]);
      break;
    case Item::Byte8:
      poe(c.entrada[CabecalhoSlot::Variante]);
      break;
    case Item::Bits6: {
      // Any value above 3 writes neither word.
      const std::uint8_t b = c.entrada[CabecalhoSlot::Decimais];
      const bool escreve = b <= 3;
      // The higher bit goes first: a byte of 2 gives the words 1 and 0. Both positions are taken
      // even when nothing is written.
      saida.push_back({0, static_cast<std::uint16_t>((b >> 1) & 1), escreve ? 0 : kNaoEscrita});
      saida.push_back({0, static_cast<std::uint16_t>(b & 1), escreve ? 0 : kNaoEscrita});
      break;
    }
    case Item::Variante:
      poe(c.variante);
      break;
  }
}

}  // namespace

CabecalhoSlot CabecalhoDeEnvio(const CabecalhoSlot& entrada) {
  const int modelo = entrada[CabecalhoSlot::Modelo];
  const ModeloEnvio* m = ModeloEnvioDe(modelo);
  if (m == nullptr) Recusa(QStringLiteral("O modelo %1 não pode ser enviado à Nexilo.").arg(modelo));
  const std::uint8_t v = entrada[CabecalhoSlot::Versao];
  const CabecalhoEnvio& h = m->cabecalho;
  CabecalhoSlot s;
  s[CabecalhoSlot::Marcador] = CabecalhoSlot::kMarcador;
  s[CabecalhoSlot::Slot] = entrada[CabecalhoSlot::Slot];
  s[CabecalhoSlot::Modelo] = static_cast<std::uint8_t>(modelo);
  s[CabecalhoSlot::Comprimento] = h.comprimento.Para(v, entrada[CabecalhoSlot::Comprimento]);
  s[CabecalhoSlot::ComprimentoExtra] = h.comprimentoExtra.Para(v, entrada[CabecalhoSlot::ComprimentoExtra]);
  s[CabecalhoSlot::Versao] = h.versao.Para(v, v);
  s[CabecalhoSlot::Decimais] = h.decimais.Para(v, entrada[CabecalhoSlot::Decimais]);
  s[CabecalhoSlot::Parametros] = h.parametros.Para(v, entrada[CabecalhoSlot::Parametros]);
  s[CabecalhoSlot::Variante] = h.variante.Para(v, entrada[CabecalhoSlot::Variante]);
  // The block count comes from the model's row alone; the input's byte 9 is ignored, unlike the
  // fields above, whose rules are also given the input's own byte.
  s[CabecalhoSlot::Blocos] = h.blocos;
  return s;
}

BlocoEnvio CodificaBloco(const CabecalhoSlot& entrada, int bloco, int variante, const TGrupo& grupo,
                         TGrupo& primeiro, const StringGridModel& grade, int primeiraLinha) {
  const int modelo = entrada[CabecalhoSlot::Modelo];
  const int versao = entrada[CabecalhoSlot::Versao];
  const ModeloEnvio* m = ModeloEnvioDe(modelo);
  if (m == nullptr) Recusa(QStringLiteral("O modelo %1 não pode ser enviado à Nexilo.").arg(modelo));
  const QString onde = Descreve(modelo, versao, bloco);
  const int indice = bloco == kBlocoUnico ? 0 : bloco;
  const LayoutEnvio* layout = LayoutEnvioDe(*m, m->porBloco ? indice : versao);
  // The second test refuses a per-block model sent as a single block, and a model laid out by
  // version sent as one of several.
  if (layout == nullptr || (m->porBloco == (bloco == kBlocoUnico)))
    Recusa(QStringLiteral("A receita não cabe no %1: a Nexilo não tem esse bloco.").arg(onde));

  const Construcao c{entrada, variante, grupo, primeiro, grade, primeiraLinha, onde, grupo.quantidade};
  BlocoEnvio b;
  b.comando = bloco == kBlocoUnico ? kCmdBlocoUnico : kCmdBloco;
  b.numero = m->porBloco ? indice : -1;
  int proxima = 1;
  int maiorLinha = 0;
  for (const ItemEnvio& item : layout->itens) Palavras(c, item, proxima, maiorLinha, b.itens);

  // A count from kN up grows with the group: kN + 2 with 20 records means 22 words.
  b.palavras = layout->palavras >= kN ? c.n + (layout->palavras - kN) : layout->palavras;
  const int quantas = static_cast<int>(b.itens.size());
  // Both tests are needed: the count catches a layout that yields too many or too few words, the
  // highest row catches a group whose last rows no item read.
  if (quantas != b.palavras || maiorLinha != c.n)
    Recusa(QStringLiteral("A receita não cabe no %1: o grupo tem %2 linhas e o bloco não as leva todas.")
               .arg(onde)
               .arg(c.n));
  if (b.palavras < 1 || b.palavras > kMaximoPalavras)
    Recusa(QStringLiteral("A receita não cabe no %1: %2 palavras.").arg(onde).arg(b.palavras));

  // Words go from the highest position down to the lowest: 2C .. 2, or the
  // odd positions 2C + 1 .. 3 behind the three-byte prefix of code 67.
  const std::size_t prefixo = m->porBloco ? 3 : 2;
  b.tamanho = prefixo + 2 * static_cast<std::size_t>(b.palavras);
  for (std::size_t i = 0; i < b.itens.size(); ++i)
    b.itens[i].posicao = static_cast<std::uint16_t>(b.tamanho - 2 - 2 * i);

  // What the device is sent must be what a receive reads back.
  const LayoutModelo* lido = LayoutDoModelo(modelo);
  const EntradaLayout* entradaLida = lido ? EntradaDe(*lido, m->porBloco ? indice : versao) : nullptr;
  if (entradaLida != nullptr && PlanoDe(*entradaLida).fim > b.tamanho)
    Recusa(QStringLiteral("A receita não cabe no %1: o bloco tem %2 bytes, a leitura precisa de %3.")
               .arg(onde)
               .arg(b.tamanho)
               .arg(PlanoDe(*entradaLida).fim));
  return b;
}

std::uint16_t PalavraDoValor(const Funcao& funcao, double valor) {
  const int casas = funcao.GetDecimais();
  // Works on a double, unlike Valor, which works on the cell's digits. With one decimal, -1.25
  // becomes -12.5, is truncated to -12 and returned as 0xFFF4.
  const double produto = casas > 0 ? valor * static_cast<double>(Potencia10(casas)) : valor;
  return Corta16(static_cast<std::int64_t>(std::trunc(produto)));
}

}  // namespace codec
