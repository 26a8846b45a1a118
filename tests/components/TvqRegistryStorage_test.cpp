/*
 * Checks typed reads and writes of named values kept under registry-like paths. The key is made of
 * the root path, the sub path and the part of the name before its last backslash; what follows is
 * the value's name. Tests write through the storage and look at the raw key, or put a raw value in
 * place and read it through the storage, so each direction is checked apart from the other. The
 * store lives in a temporary directory, which also lets tests see that nothing was created. Reads
 * mostly fall back to a default, while failed writes throw.
 */
#include "components/TvqRegistryStorage.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QWidget>
#include <bit>
#include <cmath>
#include <limits>

#include "tests/support/TempDir.h"

using platform::SettingsKey;
using platform::SettingsScope;

namespace {

// The root path of most tests. It has no separator at either end and does not name the root, which
// is chosen separately.
const QString kReceitas = "Software\\Brivant\\Telvix\\Receitas";

// Gives a storage already pointed at kReceitas, and a temporary directory that is built before it
// and removed after it.
class RegistryStorage : public ::testing::Test {
 protected:
  RegistryStorage() { storage.setRootPath(kReceitas); }

  // The key as the store holds it, to put values of any form in place.
  static SettingsKey rawKey(const QString& sub = QString()) {
    // The separator goes in only when there is a sub key: frmMain gives the root path, a backslash
    // and frmMain, while an empty sub gives the root path alone.
    return SettingsKey(SettingsScope::User, kReceitas + (sub.isEmpty() ? "" : "\\" + sub));
  }

  TempDir temp;
  TvqRegistryStorage storage;
};

}  // namespace

// A path as passed to the setter and as the getter returns it.
struct PathCase {
  const char* given;
  const char* stored;
};

// GoogleTest finds this by the type of its argument and prints the path in messages, instead of
// the bytes of the struct.
void PrintTo(const PathCase& c, std::ostream* os) {
  *os << c.given;
}

// Needs no temporary directory, because setting a path does not touch the store.
class RegistryStoragePath : public ::testing::TestWithParam<PathCase> {};

TEST_P(RegistryStoragePath, SettersStripSeparatorsAtBothEnds) {
  TvqRegistryStorage storage;
  storage.setRootPath(GetParam().given);
  storage.setSubPath(GetParam().given);
  EXPECT_EQ(storage.RootPath(), GetParam().stored);
  EXPECT_EQ(storage.SubPath(), GetParam().stored);
}

// All separators at the ends go, so a path of nothing else becomes empty. A double one in the
// middle is kept.
INSTANTIATE_TEST_SUITE_P(Paths, RegistryStoragePath,
                         ::testing::Values(PathCase{"\\\\Software\\X\\\\", "Software\\X"}, PathCase{"\\", ""},
                                           PathCase{"\\\\\\", ""}, PathCase{"", ""},
                                           PathCase{"Software\\X", "Software\\X"},
                                           PathCase{"A\\\\B", "A\\\\B"}));

// Root path, sub path and name going in, and the key path and value name expected from them.
struct SplitCase {
  const char* root;
  const char* sub;
  const char* name;
  const char* keyPath;
  const char* valueName;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
  *os << c.sub << " " << c.name;
}

class RegistryStorageSplit : public ::testing::TestWithParam<SplitCase> {};

// Root, sub path and name are joined by backslashes and cut at the last one. The results are
// compared as plain text, so doubled or trailing separators show up here.
TEST_P(RegistryStorageSplit, SplitsAtTheLastSeparator) {
  const SplitCase& c = GetParam();
  TvqRegistryStorage storage;
  storage.setRootPath(c.root);
  storage.setSubPath(c.sub);
  QString keyPath, valueName;
  storage.SplitKeyPath(c.name, keyPath, valueName);
  EXPECT_EQ(keyPath, c.keyPath);
  EXPECT_EQ(valueName, c.valueName);
}

