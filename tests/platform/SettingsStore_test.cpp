/*
 * Checks how `SettingsKey` turns a backslash-separated key path into an INI file and a group in
 * it, and how values are stored and read there. Each test makes its `TempDir` first, because the
 * expected files lie below it: `config` for the user scope, `etc` for the system scope. Some tests
 * write files directly and read them through a key; others write through a key and look at the
 * outcome. The system scope only reads, and the `None` scope has no store at all.
 */
#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "tests/support/TempDir.h"

using platform::SettingsKey;
using platform::SettingsScope;

namespace {

void writeText(const QString& path, const QByteArray& text) {
  // Drops the last part of the path, so `config/Brivant/Telvix.conf` makes the folder
  // `config/Brivant`.
  QDir().mkpath(path.section('/', 0, -2));
  QFile file(path);
  // A failed `ASSERT_TRUE` returns from this helper only; the calling test goes on with its next
  // line.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

// An unreadable file and an empty one both give an empty array.
QByteArray readText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

struct KeyPathCase {
  const char* keyPath;
  const char* file;   // below the user's configuration folder; empty: no key
  const char* group;  // where a value lands in that file
};

void PrintTo(const KeyPathCase& c, std::ostream* os) {
  *os << c.keyPath;
}

class SettingsKeyPath : public ::testing::TestWithParam<KeyPathCase> {};

TEST_P(SettingsKeyPath, MapsToFileAndGroup) {
  TempDir temp;
  const KeyPathCase& c = GetParam();
  const SettingsKey key(SettingsScope::User, c.keyPath);
  // An empty file name marks a path that names no key: calls on it must answer false or an invalid
  // value. The return keeps such cases from the checks below, which need a store.
  if (QString(c.file).isEmpty()) {
    EXPECT_FALSE(key.isValid());
    EXPECT_FALSE(key.create());
    EXPECT_FALSE(key.setValue("V", "x"));
    EXPECT_FALSE(key.value("V").isValid());
    return;
  }
  EXPECT_EQ(key.fileName(), temp.file(QString("config/") + c.file));
  ASSERT_TRUE(key.setValue("V", "x"));
  // A separate `QSettings` looks for the value at its full name, such as `Receitas/V`. Reading
  // through the key alone would also pass if it wrote and read the same wrong place.
  QSettings file(key.fileName(), QSettings::IniFormat);
  EXPECT_EQ(file.value(QString(c.group) + "V").toString(), "x");
  EXPECT_EQ(key.value("V").toString(), "x");
}

// The first name must be Software in either case shown, the next two give folder and file, and the
// rest is the group: `\Software\Brivant\Telvix\A\B` leads to `A/B/` in `Brivant/Telvix.conf`.
// Leading, doubled and trailing backslashes count for nothing. With one name after Software, that
// name is the file.
INSTANTIATE_TEST_SUITE_P(
    Paths, SettingsKeyPath,
    ::testing::Values(KeyPathCase{"Software\\Brivant\\Telvix\\Receitas", "Brivant/Telvix.conf", "Receitas/"},
                      KeyPathCase{"Software\\Brivant\\Telvix", "Brivant/Telvix.conf", ""},
                      KeyPathCase{"software\\Brivant\\\\Telvix\\Receitas\\", "Brivant/Telvix.conf",
                                  "Receitas/"},
                      KeyPathCase{"\\Software\\Brivant\\Telvix\\A\\B", "Brivant/Telvix.conf", "A/B/"},
                      KeyPathCase{"Software\\Brivant", "Brivant.conf", ""}, KeyPathCase{"Software", "", ""},
                      KeyPathCase{"Hardware\\Brivant\\Telvix", "", ""}, KeyPathCase{"", "", ""}));

TEST(SettingsKey, ExistsAndCreate) {
  TempDir temp;
  const SettingsKey app(SettingsScope::User, "Software\\Brivant\\Telvix");
  const SettingsKey group(SettingsScope::User, "Software\\Brivant\\Telvix\\Receitas");
  EXPECT_FALSE(app.exists());
  EXPECT_FALSE(group.exists());
  EXPECT_TRUE(app.create());
  EXPECT_TRUE(app.exists());
  EXPECT_TRUE(group.create());
  ASSERT_TRUE(group.setValue("ExportPath", "/x"));
  EXPECT_TRUE(group.exists());
  // Creating a key that exists succeeds and must keep the values already in it.
  EXPECT_TRUE(group.create());
  EXPECT_EQ(group.value("ExportPath").toString(), "/x");
}

TEST(SettingsKey, MissingValueIsInvalid) {
  TempDir temp;
  const SettingsKey key(SettingsScope::User, "Software\\Brivant\\Telvix\\Receitas");
  // Asked twice: first with no file at all, then with a file that holds another value in the same
  // group.
  EXPECT_FALSE(key.value("Nothing").isValid());
  ASSERT_TRUE(key.setValue("Other", 1));
  EXPECT_FALSE(key.value("Nothing").isValid());
}

TEST(SettingsKey, StoresValuesInTheFormTheFileGivesBack) {
  TempDir temp;
  const SettingsKey key(SettingsScope::User, "Software\\Brivant\\Telvix\\Receitas");
  // Values read back must already have the form a fresh read of the file would give: 5 becomes the
  // string "5", a list of one becomes its element, and an empty list becomes an empty string.
  ASSERT_TRUE(key.setValue("Int", 5));
  ASSERT_TRUE(key.setValue("One", QStringList{"a"}));
  ASSERT_TRUE(key.setValue("None", QStringList{}));
  ASSERT_TRUE(key.setValue("Two", QStringList{"a", "b"}));
  // The length is given because the data holds a zero byte, at which a plain C string would end.
  ASSERT_TRUE(key.setValue("Bytes", QByteArray("\x01\x00", 2)));
  EXPECT_EQ(key.value("Int"), QVariant(QString("5")));
  EXPECT_EQ(key.value("One"), QVariant(QString("a")));
  EXPECT_EQ(key.value("None"), QVariant(QString()));
  EXPECT_EQ(key.value("Two"), QVariant(QStringList{"a", "b"}));
  EXPECT_EQ(key.value("Bytes"), QVariant(QByteArray("\x01\x00", 2)));
}

TEST(SettingsKey, SystemScopeReadsThePackageFileAndNeverWrites) {
  TempDir temp;
  // `QSettings` keeps values that have no group under `[General]`, so this key reads `Lang`
  // without a group name.
  writeText(temp.file("etc/Brivant/Telvix.conf"), "[General]\nLang=2\nDbPath=/srv/telvix/\n");
  const SettingsKey key(SettingsScope::System, "\\Software\\Brivant\\Telvix");
  EXPECT_EQ(key.fileName(), temp.file("etc/Brivant/Telvix.conf"));
  EXPECT_TRUE(key.exists());
  EXPECT_EQ(key.value("Lang").toString(), "2");
  EXPECT_EQ(key.value("DbPath").toString(), "/srv/telvix/");
  EXPECT_FALSE(key.setValue("Lang", 3));
  EXPECT_EQ(key.value("Lang").toString(), "2");
  EXPECT_FALSE(SettingsKey(SettingsScope::System, "Software\\Brivant\\Other").create());
}

// Another program rewrites the file with the same size within one tick of the
// file system's clock: the time stamp is put back to show that neither size
// nor time tells the change.
TEST(SettingsKey, FileRewrittenWithTheSameSizeAndTimeIsReadAgain) {
  TempDir temp;
  const QString path = temp.file("etc/Brivant/Telvix.conf");
  const SettingsKey key(SettingsScope::System, "Software\\Brivant\\Telvix");
  writeText(path, "[General]\nLang=4\n");
  EXPECT_EQ(key.value("Lang").toString(), "4");
  EXPECT_TRUE(key.exists());
  const QDateTime stamp = QFileInfo(path).lastModified();
  const auto rewrite = [&](const QByteArray& text) {
    // `writeText` has closed the file before the stamp is set; a later write would move the time
    // again.
    writeText(path, text);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(stamp, QFileDevice::FileModificationTime));
  };
  // Each text is 17 bytes long, as the first one was, so only the content differs.
  for (const char* lang : {"9", "2"}) {
    rewrite(QByteArray("[General]\nLang=") + lang + "\n");
    EXPECT_EQ(key.value("Lang").toString(), lang);
  }
  const SettingsKey sub(SettingsScope::System, "Software\\Brivant\\Telvix\\Sub");
  rewrite("[Sub]\nLang=4\n");
  EXPECT_TRUE(sub.exists());
  // Same size again: only the group's name changed, so `exists` must look at the content too.
  rewrite("[Sob]\nLang=4\n");
  EXPECT_FALSE(sub.exists());
}

TEST(SettingsKey, SystemScopeSearchesEveryConfigurationFolder) {
  TempDir temp;
  // Only the second folder, `etc2`, holds the file, so the search must go on past `etc`.
  qputenv("XDG_CONFIG_DIRS", (temp.file("etc") + ":" + temp.file("etc2")).toUtf8());
  writeText(temp.file("etc2/Brivant/Telvix.conf"), "[General]\nLang=4\n");
  const SettingsKey key(SettingsScope::System, "Software\\Brivant\\Telvix");
  EXPECT_EQ(key.value("Lang").toString(), "4");
}

TEST(SettingsKey, NoStoreForOtherRoots) {
  TempDir temp;
  const SettingsKey key(SettingsScope::None, "Software\\Brivant\\Telvix");
  EXPECT_FALSE(key.isValid());
  EXPECT_FALSE(key.exists());
  EXPECT_FALSE(key.create());
  EXPECT_FALSE(key.setValue("V", 1));
  EXPECT_TRUE(QDir(temp.file("config")).isEmpty());
}

TEST(SettingsKey, UnwritableFolderFailsTheWrite) {
  TempDir temp;
  // A plain file takes the name of the folder that `Brivant/Telvix.conf` needs, so that folder
  // cannot be made.
  writeText(temp.file("config/Brivant"), "a file where the folder should be");
  const SettingsKey key(SettingsScope::User, "Software\\Brivant\\Telvix");
  EXPECT_FALSE(key.create());
  EXPECT_FALSE(key.setValue("V", 1));
  EXPECT_EQ(readText(temp.file("config/Brivant")), "a file where the folder should be");
}
