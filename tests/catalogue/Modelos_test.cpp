// The catalogue's rows, device codes, look-ups and their fall-backs, its
// database file by language and its pending message.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <memory>
#include <set>

#include "catalogue/Modelos.h"
#include "frame/TdmGlobal.h"
#include "platform/MessageSink.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "tests/support/OutroUsuario.h"
#include "tests/support/TempDir.h"

namespace {

// Builds catalogues on a data folder and records their messages, so that tests can count and read
// what the user would have been told.
class ModelosTest : public ::testing::Test {
 protected:
  std::unique_ptr<Modelos> Cria(int idioma = 1) {
    // Only the path is passed to the constructor, so the language has to be in place before the
    // catalogue is built.
    global->idioma = static_cast<std::uint8_t>(idioma);
    return std::make_unique<Modelos>(global->pastaDados);
  }

  // Members are built in this order and destroyed in reverse: the folder and the message sink
  // exist before TdmGlobal does, and outlast it.
  TempDir dir;
  platform::ScopedRecordingSink sink;
  std::unique_ptr<TdmGlobal> global = std::make_unique<TdmGlobal>();
};

// Used rows come first and free rows follow, each free one with code -1 and an empty name. The 96
// used rows give 95 distinct codes because rows 19 and 20 share code 39.
TEST_F(ModelosTest, RowsHoldNinetySixModelsAndTheRestAreFree) {
  auto m = Cria();
  std::set<int> codigos;
  for (int i = 0; i < Modelos::kLinhas; ++i) {
    const LinhaCatalogo l = m->Linha(i);
    EXPECT_EQ(l.codigo == -1, i >= Modelos::kLinhasUsadas) << i;
    EXPECT_EQ(l.nome.isEmpty(), i >= Modelos::kLinhasUsadas) << i;
    if (l.codigo != -1) codigos.insert(l.codigo);
  }
  EXPECT_EQ(codigos.size(), 95u);
  // Codes within the range that have no row. Some are still known elsewhere: GetNome answers 53
  // with the name of code 36.
  for (int semLinha :
       {4, 7, 9, 22, 31, 38, 50, 53, 70, 92, 93, 95, 96, 99, 102, 103, 104, 108, 110, 112, 114, 115}) {
    EXPECT_EQ(codigos.count(semLinha), 0u) << semLinha;
  }
  // The set is sorted, so its two ends are the lowest and the highest code.
  EXPECT_EQ(*codigos.begin(), 2);
  EXPECT_EQ(*codigos.rbegin(), 118);
}

struct LinhaCaso {
  int linha;
  int codigo;
  const char* nome;
};

// Row numbers are fixed positions that other code may index directly, as linhaVariavel does, so a
// row inserted in the middle would shift these pairs.
TEST_F(ModelosTest, RowsKeepTheirFixedOrderAndNames) {
  auto m = Cria();
  const LinhaCaso casos[] = {
      {0, 29, "QM-117 Automatic"},
      {3, 100, "QM-165"},
      {10, 55, "Damparo Super versão 3"},
      {15, 35, "QM-108 plus - v.3 ou superior"},
      {19, 39, "QM-122 plus - Variável"},
      {20, 39, "QM-122 plus - Comum"},
      {24, 77, "QM-150 Fit / Faston / Klipra"},
      {42, 36, "QM-103 Super"},
      {61, 20, "QM-105 plus - Low - v.2 ou superior"},
      {62, 21, "QM-105 plus - High - v.2 ou superior"},
      {64, 67, "QM-143 plus - v.4 ou superior"},
      {75, 2, "QM-101 plus"},
      {87, 84, "QM-155F / QM-155B"},
      {95, 109, "QM-168 plus"},
  };
  for (const LinhaCaso& c : casos) {
    EXPECT_EQ(m->codigos[c.linha], c.codigo) << c.linha;
    EXPECT_EQ(m->nomes[c.linha], QString::fromUtf8(c.nome)) << c.linha;
  }
  // Marks the first of the two rows with code 39; the name, not the code, tells them apart.
  EXPECT_EQ(m->linhaVariavel, 19);
}

struct IdiomaCaso {
  int idioma;
  const char* arquivo;
  const char* linha15;
  const char* linha19;
};

// The language is fixed for each catalogue at its construction, so each case builds a new one. It
// opens, and if need be creates, a database file named for that language in the same folder.
TEST_F(ModelosTest, NamesAndDatabaseFileFollowTheInterfaceLanguage) {
  const IdiomaCaso casos[] = {
      {1, "receitas.cfg", "QM-108 plus - v.3 ou superior", "QM-122 plus - Variável"},
      {2, "recipes.cfg", "QM-108 plus - v.3 or above", "QM-122 plus - Variable"},
      {3, "recetas.cfg", "QM-108 plus - v.3 o superior", "QM-122 plus - Variable"},
      {4, "recettes.cfg", "QM-108 plus - v.3 ou supérieur", "QM-122 plus - Variable"},
  };
  for (const IdiomaCaso& c : casos) {
    auto m = Cria(c.idioma);
    EXPECT_EQ(m->dados->Arquivo(), global->pastaDados + c.arquivo);
    EXPECT_TRUE(QFileInfo::exists(global->pastaDados + c.arquivo)) << c.arquivo;
    EXPECT_TRUE(m->dados->Aberto());
    EXPECT_EQ(m->nomes[15], QString::fromUtf8(c.linha15));
    EXPECT_EQ(m->nomes[19], QString::fromUtf8(c.linha19));
  }
}

// The fall-back works text by text: the first text comes out in English, while the name of row 20
// has its own French word.
TEST_F(ModelosTest, FrenchFallsBackToEnglishWhereItHasNoText) {
  auto m = Cria(4);
  EXPECT_EQ(m->Traduz("QM101_VALOR_NAO_PERMITIDO"), "Allowed values are: 1, 2, 3, 4, 6, 8 and 12");
  EXPECT_EQ(m->nomes[20], "QM-122 plus - Ordinaire");
}

// The look-ups fail in different ways. GetNome answers an unknown code with the name of row 0, and
// GetCodigo answers an unknown name with that row's code, 29, but an empty name with -1. GetIndice
// answers an unknown code with -1. Callers cannot tell a fall-back from a real hit on row 0 by the
// name or code alone.
TEST_F(ModelosTest, LookupsAndTheirFallBacks) {
  auto m = Cria();
  EXPECT_EQ(m->GetNome(53), "QM-103 Super");
  EXPECT_EQ(m->GetNome(36), "QM-103 Super");
  // Code 53 borrows the name of code 36 but has no row of its own, so a name does not imply an
  // index.
  EXPECT_EQ(m->GetIndice(53), -1);
  EXPECT_EQ(m->GetIndice(36), 42);
  EXPECT_EQ(m->GetNome(31), "QM-117 Automatic");
  EXPECT_EQ(m->GetNome(0), "QM-117 Automatic");
  EXPECT_EQ(m->GetNome(39), m->nomes[19]);
  EXPECT_EQ(m->GetIndice(39), 19);
  EXPECT_EQ(m->GetCodigo(m->nomes[19]), 39);
  EXPECT_EQ(m->GetCodigo(m->nomes[20]), 39);
  EXPECT_EQ(m->GetCodigo(""), -1);
  EXPECT_EQ(m->GetCodigo("QM-165 "), 29);  // blanks count
  EXPECT_EQ(m->GetCodigo("qm-165"), 29);   // so does case
  EXPECT_EQ(m->GetCodigo("QM-165"), 100);
  // Free rows hold -1, so searching for -1 finds the first of them, right after the 96 used rows.
  EXPECT_EQ(m->GetIndice(-1), 96);
  EXPECT_EQ(m->GetIndice(500), -1);
  for (int i = 0; i < Modelos::kLinhasUsadas; ++i) {
    // Searching for code 39 stops at row 19, so row 20 cannot be found again from its code.
    if (i == 20) continue;  // the second code-39 row
    EXPECT_EQ(m->GetIndice(m->codigos[i]), i);
    EXPECT_EQ(m->GetCodigo(m->nomes[i]), m->codigos[i]);
  }
}

TEST_F(ModelosTest, OnlyTheDeviceModelsMayStartANewRecipe) {
  auto m = Cria();
  EXPECT_EQ(std::set<int>(ModelosDispositivo.begin(), ModelosDispositivo.end()).size(), 45u);
  QStringList escolhidos;
  for (int i = 0; i < Modelos::kLinhas; ++i) {
    // Free rows are left out first, so only real models are counted.
    if (m->codigos[i] != -1 && Modelos::ModeloCompativel(m->codigos[i])) escolhidos << m->nomes[i];
  }
  EXPECT_EQ(escolhidos.size(), 45);
  // Code 53 is accepted without being in ModelosDispositivo: each code of that list must have a
  // row, as checked below, and 53 has none. Hence 45 rows are chosen although 53 passes as well.
  EXPECT_TRUE(Modelos::ModeloCompativel(53));
  EXPECT_FALSE(Modelos::ModeloCompativel(36));
  EXPECT_FALSE(Modelos::ModeloCompativel(39));
  EXPECT_FALSE(Modelos::ModeloCompativel(2));
  for (int codigo : ModelosDispositivo) {
    EXPECT_NE(m->GetIndice(codigo), -1) << codigo;
  }
}

struct CompatibilidadeCaso {
  int codigo;
  int versao;
  bool compativel;
};

TEST_F(ModelosTest, StoredRecipeMayBeSentByModelAndVersion) {
  // Codes 36 and 53 turn on the version: 4 is refused for both, 5 is accepted for 36 and 7 for 53.
  // Code 48 is accepted even with version -1, while 2, 39 and 60 are refused whatever high version
  // they carry here.
  const CompatibilidadeCaso casos[] = {
      {36, 4, false}, {53, 4, false}, {36, 5, true},  {53, 7, true},  {48, -1, true},
      {118, 0, true}, {2, 9, false},  {39, 5, false}, {60, 5, false},
  };
  for (const CompatibilidadeCaso& c : casos) {
    EXPECT_EQ(Modelos::ReceitaCompativel(c.codigo, c.versao), c.compativel) << c.codigo << " " << c.versao;
  }
}

TEST_F(ModelosTest, EditableRowsOfModel62) {
  // Rows 6 to 27 and these five are fixed. Every other number tried counts as editable, even
  // negative ones, so LinhaEditavel does not check that a row exists.
  std::set<int> fixas = {31, 32, 35, 55, 56};
  for (int i = 6; i <= 27; ++i) fixas.insert(i);
  for (int linha = -3; linha <= 70; ++linha) {
    EXPECT_EQ(Modelos::LinhaEditavel(linha), fixas.count(linha) == 0) << linha;
  }
}

// MostraErro gives the pending text priority and clears it; only a later call, with nothing
// pending, reports the database's own last error.
TEST_F(ModelosTest, PendingMessageIsShownOnceThenTheDatabaseError) {
  auto m = Cria();
  m->mensagemPendente = "pendente";
  m->MostraErro();
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "pendente");
  EXPECT_EQ(sink.messages[0].caption, "Telvix");
  EXPECT_EQ(sink.messages[0].kind, platform::MessageKind::Warning);
  EXPECT_EQ(sink.messages[0].buttons, unsigned{platform::Ok});
  EXPECT_TRUE(m->mensagemPendente.isEmpty());
  Receita r;
  // A look-up of an id that is not stored leaves the error that the next MostraErro has to show.
  EXPECT_FALSE(m->dados->GetReceitaPorId(77, r));
  m->MostraErro();
  ASSERT_EQ(sink.messages.size(), 2u);
  EXPECT_EQ(sink.messages[1].kind, platform::MessageKind::Error);
  EXPECT_TRUE(sink.messages[1].text.startsWith("Preset ID '77' not found"))
      << sink.messages[1].text.toStdString();
}

