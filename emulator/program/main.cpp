// nexilo-emulator: the programming device played on a local socket, for
// machines without the USB device. Point ONDREL_EMULATOR at the socket.
//   SIGUSR1 unplugs the device, SIGUSR2 plugs it in again; SIGINT and
//   SIGTERM end the program.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "emulator/Emulator.h"

namespace {

constexpr const char* kUsage =
    "usage: nexilo-emulator --socket PATH [--memory FILE] [--firmware MAJOR.MINOR]\n"
    "                       [--interval MS] [--fault KIND[:REPORT[:MS]]] [--fault-on COMMAND]\n"
    "                       [--persistent] [--natural-replies] [--lead-byte BYTE]\n"
    "                       [--params-apart]\n"
    "  KIND: silence, gap, short, junk, status, unplug, hold, reader, stop; a gap lasts MS\n"
    "  (400 unless given); a held reply waits until a host asks something more, on any\n"
    "  connection. reader holds the asking connection's reading MS from REPORT on, stop\n"
    "  every connection's (a stopped program): each keeps 64 reports, the rest is lost.\n"
    "  --fault-on keeps the fault for the replies to one COMMAND: name, slot-name,\n"
    "  header, block (the recipe's data blocks) or params (the parameter query);\n"
    "  without it the next reply takes it.\n"
    "  Replies come in 512-byte blocks, as from the device; --natural-replies sends\n"
    "  each at its own length.\n"
    "  The name replies repeat the command (and slot) ahead of the name; --lead-byte\n"
    "  puts BYTE (0 to 255, 0x.. for hexadecimal) there instead.\n"
    "  --params-apart answers the parameter query at once, ahead of the replies still\n"
    "  to go, as a chip that answers it apart from the device's commands.\n";

// What the command line asked for. The firmware stays apart from options.memory because a memory
// file loaded later replaces that memory whole.
struct Arguments {
  emulator::Options options;
  std::optional<emulator::Firmware> firmware;
  emulator::Fault fault;
};

bool parseFirmware(const char* text, emulator::Firmware& f) {
  return std::sscanf(text, "%d.%d", &f.major, &f.minor) == 2 && f.major >= 0 && f.major < 256 &&
         f.minor >= 0 && f.minor < 256;
}

// Base 0 lets the prefix choose the radix: "0x1F" gives 31, "31" gives 31 and "010" gives 8. Empty
// text and trailing characters are refused, and byte is left alone on failure.
bool parseByte(const char* text, std::optional<std::uint8_t>& byte) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 0);
  if (end == text || *end != '\0' || value < 0 || value > 255) return false;
  byte = static_cast<std::uint8_t>(value);
  return true;
}

// Decimal only. The upper bound keeps the cast to int in range, and a number too large for long
// fails it too, as strtol then returns the largest long.
bool parseCount(const std::string& text, int& count) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str() || *end != '\0' || value < 0 || value > 1000000) return false;
  count = static_cast<int>(value);
  return true;
}

// KIND, KIND:REPORT or, for a gap or a held reading, KIND:REPORT:MS.
bool parseFault(const char* text, emulator::Fault& fault) {
  // Starts with one empty part, so parts[0] exists even for empty text. "gap:3:250" splits into
  // "gap", "3" and "250"; "gap::250" has an empty second part, which parseCount refuses.
  std::vector<std::string> parts(1);
  for (const char* c = text; *c; ++c) {
    if (*c == ':')
      parts.emplace_back();
    else
      parts.back() += *c;
  }
  // Only the kind, report and time are written here, so --persistent and --fault-on may come
  // before or after --fault.
  fault.kind = emulator::faultKindFromName(parts[0].c_str());
  if (fault.kind == emulator::FaultKind::None || parts.size() > 3) return false;
  if (parts.size() > 1 && !parseCount(parts[1], fault.atReport)) return false;
  const bool lasts = fault.kind == emulator::FaultKind::Gap || fault.kind == emulator::FaultKind::Reader ||
                     fault.kind == emulator::FaultKind::Stop;
  // Without a third part gapMs keeps its default. A time on any other kind is refused, so
  // "short:2:100" fails while "short:2" passes.
  return parts.size() < 3 || (lasts && parseCount(parts[2], fault.gapMs));
}

