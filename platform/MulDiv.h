#pragma once

namespace platform {

// a * b / c with a 64-bit intermediate, rounded half away from zero; -1 when c
// is 0 or the result does not fit. Controls and forms scale by it.
int MulDiv(int a, int b, int c);

}  // namespace platform
