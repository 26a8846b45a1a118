// Moving a device reply and a data block through the library and the
// emulated device. The real device sends at most one report per
// millisecond; bound_ms is that floor for the reports counted.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <unistd.h>

#include "OndrelApi.h"
#include "emulator/Emulator.h"

namespace {

using hidtest::ondrel;
using Bytes = std::vector<std::uint8_t>;

constexpr int kReplyBytes = 512;
constexpr int kBlockBytes = 312;

int reportsFor(int bytes) {
  return (bytes + 5) / 6;
}

// One emulated device on a socket of its own, opened as the programming device.
class Bench {
 public:
  explicit Bench(int intervalMs, const Bytes& frame) {
    const std::string path =
        std::filesystem::temp_directory_path() / ("ondrel-bench-" + std::to_string(getpid()));
    emulator::Options o;
    o.socketPath = path;
    o.reportIntervalMs = intervalMs;
    o.replyBlock = 0;  // each reply at its own length: the bytes counted are the bytes sent
    o.memory.recipeSlots[0].frames = {frame};
    device_ = std::make_unique<emulator::Emulator>(o);
    device_->start();
    setenv("ONDREL_EMULATOR", path.c_str(), 1);
    handle_ = ondrel().VQUSBOpenByID(0, 1);
  }
  ~Bench() {
    ondrel().VQUSBClose(handle_);
    device_->stop();
  }
  bool ok() const { return ondrel().bound && handle_ > 0; }
  std::int32_t handle() const { return handle_; }
  emulator::Emulator& device() { return *device_; }

  // Requests the frame of slot 0 and takes it as it comes.
  std::size_t fetch(std::size_t size) {
    const std::uint8_t request[2] = {'<', 0};
    std::uint32_t n = 0;
    ondrel().VQUSBWrite(handle_, request, 2, &n, 1);
    Bytes buffer(size);
    std::size_t got = 0;
    while (got < size) {
      if (!ondrel().VQUSBRead(handle_, buffer.data() + got, static_cast<std::uint32_t>(size - got), &n))
        break;
      got += n;
      if (n == 0) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return got;
  }

 private:
  std::unique_ptr<emulator::Emulator> device_;
  std::int32_t handle_ = 0;
};

Bytes frameOf(int size) {
  Bytes f(static_cast<std::size_t>(size));
  f[0] = '<';
  f[1] = static_cast<std::uint8_t>((size - 2) / 2);
  for (std::size_t i = 2; i < f.size(); ++i) f[i] = static_cast<std::uint8_t>(i);
  return f;
}

void setCounters(benchmark::State& state, int reports) {
  state.counters["reports"] = reports;
  state.counters["bound_ms"] = reports;  // one report per millisecond
}

// Reads a reply of the given size: one request packet out, the reply's reports in.
void readReply(benchmark::State& state, int bytes) {
  Bench bench(static_cast<int>(state.range(0)), frameOf(bytes));
  if (!bench.ok()) return state.SkipWithError("no emulated device");
  for (auto _ : state)
    if (bench.fetch(static_cast<std::size_t>(bytes)) != static_cast<std::size_t>(bytes))
      return state.SkipWithError("reply incomplete");
  setCounters(state, 1 + reportsFor(bytes));
}

void BM_Reply512(benchmark::State& state) {
  readReply(state, kReplyBytes);
}
void BM_ReadBlock312(benchmark::State& state) {
  readReply(state, kBlockBytes);
}

// Writes a data block until the device has every packet of it.
void BM_WriteBlock312(benchmark::State& state) {
  const Bytes block = frameOf(kBlockBytes);
  Bench bench(0, block);
  if (!bench.ok()) return state.SkipWithError("no emulated device");
  const auto packets = static_cast<std::size_t>(reportsFor(kBlockBytes));
  for (auto _ : state) {
    bench.device().clearLog();
    std::uint32_t written = 0;
    ondrel().VQUSBWrite(bench.handle(), block.data(), kBlockBytes, &written, 1);
    if (!bench.device().waitForPackets(packets, 5000)) return state.SkipWithError("block incomplete");
  }
  setCounters(state, static_cast<int>(packets));
}

// Argument: the emulator's pause between two reports (0: as fast as it goes,
// 1: the real device's pace).
BENCHMARK(BM_Reply512)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadBlock312)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WriteBlock312)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
