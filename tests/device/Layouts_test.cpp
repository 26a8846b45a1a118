// The block layouts are data: these tests hold them against the other
// transcriptions they meet (the recipe schema's column order, the records'
// members, the catalogue's device models and its choice of table generation).
#include <gtest/gtest.h>

#include <set>

#include "catalogue/Modelos.h"
#include "catalogue/VarianteReceita.h"
#include "device/LayoutBloco.h"
#include "device/PlanoBloco.h"

namespace devicetest {
namespace {

using namespace codec;

std::string Nome(const LayoutModelo& m, const EntradaLayout& e) {
  return "code " + std::to_string(m.codigo) + " " + std::to_string(e.de) + ".." + std::to_string(e.ate);
}

TEST(Layouts, TheDecoderKnowsExactlyTheDeviceModels) {
  for (int codigo = 0; codigo < 256; ++codigo)
    EXPECT_EQ(LayoutDoModelo(codigo) != nullptr, Modelos::ModeloCompativel(codigo)) << codigo;
  EXPECT_EQ(LayoutsDecodificados().size(), 45u) << "46 codes, 88 and 89 in one layout";
  EXPECT_EQ(LayoutDoModelo(89), LayoutDoModelo(88));
}

// The words of every entry take exactly the columns the placement rule leaves
// them in the schema's order, and every member named exists in the record.
TEST(Layouts, EveryEntryFitsItsRecordAndTable) {
  for (const LayoutModelo& m : LayoutsDecodificados())
    for (const EntradaLayout& e : m.entradas) {
      const PlanoBloco& plano = PlanoDe(e);
      EXPECT_TRUE(plano.Valido()) << Nome(m, e) << ": " << plano.erro;
    }
}

TEST(Layouts, EveryVersionOrBlockHasOneEntry) {
  for (const LayoutModelo& m : LayoutsDecodificados()) {
    for (int seletor = 0; seletor < 256; ++seletor) {
      int quantas = 0;
      for (const EntradaLayout& e : m.entradas) quantas += seletor >= e.de && seletor <= e.ate;
      EXPECT_EQ(quantas, 1) << "code " << int{m.codigo} << " at " << seletor;
    }
  }
}

// The decoder writes the generation of the table that the catalogue's one
// resolver gives the recipe, so that a received recipe is saved and read
// back in the same layout (code 53 is stored as 36).
TEST(Layouts, TheRecordIsTheGenerationTheCatalogueResolves) {
  for (const LayoutModelo& m : LayoutsDecodificados()) {
    if (m.seletor != Seletor::Versao) continue;
    for (int codigo : {int{m.codigo}, int{m.outroCodigo}}) {
      if (codigo == 0) continue;
      const int guardado = m.modeloGravado ? m.modeloGravado : codigo;
      for (int versao = 0; versao < 256; ++versao) {
        const VarianteReceita* v = ResolveVariante(guardado, versao);
        ASSERT_NE(v, nullptr) << codigo;
        EXPECT_STREQ(v->sufixo, EntradaDe(m, versao)->registro) << "code " << codigo << " version " << versao;
      }
    }
  }
}

TEST(Layouts, NoMemberTakesTwoWordsAndNoWordLeavesTheBlock) {
  for (const LayoutModelo& m : LayoutsDecodificados()) {
    for (const EntradaLayout& e : m.entradas) {
      const PlanoBloco& plano = PlanoDe(e);
      std::set<std::uint32_t> membros;
      for (const Passo& p : plano.passos) {
        EXPECT_TRUE(membros.insert(p.offset).second) << Nome(m, e) << " position " << p.posicao;
        EXPECT_LE(p.posicao + 2u, 512u) << Nome(m, e);
      }
    }
  }
}

// The members a layout scales, clears or leaves alone are columns of its
// record, and the scaled ones are carried by some entry of the model.
TEST(Layouts, NamedMembersAreTheRecordsOwn) {
  for (const LayoutModelo& m : LayoutsDecodificados()) {
    for (const EntradaLayout& e : m.entradas) {
      const PlanoBloco& plano = PlanoDe(e);
      ASSERT_TRUE(plano.registro) << Nome(m, e);
      std::uint32_t offset = 0;
      recipedb::Width largura{};
      for (Nomes nomes : {e.escalados, e.zerados, m.escalados})
        for (const char* nome : nomes)
          EXPECT_TRUE(Membro(*plano.registro, nome, offset, largura)) << Nome(m, e) << " " << nome;
    }
  }
}

}  // namespace
}  // namespace devicetest
