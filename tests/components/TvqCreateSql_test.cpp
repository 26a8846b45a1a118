/*
 * Checks a builder that assembles select, insert, update and delete statements from separate
 * calls. A start call picks the kind and table, later calls add columns, values, conditions or
 * stream parameters, and GetSql returns the text ending in a semicolon. One builder runs through
 * the whole table of cases, so anything left over from an earlier statement would show up in a
 * later one. Two further tests cover the kind number and the life of the parameter list.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <functional>

#include "components/TvqCreateSql.h"

namespace {

// Each build begins with a start call, because the builder it receives still holds the previous
// case's statement.
struct Case {
  const char* name;
  std::function<void(TvqCreateSql&)> build;
  QString sql;
};

const Case kCases[] = {
    {"select with one column and a text condition",
     [](TvqCreateSql& s) {
       s.Select("receitas");
       s.AddField("id");
       s.Where("nome", "=", "abc");
     },
     "Select id from receitas where nome='abc';"},
    {"select without columns", [](TvqCreateSql& s) { s.Select("receitas"); }, "Select * from receitas;"},
    {"select with several columns",
     [](TvqCreateSql& s) {
       s.Select("T");
       s.AddField("a");
       s.AddField("b");
     },
     "Select a, b from T;"},
    {"select of an aggregate with an alias",
     [](TvqCreateSql& s) {
       s.Select("receitas");
       s.AddField("max(id) as maxid");
     },
     "Select max(id) as maxid from receitas;"},
    {"header insert mixing integers and texts",
     [](TvqCreateSql& s) {
       s.Insert("receitas");
       s.AddIntValue("id", 7);
       // Texts are put in single quotes and inner quotes are doubled, while integers are written
       // bare. Columns and values keep the order of the calls even when both kinds are mixed.
       s.AddValue("nome", "O'Brien");
       s.AddIntValue("modelo", 5);
     },
     "Insert into receitas (id, nome, modelo) values (7, 'O''Brien', 5);"},
    {"insert of signed integers",
     [](TvqCreateSql& s) {
       s.Insert("T");
       s.AddIntValue("id", 7);
       s.AddIntValue("a", 50);
       s.AddIntValue("b", -3);
       s.AddIntValue("c", -32768);
       // The lowest 32-bit integer has no positive counterpart of the same width, so a writer that
       // negates first would get it wrong.
       s.AddIntValue("d", INT32_MIN);
     },
     "Insert into T (id, a, b, c, d) values (7, 50, -3, -32768, -2147483648);"},
    {"empty text and quotes only",
     [](TvqCreateSql& s) {
       s.Insert("T");
       s.AddValue("a", "");
       // Each of the two quotes is doubled, making four, and the enclosing pair brings it to six.
       s.AddValue("b", "''");
     },
     "Insert into T (a, b) values ('', '''''');"},
    {"texts are written unchanged but for quotes",
     [](TvqCreateSql& s) {
       s.Insert("T");
       // Inside the quotes a semicolon, a percent sign or two dashes are plain text and need no
       // change.
       s.AddValue("nome", "Câmara \"fria\" 5% ;--");
     },
     "Insert into T (nome) values ('Câmara \"fria\" 5% ;--');"},
    {"delete with an integer condition",
     [](TvqCreateSql& s) {
       s.Delete("receitas_qm101plus");
       s.WhereInt("id", "=", 7);
     },
     "Delete from receitas_qm101plus where id=7;"},
    {"delete without condition", [](TvqCreateSql& s) { s.Delete("T"); }, "Delete from T;"},
    {"integer condition joined by a connector",
     [](TvqCreateSql& s) {
       s.Select("T");
       s.WhereInt("id", "=", 7);
       // The connector is written as given, in its own case, with a blank on each side.
       s.AddIntCondition("and", "numPress", "=", 2);
     },
     "Select * from T where id=7 and numPress=2;"},
    {"text condition joined by a connector",
     [](TvqCreateSql& s) {
       s.Select("T");
       // The left side goes in unquoted, which is what allows an expression such as upper(SP).
       // Only the value is quoted.
       s.Where("upper(SP)", "=", "A'B");
       s.AddCondition("AND", "upper(FP)", "=", "C");
     },
     "Select * from T where upper(SP)='A''B' AND upper(FP)='C';"},
    {"negative and wide condition values",
     [](TvqCreateSql& s) {
       s.Select("T");
       s.WhereInt("id", "=", -1);
       // One more than the largest 32-bit integer, so condition values must be carried in 64 bits.
       s.AddIntCondition("or", "id", "=", 2147483648LL);
       s.AddIntCondition("or", "id", "<", INT64_MIN);
     },
     "Select * from T where id=-1 or id=2147483648 or id<-9223372036854775808;"},
    {"two Where calls follow each other without separator",
     [](TvqCreateSql& s) {
       s.Select("T");
       s.Where("a", "=", "1");
       // Where writes the keyword once and adds no connector of its own. Further conditions belong
       // in AddCondition or AddIntCondition, which take the connector as their first argument.
       s.Where("b", "=", "2");
     },
     "Select * from T where a='1'b='2';"},
    {"update with assignments and a condition",
     [](TvqCreateSql& s) {
       s.Update("T");
       s.AddValue("a", "x");
       s.AddIntValue("b", -2);
       s.WhereInt("id", "=", 7);
     },
     "Update T set a='x', b=-2 where id=7;"},
    {"update without assignments",
     [](TvqCreateSql& s) {
       s.Update("T");
       // With no assignments the blank after set and the one before where both remain, hence the
       // two blanks in the expected text.
       s.WhereInt("id", "=", 7);
     },
     "Update T set  where id=7;"},
    {"values on a select or a delete add nothing",
     [](TvqCreateSql& s) {
       s.Select("T");
       // Values may be added in any kind, but they reach the text of an insert or an update alone.
       s.AddValue("a", "x");
       s.AddIntValue("b", 1);
     },
     "Select * from T;"},
    {"values on a delete add nothing",
     [](TvqCreateSql& s) {
       s.Delete("T");
       s.AddValue("a", "x");
       s.AddIntValue("b", 1);
       s.WhereInt("id", "=", 3);
     },
     "Delete from T where id=3;"},
    {"an insert keeps nothing of the select before it",
     [](TvqCreateSql& s) {
       s.Select("T");
       s.AddField("x");
       s.Where("y", "=", "z");
       // Finishing the select does not clear it by contract here; the point is that the following
       // Insert starts without its column and condition.
       s.GetSql();
       s.Insert("U");
       s.AddIntValue("a", 1);
     },
     "Insert into U (a) values (1);"},
    {"a select keeps nothing of the update before it",
     [](TvqCreateSql& s) {
       s.Update("T");
       s.AddIntValue("a", 1);
       s.WhereInt("id", "=", 1);
       s.GetSql();
       s.Select("T");
     },
     "Select * from T;"},
    {"blob parameters in an insert",
     [](TvqCreateSql& s) {
       s.Insert("T");
       s.AddValue("SP", "s");
       // A parameter appears as a question mark in its column's place. The stream is not needed to
       // build the text, so null will do.
       s.AddParam("V", nullptr);
     },
     "Insert into T (SP, V) values ('s', ?);"},
    {"blob parameters in an update",
     [](TvqCreateSql& s) {
       s.Update("T");
       s.AddValue("SP", "s");
       s.AddParam("V", nullptr);
       s.Where("upper(SP)", "=", "S");
     },
     "Update T set SP='s', V=? where upper(SP)='S';"},
};

}  // namespace

TEST(TvqCreateSql, BuildsEachStatementForm) {
  TvqCreateSql sql;  // one builder reused, as its callers do
  for (const Case& c : kCases) {
    c.build(sql);
    const QString text = sql.GetSql();
    // Compared as std::string so that a mismatch prints readable text.
    EXPECT_EQ(text.toStdString(), c.sql.toStdString()) << c.name;
    EXPECT_TRUE(text.endsWith(';')) << c.name;
  }
}

TEST(TvqCreateSql, KindFollowsTheStart) {
  TvqCreateSql sql;
  EXPECT_EQ(sql.GetKind(), TvqCreateSql::KindSelect);
  // Select comes last so that its 0 is reached from another kind and is not just the initial
  // value.
  const std::pair<std::function<void()>, unsigned> starts[] = {{[&] { sql.Insert("T"); }, 1},
                                                               {[&] { sql.Update("T"); }, 2},
                                                               {[&] { sql.Delete("T"); }, 3},
                                                               {[&] { sql.Select("T"); }, 0}};
  for (const auto& [start, kind] : starts) {
    start();
    EXPECT_EQ(sql.GetKind(), kind);
  }
}

TEST(TvqCreateSql, ParametersKeepTheirOrderUntilTheNextStart) {
  // Declared before the builder and living on the stack, the buffers outlive it and must not be
  // deleted by it.
  QBuffer first, second;
  TvqCreateSql sql;
  sql.Insert("T");
  // Without parameters there is no list at all, so callers must check for null.
  EXPECT_EQ(sql.GetParams(), nullptr);
  sql.AddParam("a", &first);
  sql.AddParam("b", &second);
  sql.GetSql();
  ASSERT_NE(sql.GetParams(), nullptr);
  // Building the text leaves the list intact. Its order follows the AddParam calls, which is what
  // matches each stream to its question mark.
  EXPECT_EQ(*sql.GetParams(), (TvqStreamList{&first, &second}));

  sql.Select("T");  // every start drops the list, never the streams
  EXPECT_EQ(sql.GetParams(), nullptr);

  sql.Delete("T");
  sql.AddParam("a", &first);  // listed in every kind, though the text shows none
  EXPECT_EQ(sql.GetSql().toStdString(), "Delete from T;");
  ASSERT_NE(sql.GetParams(), nullptr);
  EXPECT_EQ(sql.GetParams()->size(), 1);
  // Drops the list without starting a new statement.
  sql.ClearParams();
  EXPECT_EQ(sql.GetParams(), nullptr);
}
