#pragma once

// From now on, for good and in every thread, this process meets every folder
// as a FAT stick (and many network shares) is met: no unnamed file
// (O_TMPFILE) can be opened, no hard link made, and no rename told not to
// replace a file (EINVAL). Answers false when the
// system lets no filter in. Only for a test program that runs for this alone.
bool ComoPendrive();
