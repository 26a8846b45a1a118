// The PC list filled again after a change shows what a fresh start shows on
// the same database (each row's texts, marks and tips, in the listing's
// order), and loads only the recipes whose rows may have changed: the ones
// this program wrote, every one after another connection or program wrote to
// the file, and at every fill the ones whose load was refused. Its
// selection and scroll after a fill are as they always were.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "catalogue/Modelos.h"
#include "catalogue/VarianteReceita.h"
#include "components/visual/TvqSkinListView.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "recipedb/TabelasApaga.h"
#include "tests/support/ComandosDoMotor.h"
#include "tests/windows/TransferFixture.h"
#include "windows/ExecucaoModal.h"
#include "windows/exchange/TabelaImportacao.h"
#include "windows/exchange/TfrmImportar.h"

namespace windowtest {
namespace {

// The identifiers of the recipes whose row a recipe table gave on the
// program's database ("Select * from receitas_... where id=n"), on every
// connection opened while it counts.
class Cargas {
 public:
  // The recipes loaded since the last call.
  std::set<int> Lidas() { return std::exchange(ids_, {}); }
  // Given each statement on the program's database before it runs, while set.
  std::function<void(const QByteArray& comando)> antes;

 private:
  void Anota(const QByteArray& arquivo, const QByteArray& comando) {
    if (!arquivo.contains("/receitas.cfg")) return;
    if (antes && !dentro_) {
      dentro_ = true;  // not for the statements it runs itself
      antes(comando);
      dentro_ = false;
    }
    const QByteArray sql = comando.toLower();
    if (!sql.startsWith("select * from receitas_")) return;
    const char* const chave = " where id=";
    const qsizetype onde = sql.indexOf(chave);
    if (onde >= 0) ids_.insert(std::atoi(sql.constData() + onde + std::strlen(chave)));
  }

  std::set<int> ids_;
  bool dentro_ = false;
  ComandosDoMotor comandos_{[this](const QByteArray& arquivo, const QByteArray& comando) {
    Anota(arquivo, comando);
  }};
};

// What the list shows, row by row: each column's text, tip and icon, and the
// marks of a damaged recipe.
QStringList Foto(const QTreeWidget& lista) {
  QStringList linhas;
  for (int i = 0; i < lista.topLevelItemCount(); ++i) {
    const QTreeWidgetItem& item = *lista.topLevelItem(i);
    QStringList celulas;
    for (int c = 0; c < lista.columnCount(); ++c) {
      const QImage icone = item.icon(c).pixmap(16).toImage();
      celulas << item.text(c) << item.toolTip(c)
              << QString::number(icone.isNull() ? 0 : qHashBits(icone.constBits(), icone.sizeInBytes()));
    }
    for (int papel : {Qt::UserRole + 1, Qt::UserRole + 2}) celulas << item.data(TfrmNexilo::kNome, papel).toString();
    linhas << celulas.join(QLatin1Char('|'));
  }
  return linhas;
}

// The model whose listed version is the high half of the block's type
// member, in a table not split by firmware version.
constexpr int kComVersao = 64;
constexpr int kSimples = 100;

class ListaPCTest : public TransferFixture {
 public:
  using TransferFixture::dir;
  using TransferFixture::ExecSql;
  using TransferFixture::OnModal;
  using TransferFixture::Choose;
  using TransferFixture::Receive;
  using TransferFixture::Send;
  using TransferFixture::sink;
  using TransferFixture::Store;
  using TransferFixture::Stored;
  using TransferFixture::Window;

  // The nine-slot device; recipes "r1" to "r5" of code 100, "v4" and "v6" of
  // code 64 at those versions, "antiga" kept under the old code 53, and
  // "falta", whose table holds no row of it.
  void SetUp() override {
    TransferFixture::SetUp();
    const VarianteReceita* v = ResolveVariante(kComVersao, -1);
    ASSERT_TRUE(v && v->Geracao() == 0);
    StartNine();
    for (int i = 1; i <= 5; ++i) Store(kSimples, -1, QStringLiteral("r%1").arg(i));
    ids["v4"] = ComVersao(*UdmNexilo->modelos->dados, "v4", 0, 4);
    ids["v6"] = ComVersao(*UdmNexilo->modelos->dados, "v6", 0, 6);
    Store(36, 5, "antiga");
    ASSERT_TRUE(ExecSql("update receitas set modelo = 53 where nome = 'antiga'"));
    ids["falta"] = Store(kSimples, -1, "falta");
    ASSERT_TRUE(ExecSql(QStringLiteral("delete from %1 where id = %2")
                            .arg(recipedb::TabelaDoModelo(kSimples, -1))
                            .arg(ids["falta"])));
    for (int i = 1; i <= 5; ++i) ids[QStringLiteral("r%1").arg(i)] = Stored(QStringLiteral("r%1").arg(i)).id;
    Window().CarregaReceitas();
    cargas.Lidas();
  }

