/*
 * Declares the calls that open a device connection and then work on it by number. openConnection
 * comes first; its result is the write handle, 0 when the table is full or -1 when opening fails.
 * Later calls look that number up and return 0 once closeConnection has removed it.
 */
#pragma once
// The connection functions behind the exported VQUSB names.
#include <cstdint>

namespace ondrel {

std::uint32_t countDevices(std::uint16_t interfaceId);
std::int32_t openConnection(std::uint32_t index, std::uint16_t interfaceId);
std::uint32_t closeConnection(std::int32_t connection);
std::uint32_t setTimeout(std::int32_t connection, std::int32_t retryWindowMs, std::int32_t ioTimeoutMs,
                         std::uint16_t value);
std::uint32_t setSpeedMode(std::int32_t connection, std::uint8_t mode);
std::uint32_t getChipParams(std::int32_t connection, std::uint32_t* first, std::uint32_t* second);
std::uint32_t getParams(std::int32_t connection, void* record, std::uint32_t size);
std::uint32_t flush(std::int32_t connection);
std::uint32_t writeData(std::int32_t connection, const void* data, std::uint32_t length,
                        std::uint32_t* written, std::uint32_t finalFlag);
// Returns 1 with *count at 0 while nothing has arrived and the device is still there.
std::uint32_t readData(std::int32_t connection, void* buffer, std::uint32_t length, std::uint32_t* count);
std::int32_t readHandleOf(std::int32_t connection);

}  // namespace ondrel
