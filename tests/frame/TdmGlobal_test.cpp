/*
 * Checks what a TdmGlobal object has set up by the time its constructor returns: the language and
 * data folder taken from the package key, the folders on disk and the per-user settings storage.
 * It also checks the error box and the screen scaling. A case that depends on folders or the key
 * makes its TempDir first, writes the key if it has one, and only then builds the object. The
 * parameterized suites take inputs and expected results from small structs, and a recording sink
 * catches the error box as data.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

#include "components/TvqRegistryStorage.h"
#include "frame/Geral.h"
#include "frame/TdmGlobal.h"
#include "platform/MessageSink.h"
#include "tests/support/PackageKey.h"
#include "tests/support/TempDir.h"

namespace {

struct KeyCase {
  const char* name;
  bool keyExists;
  // Text of the key, one Name=value per line. Each @ is replaced by the test's own folder, whose
  // path is known only at run time.
  const char* body;
  int idioma;
  bool ownFolder;  // the data folder is the "DbPath" folder, not the default one
};

// gtest finds this overload by argument-dependent lookup, so it must stay in the struct's
// namespace; otherwise a failure prints the parameter as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.name;
}

class PackageKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(PackageKey, DecidesLanguageAndDataFolder) {
  const KeyCase& c = GetParam();
  TempDir temp;
  const QString own = temp.file("own/dados/");
  // NoKey skips the write, which keeps a missing key apart from EmptyKey, where the key exists but
  // holds no values.
  if (c.keyExists) {
    ASSERT_TRUE(WritePackageKey(temp, QByteArray(c.body).replace("@", own.toUtf8())));
  }

  // The static read needs no object. The member is checked next, so both ways of asking must
  // agree.
  EXPECT_EQ(TdmGlobal::IdiomaDoPacote(), c.idioma);
  TdmGlobal global;

  EXPECT_EQ(global.idioma, c.idioma);
  const QString standard = temp.file("data/Brivant/Telvix/");
  EXPECT_EQ(global.pastaDados, c.ownFolder ? own : standard);
  EXPECT_EQ(global.pastaErros, temp.file("data/Brivant/ErrorLog/"));
  // Choosing the paths is not enough: both folders must exist on disk once the constructor has
  // returned.
  EXPECT_TRUE(QFileInfo(global.pastaDados).isDir());
  EXPECT_TRUE(QFileInfo(global.pastaErros).isDir());
}

// A missing or non-integer Lang gives language 1 and makes DbPath count for nothing. An integer
// outside 1 to 4 also gives 1 but leaves DbPath in force, as LangFive shows. Only the low byte is
// read: 258 is 256 + 2 and counts as 2, and -3 has the low byte 253, which is out of range.
INSTANTIATE_TEST_SUITE_P(
    Cases, PackageKey,
    ::testing::Values(KeyCase{"NoKey", false, "", 1, false}, KeyCase{"EmptyKey", true, "", 1, false},
                      KeyCase{"DbPathWithoutLang", true, "DbPath=@\n", 1, false},
                      KeyCase{"LangNotInteger", true, "Lang=dois\nDbPath=@\n", 1, false},
                      KeyCase{"EnglishDefaultFolder", true, "Lang=2\nDbPath=\n", 2, false},
                      KeyCase{"SpanishOwnFolder", true, "Lang=3\nDbPath=@\n", 3, true},
                      KeyCase{"FrenchOwnFolder", true, "Lang=4\nDbPath=@\n", 4, true},
                      KeyCase{"LowByteCounts", true, "Lang=258\n", 2, false},
                      KeyCase{"Lang257ReadsAsOne", true, "Lang=257\n", 1, false},
                      KeyCase{"LangZero", true, "Lang=0\n", 1, false},
                      KeyCase{"LangFive", true, "Lang=5\nDbPath=@\n", 1, true},
                      KeyCase{"LangNegative", true, "Lang=-3\n", 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PackageKeyFolder, DbPathWithoutTrailingSeparatorGetsOne) {
  TempDir temp;
  ASSERT_TRUE(WritePackageKey(temp, "Lang=2\nDbPath=" + temp.file("semBarra").toUtf8() + "\n"));
  TdmGlobal global;
  EXPECT_EQ(global.pastaDados, temp.file("semBarra/"));
}

TEST(TdmGlobal, InstanceVariableLivesWithTheModule) {
  TempDir temp;
  {
    TdmGlobal global;
    EXPECT_EQ(dmGlobal, &global);
  }
  // The destructor has run at the end of the inner scope and must have reset the pointer, which
  // would otherwise dangle.
  EXPECT_EQ(dmGlobal, nullptr);
}

struct ErrorCase {
  const char* texto;
  const char* shown;
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
  *os << '"' << c.texto << '"';
}

class MostraErro : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(MostraErro, ShowsAnErrorBoxCaptionedWithTheTitle) {
  TempDir temp;
  SetTituloAplicacao("Editor de Nexilo");
  TdmGlobal global;
  platform::ScopedRecordingSink sink;
  global.MostraErro(QString::fromUtf8(GetParam().texto), "0");
  // Stops the test here if nothing was recorded, since messages[0] would then read past an empty
  // list.
  ASSERT_EQ(sink.messages.size(), 1u);
  const platform::Message& m = sink.messages[0];
  EXPECT_EQ(m.kind, platform::MessageKind::Error);
  EXPECT_EQ(m.caption, "Editor de Nexilo");
  EXPECT_EQ(m.buttons, unsigned(platform::Ok));
  EXPECT_EQ(m.text, QString::fromUtf8(GetParam().shown));
}

// Text ending in a letter or digit gets a full stop, so "Código 12" becomes "Código 12.". Text
// ending in an exclamation mark, a full stop or a quotation mark stays as it is, and empty text
// stays empty.
INSTANTIATE_TEST_SUITE_P(Cases, MostraErro,
                         ::testing::Values(ErrorCase{"Falha ao abrir", "Falha ao abrir."},
                                           ErrorCase{"Falhou!", "Falhou!"}, ErrorCase{"Falhou.", "Falhou."},
                                           ErrorCase{"Código 12", "Código 12."},
                                           ErrorCase{"Aspas \"", "Aspas \""}, ErrorCase{"", ""},
                                           ErrorCase{"Linha\nseguinte", "Linha\nseguinte."}));

}  // namespace

namespace {

struct PpiCase {
  int ppi;
  int buttonPoints;
  int rowHeight;
};

void PrintTo(const PpiCase& c, std::ostream* os) {
  *os << c.ppi;
}

class ScreenScaling : public ::testing::TestWithParam<PpiCase> {};

TEST_P(ScreenScaling, ScalesFontsAndGridRowsOnlyAwayFrom96) {
  QWidget form;
  auto* button = new QPushButton("Ok", &form);
  QFont font = button->font();
  font.setPointSize(8);
  button->setFont(font);
  QTableView grid;
  QStandardItemModel model(2, 2);
  grid.setModel(&model);
  // The default minimum depends on style and font; 1 keeps it from interfering with the row
  // heights compared below.
  grid.verticalHeader()->setMinimumSectionSize(1);
  grid.verticalHeader()->setDefaultSectionSize(24);
  TdmGlobal::AjustaDpiForm(&form, GetParam().ppi);
  TdmGlobal::AjustaDpiGrid(&grid, GetParam().ppi);
  EXPECT_EQ(button->font().pointSize(), GetParam().buttonPoints);
  EXPECT_EQ(grid.verticalHeader()->defaultSectionSize(), GetParam().rowHeight);
}

// Sizes scale by ppi / 96. At 120 the factor is 1.25, so 8 points become 10 and 24 pixels become
// 30; at 144 it is 1.5.
INSTANTIATE_TEST_SUITE_P(Cases, ScreenScaling,
                         ::testing::Values(PpiCase{96, 8, 24}, PpiCase{120, 10, 30}, PpiCase{144, 12, 36}));

TEST(TdmGlobal, PerUserSettingsLiveUnderTheEditorsKey) {
  TempDir temp;
  TdmGlobal global;
  EXPECT_EQ(global.CfgStorage->RootPath(), "Software\\Brivant\\Telvix\\Receitas");
  EXPECT_EQ(global.CfgStorage->RootReg(), TvqRegKey::hkCurrentUser);
  global.CfgStorage->WriteString("ExportPath", "/home/tecnico/receitas");
  EXPECT_EQ(global.CfgStorage->ReadString("ExportPath", ""), "/home/tecnico/receitas");
}

}  // namespace
