// Block -> grid -> block for every model code 64 to 118 and every option
// combination, over the grids the builders make (or, for a model without a
// builder, a grid of the rows its variant shows), with the trailing members
// and the untouched bytes checked byte by byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "catalogue/ImagemReceita.h"
#include "catalogue/Modelos.h"
#include "catalogue/TextoValor.h"
#include "catalogue/VarianteReceita.h"
#include "grid/Construtores.h"
#include "grid/CopiaValores.h"
#include "grid/MotorCopia.h"
#include "tests/grid/CopiaApoio.h"
#include "tests/grid/GradeFixture.h"

namespace {

using Col = StringGridModel;

// --- The rows each variant shows, as a second transcription ---

// The groups and the rows of the codes a copy looks for; nullopt for a
// variant this program cannot edit.
std::optional<GradeFalsa> GradeDaVariante(int modelo, const Opcoes& o, const std::string& geracao) {
  // Most models show one group with no codes to look up, so only the row count is given.
  const auto um = [](int linhas) { return GradeFalsa{{linhas}, {}, {}}; };
  // The schedule rows 14 to 16 show hours and minutes.
  const auto eco = [](int linhas) { return GradeFalsa{{linhas}, {}, {{14, 41}, {15, 41}, {16, 41}}}; };
  switch (modelo) {
    case 64:
      // Option 1 at -1, 0 or 1 gives the 58 rows with F50 on row 49; from 2 on there are 63 rows
      // and no code to find.
      return o[1] >= 2 ? um(63) : GradeFalsa{{58}, {{49, "F50"}}, {}};
    case 65:
      return um(22);
    case 66:
      return um(o[1] <= 2 ? 55 : 57);
    case 67:
      // Three groups make 45 + 59 + 21 = 125 rows, which MontaGrade adds up before the count is
      // compared with the grid.
      return GradeFalsa{{45, 59, 21}, {}, {}};
    case 68:
      return um(64);
    case 69:
      // Here option 2 decides, and no selection (-1) counts as "not 0" and gives 78 rows.
      return o[2] == 0 ? GradeFalsa{{77}, {{21, "d1"}}, {}} : um(78);
    case 71:
      if (geracao == "qm146_VersaoAcima2") return um(44);
      return um(o[1] == 0 ? 37 : 38);
    case 72:
      // Each pair is a row and the code it carries. The two numbers have no fixed distance: F67
      // stands on row 68 here, while F22 of model 77 stands on row 22.
      switch (o[1]) {
        case 0:
          return GradeFalsa{{72}, {{68, "F67"}}, {}};
        case -1:  // as the builder lays it out
        case 1:
          return GradeFalsa{{73}, {{69, "F68"}}, {}};
        case 2:
          return GradeFalsa{{78}, {{74, "F73"}}, {}};
        case 3:
          return GradeFalsa{{93}, {{87, "F86"}}, {}};
        default:
          return um(96);
      }
    case 73:
      return um(geracao == "qm140log_VersaoAte9" ? 26 : 29);
    case 74:
      return um(28);
    case 75:
      return um(geracao == "qm148" ? 33 : 35);
    case 76:
      return o[1] == 0 ? GradeFalsa{{19}, {{9, "F08"}, {15, "F14"}}, {}} : um(21);
    case 77:
      if (o[1] == 0)
        return GradeFalsa{{75}, {{22, "F22"}, {27, "F27"}, {45, "F45"}, {53, "F53"}, {66, "F66"}}, {}};
      if (o[1] == 1 || o[1] == -1)
        return GradeFalsa{{77}, {{22, "F22"}, {27, "F27"}, {54, "F54"}, {67, "F67"}}, {}};
      return um(87);
    case 78:
      return um(58);
    case 79:
      return um(71);
    case 80:
      return um(geracao == "qm153" ? 19 : 25);
    case 81:
      return um(12);
    case 82:
      return um(66);
    case 83:
      return um(44);
    case 84:
      return um(geracao == "qm155" ? 100 : 107);
    case 85:
      return um(geracao == "qm156" ? 35 : 39);
    case 86:
      return um(78);
    case 87:
      return um(11);
    case 88:
    case 89:
      return um(34);
    case 90:
      // Tested before the generation, so option 1 at 2 is refused for each generation of this
      // model; IdaVolta then expects both copies to throw.
      if (o[1] == 2) return std::nullopt;
      if (geracao == "qm160_v4") return um(42);
      return um(o[1] == 0 ? 32 : 33);
    case 91:
      return um(42);
    case 94:
      return um(22);
    case 97:
      return um(83);
    case 98:
      return um(27);
    case 100:
      return um(70);
    case 101:
      return um(74);
    case 105:
      // No selection (-1) falls through to 101 rows, the same as 1.
      return eco(o[2] >= 2 ? 102 : o[2] == 0 ? 100 : 101);
    case 106:
      return um(86);
    case 107:
      return um(90);
    case 109:
      return eco(o[2] == 0 ? 103 : 104);
    case 111:
      return um(95);
    case 113:
      if (geracao == "qm169logv4") return um(147);
      return o[1] == 0 ? GradeFalsa{{141}, {{97, "F96"}}, {}} : um(142);
    case 116:
      return eco(122);
    case 117:
      return um(117);
    case 118:
      return um(118);
    default:
      return std::nullopt;
  }
}

// --- The trailing members, as a second transcription ---

struct BitsEsperados {
  // Counted from the least significant bit of the type member.
  int primeiro;
  int largura;
  int caixa;  // -1: the constant `soma`
  // Added to the box's index before the shift, or the whole value when `caixa` is -1.
  int soma;
  int desloca = 0;  // the box's value shifted right by this first
};

// What a save leaves behind the values. `blocos` picks the blocks that get it: none, the resolved
// one, or every variant that serves the model. With `limpa` the type member starts from 0,
// otherwise from the bits already there. The entries of `bits` are then written over it in order.
struct FinaisEsperados {
  enum { Nenhum, Lido, Todos } blocos = Lido;
  bool limpa = false;
  std::vector<BitsEsperados> bits;
};

// For model 64 with options 1 and 2, bit 0 becomes 1 and bits 4 to 7 become 2 + 5 = 7, so a low
// byte of 0x5A turns into 0x7B. Model 66 starts from 0, and the same options give 4 + 2 = 6 in the
// upper four bits, so 0x61.
FinaisEsperados FinaisDe(int modelo, const std::string& geracao) {
  using F = FinaisEsperados;
  // Only the lowest bit of the index is kept, so no selection (-1) sets the bit.
  const auto bit = [](int b, int caixa) { return BitsEsperados{b, 1, caixa, 0}; };
  // Four bits from bit 4 hold the index plus `n`; with no selection and `n` at 1 they hold 0.
  const auto versao = [](int caixa, int n) { return BitsEsperados{4, 4, caixa, n}; };
  const auto fixa = [](int n) { return BitsEsperados{4, 4, -1, n}; };
  const BitsEsperados opcao4{0, 4, 0, 0};
  switch (modelo) {
    case 64:
      return {F::Lido, false, {bit(0, 0), versao(1, 5)}};
    case 65:
      return {F::Lido, false, {}};
    case 66:
      return {F::Lido, true, {bit(0, 0), versao(1, 4)}};
    case 67:
      return {F::Lido, true, {bit(1, 0), bit(0, 1), versao(2, 4)}};
    case 68:
      return {F::Lido, false, {bit(1, 0), bit(0, 1), versao(2, 1)}};
    case 69:
      return {F::Lido, false, {bit(0, 0), bit(1, 1), versao(2, 1)}};
    case 71:
      return {F::Todos, true, {bit(0, 0), versao(1, 1)}};
    case 72:
      return {F::Lido, true, {bit(0, 0), versao(1, 1)}};
    case 73:
      return {F::Lido, false, {bit(0, 0), versao(1, 9)}};
    case 74:
      return {F::Lido, false, {bit(0, 0), versao(1, 12)}};
    case 75:
      // The constant 0 clears the low four bits, and the version comes from box 0 instead of box
      // 1.
      return {F::Todos, false, {{0, 4, -1, 0}, versao(0, 3)}};
    case 76:
      return {F::Lido, false, {bit(0, 0), versao(1, 2)}};
    case 77:
      return {F::Lido, false, {bit(0, 0), versao(1, 1)}};
    case 78:  // the sensor's bit 1 (PT-1000) in bit 2
      // Box 1 is split over two bits: index 2 gives bit 0 = 0 and bit 2 = 1, index 3 sets both.
      return {F::Lido, false, {bit(1, 0), bit(0, 1), {2, 1, 1, 0, 1}, versao(2, 5)}};
    case 79:  // its options in its status bits, as model 117 keeps them
      return {F::Lido, false, {bit(1, 0), bit(0, 1)}};
    case 80:
      return {F::Todos, false, {bit(0, 0), versao(1, 7)}};
    case 81:
      return {F::Lido, false, {bit(0, 0), versao(1, 1)}};
    case 82:
      // Three bits from bit 1 take box 1, next to the single bit of box 0.
      return {F::Lido, false, {bit(0, 0), {1, 3, 1, 0}, versao(2, 3)}};
    case 83:
      return {F::Lido, false, {bit(0, 0), fixa(7)}};
    case 84:
      return {F::Lido, false, {opcao4, versao(1, geracao == "qm155" ? 1 : 3)}};
    case 85:
      return {F::Lido, false, {opcao4, versao(1, geracao == "qm156" ? 1 : 2)}};
    case 86:
      return {F::Lido, false, {opcao4, versao(1, 1)}};
    case 87:
      return {F::Lido, false, {bit(0, 0), fixa(1)}};
    case 88:
    case 89:
      return {F::Lido, false, {bit(0, 0), fixa(7)}};
    case 90:
      return {F::Todos, false, {opcao4, versao(1, 1)}};
    case 91:
      return {F::Lido, false, {bit(0, 0), fixa(2)}};
    case 94:
      return {F::Lido, false, {bit(0, 0), fixa(7)}};
    case 97:
      return {F::Lido, false, {bit(1, 0), bit(0, 1), versao(2, 2)}};
    case 98:
      return {F::Lido, false, {bit(0, 0), versao(1, 4)}};
    case 100:
    case 101:
    case 106:
    case 107:
    case 111:
      return {F::Lido, false, {opcao4, fixa(1)}};
    case 105:
      return {F::Lido, false, {bit(1, 0), bit(0, 1), versao(2, 1)}};
    case 109:
      return {F::Lido, false, {bit(1, 0), bit(0, 1), versao(2, 2)}};
    case 113:
      return {F::Lido, false, {opcao4, versao(1, 1)}};
    case 116:
      return {F::Lido, false, {bit(0, 0), versao(1, 1)}};
    case 117:
      return {F::Lido, false, {bit(1, 0), bit(0, 1), fixa(1)}};
    case 118:
      return {F::Lido, false, {bit(0, 0), versao(1, 1)}};
    default:
      // The default still expects the model member and the four zero bytes before it in the
      // resolved block; the type member keeps its old bits.
      return {};
  }
}

// The byte offset of a block's model member, found by writing it.
std::size_t OffsetDoModelo(const VarianteReceita& v) {
  // The search takes the first 0x7F in the block, so it relies on a new image holding none before
  // the model member. All four bytes of the written number are alike, so neither byte order nor a
  // narrower member changes the result.
  auto imagem = std::make_unique<ImagemReceita>();
  const auto bytes = v.bloco(*imagem);
  v.gravaModelo(*imagem, 0x7F7F7F7F);
  const auto it = std::find(bytes.begin(), bytes.end(), std::byte{0x7F});
  return static_cast<std::size_t>(it - bytes.begin());
}

// `p` must point into this very image. The distance lets the same place be found in another copy
// of it.
std::ptrdiff_t OffsetNaImagem(const ImagemReceita& imagem, const std::byte* p) {
  return p - reinterpret_cast<const std::byte*>(&imagem);
}

// The two sentinels differ in every bit, so a byte left over from the first image can't pass for
// an untouched byte of the second.
constexpr std::byte kSentinelaA{0xA5};
constexpr std::byte kSentinelaB{0x5A};

class CopiaIdaVoltaTest : public CopiaFixture {
 protected:
  // The grid of the variant: the builder's when the model has one, else the
  // rows the variant shows. Answers the rows it should have.
  std::optional<int> MontaGrade(int modelo, const Opcoes& o, const std::string& geracao) {
    // Asked even when a builder makes the grid, since it also gives the expected row count and
    // tells which variants are refused.
    const std::optional<GradeFalsa> falsa = GradeDaVariante(modelo, o, geracao);
    if (!falsa) return std::nullopt;
    if (ConstrutorDoModelo(modelo) != nullptr) {
      controles->MontaGrid(modelo, 0);
      Seleciona(o);  // a builder may set the boxes; the copy reads what is chosen
    } else {
      MontaGradeFalsa(*controles, *falsa);
    }
    int linhas = 0;
    // The heading row is not in the sum, so the caller compares it with RowCount() - 1.
    for (int n : falsa->grupos) linhas += n;
    return linhas;
  }

