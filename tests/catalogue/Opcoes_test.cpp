// Option lists of every model, the selection read back from a block's type
// member, the firmware version of a selection and the slot header's variant.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <map>
#include <memory>

#include "catalogue/ImagemReceita.h"
#include "catalogue/Modelos.h"
#include "catalogue/VarianteReceita.h"
#include "frame/TdmGlobal.h"
#include "platform/MessageSink.h"
#include "tests/support/TempDir.h"

namespace {

// Builds one catalogue per test before its body runs. The lists expected without a language being
// set are the Portuguese ones, so a test for another language has to build its catalogue again.
class OpcoesTest : public ::testing::Test {
 protected:
  void SetUp() override { modelos = std::make_unique<Modelos>(global->pastaDados); }

  // Starts from a new OpcoesModelo, so the result holds what GetOpcoes fills in and nothing chosen
  // earlier.
  OpcoesModelo Opcoes(int modelo) const {
    OpcoesModelo o;
    modelos->GetOpcoes(modelo, o);
    return o;
  }

  TempDir dir;
  platform::ScopedRecordingSink sink;
  std::unique_ptr<TdmGlobal> global = std::make_unique<TdmGlobal>();
  std::unique_ptr<Modelos> modelos;
};

// The lists of each model as the option boxes show them, in Portuguese, with
// their defaults: "C" Celsius/Fahrenheit, "P" psi/bar, "F" Baixa/Alta, "S" the
// sensors, "A" the supplies, "X" the variants of code 36, "V.." versions, "M.." modes.
struct ListasCaso {
  // One row serves all codes with the same lists. padrao holds positions in the lists, not version
  // numbers: code 64 offers versions 5 to 8 and its default 3 means version 8.
  std::vector<int> codigos;
  std::array<const char*, 3> listas;
  std::array<int, 3> padrao;
};

// clang-format off
const std::vector<ListasCaso> kListas = {
    {{6, 15, 16, 17, 18, 19, 26, 29, 30, 32, 34, 35, 37, 39, 41, 42, 46, 47, 55, 56, 57, 58, 59, 60, 62, 83, 87, 88,
      89, 91, 100, 101, 106, 107, 111}, {"C", "", ""}, {0, 0, 0}},
    {{20, 21, 94}, {"P", "", ""}, {0, 0, 0}},
    {{25}, {"P", "F", ""}, {0, 0, 0}},
    {{31, 79, 117}, {"P", "C", ""}, {0, 0, 0}},
    {{44}, {"C", "S", ""}, {0, 0, 0}},
    {{43}, {"P", "F", "V1 V2 V3"}, {0, 0, 0}},
    {{45, 61}, {"P", "C", "M0 M1 M2 M3"}, {0, 0, 0}},
    {{51}, {"P", "C", "M0 M1"}, {0, 0, 0}},
    {{52}, {"C", "S", "V1 V2"}, {0, 0, 0}},
    {{78}, {"C", "S", "V5 V6"}, {0, 0, 1}},
    {{82}, {"C", "S", "V3 V4 V5"}, {0, 0, 2}},
    {{36}, {"C", "X", ""}, {0, 2, 0}},
    {{48}, {"C", "A", "V1 V2 V3 V4 V5"}, {0, 0, 0}},
    {{69}, {"C", "A", "V1 V2"}, {0, 0, 0}},
    {{63}, {"C", "V12 V13", ""}, {0, 1, 0}},
    {{64}, {"C", "V5 V6 V7 V8", ""}, {0, 3, 0}},
    {{66}, {"C", "V4 V5 V6 V7", ""}, {0, 3, 0}},
    {{71}, {"C", "V1 V2 V3", ""}, {0, 2, 0}},
    {{72}, {"C", "V1 V2 V3 V4 V5", ""}, {0, 4, 0}},
    {{73}, {"C", "V9 V10", ""}, {0, 1, 0}},
    {{74}, {"C", "V12 V13", ""}, {0, 0, 0}},
    {{76}, {"C", "V2 V3", ""}, {0, 0, 0}},
    {{77}, {"C", "V1 V2 V3 V4 V5 V6", ""}, {0, 0, 0}},
    {{80}, {"C", "V7 V8", ""}, {0, 1, 0}},
    {{81}, {"C", "V1 V2", ""}, {0, 0, 0}},
    {{84}, {"C", "V1 V4", ""}, {0, 0, 0}},
    {{85}, {"C", "V1 V3", ""}, {0, 0, 0}},
    {{86}, {"C", "V1", ""}, {0, 0, 0}},
    {{90}, {"C", "V1 V2 V3* V4", ""}, {0, 3, 0}},
    {{98}, {"C", "V4", ""}, {0, 0, 0}},
    {{113}, {"C", "V1 V2 V3 V4", ""}, {0, 3, 0}},
    {{116}, {"C", "V1 V2", ""}, {0, 1, 0}},
    {{118}, {"C", "V1", ""}, {0, 0, 0}},
    {{67}, {"P", "C", "V4 V5"}, {0, 0, 0}},
    {{68}, {"P", "C", "V1 V2"}, {0, 0, 1}},
    {{97}, {"P", "C", "V2 V3"}, {0, 0, 1}},
    {{105}, {"P", "C", "V1 V2 V3 V4"}, {0, 0, 3}},
    {{109}, {"P", "C", "V2 V3 V4"}, {0, 0, 2}},
    {{75}, {"V3 V4", "", ""}, {1, 0, 0}},
};
// clang-format on

QStringList Esperada(const QString& descricao) {
  // A description of one of these letters stands for a whole list and is looked up first; anything
  // else is split at blanks into versions and modes.
  static const std::map<QString, QStringList> fixas = {
      {"C", {"Celsius", "Fahrenheit"}}, {"P", {"psi", "bar"}},
      {"F", {"Baixa", "Alta"}},         {"S", {"NTC", "PT-100", "PT-1000"}},
      {"A", {"115 Vac", "220 Vac"}},    {"X", {"Versões 1 e 2", "Versões 3 e 4", "Versão 5 ou maior"}},
  };
  if (fixas.count(descricao)) return fixas.at(descricao);
  QStringList lista;
  for (const QString& e : descricao.split(' ', Qt::SkipEmptyParts)) {
    // Drops the leading letter and the star: "V3*" becomes 3 here, and the star comes back below
    // as the suffix, giving "Versão 3 (not implemented)".
    const QString n = e.mid(1).remove('*');
    if (e[0] == 'M') lista << "Modo " + n;
    if (e[0] == 'V')
      lista << QString::fromUtf8("Versão ") + n + (e.endsWith('*') ? " (not implemented)" : "");
  }
  return lista;
}

TEST_F(OpcoesTest, EveryModelCodeGetsItsListsAndDefaults) {
  std::map<int, const ListasCaso*> porCodigo;
  for (const ListasCaso& c : kListas) {
    // A code listed in two rows would silently take the later one, so each code belongs in a
    // single row.
    for (int codigo : c.codigos) porCodigo[codigo] = &c;
  }
  // Goes past both ends of the codes in use, so that a code without a row in kListas, 53 among
  // them, is required to have no lists and zero defaults.
  for (int codigo = -1; codigo <= 120; ++codigo) {
    const OpcoesModelo o = Opcoes(codigo);
    const ListasCaso* caso = porCodigo.count(codigo) ? porCodigo[codigo] : nullptr;
    for (int i = 0; i < 3; ++i) {
      const QString descricao = caso ? caso->listas[i] : "";
      EXPECT_EQ(o.temOpcao[i], !descricao.isEmpty()) << codigo << " list " << i;
      if (!descricao.isEmpty()) {
        EXPECT_EQ(o.opcoes[i], Esperada(descricao)) << codigo << " list " << i;
      }
      EXPECT_EQ(o.padrao[i], caso ? caso->padrao[i] : 0) << codigo << " list " << i;
      // GetOpcoes offers defaults but chooses nothing; the selection stays at -1 until LeOpcoes or
      // the caller sets it.
      EXPECT_EQ(o.selecionado[i], -1);
    }
  }
}

TEST_F(OpcoesTest, TranslatedListsFollowTheLanguage) {
  global->idioma = 2;
  // SetUp has already built a catalogue in the first language; it is replaced after the change so
  // that the texts are loaded again.
  modelos = std::make_unique<Modelos>(global->pastaDados);
  EXPECT_EQ(Opcoes(45).opcoes[2], QStringList({"Mode 0", "Mode 1", "Mode 2", "Mode 3"}));
  EXPECT_EQ(Opcoes(63).opcoes[1], QStringList({"Version 12", "Version 13"}));
  EXPECT_EQ(Opcoes(90).opcoes[1][2], "Version 3 (not implemented)");
  EXPECT_EQ(Opcoes(36).opcoes[1], QStringList({"Version 1 and 2", "Version 3 and 4", "Version 5 or above"}));
  EXPECT_EQ(Opcoes(6).opcoes[0], QStringList({"Celsius", "Fahrenheit"}));
}

// Units, ranges, sensors and supplies always have an entry chosen; versions,
// modes and model 36's variants may be left without.
TEST_F(OpcoesTest, ListsThatAlwaysHaveAnEntryChosen) {
  // The flags go by list position: code 75 has its versions in the first list, so even that one
  // may be left without an entry. Code 5 has no lists, and all its flags are false.
  const std::pair<int, std::array<bool, 3>> casos[] = {
      {6, {true, false, false}},  {25, {true, true, false}},  {44, {true, true, false}}, {45, {true, true, false}},
      {48, {true, true, false}},  {36, {true, false, false}}, {75, {false, false, false}}, {82, {true, true, false}},
      {118, {true, false, false}}, {5, {false, false, false}},
  };
  for (const auto& [modelo, sempre] : casos) EXPECT_EQ(Opcoes(modelo).sempreEscolhida, sempre) << modelo;
}

TEST_F(OpcoesTest, FillingAgainReplacesTheEarlierLists) {
  OpcoesModelo o;
  modelos->GetOpcoes(48, o);
  // Code 48 fills all three lists and code 5 has none, so any list, flag or choice left over from
  // the first call would show.
  o.selecionado = {1, 1, 1};
  modelos->GetOpcoes(5, o);
  EXPECT_EQ(o.temOpcao, (std::array<bool, 3>{false, false, false}));
  EXPECT_TRUE(o.opcoes[0].isEmpty() && o.opcoes[1].isEmpty() && o.opcoes[2].isEmpty());
  EXPECT_EQ(o.selecionado, (std::array<std::int32_t, 3>{-1, -1, -1}));
}

// versaoReceita is the version stored with the recipe, versao the one expected back from
// GetVersao.
struct VersaoCaso {
  int modelo;
  std::array<int, 3> selecionado;
  int versaoReceita;
  int versao;
};

// The version comes from the entry chosen, not from its position: entry 1 of code 84 is version 4.
// With no entry chosen, codes such as 71, 73 and 84 keep the recipe's stored version, while 72
// gives 0. Codes 36 and 53 turn entries 0, 1 and 2 into 0, 3 and 5, and an entry past the list
// into 0. Codes 83, 88, 91 and 117 give a fixed version, and 43, 52 and 68 give 0 in spite of
// their version lists.
TEST_F(OpcoesTest, VersionOfASelection) {
  const VersaoCaso casos[] = {
      {36, {0, 0, -1}, -1, 0},  {36, {0, 1, -1}, -1, 3},  {36, {0, 2, -1}, -1, 5}, {36, {0, 3, -1}, -1, 0},
      {53, {-1, 1, -1}, -1, 3}, {53, {-1, 2, -1}, -1, 5}, {48, {0, 0, 4}, -1, 5},  {63, {0, 1, 0}, -1, 13},
      {64, {0, 0, 0}, -1, 5},   {66, {0, 3, 0}, -1, 7},   {67, {0, 0, 1}, -1, 5},  {72, {0, 3, 0}, -1, 4},
      {72, {0, -1, 0}, 7, 0},   {71, {0, -1, 0}, 7, 7},   {71, {0, 2, 0}, 7, 3},   {73, {0, -1, 0}, 10, 10},
      {73, {0, 0, 0}, 10, 9},   {75, {-1, 0, 0}, 4, 4},   {75, {0, 0, 0}, 4, 3},   {76, {0, 1, 0}, -1, 3},
      {78, {0, 0, 1}, -1, 6},   {80, {0, -1, 0}, 8, 8},   {80, {0, 1, 0}, -1, 8},  {82, {0, 0, 2}, -1, 5},
      {84, {0, -1, 0}, 4, 4},   {84, {0, 0, 0}, 4, 1},    {84, {0, 1, 0}, -1, 4},  {85, {0, 0, 0}, 3, 1},
      {85, {0, 1, 0}, -1, 3},   {90, {0, 2, 0}, -1, 3},   {97, {0, 0, -1}, 3, 3},  {97, {0, 0, 0}, 3, 2},
      {98, {0, 0, 0}, -1, 4},   {109, {0, 0, 2}, -1, 4},  {113, {0, 3, 0}, -1, 4}, {83, {1, 0, 0}, 3, 7},
      {88, {0, 0, 0}, -1, 7},   {117, {0, 0, 0}, -1, 1},  {91, {0, 0, 0}, -1, 2},  {43, {0, 0, 2}, 9, 0},
      {52, {0, 0, 1}, 9, 0},    {68, {0, 0, 1}, 9, 0},    {2, {0, 0, 0}, 9, 0},    {5, {-1, -1, -1}, 9, 0},
  };
  for (const VersaoCaso& c : casos) {
    OpcoesModelo o;
    o.selecionado = c.selecionado;
    EXPECT_EQ(Modelos::GetVersao(o, Receita{1, "", c.modelo, c.versaoReceita}), c.versao) << c.modelo;
  }
}

struct OpcaoCaso {
  int modelo;
  std::array<int, 3> selecionado;
  std::array<int, 4> porLista;  // for list indexes 0, 1, 2 and 3
};

// For 97, 105, 109 and 117 the first two lists are packed into one number, twice the first entry
// plus the second: {1, 0} gives 2 and {1, 1} gives 3. It is returned for whichever list is asked.
TEST_F(OpcoesTest, SelectionThatTheSlotHeaderNeeds) {
  const OpcaoCaso casos[] = {
      {105, {1, 0, 3}, {2, 2, 2, 2}},  {97, {0, 1, 0}, {1, 1, 1, 1}},     {109, {1, 1, 0}, {3, 3, 3, 3}},
      {117, {0, 0, -1}, {0, 0, 0, 0}}, {105, {-1, 0, 2}, {-1, 0, 2, -1}}, {105, {2, 0, 1}, {2, 0, 1, -1}},
      {72, {1, 0, 3}, {1, 0, 3, -1}},  {48, {0, 1, 4}, {0, 1, 4, -1}},
  };
  for (const OpcaoCaso& c : casos) {
    OpcoesModelo o;
    o.selecionado = c.selecionado;
    for (int lista = 0; lista < 4; ++lista) {
      EXPECT_EQ(Modelos::GetOpcao(lista, o, c.modelo), c.porLista[lista]) << c.modelo << " list " << lista;
    }
    // A list index below zero is answered with -1 rather than read from the array.
    EXPECT_EQ(Modelos::GetOpcao(-1, o, 72), -1);
  }
}

// Where a model's type member keeps each list's selection, written from the
// texts of the lists: "bN" bit N holds the entry, "vN" the version number of the
// entry's text from bit N on, "l" the low four bits hold the entry, "w" the whole
// member is the entry.
const std::map<int, std::array<const char*, 3>> kPosicoes = {
    {6, {"w"}},
    {15, {"w"}},
    {16, {"w"}},
    {17, {"w"}},
    {18, {"w"}},
    {19, {"w"}},
    {26, {"w"}},
    {29, {"w"}},
    {30, {"w"}},
    {32, {"w"}},
    {34, {"w"}},
    {35, {"w"}},
    {37, {"w"}},
    {39, {"w"}},
    {41, {"w"}},
    {42, {"w"}},
    {46, {"w"}},
    {47, {"w"}},
    {55, {"w"}},
    {56, {"w"}},
    {57, {"w"}},
    {58, {"w"}},
    {59, {"w"}},
    {62, {"w"}},
    {20, {"w"}},
    {21, {"w"}},
    {25, {"b1", "b0"}},
    {60, {"b0"}},
    {83, {"b0"}},
    {87, {"b0"}},
    {88, {"b0"}},
    {89, {"b0"}},
    {91, {"b0"}},
    {94, {"b0"}},
    {44, {"b1", "s8"}},
    {79, {"b1", "b0"}},
    {117, {"b1", "b0"}},
    {43, {"b1", "b0", "v2"}},
    {45, {"b1", "b0", "b2"}},
    {61, {"b1", "b0", "b2"}},
    {51, {"b1", "b0", "b2"}},
    {48, {"b0", "b1", "v4"}},
    {52, {"b0", "b1", "v4"}},
    {82, {"b0", "b1", "v4"}},
    {63, {"b0", "v4"}},
    {74, {"b0", "v4"}},
    {64, {"b0", "v4"}},
    {66, {"b0", "v4"}},
    {67, {"b1", "b0", "v4"}},
    {68, {"b1", "b0", "v4"}},
    {105, {"b1", "b0", "v4"}},
    {69, {"b0", "b1", "v4"}},
    {71, {"b0", "v4"}},
    {72, {"b0", "v4"}},
    {77, {"b0", "v4"}},
    {81, {"b0", "v4"}},
    {116, {"b0", "v4"}},
    {118, {"b0", "v4"}},
    {73, {"b0", "v4"}},
    {75, {"v4"}},
    {76, {"b0", "v4"}},
    {78, {"b1", "s2", "v4"}},
    {80, {"b0", "v4"}},
    {84, {"l", "v4"}},
    {85, {"l", "v4"}},
    {86, {"l", "v4"}},
    {90, {"l", "v4"}},
    {113, {"l", "v4"}},
    {97, {"b1", "b0", "v4"}},
    {98, {"b0", "v4"}},
    {100, {"l"}},
    {101, {"l"}},
    {106, {"l"}},
    {107, {"l"}},
    {111, {"l"}},
    {109, {"b1", "b0", "v4"}},
};

// Takes the first run of digits, so "Versão 3 (not implemented)" gives 3; a text without digits
// gives -1.
int NumeroDoTexto(const QString& entrada) {
  const auto m = QRegularExpression("(\\d+)").match(entrada);
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Whether each entry fits its place: a bit holds entries 0 and 1 only. The
// sensor of codes 44 and 78 ("sN") keeps its bit 0 in bit 0 and its bit 1 in
// bit N, so that its third entry (PT-1000) fits too.
bool Cabe(const std::array<const char*, 3>& posicoes, const std::array<int, 3>& s) {
  // Positions that a row of kPosicoes leaves out are null, and a null place sets no limit. Code 45
  // shows the effect of the check: its four modes go into bit 2, so entries 2 and 3 are skipped.
  for (int i = 0; i < 3; ++i) {
    if (posicoes[i] != nullptr && posicoes[i][0] == 'b' && s[i] > 1) return false;
  }
  return true;
}

// Builds the type member that LeOpcoes should decode. For code 105 with entries {1, 0, 2}, "b1"
// adds 2, "b0" adds 0 and "v4" adds version 3 shifted by four, which makes 0x32. versao is written
// only where there is a "v" place, so the caller has to preset it.
std::int64_t Codifica(const std::array<const char*, 3>& posicoes, const OpcoesModelo& o,
                      const std::array<int, 3>& s, int& versao) {
  std::int64_t t = 0;
  for (int i = 0; i < 3; ++i) {
    if (posicoes[i] == nullptr) continue;
    const QString p = posicoes[i];
    const int n = p.mid(1).toInt();
    if (p == "w" || p == "l") t |= s[i];
    if (p[0] == 'b') t |= std::int64_t{s[i]} << n;
    // The shift binds tighter than the OR, so only the upper bit of the entry moves. For "s8",
    // entry 1 gives 0x001 and entry 2 gives 0x100.
    if (p[0] == 's') t |= (s[i] & 1) | std::int64_t{(s[i] >> 1) & 1} << n;
    if (p[0] == 'v') {
      // The number is read from the entry's text, because versions need not follow the positions:
      // entry 1 of code 85 is version 3.
      versao = NumeroDoTexto(o.opcoes[i][s[i]]);
      t |= std::int64_t{versao} << n;
    }
  }
  return t;
}

// Every combination of entries, written into the type member of the block that
// the recipe's version selects, reads back as the same entries; the version of
// the selection is the one its entry names (but for the codes whose version
// lists do not make a version).
TEST_F(OpcoesTest, EverySelectionRoundTripsThroughTheTypeMember) {
  for (const auto& [modelo, posicoes] : kPosicoes) {
    const OpcoesModelo vazio = Opcoes(modelo);
    std::array<int, 3> tamanhos{};
    // A list that does not exist counts as one entry, so the three nested loops still run once for
    // it.
    for (int i = 0; i < 3; ++i)
      tamanhos[i] = vazio.temOpcao[i] ? static_cast<int>(vazio.opcoes[i].size()) : 1;
    for (int a = 0; a < tamanhos[0]; ++a) {
      for (int b = 0; b < tamanhos[1]; ++b) {
        for (int c = 0; c < tamanhos[2]; ++c) {
          const std::array<int, 3> s{a, b, c};
          if (!Cabe(posicoes, s)) continue;
          // Stays -1 for codes without a version list, which then stands for a recipe without a
          // version.
          int versao = -1;
          const std::int64_t t = Codifica(posicoes, vazio, s, versao);
          const Receita receita{5, "", modelo, versao};
          // The variant decides which block of the image is written. LeOpcoes has to arrive at the
          // same block from the recipe's model and version, or the entries would not come back.
          const VarianteReceita* v = ResolveVariante(modelo, versao);
          ASSERT_NE(v, nullptr) << modelo;
          // A new image for each combination keeps the bits of one round out of the next.
          auto imagem = std::make_unique<ImagemReceita>();
          v->gravaTipo(*imagem, t);
          OpcoesModelo o = vazio;
          modelos->LeOpcoes(o, *imagem, receita);
          for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(o.selecionado[i], vazio.temOpcao[i] ? s[i] : -1)
                << modelo << " t=" << t << " list " << i;
          }
          // These three codes show versions in a list, but GetVersao gives 0 for them, so there is
          // no number to compare.
          const bool semVersao = modelo == 43 || modelo == 52 || modelo == 68 || versao == -1;
          if (!semVersao) {
            EXPECT_EQ(Modelos::GetVersao(o, receita), versao) << modelo << " t=" << t;
          }
        }
      }
    }
  }
}

}  // namespace

