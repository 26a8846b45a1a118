#pragma once
#include <QString>
#include <QStringList>

namespace recipedb {

// The recipe table that holds the recipes of a model code (and firmware version,
// -1 for none), spelt as the delete names it; empty for a code without a table.
QString TabelaDoModelo(int modelo, int versao);

// Every table that holds rows of a recipe of the model code (and firmware
// version), in the order a delete takes them: a rack's sub-tables before its
// main table. Empty for a code without a table.
QStringList TabelasDaReceita(int modelo, int versao);

// Whether the table holds the recipes of the model code, at some firmware
// version; table names are compared as the engine compares them.
bool TabelaDoModeloEm(int modelo, const char* tabela);

}  // namespace recipedb
