/*
 * Binds the HID library's functions by name, going on past missing ones, and reports why the first
 * required one failed.
 */
#include "device/VqusbFunctions.h"

bool VqusbFunctions::BindOpenFunctions(const platform::DynamicLibrary& library, bool byId, std::string& error) {
  bool complete = true;
  const auto note = [&](bool bound, bool required, const char* name) {
    // Later failures leave the error text alone, and optional functions may stay null.
    if (bound || !required || !complete) return;
    complete = false;
    error = library.errorText().empty() ? std::string(name) : library.errorText();
  };
#define VQUSB_BIND(name, required) note(library.bind(name, #name), required, #name);
  VQUSB_OPEN_FUNCTIONS(VQUSB_BIND)
#undef VQUSB_BIND
  note(VQUSBGetDeviceCount != nullptr, true, "VQUSBGetDeviceCount");
  if (byId) note(library.bind(VQUSBOpenByID, "VQUSBOpenByID"), true, "VQUSBOpenByID");
  return complete;
}
