/*
 * Exercises a settings store that keeps named values as rows of a SQLite text table and byte
 * streams in a second, blob table. The tests write through the storage and then look at the result
 * from outside, either through a second connection to the same file or through the log of SQL
 * statements. The first fixture lets the storage open its own file, which happens at the first
 * operation that needs it and not when the name is set. The second fixture hands the storage a
 * connection, a statement builder and a query owned by the test, and follows them through attach,
 * use and detach.
 */
#include "components/TvqSqliteStorage.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <limits>

#include "components/TvqCreateSql.h"
#include "tests/components/SqliteFixture.h"

namespace {

// A storage with its own connection to a fresh database file, and a second
// connection to look at the file.
class SqliteStorage : public ::testing::Test {
 protected:
  SqliteStorage() { storage.setDatabaseName(file); }

  // The text rows as "subpath|field|value", in the order written.
  QStringList rows(const QString& table = "REGISTERS") {
    // Another connection sees only committed data, so a row listed here has reached the file and
    // is not just pending in the storage.
    Connection look(file);
    QStringList out;
    // An updated row keeps its rowid, so it also keeps its place in the list. The check is an
    // EXPECT because ASSERT macros return nothing and cannot be used in a function with a result.
    EXPECT_TRUE(look.exec("select * from " + table + " order by rowid"));
    for (; !look.query->Eof(); look.query->Next()) {
      out << look.query->FieldAsString("SUBPATH") + "|" + look.query->FieldAsString("FIELD") + "|" +
                 look.query->FieldAsString("VALUE");
    }
    return out;
  }

  TempDir dir;
  // Needs dir to be declared before it. Members are destroyed in reverse order, so the storage
  // goes first and the directory object last.
  QString file = dir.file("settings.db");
  TvqSqliteStorage storage;
};

// Rewinds first, so the result is the whole content wherever the stream stood. Latin-1 maps each
// byte to one character, so no byte is lost or merged as it could be with UTF-8.
QString readAll(QIODevice& stream) {
  stream.seek(0);
  return QString::fromLatin1(stream.readAll());
}

}  // namespace

TEST(SqliteStorageMade, StartsClosedWithTheDefaults) {
  TvqSqliteStorage storage;
  EXPECT_FALSE(storage.ReadOnly());
  EXPECT_EQ(storage.DriverDll(), platform::kSqliteEngineLibrary);
  EXPECT_EQ(storage.DatabaseName(), "configFile.db");
  EXPECT_EQ(storage.SubPath(), "SUBPATH");
  EXPECT_FALSE(storage.IsOpen());
  EXPECT_FALSE(storage.AttachedDB());
  const TvqSqliteStoreTable& text = storage.TableInfo();
  const TvqSqliteStoreTable& blob = storage.TableBlobInfo();
  EXPECT_EQ(QStringList({text.TableName, text.FieldSubPath, text.FieldPath, text.FieldValue}),
            QStringList({"REGISTERS", "SUBPATH", "FIELD", "VALUE"}));
  EXPECT_EQ(QStringList({blob.TableName, blob.FieldSubPath, blob.FieldPath, blob.FieldValue}),
            QStringList({"REGISTERS_BLOB", "SUBPATH", "FIELD", "VALUE"}));
  // A description made on its own is empty, so the names checked above are filled in by the
  // storage.
  EXPECT_TRUE(TvqSqliteStoreTable().TableName.isEmpty());
}

// The last separator divides the name: what stands before it is appended to the current sub-path,
// and what follows is the field. "C\D\E" under "A\B" gives "A\B\C\D" and "E".
TEST(SqliteStorageNames, SplitIntoSubPathAndField) {
  struct Case {
    const char* subPath;
    const char* name;
    const char* expectedSubPath;
    const char* field;
  };
  // In the case with two leading separators, one is removed and "\Width" remains. Its last
  // separator is at the very start, so an empty part is appended to "SUBPATH" after a separator,
  // which leaves "SUBPATH\". An empty sub-path with a plain name stays empty and gains no
  // separator.
  const Case cases[] = {
      {"SUBPATH", "Width", "SUBPATH", "Width"},
      {"SUBPATH", "Form1\\Width", "SUBPATH\\Form1", "Width"},
      {"SUBPATH", "\\Form1\\Width\\", "SUBPATH\\Form1", "Width"},
      {"SUBPATH", "\\\\Width", "SUBPATH\\", "Width"},  // only one separator goes at each end
      {"", "Width", "", "Width"},
      {"A\\B", "C\\D\\E", "A\\B\\C\\D", "E"},
  };
  for (const Case& c : cases) {
    TvqSqliteStorage storage;
    storage.setSubPath(c.subPath);
    QString subPath, field;
    storage.SplitKeyPath(c.name, subPath, field);
    EXPECT_EQ(str(subPath), c.expectedSubPath) << c.name;
    EXPECT_EQ(str(field), c.field) << c.name;
  }
}

