// The engine on every kind of column and header value, through a table of the
// test's own, and the statement texts it builds on a real table.
#include "tests/recipedb/RecipeDbFixture.h"

// A record with one member of each kind.
// clang-format off
#define NEXILO_DADOSREC_teste(X) \
  X(R, reservado) X(P, simples) X(PU, semSinal) X(PL, largo) X(PX10, decimo) X(K, "fixa", 7) \
  X(PN, grafado, "Grafado ", "GRAFADO") X(PN, soGrava, "soGrava", nullptr) X(PN, soLe, nullptr, "soLe") \
  X(W32, livre) X(I32, modelo) X(U8, status) X(I32, tipo32)
// clang-format on
NEXILO_REGISTRO(teste)

namespace recipedb::test {
namespace {

const char kCriaTeste[] =
    "create table receitas_qm103super (id smallint not null, simples smallint not null, semSinal smallint, "
    "largo integer, decimo smallint, fixa smallint, grafado smallint, soGrava smallint, "
    "soLe smallint not null default 0)";

class MotorTest : public RecipeDbTest {
 protected:
  // The test's table takes the place of the one of codes 36, 53 and 60, so that
  // its recipes have model codes of their own.
  MotorTest() : db(Abre()), raw(Caminho()) {
    EXPECT_TRUE(raw.Exec("drop table receitas_qm103super"));
    EXPECT_TRUE(raw.Exec(kCriaTeste));
  }
  TableDescription Descricao() const {
    return {
        .table = "receitas_qm103super", .columns = kColunas_teste, .order = InsertOrder::Record, .model = 36};
  }
  QString Linha() {
    Solta();
    return raw.Value(
        "select simples || ',' || semSinal || ',' || largo || ',' || decimo || ',' || fixa || ',' || grafado "
        "|| "
        "',' || soGrava || ',' || coalesce(soLe, 'null') as c from receitas_qm103super");
  }
  QString Cabecalho() {
    Solta();
    return raw.Value(
        "select modelo || ',' || coalesce(tipo, 'null') || ',' || coalesce(versao, 'null') as c from "
        "receitas");
  }
  void Solta() { db->GetIdPorNome(QStringLiteral("\x01")); }
  std::unique_ptr<ClManipulaDadosRec> db;
  RawDb raw;
};

TEST_F(MotorTest, EachColumnKindIsWrittenAndReadAsDescribed) {
  DadosRec_teste rec;
  rec.simples = -2;
  rec.semSinal = 65535;
  rec.largo = 1234567;
  rec.decimo = 3276;
  rec.grafado = 5;
  rec.soGrava = 6;
  rec.soLe = 8;
  ASSERT_TRUE(db->SaveTable(Descricao(), "tipos", 0, &rec));
  EXPECT_EQ(Linha(), "-2,65535,1234567,32760,7,5,6,0");
  ASSERT_TRUE(raw.Exec("update receitas_qm103super set decimo=-20, soLe=11, soGrava=12"));
  DadosRec_teste lido;
  lido.soGrava = 3;
  ASSERT_TRUE(db->LoadTable(Descricao(), 1, &lido));
  EXPECT_EQ(lido.simples, -2);
  EXPECT_EQ(lido.semSinal, 65535);
  EXPECT_EQ(lido.largo, 1234567);
  EXPECT_EQ(lido.decimo, -2);
  EXPECT_EQ(lido.grafado, 5);
  EXPECT_EQ(lido.soGrava, 3);
  EXPECT_EQ(lido.soLe, 11);
  // A scaled column that is no multiple of its step holds no member's value:
  // the recipe is refused, not cut to -2.
  ASSERT_TRUE(raw.Exec("update receitas_qm103super set decimo=-25"));
  DadosRec_teste recusado;
  EXPECT_FALSE(db->LoadTable(Descricao(), 1, &recusado));
  EXPECT_EQ(db->GetErro(),
            "A receita \"tipos\" não pode ser lida: a coluna decimo da tabela receitas_qm103super guarda -25, "
            "que o campo da receita não comporta.");
}

struct CasoCabecalho {
  HeaderType type;
  HeaderVersion version;
  std::uint8_t status;
  std::int32_t tipo32;
  const char* header;       // modelo,tipo,versao as stored
  std::uint8_t statusLido;  // after a load into a status of 0xFE
  std::int32_t tipo32Lido;  // after a load into a tipo32 of 5
};

TEST_F(MotorTest, HeaderValuesFollowTheirKinds) {
  const CasoCabecalho casos[] = {
      {HeaderType::None, HeaderVersion::None, 0x37, 3, "36,null,null", 0xFE, 5},
      {HeaderType::Signed8, HeaderVersion::None, 0xFF, 0, "36,null,null", 0x00, 5},
      {HeaderType::Signed8, HeaderVersion::None, 0x81, 0, "36,-127,null", 0x81, 5},
      {HeaderType::Unsigned8, HeaderVersion::None, 0xFF, 0, "36,255,null", 0xFF, 5},
      {HeaderType::Unsigned8, HeaderVersion::HighNibble, 0xA3, 0, "36,163,10", 0xA3, 5},
      {HeaderType::Bit0, HeaderVersion::None, 0x37, 0, "36,1,null", 0xFF, 5},
      {HeaderType::Bit0, HeaderVersion::None, 0x36, 0, "36,0,null", 0xFE, 5},
      {HeaderType::Signed32, HeaderVersion::None, 0, 70000, "36,70000,null", 0xFE, 70000},
  };
  int n = 0;
  for (const CasoCabecalho& c : casos) {
    SCOPED_TRACE(n);
    TableDescription d = Descricao();
    d.type = c.type;
    d.version = c.version;
    d.typeOffset =
        c.type == HeaderType::Signed32 ? offsetof(DadosRec_teste, tipo32) : offsetof(DadosRec_teste, status);
    DadosRec_teste rec;
    rec.status = c.status;
    rec.tipo32 = c.tipo32;
    const QString nome = QString::number(++n);
    ASSERT_TRUE(db->SaveTable(d, nome, 0, &rec));
    Solta();
    EXPECT_EQ(
        raw.Value(QStringLiteral("select modelo || ',' || coalesce(tipo, 'null') || ',' || coalesce(versao, "
                                 "'null') as c from receitas where nome='%1'")
                      .arg(nome)),
        c.header);
    DadosRec_teste lido;
    lido.status = 0xFE;
    lido.tipo32 = 5;
    ASSERT_TRUE(db->LoadTable(d, db->GetIdPorNome(nome), &lido));
    EXPECT_EQ(lido.status, c.statusLido);
    EXPECT_EQ(lido.tipo32, c.tipo32Lido);
  }
}

TEST_F(MotorTest, ModelComesFromTheMemberWhereDescribedAndLoadsBack) {
  TableDescription d = Descricao();
  d.modelOffset = offsetof(DadosRec_teste, modelo);
  d.type = HeaderType::Unsigned8;
  d.typeOffset = offsetof(DadosRec_teste, status);
  d.headerLoad = HeaderLoad::TypeAndModel;
  DadosRec_teste rec;
  rec.modelo = 53;
  rec.status = 1;
  ASSERT_TRUE(db->SaveTable(d, "membro", 0, &rec));
  EXPECT_EQ(Cabecalho(), "53,1,null");
  DadosRec_teste lido;
  ASSERT_TRUE(db->LoadTable(d, 1, &lido));
  EXPECT_EQ(lido.modelo, 53);
  EXPECT_EQ(lido.status, 1);
  // Replacing leaves the header as it was made.
  rec.modelo = 60;
  rec.status = 0;
  ASSERT_TRUE(db->SaveTable(d, "", 1, &rec));
  EXPECT_EQ(Cabecalho(), "53,1,null");
}

TEST_F(MotorTest, LoadWithoutHeaderStepLeavesTheTypeAlone) {
  TableDescription d = Descricao();
  d.type = HeaderType::Unsigned8;
  d.typeOffset = offsetof(DadosRec_teste, status);
  DadosRec_teste rec;
  rec.status = 9;
  ASSERT_TRUE(db->SaveTable(d, "semPasso", 0, &rec));
  d.headerLoad = HeaderLoad::Nothing;
  DadosRec_teste lido;
  lido.status = 4;
  ASSERT_TRUE(db->LoadTable(d, 1, &lido));
  EXPECT_EQ(lido.status, 4);
  // Without a detail row the recipe is not found, and its type is not read.
  d.headerLoad = HeaderLoad::Type;
  Solta();
  ASSERT_TRUE(raw.Exec("delete from receitas_qm103super"));
  EXPECT_FALSE(db->LoadTable(d, 1, &lido));
  EXPECT_EQ(lido.status, 4);
}

TEST_F(MotorTest, StatementsSpellTablesAsDescribed) {
  TableDescription d = Descricao();
  d.insertTable = "RECEITAS_QM103SUPER";
  d.deleteTable = "Receitas_Qm103Super";
  d.selectTable = "receitas_QM103super";
  DadosRec_teste rec;
  ASSERT_TRUE(db->SaveTable(d, "grafia", 0, &rec));
  ASSERT_TRUE(db->SaveTable(d, "", 1, &rec));
  Solta();
  ASSERT_TRUE(raw.Exec("alter table receitas_qm103super rename to outra"));
  EXPECT_FALSE(db->SaveTable(d, "", 1, &rec));
  EXPECT_TRUE(global->PendingDetail().contains("Receitas_Qm103Super"))
      << global->PendingDetail().toStdString();
  EXPECT_FALSE(db->SaveTable(d, "nova", 0, &rec));
  EXPECT_TRUE(global->PendingDetail().startsWith(
      "Insert into RECEITAS_QM103SUPER (id, simples, semSinal, largo, decimo, "
      "fixa, Grafado , soGrava) values (2, 0, 0, "
      "0, 0, 7, 0, 0);"))
      << global->PendingDetail().toStdString();
  EXPECT_FALSE(db->LoadTable(d, 1, &rec));
  EXPECT_TRUE(global->PendingDetail().startsWith("Select * from receitas_QM103super where id=1;"));
  EXPECT_EQ(Mostrados().size(), 3);
}

// On a table of the schema the insert names the columns in the schema's order,
// whatever the record's order.
TEST_F(MotorTest, InsertFollowsTheSchemaOrder) {
  DadosRec_qm101plus rec;
  rec.setpoint = 1;
  rec.offset = -9;
  ASSERT_TRUE(raw.Exec("drop table receitas_qm101plus"));
  EXPECT_FALSE(db->Salva_qm101plus("ordem", 0, rec));
  EXPECT_TRUE(global->PendingDetail().startsWith(
      "Insert into receitas_qm101plus (id, setpoint, dif_ctrl, bloq_min, bloq_max, delay_partida, "
      "temp1_baixa, "
      "temp1_alta, temp_dur_refr, ret_compr_partida, ret_Compr_parada, compr_sen_danif, deg_partida, "
      "temp_fim_deg, tempo_dur_deg, vent_lig_deg, compr_lig_deg, temp1_travada_deg, tempo_dren, "
      "tempo_ret_vent_dren, tempo_max_ret_vent, vent_lig_compr_desl, vent_temp2_alta, offset) values (1, 1, "
      "0, "
      "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -9);"))
      << global->PendingDetail().toStdString();
  EXPECT_EQ(db->ExisteReceita("ordem"), 0);
}

struct CasoValor {
  const char* coluna;
  const char* valor;
  bool lido;
};

// A stored value that its member cannot hold exactly is refused, naming the
// recipe and the column; nothing is cut, wrapped or made up (an empty text, a
// blob or NULL is no 0 there).
TEST_F(MotorTest, AValueItsMemberCannotHoldExactlyIsRefused) {
  const CasoValor casos[] = {
      {"simples", "32767", true},       {"simples", "-32768", true},   {"simples", "32768", false},
      {"simples", "-32769", false},     {"simples", "70000", false},   {"simples", "'7'", true},
      {"simples", "7.0", true},         {"simples", "7.5", false},     {"simples", "''", false},
      {"simples", "x'07'", false},      {"simples", "'7x'", false},    {"semSinal", "65535", true},
      {"semSinal", "-1", false},        {"semSinal", "65536", false},  {"semSinal", "NULL", false},
      {"largo", "2147483647", true},    {"largo", "-2147483648", true}, {"largo", "2147483648", false},
      {"decimo", "327670", true},       {"decimo", "-327680", true},   {"decimo", "327680", false},
      {"decimo", "-25", false},         {"grafado", "NULL", false},
  };
  DadosRec_teste rec;
  ASSERT_TRUE(db->SaveTable(Descricao(), "valores", 0, &rec));
  for (const CasoValor& c : casos) {
    SCOPED_TRACE(std::string(c.coluna) + " = " + c.valor);
    Solta();
    ASSERT_TRUE(raw.Exec(QStringLiteral("update receitas_qm103super set simples = 0, semSinal = 0, largo = 0, "
                                        "decimo = 0, grafado = 0, soLe = 0")));
    ASSERT_TRUE(raw.Exec(QStringLiteral("update receitas_qm103super set %1 = %2").arg(c.coluna, c.valor)));
    sink.messages.clear();
    DadosRec_teste lido;
    EXPECT_EQ(db->LoadTable(Descricao(), 1, &lido), c.lido);
    if (c.lido) continue;
    EXPECT_TRUE(db->GetErro().contains(QStringLiteral("\"valores\""))) << db->GetErro().toStdString();
    EXPECT_TRUE(db->GetErro().contains(QString::fromLatin1(c.coluna), Qt::CaseInsensitive))
        << db->GetErro().toStdString();
    EXPECT_EQ(Mostrados().size(), 1);
  }
}

TEST_F(MotorTest, AMissingColumnAndASecondRowRefuseTheRecipe) {
  DadosRec_teste rec;
  ASSERT_TRUE(db->SaveTable(Descricao(), "linhas", 0, &rec));
  Solta();
  ASSERT_TRUE(raw.Exec("insert into receitas_qm103super select * from receitas_qm103super"));
  DadosRec_teste lido;
  EXPECT_FALSE(db->LoadTable(Descricao(), 1, &lido));
  EXPECT_TRUE(db->GetErro().contains("\"linhas\"")) << db->GetErro().toStdString();
  EXPECT_TRUE(db->GetErro().contains("receitas_qm103super")) << db->GetErro().toStdString();
  Solta();
  ASSERT_TRUE(raw.Exec("delete from receitas_qm103super where rowid > 1"));
  ASSERT_TRUE(db->LoadTable(Descricao(), 1, &lido));
  Solta();
  ASSERT_TRUE(raw.Exec("alter table receitas_qm103super rename column grafado to outro"));
  ASSERT_EQ(raw.Value("select count(*) as c from pragma_table_info('receitas_qm103super') where name = 'outro'"), "1");
  EXPECT_FALSE(db->LoadTable(Descricao(), 1, &lido));
  EXPECT_TRUE(db->GetErro().contains("GRAFADO")) << db->GetErro().toStdString();
}

// Rows that the select's "id = 1" matches decide, whatever else the key column
// holds: in a column without a type a text '1' is not the number 1, a real 1.0
// is, and NULL matches nothing. Each answer holds at every load, the first
// (which steps on past the row) and those after it (which look the key up).
TEST_F(MotorTest, ASecondRowIsOneThatTheSelectMatches) {
  const struct {
    const char* ids;
    bool lido;
  } casos[] = {
      {"1", true},           {"1, 1", false},      {"1, '1'", true},         {"'1', '1', 1", true},
      {"1, 1.0", false},     {"NULL, NULL, 1", true}, {"2, 2, 1", true},   {"'1', 1, 2, 2", true},
  };
  DadosRec_teste rec;
  ASSERT_TRUE(db->SaveTable(Descricao(), "chaves", 0, &rec));
  Solta();
  ASSERT_TRUE(raw.Exec("drop table receitas_qm103super"));
  ASSERT_TRUE(raw.Exec(QString::fromLatin1(kCriaTeste).replace("id smallint not null", "id")));
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ids);
    Solta();
    ASSERT_TRUE(raw.Exec("delete from receitas_qm103super"));
    for (const QString& id : QString::fromLatin1(c.ids).split(QStringLiteral(", "))) {
      ASSERT_TRUE(raw.Exec(QStringLiteral("insert into receitas_qm103super values (%1, 1, 1, 1, 10, 7, 1, 1, 1)")
                               .arg(id)));
    }
    for (int vez = 0; vez < 3; ++vez) {
      SCOPED_TRACE(vez);
      DadosRec_teste lido;
      EXPECT_EQ(db->LoadTable(Descricao(), 1, &lido), c.lido) << db->GetErro().toStdString();
      if (!c.lido) {
        EXPECT_TRUE(db->GetErro().contains("mais de uma linha")) << db->GetErro().toStdString();
      }
    }
  }
}

// Identifiers start at 1: a replace of identifier 0 names no recipe.
TEST_F(MotorTest, AReplaceOfIdentifierZeroFailsAndStoresNothing) {
  DadosRec_teste rec;
  rec.simples = 4;
  EXPECT_FALSE(db->SaveTable(Descricao(), "", 0, &rec));
  EXPECT_EQ(db->GetErro(), "Preset ID '0' not found");
  EXPECT_EQ(Mostrados().size(), 1);
  Solta();
  EXPECT_EQ(raw.Value("select count(*) as c from receitas_qm103super"), "0");
}

}  // namespace
}  // namespace recipedb::test
