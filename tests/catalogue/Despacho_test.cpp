// Load and save of a recipe by model code and firmware version, through the
// real recipe database.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cstring>
#include <map>
#include <memory>
#include <set>

#include "catalogue/ImagemReceita.h"
#include "catalogue/Modelos.h"
#include "catalogue/VarianteReceita.h"
#include "frame/TdmGlobal.h"
#include "platform/MessageSink.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "tests/support/TempDir.h"

namespace {

// The tables of each model code: the generation up to a firmware version, then
// the one above it.
struct Geracoes {
  // Table suffix for versions up to and including limite. With no acima it serves every version of
  // the code.
  const char* ate;
  int limite = kQualquerVersao;
  const char* acima = nullptr;
};

// clang-format off
const std::map<int, Geracoes> kTabelas = {
    {2, {"qm101plus"}}, {3, {"qm102"}}, {5, {"qm103"}}, {6, {"qm101clock"}}, {8, {"qm104"}},
    {10, {"qm105"}}, {11, {"qm105"}}, {20, {"qm105"}}, {21, {"qm105"}}, {12, {"qm106"}}, {13, {"qm106"}},
    {14, {"qm107plus"}}, {15, {"qm108"}}, {16, {"qm109"}}, {17, {"qm110"}}, {18, {"qm111"}}, {19, {"qm108v2"}},
    {23, {"damparo2"}}, {24, {"trifasico"}}, {25, {"qm113"}}, {26, {"qm114"}}, {27, {"qm115"}}, {28, {"qm116"}},
    {29, {"qm117"}}, {30, {"qm118log"}}, {31, {"qm119"}}, {32, {"qm120"}}, {33, {"qm112V2"}}, {34, {"damparo4"}},
    {35, {"qm108v3"}}, {42, {"qm108v3"}}, {36, {"qm103super"}}, {60, {"qm103super"}}, {37, {"qm121"}},
    {39, {"qm122"}}, {40, {"qm123"}}, {41, {"qm124"}}, {43, {"qm502"}}, {44, {"qm106v4"}}, {45, {"qm127"}},
    {46, {"qm128"}}, {47, {"qm129"}}, {48, {"qm130"}}, {49, {"qm131"}}, {51, {"qm132"}}, {52, {"qm106log"}},
    {54, {"qm133log"}}, {55, {"damparo4v3"}}, {56, {"qm134"}}, {57, {"qm135"}}, {58, {"qm136"}}, {59, {"qm121V2"}},
    {61, {"qm138"}}, {62, {"qm139"}}, {63, {"qm140"}}, {64, {"qm141"}}, {65, {"qm112V3"}}, {66, {"qm142power"}},
    {67, {"qm502v4"}}, {68, {"qm144"}}, {69, {"qm145"}},
    {71, {"qm146_VersaoAte2", 2, "qm146_VersaoAcima2"}}, {72, {"qm101log"}},
    {73, {"qm140log_VersaoAte9", 9, "qm140log_VersaoAcima9"}}, {74, {"qm147"}}, {75, {"qm148", 3, "qm148v4"}},
    {76, {"qm149"}}, {77, {"qm150"}}, {78, {"qm151"}}, {79, {"qm152"}}, {80, {"qm153", 7, "qm153v8"}},
    {81, {"qm154"}}, {82, {"qm151log"}}, {83, {"qm125"}}, {84, {"qm155", 1, "qm155v4"}},
    {85, {"qm156", 1, "qm156v3"}}, {86, {"qm157"}}, {87, {"qm158"}}, {88, {"qm159"}}, {89, {"qm159"}},
    {90, {"qm160", 3, "qm160_v4"}}, {91, {"qm161"}}, {94, {"qm162"}}, {97, {"qm163"}}, {98, {"qm164"}},
    {100, {"qm165"}}, {101, {"qm166"}}, {105, {"qm167"}}, {106, {"qm165_eco"}}, {107, {"qm166_eco"}},
    {109, {"qm168_v2"}}, {111, {"qm169"}}, {113, {"qm169log", 3, "qm169logv4"}}, {116, {"qm170"}},
    {117, {"qm171_v1"}}, {118, {"qm172"}},
};
// clang-format on

const char* Esperado(int modelo, int versao) {
  const auto it = kTabelas.find(modelo);
  if (it == kTabelas.end()) return nullptr;
  // The limit itself belongs to the older table: for code 75 (limit 3), version 3 gives qm148 and
  // version 4 gives qm148v4. An absent version, -1, is below each limit and so gives the older
  // one.
  return it->second.acima != nullptr && versao > it->second.limite ? it->second.acima : it->second.ate;
}

TEST(ResolveVariante, EveryCodeAndVersionFindsItsTable) {
  // The 96 codes are 8 split ones, with two tables each, and 88 others that share 81 tables (10,
  // 11, 20 and 21 all use qm105, for example): 16 + 81 = 97.
  EXPECT_EQ(Variantes().size(), 97u);
  EXPECT_EQ(kTabelas.size(), 96u);
  // The ranges reach past both ends of the table, whose codes go from 2 to 118, and past both
  // sides of each split, whose limits go from 1 to 9.
  for (int modelo = -2; modelo <= 130; ++modelo) {
    for (int versao = -1; versao <= 15; ++versao) {
      const VarianteReceita* v = ResolveVariante(modelo, versao);
      const char* esperado = Esperado(modelo, versao);
      // Both must be null or neither; the assert also keeps the string comparison below from
      // getting a null suffix.
      ASSERT_EQ(v != nullptr, esperado != nullptr) << modelo;
      if (v != nullptr) {
        EXPECT_STREQ(v->sufixo, esperado) << modelo << " version " << versao;
      }
    }
  }
}

TEST(ResolveVariante, GenerationsOfTheSplitCodes) {
  std::set<std::string> geracoes[3];
  // Geracao() is the index: 0 for a code with a single table, 1 for the table up to the limit, 2
  // for the one above it.
  for (const VarianteReceita& v : Variantes()) geracoes[v.Geracao()].insert(v.sufixo);
  EXPECT_EQ(geracoes[1], (std::set<std::string>{"qm146_VersaoAte2", "qm140log_VersaoAte9", "qm148", "qm153",
                                                "qm155", "qm156", "qm160", "qm169log"}));
  EXPECT_EQ(geracoes[2].size(), 8u);
  EXPECT_TRUE(geracoes[2].count("qm169logv4"));
  EXPECT_EQ(geracoes[0].size(), 81u);
}

// Works on a real database in the data folder of global. The tests save a block through modelos,
// find its header again by name, load into a fresh zeroed block and compare; messages shown on the
// way land in sink.
class DespachoTest : public ::testing::Test {
 protected:
  DespachoTest() : modelos(std::make_unique<Modelos>(global->pastaDados)) {}

