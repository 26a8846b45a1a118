#pragma once

// From now on, for good and in every thread, this process meets every folder
// as a FAT stick (and many network shares) is met: no unnamed file
// (O_TMPFILE) can be opened and no hard link made. Answers false when the
// system lets no filter in. Only for a test program that runs for this alone.
bool ComoPendrive();
