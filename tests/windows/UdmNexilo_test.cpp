/*
 * Tests the start and end of the recipe data module against real files in a temporary folder. Each
 * test builds the global module and then the recipe module over it, and checks the database file,
 * the catalogue and the device object. The recipe module uses the global one's data folder, so it
 * is built second and destroyed first.
 */
#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <memory>

#include "frame/TdmGlobal.h"
#include "platform/CrashReporter.h"
#include "platform/MessageSink.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "tests/support/PackageKey.h"
#include "tests/support/TempDir.h"
#include "windows/UdmNexilo.h"

namespace {

class RecipeModule : public ::testing::Test {
 protected:
  void TearDown() override {
    // The reverse of the order in Start, so the recipe module never outlives the global one.
    udm_.reset();
    global_.reset();
    platform::CrashReporter::instance().reset();
  }
  void Start() {
    global_ = std::make_unique<TdmGlobal>();
    udm_ = std::make_unique<TUdmNexilo>();
  }
  TempDir temp_;
  platform::ScopedRecordingSink sink_;
  std::unique_ptr<TdmGlobal> global_;
  std::unique_ptr<TUdmNexilo> udm_;
};

struct FileCase {
  int lang;
  const char* file;
};

// GoogleTest finds this by its name and argument types and shows the file name for a failing case
// instead of raw bytes.
void PrintTo(const FileCase& c, std::ostream* os) {
  *os << c.file;
}

class RecipeModuleFile : public RecipeModule, public ::testing::WithParamInterface<FileCase> {};

TEST_P(RecipeModuleFile, CreatesTheRecipeDatabaseOfTheLanguageInTheDataFolder) {
  // Written before Start, since the language must be in place when the modules choose the file
  // name.
  ASSERT_TRUE(WritePackageLanguage(temp_, GetParam().lang));
  Start();
  const QString file = global_->pastaDados + GetParam().file;
  EXPECT_TRUE(QFileInfo(file).isFile());
  ASSERT_NE(udm_->modelos, nullptr);
  EXPECT_TRUE(udm_->modelos->dados->Aberto());
  EXPECT_EQ(udm_->modelos->dados->Arquivo(), file);
  EXPECT_TRUE(udm_->modelos->dados->AbreListaReceitas());
  EXPECT_EQ(udm_->modelos->GetNome(100), "QM-165");
  ASSERT_NE(udm_->dispositivo, nullptr);
  EXPECT_EQ(udm_->dispositivo->GetComUSB()->Handle(), 0);
  EXPECT_EQ(UdmNexilo, udm_.get());
  EXPECT_TRUE(sink_.messages.empty());
}

// Language 9 expects the same file as language 1: a code without a file name of its own falls back
// to it.
INSTANTIATE_TEST_SUITE_P(Cases, RecipeModuleFile,
                         ::testing::Values(FileCase{1, "receitas.cfg"}, FileCase{2, "recipes.cfg"},
                                           FileCase{3, "recetas.cfg"}, FileCase{4, "recettes.cfg"},
                                           FileCase{9, "receitas.cfg"}));

TEST_F(RecipeModule, ExistingDatabaseIsOpenedAsItIs) {
  Start();
  const QString file = global_->pastaDados + "receitas.cfg";
  // Taken after the first module made the file; an equal time at the end shows that the second one
  // did not write it again.
  const QDateTime created = QFileInfo(file).lastModified();
  udm_.reset();
  udm_ = std::make_unique<TUdmNexilo>();
  EXPECT_TRUE(udm_->modelos->dados->Aberto());
  EXPECT_EQ(QFileInfo(file).lastModified(), created);
}

TEST_F(RecipeModule, DatabaseThatCannotBeOpenedLeavesStartUpGoingOn) {
  QDir(temp_.file("data")).mkpath("Brivant/Telvix/receitas.cfg");  // a folder where the file should be
  Start();
  // The catalogue object exists even so; only its database reports that it is not open.
  ASSERT_NE(udm_->modelos, nullptr);
  EXPECT_FALSE(udm_->modelos->dados->Aberto());
  EXPECT_NE(udm_->dispositivo, nullptr);
}

TEST_F(RecipeModule, DeviceObjectGoesBeforeTheCatalogue) {
  Start();
  QStringList order;
  // Connected before the reset, as the signals come while the module is being destroyed. The
  // lambda runs at once on each, so the list keeps their order.
  QObject::connect(udm_.get(), &TUdmNexilo::Liberado, [&order](const QString& o) { order << o; });
  udm_.reset();
  EXPECT_EQ(order, QStringList({"dispositivo", "modelos"}));
  EXPECT_EQ(UdmNexilo, nullptr);
}

}  // namespace
