// The comparison of a recipe file's catalogue entries with the schema: what
// the schema and older writers of it create passes, anything that could run
// code of the file's own is named.
#include <gtest/gtest.h>

#include "recipedb/ConfereCatalogo.h"
#include "recipedb/EsquemaReceitas.h"

namespace recipedb::test {
namespace {

// Hands object names and CREATE statements to ConfereObjeto and reads the Excesso it returns,
// which tests false when the entry passes and otherwise carries a key in chave and details in
// argumentos. The accepting tests run the statements of EsquemaReceitas and a table of other forms
// that must pass. The refusing tests check the exact key and arguments first, then respell such
// statements and check only that they are refused. The last test gives a null statement, where the
// object's name alone decides. The tests share no state, and no database is opened: the verdict
// comes from the text.
TEST(ConfereCatalogo, EveryStatementOfTheSchemaIsItsOwn) {
  for (const QString& sql : EsquemaReceitas()) {
    // The fixed name "x" matches no name inside the statements, so a pass here rests on the
    // statement's text and not on the name passed with it.
    const Excesso excesso = ConfereObjeto(QStringLiteral("x"), sql);
    EXPECT_FALSE(excesso) << sql.left(80).toStdString() << " -> " << excesso.chave;
  }
}

// One accepted form. The nome here is a label for the failure message, not the object's name,
// which is the same for each row.
struct Entrada {
  const char* nome;
  const char* sql;
};

// The forms the engine and older writers of the schema leave in a file.
TEST(ConfereCatalogo, FormsOfOlderWritersPass) {
  // Several rows are near neighbours of refused ones, so loosening or tightening a rule tends to
  // show on one side. A signed literal such as -1 or a literal in parentheses such as (0) passes
  // as a default, while 1 + 1 does not. The trigger with three deletes passes, while a similar one
  // that fires before the delete, or has a select added, is refused.
  const Entrada entradas[] = {
      {"a column the updater added, with its default",
       "CREATE TABLE receitas_qm111 (id smallint not null, setpoint smallint not null, "
       "constraint receitas_qm111_fk foreign key (id) references receitas (id), "
       "ProgTime smallint not null DEFAULT 0)"},
      {"defaults of every plain literal",
       "CREATE TABLE t (a smallint default -1, b default +2.5, c varchar(45) DEFAULT ' ', d default NULL, "
       "e default (0), f default x'00', g default true)"},
      {"a table copied without its constraints, renamed",
       "CREATE TABLE \"receitas_qm101plus\"(id INT,setpoint INT,\"offset\" INT, x)"},
      {"odd declarations of the schema", "create table t (id smallint not null, a smallintnot null, b smallin not null)"},
      {"the header's key and a key's order", "create table receitas (id integer primary key desc, nome text, "
                                              "constraint receitas_pk primary key (id asc))"},
      {"a rack trigger from before a sub-table",
       "create trigger delete_receita_qm138 after delete on main.receitas_qm138 begin "
       "delete from receitas_qm138_presssuc where id = old.id; "
       "delete from receitas_qm138_pressdes where id = old.id; "
       "delete from receitas_qm138_cur where id = old.id; end"},
      {"an index on plain columns", "create unique index i on receitas_qm101plus (setpoint desc, id)"},
      {"the engine's statistics", "CREATE TABLE sqlite_stat1(tbl,idx,stat)"},
      {"names quoted every way", "create table [a b] (`c d` integer, \"e\"\"f\" text, 'g' int)"},
  };
  for (const Entrada& e : entradas) {
    const Excesso excesso = ConfereObjeto(QStringLiteral("objeto"), QString::fromUtf8(e.sql));
    // EXPECT, not ASSERT, lets the loop go on, so one run reports each form that is wrongly
    // refused.
    EXPECT_FALSE(excesso) << e.nome << " -> " << excesso.chave << " " << excesso.argumentos.join(' ').toStdString();
  }
}

// One refused statement with the exact answer expected. The first argument is the object's name; a
// second, where the key has one, is the column, the word that tells the kind of object, or the
// text that was not accepted.
struct Recusa {
  const char* sql;
  const char* chave;
  QStringList argumentos;
};

TEST(ConfereCatalogo, WhatCouldRunCodeIsNamed) {
  // The text reported with CLAUSULA_ALHEIA is rebuilt from words joined by single blanks, hence "+
  // 1". In a table it stops before the closing parenthesis; in an index it runs to the end, as in
  // "collate xyz )". A string that is never closed gives back the whole statement. In
  // 0x1E-CURRENT_TIME the E is a hex digit, not an exponent: the literal ends at 0x1E, and "-
  // CURRENT_TIME" is left over and reported.
  const Recusa recusas[] = {
      {"create trigger t before insert on receitas begin select raise(ignore); end", "GATILHO_ALHEIO", {"obj"}},
      {"create trigger delete_receita_qm127 after delete on main.receitas_qm127 begin "
       "delete from receitas_qm127_presssuc where id = old.id; select length(randomblob(9)); end",
       "GATILHO_ALHEIO",
       {"obj"}},
      {"create trigger delete_receita_qm127 before delete on main.receitas_qm127 begin "
       "delete from receitas_qm127_presssuc where id = old.id; end",
       "GATILHO_ALHEIO",
       {"obj"}},
      {"create table t (id smallint not null, a smallint check (a > 0))", "RESTRICAO_CHECK", {"obj"}},
      {"create table t (id smallint, constraint c check (instr(id, 'x')))", "RESTRICAO_CHECK", {"obj"}},
      {"create table t (id smallint, a smallint default (printf('%.*c', 2000000000, 'x')))",
       "PADRAO_EXPRESSAO",
       {"obj", "a"}},
      {"create table t (id smallint, a smallint default abs(1))", "PADRAO_EXPRESSAO", {"obj", "a"}},
      {"create table t (id smallint, a default 1 + 1)", "CLAUSULA_ALHEIA", {"obj", "+ 1"}},
      {"create table t (id smallint, a as (id * 2))", "COLUNA_CALCULADA", {"obj", "a"}},
      {"create table t (id smallint, \"b c\" int generated always as (id) stored)", "COLUNA_CALCULADA",
       {"obj", "b c"}},
      {"create index i on t (a + 0)", "INDICE_EXPRESSAO", {"obj"}},
      {"create index i on t (lower(a))", "INDICE_EXPRESSAO", {"obj"}},
      {"create index i on t (a) where a > 0", "INDICE_EXPRESSAO", {"obj"}},
      {"create view v as select 1", "NAO_E_TABELA", {"obj", "view"}},
      {"create temp view v as select 1", "NAO_E_TABELA", {"obj", "view"}},
      {"create /* table */ virtual table v using fts4(x)", "NAO_E_TABELA", {"obj", "virtual"}},
      {"create table t (id smallint not null on conflict ignore)", "CLAUSULA_ALHEIA", {"obj", "on conflict ignore"}},
      {"create table t (id smallint primary key on conflict replace)", "CLAUSULA_ALHEIA",
       {"obj", "on conflict replace"}},
      {"create table t (id integer primary key autoincrement)", "CLAUSULA_ALHEIA", {"obj", "autoincrement"}},
      {"create table t (id smallint unique)", "CLAUSULA_ALHEIA", {"obj", "unique"}},
      {"create table t (nome text collate nocase)", "CLAUSULA_ALHEIA", {"obj", "collate nocase"}},
      {"create table t (id smallint, constraint f foreign key (id) references r (id) on delete cascade)",
       "CLAUSULA_ALHEIA",
       {"obj", "on delete cascade"}},
      {"create table t (id smallint) without rowid", "CLAUSULA_ALHEIA", {"obj", "without rowid"}},
      {"create index i on t (a collate xyz)", "CLAUSULA_ALHEIA", {"obj", "collate xyz )"}},
      {"create unique index i on t (a collate nocase desc, b)", "CLAUSULA_ALHEIA", {"obj", "collate nocase desc , b )"}},
      {"create table t (a default (0x1E-CURRENT_TIME))", "PADRAO_EXPRESSAO", {"obj", "a"}},
      {"create table t (a default (0x1ISNULL))", "PADRAO_EXPRESSAO", {"obj", "a"}},
      {"create table t (a default 0x1E-CURRENT_TIME)", "CLAUSULA_ALHEIA", {"obj", "- CURRENT_TIME"}},
      {"create table t (a default 1e5x)", "PADRAO_EXPRESSAO", {"obj", "a"}},
      {"create table t (a text default 'never closed)", "CLAUSULA_ALHEIA",
       {"obj", "create table t (a text default 'never closed)"}},
  };
  for (const Recusa& r : recusas) {
    const Excesso excesso = ConfereObjeto(QStringLiteral("obj"), QString::fromUtf8(r.sql));
    // ASSERT ends the test at the first statement that passes, since without a refusal there is no
    // key or argument list to compare.
    ASSERT_TRUE(excesso) << r.sql;
    // Compares the characters of the key; EXPECT_EQ on two char pointers would compare addresses.
    EXPECT_STREQ(excesso.chave, r.chave) << r.sql;
    // The whole list is compared, so an extra or missing argument fails as well as a wrong one.
    EXPECT_EQ(excesso.argumentos, r.argumentos) << r.sql;
  }
}

// The same objects written as another writer may: other letter case,
// comments between the words, line breaks. Each is still refused.
TEST(ConfereCatalogo, WhatCouldRunCodeIsRefusedHoweverItIsWritten) {
  for (const char* sql : {
           "CREATE TRIGGER t AFTER INSERT ON receitas BEGIN SELECT 1; END",
           "create/**/trigger t after insert on receitas begin select 1; end",
           "create -- a note\n trigger t after insert on receitas begin select 1; end",
           "CrEaTe TeMp TrIgGeR t after insert on receitas begin select 1; end",
           "CREATE VIEW v AS SELECT 1",
           "create table t (id smallint, a smallint /* x */ CHECK (a > 0))",
           "create table t (id smallint, a smallint DEFAULT /* x */ (RANDOMBLOB(9)))",
           "create table t (id smallint, a AS\n(id * 2))",
           "CREATE INDEX i ON t (LOWER(a))",
           "create index i on t (a) /* x */ WHERE a > 0",
       }) {
    EXPECT_TRUE(ConfereObjeto(QStringLiteral("obj"), QString::fromUtf8(sql))) << sql;
  }
}

// An entry without a statement is the engine's own only for a key; any other
// (a statement stored as NULL, or one that could not be read as text) is
// refused.
TEST(ConfereCatalogo, AnEntryWithoutAStatementPassesOnlyAsTheEnginesKey) {
  // QString() is a null string, standing for an entry that has no statement text.
  EXPECT_FALSE(ConfereObjeto(QStringLiteral("sqlite_autoindex_receitas_1"), QString()));
  // Near misses of the accepted name: the bare prefix without a table and number is not enough,
  // and the prefix in capitals is refused, so letter case counts here although it does not for the
  // words of a statement.
  for (const char* nome : {"tr", "receitas", "sqlite_autoindex", "SQLITE_AUTOINDEX_receitas_1"}) {
    const Excesso excesso = ConfereObjeto(QString::fromLatin1(nome), QString());
    ASSERT_TRUE(excesso) << nome;
    // A missing statement shares its key with clauses that are not accepted; it has none of its
    // own.
    EXPECT_STREQ(excesso.chave, "CLAUSULA_ALHEIA");
  }
}

}  // namespace
}  // namespace recipedb::test
