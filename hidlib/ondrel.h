#pragma once
// Exported functions of the HID device library. Callers load the library by
// name at run time and bind these names; the declarations give their types.
#include <cerrno>
#include <cstdint>

#if defined(ONDREL_BUILDING)
#define ONDREL_EXPORT __attribute__((visibility("default")))
#else
#define ONDREL_EXPORT
#endif

extern "C" {

// Single reports. A handle is the library's name for an opened device file.
ONDREL_EXPORT std::uint32_t _MPUSBGetDLLVersion();
ONDREL_EXPORT std::uint32_t _MPUSBGetDeviceCount(const char* kindText);
ONDREL_EXPORT std::uint32_t _MPUSBOpen(std::uint32_t instance, const char* kindText, std::int32_t* readHandle,
                                       std::int32_t* writeHandle, std::uint32_t reserved);
ONDREL_EXPORT std::uint32_t _MPUSBRead(std::int32_t handle, void* buffer, std::uint32_t length,
                                       std::uint32_t* count, std::uint32_t timeoutMs,
                                       std::int32_t abortEvent);
ONDREL_EXPORT std::uint32_t _MPUSBWrite(std::int32_t handle, const void* data, std::uint32_t length,
                                        std::uint32_t* count, std::uint32_t timeoutMs);
ONDREL_EXPORT std::uint32_t _MPUSBClose(std::int32_t handle);

// Connections, each named by its write handle.
ONDREL_EXPORT std::uint32_t VQUSBGetDeviceCount();
ONDREL_EXPORT std::uint32_t VQUSBGetDeviceCountByID(std::uint16_t interfaceId);
ONDREL_EXPORT std::int32_t VQUSBOpen(std::uint32_t index);
ONDREL_EXPORT std::int32_t VQUSBOpenByID(std::uint32_t index, std::uint16_t interfaceId);
ONDREL_EXPORT std::uint32_t VQUSBClose(std::int32_t connection);
ONDREL_EXPORT std::uint32_t VQUSBSetTimeout(std::int32_t connection, std::int32_t retryWindowMs,
                                            std::int32_t ioTimeoutMs, std::uint16_t timeoutValue);
ONDREL_EXPORT std::uint32_t VQUSBSetSpeedMode(std::int32_t connection, std::uint8_t mode);
ONDREL_EXPORT std::uint32_t VQUSBGetChipParams(std::int32_t connection, std::uint32_t* first,
                                               std::uint32_t* second);
ONDREL_EXPORT std::uint32_t VQUSBGetParams(std::int32_t connection, void* record, std::uint32_t size);
ONDREL_EXPORT std::uint32_t VQUSBFlush(std::int32_t connection);
ONDREL_EXPORT std::uint32_t VQUSBWrite(std::int32_t connection, const void* data, std::uint32_t length,
                                       std::uint32_t* written, std::uint32_t finalFlag);
ONDREL_EXPORT std::uint32_t VQUSBRead(std::int32_t connection, void* buffer, std::uint32_t length,
                                      std::uint32_t* count);
ONDREL_EXPORT std::int32_t VQUSBGetReadHandle(std::int32_t connection);
}

namespace ondrel {

// The library reports why a call failed in errno, the calling thread's last
// error on this system, with the numbers its callers know from the other
// system's last-error codes:
inline constexpr int kInvalidHandle = 6;        // ERROR_INVALID_HANDLE: unknown connection
inline constexpr int kTableFull = 14;           // ERROR_OUTOFMEMORY: all 127 connections in use
inline constexpr int kInvalidParameter = 87;    // ERROR_INVALID_PARAMETER: record missing or too small
inline constexpr int kNoAccess = 998;           // ERROR_NOACCESS: no buffer
inline constexpr int kInvalidIndex = 1413;      // ERROR_INVALID_INDEX: no open connection has that handle
inline constexpr int kTimeout = 1460;           // ERROR_TIMEOUT: no reply within the retry window
inline constexpr int kDeviceGone = ENODEV;      // the device was unplugged
// Other failures (opening a device file, reaching the emulator) leave the
// system's own errno value.

// The text of one of the library's own codes above; nullptr for any other value.
inline const char* errorText(int code) {
  switch (code) {
    case kInvalidHandle:
      return "No open connection has that handle.";
    case kTableFull:
      return "All 127 connections are in use.";
    case kInvalidParameter:
      return "The parameter record is missing or too small.";
    case kNoAccess:
      return "No buffer was given.";
    case kInvalidIndex:
      return "The connection table has no entry for that handle.";
    case kTimeout:
      return "The device did not answer in time.";
    default:
      return nullptr;
  }
}

inline constexpr std::uint32_t kParamsRecordSize = 13;
// Behind the record, when the caller's place holds it: how many replies to
// the query the device still owes. The query is asked again while its reply
// is late, and the device answers every ask, in order, ahead of the replies
// to what the caller asks next.
inline constexpr std::uint32_t kParamsOwedOffset = 13;

}  // namespace ondrel
