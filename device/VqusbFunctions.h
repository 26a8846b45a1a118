#pragma once
// The functions of the HID device library that the USB transport binds by
// name, with the types the library declares.
#include <string>

#include "hidlib/ondrel.h"
#include "platform/DynamicLibrary.h"

// Name, and whether an open cannot go on without it, in binding order.
#define VQUSB_OPEN_FUNCTIONS(X) \
  X(VQUSBSetTimeout, true)      \
  X(VQUSBSetSpeedMode, false)   \
  X(VQUSBGetChipParams, true)   \
  X(VQUSBGetParams, false)      \
  X(VQUSBFlush, true)           \
  X(VQUSBOpen, true)            \
  X(VQUSBClose, true)           \
  X(VQUSBWrite, true)           \
  X(VQUSBRead, true)            \
  X(VQUSBGetReadHandle, false)

struct VqusbFunctions {
#define VQUSB_DECLARE(name, required) decltype(&::name) name = nullptr;
  VQUSB_OPEN_FUNCTIONS(VQUSB_DECLARE)
#undef VQUSB_DECLARE
  decltype(&::VQUSBGetDeviceCount) VQUSBGetDeviceCount = nullptr;
  decltype(&::VQUSBGetDeviceCountByID) VQUSBGetDeviceCountByID = nullptr;
  decltype(&::VQUSBOpenByID) VQUSBOpenByID = nullptr;

  // Binds the functions an open needs. False when a required one is missing,
  // with the system's text of why the first of them could not be bound.
  bool BindOpenFunctions(const platform::DynamicLibrary& library, bool byId, std::string& error);
};
