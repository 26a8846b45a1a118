// The schema a new recipe database gets, compared with the documented tables.
#include <QFile>

#include "recipedb/EsquemaReceitas.h"
#include "tests/recipedb/RecipeDbFixture.h"

namespace recipedb::test {
namespace {

// One expected recipe table. The test that walks the list holds each row against two sources: the
// columns SQLite reports for the created file, and the text of the create statement. A row fixes
// the two ends and the number of columns, so a table that gains or loses a column needs its count
// changed, and its first or last name too when the change is at that end.
struct TabelaDocumentada {
  // Position in EsquemaReceitas() counted from 1, so the statement is found at statement - 1.
  // Number 1 is the header table, and 40, 48 and 61 are left out of the list because triggers
  // stand there; 109 statements less those four give the 105 rows. A statement inserted in the
  // middle moves the numbers of the rows after it.
  int statement;
  const char* name;
  // Leaves out id, so the file must report count + 1 columns: receitas_qm104 has 10 here and 11 in
  // the database.
  int count;
  const char* first;
  const char* last;
  // Written out because it cannot be derived from the table name: receitas_qm123 carries
  // receitas_qm504_fk, receitas_qm106v4 carries receitas_qm106_fk, and the sub-tables of
  // receitas_qm127 repeat the constraint name of their parent. SQLite does not require these names
  // to be unique.
  const char* constraint;
};

// The documented recipe tables: statement number, name, columns after id, the
// first and the last column, the foreign-key constraint.
// clang-format off
constexpr TabelaDocumentada kDocumentadas[] = {
    {2, "receitas_qm101clock", 24, "setpoint", "offset", "receitas_qm101clock_fk"},
    {3, "receitas_qm101plus", 23, "setpoint", "offset", "receitas_qm101plus_fk"},
    {4, "receitas_qm104", 10, "setpoint", "bloq_max", "receitas_qm104_fk"},
    {5, "receitas_qm102", 12, "setpoint", "timer_ligado", "receitas_qm102_fk"},
    {6, "receitas_qm103", 17, "setpoint1", "modo_visual", "receitas_qm103_fk"},
    {7, "receitas_qm105", 26, "setpoint", "tempo_manut4", "receitas_qm105_fk"},
    {8, "receitas_qm109", 12, "setpoint", "tempoadicional", "receitas_qm109_fk"},
    {9, "receitas_qm106", 33, "setpoint1", "inibicao_buz", "receitas_qm106_fk"},
    {10, "receitas_qm108", 22, "Indicacao", "ModOper", "receitas_qm108_fk"},
    {11, "receitas_qm107plus", 16, "SetPoint1", "modShow", "receitas_qm107plus_fk"},
    {12, "receitas_qm110", 17, "point", "modshow", "receitas_qm110_fk"},
    {13, "receitas_qm111", 10, "difer", "modOperAgenda", "receitas_qm111_fk"},
    {14, "receitas_qm108v2", 27, "Indicacao", "ModBomb", "receitas_qm108v2_fk"},
    {15, "receitas_damparo2", 24, "TempOffSet", "AlrmSup", "receitas_damparo2_fk"},
    {16, "receitas_trifasico", 20, "QtdFases", "Indicacao", "receitas_trifasico_fk"},
    {17, "receitas_qm113", 41, "SetPoint1", "TempoManut4", "receitas_qm113_fk"},
    {18, "receitas_qm114", 9, "S1_On", "AvgMode", "receitas_qm114_fk"},
    {19, "receitas_qm115", 24, "Setpoint", "ModeOper", "receitas_qm115_fk"},
    {20, "receitas_qm116", 6, "Disp_ind", "DtLog_Warp", "receitas_qm116_fk"},
    {21, "receitas_qm117", 25, "Setpoint", "Reverso", "receitas_qm117_fk"},
    {22, "receitas_qm118log", 17, "setpoint", "DtLog_Warp", "receitas_qm118log_fk"},
    {23, "receitas_qm119", 63, "Suc1_His", "Desc_SetPn", "receitas_qm119_fk"},
    {24, "receitas_qm120", 38, "Setpoint1", "OffsetUmid", "receitas_qm120_fk"},
    {25, "receitas_qm112V2", 21, "QtdFases", "Indicacao", "receitas_qm112v2_fk"},
    {26, "receitas_qm108v3", 36, "Indicacao", "ModBomba", "receitas_qm108v3_fk"},
    {27, "receitas_damparo4", 101, "SetpointTemp", "Delay_Outs", "receitas_damparo4_fk"},
    {28, "receitas_qm103super", 46, "Setpoint1", "ShutdownEn", "receitas_qm103super_fk"},
    {29, "receitas_qm121", 39, "Histerese", "SetPoint1", "receitas_qm121_fk"},
    {30, "receitas_qm124", 26, "Setpoint", "Reverso", "receitas_qm124_fk"},
    {31, "receitas_qm122", 34, "SetP_Normal", "Temp_Filter", "receitas_qm122_fk"},
    {32, "receitas_qm123", 22, "Saidas_FP", "ModOper_Ag6", "receitas_qm504_fk"},
    {33, "receitas_qm131", 21, "AsAng", "Indicacao", "receitas_qm131_fk"},
    {34, "receitas_qm502", 35, "setpoint", "funcStartStop", "receitas_qm502_fk"},
    {35, "receitas_qm106v4", 36, "setpoint1", "filter", "receitas_qm106_fk"},
    {36, "receitas_qm127", 35, "DigMode1", "AlrmRevMode4", "receitas_qm127_fk"},
    {37, "receitas_qm127_presssuc", 33, "numPress", "OffsetTemp", "receitas_qm127_fk"},
    {38, "receitas_qm127_pressdes", 37, "numPress", "OffsetTemp2", "receitas_qm127_fk"},
    {39, "receitas_qm127_cur", 21, "numCurva", "Temp10", "receitas_qm127_fk"},
    {41, "receitas_qm128", 67, "setpoint", "modo_visual", "receitas_qm128_fk"},
    {42, "receitas_qm129", 20, "BreezeMinTemp", "ModoPump", "receitas_qm129_fk"},
    {43, "receitas_qm130", 76, "RecAtual", "CtrlMode", "receitas_qm130_fk"},
    {44, "receitas_qm132", 30, "DigMode1", "AlrmRevMode3", "receitas_qm132_fk"},
    {45, "receitas_qm132_presssuc", 35, "numPress", "OffsetTemp", "receitas_qm132_fk"},
    {46, "receitas_qm132_pressdes", 39, "numPress", "OffsetTemp2", "receitas_qm132_fk"},
    {47, "receitas_qm132_cur", 21, "numCurva", "Temp10", "receitas_qm132_fk"},
    {49, "receitas_qm106log", 49, "point1", "opendoorbase", "receitas_qm106log_fk"},
    {50, "receitas_qm133log", 22, "setPoint", "endereco", "receitas_qm505_fk"},
    {51, "receitas_damparo4v3", 157, "SetpointTemp", "Delay_Outs", "receitas_damparo4v3_fk"},
    {52, "receitas_qm135", 27, "SetNorm", "GanhoFiltro", "receitas_qm135_fk"},
    {53, "receitas_qm134", 74, "Heat_DifOn", "S4_Name", "receitas_qm134_fk"},
    {54, "receitas_qm136", 58, "SetNorm", "GanhoFiltro", "receitas_qm136_fk"},
    {55, "receitas_qm121V2", 54, "Setpoint2", "Habil_Funcoes_Controle", "receitas_qm121V2_fk"},
    {56, "receitas_qm138", 53, "DigMode1", "OffsetTemp6", "receitas_qm138_fk"},
    {57, "receitas_qm138_presssuc", 36, "numPress", "OvrHeatLo", "receitas_qm138_fk"},
    {58, "receitas_qm138_pressdes", 37, "numPress", "SubresHist2", "receitas_qm138_fk"},
    {59, "receitas_qm138_termostat", 7, "numTermostato", "AlrmTHist", "receitas_qm138_fk"},
    {60, "receitas_qm138_cur", 21, "numCurva", "Temp10", "receitas_qm138_fk"},
    {62, "receitas_qm139", 58, "SetNorm", "GanhoFiltro", "receitas_qm139_fk"},
    {63, "receitas_qm140", 21, "setpoint", "deslFuncCtrl", "receitas_qm140_fk"},
    {64, "receitas_qm141", 63, "Offset", "SetP_Tmr4", "receitas_qm141_fk"},
    {65, "receitas_qm112V3", 22, "QtdFases", "ModoBloqueio", "receitas_qm112v2_fk"},
    {66, "receitas_qm142power", 57, "SP_Normal", "KeyTimeLock_v7", "receitas_qm142power_fk"},
    {67, "receitas_qm502v4", 127, "Pres4mASensor1", "Temp10", "receitas_qm502v4_fk"},
    {68, "receitas_qm144", 64, "Press_Offset", "Bloqueio", "receitas_qm144_fk"},
    {69, "receitas_qm145", 78, "RecAtual", "Lock_LightKeys", "receitas_qm145_fk"},
    {70, "receitas_qm146", 44, "Offset", "CurrentPreset", "receitas_qm146_fk"},
    {71, "receitas_qm101log", 96, "ModoFuncoes", "TipoBetaSensor", "receitas_qm101log_fk"},
    {72, "receitas_qm140log", 29, "setpoint", "AlarmePorta", "receitas_qm140log_fk"},
    {73, "receitas_qm147", 28, "Setpoint1", "StandbyMode", "receitas_qm147_fk"},
    {74, "receitas_qm164", 27, "Setpoint1", "StandbyMode", "receitas_qm164_fk"},
    {75, "receitas_qm148", 33, "Mode", "Rec2", "receitas_qm148_fk"},
    {76, "receitas_qm148v4", 35, "Mode", "Rec2", "receitas_qm148v4_fk"},
    {77, "receitas_qm149", 21, "SetPoint", "modOperAgenda", "receitas_qm149_fk"},
    {78, "receitas_qm150", 87, "RecAtual", "Lock_Functions", "receitas_qm150_fk"},
    {79, "receitas_qm151", 58, "setpoint1", "Tempo_Pat5", "receitas_qm151_fk"},
    {80, "receitas_qm152", 71, "HabOutputAin11", "TimeInit", "receitas_qm152_fk"},
    {81, "receitas_qm153", 19, "visual_preferencial", "StandByMode", "receitas_qm153_fk"},
    {82, "receitas_qm153v8", 25, "visual_preferencial", "KeyLockTime", "receitas_qm153v8_fk"},
    {83, "receitas_qm154", 12, "S1_On", "TempoBloq", "receitas_qm154_fk"},
    {84, "receitas_qm151log", 66, "Modo_Funcionamento", "SobreDatalogger", "receitas_qm151log_fk"},
    {85, "receitas_qm125", 44, "visualizacao_preferencial", "ModAgenda", "receitas_qm125_fk"},
    {86, "receitas_qm158", 11, "Offset", "StandByMode", "receitas_qm158_fk"},
    {87, "receitas_qm159", 34, "point1", "StandByMode", "receitas_qm159_fk"},
    {88, "receitas_qm161", 42, "Setpoint01", "StandByMode", "receitas_qm161_fk"},
    {89, "receitas_qm162", 22, "Modo_OUT1", "StandByMode", "receitas_qm162_fk"},
    {90, "receitas_qm163", 83, "Indic_Display", "DesliFuncControl", "receitas_qm163_fk"},
    {91, "receitas_qm165", 70, "SP_R1", "SENSOR_CURVE", "receitas_qm165_fk"},
    {92, "receitas_qm166", 74, "SP_R1", "SENSOR_CURVE", "receitas_qm166_fk"},
    {93, "receitas_qm167", 102, "ApplicationType", "FloatingSuperheatBand", "receitas_qm167_fk"},
    {94, "receitas_qm168_v2", 104, "ApplicationType", "FloatingSuperheatRange", "receitas_qm168_v2_fk"},
    {95, "receitas_qm155", 100, "OFFSET", "REC_20_STEAM_MODE", "receitas_qm155_fk"},
    {96, "receitas_qm155v4", 107, "OFFSET", "REC_20_STEAM_MODE", "receitas_qm155v4_fk"},
    {97, "receitas_qm156", 35, "OFFSET", "STEAM_TIME_OFF", "receitas_qm156_fk"},
    {98, "receitas_qm156v3", 39, "OFFSET", "STEAM_TIME_OFF", "receitas_qm156v3_fk"},
    {99, "receitas_qm157", 78, "OFFSET_BOTTOM", "REC_10_STEAM_MODE", "receitas_qm506_fk"},
    {100, "receitas_qm160", 35, "TEMPERATURE_OFFSET", "RTC_DAY_OF_WEEK", "receitas_qm160_fk"},
    {101, "receitas_qm160_v4", 44, "TEMPERATURE_OFFSET", "RTC_DAY_OF_WEEK", "receitas_qm160_v4_fk"},
    {102, "receitas_qm165_eco", 86, "SP_R1", "SENSOR_CURVE", "receitas_qm165_eco_fk"},
    {103, "receitas_qm166_eco", 90, "SP_R1", "SENSOR_CURVE", "receitas_qm166_eco_fk"},
    {104, "receitas_qm169", 95, "Preset", "Func_StandBy", "receitas_qm169_fk"},
    {105, "receitas_qm169log", 142, "ModeCoolHeat", "StandByMode", "receitas_qm169log_fk"},
    {106, "receitas_qm169logv4", 147, "CoolHeatMode", "StandByMode", "receitas_qm169logv4_fk"},
    {107, "receitas_qm170", 122, "ApplicationType", "TipoBetaSensor", "receitas_qm170_fk"},
    {108, "receitas_qm171_v1", 117, "InitialDelay", "StandbyMode", "receitas_qm171_v1_fk"},
    {109, "receitas_qm172", 118, "MinimumSetpoint", "EventTimeOff16", "receitas_qm172_fk"},
};
// clang-format on

class SchemaTest : public RecipeDbTest {
 protected:
  // The database object is needed only to create the file with its schema. It is closed before the
  // raw connection opens, so the tests look at what was stored in the file, and no statement left
  // open by the object can block the rows that some of them write.
  void SetUp() override {
    auto db = Abre();
    db.reset();
    raw = std::make_unique<RawDb>(Caminho());
  }
  // Names in declaration order with id at position 0, so a column's place here is one more than
  // its index in SchemaTable. SQLite gives no rows for a table it does not know, which makes the
  // list empty instead of raising an error; callers that index into it must check the size first.
  QStringList Columns(const QString& table) {
    return raw->Column(QStringLiteral("select name as c from pragma_table_info('%1')").arg(table));
  }
  // A row of zeros under `id`.
  bool InsertZeros(const QString& table, int id) {
    // One "0" for each column, id included, which satisfies the not null columns without naming
    // them. The table must exist: with an empty list the assignment to values[0] below would be
    // out of range.
    QStringList values(Columns(table).size(), QStringLiteral("0"));
    values[0] = QString::number(id);
    // The insert names no columns, so the values must match the table in number and order. For
    // receitas_qm138_termostat and id 2 that is "2" followed by seven zeros.
    return raw->Exec(
        QStringLiteral("insert into %1 values (%2)").arg(table, values.join(QStringLiteral(", "))));
  }
  // A pointer because the connection can only be opened once SetUp has made the file.
  std::unique_ptr<RawDb> raw;
};

// Counts are compared as well as names, so an extra object in the file fails just as a lost one
// does.
TEST_F(SchemaTest, HoldsExactlyTheTablesTriggersAndIndexOfTheSchema) {
  // 106 tables and 3 triggers. RecipeTables() leaves out the header table receitas, hence 105
  // there against 106 in the file.
  EXPECT_EQ(EsquemaReceitas().size(), 109);
  EXPECT_EQ(RecipeTables().size(), 105u);
  EXPECT_EQ(raw->Value("select count(*) as c from sqlite_master where type='table'"), "106");
  // Sorted by name, since the order of rows in sqlite_master is not part of what is being tested.
  EXPECT_EQ(raw->Column("select name as c from sqlite_master where type='trigger' order by name"),
            QStringList({"delete_receita_qm127", "delete_receita_qm132", "delete_receita_qm138"}));
  // SQLite makes this index by itself for the primary key of receitas: the key is declared
  // smallint, and only a column declared integer would become the rowid and need no index. The
  // recipe tables declare no primary key, so they add no index and do not keep an id from
  // occurring twice.
  EXPECT_EQ(raw->Column("select name as c from sqlite_master where type='index'"),
            QStringList({"sqlite_autoindex_receitas_1"}));
}

// The whole text is compared, so spacing and letter case count too. tipo and versao are the two
// columns without not null; a header inserted with only id, nome and modelo relies on that.
TEST_F(SchemaTest, HeaderTableIsCreatedByItsStatement) {
  EXPECT_EQ(
      EsquemaReceitas().front(),
      "create table receitas (id smallint not null, nome varchar(200) not null, modelo smallint not null, "
      "tipo smallint, versao smallint, constraint receitas_pk primary key (id));");
  EXPECT_EQ(Columns("receitas"), QStringList({"id", "nome", "modelo", "tipo", "versao"}));
}

// Goes through the list once, checking first the table as SQLite parsed it and then the statement
// it came from.
TEST_F(SchemaTest, EveryRecipeTableHasItsDocumentedColumnsAndConstraint) {
  for (const TabelaDocumentada& doc : kDocumentadas) {
    // Names the table in a failure message, which would otherwise show only the line inside the
    // loop.
    SCOPED_TRACE(doc.name);
    const QStringList columns = Columns(doc.name);
    // Must stop the test when it fails, because columns[1] below needs at least two entries. The
    // tables after the failing one are then not looked at.
    ASSERT_EQ(columns.size(), doc.count + 1);
    EXPECT_EQ(columns.front(), "id");
    EXPECT_EQ(columns[1], doc.first);
    EXPECT_EQ(columns.back(), doc.last);
    // From counting at 1 to an index from 0: statement 4, receitas_qm104, is entry 3.
    const QString statement = EsquemaReceitas()[doc.statement - 1];
    // This comparison respects letter case, unlike SQLite's own lookup of table names, so it is
    // what holds spellings such as receitas_qm112V2.
    EXPECT_TRUE(
        statement.startsWith(QStringLiteral("create table %1 (id smallint not null, ").arg(doc.name)));
    // The closing parenthesis right after the reference shows that no "on delete" action follows:
    // deleting a header does not cascade to the recipe row through this constraint.
    EXPECT_TRUE(statement.endsWith(
        QStringLiteral(", constraint %1 foreign key (id) references receitas (id));").arg(doc.constraint)));
  }
}

// One statement compared in full fixes what the loop over the list leaves open: the separators,
// the type of each column and the order of the inner ones.
TEST_F(SchemaTest, StatementOfATableFollowsTheCommonForm) {
  EXPECT_EQ(
      EsquemaReceitas()[3],
      "create table receitas_qm104 (id smallint not null, setpoint smallint not null, dif_ctrl smallint not "
      "null, tempo_refr smallint not null, tempo_deg smallint not null, deg_partida smallint not null, "
      "retardo smallint not null, trava_deg smallint not null, offset smallint not null, bloq_min smallint "
      "not null, bloq_max smallint not null, constraint receitas_qm104_fk foreign key (id) references "
      "receitas (id));");
}

// A column whose declaration is checked exactly as SQLite reports it.
struct Declaracao {
  const char* table;
  const char* column;
  const char* type;
  int notNull;
};

// SQLite accepts unknown type names and takes the affinity from the letters in them: "smallintnot"
// contains "int" and is treated as integer, while "smallin" does not and becomes numeric. Changing
// a spelling can therefore change how values are stored, not only how the schema reads.
TEST_F(SchemaTest, OddDeclarationsAreKeptAsWritten) {
  const Declaracao casos[] = {
      {"receitas_qm502v4", "TempAlarmHigh", "smallin", 1},
      {"receitas_qm502v4", "Stage3ControlMode", "smallintnot", 0},
      {"receitas_qm146", "Out2_FanModeInRefr", "smallint", 0},
      {"receitas_qm146", "DisplayIndication", "smallint", 0},
      {"receitas_qm146", "Offset", "smallint", 1},
      {"receitas_qm155", "OFFSET", "", 1},
      {"receitas_qm155", "REC_20_STEAM_MODE", "", 0},
      {"receitas_qm160", "RTC_DAY_OF_WEEK", "", 1},
      {"receitas_qm160_v4", "RTC_DAY_OF_WEEK", "smallint", 1},
      {"receitas", "tipo", "smallint", 0},
  };
  for (const Declaracao& c : casos) {
    SCOPED_TRACE(std::string(c.table) + "." + c.column);
    // Type and flag are joined into one value, so smallint with flag 0 must read "smallint 0". The
    // quotes around notnull are needed because it is a keyword in SQLite.
    EXPECT_EQ(raw->Value(QStringLiteral("select type || ' ' || \"notnull\" as c from pragma_table_info('%1') "
                                        "where name='%2'")
                             .arg(c.table, c.column)),
              QStringLiteral("%1 %2").arg(c.type).arg(c.notNull));
  }
  // The cases above name two nullable columns of this table; the total of 6 also catches a change
  // in the others.
  EXPECT_EQ(raw->Value("select count(*) as c from pragma_table_info('receitas_qm146') where \"notnull\"=0"),
            "6");
}

// The second column tells apart rows that share a recipe's id, which these tables allow because id
// is not a primary key in them.
TEST_F(SchemaTest, RackSubTablesHaveTheirKeySecond) {
  const std::pair<const char*, const char*> casos[] = {
      {"receitas_qm127_presssuc", "numPress"}, {"receitas_qm127_pressdes", "numPress"},
      {"receitas_qm127_cur", "numCurva"},      {"receitas_qm132_presssuc", "numPress"},
      {"receitas_qm132_pressdes", "numPress"}, {"receitas_qm132_cur", "numCurva"},
      {"receitas_qm138_presssuc", "numPress"}, {"receitas_qm138_pressdes", "numPress"},
      {"receitas_qm138_cur", "numCurva"},      {"receitas_qm138_termostat", "numTermostato"},
  };
  // value(1) gives an empty string when the table is missing, so the comparison fails with the
  // table's name instead of reading out of range.
  for (const auto& [table, key] : casos) EXPECT_EQ(Columns(table).value(1), key) << table;
}

// The triggers do the work that the foreign keys leave undone: they clear the sub-tables when the
// main row goes. A new sub-table must be added to its trigger as well, or its rows would outlive
// the recipe. Entries 39 and 60 are statements 40 and 61, two of the gaps in the list of tables.
TEST_F(SchemaTest, TriggersAreTheDocumentedStatements) {
  EXPECT_EQ(
      EsquemaReceitas()[39],
      "create trigger delete_receita_qm127 after delete on main.receitas_qm127 begin delete from "
      "receitas_qm127_presssuc where id = old.id; delete from receitas_qm127_pressdes where id = old.id; "
      "delete from receitas_qm127_cur where id = old.id; end;");
  EXPECT_EQ(
      EsquemaReceitas()[60],
      "create trigger delete_receita_qm138 after delete on main.receitas_qm138 begin delete from "
      "receitas_qm138_presssuc where id = old.id; delete from receitas_qm138_pressdes where id = old.id; "
      "delete from receitas_qm138_cur where id = old.id; delete from receitas_qm138_termostat where id = "
      "old.id; end;");
}

// Runs the trigger on two recipes, so that a delete without its "where id = old.id" would show up
// as a missing row of recipe 2.
TEST_F(SchemaTest, RackTriggerRemovesOnlyThatRecipesSubRows) {
  const char* subs[] = {"receitas_qm138_presssuc", "receitas_qm138_pressdes", "receitas_qm138_cur",
                        "receitas_qm138_termostat"};
  // The header goes in before the rows that refer to it, so the inserts hold whether or not the
  // connection enforces foreign keys. Both %1 take the id: the first header is (1, 'r1', 61).
  for (int id : {1, 2}) {
    ASSERT_TRUE(
        raw->Exec(QStringLiteral("insert into receitas (id, nome, modelo) values (%1, 'r%1', 61)").arg(id)));
    // receitas_qm127_cur belongs to another rack and gets the same ids 1 and 2, to show that this
    // trigger does not reach it.
    for (const char* table : {"receitas_qm138", "receitas_qm127_cur"}) ASSERT_TRUE(InsertZeros(table, id));
    for (const char* sub : subs) ASSERT_TRUE(InsertZeros(sub, id));
  }
  ASSERT_TRUE(raw->Exec("delete from receitas_qm138 where id=1"));
  for (const char* sub : subs) {
    EXPECT_EQ(raw->Column(QStringLiteral("select id as c from %1").arg(sub)), QStringList({"2"})) << sub;
  }
  // Still two rows in the other rack's table and two headers: the trigger works downward from the
  // rack table and leaves the header to whoever deletes the recipe.
  EXPECT_EQ(raw->Value("select count(*) as c from receitas_qm127_cur"), "2");
  EXPECT_EQ(raw->Value("select count(*) as c from receitas"), "2");
}

// Needs no database, as the lookup works on the schema data in the program. Ignoring case matches
// SQLite, which treats column names the same way, but the name must otherwise be complete: a
// trailing space or a missing last letter finds nothing.
TEST(SchemaData, ColumnLookupIgnoresLetterCaseOnly) {
  const SchemaTable* table = FindRecipeTable("RECEITAS_QM101PLUS");
  ASSERT_NE(table, nullptr);
  // The result carries the spelling of the schema, not the one that was asked for.
  EXPECT_STREQ(table->name, "receitas_qm101plus");
  // The index leaves out id, so setpoint is 0 here although it is the second column in the file.
  // An unknown column gives -1, which must be checked before it is used as an index.
  EXPECT_EQ(table->ColumnIndex("setpoint"), 0);
  EXPECT_EQ(table->ColumnIndex("RET_COMPR_PARADA"), 9);
  EXPECT_EQ(table->ColumnIndex("setpoint "), -1);
  EXPECT_EQ(FindRecipeTable("receitas_qm101plu"), nullptr);
}

}  // namespace
}  // namespace recipedb::test