  // Saves a recipe of code 64 whose block says version `versao`: a new one
  // under `nome`, or over recipe `id`; its identifier.
  static int ComVersao(ClManipulaDadosRec& dados, const QString& nome, int id, int versao) {
    const VarianteReceita* v = ResolveVariante(kComVersao, -1);
    auto imagem = std::make_unique<ImagemReceita>();
    v->gravaModelo(*imagem, kComVersao);
    v->gravaTipo(*imagem, versao << 4);
    EXPECT_TRUE(v->salva(dados, nome, id, *imagem)) << dados.GetErro().toStdString();
    return nome.isEmpty() ? id : dados.GetIdPorNome(nome);
  }

  // A recipe of code 100 saved over through the catalogue: "falta" gets its
  // row back.
  void SalvaSobre(const QString& nome = QStringLiteral("falta")) {
    auto imagem = std::make_unique<ImagemReceita>();
    ResolveVariante(kSimples, -1)->gravaModelo(*imagem, kSimples);
    EXPECT_TRUE(UdmNexilo->modelos->SalvaReceita(kSimples, -1, *imagem, ids[nome], {}));
  }

  // What a fresh start shows on the same database: a new main window's list.
  QStringList NovaPartida() {
    frm_.reset();
    frm_ = std::make_unique<TfrmNexilo>();
    frm_->show();
    frm_->timerVexo->stop();
    return Foto(*frm_->gridReceitas);
  }

  TvqSkinListView& Pcs() { return *Window().gridReceitas; }
  int Linha(const QString& nome) {
    const QList<QTreeWidgetItem*> achadas = Pcs().findItems(nome, Qt::MatchExactly, TfrmNexilo::kNome);
    return achadas.isEmpty() ? -1 : Pcs().indexOfTopLevelItem(achadas.first());
  }
  void Escolhe(const QString& nome) { Pcs().setCurrentItem(Pcs().topLevelItem(Linha(nome))); }
  std::set<int> Todas() {
    std::set<int> todas;
    for (int i = 0; i < Pcs().topLevelItemCount(); ++i) todas.insert(Pcs().topLevelItem(i)->text(TfrmNexilo::kId).toInt());
    return todas;
  }

  // The recipe chosen, deleted by the Delete key and OK.
  void Apaga(const QString& nome) {
    Escolhe(nome);
    sink.answers.push_back(platform::Ok);
    QTest::keyClick(&Pcs(), Qt::Key_Delete);
    EXPECT_EQ(Linha(nome), -1);
  }
  // The header table without its key, its rows in the listing's order with
  // the recipe's row twice, after the first or at the end.
  void DuasVezes(const QString& nome, bool juntas) {
    const int id = ids[nome];
    const QStringList comandos = {
        "create table cabecalhos as select * from receitas",
        "drop table receitas",
        "create table receitas (id smallint not null, nome varchar(200) not null, modelo smallint not null, "
        "tipo smallint, versao smallint)",
        QStringLiteral("insert into receitas select id, nome, modelo, tipo, versao from (select *, rowid as lugar "
                       "from cabecalhos union all select *, iif(%2, rowid + 0.5, 1e9) from cabecalhos where id = %1) "
                       "order by lugar")
            .arg(id)
            .arg(juntas ? 1 : 0),
        "drop table cabecalhos"};
    for (const QString& comando : comandos) EXPECT_TRUE(ExecSql(comando)) << comando.toStdString();
    Window().CarregaReceitas();
    EXPECT_EQ(Pcs().findItems(nome, Qt::MatchExactly, TfrmNexilo::kNome).size(), 2);
  }

