/*
 * Statements run through a TvqSqliteQuery, and the tests check what it lets a caller read
 * afterwards. Exec leaves the query on the first row, Next moves it on, Eof tells that no row is
 * current, and the FieldAs calls look a column up by name in the current row. A failure leaves a
 * general text and a detail, and a column whose text is no integer raises a separate field error.
 * The fixture's q is the query under test, while execAll prepares tables and db counts what was
 * really stored.
 */
#include <QBuffer>
#include <atomic>
#include <thread>

#include "components/TvqCreateSql.h"
#include "tests/components/SqliteFixture.h"

namespace {
// Every failed Exec gives this same text; what went wrong is told only by GetLastErrorDetail.
const char* const kExecFailed = "Não foi possível executar comando Sql.";
}

// Ten rows whose column v covers the kinds of value a column can hold. It is declared without a
// type, so SQLite stores each value as it was written: '12' stays a text, 2.0 a real and x'00ff' a
// blob. Giving v a type would convert some of them and change what the tests below read.
class QueryRows : public SqliteTest {
 protected:
  void SetUp() override {
    execAll({"create table t (id integer primary key, nome varchar(50), v)",
             "insert into t values (1, 'um', 10)", "insert into t values (2, 'dois', '12')",
             "insert into t values (3, 'três', 1.5)", "insert into t values (4, null, x'00ff')",
             "insert into t values (5, 'cinco', 4294967296)", "insert into t values (6, 'seis', 'doze')",
             "insert into t values (7, 'sete', -2147483648)", "insert into t values (8, 'oito', '+7')",
             "insert into t values (9, 'nove', ' 7')", "insert into t values (10, '', 2.0)"});
  }
  // Exec already stands on the row when this returns, so a caller reads columns without calling
  // Next.
  void selectRow(int id) { ASSERT_TRUE(q.Exec("select * from t where id=" + QString::number(id))); }
};

TEST_F(QueryRows, ReadsEveryRowInOrder) {
  ASSERT_TRUE(q.Exec("select id, nome from t where id <= 3 order by id"));
  QStringList names;
  // The body reads before the first Next, because Exec has already stepped to row 1.
  for (; !q.Eof(); q.Next()) names << QString::number(q.FieldAsInteger("id")) + q.FieldAsString("nome");
  EXPECT_EQ(names, (QStringList{"1um", "2dois", "3três"}));
  q.Next();  // past the end stays at the end
  EXPECT_TRUE(q.Eof());
}

// A row whose step fails ends the rows with the statement's error, so that a
// reader can tell it from the end.
TEST_F(QueryRows, FailingStepOfALaterRowIsAnError) {
  // For id 3 the argument of abs is 0 - 9223372036854775807 - 1, the lowest 64-bit integer, whose
  // positive counterpart does not fit, so the engine fails on that row. Rows 1 and 2 take the else
  // branch and read normally, which puts the failure in Next and not in Exec.
  ASSERT_TRUE(
      q.Exec("select case when id = 3 then abs(id * 0 - 9223372036854775807 - 1) else id end as v from t"));
  EXPECT_EQ(q.FieldAsInteger("v"), 1);
  EXPECT_TRUE(q.Next());
  EXPECT_EQ(q.FieldAsInteger("v"), 2);
  // Next answers false for a failed step, not for the end: Eof is true in both cases, so a reader
  // has to look at this result to tell them apart.
  EXPECT_FALSE(q.Next());
  EXPECT_TRUE(q.Eof());
  EXPECT_EQ(str(q.GetLastError()), kExecFailed);
  EXPECT_TRUE(q.GetLastErrorDetail().endsWith("(1) \ninteger overflow")) << str(q.GetLastErrorDetail());
  EXPECT_TRUE(q.Next()) << "after the failure there is nothing left to step";
  EXPECT_TRUE(q.Eof());
}

