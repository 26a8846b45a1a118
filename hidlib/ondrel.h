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
// error on this system. Each failure keeps the Windows code's meaning:
inline constexpr int kInvalidHandle = EBADF;      // unknown connection
inline constexpr int kTableFull = EMFILE;         // all 127 connections in use
inline constexpr int kTimeout = ETIMEDOUT;        // no reply within the retry window
inline constexpr int kInvalidParameter = EINVAL;  // record missing or too small
inline constexpr int kNoAccess = EFAULT;          // no read buffer
inline constexpr int kInvalidIndex = ENOENT;      // no open connection has that handle
inline constexpr int kDeviceGone = ENODEV;        // the device was unplugged

inline constexpr std::uint32_t kParamsRecordSize = 13;

}  // namespace ondrel
