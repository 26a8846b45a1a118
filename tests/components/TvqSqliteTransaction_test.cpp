#include <QFile>

#include "tests/components/SqliteFixture.h"

namespace {
const char* const kExecFailed = "Não foi possível executar comando Sql.";
}

class Transactions : public SqliteTest {
 protected:
  void SetUp() override {
    execAll({"create table t (id integer primary key, v)", "insert into t values (1, 'a')"});
  }
  // Rows as another connection sees them.
  int committedRows() { return Connection(file).count("t"); }
};

TEST_F(Transactions, CommitAndRollbackWithoutTransactionDoNothing) {
  EXPECT_FALSE(q.InTransaction());
  EXPECT_TRUE(q.Commit());
  q.Rollback();
  EXPECT_FALSE(q.InTransaction());
  EXPECT_TRUE(q.GetLastError().isEmpty());
}

TEST_F(Transactions, CommitMakesTheRowsVisible) {
  ASSERT_TRUE(q.BeginTransaction());
  EXPECT_TRUE(q.InTransaction());
  EXPECT_TRUE(q.BeginTransaction()) << "a second begin keeps the open transaction";
  ASSERT_TRUE(q.Exec("insert into t values (2, 'b')"));
  EXPECT_EQ(committedRows(), 1);
  EXPECT_TRUE(q.Commit());
  EXPECT_FALSE(q.InTransaction());
  EXPECT_EQ(committedRows(), 2);
}

TEST_F(Transactions, RollbackDiscardsTheRows) {
  ASSERT_TRUE(q.BeginTransaction());
  ASSERT_TRUE(q.Exec("insert into t values (2, 'b')"));
  q.Rollback();
  EXPECT_FALSE(q.InTransaction());
  EXPECT_EQ(db.count("t"), 1);
}

// A step of a transaction that fails is undone alone: the rows before it
// stay, its later statements find no transaction until it ends, and the
// transaction then goes on to its commit.
TEST_F(Transactions, AFailedStepIsUndoneAloneAndTheTransactionGoesOn) {
  ASSERT_TRUE(q.BeginTransaction());
  ASSERT_TRUE(q.BeginStep());
  ASSERT_TRUE(q.Exec("insert into t values (2, 'b')"));
  EXPECT_TRUE(q.EndStep());
  ASSERT_TRUE(q.BeginStep());
  ASSERT_TRUE(q.Exec("insert into t values (3, 'c')"));
  EXPECT_FALSE(q.Exec("insert into t values (1, 'dup')"));
  EXPECT_EQ(str(q.GetLastErrorDetail()),
            "insert into t values (1, 'dup') (1555) \nUNIQUE constraint failed: t.id");
  EXPECT_FALSE(q.InTransaction());
  q.Rollback();  // the step's own code undoing it again finds it undone
  EXPECT_FALSE(q.EndStep());
  EXPECT_EQ(str(q.GetLastErrorDetail()),
            "insert into t values (1, 'dup') (1555) \nUNIQUE constraint failed: t.id");
  EXPECT_TRUE(q.InTransaction());
  ASSERT_TRUE(q.BeginStep());
  ASSERT_TRUE(q.Exec("insert into t values (4, 'd')"));
  q.Rollback();
  EXPECT_FALSE(q.EndStep());
  ASSERT_TRUE(q.Exec("insert into t values (5, 'e')"));
  EXPECT_EQ(committedRows(), 1);
  EXPECT_TRUE(q.Commit());
  ASSERT_TRUE(q.Exec("select group_concat(id) as ids from (select id from t order by id)"));
  EXPECT_EQ(str(q.FieldAsString("ids")), "1,2,5");
}

// The engine may undo the whole transaction by itself inside a step: the
// transaction is gone then, and its commit cannot report success.
TEST_F(Transactions, AStepWhoseTransactionTheEngineUndoesEndsIt) {
  execAll({"create trigger desfaz before insert on t when new.v = 'x' begin select raise(rollback, 'cheio'); end"});
  ASSERT_TRUE(q.BeginTransaction());
  ASSERT_TRUE(q.Exec("insert into t values (2, 'b')"));
  ASSERT_TRUE(q.BeginStep());
  EXPECT_FALSE(q.Exec("insert into t values (3, 'x')"));
  EXPECT_TRUE(q.GetLastErrorDetail().contains("cheio")) << str(q.GetLastErrorDetail());
  EXPECT_FALSE(q.InTransaction());
  EXPECT_FALSE(q.EndStep());
  EXPECT_FALSE(q.InTransaction());
  EXPECT_FALSE(q.BeginStep());
  EXPECT_FALSE(q.Commit());
  EXPECT_EQ(db.count("t"), 1);
}

TEST_F(Transactions, AStepNeedsAnOpenTransaction) {
  EXPECT_FALSE(q.BeginStep());
  EXPECT_FALSE(q.EndStep());
  ASSERT_TRUE(q.Exec("insert into t values (2, 'b')"));
  EXPECT_EQ(committedRows(), 2);
}

