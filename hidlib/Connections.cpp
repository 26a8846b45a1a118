#include "hidlib/Connections.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <system_error>
#include <thread>

#include "hidlib/Packets.h"
#include "hidlib/SingleReport.h"
#include "hidlib/TabelaConexoes.h"
#include "ondrel.h"

namespace ondrel {

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::uint32_t kDataPacketTimeoutMs = 100;
constexpr int kReplyWaitMs = 50;
constexpr int kParamReplySize = 5;

TabelaConexoes& table() {
  return TabelaConexoes::instance();
}

ConexaoPtr lookup(std::int32_t connection) {
  ConexaoPtr c = table().BuscaConexao(connection);
  if (!c) errno = kInvalidHandle;
  return c;
}

void sleepMs(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// True while less than window milliseconds have passed since start.
bool within(Clock::time_point start, std::int64_t windowMs) {
  return Clock::now() - start < std::chrono::milliseconds(windowMs);
}

// A wait on the connection's device, in milliseconds.
std::int64_t scaled(const Conexao& c, std::int64_t ms) {
  return std::max<std::int64_t>(ms, 0) * c.waitScale;
}

std::uint32_t ioTimeout(const Conexao& c) {
  return static_cast<std::uint32_t>(
      std::min<std::int64_t>(scaled(c, c.ioTimeoutMs.load()), os::kWaitForever - 1));
}

std::int64_t retryWindow(const Conexao& c) {
  return scaled(c, c.retryWindowMs.load());
}

// The wait for a reply to the parameter query. A scaled wait ends once the
// reply is there, so that it never lasts longer than the device needs.
void awaitParamReply(const Conexao& c) {
  const auto start = Clock::now();
  sleepMs(kReplyWaitMs);
  while (c.buffer.count() < kParamReplySize && within(start, scaled(c, kReplyWaitMs))) sleepMs(1);
}

bool sendPacket(const Conexao& c, std::uint8_t type, const std::uint8_t* data, int count,
                std::uint32_t timeoutMs) {
  const Packet p = makePacket(type, data, count);
  return writeReport(c.writeHandle, p.bytes.data(), static_cast<std::uint32_t>(p.size), nullptr, timeoutMs);
}

// Runs `use` with the connection held against a close from another thread,
// so that it never meets a reader or a handle that is gone (a closed handle's
// number may already name another file); nothing, with "invalid handle",
// once the connection is closed.
template <typename Use>
std::optional<bool> whileOpen(Conexao& c, Use use) {
  const std::lock_guard leitura(c.leitura);
  if (!c.reader) {
    errno = kInvalidHandle;  // closed meanwhile by another thread
    return std::nullopt;
  }
  return use();
}

void closeHandles(std::int32_t readHandle, std::int32_t writeHandle) {
  closeReportHandle(readHandle);
  closeReportHandle(writeHandle);
}

// Repeats the parameter query until a reply of exactly 5 bytes came or the
// retry window has passed. Everything waiting is taken: 5 bytes cut from a
// longer run (the rest of an earlier reply) are no parameter record. The
// device answers every query it got, in order: `owed` counts the replies
// that may still come, those of the queries asked after the first; a try
// that took more than one reply makes it count one that came.
bool queryParams(Conexao& c, std::array<std::uint8_t, kParamReplySize>& reply, std::uint32_t& owed) {
  c.buffer.flush();
  const auto start = Clock::now();
  std::array<std::uint8_t, ReceiveBuffer::kCapacity> taken{};
  std::uint32_t asked = 0;
  while (within(start, retryWindow(c))) {
    const std::optional<bool> sent =
        whileOpen(c, [&] { return sendPacket(c, packet::kParamQuery, nullptr, 0, ioTimeout(c)); });
    if (!sent) return false;
    if (*sent) {
      ++asked;
      awaitParamReply(c);
      if (RetiraRecebidos(c, taken.data(), static_cast<std::uint32_t>(taken.size())) == kParamReplySize) {
        std::copy_n(taken.begin(), kParamReplySize, reply.begin());
        owed = asked - 1;
        return true;
      }
    }
    sleepMs(kReplyWaitMs);
  }
  errno = kTimeout;
  return false;
}

// The write's packets in order; false at the first that fails.
bool sendData(const Conexao& c, const std::uint8_t* bytes, std::uint32_t length, std::uint32_t* written,
              bool finalFlag) {
  for (std::uint32_t pos = 0; pos < length; pos += kPacketData) {
    const int n = static_cast<int>(std::min<std::uint32_t>(kPacketData, length - pos));
    const auto timeout = static_cast<std::uint32_t>(scaled(c, kDataPacketTimeoutMs));
    if (!sendPacket(c, writePacketType(pos, length, finalFlag), bytes + pos, n, timeout)) return false;
    if (written) *written += static_cast<std::uint32_t>(n);
  }
  return true;
}

std::uint32_t word(std::uint8_t high, std::uint8_t low) {
  return high * 256u + low;
}

void putLittleEndian(std::uint8_t* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

std::uint32_t countDevices(std::uint16_t interfaceId) {
  return deviceCount(kindText(interfaceId));
}

std::int32_t openConnection(std::uint32_t index, std::uint16_t interfaceId) {
  if (table().full()) {
    errno = kTableFull;
    return 0;
  }
  auto c = std::make_shared<Conexao>();
  c->kindText = kindText(interfaceId);
  if (!openInstance(index, c->kindText, c->readHandle, c->writeHandle, &c->waitScale)) {
    errno = kDeviceGone;
    return -1;
  }
  if (c->readHandle == -1 || c->writeHandle == -1) {
    const int error = errno;
    closeHandles(c->readHandle, c->writeHandle);
    errno = error;
    return -1;
  }
  try {
    c->reader = std::make_unique<TComunicador>(true, c->readHandle);
    if (!table().add(c)) {
      c->reader.reset();
      closeHandles(c->readHandle, c->writeHandle);
      errno = kTableFull;
      return 0;
    }
    // Started once in the table, so that its first packets find their buffer.
    c->reader->Start();
  } catch (const std::system_error& e) {
    table().remove(c->writeHandle);
    c->reader.reset();
    closeHandles(c->readHandle, c->writeHandle);
    errno = e.code().value();
    return -1;
  }
  return c->writeHandle;
}

std::uint32_t closeConnection(std::int32_t connection) {
  const ConexaoPtr c = table().remove(connection);
  if (!c) {
    errno = kInvalidHandle;
    return 0;
  }
  const std::lock_guard leitura(c->leitura);
  try {
    c->reader->Stop();  // ends and joins the reader thread
  } catch (const std::system_error&) {
    // closing goes on: the handles are closed and the entry is gone all the same
  }
  c->reader.reset();
  c->kindText = nullptr;
  const bool readClosed = closeReportHandle(c->readHandle) == 1;
  const bool writeClosed = closeReportHandle(c->writeHandle) == 1;
  return readClosed && writeClosed ? 1 : 0;
}

std::uint32_t setTimeout(std::int32_t connection, std::int32_t retryWindowMs, std::int32_t ioTimeoutMs,
                         std::uint16_t value) {
  const ConexaoPtr c = lookup(connection);
  if (!c) return 0;
  c->retryWindowMs = retryWindowMs;
  c->ioTimeoutMs = ioTimeoutMs;
  const std::uint8_t data[2] = {static_cast<std::uint8_t>(value >> 8),
                                static_cast<std::uint8_t>(value & 0xFF)};
  return whileOpen(*c, [&] { return sendPacket(*c, packet::kTimeout, data, 2, ioTimeout(*c)); }).value_or(false)
             ? 1
             : 0;
}

std::uint32_t setSpeedMode(std::int32_t connection, std::uint8_t mode) {
  const ConexaoPtr c = lookup(connection);
  if (!c) return 0;
  const auto start = Clock::now();
  while (within(start, retryWindow(*c))) {
    // Each try on its own, so that a close may come between them.
    const std::optional<bool> sent = whileOpen(*c, [&] {
      c->reader->clearStatusFlag(kSpeedModeStatus);
      return sendPacket(*c, packet::kSpeedMode, &mode, 1, ioTimeout(*c));
    });
    if (!sent) return 0;
    if (*sent) return 1;
    sleepMs(1);  // a write that fails at once is not repeated in a busy loop
  }
  return 0;
}

std::uint32_t getChipParams(std::int32_t connection, std::uint32_t* first, std::uint32_t* second) {
  if (first) *first = 0;
  const ConexaoPtr c = lookup(connection);
  if (!c) return 0;
  std::array<std::uint8_t, kParamReplySize> r{};
  std::uint32_t owed = 0;
  if (!queryParams(*c, r, owed)) return 0;
  if (first) *first = word(r[0], r[1]);
  if (second) *second = word(r[2], r[3]);
  return 1;
}

std::uint32_t getParams(std::int32_t connection, void* record, std::uint32_t size) {
  if (!record || size < kParamsRecordSize) {
    errno = kInvalidParameter;
    return 0;
  }
  const ConexaoPtr c = lookup(connection);
  if (!c) return 0;
  std::array<std::uint8_t, kParamReplySize> r{};
  std::uint32_t owed = 0;
  if (!queryParams(*c, r, owed)) return 0;
  auto* out = static_cast<std::uint8_t*>(record);
  putLittleEndian(out, word(r[0], r[1]));
  putLittleEndian(out + 4, word(r[2], r[3]));
  out[8] = r[4];
  putLittleEndian(out + 9, 0);
  if (size > kParamsOwedOffset)
    out[kParamsOwedOffset] = static_cast<std::uint8_t>(std::min<std::uint32_t>(owed, 255));
  return 1;
}

std::uint32_t flush(std::int32_t connection) {
  const ConexaoPtr c = lookup(connection);
  if (!c) return 0;
  c->buffer.flush();
  return 1;
}

std::uint32_t writeData(std::int32_t connection, const void* data, std::uint32_t length,
                        std::uint32_t* written, std::uint32_t finalFlag) {
  if (written) *written = 0;
  const ConexaoPtr c = lookup(connection);
  if (!c) return 0;
  if (length == 0) return 1;
  if (!data) {
    errno = kNoAccess;
    return 0;
  }
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  // Whole: a close waits for the write in hand rather than cut a command.
  return whileOpen(*c, [&] { return sendData(*c, bytes, length, written, finalFlag != 0); }).value_or(false) ? 1
                                                                                                             : 0;
}

std::uint32_t readData(std::int32_t connection, void* buffer, std::uint32_t length, std::uint32_t* count) {
  if (count) *count = 0;
  const ConexaoPtr c = lookup(connection);
  if (!c) return 0;
  if (!buffer) {
    errno = kNoAccess;
    return 0;
  }
  const bool open = whileOpen(*c, [&] {
                      if (c->reader->TakeArrived() == os::IoResult::Gone) MarcaDesconectada(c->readHandle);
                      return true;
                    }).has_value();
  if (!open) return 0;
  const int m = RetiraRecebidos(*c, static_cast<std::uint8_t*>(buffer), length);
  if (m == 0 && c->buffer.gone()) {
    errno = kDeviceGone;  // nothing left and nothing more to come
    return 0;
  }
  if (count) *count = static_cast<std::uint32_t>(m);
  return 1;
}

std::int32_t readHandleOf(std::int32_t connection) {
  const ConexaoPtr c = table().BuscaConexao(connection);
  return c ? c->readHandle : 0;
}

}  // namespace ondrel
