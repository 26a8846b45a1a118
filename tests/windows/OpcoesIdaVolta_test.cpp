// Property: for every model code the editor can build and copy, every option
// selection (none included) and values drawn inside each row's limits, the
// grid copied into the recipe image, saved, reopened and shown again gives the
// texts the copy shows for those values and the same option selections; and
// the same once more after the recipes went through the export into a recipe
// file and the import from it.
#include <gtest/gtest.h>

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "catalogue/Funcao.h"
#include "catalogue/ImagemReceita.h"
#include "catalogue/Modelos.h"
#include "grid/Construtores.h"
#include "grid/CopiaValores.h"
#include "grid/ManipulaControles.h"
#include "grid/OptionBox.h"
#include "grid/StringGridModel.h"
#include "tests/windows/ExchangeFixture.h"
#include "tests/windows/Sorteio.h"
#include "windows/TabelaImportacao.h"
#include "windows/TfrmExportar.h"
#include "windows/TfrmImportar.h"

namespace exchange::test {
namespace {

// The model codes are shared out among this many cases, which run side by side.
constexpr int kPartes = 8;
constexpr unsigned kSemente = 20261214;

// The editor's grid controller on an image, a grid and three option boxes of
// its own, as the editor window lends them.
class Grade {
 public:
  explicit Grade(const Modelos& modelos)
      : modelos_(modelos),
        imagem(std::make_unique<ImagemReceita>()),
        controles(imagem.get(), &grade, {&caixas[0], &caixas[1], &caixas[2]}, &grupos, modelos) {}
  ~Grade() { controles.LimpaGrupos(); }

  // The boxes of the model with these selections, then the grid they give.
  void Monta(int modelo, const Opcoes& opcoes) {
    OpcoesModelo lista;
    modelos_.GetOpcoes(modelo, lista);
    for (std::size_t k = 0; k < OpcoesModelo::kListas; ++k) lista.selecionado[k] = opcoes[k];
    Monta(modelo, lista);
  }
  void Monta(int modelo, const OpcoesModelo& lista) {
    controles.MostraOpcoes(false, ManipulaControles::kCaixas, rotulo, lista);
    controles.MontaGrid(modelo, modelos_.GetIndice(modelo));
  }

  QStringList Textos() const {
    QStringList textos;
    for (int l = 0; l < grade.RowCount(); ++l) {
      QStringList linha;
      for (int c = 0; c < StringGridModel::kColunas; ++c) linha << grade.Cell(c, l);
      textos << linha.join('|');
    }
    return textos;
  }

  const Modelos& modelos_;
  std::unique_ptr<ImagemReceita> imagem;
  StringGridModel grade;
  std::array<OptionBox, 3> caixas;
  LabelState rotulo;
  ListaGrupos grupos;
  ManipulaControles controles;
};

// Every row that still shows its default gets a value drawn between its
// limits at its decimals; rows the builder wrote itself keep their text. The
// rules may change a row's decimals by the values of others: the values are
// written once more in the rows' final form.
void Sorteia(Grade& g, int modelo, std::mt19937& aleatorio) {
  std::vector<std::pair<int, double>> sorteados;
  for (int linha = 1; linha < g.grade.RowCount(); ++linha) {
    Funcao* f = g.controles.FuncaoDaLinha(linha - 1);
    if (f == nullptr) continue;
    if (g.grade.Cell(StringGridModel::kColunaValor, linha) != QString::fromStdString(f->PadraoTexto())) continue;
    const std::optional<double> valor = windowtest::ValorSorteado(*f, aleatorio);
    if (!valor) continue;
    sorteados.emplace_back(linha, *valor);
    g.grade.SetCell(StringGridModel::kColunaValor, linha, windowtest::TextoDoValor(*f, *valor));
  }
  g.controles.AjustaLimites(modelo);
  for (const auto& [linha, valor] : sorteados) {
    g.grade.SetCell(StringGridModel::kColunaValor, linha,
                    windowtest::TextoDoValor(*g.controles.FuncaoDaLinha(linha - 1), valor));
  }
  g.controles.AjustaLimites(modelo);
}

std::string Texto(const Opcoes& o) {
  return std::to_string(o[0]) + "," + std::to_string(o[1]) + "," + std::to_string(o[2]);
}

struct Esperado {
  int modelo;
  Opcoes opcoes;
  QStringList textos;
};

class OpcoesIdaVolta : public ExchangeTest, public ::testing::WithParamInterface<int> {
 protected:
  // The grid a stored recipe reopens with, as the editor shows it.
  static void Reabre(ClManipulaDadosRec& dados, Modelos& modelos, const QString& nome, Grade& g) {
    Receita r;
    ASSERT_TRUE(dados.GetReceitaPorId(dados.GetIdPorNome(nome), r)) << nome.toStdString();
    if (r.modelo == 53) r.modelo = 36;  // the main window lists it under 36
    OpcoesModelo lista;
    ASSERT_TRUE(modelos.CarregaReceita(lista, *g.imagem, r)) << nome.toStdString();
    g.Monta(r.modelo, lista);
    ASSERT_EQ(g.controles.CarregaValores(r.modelo), 0);
  }