TEST_F(Transactions, DeletingTheQueryCommitsAnOpenTransaction) {
  auto other = std::make_unique<TvqSqliteQuery>(&db.server);
  ASSERT_TRUE(other->BeginTransaction());
  ASSERT_TRUE(other->Exec("insert into t values (2, 'b')"));
  other.reset();
  EXPECT_EQ(committedRows(), 2);
}

TEST_F(Transactions, PrepareFailureRollsBackAndCommitReportsIt) {
  ASSERT_TRUE(q.BeginTransaction());
  ASSERT_TRUE(q.Exec("insert into t values (2, 'b')"));
  EXPECT_FALSE(q.Exec("insert into receitas_qm101plu values (1)"));
  EXPECT_EQ(str(q.GetLastError()), kExecFailed);
  EXPECT_EQ(str(q.GetLastErrorDetail()),
            "insert into receitas_qm101plu values (1) (1) \nno such table: receitas_qm101plu");
  EXPECT_FALSE(q.InTransaction());
  EXPECT_EQ(db.count("t"), 1) << "the row before the failure is rolled back";
  EXPECT_FALSE(q.Commit()) << "the transaction was lost: commit cannot report success";
  EXPECT_TRUE(q.Commit()) << "after that nothing is open";
}

// The roll-back keeps the failed statement's own error, not the clean-up's
// repetition of it.
TEST_F(Transactions, StepFailureKeepsTheStatementsOwnError) {
  ASSERT_TRUE(q.BeginTransaction());
  ASSERT_TRUE(q.Exec("insert into t values (2, 'b')"));
  EXPECT_FALSE(q.Exec("insert into t values (1, 'dup')"));
  EXPECT_EQ(str(q.GetLastError()), kExecFailed);
  EXPECT_EQ(str(q.GetLastErrorDetail()),
            "insert into t values (1, 'dup') (1555) \nUNIQUE constraint failed: t.id");
  EXPECT_FALSE(q.InTransaction());
  q.Rollback();  // the caller's own rollback finds nothing open
  EXPECT_TRUE(q.Commit());
  EXPECT_EQ(db.count("t"), 1);
}

// Without a transaction the failed statement's error stays too: the next
// statement's clean-up has nothing left to report.
TEST_F(Transactions, StepFailureOutsideATransactionLeavesNothingForTheNextCleanUp) {
  EXPECT_FALSE(q.Exec("insert into t values (1, 'dup')"));
  EXPECT_EQ(str(q.GetLastErrorDetail()),
            "insert into t values (1, 'dup') (1555) \nUNIQUE constraint failed: t.id");
  q.Finalize();
  EXPECT_EQ(str(q.GetLastError()), kExecFailed);
  ASSERT_TRUE(q.Exec("select id from t"));
  EXPECT_EQ(q.FieldAsInteger("id"), 1);
}

TEST_F(Transactions, StatementsAfterAFailureRunOnTheirOwnButCommitStillFails) {
  ASSERT_TRUE(q.BeginTransaction());
  EXPECT_FALSE(q.Exec("insert into t values (1, 'dup')"));
  ASSERT_TRUE(q.Exec("insert into t values (3, 'c')"));
  EXPECT_FALSE(q.Commit());
  EXPECT_EQ(committedRows(), 2);
}

TEST_F(Transactions, FailedBeginIsReportedAndCommitFails) {
  TvqSqliteQuery other(&db.server);
  ASSERT_TRUE(q.BeginTransaction());
  EXPECT_FALSE(other.BeginTransaction());  // one connection, one transaction
  EXPECT_EQ(str(other.GetLastErrorDetail()),
            "BEGIN IMMEDIATE TRANSACTION (1) \ncannot start a transaction within a transaction");
  EXPECT_FALSE(other.InTransaction());
  EXPECT_FALSE(other.Commit());
  EXPECT_TRUE(q.Commit());
}

TEST_F(Transactions, FailedCommitRollsBackAndAnswersFalse) {
  execAll({"PRAGMA foreign_keys = ON",
           "create table child (id integer, parent integer references t(id) deferrable initially deferred)"});
  ASSERT_TRUE(q.BeginTransaction());
  ASSERT_TRUE(q.Exec("insert into t values (2, 'b')"));
  ASSERT_TRUE(q.Exec("insert into child values (1, 99)"));  // checked only at commit
  EXPECT_FALSE(q.Commit());
  EXPECT_EQ(str(q.GetLastError()), kExecFailed);
  EXPECT_EQ(str(q.GetLastErrorDetail()), "COMMIT (787) \nFOREIGN KEY constraint failed");
  EXPECT_FALSE(q.InTransaction());
  EXPECT_EQ(committedRows(), 1);
  EXPECT_EQ(db.count("child"), 0);
}

// A second connection holds the database; the replaced clock makes the
// 30-second waits run at once.
class Waits : public SqliteTest {
 protected:
  void SetUp() override { execAll({"create table t (id integer primary key)"}); }
  ClockGuard time;
  FakeClock& clock = time.clock;
  Connection holder{file};
};