  // Fills the block with small values that differ word by word, and the type
  // member with the version.
  static void Preenche(const VarianteReceita& v, ImagemReceita& imagem, int versao) {
    const std::span<std::byte> bytes = v.bloco(imagem);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
      // Words run 1, 2, 3, 4, 5 and start again: offset 8 gets 5, offset 10 gets 1. None is zero,
      // so a word that was brought back can be told from one that was not. An odd last byte is
      // left as it was.
      const std::int16_t palavra = static_cast<std::int16_t>(i / 2 % 5 + 1);
      std::memcpy(bytes.data() + i, &palavra, sizeof palavra);
    }
    // The version goes in the high four bits, so version 3 is written as 0x30; no version is
    // written as 0. It must follow the fill, which overwrites the whole block.
    v.gravaTipo(imagem, versao > 0 ? versao << 4 : 0);
  }

  // Every byte the load brought back is the byte that was saved; answers how
  // many came back.
  static int Restaurados(const VarianteReceita& v, ImagemReceita& salva, ImagemReceita& lida) {
    const std::span<std::byte> a = v.bloco(salva);
    const std::span<std::byte> b = v.bloco(lida);
    int iguais = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
      // A zero byte counts as not brought back and is passed over. The caller therefore has to
      // check the count, or a load that filled nothing would pass.
      if (b[i] == std::byte{0}) continue;
      EXPECT_EQ(a[i], b[i]) << v.sufixo << " byte " << i;
      ++iguais;
    }
    return iguais;
  }

  Receita Cabecalho(const QString& nome) {
    Receita r;
    // The header is read by identifier, so the name is turned into one first. A failed read marks
    // the test as failed but still returns the header.
    r.id = modelos->dados->GetIdPorNome(nome);
    EXPECT_TRUE(modelos->dados->GetReceitaPorId(r.id, r)) << nome.toStdString();
    return r;
  }

  TempDir dir;
  platform::ScopedRecordingSink sink;
  // Members are built in the order they are declared: modelos takes its folder from global, so
  // global has to stand before it. They are destroyed in the reverse order.
  std::unique_ptr<TdmGlobal> global = std::make_unique<TdmGlobal>();
  std::unique_ptr<Modelos> modelos;
};