// A database that another user owns: the start says which and why once, and
// the catalogue keeps it open for reading.
TEST_F(ModelosTest, ADatabaseThisUserCannotWriteIsToldAtTheStartAndStaysOpen) {
  QString arquivo;
  {
    // The owner's catalogue creates the file and stores one recipe, then goes out of scope so that
    // its database is no longer in use when the modes change.
    auto dono = Cria();
    arquivo = dono->dados->Arquivo();
    DadosRec_qm101plus rec{};
    ASSERT_TRUE(dono->dados->Salva_qm101plus("velha", 0, rec));
  }
  // Nothing may have been reported yet, or the single message expected below could not be put down
  // to the second start.
  ASSERT_TRUE(sink.messages.empty());
  // Mode 0755 lets another user enter the folder but create nothing in it, and 0444 takes away
  // writing to the file itself. Its "r--r--r--" is what the message must quote.
  ASSERT_TRUE(DefineModo(dir.path(), 0755));
  ASSERT_TRUE(DefineModo(arquivo, 0444));
  {
    // Declared before the catalogue, so the catalogue is both built and destroyed while this
    // object exists.
    ComoOutroUsuario outro;
    // Without an effective change of user the modes would prove nothing, so the test stops here.
    ASSERT_TRUE(outro.Efetivo());
    auto m = Cria();
    EXPECT_TRUE(m->BancoAberto());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].kind, platform::MessageKind::Warning);
    EXPECT_TRUE(sink.messages[0].text.startsWith("O banco de dados \"" + arquivo + "\" só pode ser lido"))
        << sink.messages[0].text.toStdString();
    EXPECT_TRUE(sink.messages[0].text.contains("r--r--r--")) << sink.messages[0].text.toStdString();
    ASSERT_TRUE(m->AbreListaReceitas());
    Receita r;
    ASSERT_TRUE(m->ProximaReceita(r));
    EXPECT_EQ(r.nome, "velha");
  }
  ASSERT_TRUE(DefineModo(arquivo, 0644));
}

