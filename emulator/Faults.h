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
  // The reading of the connection that asked stands still from report
  // atReport for gapMs, or for the reports it counts (until released when
  // neither is above 0): its reports meanwhile go to its queue, the newer
  // ones are dropped for it.
  Reader,
  // The same for every connection, as when the whole program is stopped.
  Stop,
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
  // A held reading ends once the device has sent this many reports from
  // its start on (when above 0), or after gapMs, whichever comes first.
  int reports = 0;

  // Whether it applies to the reply to a message starting with the byte, or
  // to the parameter query (no byte).
  bool appliesTo(std::optional<std::uint8_t> command) const;
};

// "silence", "gap", "short", "junk", "status", "unplug", "hold", "reader",
// "stop"; None for others.
FaultKind faultKindFromName(const char* name);
// The commands a name stands for: "name" the device name, "slot-name",
// "header", "block" the recipe's data blocks, "params" the parameter query;
// nothing for other names.
std::optional<std::string> faultCommandsFromName(const char* name);

}  // namespace emulator
