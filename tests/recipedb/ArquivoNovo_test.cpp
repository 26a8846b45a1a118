// A new recipe file built in memory and written at its path in one step: the
// folder holds nothing of it before, the file alone after; a failed write
// leaves nothing, and a file another program made meanwhile stays as it is.
// Every case runs again in a program that meets its folders as a FAT stick:
// no unnamed files, no hard links, no rename that cannot replace; the name
// is then claimed first and the file renamed onto it.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "tests/recipedb/RecipeDbFixture.h"
#include "tests/support/ComoPendrive.h"

namespace recipedb::test {
namespace {

constexpr const char* kComoPendrive = "NEXILO_COMO_PENDRIVE";

class ArquivoNovoTest : public RecipeDbTest {
 protected:
  void SetUp() override {
    if (qEnvironmentVariableIsSet(kComoPendrive)) {
      static const bool filtrado = ComoPendrive();
      ASSERT_TRUE(filtrado);
      ASSERT_EQ(::open(Pasta().toLocal8Bit().constData(), O_TMPFILE | O_WRONLY, 0600), -1);
      ASSERT_EQ(errno, EOPNOTSUPP);
      ASSERT_EQ(::link(Caminho("a").toLocal8Bit().constData(), Caminho("b").toLocal8Bit().constData()), -1);
      ASSERT_EQ(errno, EPERM);
      ASSERT_EQ(::renameat2(AT_FDCWD, Caminho("a").toLocal8Bit().constData(), AT_FDCWD,
                            Caminho("b").toLocal8Bit().constData(), RENAME_NOREPLACE),
                -1);
      ASSERT_EQ(errno, EINVAL);
    }
    ASSERT_TRUE(QDir(Pasta()).mkdir(QStringLiteral("pendrive")));
  }

  QString Alvo() const { return Pasta() + QStringLiteral("pendrive/novo.rec"); }
  QStringList NaPasta() const {
    return QDir(Pasta() + QStringLiteral("pendrive"))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }
  // The new file begun, with one recipe stored in memory.
  std::unique_ptr<ClManipulaDadosRec> Comeca() {
    auto db = std::make_unique<ClManipulaDadosRec>(Pasta() + QStringLiteral("pendrive/"),
                                                   QStringLiteral("novo.rec"));
    EXPECT_TRUE(db->CriaArquivoNovo(Alvo())) << db->GetErro().toStdString();
    DadosRec_qm101plus rec;
    rec.setpoint = 42;
    EXPECT_TRUE(db->Salva_qm101plus(QStringLiteral("a"), 0, rec)) << db->GetErro().toStdString();
    return db;
  }
  QString NaoCriado() const { return QStringLiteral("Não foi possível criar o arquivo '%1'.\n").arg(Alvo()); }
};

TEST_F(ArquivoNovoTest, NothingIsInTheFolderUntilTheFileIsWrittenWhole) {
  auto db = Comeca();
  EXPECT_EQ(NaPasta(), QStringList{});
  ASSERT_TRUE(db->GravaArquivoNovo()) << db->GetErro().toStdString();
  EXPECT_EQ(NaPasta(), QStringList{"novo.rec"});
  ClManipulaDadosRec lido(Pasta() + QStringLiteral("pendrive/"), QStringLiteral("novo.rec"));
  ASSERT_TRUE(lido.AbreExistente()) << lido.GetErro().toStdString();
  DadosRec_qm101plus rec;
  ASSERT_TRUE(lido.Carrega_qm101plus(lido.GetIdPorNome(QStringLiteral("a")), rec));
  EXPECT_EQ(rec.setpoint, 42);
}

TEST_F(ArquivoNovoTest, AFileAnotherProgramMadeMeanwhileIsLeftAsItIsAndSaidSo) {
  auto db = Comeca();
  {
    QFile outro(Alvo());
    ASSERT_TRUE(outro.open(QIODevice::WriteOnly));
    outro.write("de outro programa");
  }
  EXPECT_FALSE(db->GravaArquivoNovo());
  EXPECT_EQ(db->GetErro().toStdString(),
            (NaoCriado() + "Outro programa criou um arquivo com este nome enquanto isso.").toStdString());
  EXPECT_EQ(NaPasta(), QStringList{"novo.rec"});
  QFile outro(Alvo());
  ASSERT_TRUE(outro.open(QIODevice::ReadOnly));
  EXPECT_EQ(outro.readAll(), "de outro programa");
}

// The file system refuses the content midway (as a full stick does): the
// reason is kept and nothing of the file stays.
TEST_F(ArquivoNovoTest, AWriteTheSystemRefusesLeavesNothing) {
  auto db = Comeca();
  rlimit antes{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
  const auto sinalAntes = std::signal(SIGXFSZ, SIG_IGN);
  rlimit pouco = antes;
  pouco.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &pouco), 0);
  const bool gravado = db->GravaArquivoNovo();
  setrlimit(RLIMIT_FSIZE, &antes);
  std::signal(SIGXFSZ, sinalAntes);
  EXPECT_FALSE(gravado);
  EXPECT_EQ(db->GetErro().toStdString(), (NaoCriado() + qt_error_string(EFBIG)).toStdString());
  EXPECT_EQ(NaPasta(), QStringList{});
}

// The cases above in a program of their own that meets its folders as a FAT
// stick.
TEST(ArquivoNovoPendriveTest, EveryCaseHoldsOnAFatStick) {
  if (qEnvironmentVariableIsSet(kComoPendrive)) GTEST_SKIP() << "runs the cases, not itself";
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  for (const char* nome : {"GTEST_SHARD_INDEX", "GTEST_TOTAL_SHARDS", "GTEST_OUTPUT"}) {
    ambiente.remove(QString::fromLatin1(nome));
  }
  ambiente.insert(QString::fromLatin1(kComoPendrive), QStringLiteral("1"));
  QProcess filho;
  filho.setProcessEnvironment(ambiente);
  filho.setProcessChannelMode(QProcess::MergedChannels);
  filho.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ArquivoNovoTest.*")});
  ASSERT_TRUE(filho.waitForFinished(120000)) << filho.errorString().toStdString();
  const QByteArray saida = filho.readAll();
  EXPECT_EQ(filho.exitStatus(), QProcess::NormalExit) << saida.toStdString();
  EXPECT_EQ(filho.exitCode(), 0) << saida.toStdString();
  EXPECT_TRUE(saida.contains("[  PASSED  ] 3 tests")) << saida.toStdString();
}

}  // namespace
}  // namespace recipedb::test
