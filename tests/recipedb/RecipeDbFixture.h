#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "frame/TdmGlobal.h"
#include "platform/Clock.h"
#include "platform/MessageSink.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "tests/support/TempDir.h"

namespace recipedb::test {

// A clock whose sleeps pass at once, so that the 30-second waits of a busy
// database end without waiting; `onSleep` lets another connection act at a
// given moment of a wait.
class FakeClock : public platform::Clock {
 public:
  std::int64_t nowMs() override { return now; }
  void sleepMs(int ms) override {
    now += ms;
    if (onSleep) onSleep(now);
  }
  std::int64_t now = 0;
  std::function<void(std::int64_t)> onSleep;
};

// A second connection on a database file, for looking at it from outside and
// for putting faults in place.
class RawDb {
 public:
  explicit RawDb(const QString& path);
  ~RawDb();
  bool Exec(const QString& statement);
  // The first column of every row of a select, as text.
  QStringList Column(const QString& statement);
  // The first column of the first row, as text ("" without a row).
  QString Value(const QString& statement);
  TvqSqliteQuery& Query() { return *query_; }

 private:
  TvqSqliteServer server_;
  std::unique_ptr<TvqSqliteQuery> query_;
};

// A temporary data folder, the global data module (language and error display),
// a recording message sink and a fake clock.
class RecipeDbTest : public ::testing::Test {
 protected:
  RecipeDbTest();
  ~RecipeDbTest() override;

  // A recipe database object on `nome` in the temporary folder, opened; as
  // a file from elsewhere (see ComoAlheio) while the environment names
  // kComoAlheio.
  std::unique_ptr<ClManipulaDadosRec> Abre(const QString& nome = QStringLiteral("receitas.cfg"));
  // The recipe file `nome`, made when missing, opened for writing as the
  // program opens a file from elsewhere: checked and isolated from its code.
  std::unique_ptr<ClManipulaDadosRec> ComoAlheio(const QString& nome = QStringLiteral("receitas.cfg"));
  static constexpr const char* kComoAlheio = "NEXILO_RECEITAS_COMO_ALHEIAS";
  QString Caminho(const QString& nome = QStringLiteral("receitas.cfg")) const { return dir.file(nome); }
  QString Pasta() const { return dir.path() + QLatin1Char('/'); }
  // Texts of the error boxes shown so far.
  QStringList Mostrados() const;

  TempDir dir;
  std::unique_ptr<TdmGlobal> global;
  platform::ScopedRecordingSink sink;
  FakeClock fakeClock;
};

// While it lives, the catalogue of a file from elsewhere is read but not
// compared, and its structure is not checked (see
// ClManipulaDadosRec::DispensaConferencia): what the connection itself runs
// of the file shows, and the opening leaves in the engine's cache only the
// pages it read for that.
struct SemConferencia {
  bool anterior = ClManipulaDadosRec::DispensaConferencia(true);
  ~SemConferencia() { ClManipulaDadosRec::DispensaConferencia(anterior); }
};

}  // namespace recipedb::test
