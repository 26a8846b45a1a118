// The export dialog over temporary recipe files, with the file dialog and the
// name-conflict dialogs answered by the test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "components/TvqRegistryStorage.h"
#include "recipedb/EsquemaReceitas.h"
#include "tests/support/ComoPendrive.h"
#include "tests/support/DiscoPequeno.h"
#include "tests/windows/ExchangeFixture.h"
#include "windows/exchange/ProgressoCopia.h"
#include "windows/exchange/TfrmEditarNome.h"
#include "windows/exchange/TfrmExportar.h"
#include "windows/exchange/TfrmSelecExportacao.h"
#include "windows/exchange/TfrmSobreRenomear.h"

namespace exchange::test {
namespace {

class ExportarTest : public ExchangeTest {
 protected:
  // The export dialog on the program's recipes, with these names ticked.
  std::unique_ptr<TfrmExportar> Dialogo(const QStringList& marcadas) {
    auto d = std::make_unique<TfrmExportar>();
    d->CarregaReceitas();
    for (int i = 0; i < d->bsSkinCheckListBox->count(); ++i) {
      QListWidgetItem* item = d->bsSkinCheckListBox->item(i);
      if (marcadas.contains(item->text())) item->setCheckState(Qt::Checked);
    }
    return d;
  }

  // Runs the export of the ticked names into `arquivo`; answers the dialog's
  // result.
  int Exporta(const QStringList& marcadas, const QString& arquivo) {
    return ExportaPara(marcadas, arquivo.isEmpty() ? QString() : Caminho(arquivo));
  }
  int ExportaPara(const QStringList& marcadas, const QString& caminho) {
    auto d = Dialogo(marcadas);
    arquivos.push_back(caminho);
    d->show();
    d->setResult(-1);
    QTest::mouseClick(d->btExportar, Qt::LeftButton);
    return d->result();
  }

  static std::function<int(QDialog&)> Conflito(QPushButton* TfrmSobreRenomear::*botao) {
    return Clica([botao](QDialog& d) { return static_cast<TfrmSobreRenomear&>(d).*botao; });
  }

  // The new-name dialog: types the name and presses OK.
  static std::function<int(QDialog&)> NovoNome(const QString& nome) {
    return [nome](QDialog& d) {
      auto& editar = static_cast<TfrmEditarNome&>(d);
      editar.bsSkinEdit->clear();
      QTest::keyClicks(editar.bsSkinEdit, nome);
      QTest::mouseClick(editar.TButton, Qt::LeftButton);
      return d.result();
    };
  }

  QString ExportPath() const { return global->CfgStorage->ReadString("ExportPath", "<none>"); }

  // Stores primeira, segunda and terceira (setpoints 10, 20, 30) in the program.
  void TresReceitas() {
    for (int i = 0; i < 3; ++i) Grava(Programa(), kTres[i], 10 * (i + 1), i + 1);
  }

  // Every header of the file has its one row, and every row its header.
  static void EsperaInteiras(const QString& caminho) {
    std::vector<int> cabecalhos;
    std::vector<int> linhas;
    for (const Linha& l : Linhas(caminho)) (l.tabela == "receitas" ? cabecalhos : linhas).push_back(l.id);
    std::sort(cabecalhos.begin(), cabecalhos.end());
    std::sort(linhas.begin(), linhas.end());
    EXPECT_EQ(cabecalhos, linhas);
  }

  // The file alvo.rec holding these recipes (name and setpoint), whose
  // recipe table takes each setpoint once: a row of a setpoint the file
  // holds is refused.
  void AlvoDeSetpointsUnicos(const std::vector<std::pair<QString, int>>& receitas) {
    auto arquivo = Arquivo("alvo.rec");
    for (const auto& [nome, setpoint] : receitas) Grava(*arquivo, nome, setpoint);
    RawDb raw(Caminho("alvo.rec"));
    ASSERT_TRUE(raw.Exec(QStringLiteral("create unique index um_setpoint on receitas_qm101plus (setpoint)")));
  }

  // Runs the export of kTres into `alvo` in a program of its own (this one,
  // running DISABLED_ExportKilledInAProgramOfItsOwn), killed once its progress shows
  // `passo` recipes done; with `pendrive`, a program that meets its folders
  // as a FAT stick.
  static void ExportaEMorre(const QString& alvo, int passo, bool pendrive = false) {
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const char* nome : {"GTEST_SHARD_INDEX", "GTEST_TOTAL_SHARDS", "GTEST_OUTPUT"}) {
      ambiente.remove(QString::fromLatin1(nome));
    }
    ambiente.insert(QString::fromLatin1(kMorteAlvo), alvo);
    ambiente.insert(QString::fromLatin1(kMortePasso), QString::number(passo));
    if (pendrive) ambiente.insert(QString::fromLatin1(kComoPendrive), QStringLiteral("1"));
    QProcess filho;
    filho.setProcessEnvironment(ambiente);
    filho.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    filho.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ExportarTest.DISABLED_ExportKilledInAProgramOfItsOwn"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(filho.waitForFinished(120000)) << filho.errorString().toStdString();
    EXPECT_EQ(filho.exitStatus(), QProcess::CrashExit) << filho.readAllStandardOutput().toStdString();
  }

  static constexpr const char* kMorteAlvo = "NEXILO_EXPORTACAO_MORTA";
  static constexpr const char* kMortePasso = "NEXILO_EXPORTACAO_MORTA_PASSO";
  static constexpr const char* kComoPendrive = "NEXILO_EXPORTACAO_PENDRIVE";

  const QStringList kTres{"primeira", "segunda", "terceira"};
};

TEST_F(ExportarTest, ListsEveryRecipeUntickedInTheProgramsOrder) {
  for (const char* nome : {"b", "a", "c"}) Grava(Programa(), nome, 1);
  auto d = Dialogo({});
  ASSERT_EQ(d->bsSkinCheckListBox->count(), 3);
  QStringList nomes;
  for (int i = 0; i < 3; ++i) {
    nomes << d->bsSkinCheckListBox->item(i)->text();
    EXPECT_EQ(d->bsSkinCheckListBox->item(i)->checkState(), Qt::Unchecked);
  }
  EXPECT_EQ(nomes, (QStringList{"b", "a", "c"}));
  EXPECT_EQ(d->windowTitle(), "Exportar");
  EXPECT_EQ(d->Label2->text(), "Escolha as receitas que deverão ser exportadas:");
}

TEST_F(ExportarTest, ThreeRecipesIntoANewFileTakeIdentifiersInListOrder) {
  Grava(Programa(), "primeira", 10);
  Grava(Programa(), "segunda", 20);
  Grava(Programa(), "terceira", 30);
  Grava(Programa(), "fora", 40);
  EXPECT_EQ(Exporta({"terceira", "primeira", "segunda"}, "novo.rec"), QDialog::Accepted);
  EXPECT_EQ(Cabecalhos(Caminho("novo.rec")), (QStringList{"1:primeira:2", "2:segunda:2", "3:terceira:2"}));
  RawDb raw(Caminho("novo.rec"));
  EXPECT_EQ(raw.Value("select count(*) as c from sqlite_master where type <> 'index'").toInt(),
            EsquemaReceitas().size());
  auto arquivo = Arquivo("novo.rec");
  EXPECT_EQ(Setpoint(*arquivo, "segunda"), 20);
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].first, ModoArquivo::Salvar);
  EXPECT_EQ(pedidos[0].second.titulo, "Salvar Receita");
  EXPECT_EQ(pedidos[0].second.filtro, "Receitas do Telvix (*.rec)|*.rec");
  EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
}

TEST_F(ExportarTest, ExistingFileKeepsItsRecipesAndTakesTheNewOnesAboveIts) {
  {
    auto arquivo = Arquivo("velho.rec");
    Grava(*arquivo, "antiga1", 1);
    Grava(*arquivo, "antiga2", 2);
    Grava(*arquivo, "antiga3", 3);
    ASSERT_TRUE(arquivo->ApagaReceita(2));
  }
  Grava(Programa(), "nova", 7);
  EXPECT_EQ(Exporta({"nova"}, "velho.rec"), QDialog::Accepted);
  EXPECT_EQ(Cabecalhos(Caminho("velho.rec")), (QStringList{"1:antiga1:2", "3:antiga3:2", "4:nova:2"}));
}

