/*
 * Builds one SQL statement from pieces of text. A start method sets the kind and empties the
 * parts, the additions then grow the column, value and condition lists, and GetSql joins the lists
 * that the kind uses. Table names, columns, operators and connectors go in exactly as given; only
 * text values are quoted.
 */
#include "components/TvqCreateSql.h"

namespace {

// Takes a copy because replace works in place: O'Brien becomes 'O''Brien'.
QString quoted(QString value) {
  return '\'' + value.replace('\'', QStringLiteral("''")) + '\'';
}

void appendListed(QString& list, const QString& entry) {
  if (!list.isEmpty()) list += QStringLiteral(", ");
  list += entry;
}

}  // namespace

// Each start empties every part: the parts its form does not use would be
// ignored anyway.
void TvqCreateSql::start(Kind kind, const QString& statement) {
  kind_ = kind;
  statement_ = statement;
  columns_.clear();
  values_.clear();
  where_.clear();
  // Frees the stream list, so a pointer from GetParams holds only until the next start.
  ClearParams();
}

void TvqCreateSql::Select(const QString& table) {
  start(KindSelect, table);
}
void TvqCreateSql::Insert(const QString& table) {
  start(KindInsert, "Insert into " + table);
}
void TvqCreateSql::Update(const QString& table) {
  start(KindUpdate, "Update " + table);
}
void TvqCreateSql::Delete(const QString& table) {
  start(KindDelete, "Delete from " + table);
}

void TvqCreateSql::AddField(const QString& column) {
  appendListed(columns_, column);
}

// An insert keeps names and values in two lists that must grow together, while an update puts
// column=literal into columns_ alone.
void TvqCreateSql::addLiteral(const QString& column, const QString& literal) {
  if (kind_ == KindInsert) {
    appendListed(columns_, column);
    appendListed(values_, literal);
  } else if (kind_ == KindUpdate) {
    appendListed(columns_, column + '=' + literal);
  }
}

void TvqCreateSql::AddValue(const QString& column, const QString& value) {
  addLiteral(column, quoted(value));
}

void TvqCreateSql::AddIntValue(const QString& column, std::int32_t value) {
  addLiteral(column, QString::number(value));
}

void TvqCreateSql::AddParam(const QString& column, QIODevice* stream) {
  // The mark goes in unquoted, as a quoted one would be plain text. In an insert or update the
  // streams follow the order of the marks.
  addLiteral(column, QStringLiteral("?"));
  if (!params_) params_ = std::make_unique<TvqStreamList>();
  params_->append(stream);
}

void TvqCreateSql::addConditionLiteral(const QString& connector, const QString& column, const QString& op,
                                       const QString& literal) {
  // The first condition comes with an empty connector, later ones with a word such as "and":
  // a='x', then b>3, gives " where a='x' and b>3". No blanks are put around op, so an operator
  // that is a word must bring its own.
  if (where_.isEmpty()) where_ = QStringLiteral(" where ");
  if (!connector.isEmpty()) where_ += ' ' + connector + ' ';
  where_ += column + op + literal;
}

void TvqCreateSql::Where(const QString& column, const QString& op, const QString& value) {
  AddCondition({}, column, op, value);
}

void TvqCreateSql::WhereInt(const QString& column, const QString& op, std::int64_t value) {
  AddIntCondition({}, column, op, value);
}

void TvqCreateSql::AddCondition(const QString& connector, const QString& column, const QString& op,
                                const QString& value) {
  addConditionLiteral(connector, column, op, quoted(value));
}

void TvqCreateSql::AddIntCondition(const QString& connector, const QString& column, const QString& op,
                                   std::int64_t value) {
  addConditionLiteral(connector, column, op, QString::number(value));
}

QString TvqCreateSql::GetSql() {
  switch (kind_) {
    case KindSelect:
      // For a select, statement_ holds just the table name until here.
      statement_ =
          "Select " + (columns_.isEmpty() ? QStringLiteral("*") : columns_) + " from " + statement_ + where_;
      break;
    case KindInsert:
      statement_ += " (" + columns_ + ") values (" + values_ + ")";
      break;
    case KindUpdate:
      statement_ += " set " + columns_ + where_;
      break;
    default:
      // Only a delete gets here; without a condition it covers the whole table, as does an update.
      statement_ += where_;
      break;
  }
  statement_ += ';';
  return statement_;
}
