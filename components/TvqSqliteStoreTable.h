#pragma once
#include <QString>

// The names of one table of the key/value storage and of its three columns.
// Empty when made; the storage fills its two descriptions.
class TvqSqliteStoreTable {
 public:
  QString TableName;
  QString FieldSubPath;
  QString FieldPath;
  QString FieldValue;

  // The storage's text table and blob table.
  static TvqSqliteStoreTable Registers();
  static TvqSqliteStoreTable RegistersBlob();

  // CREATE TABLE T (SP varchar(64), FP varchar(64), V varchar(500));
  QString CreateStatement() const;
};