TEST_F(ExportarTest, CancelInTheConflictLeavesTheFileAsItWas) {
  {
    auto arquivo = Arquivo("alvo.rec");
    Grava(*arquivo, "mesma", 1);
  }
  Grava(Programa(), "mesma", 99);
  respostas.push_back(Conflito(&TfrmSobreRenomear::btCancelar));
  EXPECT_EQ(Exporta({"mesma"}, "alvo.rec"), QDialog::Accepted);
  EXPECT_EQ(dialogos, QStringList{"TfrmSobreRenomear"});
  EXPECT_EQ(Cabecalhos(Caminho("alvo.rec")), QStringList{"1:mesma:2"});
  EXPECT_EQ(Setpoint(*Arquivo("alvo.rec"), "mesma"), 1);
}

TEST_F(ExportarTest, OverwriteLeavesOneRecipeWithTheProgramsValuesAndANewIdentifier) {
  {
    auto arquivo = Arquivo("alvo.rec");
    Grava(*arquivo, "mesma", 1);
    Grava(*arquivo, "outra", 2);
  }
  Grava(Programa(), "mesma", 99);
  respostas.push_back(Conflito(&TfrmSobreRenomear::btSobrescrever));
  EXPECT_EQ(Exporta({"mesma"}, "alvo.rec"), QDialog::Accepted);
  EXPECT_EQ(Cabecalhos(Caminho("alvo.rec")), (QStringList{"2:outra:2", "3:mesma:2"}));
  EXPECT_EQ(Setpoint(*Arquivo("alvo.rec"), "mesma"), 99);
  EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
}

// The file refuses the new row; the old recipe must survive the failed write.
TEST_F(ExportarTest, OverwriteWhoseWriteFailsKeepsTheOldRecipe) {
  AlvoDeSetpointsUnicos({{"mesma", 1}, {"outra", 99}});
  Grava(Programa(), "mesma", 99);
  respostas.push_back(Conflito(&TfrmSobreRenomear::btSobrescrever));
  EXPECT_EQ(Exporta({"mesma"}, "alvo.rec"), QDialog::Accepted);
  EXPECT_EQ(Cabecalhos(Caminho("alvo.rec")), (QStringList{"1:mesma:2", "2:outra:2"}));
  EXPECT_EQ(Setpoint(*Arquivo("alvo.rec"), "mesma"), 1);
  EXPECT_FALSE(Mostrados().isEmpty());
}

// The delete trigger a file holds of its rack table: none, or one from before
// some sub-tables, which deletes the first only.
class ExportarRackTest : public ExportarTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // A rack recipe of two suction circuits, one discharge and one curve.
  static bool GravaRack(ClManipulaDadosRec& db, std::int16_t digMode) {
    auto imagem = std::make_unique<ImagemReceita>();
    imagem->qm127.modelo = 45;
    imagem->qm127.tipo = 0x04;
    imagem->qm127.DigMode1 = digMode;
    return db.Salva_qm127("rack", 0, imagem->qm127);
  }
  static QString Contagem(RawDb& raw, const char* tabela) {
    return raw.Value(QStringLiteral("select count(*) || ':' || coalesce(min(id), 0) as c from %1").arg(tabela));
  }
};

// The overwritten recipe takes its identifier back, and with it only its own
// sub-rows: the file loads it whole again.
TEST_P(ExportarRackTest, OverwriteOfARackLeavesOnlyTheNewRecipesSubRows) {
  {
    auto arquivo = Arquivo("alvo.rec");
    ASSERT_TRUE(GravaRack(*arquivo, 4));
    RawDb raw(Caminho("alvo.rec"));
    ASSERT_TRUE(raw.Exec("drop trigger delete_receita_qm127"));
    if (*GetParam() != '\0') {
      ASSERT_TRUE(raw.Exec(QString::fromLatin1(GetParam())));
    }
  }
  ASSERT_TRUE(GravaRack(Programa(), 7));
  respostas.push_back(Conflito(&TfrmSobreRenomear::btSobrescrever));
  EXPECT_EQ(Exporta({"rack"}, "alvo.rec"), QDialog::Accepted);
  EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
  EXPECT_EQ(Cabecalhos(Caminho("alvo.rec")), QStringList{"1:rack:45"});
  {
    RawDb raw(Caminho("alvo.rec"));
    EXPECT_EQ(Contagem(raw, "receitas_qm127"), "1:1");
    EXPECT_EQ(Contagem(raw, "receitas_qm127_presssuc"), "2:1");
    EXPECT_EQ(Contagem(raw, "receitas_qm127_pressdes"), "1:1");
    EXPECT_EQ(Contagem(raw, "receitas_qm127_cur"), "1:1");
  }
  ClManipulaDadosRec arquivo(dir.path() + QLatin1Char('/'), QStringLiteral("alvo.rec"));
  ASSERT_TRUE(arquivo.AbreExistente()) << arquivo.GetErro().toStdString();
  auto lido = std::make_unique<ImagemReceita>();
  ASSERT_TRUE(arquivo.Carrega_qm127(1, lido->qm127)) << arquivo.GetErro().toStdString();
  EXPECT_EQ(lido->qm127.DigMode1, 7);
}

INSTANTIATE_TEST_SUITE_P(
    Gatilhos, ExportarRackTest,
    ::testing::Values("",
                      "create trigger delete_receita_qm127 after delete on main.receitas_qm127 begin "
                      "delete from receitas_qm127_presssuc where id = old.id; end"));

TEST_F(ExportarTest, RenameKeepsTheOldRecipeAndAddsTheNewName) {
  {
    auto arquivo = Arquivo("alvo.rec");
    Grava(*arquivo, "mesma", 1);
  }
  Grava(Programa(), "mesma", 99);
  respostas.push_back(Conflito(&TfrmSobreRenomear::btRenomear));
  respostas.push_back(NovoNome("mesma 2"));
  EXPECT_EQ(Exporta({"mesma"}, "alvo.rec"), QDialog::Accepted);
  EXPECT_EQ(dialogos, (QStringList{"TfrmSobreRenomear", "TfrmEditarNome"}));
  EXPECT_EQ(Cabecalhos(Caminho("alvo.rec")), (QStringList{"1:mesma:2", "2:mesma 2:2"}));
  auto arquivo = Arquivo("alvo.rec");
  EXPECT_EQ(Setpoint(*arquivo, "mesma"), 1);
  EXPECT_EQ(Setpoint(*arquivo, "mesma 2"), 99);
}

// A new name must be free in the target: the one the file holds is refused
// and the user types another.
TEST_F(ExportarTest, RenameToANameTheFileHoldsAsksAgain) {
  {
    auto arquivo = Arquivo("alvo.rec");
    Grava(*arquivo, "mesma", 1);
    Grava(*arquivo, "ocupada", 2);
  }
  Grava(Programa(), "mesma", 99);
  respostas.push_back(Conflito(&TfrmSobreRenomear::btRenomear));
  respostas.push_back([](QDialog& d) {
    auto& editar = static_cast<TfrmEditarNome&>(d);
    editar.bsSkinEdit->setText("ocupada");
    QTest::mouseClick(editar.TButton, Qt::LeftButton);
    EXPECT_EQ(editar.Label->text(), "Já existe uma receita com esse nome");
    EXPECT_TRUE(editar.isVisible());
    editar.bsSkinEdit->setText("livre");
    QTest::mouseClick(editar.TButton, Qt::LeftButton);
    return d.result();
  });
  EXPECT_EQ(Exporta({"mesma"}, "alvo.rec"), QDialog::Accepted);
  EXPECT_EQ(Cabecalhos(Caminho("alvo.rec")), (QStringList{"1:mesma:2", "2:ocupada:2", "3:livre:2"}));
}

TEST_F(ExportarTest, AllThenNoneThenExportShowsTheNoSelectionBoxOnly) {
  Grava(Programa(), "a", 1);
  Grava(Programa(), "b", 2);
  auto d = Dialogo({});
  QTest::mouseClick(d->btTodas, Qt::LeftButton);
  EXPECT_EQ(d->bsSkinCheckListBox->item(1)->checkState(), Qt::Checked);
  QTest::mouseClick(d->btNenhuma, Qt::LeftButton);
  d->show();
  d->setResult(-1);
  QTest::mouseClick(d->btExportar, Qt::LeftButton);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "Selecione ao menos uma receita para exportar.");
  EXPECT_EQ(sink.messages[0].caption, "Exportar");
  EXPECT_EQ(sink.messages[0].kind, platform::MessageKind::Error);
  EXPECT_TRUE(pedidos.empty());
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(d->result(), -1);
}

