// The value entry: the keys it lets through, Enter (check, reformat, write,
// rules, select all) and the check of every value before a save.
#include <gtest/gtest.h>

#include <array>

#include "catalogue/TGrupo.h"
#include "catalogue/TabelaFuncoes.h"
#include "grid/ValueBox.h"
#include "tests/grid/GradeFixture.h"

namespace {

using Col = StringGridModel;

const Descricoes kDescricao = {"d", "d", "d", "d"};

// Both entries of each pair get the same number, so a result can't depend on which of the two is
// read. Type and decimals together select the validation format.
constexpr Funcao Registro(const char* codigo, std::uint8_t tipo, std::uint8_t decimais, double minimo,
                          double maximo) {
  return {codigo, {minimo, minimo}, {maximo, maximo}, {0, 0}, {decimais, decimais}, tipo, &kDescricao, 1, 0};
}

// One row per validation format, in this order from row 1.
const Funcao kRegistros[] = {
    Registro("D0", 0, 0, -100, 100),   // 1: format 3
    Registro("D1", 0, 1, -100, 100),   // 2: format 1
    Registro("D2", 0, 2, -100, 100),   // 3: format 4
    Registro("H14", 14, 0, 0, 1439),   // 4: format 5
    Registro("H16", 16, 0, 0, 9959),   // 5: format 6
    Registro("H17", 17, 0, 0, 5959),   // 6: format 7
    Registro("H18", 18, 0, 0, 5999),   // 7: format 8
    Registro("T40", 40, 0, 0, 999.9),  // 8: format 9
    Registro("H41", 41, 0, 0, 6000),   // 9: format 16
    Registro("D3", 0, 3, -100, 100),   // 10: format 1, three decimals
    Registro("O4", 4, 0, 0, 1),        // 11: format 0
};
// The count follows the array. The cases name rows by number, so a new record belongs at the end,
// or the rows after it shift.
const TabelaFuncoes kTabela = {"FuncoesTeste", "teste", kRegistros,
                               static_cast<std::int32_t>(std::size(kRegistros))};

constexpr int kModelo = 2;
const char* const kTitulo = "Editor";

// A rule set that marks the unit of row 1 each time it runs.
int execucoes = 0;
// The counter lets a test tell a refused entry, which must not run the rules, from an accepted
// one, which runs them once.
void Marca(ContextoRegras& r) {
  ++execucoes;
  r.controles.grade->SetCell(Col::kColunaUnidade, 1, QString("run %1").arg(execucoes));
}
const PassoRegras kPassos[] = {{{}, &Marca}};
const RegrasModelo kRegras = {{kModelo}, kPassos};
// Only the test's model has rules; for others the answer is null.
const RegrasModelo* Regras(int modelo) {
  return modelo == kModelo ? &kRegras : nullptr;
}

class EditaValorTest : public GradeFixture {
 protected:
  // The group must exist before it is shown from row 1. The counter is shared by all tests in the
  // file, so it is set back for each one.
  EditaValorTest() {
    TGrupo& grupo = controles->IniciaGrupoUnico(kTabela);
    controles->MostraGrupo(grupo, 1);
    controles->despacho.regras = &Regras;
    execucoes = 0;
  }

  // Records are counted from 0 and rows from 1, so row 1 asks for record 0.
  std::uint8_t Formato(int linha) const { return controles->FuncaoDaLinha(linha - 1)->TipoValidacao(); }

  // Enter on `texto` in row `linha`; answers the key as it comes back.
  QChar Enter(int linha, const QString& texto) {
    // EditaValor isn't told the row, so the grid's current row must be set first.
    grade.SetRow(linha);
    caixa = PlainValueBox(texto);
    QChar tecla(13);
    controles->EditaValor(caixa, tecla, kTitulo, kModelo, Formato(linha));
    return tecla;
  }

