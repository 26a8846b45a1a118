#pragma once
// Device kinds and the single-report operations that everything else is
// built on; the exported _MPUSB functions are these.
#include <cstdint>

#include "hidlib/HidSystem.h"

namespace ondrel {

inline constexpr const char* kKindTexts[] = {"vid_04d8&pid_fe65", "vid_04d8&pid_fe66"};
// The matching text of an interface identifier; identifiers other than 1
// choose kind 0.
const char* kindText(std::uint16_t interfaceId);

bool matchesKind(const char* hardwareId, const char* kindText);
std::uint32_t deviceCount(const char* kindText);
// Opens the instance-th matching device; false when there is none. A side
// that could not be opened is -1. The device's wait scale goes to waitScale
// when given.
bool openInstance(std::uint32_t instance, const char* kindText, std::int32_t& readHandle,
                  std::int32_t& writeHandle, int* waitScale = nullptr);

// One input report: the bytes behind the identifier go to buffer (8 at most).
os::IoResult readReport(std::int32_t handle, void* buffer, std::uint32_t* count, std::uint32_t timeoutMs,
                        std::int32_t abortEvent);
// One output report of at most 8 bytes behind the identifier 0.
bool writeReport(std::int32_t handle, const void* data, std::uint32_t length, std::uint32_t* count,
                 std::uint32_t timeoutMs);
std::uint32_t closeReportHandle(std::int32_t handle);

}  // namespace ondrel
