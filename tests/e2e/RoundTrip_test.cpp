// Every device model: a new recipe made in the editor, with its defaults or
// with every value at its maximum or at its minimum, is saved, sent to slot 1, received back and saved under
// a new name; sending that second recipe to slot 2 must put exactly the same header and data into the device,
// so the two agree in everything the device carries.
#include <QLineEdit>

#include <algorithm>

#include "catalogue/Modelos.h"
#include "grid/Construtores.h"
#include "grid/CopiaValores.h"
#include "tests/windows/TransferFixture.h"

namespace windowtest {
namespace {

std::vector<int> DeviceModels() {
  std::vector<int> codes(ModelosDispositivo.begin(), ModelosDispositivo.end());
  codes.push_back(36);
  return codes;
}

enum class Valores { Defaults, Maximum, Minimum };

class RoundTripTest : public TransferFixture, public ::testing::WithParamInterface<std::tuple<int, Valores>> {
 protected:
  void NewRecipe(int code, const QString& name, Valores valores) {
    TfrmMainForm& editor = Novo(code);
    editor.edReceita->setText(name);
    if (valores == Valores::Maximum) editor.btnSetMaxClick();
    if (valores == Valores::Minimum) editor.btnSetMinClick();
    editor.actionSave->trigger();
    ASSERT_FALSE(editor.isVisible()) << "not saved: "
                                     << (sink.messages.empty() ? std::string()
                                                               : sink.messages.back().text.toStdString());
    ASSERT_GT(Stored(name).id, 0);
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

std::string CaseName(const ::testing::TestParamInfo<std::tuple<int, Valores>>& info) {
  constexpr const char* kNomes[] = {"_Defaults", "_Maximum", "_Minimum"};
  return "Code" + std::to_string(std::get<0>(info.param)) + kNomes[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(DeviceModels, RoundTripTest,
                         ::testing::Combine(::testing::ValuesIn(DeviceModels()),
                                            ::testing::Values(Valores::Defaults, Valores::Maximum,
                                                              Valores::Minimum)),
                         CaseName);

}  // namespace
}  // namespace windowtest
