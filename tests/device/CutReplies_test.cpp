// Replies cut by the host's queue: as hidraw keeps for each open file, the
// emulated device keeps 64 reports for a reader that stands still and drops
// the rest for it, so a 512-byte reply (86 reports) read late comes short.
// Whatever the device, the listing, the device's name and a receive after
// such a read are as the device holds them, or the read says it failed;
// never a stored recipe shown empty, never bytes of one reply read as
// another's. The refresh after it reads the device right.
#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "DeviceFixture.h"
#include "StoredRecipes.h"
#include "catalogue/ImagemReceita.h"
#include "device/ManipulaDadosVexo.h"

namespace devicetest {
namespace {

using emulator::Fault;
using emulator::FaultKind;
using SlotLido = ManipulaDadosVexo::SlotLido;

const char* const kFalha = "Não foi possível comunicar com a Nexilo.";
constexpr std::uint8_t kCortado = 3;   // named by a send that was cut: its header erased
constexpr std::uint8_t kRecebido = 4;  // the stored slot after it, received
constexpr std::uint8_t kEnviado = 5;   // where a send writes its name
const std::string kNomes = "+";
const std::string kCabecalhos = ",";

// The fault of a reply that passes as it is: it stands in the list for a
// reply ahead of the one the next fault takes.
Fault Passa(const std::string& commands) {
  return {FaultKind::None, 0, 0, false, commands};
}

// Where the host's reading stands still and for how long: a time, or until
// the device has sent so many reports from there on (64 kept, the rest of
// them lost), a retry's reply among them; such a hold lasts past the read's
// quiet time, and ends inside the retry's reply.
struct Parada {
  int atReport;
  int ms;
  int reports = 0;
};
// The bound of a hold that counts reports: the host asks again long before.
constexpr int kLimiteMs = 2000;

// What the host does under the fault, after its connect.
enum class Passo {
  Leitura,    // the listing, the name and a receive
  Checagem,   // after a listing whose last slot is empty: the window's check, then a reading
  Devolucao,  // a slot name sent and read back, then a reading
};

struct Caso {
  const char* what;
  std::vector<Fault> antes;            // for the replies ahead of the one held
  FaultKind parada = FaultKind::None;  // Reader or Stop, of the next reply to `comandos`
  std::string comandos{};
  std::vector<Parada> blocos{};    // where it stands still in 512-byte replies
  std::vector<Parada> naturais{};  // and in natural ones
  Passo passo = Passo::Leitura;
  std::optional<std::uint8_t> leadByte{};
  bool paramsApart = false;
};

// The faults of one run: those ahead, then the hold.
std::vector<Fault> Faults(const Caso& c, const std::optional<Parada>& p) {
  std::vector<Fault> faults = c.antes;
  if (!p) return faults;
  Fault hold{c.parada, p->atReport, p->reports > 0 ? kLimiteMs : p->ms, false, c.comandos};
  hold.reports = p->reports;
  faults.push_back(hold);
  return faults;
}

std::string Onde(const std::optional<Parada>& p) {
  if (!p) return "";
  return ", from report " + std::to_string(p->atReport) +
         (p->reports > 0 ? " for " + std::to_string(p->reports) + " reports"
                         : " for " + std::to_string(p->ms) + " ms");
}

// What one reading gave: each part, or that it failed.
struct Leitura {
  bool listed = false;
  std::vector<SlotLido> lidos;
  bool named = false;
  QString nome;
  bool received = false;
  std::array<std::uint8_t, 10> cabecalho{};
  std::vector<std::uint8_t> imagem;
};

class CutRepliesTest : public DeviceFixture,
                       public ::testing::WithParamInterface<std::tuple<std::size_t, DeviceFixture::Replies>> {
 protected:
  // The device's name, a stored recipe in slot 0, a slot named by a cut
  // send, a stored recipe after it, and empty slots.
  static emulator::DeviceMemory Memoria() {
    emulator::DeviceMemory memory({4, 6});
    memory.name.fill(0);
    std::copy_n("Loja", 4, memory.name.begin());
    const Stored a = RecipeFor(48, 2, 0, 4);
    const Stored b = RecipeFor(118, 1, 1, 8);
    memory.recipeSlots[0] = MakeSlot(QString::fromUtf8("Balcão"), a.header, a.frames);
    memory.recipeSlots[kCortado] = MakeSlot("Cortada", Bytes(10, 0xFF));
    memory.recipeSlots[kRecebido] = MakeSlot("Vitrine", b.header, b.frames);
    return memory;
  }
  void Connect(const Caso& c) {
    leadByte = c.leadByte;
    paramsApart = c.paramsApart;
    Plug(Memoria(), Modo());
    vexo = std::make_unique<ManipulaDadosVexo>();
    ASSERT_TRUE(vexo->Conecta());
  }
  // The listing, the device's name, and the stored slot after the cut one
  // received as the main window does.
  Leitura Le() {
    Leitura l;
    l.listed = vexo->ListaSlots(vexo->QuantidadeSlots(), l.lidos);
    l.named = vexo->LeNome(l.nome);
    QString nome;
    CabecalhoSlot cabecalho;
    auto imagem = std::make_unique<ImagemReceita>();
    l.received = vexo->LeNomeReceita(kRecebido, nome) && vexo->LeCabecalho(cabecalho) &&
                 vexo->RecebeReceita(cabecalho, *imagem, kRecebido);
    l.cabecalho = cabecalho.bytes;
    l.imagem = ImageBytes(*imagem);
    return l;
  }
  Replies Modo() const { return std::get<1>(GetParam()); }
  // What the host did under the faults; false when its first step failed.
  bool Faz(const Caso& c, const std::vector<Fault>& faults) {
    switch (c.passo) {
      case Passo::Leitura:
        Device().setFaults(faults);
        return true;
      case Passo::Checagem: {
        std::vector<SlotLido> lidos;
        EXPECT_TRUE(vexo->ListaSlots(vexo->QuantidadeSlots(), lidos));
        EXPECT_TRUE(lidos.back().nome.isEmpty()) << "the current slot is empty";
        Device().setFaults(faults);
        return vexo->VerificaComunicacao();
      }
      case Passo::Devolucao: {
        EXPECT_TRUE(vexo->GravaNomeReceita("Nova", 4, kEnviado));
        Device().setFaults(faults);
        QString nome;
        const bool lido = vexo->LeNomeReceita(kEnviado, nome);
        EXPECT_TRUE(!lido || nome == "Nova") << "a read-back that succeeded reads the name sent";
        return lido;
      }
    }
    return false;
  }
  // The same device read on a fresh connection, with no fault.
  Leitura Limpa() {
    Device().setFault({});
    Device().unplug();
    EXPECT_TRUE(Device().plug());
    vexo = std::make_unique<ManipulaDadosVexo>();
    EXPECT_TRUE(vexo->Conecta());
    sink.messages.clear();
    Leitura l = Le();
    EXPECT_TRUE(l.listed && l.named && l.received) << "the device reads right without the fault";
    EXPECT_TRUE(sink.messages.empty());
    return l;
  }

  std::unique_ptr<ManipulaDadosVexo> vexo;
};

// Each part of a reading that succeeded is the device's: every slot it
// listed, the name and the recipe received.
void ExpectAsTheDevice(const Leitura& lida, const Leitura& certa, const std::string& what) {
  ASSERT_EQ(certa.lidos.size(), 9u) << what;
  EXPECT_EQ(certa.lidos[0].nome, QString::fromUtf8("Balcão")) << what;
  std::array<std::uint8_t, 10> apagado;
  apagado.fill(0xFF);
  EXPECT_EQ(certa.lidos[kCortado].cabecalho.bytes, apagado) << what;
  ASSERT_LE(lida.lidos.size(), 9u) << what;
  for (std::size_t i = 0; i < lida.lidos.size(); ++i) {
    if (!lida.lidos[i].lido) continue;
    EXPECT_EQ(lida.lidos[i].nome, certa.lidos[i].nome) << what << ", slot " << i;
    EXPECT_EQ(lida.lidos[i].cabecalho.bytes, certa.lidos[i].cabecalho.bytes) << what << ", slot " << i;
  }
  if (lida.listed) {
    EXPECT_EQ(lida.lidos.size(), 9u) << what;
  }
  if (lida.named) {
    EXPECT_EQ(lida.nome, certa.nome) << what << ": the device's name";
  }
  if (lida.received) {
    EXPECT_EQ(lida.cabecalho, certa.cabecalho) << what << ": the received header";
    EXPECT_TRUE(lida.imagem == certa.imagem) << what << ": the received recipe";
  }
}

const Caso kCasos[] = {
    {"a stored slot's name held",
     {},
     FaultKind::Reader,
     kNomes,
     {{1, 200}, {0, 0, 100}, {22, 0, 100}},
     {{1, 200}}},
    {"a stored slot's header held", {}, FaultKind::Reader, kCabecalhos, {{40, 200}, {0, 0, 130}}, {{1, 200}}},
    {"the cut slot's erased header held 80 ms",
     {Passa(kCabecalhos)},
     FaultKind::Reader,
     kCabecalhos,
     {{1, 80}, {20, 80}},
     {{1, 80}}},
    {"the cut slot's erased header held 200 ms",
     {Passa(kCabecalhos)},
     FaultKind::Reader,
     kCabecalhos,
     {{1, 200}, {40, 200}},
     {{1, 200}}},
    {"the window's check on an empty current slot held",
     {},
     FaultKind::Reader,
     kCabecalhos,
     {{1, 200}, {0, 0, 100}, {0, 0, 130}},
     {{1, 200}},
     Passo::Checagem},
    {"a slot name asked again whose retry's copy is cut",
     {{FaultKind::Gap, 0, 300, false, kNomes}},
     FaultKind::Reader,
     kNomes,
     {{22, 0, 84}, {0, 0, 100}},
     {{1, 200}}},
    {"an empty slot's name held, the names led by 0xFF",
     {Passa(kNomes)},
     FaultKind::Reader,
     kNomes,
     {{1, 200}, {40, 200}},
     {{1, 200}},
     Passo::Leitura,
     std::uint8_t{0xFF}},
    {"the program stopped during the cut slot's erased header",
     {Passa(kCabecalhos)},
     FaultKind::Stop,
     kCabecalhos,
     {{1, 200}, {20, 200}},
     {{1, 200}}},
    {"a send's read-back 3 s late, the parameter query answered apart",
     {{FaultKind::Gap, 0, 3000, false, kNomes}},
     FaultKind::None,
     "",
     {},
     {},
     Passo::Devolucao,
     std::nullopt,
     true},
};

// Under the fault, the first step, then a reading: each part the device's,
// or the words. Then the refresh: the device read right, with no message.
TEST_P(CutRepliesTest, AReadCutOrLateIsReadAsTheDeviceHoldsOrFails) {
  const Caso& c = kCasos[std::get<0>(GetParam())];
  const std::vector<Parada>& paradas = Modo() == Replies::Blocks ? c.blocos : c.naturais;
  std::vector<std::optional<Parada>> runs(paradas.begin(), paradas.end());
  if (runs.empty()) runs.push_back(std::nullopt);
  for (const std::optional<Parada>& p : runs) {
    const std::string what = std::string(c.what) + Onde(p) + ", " + Describe(Modo());
    Connect(c);
    const bool feito = Faz(c, Faults(c, p));
    const Leitura lida = Le();
    Device().setFault({});
    const int falhas = int{!feito} + int{!lida.listed} + int{!lida.named} + int{!lida.received};
    const std::vector<QString> mostradas = Shown();
    sink.messages.clear();
    const Leitura refresh = Le();
    const bool refreshOk = refresh.listed && refresh.named && refresh.received;
    EXPECT_TRUE(refreshOk && sink.messages.empty()) << what << ": the refresh reads the device";
    const Leitura certa = Limpa();
    ExpectAsTheDevice(lida, certa, what);
    ExpectAsTheDevice(refresh, certa, what + ", the refresh");
    EXPECT_EQ(mostradas.empty(), falhas == 0) << what << ": " << falhas << " parts failed";
    for (const QString& m : mostradas) EXPECT_EQ(m, kFalha) << what;
  }
}

// While the device plays the program stopped, the host's time stands still:
// a stop far longer than the read's quiet time, inside the device's name,
// is no quiet to the host, which reads the name once; the stop's time
// passes at once after it.
TEST_F(DeviceFixture, AStoppedProgramsClockStandsStillAndJumpsAfter) {
  emulator::DeviceMemory memory;
  memory.name.fill(0);
  std::copy_n("Loja", 4, memory.name.begin());
  Plug(memory, Replies::Natural);
  ManipulaDadosVexo vexo;
  ASSERT_TRUE(vexo.Conecta());
  Device().clearLog();
  constexpr int kStopMs = 600;
  Device().setFault({FaultKind::Stop, 1, kStopMs, false, "*"});
  const std::int64_t before = clock.nowMs();
  QString nome;
  EXPECT_TRUE(vexo.LeNome(nome));
  EXPECT_EQ(nome, "Loja");
  EXPECT_EQ(Sent('*').size(), 1u) << "the host saw no quiet";
  EXPECT_GE(clock.nowMs() - before, kStopMs * 9 / 10) << "the stop's time passed";
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<std::size_t, DeviceFixture::Replies>>& info) {
  return "Case" + std::to_string(std::get<0>(info.param)) +
         (std::get<1>(info.param) == DeviceFixture::Replies::Blocks ? "Blocks" : "Natural");
}

INSTANTIATE_TEST_SUITE_P(EveryCase, CutRepliesTest,
                         ::testing::Combine(::testing::Range<std::size_t>(0, std::size(kCasos)),
                                            ::testing::ValuesIn(kBothReplies)),
                         CaseName);

}  // namespace
}  // namespace devicetest
