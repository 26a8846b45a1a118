// Every model code with every selection of its option lists, as a technician
// meets it in a new recipe: the grid the builder makes (with the dependent
// limits applied) passes the pre-save check with its defaults and goes into
// the recipe image and back unchanged; every row's minimum and maximum, typed
// into the value entry, are accepted and come back from the image; and no
// row offers a single value.
//
// The parameter tables' placeholder limits must stay within what each row's
// recipe word holds after its copy's scaling: the table generator cannot see
// the copies, so this test is where that rule is checked.
#include <gtest/gtest.h>

#include <QStringList>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/Funcao.h"
#include "catalogue/Modelos.h"
#include "catalogue/TGrupo.h"
#include "catalogue/TextoValor.h"
#include "grid/Construtores.h"
#include "grid/CopiaValores.h"
#include "grid/MotorCopia.h"
#include "grid/StringGridModel.h"
#include "grid/ValueBox.h"
#include "tests/grid/CopiaApoio.h"

namespace {

using Col = StringGridModel;

const char* const kTitulo = "Editor";

// Rows whose only value the controllers' documentation fixes: model 116's
// first table holds F81 at 0.
const std::set<std::pair<int, std::string>> kValorUnico = {{116, "F81"}};

// The rows the value entry leaves as they are: model 62's fixed rows, and the
// rows that a firmware version leaves out of models 84, 85, 86 and 90. Every
// other row takes its limits.
bool SemEntrada(int modelo, int linha, int versao) {
  switch (modelo) {
    case 62:
      return (linha >= 6 && linha <= 27) || linha == 31 || linha == 32 || linha == 35 || linha == 55 ||
             linha == 56;
    case 84:
      return (linha == 29 && versao == 1) || (linha == 33 && versao >= 3);
    case 85:
      return (linha == 27 && versao == 1) || (linha == 29 && versao >= 3);
    case 86:
      return linha == 30;
    case 90:
      return (linha == 19 && versao == 1) || (linha == 20 && versao == 2) || (linha == 17 && versao == 4);
    default:
      return false;
  }
}

std::vector<int> Modelos() {
  std::vector<int> codigos;
  for (int c = 0; c <= 118; ++c)
    if (ConstrutorDoModelo(c) != nullptr && CopiaDoModelo(c) != nullptr) codigos.push_back(c);
  return codigos;
}

std::string Texto(const QString& t) {
  return t.toStdString();
}

std::string Nome(const Opcoes& o) {
  return "options " + std::to_string(o[0]) + "/" + std::to_string(o[1]) + "/" + std::to_string(o[2]);
}

bool MesmoValor(const QString& a, const QString& b) {
  if (a == b) return true;
  bool okA = false;
  bool okB = false;
  const double x = a.toDouble(&okA);
  const double y = b.toDouble(&okB);
  return okA && okB && x == y;
}

class NovaReceitaTest : public CopiaFixture, public ::testing::WithParamInterface<int> {
 protected:
  int modelo() const { return GetParam(); }

  // The selections a technician can make: every index of each list the model has.
  std::vector<Opcoes> Selecoes() {
    std::vector<Opcoes> todas = PreparaCaixas(modelo());
    OpcoesModelo listas;
    modelos->GetOpcoes(modelo(), listas);
    std::vector<Opcoes> selecoes;
    for (const Opcoes& o : todas) {
      bool completa = true;
      for (std::size_t k = 0; k < 3; ++k) completa = completa && (!listas.temOpcao[k] || o[k] >= 0);
      if (completa) selecoes.push_back(o);
    }
    return selecoes;
  }

  void Monta(const Opcoes& o) {
    Seleciona(o);
    controles->MontaGrid(modelo(), modelos->GetIndice(modelo()));
  }

  int Linhas() const { return grade.RowCount() - 1; }

  QStringList Valores() const {
    QStringList v;
    for (int linha = 1; linha <= Linhas(); ++linha) v << Valor(linha);
    return v;
  }

  // The grid into the image, a new grid of the same options, and the image
  // back into it: the VALOR cells must come back as they were. Empty when
  // they did, else what went wrong.
  std::string IdaEVolta(const Opcoes& o) {
    const QStringList antes = Valores();
    try {
      if (controles->SalvaValores(modelo()) != 0) return "no copy";
    } catch (const std::exception& e) {
      return std::string("the save refused the grid: ") + e.what();
    }
    Monta(o);
    controles->CarregaValores(modelo());
    const QStringList depois = Valores();
    for (int i = 0; i < antes.size() && i < depois.size(); ++i)
      if (!MesmoValor(antes[i], depois[i]))
        return "row " + std::to_string(i + 1) + " (" + Codigo(i + 1) + ") went in as " + Texto(antes[i]) +
               " and came back as " + Texto(depois[i]);
    if (antes.size() != depois.size()) return "the row count changed";
    return {};
  }

  std::string Codigo(int linha) const {
    const Funcao* f = controles->FuncaoDaLinha(linha - 1);
    return f == nullptr ? std::string() : std::string(f->codigo);
  }