TEST_F(ExportarTest, CancelledSaveDialogClosesWithoutWritingTheFolder) {
  Grava(Programa(), "a", 1);
  EXPECT_EQ(Exporta({"a"}, ""), QDialog::Rejected);
  EXPECT_EQ(ExportPath(), "<none>");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].second.pasta, TdmGlobal::GetPastaEspecial(TdmGlobal::CSIDL_PERSONAL));
}

// The folder is kept as soon as a file is chosen, whatever the export does then.
TEST_F(ExportarTest, NextExportOpensInTheFolderOfTheLastChosenFile) {
  QDir(dir.path()).mkdir("sub");
  {
    auto arquivo = Arquivo("sub/alvo.rec");
    Grava(*arquivo, "a", 1);
  }
  Grava(Programa(), "a", 2);
  respostas.push_back(Conflito(&TfrmSobreRenomear::btCancelar));
  Exporta({"a"}, "sub/alvo.rec");
  EXPECT_EQ(ExportPath(), dir.path() + "/sub/");
  respostas.push_back(Conflito(&TfrmSobreRenomear::btCancelar));
  Exporta({"a"}, "sub/alvo.rec");
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[1].second.pasta, dir.path() + "/sub/");
}

TEST_F(ExportarTest, NamesDifferingInCaseAreDifferentRecipes) {
  {
    auto arquivo = Arquivo("alvo.rec");
    Grava(*arquivo, "Caixa", 1);
  }
  Grava(Programa(), "caixa", 5);
  Grava(Programa(), "CAIXA", 6);
  EXPECT_EQ(Exporta({"caixa"}, "alvo.rec"), QDialog::Accepted);
  EXPECT_TRUE(dialogos.isEmpty());
  EXPECT_EQ(Cabecalhos(Caminho("alvo.rec")), (QStringList{"1:Caixa:2", "2:caixa:2"}));
}

// A file that is not a recipe file is not touched, and nothing is read for it.
TEST_F(ExportarTest, TargetThatIsNotARecipeFileIsLeftAloneWithAMessage) {
  Grava(Programa(), "a", 1);
  QFile texto(Caminho("notas.rec"));
  ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
  texto.write(QByteArray(4096, 'x'));
  texto.close();
  auto d = Dialogo({"a"});
  arquivos.push_back(Caminho("notas.rec"));
  d->show();
  d->setResult(-1);
  QTest::mouseClick(d->btExportar, Qt::LeftButton);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_TRUE(sink.messages[0].text.startsWith("O arquivo não é um arquivo de receitas válido:"))
      << sink.messages[0].text.toStdString();
  EXPECT_TRUE(d->isVisible());
  QFile lido(Caminho("notas.rec"));
  ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
  EXPECT_EQ(lido.readAll(), QByteArray(4096, 'x'));
}

// A recipe file that another program holds locked is in use, not invalid:
// the export says so and leaves it alone. So it does for a program that
// holds the file only to write it: the export takes the file's write lock
// when it opens it.
TEST_F(ExportarTest, ATargetAnotherProgramHoldsIsSaidToBeInUse) {
  {
    auto arquivo = Arquivo("alvo.rec");
    Grava(*arquivo, "antiga", 1);
  }
  Grava(Programa(), "a", 1);
  const auto antes = Linhas(Caminho("alvo.rec"));
  for (const char* trava : {"begin exclusive", "begin immediate"}) {
    SCOPED_TRACE(trava);
    sink.messages.clear();
    RawDb outro(Caminho("alvo.rec"));
    ASSERT_TRUE(outro.Exec(QString::fromLatin1(trava)));
    auto d = Dialogo({"a"});
    arquivos.push_back(Caminho("alvo.rec"));
    d->show();
    d->setResult(-1);
    const std::int64_t inicio = fakeClock.now;
    QTest::mouseClick(d->btExportar, Qt::LeftButton);
    EXPECT_EQ(Mostrados(), QStringList{"O banco de dados \"" + Caminho("alvo.rec") +
                                       "\" está bloqueado por outro usuário ou programa. Tente novamente mais tarde."})
        << Mostrados().join('\n').toStdString();
    // No progress box shows for the opening: it waits less than the box's delay.
    EXPECT_LT(fakeClock.now - inicio, 1000);
    EXPECT_TRUE(d->isVisible());
    ASSERT_TRUE(outro.Exec("commit"));
    EXPECT_EQ(Linhas(Caminho("alvo.rec")), antes);
  }
}

// A recipe whose read fails is reported and never written, while the others go on.
TEST_F(ExportarTest, RecipeWhoseReadFailsIsReportedAndNotWritten) {
  Grava(Programa(), "boa", 11);
  Grava(Programa(), "quebrada", 22);
  {
    RawDb raw(CaminhoPrograma());
    ASSERT_TRUE(raw.Exec("update receitas_qm101plus set setpoint = 'texto' where id = 2"));
  }
  EXPECT_EQ(Exporta({"boa", "quebrada"}, "alvo.rec"), QDialog::Accepted);
  EXPECT_EQ(Cabecalhos(Caminho("alvo.rec")), QStringList{"1:boa:2"});
  EXPECT_FALSE(Mostrados().isEmpty());
}

TEST_F(ExportarTest, UnsupportedModelIsReportedByName) {
  {
    RawDb raw(CaminhoPrograma());
    ASSERT_TRUE(raw.Exec("insert into receitas (id, nome, modelo) values (1, 'estranha', 93)"));
  }
  EXPECT_EQ(Exporta({"estranha"}, "alvo.rec"), QDialog::Accepted);
  EXPECT_EQ(Mostrados(), (QStringList{"A receita \"estranha\" é de um modelo não suportado (93).",
                                      "A exportação falhou: 0 de 1 receitas foram exportadas para o arquivo\n" +
                                          Caminho("alvo.rec") + "\nO arquivo não foi criado."}));
  EXPECT_FALSE(QFile::exists(Caminho("alvo.rec"))) << "a new file that took no recipe is not written";
}

// A new file appears only when the export commits a recipe into it: a
// cancel after a refused recipe leaves no file.
TEST_F(ExportarTest, ACancelledExportIntoANewFileWithNothingStoredLeavesNoFile) {
  {
    RawDb raw(CaminhoPrograma());
    ASSERT_TRUE(raw.Exec("insert into receitas (id, nome, modelo) values (1, 'estranha', 93)"));
  }
  Grava(Programa(), "boa", 11);
  CancelaProgresso cancela(1);
  EXPECT_EQ(Exporta({"estranha", "boa"}, "novo.rec"), QDialog::Accepted);
  EXPECT_EQ(cancela.cancelados, 1);
  EXPECT_EQ(Mostrados().value(Mostrados().size() - 1),
            "Exportação cancelada: 0 de 2 receitas foram exportadas para o arquivo\n" + Caminho("novo.rec") +
                "\nO arquivo não foi criado.");
  EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("novo.rec*")}, QDir::AllEntries | QDir::Hidden),
            QStringList{});
}

// A new file that cannot be written where it was chosen is said at once,
// before any recipe is read.
TEST_F(ExportarTest, ANewFileInAFolderThatCannotBeWrittenIsSaidAtOnce) {
  Grava(Programa(), "a", 1);
  EXPECT_EQ(ExportaPara({"a"}, Caminho("nenhuma/novo.rec")), -1);
  ASSERT_EQ(Mostrados().size(), 1);
  EXPECT_TRUE(Mostrados()[0].startsWith("Não foi possível criar o arquivo '" + Caminho("nenhuma/novo.rec")))
      << Mostrados()[0].toStdString();
}

TEST_F(ExportarTest, EntryPointLeavesNoDialogBehind) {
  Grava(Programa(), "a", 1);
  for (int vez = 0; vez < 3; ++vez) {
    respostas.push_back([](QDialog& d) {
      EXPECT_NE(frmSelecExportacao, nullptr);
      EXPECT_FALSE(frmSelecExportacao->isVisible());
      EXPECT_EQ(&d, frmExportar);
      EXPECT_EQ(static_cast<TfrmExportar&>(d).bsSkinCheckListBox->count(), 1);
      return 2;
    });
    ExecutaExportacao(nullptr);
    EXPECT_EQ(frmExportar, nullptr);
    EXPECT_EQ(frmSelecExportacao, nullptr);
  }
  EXPECT_EQ(dialogos, (QStringList{"TfrmExportar", "TfrmExportar", "TfrmExportar"}));
}

