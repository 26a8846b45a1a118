/*
 * Turns exceptions and fatal signals into text reports in one size-limited file. An exception
 * passes from reportCurrentException to report, which drops repeats, lets the handler adapt the
 * report, appends it and then calls the presenter. A fatal signal takes a separate path that uses
 * no lock and no heap of its own: it reads the descriptor, the limit and a prepared text from
 * static storage. Those must therefore be set, and the handlers installed, before a signal comes.
 */
#include "platform/CrashReporter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QObject>
#include <QStringList>

#include <cxxabi.h>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <typeinfo>

namespace platform {
namespace {

// State the signal handler reads: only plain memory and a descriptor.
std::atomic<int> reportFd{-1};
// The signal handler's copy of limit_, which it can read without the mutex; setLimit writes both,
// and both start at the same value.
std::atomic<std::size_t> fatalLimit{1024000};

// One of two buffers for the fatal text: the handler reads the current one while setFatalText
// fills the other.
struct FatalText {
  std::array<char, 16384> data{};
  std::atomic<std::size_t> size{0};
};
std::array<FatalText, 2> fatalTexts;
std::atomic<int> currentFatalText{0};

constexpr int kMaxFrames = 64;
constexpr std::size_t kStackAllowance = 16384;  // room the signal's stack lines may take
constexpr std::array kFatalSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// write may take only part of the data, so the loop goes on with the rest; an error ends it
// silently, as there is nowhere left to report it.
void writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n <= 0) return;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
}

void writeText(int fd, const char* text) {
  writeAll(fd, text, std::strlen(text));
}

// Fills the buffer from its end, since the lowest digit comes first: 11 puts "1" at index 15 and
// "1" at 14, then two bytes are written from 14. Negating as unsigned keeps the smallest int from
// overflowing.
void writeNumber(int fd, int value) {
  char digits[16];
  int i = sizeof digits;
  unsigned v = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  do {
    digits[--i] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0 && i > 1);
  if (value < 0) digits[--i] = '-';
  writeAll(fd, digits + i, sizeof digits - static_cast<std::size_t>(i));
}

// Async-signal-safe calls only: write, fstat, ftruncate, backtrace (loaded
// beforehand), raise.
extern "C" void onFatalSignal(int sig) {
  const int fd = reportFd.load();
  if (fd >= 0) {
    const FatalText& text = fatalTexts[static_cast<std::size_t>(currentFatalText.load())];
    const std::size_t textSize = text.size.load();
    struct stat st {};
    // Picking out old reports would need heap memory, so here the whole file is emptied instead.
    // With a limit of 1024000 and 2000 bytes of text, that happens once the file is larger than
    // 1005616 bytes.
    if (::fstat(fd, &st) == 0 &&
        static_cast<std::size_t>(st.st_size) + textSize + kStackAllowance > fatalLimit.load()) {
      if (::ftruncate(fd, 0) != 0) return;
    }
    writeText(fd, kReportSeparator);
    writeText(fd, "fatal signal      : ");
    writeNumber(fd, sig);
    writeText(fd, "\n");
    writeAll(fd, text.data.data(), textSize);
    writeText(fd, "stack:\n");
    void* frames[kMaxFrames];
    backtrace_symbols_fd(frames, backtrace(frames, kMaxFrames), fd);
    writeText(fd, "\n");
  }
  ::raise(sig);  // the handler was reset: the default action ends the program
}

QString demangle(const char* name) {
  int status = 0;
  char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  const QString result = QString::fromUtf8(status == 0 && readable ? readable : name);
  std::free(readable);
  return result;
}

// Gives the stack of the caller at this moment; for an exception that is the catch block, as the
// frames below it are already unwound. The symbol lines share one allocation, so a single free
// releases them; when it fails the text is empty.
QString currentStack() {
  void* frames[kMaxFrames];
  const int count = backtrace(frames, kMaxFrames);
  char** symbols = backtrace_symbols(frames, count);
  QStringList lines;
  for (int i = 0; symbols && i < count; ++i) lines << QString::fromLocal8Bit(symbols[i]);
  std::free(static_cast<void*>(symbols));
  return lines.join('\n');
}

// The 20 blanks match the 18 columns of the name plus ": ", so further lines of a value stand
// under its first.
QString indentContinuation(QString value) {
  return value.replace('\n', "\n                    ");
}

// pread takes its own offset and leaves the descriptor's position alone.
std::string readAll(int fd) {
  std::string content;
  char buffer[65536];
  off_t offset = 0;
  for (ssize_t n; (n = ::pread(fd, buffer, sizeof buffer, offset)) > 0; offset += n) {
    content.append(buffer, static_cast<std::size_t>(n));
  }
  return content;
}

// Drops whole reports from the front until `room` more bytes fit in `limit`.
std::string keepNewest(const std::string& content, std::size_t room, std::size_t limit) {
  // With a limit of 100, room for 30 and reports starting at 0, 40 and 70 in 90 bytes, 90 + 30 is
  // too much; from 40 on, 50 + 30 fits, so the last two reports stay.
  std::size_t start = 0;
  while (start < content.size() && content.size() - start + room > limit) {
    // Searching from start + 1 skips the separator at start itself, so each round moves forward.
    const std::size_t next = content.find(kReportSeparator, start + 1);
    start = next == std::string::npos ? content.size() : next;
  }
  return content.substr(start);
}

}  // namespace

CrashReporter& CrashReporter::instance() {
  static CrashReporter reporter;
  return reporter;
}

