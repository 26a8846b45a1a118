// The exported names. Each one hands over to the library's own functions, so
// that no call inside the library goes through an exported symbol.
#include "hidlib/Connections.h"
#include "hidlib/SingleReport.h"
#include "ondrel.h"

namespace {
constexpr std::uint32_t kLibraryVersion = 0x01000000;
}

extern "C" {

std::uint32_t _MPUSBGetDLLVersion() {
  return kLibraryVersion;
}

std::uint32_t _MPUSBGetDeviceCount(const char* kindText) {
  return ondrel::deviceCount(kindText);
}

// A result of 1 means that the instance was found, not that both handles opened; the caller has to
// test each for -1.
std::uint32_t _MPUSBOpen(std::uint32_t instance, const char* kindText, std::int32_t* readHandle,
                         std::int32_t* writeHandle, std::uint32_t /*reserved*/) {
  // Preset so that the caller gets -1, not an old value, when no instance is found.
  std::int32_t r = -1, w = -1;
  const bool found = ondrel::openInstance(instance, kindText, r, w);
  if (readHandle) *readHandle = r;
  if (writeHandle) *writeHandle = w;
  return found ? 1 : 0;
}

std::uint32_t _MPUSBRead(std::int32_t handle, void* buffer, std::uint32_t /*length*/, std::uint32_t* count,
                         std::uint32_t timeoutMs, std::int32_t abortEvent) {
  // Gone, like every result other than Done, becomes 0.
  return ondrel::readReport(handle, buffer, count, timeoutMs, abortEvent) == ondrel::os::IoResult::Done ? 1
                                                                                                        : 0;
}

std::uint32_t _MPUSBWrite(std::int32_t handle, const void* data, std::uint32_t length, std::uint32_t* count,
                          std::uint32_t timeoutMs) {
  return ondrel::writeReport(handle, data, length, count, timeoutMs) ? 1 : 0;
}

std::uint32_t _MPUSBClose(std::int32_t handle) {
  return ondrel::closeReportHandle(handle);
}

// Uses interface id 0, as VQUSBOpen does, so that the count and the indexes refer to the same kind
// of device.
std::uint32_t VQUSBGetDeviceCount() {
  return ondrel::countDevices(0);
}

std::uint32_t VQUSBGetDeviceCountByID(std::uint16_t interfaceId) {
  return ondrel::countDevices(interfaceId);
}

std::int32_t VQUSBOpen(std::uint32_t index) {
  return ondrel::openConnection(index, 0);
}

std::int32_t VQUSBOpenByID(std::uint32_t index, std::uint16_t interfaceId) {
  return ondrel::openConnection(index, interfaceId);
}

std::uint32_t VQUSBClose(std::int32_t connection) {
  return ondrel::closeConnection(connection);
}

// Both times are stored before the packet is sent and stay in force even if sending fails.
// timeoutValue goes out high byte first: 0x1234 as 0x12, 0x34.
std::uint32_t VQUSBSetTimeout(std::int32_t connection, std::int32_t retryWindowMs, std::int32_t ioTimeoutMs,
                              std::uint16_t timeoutValue) {
  return ondrel::setTimeout(connection, retryWindowMs, ioTimeoutMs, timeoutValue);
}

std::uint32_t VQUSBSetSpeedMode(std::int32_t connection, std::uint8_t mode) {
  return ondrel::setSpeedMode(connection, mode);
}

// *first is zeroed before the lookup; *second is written only on success.
std::uint32_t VQUSBGetChipParams(std::int32_t connection, std::uint32_t* first, std::uint32_t* second) {
  return ondrel::getChipParams(connection, first, second);
}

// The record takes two little-endian words at offsets 0 and 4, the fifth reply byte at 8 and four
// zero bytes from 9. A larger record also gets the number of replies still owed, capped at 255.
std::uint32_t VQUSBGetParams(std::int32_t connection, void* record, std::uint32_t size) {
  return ondrel::getParams(connection, record, size);
}

std::uint32_t VQUSBFlush(std::int32_t connection) {
  return ondrel::flush(connection);
}

// After a failure *written still counts the bytes of the packets that went out. A length of 0
// succeeds even with null data.
std::uint32_t VQUSBWrite(std::int32_t connection, const void* data, std::uint32_t length,
                         std::uint32_t* written, std::uint32_t finalFlag) {
  return ondrel::writeData(connection, data, length, written, finalFlag);
}

std::uint32_t VQUSBRead(std::int32_t connection, void* buffer, std::uint32_t length, std::uint32_t* count) {
  return ondrel::readData(connection, buffer, length, count);
}

// Gives 0 for an unknown connection and leaves errno alone.
std::int32_t VQUSBGetReadHandle(std::int32_t connection) {
  return ondrel::readHandleOf(connection);
}
}
