#include "device/VqusbFunctions.h"

const char* VqusbFunctions::BindOpenFunctions(const platform::DynamicLibrary& library, bool byId) {
  const char* missing = nullptr;
  const auto note = [&missing](bool bound, bool required, const char* name) {
    if (!bound && required && !missing) missing = name;
  };
#define VQUSB_BIND(name, required) note(library.bind(name, #name), required, #name);
  VQUSB_OPEN_FUNCTIONS(VQUSB_BIND)
#undef VQUSB_BIND
  note(VQUSBGetDeviceCount != nullptr, true, "VQUSBGetDeviceCount");
  if (byId) note(library.bind(VQUSBOpenByID, "VQUSBOpenByID"), true, "VQUSBOpenByID");
  return missing ? missing : "";
}