// A long export shows its progress in a box with Cancel; a cancel stops
// before the next recipe, the file keeps the recipes written whole, and the
// cancel is told.
TEST_F(ExportarTest, ACancelledExportStopsBeforeTheNextRecipe) {
  Grava(Programa(), "primeira", 10);
  Grava(Programa(), "segunda", 20);
  Grava(Programa(), "terceira", 30);
  CancelaProgresso cancela(1);
  EXPECT_EQ(Exporta({"primeira", "segunda", "terceira"}, "novo.rec"), QDialog::Accepted);
  EXPECT_EQ(cancela.cancelados, 1);
  EXPECT_EQ(cancela.titulo, "Exportar");
  EXPECT_EQ(Cabecalhos(Caminho("novo.rec")), QStringList{"1:primeira:2"});
  auto arquivo = Arquivo("novo.rec");
  EXPECT_EQ(Setpoint(*arquivo, "primeira"), 10);
  EXPECT_EQ(Mostrados(),
            QStringList{"Exportação cancelada: 1 de 3 receitas foram exportadas para o arquivo\n" +
                        Caminho("novo.rec")});
}

// The copy's progress box, shown or not; null when no copy runs.
QProgressDialog* CaixaDeProgresso() {
  for (QWidget* janela : QApplication::topLevelWidgets()) {
    if (auto* caixa = qobject_cast<QProgressDialog*>(janela)) return caixa;
  }
  return nullptr;
}

bool CaixaDeProgressoVisivel() {
  for (QWidget* janela : QApplication::topLevelWidgets()) {
    if (qobject_cast<QProgressDialog*>(janela) != nullptr && janela->isVisible()) return true;
  }
  return false;
}

// The name-conflict question waits for the person, who takes longer to read
// it than the progress box waits to show: the box never opens over the
// question nor stays over it, and the answer is the one given.
TEST_F(ExportarTest, NoProgressBoxCoversAQuestionWaitingForThePerson) {
  const struct {
    const char* descricao;
    const char* alvo;
    QStringList marcadas;
  } casos[] = {
      {"question at the first recipe", "primeiro.rec", {"mesma", "depois"}},
      {"question once the box shows", "segundo.rec", {"antes", "mesma", "depois"}},
  };
  Grava(Programa(), "antes", 10);
  Grava(Programa(), "mesma", 99);
  Grava(Programa(), "depois", 30);
  const int esperaAnterior = ProgressoCopia::DefineEspera(0);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.descricao);
    sink.messages.clear();
    Grava(*Arquivo(c.alvo), "mesma", 1);
    respostas.push_back([this](QDialog& d) {
      fakeClock.now += 5000;
      for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
      EXPECT_FALSE(CaixaDeProgressoVisivel());
      EXPECT_TRUE(d.isVisible());
      return Conflito(&TfrmSobreRenomear::btSobrescrever)(d);
    });
    EXPECT_EQ(Exporta(c.marcadas, c.alvo), QDialog::Accepted);
    EXPECT_TRUE(respostas.empty());
    EXPECT_EQ(Setpoint(*Arquivo(c.alvo), "mesma"), 99);
    EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
  }
  ProgressoCopia::DefineEspera(esperaAnterior);
}

// Questions that follow one another keep the box that the first one hid out
// of the way: it comes back once the copy has run a second since the last,
// not between each two.
TEST_F(ExportarTest, TheBoxStaysAwayBetweenQuestionsThatFollowOneAnother) {
  const QStringList nomes{"antes", "primeira", "segunda", "depois", "fim"};
  for (int i = 0; i < nomes.size(); ++i) Grava(Programa(), nomes[i], 10 * (i + 1));
  {
    auto arquivo = Arquivo("alvo.rec");
    Grava(*arquivo, "primeira", 1);
    Grava(*arquivo, "segunda", 2);
  }
  for (int i = 0; i < 2; ++i) respostas.push_back(Conflito(&TfrmSobreRenomear::btSobrescrever));
  const int esperaAnterior = ProgressoCopia::DefineEspera(1000);
  std::vector<bool> mostrada;  // whether the box showed as each step ended
  int escondidas = 0;          // questions that found the box showing
  auto aoPausarAnterior = ProgressoCopia::DefineAoPausar([&](QProgressDialog&) { ++escondidas; });
  auto d = Dialogo(nomes);
  arquivos.push_back(Caminho("alvo.rec"));
  d->show();
  d->setResult(-1);
  QObject::connect(d->pbProgresso, &QProgressBar::valueChanged, d.get(), [&](int passo) {
    if (passo == 0) return;  // the bar set to its start
    mostrada.push_back(CaixaDeProgressoVisivel());
    // The copy runs long after the first recipe and after the last question.
    if (passo == 1 || passo == 3) fakeClock.now += 2000;
  });
  QTest::mouseClick(d->btExportar, Qt::LeftButton);
  ProgressoCopia::DefineEspera(esperaAnterior);
  ProgressoCopia::DefineAoPausar(std::move(aoPausarAnterior));
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_TRUE(respostas.empty());
  EXPECT_EQ(mostrada, (std::vector<bool>{false, false, false, true, true}));
  EXPECT_EQ(escondidas, 1);  // the second question came with the box away
  EXPECT_EQ(Setpoint(*Arquivo("alvo.rec"), "segunda"), 30);
  EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
}

class ExportarCancelaTest : public ExportarTest, public ::testing::WithParamInterface<int> {};

// A cancel after the n-th recipe keeps the n recipes stored, each whole, and
// says how many of how many went into which file.
TEST_P(ExportarCancelaTest, ACancelledExportKeepsTheRecipesStoredAndSaysSo) {
  const int passo = GetParam();
  TresReceitas();
  CancelaProgresso cancela(passo);
  EXPECT_EQ(Exporta(kTres, "novo.rec"), QDialog::Accepted);
  EXPECT_EQ(cancela.cancelados, 1);
  QStringList esperados;
  for (int i = 0; i < passo; ++i) esperados << QStringLiteral("%1:%2:2").arg(i + 1).arg(kTres[i]);
  EXPECT_EQ(Cabecalhos(Caminho("novo.rec")), esperados);
  EsperaInteiras(Caminho("novo.rec"));
  auto arquivo = Arquivo("novo.rec");
  for (int i = 0; i < passo; ++i) EXPECT_EQ(Setpoint(*arquivo, kTres[i]), 10 * (i + 1));
  EXPECT_EQ(Mostrados(),
            QStringList{QStringLiteral("Exportação cancelada: %1 de 3 receitas foram exportadas para o arquivo\n%2")
                            .arg(passo)
                            .arg(Caminho("novo.rec"))});
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].caption, "Exportar");
  EXPECT_EQ(sink.messages[0].kind, platform::MessageKind::Information);
}

INSTANTIATE_TEST_SUITE_P(Passos, ExportarCancelaTest, ::testing::Range(1, 4));

struct CasoIdiomaCancela {
  int idioma;
  const char* texto;  // %1 the file
};

void PrintTo(const CasoIdiomaCancela& c, std::ostream* os) {
  *os << "language " << c.idioma;
}

class ExportarCancelaIdiomaTest : public ExportarTest, public ::testing::WithParamInterface<CasoIdiomaCancela> {};

TEST_P(ExportarCancelaIdiomaTest, TheCancelIsToldInTheProgramsLanguage) {
  global->idioma = static_cast<std::uint8_t>(GetParam().idioma);
  TresReceitas();
  CancelaProgresso cancela(1);
  Exporta(kTres, "novo.rec");
  EXPECT_EQ(Mostrados(), QStringList{QString::fromUtf8(GetParam().texto).arg(Caminho("novo.rec"))});
}

INSTANTIATE_TEST_SUITE_P(
    Idiomas, ExportarCancelaIdiomaTest,
    ::testing::Values(
        CasoIdiomaCancela{1, "Exportação cancelada: 1 de 3 receitas foram exportadas para o arquivo\n%1"},
        CasoIdiomaCancela{2, "Export cancelled: 1 of 3 presets were exported to the file\n%1"},
        CasoIdiomaCancela{3, "Exportación cancelada: 1 de 3 recetas fueron exportadas al archivo\n%1"},
        CasoIdiomaCancela{4, "Exportation annulée : 1 recettes sur 3 ont été exportées dans le fichier\n%1"}));

