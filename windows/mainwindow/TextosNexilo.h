#pragma once
#include <iterator>

#include "frame/Language.h"

// The main window's translation table: control captions by control name and
// the window's messages and status texts by key.
extern const LinhaTraducao kTextosNexilo[];
extern const int kNumTextosNexilo;