// An empty sub path still brings its separator, so the second row's key ends in one. A name that
// starts with a backslash gets no other in front: \Top under B gives B and Top. With two of them,
// one stays on the key. A name that ends in a backslash leaves an empty value name.
INSTANTIATE_TEST_SUITE_P(
    Names, RegistryStorageSplit,
    ::testing::Values(SplitCase{"Software\\A", "B", "Win\\Top", "Software\\A\\B\\Win", "Top"},
                      SplitCase{"Software\\A", "", "ExportPath", "Software\\A\\", "ExportPath"},
                      SplitCase{"Software\\A", "B", "\\Top", "Software\\A\\B", "Top"},
                      SplitCase{"Software\\A", "B", "\\\\Top", "Software\\A\\B\\", "Top"},
                      SplitCase{"Software\\A", "B", "Top\\", "Software\\A\\B\\Top", ""},
                      SplitCase{"", "", "X", "\\", "X"}));

TEST_F(RegistryStorage, DefaultsAfterConstruction) {
  // A new object, as the one in the fixture already has a root path.
  const TvqRegistryStorage fresh;
  EXPECT_EQ(fresh.RootReg(), TvqRegKey::hkCurrentUser);
  EXPECT_TRUE(fresh.RootPath().isEmpty());
  EXPECT_TRUE(fresh.SubPath().isEmpty());
  EXPECT_FALSE(fresh.ReadOnly());
}

// The key path ends in a separator here, yet has to mean the same key as the one without it, both
// when writing and when reading.
TEST_F(RegistryStorage, ValueWithEmptySubPathLandsInTheRootPathKey) {
  storage.WriteString("ExportPath", "/home/tec/Documents");
  storage.WriteString("\\ImportPath", "/media/usb");
  EXPECT_EQ(rawKey().value("ExportPath").toString(), "/home/tec/Documents");
  EXPECT_EQ(rawKey().value("ImportPath").toString(), "/media/usb");
  EXPECT_EQ(storage.ReadString("ExportPath", "def"), "/home/tec/Documents");
  EXPECT_EQ(storage.ReadString("\\ExportPath", "def"), "/home/tec/Documents");
}

TEST_F(RegistryStorage, SubPathAndNamesWithSeparatorsNameSubKeys) {
  storage.setSubPath("Sub");
  storage.WriteInteger("Win\\Top", 12);
  // Integers are stored as decimal text, which is why the raw value is compared with a string.
  EXPECT_EQ(rawKey("Sub\\Win").value("Top").toString(), "12");
  EXPECT_EQ(storage.ReadInteger("Win\\Top", -1), 12);
  // Without the Win part the name points to the key Sub, which holds no such value, so the default
  // comes back.
  EXPECT_EQ(storage.ReadInteger("Top", -1), -1);
}

TEST_F(RegistryStorage, TypedValuesReadBackAsWritten) {
  storage.WriteBoolean("B", true);
  storage.WriteInteger("Neg", -123456);
  // The smallest 32-bit integer has no positive counterpart, so a reader that parses the digits
  // first and negates afterwards would overflow.
  storage.WriteInteger("Min", std::numeric_limits<std::int32_t>::min());
  // Backslashes, commas and quotes have a meaning of their own in INI-style text and have to
  // survive being stored.
  storage.WriteString("S", "C:\\dados, \"aspas\" @x");
  storage.WriteWideString("W", QString::fromUtf8("Ação ÿ € 日本"));
  EXPECT_TRUE(storage.ReadBoolean("B", false));
  EXPECT_EQ(storage.ReadInteger("Neg", 0), -123456);
  EXPECT_EQ(storage.ReadInteger("Min", 0), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(storage.ReadString("S", ""), "C:\\dados, \"aspas\" @x");
  EXPECT_EQ(storage.ReadWideString("W", ""), QString::fromUtf8("Ação ÿ € 日本"));
  // The default is the opposite of the value written, so a read that missed the value would show.
  storage.WriteBoolean("B", false);
  EXPECT_FALSE(storage.ReadBoolean("B", true));
}

// Compares bits because 0.0 == -0.0 holds for doubles and would hide a lost sign. 1e-310 is below
// the normal range and would become zero or lose digits in a careless conversion.
TEST_F(RegistryStorage, FloatsReadBackBitForBit) {
  for (double value :
       {0.0, -0.0, 3.141592653589793, 1e-310, -1e300, std::numeric_limits<double>::infinity()}) {
    storage.WriteFloat("F", value);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(storage.ReadFloat("F", 7.0)), std::bit_cast<std::uint64_t>(value));
  }
  // NaN is unequal even to itself, so it is tested with isnan. The stored form is the eight bytes
  // of the double, not text.
  storage.WriteFloat("F", std::nan(""));
  EXPECT_TRUE(std::isnan(storage.ReadFloat("F", 7.0)));
  EXPECT_EQ(rawKey().value("F").toByteArray().size(), 8);
}