TEST_F(Waits, WriteWaitsForTheLockUpToItsBound) {
  ASSERT_TRUE(holder.exec("BEGIN IMMEDIATE"));
  const auto start = clock.now;
  EXPECT_FALSE(q.Exec("insert into t values (1)"));
  EXPECT_GE(clock.now - start, 30000);
  EXPECT_LT(clock.now - start, 30010);
  ASSERT_FALSE(clock.sleeps.empty());
  for (int ms : clock.sleeps) EXPECT_GE(ms, 1) << "never spins";
  EXPECT_EQ(str(q.GetLastError()), kExecFailed);
  EXPECT_EQ(str(q.GetLastErrorDetail()), "insert into t values (1) (5) \ndatabase is locked");
}

TEST_F(Waits, WriteGoesOnOnceTheLockIsReleased) {
  ASSERT_TRUE(holder.exec("BEGIN IMMEDIATE"));
  const auto start = clock.now;
  bool released = false;
  clock.onSleep = [&](std::int64_t now) {
    if (now - start >= 1000 && !released) released = holder.exec("COMMIT");
  };
  EXPECT_TRUE(q.Exec("insert into t values (1)")) << str(q.GetLastErrorDetail());
  EXPECT_GE(clock.now - start, 1000);
  EXPECT_LT(clock.now - start, 2000);
  EXPECT_EQ(db.count("t"), 1);
}

// A transaction takes the write lock at its begin: another connection that
// would write meanwhile waits for it.
TEST_F(Waits, ATransactionHoldsTheWriteLockFromItsBegin) {
  ASSERT_TRUE(q.BeginTransaction());
  const auto start = clock.now;
  EXPECT_FALSE(holder.exec("BEGIN IMMEDIATE"));
  EXPECT_GE(clock.now - start, 30000);
  EXPECT_TRUE(q.Commit());
}

TEST_F(Waits, PrepareRetriesEvery150MsUpToItsBound) {
  ASSERT_TRUE(holder.exec("BEGIN EXCLUSIVE"));
  Connection fresh(file);  // has not read the schema yet, so preparing needs the file
  const auto start = clock.now;
  EXPECT_FALSE(fresh.exec("select * from t"));
  EXPECT_GE(clock.now - start, 30000);
  EXPECT_LE(clock.now - start, 30150);
  ASSERT_FALSE(clock.sleeps.empty());
  for (int ms : clock.sleeps) EXPECT_EQ(ms, 150);
  EXPECT_EQ(str(fresh.query->GetLastErrorDetail()), "select * from t (5) \ndatabase is locked");
}

TEST_F(Waits, CommitWaitsForReadersAndRollsBackAfterTheBound) {
  ASSERT_TRUE(holder.exec("insert into t values (1)"));
  ASSERT_TRUE(holder.exec("insert into t values (2)"));
  ASSERT_TRUE(holder.exec("select * from t"));  // a reader stays on its first row
  ASSERT_TRUE(q.BeginTransaction());
  ASSERT_TRUE(q.Exec("insert into t values (3)"));
  const auto start = clock.now;
  EXPECT_FALSE(q.Commit());
  EXPECT_GE(clock.now - start, 30000);
  EXPECT_TRUE(q.GetLastErrorDetail().startsWith("COMMIT (5) ")) << str(q.GetLastErrorDetail());
  EXPECT_FALSE(q.InTransaction());
  holder.query->Finalize();
  EXPECT_EQ(holder.count("t"), 2);
}

// The query's flag says a transaction is open while the engine has none (a
// second query on the same connection ended it), so ROLLBACK itself fails.
class FailingRollback : public ::testing::Test {
 protected:
  TempDir dir;
  QString log = dir.file("sql.log");
  TvqSqliteServer server{log};
  std::unique_ptr<TvqSqliteQuery> q, other;

  void SetUp() override {
    ASSERT_TRUE(server.Connect(dir.file("x.db")));
    q = std::make_unique<TvqSqliteQuery>(&server);
    other = std::make_unique<TvqSqliteQuery>(&server);
    ASSERT_TRUE(q->Exec("create table t (a)"));
    ASSERT_TRUE(q->BeginTransaction());
    ASSERT_TRUE(other->Exec("COMMIT"));
  }
  int rollbacksRun() {
    QFile file(log);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll()).count("> ROLLBACK\n");
  }
};

// The failed statement's error stays the one kept: it says what went wrong.
TEST_F(FailingRollback, AfterAFailedStatementIsTriedOnce) {
  EXPECT_FALSE(q->Exec("insert into nowhere values (1)"));
  EXPECT_EQ(rollbacksRun(), 1);
  EXPECT_EQ(str(q->GetLastErrorDetail()), "insert into nowhere values (1) (1) \nno such table: nowhere");
  EXPECT_FALSE(q->InTransaction());
  EXPECT_FALSE(q->Commit());
  EXPECT_EQ(rollbacksRun(), 1);
}

TEST_F(FailingRollback, CalledByTheCallerIsTriedOnceAndCommitFails) {
  q->Rollback();
  EXPECT_EQ(rollbacksRun(), 1);
  EXPECT_FALSE(q->InTransaction());
  EXPECT_FALSE(q->Commit());
}