// Versions on both sides of each split; a version that every type member keeps
// as it is for the other codes.
std::vector<int> VersoesDe(int modelo) {
  const Geracoes& g = kTabelas.at(modelo);
  if (g.acima == nullptr) return {5};
  // For code 73, whose limit is 9, this gives 9 and 10, one version for each table.
  return {g.limite, g.limite + 1};
}

TEST_F(DespachoTest, EveryCodeRoundTripsThroughTheDatabaseAtItsVersions) {
  int n = 0;
  for (const auto& [modelo, geracoes] : kTabelas) {
    for (int versao : VersoesDe(modelo)) {
      const VarianteReceita* v = ResolveVariante(modelo, versao);
      auto salva = std::make_unique<ImagemReceita>();
      Preenche(*v, *salva, versao);
      v->gravaModelo(*salva, modelo);  // as whoever fills the block does
      // Each save needs a name of its own, because a new recipe under an existing name is refused.
      const QString nome = QStringLiteral("r%1").arg(++n);
      ASSERT_TRUE(modelos->SalvaReceita(modelo, versao, *salva, 0, nome))
          << modelo << " " << versao << " " << modelos->GetErro().toStdString();
      Receita cabecalho = Cabecalho(nome);
      EXPECT_EQ(cabecalho.modelo, modelo);
      auto lida = std::make_unique<ImagemReceita>();
      OpcoesModelo opcoes;
      ASSERT_TRUE(modelos->CarregaReceita(opcoes, *lida, cabecalho)) << modelo;
      EXPECT_GT(Restaurados(*v, *salva, *lida), 0) << v->sufixo;
      for (const VarianteReceita& outra : Variantes()) {
        if (&outra == v) continue;
        // The loaded block started as zeros, so a nonzero byte in another variant's part means
        // that the load wrote to the wrong place.
        for (std::byte b : outra.bloco(*lida)) {
          ASSERT_EQ(b, std::byte{0}) << modelo << " wrote " << outra.sufixo;
        }
      }
    }
  }
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(DespachoTest, HeaderWithIdentifierZeroLoadsNothingButFillsTheOptions) {
  auto imagem = std::make_unique<ImagemReceita>();
  OpcoesModelo opcoes;
  // The load answers false for identifier 0, yet the options of code 48 are filled in, with
  // nothing selected in the three groups.
  EXPECT_FALSE(modelos->CarregaReceita(opcoes, *imagem, Receita{0, "x", 48, 3}));
  EXPECT_TRUE(opcoes.temOpcao[2]);
  EXPECT_EQ(opcoes.opcoes[2].size(), 5);
  EXPECT_EQ(opcoes.selecionado, (std::array<std::int32_t, 3>{-1, -1, -1}));
}

TEST_F(DespachoTest, CodesWithoutATableLoadAndSaveNothing) {
  // Gaps inside the table as well as codes below, above and far outside it. The refusal is silent:
  // no message is shown and none is left pending.
  for (int modelo : {0, 1, 4, 7, 9, 22, 38, 50, 53, 70, 92, 115, 119, -5, 300}) {
    auto imagem = std::make_unique<ImagemReceita>();
    OpcoesModelo opcoes;
    EXPECT_FALSE(modelos->CarregaReceita(opcoes, *imagem, Receita{1, "x", modelo, -1})) << modelo;
    EXPECT_FALSE(modelos->SalvaReceita(modelo, -1, *imagem, 0, "nova")) << modelo;
  }
  EXPECT_EQ(modelos->dados->ExisteReceita("nova"), 0);
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_TRUE(modelos->mensagemPendente.isEmpty());
}

TEST_F(DespachoTest, ClosedDatabaseRefusesLoadAndSave) {
  // Makes a folder with the name of the database file, so that opening it as a database fails.
  QDir().mkpath(dir.file("fechada/receitas.cfg"));
  Modelos fechado(dir.file("fechada/"));
  ASSERT_FALSE(fechado.dados->Aberto());
  auto imagem = std::make_unique<ImagemReceita>();
  OpcoesModelo opcoes;
  EXPECT_FALSE(fechado.CarregaReceita(opcoes, *imagem, Receita{1, "x", 2, -1}));
  EXPECT_FALSE(fechado.SalvaReceita(2, -1, *imagem, 0, "nova"));
}

TEST_F(DespachoTest, ReplaceKeepsTheHeaderAndRewritesTheRow) {
  auto imagem = std::make_unique<ImagemReceita>();
  imagem->qm101plus.setpoint = 40;
  ASSERT_TRUE(modelos->SalvaReceita(2, -1, *imagem, 0, "trocar"));
  const Receita cabecalho = Cabecalho("trocar");
  imagem->qm101plus.setpoint = -12;
  // A nonzero identifier replaces that recipe's row; the empty name passed here does not reach the
  // header, which is still found as "trocar".
  ASSERT_TRUE(modelos->SalvaReceita(2, -1, *imagem, cabecalho.id, ""));
  auto lida = std::make_unique<ImagemReceita>();
  OpcoesModelo opcoes;
  ASSERT_TRUE(modelos->CarregaReceita(opcoes, *lida, cabecalho));
  EXPECT_EQ(lida->qm101plus.setpoint, -12);
  EXPECT_EQ(Cabecalho("trocar").nome, "trocar");
}

TEST_F(DespachoTest, NameThatExistsIsRefusedByTheMember) {
  auto imagem = std::make_unique<ImagemReceita>();
  ASSERT_TRUE(modelos->SalvaReceita(2, -1, *imagem, 0, "igual"));
  // Identifier 0 asks for a new recipe, so the repeated name is refused, here without a pending
  // message.
  EXPECT_FALSE(modelos->SalvaReceita(2, -1, *imagem, 0, "igual"));
  EXPECT_TRUE(modelos->mensagemPendente.isEmpty());
}

}  // namespace

