// A sanitized program ends with the leak check, which stops every thread and
// scans what each holds, the thread-local blocks of loaded libraries too.
// Threads here hold such blocks 16 bytes past a page boundary, where the
// sanitizer's runtime, left to its own guess, takes a block for an old C
// library's and scans a made-up range: the check then dies at exit with no
// leak found, as a test program's did now and then. This program passes when
// it ends with its own exit status.
#include <dlfcn.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <thread>

namespace {

constexpr int kThreads = 8;
constexpr std::uintptr_t kPage = 4096;
constexpr std::uintptr_t kOddOffset = 16;

std::mutex mutex;
std::condition_variable changed;
int touched = 0;
int odd = 0;

// Touches the block, then stays alive through the exit's leak check.
void Touch(char* (*touch)()) {
  const bool isOdd = reinterpret_cast<std::uintptr_t>(touch()) % kPage == kOddOffset;
  {
    std::lock_guard lock(mutex);
    ++touched;
    odd += isOdd;
  }
  changed.notify_all();
  for (;;) pause();
}

}  // namespace

int main() {
  void* library = dlopen(NEXILO_BLOCO_LOCAL, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 2;
  }
  auto* touch = reinterpret_cast<char* (*)()>(dlsym(library, "TocaBloco"));
  if (!touch) return 2;
  for (int i = 0; i < kThreads; ++i) std::thread(Touch, touch).detach();
  std::unique_lock lock(mutex);
  changed.wait(lock, [] { return touched == kThreads; });
  if (odd == 0) {
    std::fprintf(stderr, "no block landed %u bytes past a page boundary: the test shows nothing\n",
                 static_cast<unsigned>(kOddOffset));
    return 3;
  }
  std::fprintf(stderr, "%d of %d blocks %u bytes past a page boundary\n", odd, kThreads,
               static_cast<unsigned>(kOddOffset));
  return 0;
}
