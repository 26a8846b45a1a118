#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "platform/Clock.h"
#include "tests/support/TempDir.h"

// A clock that only moves when the code under test sleeps; `onSleep` lets a
// test act (for example release a lock) at a given moment.
struct FakeClock : platform::Clock {
  std::int64_t now = 1'000'000;
  std::vector<int> sleeps;
  std::function<void(std::int64_t)> onSleep;

  std::int64_t nowMs() override { return now; }
  void sleepMs(int ms) override {
    sleeps.push_back(ms);
    now += ms;
    if (onSleep) onSleep(now);
  }
};

// Puts a fake clock in place for the lifetime of the guard.
struct ClockGuard {
  FakeClock clock;
  ClockGuard() { platform::setClock(&clock); }
  ~ClockGuard() { platform::setClock(nullptr); }
};

// A server connected to its own database file and one query on it.
struct Connection {
  TvqSqliteServer server;
  std::unique_ptr<TvqSqliteQuery> query;

  explicit Connection(const QString& file) {
    EXPECT_TRUE(server.Connect(file)) << server.GetLastError().toStdString();
    query = std::make_unique<TvqSqliteQuery>(&server);
  }
  bool exec(const QString& sql) { return query->Exec(sql); }
  // The number of rows of a table, read through this connection.
  int count(const QString& table) {
    EXPECT_TRUE(exec("select count(*) as n from " + table));
    return query->FieldAsInteger("n");
  }
};

// A fresh database file in a temporary folder with one connection on it.
class SqliteTest : public ::testing::Test {
 protected:
  TempDir dir;
  QString file = dir.file("test.db");
  Connection db{file};
  TvqSqliteQuery& q = *db.query;

  void execAll(std::initializer_list<const char*> statements) {
    for (const char* sql : statements)
      ASSERT_TRUE(q.Exec(QString::fromUtf8(sql))) << sql << q.GetLastErrorDetail().toStdString();
  }
};

inline std::string str(const QString& s) {
  return s.toStdString();
}
