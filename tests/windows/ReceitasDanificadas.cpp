/*
 * Fills a recipe database with known rows and lists the SQL that damages it, one fault a case.
 * GravaReceitasBase stores the rows through ClManipulaDadosRec; Danifica runs a case's statements
 * on the file over a raw sqlite3 connection. The lists share one shape: statements, the recipe
 * concerned and fragments of the expected message. The statements find their rows by the names and
 * numbers stored here, so a change to the base recipes has to be carried into the lists.
 */
#include "tests/windows/ReceitasDanificadas.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>

#include "catalogue/ImagemReceita.h"
#include "recipedb/ClManipulaDadosRec.h"

namespace exchange::test {

// ASSERT_TRUE needs a void function and leaves it with a plain return: a failed save skips the
// later ones, but the caller runs on unless it checks for a fatal failure itself.
void GravaReceitasBase(ClManipulaDadosRec& db) {
  // make_unique value-initialises the image, so plain fields without an initialiser or constructor
  // of their own start at zero, not at random values.
  auto imagem = std::make_unique<ImagemReceita>();
  DadosRec_qm101plus um;
  um.modelo = 2;
  um.setpoint = 12;
  um.offset = 3;
  ASSERT_TRUE(db.Salva_qm101plus("um", 0, um)) << db.GetErro().toStdString();
  imagem->qm127.modelo = 45;
  // The rack's layout has to keep a suction row with numPress 2 and a single curve row. Cases in
  // Danos delete or renumber exactly these, and an SQL statement whose WHERE matches nothing still
  // succeeds, leaving the file undamaged.
  imagem->qm127.DigMode1 = 4;
  imagem->qm127.tipo = 0x04;
  ASSERT_TRUE(db.Salva_qm127("rack", 0, imagem->qm127)) << db.GetErro().toStdString();
  imagem->qm146_VersaoAcima2.tipo = 0x31;
  imagem->qm146_VersaoAcima2.Offset = -7;
  // The name is the key by which a case in Danos sets this header's versao to 1; the message
  // expected there holds both 1 and 3.
  ASSERT_TRUE(db.Salva_qm146_VersaoAcima2("v3", 0, imagem->qm146_VersaoAcima2)) << db.GetErro().toStdString();
  imagem->qm105.modelo = 20;
  imagem->qm105.setpoint = 100;
  ASSERT_TRUE(db.Salva_qm105("vinte", 0, imagem->qm105)) << db.GetErro().toStdString();
}

namespace {

// The table again without its constraints, so that it can hold NULL and
// repeated rows.
#define SEM_RESTRICOES(t) \
  "create table semRestricoes as select * from " t, "drop table " t, "alter table semRestricoes rename to " t

// The header table as a virtual table holding the same rows.
#define VIRTUAL_RECEITAS                                                          \
  "alter table receitas rename to cabecalhos",                                    \
      "create virtual table receitas using fts4(id, nome, modelo, tipo, versao)", \
      "insert into receitas select id, nome, modelo, tipo, versao from cabecalhos"

}  // namespace

// Each value is chosen to survive SQLite's column affinity: in a smallint column '12abc' stays
// text and 1.5 stays a real, while 32768 is one above the largest signed 16-bit number, 32767.
// Sizes double through hex(): zeroblob(50000) gives a name of 100000 characters,
// zeroblob(20000000) a text of 40000000. In the computed versao that length is multiplied by 0, so
// model 71 still reads 3 and the others NULL; only the cost of reading changes.
const std::vector<Dano>& Danos() {
  // Built on the first call, so the list is complete even for a caller that runs during static
  // initialisation. SEM_RESTRICOES and VIRTUAL_RECEITAS expand to several entries of `comandos`,
  // run in order; they join string literals, so the table name must be a literal. The copy made by
  // SEM_RESTRICOES also lacks the old table's triggers and indexes, which go with the drop.
  static const std::vector<Dano> danos = {
      {"a number beyond 16 bits",
       {"update receitas_qm101plus set setpoint = 70000"},
       "um",
       {"setpoint", "70000"},
       true},
      {"a number just beyond 16 bits",
       {"update receitas_qm101plus set setpoint = 32768"},
       "um",
       {"setpoint", "32768"},
       true},
      {"an empty text", {"update receitas_qm101plus set offset = ''"}, "um", {"offset", "''"}, true},
      {"a blob", {"update receitas_qm101plus set setpoint = x'00ff'"}, "um", {"setpoint", "BLOB"}, true},
      {"a text", {"update receitas_qm101plus set setpoint = '12abc'"}, "um", {"setpoint", "'12abc'"}, true},
      {"a fraction", {"update receitas_qm101plus set setpoint = 1.5"}, "um", {"setpoint", "1.5"}, true},
      {"NULL",
       {SEM_RESTRICOES("receitas_qm101plus"), "update receitas_qm101plus set setpoint = NULL"},
       "um",
       {"setpoint", "NULL"},
       true},
      {"a missing column",
       {"alter table receitas_qm101plus drop column offset"},
       "um",
       {"offset", "receitas_qm101plus"},
       true},
      {"a renamed column",
       {"alter table receitas_qm101plus rename column setpoint to setponto"},
       "um",
       {"setpoint", "receitas_qm101plus"},
       true},
      {"two rows of one recipe",
       {SEM_RESTRICOES("receitas_qm101plus"),
        "insert into receitas_qm101plus select * from receitas_qm101plus"},
       "um",
       {"receitas_qm101plus"},
       true},
      {"no discharge row",
       {"delete from receitas_qm127_pressdes"},
       "rack",
       {"receitas_qm127_pressdes"},
       true},
      {"a suction row missing",
       {"delete from receitas_qm127_presssuc where numPress = 2"},
       "rack",
       {"receitas_qm127_presssuc"},
       true},
      {"no curve row", {"delete from receitas_qm127_cur"}, "rack", {"receitas_qm127_cur"}, true},
      {"a damaged circuit number",
       {"update receitas_qm127_presssuc set numPress = 9 where numPress = 2"},
       "rack",
       {"receitas_qm127_presssuc"},
       true},
      {"a damaged curve number",
       {"update receitas_qm127_cur set numCurva = 'x'"},
       "rack",
       {"receitas_qm127_cur"},
       true},
      {"a curve row the layout does not use",
       {"create temp table c as select * from receitas_qm127_cur", "update c set numCurva = 2",
        "insert into receitas_qm127_cur select * from c"},
       "rack",
       {"receitas_qm127_cur"},
       true},
      {"a type beyond its byte",
       {"update receitas set tipo = 300 where nome = 'rack'"},
       "rack",
       {"Tipo", "300"},
       true},
      {"a header whose version selects the other generation",
       {"update receitas set versao = 1 where nome = 'v3'"},
       "v3",
       {"1", "3"},
       false},
      {"a header without its row", {"delete from receitas_qm105"}, "vinte", {"receitas_qm105"}, true},
      {"a header table that is a virtual table", {VIRTUAL_RECEITAS}, nullptr, {"receitas", "virtual"}, false},
      {"a header table that is a virtual table whose statement holds a comment",
       {VIRTUAL_RECEITAS, "pragma writable_schema = 1",
        "update sqlite_master set sql = "
        "'CREATE /**/ VIRTUAL TABLE receitas USING fts4(id, nome, modelo, tipo, versao)' "
        "where name = 'receitas'"},
       nullptr,
       {"receitas", "virtual"},
       false},
      {"a header column computed at each read, building 40 MB",
       {"alter table receitas rename to antiga",
        "create table receitas (id integer primary key, nome varchar(20), modelo integer, tipo integer, "
        "versao integer generated always as (case when modelo = 71 then 3 end + "
        "0 * length(hex(zeroblob(20000000)))))",
        "insert into receitas (id, nome, modelo, tipo) select id, nome, modelo, tipo from antiga",
        "drop table antiga"},
       nullptr,
       {"versao", "calculada"},
       false},
      {"a header name of 100 KB",
       {"update receitas set nome = hex(zeroblob(50000)) where nome = 'um'"},
       nullptr,
       {"arquivo de receitas", "excede os limites"},
       false},
      {"a header table that is an endless recursive view",
       {"alter table receitas rename to cabecalhos",
        "create view receitas as with recursive c(id, nome, modelo, tipo, versao) as "
        "(select 1, 'x', 2, 0, 1 union all select id + 1, 'x', 2, 0, 1 from c) select * from c"},
       nullptr,
       {"receitas", "view"},
       false},
      {"a recipe table that is a view",
       {"alter table receitas_qm101plus rename to antiga",
        "create view receitas_qm101plus as select * from antiga"},
       nullptr,
       {"receitas_qm101plus", "view"},
       false},
  };
  return danos;
}

// `trechos` is empty throughout, as no message is expected. Dropping Est_OnErro and adding it
// again puts the column last in the table, and its non-null default is what lets SQLite add a NOT
// NULL column to a table with rows. The trigger case drops delete_receita_qm138 first because the
// name must be free; the drop fails if the base schema has no such trigger.
const std::vector<Dano>& Tolerados() {
  static const std::vector<Dano> tolerados = {
      {"a column the updater adds, missing",
       {"alter table receitas_qm105 drop column Est_OnErro"},
       "vinte",
       {},
       true},
      {"a column the updater adds, NULL",
       {SEM_RESTRICOES("receitas_qm105"), "update receitas_qm105 set Est_OnErro = NULL"},
       "vinte",
       {},
       true},
      {"no version in the header", {"update receitas set versao = NULL where nome = 'um'"}, "um", {}, true},
      {"a column the updater adds, added by it with its default",
       {"alter table receitas_qm105 drop column Est_OnErro",
        "alter table receitas_qm105 add Est_OnErro smallint not null default 0"},
       "vinte",
       {},
       true},
      {"a rack trigger from before a sub-table, and a plain index",
       {"drop trigger delete_receita_qm138",
        "create trigger delete_receita_qm138 after delete on main.receitas_qm138 begin "
        "delete from receitas_qm138_presssuc where id = old.id; "
        "delete from receitas_qm138_pressdes where id = old.id; "
        "delete from receitas_qm138_cur where id = old.id; end",
        "create index por_nome on receitas (nome)"},
       "vinte",
       {},
       true},
  };
  return tolerados;
}

// Every case refuses the whole file, so `receita` is null throughout. The conditions are harmless
// in outcome: printf('%.*c', 100, 'x') gives 100 characters, so the CHECK holds and the partial
// index covers every row; the object's presence is what counts. Two cases edit sqlite_master with
// replace(), which changes nothing, without an error, unless the stored statement holds the
// searched text exactly. The column `extra` starts with a constant default because ALTER TABLE
// does not add one with an expression to a table with rows.
const std::vector<Dano>& ObjetosAlheios() {
  static const std::vector<Dano> objetos = {
      {"a trigger that drops every new header",
       {"create trigger ignora before insert on receitas begin select raise(ignore); end"},
       nullptr,
       {"gatilho ignora"},
       false},
      {"a trigger that changes a stored value",
       {"create trigger zera after insert on receitas_qm101plus begin "
        "update receitas_qm101plus set setpoint = 0 where id = new.id; end"},
       nullptr,
       {"gatilho zera"},
       false},
      {"a trigger of costly calls on a table no recipe uses",
       {"create table notas (texto text)",
        "create trigger caro after insert on notas begin select trim(hex(zeroblob(30000)), 'abc'); end"},
       nullptr,
       {"gatilho caro"},
       false},
      {"a CHECK constraint on a recipe table",
       {"pragma writable_schema = 1",
        "update sqlite_master set sql = replace(sql, 'setpoint smallint not null', "
        "'setpoint smallint not null check (length(printf(''%.*c'', 100, ''x'')) > 0)') "
        "where name = 'receitas_qm101plus'"},
       nullptr,
       {"tabela receitas_qm101plus", "CHECK"},
       false},
      {"a column whose default is an expression",
       {"alter table receitas_qm101plus add column extra smallint default 0", "pragma writable_schema = 1",
        "update sqlite_master set sql = replace(sql, 'extra smallint default 0', "
        "'extra smallint default (length(printf(''%.*c'', 100, ''x'')))') where name = 'receitas_qm101plus'"},
       nullptr,
       {"coluna extra", "receitas_qm101plus", "expressão"},
       false},
      {"an index on an expression",
       {"create index caro on receitas_qm101plus (setpoint + length(printf('%.*c', 100, 'x')))"},
       nullptr,
       {"índice caro"},
       false},
      {"an index with a WHERE",
       {"create index parcial on receitas_qm101plus (setpoint) where length(printf('%.*c', 100, 'x')) > 0"},
       nullptr,
       {"índice parcial"},
       false},
      {"a view", {"create view vista as select * from receitas"}, nullptr, {"vista", "view"}, false},
      {"a virtual table", {"create virtual table busca using fts4(texto)"}, nullptr, {"busca", "virtual"}, false},
      {"a computed column",
       {"alter table receitas_qm101plus add column dobro as (setpoint * 2)"},
       nullptr,
       {"coluna dobro", "calculada"},
       false},
  };
  return objetos;
}

// All statements of a case share one connection, since writable_schema and temporary tables last
// only as long as it does. A schema text edited in sqlite_master is parsed when the file is next
// opened. Each statement commits by itself, so a failure midway leaves the earlier ones in the
// file.
void Danifica(const QString& caminho, const std::vector<const char*>& comandos) {
  sqlite3* db = nullptr;
  // sqlite3_open creates a file that does not exist, so a wrong path shows only at the first
  // statement that needs a table.
  ASSERT_EQ(sqlite3_open(caminho.toUtf8().constData(), &db), SQLITE_OK);
  // Closes the connection on every way out from here, a failed assertion included.
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> fecha(db, sqlite3_close);
  for (const char* comando : comandos) {
    char* erro = nullptr;
    const int rc = sqlite3_exec(db, comando, nullptr, nullptr, &erro);
    // Copied before the buffer is freed, and freed before the assertion, which may return; `erro`
    // stays null on success.
    const std::string texto = erro ? erro : "";
    sqlite3_free(erro);
    ASSERT_EQ(rc, SQLITE_OK) << comando << ": " << texto;
  }
}

}  // namespace exchange::test
