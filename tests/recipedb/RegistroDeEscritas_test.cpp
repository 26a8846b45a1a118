// The recipes whose rows a connection wrote, as the connection tells each
// row it changes: whatever statement writes them on it, a trigger's, a
// REPLACE's and a whole table's delete included. What the log cannot place
// leaves no recipe to trust.
#include <optional>
#include <vector>

#include "recipedb/RegistroDeEscritas.h"
#include "tests/recipedb/RecipeDbFixture.h"

namespace recipedb::test {
namespace {

using Ids = std::vector<std::int32_t>;

// Statements before the first mark, statements between it and the second,
// and what the second tells: the recipes, whether a header came in or
// changed; no recipes when none can be trusted.
struct Caso {
  const char* nome;
  std::vector<const char*> antes;
  std::vector<const char*> escrita;
  // An empty optional and an empty list differ: the first means that nothing can be told, the
  // second that something was written but belongs to no recipe, as with the table `notas`.
  std::optional<Ids> receitas;
  // Deleting a header leaves this false, though its recipe is still listed: the case that deletes
  // header 3 expects Ids{3} without the flag.
  bool cabecalhos = false;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Caso; a
// failing case then shows its name.
void PrintTo(const Caso& caso, std::ostream* os) {
  *os << caso.nome;
}

// Recipes 1 to 3 with their rows; recipe 2 has none in the sub-row table.
const char* const kArquivo[] = {
    "create table receitas (id smallint not null, nome varchar(200) not null, modelo smallint not null, "
    "tipo smallint, versao smallint, constraint receitas_pk primary key (id))",
    "create table receitas_a (id smallint not null, v smallint)",
    "create table receitas_b (id smallint not null, k smallint, v smallint)",
    "insert into receitas values (1, 'um', 2, 0, 0), (2, 'dois', 2, 0, 0), (3, 'tres', 2, 0, 0)",
    "insert into receitas_a values (1, 0), (2, 0), (3, 0)",
    "insert into receitas_b values (1, 1, 0), (1, 2, 0), (3, 1, 0)",
};

class RegistroTest : public RecipeDbTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(servidor.Connect(Caminho()));
    consulta = std::make_unique<TvqSqliteQuery>(&servidor);
    registro = std::make_unique<RegistroDeEscritas>(servidor);
    // The tables come after the log is built, so a test takes its first mark only once they exist:
    // a table made after a mark leaves no answer.
    for (const char* comando : kArquivo) ASSERT_TRUE(Exec(comando)) << comando;
  }
  // The log and the query were both built on `servidor`, so they go before it disconnects.
  // GoogleTest also runs this after a failed SetUp, when either pointer may be empty; reset then
  // does nothing.
  void TearDown() override {
    registro.reset();
    consulta.reset();
    servidor.Disconnect();
  }
  // Finalize runs whether or not the statement succeeded, because an open SQLite statement can
  // hold locks that block a later schema change. The result is kept first so that it can be
  // returned afterwards.
  bool Exec(const char* comando) {
    const bool feito = consulta->Exec(QString::fromLatin1(comando));
    consulta->Finalize();
    return feito;
  }
  std::optional<RegistroDeEscritas::Marca> Marca() { return registro->MarcaAgora(*consulta); }
  // What was written since `antes`, by a mark taken now.
  std::optional<RegistroDeEscritas::Escritas> Desde(const RegistroDeEscritas::Marca& antes) {
    // An empty result has two causes that callers cannot tell apart here: no mark could be taken
    // now, or Entre could not answer for the two marks.
    const auto agora = Marca();
    if (!agora) return std::nullopt;
    return registro->Entre(antes, *agora);
  }