// An integer is a text that is one in full and fits 32 bits: "+7" passes, " 7" and "1.5" do not. A
// null, a blob, an empty text and an absent column are no error and read as 0. The integer field
// is the value expected from both forms of FieldAsInteger, and isInteger is the answer of the form
// that takes a variable.
TEST_F(QueryRows, ColumnsReadAsTextAndInteger) {
  struct Case {
    int id;
    const char* column;
    const char* text;
    int integer;
    bool isInteger;
  };
  const Case cases[] = {
      {1, "v", "10", 10, true},         {2, "v", "12", 12, true},  // a text that holds an integer
      {3, "v", "1.5", 0, false},        {4, "v", "", 0, true},     // blob
      {4, "nome", "", 0, true},                                    // null
      {5, "v", "4294967296", 0, false},                            // beyond 32 bits
      {6, "v", "doze", 0, false},       {7, "v", "-2147483648", INT32_MIN, true},
      {8, "v", "+7", 7, true},          {9, "v", " 7", 0, false},
      {10, "v", "2", 2, true},          {10, "nome", "", 0, true},
      {1, "NOME", "um", 0, false},  // letter case does not count
      {1, "nome ", "", 0, true},    // a trailing blank does
      {1, "absent", "", 0, true},
  };
  for (const Case& c : cases) {
    selectRow(c.id);
    const std::string where = std::to_string(c.id) + " " + c.column;
    EXPECT_EQ(str(q.FieldAsString(c.column)), c.text) << where;
    // Starting from -99 shows that the call sets the variable to 0 even when it answers false.
    int value = -99;
    EXPECT_EQ(q.FieldAsInteger(c.column, value), c.isInteger) << where;
    EXPECT_EQ(value, c.integer) << where;
    EXPECT_EQ(q.FieldAsInteger(c.column), c.integer) << where;
    // The field error can be compared per case because selectRow runs a new statement, which
    // clears the error of the case before.
    EXPECT_EQ(q.HasFieldError(), !c.isInteger) << where;
  }
}

// The error is kept across reads so that a caller can read a whole row and ask once at the end
// whether some column was bad.
TEST_F(QueryRows, TextThatIsNoIntegerKeepsItsErrorUntilTheNextStatement) {
  selectRow(6);
  EXPECT_EQ(q.FieldAsInteger("id"), 6);
  EXPECT_FALSE(q.HasFieldError());
  EXPECT_EQ(q.FieldAsInteger("v"), 0);
  EXPECT_TRUE(q.HasFieldError());
  EXPECT_EQ(str(q.GetLastError()), "'doze' não é um valor inteiro válido");
  // For a field error the detail is the statement followed by the column's name in parentheses,
  // with no engine code.
  EXPECT_EQ(str(q.GetLastErrorDetail()), "select * from t where id=6 (v)");
  EXPECT_EQ(q.FieldAsInteger("id"), 6);
  EXPECT_TRUE(q.HasFieldError()) << "a later good read does not clear it";
  selectRow(1);
  EXPECT_FALSE(q.HasFieldError());
}

// Another connection changes the table between two reads: the second read's
// columns are the table's new ones, found by their names.
TEST_F(QueryRows, ColumnsFollowASchemaThatAnotherConnectionChanged) {
  execAll({"create table m (a integer, b integer, c integer)", "insert into m values (1, 2, 3)"});
  ASSERT_TRUE(q.Exec("select * from m"));
  EXPECT_EQ(q.FieldAsInteger("c"), 3);
  // Ending the select first means this connection has no read open while the other one alters the
  // table.
  q.Finalize();
  Connection outra(file);
  ASSERT_TRUE(outra.exec("alter table m drop column b"));
  ASSERT_TRUE(outra.exec("alter table m rename column a to z"));
  ASSERT_TRUE(q.Exec("select * from m"));
  // The table is now (z, c), so c has moved from the third place to the second. A position
  // remembered from the first read would miss it, and the names a and b, which are gone, read as
  // empty.
  EXPECT_EQ(q.FieldAsString("c"), "3");
  EXPECT_EQ(q.FieldAsString("z"), "1");
  EXPECT_EQ(q.FieldAsString("a"), "");
  EXPECT_EQ(q.FieldAsString("b"), "");
}

TEST_F(QueryRows, NoRowsMeansEofAndEmptyColumns) {
  ASSERT_TRUE(q.Exec("select * from t where id = 99"));
  EXPECT_TRUE(q.Eof());
  EXPECT_EQ(str(q.FieldAsString("nome")), "");
  EXPECT_EQ(q.FieldAsInteger("id"), 0);
}

// An aggregate without GROUP BY gives one row even for an empty table, so Eof is false here and
// cannot be used to detect that the table is empty.
TEST_F(QueryRows, MaxOfAnEmptyTableIsNullAndReadsAsZero) {
  execAll({"create table e (id integer)"});
  ASSERT_TRUE(q.Exec("Select max(id) as maxid from e;"));
  EXPECT_FALSE(q.Eof());
  EXPECT_EQ(q.FieldAsInteger("MAXID"), 0);
  EXPECT_EQ(str(q.FieldAsString("maxid")), "");
  ASSERT_TRUE(q.Exec("Select max(id) as maxid from t;"));
  EXPECT_EQ(q.FieldAsInteger("MaxId"), 10);
}