TEST(SqliteStorageNames, SubPathLosesOneSeparatorAtEachEndAndIgnoresACaseChange) {
  TvqSqliteStorage storage;
  storage.setSubPath("\\\\Config\\Forms\\\\");
  EXPECT_EQ(storage.SubPath(), "\\Config\\Forms\\");
  // The outer blanks hide the separators from the stripping step, so both are still there once the
  // blanks are gone.
  storage.setSubPath(" \\Geral\\ ");  // blanks are trimmed after the separators are looked at
  EXPECT_EQ(storage.SubPath(), "\\Geral\\");
  storage.setSubPath("Geral");
  // Compares equal to the current value without regard to case, so the assignment is skipped and
  // the first spelling stays the one written into new rows.
  storage.setSubPath("GERAL");
  EXPECT_EQ(storage.SubPath(), "Geral");
}

TEST_F(SqliteStorage, FirstOperationCreatesBothTablesWithTheirStatements) {
  EXPECT_FALSE(QFile::exists(file));
  // Even a read opens the file and creates the tables; the default comes back because the new
  // table has no row.
  EXPECT_EQ(storage.ReadString("Width", "d"), "d");
  EXPECT_TRUE(storage.IsOpen());
  Connection look(file);
  ASSERT_TRUE(look.exec("select name, sql from sqlite_master where type='table' order by name"));
  QStringList tables;
  // SQLite keeps the text of a CREATE statement without its closing semicolon, so one is added to
  // compare with the full statement.
  for (; !look.query->Eof(); look.query->Next()) tables << look.query->FieldAsString("sql") + ";";
  EXPECT_EQ(tables, QStringList({"CREATE TABLE REGISTERS (SUBPATH varchar(64), FIELD varchar(64), "
                                 "VALUE varchar(500));",
                                 "CREATE TABLE REGISTERS_BLOB (SUBPATH varchar(64), FIELD varchar(64), "
                                 "VALUE varchar(500));"}));
}

TEST_F(SqliteStorage, TablesOfTheDescriptionsAreCreatedAndUsed) {
  // Assigning through the returned reference changes the storage's own description. It has to
  // happen before the first operation, because that is when the tables are created under these
  // names.
  storage.TableInfo() = {"CFG", "CAMINHO", "CAMPO", "VALOR"};
  storage.TableBlobInfo() = {"CFG_BLOB", "CAMINHO_B", "CAMPO_B", "VALOR_B"};
  storage.WriteString("a", "1");
  QBuffer blob;
  blob.setData("xyz");
  storage.WriteStream("b", &blob);
  storage.WriteStream("b", &blob);  // found again through the blob table's own columns
  EXPECT_TRUE(storage.ValueExistsBlob("b"));
  Connection look(file);
  EXPECT_EQ(look.count("CFG"), 1);
  EXPECT_EQ(look.count("CFG_BLOB"), 1);
}

TEST_F(SqliteStorage, ExistingTablesAreKeptWithTheirRows) {
  storage.WriteString("Width", "10");
  storage.CloseDatabase();
  EXPECT_FALSE(storage.IsOpen());
  // A second storage on the same file runs the same opening steps. Reading "10" back shows that
  // they neither replace nor empty a table that is already there.
  TvqSqliteStorage again;
  again.setDatabaseName(file);
  EXPECT_EQ(again.ReadString("Width", ""), "10");
}

// The look-up ignores case, but the update also rewrites the sub-path and field columns. The row
// therefore takes the spelling of the latest write, while its number stays at one.
TEST_F(SqliteStorage, WritingAgainUpdatesTheOneRowInTheNewCase) {
  storage.WriteString("Form1\\Width", "10");
  storage.WriteString("Form1\\Width", "20");
  EXPECT_EQ(rows(), QStringList({"SUBPATH\\Form1|Width|20"}));
  storage.WriteString("FORM1\\wIDTH", "30");
  EXPECT_EQ(rows(), QStringList({"SUBPATH\\FORM1|wIDTH|30"}));
  EXPECT_EQ(storage.ReadString("form1\\width", ""), "30");
}