namespace {

struct LeituraCaso {
  int modelo;
  int versao;
  std::array<int, 3> selecionado;
  int versaoDaSelecao;
};

// One image lasts for the whole test: a type byte set for one model stays there during later
// reads, and a test can look at what a read did to the block.
class LeituraTest : public OpcoesTest {
 protected:
  // The options are new on each call, so a -1 in the result means that the read chose nothing for
  // that list.
  OpcoesModelo Le(int modelo, int versao) {
    OpcoesModelo o = Opcoes(modelo);
    modelos->LeOpcoes(o, *imagem, Receita{3, "", modelo, versao});
    return o;
  }
  std::unique_ptr<ImagemReceita> imagem = std::make_unique<ImagemReceita>();
};

TEST_F(LeituraTest, TypeBytesOfSingleModels) {
  // Bit 0 is set, so Fahrenheit. The upper four bits hold 4, and version 4 is the fourth entry of
  // code 72, position 3.
  imagem->qm101log.tipo = 0x41;
  OpcoesModelo o = Le(72, -1);
  EXPECT_EQ(o.selecionado, (std::array<std::int32_t, 3>{1, 3, -1}));
  EXPECT_EQ(Modelos::GetVersao(o, Receita{3, "", 72, -1}), 4);

  // Code 84 has one block per generation. Version 4 reads this one, where the upper 4 finds the
  // second entry of the list "V1 V4"; version 1 reads the other block, set next.
  imagem->qm155v4.status = 0x41;
  EXPECT_EQ(Le(84, 4).selecionado, (std::array<std::int32_t, 3>{1, 1, -1}));
  imagem->qm155.status = 0x10;
  EXPECT_EQ(Le(84, 1).selecionado, (std::array<std::int32_t, 3>{0, 0, -1}));

  // The upper bits are 0, which names no version of code 66, and the read settles on the first
  // entry.
  imagem->qm142power.tipo = 0x01;
  EXPECT_EQ(Le(66, -1).selecionado, (std::array<std::int32_t, 3>{1, 0, -1}));
  // Bit 1 is the pressure unit and bit 0 the temperature unit. Without version bits the first
  // version entry is taken; 0x31 below names version 3, the second entry.
  imagem->qm163.status = 0x03;
  EXPECT_EQ(Le(97, -1).selecionado, (std::array<std::int32_t, 3>{1, 1, 0}));
  imagem->qm163.status = 0x31;
  EXPECT_EQ(Le(97, 3).selecionado, (std::array<std::int32_t, 3>{0, 1, 1}));

  // Code 31 keeps its two choices in separate members instead of bits: opcao0 for the first list,
  // opcao1 for the second.
  imagem->qm119.opcao0 = 1;
  imagem->qm119.opcao1 = 0;
  EXPECT_EQ(Le(31, -1).selecionado, (std::array<std::int32_t, 3>{1, 0, -1}));

  imagem->qm134.tipo = -1;  // what the block held before the load: the load leaves it
  EXPECT_EQ(Le(56, -1).selecionado, (std::array<std::int32_t, 3>{-1, -1, -1}));
}

// Reading may change the image: with no version bits, LeOpcoes writes version 4 into the block, so
// 0x03 becomes 0x43 and a later read finds the version there.
TEST_F(LeituraTest, Model67WithoutVersionReadsAsVersion4) {
  imagem->qm502v4.tipo = 0x03;
  const OpcoesModelo o = Le(67, -1);
  EXPECT_EQ(imagem->qm502v4.tipo, 0x43);
  EXPECT_EQ(o.selecionado, (std::array<std::int32_t, 3>{1, 1, 0}));
  EXPECT_EQ(Modelos::GetVersao(o, Receita{3, "", 67, -1}), 4);
  // Version 5 is already named in the upper bits, so the byte is left as it is and the second
  // entry is chosen, although the recipe has no version.
  imagem->qm502v4.tipo = 0x52;
  EXPECT_EQ(Le(67, -1).selecionado, (std::array<std::int32_t, 3>{1, 0, 1}));
  EXPECT_EQ(imagem->qm502v4.tipo, 0x52);
}

// The variant depends on two members. Bit 1 of tipo gives the third entry whatever modelo holds;
// without that bit, modelo 53 gives the second entry and the other values tried, 36 and 60, the
// first. Bit 0 is the temperature unit.
TEST_F(LeituraTest, VariantOfModel36) {
  struct Caso {
    std::uint8_t tipo;
    std::int32_t modelo;
    std::array<int, 3> selecionado;
    int versao;
  };
  const Caso casos[] = {
      {0x00, 36, {0, 0, -1}, 0}, {0x01, 53, {1, 1, -1}, 3}, {0x02, 53, {0, 2, -1}, 5},
      {0x03, 36, {1, 2, -1}, 5}, {0x00, 60, {0, 0, -1}, 0},
  };
  for (const Caso& c : casos) {
    imagem->qm103super.tipo = c.tipo;
    imagem->qm103super.modelo = c.modelo;
    const OpcoesModelo o = Le(36, -1);
    EXPECT_EQ(o.selecionado, c.selecionado) << int{c.tipo} << " " << c.modelo;
    EXPECT_EQ(Modelos::GetVersao(o, Receita{3, "", 36, -1}), c.versao);
    // Codes 36 and 53 must agree on the version of the same selection.
    EXPECT_EQ(Modelos::GetVersao(o, Receita{3, "", 53, -1}), c.versao);
  }
  imagem->qm103super.tipo = 0x03;
  // Code 60 reads the same block but has only the unit list, so bit 1 is ignored. Code 53 has no
  // lists, and nothing is chosen for it.
  EXPECT_EQ(Le(60, -1).selecionado, (std::array<std::int32_t, 3>{1, -1, -1}));
  EXPECT_EQ(Le(53, -1).selecionado, (std::array<std::int32_t, 3>{-1, -1, -1}));
}

// Code 71 keeps old and new recipes in different blocks. Version 2 reads the first and version 3
// the second, and a recipe without a version is read from the first. The two bytes differ in unit
// and version, so reading the wrong block would show.
TEST_F(LeituraTest, SplitCodeReadsTheBlockOfTheRecipesGeneration) {
  imagem->qm146_VersaoAte2.tipo = 0x21;
  imagem->qm146_VersaoAcima2.tipo = 0x30;
  EXPECT_EQ(Le(71, 2).selecionado, (std::array<std::int32_t, 3>{1, 1, -1}));
  EXPECT_EQ(Le(71, 3).selecionado, (std::array<std::int32_t, 3>{0, 2, -1}));
  EXPECT_EQ(Le(71, -1).selecionado, (std::array<std::int32_t, 3>{1, 1, -1}));
}

}  // namespace
