// Every device model and version sent from a filled grid through the HID
// device library to the emulated device, and received back into a recipe
// image: every word the device's layout reads lands in its member, and
// every row of the grid is one of them.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "DeviceFixture.h"
#include "EncoderSupport.h"
#include "catalogue/ImagemReceita.h"
#include "catalogue/VarianteReceita.h"
#include "device/CodificaBloco.h"
#include "device/LayoutBloco.h"
#include "device/ManipulaDadosVexo.h"
#include "device/PlanoBloco.h"

namespace devicetest {
namespace {

using namespace codec;

// The grid of a model at a range of versions: its description tables (one
// group each) and how many rows the grid shows of the first; the rows of the
// codes in `sem` are not shown.
struct GradeDoModelo {
  int modelo;
  // Both ends are included; an upper end of 255 marks an open range, which Versoes treats
  // differently from a closed one.
  int de, ate;
  std::vector<const char*> tabelas;
  int linhas = -1;  // -1: the whole table
  std::vector<std::string> sem = {};
};

// The ranges of a model must cover 0 to 255 without a gap, because GradeDe throws for a version
// that no row holds. For code 48 they run 0, 1, 2-3, 4 and 5-255. Nor should they overlap: the
// first match wins, so a later row would be ignored for the shared versions. The table is static,
// which keeps the references returned by GradeDe valid.
const std::vector<GradeDoModelo>& Grades() {
  static const std::vector<GradeDoModelo> grades = {
      {48, 0, 0, {"FuncoesModelo48"}, 75},
      {48, 1, 1, {"FuncoesModelo48"}, 73},
      {48, 2, 3, {"FuncoesModelo48"}, 75},
      {48, 4, 4, {"FuncoesModelo48"}, 76},
      {48, 5, 255, {"FuncoesModelo48"}, 75},
      {53, 0, 255, {"FuncoesModelo36"}},
      {54, 0, 255, {"FuncoesModelo54"}},
      {57, 0, 255, {"FuncoesModelo57"}},
      {58, 0, 255, {"FuncoesModelo58"}},
      {62, 0, 255, {"FuncoesModelo62"}},
      {63, 0, 255, {"FuncoesModelo63"}},
      {64, 0, 6, {"FuncoesModelo64"}, 58},
      {64, 7, 255, {"FuncoesModelo64"}},
      {65, 0, 255, {"FuncoesModelo65"}},
      {66, 0, 6, {"FuncoesModelo66_1"}},
      {66, 7, 255, {"FuncoesModelo66_3"}},
      {67, 0, 255, {"FuncoesModelo67_1", "FuncoesModelo67_2", "FuncoesModelo67_3"}},
      {69, 0, 1, {"FuncoesModelo69"}, -1, {"S5"}},
      {69, 2, 255, {"FuncoesModelo69"}},
      {71, 0, 1, {"FuncoesModelo71_1"}, 37},
      {71, 2, 2, {"FuncoesModelo71_1"}},
      {71, 3, 255, {"FuncoesModelo71_2"}},
      {72, 0, 1, {"FuncoesModelo72"}, 72},
      {72, 2, 2, {"FuncoesModelo72"}, 73},
      {72, 3, 3, {"FuncoesModelo72"}, 78},
      {72, 4, 4, {"FuncoesModelo72"}, 93},
      {72, 5, 255, {"FuncoesModelo72"}},
      {73, 0, 9, {"FuncoesModelo73_1"}},
      {73, 10, 255, {"FuncoesModelo73_2"}},
      {74, 0, 255, {"FuncoesModelo74"}},
      {75, 0, 3, {"FuncoesModelo75_1"}},
      {75, 4, 255, {"FuncoesModelo75_2"}},
      {76, 0, 2, {"FuncoesModelo76"}, -1, {"F08", "F15"}},
      {76, 3, 255, {"FuncoesModelo76"}},
      {77, 0, 1, {"FuncoesModelo77"}, 75},
      {77, 2, 2, {"FuncoesModelo77"}, 77},
      {77, 3, 255, {"FuncoesModelo77"}},
      {78, 0, 255, {"FuncoesModelo78_1"}},
      {80, 0, 7, {"FuncoesModelo80_1"}},
      {80, 8, 255, {"FuncoesModelo80_2"}},
      {81, 0, 255, {"FuncoesModelo81"}},
      {82, 0, 255, {"FuncoesModelo82_1"}},
      {83, 0, 255, {"FuncoesModelo83"}},
      {84, 0, 1, {"FuncoesModelo84_1"}},
      {84, 2, 255, {"FuncoesModelo84_2"}},
      {85, 0, 1, {"FuncoesModelo85_1"}},
      {85, 2, 255, {"FuncoesModelo85_2"}},
      {86, 0, 255, {"FuncoesModelo86"}},
      {87, 0, 255, {"FuncoesModelo87"}},
      {88, 0, 255, {"FuncoesModelo88"}},
      {89, 0, 255, {"FuncoesModelo88"}},
      {90, 0, 0, {"FuncoesModelo90_1"}, 25},
      {90, 1, 1, {"FuncoesModelo90_1"}, 32},
      {90, 2, 2, {"FuncoesModelo90_1"}},
      {90, 3, 3, {"FuncoesModelo90_1"}, 25},
      {90, 4, 255, {"FuncoesModelo90_2"}},
      {91, 0, 255, {"FuncoesModelo91"}},
      {94, 0, 255, {"FuncoesModelo94"}},
      {97, 0, 255, {"FuncoesModelo97_1"}},
      {98, 0, 255, {"FuncoesModelo98"}},
      {100, 0, 255, {"FuncoesModelo100"}},
      {101, 0, 255, {"FuncoesModelo101"}},
      {105, 0, 0, {"FuncoesModelo105"}},
      {105, 1, 1, {"FuncoesModelo105"}, 100},
      {105, 2, 2, {"FuncoesModelo105"}, 101},
      {105, 3, 255, {"FuncoesModelo105"}},
      {106, 0, 255, {"FuncoesModelo106"}},
      {107, 0, 255, {"FuncoesModelo107"}},
      {109, 0, 1, {"FuncoesModelo109"}},
      {109, 2, 2, {"FuncoesModelo109"}, 103},
      {109, 3, 255, {"FuncoesModelo109"}},
      {111, 0, 255, {"FuncoesModelo111"}},
      {113, 0, 0, {"FuncoesModelo113_1"}, 45},
      {113, 1, 1, {"FuncoesModelo113_1"}, 141},
      {113, 2, 3, {"FuncoesModelo113_1"}},
      {113, 4, 255, {"FuncoesModelo113_2"}},
      {116, 0, 255, {"FuncoesModelo116_1"}},
      {117, 0, 255, {"FuncoesModelo117"}},
      {118, 0, 255, {"FuncoesModelo118"}},
  };
  return grades;
}

// The versions worth a send: where the encoder's or the decoder's layouts,
// or the grids, change.
std::vector<int> Versoes(int modelo) {
  std::set<int> v;
  // A closed range adds both ends, an open one its first version and the next. {2, 3} adds 2 and
  // 3, {5, 255} adds 5 and 6, and {0, 0} adds 0 once.
  const auto poe = [&v](int de, int ate) {
    v.insert(de);
    v.insert(ate < 255 ? ate : de + 1);
  };
  for (const GradeDoModelo& g : Grades()) {
    if (g.modelo == modelo) poe(g.de, g.ate);
  }
  if (const ModeloEnvio* m = ModeloEnvioDe(modelo); m && !m->porBloco) {
    for (const LayoutEnvio& l : m->layouts) poe(l.de, l.ate);
  }
  // Entries of a layout chosen by block are keyed by block number, so their ranges say nothing
  // about versions and are left out.
  if (const LayoutModelo* m = LayoutDoModelo(modelo); m && m->seletor == Seletor::Versao) {
    for (const EntradaLayout& e : m->entradas) poe(e.de, e.ate);
  }
  return {v.begin(), v.end()};
}

const GradeDoModelo& GradeDe(int modelo, int versao) {
  for (const GradeDoModelo& g : Grades()) {
    if (g.modelo == modelo && versao >= g.de && versao <= g.ate) return g;
  }
  throw std::logic_error("no grid for code " + std::to_string(modelo));
}

// Distinct whole numbers: every reading of a row takes them.
QString TextoDaLinha(int linha) {
  // 251 is prime, so rows 1 to 251 get 251 different values between 1 and 251: row 1 gives 38, row
  // 2 gives 75, and row 7 gives 259 % 251 + 1 = 9. Row 252 would repeat row 1. A word that lands
  // in another row's member can therefore be told apart.
  return QString::number((linha * 37) % 251 + 1);
}

// The groups and the filled grid of a model at a version.
void MontaGrade(GradeEnvio& g, int modelo, int versao) {
  // The row limit belongs to the first table; later groups are not cut. The removed codes are
  // passed for each table. Filling comes last because the row numbers run on across the groups.
  const GradeDoModelo& gm = GradeDe(modelo, versao);
  for (std::size_t i = 0; i < gm.tabelas.size(); ++i)
    g.Acrescenta(*TabelaChamada(gm.tabelas[i]), i == 0 ? gm.linhas : -1, gm.sem);
  g.Preenche([](int linha, const Funcao&) { return TextoDaLinha(linha); });
}

// Reads the member a step writes, as a signed value widened to 32 bits. Widths other than S32 are
// read as 16 bits. memcpy is used because the record is raw bytes, where a pointer cast could
// break alignment and aliasing rules.
std::int32_t Membro(std::span<std::byte> registro, const Passo& p) {
  if (p.largura == recipedb::Width::S32) {
    std::int32_t v = 0;
    std::memcpy(&v, registro.data() + p.offset, sizeof v);
    return v;
  }
  std::int16_t v = 0;
  std::memcpy(&v, registro.data() + p.offset, sizeof v);
  return v;
}

using Parametro = std::tuple<int, DeviceFixture::Replies>;

// One test per pair of model code and reply mode. SetUp plugs in a device of firmware 4.6, high
// enough for the models with the extended length, and connects once; the versions of a model then
// share that connection.
class EncoderRoundTrip : public DeviceFixture, public ::testing::WithParamInterface<Parametro> {
 protected:
  void SetUp() override {
    Plug(emulator::DeviceMemory({4, 6}), std::get<1>(GetParam()));
    ASSERT_TRUE(vexo.Conecta());
  }

