#pragma once
#include "frame/TdmGlobal.h"

// The language every window translates itself into: the global data
// module's, Portuguese before that module exists.
inline int IdiomaGlobal() {
  return dmGlobal ? dmGlobal->idioma : 1;
}
