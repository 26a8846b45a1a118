/*
 * Runs the loop that waits for reports on a read handle, drains them, and turns each packet into a
 * status flag or into bytes appended through the connection table. Other threads may drain too, so
 * takeLock_ covers both reading and handling; this keeps the packets in order and lastReport_
 * whole.
 */
#include "hidlib/TComunicador.h"

#include <poll.h>

#include "hidlib/HidSystem.h"
#include "hidlib/SingleReport.h"
#include "hidlib/TabelaConexoes.h"

namespace ondrel {

namespace {
constexpr int kBackOffMs = 20;
}

TComunicador::TComunicador(bool createSuspended, std::int32_t readHandle)
    : abortEvent_(os::createEvent()), readHandle_(readHandle) {
  if (!createSuspended) Start();
}

TComunicador::~TComunicador() {
  Stop();
  os::closeEvent(abortEvent_);
}

void TComunicador::Start() {
  if (!thread_.joinable()) thread_ = std::thread([this] { Execute(); });
}

void TComunicador::Aborta() {
  os::setEvent(abortEvent_);
}

void TComunicador::Stop() {
  // The flag is set before the event: the event only wakes the thread, and the loop ends by seeing
  // the flag.
  terminated_ = true;
  Aborta();
  if (thread_.joinable()) thread_.join();
}

void TComunicador::Execute() {
  while (!terminated_) {
    os::IoResult result = os::waitForReport(readHandle_, abortEvent_);
    // Another thread may have taken the report since the wait; the result is then TimedOut and the
    // loop simply waits again.
    if (result == os::IoResult::Done) result = TakeArrived();
    if (result == os::IoResult::Failed || result == os::IoResult::Gone) backOff(result == os::IoResult::Gone);
  }
}

os::IoResult TComunicador::TakeArrived() {
  std::lock_guard guard(takeLock_);
  for (;;) {
    std::uint32_t count = 0;
    const os::IoResult result = readReport(readHandle_, lastReport_.data(), &count, 0, -1);
    if (result != os::IoResult::Done) return result;
    // The count leaves out the identifier, which packet handling expects to be included: 8 becomes
    // 9.
    handlePacket(static_cast<int>(count) + 1);
  }
}

void TComunicador::handlePacket(int reportSize) {
  if (reportSize < 2) return;  // an empty report carries no code
  const std::uint8_t code = lastReport_[0];
  switch (packetKind(code)) {
    case PacketKind::Status:
      flags_[static_cast<size_t>(statusIndex(code))] = true;
      break;
    case PacketKind::Data:
      AcrescentaRecebidos(readHandle_, lastReport_.data() + 2,
                          receivedDataCount(lastReport_.data(), reportSize));
      break;
    case PacketKind::Ignored:
      break;
  }
}

void TComunicador::backOff(bool gone) {
  if (gone) MarcaDesconectada(readHandle_);
  pollfd abort{abortEvent_, POLLIN, 0};
  // Waiting on the abort event lets Stop cut the pause short; for a vanished device it is the only
  // thing that ends it.
  poll(&abort, 1, gone ? -1 : kBackOffMs);
}

}  // namespace ondrel