// The file refuses a recipe's row after its header went in: the failure is
// the file's, so the export stops there with one message naming the file
// and the engine's reason; the recipes stored before it stay whole.
TEST_F(ExportarTest, AFileThatRefusesARecipeStopsTheExportWithOneMessageNamingItAndTheReason) {
  AlvoDeSetpointsUnicos({{"antiga", 20}});
  TresReceitas();
  EXPECT_EQ(Exporta(kTres, "alvo.rec"), QDialog::Accepted);
  EXPECT_EQ(Cabecalhos(Caminho("alvo.rec")), (QStringList{"1:antiga:2", "2:primeira:2"}));
  EsperaInteiras(Caminho("alvo.rec"));
  EXPECT_EQ(Setpoint(*Arquivo("alvo.rec"), "primeira"), 10);
  EXPECT_EQ(Mostrados(), QStringList{"A exportação falhou: 1 de 3 receitas foram exportadas para o arquivo\n" +
                                     Caminho("alvo.rec") +
                                     "\nUNIQUE constraint failed: receitas_qm101plus.setpoint"});
}

// Every recipe would fail on the file: one message at the first, the file
// as it was, and an end that says nothing went in.
TEST_F(ExportarTest, AFileThatRefusesEveryRecipeIsToldOnceAndTheFileIsLeftAsItWas) {
  {
    auto arquivo = Arquivo("alvo.rec");
    Grava(*arquivo, "antiga", 1);
  }
  {
    RawDb raw(Caminho("alvo.rec"));
    ASSERT_TRUE(raw.Exec(QStringLiteral("create unique index um_modelo on receitas (modelo)")));
  }
  const auto antes = Linhas(Caminho("alvo.rec"));
  TresReceitas();
  EXPECT_EQ(Exporta(kTres, "alvo.rec"), QDialog::Accepted);
  EXPECT_EQ(Linhas(Caminho("alvo.rec")), antes);
  EXPECT_EQ(Mostrados(), QStringList{"A exportação falhou: 0 de 3 receitas foram exportadas para o arquivo\n" +
                                     Caminho("alvo.rec") + "\nUNIQUE constraint failed: receitas.modelo"});
}

struct CasoIdiomaDiscoCheio {
  int idioma;
  const char* existente;  // %1 the file
  const char* novo;       // %1 the file
};

void PrintTo(const CasoIdiomaDiscoCheio& c, std::ostream* os) {
  *os << "language " << c.idioma;
}

class ExportarDiscoCheioTest : public ExportarTest, public ::testing::WithParamInterface<CasoIdiomaDiscoCheio> {};

// A full disk is named, whether the export writes into an existing file
// or a new one, and the file is as it was or was not made.
TEST_P(ExportarDiscoCheioTest, AFullDiskIsNamed) {
  global->idioma = static_cast<std::uint8_t>(GetParam().idioma);
  const QString pasta = Caminho("disco");
  const QString velho = pasta + "/velho.rec";
  const QString novo = pasta + "/novo.rec";
  Arquivo("velho.rec").reset();
  const qint64 tamanho = QFileInfo(Caminho("velho.rec")).size();
  DiscoPequeno disco(pasta, static_cast<int>(tamanho / 1024) + 64);
  if (!disco.Montado()) GTEST_SKIP() << "no file system can be mounted here";
  ASSERT_TRUE(QFile::copy(Caminho("velho.rec"), velho));
  disco.Enche();
  const QByteArray antes = Conteudo(velho);
  TresReceitas();
  EXPECT_EQ(ExportaPara(kTres, velho), QDialog::Accepted);
  EXPECT_EQ(Conteudo(velho), antes);
  EXPECT_EQ(ExportaPara(kTres, novo), QDialog::Accepted);
  EXPECT_FALSE(QFile::exists(novo));
  EXPECT_EQ(Mostrados(), (QStringList{QString::fromUtf8(GetParam().existente).arg(velho),
                                      QString::fromUtf8(GetParam().novo).arg(novo)}));
}

INSTANTIATE_TEST_SUITE_P(
    Idiomas, ExportarDiscoCheioTest,
    ::testing::Values(
        CasoIdiomaDiscoCheio{1,
                             "A exportação falhou: 0 de 3 receitas foram exportadas para o arquivo\n%1\n"
                             "Não foi possível gravar no banco de dados \"%1\": o disco está cheio.",
                             "A exportação falhou: 0 de 3 receitas foram exportadas para o arquivo\n%1\n"
                             "Não foi possível criar o arquivo '%1'.\nO disco está cheio.\nO arquivo não foi criado."},
        CasoIdiomaDiscoCheio{2,
                             "The export failed: 0 of 3 presets were exported to the file\n%1\n"
                             "Could not write to the database \"%1\": the disk is full.",
                             "The export failed: 0 of 3 presets were exported to the file\n%1\n"
                             "Could not create the file '%1'.\nThe disk is full.\nThe file was not created."},
        CasoIdiomaDiscoCheio{3,
                             "La exportación falló: 0 de 3 recetas fueron exportadas al archivo\n%1\n"
                             "No se pudo escribir en la base de datos \"%1\": el disco está lleno.",
                             "La exportación falló: 0 de 3 recetas fueron exportadas al archivo\n%1\n"
                             "No se pudo crear el archivo '%1'.\nEl disco está lleno.\nEl archivo no fue creado."},
        CasoIdiomaDiscoCheio{4,
                             "L'exportation a échoué : 0 recettes sur 3 ont été exportées dans le fichier\n%1\n"
                             "Impossible d'écrire dans la base de données \"%1\" : le disque est plein.",
                             "L'exportation a échoué : 0 recettes sur 3 ont été exportées dans le fichier\n%1\n"
                             "Impossible de créer le fichier '%1'.\nLe disque est plein.\n"
                             "Le fichier n'a pas été créé."}));

struct CasoIdiomaIlegiveis {
  int idioma;
  const char* ilegivel;  // %1 the recipe
  const char* mais;
  const char* resumo;  // %1 the file
};

void PrintTo(const CasoIdiomaIlegiveis& c, std::ostream* os) {
  *os << "language " << c.idioma;
}

class ExportarIlegiveisTest : public ExportarTest, public ::testing::WithParamInterface<CasoIdiomaIlegiveis> {};

// The program's own recipes cannot be read: each fails by itself, so the
// export goes on, then names the first few in one box, counts the rest, and
// ends saying nothing went in and no file was made.
TEST_P(ExportarIlegiveisTest, UnreadableRecipesAreGatheredInOneBoxAndTheEndSaysNothingWentIn) {
  global->idioma = static_cast<std::uint8_t>(GetParam().idioma);
  QStringList nomes;
  for (int i = 1; i <= 7; ++i) {
    nomes << QStringLiteral("r%1").arg(i);
    Grava(Programa(), nomes.back(), i);
  }
  {
    RawDb raw(CaminhoPrograma());
    ASSERT_TRUE(raw.Exec("drop table receitas_qm101plus"));
  }
  EXPECT_EQ(Exporta(nomes, "novo.rec"), QDialog::Accepted);
  QStringList recusas;
  for (int i = 0; i < 5; ++i)
    recusas << QString::fromUtf8(GetParam().ilegivel).arg(nomes[i]) + "no such table: receitas_qm101plus";
  recusas << QString::fromUtf8(GetParam().mais);
  EXPECT_EQ(Mostrados(),
            (QStringList{recusas.join('\n'), QString::fromUtf8(GetParam().resumo).arg(Caminho("novo.rec"))}));
  ASSERT_EQ(sink.messages.size(), 2u);
  EXPECT_EQ(sink.messages[1].kind, platform::MessageKind::Error);
  EXPECT_FALSE(QFile::exists(Caminho("novo.rec")));
}

INSTANTIATE_TEST_SUITE_P(
    Idiomas, ExportarIlegiveisTest,
    ::testing::Values(
        CasoIdiomaIlegiveis{1, "A receita \"%1\" não pode ser lida: ",
                            "… e mais 2 receitas que não puderam ser exportadas.",
                            "A exportação falhou: 0 de 7 receitas foram exportadas para o arquivo\n%1\n"
                            "O arquivo não foi criado."},
        CasoIdiomaIlegiveis{2, "The preset \"%1\" cannot be read: ", "… and 2 more presets that could not be exported.",
                            "The export failed: 0 of 7 presets were exported to the file\n%1\nThe file was not created."},
        CasoIdiomaIlegiveis{3, "La receta \"%1\" no se puede leer: ",
                            "… y 2 recetas más que no pudieron ser exportadas.",
                            "La exportación falló: 0 de 7 recetas fueron exportadas al archivo\n%1\n"
                            "El archivo no fue creado."},
        CasoIdiomaIlegiveis{4, "La recette \"%1\" ne peut pas être lue : ",
                            "… et 2 recettes de plus qui n'ont pas pu être exportées.",
                            "L'exportation a échoué : 0 recettes sur 7 ont été exportées dans le fichier\n%1\n"
                            "Le fichier n'a pas été créé."}));

