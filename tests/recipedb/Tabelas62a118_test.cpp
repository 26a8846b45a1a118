// The save and load members of the recipe tables of model codes 62 to 118: a round
// trip through every table with the header values each save hands over; then where
// the tables depart from their records (constant, omitted and respelt columns,
// column orders, the type byte and model code handed to the header and read back),
// the firmware generations of a model, and the blocks the recipe image holds.
#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <type_traits>

#include "recipedb/EsquemaReceitas.h"
#include "recipedb/TabelasApaga.h"
#include "tests/recipedb/RecipeDbFixture.h"

namespace recipedb::test {
namespace {

// The recipe image holds every block by value and copies it bytewise.
#define NEXILO_BLOCO_POR_VALOR(s) \
  static_assert(std::is_standard_layout_v<DadosRec_##s> && std::is_trivially_copyable_v<DadosRec_##s>);
NEXILO_TABELAS_62A118(NEXILO_BLOCO_POR_VALOR)
NEXILO_BLOCO_POR_VALOR(qm144)
#undef NEXILO_BLOCO_POR_VALOR

// One table reached through its own typed members.
struct Tabela {
  const char* sufixo;
  std::span<const RecordColumn> columns;
  std::size_t size;
  std::function<bool(ClManipulaDadosRec&, const QString&, int, const void*)> salva;
  std::function<bool(ClManipulaDadosRec&, int, void*)> carrega;

  const TableDescription& Descricao() const {
    for (const TableDescription* d : Descricoes62a118()) {
      if (d->columns.data() == columns.data()) return *d;
    }
    throw std::logic_error(sufixo);
  }
};

template <typename Rec>
Tabela Faz(const char* sufixo, std::span<const RecordColumn> columns,
           bool (ClManipulaDadosRec::*salva)(const QString&, int, const Rec&),
           bool (ClManipulaDadosRec::*carrega)(int, Rec&)) {
  return {sufixo, columns, sizeof(Rec),
          [salva](ClManipulaDadosRec& db, const QString& nome, int id, const void* rec) {
            return (db.*salva)(nome, id, *static_cast<const Rec*>(rec));
          },
          [carrega](ClManipulaDadosRec& db, int id, void* rec) {
            return (db.*carrega)(id, *static_cast<Rec*>(rec));
          }};
}

#define NEXILO_TABELA(s) \
  Faz<DadosRec_##s>(#s, kColunas_##s, &ClManipulaDadosRec::Salva_##s, &ClManipulaDadosRec::Carrega_##s),
const std::vector<Tabela>& Tabelas() {
  static const std::vector<Tabela> all{NEXILO_TABELAS_62A118(NEXILO_TABELA) NEXILO_TABELA(qm144)};
  return all;
}
#undef NEXILO_TABELA

const Tabela& TabelaDe(std::string_view sufixo) {
  for (const Tabela& t : Tabelas()) {
    if (sufixo == t.sufixo) return t;
  }
  throw std::logic_error(std::string(sufixo));
}

// What the header row gets for a block whose type byte is 0xA5 (firmware version
// 10, option bits 5) and whose model member (where it has one) holds `modelo`, a
// code of its table (89, the second of its two, for the table of codes 88 and
// 89); and the type byte that a load puts back from that header. kNulo: the
// column stays NULL or the block has no type byte.
constexpr int kNulo = INT_MIN;
struct Cabecalho {
  const char* sufixo;
  int modelo;
  int tipo;
  int versao;
  int tipoCarregado;
  int mascara = 0xFF;  // the bits of the type byte that a load writes
};

// clang-format off
constexpr Cabecalho kCabecalhos[] = {
    {"qm139", 62, -91, kNulo, 0xA5},
    {"qm140", 63, 165, kNulo, 0xA5},
    {"qm141", 64, 165, kNulo, 0xA5},
    {"qm112V3", 65, kNulo, kNulo, kNulo},
    {"qm142power", 66, 165, kNulo, 0xA5},
    {"qm502v4", 67, 165, kNulo, 0xA5},
    {"qm144", 68, 165, kNulo, 0xA5},
    {"qm145", 69, 165, kNulo, 0xA5},
    {"qm146_VersaoAte2", 71, 165, 10, 0xA5},
    {"qm146_VersaoAcima2", 71, 165, 10, 0xA5},
    {"qm101log", 72, 165, kNulo, 0xA5},
    {"qm140log_VersaoAte9", 73, 165, 10, 0xA5},
    {"qm140log_VersaoAcima9", 73, 165, 10, 0xA5},
    {"qm147", 74, 165, kNulo, 0xA5},
    {"qm148", 75, 165, 10, 0xA5},
    {"qm148v4", 75, 165, 10, 0xA5},
    {"qm164", 98, 165, kNulo, 0xA5},
    {"qm149", 76, 165, kNulo, 0xA5},
    {"qm150", 77, 165, kNulo, 0xA5},
    {"qm151", 78, 165, 10, 0xA5},
    {"qm152", 79, 165, kNulo, 0xA5},
    {"qm153", 80, 165, 10, 0xA5},
    {"qm153v8", 80, 165, 10, 0xA5},
    {"qm154", 81, 165, 10, 0xA5},
    {"qm151log", 82, 165, kNulo, 0xA5},
    {"qm125", 83, 1, kNulo, 0x01, 0x01},
    {"qm155", 84, 165, kNulo, 0xA5},
    {"qm155v4", 84, 165, 10, 0xA5},
    {"qm156", 85, 165, kNulo, 0xA5},
    {"qm156v3", 85, 165, 10, 0xA5},
    {"qm157", 86, 165, kNulo, 0xA5},
    {"qm158", 87, 1, kNulo, 0x01, 0x01},
    {"qm159", 89, 165, kNulo, 0xA5},
    {"qm160", 90, 165, 10, 0xA5},
    {"qm160_v4", 90, 165, 10, 0xA5},
    {"qm161", 91, 165, kNulo, 0xA5},
    {"qm162", 94, 165, kNulo, 0xA5},
    {"qm163", 97, 165, 10, 0xA5},
    {"qm165", 100, 165, kNulo, 0xA5},
    {"qm166", 101, 165, kNulo, 0xA5},
    {"qm167", 105, 165, 10, 0xA5},
    {"qm165_eco", 106, 165, 10, 0xA5},
    {"qm166_eco", 107, 165, 10, 0xA5},
    {"qm168_v2", 109, 165, 10, 0xA5},
    {"qm169", 111, 165, 10, 0xA5},
    {"qm169log", 113, 165, 10, 0xA5},
    {"qm169logv4", 113, 165, 10, 0xA5},
    {"qm170", 116, 165, 10, 0xA5},
    {"qm171_v1", 117, 165, 10, 0xA5},
    {"qm172", 118, 165, 10, 0xA5},
};
// clang-format on

void PrintTo(const Cabecalho& c, std::ostream* os) {
  *os << c.sufixo;
}

// A block of the table: every stored member a different value (the extremes of
// 16 bits among them), the type byte and the model member set, the rest zero.
class Bloco {
 public:
  Bloco(const Tabela& tabela, int semente) : d(tabela.Descricao()), bytes(tabela.size, 0) {
    int i = 0;
    for (const RecordColumn& c : d.columns) {
      if (c.width == Width::Constant) continue;
      Set16(c.offset, Valor(semente, i++));
    }
  }
  static std::int16_t Valor(int semente, int i) {
    if (i == 0) return semente % 2 ? -32768 : 32767;
    if (i == 1) return -1;
    return static_cast<std::int16_t>(semente * 1000 + i * 37 - 5000);
  }
  void Set16(std::uint32_t offset, std::int16_t v) { std::memcpy(&bytes[offset], &v, sizeof v); }
  std::int16_t Get16(std::uint32_t offset) const {
    std::int16_t v;
    std::memcpy(&v, &bytes[offset], sizeof v);
    return v;
  }
  void Tipo(std::uint8_t v) {
    if (d.typeOffset != kNoMember) bytes[d.typeOffset] = v;
  }
  int Tipo() const { return d.typeOffset == kNoMember ? kNulo : bytes[d.typeOffset]; }
  void Modelo(std::int32_t v) {
    if (d.modelOffset != kNoMember) std::memcpy(&bytes[d.modelOffset], &v, sizeof v);
  }
  // The members a load may write: the stored ones and the type byte.
  std::vector<bool> Carregaveis() const {
    std::vector<bool> mask(bytes.size(), false);
    for (const RecordColumn& c : d.columns) {
      if (c.loadName) mask[c.offset] = mask[c.offset + 1] = true;
    }
    if (d.typeOffset != kNoMember) mask[d.typeOffset] = true;  // checked on its own
    return mask;
  }
  void* data() { return bytes.data(); }
  const TableDescription& d;
  std::vector<std::uint8_t> bytes;
};

// Sets the model member of a record that has one (under either name); a table
// that takes its header's model code from the record refuses a new recipe
// whose code is not one of its own.
template <typename Rec>
Rec ComModelo(Rec rec, std::int32_t codigo) {
  if constexpr (requires { rec.codigoModelo; }) {
    rec.codigoModelo = codigo;
  } else if constexpr (requires { rec.modelo; }) {
    rec.modelo = codigo;
  }
  return rec;
}

class Tabelas62a118Test : public RecipeDbTest {
 protected:
  void SetUp() override { db = Abre(); }
  RawDb& Raw() {
    if (!raw) raw = std::make_unique<RawDb>(Caminho());
    return *raw;
  }
  QString Valor(const QString& sql) { return Raw().Value(sql); }
  // A column of the row of `id` as text, "null" for NULL.
  QString Coluna(const QString& table, const QString& column, int id = 1) {
    return Valor(
        QStringLiteral("select ifnull(%1, 'null') as c from %2 where id=%3").arg(column, table).arg(id));
  }
  // A header row of `id` with the type given ("null" for none).
  void Cabecalho(int id, int modelo, const QString& tipo) {
    ASSERT_TRUE(Raw().Exec(QStringLiteral("insert into receitas values (%1, 'r%1', %2, %3, null)")
                               .arg(id)
                               .arg(modelo)
                               .arg(tipo)));
  }
  // A row of zeros of `id` in the table.
  void LinhaDeZeros(const QString& table, int id) {
    const int colunas =
        Valor(QStringLiteral("select count(*) as c from pragma_table_info('%1')").arg(table)).toInt();
    QStringList valores(colunas, QStringLiteral("0"));
    valores[0] = QString::number(id);
    ASSERT_TRUE(Raw().Exec(QStringLiteral("insert into %1 values (%2)").arg(table, valores.join(", "))));
  }
  static QString Texto(int v) { return v == kNulo ? QStringLiteral("null") : QString::number(v); }
  std::unique_ptr<ClManipulaDadosRec> db;
  std::unique_ptr<RawDb> raw;
};

class RoundTrip : public Tabelas62a118Test, public ::testing::WithParamInterface<Cabecalho> {};

TEST(Tabelas62a118, EveryTableHasItsHeaderExpectation) {
  ASSERT_EQ(std::size(kCabecalhos), Tabelas().size());
  for (const Cabecalho& c : kCabecalhos) EXPECT_NO_THROW(TabelaDe(c.sufixo)) << c.sufixo;
  EXPECT_EQ(Descricoes62a118().size(), Tabelas().size());
}

// A new recipe writes the header values and one row; loading it into a block full
// of other bytes gives back every stored member and the type byte and leaves every
// other byte alone.
TEST_P(RoundTrip, NewRecipeLoadsBackIntoItsOwnMembersOnly) {
  const Tabela& tabela = TabelaDe(GetParam().sufixo);
  Bloco salvo(tabela, 1);
  salvo.Tipo(0xA5);
  salvo.Modelo(GetParam().modelo);
  ASSERT_TRUE(tabela.salva(*db, QStringLiteral("nova"), 99, salvo.data())) << db->GetErro().toStdString();

  EXPECT_EQ(Coluna("receitas", "nome", 1), "nova");
  EXPECT_EQ(Coluna("receitas", "modelo", 1), Texto(GetParam().modelo));
  EXPECT_EQ(Coluna("receitas", "tipo", 1), Texto(GetParam().tipo));
  EXPECT_EQ(Coluna("receitas", "versao", 1), Texto(GetParam().versao));
  const QString table = QString::fromLatin1(salvo.d.table);
  EXPECT_EQ(Valor("select count(*) as c from " + table + " where id=1"), "1");

  Bloco lido(tabela, 0);
  std::fill(lido.bytes.begin(), lido.bytes.end(), 0xEE);
  ASSERT_TRUE(tabela.carrega(*db, 1, lido.data()));
  const std::vector<bool> carregaveis = lido.Carregaveis();
  for (const RecordColumn& c : salvo.d.columns) {
    if (c.loadName) {
      EXPECT_EQ(lido.Get16(c.offset), salvo.Get16(c.offset)) << c.loadName;
    }
  }
  const int mascara = GetParam().mascara;
  if (GetParam().tipoCarregado != kNulo) {
    EXPECT_EQ(lido.Tipo(), (0xEE & ~mascara) | GetParam().tipoCarregado);
  }
  EXPECT_EQ(lido.Tipo() == kNulo, GetParam().tipoCarregado == kNulo);
  for (std::size_t i = 0; i < lido.bytes.size(); ++i) {
    if (!carregaveis[i]) {
      EXPECT_EQ(lido.bytes[i], 0xEE) << "byte " << i;
    }
  }
  EXPECT_TRUE(Mostrados().isEmpty());
}

// A replace writes the row anew under the same identifier and leaves the header as
// it was made, so the next load takes the type byte from the header.
TEST_P(RoundTrip, ReplaceRewritesOnlyTheRow) {
  const Tabela& tabela = TabelaDe(GetParam().sufixo);
  Bloco primeiro(tabela, 1);
  primeiro.Tipo(0xA5);
  primeiro.Modelo(GetParam().modelo);
  ASSERT_TRUE(tabela.salva(*db, QStringLiteral("r"), 0, primeiro.data()));
  Bloco segundo(tabela, 2);
  segundo.Tipo(0x3C);
  segundo.Modelo(4321);  // a replace writes no header: the member plays no part
  ASSERT_TRUE(tabela.salva(*db, QString(), 1, segundo.data())) << db->GetErro().toStdString();

  EXPECT_EQ(Coluna("receitas", "modelo", 1), Texto(GetParam().modelo));
  EXPECT_EQ(Coluna("receitas", "tipo", 1), Texto(GetParam().tipo));
  EXPECT_EQ(Valor(QStringLiteral("select count(*) as c from receitas")), "1");
  EXPECT_EQ(Valor("select count(*) as c from " + QString::fromLatin1(primeiro.d.table)), "1");

  Bloco lido(tabela, 0);
  ASSERT_TRUE(tabela.carrega(*db, 1, lido.data()));
  for (const RecordColumn& c : segundo.d.columns) {
    if (c.loadName) {
      EXPECT_EQ(lido.Get16(c.offset), segundo.Get16(c.offset)) << c.loadName;
    }
  }
  if (GetParam().tipoCarregado != kNulo) {
    EXPECT_EQ(lido.Tipo(), GetParam().tipoCarregado);
  }
}

// Replacing an identifier that has no row yet inserts it.
TEST_P(RoundTrip, ReplaceOfAMissingRowInsertsIt) {
  const Tabela& tabela = TabelaDe(GetParam().sufixo);
  Bloco bloco(tabela, 3);
  ASSERT_TRUE(tabela.salva(*db, QString(), 7, bloco.data()));
  EXPECT_EQ(Valor("select count(*) as c from " + QString::fromLatin1(bloco.d.table) + " where id=7"), "1");
  EXPECT_EQ(Valor(QStringLiteral("select count(*) as c from receitas")), "0");
}

// A name that exists stores nothing and leaves no transaction open.
TEST_P(RoundTrip, ExistingNameStoresNothing) {
  const Tabela& tabela = TabelaDe(GetParam().sufixo);
  Bloco bloco(tabela, 1);
  bloco.Modelo(GetParam().modelo);
  ASSERT_TRUE(tabela.salva(*db, QStringLiteral("x"), 0, bloco.data()));
  EXPECT_FALSE(tabela.salva(*db, QStringLiteral("x"), 0, bloco.data()));
  EXPECT_EQ(db->GetErro(), "Já existe uma receita com este nome");
  EXPECT_EQ(Valor("select count(*) as c from " + QString::fromLatin1(bloco.d.table)), "1");
  EXPECT_TRUE(tabela.salva(*db, QStringLiteral("y"), 0, bloco.data()));
}

// A load of an identifier without rows is not found and changes nothing;
// closed, both members fail.
TEST_P(RoundTrip, MissingRowsAndClosedDatabase) {
  const Tabela& tabela = TabelaDe(GetParam().sufixo);
  Bloco bloco(tabela, 4);
  const std::vector<std::uint8_t> antes = bloco.bytes;
  EXPECT_FALSE(tabela.carrega(*db, 5, bloco.data()));
  EXPECT_EQ(db->GetErro(), "Preset ID '5' not found");
  EXPECT_EQ(bloco.bytes, antes);
  ClManipulaDadosRec fechado(Pasta(), QStringLiteral("fechado.rec"));
  EXPECT_FALSE(tabela.salva(fechado, QStringLiteral("n"), 0, bloco.data()));
  EXPECT_FALSE(tabela.carrega(fechado, 1, bloco.data()));
  EXPECT_EQ(bloco.bytes, antes);
}

INSTANTIATE_TEST_SUITE_P(Tabelas, RoundTrip, ::testing::ValuesIn(kCabecalhos),
                         [](const ::testing::TestParamInfo<Cabecalho>& info) {
                           return std::string(info.param.sufixo);
                         });

// Columns the record lacks: the insert writes a constant, the load leaves them.
TEST_F(Tabelas62a118Test, ColumnsWithoutMemberGetTheirConstant) {
  DadosRec_qm140 qm140;
  qm140.tempoTeclas = 7;
  ASSERT_TRUE(db->Salva_qm140("a", 0, qm140));
  DadosRec_qm502v4 qm502v4;
  qm502v4.SubNetAddr = 3;
  ASSERT_TRUE(db->Salva_qm502v4("b", 0, qm502v4));
  DadosRec_qm140log_VersaoAte9 qm140log;
  ASSERT_TRUE(db->Salva_qm140log_VersaoAte9("c", 0, qm140log));
  ASSERT_TRUE(db->Salva_qm160("d", 0, ComModelo(DadosRec_qm160{}, 90)));
  ASSERT_TRUE(db->Salva_qm160_v4("e", 0, ComModelo(DadosRec_qm160_v4{}, 90)));

  EXPECT_EQ(Coluna("receitas_qm140", "bloqueiaTeclas", 1), "0");
  EXPECT_EQ(Coluna("receitas_qm140", "tempoTeclas", 1), "7");
  EXPECT_EQ(Coluna("receitas_qm502v4", "TempUnit || PresUnit || SubNetAddr", 2), "003");
  EXPECT_EQ(Coluna("receitas_qm140log", "tempoIndicTravada || LockMode || AlarmePorta", 3), "000");
  EXPECT_EQ(Coluna("receitas_qm160", "RTC_CLOCK || RTC_DAY_OF_WEEK", 4), "01");
  EXPECT_EQ(Coluna("receitas_qm160_v4", "RTC_CLOCK || RTC_DAY_OF_WEEK", 5), "01");
}

TEST_F(Tabelas62a118Test, ColumnsWithoutMemberAreNotReadAndRewrittenOnReplace) {
  DadosRec_qm140 qm140;
  ASSERT_TRUE(db->Salva_qm140("a", 0, qm140));
  ASSERT_TRUE(Raw().Exec("update receitas_qm140 set bloqueiaTeclas=9"));
  ASSERT_TRUE(db->Salva_qm160("b", 0, ComModelo(DadosRec_qm160{}, 90)));
  ASSERT_TRUE(Raw().Exec("update receitas_qm160 set RTC_CLOCK=5, RTC_DAY_OF_WEEK=3, HUMIDITY_SETPOINT=-4"));

  DadosRec_qm160 lido;
  ASSERT_TRUE(db->Carrega_qm160(2, lido));
  EXPECT_EQ(lido.HUMIDITY_SETPOINT, -4);
  EXPECT_EQ(lido.HUMIDITY_OUTPUT_TIME_OFF, 0);
  ASSERT_TRUE(db->Salva_qm140("", 1, qm140));
  EXPECT_EQ(Coluna("receitas_qm140", "bloqueiaTeclas"), "0");
}

// The six columns that the older generation of model code 71 lacks stay NULL and
// read as 0 in the newer record; the older load ignores them.
TEST_F(Tabelas62a118Test, ModelSeventyOneGenerationsShareTheirTable) {
  DadosRec_qm146_VersaoAte2 antigo;
  antigo.CurrentPreset = 4;
  antigo.tipo = 0x21;
  ASSERT_TRUE(db->Salva_qm146_VersaoAte2("antigo", 0, antigo));
  EXPECT_EQ(Coluna("receitas_qm146", "Out2_FanModeInRefr"), "null");
  EXPECT_EQ(Coluna("receitas_qm146", "DisplayIndication"), "null");
  EXPECT_EQ(Valor("select versao as c from receitas where id=1"), "2");

  DadosRec_qm146_VersaoAcima2 novo;
  novo.Out2_FanDelay = 11;
  ASSERT_TRUE(db->Carrega_qm146_VersaoAcima2(1, novo));
  EXPECT_EQ(novo.Out2_FanDelay, 0);
  EXPECT_EQ(novo.CurrentPreset, 4);

  novo.Out2_FanDelay = 12;
  novo.DisplayIndication = 13;
  ASSERT_TRUE(db->Salva_qm146_VersaoAcima2("novo", 0, novo));
  DadosRec_qm146_VersaoAte2 lido;
  ASSERT_TRUE(db->Carrega_qm146_VersaoAte2(2, lido));
  EXPECT_EQ(lido.CurrentPreset, 4);
  EXPECT_EQ(lido.Lock_FunctionsMode, 0);
}

TEST_F(Tabelas62a118Test, ModelSeventyThreeOlderGenerationWritesZerosTheNewerReads) {
  DadosRec_qm140log_VersaoAcima9 novo;
  novo.LockMode = 6;
  novo.AlarmePorta = 7;
  DadosRec_qm140log_VersaoAte9 antigo;
  antigo.nivelLogico = 5;
  ASSERT_TRUE(db->Salva_qm140log_VersaoAte9("antigo", 0, antigo));
  ASSERT_TRUE(db->Carrega_qm140log_VersaoAcima9(1, novo));
  EXPECT_EQ(novo.LockMode, 0);
  EXPECT_EQ(novo.AlarmePorta, 0);
  EXPECT_EQ(novo.nivelLogico, 5);
  // Both blocks are 42 words long ahead of their tail.
  EXPECT_EQ(offsetof(DadosRec_qm140log_VersaoAte9, livreBloco),
            offsetof(DadosRec_qm140log_VersaoAcima9, livreBloco));
}

// Column names that differ from the schema reach their columns.
TEST_F(Tabelas62a118Test, ColumnsSpeltApartFromTheSchemaReachTheirColumns) {
  DadosRec_qm142power qm142;
  qm142.Histerese2 = 21;
  qm142.KeyTimeLock_v7 = 22;
  ASSERT_TRUE(db->Salva_qm142power("a", 0, qm142));
  DadosRec_qm101log qm101;
  qm101.Histerese2 = 31;
  ASSERT_TRUE(db->Salva_qm101log("b", 0, qm101));
  DadosRec_qm162 qm162 = ComModelo(DadosRec_qm162{}, 94);
  qm162.Mode_KeyLock = 41;
  ASSERT_TRUE(db->Salva_qm162("c", 0, qm162));

  EXPECT_EQ(Coluna("receitas_qm142power", "HIsterese2"), "21");
  EXPECT_EQ(Coluna("receitas_qm142power", "KeyTimeLock_v7"), "22");
  EXPECT_EQ(Coluna("receitas_qm101log", "HIsterese2", 2), "31");
  EXPECT_EQ(Coluna("receitas_qm162", "Mode_KeyLock", 3), "41");
  DadosRec_qm101log lido101;
  ASSERT_TRUE(db->Carrega_qm101log(2, lido101));
  EXPECT_EQ(lido101.Histerese2, 31);
  DadosRec_qm162 lido162;
  ASSERT_TRUE(db->Carrega_qm162(3, lido162));
  EXPECT_EQ(lido162.Mode_KeyLock, 41);
}

// In the records of model codes 101 and 107 the last six parameters stand in
// another order than their columns; each value goes to the column of its name.
TEST_F(Tabelas62a118Test, VoltageAndPresetColumnsFollowTheMemberNames) {
  DadosRec_qm166 qm166 = ComModelo(DadosRec_qm166{}, 101);
  qm166.PRESET = 5;
  qm166.VOLTAGE_MIN = 180;
  ASSERT_TRUE(db->Salva_qm166("a", 0, qm166));
  EXPECT_EQ(Coluna("receitas_qm166", "PRESET"), "5");
  EXPECT_EQ(Coluna("receitas_qm166", "VOLTAGE_MIN"), "180");
  EXPECT_LT(offsetof(DadosRec_qm166, PRESET), offsetof(DadosRec_qm166, VOLTAGE_MIN));

  DadosRec_qm166_eco eco = ComModelo(DadosRec_qm166_eco{}, 107);
  ASSERT_TRUE(db->Salva_qm166_eco("b", 0, eco));
  ASSERT_TRUE(Raw().Exec("update receitas_qm166_eco set VOLTAGE_MIN=5, PRESET=220, SENSOR_CURVE=2"));
  ASSERT_TRUE(db->Carrega_qm166_eco(2, eco));
  EXPECT_EQ(eco.VOLTAGE_MIN, 5);
  EXPECT_EQ(eco.PRESET, 220);
  EXPECT_EQ(eco.SENSOR_CURVE, 2);
  EXPECT_EQ(offsetof(DadosRec_qm166_eco, SENSOR_CURVE) + 2, offsetof(DadosRec_qm166_eco, VOLTAGE_MIN));
}

// The header's type and version for a type byte, table by table.
struct CasoTipo {
  const char* nome;
  std::function<bool(ClManipulaDadosRec&, int)> salva;  // saves a block with that type byte
  int status;
  const char* tipo;
  const char* versao;
};

template <typename Rec, typename M>
std::function<bool(ClManipulaDadosRec&, int)> SalvaCom(bool (ClManipulaDadosRec::*salva)(const QString&, int,
                                                                                         const Rec&),
                                                       M Rec::*membro, std::int32_t modelo) {
  return [salva, membro, modelo](ClManipulaDadosRec& db, int status) {
    Rec rec = ComModelo(Rec{}, modelo);
    rec.*membro = static_cast<M>(status);
    return (db.*salva)(QStringLiteral("r"), 0, rec);
  };
}

TEST_F(Tabelas62a118Test, TypeByteGivesTheHeaderTypeAndVersion) {
  using C = ClManipulaDadosRec;
  const CasoTipo casos[] = {
      {"62 signed, all bits", SalvaCom(&C::Salva_qm139, &DadosRec_qm139::tipo, 62), -1, "null", "null"},
      {"62 signed", SalvaCom(&C::Salva_qm139, &DadosRec_qm139::tipo, 62), -2, "-2", "null"},
      {"63 unsigned", SalvaCom(&C::Salva_qm140, &DadosRec_qm140::tipo, 63), 0xFF, "255", "null"},
      {"63 version 13", SalvaCom(&C::Salva_qm140, &DadosRec_qm140::tipo, 63), 0xD1, "209", "null"},
      {"71 version 3", SalvaCom(&C::Salva_qm146_VersaoAte2, &DadosRec_qm146_VersaoAte2::tipo, 71), 53, "53",
       "3"},
      {"71 version 0", SalvaCom(&C::Salva_qm146_VersaoAcima2, &DadosRec_qm146_VersaoAcima2::tipo, 71), 5, "5",
       "0"},
      {"74 no version", SalvaCom(&C::Salva_qm147, &DadosRec_qm147::tipo, 74), 0x35, "53", "null"},
      {"75 version 3", SalvaCom(&C::Salva_qm148, &DadosRec_qm148::tipo, 75), 0x35, "53", "3"},
      {"75 version 4", SalvaCom(&C::Salva_qm148v4, &DadosRec_qm148v4::tipo, 75), 0x41, "65", "4"},
      {"78 version 5", SalvaCom(&C::Salva_qm151, &DadosRec_qm151::tipo, 78), 0x52, "82", "5"},
      {"80 version 7", SalvaCom(&C::Salva_qm153, &DadosRec_qm153::status, 80), 113, "113", "7"},
      {"82 second option", SalvaCom(&C::Salva_qm151log, &DadosRec_qm151log::status, 82), 59, "59", "null"},
      {"83 bit 0", SalvaCom(&C::Salva_qm125, &DadosRec_qm125::status, 83), 113, "1", "null"},
      {"84 first generation", SalvaCom(&C::Salva_qm155, &DadosRec_qm155::status, 84), 19, "19", "null"},
      {"85 second generation", SalvaCom(&C::Salva_qm156v3, &DadosRec_qm156v3::status, 85), 37, "37", "2"},
      {"86", SalvaCom(&C::Salva_qm157, &DadosRec_qm157::status, 86), 18, "18", "null"},
      {"87 bit 0", SalvaCom(&C::Salva_qm158, &DadosRec_qm158::status, 87), 17, "1", "null"},
      {"90 second generation", SalvaCom(&C::Salva_qm160_v4, &DadosRec_qm160_v4::status, 90), 65, "65", "4"},
      {"91 unsigned", SalvaCom(&C::Salva_qm161, &DadosRec_qm161::status, 91), 241, "241", "null"},
      {"97 version 3", SalvaCom(&C::Salva_qm163, &DadosRec_qm163::status, 97), 49, "49", "3"},
      {"105 version 1", SalvaCom(&C::Salva_qm167, &DadosRec_qm167::status, 105), 18, "18", "1"},
      {"105 version 0", SalvaCom(&C::Salva_qm167, &DadosRec_qm167::status, 105), 0, "0", "0"},
      {"107 version 15", SalvaCom(&C::Salva_qm166_eco, &DadosRec_qm166_eco::status, 107), 241, "241", "15"},
      {"113 version 4", SalvaCom(&C::Salva_qm169log, &DadosRec_qm169log::status, 113), 0x4A, "74", "4"},
      {"118 version 1", SalvaCom(&C::Salva_qm172, &DadosRec_qm172::status, 118), 0x11, "17", "1"},
  };
  // The rows of the cases before stay without their header, and keep their
  // identifiers: each case's header is the only one.
  const auto cabecalho = [&](const char* coluna) {
    return Valor(QStringLiteral("select ifnull(%1, 'null') as c from receitas").arg(QLatin1String(coluna)));
  };
  for (const CasoTipo& caso : casos) {
    SCOPED_TRACE(caso.nome);
    ASSERT_TRUE(Raw().Exec("delete from receitas"));
    ASSERT_TRUE(caso.salva(*db, caso.status));
    EXPECT_EQ(cabecalho("tipo"), caso.tipo);
    EXPECT_EQ(cabecalho("versao"), caso.versao);
  }
}

// What a load makes of the header's type, by the way its table reads it.
struct CasoLeitura {
  const char* nome;
  int modelo;
  const char* tipo;
  std::function<int(ClManipulaDadosRec&, int)> carrega;  // loads `id`, answers the type byte
  int esperado;
};

template <typename Rec, typename M>
std::function<int(ClManipulaDadosRec&, int)> CarregaSobre(bool (ClManipulaDadosRec::*carrega)(int, Rec&),
                                                          M Rec::*membro, int antes) {
  return [carrega, membro, antes](ClManipulaDadosRec& db, int id) {
    Rec rec;
    rec.*membro = static_cast<M>(antes);
    return (db.*carrega)(id, rec) ? static_cast<int>(rec.*membro) : INT_MIN;
  };
}

TEST_F(Tabelas62a118Test, HeaderTypeIsReadBackByTheTablesRule) {
  using C = ClManipulaDadosRec;
  const CasoLeitura casos[] = {
      {"62 signed", 62, "254", CarregaSobre(&C::Carrega_qm139, &DadosRec_qm139::tipo, 0), -2},
      {"63 null", 63, "null", CarregaSobre(&C::Carrega_qm140, &DadosRec_qm140::tipo, 0x77), 0},
      {"74 beyond a byte", 74, "300", CarregaSobre(&C::Carrega_qm147, &DadosRec_qm147::tipo, 0), INT_MIN},
      {"86 beyond a byte", 86, "371", CarregaSobre(&C::Carrega_qm157, &DadosRec_qm157::status, 0), INT_MIN},
      {"83 bit 0 clear", 83, "2", CarregaSobre(&C::Carrega_qm125, &DadosRec_qm125::status, 0xF1), 0xF0},
      {"87 bit 0 set", 87, "3", CarregaSobre(&C::Carrega_qm158, &DadosRec_qm158::status, 0x20), 0x21},
      {"87 null", 87, "null", CarregaSobre(&C::Carrega_qm158, &DadosRec_qm158::status, 0x21), 0x20},
      {"69 no default", 69, "2", CarregaSobre(&C::Carrega_qm145, &DadosRec_qm145::tipo, 0x05), 2},
      {"68 version 1", 68, "2", CarregaSobre(&C::Carrega_qm144, &DadosRec_qm144::tipo, 0x05), 18},
      {"68 versioned", 68, "53", CarregaSobre(&C::Carrega_qm144, &DadosRec_qm144::tipo, 0x05), 53},
      {"68 null", 68, "null", CarregaSobre(&C::Carrega_qm144, &DadosRec_qm144::tipo, 0x05), 16},
      {"68 beyond a byte", 68, "256", CarregaSobre(&C::Carrega_qm144, &DadosRec_qm144::tipo, 0x05), INT_MIN},
      {"68 options kept", 68, "15", CarregaSobre(&C::Carrega_qm144, &DadosRec_qm144::tipo, 0x05), 31},
  };
  // Every header row and its table's row go in before the first load.
  int id = 0;
  for (const CasoLeitura& caso : casos) {
    Cabecalho(++id, caso.modelo, caso.tipo);
    LinhaDeZeros(TabelaDoModelo(caso.modelo, -1), id);
  }
  id = 0;
  for (const CasoLeitura& caso : casos) {
    SCOPED_TRACE(caso.nome);
    EXPECT_EQ(caso.carrega(*db, ++id), caso.esperado);
  }
}

// Model code 68 gives the version 1 only to a type it read from a header row.
TEST_F(Tabelas62a118Test, ModelSixtyEightWithoutHeaderKeepsItsType) {
  DadosRec_qm144 rec;
  rec.tipo = 0x05;
  ASSERT_TRUE(db->Salva_qm144("", 9, rec));
  ASSERT_TRUE(db->Carrega_qm144(9, rec));
  EXPECT_EQ(rec.tipo, 0x05);
}

// Model code 65 has no type: its save writes none and its load reads no header.
TEST_F(Tabelas62a118Test, ModelSixtyFiveLeavesTheHeaderAlone) {
  DadosRec_qm112V3 rec;
  rec.ModoBloqueio = 3;
  ASSERT_TRUE(db->Salva_qm112V3("a", 0, rec));
  EXPECT_EQ(Coluna("receitas", "ifnull(tipo, 'null') || ifnull(versao, 'null')"), "nullnull");
  ASSERT_TRUE(Raw().Exec("alter table receitas rename to cabecalhos"));
  DadosRec_qm112V3 lido;
  EXPECT_TRUE(db->Carrega_qm112V3(1, lido));
  EXPECT_EQ(lido.ModoBloqueio, 3);
  EXPECT_TRUE(Mostrados().isEmpty());
}

// The header's model code: the table's own, or the record's model member.
TEST_F(Tabelas62a118Test, HeaderModelComesFromTheTableOrTheRecord) {
  DadosRec_qm151 qm151;
  qm151.modelo = 78;
  ASSERT_TRUE(db->Salva_qm151("78", 0, qm151));
  DadosRec_qm152 qm152;
  qm152.modelo = 5;
  ASSERT_TRUE(db->Salva_qm152("79", 0, qm152));
  DadosRec_qm159 qm159;
  qm159.codigoModelo = 89;
  ASSERT_TRUE(db->Salva_qm159("89", 0, qm159));
  qm159.codigoModelo = 88;
  ASSERT_TRUE(db->Salva_qm159("88", 0, qm159));
  DadosRec_qm154 qm154;
  ASSERT_TRUE(db->Salva_qm154("81", 0, qm154));
  EXPECT_EQ(Raw().Column("select modelo as c from receitas order by id"),
            QStringList({"78", "79", "89", "88", "81"}));
  DadosRec_qm159 lido;
  lido.codigoModelo = 7;
  ASSERT_TRUE(db->Carrega_qm159(3, lido));
  EXPECT_EQ(lido.codigoModelo, 7);
}

// A table of an older schema that lacks a column the updater adds: the save
// fails and leaves nothing; the load reads 0 for the missing member.
TEST_F(Tabelas62a118Test, TableOfAnOlderSchemaFailsTheSaveAndLoadsZero) {
  QString create = EsquemaReceitas()[104];
  ASSERT_TRUE(create.contains(" AuxAlrmMode smallint not null,")) << create.toStdString();
  create.replace(" AuxAlrmMode smallint not null,", QString()).replace(" not null", " default 0");
  ASSERT_TRUE(Raw().Exec("drop table receitas_qm169log"));
  ASSERT_TRUE(Raw().Exec(create));
  DadosRec_qm169log rec;
  rec.codigoModelo = 113;
  rec.AuxAlrmMode = 3;
  rec.StandByMode = 4;
  EXPECT_FALSE(db->Salva_qm169log("velha", 0, rec));
  EXPECT_EQ(Mostrados().size(), 1);
  EXPECT_EQ(Valor("select count(*) as c from receitas"), "0");

  ASSERT_TRUE(Raw().Exec("insert into receitas_qm169log (id, StandByMode) select 1, 9"));
  ASSERT_TRUE(db->Carrega_qm169log(1, rec));
  EXPECT_EQ(rec.AuxAlrmMode, 0);
  EXPECT_EQ(rec.StandByMode, 9);
}

// The generation of a model code by firmware version, at both sides of each split,
// and the table the recipe delete reaches for the same code and version.
TEST(Geracoes62a118, FirmwareVersionChoosesTheGeneration) {
  struct Caso {
    int modelo;
    int versao;
    const void* colunas;
  };
  const Caso casos[] = {
      {71, -1, kColunas_qm146_VersaoAte2.data()},
      {71, 2, kColunas_qm146_VersaoAte2.data()},
      {71, 3, kColunas_qm146_VersaoAcima2.data()},
      {73, 9, kColunas_qm140log_VersaoAte9.data()},
      {73, 10, kColunas_qm140log_VersaoAcima9.data()},
      {75, 3, kColunas_qm148.data()},
      {75, 4, kColunas_qm148v4.data()},
      {80, 7, kColunas_qm153.data()},
      {80, 8, kColunas_qm153v8.data()},
      {84, 1, kColunas_qm155.data()},
      {84, 2, kColunas_qm155v4.data()},
      {85, 1, kColunas_qm156.data()},
      {85, 2, kColunas_qm156v3.data()},
      {90, 3, kColunas_qm160.data()},
      {90, 4, kColunas_qm160_v4.data()},
      {113, -1, kColunas_qm169log.data()},
      {113, 3, kColunas_qm169log.data()},
      {113, 4, kColunas_qm169logv4.data()},
      {88, 15, kColunas_qm159.data()},
      {89, 0, kColunas_qm159.data()},
      {98, 7, kColunas_qm164.data()},
      {109, 2, kColunas_qm168_v2.data()},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(testing::Message() << caso.modelo << " version " << caso.versao);
    const TableDescription* d = Descricao62a118(caso.modelo, caso.versao);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->columns.data(), caso.colunas);
  }
  for (int modelo : {61, 70, 92, 93, 95, 96, 99, 102, 103, 104, 108, 110, 112, 114, 115, 119}) {
    EXPECT_EQ(Descricao62a118(modelo, 1), nullptr) << modelo;
  }
}

TEST(Geracoes62a118, GenerationTableIsTheOneTheDeleteReaches) {
  for (int modelo = 62; modelo <= 118; ++modelo) {
    for (int versao : {-1, 0, 1, 2, 3, 4, 7, 8, 9, 10, 15}) {
      const TableDescription* d = Descricao62a118(modelo, versao);
      const QString apaga = TabelaDoModelo(modelo, versao);
      ASSERT_EQ(d == nullptr, apaga.isEmpty()) << modelo << " " << versao;
      if (d) {
        EXPECT_TRUE(SameSqlName(d->table, apaga.toStdString())) << modelo << " " << versao;
      }
    }
  }
}

// The table names the statements write where they differ from the schema's; every
// other statement names the table as the schema does.
TEST(Grafias62a118, StatementsSpellTheirTablesAsTheStoredFilesExpect) {
  struct Grafia {
    const RecordColumn* colunas;
    const char* del;
    const char* insert;
    const char* select;
  };
  // clang-format off
  const Grafia grafias[] = {
      {kColunas_qm139.data(), "receitas_QM139", "receitas_qm139", "receitas_QM139"},
      {kColunas_qm140.data(), "receitas_Qm140", "receitas_qm140", "receitas_Qm140"},
      {kColunas_qm141.data(), "receitas_Qm141", "receitas_qm141", "receitas_Qm141"},
      {kColunas_qm112V3.data(), "receitas_qm112v3", "receitas_qm112v3", "receitas_qm112v3"},
      {kColunas_qm502v4.data(), "receitas_QM502v4", "receitas_QM502v4", "receitas_QM502v4"},
      {kColunas_qm144.data(), "receitas_QM144", "receitas_QM144", "receitas_QM144"},
      {kColunas_qm146_VersaoAte2.data(), "receitas_Qm146", "receitas_qm146", "receitas_qm146"},
      {kColunas_qm146_VersaoAcima2.data(), "receitas_Qm146", "receitas_qm146", "receitas_Qm146"},
      {kColunas_qm140log_VersaoAte9.data(), "receitas_Qm140log", "receitas_qm140log", "receitas_Qm140log"},
      {kColunas_qm140log_VersaoAcima9.data(), "receitas_Qm140log", "receitas_qm140log", "receitas_Qm140log"},
      {kColunas_qm125.data(), "receitas_qm125", "receitas_qm125", "receitas_Qm125"},
      {kColunas_qm157.data(), "receitas_QM157", "receitas_QM157", "receitas_QM157"},
      {kColunas_qm158.data(), "receitas_QM158", "receitas_QM158", "receitas_QM158"},
      {kColunas_qm159.data(), "receitas_Qm159", "receitas_Qm159", "receitas_Qm159"},
      {kColunas_qm160.data(), "receitas_QM160", "receitas_QM160", "receitas_QM160"},
      {kColunas_qm160_v4.data(), "receitas_QM160_v4", "receitas_QM160_v4", "receitas_QM160_v4"},
      {kColunas_qm172.data(), "receitas_QM172", "receitas_QM172", "receitas_QM172"},
  };
  // clang-format on
  for (const TableDescription* d : Descricoes62a118()) {
    SCOPED_TRACE(d->table);
    Grafia esperada{nullptr, d->table, d->table, d->table};
    for (const Grafia& g : grafias) {
      if (g.colunas == d->columns.data()) esperada = g;
    }
    EXPECT_STREQ(d->DeleteTable(), esperada.del);
    EXPECT_STREQ(d->InsertTable(), esperada.insert);
    EXPECT_STREQ(d->SelectTable(), esperada.select);
  }
}

// Spare 16-bit words ahead of and behind the parameter members of a block; the
// blocks not named have none.
const std::map<std::string_view, std::pair<int, int>> kLivres = {
    {"qm112V3", {2, 10}},
    {"qm142power", {2, 3}},
    {"qm502v4", {2, 33}},
    {"qm144", {2, 14}},
    {"qm145", {0, 2}},
    {"qm101log", {2, 14}},
    {"qm140log_VersaoAte9", {2, 14}},
    {"qm140log_VersaoAcima9", {2, 11}},
    {"qm150", {0, 3}},
    {"qm151", {2, 8}},
    {"qm163", {0, 15}},
};

// Where the tail of a block starts: its first member behind the spare words.
template <typename Rec>
std::size_t InicioDaCauda() {
  if constexpr (requires { Rec::livreBloco; }) {
    return offsetof(Rec, livreBloco);
  } else {
    return std::min(offsetof(Rec, status), offsetof(Rec, tipoBloco));
  }
}

// The parameter members of a block are one run of 16-bit words behind its leading
// spare words, and its spare words behind them come right before the tail.
template <typename Rec>
void ConfereForma(std::string_view sufixo, std::span<const RecordColumn> colunas) {
  SCOPED_TRACE(std::string(sufixo));
  std::vector<std::uint32_t> offsets;
  for (const RecordColumn& c : colunas) {
    if (c.width != Width::Constant) offsets.push_back(c.offset);
  }
  std::sort(offsets.begin(), offsets.end());
  const auto [antes, depois] = kLivres.count(sufixo) ? kLivres.at(sufixo) : std::pair{0, 0};
  const bool longoNaFrente = sufixo == "qm149" || sufixo == "qm152";  // a 32-bit member leads
  EXPECT_EQ(offsets.front(), 2u * antes + (longoNaFrente ? 4 : 0));
  for (std::size_t i = 1; i < offsets.size(); ++i) EXPECT_EQ(offsets[i], offsets[i - 1] + 2);
  if (longoNaFrente) return;  // their tail follows an 8-byte member and spare bytes
  const std::size_t fim = offsets.back() + 2 + 2u * depois;
  EXPECT_EQ(InicioDaCauda<Rec>(), sufixo == "qm151log" ? fim : (fim + 3) / 4 * 4);
}

TEST(Blocos62a118, ParameterMembersAreOneRunOfWordsBetweenTheSpareWords) {
#define NEXILO_CONFERE(s) ConfereForma<DadosRec_##s>(#s, kColunas_##s);
  NEXILO_TABELAS_62A118(NEXILO_CONFERE)
  NEXILO_CONFERE(qm144)
#undef NEXILO_CONFERE
}

// Every column a load of this range reads exists in its table, and every column of
// the table is read but those the record has no member for.
TEST(Colunas62a118, LoadsReadEveryColumnButThoseWithoutMember) {
  struct SemMembro {
    const RecordColumn* colunas;
    std::set<std::string> nomes;
  };
  const SemMembro semMembro[] = {
      {kColunas_qm140.data(), {"bloqueiaTeclas"}},
      {kColunas_qm502v4.data(), {"TempUnit", "PresUnit"}},
      {kColunas_qm146_VersaoAte2.data(),
       {"Out2_FanModeInRefr", "Out2_FanModeTimeOn", "Out2_FanModeTimeOff", "Out2_FanDelay",
        "Out2_FanCompDelay", "DisplayIndication"}},
      {kColunas_qm140log_VersaoAte9.data(), {"tempoIndicTravada", "LockMode", "AlarmePorta"}},
      {kColunas_qm160.data(), {"RTC_CLOCK", "RTC_DAY_OF_WEEK"}},
      {kColunas_qm160_v4.data(), {"RTC_CLOCK", "RTC_DAY_OF_WEEK"}},
  };
  for (const TableDescription* d : Descricoes62a118()) {
    SCOPED_TRACE(d->table);
    const SchemaTable* schema = FindRecipeTable(d->table);
    ASSERT_NE(schema, nullptr);
    std::vector<int> lidas(schema->columns.size(), 0);
    for (const RecordColumn& c : d->columns) {
      if (!c.loadName) continue;
      const int i = schema->ColumnIndex(c.loadName);
      ASSERT_GE(i, 0) << c.loadName;
      ++lidas[i];
    }
    std::set<std::string> esperadas;
    for (const SemMembro& s : semMembro) {
      if (s.colunas == d->columns.data()) esperadas = s.nomes;
    }
    for (std::size_t i = 0; i < lidas.size(); ++i) {
      EXPECT_EQ(lidas[i], esperadas.count(schema->columns[i].name) ? 0 : 1) << schema->columns[i].name;
    }
  }
}

// Columns stand in the record in table order, but for the three tables that keep
// another order.
TEST(Blocos62a118, ParameterMembersFollowTheTableOrder) {
  const std::set<std::string> outraOrdem = {"receitas_qm142power", "receitas_qm166", "receitas_qm166_eco"};
  for (const TableDescription* d : Descricoes62a118()) {
    SCOPED_TRACE(d->table);
    const SchemaTable* schema = FindRecipeTable(d->table);
    ASSERT_NE(schema, nullptr);
    std::vector<const RecordColumn*> membros;
    for (const RecordColumn& c : d->columns) {
      if (c.width != Width::Constant) membros.push_back(&c);
    }
    std::sort(membros.begin(), membros.end(), [](auto a, auto b) { return a->offset < b->offset; });
    bool emOrdem = true;
    for (std::size_t i = 1; i < membros.size(); ++i) {
      emOrdem = emOrdem &&
                schema->ColumnIndex(membros[i - 1]->loadName) < schema->ColumnIndex(membros[i]->loadName);
    }
    EXPECT_EQ(emOrdem, !outraOrdem.count(d->table));
  }
  EXPECT_EQ(offsetof(DadosRec_qm142power, ToffOnStart), 4u);
  EXPECT_EQ(offsetof(DadosRec_qm142power, KeyTimeLock_v7), 4u + 2 * 56);
}

}  // namespace
}  // namespace recipedb::test
