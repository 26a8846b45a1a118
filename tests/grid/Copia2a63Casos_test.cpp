// The edge cases of the copies of models 2 to 63: what a stored value shows
// as, and what a text stores, one table per direction.
#include <gtest/gtest.h>

#include <cstring>

#include "catalogue/ImagemReceita.h"
#include "catalogue/TextoValor.h"
#include "grid/StringGridModel.h"
#include "tests/grid/Copia2a63Apoio.h"

namespace {

using Prepara = void (*)(ImagemReceita& i);

// One case of the direction from block to grid: the fields set by prepara must make row linha show
// texto. Since a case looks at one row, a field's neighbours get cases of their own where two
// could be swapped, such as SetPoint1 = 11 and SetPoint2 = 22 of model 37, expected as "1.1" and
// "2.2".
struct Mostra {
  // The code matters beyond picking the block, since models can share one. A setpoint1 of 255 in
  // qm106 shows as "25.5" for model 12 and as "255" for model 13.
  int modelo;
  Opcoes k;  // the boxes the grid was built for
  // Called without a null check, so each entry needs a BLOCO. The boxes do not fill the block's
  // own tipo, so a case that depends on it sets both: {48, {1, 0, 3}} builds 76 rows and its block
  // holds tipo 0x41.
  Prepara prepara;
  // Counted from 1, and dependent on the options: dtlog_vartemp of model 52 is on row 46 when the
  // third box is 1, but on row 41 when it is 0, where the grid has five rows fewer.
  int linha;
  // The exact text, so "25.0" and "25" differ. Whole-number rows round a stored tenth: 236 gives
  // "24" and 34 gives "3". Times depend on the field's unit: 1080 minutes in HoraPonta give
  // "18:00", while 33 in DrainStart counts ten-minute steps and gives "05:30". A HoraPonta of 1440
  // or -1 lies outside the day and gives an empty text.
  const char* texto;
};

// A lambda without captures converts to the plain function pointer Prepara. Statements are joined
// with semicolons, because a comma outside parentheses would split the macro's argument.
#define BLOCO(corpo) [](ImagemReceita& i) { corpo; }

// clang-format off
const Mostra kMostra[] = {
    // Models 2 to 21.
    {2, {-1, -1, -1}, BLOCO(i.qm101plus.setpoint = -55), 1, "-5.5"},
    {2, {-1, -1, -1}, BLOCO(i.qm101plus.delay_partida = 0), 5, "0"},
    {2, {-1, -1, -1}, BLOCO(i.qm101plus.offset = 0), 23, "0.0"},
    {8, {-1, -1, -1}, BLOCO(i.qm104.setpoint = -50), 1, "-50"},
    {12, {-1, -1, -1}, BLOCO(i.qm106.setpoint1 = 255), 1, "25.5"},
    {13, {-1, -1, -1}, BLOCO(i.qm106.setpoint1 = 255), 1, "255"},
    {6, {1, -1, -1}, BLOCO(i.qm101clock.tipo = 1; i.qm101clock.setpoint = 774), 1, "77"},
    {6, {0, -1, -1}, BLOCO(i.qm101clock.tipo = 0; i.qm101clock.setpoint = 774), 1, "77.4"},
    {6, {0, -1, -1}, BLOCO(i.qm101clock.tipo = -1; i.qm101clock.setpoint = 774), 1, "77.4"},
    {15, {0, -1, -1}, BLOCO(i.qm108.tipo = 0; i.qm108.DifOn = 774), 2, "77.4"},
    {15, {1, -1, -1}, BLOCO(i.qm108.tipo = 2; i.qm108.DifOn = 774), 2, "77"},
    {17, {1, -1, -1}, BLOCO(i.qm110.tipo = 1; i.qm110.point = 774), 1, "77"},
    {18, {0, -1, -1}, BLOCO(i.qm111.tipo = 0; i.qm111.difer = 774), 1, "77.4"},
    {19, {1, -1, -1}, BLOCO(i.qm108v2.tipo = -1; i.qm108v2.DifOn = 774), 2, "77"},
    {16, {0, -1, -1}, BLOCO(i.qm109.tipo = 0; i.qm109.setpoint = 255), 1, "25.5"},
    {16, {1, -1, -1}, BLOCO(i.qm109.tipo = 1; i.qm109.setpoint = 77), 1, "77"},
    {16, {0, -1, -1}, BLOCO(i.qm109.liminf = 11; i.qm109.limsup = 22), 3, "1.1"},
    {16, {0, -1, -1}, BLOCO(i.qm109.liminf = 11; i.qm109.limsup = 22), 4, "2.2"},
    {16, {0, -1, -1}, BLOCO(i.qm109.retardoene = 7), 11, "7"},
    {20, {0, -1, -1}, BLOCO(i.qm105.tipo = 0; i.qm105.setpoint = 250), 1, "250"},
    {21, {1, -1, -1}, BLOCO(i.qm105.tipo = 1; i.qm105.setpoint = 105), 1, "10.5"},
    {10, {-1, -1, -1}, BLOCO(i.qm105.tempo_aciona = 9; i.qm105.Est_OnErro = 3), 18, "9"},
    {11, {-1, -1, -1}, BLOCO(i.qm105.tempo_aciona = 9; i.qm105.Est_OnErro = 3), 17, "0"},
    {20, {0, -1, -1}, BLOCO(i.qm105.tempo_aciona = 9; i.qm105.Est_OnErro = 3), 18, "3"},
    {20, {0, -1, -1}, BLOCO(i.qm105.tempo_aciona = 9; i.qm105.Est_OnErro = 3), 19, "9"},
    // Models 23 to 33.
    {25, {1, 0, -1}, BLOCO(i.qm113.tipo = 2; i.qm113.SetPoint1 = 28), 1, "2.8"},
    {25, {0, 1, -1}, BLOCO(i.qm113.tipo = 1; i.qm113.SetPoint1 = 400), 1, "40"},
    {25, {0, 0, -1}, BLOCO(i.qm113.tipo = -1; i.qm113.SetPoint1 = 400), 1, "40"},
    {25, {1, 1, -1}, BLOCO(i.qm113.tipo = 5; i.qm113.SetPoint1 = 400), 1, "40.0"},
    {26, {0, -1, -1}, BLOCO(i.qm114.tipo = 2; i.qm114.S1_Offset = -14), 4, "-1.4"},
    {26, {1, -1, -1}, BLOCO(i.qm114.tipo = 1; i.qm114.S1_Offset = -14), 4, "-1"},
    {30, {1, -1, -1}, BLOCO(i.qm118log.tipo = 2; i.qm118log.setpoint = 40), 1, "4"},
    {29, {0, -1, -1}, BLOCO(i.qm117.tipo = 2; i.qm117.Setpoint = 40), 1, "4.0"},
    {31, {1, 1, -1}, BLOCO(i.qm119.opcao0 = 1; i.qm119.opcao1 = 1; i.qm119.Suc1_SetPd = 34), 1, "3.4"},
    {31, {1, 1, -1}, BLOCO(i.qm119.opcao0 = 1; i.qm119.opcao1 = 1; i.qm119.Suc1_TempAlrm = 320), 15, "32"},
    {31, {0, 0, -1}, BLOCO(i.qm119.Suc1_SetPd = 34), 1, "3"},
    {31, {0, 0, -1}, BLOCO(i.qm119.Suc1_TempAlrm = 320), 15, "32.0"},
    {31, {0, 0, -1}, BLOCO(i.qm119.Suc1_His = 5), 7, "1"},
    {32, {1, -1, -1}, BLOCO(i.qm120.tipo = 1; i.qm120.AuxMode = 1; i.qm120.AuxInf = 250), 17, "25"},
    {32, {1, -1, -1}, BLOCO(i.qm120.tipo = 1; i.qm120.AuxMode = 2; i.qm120.AuxInf = 250), 17, "25.0"},
    {32, {1, -1, -1}, BLOCO(i.qm120.tipo = 1; i.qm120.HumidInf = 250), 10, "25.0"},
    {23, {-1, -1, -1}, BLOCO(i.damparo2.TempOffSet = 12), 24, "1.2"},
    {23, {-1, -1, -1}, BLOCO(i.damparo2.GV1Set = 13; i.damparo2.GV1Dif = 14), 8, "1.3"},
    {23, {-1, -1, -1}, BLOCO(i.damparo2.GV1Set = 13; i.damparo2.GV1Dif = 14), 9, "1.4"},
    {27, {-1, -1, -1}, BLOCO(i.qm115.Setpoint = 255), 1, "25.5"},
    // Models 34 to 39 and 60.
    {34, {0, -1, -1}, BLOCO(i.damparo4.SetpointTemp = 236), 1, "23.6"},
    {34, {1, -1, -1}, BLOCO(i.damparo4.tipo = 1; i.damparo4.SetpointTemp = 236), 1, "24"},
    {34, {1, -1, -1}, BLOCO(i.damparo4.tipo = 1; i.damparo4.Ref_HiHumid = 855), 29, "85.5"},
    {34, {0, -1, -1}, BLOCO(i.damparo4.Day_1 = 3; i.damparo4.Temp_SetP_1 = 45), 58, "3"},
    {34, {0, -1, -1}, BLOCO(i.damparo4.Day_1 = 3; i.damparo4.Temp_SetP_1 = 45), 59, "4.5"},
    {35, {0, -1, -1}, BLOCO(i.qm108v3.Heat_DifOn = 26), 2, "2.6"},
    {35, {1, -1, -1}, BLOCO(i.qm108v3.tipo = 2; i.qm108v3.Heat_DifOn = 26), 2, "3"},
    {36, {0, 0, -1}, BLOCO(i.qm103super.modelo = 36; i.qm103super.ThermMode = 7), 4, "7"},
    {36, {0, 2, -1}, BLOCO(i.qm103super.modelo = 53; i.qm103super.tipo = 2; i.qm103super.StartupDelay = 8), 4, "8"},
    {36, {0, 2, -1}, BLOCO(i.qm103super.modelo = 53; i.qm103super.tipo = 2; i.qm103super.ShutdownEn = 9), 46, "9"},
    {36, {0, 1, -1}, BLOCO(i.qm103super.modelo = 53; i.qm103super.StateOutAir = 5), 40, "5"},
    {36, {1, 0, -1}, BLOCO(i.qm103super.modelo = 36; i.qm103super.tipo = 1; i.qm103super.AuxMode = 2;
                           i.qm103super.Setpoint3 = 506), 3, "50.6"},
    {36, {1, 0, -1}, BLOCO(i.qm103super.modelo = 36; i.qm103super.tipo = 1; i.qm103super.AuxMode = 1;
                           i.qm103super.Setpoint3 = 506), 3, "51"},
    {36, {1, 0, -1}, BLOCO(i.qm103super.modelo = 36; i.qm103super.tipo = 1; i.qm103super.Setpoint1 = 506), 1, "51"},
    {60, {0, -1, -1}, BLOCO(i.qm103super.modelo = 60; i.qm103super.StateOutAir = 5), 40, "5"},
    {60, {0, -1, -1}, BLOCO(i.qm103super.modelo = 60; i.qm103super.OffsetUmid = 15), 43, "1.5"},
    {37, {0, -1, -1}, BLOCO(i.qm121.SetPoint1 = 11; i.qm121.SetPoint2 = 22), 1, "1.1"},
    {37, {0, -1, -1}, BLOCO(i.qm121.SetPoint1 = 11; i.qm121.SetPoint2 = 22), 2, "2.2"},
    {39, {0, -1, -1}, BLOCO(i.qm122.SetP_Normal = 6969), 1, "6969"},
    {39, {1, -1, -1}, BLOCO(i.qm122.tipo = 1; i.qm122.SetP_Normal = 50), 1, "5"},
    {39, {0, -1, -1}, BLOCO(i.qm122.SetP_Normal = 50), 1, "5.0"},
    {39, {1, -1, -1}, BLOCO(i.qm122.tipo = 1; i.qm122.Volt_Min = 1270), 27, "127.0"},
    {39, {0, -1, -1}, BLOCO(i.qm122.Temp_Offset1 = -3), 5, "-0.3"},
    {39, {0, -1, -1}, BLOCO(i.qm122.Comp_SetMaxTmr = 6969), 31, "6969"},
    // Models 40 to 47.
    {40, {-1, -1, -1}, BLOCO(i.qm123.FP_Min = 94), 2, "0.94"},
    {40, {-1, -1, -1}, BLOCO(i.qm123.FP_Max = 100), 3, "1.00"},
    {40, {-1, -1, -1}, BLOCO(i.qm123.DtLog_Tmr = 43200), 9, "43200"},
    {40, {-1, -1, -1}, BLOCO(i.qm123.DEM_Max_Normal = 5; i.qm123.DEM_Max_Ponta = 6), 5, "5"},
    {40, {-1, -1, -1}, BLOCO(i.qm123.HoraPonta = 1080), 7, "18:00"},
    {40, {-1, -1, -1}, BLOCO(i.qm123.HoraPonta = 1440), 7, ""},
    {40, {-1, -1, -1}, BLOCO(i.qm123.HoraPonta = -1), 7, ""},
    {41, {0, -1, -1}, BLOCO(i.qm124.Setpoint = 250), 1, "25.0"},
    {41, {1, -1, -1}, BLOCO(i.qm124.tipo = 1; i.qm124.Setpoint = 250), 1, "25"},
    {41, {0, -1, -1}, BLOCO(i.qm124.tipo = -1; i.qm124.Setpoint = -55), 1, "-5.5"},
    {42, {1, -1, -1}, BLOCO(i.qm108v3.tipo = 2; i.qm108v3.Heat_DifOn = 26), 1, "3"},
    {43, {1, 0, 2}, BLOCO(i.qm502.tipo = 0x0E; i.qm502.setpoint = 255), 1, "25.5"},
    {43, {0, 0, 0}, BLOCO(i.qm502.tipo = 0x04; i.qm502.setpoint = 250), 1, "25"},
    {43, {0, 0, 0}, BLOCO(i.qm502.tipo = 0x04; i.qm502.ControlMode = 4), 3, "4"},
    {43, {0, 0, 1}, BLOCO(i.qm502.tipo = 0x08; i.qm502.RemoteMode = 6), 32, "6"},
    {43, {0, 0, 0}, BLOCO(i.qm502.tipo = 0x04; i.qm502.Ana_OnErro = 125), 21, "12.5"},
    {44, {0, 0, -1}, BLOCO(i.qm106v4.setpoint1 = 230), 1, "23.0"},
    {44, {0, 1, -1}, BLOCO(i.qm106v4.tipo = 1; i.qm106v4.setpoint1 = 230), 1, "23"},
    {44, {1, 0, -1}, BLOCO(i.qm106v4.tipo = 2; i.qm106v4.offset = 230), 4, "23"},
    {44, {0, 0, -1}, BLOCO(i.qm106v4.modo_est2 = 3), 10, "3"},
    {46, {1, -1, -1}, BLOCO(i.qm128.tipo = 1; i.qm128.offset_v = 25), 46, "2.5"},
    {46, {0, -1, -1}, BLOCO(i.qm128.h_pref_deg_seg = 36), 54, "06:00"},
    {47, {0, -1, -1}, BLOCO(i.qm129.DrainStart = 33), 8, "05:30"},
    {47, {0, -1, -1}, BLOCO(i.qm129.BreezeHoraIni = 8), 2, "8"},
    // Models 48 to 55.
    {48, {0, 0, 0}, BLOCO(i.qm130.tipo = 0x10; i.qm130.SetPoint1 = 55), 2, "5.5"},
    {48, {0, 0, 0}, BLOCO(i.qm130.tipo = 0x10; i.qm130.MinTensao = 900), 63, "90.0"},
    {48, {1, 0, 3}, BLOCO(i.qm130.tipo = 0x41; i.qm130.SetPoint1 = 410), 2, "41"},
    {48, {1, 0, 3}, BLOCO(i.qm130.tipo = 0x41; i.qm130.MinTensao = 90), 64, "90"},
    {48, {1, 0, 3}, BLOCO(i.qm130.tipo = 0x41; i.qm130.CtrlMode = 2), 76, "2"},
    {48, {1, 0, 3}, BLOCO(i.qm130.tipo = 0x41; i.qm130.TempoMaxEcoPorta = 4), 57, "4"},
    {48, {0, 0, 1}, BLOCO(i.qm130.tipo = 0x20; i.qm130.TempoBloqueio = 3), 75, "3"},
    {48, {1, 0, 1}, BLOCO(i.qm130.tipo = 0x21; i.qm130.MinTensao = 900), 64, "90.0"},
    {52, {0, 0, 1}, BLOCO(i.qm106log.tipo = 0x20; i.qm106log.rodhab = 3), 37, "3"},
    {52, {0, 0, 1}, BLOCO(i.qm106log.tipo = 0x20; i.qm106log.dtlog_vartemp = 12), 46, "1.2"},
    {52, {0, 0, 0}, BLOCO(i.qm106log.tipo = 0x10; i.qm106log.opendooralarm = 4), 37, "4"},
    {52, {0, 0, 0}, BLOCO(i.qm106log.tipo = 0x10; i.qm106log.dtlog_vartemp = 12), 41, "1.2"},
    {52, {0, 0, 1}, BLOCO(i.qm106log.point2 = 22), 2, "2.2"},
    {55, {1, -1, -1}, BLOCO(i.damparo4v3.tipo = 1; i.damparo4v3.SetpointTemp = 250), 1, "25"},
    {55, {0, -1, -1}, BLOCO(i.damparo4v3.tipo = 3; i.damparo4v3.SetpointTemp = 250), 1, "25.0"},
    {55, {1, -1, -1}, BLOCO(i.damparo4v3.tipo = 1; i.damparo4v3.HiHumid_Refrig = 855), 60, "85.5"},
    {55, {0, -1, -1}, BLOCO(i.damparo4v3.Day_1 = 1; i.damparo4v3.SetPoint_1_PRG = 2), 110, "1"},
    {55, {0, -1, -1}, BLOCO(i.damparo4v3.Day_1 = 1; i.damparo4v3.SetPoint_1_PRG = 2), 111, "0.2"},
    {55, {0, -1, -1}, BLOCO(i.damparo4v3.Day_5 = 5), 118, "5"},
    {55, {0, -1, -1}, BLOCO(i.damparo4v3.Temp1_Offset = 7), 150, "0.7"},
    {55, {0, -1, -1}, BLOCO(i.damparo4v3.Alarm1_LoTemp = -75), 93, "-7.5"},
    {54, {-1, -1, -1}, BLOCO(i.qm133log.endereco = 70000), 22, "70000"},
    {54, {-1, -1, -1}, BLOCO(i.qm133log.setPoint = -5), 1, "-5"},
    // Models 56 to 63.
    {57, {0, -1, -1}, BLOCO(i.qm135.SetNorm = 320), 1, "32.0"},
    {57, {1, -1, -1}, BLOCO(i.qm135.tipo = 1; i.qm135.SetNorm = 320), 1, "32"},
    {57, {0, -1, -1}, BLOCO(i.qm135.tipo = -1; i.qm135.SetNorm = 320), 1, "32.0"},
    {57, {0, -1, -1}, BLOCO(i.qm135.TempMin = -50), 14, "-5.0"},
    {56, {0, -1, -1}, BLOCO(i.qm134.Vazao_bomba = 60000), 61, "60000"},
    {56, {0, -1, -1}, BLOCO(i.qm134.S1_Offset = 3), 62, "0.3"},
    {58, {1, -1, -1}, BLOCO(i.qm136.tipo = 1; i.qm136.MinTensao = 140), 51, "14.0"},
    {58, {1, -1, -1}, BLOCO(i.qm136.tipo = 1; i.qm136.SetNorm = 140), 1, "14"},
    {62, {1, -1, -1}, BLOCO(i.qm139.tipo = 1; i.qm139.MinTensao = 140), 51, "14.0"},
    {62, {0, -1, -1}, BLOCO(i.qm139.SetEcon1 = 140), 7, "14.0"},
    {59, {0, -1, -1}, BLOCO(i.qm121V2.Setpoint1 = 11; i.qm121V2.Setpoint2 = 22), 1, "1.1"},
    {59, {0, -1, -1}, BLOCO(i.qm121V2.Setpoint1 = 11; i.qm121V2.Setpoint2 = 22), 2, "2.2"},
    {63, {1, 1, -1}, BLOCO(i.qm140.tipo = 0xD1; i.qm140.setpoint = 320), 1, "32"},
    {63, {0, 1, -1}, BLOCO(i.qm140.tipo = 0xD0; i.qm140.setpoint = 320), 1, "32.0"},
    {63, {0, 1, -1}, BLOCO(i.qm140.tempoTeclas = 4), 19, "4"},
};
// clang-format on

class Copia2a63Casos : public Copia2a63Fixture {
 protected:
  // The block as the case prepares it, shown in a grid built for the boxes.
  void Mostra(int modelo, const Opcoes& k, Prepara prepara) {
    // The boxes come first because MontaGrade takes its row count from them, and the block must be
    // filled before CarregaValores reads it.
    Seleciona(modelo, k);
    MontaGrade(modelo);
    prepara(*imagem);
    // A result of 0 means that the model was handled; a code without a copy gives -1. ASSERT
    // leaves only this helper, so the caller still goes on to compare its row.
    ASSERT_EQ(controles->CarregaValores(modelo), 0);
  }
};

// Runs the kMostra table. The image is renewed for each case, so a field set by one case cannot
// supply the text expected by the next.
TEST_F(Copia2a63Casos, ValoresMostrados) {
  for (const auto& c : kMostra) {
    // Adds the model and row to any failure raised in this pass of the loop, including one from
    // inside the helper, which would otherwise not tell which entry failed.
    SCOPED_TRACE(testing::Message() << "model " << c.modelo << " row " << c.linha);
    *imagem = ImagemReceita{};
    Mostra(c.modelo, c.k, c.prepara);
    EXPECT_EQ(Valor(c.linha), c.texto);
  }
}

TEST_F(Copia2a63Casos, CadaCasoEscreveSoAsLinhasDoModelo) {
  // Model 18 writes rows 1 to 10 of the value column and nothing else.
  Seleciona(18, {0, -1, -1});
  // Twelve rows are two more than model 18 uses, which leaves room to see a write past its end.
  MontaGradeSimples(*controles, 12);
  // Row 11 is the first one past the model's ten. It is marked in all columns, since a copy can
  // write limits as well as values.
  for (int c = 0; c < StringGridModel::kColunas; ++c) grade.SetCell(c, 11, "x");
  ASSERT_EQ(controles->CarregaValores(18), 0);
  // Shows that the copy did reach its last row; without this an unchanged row 11 would also fit a
  // copy that stopped early.
  EXPECT_EQ(Valor(10), "0");
  for (int c = 0; c < StringGridModel::kColunas; ++c) EXPECT_EQ(Celula(c, 11), "x");
}

// One pair of stored limits must appear twice: as the minimum and maximum cells of row 2, and as
// the values of rows 11 and 12. A change to either place has to keep the two in step.
TEST_F(Copia2a63Casos, Modelo25MostraOsLimitesDasEtapasNasLinhasDosSetpoints) {
  Seleciona(25, {0, 0, -1});
  MontaGrade(25);
  imagem->qm113.limInf2 = 0;
  // With these options the copy shows whole numbers from stored tenths, so 1000 is expected as
  // "100" in both places.
  imagem->qm113.limSup2 = 1000;
  ASSERT_EQ(controles->CarregaValores(25), 0);
  EXPECT_EQ(Celula(StringGridModel::kColunaMinimo, 2), "0");
  EXPECT_EQ(Celula(StringGridModel::kColunaMaximo, 2), "100");
  EXPECT_EQ(Valor(11), "0");
  EXPECT_EQ(Valor(12), "100");
}

// Index 1 of the second box makes a grid of 45 rows, and the block then carries 53 in modelo
// although the copy is still asked for by code 36. Rows 40, 44 and 45 are checked with three
// different values, so swapped fields would show.
TEST_F(Copia2a63Casos, Modelo36De53MostraAsLinhasDaVersao3) {
  Seleciona(36, {0, 1, -1});
  MontaGrade(36);
  // The block's modelo decides which fields the rows stand for: with 36 row 4 shows ThermMode,
  // while with 53 and a tipo of 2 it shows StartupDelay.
  imagem->qm103super.modelo = 53;
  imagem->qm103super.StateOutAir = 1;
  imagem->qm103super.TempoBloqueio = 2;
  imagem->qm103super.ShutdownEn = 3;
  ASSERT_EQ(controles->CarregaValores(36), 0);
  EXPECT_EQ(Valor(40), "1");
  EXPECT_EQ(Valor(44), "2");
  // ShutdownEn is on the last row, 45 here. With index 2 in the second box the grid has one row
  // more and the same field is on row 46.
  EXPECT_EQ(Valor(45), "3");
  // 53 is only a value inside the block, not a code of its own, so asking for it directly is
  // refused with -1.
  EXPECT_EQ(controles->CarregaValores(53), -1);
}

// --- Reading back ---

using Verifica = void (*)(const ImagemReceita& i);

// One case of the direction from grid to block: texto goes into row linha, the model is saved, and
// verifica looks at the stored fields. Besides the field of that row, the checks cover what saving
// adds after the rows, such as modelo, tipo and the livre members.
struct Le {
  int modelo;
  // Saving turns the boxes into tipo. Model 48 with {1, 1, 3} stores 0x43: 0x01 from the first
  // box, 0x02 from the second and 0x40 from the third. Nothing chosen is stored too, in a way that
  // differs by model: -1 for model 16, 3 for model 25, 0x0F for model 48 and 0xB1 for model 63.
  Opcoes k;
  // Seeds fields to show whether saving touches them, and may be nullptr. Model 10 keeps a tipo of
  // 7, while model 27 turns 5 into 0; model 56 leaves modelo at 9, while model 35 replaces 42.
  // Some models keep part of the old tipo: in model 63 a 0x0E with boxes {0, 0} becomes 0xCE, and
  // in model 44 a 0x10 with boxes {1, 1} becomes 0x13.
  Prepara prepara;  // the block before reading back
  // The same row can feed different fields: row 3 of model 43 goes to operMode with boxes {1, 0,
  // 2}, but to ControlMode with {0, 0, 0}, where operMode keeps its old 9.
  int linha;
  // Tenths drop further decimals toward zero: "2.35" stores 23 and "-2.35" stores -23. A row of
  // whole numbers takes no scale, so "10.5" stores 10 for model 20 but 105 for model 21. Times in
  // ten-minute steps drop the rest: "05:35" is 335 minutes and stores 33. In model 39 "6969" is
  // stored unscaled, although "5.0" on the same row stores 50.
  const char* texto;
  // Checks a tipo holding "none chosen" through a cast to std::uint8_t in some cases, so that 0xFF
  // compares equal whether the field is signed or not.
  Verifica verifica;
};

// The counterpart of BLOCO for checks; the image is const, so a check cannot alter what it
// inspects. Commas are fine inside the parentheses of EXPECT_EQ, but an ASSERT here would leave
// only the lambda, not the test.
#define CONFERE(corpo) [](const ImagemReceita& i) { corpo; }

// clang-format off
const Le kLe[] = {
    {2, {-1, -1, -1}, nullptr, 1, "-5.5", CONFERE(EXPECT_EQ(i.qm101plus.setpoint, -55))},
    {2, {-1, -1, -1}, nullptr, 5, "30", CONFERE(EXPECT_EQ(i.qm101plus.delay_partida, 30))},
    {2, {-1, -1, -1}, BLOCO(i.qm101plus.livre1 = 1; i.qm101plus.livre2 = 2; i.qm101plus.livre3 = 3;
                            i.qm101plus.livre4 = 4), 1, "0",
     CONFERE(EXPECT_EQ(i.qm101plus.livre1 | i.qm101plus.livre2 | i.qm101plus.livre3 | i.qm101plus.livre4, 0);
             EXPECT_EQ(i.qm101plus.modelo, 2))},
    {12, {-1, -1, -1}, nullptr, 1, "25.5", CONFERE(EXPECT_EQ(i.qm106.setpoint1, 255); EXPECT_EQ(i.qm106.modelo, 12))},
    {13, {-1, -1, -1}, nullptr, 1, "255", CONFERE(EXPECT_EQ(i.qm106.setpoint1, 255); EXPECT_EQ(i.qm106.modelo, 13))},
    {15, {1, -1, -1}, nullptr, 2, "77.4", CONFERE(EXPECT_EQ(i.qm108.DifOn, 774); EXPECT_EQ(i.qm108.tipo, 1))},
    {15, {0, -1, -1}, nullptr, 2, "77", CONFERE(EXPECT_EQ(i.qm108.DifOn, 770))},
    {16, {0, -1, -1}, nullptr, 1, "25.5", CONFERE(EXPECT_EQ(i.qm109.setpoint, 255); EXPECT_EQ(i.qm109.tipo, 0))},
    {16, {1, -1, -1}, nullptr, 1, "77", CONFERE(EXPECT_EQ(i.qm109.setpoint, 77); EXPECT_EQ(i.qm109.tipo, 1))},
    {16, {-1, -1, -1}, nullptr, 1, "77", CONFERE(EXPECT_EQ(i.qm109.setpoint, 77); EXPECT_EQ(i.qm109.tipo, -1))},
    {20, {0, -1, -1}, nullptr, 1, "250", CONFERE(EXPECT_EQ(i.qm105.setpoint, 250))},
    {20, {0, -1, -1}, nullptr, 1, "10.5", CONFERE(EXPECT_EQ(i.qm105.setpoint, 10))},
    {21, {1, -1, -1}, nullptr, 1, "10.5",
     CONFERE(EXPECT_EQ(i.qm105.setpoint, 105); EXPECT_EQ(i.qm105.tipo, 1); EXPECT_EQ(i.qm105.modelo, 21))},
    {10, {-1, -1, -1}, BLOCO(i.qm105.Est_OnErro = 5; i.qm105.tipo = 7), 18, "9",
     CONFERE(EXPECT_EQ(i.qm105.tempo_aciona, 9); EXPECT_EQ(i.qm105.Est_OnErro, 5); EXPECT_EQ(i.qm105.tipo, 7);
             EXPECT_EQ(i.qm105.modelo, 10))},
    {8, {-1, -1, -1}, nullptr, 1, "-3", CONFERE(EXPECT_EQ(i.qm104.setpoint, -3))},
    {25, {1, 0, -1}, nullptr, 1, "2.8", CONFERE(EXPECT_EQ(i.qm113.SetPoint1, 28); EXPECT_EQ(i.qm113.tipo, 2))},
    {25, {0, 1, -1}, nullptr, 1, "40", CONFERE(EXPECT_EQ(i.qm113.SetPoint1, 400); EXPECT_EQ(i.qm113.tipo, 1))},
    {25, {-1, -1, -1}, nullptr, 1, "40", CONFERE(EXPECT_EQ(i.qm113.tipo, 3); EXPECT_EQ(i.qm113.modelo, 25))},
    {26, {1, -1, -1}, nullptr, 4, "-1", CONFERE(EXPECT_EQ(i.qm114.S1_Offset, -10); EXPECT_EQ(i.qm114.tipo, 1))},
    {27, {-1, -1, -1}, BLOCO(i.qm115.tipo = 5), 1, "25.5",
     CONFERE(EXPECT_EQ(i.qm115.Setpoint, 255); EXPECT_EQ(i.qm115.tipo, 0))},
    {30, {0, -1, -1}, nullptr, 2, "3", CONFERE(EXPECT_EQ(i.qm118log.DtLog_Opr, 3))},
    {30, {0, -1, -1}, nullptr, 12, "4", CONFERE(EXPECT_EQ(i.qm118log.retardoene, 4))},
    {31, {1, 0, -1}, nullptr, 1, "2.5",
     CONFERE(EXPECT_EQ(i.qm119.Suc1_SetPd, 25); EXPECT_EQ(i.qm119.opcao0, 1); EXPECT_EQ(i.qm119.opcao1, 0))},
    {31, {1, 0, -1}, nullptr, 7, "2.5", CONFERE(EXPECT_EQ(i.qm119.Suc1_His, 25))},
    {23, {-1, -1, -1}, nullptr, 24, "1.5", CONFERE(EXPECT_EQ(i.damparo2.TempOffSet, 15))},
    {34, {0, -1, -1}, nullptr, 1, "21.5", CONFERE(EXPECT_EQ(i.damparo4.SetpointTemp, 215))},
    {34, {0, -1, -1}, nullptr, 1, "2.35", CONFERE(EXPECT_EQ(i.damparo4.SetpointTemp, 23))},
    {34, {0, -1, -1}, nullptr, 1, "-2.35", CONFERE(EXPECT_EQ(i.damparo4.SetpointTemp, -23))},
    {34, {1, -1, -1}, nullptr, 1, "75",
     CONFERE(EXPECT_EQ(i.damparo4.SetpointTemp, 750); EXPECT_EQ(i.damparo4.tipo, 1); EXPECT_EQ(i.damparo4.modelo, 34))},
    {34, {-1, -1, -1}, nullptr, 29, "85.5",
     CONFERE(EXPECT_EQ(i.damparo4.Ref_HiHumid, 855); EXPECT_EQ(static_cast<std::uint8_t>(i.damparo4.tipo), 0xFF))},
    {35, {0, -1, -1}, BLOCO(i.qm108v3.modelo = 42), 35, "2",
     CONFERE(EXPECT_EQ(i.qm108v3.ModAgenda, 2); EXPECT_EQ(i.qm108v3.modelo, 35))},
    {36, {0, 0, -1}, BLOCO(i.qm103super.StartupDelay = 9), 4, "7",
     CONFERE(EXPECT_EQ(i.qm103super.ThermMode, 7); EXPECT_EQ(i.qm103super.StartupDelay, 9);
             EXPECT_EQ(i.qm103super.modelo, 36); EXPECT_EQ(i.qm103super.tipo, 0))},
    {36, {1, 1, -1}, nullptr, 45, "3",
     CONFERE(EXPECT_EQ(i.qm103super.ShutdownEn, 3); EXPECT_EQ(i.qm103super.modelo, 53); EXPECT_EQ(i.qm103super.tipo, 1))},
    {36, {1, 2, -1}, BLOCO(i.qm103super.tipo = 0xF0), 4, "6",
     CONFERE(EXPECT_EQ(i.qm103super.StartupDelay, 6); EXPECT_EQ(i.qm103super.modelo, 53); EXPECT_EQ(i.qm103super.tipo, 3))},
    {37, {0, -1, -1}, BLOCO(std::memset(i.qm121.livre1, 7, sizeof i.qm121.livre1)), 1, "4.5",
     CONFERE(EXPECT_EQ(i.qm121.SetPoint1, 45); for (auto b : i.qm121.livre1) EXPECT_EQ(b, 0))},
    {37, {0, -1, -1}, nullptr, 2, "4.5", CONFERE(EXPECT_EQ(i.qm121.SetPoint2, 45))},
    {39, {0, -1, -1}, nullptr, 1, "6969", CONFERE(EXPECT_EQ(i.qm122.SetP_Normal, 6969))},
    {39, {0, -1, -1}, nullptr, 1, "5.0", CONFERE(EXPECT_EQ(i.qm122.SetP_Normal, 50))},
    {39, {0, -1, -1}, nullptr, 11, "6969", CONFERE(EXPECT_EQ(i.qm122.Defr_BetwTmr, 6969))},
    {40, {-1, -1, -1}, BLOCO(i.qm123.tipo = 9), 2, "0.53",
     CONFERE(EXPECT_EQ(i.qm123.FP_Min, 53); EXPECT_EQ(i.qm123.tipo, 9); EXPECT_EQ(i.qm123.modelo, 40))},
    {40, {-1, -1, -1}, nullptr, 2, "0.59", CONFERE(EXPECT_EQ(i.qm123.FP_Min, 59))},
    {40, {-1, -1, -1}, nullptr, 9, "43200", CONFERE(EXPECT_EQ(i.qm123.DtLog_Tmr, 43200))},
    {40, {-1, -1, -1}, nullptr, 5, "7", CONFERE(EXPECT_EQ(i.qm123.DEM_Max_Normal, 7))},
    {41, {1, -1, -1}, nullptr, 1, "77", CONFERE(EXPECT_EQ(i.qm124.Setpoint, 770))},
    {41, {0, -1, -1}, nullptr, 1, "-5.55", CONFERE(EXPECT_EQ(i.qm124.Setpoint, -55))},
    {41, {0, -1, -1}, nullptr, 13, "8", CONFERE(EXPECT_EQ(i.qm124.TempoCompOn, 8))},
    {42, {-1, -1, -1}, BLOCO(i.qm108v3.Indicacao = 4), 1, "1.0",
     CONFERE(EXPECT_EQ(i.qm108v3.Heat_DifOn, 10); EXPECT_EQ(i.qm108v3.Indicacao, 4); EXPECT_EQ(i.qm108v3.modelo, 42);
             EXPECT_EQ(static_cast<std::uint8_t>(i.qm108v3.tipo), 0xFF))},
    {43, {1, 0, 2}, nullptr, 3, "2", CONFERE(EXPECT_EQ(i.qm502.operMode, 2); EXPECT_EQ(i.qm502.tipo, 0x0E))},
    {43, {0, 0, 0}, BLOCO(i.qm502.operMode = 9; i.qm502.DigIn = 8), 3, "2",
     CONFERE(EXPECT_EQ(i.qm502.ControlMode, 2); EXPECT_EQ(i.qm502.operMode, 9); EXPECT_EQ(i.qm502.DigIn, 8))},
    // PT-1000 clears bit 0, as NTC does, and is told apart by bit 8.
    {44, {0, 2, -1}, BLOCO(i.qm106v4.tipo = 0xFD), 4, "1.5",
     CONFERE(EXPECT_EQ(i.qm106v4.offset, 15); EXPECT_EQ(i.qm106v4.tipo, 0x1FC))},
    {44, {1, 1, -1}, BLOCO(i.qm106v4.tipo = 0x10), 1, "1", CONFERE(EXPECT_EQ(i.qm106v4.tipo, 0x13))},
    {46, {0, -1, -1}, nullptr, 46, "2.5", CONFERE(EXPECT_EQ(i.qm128.offset_v, 25))},
    {46, {0, -1, -1}, nullptr, 54, "06:00", CONFERE(EXPECT_EQ(i.qm128.h_pref_deg_seg, 36))},
    {46, {0, -1, -1}, nullptr, 54, "05:35", CONFERE(EXPECT_EQ(i.qm128.h_pref_deg_seg, 33))},
    {47, {0, -1, -1}, nullptr, 8, "05:30", CONFERE(EXPECT_EQ(i.qm129.DrainStart, 33))},
    {48, {1, 1, 3}, nullptr, 64, "90",
     CONFERE(EXPECT_EQ(i.qm130.MinTensao, 90); EXPECT_EQ(i.qm130.tipo, 0x43); EXPECT_EQ(i.qm130.modelo, 48))},
    {48, {0, 0, 1}, nullptr, 64, "90.0", CONFERE(EXPECT_EQ(i.qm130.MinTensao, 900))},
    {48, {0, 0, 0}, BLOCO(i.qm130.CtrlMode = 5), 63, "1.0",
     CONFERE(EXPECT_EQ(i.qm130.MinTensao, 10); EXPECT_EQ(i.qm130.CtrlMode, 5); EXPECT_EQ(i.qm130.tipo, 0x10))},
    {48, {-1, -1, -1}, nullptr, 1, "0", CONFERE(EXPECT_EQ(i.qm130.tipo, 0x0F))},
    {52, {0, 0, 1}, nullptr, 46, "12.5", CONFERE(EXPECT_EQ(i.qm106log.dtlog_vartemp, 125))},
    {52, {0, 2, 0}, BLOCO(i.qm106log.rodhab = 7), 37, "3",
     CONFERE(EXPECT_EQ(i.qm106log.opendooralarm, 3); EXPECT_EQ(i.qm106log.rodhab, 7); EXPECT_EQ(i.qm106log.tipo, 0x14))},
    {54, {-1, -1, -1}, BLOCO(i.qm133log.tipo = 9), 22, "70000",
     CONFERE(EXPECT_EQ(i.qm133log.endereco, 70000); EXPECT_EQ(i.qm133log.tipo, 0); EXPECT_EQ(i.qm133log.modelo, 54))},
    {49, {-1, -1, -1}, nullptr, 1, "1.5", CONFERE(EXPECT_EQ(i.qm131.AsAng, 15); EXPECT_EQ(i.qm131.modelo, 49))},
    {55, {1, -1, -1}, nullptr, 1, "25", CONFERE(EXPECT_EQ(i.damparo4v3.SetpointTemp, 250); EXPECT_EQ(i.damparo4v3.tipo, 1))},
    {55, {-1, -1, -1}, nullptr, 118, "5", CONFERE(EXPECT_EQ(i.damparo4v3.Day_5, 5); EXPECT_EQ(i.damparo4v3.tipo, -1))},
    {55, {0, -1, -1}, nullptr, 93, "-7.5", CONFERE(EXPECT_EQ(i.damparo4v3.Alarm1_LoTemp, -75))},
    {56, {1, -1, -1}, BLOCO(i.qm134.modelo = 9), 61, "60000",
     CONFERE(EXPECT_EQ(i.qm134.Vazao_bomba, 60000); EXPECT_EQ(i.qm134.modelo, 9); EXPECT_EQ(i.qm134.tipo, 1))},
    {57, {1, -1, -1}, nullptr, 1, "32", CONFERE(EXPECT_EQ(i.qm135.SetNorm, 320); EXPECT_EQ(i.qm135.tipo, 1))},
    {58, {1, -1, -1}, nullptr, 51, "14.0", CONFERE(EXPECT_EQ(i.qm136.MinTensao, 140))},
    {62, {0, -1, -1}, nullptr, 51, "14.0", CONFERE(EXPECT_EQ(i.qm139.MinTensao, 140); EXPECT_EQ(i.qm139.modelo, 62))},
    {59, {0, -1, -1}, nullptr, 2, "3.3",
     CONFERE(EXPECT_EQ(i.qm121V2.Setpoint2, 33); EXPECT_EQ(i.qm121V2.Setpoint1, 0); EXPECT_EQ(i.qm121V2.modelo, 59))},
    {63, {0, 1, -1}, BLOCO(i.qm140.tipo = 0xD0), 1, "1", CONFERE(EXPECT_EQ(i.qm140.tipo, 0xD0))},
    {63, {1, 0, -1}, BLOCO(i.qm140.tipo = 0xD0), 1, "1", CONFERE(EXPECT_EQ(i.qm140.tipo, 0xC1))},
    {63, {0, 0, -1}, BLOCO(i.qm140.tipo = 0x0E), 1, "1", CONFERE(EXPECT_EQ(i.qm140.tipo, 0xCE))},
    {63, {-1, -1, -1}, BLOCO(i.qm140.tipo = 0), 1, "1", CONFERE(EXPECT_EQ(i.qm140.tipo, 0xB1))},
};
// clang-format on

TEST_F(Copia2a63Casos, TextosLidosDeVolta) {
  // Runs the kLe table, starting each case from a new image so that only prepara and the save can
  // have set the fields that verifica reads.
  for (const auto& c : kLe) {
    SCOPED_TRACE(testing::Message() << "model " << c.modelo << " row " << c.linha << " text " << c.texto);
    *imagem = ImagemReceita{};
    // Must come before the save, as these are the old contents that it is expected to keep or to
    // overwrite.
    if (c.prepara != nullptr) c.prepara(*imagem);
    // The boxes serve twice here: they set the number of rows, and the save reads them again to
    // form tipo.
    Seleciona(c.modelo, c.k);
    MontaGrade(c.modelo);
    // Saving reads the whole grid, not just the row under test, and a text that is not a number
    // can make it throw. Filling the value column with "0" keeps the other rows readable and their
    // fields at zero.
    for (int r = 1; r < grade.RowCount(); ++r) grade.SetCell(StringGridModel::kColunaValor, r, "0");
    // Written after the fill, which would otherwise replace it with "0".
    grade.SetCell(StringGridModel::kColunaValor, c.linha, c.texto);
    ASSERT_EQ(controles->SalvaValores(c.modelo), 0);
    // Runs only after a save that returned 0, because the ASSERT above ends the test otherwise.
    c.verifica(*imagem);
  }
}

// Saving converts and stores row by row, straight into the block, with no return to the old
// contents. A text that fails therefore leaves the rows before it written and those from it on
// unchanged, and a caller that catches ErroConversao holds a partly updated image.
TEST_F(Copia2a63Casos, TextoQueNaoEhNumeroParaNaLinhaDele) {
  Seleciona(15, {0, -1, -1});
  MontaGrade(15);
  for (int r = 1; r < grade.RowCount(); ++r) grade.SetCell(StringGridModel::kColunaValor, r, "1");
  // Row 3 is chosen so that there is a good row before it and more rows after it, which lets the
  // test see both sides of the stop.
  grade.SetCell(StringGridModel::kColunaValor, 3, "abc");
  // A mark that differs from the code being saved, so that any write of modelo would be seen.
  imagem->qm108.modelo = 77;
  EXPECT_THROW(static_cast<void>(controles->SalvaValores(15)), ErroConversao);
  // The "1" of row 2 is stored in tenths, hence 10.
  EXPECT_EQ(imagem->qm108.DifOn, 10);   // row 2, before the failing row
  EXPECT_EQ(imagem->qm108.DifOff, 0);   // the failing row and those after keep their values
  EXPECT_EQ(imagem->qm108.modelo, 77);  // no trailing member written
}

// Model 2 reads this row by a more lenient conversion than the one that throws for row 3 of model
// 15: unreadable text counts as zero and the save completes with 0.
TEST_F(Copia2a63Casos, DecimosIlegiveisValemZero) {
  Seleciona(2, {-1, -1, -1});
  MontaGrade(2);
  for (int r = 1; r < grade.RowCount(); ++r) grade.SetCell(StringGridModel::kColunaValor, r, "1");
  grade.SetCell(StringGridModel::kColunaValor, 1, "abc");
  // Starts at a value other than zero, so the final 0 shows that the row was written and not
  // skipped.
  imagem->qm101plus.setpoint = 5;
  ASSERT_EQ(controles->SalvaValores(2), 0);
  EXPECT_EQ(imagem->qm101plus.setpoint, 0);
}

// A grid too short for the layout is refused before the first row is copied, unlike an unreadable
// text, which stops the save halfway. Both directions make this check.
TEST_F(Copia2a63Casos, GradeMenorQueOLayoutNaoEscreveNada) {
  Seleciona(34, {0, -1, -1});
  // One row short of the 101 that model 34 needs, the smallest shortfall that has to be noticed.
  MontaGradeSimples(*controles, 100);
  // The rows that do exist hold valid numbers, so the exception can come only from the grid's size
  // and not from a conversion.
  for (int r = 1; r < grade.RowCount(); ++r) grade.SetCell(StringGridModel::kColunaValor, r, "1");
  EXPECT_THROW(static_cast<void>(controles->SalvaValores(34)), std::logic_error);
  // SetpointTemp belongs to row 1, where "1" would have stored 10, so a zero shows that not even
  // the first row was copied.
  EXPECT_EQ(imagem->damparo4.SetpointTemp, 0);
  // Loading must refuse the same grid, as the copy would otherwise address a row that is not
  // there.
  EXPECT_THROW(controles->CarregaValores(34), std::logic_error);
}

}  // namespace
