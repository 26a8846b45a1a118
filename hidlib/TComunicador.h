#pragma once
// The reader thread of one connection: it reads the input reports of the
// connection's read handle for the connection's whole life, sets the flag of
// each status packet and appends the data of the data packets to the
// connection's receive buffer.
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

#include "hidlib/HidSystem.h"
#include "hidlib/Packets.h"

namespace ondrel {

class TComunicador {
 public:
  // Starts reading at once unless createSuspended; Start() then begins.
  TComunicador(bool createSuspended, std::int32_t readHandle);
  ~TComunicador();
  TComunicador(const TComunicador&) = delete;
  TComunicador& operator=(const TComunicador&) = delete;

  void Start();
  // Sets the abort event: a pending report read ends at once.
  void Aborta();
  // Ends the report loop and waits for the thread; safe to call twice.
  void Stop();

  // Reads and handles every report that has reached the PC, without
  // waiting: the reader does so whenever reports are there, and a take of
  // the buffer first, so that a reader kept waiting for its turn on a busy
  // PC does not hide what the device has sent. One at a time, in the order
  // of arrival. TimedOut once none is left.
  os::IoResult TakeArrived();

  bool statusFlag(int index) const { return flags_[static_cast<size_t>(index)].load(); }
  void clearStatusFlag(int index) { flags_[static_cast<size_t>(index)].store(false); }

 private:
  void Execute();
  void handlePacket(int reportSize);
  // A failed read is not retried at once; a vanished device is not read again.
  void backOff(bool gone);

  int abortEvent_;
  std::int32_t readHandle_;
  std::mutex takeLock_;  // held while a report is read and handled
  std::array<std::uint8_t, kPacketSize> lastReport_{};
  std::array<std::atomic<bool>, kStatusCodes.size()> flags_{};
  std::atomic<bool> terminated_{false};
  std::thread thread_;
};

}  // namespace ondrel
