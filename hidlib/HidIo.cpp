#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>

#include "hidlib/HidSystem.h"

namespace ondrel::os {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kConnectBoundMs = 300;

// Handles 0 to 2 are never handed out: 0 means "no connection" to callers.
int keepAboveStandard(int fd) {
  if (fd < 0 || fd > 2) return fd;
  const int moved = fcntl(fd, F_DUPFD_CLOEXEC, 3);
  const int saved = errno;
  ::close(fd);
  errno = saved;
  return moved;
}

int openDeviceFile(const std::string& path, int mode) {
  return keepAboveStandard(::open(path.c_str(), mode | O_CLOEXEC | O_NONBLOCK));
}

// Waits for the emulator's word that the open is done, as a device file's
// open returns once the device is ready; false with errno when it did not come.
bool awaitOpened(int fd, int boundMs) {
  pollfd p{fd, POLLIN, 0};
  const int r = poll(&p, 1, boundMs);
  if (r <= 0) {
    errno = r == 0 ? ETIMEDOUT : errno;
    return false;
  }
  std::uint8_t message[kReportSize] = {};
  const ssize_t n = recv(fd, message, sizeof message, MSG_DONTWAIT);
  if (n == 1 && message[0] == kEmulatorOpened) return true;
  errno = n < 0 ? errno : ECONNRESET;
  return false;
}

// The emulator is one connection; its two handles are two names for it.
void connectEmulator(const std::string& path, int boundMs, int& readHandle, int& writeHandle) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  if (path.size() >= sizeof addr.sun_path) {
    errno = ENAMETOOLONG;
    return;
  }
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  // Connected while blocking, so that a busy emulator makes the open wait
  // rather than fail, but no longer than a device open may take: an emulator
  // that accepts no one leaves its queue full. The handles do not block
  // afterwards.
  int fd = keepAboveStandard(socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0));
  if (fd < 0) return;
  const timeval bound{boundMs / 1000, (boundMs % 1000) * 1000};
  if (setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof bound) != 0 ||
      connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 ||
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK) != 0 || !awaitOpened(fd, boundMs)) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return;
  }
  writeHandle = fd;
  readHandle = fcntl(fd, F_DUPFD_CLOEXEC, 3);
}

// errno values that say the device is no longer there.
bool meansGone(int error) {
  switch (error) {
    case ENODEV:
    case ENXIO:
    case EIO:
    case EPIPE:
    case ECONNRESET:
    case ENOTCONN:
    case ESHUTDOWN:
      return true;
    default:
      return false;
  }
}

IoResult failure(int error) {
  errno = error;
  return meansGone(error) ? IoResult::Gone : IoResult::Failed;
}

// Milliseconds left until the deadline, as poll takes them (-1: no limit).
int remainingMs(std::uint32_t timeoutMs, Clock::time_point start) {
  if (timeoutMs == kWaitForever) return -1;
  const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
  const long long left = static_cast<long long>(timeoutMs) - spent;
  return static_cast<int>(std::clamp<long long>(left, 0, INT_MAX));
}

enum class Ready { Yes, TimedOut, Aborted, Gone, Failed };

// Waits until the handle is ready for the given events, the abort event is
// set or the time is up.
Ready waitReady(int handle, short events, std::uint32_t timeoutMs, int abortEvent, Clock::time_point start) {
  pollfd fds[2] = {{handle, events, 0}, {abortEvent, POLLIN, 0}};
  const nfds_t count = abortEvent >= 0 ? 2 : 1;
  for (;;) {
    const int r = poll(fds, count, remainingMs(timeoutMs, start));
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return Ready::Failed;
    if (r == 0) return Ready::TimedOut;
    if (count == 2 && fds[1].revents != 0) return Ready::Aborted;
    if (fds[0].revents & POLLNVAL) {
      errno = EBADF;
      return Ready::Failed;
    }
    if (fds[0].revents & events) return Ready::Yes;
    errno = ENODEV;
    return Ready::Gone;  // hang-up or error without data
  }
}

IoResult fromReady(Ready ready) {
  switch (ready) {
    case Ready::TimedOut:
      errno = ETIMEDOUT;
      return IoResult::TimedOut;
    case Ready::Aborted:
      return IoResult::Aborted;
    case Ready::Gone:
      return IoResult::Gone;
    default:
      return IoResult::Failed;
  }
}

ssize_t sendReport(int handle, const std::uint8_t* report, std::size_t size) {
  const ssize_t n = send(handle, report, size, MSG_NOSIGNAL | MSG_DONTWAIT);
  if (n < 0 && errno == ENOTSOCK) return ::write(handle, report, size);
  return n;
}

}  // namespace

void openInterface(const DeviceInterface& device, int& readHandle, int& writeHandle) {
  readHandle = writeHandle = -1;
  if (device.emulated) {
    connectEmulator(device.path, kConnectBoundMs * device.waitScale, readHandle, writeHandle);
    return;
  }
  writeHandle = openDeviceFile(device.path, O_WRONLY);
  readHandle = openDeviceFile(device.path, O_RDONLY);
}

bool closeHandle(int handle) {
  return ::close(handle) == 0;
}

IoResult readReport(int handle, std::uint8_t (&report)[kReportSize], int& count, std::uint32_t timeoutMs,
                    int abortEvent) {
  count = 0;
  const auto start = Clock::now();
  for (;;) {
    const Ready ready = waitReady(handle, POLLIN, timeoutMs, abortEvent, start);
    if (ready != Ready::Yes) return fromReady(ready);
    // hidraw hands over an unnumbered report without its identifier byte.
    std::uint8_t scratch[64];
    const ssize_t n = ::read(handle, scratch, sizeof scratch);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    if (n < 0) return failure(errno);
    if (n == 0) return failure(ENODEV);
    const int size = std::min<int>(static_cast<int>(n), kReportSize - 1);
    report[0] = 0;
    std::memcpy(report + 1, scratch, static_cast<std::size_t>(size));
    count = size + 1;
    return IoResult::Done;
  }
}

IoResult waitForReport(int handle, int abortEvent) {
  const Ready ready = waitReady(handle, POLLIN, kWaitForever, abortEvent, Clock::now());
  return ready == Ready::Yes ? IoResult::Done : fromReady(ready);
}

IoResult writeReport(int handle, const std::uint8_t* report, std::size_t size, int& count,
                     std::uint32_t timeoutMs) {
  count = 0;
  const auto start = Clock::now();
  for (;;) {
    const Ready ready = waitReady(handle, POLLOUT, timeoutMs, -1, start);
    if (ready != Ready::Yes) return fromReady(ready);
    const ssize_t n = sendReport(handle, report, size);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    if (n < 0) return failure(errno);
    count = static_cast<int>(n);
    return IoResult::Done;
  }
}

int createEvent() {
  return keepAboveStandard(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
}

void setEvent(int event) {
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t n = ::write(event, &one, sizeof one);
}

void closeEvent(int event) {
  if (event >= 0) ::close(event);
}

}  // namespace ondrel::os
