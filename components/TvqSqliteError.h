#pragma once
#include <QString>
#include <stdexcept>

// Raised when the engine library cannot be loaded or lacks a function, and
// by the storage when a statement it must run fails; the text is the one
// shown to the user, the detail (when there is one) the statement and the
// engine's message.
class TvqSqliteError : public std::runtime_error {
 public:
  explicit TvqSqliteError(const QString& text, const QString& detail = {})
      : std::runtime_error(text.toStdString()), text_(text), detail_(detail) {}
  const QString& text() const { return text_; }
  const QString& detail() const { return detail_; }

 private:
  QString text_;
  QString detail_;
};