  // Sends one recipe, examines what the device stored, receives it back and compares the image
  // with the stored words. The expected values are computed from the frame bytes rather than from
  // the cell texts, so the decoder is checked against what went over the wire.
  void IdaEVolta(int modelo, int versao, std::uint8_t slot) {
    const std::string oque = "code " + std::to_string(modelo) + " version " + std::to_string(versao) + ", " +
                             Describe(std::get<1>(GetParam()));
    SCOPED_TRACE(oque);
    GradeEnvio g;
    MontaGrade(g, modelo, versao);
    // The library is given a pointer to the local list, so g must stay alive for the send and the
    // receive below.
    vexo.grupos = &g.grupos;

    CabecalhoSlot entrada;
    entrada[CabecalhoSlot::Slot] = slot;
    entrada[CabecalhoSlot::Modelo] = static_cast<std::uint8_t>(modelo);
    entrada[CabecalhoSlot::Versao] = static_cast<std::uint8_t>(versao);
    // Odd versions send 1 and even ones 0, so both scalings are met as the versions change.
    const std::uint8_t flag = static_cast<std::uint8_t>(versao % 2);
    entrada[CabecalhoSlot::Decimais] = flag;
    entrada[CabecalhoSlot::Variante] = 2;
    const int variante = 1;

    // The name goes first: the recipe lands in the slot named last, as ExtendedLength shows with a
    // header slot of 1 and a target of 5.
    ASSERT_TRUE(vexo.GravaNomeReceita(QString::fromStdString(oque), 20, slot));
    ASSERT_EQ(vexo.EnviaReceita(g.grade, entrada, variante), 0);

    // The device holds the header and one frame per group, once a command
    // with a reply shows that it has taken them.
    ASSERT_TRUE(vexo.VerificaComunicacao());
    const emulator::Slot guardado = Device().memory().recipeSlots[slot];
    const CabecalhoSlot enviado = CabecalhoDeEnvio(entrada);
    EXPECT_EQ(guardado.header, enviado.FormaFio());
    // The device keeps the header as long as it came: 10 bytes with the
    // extended length, 9 without, and nothing more.
    ASSERT_GE(guardado.header.size(), 4u);
    EXPECT_EQ(guardado.header.size(), guardado.header[3] == 255 ? 10u : 9u);
    ASSERT_EQ(guardado.frames.size(), g.grupos.size());

    // Read from 9 or 10 wire bytes, the header must equal the one in memory, where the extended
    // length keeps its place even when it is not sent.
    CabecalhoSlot lido;
    ASSERT_TRUE(lido.LeFio(guardado.header.data(), guardado.header.size()));
    EXPECT_EQ(lido.bytes, enviado.bytes);
    auto imagem = std::make_unique<ImagemReceita>();
    ASSERT_TRUE(vexo.RecebeReceita(lido, *imagem, slot));

    const LayoutModelo& layout = *LayoutDoModelo(modelo);
    const bool porBloco = layout.seletor == Seletor::Bloco;
    for (std::size_t b = 0; b < g.grupos.size(); ++b) {
      // A lone group is encoded as kBlocoUnico, several by their index from 0.
      const int bloco = g.grupos.size() == 1 ? kBlocoUnico : static_cast<int>(b);
      // Encoded again with the arguments of the send, to learn the expected frame size and which
      // grid row went to which position; the frame itself does not tell.
      const BlocoEnvio e =
          CodificaBloco(entrada, bloco, variante, *g.grupos[b], *g.grupos[0], g.grade, g.PrimeiraLinha(b));
      const Bytes& frame = guardado.frames[b];
      ASSERT_EQ(frame.size(), e.tamanho);
      // The plan is looked up by block index where the layout is chosen by block, and by version
      // otherwise.
      const PlanoBloco& plano = PlanoDe(*EntradaDe(layout, porBloco ? static_cast<int>(b) : versao));
      ASSERT_TRUE(plano.Valido()) << plano.erro;
      std::span<std::byte> registro = plano.variante->bloco(*imagem);
      // With flag 1 the scaled words travel in whole units and the record keeps tenths, so a word
      // 38 must become 380; with flag 0 it stays as sent.
      const int f = flag == 1 ? 10 : 1;
      // Code 53 keeps its auxiliary limits in whole units only while its
      // auxiliary mode measures temperature.
      std::set<std::uint32_t> auxiliares;
      if (modelo == 53 && flag == 1) {
        std::uint32_t offset = 0;
        recipedb::Width largura{};
        ASSERT_TRUE(Membro(*plano.registro, "AuxMode", offset, largura));
        std::int16_t modo = 0;
        std::memcpy(&modo, registro.data() + offset, sizeof modo);
        for (const char* nome : {"Setpoint3", "AuxInf", "AuxSup", "AuxDifer"})
          if (modo <= 1 && Membro(*plano.registro, nome, offset, largura)) auxiliares.insert(offset);
      }
      std::set<int> lidas;
      for (const Passo& p : plano.passos) {
        ASSERT_LT(p.posicao + 1u, frame.size());
        // High byte first, then taken as signed: 0x01 0x2C is 300 and 0xFF 0xDD is -35.
        const auto w = static_cast<std::int16_t>((frame[p.posicao] << 8) | frame[p.posicao + 1u]);
        std::int32_t esperado = w * (p.escalado ? f : 1) + p.soma;
        // The expected value wraps as a 16-bit member does: 4000 scaled by 10 is 40000 and is
        // expected as -25536.
        if (p.largura != recipedb::Width::S32) esperado = static_cast<std::int16_t>(esperado);
        if (auxiliares.count(p.offset)) esperado = static_cast<std::int16_t>(esperado * 10);
        EXPECT_EQ(Membro(registro, p), esperado) << "word at " << p.posicao;
        lidas.insert(p.posicao);
      }
      // Every row of the grid comes back.
      for (const PalavraEnvio& w : e.itens) {
        // Constants and header bytes carry no grid row, so the device need not read them back.
        if (w.linha > 0) {
          EXPECT_TRUE(lidas.count(w.posicao)) << "row " << w.linha << " at " << w.posicao;
        }
      }
    }
  }

