#pragma once
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <cstddef>
#include <functional>
#include <mutex>
#include <set>
#include <string>

class QObject;
class QEvent;

namespace platform {

// One report of an exception that reached the edge of the event loop.
struct CrashReport {
  QString exceptionClass;
  QString message;                        // as the box shows it
  QObject* related = nullptr;             // the object whose event was being handled
  QMap<QString, QString> texts;           // texts of the box, by key
  QList<QPair<QString, QString>> fields;  // header fields of the report, in order
  QString stack;

  void AddField(const QString& name, const QString& value) { fields.append({name, value}); }
};

// Our crash reporter: exceptions caught at the event loop's edge and fatal
// signals become reports appended to one file, kept under a size limit.
class CrashReporter {
 public:
  static CrashReporter& instance();

  // Opens the report file for appending; the signal handlers write to this
  // descriptor, so it stays open until another file is set.
  bool setReportFile(const std::string& path);
  std::string reportFile() const;
  void setLimit(std::size_t bytes);
  std::size_t limit() const { return limit_; }
  void setAutoActionDelay(int seconds) { autoActionDelay_ = seconds; }
  int autoActionDelay() const { return autoActionDelay_; }

  // Adapts a report before it is written: texts, message, further fields.
  using Handler = std::function<void(CrashReport&)>;
  void setExceptionHandler(Handler handler);
  // Shows a written report to the user; none set: nothing is shown.
  void setPresenter(Handler presenter);

  // Reports the exception in flight; call only inside a catch block.
  void reportCurrentException(QObject* related);
  // Runs the handler, writes the report and shows it. An exception class and
  // message already reported from the same object are not reported again.
  void report(CrashReport report);

  // Text that a fatal signal's report carries besides the signal and stack;
  // kept in a fixed buffer that the signal handler may read.
  void setFatalText(const std::string& text);
  // Fatal signals write a report and end the program with the signal.
  void installSignalHandlers();

  // Appends to the report file; when the limit would be passed the oldest
  // reports are dropped first. False when nothing could be written.
  bool append(const std::string& text);

  // The report as the file keeps it.
  std::string render(const CrashReport& report) const;

  // One "name : value" line of a report, as both kinds of report write it.
  static QString fieldLine(const QString& name, const QString& value);

  // Forgets earlier reports, closes the file and drops the handlers.
  void reset();

 private:
  CrashReporter() = default;
  bool seenBefore(const CrashReport& report);

  mutable std::recursive_mutex mutex_;
  std::string path_;
  std::size_t limit_ = 1024000;
  int autoActionDelay_ = 0;
  Handler handler_;
  Handler presenter_;
  std::set<QString> reported_;
};

// Marks where a report begins in the file.
inline constexpr const char* kReportSeparator = "=== report ===\n";

// Runs `handle`; an exception leaving it is reported as `receiver`'s and the
// event counts as not handled.
template <class F>
bool guarded(QObject* receiver, F&& handle) {
  try {
    return handle();
  } catch (...) {
    CrashReporter::instance().reportCurrentException(receiver);
    return false;
  }
}

// An application whose event dispatch hands every escaping exception to the
// crash reporter, so that none crosses the event loop.
template <class Base>
class ReportingApplication : public Base {
 public:
  using Base::Base;
  bool notify(QObject* receiver, QEvent* event) override {
    return guarded(receiver, [&] { return Base::notify(receiver, event); });
  }
};

}  // namespace platform
