// The copies of the model codes 2 to 63 and the pressure racks.
#include "grid/CopiaValores.h"
#include "grid/MotorCopia.h"

std::span<const CopiaModelo> Copias2a63() {
  return {};
}
