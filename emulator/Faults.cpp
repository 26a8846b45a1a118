#include "emulator/Faults.h"

#include <cstring>

namespace emulator {

bool Fault::appliesTo(std::optional<std::uint8_t> command) const {
  return commands.empty() || (command && commands.find(static_cast<char>(*command)) != std::string::npos);
}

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

std::optional<std::string> faultCommandsFromName(const char* name) {
  static const struct {
    const char* name;
    const char* commands;
  } names[] = {{"name", "*"}, {"slot-name", "+"}, {"header", ","}, {"block", "<L"}};
  for (const auto& n : names)
    if (std::strcmp(n.name, name) == 0) return std::string(n.commands);
  return std::nullopt;
}

}  // namespace emulator
