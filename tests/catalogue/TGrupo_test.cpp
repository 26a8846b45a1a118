/*
 * Exercises TGrupo as an editable copy of a parameter table: lookup by code, unit system per value
 * kind, language, and removal with or without renumbering. Tabela builds an artificial table whose
 * numbers identify the row they came from, and the Grupo fixture copies it into a group in
 * language 2, so a record that has moved is recognised by its default. The later tests do the same
 * with constant FuncoesModelo tables. EsperaErro checks the message of a thrown runtime_error, and
 * Codigos takes a snapshot of the codes in use.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/Estruturasfuncoes.h"
#include "catalogue/TGrupo.h"

namespace {

const Descricoes kTextos = {"Diferencial", "Differential", "Diferencial (es)", "____fran____"};

// A table coded F01 .. F26 whose row i holds i as its limits and default, so
// that a record shows which row it came from. F03 is a temperature, F04 a
// pressure, F05 an off/on option.
struct Tabela {
  // Owns the characters that each record's codigo points to, so it must outlive the records.
  std::vector<std::string> codigos;
  std::vector<Funcao> funcoes;

  Tabela() {
    // All codes are pushed before the first c_str() is taken, because a growing vector moves its
    // strings and would leave earlier pointers dangling.
    for (int i = 1; i <= 26; ++i) codigos.push_back((i < 10 ? "F0" : "F") + std::to_string(i));
    for (int i = 1; i <= 26; ++i) {
      const int tipo = i == 3 ? 1 : i == 4 ? 2 : i == 5 ? 5 : 0;
      // Row 7, for example, gets limits 7 and 107 and default 57, while its second unit set stays
      // zero.
      funcoes.push_back({codigos[i - 1].c_str(),
                         {0.0 + i, 0},
                         {100.0 + i, 0},
                         {50.0 + i, 0},
                         {0, 0},
                         static_cast<std::uint8_t>(tipo),
                         &kTextos,
                         0,
                         0});
    }
  }
};

// Only a runtime_error is caught; an exception of another type, such as a logic_error, passes
// through and fails the test by itself.
void EsperaErro(const std::function<void()>& acao, const std::string& mensagem) {
  try {
    acao();
    ADD_FAILURE() << "no exception, expected " << mensagem;
  } catch (const std::runtime_error& erro) {
    EXPECT_EQ(erro.what(), mensagem);
  }
}

std::vector<std::string> Codigos(TGrupo& grupo) {
  std::vector<std::string> codigos;
  for (const Funcao& f : grupo.EmUso()) codigos.emplace_back(f.codigo);
  return codigos;
}

class Grupo : public ::testing::Test {
 protected:
  // Declared before grupo because members are initialised in order and grupo reads this table in
  // its initialiser.
  Tabela tabela;
  TGrupo grupo{tabela.funcoes.data(), 26, 2};
};

TEST_F(Grupo, CopiesTheTableAndSetsTheLanguage) {
  EXPECT_EQ(grupo.alocados, 26);
  EXPECT_EQ(grupo.quantidade, 26);
  EXPECT_EQ(grupo.legenda, "");
  EXPECT_EQ(grupo.texto, "");
  for (int i = 0; i < 26; ++i) {
    EXPECT_STREQ(grupo.funcoes[i].codigo, tabela.codigos[i].c_str());
    EXPECT_EQ(grupo.funcoes[i].idioma, 2);
    EXPECT_EQ(grupo.funcoes[i].unidade, 0);
    EXPECT_EQ(grupo.funcoes[i].GetPadrao(), 51 + i);
  }
  TGrupo legendado(tabela.funcoes.data(), 12, "Circuito 1", 3);
  EXPECT_EQ(legendado.legenda, "Circuito 1");
  EXPECT_EQ(legendado.quantidade, 12);
  EXPECT_EQ(legendado.alocados, 12);
  EXPECT_EQ(legendado.funcoes[0].idioma, 3);
}

TEST_F(Grupo, FindsCodesIgnoringCase) {
  EXPECT_EQ(grupo.IndiceFuncao("f02"), 1);
  EXPECT_EQ(grupo.IndiceFuncao("F26"), 25);
  EXPECT_EQ(grupo.IndiceFuncao("F27"), -1);
  EXPECT_EQ(grupo.IndiceFuncao(""), -1);
  // A code must match in full: the common prefix of F01 to F09 finds nothing.
  EXPECT_EQ(grupo.IndiceFuncao("F0"), -1);
  Funcao* f = grupo.GetFuncao("f10");
  EXPECT_EQ(f, &grupo.funcoes[9]);
  EsperaErro([&] { grupo.GetFuncao("X99"); }, "Invalid function code: 'X99'");
}

TEST_F(Grupo, UnitSystemPerKind) {
  // The first argument picks the kind, so F03 changes and the pressure row F04 keeps unit 0.
  grupo.SetUnidade(1, 1);
  EXPECT_EQ(grupo.GetFuncao("F03")->unidade, 1);
  EXPECT_EQ(grupo.GetFuncao("F04")->unidade, 0);
  EXPECT_EQ(grupo.GetFuncao("F03")->UnidadeTexto(), "°F");
  grupo.SetUnidade(1, -1);
  EXPECT_EQ(grupo.GetFuncao("F03")->unidade, 0);
  grupo.SetUnidade(2, 1);
  // The rejected values come after a valid 1, which must still be in place below.
  EsperaErro([&] { grupo.SetUnidade(2, 2); }, "Invalid range value: 2");
  EsperaErro([&] { grupo.SetUnidade(2, -2); }, "Invalid range value: -2");
  EXPECT_EQ(grupo.GetFuncao("F04")->unidade, 1);
  EXPECT_EQ(grupo.GetFuncao("F04")->UnidadeTexto(), "bar");
}

TEST_F(Grupo, LanguageForEveryRecord) {
  grupo.SetIdioma(3);
  for (const Funcao& f : grupo.EmUso()) EXPECT_EQ(f.idioma, 3);
  EXPECT_STREQ(grupo.GetFuncao("F01")->GetDescricao(), "Diferencial (es)");
  // The row stores 105 as its maximum, so this text does not come from printing that number.
  EXPECT_EQ(grupo.GetFuncao("F05")->MaximoTexto(), "1 - conec");
  EsperaErro([&] { grupo.SetIdioma(-1); }, "Invalid range value: -1");
  EXPECT_EQ(grupo.funcoes[0].idioma, 3);
  EsperaErro([&] { TGrupo(tabela.funcoes.data(), 2, -4); }, "Invalid range value: -4");
}

TEST_F(Grupo, RemovalWithoutRenumberingKeepsTheCodes) {
  grupo.RemoveFuncao("F18", false);
  EXPECT_EQ(grupo.quantidade, 25);
  EXPECT_EQ(grupo.alocados, 26);
  EXPECT_STREQ(grupo.funcoes[16].codigo, "F17");
  EXPECT_STREQ(grupo.funcoes[17].codigo, "F19");
  // 69 is 50 + 19: the values of F19 moved into the place of F18 together with its code.
  EXPECT_EQ(grupo.funcoes[17].GetPadrao(), 69);
  EXPECT_EQ(grupo.IndiceFuncao("F18"), -1);
}

TEST_F(Grupo, RemovalWithRenumberingClosesTheGap) {
  grupo.RemoveFuncao("F18", true);
  ASSERT_EQ(grupo.quantidade, 25);
  std::vector<std::string> esperados(tabela.codigos.begin(), tabela.codigos.begin() + 25);
  EXPECT_EQ(Codigos(grupo), esperados);
  // Position 17 now reads F18 but carries 69, the default of the former F19.
  for (int p = 17; p < 25; ++p) EXPECT_EQ(grupo.funcoes[p].GetPadrao(), 50 + p + 2) << "former F" << p + 2;
  EXPECT_EQ(grupo.funcoes[16].GetPadrao(), 67);
}

TEST_F(Grupo, RemovingTheLastRecordOnlyLowersTheCount) {
  for (const bool renumera : {false, true}) {
    // Each mode gets its own group, since a removal changes the one it is called on. With no
    // record after the removed one, both modes must give the same codes.
    TGrupo g(tabela.funcoes.data(), 26, 1);
    g.RemoveIndice(25, renumera);
    EXPECT_EQ(g.quantidade, 25);
    EXPECT_EQ(Codigos(g), std::vector<std::string>(tabela.codigos.begin(), tabela.codigos.begin() + 25));
  }
  grupo.RemoveIndice(0, true);
  grupo.RemoveIndice(0, true);
  EXPECT_EQ(grupo.quantidade, 24);
  EXPECT_EQ(grupo.alocados, 26);
}

TEST_F(Grupo, BadRemovalsRaiseAndChangeNothing) {
  EsperaErro([&] { grupo.RemoveIndice(26, true); }, "Invalid function index: '26'");
  EsperaErro([&] { grupo.RemoveIndice(-1, false); }, "Invalid function index: '-1'");
  // An unknown code is reported as index -1, the lookup's not-found result, and not by its text as
  // in GetFuncao.
  EsperaErro([&] { grupo.RemoveFuncao("Z01", true); }, "Invalid function index: '-1'");
  EXPECT_EQ(grupo.quantidade, 26);
  EXPECT_EQ(Codigos(grupo), tabela.codigos);
}

TEST_F(Grupo, OperationsSeeOnlyTheRecordsInUse) {
  grupo.RemoveFuncao("F26", false);
  EXPECT_EQ(grupo.IndiceFuncao("F26"), -1);
  grupo.SetIdioma(4);
  // F26 is of kind 0 and would match this call; its slot keeps the old unit because it now lies
  // beyond quantidade.
  grupo.SetUnidade(0, 1);
  EXPECT_EQ(grupo.funcoes[25].idioma, 2);
  EXPECT_EQ(grupo.funcoes[25].unidade, 0);
  EsperaErro([&] { grupo.RemoveIndice(25, false); }, "Invalid function index: '25'");
}

TEST(GrupoDeTabela, LeavesTheConstantTableAsItIs) {
  TGrupo grupo(FuncoesModelo2, 1);
  ASSERT_EQ(grupo.quantidade, 23);
  // Changes a value, and then positions and codes, in the copy; the constant table must keep 75,
  // F02 and language 0.
  grupo.GetFuncao("SET")->SetMaximo(10);
  grupo.RemoveFuncao("F02", true);
  EXPECT_EQ(FuncoesModelo2.funcoes[0].maximo[0], 75.0);
  EXPECT_STREQ(FuncoesModelo2.funcoes[1].codigo, "F02");
  EXPECT_EQ(FuncoesModelo2.funcoes[0].idioma, 0);
}

TEST(GrupoDeTabela, RecordWithoutSecondUnitSetReadsZero) {
  TGrupo grupo(FuncoesModelo2, 2);
  grupo.SetUnidade(1, 1);
  const Funcao& set = *grupo.GetFuncao("set");
  // The SET row has zeros in its second unit set, and the getters return them instead of falling
  // back to the first set.
  EXPECT_EQ(set.GetMinimo(), 0);
  EXPECT_EQ(set.GetMaximo(), 0);
  EXPECT_EQ(set.GetPadrao(), 0);
  EXPECT_EQ(set.GetDecimais(), 0);
  EXPECT_STREQ(set.GetDescricao(), "Control temperature (setpoint)");
}

TEST(GrupoDeTabela, CodesKeepTheirLeadingBlank) {
  TGrupo grupo(FuncoesModelo5, "Modelo 5", 1);
  EXPECT_EQ(grupo.legenda, "Modelo 5");
  EXPECT_STREQ(grupo.funcoes[0].codigo, " t");
  EXPECT_STREQ(grupo.funcoes[1].codigo, " h");
  EXPECT_EQ(grupo.IndiceFuncao(" H"), 1);
  EXPECT_EQ(grupo.IndiceFuncao("h"), -1);
}

TEST(GrupoDeTabela, RepeatedCodeFindsTheFirst) {
  TGrupo grupo(FuncoesModelo40, 1);
  // Sixteen rows precede the six coded A11. Removing the first moves the second into index 16, and
  // 22 rows become 21.
  EXPECT_EQ(grupo.IndiceFuncao("A11"), 16);
  grupo.RemoveFuncao("A11", false);
  EXPECT_EQ(grupo.IndiceFuncao("A11"), 16);
  EXPECT_EQ(grupo.quantidade, 21);
}

TEST(GrupoDeTabela, FrenchOfItsOwnOrTheEnglishOne) {
  TGrupo seis(FuncoesModelo6, 4);
  EXPECT_STREQ(seis.funcoes[0].GetDescricao(), "Température de contrôle (Point de consigne)");
  // The French entry of this table is the ____fran____ marker, for which the English text is
  // returned.
  TGrupo dois(FuncoesModelo2, 4);
  EXPECT_STREQ(dois.funcoes[0].GetDescricao(), "Control temperature (setpoint)");
}

}  // namespace