TEST_F(RegistryStorage, MissingValuesGiveTheDefault) {
  EXPECT_TRUE(storage.ReadBoolean("X", true));
  EXPECT_EQ(storage.ReadInteger("X", 42), 42);
  EXPECT_EQ(storage.ReadFloat("X", 2.5), 2.5);
  EXPECT_EQ(storage.ReadString("X", "d"), "d");
  EXPECT_EQ(storage.ReadWideString("X", "w"), "w");
  // Reading a missing value must not create its key, so the directory of the store is still
  // absent.
  EXPECT_FALSE(QDir(temp.file("config")).exists("Brivant"));
}

// A value put in the store in some form, and what each read makes of it.
struct ReadCase {
  // Names the case in failure messages.
  const char* what;
  QVariant stored;
  bool boolean;          // default true
  std::int32_t integer;  // default -7
  QString text;          // default "def"
};

void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.what;
}

// Takes the fixture together with a parameter, so the rows run with the same root path and
// temporary directory as the other tests.
class RegistryStorageRead : public RegistryStorage, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(RegistryStorageRead, AcceptsTheFormsOfEachType) {
  const ReadCase& c = GetParam();
  // Written through the raw key, because the storage's own writers would not produce most of these
  // forms.
  ASSERT_TRUE(rawKey().setValue("V", c.stored));
  EXPECT_EQ(storage.ReadBoolean("V", true), c.boolean) << c.what;
  EXPECT_EQ(storage.ReadInteger("V", -7), c.integer) << c.what;
  EXPECT_EQ(storage.ReadString("V", "def"), c.text) << c.what;
  EXPECT_EQ(storage.ReadWideString("V", "def"), c.text) << c.what;
}

namespace {
QByteArray utf16(const char16_t* text, int units) {
  // Copies the UTF-16 units as bytes in the machine's own order, two for each unit. The length is
  // passed in because the text may contain zeros.
  return QByteArray(reinterpret_cast<const char*>(text), units * 2);
}
}  // namespace

// Text is read as decimal or hex, and 4294967297, which is 2^32 + 1, wraps to 1. Of eight bytes
// the integer takes the low four, here all ones, so -1; nine bytes are too many and give -7. Read
// as text, bytes are UTF-16 up to the first zero, and an odd last byte is dropped. The bytes of a
// and b, 61 00 62 00, make the integer 0x620061. A list fits none of these types.
INSTANTIATE_TEST_SUITE_P(
    Forms, RegistryStorageRead,
    ::testing::Values(ReadCase{"digit 1", QString("1"), true, 1, "1"},
                      ReadCase{"digit 0", QString("0"), false, 0, "0"},
                      ReadCase{"word", QString("sim"), true, -7, "sim"},
                      ReadCase{"hex text", QString("0x10"), true, 16, "0x10"},
                      ReadCase{"big text", QString("4294967297"), true, 1, "4294967297"},
                      ReadCase{"4 bytes", QVariant(QByteArray("\x2A\x00\x00\x00", 4)), true, 42,
                               QString(QChar(42))},
                      ReadCase{"8 bytes", QVariant(QByteArray("\xFF\xFF\xFF\xFF\x01\x00\x00\x00", 8)), true,
                               -1, QString::fromUtf16(u"\xFFFF\xFFFF\x0001", 3)},
                      ReadCase{"9 bytes", QVariant(QByteArray(9, '\1')), true, -7,
                               QString::fromUtf16(u"\x0101\x0101\x0101\x0101", 4)},
                      ReadCase{"UTF-16 text", QVariant(utf16(u"abc\0", 4)), true, 0x620061, "abc"},
                      ReadCase{"list", QVariant(QStringList{"a", "b"}), true, -7, "def"}));

