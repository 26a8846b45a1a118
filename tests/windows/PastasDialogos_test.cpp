// The folders and names the file dialogs open with: the import's last folder,
// the save dialogs' proposals.
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "recipedb/ClManipulaDadosRec.h"
#include "tests/support/TempDir.h"
#include "tests/windows/MainWindowFixture.h"
#include "windows/DialogoArquivo.h"
#include "windows/ExecucaoModal.h"
#include "windows/printing/PrintDialogs.h"
#include "windows/exchange/TfrmImportar.h"

namespace windowtest {
namespace {

// What a file dialog showed when it opened.
struct Aberto {
  QString pasta;
  QString nome;  // the text of the name box
  bool confirmaSubstituicao = false;
  QStringList filtros;
};

// Runs `abre` with the dialogs answered Cancel, and answers what the file
// dialog showed.
Aberto AoAbrir(const std::function<void()>& abre) {
  Aberto aberto;
  ExecutorModal anterior = SetExecutorModal([&aberto](QDialog& dialogo) {
    auto& arquivos = dynamic_cast<QFileDialog&>(dialogo);
    arquivos.show();
    aberto.pasta = arquivos.directory().absolutePath();
    if (auto* nome = arquivos.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
      aberto.nome = nome->text();
    aberto.confirmaSubstituicao = !arquivos.testOption(QFileDialog::DontConfirmOverwrite);
    aberto.filtros = arquivos.nameFilters();
    return int(QDialog::Rejected);
  });
  abre();
  SetExecutorModal(std::move(anterior));
  return aberto;
}

TEST(FileDialogs, OpenInTheNearestExistingFolderAndProposeOnlyTheNameAsked) {
  TempDir temp;
  ASSERT_TRUE(QDir().mkpath(temp.file("docs")));
  struct Caso {
    QString pasta;
    QString nome;
    QString abrePasta;
    QString mostraNome;
  };
  const Caso casos[] = {
      {temp.file("docs"), "", temp.file("docs"), ""},
      {temp.file("docs/"), "", temp.file("docs"), ""},
      // A documents folder that was never made: its name is no file name.
      {temp.file("Documents"), "", temp.path(), ""},
      {temp.file("docs/a/b/"), "", temp.file("docs"), ""},
      {temp.file("docs"), "Receita 1.pdf", temp.file("docs"), "Receita 1.pdf"},
  };
  for (const Caso& caso : casos) {
    for (ModoArquivo modo : {ModoArquivo::Salvar, ModoArquivo::Abrir}) {
      SCOPED_TRACE(caso.pasta.toStdString() + " " + std::to_string(static_cast<int>(modo)));
      const PedidoArquivo pedido{"Exportar", caso.pasta, "Receitas (*.rec)|*.rec", caso.nome};
      QString escolhido = "x";
      const Aberto aberto = AoAbrir([&] { escolhido = EscolheArquivo(nullptr, modo, pedido); });
      EXPECT_EQ(aberto.pasta, caso.abrePasta);
      EXPECT_EQ(aberto.nome, caso.mostraNome);
      if (modo == ModoArquivo::Salvar) {
        EXPECT_FALSE(aberto.confirmaSubstituicao) << "the export adds to a file";
      }
      EXPECT_EQ(escolhido, "");
    }
  }
}

TEST(FileDialogs, APdfIsProposedUnderItsNameAndAnExistingOneIsNotReplacedUnasked) {
  TempDir temp;
  ASSERT_TRUE(QDir().mkpath(temp.file("pdf")));
  QtPrintDialogs dialogos;
  const Aberto aberto = AoAbrir([&] { dialogos.ArquivoPdf(nullptr, temp.file("pdf/Forno 2.pdf")); });
  EXPECT_EQ(aberto.pasta, temp.file("pdf"));
  EXPECT_EQ(aberto.nome, "Forno 2.pdf");
  EXPECT_TRUE(aberto.confirmaSubstituicao);
  EXPECT_EQ(aberto.filtros, QStringList{"Adobe Acrobat (PDF) (*.pdf)"});
}

// A dialog opens in the folder asked for, or the nearest one above it that
// exists, or the home folder when nothing is asked for.
TEST(PastaExistente, TheNearestExistingFolderUpwards) {
  TempDir temp;
  ASSERT_TRUE(QDir().mkpath(temp.file("a/b")));
  QFile arquivo(temp.file("a/receitas.rec"));
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  const struct {
    QString pasta, esperada;
  } casos[] = {
      {temp.file("a/b"), temp.file("a/b")},
      {temp.file("a/b/falta/falta também"), temp.file("a/b")},
      {temp.file("a/receitas.rec"), temp.file("a")},
      {QStringLiteral("/"), QStringLiteral("/")},
      {QString(), QDir::homePath()},
  };
  for (const auto& c : casos) EXPECT_EQ(PastaExistente(c.pasta), c.esperada) << c.pasta.toStdString();
}

class ImportFolderTest : public MainWindowFixture {};

TEST_F(ImportFolderTest, TheImportOpensInTheFolderOfTheLastImportedFile) {
  Start();
  ASSERT_TRUE(QDir().mkpath(dir.file("recebidas")));
  ASSERT_TRUE(ClManipulaDadosRec(dir.file("recebidas") + "/", "lista.rec").AbreBanco());
  const QString documentos = PastaExistente(TdmGlobal::GetPastaEspecial(TdmGlobal::CSIDL_PERSONAL));
  // The import dialog itself is answered Cancel.
  ExecutorModal anterior = SetExecutorModal([](QDialog&) { return int(QDialog::Rejected); });
  QStringList pastas;
  for (int vez = 0; vez < 2; ++vez) {
    OnModal([&](QWidget& dialogo) {
      auto& arquivos = static_cast<QFileDialog&>(dialogo);
      pastas << arquivos.directory().absolutePath();
      arquivos.selectFile(dir.file("recebidas/lista.rec"));
      static_cast<QDialog&>(arquivos).accept();
    });
    QTest::mouseClick(Window().btnImportarArquivo, Qt::LeftButton);
  }
  SetExecutorModal(std::move(anterior));
  EXPECT_EQ(pastas, QStringList({documentos, dir.file("recebidas")}));
}

}  // namespace
}  // namespace windowtest
