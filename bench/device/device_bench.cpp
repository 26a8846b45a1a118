// The device object at the real device's pace (one report per millisecond):
// listing the slots of a nine-slot device, and sending and receiving the
// largest recipes. bound_ms counts the reports the device must send, the floor of
// each figure. Argument 0: the device's 512-byte replies, each read ending
// at the reply's last byte; 1: replies at their natural length, each read
// ending at the reply's own length, the first included: its last report,
// ending there, tells how the device answers.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "catalogue/ImagemReceita.h"
#include "catalogue/TGrupo.h"
#include "catalogue/TabelaFuncoes.h"
#include "device/CodificaBloco.h"
#include "device/DecodificaBloco.h"
#include "device/LayoutBloco.h"
#include "device/ManipulaDadosVexo.h"
#include "device/PlanoBloco.h"
#include "emulator/Emulator.h"
#include "grid/StringGridModel.h"
#include "platform/MessageSink.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kSlots = 9;
constexpr int kSlotWithThreeBlocks = 8;
constexpr int kSlotName = 200;  // firmware 4.4
constexpr int kReplyBlock = static_cast<int>(emulator::kReplyBlock);

int reportsFor(int bytes) {
  return (bytes + 5) / 6;
}

// A frame of every word of the layout's entry.
Bytes frameFor(int code, int selector) {
  const codec::EntradaLayout& e = *codec::EntradaDe(*codec::LayoutDoModelo(code), selector);
  const std::size_t end = codec::PlanoDe(e).fim;
  const bool three = code == codec::kModeloTresBlocos;
  const std::size_t prefix = three ? 3 : 2;
  const auto words = static_cast<std::uint8_t>(end > prefix ? (end - prefix) / 2 : 0);
  Bytes f = three ? Bytes{'L', static_cast<std::uint8_t>(selector), words} : Bytes{'<', words};
  for (std::size_t i = 0; i < 2u * words; ++i) f.push_back(static_cast<std::uint8_t>(i * 7));
  return f;
}

emulator::Slot slot(const char* name, const Bytes& header, std::vector<Bytes> frames) {
  emulator::Slot s;
  s.name.fill(0);
  std::copy(name, name + std::strlen(name), s.name.begin());
  s.header = header;
  s.frames = std::move(frames);
  return s;
}

// Nine slots: model 113 version 4 (the largest block) and, in the last,
// model 67 (three blocks).
class Device {
 public:
  explicit Device(bool natural) : natural_(natural) {
    const std::string path =
        std::filesystem::temp_directory_path() / ("nexilo-device-bench-" + std::to_string(getpid()));
    emulator::Options o;
    o.socketPath = path;
    o.reportIntervalMs = 1;
    o.replyBlock = natural ? 0 : emulator::kReplyBlock;
    o.memory = emulator::DeviceMemory({4, 6});
    for (int i = 0; i < kSlots; ++i)
      o.memory.recipeSlots[static_cast<std::size_t>(i)] =
          slot("Receita", {',', 1, 113, 255, 98, 4, 1, 41, 2, 0}, {frameFor(113, 4)});
    o.memory.recipeSlots[kSlotWithThreeBlocks] = slot("Receita", {',', 1, 67, 68, 4, 0, 8, 0, 0x83},
                                                      {frameFor(67, 0), frameFor(67, 1), frameFor(67, 2)});
    emulator_ = std::make_unique<emulator::Emulator>(o);
    emulator_->start();
    setenv("ONDREL_EMULATOR", path.c_str(), 1);
    connected_ = vexo.Conecta();
  }
  ~Device() {
    vexo.GetComUSB()->SetActive(false);
    emulator_->stop();
  }
  bool ok() const { return connected_; }
  // Bytes the device sends for a reply of that many bytes.
  int sent(int bytes) const { return natural_ ? bytes : std::max(bytes, kReplyBlock); }

  platform::ScopedRecordingSink sink;
  ManipulaDadosVexo vexo;

 private:
  bool natural_;
  std::unique_ptr<emulator::Emulator> emulator_;
  bool connected_ = false;
};

void setBound(benchmark::State& state, int reports) {
  state.counters["reports"] = reports;
  state.counters["bound_ms"] = reports;
}

// Every slot's name and header, as the main window lists them.
void BM_ListNineSlots(benchmark::State& state) {
  const bool natural = state.range(0) == 1;
  Device d(natural);
  if (!d.ok()) return state.SkipWithError("no emulated device");
  std::vector<ManipulaDadosVexo::SlotLido> lidos;
  for (auto _ : state)
    if (!d.vexo.ListaSlots(kSlots, lidos)) return state.SkipWithError("a read failed");
  setBound(state, kSlots * (reportsFor(d.sent(2 + kSlotName)) + reportsFor(d.sent(10))));
}

