/*
 * Picks devices by matching a kind text against their hardware identifiers, and moves single
 * packets to and from an opened handle. The report identifier stays inside: reads strip it and
 * writes put a 0 in front, so buffers and counts of the callers cover packet bytes only. The
 * waiting and the I/O are done by the os functions, whose errno is passed on.
 */
#include "hidlib/SingleReport.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "hidlib/HidSystem.h"
#include "hidlib/Packets.h"

namespace ondrel {

namespace {

std::string lowerCase(const char* text) {
  std::string s = text ? text : "";
  // The unsigned char parameter matters: tolower is undefined for negative values other than EOF.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

}  // namespace

const char* kindText(std::uint16_t interfaceId) {
  return kKindTexts[interfaceId == 1 ? 1 : 0];
}

bool matchesKind(const char* hardwareId, const char* kind) {
  const std::string text = lowerCase(kind);
  // Every string contains the empty text, so without the first test a null or empty kind would
  // match all devices.
  return !text.empty() && lowerCase(hardwareId).find(text) != std::string::npos;
}

std::uint32_t deviceCount(const char* kind) {
  const auto all = os::presentInterfaces();
  return static_cast<std::uint32_t>(std::count_if(all.begin(), all.end(), [&](const os::DeviceInterface& d) {
    return matchesKind(d.hardwareId.c_str(), kind);
  }));
}

bool openInstance(std::uint32_t instance, const char* kind, std::int32_t& readHandle,
                  std::int32_t& writeHandle, int* waitScale) {
  readHandle = writeHandle = -1;
  std::uint32_t match = 0;
  for (const auto& device : os::presentInterfaces()) {
    if (!matchesKind(device.hardwareId.c_str(), kind)) continue;
    // Only matching devices are numbered: instance 1 is the second match, wherever it stands in
    // the list.
    if (match++ != instance) continue;
    int r = -1, w = -1;
    os::openInterface(device, r, w);
    readHandle = r;
    writeHandle = w;
    if (waitScale) *waitScale = device.waitScale;
    // True means that the device was found, not opened; callers must check both handles for -1.
    return true;
  }
  return false;
}

os::IoResult readReport(std::int32_t handle, void* buffer, std::uint32_t* count, std::uint32_t timeoutMs,
                        std::int32_t abortEvent) {
  if (count) *count = 0;
  std::uint8_t report[os::kReportSize];
  int size = 0;
  const os::IoResult result = os::readReport(handle, report, size, timeoutMs, abortEvent);
  if (result == os::IoResult::Failed || result == os::IoResult::Gone) {
    // Printing may change errno, so the cause is kept across it.
    const int error = errno;
    std::fprintf(stderr, "Error: %d\n", error);
    errno = error;
  }
  if (result != os::IoResult::Done) return result;
  std::memcpy(buffer, report + 1, static_cast<std::size_t>(size - 1));
  if (count) *count = static_cast<std::uint32_t>(size - 1);
  return result;
}

bool writeReport(std::int32_t handle, const void* data, std::uint32_t length, std::uint32_t* count,
                 std::uint32_t timeoutMs) {
  if (count) *count = 0;
  length = std::min<std::uint32_t>(length, kPacketSize);
  // The full 9 bytes are sent whatever the length, with zeros behind the data.
  std::uint8_t report[os::kReportSize] = {};
  if (length > 0) std::memcpy(report + 1, data, length);
  int written = 0;
  if (os::writeReport(handle, report, sizeof report, written, timeoutMs) != os::IoResult::Done) return false;
  // For 3 data bytes, 9 written less the identifier is 8, capped to the 3 the caller gave.
  if (count) *count = std::min<std::uint32_t>(static_cast<std::uint32_t>(std::max(written - 1, 0)), length);
  return true;
}

std::uint32_t closeReportHandle(std::int32_t handle) {
  if (handle == -1) return 1;
  return os::closeHandle(handle) ? 1 : 0;
}

}  // namespace ondrel