  // Enter on `texto` in row `linha`; empty when it was accepted and stands in
  // the row's VALOR cell, else why not. A row that the entry leaves without a
  // word answers kSemEntrada, which only the rows that take no entry may.
  static constexpr const char* kSemEntrada = "left unchanged without a word";
  std::string Digita(int linha, const QString& texto) {
    const Funcao& registro = controles->RegistroDaLinha(linha);
    const QString antes = Valor(linha);
    grade.SetRow(linha);
    PlainValueBox caixa(texto);
    QChar tecla(13);
    controles->EditaValor(caixa, tecla, kTitulo, modelo(), registro.TipoValidacao());
    const QStringList mensagens = Mensagens();
    if (!mensagens.isEmpty()) return "refused: " + Texto(mensagens.join(" | "));
    if (MesmoValor(Valor(linha), texto)) return {};
    if (Valor(linha) == antes) return kSemEntrada;
    return "stored as " + Texto(Valor(linha));
  }

  // The text typed for a row's limit: the option kinds show a word beside it.
  QString Limite(int linha, bool minimo) const {
    const Funcao& registro = controles->RegistroDaLinha(linha);
    if (registro.tipoValor >= 4 && registro.tipoValor <= 8) return minimo ? "0" : "1";
    return Celula(minimo ? Col::kColunaMinimo : Col::kColunaMaximo, linha);
  }

  // The row of a model 39 recipe that its catalogue row does not use.
  bool Marcado(int linha) const { return modelo() == 39 && Valor(linha) == "6969"; }

  // Every row at its minimum (or maximum), one after the other as the cells
  // show them then, into the image and back.
  void Extremos(const Opcoes& o, bool minimo) {
    for (int linha = 1; linha <= Linhas(); ++linha) {
      if (Marcado(linha)) continue;
      // Model 46 keeps rows 9 and 10 more than 3 apart unless one of them is
      // 0: the second of the pair goes to its limit with the first at 0.
      if (modelo() == 46 && linha == 10) Digita(9, "0");
      const QString texto = Limite(linha, minimo);
      const std::string erro = Digita(linha, texto);
      const bool semEntrada = SemEntrada(modelo(), linha, controles->GetVersao(modelo()));
      if (!erro.empty() && !(semEntrada && erro == kSemEntrada))
        ADD_FAILURE() << Nome(o) << ", row " << linha << " (" << Codigo(linha) << "): "
                      << (minimo ? "minimum " : "maximum ") << Texto(texto) << " " << erro;
    }
    const std::string erro = IdaEVolta(o);
    if (erro.empty()) return;
    ADD_FAILURE() << Nome(o) << ", every row at its " << (minimo ? "minimum: " : "maximum: ") << erro;
    // Which row the save refuses, each alone among the defaults.
    for (int linha = 1; linha <= Linhas(); ++linha) {
      Monta(o);
      if (Marcado(linha) || !IdaEVolta(o).empty()) continue;
      grade.SetCell(Col::kColunaValor, linha, Limite(linha, minimo));
      try {
        (void)controles->SalvaValores(modelo());
      } catch (const std::exception& e) {
        ADD_FAILURE() << Nome(o) << ", row " << linha << " (" << Codigo(linha) << ") at "
                      << Texto(Limite(linha, minimo)) << ": " << e.what();
      }
    }
  }
};

TEST_P(NovaReceitaTest, EveryOptionSelectionMakesARecipeThatCanBeEditedAndSaved) {
  for (const Opcoes& o : Selecoes()) {
    controles->LimpaReceita(modelo());
    Monta(o);
    if (Linhas() < 1) continue;
    try {
      (void)controles->SalvaValores(modelo());
    } catch (const ENotSupportedException&) {
      continue;  // a version this program cannot edit
    }
    Monta(o);
    Mensagens();

    EXPECT_TRUE(controles->ValidaValores(grupos, modelo(), kTitulo))
        << Nome(o) << ", the defaults fail at row " << grade.Row() << " (" << Codigo(grade.Row())
        << "): " << Texto(Mensagens().join(" | "));
    Mensagens();

    for (int linha = 1; linha <= Linhas(); ++linha) {
      if (Marcado(linha)) continue;
      const Funcao& registro = controles->RegistroDaLinha(linha);
      if (kValorUnico.contains({modelo(), registro.codigo})) continue;
      EXPECT_NE(Celula(Col::kColunaMinimo, linha), Celula(Col::kColunaMaximo, linha))
          << Nome(o) << ", row " << linha << " (" << registro.codigo << ") offers a single value";
    }

    const std::string erro = IdaEVolta(o);
    if (!erro.empty()) ADD_FAILURE() << Nome(o) << ", the defaults: " << erro;
    Extremos(o, true);
    Monta(o);
    Extremos(o, false);
    if (HasFailure()) return;  // one selection's faults are enough to read
  }
}

INSTANTIATE_TEST_SUITE_P(TodosOsModelos, NovaReceitaTest, ::testing::ValuesIn(Modelos()),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Code" + std::to_string(info.param);
                         });

}  // namespace