bool parseFaultCommands(const char* text, emulator::Fault& fault) {
  const auto commands = emulator::faultCommandsFromName(text);
  if (commands) fault.commands = *commands;
  return commands.has_value();
}

// Takes one option that has a value. False, for an unknown name or a bad value, ends the parsing,
// so whatever was half written into the arguments is never used.
bool parseOption(const std::string& name, const char* value, Arguments& a) {
  if (name == "--socket")
    a.options.socketPath = value;
  else if (name == "--memory")
    a.options.memoryFile = value;
  else if (name == "--interval")
    a.options.reportIntervalMs = std::atoi(value);
  else if (name == "--firmware")
    return parseFirmware(value, a.firmware.emplace());
  else if (name == "--fault")
    return parseFault(value, a.fault);
  else if (name == "--fault-on")
    return parseFaultCommands(value, a.fault);
  else if (name == "--lead-byte")
    return parseByte(value, a.options.leadByte);
  else
    return false;
  return true;
}

std::optional<Arguments> parseArguments(int argc, char** argv) {
  Arguments a;
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (name == "--persistent") {
      a.fault.persistent = true;
      continue;
    }
    if (name == "--natural-replies") {
      a.options.replyBlock = 0;
      continue;
    }
    if (name == "--params-apart") {
      a.options.paramsApart = true;
      continue;
    }
    // The bounds test comes first, so a name at the end of the line is refused before argv is read
    // past it. The ++i consumes the value, even one that starts with "--".
    if (i + 1 >= argc || !parseOption(name, argv[++i], a)) return std::nullopt;
  }
  if (a.options.socketPath.empty()) return std::nullopt;
  return a;
}

// Loads the memory file if it exists, then applies the firmware, then saves. A file that does not
// exist yet leaves the default memory in place.
bool prepareMemory(Arguments& a) {
  const std::string& file = a.options.memoryFile;
  if (!file.empty() && std::filesystem::exists(file)) {
    auto loaded = emulator::DeviceMemory::load(file);
    if (!loaded) {
      std::fprintf(stderr, "nexilo-emulator: %s is no memory file\n", file.c_str());
      // Returns before the save below, so a file that could not be loaded is not overwritten.
      return false;
    }
    a.options.memory = *loaded;
  }
  // Must follow the load, which would otherwise put the file's firmware back over the one asked
  // for.
  if (a.firmware) a.options.memory.setFirmware(*a.firmware);
  if (!file.empty()) a.options.memory.save(file);
  return true;
}

// Waits for signals on the main thread; the service thread does the work.
int serve(emulator::Emulator& device, const sigset_t& signals) {
  for (;;) {
    int sig = 0;
    // Takes a pending signal as a plain return value, so unplug() and plug() run as ordinary code
    // and may lock or allocate, which a signal handler must not. The signals have to be blocked
    // already, or their default action would end the process.
    if (sigwait(&signals, &sig) != 0) return 1;
    if (sig == SIGUSR1)
      device.unplug();
    else if (sig == SIGUSR2)
      device.plug();
    else
      break;
  }
  device.stop();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  auto args = parseArguments(argc, argv);
  if (!args) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (!prepareMemory(*args)) return 1;
  sigset_t signals;
  sigemptyset(&signals);
  // The service thread inherits this mask. Were the signals open there, a SIGUSR1 delivered to
  // that thread would kill the program instead of reaching sigwait.
  for (int s : {SIGINT, SIGTERM, SIGUSR1, SIGUSR2}) sigaddset(&signals, s);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);  // before any thread starts
  emulator::Emulator device(args->options);
  // Set before start(), so that even the first reply can take it. Without --fault its kind is
  // None.
  device.setFault(args->fault);
  if (!device.start()) {
    std::fprintf(stderr, "nexilo-emulator: %s\n", device.error().c_str());
    return 1;
  }
  std::printf("nexilo-emulator: listening on %s\n", args->options.socketPath.c_str());
  // Stdout is buffered when it goes to a pipe or file; without the flush a script waiting for this
  // line would not see it while the program runs.
  std::fflush(stdout);
  return serve(device, signals);
}
