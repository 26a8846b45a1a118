/*
 * Checks how the updater turns its arguments and package key into a mode, a set of steps and a
 * data folder, and which files a whole run then migrates. The first tests call the deciding
 * functions alone, from tables of cases. The Run fixture builds real SQLite files in a temporary
 * folder, runs Execucao over a data and a program folder, and tells by a probe table which files
 * were migrated.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <set>

#include "frame/Language.h"
#include "platform/SpecialFolders.h"
#include "tests/support/PackageKey.h"
#include "tests/support/TempDir.h"
#include "tests/updater/Banco.h"
#include "updater/Execucao.h"
#include "updater/TForm1.h"

using namespace updater;

namespace {

// Mode and words are matched differently: a word counts even inside a longer argument, while
// client mode needs the whole argument, trimmed and in either case. "CLIENTS" thus gives the word
// Cliente but not the mode. Where both names stand, the first one decides.
struct CasoModo {
  QStringList argumentos;
  bool cliente;
  unsigned palavras;
};

TEST(CommandLine, ModeAndWordsAsTheArgumentsGiveThem) {
  const CasoModo casos[] = {
      {{}, false, Nenhuma},
      {{"server"}, false, Servidor},
      {{"CLIENT", "SERVER"}, true, Cliente | Servidor},
      {{"SERVER", "CLIENT"}, false, Cliente | Servidor},
      {{"  client "}, true, Cliente},
      {{"SERVERS"}, false, Servidor},
      {{"CLIENTS", "x"}, false, Cliente},
      {{"ostrel"}, false, Ostrel},
      {{"a", "Ostrel", "Client"}, true, Ostrel | Cliente},
      {{"SER", "VER"}, false, Nenhuma},
  };
  for (const CasoModo& caso : casos) {
    SCOPED_TRACE(caso.argumentos.join(QLatin1Char('|')).toStdString());
    EXPECT_EQ(ModoCliente(caso.argumentos), caso.cliente);
    EXPECT_EQ(PalavrasSelecionadas(caso.argumentos), caso.palavras);
  }
}

struct CasoNumeros {
  std::set<int> presentes;
  std::vector<int> migrados;
};

// Misses are counted over the whole scan from 1, not in a row: with 1, 3, 5 and 7 present, 2, 4
// and 6 miss, so the scan ends before 7 and gives 5, 3, 1.
TEST(NumberedDatabases, ScanStopsAtTheThirdMissAndTakesTheThreeHighest) {
  const CasoNumeros casos[] = {
      {{}, {}},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {10, 9, 8}},
      {{2, 5}, {2}},
      {{1, 3, 5, 7}, {5, 3, 1}},
      {{1}, {1}},
      {{4}, {}},
      {{1, 2, 4, 6, 7}, {7, 6, 4}},
  };
  for (const CasoNumeros& caso : casos) {
    EXPECT_EQ(NumerosDados([&](int n) { return caso.presentes.count(n) > 0; }), caso.migrados);
  }
}

TEST(DataFolder, ChosenByModeAndPackageKey) {
  TempDir temp;
  const QString comum = platform::specialFolder(platform::kCsidlCommonAppData);
  struct Caso {
    QByteArray chave;
    bool cliente;
    int idioma;
    QString pasta;
  };
  // DbPath counts only beside a valid Lang and outside client mode, and gets a closing slash; an
  // unknown or unreadable Lang falls back to language 1.
  const Caso casos[] = {
      {"", false, 1, comum + "/Brivant/Telvix/"},
      {"DbPath=/srv/dados\n", false, 1, comum + "/Brivant/Telvix/"},
      {"Lang=2\nDbPath=/srv/dados\n", false, 2, "/srv/dados/"},
      {"Lang=3\nDbPath=/srv/dados/\n", true, 3, comum + "/Brivant/TelvixRemote/"},
      {"Lang=4\n", false, 4, comum + "/Brivant/Telvix/"},
      {"Lang=9\n", false, 1, comum + "/Brivant/Telvix/"},
      {"Lang=x\nDbPath=/srv/dados\n", false, 1, comum + "/Brivant/Telvix/"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.chave.toStdString());
    ASSERT_TRUE(WritePackageKey(temp, caso.chave));
    const ChavePacote chave = LeChavePacote();
    EXPECT_EQ(chave.idioma, caso.idioma);
    EXPECT_EQ(PastaDados(caso.cliente, chave.pastaBanco), caso.pasta);
  }
}

// A data database that the migration has touched has the I/O-module table.
bool Migrado(const QString& arquivo) {
  // The fixture's files start with the instrument table alone, so this table can only come from
  // the migration.
  return banco::Coluna(arquivo, "select name from sqlite_master where name = 'modulo_io'", "name") ==
         QStringList{"modulo_io"};
}

class Run : public ::testing::Test {
 protected:
  QString Pasta(const QString& nome) {
    QDir(temp.path()).mkpath(nome);
    return temp.file(nome) + "/";
  }
  void CriaDados(const QString& arquivo) {
    ASSERT_TRUE(banco::Executa(arquivo, {"create table instrumentos (id smallint not null)"}));
  }
  void Executa(const QStringList& argumentos, int lang, const QString& dados, const QString& programa) {
    Language idioma(kTraducaoAtualizador, lang);
    Execucao(argumentos, programa, idioma, dados, QString::fromLatin1(platform::kSqliteEngineLibrary))
        .Executa();
  }
  TempDir temp;
  platform::ScopedRecordingSink sink;
};

TEST_F(Run, NumberedFilesTenToEightMigratedAndTheRestLeft) {
  const QString dados = Pasta("dados");
  for (int n = 1; n <= 10; ++n) CriaDados(dados + QStringLiteral("dados%1.db").arg(n));
  Executa({"SERVER"}, 1, dados, Pasta("programa"));
  // The scan passes 10 and ends at the misses 11, 12 and 13, which leaves 10, 9 and 8 as the three
  // highest.
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(Migrado(dados + QStringLiteral("dados%1.db").arg(n)), n >= 8) << n;
}

TEST_F(Run, FileNamesFollowTheLanguage) {
  const QString dados = Pasta("dados");
  for (const char* nome : {"data.db", "data2.db", "dados.db", "LogDatabase.db"}) CriaDados(dados + nome);
  Executa({"server"}, 2, dados, Pasta("programa"));
  EXPECT_TRUE(Migrado(dados + "data.db"));
  EXPECT_TRUE(Migrado(dados + "data2.db"));
  EXPECT_FALSE(Migrado(dados + "dados.db"));
  EXPECT_FALSE(Migrado(dados + "LogDatabase.db"));  // only for "OSTREL"
}

TEST_F(Run, WordsSelectTheirStepsInBothFolders) {
  const QString dados = Pasta("dados");
  const QString programa = Pasta("programa");
  for (const QString& pasta : {dados, programa}) {
    CriaDados(pasta + "LogDatabase.db");
    CriaDados(pasta + "dados.db");
  }
  // Found inside the longer argument, the word selects the log database alone, in the data and the
  // program folder alike.
  Executa({"xostrelx"}, 1, dados, programa);
  for (const QString& pasta : {dados, programa}) {
    EXPECT_TRUE(Migrado(pasta + "LogDatabase.db"));
    EXPECT_FALSE(Migrado(pasta + "dados.db"));
  }
}

TEST_F(Run, MissingFoldersAndFilesAreSkippedSilently) {
  Executa({"SERVER", "CLIENT", "OSTREL"}, 1, temp.file("nao-existe/"), temp.file("tambem-nao/"));
  Executa({"SERVER", "CLIENT", "OSTREL"}, 1, Pasta("vazia"), Pasta("programa"));
  EXPECT_TRUE(sink.messages.empty());
  // SQLite by default creates a missing file on opening it, so a run that opened without looking
  // first would leave one here.
  EXPECT_TRUE(QDir(temp.file("vazia")).isEmpty());
}

TEST_F(Run, MissingEngineEndsTheRunWithTheLoadMessage) {
  const QString dados = Pasta("dados");
  CriaDados(dados + "dados.db");
  Language idioma(kTraducaoAtualizador, 1);
  // Built outside EXPECT_THROW, so that only an exception from the run itself satisfies it.
  const Execucao execucao({"SERVER"}, Pasta("programa"), idioma, dados, "libsem-motor-aqui.so");
  EXPECT_THROW(execucao.Executa(), TvqSqliteError);
  EXPECT_FALSE(Migrado(dados + "dados.db"));
}

}  // namespace
