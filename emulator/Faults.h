#pragma once
// Faults the emulated device shows on request. A fault applies to the next
// reply (every reply when persistent); atReport counts the reply's reports.
namespace emulator {

enum class FaultKind {
  None,
  Silence,  // the reply is not sent
  Gap,      // a pause of gapMs before report atReport
  Short,    // only the first atReport reports are sent
  Junk,     // junk reports before report atReport
  Status,   // a status packet before report atReport
  Unplug,   // the device is unplugged after atReport reports
};

struct Fault {
  FaultKind kind = FaultKind::None;
  int atReport = 0;
  int gapMs = 400;  // longer than the host's quiet time of a read
  bool persistent = false;
};

// "silence", "gap", "short", "junk", "status", "unplug"; None for others.
FaultKind faultKindFromName(const char* name);

}  // namespace emulator
