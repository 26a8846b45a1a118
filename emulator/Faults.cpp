/*
 * Turns fault names from the command line into the kinds and command bytes a Fault holds, and
 * decides whether a fault takes a given reply. The bytes faultCommandsFromName returns are meant
 * for Fault::commands, where appliesTo looks for a reply's first command byte.
 */
#include "emulator/Faults.h"

#include <cstring>
#include <string_view>

namespace emulator {

bool Fault::appliesTo(std::optional<std::uint8_t> command) const {
  const char byte = command ? static_cast<char>(*command) : kParamQueryReplies;
  return commands.empty() || commands.find(byte) != std::string::npos;
}

FaultKind faultKindFromName(const char* name) {
  static const struct {
    const char* name;
    FaultKind kind;
  } names[] = {{"silence", FaultKind::Silence}, {"gap", FaultKind::Gap},       {"short", FaultKind::Short},
               {"junk", FaultKind::Junk},       {"status", FaultKind::Status}, {"unplug", FaultKind::Unplug},
               {"hold", FaultKind::Hold},       {"reader", FaultKind::Reader}, {"stop", FaultKind::Stop}};
  for (const auto& n : names)
    if (std::strcmp(n.name, name) == 0) return n.kind;
  return FaultKind::None;
}

std::optional<std::string> faultCommandsFromName(const char* name) {
  static const struct {
    const char* name;
    // A view with its own length, because the parameter query's byte is NUL: read as a C string it
    // would be empty, and appliesTo takes empty as every reply.
    std::string_view commands;
  } names[] = {{"name", "*"},
               {"slot-name", "+"},
               {"header", ","},
               {"block", "<L"},
               {"params", std::string_view(&kParamQueryReplies, 1)}};
  for (const auto& n : names)
    if (std::strcmp(n.name, name) == 0) return std::string(n.commands);
  return std::nullopt;
}

}  // namespace emulator
