// A library with a block of thread-local storage of its own, made for each
// thread when the thread first touches it. Its size puts the block where the
// sanitizer's guess about old C libraries goes wrong.
namespace {
thread_local char bloco[40];
}

extern "C" __attribute__((visibility("default"))) char* TocaBloco() {
  bloco[0] = 1;
  return bloco;
}