// SQLite's built-in upper() changes only ASCII letters, so the name compared with it must be
// folded the same way. If "ã" became "Ã" on one side only, the second write would miss the row and
// insert another. The read below uses capitals for the ASCII letters alone.
TEST_F(SqliteStorage, LettersBeyondAsciiFindTheirRowAgain) {
  storage.WriteString("Configuração\\Ação", "1");
  storage.WriteString("Configuração\\Ação", "2");
  EXPECT_EQ(rows(), QStringList({"SUBPATH\\Configuração|Ação|2"}));
  EXPECT_EQ(storage.ReadString("CONFIGURAçãO\\AçãO", ""), "2");
}

TEST_F(SqliteStorage, QuotesInNamesAndValuesSurvive) {
  storage.WriteString("O'Neil\\it's", "don't 'quote'");
  // The value already holds two quotes in a row. Both must come back, so doubling for the SQL text
  // has to be undone exactly once and not collapse quotes that belong to the value.
  storage.WriteString("O'Neil\\it's", "it''s");
  EXPECT_EQ(storage.ReadString("O'Neil\\it's", ""), "it''s");
  EXPECT_EQ(rows(), QStringList({"SUBPATH\\O'Neil|it's|it''s"}));
}

// Numbers keep 15 significant digits, so 1/3 is cut to 0.333333333333333 and is not read back for
// equality below. Dates count days from 1899-12-30: 45000 is 2023-03-15, and the fraction 0.75 is
// 18:00. A value without a fraction is stored without a time.
TEST_F(SqliteStorage, TypedValuesAreStoredAsTheirTexts) {
  storage.WriteBoolean("b0", false);
  storage.WriteBoolean("b1", true);
  storage.WriteInteger("i", -5);
  storage.WriteInteger("min", std::numeric_limits<std::int32_t>::min());
  storage.WriteFloat("f", 1.5);
  storage.WriteFloat("third", 1.0 / 3);
  storage.WriteFloat("big", 1e20);
  storage.WriteDateTime("day", 45000);
  storage.WriteDateTime("moment", 45000.75);
  EXPECT_EQ(rows(), QStringList({"SUBPATH|b0|0", "SUBPATH|b1|1", "SUBPATH|i|-5", "SUBPATH|min|-2147483648",
                                 "SUBPATH|f|1.5", "SUBPATH|third|0.333333333333333", "SUBPATH|big|1E20",
                                 "SUBPATH|day|2023-03-15", "SUBPATH|moment|2023-03-15 18:00:00"}));
  EXPECT_FALSE(storage.ReadBoolean("b0", true));
  EXPECT_TRUE(storage.ReadBoolean("b1", false));
  // The lowest 32-bit value is an edge case for parsing, since its magnitude without the sign does
  // not fit the type.
  EXPECT_EQ(storage.ReadInteger("min", 0), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(storage.ReadFloat("f", 0), 1.5);
  EXPECT_EQ(storage.ReadFloat("big", 0), 1e20);
  EXPECT_EQ(storage.ReadDateTime("day", 0), 45000);
  EXPECT_EQ(storage.ReadDateTime("moment", 0), 45000.75);
}

// Stores raw texts and reads them as other types. A text that does not convert gives the caller's
// default, just as a missing row does, and raises nothing.
TEST_F(SqliteStorage, ReadsConvertOrGiveTheDefault) {
  for (const auto& [name, text] : {std::pair{"minus", "-5"},
                                   {"word", "abc"},
                                   {"empty", ""},
                                   {"hex", "$1F"},
                                   {"wide", "4294967296"},
                                   {"real", "2.5"},
                                   {"blanks", " 7 "},
                                   {"date", "2024-02-29 07:08"},
                                   {"badDate", "2023-02-29"}}) {
    storage.WriteString(name, text);
  }
  // A number other than 0 or 1 still counts as true, here -5.
  EXPECT_TRUE(storage.ReadBoolean("minus", false));
  EXPECT_EQ(storage.ReadInteger("minus", 0), -5);
  EXPECT_EQ(storage.ReadInteger("word", 9), 9);
  EXPECT_FALSE(storage.ReadBoolean("word", false));
  EXPECT_EQ(storage.ReadInteger("empty", 9), 9);
  EXPECT_EQ(storage.ReadString("empty", "d"), "");  // an empty text is a value of its own
  // The "$" prefix marks hexadecimal: 1 * 16 + 15 = 31.
  EXPECT_EQ(storage.ReadInteger("hex", 0), 31);
  // 4294967296 is 2 to the power of 32 and would wrap to 0 if it were cut to 32 bits. The default
  // shows that the range is checked.
  EXPECT_EQ(storage.ReadInteger("wide", 9), 9);
  // A fraction is not rounded or cut to 2; the text as a whole fails as an integer.
  EXPECT_EQ(storage.ReadInteger("real", 9), 9);
  EXPECT_EQ(storage.ReadInteger("blanks", 0), 7);
  EXPECT_EQ(storage.ReadFloat("real", 0), 2.5);
  EXPECT_EQ(storage.ReadFloat("word", -1), -1);
  EXPECT_EQ(storage.ReadFloat("missing", -1), -1);
  // Day 45351 is 2024-02-29, a leap day, and 07:08 is 428 of the day's 1440 minutes. The seconds
  // may be left out of the text.
  EXPECT_EQ(storage.ReadDateTime("date", 0), 45351 + (7 * 60 + 8) / 1440.0);
  // 2023 has no 29 February, so the default is returned instead of a date moved to 1 March.
  EXPECT_EQ(storage.ReadDateTime("badDate", 1), 1);
  EXPECT_EQ(storage.ReadDateTime("word", 1), 1);
  EXPECT_EQ(storage.ReadString("missing", "d"), "d");
}

TEST_F(SqliteStorage, DateOutsideTheCalendarIsRefused) {
  // A billion days lies far beyond the year 9999. The exception comes before a row is written,
  // which the next check confirms.
  EXPECT_THROW(storage.WriteDateTime("d", 1e9), std::invalid_argument);
  EXPECT_FALSE(storage.ValueExists("d"));
}

// The name is checked before the database is opened, so a refused call leaves no connection and no
// file behind.
TEST_F(SqliteStorage, EmptyNameIsRefusedBeforeAnyStatement) {
  EXPECT_THROW(storage.ReadString("", ""), std::out_of_range);
  EXPECT_THROW(storage.WriteString("", "x"), std::out_of_range);
  EXPECT_THROW(storage.ValueExists(""), std::out_of_range);
  EXPECT_THROW(storage.DeleteRegister(""), std::out_of_range);
  EXPECT_FALSE(storage.IsOpen());
  EXPECT_FALSE(QFile::exists(file));
}

TEST_F(SqliteStorage, BlobsAreWrittenAndReadAtTheStreamsPosition) {
  QBuffer source;
  // The size is given because the content starts with a zero byte, which would end a plain C
  // string. The literal is split after \xff because "abc" are hex digits too and would be read as
  // part of the escape.
  source.setData(
      QByteArray("\x00\x01\xff"
                 "abc",
                 6));
  source.open(QIODevice::ReadOnly);
  source.seek(4);  // the whole content is stored, wherever the stream stands
  storage.WriteStream("Imagem", &source);
  // QBuffer ignores setData while it is open, so it is closed before its content changes. The next
  // write thus also receives a stream that is not open.
  source.close();
  source.setData("second");
  storage.WriteStream("IMAGEM", &source);
  Connection look(file);
  EXPECT_EQ(look.count("REGISTERS_BLOB"), 1);
  // The column is declared varchar, yet the value is stored with the blob type, so its bytes
  // undergo no text conversion.
  ASSERT_TRUE(look.exec("select typeof(VALUE) as t from REGISTERS_BLOB"));
  EXPECT_EQ(look.query->FieldAsString("t"), "blob");

  QBuffer target;
  target.open(QIODevice::ReadWrite);
  // Leaves the stream at position 5. The blob is written from there, after "head-", and the stream
  // is then set back to 0 for the caller.
  target.write("head-");
  EXPECT_TRUE(storage.ReadStream("imagem", &target));
  EXPECT_EQ(target.pos(), 0);
  EXPECT_EQ(readAll(target), "head-second");
  EXPECT_FALSE(storage.ReadStream("other", &target));
  // Without a target, a read answers false, while a write without a source raises, as the value
  // would otherwise be dropped unnoticed.
  EXPECT_FALSE(storage.ReadStream("imagem", nullptr));
  EXPECT_THROW(storage.WriteStream("imagem", nullptr), std::invalid_argument);
}

TEST_F(SqliteStorage, TextAndBlobTablesAreSeparate) {
  storage.WriteString("x", "text");
  QBuffer blob;
  blob.setData("blob");
  EXPECT_TRUE(storage.ValueExists("x"));
  EXPECT_FALSE(storage.ValueExistsBlob("x"));
  // The same name now has a row in each table; deleting one must leave the other.
  storage.WriteStream("x", &blob);
  EXPECT_TRUE(storage.ValueExistsBlob("x"));
  storage.DeleteRegisterBlob("x");
  EXPECT_FALSE(storage.ValueExistsBlob("x"));
  EXPECT_TRUE(storage.ValueExists("x"));
  storage.DeleteRegister("X");
  EXPECT_FALSE(storage.ValueExists("x"));
}

TEST_F(SqliteStorage, ReadOnlyWritesAndDeletesNothing) {
  storage.WriteString("kept", "1");
  QBuffer blob;
  blob.setData("old");
  storage.WriteStream("blob", &blob);
  // Set only after both rows exist, so the checks below can tell a kept value from one that was
  // overwritten, added or deleted.
  storage.setReadOnly(true);
  storage.WriteString("kept", "2");
  storage.WriteInteger("new", 1);
  storage.WriteBoolean("new", true);
  storage.WriteFloat("new", 1);
  storage.WriteDateTime("new", 1);
  blob.setData("new");
  storage.WriteStream("blob", &blob);
  storage.DeleteRegister("kept");
  storage.DeleteActualSubPath();
  storage.DeleteRegisterBlob("blob");
  EXPECT_EQ(rows(), QStringList({"SUBPATH|kept|1"}));
  QBuffer back;
  back.open(QIODevice::ReadWrite);
  EXPECT_TRUE(storage.ReadStream("blob", &back));
  EXPECT_EQ(readAll(back), "old");
}

// A write looks at the read-only flag before it touches the database, so the storage stays closed.
TEST_F(SqliteStorage, ReadOnlyWritesDoNotOpenTheDatabase) {
  storage.setReadOnly(true);
  storage.WriteString("a", "1");
  EXPECT_FALSE(storage.IsOpen());
  storage.DeleteRegister("a");  // deletes open first, then stop
  EXPECT_TRUE(storage.IsOpen());
}

// The sub-path must match as a whole. "Form1\Grid\Cols" is stored under "SUBPATH\Form1\Grid", so
// it is left out of the list for "Form1". Found entries are appended to what the list already
// holds, and the answer is false when no row matches.
TEST_F(SqliteStorage, ListOfASubPathAddsFieldAndValueOfTheLevelBelow) {
  storage.WriteString("Form1\\Width", "10");
  storage.WriteString("Form1\\Height", "20");
  storage.WriteString("Form1\\Grid\\Cols", "3");
  storage.WriteString("Form2\\Width", "30");
  QStringList list{"kept"};
  EXPECT_TRUE(storage.ReadListFieldAndValue("FORM1", &list));
  EXPECT_EQ(list, QStringList({"kept", "Width=10", "Height=20"}));
  QStringList none{"kept"};
  EXPECT_FALSE(storage.ReadListFieldAndValue("Form3", &none));
  EXPECT_EQ(none, QStringList({"kept"}));
  EXPECT_FALSE(storage.ReadListFieldAndValue("Form1", nullptr));
}

// Rows go only where the sub-path is equal, not where it merely begins the same, so "Geral\Sub"
// survives. One call clears the sub-path in both tables.
TEST_F(SqliteStorage, DeletingTheSubPathLeavesDeeperOnesAndOtherSubPaths) {
  storage.setSubPath("Geral");
  storage.WriteString("a", "1");
  storage.WriteString("Sub\\b", "2");
  QBuffer blob;
  blob.setData("x");
  storage.WriteStream("c", &blob);
  storage.setSubPath("Outro");
  storage.WriteString("a", "3");
  storage.setSubPath("GERAL");  // the same sub-path in other case: kept as it was
  storage.DeleteActualSubPath();
  EXPECT_EQ(rows(), QStringList({"Geral\\Sub|b|2", "Outro|a|3"}));
  EXPECT_TRUE(rows("REGISTERS_BLOB").isEmpty());
}

// The names are trimmed before they are compared with the current ones. Only a real change closes
// the connection, and the stored name has no blanks.
TEST_F(SqliteStorage, SameFileNameWithBlanksKeepsTheConnection) {
  storage.WriteString("a", "1");
  storage.setDatabaseName("  " + file + " ");
  storage.setDriverDll(QString(" ") + platform::kSqliteEngineLibrary);
  EXPECT_TRUE(storage.IsOpen());
  EXPECT_EQ(storage.DatabaseName(), file);
}

TEST_F(SqliteStorage, AnotherFileNameClosesAndTheNextOperationUsesIt) {
  storage.WriteString("a", "1");
  const QString other = dir.file("SETTINGS.db");  // another file here, though it differs only in case
  // File names are compared with case, unlike sub-paths, so this counts as a change. Going back to
  // the first name further down finds its old row, because each file keeps its own values.
  storage.setDatabaseName(other);
  EXPECT_FALSE(storage.IsOpen());
  EXPECT_EQ(storage.ReadString("a", "none"), "none");
  storage.WriteString("a", "2");
  storage.setDatabaseName(file);
  EXPECT_EQ(storage.ReadString("a", ""), "1");
}

TEST_F(SqliteStorage, AMissingEngineRaisesOutOfTheOperationThatOpens) {
  // Only records the library name; loading it is left to the next operation, which then raises.
  // The same storage works again once a usable name is set.
  storage.setDriverDll("libno-such-engine.so");
  EXPECT_THROW(storage.ReadString("a", ""), TvqSqliteError);
  EXPECT_FALSE(storage.IsOpen());
  storage.setDriverDll(platform::kSqliteEngineLibrary);
  EXPECT_EQ(storage.ReadString("a", "d"), "d");
}

// Reads fall back to their defaults when the file cannot be opened, while writes and deletes
// raise, so that a caller does not take a lost change for a saved one.
TEST_F(SqliteStorage, ADatabaseThatCannotOpenGivesDefaultsAndRefusesWrites) {
  // SQLite creates a missing file but not a missing folder, so opening fails here.
  storage.setDatabaseName(dir.file("no-such-folder/settings.db"));
  EXPECT_EQ(storage.ReadString("a", "d"), "d");
  EXPECT_EQ(storage.ReadInteger("a", 4), 4);
  EXPECT_FALSE(storage.ValueExists("a"));
  QBuffer stream;
  stream.open(QIODevice::ReadWrite);
  EXPECT_FALSE(storage.ReadStream("a", &stream));
  EXPECT_THROW(storage.WriteString("a", "1"), TvqSqliteError);
  EXPECT_THROW(storage.DeleteRegister("a"), TvqSqliteError);
  EXPECT_FALSE(storage.IsOpen());
  // A delete still tries to open first and fails again, but in read-only mode that failure is not
  // raised.
  storage.setReadOnly(true);
  storage.DeleteRegister("a");  // nothing to refuse
}

TEST_F(SqliteStorage, AFileThatIsNoDatabaseRaisesWithTheQueryError) {
  {
    // The inner block closes the file, which flushes the bytes to disk before the storage opens
    // it.
    QFile junk(file);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
  }
  try {
    // SQLite reads the file's header only when a statement needs it, so the connection itself
    // opens and the first statements fail. The failed look at the table is taken as a missing
    // table, and the error that surfaces is that of the CREATE that follows.
    storage.ReadString("a", "");
    FAIL() << "no exception";
  } catch (const TvqSqliteError& e) {
    EXPECT_EQ(str(e.text()), "Não foi possível executar comando Sql.");
    EXPECT_TRUE(e.detail().startsWith("CREATE TABLE REGISTERS (")) << str(e.detail());
  }
  EXPECT_FALSE(storage.IsOpen());
}

// The tables are changed behind the open storage. The look-up in the new, empty REGISTERS finds no
// row, and the insert then fails on the absent VALUE column. Deleting the sub-path succeeds on the
// text table but fails on the blob table, which has no SUBPATH column.
TEST_F(SqliteStorage, AFailedWriteRaisesInsteadOfBeingLost) {
  storage.WriteString("a", "1");
  {
    Connection other(file);
    ASSERT_TRUE(other.exec("drop table REGISTERS"));
    ASSERT_TRUE(other.exec("create table REGISTERS (SUBPATH, FIELD)"));  // no value column
    ASSERT_TRUE(other.exec("drop table REGISTERS_BLOB"));
    ASSERT_TRUE(other.exec("create table REGISTERS_BLOB (X)"));  // no column to match
  }
  EXPECT_THROW(storage.WriteString("a", "2"), TvqSqliteError);
  EXPECT_THROW(storage.DeleteActualSubPath(), TvqSqliteError);
}

namespace {

// A storage working on a connection of the test's own, which logs every
// statement it runs.
class AttachedStorage : public ::testing::Test {
 protected:
  AttachedStorage() {
    EXPECT_TRUE(server.Connect(file));
    query = std::make_unique<TvqSqliteQuery>(&server);
  }

  // The statements run since the last call.
  QStringList statements() {
    // Reads the log and then deletes it, so the next call returns only what ran in between.
    // Without a log file the list is empty.
    QFile log(logFile);
    if (!log.open(QIODevice::ReadOnly)) return {};
    QStringList out;
    // The shortest match up to "> " removes just the prefix of the line. A greedy match could run
    // on into a statement that itself contains "> ".
    static const QRegularExpression stamp("^.*?> ");
    for (const QString& line : QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts)) {
      QString text = line;
      text.remove(stamp);
      if (!text.startsWith("Delete lock")) out << text;
    }
    log.close();
    log.remove();
    return out;
  }

  TempDir dir;
  QString file = dir.file("attached.db");
  QString logFile = dir.file("sql.log");
  TvqSqliteServer server{logFile};
  TvqCreateSql sql;
  std::unique_ptr<TvqSqliteQuery> query;
  // Declared last, so it is destroyed first, while the server, builder and query it may still be
  // attached to exist.
  TvqSqliteStorage storage;
};

}  // namespace

