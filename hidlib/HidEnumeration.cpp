/*
 * Lists the HID devices present now, each with its path, hardware id and, for emulated ones, a
 * wait scale. presentInterfaces takes the hidraw nodes first, reading each id from the node's
 * uevent text, then appends the sockets named in the environment. Nothing is cached, so an index
 * into the list holds only while the same devices are present. Sources that cannot be read shorten
 * the list instead of raising an error.
 */
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "hidlib/HidSystem.h"

namespace ondrel::os {

namespace {

constexpr std::string_view kClassDir = "/sys/class/hidraw";
constexpr std::string_view kDevDir = "/dev";
constexpr std::string_view kHidIdKey = "HID_ID=";
constexpr const char* kEmulatorVariable = "ONDREL_EMULATOR";
constexpr const char* kScaleVariable = "ONDREL_TIME_SCALE";
// The emulator plays the programming device and nothing else.
constexpr std::string_view kEmulatorHardwareId = "HID\\VID_04D8&PID_FE66";

bool parseHex(std::string_view text, unsigned long& value) {
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  // The whole text must be used up: "04D8x" fails instead of passing as 04D8.
  return ec == std::errc() && end == text.data() + text.size();
}

// "hidraw12" -> 12; -1 for names of other kinds.
long hidrawNumber(const std::string& name) {
  constexpr std::string_view prefix = "hidraw";
  // A bare "hidraw" is turned away here too, as it has no digits to parse.
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return -1;
  unsigned long n = 0;
  const char* first = name.data() + prefix.size();
  const auto [end, ec] = std::from_chars(first, name.data() + name.size(), n);
  return ec == std::errc() && end == name.data() + name.size() ? static_cast<long>(n) : -1;
}

// A file that cannot be opened gives an empty string, from which no id is found, so its device is
// left out.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::string hardwareIdFromUevent(std::string_view uevent) {
  while (!uevent.empty()) {
    const size_t eol = uevent.find('\n');
    std::string_view line = uevent.substr(0, eol);
    uevent = eol == std::string_view::npos ? std::string_view() : uevent.substr(eol + 1);
    if (line.substr(0, kHidIdKey.size()) != kHidIdKey) continue;
    line.remove_prefix(kHidIdKey.size());
    const size_t first = line.find(':');
    // Without a first colon the search starts at npos and fails; adding 1 to npos would wrap to 0
    // and search from the start.
    const size_t second = line.find(':', first == std::string_view::npos ? first : first + 1);
    if (second == std::string_view::npos) return {};
    unsigned long bus = 0, vendor = 0, product = 0;
    if (!parseHex(line.substr(0, first), bus) ||
        !parseHex(line.substr(first + 1, second - first - 1), vendor) ||
        !parseHex(line.substr(second + 1), product))
      return {};
    char id[32];
    // "HID_ID=0003:000004D8:0000FE66" becomes "HID\VID_04D8&PID_FE66": the bus is checked but
    // dropped, and the ids are cut to 16 bits.
    std::snprintf(id, sizeof id, "HID\\VID_%04lX&PID_%04lX", vendor & 0xFFFF, product & 0xFFFF);
    return id;
  }
  return {};
}

std::vector<DeviceInterface> hidrawInterfaces(const std::string& classDir, const std::string& devDir) {
  std::vector<std::pair<long, std::string>> names;
  std::error_code ec;
  // With the error code a missing class directory gives an empty loop, not an exception.
  for (const auto& entry : std::filesystem::directory_iterator(classDir, ec)) {
    const std::string name = entry.path().filename().string();
    if (const long n = hidrawNumber(name); n >= 0) names.emplace_back(n, name);
  }
  // Directory order is unspecified; sorting by number keeps indexes steady and puts hidraw2 before
  // hidraw10, which sorting by name would not.
  std::sort(names.begin(), names.end());
  std::vector<DeviceInterface> found;
  for (const auto& [n, name] : names) {
    std::string id =
        hardwareIdFromUevent(readFile(std::filesystem::path(classDir) / name / "device" / "uevent"));
    if (!id.empty()) found.push_back({devDir + "/" + name, std::move(id), false});
  }
  return found;
}

int waitScale(const char* scaleText) {
  if (!scaleText) return 1;
  const std::string_view text(scaleText);
  int scale = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), scale);
  // Text such as "5x", "0" or a value above kMaxWaitScale falls back to 1, which leaves waits
  // unscaled.
  if (ec != std::errc() || end != text.data() + text.size() || scale < 1 || scale > kMaxWaitScale) return 1;
  return scale;
}

std::vector<DeviceInterface> emulatorInterfaces(std::string_view socketList, const char* scaleText) {
  const int scale = waitScale(scaleText);
  std::vector<DeviceInterface> found;
  while (!socketList.empty()) {
    const size_t colon = socketList.find(':');
    const std::string path(socketList.substr(0, colon));
    socketList = colon == std::string_view::npos ? std::string_view() : socketList.substr(colon + 1);
    struct stat st {};
    // Empty pieces, as in "a::b", and paths that are not existing sockets are skipped.
    if (!path.empty() && stat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode))
      found.push_back({path, std::string(kEmulatorHardwareId), true, scale});
  }
  return found;
}

std::vector<DeviceInterface> presentInterfaces() {
  std::vector<DeviceInterface> all = hidrawInterfaces(std::string(kClassDir), std::string(kDevDir));
  if (const char* sockets = std::getenv(kEmulatorVariable)) {
    auto emulated = emulatorInterfaces(sockets, std::getenv(kScaleVariable));
    // Appended last, so that emulated devices do not move the indexes of the real ones.
    all.insert(all.end(), emulated.begin(), emulated.end());
  }
  return all;
}

}  // namespace ondrel::os
