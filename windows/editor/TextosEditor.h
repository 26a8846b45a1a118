#pragma once
#include <iterator>

#include "frame/Language.h"

// The recipe editor window's translation table: control captions and hints,
// the save's messages and the texts that its printed report reads.
extern const LinhaTraducao kTextosEditor[];
extern const int kNumTextosEditor;
