// The layouts chosen where the copies would otherwise show one layout and
// read back another: a recipe shown is read back in the same rows.
#include <gtest/gtest.h>

#include "catalogue/ImagemReceita.h"
#include "catalogue/OpcoesModelo.h"
#include "grid/StringGridModel.h"
#include "recipedb/Receita.h"
#include "tests/grid/Copia2a63Apoio.h"

namespace {

class Copia2a63Falhas : public Copia2a63Fixture {
 protected:
  // The selections the catalogue reads back from the stored block.
  Opcoes OpcoesLidas(int modelo) {
    OpcoesModelo opcoes;
    modelos->GetOpcoes(modelo, opcoes);
    Receita receita;
    receita.modelo = modelo;
    modelos->LeOpcoes(opcoes, *imagem, receita);
    return {opcoes.selecionado[0], opcoes.selecionado[1], opcoes.selecionado[2]};
  }
  void Grade(int modelo, const Opcoes& k, const char* texto) {
    Seleciona(modelo, k);
    MontaGrade(modelo);
    for (int r = 1; r < grade.RowCount(); ++r) grade.SetCell(StringGridModel::kColunaValor, r, texto);
  }
};

TEST_F(Copia2a63Falhas, Modelo43SemVersaoUsaAs35Linhas) {
  // No version in the block: shown in the 35 rows its grid has.
  imagem->qm502.tipo = 0x02;
  imagem->qm502.operMode = 7;
  imagem->qm502.DigIn = 8;
  Seleciona(43, {1, 0, -1});
  MontaGrade(43);
  ASSERT_EQ(grade.RowCount() - 1, 35);
  ASSERT_EQ(controles->CarregaValores(43), 0);
  EXPECT_EQ(Valor(3), "7");
  EXPECT_EQ(Valor(35), "8");
  // No version chosen: read back from the same 35 rows.
  Grade(43, {1, 0, -1}, "1");
  ASSERT_EQ(controles->SalvaValores(43), 0);
  EXPECT_EQ(imagem->qm502.operMode, 1);
  EXPECT_EQ(imagem->qm502.DigIn, 1);
  EXPECT_EQ(imagem->qm502.tipo, 0x02);
}

TEST_F(Copia2a63Falhas, Modelo52Versao0UsaAs49Linhas) {
  imagem->qm106log.tipo = 0x00;
  imagem->qm106log.rodhab = 6;
  Seleciona(52, {0, 0, -1});
  MontaGrade(52);
  ASSERT_EQ(grade.RowCount() - 1, 49);
  ASSERT_EQ(controles->CarregaValores(52), 0);
  EXPECT_EQ(Valor(37), "6");
  Grade(52, {0, 0, -1}, "2");
  ASSERT_EQ(controles->SalvaValores(52), 0);
  EXPECT_EQ(imagem->qm106log.rodhab, 2);
  EXPECT_EQ(imagem->qm106log.filter, 2);
  EXPECT_EQ(imagem->qm106log.tipo >> 4, 0);
}

TEST_F(Copia2a63Falhas, Modelo60MostraSempreAs43LinhasQueGuarda) {
  // A box without a selection stores 0xFF, bit 1 included: still the 43 rows.
  Grade(60, {-1, -1, -1}, "3");
  ASSERT_EQ(controles->SalvaValores(60), 0);
  EXPECT_EQ(imagem->qm103super.tipo, 0xFF);
  EXPECT_EQ(imagem->qm103super.modelo, 60);
  imagem->qm103super.StartupDelay = 9;
  imagem->qm103super.ShutdownEn = 9;
  ASSERT_EQ(controles->CarregaValores(60), 0);
  EXPECT_EQ(Valor(4), "3");  // ThermMode, not the start-up delay
  EXPECT_EQ(Valor(40), "3");
  EXPECT_EQ(Valor(43), "3.0");
  EXPECT_EQ(SecoesDaCopia(*controles, 60, false)[0].linhas.size(), 43U);
}

TEST_F(Copia2a63Falhas, Modelo36EscolheAsLinhasPelaRegraDasOpcoes) {
  const struct {
    int modelo;
    std::uint8_t tipo;
    int versao;
    std::size_t linhas;
  } casos[] = {{36, 0, 0, 42}, {53, 0, 1, 45}, {36, 2, 2, 46}, {53, 3, 2, 46}, {60, 0, 0, 42}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << "Modelo " << c.modelo << " Tipo " << int{c.tipo});
    imagem->qm103super.modelo = c.modelo;
    imagem->qm103super.tipo = c.tipo;
    EXPECT_EQ(OpcoesLidas(36)[1], c.versao);
    EXPECT_EQ(SecoesDaCopia(*controles, 36, false)[0].linhas.size(), c.linhas);
  }
}

// Without a version chosen the builder shows all 46 rows: the copy reads them
// all and stores them as version 5 (under 53), so they reopen in the same 46.
TEST_F(Copia2a63Falhas, Modelo36SemVersaoEscolhidaGuardaAVersaoQueLeu) {
  Grade(36, {0, -1, -1}, "1");
  ASSERT_EQ(controles->SalvaValores(36), 0);
  EXPECT_EQ(imagem->qm103super.modelo, 53);
  EXPECT_EQ(OpcoesLidas(36)[1], 2);
  EXPECT_EQ(SecoesDaCopia(*controles, 36, false)[0].linhas.size(), 46U);
}

TEST_F(Copia2a63Falhas, Modelo79GuardaAsOpcoesNosBitsDoTipo) {
  for (const Opcoes& k : {Opcoes{0, 0, -1}, Opcoes{1, 0, -1}, Opcoes{0, 1, -1}, Opcoes{1, 1, -1}}) {
    SCOPED_TRACE(testing::Message() << k[0] << "," << k[1]);
    Seleciona(79, k);
    MontaGradeSimples(*controles, 71);
    for (int r = 1; r <= 71; ++r) grade.SetCell(StringGridModel::kColunaValor, r, "0");
    imagem->qm152.tipo = 0xF0;
    ASSERT_EQ(controles->SalvaValores(79), 0);
    EXPECT_EQ(imagem->qm152.tipo, 0xF0 | k[0] << 1 | k[1]);
    EXPECT_EQ(imagem->qm152.modelo, 79);
    const Opcoes lidas = OpcoesLidas(79);
    EXPECT_EQ(lidas[0], k[0]);
    EXPECT_EQ(lidas[1], k[1]);
  }
}

}  // namespace