TEST_F(RegistryStorage, FloatOfMoreThanEightBytesIsTheDefault) {
  ASSERT_TRUE(rawKey().setValue("V", QByteArray(9, '\0')));
  EXPECT_EQ(storage.ReadFloat("V", 1.5), 1.5);
  ASSERT_TRUE(rawKey().setValue("V", QString("1234")));  // ten bytes as UTF-16 with its zero
  EXPECT_EQ(storage.ReadFloat("V", 1.5), 1.5);
}

// In this mode writers return without an exception and without creating anything. The test comes
// before the check of the name, so even an empty one passes. Reads go on as usual and give their
// defaults.
TEST_F(RegistryStorage, ReadOnlyWritesNothing) {
  storage.setReadOnly(true);
  const int bytes = 7;
  // Contains an empty line, to show that the content of the list is not examined either.
  const QStringList lines{"a", ""};
  storage.WriteBoolean("B", true);
  storage.WriteInteger("I", 1);
  storage.WriteFloat("F", 1.0);
  storage.WriteString("S", "s");
  storage.WriteWideString("W", "w");
  storage.WriteBinary("Bin", &bytes, sizeof bytes);
  storage.WriteMultiSz("M", lines);
  storage.WriteString("", "no name is not even looked at");
  QWidget control;
  control.setObjectName("frmMain");
  storage.WriteControlInformation(&control, ciSize | ciPosition);
  EXPECT_FALSE(QDir(temp.file("config")).exists("Brivant"));
  EXPECT_EQ(storage.ReadInteger("I", 9), 9);
}

// Reads and writes alike reject an empty name with an exception, even where a default was given,
// and before the store is touched.
TEST_F(RegistryStorage, EmptyNameIsARangeError) {
  QStringList target;
  char buffer[4];
  EXPECT_THROW(storage.ReadString("", "d"), std::out_of_range);
  EXPECT_THROW(storage.ReadInteger("", 0), std::out_of_range);
  EXPECT_THROW(storage.ReadMultiSz("", target), std::out_of_range);
  EXPECT_THROW(storage.ReadBinary("", buffer, 4), std::out_of_range);
  EXPECT_THROW(storage.WriteString("", "v"), std::out_of_range);
  EXPECT_THROW(storage.WriteFloat("", 1.0), std::out_of_range);
  EXPECT_FALSE(QDir(temp.file("config")).exists("Brivant"));
}

// Returns the number of bytes read. A larger buffer is fine and an exact one enough, but one that
// is too small throws instead of cutting the value short. A missing value throws as well, as there
// is no default to give.
TEST_F(RegistryStorage, BinaryRoundTripAndFailures) {
  const unsigned char data[5] = {0, 1, 0xFE, 0xFF, 7};
  storage.WriteBinary("Bin", data, 5);
  unsigned char buffer[8] = {};
  EXPECT_EQ(storage.ReadBinary("Bin", buffer, 8), 5);
  EXPECT_EQ(std::vector<unsigned char>(buffer, buffer + 5), std::vector<unsigned char>(data, data + 5));
  EXPECT_EQ(storage.ReadBinary("Bin", buffer, 5), 5);
  EXPECT_THROW(storage.ReadBinary("Bin", buffer, 4), TvqRegistryError);
  EXPECT_THROW(storage.ReadBinary("Missing", buffer, 8), TvqRegistryError);
  // A value of zero bytes counts as present: it reads back with length 0 and does not throw.
  storage.WriteBinary("Empty", data, 0);
  EXPECT_EQ(storage.ReadBinary("Empty", buffer, 0), 0);
}