TEST_F(QueryRows, RowStatementsAreFoundByWordInAnyLetterCase) {
  const char* const rowStatements[] = {"SELECT count(*) as n FROM t", "select count(*) as n from t",
                                       "SeLeCt count(*) as n fRoM t", "pragma user_version"};
  for (const char* sql : rowStatements) {
    ASSERT_TRUE(q.Exec(sql)) << sql;
    EXPECT_FALSE(q.Eof()) << sql;
    EXPECT_FALSE(q.FieldAsString(sql[0] == 'p' ? "user_version" : "n").isEmpty()) << sql;
  }
  // A quoted "select" makes a row statement too: it runs and collects no columns.
  ASSERT_TRUE(q.Exec("insert into t (id, nome) values (20, 'select')"));
  EXPECT_TRUE(q.Eof());
  EXPECT_EQ(db.count("t where nome = 'select'"), 1);
}

// Both earlier statements leave a current row, the insert through its RETURNING clause. The failed
// one must drop that row, or a caller that ignored the result would read old data.
TEST_F(QueryRows, AFailedStatementLeavesNoCurrentRow) {
  const char* const previous[] = {"select * from t", "insert into t (id) values (50) returning id"};
  for (const char* sql : previous) {
    ASSERT_TRUE(q.Exec(sql)) << sql;
    EXPECT_FALSE(q.Eof()) << sql;
    EXPECT_FALSE(q.Exec("select * from nowhere"));
    EXPECT_TRUE(q.Eof()) << sql;
  }
}

// Only a row statement keeps its columns, so a RETURNING clause shows which
// statements count as row statements.
TEST_F(QueryRows, RowStatementsAreTheOnesThatNameTheWord) {
  struct Case {
    const char* value;
    const char* id;
  };
  // The word counts wherever it stands in the statement and in any letter case, even inside
  // xSELECTx. The last three values differ from it by a missing letter, an accent or a blank, so
  // their returned id is not kept and reads as empty.
  const Case cases[] = {{"select", "21"}, {"PrAgMa", "22"}, {"xSELECTx", "23"},
                        {"selec", ""},    {"sélect", ""},   {"pragm a", ""}};
  int id = 20;
  for (const Case& c : cases) {
    const QString sql =
        QString("insert into t (id, nome) values (%1, '%2') returning id").arg(++id).arg(c.value);
    ASSERT_TRUE(q.Exec(sql)) << c.value;
    EXPECT_EQ(str(q.FieldAsString("id")), c.id) << c.value;
  }
  // All six inserts were stored, whether or not their columns were kept; the fixture's own ids end
  // at 10.
  EXPECT_EQ(db.count("t where id > 20"), 6);
}

TEST_F(QueryRows, NonRowStatementsLeaveNoColumns) {
  // A row is selected first so that there are columns the update could wrongly leave behind.
  selectRow(1);
  ASSERT_TRUE(q.Exec("update t set v = 11 where id = 1"));
  EXPECT_TRUE(q.Eof());
  EXPECT_EQ(str(q.FieldAsString("v")), "");
}

TEST_F(QueryRows, FinalizeLeavesNoCurrentRow) {
  selectRow(1);
  q.Finalize();
  EXPECT_TRUE(q.Eof());
  EXPECT_EQ(str(q.FieldAsString("nome")), "");
  // Next and a second Finalize on an ended query do nothing, so callers need not track whether it
  // was ended.
  q.Next();
  EXPECT_TRUE(q.Eof());
  q.Finalize();  // nothing left to end
}

