// The records of model codes 3 to 61 as the recipe image holds them: member order,
// the words no table stores and the widths, transcribed here from the record
// layouts independently of the member lists; and the tables whose values or types
// depart from the common scheme.
#include <QFile>
#include <cstddef>
#include <functional>
#include <type_traits>

#include "tests/recipedb/RecipeDbFixture.h"

namespace recipedb::test {
namespace {

// Widths the records give their type, model and unusual members.
static_assert(std::is_same_v<decltype(DadosRec_qm101clock::tipo), std::int8_t>);
static_assert(std::is_same_v<decltype(DadosRec_qm105::tipo), std::int32_t>);
static_assert(std::is_same_v<decltype(DadosRec_qm113::tipo), std::int32_t>);
static_assert(std::is_same_v<decltype(DadosRec_qm115::tipo), std::int8_t>);
static_assert(std::is_same_v<decltype(DadosRec_qm119::opcao0), std::int32_t>);
static_assert(std::is_same_v<decltype(DadosRec_qm103super::tipo), std::uint8_t>);
static_assert(std::is_same_v<decltype(DadosRec_qm123::DEM_Max_Normal), std::uint16_t>);
static_assert(std::is_same_v<decltype(DadosRec_qm123::DEM_Max_Ponta), std::uint16_t>);
static_assert(std::is_same_v<decltype(DadosRec_qm123::DtLog_Tmr), std::uint16_t>);
static_assert(std::is_same_v<decltype(DadosRec_qm123::HoraPonta), std::int16_t>);
static_assert(std::is_same_v<decltype(DadosRec_qm502::tipo), std::uint8_t>);
// Model 44's type keeps the sensor's bit 1 in bit 8, above the byte every installation reads.
static_assert(std::is_same_v<decltype(DadosRec_qm106v4::tipo), std::uint16_t>);
static_assert(std::is_same_v<decltype(DadosRec_qm128::tipo), std::int8_t>);
static_assert(std::is_same_v<decltype(DadosRec_qm130::tipo), std::uint8_t>);
static_assert(std::is_same_v<decltype(DadosRec_qm106log::tipo), std::uint8_t>);
static_assert(std::is_same_v<decltype(DadosRec_qm133log::endereco), std::int32_t>);
static_assert(std::is_same_v<decltype(DadosRec_qm133log::tipo), std::int32_t>);
static_assert(std::is_same_v<decltype(DadosRec_qm134::Vazao_bomba), std::uint16_t>);
static_assert(std::is_same_v<decltype(DadosRec_damparo4v3::tipo), std::int8_t>);
static_assert(std::is_same_v<decltype(DadosRec_qm127::tipo), std::uint8_t>);
static_assert(std::is_same_v<decltype(DadosRec_qm132::modelo), std::int32_t>);
static_assert(sizeof(DadosRec_qm127_press) == 36 * 2 && sizeof(DadosRec_qm132_press) == 38 * 2);
static_assert(sizeof(DadosRec_qm138_press) == 36 * 2 && sizeof(DadosRec_qm138_termostat) == 6 * 2);
static_assert(sizeof(DadosRec_qm138_cur) == 20 * 2);

// Member `b` follows member `a` after `livres` 16-bit words that no table stores.
struct Sequencia {
  const char* nome;
  std::size_t fimDeA;
  std::size_t inicioDeB;
  std::size_t livres;
};

#define SEGUE(rec, a, b, livres)                                                     \
  Sequencia {                                                                        \
#rec ": " #a " -> " #b, offsetof(DadosRec_##rec, a) + sizeof(DadosRec_##rec::a), \
        offsetof(DadosRec_##rec, b), livres                                          \
  }

const Sequencia kSequencias[] = {
    SEGUE(qm102, offset, setpoint, 0),
    SEGUE(qm102, timer_ligado, est_inicial, 0),
    SEGUE(qm101clock, dif_ctrl, setpoint, 0),
    SEGUE(qm101clock, setpoint, prog_deg, 0),
    SEGUE(qm104, bloq_max, bloq_min, 0),
    SEGUE(qm104, dif_ctrl, setpoint, 0),
    SEGUE(qm105, offset, dif_ctrl, 0),
    SEGUE(qm105, dif_ctrl, estagios, 0),
    SEGUE(qm105, Est_OnErro, modo_oper, 0),
    SEGUE(qm105, bloq_max, setpoint, 0),
    SEGUE(qm105, setpoint, rearme, 0),
    SEGUE(qm106, offset, setpoint1, 0),
    SEGUE(qm106, setpoint3, modo_est1, 0),
    SEGUE(qm106, modo_est3, liminf_est1, 0),
    SEGUE(qm106, retardo_est2, inibicao_est2, 0),
    SEGUE(qm117, Offset2, TempoCompOff, 1),
    SEGUE(qm119, T3_Offset, Suc1_SetPd, 1),
    SEGUE(qm119, modelo, opcao1, 0),
    SEGUE(qm119, opcao1, opcao0, 0),
    SEGUE(qm120, AuxRet, AuxOn, 1),
    SEGUE(qm120, BuzzUmidSup, BuzzOn, 3),
    SEGUE(qm103super, AuxRet, AuxEscala, 0),
    SEGUE(qm123, Saidas_DEM, DEM_Max_Normal, 0),
    SEGUE(qm123, DEM_Max_Normal, DEM_Max_Ponta, 0),
    SEGUE(qm123, HoraNormal, DtLog_Tmr, 0),
    SEGUE(qm123, DtLog_Tmr, DtLog_Var, 0),
    SEGUE(qm124, Offset2, TempoCompOn, 0),
    SEGUE(qm124, TempoCompOn, TempoCompOff, 0),
    SEGUE(qm502, offset, operMode, 0),
    SEGUE(qm502, operMode, ControlMode, 0),
    SEGUE(qm502, ControlMode, funcStartStop, 0),
    SEGUE(qm502, funcStartStop, hist_Dig, 0),
    SEGUE(qm502, RemoteMode, DigIn, 0),
    SEGUE(qm106v4, offset, setpoint1, 0),
    SEGUE(qm106v4, modo_est3, liminf_est1, 0),
    SEGUE(qm106v4, inibicao_buz_init, buzzer_inib, 0),
    SEGUE(qm129, Indicacao, ModoPump, 1),
    SEGUE(qm106log, point1, offset, 0),
    SEGUE(qm106log, offset, tipo1, 0),
    SEGUE(qm106log, buzzerinib, rodhab, 0),
    SEGUE(qm106log, opendoorbase, opendooralarm, 0),
    SEGUE(qm106log, dtlog_varout, dtlog_vartemp, 0),
    SEGUE(qm106log, filter, point2, 0),
    SEGUE(qm106log, point2, point3, 0),
    SEGUE(qm133log, dtlogWarp, endereco, 5),
    SEGUE(damparo4v3, Opr, Day_1, 0),
    SEGUE(damparo4v3, Day_20, SetPoint_1_PRG, 0),
    SEGUE(damparo4v3, SetPoint_20_PRG, Temp1_Offset, 0),
    SEGUE(qm134, Calor_espec_liq, S1_Offset, 0),
    SEGUE(qm134, S4_Offset, Vazao_bomba, 0),
    SEGUE(qm134, Vazao_bomba, Indication, 0),
    SEGUE(qm135, TempMax, TempoCompLigado, 0),
    SEGUE(qm135, TempoCompDeslErroS1, Offset, 1),
    SEGUE(qm127, curvas, DigMode1, 0),
    SEGUE(qm127, DigMode2, DigContact2, 0),
    SEGUE(qm127, DigContact5, DigDevices5, 0),
    SEGUE(qm127, AlrmRevMode4, livre1, 0),
    SEGUE(qm127, livre1, livre2, 0),
    SEGUE(qm132, curvas, DigMode1, 0),
    SEGUE(qm132, DigContact3, DigDevices3, 0),
    SEGUE(qm132, AlrmRevMode3, livre1, 0),
    SEGUE(qm138, termostatos, DigMode1, 0),
    SEGUE(qm138, DigMode4, DigContact4, 0),
    SEGUE(qm138, OffsetTemp6, livre1, 0),
};

TEST(Registros, MembersStandInTheirOrder) {
  for (const Sequencia& s : kSequencias) {
    EXPECT_EQ(s.inicioDeB, s.fimDeA + 2 * s.livres) << s.nome;
  }
}

// Where the first member lies: after two leading words in most records, none in
// some, ten in one; the slots of the racks after their two.
TEST(Registros, LeadingWords) {
  const std::pair<const char*, std::size_t> casos[] = {
      {"qm102", offsetof(DadosRec_qm102, timer_ligado)},
      {"qm101clock", offsetof(DadosRec_qm101clock, offset)},
      {"qm104", offsetof(DadosRec_qm104, bloq_max)},
      {"qm105", offsetof(DadosRec_qm105, offset)},
      {"qm106", offsetof(DadosRec_qm106, offset)},
      {"qm502", offsetof(DadosRec_qm502, setpoint)},
      {"qm106v4", offsetof(DadosRec_qm106v4, offset)},
      {"qm106log", offsetof(DadosRec_qm106log, point1)},
      {"qm121V2", offsetof(DadosRec_qm121V2, Setpoint2)},
      {"qm127", offsetof(DadosRec_qm127, circuitos)},
      {"qm132", offsetof(DadosRec_qm132, circuitos)},
      {"qm138", offsetof(DadosRec_qm138, circuitos)},
  };
  for (const auto& [nome, offset] : casos) EXPECT_EQ(offset, 4u) << nome;
  EXPECT_EQ(offsetof(DadosRec_qm130, RecAtual), 0u);
  EXPECT_EQ(offsetof(DadosRec_qm135, SetNorm), 0u);
  EXPECT_EQ(offsetof(DadosRec_qm136, SetNorm), 0u);
  EXPECT_EQ(offsetof(DadosRec_qm133log, setPoint), 20u);
}

// The tails: the type member behind the model member, with or without a word
// between them; code 52 keeps its type before the model.
TEST(Registros, TypeAndModelMembers) {
  EXPECT_EQ(offsetof(DadosRec_qm127, tipo), offsetof(DadosRec_qm127, modelo) + 8);
  EXPECT_EQ(offsetof(DadosRec_qm138, tipo), offsetof(DadosRec_qm138, modelo) + 8);
  EXPECT_EQ(offsetof(DadosRec_qm132, tipo), offsetof(DadosRec_qm132, modelo) + 4);
  EXPECT_EQ(offsetof(DadosRec_qm117, tipo), offsetof(DadosRec_qm117, modelo) + 5);
  EXPECT_EQ(offsetof(DadosRec_qm124, tipo), offsetof(DadosRec_qm124, modelo) + 5);
  EXPECT_EQ(offsetof(DadosRec_qm110, tipo), offsetof(DadosRec_qm110, modelo) + 4);
  EXPECT_LT(offsetof(DadosRec_qm106log, tipo), offsetof(DadosRec_qm106log, modelo));
  EXPECT_EQ(offsetof(DadosRec_qm133log, modelo), offsetof(DadosRec_qm133log, endereco) + 4);
  EXPECT_EQ(offsetof(DadosRec_qm133log, tipo), offsetof(DadosRec_qm133log, modelo) + 4);
}

class ExcecoesTest : public RecipeDbTest {
 protected:
  ExcecoesTest() : db(Abre()), raw(Caminho()) {}
  void Solta() { db->GetIdPorNome(QStringLiteral("\x01")); }
  QString Valor(const QString& select) {
    Solta();
    return raw.Value(select);
  }
  bool Altera(const QString& statement) {
    Solta();
    return raw.Exec(statement);
  }
  std::unique_ptr<ClManipulaDadosRec> db;
  RawDb raw;
};

// The header's type by the width of each record's type member: a signed byte of
// 0xFF means no type, an unsigned one is 255.
TEST_F(ExcecoesTest, TypeByteOf255) {
  DadosRec_qm110 assinado;
  assinado.tipo = -1;
  ASSERT_TRUE(db->Salva_qm110("assinado", 0, assinado));
  DadosRec_qm502 semSinal;
  semSinal.tipo = 255;
  semSinal.modelo = 43;
  ASSERT_TRUE(db->Salva_qm502("semsinal", 0, semSinal));
  DadosRec_qm103super super;
  super.tipo = 255;
  super.modelo = 60;
  ASSERT_TRUE(db->Salva_qm103super("super", 0, super));
  EXPECT_EQ(raw.Column("select modelo || ':' || coalesce(tipo, 'null') as c from receitas order by id"),
            QStringList({"17:null", "43:255", "60:255"}));
  ASSERT_TRUE(db->Carrega_qm110(1, assinado));
  EXPECT_EQ(assinado.tipo, 0);
  semSinal.tipo = 0;
  ASSERT_TRUE(db->Carrega_qm502(2, semSinal));
  EXPECT_EQ(semSinal.tipo, 255);
}

struct CasoEscala {
  std::int16_t membro;
  const char* gravado;
};

// Code 27 keeps nine columns at ten times the member; a value edited in the file
// that is no multiple of ten is no member's value, and refuses the recipe.
TEST_F(ExcecoesTest, FixedPointColumnsOfCode27) {
  const CasoEscala casos[] = {{-3276, "-32760"}, {3276, "32760"}, {0, "0"}, {-1, "-10"}};
  for (const CasoEscala& c : casos) {
    DadosRec_qm115 rec;
    rec.Setpoint = c.membro;
    rec.Offset = c.membro;
    rec.VarK = c.membro;
    ASSERT_TRUE(db->Salva_qm115(QString(), 1, rec));
    EXPECT_EQ(Valor("select Setpoint || ',' || Offset as c from receitas_qm115"),
              QStringLiteral("%1,%1").arg(c.gravado));
    EXPECT_EQ(Valor("select VarK as c from receitas_qm115"), QString::number(c.membro));
    DadosRec_qm115 lido;
    ASSERT_TRUE(db->Carrega_qm115(1, lido));
    EXPECT_EQ(lido.Setpoint, c.membro);
  }
  const std::pair<const char*, std::int16_t> editados[] = {{"12340", 1234}, {"-20", -2}};
  for (const auto& [texto, membro] : editados) {
    ASSERT_TRUE(Altera(QStringLiteral("update receitas_qm115 set LimSup=%1").arg(texto)));
    DadosRec_qm115 lido;
    ASSERT_TRUE(db->Carrega_qm115(1, lido));
    EXPECT_EQ(lido.LimSup, membro) << texto;
  }
  for (const char* texto : {"12345", "25", "-25", "327680"}) {
    ASSERT_TRUE(Altera(QStringLiteral("update receitas_qm115 set LimSup=%1").arg(texto)));
    DadosRec_qm115 lido;
    EXPECT_FALSE(db->Carrega_qm115(1, lido)) << texto;
    EXPECT_TRUE(db->GetErro().contains(QStringLiteral("a coluna LimSup da tabela receitas_qm115 guarda %1,").arg(texto)))
        << db->GetErro().toStdString();
  }
}

// Unsigned and 32-bit members are written whole; a signed member with the same bits
// is written negative.
TEST_F(ExcecoesTest, WideAndUnsignedMembersAreWrittenWhole) {
  DadosRec_qm123 q123;
  q123.DEM_Max_Normal = 40000;
  q123.HoraPonta = static_cast<std::int16_t>(40000);
  ASSERT_TRUE(db->Salva_qm123("q123", 0, q123));
  DadosRec_qm134 q134;
  q134.modelo = 56;
  q134.Vazao_bomba = 40000;
  ASSERT_TRUE(db->Salva_qm134("q134", 0, q134));
  DadosRec_qm133log q133;
  q133.modelo = 54;
  q133.endereco = 70000;
  q133.tipo = 300;
  ASSERT_TRUE(db->Salva_qm133log("q133", 0, q133));
  EXPECT_EQ(Valor("select DEM_Max_Normal || ',' || HoraPonta as c from receitas_qm123"), "40000,-25536");
  EXPECT_EQ(Valor("select Vazao_bomba as c from receitas_qm134"), "40000");
  EXPECT_EQ(Valor("select endereco as c from receitas_qm133log"), "70000");
  EXPECT_EQ(Valor("select tipo as c from receitas where id=3"), "300");
  DadosRec_qm123 l123;
  DadosRec_qm133log l133;
  ASSERT_TRUE(db->Carrega_qm123(1, l123));
  ASSERT_TRUE(db->Carrega_qm133log(3, l133));
  EXPECT_EQ(l123.DEM_Max_Normal, 40000);
  EXPECT_EQ(l133.endereco, 70000);
  EXPECT_EQ(l133.tipo, 300);
}

// Code 57 writes 0 into its four columns without a member and never reads them.
TEST_F(ExcecoesTest, ColumnsWithoutMemberOfCode57) {
  DadosRec_qm135 rec;
  rec.TempMax = 12;
  ASSERT_TRUE(db->Salva_qm135("q135", 0, rec));
  const QString colunas =
      "select BuzzerOnAlarm || FanOperMode || TempoFanOn || TempoFanOff as c from receitas_qm135";
  EXPECT_EQ(Valor(colunas), "0000");
  ASSERT_TRUE(Altera("update receitas_qm135 set BuzzerOnAlarm=5, TempoFanOff=7"));
  DadosRec_qm135 lido;
  ASSERT_TRUE(db->Carrega_qm135(1, lido));
  EXPECT_EQ(lido.TempMax, 12);
  ASSERT_TRUE(db->Salva_qm135(QString(), 1, lido));
  EXPECT_EQ(Valor(colunas), "0000");
}

struct CasoTipo {
  const char* cabecalho;  // the header's `tipo` in the file
  int primeiro;           // the type member(s) after the load
  int segundo;
};

// Code 31 splits a type of 0 to 3 into its two options and leaves them for any
// other; a pair that is no pair of 0s and 1s is saved as type 0.
TEST_F(ExcecoesTest, OptionsOfCode31) {
  DadosRec_qm119 rec;
  rec.opcao0 = 2;
  rec.opcao1 = 1;
  ASSERT_TRUE(db->Salva_qm119("q119", 0, rec));
  EXPECT_EQ(Valor("select tipo as c from receitas"), "0");
  const CasoTipo casos[] = {{"2", 1, 0}, {"3", 1, 1}, {"null", 0, 0}, {"7", 5, 6}, {"-1", 5, 6}};
  for (const CasoTipo& c : casos) {
    ASSERT_TRUE(Altera(QStringLiteral("update receitas set tipo=%1").arg(c.cabecalho)));
    DadosRec_qm119 lido;
    lido.opcao0 = 5;
    lido.opcao1 = 6;
    ASSERT_TRUE(db->Carrega_qm119(1, lido));
    EXPECT_EQ(lido.opcao0, c.primeiro) << c.cabecalho;
    EXPECT_EQ(lido.opcao1, c.segundo) << c.cabecalho;
  }
}

// Codes 35 and 42 read the unit as 1 for a stored 1 or 3 and 0 otherwise.
TEST_F(ExcecoesTest, UnitOfCodes35And42) {
  DadosRec_qm108v3 rec;
  rec.modelo = 42;
  ASSERT_TRUE(db->Salva_qm108v3("q108v3", 0, rec));
  EXPECT_EQ(Valor("select modelo as c from receitas"), "42");
  const CasoTipo casos[] = {{"0", 0, 0}, {"1", 1, 0},   {"2", 0, 0},
                            {"3", 1, 0}, {"257", 0, 0}, {"null", 0, 0}};
  for (const CasoTipo& c : casos) {
    ASSERT_TRUE(Altera(QStringLiteral("update receitas set tipo=%1").arg(c.cabecalho)));
    DadosRec_qm108v3 lido;
    lido.tipo = 9;
    ASSERT_TRUE(db->Carrega_qm108v3(1, lido));
    EXPECT_EQ(lido.tipo, c.primeiro) << c.cabecalho;
  }
}

// Codes 36, 53 and 60 read the header first: its model code reaches the record,
// and a failing header leaves the record untouched.
TEST_F(ExcecoesTest, HeaderFirstForCodes36_53And60) {
  DadosRec_qm103super salvo;
  salvo.modelo = 36;
  salvo.Setpoint1 = 11;
  ASSERT_TRUE(db->Salva_qm103super("super", 0, salvo));
  ASSERT_TRUE(Altera("update receitas set modelo=53, tipo=3"));
  DadosRec_qm103super lido;
  ASSERT_TRUE(db->Carrega_qm103super(1, lido));
  EXPECT_EQ(lido.modelo, 53);
  EXPECT_EQ(lido.tipo, 3);
  EXPECT_EQ(lido.Setpoint1, 11);
  ASSERT_TRUE(db->Salva_qm103super("copia", 0, lido));
  EXPECT_EQ(Valor("select modelo as c from receitas where id=2"), "53");
  ASSERT_TRUE(Altera("update receitas set tipo='x' where id=1"));
  DadosRec_qm103super intocado;
  intocado.modelo = 36;
  EXPECT_FALSE(db->Carrega_qm103super(1, intocado));
  EXPECT_EQ(intocado.modelo, 36);
  EXPECT_EQ(intocado.tipo, 0);
  EXPECT_EQ(Mostrados().size(), 1);
}

// Code 56 takes its temperature unit back from the header and shows nothing: a
// failure stays in the object.
TEST_F(ExcecoesTest, LoadOfCode56) {
  DadosRec_qm134 rec;
  rec.modelo = 56;
  rec.Heat_DifOn = 4;
  rec.tipo = 1;
  ASSERT_TRUE(db->Salva_qm134("q134", 0, rec));
  DadosRec_qm134 lido;
  lido.tipo = 7;
  ASSERT_TRUE(db->Carrega_qm134(1, lido));
  EXPECT_EQ(lido.Heat_DifOn, 4);
  EXPECT_EQ(lido.tipo, 1);
  ASSERT_TRUE(Altera("update receitas set tipo='y'"));
  EXPECT_FALSE(db->Carrega_qm134(1, lido));
  EXPECT_TRUE(db->GetErro().contains("'y'")) << db->GetErro().toStdString();
  ASSERT_TRUE(Altera("update receitas set tipo=1"));
  ASSERT_TRUE(Altera("update receitas_qm134 set S1_Name='x'"));
  EXPECT_FALSE(db->Carrega_qm134(1, lido));
  EXPECT_TRUE(db->GetErro().contains("'x'")) << db->GetErro().toStdString();
  EXPECT_TRUE(Mostrados().isEmpty());
}

// A column or header type whose text is no integer fails the hand-written loads too,
// with the error shown.
TEST_F(ExcecoesTest, TextThatIsNoIntegerFailsTheIrregularLoads) {
  ASSERT_TRUE(db->Salva_qm119("q119", 0, DadosRec_qm119{}));
  DadosRec_qm108v3 rec;
  rec.modelo = 35;
  ASSERT_TRUE(db->Salva_qm108v3("q108v3", 0, rec));
  ASSERT_TRUE(Altera("update receitas set tipo='x'"));
  DadosRec_qm119 q119;
  DadosRec_qm108v3 q108v3;
  EXPECT_FALSE(db->Carrega_qm119(1, q119));
  EXPECT_FALSE(db->Carrega_qm108v3(2, q108v3));
  ASSERT_TRUE(Altera("update receitas set tipo=1"));
  ASSERT_TRUE(Altera("update receitas_qm119 set Desc_SetPn='y'"));
  EXPECT_FALSE(db->Carrega_qm119(1, q119));
  EXPECT_TRUE(db->GetErro().contains("'y'")) << db->GetErro().toStdString();
  EXPECT_EQ(Mostrados().size(), 3);
}

struct CasoEnunciado {
  const char* preparo;  // what makes the statement fail
  std::function<bool(ClManipulaDadosRec&)> acao;
  const char* trecho;  // part of the failed statement, as the error detail holds it
};

#define FALHA_INSERT(t) "alter table " t " rename to outra"

// An empty record of a new recipe with the model code where the record holds it.
template <typename Rec>
Rec Vazio(std::int32_t modelo) {
  Rec rec{};
  rec.modelo = modelo;
  return rec;
}

// The statements spell tables and columns, and order the insert, as each table's
// members do; the error detail shows the failed statement.
TEST_F(ExcecoesTest, StatementsSpellAndOrderAsTheirTables) {
  const CasoEnunciado casos[] = {
      {FALHA_INSERT("receitas_qm108"), [](auto& db) { return db.Salva_qm108("a", 0, DadosRec_qm108{}); },
       "Insert into receitas_Qm108 (id, Indicacao, DifOn,"},
      {FALHA_INSERT("receitas_qm101clock"),
       [](auto& db) { return db.Salva_qm101clock("a", 0, DadosRec_qm101clock{}); },
       "ret_compr_partida, ret_Compr_parada, compr_sen_danif,"},
      {FALHA_INSERT("receitas_qm502"),
       [](auto& db) { return db.Salva_qm502("a", 0, Vazio<DadosRec_qm502>(43)); },
       "tempoAlrmClic, remoteMode, digIn, operMode, funcStartStop)"},
      {FALHA_INSERT("receitas_damparo2"),
       [](auto& db) { return db.Salva_damparo2("a", 0, DadosRec_damparo2{}); },
       "Insert into receitas_Damparo2 (id, CortPAS, CortAbre, CortFecha, VMinUni,"},
      {FALHA_INSERT("receitas_damparo2"),
       [](auto& db) { return db.Salva_damparo2("a", 0, DadosRec_damparo2{}); },
       "AquSet, AquDif, AlrmInf, AlrmSup, TempOffSet)"},
      {FALHA_INSERT("receitas_qm103super"),
       [](auto& db) { return db.Salva_qm103super("a", 0, Vazio<DadosRec_qm103super>(36)); },
       "AuxMode, AuxEscala, AuxInf,"},
      {FALHA_INSERT("receitas_qm135"), [](auto& db) { return db.Salva_qm135("a", 0, DadosRec_qm135{}); },
       "TempMax, BuzzerOnAlarm, TempoCompLigado,"},
      {FALHA_INSERT("receitas_qm127_presssuc"),
       [](auto& db) { return db.Salva_qm127("a", 0, Vazio<DadosRec_qm127>(45)); },
       "Insert into receitas_qm127_presssuc (id, numPress, MinSetp,"},
      {"drop table receitas_qm129", [](auto& db) { return db.Salva_qm129(QString(), 1, DadosRec_qm129{}); },
       "no such table: receitas_QM129"},
      {"drop table receitas_qm130", [](auto& db) { return db.Salva_qm130(QString(), 1, DadosRec_qm130{}); },
       "no such table: receitas_QM130"},
      {"drop table receitas_qm116", [](auto& db) { return db.Salva_qm116(QString(), 1, DadosRec_qm116{}); },
       "no such table: receitas_Qm116"},
      {"drop table receitas_qm135",
       [](auto& db) {
         DadosRec_qm135 r;
         return db.Carrega_qm135(1, r);
       },
       "Select * from receitas_QM135 where id=1;"},
      {"drop table receitas_qm136",
       [](auto& db) {
         DadosRec_qm136 r;
         return db.Carrega_qm136(1, r);
       },
       "Select * from receitas_QM136 where id=1;"},
      {"drop table receitas_qm108v2",
       [](auto& db) {
         DadosRec_qm108v2 r;
         return db.Carrega_qm108v2(1, r);
       },
       "Select * from receitas_Qm108v2 where id=1;"},
      {"drop table receitas_qm138_termostat",
       [](auto& db) {
         DadosRec_qm138 r;
         return db.Carrega_qm138(1, r);
       },
       "Select * from receitas_qm138_termostat where id=1 and numTermostato=1;"},
  };
  for (const CasoEnunciado& c : casos) {
    SCOPED_TRACE(c.trecho);
    db.reset();
    ASSERT_TRUE(QFile::remove(Caminho()));
    db = Abre();
    RawDb outra(Caminho());
    ASSERT_TRUE(outra.Exec(c.preparo));
    EXPECT_FALSE(c.acao(*db));
    EXPECT_TRUE(global->PendingDetail().contains(c.trecho)) << global->PendingDetail().toStdString();
  }
}

}  // namespace
}  // namespace recipedb::test
