// Every device model: a new recipe made in the editor, with its defaults, with every value at its maximum
// or at its minimum, or with values drawn inside each row's limits, is saved, sent to slot 1, received back
// and saved under a new name; sending that second recipe to slot 2 must put exactly the same header and data
// into the device, so the two agree in everything the device carries.
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <random>

#include "catalogue/Funcao.h"
#include "catalogue/Modelos.h"
#include "grid/Construtores.h"
#include "grid/CopiaValores.h"
#include "grid/StringGridModel.h"
#include "tests/windows/Sorteio.h"
#include "tests/windows/TransferFixture.h"

namespace windowtest {
namespace {

std::vector<int> DeviceModels() {
  std::vector<int> codes(ModelosDispositivo.begin(), ModelosDispositivo.end());
  codes.push_back(36);
  return codes;
}

enum class Valores { Defaults, Maximum, Minimum, Drawn };

constexpr unsigned kSemente = 20261214;
// Saves refused by the value check before the test gives up redrawing.
constexpr int kTentativas = 60;

class RoundTripTest : public TransferFixture, public ::testing::WithParamInterface<std::tuple<int, Valores>> {
 protected:
  void NewRecipe(int code, const QString& name, Valores valores) {
    TfrmMainForm& editor = Novo(code);
    editor.edReceita->setText(name);
    if (valores == Valores::Maximum) editor.btnSetMaxClick();
    if (valores == Valores::Minimum) editor.btnSetMinClick();
    if (valores == Valores::Drawn) {
      Sorteia(editor, code);
      return;
    }
    editor.actionSave->trigger();
    ASSERT_FALSE(editor.isVisible()) << "not saved: "
                                     << (sink.messages.empty() ? std::string()
                                                               : sink.messages.back().text.toStdString());
    ASSERT_GT(Stored(name).id, 0);
  }

  static QString Padrao(TfrmMainForm& editor, int linha) {
    const Funcao* f = editor.GetFuncaoLinha(linha - 1);
    return f ? QString::fromStdString(f->PadraoTexto()) : QString();
  }

  // Every row that shows its default gets a drawn value typed into the value box; a save that the value
  // check refuses (a rule moved a limit past an earlier value) draws the row it selected again.
  void Sorteia(TfrmMainForm& editor, int code) {
    const unsigned semente = kSemente + static_cast<unsigned>(code);
    SCOPED_TRACE("seed " + std::to_string(semente));
    std::mt19937 aleatorio(semente);
    const auto digita = [&](int linha) {
      Funcao* f = editor.GetFuncaoLinha(linha - 1);
      if (f == nullptr) return;
      const QString texto = TextoSorteado(*f, aleatorio);
      if (!texto.isEmpty()) Digita(linha, texto);
    };
    for (int linha = 1; linha < Grade().RowCount(); ++linha) {
      if (Grade().Cell(StringGridModel::kColunaValor, linha) == Padrao(editor, linha)) digita(linha);
    }
    int digitadas = 0;
    for (int linha = 1; linha < Grade().RowCount(); ++linha)
      digitadas += Grade().Cell(StringGridModel::kColunaValor, linha) != Padrao(editor, linha) ? 1 : 0;
    EXPECT_GT(digitadas, 0) << "no value was drawn";
    // A row the check keeps refusing (its limits hang on other rows) gets its default, and when
    // that is refused too, every row goes back to its default, twice over so that each is accepted.
    for (int tentativa = 0; tentativa < kTentativas && editor.isVisible(); ++tentativa) {
      sink.messages.clear();
      editor.actionSave->trigger();
      if (!editor.isVisible()) break;
      if (tentativa < kTentativas / 3) {
        digita(Grade().Row());
      } else if (tentativa < 2 * kTentativas / 3) {
        Digita(Grade().Row(), Padrao(editor, Grade().Row()));
      } else {
        for (int volta = 0; volta < 2; ++volta)
          for (int linha = 1; linha < Grade().RowCount(); ++linha) Digita(linha, Padrao(editor, linha));
      }
    }
    ASSERT_FALSE(editor.isVisible()) << "not saved: "
                                     << (sink.messages.empty() ? std::string()
                                                               : sink.messages.back().text.toStdString());
    sink.messages.clear();
    ASSERT_GT(Stored(editor.edReceita->text()).id, 0);
  }
};

TEST_P(RoundTripTest, WhatComesBackFromTheDeviceIsWhatWasSent) {
  const auto [code, valores] = GetParam();
  if (!ConstrutorDoModelo(code) || !CopiaDoModelo(code))
    GTEST_SKIP() << "the editor cannot show code " << code << " yet";
  StartWithDevice(Memory("Bancada", {}, {4, 6}));
  NewRecipe(code, "Nova", valores);
  Choose("Nova");
  Send(0);
  ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text.toStdString();
  ASSERT_EQ(SlotName(0), "Nova");

  Receive(0, [](TfrmMainForm& editor) {
    editor.edReceita->setText("Volta");
    editor.actionSave->trigger();
  });
  ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text.toStdString();
  const Receita volta = Stored("Volta");
  ASSERT_GT(volta.id, 0) << "saved as a new recipe";
  EXPECT_EQ(volta.modelo, Stored("Nova").modelo);

  Choose("Volta");
  Send(1);
  ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text.toStdString();
  const emulator::Slot first = SlotAt(0);
  const emulator::Slot second = SlotAt(1);
  EXPECT_EQ(first.header, second.header);
  EXPECT_EQ(first.frames, second.frames);
}

// A recipe of code 78 with the PT-1000 sensor keeps it through a send, a receive and a save.
class SensorRoundTrip : public TransferFixture {};
constexpr int kPt1000 = 2;

TEST_F(SensorRoundTrip, Code78KeepsPt1000ThroughTheDevice) {
  StartWithDevice(Memory("Bancada", {}, {4, 6}));
  TfrmMainForm& editor = Novo(78);
  QComboBox& sensor = *editor.combosOpcao[1];
  ASSERT_EQ(sensor.itemText(kPt1000), "PT-1000");
  sensor.setCurrentIndex(kPt1000);
  emit sensor.activated(kPt1000);
  editor.edReceita->setText("Nova");
  editor.actionSave->trigger();
  ASSERT_FALSE(editor.isVisible());
  Choose("Nova");
  Send(0);
  ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text.toStdString();
  Receive(0, [](TfrmMainForm& recebida) {
    EXPECT_EQ(recebida.combosOpcao[1]->currentIndex(), kPt1000);
    recebida.edReceita->setText("Volta");
    recebida.actionSave->trigger();
  });
  ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text.toStdString();
  TfrmMainForm& volta = Gravada("Volta");
  EXPECT_EQ(volta.combosOpcao[1]->currentIndex(), kPt1000);
  volta.reject();
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<int, Valores>>& info) {
  constexpr const char* kNomes[] = {"_Defaults", "_Maximum", "_Minimum", "_Drawn"};
  return "Code" + std::to_string(std::get<0>(info.param)) + kNomes[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(DeviceModels, RoundTripTest,
                         ::testing::Combine(::testing::ValuesIn(DeviceModels()),
                                            ::testing::Values(Valores::Defaults, Valores::Maximum,
                                                              Valores::Minimum, Valores::Drawn)),
                         CaseName);

}  // namespace
}  // namespace windowtest