// The listing's commands over the transport with 512-byte replies, each read
// waiting for the quiet time instead of ending at the reply's last byte.
void BM_ListNineSlotsWaitingForQuiet(benchmark::State& state) {
  Device d(false);
  if (!d.ok()) return state.SkipWithError("no emulated device");
  TComUSB& usb = *d.vexo.GetComUSB();
  BlocoTransferencia reply;
  const auto ask = [&](const Bytes& command) {
    usb.Flush();
    usb.Write(command.data(), static_cast<std::int32_t>(command.size()), 1);
    std::int32_t count = 0;
    usb.Read(ManipulaDadosVexo::kEnderecoBus, kReplyBlock + 1, reply.data(), &count);
    return count == kReplyBlock;
  };
  for (auto _ : state)
    for (std::uint8_t s = 0; s < kSlots; ++s)
      if (!ask({'+', s}) || !ask({','})) return state.SkipWithError("a read failed");
  setBound(state, 2 * kSlots * reportsFor(kReplyBlock));
}

// Name, header and every block of a slot, as a receive does. Second
// argument: the model (113 version 4 in one block, or 67 in three).
void BM_ReceiveRecipe(benchmark::State& state) {
  const bool natural = state.range(0) == 1;
  const int code = static_cast<int>(state.range(1));
  const auto slot = static_cast<std::uint8_t>(code == 67 ? kSlotWithThreeBlocks : 0);
  Device d(natural);
  if (!d.ok()) return state.SkipWithError("no emulated device");
  auto image = std::make_unique<ImagemReceita>();
  for (auto _ : state) {
    QString name;
    CabecalhoSlot header;
    if (!d.vexo.LeNomeReceita(slot, name) || !d.vexo.LeCabecalho(header) ||
        !d.vexo.RecebeReceita(header, *image, slot))
      return state.SkipWithError("the receive failed");
  }
  int reports = reportsFor(d.sent(2 + kSlotName)) + reportsFor(d.sent(10));
  if (code == 67) {
    for (int b = 0; b < 3; ++b) reports += reportsFor(d.sent(static_cast<int>(frameFor(67, b).size())));
  } else {
    reports += reportsFor(d.sent(static_cast<int>(frameFor(113, 4).size())));
  }
  setBound(state, reports);
}

// The connect as the main window's Refresh runs it: the device opened anew
// and its firmware read. Its floor is the open's first 50 ms, which the
// kernel drops, and the library's 50 ms wait for the firmware's reply.
void BM_Connect(benchmark::State& state) {
  Device d(false);
  if (!d.ok()) return state.SkipWithError("no emulated device");
  for (auto _ : state)
    if (!d.vexo.Conecta()) return state.SkipWithError("the connect failed");
  state.counters["bound_ms"] = emulator::kOpenDropMs + 50;
}

const TabelaFuncoes* tableNamed(const char* name) {
  for (const TabelaFuncoes* t : TabelasFuncoesEmUso())
    if (std::strcmp(t->nome, name) == 0) return t;
  return nullptr;
}

// The slot name and the recipe, as the main window sends them. Second
// argument: the model (113 version 4 in one block, or 67 in three). The
// bound counts the reports the host writes, one per millisecond.
void BM_SendRecipe(benchmark::State& state) {
  const bool natural = state.range(0) == 1;
  const int code = static_cast<int>(state.range(1));
  Device d(natural);
  if (!d.ok()) return state.SkipWithError("no emulated device");
  std::vector<std::unique_ptr<TGrupo>> owned;
  std::vector<TGrupo*> groups;
  const std::vector<const char*> tables =
      code == 67 ? std::vector<const char*>{"FuncoesModelo67_1", "FuncoesModelo67_2", "FuncoesModelo67_3"}
                 : std::vector<const char*>{"FuncoesModelo113_2"};
  StringGridModel grid;
  int row = 1;
  for (const char* name : tables) {
    owned.push_back(std::make_unique<TGrupo>(*tableNamed(name), std::int8_t{1}));
    groups.push_back(owned.back().get());
    for (int i = 0; i < owned.back()->quantidade; ++i, ++row)
      grid.SetCell(StringGridModel::kColunaValor, row, QString::number(row % 100));
  }
  d.vexo.grupos = &groups;
  CabecalhoSlot header;
  header[CabecalhoSlot::Slot] = 0;
  header[CabecalhoSlot::Modelo] = static_cast<std::uint8_t>(code);
  header[CabecalhoSlot::Versao] = 4;
  for (auto _ : state) {
    if (!d.vexo.GravaNomeReceita("Receita", 7, 0) || d.vexo.EnviaReceita(grid, header, 0) != 0)
      return state.SkipWithError("the send failed");
  }
  int reports =
      reportsFor(2 + kSlotName) + reportsFor(static_cast<int>(codec::CabecalhoDeEnvio(header).TamanhoFio()));
  const int first = static_cast<int>(groups.size()) == 1 ? codec::kBlocoUnico : 0;
  for (std::size_t b = 0; b < groups.size(); ++b) {
    const int block = first == codec::kBlocoUnico ? first : static_cast<int>(b);
    int firstRow = 1;
    for (std::size_t i = 0; i < b; ++i) firstRow += groups[i]->quantidade;
    reports += reportsFor(static_cast<int>(
        codec::CodificaBloco(header, block, 0, *groups[b], *groups[0], grid, firstRow).tamanho));
  }
  setBound(state, reports);
}

BENCHMARK(BM_ListNineSlots)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Connect)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_ListNineSlotsWaitingForQuiet)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ReceiveRecipe)
    ->ArgsProduct({{0, 1}, {113, 67}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK(BM_SendRecipe)
    ->ArgsProduct({{0, 1}, {113, 67}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