  static void Compara(const Esperado& e, const Grade& g, const std::string& onde) {
    EXPECT_EQ(Texto(g.controles.OpcoesAtuais()), Texto(e.opcoes)) << onde;
    const QStringList textos = g.Textos();
    ASSERT_EQ(textos.size(), e.textos.size()) << onde;
    for (qsizetype l = 0; l < textos.size(); ++l)
      EXPECT_EQ(textos[l].toStdString(), e.textos[l].toStdString()) << onde << " row " << l;
  }

  // The grid's values into a reset image: false when the copy fails (but for
  // a version the program does not support, which the copy refuses).
  static bool Copia(Grade& g, int modelo, const std::string& caso) {
    g.controles.LimpaReceita(modelo);
    try {
      if (g.controles.SalvaValores(modelo) == 0) return true;
      ADD_FAILURE() << caso << ": no copy";
    } catch (const std::exception& e) {
      if (std::string(e.what()) != "Not implemented") ADD_FAILURE() << caso << ": " << e.what();
    }
    return false;
  }

  // The grid's values stored as a new recipe; false when the copy or the save
  // fails (model 72's own rule may refuse the values drawn).
  bool Grava(Grade& g, int modelo, const QString& nome, const std::string& caso) {
    Modelos& modelos = *udm->modelos;
    if (!Copia(g, modelo, caso)) return false;
    if (modelos.SalvaReceita(modelo, g.controles.GetVersao(modelo), *g.imagem, 0, nome)) return true;
    // Model 72's own rule refuses an active set point that is off.
    const bool regra = modelo == 72 && !modelos.mensagemPendente.isEmpty();
    modelos.mensagemPendente.clear();
    EXPECT_TRUE(regra) << caso << ": " << modelos.GetErro().toStdString();
    return false;
  }

