#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

#include "platform/SpecialFolders.h"
#include "tests/support/TempDir.h"
#include "tests/updater/Banco.h"

namespace {

// Runs the program with the temporary folders as its settings and data homes.
int Executa(const QStringList& argumentos) {
  QProcess programa;
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert("QT_QPA_PLATFORM", "offscreen");
  programa.setProcessEnvironment(ambiente);
  programa.start(QStringLiteral(UPDATER_PROGRAM), argumentos);
  if (!programa.waitForFinished(60000)) {
    programa.kill();
    programa.waitForFinished();
    return -1;
  }
  return programa.exitStatus() == QProcess::NormalExit ? programa.exitCode() : -2;
}

TEST(Program, EndsByItselfAfterItsRun) {
  TempDir temp;
  const QString pasta = platform::specialFolder(platform::kCsidlCommonAppData) + "/Brivant/Telvix/";
  QDir().mkpath(pasta);
  // A run that shows no message box, which would wait for a click.
  ASSERT_TRUE(banco::Executa(pasta + "dados.db", {"create table instrumentos (id smallint not null)",
                                                  "create table mod_teste (id smallint, s1 smallint)"}));
  EXPECT_EQ(Executa({}), 0);
  EXPECT_EQ(banco::LeEsquema(pasta + "dados.db").size(), 2);
  EXPECT_EQ(Executa({"-platform", "xcb", "SERVER"}), 0);  // no argument reaches the toolkit
  EXPECT_EQ(banco::LeEsquema(pasta + "dados.db").size(), 44);
}

}  // namespace
