/*
 * Pins down how IniFile reads and writes integers in Config.cfg, with the file's exact bytes as
 * evidence. The fixture places raw text on disk or reads it back, while IniFile works on the same
 * path, so both directions are tested apart from each other. Reads go to the disk afresh, which
 * lets the tests change the file behind the object's back.
 */
#include "frame/IniFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "tests/support/TempDir.h"

namespace {

class ConfigFile : public ::testing::Test {
 protected:
  // Opened without the Text flag, so a carriage return reaches the disk as given. Earlier content
  // is dropped, and the file is closed on return, before ini reads it.
  void write(const QByteArray& text) {
    QFile file(ini.path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  QByteArray contents() const {
    QFile file(ini.path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // ini is built from temp.path(), so temp has to be declared first.
  TempDir temp;
  IniFile ini{temp.path() + "/"};
};

}  // namespace

TEST_F(ConfigFile, PathIsTheFolderFollowedByTheFileName) {
  EXPECT_EQ(ini.path(), temp.path() + "/Config.cfg");
  EXPECT_FALSE(QFile::exists(ini.path()));
}

TEST_F(ConfigFile, MissingFileGivesTheDefaultAndCreatesNothing) {
  EXPECT_EQ(ini.ReadInteger("Main", "Height"), -1);
  EXPECT_EQ(ini.ReadIntegerDef("Vexo", "Height", 480), 480);
  EXPECT_FALSE(QFile::exists(ini.path()));
}

struct ReadCase {
  const char* what;
  const char* file;
  const char* section;
  const char* key;
  std::int32_t value;  // with the default 77
};

void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.what;
}

class ConfigFileRead : public ConfigFile, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ConfigFileRead, ReadsTheValueOnDisk) {
  write(GetParam().file);
  EXPECT_EQ(ini.ReadIntegerDef(GetParam().section, GetParam().key, 77), GetParam().value);
  // An expected 77 means that the default was used, and ReadInteger then answers its own default,
  // -1. A case that stores a real 77 in the file would break this check.
  EXPECT_EQ(ini.ReadInteger(GetParam().section, GetParam().key),
            GetParam().value == 77 ? -1 : GetParam().value);
}

// Text that is not a 32-bit integer gives the default: 3000000000 exceeds 2147483647. Hex has two
// spellings, and 0x1F4 is 256 + 240 + 4 = 500.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigFileRead,
    ::testing::Values(ReadCase{"decimal", "[Vexo]\nHeight=500\n", "Vexo", "Height", 500},
                      ReadCase{"hex 0x", "[Vexo]\nHeight=0x1F4\n", "Vexo", "Height", 500},
                      ReadCase{"hex $", "[Vexo]\nHeight=$1f4\n", "Vexo", "Height", 500},
                      ReadCase{"negative", "[Main]\nTop=-5\n", "Main", "Top", -5},
                      ReadCase{"names ignore case", "[vexo]\nHEIGHT=3\n", "Vexo", "Height", 3},
                      ReadCase{"blanks", "  [ Vexo ]  \r\n  Height  =  12  \r\n", "Vexo", "Height", 12},
                      ReadCase{"not an integer", "[Vexo]\nHeight=abc\n", "Vexo", "Height", 77},
                      ReadCase{"empty value", "[Vexo]\nHeight=\n", "Vexo", "Height", 77},
                      ReadCase{"beyond 32 bits", "[Vexo]\nHeight=3000000000\n", "Vexo", "Height", 77},
                      ReadCase{"other section", "[Main]\nHeight=9\n[Vexo]\nWidth=1\n", "Vexo", "Height", 77},
                      ReadCase{"missing section", "[Main]\nHeight=9\n", "Vexo", "Height", 77},
                      ReadCase{"first of two", "[Vexo]\nTop=1\nTop=2\n", "Vexo", "Top", 1},
                      ReadCase{"comment", "[Vexo]\n;Top=1\nTop=4\n", "Vexo", "Top", 4},
                      ReadCase{"empty file", "", "Vexo", "Top", 77}));

TEST_F(ConfigFile, FirstWriteCreatesTheFileWithItsSections) {
  ini.WriteInteger("Vexo", "WindowState", 2);
  ini.WriteInteger("Main", "Height", 300);
  ini.WriteInteger("Vexo", "Height", 600);
  // Sections stand in the order of their first write, and a later key joins the end of its own
  // section.
  EXPECT_EQ(contents(), "[Vexo]\nWindowState=2\nHeight=600\n\n[Main]\nHeight=300\n");
  EXPECT_EQ(ini.ReadInteger("Vexo", "WindowState"), 2);
  EXPECT_EQ(ini.ReadInteger("Main", "Height"), 300);
}

TEST_F(ConfigFile, WriteReplacesTheValueAndKeepsEveryOtherLine) {
  write("; placement\r\n[VexoReceitas]\r\nheight=1\r\nTop=2\r\n\r\n[Other]\r\nx = y\r\n");
  ini.WriteInteger("VexoReceitas", "Height", -40);
  ini.WriteInteger("vexoreceitas", "Width", 250);
  // The replaced line takes the caller's spelling, height becoming Height, while the section
  // header keeps the one on disk. Width goes in ahead of the blank line that closes the section,
  // and line ends become plain newlines throughout.
  EXPECT_EQ(contents(), "; placement\n[VexoReceitas]\nHeight=-40\nTop=2\nWidth=250\n\n[Other]\nx = y\n");
  EXPECT_EQ(ini.ReadInteger("VexoReceitas", "Height"), -40);
}

TEST_F(ConfigFile, EveryReadSeesTheFileAsItIsNow) {
  ini.WriteInteger("Main", "Left", 10);
  write("[Main]\nLeft=20\n");
  EXPECT_EQ(ini.ReadInteger("Main", "Left"), 20);
  const IniFile other(temp.path() + "/");
  other.WriteInteger("Main", "Left", 30);
  EXPECT_EQ(ini.ReadInteger("Main", "Left"), 30);
}

TEST_F(ConfigFile, WriteToAMissingFolderIsSilentlyLost) {
  const IniFile lost(temp.path() + "/no/such/folder/");
  // The write reports nothing and creates no folder, so a caller can learn of the loss by reading
  // the value back.
  lost.WriteInteger("Main", "Top", 1);
  EXPECT_FALSE(QFile::exists(lost.path()));
  EXPECT_EQ(lost.ReadInteger("Main", "Top"), -1);
  EXPECT_FALSE(QDir(temp.path()).exists("no"));
}