// Some recipes go in, one cannot be read: it is named and the end says how
// many of how many went in.
TEST_F(ExportarTest, AnExportWithARefusedRecipeEndsSayingHowManyWentIn) {
  TresReceitas();
  {
    RawDb raw(CaminhoPrograma());
    ASSERT_TRUE(raw.Exec("update receitas_qm101plus set setpoint = 'texto' where id = 2"));
  }
  EXPECT_EQ(Exporta(kTres, "novo.rec"), QDialog::Accepted);
  EXPECT_EQ(Cabecalhos(Caminho("novo.rec")), (QStringList{"1:primeira:2", "2:terceira:2"}));
  ASSERT_EQ(Mostrados().size(), 2);
  EXPECT_TRUE(Mostrados()[0].contains("\"segunda\"")) << Mostrados()[0].toStdString();
  EXPECT_EQ(Mostrados()[1], "Exportação incompleta: 2 de 3 receitas foram exportadas para o arquivo\n" +
                                Caminho("novo.rec"));
}

// When the file cannot take the export's commit (another program reads it
// all along), the engine undoes the whole export: the file is as it was, and
// the export says that none of the recipes went in.
TEST_F(ExportarTest, AnExportTheEngineUndoesLeavesTheFileAsItWasAndSaysSo) {
  {
    auto arquivo = Arquivo("alvo.rec");
    Grava(*arquivo, "antiga", 1);
  }
  const auto antes = Linhas(Caminho("alvo.rec"));
  TresReceitas();
  {
    RawDb leitor(Caminho("alvo.rec"));
    ASSERT_TRUE(leitor.Exec("begin"));
    ASSERT_EQ(leitor.Value("select count(*) as c from receitas"), "1");
    EXPECT_EQ(Exporta(kTres, "alvo.rec"), QDialog::Accepted);
    ASSERT_TRUE(leitor.Exec("commit"));
  }
  EXPECT_EQ(Linhas(Caminho("alvo.rec")), antes);
  EXPECT_EQ(Mostrados(), QStringList{"A exportação falhou: 0 de 3 receitas foram exportadas para o arquivo\n" +
                                     Caminho("alvo.rec") + "\nO banco de dados \"" + Caminho("alvo.rec") +
                                     "\" está bloqueado por outro usuário ou programa. Tente novamente mais tarde."})
      << Mostrados().join('\n').toStdString();
}

// What the person, or the other program, does each time the box shows.
enum class AoMostrarCaixa { Cancela, LeitorSolta };

struct CasoLeitor {
  const char* descricao;
  int espera;  // the box's delay
  int passo;   // the recipes copied before the person acts on the box
  std::vector<AoMostrarCaixa> acoes;
  const char* cabecalhos;
  const char* mostrado;  // with %1 the file; empty for none
};

void PrintTo(const CasoLeitor& c, std::ostream* os) {
  *os << c.descricao;
}

class ExportarLeitorTest : public ExportarTest, public ::testing::WithParamInterface<CasoLeitor> {};

// Another program reads the file while the export commits: the commit waits
// for it with the progress box shown (once the copy has run for the box's
// delay, or again after a Cancel that stopped the copy), and the box's
// Cancel ends the wait, leaving the file as it was.
TEST_P(ExportarLeitorTest, TheCommitWaitsForAReaderWithTheBoxAndItsCancel) {
  const CasoLeitor& caso = GetParam();
  Grava(*Arquivo("alvo.rec"), "antiga", 1);
  TresReceitas();
  const int esperaAnterior = ProgressoCopia::DefineEspera(caso.espera);
  RawDb leitor(Caminho("alvo.rec"));
  ASSERT_TRUE(leitor.Exec("begin"));
  ASSERT_EQ(leitor.Value("select count(*) as c from receitas"), "1");
  bool lendo = true;
  std::vector<std::int64_t> mostradaEm;
  const VigiaCaixa vigia([&](QProgressDialog& caixa, int vez) {
    if (vez >= static_cast<int>(caso.acoes.size())) return;
    mostradaEm.push_back(fakeClock.now);
    if (caso.acoes[vez] == AoMostrarCaixa::Cancela) {
      caixa.cancel();
    } else {
      EXPECT_TRUE(leitor.Exec("commit"));
      lendo = false;
    }
  }, caso.passo);
  EXPECT_EQ(Exporta(kTres, "alvo.rec"), QDialog::Accepted);
  ProgressoCopia::DefineEspera(esperaAnterior);
  if (lendo) {
    EXPECT_TRUE(leitor.Exec("commit"));
  }
  ASSERT_EQ(mostradaEm.size(), caso.acoes.size());
  EXPECT_GE(mostradaEm[0], caso.espera);
  EXPECT_EQ(Cabecalhos(Caminho("alvo.rec")).join(' ').toStdString(), caso.cabecalhos);
  EXPECT_EQ(Mostrados().join('\n').toStdString(),
            QString::fromUtf8(caso.mostrado).arg(Caminho("alvo.rec")).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ExportarLeitorTest,
    ::testing::Values(
        CasoLeitor{"the reader lets go once the box shows", 1000, 0, {AoMostrarCaixa::LeitorSolta},
                   "1:antiga:2 2:primeira:2 3:segunda:2 4:terceira:2", ""},
        CasoLeitor{"the person cancels the wait", 1000, 0, {AoMostrarCaixa::Cancela}, "1:antiga:2",
                   "Exportação cancelada: 0 de 3 receitas foram exportadas para o arquivo\n%1"},
        CasoLeitor{"a cancelled copy keeps its recipe once the reader lets go", 0, 1,
                   {AoMostrarCaixa::Cancela, AoMostrarCaixa::LeitorSolta}, "1:antiga:2 2:primeira:2",
                   "Exportação cancelada: 1 de 3 receitas foram exportadas para o arquivo\n%1"},
        CasoLeitor{"a second cancel gives up the wait of a cancelled copy", 0, 1,
                   {AoMostrarCaixa::Cancela, AoMostrarCaixa::Cancela}, "1:antiga:2",
                   "Exportação cancelada: 0 de 3 receitas foram exportadas para o arquivo\n%1"}));

// The transaction that writes the recipes begins at the file's opening,
// whose wait for another program is short: the commit still waits for a
// reader as long as any statement waits.
TEST_F(ExportarTest, TheCommitWaitsForAReaderLongerThanTheOpeningWould) {
  Grava(*Arquivo("alvo.rec"), "antiga", 1);
  TresReceitas();
  RawDb leitor(Caminho("alvo.rec"));
  ASSERT_TRUE(leitor.Exec("begin"));
  ASSERT_EQ(leitor.Value("select count(*) as c from receitas"), "1");
  const std::int64_t inicio = fakeClock.now;
  bool lendo = true;
  fakeClock.onSleep = [&](std::int64_t agora) {
    if (!lendo || agora - inicio < 10000) return;
    lendo = false;
    EXPECT_TRUE(leitor.Exec("commit"));
  };
  EXPECT_EQ(Exporta(kTres, "alvo.rec"), QDialog::Accepted);
  fakeClock.onSleep = nullptr;
  if (lendo) {
    EXPECT_TRUE(leitor.Exec("commit"));
  }
  EXPECT_FALSE(lendo) << "the commit never waited for the reader";
  EXPECT_EQ(Cabecalhos(Caminho("alvo.rec")).join(' ').toStdString(), "1:antiga:2 2:primeira:2 3:segunda:2 4:terceira:2");
  EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
}

// Another program writes the program's database while the export reads
// it: the read waits with the progress box shown once the copy has run for
// the box's delay, and the box's Cancel ends the export there, with no
// recipe refused.
TEST_F(ExportarTest, AWaitForTheProgramsDatabaseShowsTheBoxAndItsCancelEndsTheExport) {
  TresReceitas();
  auto d = Dialogo(kTres);
  arquivos.push_back(Caminho("novo.rec"));
  d->show();
  RawDb outro(CaminhoPrograma());
  ASSERT_TRUE(outro.Exec("begin exclusive"));
  std::int64_t mostradaEm = -1;
  const VigiaCaixa vigia([&](QProgressDialog& caixa, int) {
    mostradaEm = fakeClock.now;
    caixa.cancel();
  });
  const std::int64_t inicio = fakeClock.now;
  QTest::mouseClick(d->btExportar, Qt::LeftButton);
  ASSERT_TRUE(outro.Exec("commit"));
  EXPECT_EQ(vigia.vezes, 1);
  EXPECT_GE(mostradaEm - inicio, 1000);
  EXPECT_LT(mostradaEm - inicio, 30000);
  EXPECT_EQ(Mostrados().join('\n').toStdString(),
            ("Exportação cancelada: 0 de 3 receitas foram exportadas para o arquivo\n" + Caminho("novo.rec") +
             "\nO arquivo não foi criado.")
                .toStdString());
  EXPECT_FALSE(QFile::exists(Caminho("novo.rec")));
  EXPECT_FALSE(Programa().DefinePausaNaEspera({})) << "the program's database waits as before the copy";
}

// Killed after any recipe, the export leaves an existing file as it was: its
// recipes go in together at the end, and none is ever half written.
TEST_F(ExportarTest, AnExportKilledOnTheWayLeavesTheFileAsItWas) {
  {
    auto arquivo = Arquivo("alvo.rec");
    Grava(*arquivo, "antiga", 1);
  }
  const auto antes = Linhas(Caminho("alvo.rec"));
  for (int passo = 1; passo <= 3; ++passo) {
    SCOPED_TRACE(passo);
    ExportaEMorre(Caminho("alvo.rec"), passo);
    EXPECT_EQ(Linhas(Caminho("alvo.rec")), antes);
  }
}

// Killed at any point before its end, an export into a new file leaves
// nothing in the folder: no file at the chosen path, no journal, no
// temporary file beside it; on a FAT stick as well.
TEST_F(ExportarTest, AnExportIntoANewFileKilledOnTheWayLeavesNothing) {
  for (const bool pendrive : {false, true}) {
    for (int passo = 0; passo <= 3; ++passo) {
      SCOPED_TRACE(testing::Message() << "step " << passo << (pendrive ? " on a FAT stick" : ""));
      ExportaEMorre(Caminho("novo.rec"), passo, pendrive);
      EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("novo.rec*")}, QDir::AllEntries | QDir::Hidden),
                QStringList{});
    }
  }
}