TEST_F(AttachedStorage, RunsExactlyTheseStatements) {
  // Attaching creates the tables at once, without waiting for a first operation. A failed Select
  // on each table is what leads to its CREATE.
  storage.AttachExternalConnection(&server, &sql, query.get());
  // Keeps only these two kinds of statement, leaving out whatever else connecting has logged. The
  // later lists are compared unfiltered, so an extra statement there fails the test.
  const QRegularExpression statement("^(Select|CREATE) ");
  EXPECT_EQ(
      statements().filter(statement),
      QStringList({"Select * from REGISTERS;",
                   "CREATE TABLE REGISTERS (SUBPATH varchar(64), FIELD varchar(64), VALUE varchar(500));",
                   "Select * from REGISTERS_BLOB;",
                   "CREATE TABLE REGISTERS_BLOB (SUBPATH varchar(64), FIELD varchar(64), VALUE "
                   "varchar(500));"}));
  storage.setSubPath("Cfg");
  storage.WriteString("Form\\Nome", "it's");
  storage.WriteString("Form\\Nome", "v");
  EXPECT_EQ(storage.ReadString("Form\\Nome", ""), "v");
  // Each write looks for the row first and then inserts or updates; a read needs the one Select.
  // Names are upper-cased only in the conditions, while the values written keep their case.
  EXPECT_EQ(
      statements(),
      QStringList({"Select * from REGISTERS where upper(SUBPATH)='CFG\\FORM' AND upper(FIELD)='NOME';",
                   "Insert into REGISTERS (SUBPATH, FIELD, VALUE) values ('Cfg\\Form', 'Nome', 'it''s');",
                   "Select * from REGISTERS where upper(SUBPATH)='CFG\\FORM' AND upper(FIELD)='NOME';",
                   "Update REGISTERS set SUBPATH='Cfg\\Form', FIELD='Nome', VALUE='v' where "
                   "upper(SUBPATH)='CFG\\FORM' AND upper(FIELD)='NOME';",
                   "Select * from REGISTERS where upper(SUBPATH)='CFG\\FORM' AND upper(FIELD)='NOME';"}));
  QBuffer blob;
  blob.setData("b");
  storage.WriteStream("Img", &blob);
  storage.WriteStream("Img", &blob);
  QStringList list;
  storage.ReadListFieldAndValue("Form", &list);
  storage.DeleteRegister("Img");
  storage.DeleteRegisterBlob("Img");
  storage.DeleteActualSubPath();
  // Blob contents are bound to the "?" and do not appear in the SQL text. Listing and deleting a
  // sub-path leave out the field condition, and the sub-path delete runs once for each table.
  EXPECT_EQ(statements(),
            QStringList({"Select * from REGISTERS_BLOB where upper(SUBPATH)='CFG' AND upper(FIELD)='IMG';",
                         "Insert into REGISTERS_BLOB (SUBPATH, FIELD, VALUE) values ('Cfg', 'Img', ?);",
                         "Select * from REGISTERS_BLOB where upper(SUBPATH)='CFG' AND upper(FIELD)='IMG';",
                         "Update REGISTERS_BLOB set SUBPATH='Cfg', FIELD='Img', VALUE=? where "
                         "upper(SUBPATH)='CFG' AND upper(FIELD)='IMG';",
                         "Select * from REGISTERS where upper(SUBPATH)='CFG\\FORM';",
                         "Delete from REGISTERS where upper(SUBPATH)='CFG' AND upper(FIELD)='IMG';",
                         "Delete from REGISTERS_BLOB where upper(SUBPATH)='CFG' AND upper(FIELD)='IMG';",
                         "Delete from REGISTERS where upper(SUBPATH)='CFG';",
                         "Delete from REGISTERS_BLOB where upper(SUBPATH)='CFG';"}));
}

