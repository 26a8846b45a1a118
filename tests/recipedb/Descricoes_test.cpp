// The save and load descriptions checked against the schema: two transcriptions
// of the same tables that must agree.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "recipedb/EsquemaReceitas.h"
#include "recipedb/Tabelas2a61.h"
#include "recipedb/Tabelas62a118.h"
#include "recipedb/TabelasApaga.h"

namespace recipedb {
namespace {

std::vector<const TableDescription*> TodasDescricoes() {
  std::vector<const TableDescription*> all = Descricoes2a61();
  for (const TableDescription* d : Descricoes62a118()) all.push_back(d);
  return all;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return lower;
}

TEST(Descricoes, EveryDescribedTableExistsInTheSchema) {
  for (const TableDescription* d : TodasDescricoes()) {
    SCOPED_TRACE(d->table);
    ASSERT_NE(FindRecipeTable(d->table), nullptr);
    for (const char* spelling : {d->InsertTable(), d->DeleteTable(), d->SelectTable()}) {
      EXPECT_TRUE(SameSqlName(spelling, d->table)) << spelling;
    }
  }
}

// Each description with its table in the schema (descriptions without one are
// reported by the test above).
std::vector<std::pair<const TableDescription*, const SchemaTable*>> ComEsquema() {
  std::vector<std::pair<const TableDescription*, const SchemaTable*>> pairs;
  for (const TableDescription* d : TodasDescricoes()) {
    if (const SchemaTable* schema = FindRecipeTable(d->table)) pairs.emplace_back(d, schema);
  }
  return pairs;
}

// The engine ignores blanks after a column name in an insert.
std::string SemBrancos(const char* name) {
  std::string text = name;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Every column that a save writes exists in its table; none is written twice.
TEST(Descricoes, EveryWrittenColumnExistsOnce) {
  for (const auto& [d, schema] : ComEsquema()) {
    std::set<std::string> written;
    for (const RecordColumn& c : d->columns) {
      if (!c.saveName) continue;
      const std::string name = SemBrancos(c.saveName);
      EXPECT_GE(schema->ColumnIndex(name), 0) << d->table << "." << name;
      EXPECT_TRUE(written.insert(Lower(name)).second) << d->table << "." << name << " written twice";
    }
  }
}

// A column the save leaves out must accept NULL.
TEST(Descricoes, EveryNotNullColumnIsWritten) {
  for (const auto& [d, schema] : ComEsquema()) {
    std::set<std::string> written;
    for (const RecordColumn& c : d->columns) {
      if (c.saveName) written.insert(Lower(SemBrancos(c.saveName)));
    }
    for (const SchemaColumn& column : schema->columns) {
      const std::string decl = column.declaration ? column.declaration : "smallint not null";
      const bool notNull = decl == "not null" || decl.find(" not null") != std::string::npos;
      EXPECT_TRUE(!notNull || written.count(Lower(column.name))) << d->table << "." << column.name;
    }
  }
}

// Every column a load reads under a name without blanks exists in the table.
TEST(Descricoes, EveryReadColumnExists) {
  for (const auto& [d, schema] : ComEsquema()) {
    for (const RecordColumn& c : d->columns) {
      if (c.loadName && SemBrancos(c.loadName) == c.loadName) {
        EXPECT_GE(schema->ColumnIndex(c.loadName), 0) << d->table << "." << c.loadName;
      }
    }
  }
}

TEST(Descricoes, ModelTwoRecordHoldsItsColumnsInReverseSchemaOrder) {
  const SchemaTable* schema = FindRecipeTable("receitas_qm101plus");
  ASSERT_EQ(kColunas_qm101plus.size(), schema->columns.size());
  for (std::size_t i = 0; i < kColunas_qm101plus.size(); ++i) {
    EXPECT_STREQ(kColunas_qm101plus[i].saveName, schema->columns[schema->columns.size() - 1 - i].name);
  }
  EXPECT_LT(offsetof(DadosRec_qm101plus, offset), offsetof(DadosRec_qm101plus, setpoint));
}

// The delete's table map names only tables of the schema, and reaches every main
// table (the rack sub-tables go by trigger).
TEST(TabelasApaga, MapNamesTablesOfTheSchema) {
  std::set<std::string> reached;
  for (int modelo = -1; modelo <= 120; ++modelo) {
    for (int versao : {-1, 0, 1, 2, 3, 4, 7, 8, 9, 10, 15}) {
      const QString table = TabelaDoModelo(modelo, versao);
      if (table.isEmpty()) continue;
      const SchemaTable* schema = FindRecipeTable(table.toStdString());
      ASSERT_NE(schema, nullptr) << table.toStdString();
      reached.insert(schema->name);
    }
  }
  for (const SchemaTable& t : RecipeTables()) {
    const std::string name = t.name;
    const bool sub =
        name.find("_press") != std::string::npos || name.ends_with("_cur") || name.ends_with("_termostat");
    EXPECT_EQ(reached.count(name), sub ? 0u : 1u) << name;
  }
}

// A save of a new recipe refuses a model code that is not one of its table's
// codes: the constant codes of the descriptions must all pass, each in the
// table that the delete's map gives it.
TEST(TabelasApaga, EveryConstantModelOfADescriptionBelongsToItsTable) {
  for (const TableDescription* d : TodasDescricoes()) {
    if (d->modelOffset != kNoMember) continue;
    EXPECT_TRUE(TabelaDoModeloEm(d->model, d->table)) << d->table << " " << d->model;
  }
}

struct CasoTabelaDoModelo {
  int modelo;
  const char* table;
  bool pertence;
};

TEST(TabelasApaga, ModelBelongsToTheTablesOfItsVersions) {
  const CasoTabelaDoModelo casos[] = {
      {10, "receitas_qm105", true},      {21, "RECEITAS_QM105", true},      {12, "receitas_qm105", false},
      {0, "receitas_qm105", false},      {53, "receitas_qm103super", true}, {84, "receitas_qm155", true},
      {84, "receitas_qm155v4", true},    {85, "receitas_qm155v4", false},   {45, "receitas_qm127", true},
      {45, "receitas_qm127_cur", false}, {-1, "receitas_qm101plus", false},
  };
  for (const CasoTabelaDoModelo& c : casos) {
    EXPECT_EQ(TabelaDoModeloEm(c.modelo, c.table), c.pertence) << c.modelo << " " << c.table;
  }
}

struct CasoApaga {
  int modelo;
  int versao;
  const char* table;
};

TEST(TabelasApaga, ChoosesByModelAndVersion) {
  const CasoApaga casos[] = {
      {2, -1, "receitas_qm101plus"},
      {53, -1, "receitas_qm103super"},
      {14, -1, "receitas_QM107plus"},
      {75, 4, "receitas_qm148v4"},
      {75, 3, "receitas_qm148"},
      {75, -1, "receitas_qm148"},
      {80, 8, "receitas_qm153v8"},
      {80, 7, "receitas_qm153"},
      {84, 2, "receitas_qm155v4"},
      {85, 1, "receitas_qm156"},
      {90, 4, "receitas_qm160_v4"},
      {113, 4, "receitas_qm169logv4"},
      {113, 3, "receitas_qm169log"},
      {4, -1, ""},
      {0, -1, ""},
      {119, -1, ""},
      {-3, -1, ""},
  };
  for (const CasoApaga& c : casos) {
    EXPECT_EQ(TabelaDoModelo(c.modelo, c.versao), c.table) << c.modelo << " v" << c.versao;
  }
}

}  // namespace
}  // namespace recipedb
