#pragma once
// The HID device library loaded by name and bound by name, as callers do.
#include <string>
#include <vector>

#include "hidlib/ondrel.h"
#include "platform/DynamicLibrary.h"

#define ONDREL_FUNCTIONS(X)                                                                        \
  X(_MPUSBGetDLLVersion)                                                                           \
  X(_MPUSBGetDeviceCount)                                                                          \
  X(_MPUSBOpen)                                                                                    \
  X(_MPUSBRead)                                                                                    \
  X(_MPUSBWrite) X(_MPUSBClose) X(VQUSBGetDeviceCount) X(VQUSBGetDeviceCountByID) X(VQUSBOpen)     \
      X(VQUSBOpenByID) X(VQUSBClose) X(VQUSBSetTimeout) X(VQUSBSetSpeedMode) X(VQUSBGetChipParams) \
          X(VQUSBGetParams) X(VQUSBFlush) X(VQUSBWrite) X(VQUSBRead) X(VQUSBGetReadHandle)

namespace hidtest {

inline constexpr const char* kLibraryName = "libondrel.so";

struct OndrelApi {
#define ONDREL_DECLARE(name) decltype(&::name) name = nullptr;
  ONDREL_FUNCTIONS(ONDREL_DECLARE)
#undef ONDREL_DECLARE
  bool bound = false;
};

// Loaded once per test program and kept, as the editor keeps it.
const OndrelApi& ondrel();
std::vector<std::string> exportedNames();

}  // namespace hidtest