  TvqSqliteServer servidor;
  std::unique_ptr<TvqSqliteQuery> consulta;
  std::unique_ptr<RegistroDeEscritas> registro;
};

class RegistroCasoTest : public RegistroTest, public ::testing::WithParamInterface<Caso> {};

TEST_P(RegistroCasoTest, TheMarksTellWhatTheConnectionWrote) {
  const Caso& caso = GetParam();
  for (const char* comando : caso.antes) ASSERT_TRUE(Exec(comando)) << comando;
  // Taken after `antes`, so rows put in place there do not count. It must succeed in every case,
  // even those expecting no recipes: there the refusal has to come from Desde.
  const auto marca = Marca();
  ASSERT_TRUE(marca);
  for (const char* comando : caso.escrita) ASSERT_TRUE(Exec(comando)) << comando;
  const auto escritas = Desde(*marca);
  // Presence is compared before the contents, so the dereference of `caso.receitas` below is
  // reached only when both sides hold a value.
  ASSERT_EQ(escritas.has_value(), caso.receitas.has_value());
  if (!escritas) return;
  // The vectors are compared element by element, so recipes must come in ascending order and once
  // each: deleting the two rows of recipe 1 in receitas_b gives Ids{1}.
  EXPECT_EQ(escritas->receitas, *caso.receitas);
  EXPECT_EQ(escritas->cabecalhos, caso.cabecalhos);
}

// Several refusals guard against reading the identifier from the wrong place. In receitas_g, `id`
// is declared third but stored second, since the virtual column `g` takes no room in a row; in
// receitas_w the key 2 is stored ahead of `v`. The value 4294967296 is 2 to the 32nd, which would
// become 0 if cut to 32 bits. Rolled-back rows still count, so recipe 6 is told although nothing
// of it remains.
const Caso kCasos[] = {
    {"an insert", {}, {"insert into receitas_a values (4, 0)"}, Ids{4}},
    {"an update", {}, {"update receitas_a set v = 1 where id = 2"}, Ids{2}},
    {"an update that gives a row to another recipe",
     {},
     {"update receitas_a set id = 5 where id = 1"},
     Ids{1, 5}},
    {"a delete", {}, {"delete from receitas_b where id = 1"}, Ids{1}},
    {"a whole table's delete, without a condition", {}, {"delete from receitas_a"}, Ids{1, 2, 3}},
    {"a header inserted", {}, {"insert into receitas values (4, 'quatro', 2, 0, 0)"}, Ids{4}, true},
    {"a header changed", {}, {"update receitas set nome = 'outro' where id = 2"}, Ids{2}, true},
    {"a header deleted", {}, {"delete from receitas where id = 3"}, Ids{3}},
    {"a trigger's writes",
     {"create trigger t after update on receitas_a begin delete from receitas_b where id = 3; end"},
     {"update receitas_a set v = 1 where id = 2"},
     Ids{2, 3}},
    {"a trigger's delete of a whole table",
     {"create trigger t after insert on receitas_a begin delete from receitas_b; end"},
     {"insert into receitas_a values (2, 1)"},
     Ids{1, 2, 3}},
    {"a REPLACE that takes another recipe's row",
     {"create table receitas_c (id smallint not null, nome text unique)",
      "insert into receitas_c values (1, 'x')"},
     {"insert or replace into receitas_c values (2, 'x')"},
     Ids{1, 2}},
    {"a table whose identifier is its rowid",
     {"create table receitas_d (id integer primary key, v)", "insert into receitas_d values (7, 0)"},
     {"update receitas_d set id = 8 where id = 7", "delete from receitas_d"},
     Ids{7, 8}},
    {"rows written and undone", {}, {"begin", "insert into receitas_a values (6, 0)", "rollback"}, Ids{6}},
    {"a table without an identifier",
     {"create table notas (texto)"},
     {"insert into notas values ('x')"},
     Ids{}},
    {"a table made after the mark",
     {},
     {"create table receitas_e (id smallint)", "insert into receitas_e values (9)"},
     std::nullopt},
    {"an identifier column renamed after the mark",
     {},
     {"alter table receitas_a rename column id to antigo", "alter table receitas_a rename column v to id",
      "update receitas_a set id = 7 where antigo = 2"},
     std::nullopt},
    {"a temporary table in front of one of the file's",
     {},
     {"create temp table receitas_a (v, id)", "insert into receitas_a values (0, 9)"},
     std::nullopt},
    {"an identifier that is no integer", {}, {"insert into receitas_a values ('x', 0)"}, std::nullopt},
    {"an identifier beyond 32 bits", {}, {"insert into receitas_a values (4294967296, 0)"}, std::nullopt},
    {"a table without rowids, whose key comes first in its rows",
     {"create table receitas_w (v smallint, id smallint primary key) without rowid"},
     {"insert into receitas_w values (1, 2)"},
     std::nullopt},
    {"a table with a computed column",
     {"create table receitas_g (v smallint, g as (v + 1), id smallint, w smallint)"},
     {"insert into receitas_g (v, id, w) values (1, 2, 3)"},
     std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Escritas, RegistroCasoTest, ::testing::ValuesIn(kCasos));

// The recipe written last before a mark and again after it is told after
// it, with the header then inserted.
TEST_F(RegistroTest, ARecipeWrittenOnBothSidesOfAMarkIsToldOnEach) {
  const auto primeira = Marca();
  ASSERT_TRUE(primeira);
  ASSERT_TRUE(Exec("insert into receitas_a values (4, 0)"));
  const auto segunda = Marca();
  ASSERT_TRUE(segunda);
  ASSERT_TRUE(Exec("insert into receitas values (4, 'quatro', 2, 0, 0)"));
  const auto terceira = Marca();
  ASSERT_TRUE(terceira);
  // Both intervals are asked for after the third mark, so an older pair must still give its own
  // answer. Recipe 4 is the only one written, and a log that dropped repeats of the last recipe
  // across a mark would lose it from the second interval.
  const auto antes = registro->Entre(*primeira, *segunda);
  const auto depois = registro->Entre(*segunda, *terceira);
  ASSERT_TRUE(antes && depois);
  EXPECT_EQ(antes->receitas, Ids{4});
  EXPECT_FALSE(antes->cabecalhos);
  EXPECT_EQ(depois->receitas, Ids{4});
  EXPECT_TRUE(depois->cabecalhos);
}

// The hook cannot see into a virtual table's rows.
TEST_F(RegistroTest, AFileWithAVirtualTableGivesNoMark) {
  // This mark succeeds on the same file, which leaves the virtual table as the reason for the
  // refusal below.
  ASSERT_TRUE(Marca());
  ASSERT_TRUE(Exec("create virtual table receitas_v using rtree(id, x0, x1)"));
  EXPECT_FALSE(Marca());
}

TEST_F(RegistroTest, AnEngineWithoutTheHookGivesNoMark) {
  TvqSqliteServer semAviso({}, QStringLiteral("libnexilo_engine_without_preupdate.so"));
  // This opens the same file as `servidor`, whose own log must still give a mark at the end; the
  // difference therefore lies in the engine, not in the file.
  ASSERT_TRUE(semAviso.Connect(Caminho()));
  TvqSqliteQuery query(&semAviso);
  RegistroDeEscritas registroSemAviso(semAviso);
  EXPECT_FALSE(registroSemAviso.MarcaAgora(query));
  EXPECT_TRUE(Marca()) << "the system's engine has it";
}

// Another connection of the same server, as when the file is opened again.
TEST_F(RegistroTest, AMarkOfAnotherConnectionHoldsNoMore) {
  const auto marca = Marca();
  ASSERT_TRUE(marca);
  // Only the query is rebuilt. `registro` stays the same object across the reconnection, so it has
  // to notice by itself that the old mark belongs to a closed connection.
  consulta.reset();
  servidor.Disconnect();
  ASSERT_TRUE(servidor.Connect(Caminho()));
  consulta = std::make_unique<TvqSqliteQuery>(&servidor);
  EXPECT_FALSE(Desde(*marca));
  // The refusal concerns the old mark alone: the same log gives a new one and reports the delete
  // that follows.
  const auto nova = Marca();
  ASSERT_TRUE(nova);
  ASSERT_TRUE(Exec("delete from receitas_a where id = 2"));
  const auto escritas = Desde(*nova);
  ASSERT_TRUE(escritas);
  EXPECT_EQ(escritas->receitas, Ids{2});
}

}  // namespace
}  // namespace recipedb::test