TEST_F(RegistryStorage, MultiStringsRoundTrip) {
  for (const QStringList& lines : {QStringList{}, QStringList{"one"}, QStringList{"a", "b, c", "d"}}) {
    storage.WriteMultiSz("M", lines);
    // Starts with an old entry to show that the target is replaced, not added to. The default is
    // passed so that a stored empty list could not be mistaken for a missing value.
    QStringList target{"stale"};
    const QStringList def{"default"};
    storage.ReadMultiSz("M", target, &def);
    EXPECT_EQ(target, lines);
  }
}

TEST_F(RegistryStorage, MultiStringReadsStopAtTheFirstEmptyLine) {
  QStringList target;
  ASSERT_TRUE(rawKey().setValue("L", QStringList{"a", "", "b"}));
  storage.ReadMultiSz("L", target);
  EXPECT_EQ(target, QStringList{"a"});
  // Plain text, which is not a list, reads as a single line.
  ASSERT_TRUE(rawKey().setValue("S", QString("only")));
  storage.ReadMultiSz("S", target);
  EXPECT_EQ(target, QStringList{"only"});
  // Seven units: x, a zero, y, z and three zeros, the last being the literal's own terminator.
  // Each line ends at a zero, and the empty line after yz ends the list.
  ASSERT_TRUE(rawKey().setValue("Bin", utf16(u"x\0yz\0\0", 7)));
  storage.ReadMultiSz("Bin", target);
  EXPECT_EQ(target, (QStringList{"x", "yz"}));
}

TEST_F(RegistryStorage, MultiStringOfAMissingValue) {
  QStringList target{"stale"};
  // Without a default the target is emptied, so the caller never sees the old entries.
  storage.ReadMultiSz("Missing", target);
  EXPECT_TRUE(target.isEmpty());
  const QStringList def{"d1", "d2"};
  storage.ReadMultiSz("Missing", target, &def);
  EXPECT_EQ(target, def);
}

TEST_F(RegistryStorage, MultiStringWithAnEmptyLineIsRefused) {
  // Since reads stop at an empty line, this list would come back as a alone. It is refused before
  // anything is stored.
  EXPECT_THROW(storage.WriteMultiSz("M", {"a", "", "b"}), std::invalid_argument);
  EXPECT_FALSE(rawKey().value("M").isValid());
}

// The object name becomes the sub key, so a control needs one before its size or position can be
// stored. The flags choose the pair of values: position covers Top and Left, size covers Height
// and Width.
TEST_F(RegistryStorage, ControlInformationLivesInASubKeyNamedAfterTheControl) {
  QWidget control;
  control.setObjectName("frmMain");
  control.setGeometry(10, 20, 300, 200);
  storage.WriteControlInformation(&control, ciSize | ciPosition);
  EXPECT_EQ(rawKey("frmMain").value("Top").toString(), "20");
  EXPECT_EQ(rawKey("frmMain").value("Left").toString(), "10");
  EXPECT_EQ(rawKey("frmMain").value("Height").toString(), "200");
  EXPECT_EQ(rawKey("frmMain").value("Width").toString(), "300");

  control.setGeometry(1, 2, 30, 40);
  // No flags, so nothing is read; each of the two calls after it changes only its own half of the
  // geometry.
  storage.ReadControlInformation(&control, 0);
  EXPECT_EQ(control.geometry(), QRect(1, 2, 30, 40));
  storage.ReadControlInformation(&control, ciPosition);
  EXPECT_EQ(control.geometry(), QRect(10, 20, 30, 40));
  storage.ReadControlInformation(&control, ciSize);
  EXPECT_EQ(control.geometry(), QRect(10, 20, 300, 200));
}

TEST_F(RegistryStorage, MissingControlValuesLeaveThePropertyAlone) {
  QWidget control;
  control.setObjectName("dlg");
  control.setGeometry(5, 6, 70, 80);
  // Only the width is stored, here as a number and not as text. The other three properties have no
  // value and keep 5, 6 and 80.
  ASSERT_TRUE(rawKey("dlg").setValue("Width", 111));
  storage.ReadControlInformation(&control, ciSize | ciPosition);
  EXPECT_EQ(control.geometry(), QRect(5, 6, 111, 80));
}

