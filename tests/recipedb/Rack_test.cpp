// The pressure-rack recipes (model codes 45, 51 and 61): which sub-rows each circuit
// layout writes and reads, what each row holds, replacing, and the failures of a
// sub-row.
#include <QFile>
#include <cstring>

#include "recipedb/EsquemaReceitas.h"
#include "recipedb/RackReceitas.h"
#include "tests/recipedb/RecipeDbFixture.h"

namespace recipedb::test {
namespace {

constexpr unsigned char kSentinela = 0x5A;

template <typename T>
void Escreve(void* rec, std::uint32_t offset, T value) {
  std::memcpy(static_cast<char*>(rec) + offset, &value, sizeof value);
}

template <typename T>
T Le(const void* rec, std::uint32_t offset) {
  T value;
  std::memcpy(&value, static_cast<const char*>(rec) + offset, sizeof value);
  return value;
}

// The value of word `p` of slot `k` in a record filled with `base`.
std::int16_t ValorSlot(int base, std::uint32_t offsetSlot, std::size_t p) {
  return static_cast<std::int16_t>(base + static_cast<int>(offsetSlot) + static_cast<int>(p));
}

// The model code of a rack's recipes.
std::int32_t CodigoDoRack(const RackDescription& rack) {
  return &rack == &kRack_qm127 ? 45 : &rack == &kRack_qm132 ? 51 : 61;
}

// A rack record whose every slot word and main member holds its own value, whose
// model member holds the rack's code and whose other bytes are the sentinel.
template <typename Rec>
Rec Preenchido(const RackDescription& rack, int base, std::uint8_t tipo) {
  Rec rec;
  std::memset(static_cast<void*>(&rec), kSentinela, sizeof rec);
  Escreve(&rec, rack.principal.modelOffset, CodigoDoRack(rack));
  for (const SlotsRack& grupo : {rack.circuitos, rack.curvas, rack.termostatos}) {
    for (std::uint32_t o = grupo.offset; o < grupo.offset + grupo.size * grupo.count; o += 2) {
      Escreve(&rec, o, ValorSlot(base, o, 0));
    }
  }
  for (std::size_t k = 0; k < rack.principal.columns.size(); ++k) {
    Escreve(&rec, rack.principal.columns[k].offset, static_cast<std::int16_t>(-base - static_cast<int>(k)));
  }
  Escreve(&rec, rack.principal.typeOffset, tipo);
  return rec;
}

struct Rack {
  int codigo;
  const RackDescription& rack;
};

// The sub-rows one layout must have, transcribed from the layouts of the racks.
struct CasoDisposicao {
  int codigo;
  std::uint8_t tipo;
  const char* succao;
  const char* descarga;
  const char* curvas;
  const char* termostatos;
};

const CasoDisposicao kDisposicoes[] = {
    {45, 0, "1", "2", "1", ""},
    {45, 4, "1,2", "3", "1", ""},
    {45, 8, "1,2,3", "4", "1", ""},
    {45, 12, "1,3", "2,4", "1,2", ""},
    {45, 3, "1", "2", "1", ""},
    {45, 0xF3, "1", "2", "1", ""},
    {45, 15, "1,3", "2,4", "1,2", ""},
    {51, 0, "1", "2", "1", ""},
    {51, 4, "1,2", "3", "1", ""},
    {51, 8, "1", "2", "1", ""},
    {51, 12, "1,2", "3", "1", ""},
    {51, 0xFB, "1", "2", "1", ""},
    {61, 0, "1", "2", "1,2", "1,2,3,4,5,6"},
    {61, 4, "1,2", "3", "1,2", "1,2,3,4,5,6"},
    {61, 8, "1,2,3", "4", "1,2", "1,2,3,4,5,6"},
    {61, 12, "1,3", "2,4", "1,2,3,4", "1,2,3,4,5,6"},
    {61, 0xF1, "1", "2", "1,2", "1,2,3,4,5,6"},
    {61, 0xFF, "1,3", "2,4", "1,2,3,4", "1,2,3,4,5,6"},
};

class RackTest : public RecipeDbTest {
 protected:
  RackTest() : db(Abre()), raw(Caminho()) {}
  void Solta() { db->GetIdPorNome(QStringLiteral("\x01")); }
  // Starts again on a new database file, with one fault put in place through
  // another connection after the recipe is stored.
  template <typename Rec>
  void GravaEDanifica(const RackDescription& rack,
                      bool (ClManipulaDadosRec::*salva)(const QString&, int, const Rec&), const char* dano) {
    db.reset();
    ASSERT_TRUE(QFile::remove(Caminho()));
    db = Abre();
    ASSERT_TRUE(((*db).*salva)("rack", 0, Preenchido<Rec>(rack, 1000, 0)));
    Solta();
    RawDb outra(Caminho());
    ASSERT_TRUE(outra.Exec(dano));
  }
  QString Numeros(const SubTabelaRack& sub, int id) {
    if (!sub.table) return {};
    return raw.Value(
        QStringLiteral("select group_concat(%1) as c from (select %1 from %2 where id=%3 order by %1)")
            .arg(sub.numero, sub.table->table)
            .arg(id));
  }
  QString Contagem(const char* table) {
    return raw.Value(QStringLiteral("select count(*) as c from %1").arg(table));
  }
  // Every rack row of the file, as table:id:number, for comparing states.
  QStringList Linhas(const RackDescription& rack) {
    QStringList linhas =
        raw.Column(QStringLiteral("select id || ':' || coalesce(tipo, 'null') as c from receitas"));
    linhas << raw.Column(QStringLiteral("select id || ':' || %1 as c from %2")
                             .arg(rack.principal.columns[0].saveName, rack.principal.table));
    for (const SubTabelaRack& sub : {rack.succao, rack.descarga, rack.curva, rack.termostato}) {
      if (!sub.table) continue;
      linhas << raw.Column(QStringLiteral("select '%2:' || id || ':' || %1 || ':' || %3 as c from %2")
                               .arg(sub.numero, sub.table->table, sub.table->columns[0].saveName));
    }
    return linhas;
  }