bool CrashReporter::setReportFile(const std::string& path) {
  std::lock_guard lock(mutex_);
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  // The new descriptor is published before the old one is closed, so a signal arriving after the
  // exchange finds an open file. A failed open stores a negative value, which turns writing off.
  const int old = reportFd.exchange(fd);
  if (old >= 0) ::close(old);
  path_ = fd >= 0 ? path : std::string();
  return fd >= 0;
}

std::string CrashReporter::reportFile() const {
  std::lock_guard lock(mutex_);
  return path_;
}

void CrashReporter::setLimit(std::size_t bytes) {
  limit_ = bytes;
  fatalLimit.store(bytes);
}

void CrashReporter::setExceptionHandler(Handler handler) {
  std::lock_guard lock(mutex_);
  handler_ = std::move(handler);
}

void CrashReporter::setPresenter(Handler presenter) {
  std::lock_guard lock(mutex_);
  presenter_ = std::move(presenter);
}

void CrashReporter::reportCurrentException(QObject* related) {
  CrashReport r;
  r.related = related;
  // Rethrowing the exception in flight is how its type is recovered, without the caller having to
  // name it.
  try {
    throw;
  } catch (const std::exception& e) {
    r.exceptionClass = demangle(typeid(e).name());
    r.message = QString::fromUtf8(e.what());
  } catch (...) {
    // A thrown value that is no std::exception still has a type: throwing 5 gives the class "int"
    // and an empty message.
    const std::type_info* type = abi::__cxa_current_exception_type();
    r.exceptionClass = type ? demangle(type->name()) : QString("unknown");
  }
  r.stack = currentStack();
  report(std::move(r));
}

// Records the report's key as it checks it. Objects are told apart by objectName alone, so a null
// object and an unnamed one count as the same.
bool CrashReporter::seenBefore(const CrashReport& report) {
  const QString related = report.related ? report.related->objectName() : QString();
  return !reported_.insert(report.exceptionClass + '\n' + report.message + '\n' + related).second;
}

void CrashReporter::report(CrashReport report) {
  std::lock_guard lock(mutex_);
  // The check comes before the handler runs, so the key holds the original message and not the
  // adapted one.
  if (seenBefore(report)) return;
  try {
    // The handler changes the report in place, so it must run before the text is rendered. The
    // mutex is held throughout and append locks it again, which is why it is recursive.
    if (handler_) handler_(report);
    append(render(report));
    if (presenter_) presenter_(report);
  } catch (...) {
    // The reporter is the last resort: a failing handler ends the report.
  }
}

QString CrashReporter::fieldLine(const QString& name, const QString& value) {
  return name.leftJustified(18) + ": " + indentContinuation(value) + '\n';
}

std::string CrashReporter::render(const CrashReport& report) const {
  QString text = kReportSeparator;
  text += fieldLine("date/time", QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss"));
  text += fieldLine("executable", QCoreApplication::applicationFilePath());
  text += fieldLine("exception class", report.exceptionClass);
  text += fieldLine("exception message", report.message);
  for (const auto& [name, value] : report.fields) text += fieldLine(name, value);
  text += "stack:\n" + report.stack + "\n\n";
  return text.toStdString();
}

bool CrashReporter::append(const std::string& text) {
  std::lock_guard lock(mutex_);
  const int fd = reportFd.load();
  if (fd < 0) return false;
  // A text longer than the limit is cut to it; keepNewest then finds room for no older report, and
  // the file holds just this piece.
  const std::string piece = text.substr(0, limit_);
  struct stat st {};
  if (::fstat(fd, &st) == 0 && static_cast<std::size_t>(st.st_size) + piece.size() > limit_) {
    // The kept reports are read into memory before the file is emptied; the descriptor is in
    // append mode, so the writes that follow start at the new end.
    const std::string kept = keepNewest(readAll(fd), piece.size(), limit_);
    if (::ftruncate(fd, 0) != 0) return false;
    writeAll(fd, kept.data(), kept.size());
  }
  writeAll(fd, piece.data(), piece.size());
  return true;
}

void CrashReporter::setFatalText(const std::string& text) {
  // Writes into the buffer that is not current and switches the index last, so a signal during the
  // copy still reads the complete earlier text. Text beyond the buffer's size is cut off.
  const int next = 1 - currentFatalText.load();
  FatalText& target = fatalTexts[static_cast<std::size_t>(next)];
  const std::size_t size = std::min(text.size(), target.data.size());
  std::memcpy(target.data.data(), text.data(), size);
  target.size.store(size);
  currentFatalText.store(next);
}

void CrashReporter::installSignalHandlers() {
  void* warmUp[1];
  backtrace(warmUp, 1);  // loads what backtrace needs before a signal can come
  // A stack overflow leaves no room for the handler on the normal stack, so it gets one of its
  // own, static because it must outlast this call. sigaltstack sets it for the calling thread.
  static std::array<char, 1 << 16> alternateStack;
  stack_t ss{};
  ss.ss_sp = alternateStack.data();
  ss.ss_size = alternateStack.size();
  sigaltstack(&ss, nullptr);
  struct sigaction action {};
  action.sa_handler = onFatalSignal;
  // SA_RESETHAND restores the default action on entry, so the raise at the handler's end kills the
  // program instead of entering the handler again.
  action.sa_flags = SA_RESETHAND | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (int sig : kFatalSignals) sigaction(sig, &action, nullptr);
}

// The limit, the delay and installed signal handlers stay; with the descriptor at -1 a fatal
// signal just ends the program without a report.
void CrashReporter::reset() {
  std::lock_guard lock(mutex_);
  const int old = reportFd.exchange(-1);
  if (old >= 0) ::close(old);
  path_.clear();
  handler_ = nullptr;
  presenter_ = nullptr;
  reported_.clear();
  setFatalText({});
}

}  // namespace platform