// Names are looked up row after row in any order, by the same texts or by
// copies; a name that two columns share always reads the first of them.
TEST_F(SqliteTest, ColumnLookupFindsTheFirstMatchOnEveryRow) {
  const QString a = QStringLiteral("a"), upperA = QStringLiteral("A"), b = QStringLiteral("b");
  struct Read {
    QString name;
    int first;  // row 1; row 2 reads 3 more, or 0 without a column
  };
  // The orders vary which name is asked for first, and QString("a") is a separate copy of the
  // text. A lookup that relied on the order of the previous row, or on being given the same string
  // object, would fail in one of them.
  const std::vector<std::vector<Read>> orders = {
      {{a, 1}, {upperA, 1}, {b, 3}},
      {{upperA, 1}, {a, 1}, {b, 3}},
      {{b, 3}, {a, 1}, {upperA, 1}},
      {{a, 1}, {b, 3}, {QStringLiteral("B"), 3}, {QString("a"), 1}, {QStringLiteral("c"), 0}},
  };
  for (std::size_t o = 0; o < orders.size(); ++o) {
    // Letter case is ignored, so both "a" and "A" match the first column and the 2 of the second
    // is never read. On row 2 each number is 3 higher: b gives 3 + 3 * 1 = 6. The last column's
    // name ends in a blank, so "c" finds nothing and stays 0 on both rows.
    ASSERT_TRUE(q.Exec("select 1 as a, 2 as \"A\", 3 as b, 'x' as \"c \" union all select 4, 5, 6, 'y'"));
    for (int row = 0; row < 2; ++row, q.Next()) {
      ASSERT_FALSE(q.Eof());
      for (const Read& r : orders[o]) {
        const int expected = r.first == 0 ? 0 : r.first + 3 * row;
        EXPECT_EQ(q.FieldAsInteger(r.name), expected)
            << "order " << o << " row " << row << " " << str(r.name);
      }
      EXPECT_EQ(str(q.FieldAsString("C ")), row == 0 ? "x" : "y");
    }
    EXPECT_TRUE(q.Eof());
  }
}

// For a text without any statement SQLite reports success and hands back nothing to step, which
// has to count as a success without rows.
TEST_F(SqliteTest, BlankStatementSucceedsWithoutRows) {
  EXPECT_TRUE(q.Exec("   "));
  EXPECT_TRUE(q.Exec("-- only a comment"));
  EXPECT_TRUE(q.Eof());
}