// Another program makes a file of the chosen name while the export runs
// (before its first recipe, after it, or after its last, just before the
// commit): that file stays as it is, and the export says why it wrote
// nothing.
TEST_F(ExportarTest, AFileMadeAtTheNewPathMeanwhileIsLeftAsItIsAndSaidSo) {
  TresReceitas();
  const QString alvo = Caminho("novo.rec");
  for (const int passo : {0, 1, 3}) {
    SCOPED_TRACE(passo);
    QFile::remove(alvo);
    sink.messages.clear();
    const int esperaAnterior = ProgressoCopia::DefineEspera(0);
    const VigiaCaixa outroPrograma(
        [&](QProgressDialog&, int vez) {
          QFile outro(alvo);
          if (vez == 0 && outro.open(QIODevice::NewOnly)) outro.write("de outro programa");
        },
        passo);
    EXPECT_EQ(Exporta(kTres, "novo.rec"), QDialog::Accepted);
    ProgressoCopia::DefineEspera(esperaAnterior);
    EXPECT_EQ(outroPrograma.vezes, 1);
    EXPECT_EQ(Conteudo(alvo), "de outro programa");
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("novo.rec*")}, QDir::AllEntries | QDir::Hidden),
              QStringList{"novo.rec"});
    EXPECT_EQ(Mostrados().join('\n').toStdString(),
              QStringLiteral("A exportação falhou: 0 de 3 receitas foram exportadas para o arquivo\n%1\n"
                             "Não foi possível criar o arquivo '%1'.\n"
                             "Outro programa criou um arquivo com este nome enquanto isso.")
                  .arg(alvo)
                  .toStdString());
  }
}

// A Cancel of the progress box that comes while the name question waits
// wins over the question's answer: the file's recipe stays, and the export
// stops there.
TEST_F(ExportarTest, ACancelDuringTheNameQuestionWinsOverItsAnswer) {
  Grava(Programa(), "antes", 10);
  Grava(Programa(), "mesma", 99);
  Grava(Programa(), "depois", 30);
  Grava(*Arquivo("alvo.rec"), "mesma", 1);
  const int esperaAnterior = ProgressoCopia::DefineEspera(0);
  respostas.push_back([](QDialog& d) {
    QProgressDialog* caixa = CaixaDeProgresso();
    EXPECT_NE(caixa, nullptr);
    if (caixa != nullptr) caixa->cancel();
    return Conflito(&TfrmSobreRenomear::btSobrescrever)(d);
  });
  EXPECT_EQ(Exporta({"antes", "mesma", "depois"}, "alvo.rec"), QDialog::Accepted);
  ProgressoCopia::DefineEspera(esperaAnterior);
  EXPECT_TRUE(respostas.empty());
  EXPECT_EQ(Cabecalhos(Caminho("alvo.rec")), (QStringList{"1:mesma:2", "2:antes:2"}));
  EXPECT_EQ(Setpoint(*Arquivo("alvo.rec"), "mesma"), 1);
  EXPECT_EQ(Mostrados(), QStringList{"Exportação cancelada: 1 de 3 receitas foram exportadas para o arquivo\n" +
                                     Caminho("alvo.rec")});
}

// The progress box's delay counts from the moment the export began, not
// from its first recipe: an opening that ran the delay (a wait for another
// program, on a machine so busy that the wait's pause took a second) brings
// the box up before the first name is checked. Its Cancel stops the export
// there, with no question and nothing written; a box left alone stays out of
// the way of the question that follows.
TEST_F(ExportarTest, TheBoxsDelayCountsFromTheStartOfTheWork) {
  const struct {
    const char* descricao;
    const char* alvo;
    bool cancela;
  } casos[] = {{"the person lets the box be", "mostrada.rec", false},
               {"the person cancels the box", "cancelada.rec", true}};
  Grava(Programa(), "mesma", 99);
  Grava(Programa(), "depois", 30);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.descricao);
    const QString alvo = Caminho(c.alvo);
    Grava(*Arquivo(c.alvo), "mesma", 1);
    const auto antes = Linhas(alvo);
    sink.messages.clear();
    dialogos.clear();
    RawDb outro(alvo);
    ASSERT_TRUE(outro.Exec("begin exclusive"));
    bool bloqueado = true;
    fakeClock.onSleep = [&](std::int64_t) {
      if (!bloqueado) return;
      fakeClock.now += 1000;
      bloqueado = false;
      EXPECT_TRUE(outro.Exec("commit"));
    };
    std::vector<int> mostradaEm;  // the steps done when the box showed
    auto aoMostrarAnterior = ProgressoCopia::DefineAoMostrar([&](QProgressDialog& caixa) {
      // The opening's own box, of no steps, may show while the opening's
      // thread ends: the copy's is the one that counts.
      if (caixa.maximum() == 0) return;
      mostradaEm.push_back(caixa.value());
      if (c.cancela) QTest::mouseClick(caixa.findChild<QPushButton*>(), Qt::LeftButton);
    });
    if (!c.cancela) {
      respostas.push_back([](QDialog& d) {
        EXPECT_FALSE(CaixaDeProgressoVisivel());
        return Conflito(&TfrmSobreRenomear::btSobrescrever)(d);
      });
    }
    EXPECT_EQ(Exporta({"mesma", "depois"}, c.alvo), QDialog::Accepted);
    ProgressoCopia::DefineAoMostrar(std::move(aoMostrarAnterior));
    fakeClock.onSleep = nullptr;
    if (bloqueado) {
      EXPECT_TRUE(outro.Exec("commit"));
    }
    EXPECT_FALSE(bloqueado) << "the opening never waited for the other program";
    EXPECT_EQ(mostradaEm, std::vector<int>{0});
    EXPECT_TRUE(respostas.empty());
    if (c.cancela) {
      EXPECT_FALSE(dialogos.contains("TfrmSobreRenomear"));
      EXPECT_TRUE(Linhas(alvo) == antes) << "the file was written";
      EXPECT_EQ(Mostrados(), QStringList{"Exportação cancelada: 0 de 2 receitas foram exportadas para o arquivo\n" +
                                         alvo});
    } else {
      EXPECT_EQ(Cabecalhos(alvo), (QStringList{"1:mesma:2", "2:depois:2"}));
      EXPECT_EQ(Setpoint(*Arquivo(c.alvo), "mesma"), 99);
      EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
    }
  }
}

