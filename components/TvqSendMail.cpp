/*
 * Joins address lists into one line, splits such a line again, and passes log texts and steps to
 * the callbacks assigned. An event without a callback is dropped. The list functions use no
 * component state; a list entry with an unquoted separator is cut there on the way back.
 */
#include "components/TvqSendMail.h"

namespace {

constexpr std::uint16_t kSmtpPort = 25;

bool isSeparator(QChar c) {
  return c == u',' || c == u';';
}

// Blanks and control characters.
bool isTrimmed(QChar c) {
  return c.unicode() <= 0x20;
}

QString trimmedPiece(QStringView piece) {
  qsizetype first = 0, last = piece.size();
  while (first < last && isTrimmed(piece[first])) ++first;
  while (last > first && isTrimmed(piece[last - 1])) --last;
  return piece.mid(first, last - first).toString();
}

}  // namespace

TvqSendMail::TvqSendMail(QObject* owner) : QObject(owner) {
  smtpInfo_.Port = kSmtpPort;
}

void TvqSendMail::DoLogMessage(const QString& text) {
  if (OnLogMessage) OnLogMessage(this, text);
}

void TvqSendMail::DoStep(const TvqStep& step) {
  if (OnStep) OnStep(this, step);
}

QString ListToString(const QStringList& list, QChar separator) {
  QString text;
  for (const QString& line : list) text += separator + QStringLiteral(" ") + line;
  return text.mid(2);
}

int StringToList(const QString& text, QStringList& list) {
  const qsizetype n = text.size();
  // Positions count from 1, as the scan's rules are written.
  auto at = [&text](qsizetype i) { return text[i - 1]; };
  auto isQuote = [&](qsizetype i) { return at(i) == u'"' && (i == 1 || at(i - 1) != u'\\'); };
  int count = 0;
  qsizetype b = 1;
  while (b <= n) {
    if (at(b) == u' ') {
      ++b;
      continue;
    }
    qsizetype c = b;
    for (;;) {
      // Here c ends on the closing quote, or at n + 1 when there is none: the rest is then one
      // piece, separators included.
      if (c <= n && isQuote(c)) {
        ++c;
        while (c <= n && !isQuote(c)) ++c;
      }
      if (c >= n || isSeparator(at(c))) break;
      ++c;
    }
    // The scan also stops at the last character, which belongs to the piece unless it is a
    // separator: "a;b" gives "a" with c = 2, then "b" with c = n = 3.
    const bool atSeparator = c <= n && isSeparator(at(c));
    const QString piece = trimmedPiece(QStringView(text).mid(b - 1, atSeparator ? c - b : n - b + 1));
    if (!piece.isEmpty()) {
      list.append(piece);
      ++count;
    }
    b = c + 1;
  }
  return count;
}
