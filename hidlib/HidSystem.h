#pragma once
// The operating system's side of HID access: which device interfaces are
// present, opening them, and reading and writing single reports with a time
// limit and an abort event. hidraw devices are found through sysfs; the
// programming-device emulator is offered beside them when ONDREL_EMULATOR
// names its local socket (several sockets separated by ':'). On a busy
// machine the emulator, a program like any other, may answer later than the
// device does: ONDREL_TIME_SCALE lets the tests make the library's waits on
// an emulated device that many times longer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ondrel::os {

struct DeviceInterface {
  std::string path;        // device file or emulator socket
  std::string hardwareId;  // first hardware identifier, as "HID\VID_xxxx&PID_xxxx"
  bool emulated = false;
  int waitScale = 1;  // the library's waits on it last this many times longer
};

inline constexpr int kReportSize = 9;  // report identifier and an 8-byte packet
// The emulator's one-byte message that ends a connection's open.
inline constexpr std::uint8_t kEmulatorOpened = 0x00;
inline constexpr std::uint32_t kWaitForever = 0xFFFFFFFFu;

// Every present interface: hidraw devices in number order, then the emulator.
std::vector<DeviceInterface> presentInterfaces();
// hidraw devices below a sysfs class folder, named in a device folder.
std::vector<DeviceInterface> hidrawInterfaces(const std::string& classDir, const std::string& devDir);
// The hardware identifier of a sysfs uevent text; empty when it names no HID id.
std::string hardwareIdFromUevent(std::string_view uevent);
// Emulator sockets named by a list; only those that exist as sockets. Their
// waits are scaled by the text, as waitScale reads it.
std::vector<DeviceInterface> emulatorInterfaces(std::string_view socketList, const char* scaleText = nullptr);
// A whole number from 1 to kMaxWaitScale; 1 for no text or any other text.
int waitScale(const char* scaleText);
inline constexpr int kMaxWaitScale = 100;

// Opens an interface for writing and for reading; -1 for a side that failed.
void openInterface(const DeviceInterface& device, int& readHandle, int& writeHandle);
bool closeHandle(int handle);

enum class IoResult { Done, TimedOut, Aborted, Failed, Gone };

// Reads one input report into report (identifier first); count is its size.
IoResult readReport(int handle, std::uint8_t (&report)[kReportSize], int& count, std::uint32_t timeoutMs,
                    int abortEvent);
// Waits until a report can be read, the abort event is set or the device
// is gone; Done when a report is there.
IoResult waitForReport(int handle, int abortEvent);
// Writes one output report (identifier first); count is what was written.
IoResult writeReport(int handle, const std::uint8_t* report, std::size_t size, int& count,
                     std::uint32_t timeoutMs);

// A manual-reset event that wakes readReport: set stays set until closed.
int createEvent();
void setEvent(int event);
void closeEvent(int event);

}  // namespace ondrel::os