  void IdaVolta(int modelo, const Opcoes& o);
};

// One round trip: build the grid, fill the shown fields, display them, save into a different image
// and compare that with one built by hand. A failed ASSERT leaves only this method, so the caller
// goes on with the next combination.
void CopiaIdaVoltaTest::IdaVolta(int modelo, const Opcoes& o) {
  const CopiaModelo* copiaModelo = CopiaDoModelo(modelo);
  ASSERT_NE(copiaModelo, nullptr);
  ASSERT_NE(copiaModelo->descricao, nullptr);
  // Resolved from the model and its version before the grid exists; further down the block that
  // the copy chooses must be this same variant.
  const VarianteReceita* resolvida = ResolveVariante(modelo, controles->GetVersao(modelo));
  ASSERT_NE(resolvida, nullptr);
  const std::string geracao = resolvida->sufixo;
  const std::optional<int> linhas = MontaGrade(modelo, o, geracao);

  std::memset(static_cast<void*>(imagem.get()), static_cast<int>(kSentinelaA), sizeof(ImagemReceita));
  // For a refused variant both directions must throw, and the image must stay as it was to the
  // last byte.
  if (!linhas) {
    const auto antes = std::make_unique<ImagemReceita>(*imagem);
    EXPECT_THROW(controles->CarregaValores(modelo), ENotSupportedException);
    EXPECT_THROW(static_cast<void>(controles->SalvaValores(modelo)), ENotSupportedException);
    EXPECT_EQ(std::memcmp(antes.get(), imagem.get(), sizeof(ImagemReceita)), 0);
    return;
  }
  // The later steps index rows by this count, so a mismatch ends the round here.
  if (grade.RowCount() != *linhas + 1) {
    ADD_FAILURE() << "the builder makes " << grade.RowCount() - 1 << " rows, the variant shows " << *linhas;
    return;
  }

  // Valid values into every field a row shows; every row shows one field.
  const copia::Alternativa* alternativa = copia::Escolhe(*controles, modelo, *copiaModelo->descricao);
  ASSERT_NE(alternativa, nullptr);
  const copia::BlocoEmUso bloco = copia::BlocoDe(*controles, modelo, *alternativa);
  EXPECT_EQ(bloco.variante, resolvida) << "the copy and the save must use one block";
  // Ties a two-byte field, by its offset from the start of the block, to the grid row that shows
  // it.
  struct Ligacao {
    std::size_t offset;
    int linha;
  };
  std::vector<Ligacao> ligacoes;
  std::set<int> linhasVistas;
  for (const copia::Trecho& t : alternativa->trechos) {
    // A stretch of fields maps onto consecutive rows: its third field lies at `campo` + 4 and
    // shows on `primeiraLinha` + 2.
    const copia::Faixa f = copia::FaixaDe(*controles, t);
    for (int i = 0; i < f.quantidade; ++i) {
      ligacoes.push_back({t.campo + 2 * static_cast<std::size_t>(i), f.primeiraLinha + i});
      linhasVistas.insert(f.primeiraLinha + i);
    }
  }
  // As many distinct rows as the grid has, with 1 the lowest and the count the highest, leaves no
  // gap: each row has a field.
  ASSERT_EQ(linhasVistas.size(), static_cast<std::size_t>(*linhas));
  ASSERT_EQ(*linhasVistas.begin(), 1);
  ASSERT_EQ(*linhasVistas.rbegin(), *linhas);
  // The seed depends only on the model and options, so a failing combination gets the same seeds
  // again. Model 64 with options 1, 2, 0 starts at 64120, and its first field uses 64121.
  std::uint32_t semente = static_cast<std::uint32_t>(modelo * 1000 + o[0] * 100 + o[1] * 10 + o[2]);
  for (const Ligacao& l : ligacoes) {
    // The record of the row decides which values are valid, so the grid must be built before the
    // fields are filled.
    const std::int16_t v = ValorValido(controles->RegistroDaLinha(l.linha), ++semente);
    std::memcpy(bloco.bytes.data() + l.offset, &v, sizeof v);
  }
  // Taken after the fields are filled: it shows whether the display wrote to the image, and later
  // supplies the expected field values.
  const auto original = std::make_unique<ImagemReceita>(*imagem);

  // The mark also goes into the row just past the last one, to catch a copy that runs one row too
  // far.
  for (int r = 1; r <= *linhas + 1; ++r) grade.SetCell(Col::kColunaValor, r, "#");
  ASSERT_EQ(controles->CarregaValores(modelo), 0);
  for (int r = 1; r <= *linhas; ++r) {
    EXPECT_NE(grade.Cell(Col::kColunaValor, r), "#") << "row " << r << " not written";
  }
  EXPECT_EQ(grade.Cell(Col::kColunaValor, *linhas + 1), "#") << "a row past the grid written";
  EXPECT_EQ(std::memcmp(original.get(), imagem.get(), sizeof(ImagemReceita)), 0)
      << "the display changed the image";

  // Back into an image of another sentinel.
  std::memset(static_cast<void*>(imagem.get()), static_cast<int>(kSentinelaB), sizeof(ImagemReceita));
  // The image now holds only the second sentinel, so correct field values can come back from
  // nowhere but the cells.
  ASSERT_EQ(controles->SalvaValores(modelo), 0);

  auto esperada = std::make_unique<ImagemReceita>();
  std::memset(static_cast<void*>(esperada.get()), static_cast<int>(kSentinelaB), sizeof(ImagemReceita));
  const std::span<std::byte> blocoEsperado = resolvida->bloco(*esperada);
  // The run of zeroed fields goes in before the values, so a shown field inside that run still
  // ends up with its value.
  std::fill_n(blocoEsperado.begin() + alternativa->zera.campo, 2 * alternativa->zera.quantidade,
              std::byte{0});
  // `original` is a separate object, so the block is found in it by its distance from the start of
  // the image.
  const std::ptrdiff_t inicioDoBloco = OffsetNaImagem(*imagem, bloco.bytes.data());
  for (const Ligacao& l : ligacoes) {
    std::memcpy(blocoEsperado.data() + l.offset,
                reinterpret_cast<const std::byte*>(original.get()) + inicioDoBloco + l.offset, 2);
  }
  const FinaisEsperados finais = FinaisDe(modelo, geracao);
  std::vector<const VarianteReceita*> comFinais;
  if (finais.blocos == FinaisEsperados::Lido) comFinais.push_back(resolvida);
  if (finais.blocos == FinaisEsperados::Todos) {
    for (const VarianteReceita& v : Variantes()) {
      if (v.Serve(modelo)) comFinais.push_back(&v);
    }
  }
  for (const VarianteReceita* v : comFinais) {
    const std::size_t m = OffsetDoModelo(*v);
    // The four bytes just before the model member are expected to be 0 after a save.
    std::fill_n(v->bloco(*esperada).begin() + static_cast<std::ptrdiff_t>(m) - 4, 4, std::byte{0});
    v->gravaModelo(*esperada, modelo);
    // Without `limpa` the bits that no entry names keep the sentinel, which checks that the save
    // leaves them alone.
    std::int64_t tipo = finais.limpa ? 0 : v->tipo(*esperada);
    for (const BitsEsperados& b : finais.bits) {
      // A width of 4 gives the mask 15. An index of -1 with nothing added is cut to 15 by it, and
      // no bit spills into the neighbouring fields.
      const std::int64_t mascara = (std::int64_t{1} << b.largura) - 1;
      const std::int64_t valor =
          b.caixa < 0 ? b.soma : (std::int64_t{o[static_cast<std::size_t>(b.caixa)]} + b.soma) >> b.desloca;
      tipo = (tipo & ~(mascara << b.primeiro)) | ((valor & mascara) << b.primeiro);
    }
    v->gravaTipo(*esperada, tipo);
  }
  const auto* a = reinterpret_cast<const unsigned char*>(esperada.get());
  const auto* b = reinterpret_cast<const unsigned char*>(imagem.get());
  // The whole image is compared, not just the block, so a write outside the block shows up too;
  // the message gives the block's start to tell the two apart.
  const auto diferente = std::mismatch(a, a + sizeof(ImagemReceita), b);
  EXPECT_TRUE(diferente.first == a + sizeof(ImagemReceita))
      << "first difference at image byte " << (diferente.first - a) << " (block " << resolvida->sufixo
      << " at " << OffsetNaImagem(*esperada, blocoEsperado.data()) << ")";
}

TEST_F(CopiaIdaVoltaTest, EveryModelAndOptionCombinationComesBackWhole) {
  for (const CopiaModelo& linha : Copias64a118()) {
    for (const std::int8_t modelo : linha.codigos) {
      // A 0 ends the list of codes in a row of the table.
      if (modelo == 0) break;
      for (const Opcoes& o : PreparaCaixas(modelo)) {
        // The copy reads the boxes and not `o`, so both must hold the same choice before the round
        // trip.
        Seleciona(o);
        SCOPED_TRACE("model " + std::to_string(modelo) + " options " + std::to_string(o[0]) + "," +
                     std::to_string(o[1]) + "," + std::to_string(o[2]));
        // An exception becomes a failure of this one combination, and the remaining ones still
        // run.
        try {
          IdaVolta(modelo, o);
        } catch (const std::exception& e) {
          ADD_FAILURE() << e.what();
        }
      }
    }
  }
}

}  // namespace