namespace {

TEST_F(DespachoTest, Model72WithAnActiveSetPointThatIsOffIsNotSaved) {
  auto imagem = std::make_unique<ImagemReceita>();
  DadosRec_qm101log& r = imagem->qm101log;
  r.tipo = 0x40;
  r.ActivePreset = 3;
  // Version 4 with set point 3 active but switched off is the combination that the validation
  // refuses.
  r.Enable_SP3 = 0;
  EXPECT_FALSE(modelos->SalvaReceita(72, 4, *imagem, 0, "desligado"));
  EXPECT_EQ(modelos->dados->ExisteReceita("desligado"), 0);
  EXPECT_EQ(modelos->mensagemPendente, QString::fromUtf8("Alguma das funções F74, F75, F76 ou F77 está 0"));
  modelos->MostraErro();
  // One message in all shows that the refused save only left its text pending and that MostraErro
  // displayed it.
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, QString::fromUtf8("Alguma das funções F74, F75, F76 ou F77 está 0"));

  struct Caso {
    std::uint8_t tipo;
    std::int16_t preset;
    bool salva;
  };
  // The other set points are still off from the zeroed block. Block version 3 is not checked
  // although 4 is passed; from 4 on, presets 2 and 5 are refused while off, and 1 and 6 pass.
  const Caso casos[] = {
      {0x30, 3, true}, {0x40, 1, true}, {0x40, 6, true}, {0x50, 2, false}, {0x40, 5, false}};
  int n = 0;
  for (const Caso& c : casos) {
    r.tipo = c.tipo;
    r.ActivePreset = c.preset;
    EXPECT_EQ(modelos->SalvaReceita(72, 4, *imagem, 0, QStringLiteral("p%1").arg(++n)), c.salva) << n;
  }
  r.tipo = 0x40;
  r.ActivePreset = 5;
  r.Enable_SP5 = 1;
  EXPECT_TRUE(modelos->SalvaReceita(72, 4, *imagem, 0, "ligado"));
  EXPECT_TRUE(modelos->ValidaReceita(71, *imagem));
}

TEST_F(DespachoTest, SplitCodeLoadsTheGenerationItsHeaderNames) {
  auto imagem = std::make_unique<ImagemReceita>();
  // The high four bits say version 2, which agrees with the 2 passed to the save; 0x31 below says
  // 3 in the same way.
  imagem->qm146_VersaoAte2.tipo = 0x20;
  imagem->qm146_VersaoAte2.Offset = 7;
  ASSERT_TRUE(modelos->SalvaReceita(71, 2, *imagem, 0, "v2"));
  imagem->qm146_VersaoAcima2.tipo = 0x31;
  imagem->qm146_VersaoAcima2.Out2_FanDelay = 9;
  ASSERT_TRUE(modelos->SalvaReceita(71, 3, *imagem, 0, "v3"));

  auto lida = std::make_unique<ImagemReceita>();
  OpcoesModelo opcoes;
  ASSERT_TRUE(modelos->CarregaReceita(opcoes, *lida, Cabecalho("v2")));
  EXPECT_EQ(lida->qm146_VersaoAte2.Offset, 7);
  // Loading one generation leaves the other's part of the block at zero.
  EXPECT_EQ(lida->qm146_VersaoAcima2.Out2_FanDelay, 0);
  EXPECT_EQ(opcoes.selecionado[1], 1);
  ASSERT_TRUE(modelos->CarregaReceita(opcoes, *lida, Cabecalho("v3")));
  EXPECT_EQ(lida->qm146_VersaoAcima2.Out2_FanDelay, 9);
  EXPECT_EQ(opcoes.selecionado, (std::array<std::int32_t, 3>{1, 2, -1}));
}

