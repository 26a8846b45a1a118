#pragma once

// The claim of a start of the program: one editor runs per user.

#include "platform/SingleInstance.h"

// One editor per user on the one database and device: the start's claim.
// When this start runs the editor, it comes forward from now on when another
// start asks; when a running editor held its lock without answering, the user
// is told.
platform::SingleInstance::Claim PartidaUnica(platform::SingleInstance& unica);
