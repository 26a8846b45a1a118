/*
 * Fills the two descriptions, which differ only in the table's name, and joins names into SQL
 * unquoted, so each must be a plain identifier.
 */
#include "components/TvqSqliteStoreTable.h"

TvqSqliteStoreTable TvqSqliteStoreTable::Registers() {
  return {"REGISTERS", "SUBPATH", "FIELD", "VALUE"};
}

TvqSqliteStoreTable TvqSqliteStoreTable::RegistersBlob() {
  return {"REGISTERS_BLOB", "SUBPATH", "FIELD", "VALUE"};
}

QString TvqSqliteStoreTable::CreateStatement() const {
  return "CREATE TABLE " + TableName + " (" + FieldSubPath + " varchar(64), " + FieldPath + " varchar(64), " +
         FieldValue + " varchar(500));";
}