TEST_F(SqliteTest, FailedStatementsKeepTextAndDetail) {
  execAll({"create table t (id integer primary key)", "insert into t values (1)"});
  struct Case {
    const char* sql;
    const char* detail;
  };
  // A detail is the statement, the engine's code in parentheses and, on the next line, the
  // engine's message. The code is the extended one where there is one, as 1555 for the primary
  // key.
  const Case cases[] = {
      {"select * from nowhere", "select * from nowhere (1) \nno such table: nowhere"},
      {"insert into t values (1)", "insert into t values (1) (1555) \nUNIQUE constraint failed: t.id"},
      {"selec 1", "selec 1 (1) \nnear \"selec\": syntax error"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(q.Exec(c.sql));
    EXPECT_EQ(str(q.GetLastError()), kExecFailed) << c.sql;
    EXPECT_EQ(str(q.GetLastErrorDetail()), c.detail) << c.sql;
  }
}

TEST(TvqSqliteQueryUnconnected, FailsWithoutTouchingTheEngine) {
  TvqSqliteServer server;
  TvqSqliteQuery q(&server);
  EXPECT_FALSE(q.Exec("select 1"));
  EXPECT_EQ(str(q.GetLastError()), kExecFailed);
  // 21 is SQLite's code for misuse. Without a connection there is no engine message to add, so the
  // detail ends after the code.
  EXPECT_EQ(str(q.GetLastErrorDetail()), "select 1 (21) ");
  EXPECT_FALSE(q.BeginTransaction());
  EXPECT_FALSE(q.Commit());
}

// Texts travel as Windows-1252 bytes, both ways.
TEST_F(SqliteTest, NamesRoundTripAsCodePageBytes) {
  execAll({"create table receitas (id integer, nome varchar(50))"});
  struct Case {
    QString name;
    QString readBack;
    const char* hex;
  };
  const Case cases[] = {
      {"O'Brien", "O'Brien", "4F27427269656E"},
      {"Câmara ção", "Câmara ção", "43E26D61726120E7E36F"},
      {"€ “x”", "€ “x”", "80209378 94"},
      {"Ω 東京", "? ??", "3F203F3F"},
  };
  TvqCreateSql sql;
  int id = 0;
  for (const Case& c : cases) {
    ++id;
    sql.Insert("receitas");
    sql.AddIntValue("id", id);
    sql.AddValue("nome", c.name);
    ASSERT_TRUE(q.Exec(sql.GetSql())) << str(q.GetLastErrorDetail());
    sql.Select("receitas");
    sql.AddField("nome");
    sql.AddField("hex(nome) as h");
    sql.Where("nome", "=", c.name);
    ASSERT_TRUE(q.Exec(sql.GetSql()));
    ASSERT_FALSE(q.Eof()) << str(c.name);
    EXPECT_EQ(q.FieldAsString("nome"), c.readBack);
    // The blank inside one of the expected hex texts is only there for reading and is removed
    // before the comparison.
    EXPECT_EQ(str(q.FieldAsString("h")), QByteArray(c.hex).replace(" ", "").toStdString());
  }
}

TEST_F(SqliteTest, ColumnNamesTravelAsCodePageBytes) {
  ASSERT_TRUE(q.Exec("select 1 as \"preço\""));
  // Ignoring letter case goes beyond ASCII: Ç finds ç.
  EXPECT_EQ(q.FieldAsInteger("PREÇO"), 1);
}

TEST_F(SqliteTest, BlobParametersAreBoundInOrderAndReadBack) {
  execAll({"create table b (k, v1 blob, v2 blob)"});
  QBuffer first, second, empty;
  // The length is given because the data starts with a zero byte, at which a plain C string would
  // end.
  first.setData(QByteArray("\x00\x01\x02", 3));
  second.setData(QByteArray(100000, '\xAB'));
  TvqCreateSql sql;
  sql.Insert("b");
  sql.AddValue("k", "a");
  sql.AddParam("v1", &first);
  sql.AddParam("v2", &second);
  ASSERT_TRUE(q.ExecParams(sql.GetSql(), sql.GetParams())) << str(q.GetLastErrorDetail());
  sql.Insert("b");
  sql.AddValue("k", "empty");
  // An empty stream and a null pointer are different values: the first is stored as a blob of no
  // bytes, the second as null.
  sql.AddParam("v1", &empty);
  sql.AddParam("v2", nullptr);
  ASSERT_TRUE(q.ExecParams(sql.GetSql(), sql.GetParams()));

  ASSERT_TRUE(q.Exec("select k, v1, v2, typeof(v1) as t1, typeof(v2) as t2 from b order by k"));
  QBuffer out;
  out.open(QIODevice::ReadWrite);
  // With text already in the stream, the comparison shows that FieldAsStream adds at the current
  // position and does not replace what is there.
  out.write("head");
  q.FieldAsStream("V1", &out);
  q.FieldAsStream("v2", &out);
  q.FieldAsStream("k", &out);  // not a blob: nothing
  EXPECT_EQ(out.data(), "head" + first.data() + second.data());
  q.Next();
  EXPECT_EQ(str(q.FieldAsString("t1")), "blob");
  EXPECT_EQ(str(q.FieldAsString("t2")), "null");
  const qint64 before = out.size();
  q.FieldAsStream("v1", &out);
  EXPECT_EQ(out.size(), before);
}

TEST_F(SqliteTest, AParameterWithoutItsPlaceFailsTheStatement) {
  execAll({"create table b (v blob)"});
  QBuffer one, two;
  // Two streams for a single placeholder: binding the second fails with 25, SQLite's code for an
  // index out of range, and the statement is then not run at all, so the table stays empty.
  const TvqStreamList params{&one, &two};
  EXPECT_FALSE(q.ExecParams("insert into b values (?)", &params));
  EXPECT_EQ(str(q.GetLastErrorDetail()), "insert into b values (?) (25) \ncolumn index out of range");
  EXPECT_EQ(db.count("b"), 0);
}

// Two threads running statements on one query: each run is whole.
TEST_F(SqliteTest, ExecIsSerialisedPerQuery) {
  execAll({"create table t (thread integer, n integer)"});
  constexpr int kEach = 200;
  std::atomic<int> failures{0};
  auto writer = [&](int thread) {
    for (int n = 0; n < kEach; ++n) {
      if (!q.Exec(QString("insert into t values (%1, %2)").arg(thread).arg(n))) ++failures;
    }
  };
  std::thread a(writer, 1), b(writer, 2);
  a.join();
  b.join();
  EXPECT_EQ(failures.load(), 0);
  EXPECT_EQ(db.count("t"), 2 * kEach);
  // Each thread writes its own 200 pairs, so 400 distinct pairs among 400 rows means that none was
  // lost, doubled or mixed with the other thread's.
  EXPECT_EQ(db.count("(select distinct thread, n from t)"), 2 * kEach);
}