// AbreListaReceitas starts the listing and each ProximaReceita fetches one recipe until it returns
// false. Model 2 is the code of QM-101 plus, the kind just saved.
TEST_F(ModelosTest, ListingForwardsToTheDatabase) {
  auto m = Cria();
  DadosRec_qm101plus rec;
  ASSERT_TRUE(m->dados->Salva_qm101plus("primeira", 0, rec));
  ASSERT_TRUE(m->AbreListaReceitas());
  Receita r;
  ASSERT_TRUE(m->ProximaReceita(r));
  EXPECT_EQ(r.nome, "primeira");
  EXPECT_EQ(r.modelo, 2);
  EXPECT_FALSE(m->ProximaReceita(r));
}

// A database that can be neither opened nor created is told once, when the
// catalogue is built; the catalogue works on, and the windows find the
// database closed without a further word.
TEST_F(ModelosTest, DatabaseThatCannotBeOpenedIsToldOnceAndTheCatalogueWorks) {
  struct Caso {
    const char* descricao;
    // Receives the folder with its trailing slash, already created and empty.
    std::function<void(const QString& pasta)> prepara;
  };
  const Caso casos[] = {
      {"a folder where the file should be", [](const QString& p) { QDir().mkpath(p + "receitas.cfg"); }},
      {"a file where the folder should be",
       [](const QString& p) {
         // The folder has to go before a plain file can take its name, and cleanPath drops the
         // trailing slash that a file name cannot have. rmpath also removes parents that are left
         // empty, so the parent must hold something else, such as the folder of the case before.
         QDir().rmpath(p);
         QFile arquivo(QDir::cleanPath(p));
         // A failed ASSERT returns from this lambda only; the loop below would carry on with the
         // case.
         ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.descricao);
    // The sink lives as long as the test, so it is emptied for the count to apply to one case.
    sink.messages.clear();
    // Each case gets its own folder. The slash matters because the database name is appended to
    // this path directly.
    const QString pasta = dir.file(QString::fromLatin1(c.descricao).replace(' ', '_')) + "/";
    QDir().mkpath(pasta);
    c.prepara(pasta);
    // Has to come before Cria, which passes this path to the catalogue.
    global->pastaDados = pasta;
    auto m = Cria();
    EXPECT_FALSE(m->BancoAberto());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].kind, platform::MessageKind::Error);
    EXPECT_TRUE(
        sink.messages[0].text.startsWith("Não foi possível estabelecer conexão com o banco de dados.\n"))
        << sink.messages[0].text.toStdString();
    EXPECT_TRUE(sink.messages[0].text.contains(pasta + "receitas.cfg"))
        << sink.messages[0].text.toStdString();
    // Listing and saving must fail by return value alone; the count at the end of the loop shows
    // that they add no message. GetNome still answers, as it does not need the database.
    EXPECT_FALSE(m->AbreListaReceitas());
    Receita r;
    EXPECT_FALSE(m->ProximaReceita(r));
    ImagemReceita imagem;
    EXPECT_FALSE(m->SalvaReceita(2, -1, imagem, 0, "nova"));
    EXPECT_EQ(m->GetNome(100), "QM-165");
    EXPECT_EQ(sink.messages.size(), 1u);
  }
}

}  // namespace
