#pragma once
#include <QString>
#include <cstdint>
#include <memory>

#include "components/TvqSqliteQuery.h"

// Assembles the text of one SQL statement at a time: one start (Select,
// Insert, Update, Delete), any number of additions, then one GetSql. Text
// values are written as literals with every quote doubled, integers plain;
// blobs travel as "?" parameters whose streams GetParams hands to
// TvqSqliteQuery::ExecParams. Texts are QString.
class TvqCreateSql {
 public:
  enum Kind : unsigned { KindSelect = 0, KindInsert = 1, KindUpdate = 2, KindDelete = 3 };

  void Select(const QString& table);
  void Insert(const QString& table);
  void Update(const QString& table);
  void Delete(const QString& table);

  void AddField(const QString& column);
  void AddValue(const QString& column, const QString& value);
  void AddIntValue(const QString& column, std::int32_t value);
  // The stream stays the caller's; it is bound when the statement runs.
  void AddParam(const QString& column, QIODevice* stream);

  void Where(const QString& column, const QString& op, const QString& value);
  void WhereInt(const QString& column, const QString& op, std::int64_t value);
  void AddCondition(const QString& connector, const QString& column, const QString& op, const QString& value);
  void AddIntCondition(const QString& connector, const QString& column, const QString& op,
                       std::int64_t value);

  // Finishes the statement and returns it; take it once per start.
  QString GetSql();
  // The blob streams in the order they were added; nullptr when none.
  const TvqStreamList* GetParams() const { return params_.get(); }
  void ClearParams() { params_.reset(); }

  unsigned GetKind() const { return kind_; }

 private:
  void start(Kind kind, const QString& statement);
  void addLiteral(const QString& column, const QString& literal);
  void addConditionLiteral(const QString& connector, const QString& column, const QString& op,
                           const QString& literal);

  unsigned kind_ = KindSelect;
  QString statement_;
  QString columns_;
  QString values_;
  QString where_;
  std::unique_ptr<TvqStreamList> params_;
};
