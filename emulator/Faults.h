#pragma once
// Faults the emulated device shows on request. A fault applies to the next
// reply (every reply when persistent); atReport counts the reply's reports.
// A fault may be kept for the replies to some commands only.
#include <cstdint>
#include <optional>
#include <string>

namespace emulator {

enum class FaultKind {
  None,
  Silence,  // the reply is not sent
  Gap,      // a pause of gapMs before report atReport
  Short,    // only the first atReport reports are sent
  Junk,     // junk reports before report atReport
  Status,   // a status packet before report atReport
  Unplug,   // the device is unplugged after atReport reports
  Hold,     // the reply waits for a host's next ask, on any connection, ahead of that ask's reply
};

// Stands in the command bytes of a fault for the parameter query's replies.
inline constexpr char kParamQueryReplies = '\0';

struct Fault {
  FaultKind kind = FaultKind::None;
  int atReport = 0;
  int gapMs = 400;  // longer than the host's quiet time of a read
  bool persistent = false;
  // The first bytes of the commands whose replies it applies to
  // (kParamQueryReplies for the parameter query's); empty: every reply.
  std::string commands{};

  // Whether it applies to the reply to a message starting with the byte, or
  // to the parameter query (no byte).
  bool appliesTo(std::optional<std::uint8_t> command) const;
};

// "silence", "gap", "short", "junk", "status", "unplug", "hold"; None for others.
FaultKind faultKindFromName(const char* name);
// The commands a name stands for: "name" the device name, "slot-name",
// "header", "block" the recipe's data blocks, "params" the parameter query;
// nothing for other names.
std::optional<std::string> faultCommandsFromName(const char* name);

}  // namespace emulator