  std::map<QString, Esperado> gravadas;
};

TEST_P(OpcoesIdaVolta, ShownSavedReopenedExportedAndImportedTheSame) {
  const unsigned semente = kSemente + static_cast<unsigned>(GetParam());
  SCOPED_TRACE("seed " + std::to_string(semente));
  std::mt19937 aleatorio(semente);
  Modelos& modelos = *udm->modelos;
  int indice = 0;
  for (int modelo = 2; modelo <= 118; ++modelo) {
    const CopiaModelo* copia = CopiaDoModelo(modelo);
    if (!ConstrutorDoModelo(modelo) || !copia || !(copia->descricao || (copia->carrega && copia->salva)))
      continue;
    if (indice++ % kPartes != GetParam()) continue;
    for (const Opcoes& opcoes : windowtest::TodasAsSelecoes(modelos, modelo)) {
      const std::string caso = "model " + std::to_string(modelo) + " options " + Texto(opcoes);
      const QString nome = QStringLiteral("%1 %2").arg(modelo).arg(QString::fromStdString(Texto(opcoes)));
      Grade g(modelos);
      g.Monta(modelo, opcoes);
      Sorteia(g, modelo, aleatorio);
      // What the recipe must come back as: the values as the copy shows them.
      if (!Copia(g, modelo, caso)) continue;
      try {
        ASSERT_EQ(g.controles.CarregaValores(modelo), 0) << caso;
      } catch (const std::exception&) {
        // A rack without a layout is stored as layout 0, which is not the grid shown.
        ASSERT_TRUE((modelo == 45 || modelo == 51 || modelo == 61) && opcoes[2] < 0) << caso;
      }
      const Esperado esperado{modelo, g.controles.OpcoesAtuais(), g.Textos()};
      if (!Grava(g, modelo, nome, caso)) continue;
      Grade reaberta(modelos);
      Reabre(Programa(), modelos, nome, reaberta);
      const Esperado lido{modelo, reaberta.controles.OpcoesAtuais(), reaberta.Textos()};
      gravadas[nome] = lido;
      const bool semSelecao =
          std::find(esperado.opcoes.begin(), esperado.opcoes.end(), -1) != esperado.opcoes.end();
      if (!semSelecao || lido.opcoes == esperado.opcoes) {
        Compara(esperado, reaberta, caso + " reopened");
        continue;
      }
      // A box left without a selection may have no place in the type member:
      // the recipe reopens with a selection, and from there on it stays as it is.
      const QString outro = nome + QStringLiteral(" outra vez");
      if (!Grava(reaberta, modelo, outro, caso + " saved again")) continue;
      Grade terceira(modelos);
      Reabre(Programa(), modelos, outro, terceira);
      Compara(lido, terceira, caso + " reopened again");
      gravadas[outro] = lido;
    }
  }
  ASSERT_FALSE(gravadas.empty());
  ASSERT_TRUE(sink.messages.empty()) << Mostrados().join('\n').toStdString();

  {
    TfrmExportar exportar;
    exportar.CarregaReceitas();
    ASSERT_EQ(exportar.bsSkinCheckListBox->count(), static_cast<int>(gravadas.size()));
    QTest::mouseClick(exportar.btTodas, Qt::LeftButton);
    arquivos.push_back(Caminho("todas.rec"));
    exportar.show();
    QTest::mouseClick(exportar.btExportar, Qt::LeftButton);
    ASSERT_EQ(exportar.result(), QDialog::Accepted);
  }
  udm.reset();
  ASSERT_TRUE(QFile::rename(CaminhoPrograma(), Caminho("fonte.cfg")));
  udm = std::make_unique<TUdmNexilo>();
  {
    TfrmImportar importar;
    importar.SetArquivo(Caminho("todas.rec"));
    const int n = importar.cdsDados2->Quantidade();
    ASSERT_EQ(n, static_cast<int>(gravadas.size()));
    for (int linha = 0; linha < n; ++linha) importar.cdsDados2->SetCheck(linha, true);
    importar.show();
    QTest::mouseClick(importar.btnImportar, Qt::LeftButton);
    ASSERT_EQ(importar.result(), TfrmImportar::kImportado);
  }
  EXPECT_TRUE(sink.messages.empty()) << Mostrados().join('\n').toStdString();
  for (const auto& [nome, esperado] : gravadas) {
    Grade importada(*udm->modelos);
    Reabre(Programa(), *udm->modelos, nome, importada);
    Compara(esperado, importada, nome.toStdString() + " imported");
  }
}

INSTANTIATE_TEST_SUITE_P(Partes, OpcoesIdaVolta, ::testing::Range(0, kPartes));

}  // namespace
}  // namespace exchange::test
