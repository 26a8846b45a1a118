#include "emulator/Faults.h"

#include <cstring>

namespace emulator {

FaultKind faultKindFromName(const char* name) {
  static const struct {
    const char* name;
    FaultKind kind;
  } names[] = {{"silence", FaultKind::Silence}, {"gap", FaultKind::Gap},       {"short", FaultKind::Short},
               {"junk", FaultKind::Junk},       {"status", FaultKind::Status}, {"unplug", FaultKind::Unplug}};
  for (const auto& n : names)
    if (std::strcmp(n.name, name) == 0) return n.kind;
  return FaultKind::None;
}

}  // namespace emulator