  ManipulaDadosVexo vexo;
};

TEST_P(EncoderRoundTrip, EveryVersionComesBackAsSent) {
  const int modelo = std::get<0>(GetParam());
  std::uint8_t slot = 0;
  // Successive versions take successive slots, and the count wraps at kMaxSlots. A failed ASSERT
  // leaves just IdaEVolta, so the remaining versions still run.
  for (int versao : Versoes(modelo)) {
    IdaEVolta(modelo, versao, slot);
    slot = static_cast<std::uint8_t>((slot + 1) % emulator::DeviceMemory::kMaxSlots);
  }
  EXPECT_TRUE(sink.messages.empty());
}

// The four models whose header carries the extended data length, at
// version 2: the header the device must hold, byte by byte.
struct ModeloEstendido {
  int modelo;
  Bytes cabecalho;
};
// The second byte is the slot from the entry header, 1, and not the slot 5 that receives the
// recipe. Counting from 0, byte 3 is 255 and byte 4 holds the extended part of the length; the
// version follows it.
const ModeloEstendido kEstendidos[] = {
    {113, {',', 1, 113, 255, 88, 2, 0, 41, 1, 0}},
    {116, {',', 1, 116, 255, 36, 2, 0, 35, 1, 0}},
    {117, {',', 1, 117, 255, 45, 2, 0, 56, 2, 0}},
    {118, {',', 1, 118, 255, 21, 2, 0, 34, 2, 0}},
};

struct FirmwareEstendido {
  emulator::Firmware firmware;
  bool aceita;
};
// A minor number of 6 or more, or a major number above 4.
const FirmwareEstendido kFirmwares[] = {{{3, 5}, false}, {{3, 6}, true}, {{3, 7}, true}, {{4, 5}, false},
                                        {{4, 6}, true},  {{5, 0}, true}, {{5, 5}, true}};

class ExtendedLength : public DeviceFixture {
 protected:
  ManipulaDadosVexo vexo;
};

TEST_F(ExtendedLength, TakenWithAMinorNumberOf6OrMoreOrAMajorNumberAbove4) {
  constexpr std::uint8_t kSlotAlvo = 5;
  Plug();
  for (const FirmwareEstendido& f : kFirmwares) {
    for (const ModeloEstendido& m : kEstendidos) {
      SCOPED_TRACE("firmware " + std::to_string(f.firmware.major) + "." + std::to_string(f.firmware.minor) +
                   ", code " + std::to_string(m.modelo));
      // A new memory per case, so no recipe of the case before remains; connecting again follows
      // the change of firmware.
      Device().setMemory(emulator::DeviceMemory(f.firmware));
      ASSERT_TRUE(vexo.Conecta());
      GradeEnvio g;
      MontaGrade(g, m.modelo, 2);
      vexo.grupos = &g.grupos;
      CabecalhoSlot entrada;
      entrada[CabecalhoSlot::Slot] = 1;
      entrada[CabecalhoSlot::Modelo] = static_cast<std::uint8_t>(m.modelo);
      entrada[CabecalhoSlot::Versao] = 2;
      ASSERT_TRUE(vexo.GravaNomeReceita("Estendida", 9, kSlotAlvo));
      ASSERT_TRUE(vexo.VerificaComunicacao());  // answered once the name is taken
      // Cleared after the name is known to be taken; otherwise its messages would be counted among
      // those of the send.
      Device().clearLog();

      ASSERT_EQ(vexo.EnviaReceita(g.grade, entrada, 1), f.aceita ? 0 : -1);
      ASSERT_TRUE(vexo.VerificaComunicacao());
      const emulator::Slot guardado = Device().memory().recipeSlots[kSlotAlvo];
      if (!f.aceita) {
        EXPECT_EQ(Device().messages(), std::vector<Bytes>{Bytes{','}}) << "nothing but the alive check";
        EXPECT_EQ(guardado.header, emulator::Slot().header);
        EXPECT_TRUE(guardado.frames.empty());
        continue;
      }
      EXPECT_EQ(guardado.header, m.cabecalho);
      EXPECT_EQ(guardado.frames.size(), 1u);
      QString nome;
      ASSERT_TRUE(vexo.LeNomeReceita(kSlotAlvo, nome));
      EXPECT_EQ(nome, "Estendida");
      CabecalhoSlot lido;
      // LeCabecalho takes no slot; the name of the target slot was read just before, and this must
      // give that slot's header.
      ASSERT_TRUE(vexo.LeCabecalho(lido));
      EXPECT_TRUE(std::equal(lido.bytes.begin(), lido.bytes.end(), m.cabecalho.begin(), m.cabecalho.end()));
      auto imagem = std::make_unique<ImagemReceita>();
      EXPECT_TRUE(vexo.RecebeReceita(lido, *imagem, kSlotAlvo));
    }
  }
  EXPECT_TRUE(sink.messages.empty());
}

// The codes come from the encoder's own table, so a model added there is tested at once and needs
// its rows in Grades, or GradeDe throws. An outroCodigo of 0 means there is no second code.
std::vector<int> CodigosDoDispositivo() {
  std::vector<int> codigos;
  for (const ModeloEnvio& m : LayoutsEnvio()) {
    codigos.push_back(m.codigo);
    if (m.outroCodigo) codigos.push_back(m.outroCodigo);
  }
  return codigos;
}

// Test names may hold only ASCII letters, digits and underscores, and must be unique: code 48
// gives Code48Blocks and Code48Natural.
std::string NomeDoCaso(const ::testing::TestParamInfo<Parametro>& info) {
  return "Code" + std::to_string(std::get<0>(info.param)) +
         (std::get<1>(info.param) == DeviceFixture::Replies::Blocks ? "Blocks" : "Natural");
}

INSTANTIATE_TEST_SUITE_P(EveryModel, EncoderRoundTrip,
                         ::testing::Combine(::testing::ValuesIn(CodigosDoDispositivo()),
                                            ::testing::ValuesIn(kBothReplies)),
                         NomeDoCaso);

}  // namespace
}  // namespace devicetest
