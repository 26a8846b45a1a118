/*
 * Loads the library on first use and binds each listed function to its field.
 */
#include "OndrelApi.h"

namespace hidtest {

const OndrelApi& ondrel() {
  static platform::DynamicLibrary library;
  static const OndrelApi api = [] {
    OndrelApi a;
    if (!library.load(kLibraryName)) return a;
    a.bound = true;
// bind stands left of the && so that one missing name clears bound without skipping the names
// after it.
#define ONDREL_BIND(name) a.bound = library.bind(a.name, #name) && a.bound;
    ONDREL_FUNCTIONS(ONDREL_BIND)
#undef ONDREL_BIND
    return a;
  }();
  return api;
}

std::vector<std::string> exportedNames() {
#define ONDREL_NAME(name) #name,
  return {ONDREL_FUNCTIONS(ONDREL_NAME)};
#undef ONDREL_NAME
}

}  // namespace hidtest
