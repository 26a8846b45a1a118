/*
 * Walks the format once from left to right, taking a quoted literal, an am/pm mark, a run of one
 * repeated letter or a single other character at each step, and appends Qt's counterpart. Letters
 * match in either case. The one thing remembered between steps is whether the last field was an
 * hour, which decides what m means.
 */
#include "components/visual/DateTimeFormatText.h"

#include <algorithm>

namespace {

struct Scanner {
  const QString& text;
  qsizetype at = 0;

  bool done() const { return at >= text.size(); }
  QChar lower() const { return text[at].toLower(); }
  bool startsWith(const char* word) const {
    return text.mid(at).startsWith(QLatin1String(word), Qt::CaseInsensitive);
  }
  // How many times c repeats from here, ignoring case.
  int run(QChar c) const {
    int n = 0;
    while (at + n < text.size() && text[at + n].toLower() == c) ++n;
    return n;
  }
};

// An empty literal is dropped because Qt would read two quotes side by side as one quote
// character.
void quoted(QString& out, const QString& literal) {
  if (literal.isEmpty()) return;
  QString escaped = literal;
  escaped.replace(u'\'', QStringLiteral("''"));
  out += QChar(u'\'') + escaped + QChar(u'\'');
}

}  // namespace

QString qtDateTimeFormat(const QString& format) {
  QString out;
  Scanner in{format};
  // Only take changes this, so the colon in "hh:mm" leaves it set and mm stays minutes, while in
  // "dd/mm" it becomes MM.
  bool afterHour = false;
  while (!in.done()) {
    const QChar c = in.lower();
    if (c == u'"' || c == u'\'') {
      const qsizetype end = format.indexOf(format[in.at], in.at + 1);
      // A quote that is never closed runs to the end; at then passes the size by one, which done()
      // allows for.
      const qsizetype stop = end < 0 ? format.size() : end;
      quoted(out, format.mid(in.at + 1, stop - in.at - 1));
      in.at = stop + 1;
      continue;
    }
    // Has to come before the runs of letters, where the a would end up as a quoted literal.
    if (in.startsWith("am/pm") || in.startsWith("a/p") || in.startsWith("ampm")) {
      const bool upper = format[in.at].isUpper();
      out += upper ? QStringLiteral("AP") : QStringLiteral("ap");
      in.at += in.startsWith("am/pm") ? 5 : in.startsWith("ampm") ? 4 : 3;
      continue;
    }
    const int n = in.run(c);
    auto take = [&](const QString& qt, bool hour) {
      out += qt;
      in.at += n;
      afterHour = hour;
    };
    if (c == u'y') {
      take(n >= 3 ? QStringLiteral("yyyy") : QStringLiteral("yy"), false);
    } else if (c == u'd') {
      take(QString(std::min(n, 4), u'd'), false);
    } else if (c == u'm' && n <= 2 && afterHour) {
      // Three or more m's are a month even after an hour, as the test above takes two at most.
      take(QString(n, u'm'), false);
    } else if (c == u'm') {
      take(QString(std::min(n, 4), u'M'), false);
    } else if (c == u'h') {
      take(QString(std::min(n, 2), u'h'), true);
    } else if (c == u'n') {
      take(QString(std::min(n, 2), u'm'), false);
    } else if (c == u's') {
      take(QString(std::min(n, 2), u's'), false);
    } else if (c == u'z') {
      take(n >= 3 ? QStringLiteral("zzz") : QStringLiteral("z"), false);
    } else if (format[in.at].isLetter()) {
      quoted(out, format.mid(in.at, n));
      in.at += n;
    } else {
      out += format[in.at];
      ++in.at;
    }
  }
  return out;
}
