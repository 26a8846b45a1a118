/*
 * Implements the test host over a Unix sequenced-packet socket, where one send is one report and
 * one recv takes one report. Messages go out through sendMessage, which cuts them up for
 * sendPacket; replies come back through nextReport, from which replyData joins the data bytes.
 */
#include "RawHost.h"

#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "emulator/Emulator.h"

namespace emulator::test {

RawHost::RawHost(const std::string& socketPath, bool awaitOpen) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // The struct starts zeroed and the last byte is never written, so the path stays terminated.
  std::strncpy(addr.sun_path, socketPath.c_str(), sizeof addr.sun_path - 1);
  fd_ = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  if (fd_ >= 0 && connect(fd_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd_);
    // Keeps connected() false and stops the destructor from closing the descriptor again.
    fd_ = -1;
  }
  // The open is done once the device says so, ahead of any report.
  if (fd_ >= 0 && awaitOpen) opened_ = nextReport(5000) == Bytes{kOpenedMessage};
}

RawHost::~RawHost() {
  if (fd_ >= 0) ::close(fd_);
}

void RawHost::sendPacket(std::uint8_t type, const Bytes& data) {
  // Report number, type, length, then six data bytes padded with zeros. Callers pass at most six
  // bytes, as the length byte is not capped.
  std::uint8_t report[9] = {0, type, static_cast<std::uint8_t>(data.size())};
  std::copy_n(data.begin(), std::min<std::size_t>(data.size(), 6), report + 3);
  // MSG_NOSIGNAL: a closed link must not end the test process with SIGPIPE.
  send(fd_, report, sizeof report, MSG_NOSIGNAL);
}

void RawHost::sendMessage(const Bytes& m) {
  for (std::size_t pos = 0; pos < m.size(); pos += 6) {
    const std::size_t n = std::min<std::size_t>(6, m.size() - pos);
    // A message of 14 bytes goes out as 0x22, 0x23 and 0x24 with 6, 6 and 2 bytes; one of 12 has
    // no 0x23.
    std::uint8_t type = 0x23;
    if (m.size() <= 6)
      type = 0x20;
    else if (pos == 0)
      type = 0x22;
    else if (pos + 6 >= m.size())
      type = 0x24;
    sendPacket(type, Bytes(m.begin() + static_cast<long>(pos), m.begin() + static_cast<long>(pos + n)));
  }
}

Bytes RawHost::nextReport(int timeoutMs) {
  pollfd p{fd_, POLLIN, 0};
  // poll skips a negative descriptor, so an unconnected host waits out the time and gets an empty
  // result.
  if (poll(&p, 1, timeoutMs) <= 0) return {};
  std::uint8_t buffer[64];
  const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
  return n > 0 ? Bytes(buffer, buffer + n) : Bytes{};
}

bool RawHost::closedByDevice(int timeoutMs) {
  pollfd p{fd_, POLLIN, 0};
  if (poll(&p, 1, timeoutMs) <= 0) return false;
  std::uint8_t buffer[64];
  // A connection still waiting to be accepted is reset rather than closed.
  const ssize_t n = recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
  return n == 0 || (n < 0 && errno == ECONNRESET);
}

int RawHost::queuedBytes() const {
  int n = 0;
  return ioctl(fd_, SIOCINQ, &n) == 0 ? n : -1;
}

Bytes RawHost::replyData(std::size_t count, int timeoutMs) {
  Bytes data;
  while (data.size() < count) {
    const Bytes r = nextReport(timeoutMs);
    if (r.size() < 2) break;
    // Whole reports are added, so the result can be longer than count. The timeout holds for each
    // report, not for the sum.
    const std::size_t n = std::min<std::size_t>({r[1], 6, r.size() - 2});
    data.insert(data.end(), r.begin() + 2, r.begin() + 2 + static_cast<long>(n));
  }
  return data;
}

}  // namespace emulator::test
