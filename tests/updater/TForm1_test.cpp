/*
 * Runs the updater window for real, from construction until it hides, with its own timer and a
 * live event loop. Each test builds a TForm1 from a list of words and a program folder, shows it
 * and waits on its visibility. A run without trouble ends with the window gone and the recording
 * sink empty, while a missing engine leaves one message and a window that waits for the user. The
 * fixture makes the folders and holds the sink that the tests read afterwards.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include "platform/SpecialFolders.h"
#include "tests/support/PackageKey.h"
#include "tests/support/TempDir.h"
#include "tests/updater/Banco.h"
#include "updater/TForm1.h"

namespace {

class Window : public ::testing::Test {
 protected:
  // The server data folder of the package, with a data database in it.
  QString PastaComDados() {
    const QString pasta = platform::specialFolder(platform::kCsidlCommonAppData) + "/Brivant/Telvix/";
    QDir().mkpath(pasta);
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value; a failed setup is reported and the test goes on.
    EXPECT_TRUE(banco::Executa(pasta + "dados.db", {"create table instrumentos (id smallint not null)"}));
    return pasta;
  }
  QString Programa() {
    QDir().mkpath(temp.file("programa"));
    return temp.file("programa") + "/";
  }
  TempDir temp;
  platform::ScopedRecordingSink sink;
};

struct CasoIdioma {
  int lang;
  const char* titulo;
  const char* status;
};

TEST_F(Window, TranslatesItselfRunsOnceAfterTheTimerAndCloses) {
  const CasoIdioma casos[] = {
      {1, "Banco de Dados", "Atualizando banco de dados... Aguarde."},
      {2, "Database", "Please wait. Updating database..."},
      {4, "Banque de Données", "Mise à jour de la banque de données en cours..."},
  };
  for (const CasoIdioma& caso : casos) {
    // Written before the window is built, because the language code is read back right after
    // construction, before show().
    ASSERT_TRUE(WritePackageLanguage(temp, caso.lang));
    TForm1 janela({"OSTREL"}, Programa());
    EXPECT_EQ(janela.codigoIdioma(), caso.lang);
    EXPECT_EQ(janela.tmInicia->interval(), 200);
    EXPECT_TRUE(janela.tmInicia->isActive());
    EXPECT_EQ(janela.size(), QSize(409, 73));
    EXPECT_TRUE(janela.windowFlags() & Qt::FramelessWindowHint);
    janela.show();
    EXPECT_EQ(janela.windowTitle(), QString::fromUtf8(caso.titulo));
    EXPECT_EQ(janela.lblStatus->text(), QString::fromUtf8(caso.status));
    // The wait runs the event loop, without which the 200 ms timer could not fire.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !janela.isVisible(); }, 5000));
    EXPECT_FALSE(janela.tmInicia->isActive());
  }
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(Window, ServerWordMigratesTheDataFolder) {
  const QString pasta = PastaComDados();
  TForm1 janela({"server"}, Programa());
  EXPECT_EQ(janela.pasta(), pasta);
  janela.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !janela.isVisible(); }, 10000));
  // PastaComDados creates only the table instrumentos, so finding modulo_io here shows that the
  // run changed this very file.
  EXPECT_EQ(banco::Coluna(pasta + "dados.db",
                          "select count(*) as n from sqlite_master where name = 'modulo_io'", "n"),
            QStringList{"1"});
}

TEST_F(Window, MissingEngineShowsItsMessageAndTheWindowStaysOpenUntilTheUserClosesIt) {
  PastaComDados();
  const std::function<void(TForm1&)> fechamentos[] = {
      [](TForm1& janela) { QTest::mouseClick(janela.btnFechar, Qt::LeftButton); },
      [](TForm1& janela) { QTest::keyClick(&janela, Qt::Key_Escape); },
  };
  for (const auto& fecha : fechamentos) {
    // The sink lives as long as the fixture, so without this the second pass would count two
    // messages where one is expected.
    sink.messages.clear();
    TForm1 janela({"SERVER"}, Programa(), "libsem-motor-aqui.so");
    janela.show();
    EXPECT_FALSE(janela.btnFechar->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sink.messages.empty(); }, 5000));
    // Gives a late close or a second message time to turn up before the checks.
    QTest::qWait(300);
    EXPECT_TRUE(janela.isVisible());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Não foi possível carregar o arquivo 'libsem-motor-aqui.so'");
    EXPECT_EQ(sink.messages[0].caption, "Data Updater");
    EXPECT_TRUE(janela.btnFechar->isVisible());
    fecha(janela);
    EXPECT_FALSE(janela.isVisible());
  }
}

TEST_F(Window, WhileTheRunIsAheadEscDoesNotCloseTheWindow) {
  TForm1 janela({"OSTREL"}, Programa());
  janela.show();
  QTest::keyClick(&janela, Qt::Key_Escape);
  EXPECT_TRUE(janela.isVisible());
  EXPECT_FALSE(janela.btnFechar->isVisible());
  // The ignored key must not stop the run either: the window still closes by itself.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !janela.isVisible(); }, 5000));
  EXPECT_TRUE(sink.messages.empty());
}

}  // namespace
