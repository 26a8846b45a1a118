#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include "frame/TdmGlobal.h"
#include "platform/MessageSink.h"
#include "tests/support/TempDir.h"

namespace {

// Writes the package key the way the package's installer leaves it.
void WritePackageKey(const TempDir& temp, const QByteArray& body) {
  QDir(temp.file("etc")).mkpath("Brivant");
  QFile file(temp.file("etc/Brivant/Telvix.conf"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[General]\n" + body);
}

struct KeyCase {
  const char* name;
  bool keyExists;
  const char* body;
  int idioma;
  bool ownFolder;  // the data folder is the "DbPath" folder, not the default one
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.name;
}

class PackageKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(PackageKey, DecidesLanguageAndDataFolder) {
  const KeyCase& c = GetParam();
  TempDir temp;
  const QString own = temp.file("own/dados/");
  if (c.keyExists) WritePackageKey(temp, QByteArray(c.body).replace("@", own.toUtf8()));

  TdmGlobal global;

  EXPECT_EQ(global.idioma, c.idioma);
  const QString standard = temp.file("data/Brivant/Telvix/");
  EXPECT_EQ(global.pastaDados, c.ownFolder ? own : standard);
  EXPECT_EQ(global.pastaErros, temp.file("data/Brivant/ErrorLog/"));
  EXPECT_TRUE(QFileInfo(global.pastaDados).isDir());
  EXPECT_TRUE(QFileInfo(global.pastaErros).isDir());
}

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
  WritePackageKey(temp, "Lang=2\nDbPath=" + temp.file("semBarra").toUtf8() + "\n");
  TdmGlobal global;
  EXPECT_EQ(global.pastaDados, temp.file("semBarra/"));
}

TEST(TdmGlobal, InstanceVariableLivesWithTheModule) {
  TempDir temp;
  {
    TdmGlobal global;
    EXPECT_EQ(dmGlobal, &global);
  }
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
  QGuiApplication::setApplicationDisplayName("Editor de Nexilo");
  TdmGlobal global;
  platform::ScopedRecordingSink sink;
  global.MostraErro(QString::fromUtf8(GetParam().texto), "0");
  ASSERT_EQ(sink.messages.size(), 1u);
  const platform::Message& m = sink.messages[0];
  EXPECT_EQ(m.kind, platform::MessageKind::Error);
  EXPECT_EQ(m.caption, "Editor de Nexilo");
  EXPECT_EQ(m.buttons, unsigned(platform::Ok));
  EXPECT_EQ(m.text, QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Cases, MostraErro,
                         ::testing::Values(ErrorCase{"Falha ao abrir", "Falha ao abrir."},
                                           ErrorCase{"Falhou!", "Falhou!"}, ErrorCase{"Falhou.", "Falhou."},
                                           ErrorCase{"Código 12", "Código 12."},
                                           ErrorCase{"Aspas \"", "Aspas \""}, ErrorCase{"", ""},
                                           ErrorCase{"Linha\nseguinte", "Linha\nseguinte."}));

}  // namespace