  PlainValueBox caixa;
};

// `selecionado` is the marked part of the text, which the typed key would replace.
struct TeclaCaso {
  const char* texto;
  const char* selecionado;
  char tecla;
  char resultado;  // 0: swallowed
};

TEST_F(EditaValorTest, KeysThatReachTheBox) {
  // A comma turns into a dot. A second dot or minus is swallowed unless the marked part contains
  // the first one: in "1.5" with ".5" marked, a new dot passes. Colons pass even when one is there
  // already. Of the control keys tried, only 8 (Backspace) gets through.
  const TeclaCaso casos[] = {
      {"", "", ',', '.'},      {"1", "", ',', '.'},      {"1.5", "", ',', 0},   {"1.5", "", '.', 0},
      {"1.5", ".5", '.', '.'}, {"1.5", "1.5", ',', '.'}, {"", "", '-', '-'},    {"-1", "", '-', 0},
      {"-1", "-", '-', '-'},   {"-1.5", "", '.', 0},     {"1:3", "", ':', ':'}, {"12:30", "", ':', ':'},
      {"", "", '0', '0'},      {"", "", '9', '9'},       {"12", "", 8, 8},      {"", "", 'a', 0},
      {"", "", ' ', 0},        {"", "", '+', 0},         {"", "", 'e', 0},      {"", "", ';', 0},
      {"", "", '\t', 0},       {"", "", 27, 0},          {"", "", 22, 0},
  };
  for (const TeclaCaso& c : casos) {
    PlainValueBox caixa(c.texto, c.selecionado);
    // The key goes in by reference, and 0 on return means that it was swallowed.
    QChar tecla = QLatin1Char(c.tecla);
    controles->EditaValor(caixa, tecla, kTitulo, kModelo, 1);
    EXPECT_EQ(tecla, QChar(QLatin1Char(c.resultado)))
        << c.texto << " [" << c.selecionado << "] " << int(c.tecla);
    EXPECT_EQ(caixa.texto, c.texto);  // the filter never edits the text itself
  }
  EXPECT_EQ(execucoes, 0);
}

struct EnterCaso {
  int linha;
  const char* texto;
  const char* valor;  // what the VALOR cell holds afterwards
};

TEST_F(EditaValorTest, EnterWritesTheValueInItsRowsForm) {
  // Row 1 cuts towards zero (-7.9 gives -7), while rows 2 and 3 round halves away from zero (-2.25
  // gives -2.3). In the time rows a dot works as a colon, so 9.30 becomes 09:30. Row 9 takes a
  // bare 90 as minutes and writes 01:30. Row 8 cuts 2.26 to 2.2 but 12.34 to 12.0, and row 10
  // keeps more decimals than its record has.
  const EnterCaso casos[] = {
      {1, "12.5", "12"},     {1, "-0.5", "0"},      {1, "-7.9", "-7"},       {1, "100", "100"},
      {2, "2.26", "2.3"},    {2, "2.25", "2.3"},    {2, "-2.25", "-2.3"},    {2, "7", "7.0"},
      {2, ".5", "0.5"},      {3, "1.005", "1.01"},  {3, "3", "3.00"},        {4, "9.30", "09:30"},
      {4, "23.59", "23:59"}, {4, "0.5", "00:05"},   {5, "9.30", "09:30"},    {5, "12:30", "12:30"},
      {4, "12:1", "12:01"},  {5, "99.59", "99:59"}, {6, "9.30", "09:30"},    {7, "59.99", "59:99"},
      {8, "2.26", "2.2"},    {8, "12.34", "12.0"},  {8, "0.1", "0.1"},       {9, "1.30", "01:30"},
      {9, "30.15", "30:15"}, {9, "90", "01:30"},    {9, "100:00", "100:00"}, {9, "12.1", "12:01"},
      {10, "1.2345", "1.2345"},
      {11, "1", "1"},
  };
  for (const EnterCaso& c : casos) {
    const int antes = execucoes;
    EXPECT_EQ(Enter(c.linha, c.texto), QChar(13)) << c.texto;  // Enter itself passes
    EXPECT_EQ(Valor(c.linha), c.valor) << c.linha << " " << c.texto;
    EXPECT_EQ(execucoes, antes + 1) << c.texto;  // the rules ran again
    // The whole text ends up marked, so the next key typed replaces it.
    EXPECT_EQ(caixa.selecionado, caixa.texto) << c.texto;
    EXPECT_EQ(Mensagens(), QStringList()) << c.texto;
  }
}

struct RecusaCaso {
  int linha;
  const char* texto;
  const char* mensagem;  // a part of it
};

TEST_F(EditaValorTest, ARefusedOrUnreadableValueLeavesTheGrid) {
  // 101 lies above the record's 100, and 23:60 has no such minute. 100:00 in row 5 and 60:00 in
  // row 7 lie above their maxima of 99:59 and 59:99. The messages quote a typed dot as a colon, so
  // 23.60 is reported as '23:60'.
  const RecusaCaso casos[] = {
      {1, "101", "Valor fora dos limites"},       {4, "23.60", "'23:60' não é uma hora válida."},
      {4, "24.00", "'24:00' não é uma hora válida."}, {1, "-", "'-' não é um número válido."},
      {1, "", "'' não é um número válido."},        {2, ".", "'.' não é um número válido."},
      {2, "1-", "'1-' não é um número válido."},    {5, "100.00", "Valor inválido."},
      {7, "60.00", "Valor inválido."},              {9, "1.75", "'1:75' não é uma hora válida."},
      {11, "2", "Valor fora dos limites"},
      // One digit after the separator of a four-digit time: 12:01 or 12:10?
      {5, "12:1", "'12:1' não é um número válido."},   {5, "12.5", "'12:5' não é um número válido."},
      {6, "12:1", "'12:1' não é uma hora válida."},    {6, "0.5", "'0:5' não é uma hora válida."},
      {7, "12:1", "'12:1' não é um número válido."},
  };
  for (const RecusaCaso& c : casos) {
    const QString antes = Valor(c.linha);
    Enter(c.linha, c.texto);
    EXPECT_EQ(Valor(c.linha), antes) << c.texto;
    EXPECT_EQ(caixa.selecionado, caixa.texto) << c.texto;
    // Looked at before Mensagens(), which empties the sink; that is why each round can expect
    // exactly one message.
    ASSERT_EQ(sink.messages.size(), 1u) << c.texto;
    EXPECT_EQ(sink.messages[0].caption, kTitulo) << "the editor's box: " << c.texto;
    const QStringList mensagens = Mensagens();
    ASSERT_EQ(mensagens.size(), 1) << c.texto;
    EXPECT_TRUE(mensagens[0].contains(c.mensagem)) << mensagens[0].toStdString();
  }
  EXPECT_EQ(execucoes, 0);
}

TEST_F(EditaValorTest, EnterWithoutADataRowDoesNothing) {
  // Only the heading row is left, so there is no record to ask for a format and the call passes 3
  // itself. The text still ends up marked.
  grade.SetRowCount(1);
  caixa = PlainValueBox("5");
  QChar tecla(13);
  controles->EditaValor(caixa, tecla, kTitulo, kModelo, 3);
  EXPECT_EQ(caixa.selecionado, "5");
  EXPECT_EQ(execucoes, 0);
  EXPECT_TRUE(Mensagens().isEmpty());
}

TEST_F(EditaValorTest, EveryValuePassesBeforeASave) {
  // The values as first shown all pass, and the current row stays at 1.
  EXPECT_TRUE(controles->ValidaValores(grupos, kModelo, kTitulo));
  EXPECT_EQ(grade.Row(), 1);
  EXPECT_TRUE(Mensagens().isEmpty());
}

TEST_F(EditaValorTest, TheSaveCheckStopsAtTheFirstFailingRow) {
  // Three rows are wrong, but the check stops at the first, selects it and gives one message. Once
  // row 3 is repaired, the next call gets as far as row 5.
  grade.SetCell(Col::kColunaValor, 3, "500");
  grade.SetCell(Col::kColunaValor, 5, "abc");
  grade.SetCell(Col::kColunaValor, 7, "500");
  EXPECT_FALSE(controles->ValidaValores(grupos, kModelo, kTitulo));
  EXPECT_EQ(grade.Row(), 3);
  EXPECT_EQ(Mensagens(), QStringList{"Valor fora dos limites"});  // row 5 was not looked at
  grade.SetCell(Col::kColunaValor, 3, "0.00");
  EXPECT_FALSE(controles->ValidaValores(grupos, kModelo, kTitulo));
  EXPECT_EQ(grade.Row(), 5);  // a text the check cannot read fails its row
  const QStringList mensagens = Mensagens();
  ASSERT_EQ(mensagens.size(), 1);
  EXPECT_TRUE(mensagens[0].contains("abc"));
  // Checking before a save does not run the rules.
  EXPECT_EQ(execucoes, 0);
}

TEST_F(EditaValorTest, TheSaveCheckWalksRowsAndRecordsTogether) {
  // More rows than records: the rows without a record are not checked.
  grade.SetRowCount(static_cast<int>(std::size(kRegistros)) + 3);
  // Eleven records and a row count of 14 leave data rows 12 and 13 without a record, so the junk
  // in row 12 goes unread. With a row count of 3 only rows 1 and 2 are checked against the first
  // two records.
  grade.SetCell(Col::kColunaValor, static_cast<int>(std::size(kRegistros)) + 1, "junk");
  EXPECT_TRUE(controles->ValidaValores(grupos, kModelo, kTitulo));
  // Fewer rows than records: the check ends with the rows.
  grade.SetRowCount(3);
  EXPECT_TRUE(controles->ValidaValores(grupos, kModelo, kTitulo));
}

}  // namespace
