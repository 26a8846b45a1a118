/*
 * Each table row becomes one test: its option selections and model go into a recipe, PreparaEnvio
 * turns them into a send header, and the result is compared with the row. No window or device
 * takes part. Besides the derived bytes, the test checks those that preparation must leave at
 * fixed values.
 */
#include <gtest/gtest.h>

#include "windows/mainwindow/TfrmNexiloEnvio.h"

namespace {

// The position in selecoes is the list number, and -1 marks no selection. The variant argument
// equals the selection of list 1 in every row but that of 117, where 1 and 0 give 2.
struct Caso {
  int modelo;
  std::array<int, 3> selecoes;
  int modeloEnviado, versao, decimais, variante, varianteArgumento;
};

// Byte 2, 5, 6 and 8 of the header and the variant argument for a model and
// its option selections.
const Caso kCasos[] = {
    {36, {1, 2, -1}, 53, 5, 1, 0, 2},    // 36 goes as 53; the variant is taken for 53
    {77, {0, 2, -1}, 77, 3, 0, 0, 2},    // selection 2 of list 1: variant 0
    {77, {0, 3, -1}, 77, 4, 0, 0, 3},    //
    {77, {0, 4, -1}, 77, 5, 0, 1, 4},    // 4: variant 1
    {77, {0, 5, -1}, 77, 6, 0, 2, 5},    // 5 or more: variant 2
    {77, {0, 7, -1}, 77, 8, 0, 2, 7},    //
    {66, {0, 2, -1}, 66, 6, 0, 0, 2},    // version: list 1 + 4
    {48, {1, 3, 2}, 48, 3, 1, 3, 3},     // version: list 2 + 1; variant: list 1
    {69, {0, 1, 0}, 69, 1, 0, 1, 1},     //
    {78, {0, 2, 1}, 78, 6, 0, 2, 2},     // variant: list 1
    {82, {0, 1, 2}, 82, 5, 0, 1, 1},     //
    {117, {1, 0, -1}, 117, 1, 2, 0, 2},  // units of lists 0 and 1 combined
    {100, {0, -1, -1}, 100, 1, 0, 0, -1},
};

class TransferHeaderTest : public ::testing::TestWithParam<Caso> {};

TEST_P(TransferHeaderTest, TakesItsBytesFromTheModelAndTheStoredOptions) {
  const Caso& caso = GetParam();
  OpcoesModelo opcoes;
  for (int i = 0; i < 3; ++i)
    opcoes.selecionado[static_cast<std::size_t>(i)] = caso.selecoes[static_cast<std::size_t>(i)];
  Receita receita;
  receita.id = 7;
  receita.modelo = caso.modelo;
  // Not what the header carries: the row for model 100 expects version 1, although the recipe
  // holds 3.
  receita.versao = 3;
  receita.nome = "Camara";
  const PreparoEnvio envio = PreparaEnvio(receita, opcoes);
  const CabecalhoSlot& c = envio.cabecalho;
  EXPECT_EQ(c[CabecalhoSlot::Modelo], caso.modeloEnviado);
  EXPECT_EQ(c[CabecalhoSlot::Versao], caso.versao);
  EXPECT_EQ(c[CabecalhoSlot::Decimais], caso.decimais);
  EXPECT_EQ(c[CabecalhoSlot::Variante], caso.variante);
  EXPECT_EQ(envio.variante, caso.varianteArgumento);
  // The recipe's id is 7, so an id copied into this byte would fail here.
  EXPECT_EQ(c[CabecalhoSlot::Slot], 1) << "the slot goes with the slot name";
  for (auto b : {CabecalhoSlot::Marcador, CabecalhoSlot::Comprimento, CabecalhoSlot::ComprimentoExtra,
                 CabecalhoSlot::Parametros, CabecalhoSlot::Blocos})
    EXPECT_EQ(c[b], 0) << "byte " << b << " is the device object's";
}

INSTANTIATE_TEST_SUITE_P(Models, TransferHeaderTest, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& info) {
                           // The index keeps test names unique, as the framework requires: model
                           // 77 fills five rows, named Code77_1 to Code77_5.
                           return "Code" + std::to_string(info.param.modelo) + "_" +
                                  std::to_string(info.index);
                         });

}  // namespace