// How the person cancels the progress box.
enum class GestoNaCaixa {
  Clique,  // a click on its Cancel
  Esc,     // Esc on the box, the active window: its shortcut
  // Esc that reaches the box as a plain key, as when the window system
  // has not yet made it the active window: the box closes as a dialog.
  EscComoTecla,
};

struct CasoCancelaAntes {
  const char* nome;
  GestoNaCaixa gesto;
};

void PrintTo(const CasoCancelaAntes& c, std::ostream* os) {
  *os << c.nome;
}

class ExportarCancelaAntesTest : public ExportarTest, public ::testing::WithParamInterface<CasoCancelaAntes> {
 protected:
  // Runs the export as the main window does (the chooser and the dialog
  // made anew), ticking every recipe and pressing Exportar; `perguntas`
  // answer the questions it asks.
  void ExportaComoOPrograma(const QString& arquivo, std::vector<std::function<int(QDialog&)>> perguntas = {}) {
    arquivos.push_back(Caminho(arquivo));
    respostas.push_back([](QDialog& d) {
      auto& exportar = static_cast<TfrmExportar&>(d);
      exportar.btTodasClick();
      d.setResult(-1);
      QTest::mouseClick(exportar.btExportar, Qt::LeftButton);
      return d.result();
    });
    for (auto& pergunta : perguntas) respostas.push_back(std::move(pergunta));
    ExecutaExportacao(nullptr);
    EXPECT_TRUE(respostas.empty());
  }

  static void Cancela(QProgressDialog& caixa, GestoNaCaixa gesto) {
    switch (gesto) {
      case GestoNaCaixa::Clique:
        QTest::mouseClick(caixa.findChild<QPushButton*>(), Qt::LeftButton);
        break;
      case GestoNaCaixa::Esc:
        caixa.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&caixa));
        QTest::keyClick(&caixa, Qt::Key_Escape);
        break;
      case GestoNaCaixa::EscComoTecla: {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&caixa, &tecla);
        break;
      }
    }
  }
};

// A Cancel given on the box before a name question comes means that none is
// asked, whatever the program ran before (exports into new and existing
// files, questions answered each way, a cancelled export) and however the
// person gives it: the file is left as it was.
TEST_P(ExportarCancelaAntesTest, NoQuestionIsAskedAndNothingWrittenAfterSeveralExports) {
  TresReceitas();
  ExportaComoOPrograma("primeiro.rec");
  ExportaComoOPrograma("primeiro.rec", {Conflito(&TfrmSobreRenomear::btSobrescrever),
                                        Conflito(&TfrmSobreRenomear::btRenomear), NovoNome("outra"),
                                        Conflito(&TfrmSobreRenomear::btCancelar)});
  {
    CancelaProgresso cancela(1);
    ExportaComoOPrograma("segundo.rec");
    EXPECT_EQ(cancela.cancelados, 1);
  }
  ExportaComoOPrograma("terceiro.rec");
  ExportaComoOPrograma("terceiro.rec", {Conflito(&TfrmSobreRenomear::btCancelar),
                                        Conflito(&TfrmSobreRenomear::btCancelar),
                                        Conflito(&TfrmSobreRenomear::btSobrescrever)});
  Grava(*Arquivo("alvo.rec"), "terceira", 1);
  const auto antes = Linhas(Caminho("alvo.rec"));
  sink.messages.clear();
  dialogos.clear();
  const int esperaAnterior = ProgressoCopia::DefineEspera(0);
  int mostradas = 0;
  auto aoMostrarAnterior = ProgressoCopia::DefineAoMostrar([&](QProgressDialog& caixa) {
    if (mostradas++ == 0) Cancela(caixa, GetParam().gesto);
  });
  ExportaComoOPrograma("alvo.rec");
  ProgressoCopia::DefineAoMostrar(std::move(aoMostrarAnterior));
  ProgressoCopia::DefineEspera(esperaAnterior);
  EXPECT_EQ(mostradas, 1);
  EXPECT_EQ(dialogos, QStringList{"TfrmExportar"}) << "a question was asked";
  EXPECT_TRUE(Linhas(Caminho("alvo.rec")) == antes) << "the file was written";
  EXPECT_EQ(Mostrados(), QStringList{"Exportação cancelada: 0 de 3 receitas foram exportadas para o arquivo\n" +
                                     Caminho("alvo.rec")});
}

INSTANTIATE_TEST_SUITE_P(Gestos, ExportarCancelaAntesTest,
                         ::testing::Values(CasoCancelaAntes{"Clique", GestoNaCaixa::Clique},
                                           CasoCancelaAntes{"Esc", GestoNaCaixa::Esc},
                                           CasoCancelaAntes{"EscComoTecla", GestoNaCaixa::EscComoTecla}),
                         [](const ::testing::TestParamInfo<CasoCancelaAntes>& info) {
                           return std::string(info.param.nome);
                         });

// The time a name question waits for the person is no time of the copy:
// a question read for longer than the box's delay does not bring the box
// up once it is answered.
TEST_F(ExportarTest, TheProgressClockStandsStillWhileAQuestionWaits) {
  Grava(Programa(), "mesma", 99);
  Grava(Programa(), "depois", 30);
  Grava(*Arquivo("alvo.rec"), "mesma", 1);
  const int esperaAnterior = ProgressoCopia::DefineEspera(1000);
  int mostradas = 0;
  auto aoMostrarAnterior = ProgressoCopia::DefineAoMostrar([&mostradas](QProgressDialog&) { ++mostradas; });
  respostas.push_back([this](QDialog& d) {
    fakeClock.now += 5000;
    return Conflito(&TfrmSobreRenomear::btSobrescrever)(d);
  });
  EXPECT_EQ(Exporta({"mesma", "depois"}, "alvo.rec"), QDialog::Accepted);
  ProgressoCopia::DefineAoMostrar(std::move(aoMostrarAnterior));
  ProgressoCopia::DefineEspera(esperaAnterior);
  EXPECT_TRUE(respostas.empty());
  EXPECT_EQ(mostradas, 0);
  EXPECT_EQ(Setpoint(*Arquivo("alvo.rec"), "depois"), 30);
}

// An exception that ends an export early (here out of the name question)
// is shown, and both databases show their errors again afterwards.
TEST_F(ExportarTest, AnExportAnExceptionEndsLeavesTheDatabasesShowingTheirErrors) {
  Grava(Programa(), "antes", 10);
  Grava(Programa(), "mesma", 99);
  Grava(*Arquivo("alvo.rec"), "mesma", 1);
  const auto antes = Linhas(Caminho("alvo.rec"));
  respostas.push_back([](QDialog&) -> int { throw std::runtime_error("falha no meio"); });
  auto d = Dialogo({"antes", "mesma"});
  arquivos.push_back(Caminho("alvo.rec"));
  d->show();
  QTest::mouseClick(d->btExportar, Qt::LeftButton);
  EXPECT_EQ(Mostrados().join('|').toStdString(), "falha no meio.");
  EXPECT_EQ(Linhas(Caminho("alvo.rec")), antes);
  EXPECT_TRUE(d->btExportar->isEnabled());
  ASSERT_NE(d->GetDados(), nullptr);
  sink.messages.clear();
  for (ClManipulaDadosRec* dados : {&Programa(), d->GetDados()}) {
    dados->RecusaReceita(QStringLiteral("dito"));
    dados->MostraErro();
  }
  EXPECT_EQ(Mostrados().join('|').toStdString(), "dito.|dito.");
}

// The killed export of the case above; only in the program that case starts,
// which runs it by name (a case that is not run otherwise, not one skipped).
TEST_F(ExportarTest, DISABLED_ExportKilledInAProgramOfItsOwn) {
  const QString alvo = qEnvironmentVariable(kMorteAlvo);
  if (alvo.isEmpty()) GTEST_SKIP() << "runs in the program AnExportKilledOnTheWayLeavesTheFileAsItWas starts";
  if (qEnvironmentVariableIsSet(kComoPendrive)) {
    ASSERT_TRUE(ComoPendrive());
  }
  TresReceitas();
  CancelaProgresso mata(qEnvironmentVariableIntValue(kMortePasso), CancelaProgresso::Acao::Mata);
  ExportaPara(kTres, alvo);
  ADD_FAILURE() << "the export ran to its end";
}

}  // namespace
}  // namespace exchange::test
