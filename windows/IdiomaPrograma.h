#pragma once
#include "frame/TdmGlobal.h"

// The language every window creates its translations in: the global data
// module's, or Portuguese while there is none.
inline int IdiomaPrograma() {
  return dmGlobal ? dmGlobal->idioma : 1;
}