  Cargas cargas;
  std::map<QString, int> ids;
};

// A change and the recipes whose load the fill after it may not spare: the
// ones it wrote, or all of them.
struct Mudanca {
  const char* nome;
  std::function<std::set<int>(ListaPCTest&)> faz;
};

void PrintTo(const Mudanca& mudanca, std::ostream* os) {
  *os << mudanca.nome;
}

class ListaPCMudancaTest : public ListaPCTest, public ::testing::WithParamInterface<Mudanca> {};

TEST_P(ListaPCMudancaTest, TheFillShowsWhatAFreshStartShowsAndLoadsOnlyWhatChanged) {
  const std::set<int> mudadas = GetParam().faz(*this);
  std::set<int> esperadas = mudadas;
  esperadas.insert(ids["falta"]);  // a refused load is tried again
  EXPECT_EQ(cargas.Lidas(), esperadas);
  const QStringList mostrada = Foto(Pcs());
  EXPECT_EQ(mostrada, NovaPartida());
}

// An import of a file that holds a new recipe and one of the program's names.
std::set<int> Importa(ListaPCTest& t) {
  {
    ClManipulaDadosRec arquivo(t.dir.path() + "/", "lote.rec");
    EXPECT_TRUE(arquivo.AbreBanco());
    ListaPCTest::ComVersao(arquivo, "importada", 0, 5);
    ListaPCTest::ComVersao(arquivo, "r2", 0, 7);
  }
  const ExecutorModal antes = SetExecutorModal([](QDialog& dialogo) {
    auto& importar = dynamic_cast<TfrmImportar&>(dialogo);
    for (int linha = 0; linha < importar.cdsDados2->Quantidade(); ++linha) importar.cdsDados2->SetCheck(linha, true);
    importar.btnImportarClick();
    return importar.result();
  });
  t.Window().ImportaArquivoEscolhido(t.dir.file("lote.rec"));
  SetExecutorModal(antes);
  EXPECT_EQ(t.Stored("r2").modelo, kComVersao);
  return {t.Stored("importada").id, t.Stored("r2").id};
}

// A save over "r2" that fires a trigger of the file, put there by another
// program (whose write a fill takes in first), which writes `escrita` on the
// rows of code 100 (%1 their table, %2 the identifier of "r4").
void SalvaComGatilho(ListaPCTest& t, const char* escrita) {
  const QString tabela = recipedb::TabelaDoModelo(kSimples, -1);
  const QString corpo = QString::fromLatin1(escrita).arg(tabela).arg(t.ids["r4"]);
  EXPECT_TRUE(t.ExecSql(QStringLiteral("create trigger escreve after insert on %1 when new.id = %2 begin ")
                            .arg(tabela)
                            .arg(t.ids["r2"]) +
                        corpo + QStringLiteral("; end")));
  t.Window().CarregaReceitas();
  t.cargas.Lidas();
  t.SalvaSobre("r2");
  t.Window().CarregaReceitas();
}

const Mudanca kMudancas[] = {
    {"nothing", [](ListaPCTest& t) {
       t.Window().CarregaReceitas();
       return std::set<int>{};
     }},
    {"a delete by the Delete key", [](ListaPCTest& t) {
       t.Escolhe("r3");
       t.sink.answers.push_back(platform::Ok);
       QTest::keyClick(&t.Pcs(), Qt::Key_Delete);
       EXPECT_EQ(t.Linha("r3"), -1);
       return std::set<int>{};
     }},
    {"a save in the editor over a recipe", [](ListaPCTest& t) {
       t.Escolhe("r2");
       t.OnModal([](QWidget& dialogo) {
         auto& editor = static_cast<TfrmMainForm&>(dialogo);
         editor.actionSave->trigger();
         if (editor.isVisible()) editor.reject();
       });
       QTest::keyClick(&t.Pcs(), Qt::Key_Return);
       return std::set<int>{t.ids["r2"]};
     }},
    {"a save over the recipe whose row was missing", [](ListaPCTest& t) {
       t.SalvaSobre();
       t.Window().CarregaReceitas();
       EXPECT_FALSE(TfrmNexilo::Danificada(*t.Pcs().topLevelItem(t.Linha("falta"))));
       return std::set<int>{};
     }},
    {"a second save over the recipe saved last, each followed by a fill", [](ListaPCTest& t) {
       t.SalvaSobre("r2");
       t.Window().CarregaReceitas();
       t.cargas.Lidas();
       t.SalvaSobre("r2");
       t.Window().CarregaReceitas();
       return std::set<int>{t.ids["r2"]};
     }},
    {"a save of a new recipe", [](ListaPCTest& t) {
       const int id = t.Store(kSimples, -1, "nova");
       t.Window().CarregaReceitas();
       return std::set<int>{id};
     }},
    {"a delete and a new recipe that takes its identifier", [](ListaPCTest& t) {
       // A header at the highest identifier leaves a new recipe the lowest free one.
       const int alta = 2147483647;
       EXPECT_TRUE(t.ExecSql(QStringLiteral("insert into receitas (id, nome, modelo) values (%1, 'alta', %2)")
                                 .arg(alta)
                                 .arg(kSimples)));
       t.Window().CarregaReceitas();
       t.cargas.Lidas();
       EXPECT_TRUE(UdmNexilo->modelos->dados->ApagaReceita(t.ids["r2"]));
       const int id = t.Store(kSimples, -1, "nova");
       EXPECT_EQ(id, t.ids["r2"]);
       t.Window().CarregaReceitas();
       EXPECT_EQ(t.Linha("nova"), t.Pcs().topLevelItemCount() - 1);
       return std::set<int>{id, alta};
     }},
    {"a delete of a recipe whose header a table without its key holds twice", [](ListaPCTest& t) {
       t.DuasVezes("v6", false);
       t.cargas.Lidas();
       EXPECT_TRUE(UdmNexilo->modelos->dados->ApagaReceita(t.ids["v6"]));
       t.Window().CarregaReceitas();
       EXPECT_EQ(t.Linha("v6"), -1);
       return std::set<int>{};
     }},
    {"a fill while a header cannot be read", [](ListaPCTest& t) {
       EXPECT_TRUE(t.ExecSql(QStringLiteral("update receitas set modelo = 'texto' where id = %1").arg(t.ids["r5"])));
       t.Window().CarregaReceitas();
       t.cargas.Lidas();
       t.Window().CarregaReceitas();
       const int linha = t.Linha("r5");
       EXPECT_NE(linha, -1) << "its row stays, marked";
       if (linha >= 0) {
         EXPECT_TRUE(TfrmNexilo::Danificada(*t.Pcs().topLevelItem(linha)));
       }
       return std::set<int>{};
     }},
    {"a save whose trigger deletes another recipe's row", [](ListaPCTest& t) {
       SalvaComGatilho(t, "delete from %1 where id = %2");
       EXPECT_TRUE(TfrmNexilo::Danificada(*t.Pcs().topLevelItem(t.Linha("r4"))));
       return std::set<int>{t.ids["r2"], t.ids["r4"]};
     }},
    {"a save whose trigger deletes its whole table", [](ListaPCTest& t) {
       SalvaComGatilho(t, "delete from %1");
       return std::set<int>{t.ids["r1"], t.ids["r2"], t.ids["r3"], t.ids["r4"], t.ids["r5"]};
     }},
    {"an import that adds one recipe and overwrites another", &Importa},
    {"a receive saved as a new recipe", [](ListaPCTest& t) {
       t.Choose("r1");
       t.Send(2);
       t.cargas.Lidas();
       t.Receive(2, [](TfrmMainForm& editor) {
         editor.edReceita->setText("recebida");
         editor.actionSave->trigger();
       });
       return std::set<int>{t.Stored("recebida").id};
     }},
    {"another program deletes a recipe's row", [](ListaPCTest& t) {
       EXPECT_TRUE(t.ExecSql(
           QStringLiteral("delete from %1 where id = %2").arg(recipedb::TabelaDoModelo(kSimples, -1)).arg(t.ids["r4"])));
       t.Window().CarregaReceitas();
       EXPECT_TRUE(TfrmNexilo::Danificada(*t.Pcs().topLevelItem(t.Linha("r4"))));
       return t.Todas();
     }},
    {"another program changes the type a recipe's header keeps", [](ListaPCTest& t) {
       EXPECT_TRUE(t.ExecSql(QStringLiteral("update receitas set tipo = %1 where id = %2").arg(8 << 4).arg(t.ids["v6"])));
       t.Window().CarregaReceitas();
       EXPECT_EQ(t.Pcs().topLevelItem(t.Linha("v6"))->text(TfrmNexilo::kVersao), "8");
       return t.Todas();
     }},
    {"another program moves a recipe's header to the end of its table", [](ListaPCTest& t) {
       EXPECT_TRUE(t.ExecSql(QStringLiteral("update receitas set rowid = (select max(rowid) + 1 from receitas) "
                                            "where id = %1")
                                 .arg(t.ids["r2"])));
       t.Window().CarregaReceitas();
       EXPECT_EQ(t.Linha("r2"), t.Pcs().topLevelItemCount() - 1);
       return t.Todas();
     }},
    {"another connection of the program saves a new recipe", [](ListaPCTest& t) {
       const QFileInfo arquivo(UdmNexilo->modelos->dados->Arquivo());
       ClManipulaDadosRec outra(arquivo.absolutePath() + "/", arquivo.fileName());
       EXPECT_TRUE(outra.AbreBanco());
       ListaPCTest::ComVersao(outra, "outra", 0, 5);
       t.Window().CarregaReceitas();
       EXPECT_EQ(t.Pcs().topLevelItem(t.Linha("outra"))->text(TfrmNexilo::kVersao), "5");
       return t.Todas();
     }},
    {"another program writes while a fill runs, after the fill first read the file's version",
     [](ListaPCTest& t) {
       int versoes = 0;
       bool escrita = false;
       t.cargas.antes = [&](const QByteArray& comando) {
         if (comando.toLower() != "pragma data_version" || ++versoes != 2) return;
         escrita = t.ExecSql(QStringLiteral("update receitas set tipo = %1 where id = %2").arg(8 << 4).arg(t.ids["v6"]));
       };
       t.Window().CarregaReceitas();
       t.cargas.antes = {};
       EXPECT_TRUE(escrita);
       t.cargas.Lidas();
       t.Window().CarregaReceitas();
       EXPECT_EQ(t.Pcs().topLevelItem(t.Linha("v6"))->text(TfrmNexilo::kVersao), "8");
       return t.Todas();
     }},
    {"a save over undone with its transaction", [](ListaPCTest& t) {
       EXPECT_FALSE(UdmNexilo->modelos->dados->EmUmaTransacao([&] {
         t.SalvaSobre();
         return false;
       }));
       t.Window().CarregaReceitas();
       EXPECT_TRUE(TfrmNexilo::Danificada(*t.Pcs().topLevelItem(t.Linha("falta"))));
       return std::set<int>{};
     }},
    {"a fill inside a transaction that is undone", [](ListaPCTest& t) {
       EXPECT_FALSE(UdmNexilo->modelos->dados->EmUmaTransacao([&] {
         t.SalvaSobre();
         t.Window().CarregaReceitas();
         EXPECT_FALSE(TfrmNexilo::Danificada(*t.Pcs().topLevelItem(t.Linha("falta"))));
         return false;
       }));
       t.Window().CarregaReceitas();
       EXPECT_TRUE(TfrmNexilo::Danificada(*t.Pcs().topLevelItem(t.Linha("falta"))));
       return t.Todas();
     }},
    {"a click on a column header, then a fill", [](ListaPCTest& t) {
       t.Pcs().ColClick(TfrmNexilo::kNome);
       t.Window().CarregaReceitas();
       return std::set<int>{};
     }},
    {"more new recipes than a fill puts in place", [](ListaPCTest& t) {
       ClManipulaDadosRec& dados = *UdmNexilo->modelos->dados;
       std::set<int> novas;
       EXPECT_TRUE(dados.EmUmaTransacao([&] {
         for (int i = 0; i < 80; ++i) novas.insert(ListaPCTest::ComVersao(dados, QStringLiteral("n%1").arg(i), 0, 4));
         return true;
       }));
       t.Window().CarregaReceitas();
       return novas;
     }},
};

INSTANTIATE_TEST_SUITE_P(Mudancas, ListaPCMudancaTest, ::testing::ValuesIn(kMudancas));

// How a fill comes to the rows it shows: rows put in and taken out in
// place, or all made anew in the listing's order (after a click on a column
// header sorted them); and whether the recipe selected shows before it.
struct Refeita {
  const char* nome;
  bool ordenada;
  bool escondida;
};

void PrintTo(const Refeita& r, std::ostream* os) {
  *os << r.nome;
}

class ListaPCRolagemTest : public ListaPCTest, public ::testing::WithParamInterface<Refeita> {
 protected:
  // Enough recipes for the list to scroll; the one chosen far down, as near
  // the list's top as it scrolls, or out of sight with the list at its top.
  void Escolhida() {
    for (int i = 1; i <= 60; ++i) Store(kSimples, -1, QStringLiteral("s%1").arg(i, 2, 10, QLatin1Char('0')));
    Window().CarregaReceitas();
    QCoreApplication::processEvents();
    if (GetParam().ordenada) {
      for (int clique = 0; clique < 2; ++clique) Pcs().ColClick(TfrmNexilo::kNome);  // ascending
    }
    Escolhe("s40");
    Pcs().scrollToItem(Pcs().currentItem(), QAbstractItemView::PositionAtTop);
    if (GetParam().escondida) Pcs().scrollToTop();
    QCoreApplication::processEvents();
    rolagem = Pcs().verticalScrollBar()->value();
    ASSERT_NE(Visivel(*Pcs().currentItem()), GetParam().escondida);
    ASSERT_EQ(rolagem > 0, !GetParam().escondida);
  }
  bool Visivel(const QTreeWidgetItem& item) {
    return Pcs().viewport()->rect().contains(Pcs().visualItemRect(&item));
  }
  int rolagem = 0;
};

// The list keeps its scroll: what showed at its top stays there, unless
// the recipe selected would not show, which it then scrolls to.
TEST_P(ListaPCRolagemTest, TheRecipeSelectedStaysSelectedAndTheListKeepsItsScroll) {
  Escolhida();
  Store(kSimples, -1, "nova");
  Window().CarregaReceitas();
  QCoreApplication::processEvents();
  ASSERT_TRUE(Pcs().currentItem());
  EXPECT_EQ(Pcs().currentItem()->text(TfrmNexilo::kNome), "s40");
  ASSERT_EQ(Pcs().selectedItems().size(), 1);
  EXPECT_EQ(Pcs().selectedItems().first(), Pcs().currentItem());
  EXPECT_TRUE(Visivel(*Pcs().currentItem()));
  if (!GetParam().ordenada && !GetParam().escondida) {
    EXPECT_EQ(Pcs().verticalScrollBar()->value(), rolagem);
  }
}

// The row after it is the current one, where the keys go on from, and is not
// scrolled to either.
TEST_P(ListaPCRolagemTest, TheRecipeDeletedLeavesNothingSelectedAndTheListWhereItWas) {
  Escolhida();
  sink.answers.push_back(platform::Ok);
  QTest::keyClick(&Pcs(), Qt::Key_Delete);
  QCoreApplication::processEvents();
  EXPECT_EQ(Linha("s40"), -1);
  ASSERT_NE(Pcs().currentItem(), nullptr);
  EXPECT_EQ(Pcs().currentItem()->text(TfrmNexilo::kNome), "s41");
  EXPECT_TRUE(Pcs().selectedItems().isEmpty());
  EXPECT_EQ(Pcs().verticalScrollBar()->value(), std::min(rolagem, Pcs().verticalScrollBar()->maximum()));
}

INSTANTIATE_TEST_SUITE_P(Preenchimentos, ListaPCRolagemTest,
                         ::testing::Values(Refeita{"in place", false, false}, Refeita{"made anew", true, false},
                                           Refeita{"in place, the recipe scrolled away", false, true},
                                           Refeita{"made anew, the recipe scrolled away", true, true}));

// The listing "r1" to "r5", "v4", "v6", "antiga", "falta". A change, then the
// row current after its fill, with nothing selected.
struct Corrente {
  const char* nome;
  std::function<void(ListaPCTest&)> faz;
  const char* corrente;
};

void PrintTo(const Corrente& c, std::ostream* os) {
  *os << c.nome;
}

class ListaPCCorrenteTest : public ListaPCTest, public ::testing::WithParamInterface<Corrente> {};

TEST_P(ListaPCCorrenteTest, TheKeysGoOnFromTheRowOfThePlaceWithNothingSelected) {
  GetParam().faz(*this);
  QCoreApplication::processEvents();
  ASSERT_NE(Pcs().currentItem(), nullptr);
  EXPECT_EQ(Pcs().currentItem()->text(TfrmNexilo::kNome).toStdString(), GetParam().corrente);
  EXPECT_TRUE(Pcs().selectedItems().isEmpty());
}

const Corrente kCorrentes[] = {
    {"a start", [](ListaPCTest& t) { t.NovaPartida(); }, "r1"},
    {"a delete", [](ListaPCTest& t) { t.Apaga("r3"); }, "r4"},
    {"a delete of the last row", [](ListaPCTest& t) { t.Apaga("falta"); },
     "antiga"},
    {"a delete of a recipe listed twice, its rows side by side",
     [](ListaPCTest& t) {
       t.DuasVezes("r3", true);
       t.Apaga("r3");
     },
     "r4"},
    {"a delete of a recipe listed twice, its second row at the end",
     [](ListaPCTest& t) {
       t.DuasVezes("r3", false);
       t.Apaga("r3");
     },
     "r4"},
    {"a delete, then a save over the current row's recipe",
     [](ListaPCTest& t) {
       t.Apaga("r3");
       t.SalvaSobre("r4");
       t.Window().CarregaReceitas();
     },
     "r4"},
    {"a delete, then a new recipe",
     [](ListaPCTest& t) {
       t.Apaga("r3");
       t.Store(kSimples, -1, "nova");
       t.Window().CarregaReceitas();
     },
     "r4"},
    // The overwritten recipe's row goes to the listing's end: the row that
    // took its place is current, where the technician was.
    {"a delete, then an import that overwrites the current row's recipe",
     [](ListaPCTest& t) {
       t.Apaga("r1");
       Importa(t);
       EXPECT_EQ(t.Linha("r2"), t.Pcs().topLevelItemCount() - 1);
     },
     "r3"},
    {"a delete, then an import", [](ListaPCTest& t) {
       t.Apaga("r3");
       Importa(t);
     },
     "r4"},
    {"a delete, then a fill after a click on a column header",
     [](ListaPCTest& t) {
       t.Apaga("r3");
       t.Pcs().ColClick(TfrmNexilo::kNome);
       t.Window().CarregaReceitas();
     },
     "r4"},
};

INSTANTIATE_TEST_SUITE_P(Preenchimentos, ListaPCCorrenteTest, ::testing::ValuesIn(kCorrentes));

// After a delete each move key goes on from the row after the deleted one.
struct TeclaDepois {
  const char* nome;
  Qt::Key tecla;
  Qt::KeyboardModifiers modificadores;
  const char* escolhida;
};

void PrintTo(const TeclaDepois& t, std::ostream* os) {
  *os << t.nome;
}

class ListaPCTeclaDepoisTest : public ListaPCTest, public ::testing::WithParamInterface<TeclaDepois> {};

TEST_P(ListaPCTeclaDepoisTest, AfterADeleteTheKeyChoosesFromTheRowAfterIt) {
  Apaga("r3");
  QTest::keyClick(&Pcs(), GetParam().tecla, GetParam().modificadores);
  const QList<QTreeWidgetItem*> escolhidas = Pcs().selectedItems();
  ASSERT_EQ(escolhidas.size(), 1);
  EXPECT_EQ(escolhidas.first()->text(TfrmNexilo::kNome).toStdString(), GetParam().escolhida);
}

INSTANTIATE_TEST_SUITE_P(Teclas, ListaPCTeclaDepoisTest,
                         ::testing::Values(TeclaDepois{"Space", Qt::Key_Space, {}, "r4"},
                                           TeclaDepois{"Down", Qt::Key_Down, {}, "r5"},
                                           TeclaDepois{"Up", Qt::Key_Up, {}, "r2"},
                                           TeclaDepois{"CtrlEnd", Qt::Key_End, Qt::ControlModifier, "falta"}));

}  // namespace
}  // namespace windowtest