// The version passed chooses the table; the header keeps the block's version.
TEST_F(DespachoTest, HeaderKeepsTheBlocksVersionNotTheOnePassed) {
  auto imagem = std::make_unique<ImagemReceita>();
  // The block says version 9 while 8 is passed. Both lie above the limit of 7, so they mean the
  // same table and the save goes through.
  imagem->qm153v8.status = 0x90;
  ASSERT_TRUE(modelos->SalvaReceita(80, 8, *imagem, 0, "nove"));
  EXPECT_EQ(Cabecalho("nove").versao, 9);
}

TEST_F(DespachoTest, SaveInALayoutThatWouldBeReadInAnotherIsRefused) {
  auto imagem = std::make_unique<ImagemReceita>();
  imagem->qm146_VersaoAcima2.tipo = 0x20;  // the block says version 2, the boxes say 3
  EXPECT_FALSE(modelos->SalvaReceita(71, 3, *imagem, 0, "misturada"));
  EXPECT_EQ(modelos->dados->ExisteReceita("misturada"), 0);
  EXPECT_EQ(modelos->mensagemPendente,
            QString::fromUtf8("A versão escolhida não é a versão gravada da receita"));
  // Cleared so that the next check sees only the message of its own save.
  modelos->mensagemPendente.clear();

  imagem->qm146_VersaoAte2.tipo = 0x20;
  ASSERT_TRUE(modelos->SalvaReceita(71, 2, *imagem, 0, "antiga"));
  const Receita antiga = Cabecalho("antiga");
  // Block and passed version now agree on 3, but the stored header says 2 and a replacement keeps
  // it, so the row would be looked for in the older table.
  imagem->qm146_VersaoAcima2.tipo = 0x30;
  EXPECT_FALSE(modelos->SalvaReceita(71, 3, *imagem, antiga.id, ""));
  EXPECT_FALSE(modelos->mensagemPendente.isEmpty());
  modelos->mensagemPendente.clear();
  imagem->qm146_VersaoAte2.Offset = 4;
  // Version 1 is not the stored 2, but both are within the limit of 2 and so share one layout; the
  // replacement is accepted.
  EXPECT_TRUE(modelos->SalvaReceita(71, 1, *imagem, antiga.id, ""));
  EXPECT_TRUE(modelos->mensagemPendente.isEmpty());

  imagem->qm155.status = 0x00;  // no version: read as the first generation
  imagem->qm155.codigoModelo = 84;
  EXPECT_TRUE(modelos->SalvaReceita(84, -1, *imagem, 0, "sem versao"));
  EXPECT_EQ(Cabecalho("sem versao").versao, -1);
}

}  // namespace

namespace {

// The recipe database keeps its own list of the generations of codes 62 to
// 118: both lists name the same table for every code and version, and the
// same generations.
TEST(ResolveVariante, AgreesWithTheDatabasesOwnGenerations) {
  for (int modelo = 62; modelo <= 118; ++modelo) {
    // Pairs each variant with the description that the database gave for it, across all the
    // versions tried for one code.
    std::map<const VarianteReceita*, const recipedb::TableDescription*> pares;
    for (int versao = -1; versao <= 15; ++versao) {
      const VarianteReceita* v = ResolveVariante(modelo, versao);
      const recipedb::TableDescription* d = recipedb::Descricao62a118(modelo, versao);
      ASSERT_EQ(v != nullptr, d != nullptr) << modelo;
      if (v == nullptr) {
        continue;
      }
      // Both generations of code 71 live in one table: qm146_VersaoAte2 and qm146_VersaoAcima2
      // each become receitas_qm146. Suffixes such as qm148v4 stay whole.
      const QString tabela = "receitas_" + QString(v->sufixo).remove(QRegularExpression("_Versao.*$"));
      EXPECT_EQ(tabela.toLower(), QString(d->table).toLower()) << modelo << " " << versao;
      // emplace keeps the first pair and returns it, so a variant met again at another version
      // must get the same description as before.
      EXPECT_EQ(pares.emplace(v, d).first->second, d) << modelo << " " << versao;
    }
    std::set<const recipedb::TableDescription*> distintas;
    for (const auto& par : pares) {
      distintas.insert(par.second);
    }
    // Equal counts mean that no two variants share a description. This tells generations apart
    // where the table name is the same; a code with no table compares 0 with 0.
    EXPECT_EQ(distintas.size(), pares.size()) << modelo;
  }
}

}  // namespace