  // The record after the load of a recipe saved from `salvo`: the main members, the
  // type and the slots of the rows the layout has; every other byte as `antes`.
  template <typename Rec>
  Rec Esperado(const RackDescription& rack, const Rec& salvo, const Rec& antes, const CasoDisposicao& c);

  std::unique_ptr<ClManipulaDadosRec> db;
  RawDb raw;
};

void CopiaColunas(const TableDescription& t, std::uint32_t base, const void* de, void* para) {
  for (const RecordColumn& c : t.columns) {
    Escreve(para, base + c.offset, Le<std::int16_t>(de, base + c.offset));
  }
}

void CopiaLinhas(const TableDescription& t, const SlotsRack& grupo, const QString& numeros, const void* de,
                 void* para) {
  for (const QString& n : numeros.split(',', Qt::SkipEmptyParts)) {
    CopiaColunas(t, grupo.offset + grupo.size * static_cast<std::uint32_t>(n.toInt() - 1), de, para);
  }
}

template <typename Rec>
Rec RackTest::Esperado(const RackDescription& rack, const Rec& salvo, const Rec& antes,
                       const CasoDisposicao& c) {
  Rec esperado = antes;
  CopiaColunas(rack.principal, 0, &salvo, &esperado);
  Escreve(&esperado, rack.principal.typeOffset, c.tipo);
  CopiaLinhas(*rack.succao.table, rack.circuitos, c.succao, &salvo, &esperado);
  CopiaLinhas(*rack.descarga.table, rack.circuitos, c.descarga, &salvo, &esperado);
  CopiaLinhas(*rack.curva.table, rack.curvas, c.curvas, &salvo, &esperado);
  if (rack.termostato.table)
    CopiaLinhas(*rack.termostato.table, rack.termostatos, c.termostatos, &salvo, &esperado);
  return esperado;
}

class DisposicaoTest : public RackTest, public ::testing::WithParamInterface<CasoDisposicao> {
 protected:
  template <typename Rec>
  void Verifica(const RackDescription& rack,
                bool (ClManipulaDadosRec::*salva)(const QString&, int, const Rec&),
                bool (ClManipulaDadosRec::*carrega)(int, Rec&));
};

void PrintTo(const CasoDisposicao& c, std::ostream* os) {
  *os << c.codigo << " tipo " << int{c.tipo};
}

// Each row holds the words of its own slot: the first and the last column it has.
void VerificaConteudo(RawDb& raw, const SubTabelaRack& sub, const SlotsRack& grupo, const QString& numeros,
                      int base) {
  const auto& cols = sub.table->columns;
  for (const QString& n : numeros.split(',', Qt::SkipEmptyParts)) {
    const std::uint32_t slot = grupo.offset + grupo.size * static_cast<std::uint32_t>(n.toInt() - 1);
    const QString linha =
        raw.Value(QStringLiteral("select %1 || ',' || %2 as c from %3 where id=1 and %4=%5")
                      .arg(cols.front().saveName, cols.back().saveName, sub.table->table, sub.numero, n));
    EXPECT_EQ(linha, QStringLiteral("%1,%2")
                         .arg(ValorSlot(base, slot + cols.front().offset, 0))
                         .arg(ValorSlot(base, slot + cols.back().offset, 0)))
        << sub.table->table << " " << n.toStdString();
  }
}

template <typename Rec>
void DisposicaoTest::Verifica(const RackDescription& rack,
                              bool (ClManipulaDadosRec::*salva)(const QString&, int, const Rec&),
                              bool (ClManipulaDadosRec::*carrega)(int, Rec&)) {
  const CasoDisposicao& c = GetParam();
  const Rec salvo = Preenchido<Rec>(rack, 1000, c.tipo);
  ASSERT_TRUE(((*db).*salva)(QStringLiteral("rack"), 0, Preenchido<Rec>(rack, 3000, c.tipo)));
  ASSERT_TRUE(((*db).*salva)(QString(), 1, salvo)) << db->GetErro().toStdString();
  EXPECT_EQ(raw.Value("select modelo || ':' || tipo as c from receitas where id=1"),
            QStringLiteral("%1:%2").arg(Le<std::int32_t>(&salvo, rack.principal.modelOffset)).arg(c.tipo));
  EXPECT_EQ(Numeros(rack.succao, 1), c.succao);
  EXPECT_EQ(Numeros(rack.descarga, 1), c.descarga);
  EXPECT_EQ(Numeros(rack.curva, 1), c.curvas);
  EXPECT_EQ(Numeros(rack.termostato, 1), c.termostatos);
  VerificaConteudo(raw, rack.succao, rack.circuitos, c.succao, 1000);
  VerificaConteudo(raw, rack.descarga, rack.circuitos, c.descarga, 1000);
  VerificaConteudo(raw, rack.curva, rack.curvas, c.curvas, 1000);
  if (rack.termostato.table) VerificaConteudo(raw, rack.termostato, rack.termostatos, c.termostatos, 1000);

  Rec lido;
  std::memset(static_cast<void*>(&lido), kSentinela, sizeof lido);
  const Rec esperado = Esperado(rack, salvo, lido, c);
  ASSERT_TRUE(((*db).*carrega)(1, lido)) << db->GetErro().toStdString();
  EXPECT_EQ(std::memcmp(&lido, &esperado, sizeof lido), 0);
  EXPECT_TRUE(Mostrados().isEmpty());
}

// A recipe of the case's layout replaced by other values: the file holds just the
// rows of that layout, and the load gives them back.
TEST_P(DisposicaoTest, LayoutChoosesTheSubRowsWrittenAndRead) {
  switch (GetParam().codigo) {
    case 45:
      return Verifica<DadosRec_qm127>(kRack_qm127, &ClManipulaDadosRec::Salva_qm127,
                                      &ClManipulaDadosRec::Carrega_qm127);
    case 51:
      return Verifica<DadosRec_qm132>(kRack_qm132, &ClManipulaDadosRec::Salva_qm132,
                                      &ClManipulaDadosRec::Carrega_qm132);
    default:
      return Verifica<DadosRec_qm138>(kRack_qm138, &ClManipulaDadosRec::Salva_qm138,
                                      &ClManipulaDadosRec::Carrega_qm138);
  }
}

INSTANTIATE_TEST_SUITE_P(Racks, DisposicaoTest, ::testing::ValuesIn(kDisposicoes));

// A replace keeps the header, whose layout the load reads by: a block of another
// layout is refused with its message, and the recipe stays as it was.
TEST_F(RackTest, ReplaceInAnotherLayoutIsRefusedAndChangesNothing) {
  ASSERT_TRUE(db->Salva_qm127("rack45", 0, Preenchido<DadosRec_qm127>(kRack_qm127, 1000, 4)));
  ASSERT_TRUE(db->Salva_qm138("rack", 0, Preenchido<DadosRec_qm138>(kRack_qm138, 1000, 12)));
  const QStringList antes138 = Linhas(kRack_qm138);
  EXPECT_FALSE(db->Salva_qm138(QString(), 2, Preenchido<DadosRec_qm138>(kRack_qm138, 2000, 0)));
  EXPECT_EQ(db->GetErro(), QString::fromUtf8("A disposição dos circuitos não é a gravada na receita 2"));
  // Bits outside the layout do not count.
  EXPECT_TRUE(db->Salva_qm127(QString(), 1, Preenchido<DadosRec_qm127>(kRack_qm127, 2000, 7)));
  EXPECT_EQ(Mostrados().size(), 1);
  EXPECT_EQ(Linhas(kRack_qm138), antes138);
  EXPECT_EQ(raw.Value("select tipo as c from receitas where id=1"), "4");
  VerificaConteudo(raw, kRack_qm127.succao, kRack_qm127.circuitos, "1,2", 2000);
}

// A sub-row insert that fails ends the save: a new recipe leaves nothing behind, a
// replaced one keeps all its old rows. Code 61 writes its main row first.
TEST_F(RackTest, FailingSubRowLeavesTheRecipeAsItWas) {
  ASSERT_TRUE(db->Salva_qm138("velha", 0, Preenchido<DadosRec_qm138>(kRack_qm138, 1000, 12)));
  ASSERT_TRUE(db->Salva_qm127("velha45", 0, Preenchido<DadosRec_qm127>(kRack_qm127, 1000, 12)));
  Solta();
  const QStringList antes138 = Linhas(kRack_qm138);
  const QStringList antes127 = Linhas(kRack_qm127);
  for (const char* t : {"receitas_qm138_termostat", "receitas_qm127_cur"}) {
    ASSERT_TRUE(raw.Exec(QStringLiteral("create trigger falha_%1 before insert on %1 when new.id > 0 "
                                        "begin select raise(abort, 'recusada'); end")
                             .arg(t)));
  }
  EXPECT_FALSE(db->Salva_qm138("nova", 0, Preenchido<DadosRec_qm138>(kRack_qm138, 5000, 0)));
  EXPECT_FALSE(db->Salva_qm138(QString(), 1, Preenchido<DadosRec_qm138>(kRack_qm138, 5000, 12)));
  EXPECT_FALSE(db->Salva_qm127("nova45", 0, Preenchido<DadosRec_qm127>(kRack_qm127, 5000, 0)));
  EXPECT_FALSE(db->Salva_qm127(QString(), 2, Preenchido<DadosRec_qm127>(kRack_qm127, 5000, 12)));
  EXPECT_EQ(Mostrados().size(), 4);
  EXPECT_TRUE(global->PendingDetail().contains("recusada"));
  Solta();
  EXPECT_EQ(Linhas(kRack_qm138), antes138);
  EXPECT_EQ(Linhas(kRack_qm127), antes127);
  EXPECT_EQ(Contagem("receitas"), "2");
}

TEST_F(RackTest, ClosedDatabaseAnswersFalseAndShowsNothing) {
  ClManipulaDadosRec fechado(Pasta(), "receitas.cfg");
  DadosRec_qm132 rec;
  EXPECT_FALSE(fechado.Salva_qm132("x", 0, rec));
  EXPECT_FALSE(fechado.Carrega_qm132(1, rec));
  EXPECT_TRUE(fechado.GetErro().isEmpty());
  EXPECT_TRUE(Mostrados().isEmpty());
}

TEST_F(RackTest, TakenNameStoresNothing) {
  ASSERT_TRUE(db->Salva_qm127("rack", 0, Preenchido<DadosRec_qm127>(kRack_qm127, 1000, 0)));
  EXPECT_FALSE(db->Salva_qm127("rack", 0, Preenchido<DadosRec_qm127>(kRack_qm127, 2000, 12)));
  EXPECT_EQ(db->GetErro(), "Já existe uma receita com este nome");
  EXPECT_TRUE(Mostrados().isEmpty());
  EXPECT_EQ(Contagem("receitas_qm127_presssuc"), "1");
  EXPECT_EQ(Contagem("receitas_qm127_cur"), "1");
}

// The header's type chooses the rows read; a type beyond its byte refuses the
// recipe; without a header the type the record held chooses them.
TEST_F(RackTest, HeaderTypeChoosesTheRowsRead) {
  ASSERT_TRUE(db->Salva_qm127("rack", 0, Preenchido<DadosRec_qm127>(kRack_qm127, 1000, 12)));
  Solta();
  ASSERT_TRUE(raw.Exec("update receitas set tipo=300"));
  DadosRec_qm127 lido{};
  EXPECT_FALSE(db->Carrega_qm127(1, lido));
  EXPECT_TRUE(db->GetErro().contains("300")) << db->GetErro().toStdString();
  Solta();
  ASSERT_TRUE(raw.Exec("update receitas set tipo=44"));
  ASSERT_TRUE(db->Carrega_qm127(1, lido));
  EXPECT_EQ(lido.tipo, 44);
  EXPECT_EQ(lido.curvas[1].Pres1, ValorSlot(1000, offsetof(DadosRec_qm127, curvas[1]), 0));
  Solta();
  ASSERT_TRUE(raw.Exec("delete from receitas"));
  DadosRec_qm127 semCabecalho{};
  ASSERT_TRUE(db->Carrega_qm127(1, semCabecalho));
  EXPECT_EQ(semCabecalho.tipo, 0);
  EXPECT_EQ(semCabecalho.curvas[1].Pres1, 0);
  EXPECT_EQ(semCabecalho.circuitos[3].valores[0], 0);
  EXPECT_EQ(semCabecalho.circuitos[1].valores[0], ValorSlot(1000, offsetof(DadosRec_qm127, circuitos[1]), 0));
}

// A sub-row that cannot be read shows its error once and fails the load, so that
// no caller takes the record for the stored recipe.
TEST_F(RackTest, SubRowThatCannotBeReadFailsTheLoad) {
  ASSERT_TRUE(db->Salva_qm127("rack", 0, Preenchido<DadosRec_qm127>(kRack_qm127, 1000, 12)));
  Solta();
  ASSERT_TRUE(raw.Exec("drop table receitas_qm127_cur"));
  DadosRec_qm127 lido{};
  EXPECT_FALSE(db->Carrega_qm127(1, lido));
  EXPECT_EQ(Mostrados().size(), 1);
  EXPECT_EQ(lido.circuitos[3].valores[0], ValorSlot(1000, offsetof(DadosRec_qm127, circuitos[3]), 0));
}

// A sub-row that the layout puts in use and the file lacks, or one that it does
// not use, refuses the recipe with a message naming it and the table: its
// circuits would come back as they never were. A missing main row is not found.
TEST_F(RackTest, MissingOrExtraSubRowsRefuseAndAMissingMainRowIsNotFound) {
  const struct {
    const char* statement;
    const char* tabela;
  } casos[] = {
      {"delete from receitas_qm138_termostat where numTermostato > 4", "receitas_qm138_termostat"},
      {"delete from receitas_qm138_pressdes", "receitas_qm138_pressdes"},
      {"update receitas_qm138_presssuc set numPress = 7", "receitas_qm138_presssuc"},
      {"update receitas_qm138_cur set numCurva = numCurva + 1 where numCurva = 2", "receitas_qm138_cur"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.statement);
    GravaEDanifica(kRack_qm138, &ClManipulaDadosRec::Salva_qm138, c.statement);
    sink.messages.clear();
    DadosRec_qm138 lido{};
    EXPECT_FALSE(db->Carrega_qm138(1, lido));
    EXPECT_TRUE(db->GetErro().contains("\"rack\"")) << db->GetErro().toStdString();
    EXPECT_TRUE(db->GetErro().contains(c.tabela)) << db->GetErro().toStdString();
    EXPECT_EQ(Mostrados().size(), 1);
  }
  Solta();
  RawDb outra(Caminho());
  ASSERT_TRUE(outra.Exec("delete from receitas_qm138"));
  sink.messages.clear();
  DadosRec_qm138 lido{};
  EXPECT_FALSE(db->Carrega_qm138(1, lido));
  EXPECT_EQ(db->GetErro(), "Preset ID '1' not found");
  EXPECT_TRUE(Mostrados().isEmpty());
}

struct CasoTexto {
  const char* statement;
  std::int16_t digMode1;  // the main member after the failed load
  std::uint8_t tipo;
};

// A column whose text is no integer fails the load with its error, in the header,
// a sub-row or the main row.
TEST_F(RackTest, TextThatIsNoIntegerFailsTheLoadWithItsError) {
  const CasoTexto casos[] = {
      {"update receitas set tipo='x'", 7, 9},
      {"update receitas_qm132_pressdes set OffsetTemp2='x'", 7, 0},
      {"update receitas_qm132 set AlrmRevMode3='x'", -1000, 0},
  };
  for (const CasoTexto& c : casos) {
    SCOPED_TRACE(c.statement);
    GravaEDanifica(kRack_qm132, &ClManipulaDadosRec::Salva_qm132, c.statement);
    DadosRec_qm132 lido{};
    lido.DigMode1 = 7;
    lido.tipo = 9;
    EXPECT_FALSE(db->Carrega_qm132(1, lido));
    EXPECT_TRUE(db->GetErro().contains("'x'")) << db->GetErro().toStdString();
    EXPECT_EQ(lido.DigMode1, c.digMode1);
    EXPECT_EQ(lido.tipo, c.tipo);
  }
}

// The descriptions checked against the schema: each sub-table's number column is its
// first, and the slot positions are the following columns in order.
TEST(RackDescricoes, SubTablesFollowTheSchema) {
  for (const RackDescription* rack : Racks()) {
    for (const SubTabelaRack& sub : {rack->succao, rack->descarga, rack->curva, rack->termostato}) {
      if (!sub.table) continue;
      SCOPED_TRACE(sub.table->table);
      const SchemaTable* schema = FindRecipeTable(sub.table->table);
      ASSERT_NE(schema, nullptr);
      ASSERT_EQ(schema->columns.size(), sub.table->columns.size() + 1);
      EXPECT_TRUE(SameSqlName(schema->columns[0].name, sub.numero));
      for (std::size_t k = 0; k < sub.table->columns.size(); ++k) {
        EXPECT_STREQ(sub.table->columns[k].saveName, schema->columns[k + 1].name);
        EXPECT_EQ(sub.table->columns[k].offset, 2 * k);
      }
    }
  }
}

// Slot sizes and counts as the records give them.
TEST(RackDescricoes, SlotsHoldTheirRows) {
  const struct {
    const RackDescription& rack;
    std::uint32_t palavras;
    int circuitos;
    int curvas;
    int termostatos;
  } casos[] = {{kRack_qm127, 36, 4, 2, 0}, {kRack_qm132, 38, 3, 1, 0}, {kRack_qm138, 36, 4, 4, 6}};
  for (const auto& c : casos) {
    EXPECT_EQ(c.rack.circuitos.size, 2 * c.palavras);
    EXPECT_EQ(c.rack.descarga.table->columns.size(), c.palavras);
    EXPECT_EQ(c.rack.circuitos.count, c.circuitos);
    EXPECT_EQ(c.rack.curvas.count, c.curvas);
    EXPECT_EQ(c.rack.curvas.size, 40u);
    EXPECT_EQ(c.rack.termostatos.count, c.termostatos);
  }
}

}  // namespace
}  // namespace recipedb::test
