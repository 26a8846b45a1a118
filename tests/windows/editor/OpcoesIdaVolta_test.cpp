// Property: for every model code the editor can build and copy, every option
// selection (none included) and values drawn over each row's whole limits, the
// grid copied into the recipe image, saved, reopened and shown again gives the
// texts the copy shows for those values and the same option selections; values
// drawn anew into the reopened recipe and saved over it (the editor's replace)
// come back the same way; and so does every recipe after the export into a
// recipe file and the import from it. The seed is printed; NEXILO_SEMENTE
// replays one.
#include <gtest/gtest.h>

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "catalogue/Funcao.h"
#include "catalogue/ImagemReceita.h"
#include "catalogue/Modelos.h"
#include "grid/Construtores.h"
#include "grid/CopiaValores.h"
#include "grid/ManipulaControles.h"
#include "grid/MotorCopia.h"
#include "grid/OptionBox.h"
#include "grid/StringGridModel.h"
#include "tests/windows/ExchangeFixture.h"
#include "tests/windows/Sorteio.h"
#include "windows/exchange/TabelaImportacao.h"
#include "windows/exchange/TfrmExportar.h"
#include "windows/exchange/TfrmImportar.h"

namespace exchange::test {
namespace {

// The selections of every model are shared out among this many cases, which
// run side by side: one by one in turn, so that the models with many
// selections spread over all of them.
constexpr int kPartes = 24;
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

// The rows a drawn value may go into: those a grid newly built for these
// options shows with their default (rows the builder wrote itself, as model
// 39's markers, keep their text).
std::vector<int> LinhasSorteaveis(const Modelos& modelos, int modelo, const Opcoes& opcoes) {
  Grade nova(modelos);
  nova.Monta(modelo, opcoes);
  std::vector<int> linhas;
  for (int linha = 1; linha < nova.grade.RowCount(); ++linha) {
    const Funcao* f = nova.controles.FuncaoDaLinha(linha - 1);
    if (f != nullptr && nova.grade.Cell(StringGridModel::kColunaValor, linha) == QString::fromStdString(f->PadraoTexto()))
      linhas.push_back(linha);
  }
  return linhas;
}

// Each of those rows gets a value drawn between its limits at its decimals.
// The rules may change a row's decimals by the values of others: the values
// are written once more in the rows' final form.
void Sorteia(Grade& g, int modelo, const std::vector<int>& linhas, std::mt19937& aleatorio) {
  std::vector<std::pair<int, double>> sorteados;
  for (const int linha : linhas) {
    Funcao* f = g.controles.FuncaoDaLinha(linha - 1);
    if (f == nullptr) continue;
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
    g.controles.AjustaLimites(r.modelo);  // as the editor does after loading
  }

  // The texts as they were; the selections too, but for a box left without
  // one, which may come back with the selection the type member holds.
  static void Compara(const Esperado& e, const Grade& g, const std::string& onde) {
    const Opcoes atuais = g.controles.OpcoesAtuais();
    Opcoes esperadas = e.opcoes;
    for (std::size_t k = 0; k < esperadas.size(); ++k)
      if (esperadas[k] < 0) esperadas[k] = atuais[k];
    EXPECT_EQ(Texto(atuais), Texto(esperadas)) << onde << " (shown with " << Texto(e.opcoes) << ")";
    const QStringList textos = g.Textos();
    ASSERT_EQ(textos.size(), e.textos.size()) << onde;
    for (qsizetype l = 0; l < textos.size(); ++l)
      EXPECT_EQ(textos[l].toStdString(), e.textos[l].toStdString()) << onde << " row " << l;
  }

  // The grid's values into a reset image, as the editor's save copies them,
  // and the grid as that image shows it; false only for a version the program
  // does not support, which the copy refuses.
  static bool Copia(Grade& g, int modelo, const std::string& caso, Esperado& esperado) {
    g.controles.LimpaReceita(modelo);
    try {
      EXPECT_EQ(g.controles.SalvaValores(modelo), 0) << caso << ": no copy";
    } catch (const ENotSupportedException&) {
      return false;
    }
    EXPECT_EQ(g.controles.CarregaValores(modelo), 0) << caso;
    g.controles.AjustaLimites(modelo);
    esperado = {modelo, g.controles.OpcoesAtuais(), g.Textos()};
    return true;
  }

  // The image stored as a new recipe (`nome`) or over recipe `id`; false when
  // model 72's own rule refuses the values drawn (an active set point that is
  // off), any other refusal a failure.
  bool Grava(Grade& g, int modelo, const QString& nome, int id, const std::string& caso) {
    Modelos& modelos = *udm->modelos;
    if (modelos.SalvaReceita(modelo, g.controles.GetVersao(modelo), *g.imagem, id, nome)) return true;
    const bool regra = modelo == 72 && !modelos.mensagemPendente.isEmpty();
    modelos.mensagemPendente.clear();
    EXPECT_TRUE(regra) << caso << ": " << modelos.GetErro().toStdString();
    return false;
  }

  // The editor's replace: the stored recipe reopened, values drawn anew into
  // its rows, saved over it and reopened; what it must come back as, or
  // nothing when it was not saved.
  std::optional<Esperado> Substitui(int modelo, const QString& nome, const std::string& caso,
                                    std::mt19937& aleatorio) {
    Modelos& modelos = *udm->modelos;
    Grade g(modelos);
    Reabre(Programa(), modelos, nome, g);
    Sorteia(g, modelo, LinhasSorteaveis(modelos, modelo, g.controles.OpcoesAtuais()), aleatorio);
    Esperado esperado;
    if (!Copia(g, modelo, caso, esperado)) return std::nullopt;
    if (!Grava(g, modelo, QString(), Programa().GetIdPorNome(nome), caso)) return std::nullopt;
    Grade reaberta(modelos);
    Reabre(Programa(), modelos, nome, reaberta);
    Compara(esperado, reaberta, caso + " replaced and reopened");
    return esperado;
  }

  std::map<QString, Esperado> gravadas;
};

unsigned Semente(int parte) {
  const char* dada = std::getenv("NEXILO_SEMENTE");
  const unsigned base = dada != nullptr ? static_cast<unsigned>(std::strtoul(dada, nullptr, 10)) : kSemente;
  return base + static_cast<unsigned>(parte);
}

TEST_P(OpcoesIdaVolta, ShownSavedReplacedReopenedExportedAndImportedTheSame) {
  const unsigned semente = Semente(GetParam());
  std::cout << "[   SEED   ] " << semente << " (NEXILO_SEMENTE=" << semente - static_cast<unsigned>(GetParam())
            << " replays it)" << std::endl;
  RecordProperty("seed", static_cast<int>(semente));
  SCOPED_TRACE("seed " + std::to_string(semente));
  std::mt19937 aleatorio(semente);
  Modelos& modelos = *udm->modelos;
  int indice = 0;
  for (int modelo = 2; modelo <= 118; ++modelo) {
    const CopiaModelo* copia = CopiaDoModelo(modelo);
    if (!ConstrutorDoModelo(modelo) || !copia || !(copia->descricao || (copia->carrega && copia->salva)))
      continue;
    for (const Opcoes& opcoes : windowtest::TodasAsSelecoes(modelos, modelo)) {
      if (indice++ % kPartes != GetParam()) continue;
      const std::string caso = "model " + std::to_string(modelo) + " options " + Texto(opcoes);
      const QString nome = QStringLiteral("%1 %2").arg(modelo).arg(QString::fromStdString(Texto(opcoes)));
      Grade g(modelos);
      g.Monta(modelo, opcoes);
      Sorteia(g, modelo, LinhasSorteaveis(modelos, modelo, opcoes), aleatorio);
      // What the recipe must come back as: the values as the copy shows them.
      Esperado esperado;
      if (!Copia(g, modelo, caso, esperado)) continue;
      if (!Grava(g, modelo, nome, 0, caso)) continue;
      Grade reaberta(modelos);
      Reabre(Programa(), modelos, nome, reaberta);
      Compara(esperado, reaberta, caso + " reopened");
      const Esperado lido{modelo, reaberta.controles.OpcoesAtuais(), reaberta.Textos()};
      gravadas[nome] = lido;
      if (lido.opcoes != esperado.opcoes) {
        // A box left without a selection came back with the one the type
        // member holds: from there on the recipe stays as it is.
        const QString outro = nome + QStringLiteral(" outra vez");
        Esperado deNovo;
        ASSERT_TRUE(Copia(reaberta, modelo, caso + " saved again", deNovo));
        Compara(lido, reaberta, caso + " copied again");
        if (Grava(reaberta, modelo, outro, 0, caso + " saved again")) {
          Grade terceira(modelos);
          Reabre(Programa(), modelos, outro, terceira);
          Compara(lido, terceira, caso + " reopened again");
          gravadas[outro] = lido;
        }
      }
      if (const std::optional<Esperado> substituida = Substitui(modelo, nome, caso, aleatorio))
        gravadas[nome] = *substituida;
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