TEST_F(RegistryStorage, CreateKeyKeepsAnExistingKey) {
  ASSERT_TRUE(rawKey().setValue("Keep", "me"));
  // CreateKey takes the whole path below the root and does not add the root path set in the
  // fixture.
  storage.CreateKey(kReceitas);
  EXPECT_EQ(rawKey().value("Keep").toString(), "me");
  storage.CreateKey("Software\\Brivant\\Novo");
  EXPECT_TRUE(SettingsKey(SettingsScope::User, "Software\\Brivant\\Novo").exists());
}

TEST_F(RegistryStorage, KeyThatCannotBeCreatedFailsTheWrite) {
  storage.setRootPath("Hardware\\Brivant");
  try {
    storage.WriteInteger("V", 1);
    FAIL() << "no exception";
  } catch (const TvqRegistryError& e) {
    // The path in the message ends in a separator because the sub path is empty.
    EXPECT_STREQ(e.what(), "Unable to create key 'Hardware\\Brivant\\'");
  }
}

TEST_F(RegistryStorage, UnwritableStoreFailsTheWrite) {
  QDir().mkpath(temp.file("config"));
  // A plain file stands where the store needs a directory. This stops writes for any user, whereas
  // permission bits would not hold back root.
  QFile blocker(temp.file("config/Brivant"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_THROW(storage.WriteString("ExportPath", "/x"), TvqRegistryError);
  // A read from the same broken store does not throw; it gives the default.
  EXPECT_EQ(storage.ReadString("ExportPath", "def"), "def");
}

TEST_F(RegistryStorage, LocalMachineIsThePackageStoreAndReadOnly) {
  QDir().mkpath(temp.file("etc/Brivant"));
  QFile package(temp.file("etc/Brivant/Telvix.conf"));
  // Entries of the General section are the values of the key itself, with no sub key in the path.
  ASSERT_TRUE(package.open(QIODevice::WriteOnly));
  package.write("[General]\nLang=3\nDbPath=/srv/dados/\n");
  package.close();
  storage.setRootReg(TvqRegKey::hkLocalMachine);
  storage.setRootPath("\\Software\\Brivant\\Telvix");
  EXPECT_EQ(storage.ReadInteger("Lang", 1), 3);
  EXPECT_EQ(storage.ReadString("DbPath", ""), "/srv/dados/");
  // Unlike the ReadOnly property, which skips writes silently, this root answers a write with an
  // exception.
  EXPECT_THROW(storage.WriteInteger("Lang", 2), TvqRegistryError);
  EXPECT_EQ(storage.ReadInteger("Lang", 1), 3);
}

// These roots can be selected and keep their value, but nothing stands behind them: reads give the
// default, writes throw, and no directory appears.
TEST_F(RegistryStorage, RootsWithoutAStoreReadDefaultsAndRefuseWrites) {
  for (TvqRegKey root : {TvqRegKey::hkClassesRoot, TvqRegKey::hkUsers, TvqRegKey::hkPerformanceData,
                         TvqRegKey::hkCurrentConfig, TvqRegKey::hkDynData}) {
    storage.setRootReg(root);
    EXPECT_EQ(storage.RootReg(), root);
    EXPECT_EQ(storage.ReadInteger("V", 5), 5);
    EXPECT_THROW(storage.WriteInteger("V", 1), TvqRegistryError);
  }
  EXPECT_FALSE(QDir(temp.file("config")).exists("Brivant"));
}

TEST_F(RegistryStorage, IsOwnedByItsOwner) {
  QObject owner;
  // Not deleted here, since a QObject deletes its children when it is destroyed.
  auto* owned = new TvqRegistryStorage(&owner);
  EXPECT_EQ(owned->parent(), &owner);
  EXPECT_STREQ(owned->metaObject()->className(), "TvqRegistryStorage");
}
