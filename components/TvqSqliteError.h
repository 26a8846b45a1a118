#pragma once
#include <QString>
#include <stdexcept>

// Raised when the engine library cannot be loaded or lacks a function; the
// text is the one shown to the user.
class TvqSqliteError : public std::runtime_error {
 public:
  explicit TvqSqliteError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
  const QString& text() const { return text_; }

 private:
  QString text_;
};