TEST_F(AttachedStorage, TheCallersObjectsStayTheCallersUntilDetached) {
  storage.AttachExternalConnection(&server, &sql, query.get());
  EXPECT_TRUE(storage.AttachedDB());
  EXPECT_TRUE(storage.IsOpen());
  storage.WriteString("a", "1");
  storage.CloseDatabase();  // nothing while attached
  // While attached, the new name is only remembered: the connection stays open and the row is
  // still found. It takes effect after detaching.
  storage.setDatabaseName(dir.file("other.db"));
  EXPECT_TRUE(storage.IsOpen());
  EXPECT_EQ(storage.ReadString("a", ""), "1");
  storage.DetachExternalConnection();
  EXPECT_FALSE(storage.AttachedDB());
  EXPECT_FALSE(storage.IsOpen());
  EXPECT_TRUE(server.IsConnected());
  // The caller's query still runs on the caller's connection, so detaching has neither closed nor
  // freed them.
  EXPECT_TRUE(query->Exec("select count(*) as n from REGISTERS"));
  EXPECT_EQ(query->FieldAsInteger("n"), 1);
  query->Finalize();
  // Detached, the storage opens its own file again.
  EXPECT_EQ(storage.ReadString("a", "none"), "none");
  EXPECT_TRUE(QFile::exists(dir.file("other.db")));
}

