// The reset of the recipe image: every block zero but its type word and, for
// the blocks that keep the version there, its status byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "catalogue/VarianteReceita.h"
#include "grid/LimpaReceita.h"
#include "tests/grid/GradeFixture.h"

namespace {

class LimpaReceitaTest : public GradeFixture {
 protected:
  // Fills every byte of the image with junk, as a recipe shown before would.
  void Suja() { std::memset(static_cast<void*>(imagem.get()), 0xA5, sizeof(ImagemReceita)); }

  static const VarianteReceita& Variante(const char* sufixo) {
    for (const VarianteReceita& v : Variantes())
      if (std::string(v.sufixo) == sufixo) return v;
    throw std::logic_error(sufixo);
  }

  // Bytes of the block other than 0, after its type word and status byte are cleared.
  int RestoNaoZero(const VarianteReceita& v) {
    ImagemReceita& i = *imagem;
    const std::int64_t palavra = v.modelo(i);
    const std::int64_t status = v.tipo(i);
    v.gravaModelo(i, 0);
    v.gravaTipo(i, 0);
    const auto bytes = v.bloco(i);
    const int resto = static_cast<int>(
        std::count_if(bytes.begin(), bytes.end(), [](std::byte b) { return b != std::byte{0}; }));
    v.gravaModelo(i, palavra);
    v.gravaTipo(i, status);
    return resto;
  }
};

struct BlocoCaso {
  const char* sufixo;
  int modelo;  // passed to the reset
  std::int64_t palavra;
  std::int64_t status;
};

TEST_F(LimpaReceitaTest, BlocksTakeTheirTypeWordAndStatusByte) {
  const BlocoCaso casos[] = {
      {"qm101plus", 2, 0, 0},
      {"qm104", 2, 8, 0},
      {"qm140", 2, 63, 0xD0},
      {"qm159", 89, 89, 0x70},
      {"qm159", 2, 2, 0x70},
      {"qm151log", 2, 82, 0x30},
      {"qm155v4", 2, 84, 0x10},
      {"qm156v3", 2, 85, 0x10},
      {"qm103super", 60, 36, 0},
      {"qm108v3", 2, 35, 0},
      {"qm106", 13, 12, 0},
      {"qm146_VersaoAcima2", 2, 71, 0x30},
      {"qm101clock", 2, 0, 0},
      {"qm147", 2, 74, 0xC0},
      {"qm101log", 2, 72, 0x40},
      // Blocks that once kept their contents now start from their own code.
      {"qm157", 2, 86, 0},
      {"qm160", 2, 90, 0},
      {"qm160_v4", 2, 90, 0},
      {"qm163", 2, 97, 0},
      {"qm164", 2, 98, 0},
      {"qm172", 2, 118, 0},
  };
  for (const BlocoCaso& c : casos) {
    Suja();
    controles->LimpaReceita(c.modelo);
    const VarianteReceita& v = Variante(c.sufixo);
    EXPECT_EQ(v.modelo(*imagem), c.palavra) << c.sufixo;
    EXPECT_EQ(v.tipo(*imagem), c.status) << c.sufixo;
    EXPECT_EQ(RestoNaoZero(v), 0) << c.sufixo;
  }
}

TEST_F(LimpaReceitaTest, NothingOfAnEarlierRecipeSurvives) {
  Suja();
  controles->LimpaReceita(88);
  auto limpa = std::make_unique<ImagemReceita>();
  ManipulaControles outro(limpa.get(), &grade, {}, &grupos, *modelos);
  outro.LimpaReceita(88);
  for (const VarianteReceita& v : Variantes()) {
    const auto a = v.bloco(*imagem);
    const auto b = v.bloco(*limpa);
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << v.sufixo;
    EXPECT_EQ(RestoNaoZero(v), 0) << v.sufixo;
  }
}

// The reset table and the image's list of blocks are two transcriptions: each
// block has one row, in the same order, and each row's constants fit its block.
TEST_F(LimpaReceitaTest, OneRowPerBlockOfTheImage) {
  const auto variantes = Variantes();
  const auto reinicios = ReiniciosDaImagem();
  ASSERT_EQ(reinicios.size(), variantes.size());
  std::set<std::string> vistos;
  for (std::size_t i = 0; i < variantes.size(); ++i) {
    const VarianteReceita& v = variantes[i];
    const ReinicioBloco& r = reinicios[i];
    EXPECT_STREQ(r.sufixo, v.sufixo);
    EXPECT_TRUE(vistos.insert(r.sufixo).second) << r.sufixo;
    EXPECT_EQ(&ReinicioDe(v), &r);
    if (r.palavraTipo > 0) {
      EXPECT_TRUE(v.Serve(r.palavraTipo)) << r.sufixo << " " << r.palavraTipo;
    }
    if (r.palavraTipo == kCodigoPassado) {
      EXPECT_TRUE(v.Serve(88) && v.Serve(89)) << r.sufixo;
    }
    if (r.status != kSemStatus) {
      EXPECT_EQ(r.status & 0x0F, 0) << r.sufixo;  // only a version, no option bits
      Suja();
      v.gravaTipo(*imagem, r.status);
      EXPECT_EQ(v.tipo(*imagem), r.status) << r.sufixo << ": the block has no status byte";
    }
  }
}

TEST_F(LimpaReceitaTest, AControllerWithoutAnImageResetsNothing) {
  ManipulaControles semImagem(nullptr, &grade, {&caixa0, &caixa1, &caixa2}, &grupos, *modelos);
  semImagem.LimpaReceita(2);
  SUCCEED();
}

}  // namespace