TEST_F(AttachedStorage, EachObjectMustBeGiven) {
  struct Case {
    TvqSqliteServer* server;
    TvqCreateSql* sql;
    TvqSqliteQuery* query;
    const char* message;
  };
  // The objects are checked in the order of the parameters, so with all three null the message
  // names 'dbc'.
  const Case cases[] = {
      {nullptr, &sql, query.get(), "Parameter 'dbc' must not be NULL."},
      {&server, nullptr, query.get(), "Parameter 'sql' must not be NULL."},
      {&server, &sql, nullptr, "Parameter 'qry' must not be NULL."},
      {nullptr, nullptr, nullptr, "Parameter 'dbc' must not be NULL."},
  };
  for (const Case& c : cases) {
    try {
      storage.AttachExternalConnection(c.server, c.sql, c.query);
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "no exception: " << c.message;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_FALSE(storage.AttachedDB());
  }
}

// The row in "own.db" is out of reach while the other connection is attached. After detaching, the
// next read opens "own.db" again and finds it.
TEST_F(AttachedStorage, AttachingClosesTheOwnConnectionFirst) {
  storage.setDatabaseName(dir.file("own.db"));
  storage.WriteString("own", "1");
  storage.AttachExternalConnection(&server, &sql, query.get());
  EXPECT_EQ(storage.ReadString("own", "none"), "none");
  storage.DetachExternalConnection();
  EXPECT_EQ(storage.ReadString("own", "none"), "1");
}
