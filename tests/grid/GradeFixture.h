#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "catalogue/ImagemReceita.h"
#include "catalogue/Modelos.h"
#include "frame/TdmGlobal.h"
#include "grid/ManipulaControles.h"
#include "grid/OptionBox.h"
#include "grid/StringGridModel.h"
#include "platform/MessageSink.h"
#include "tests/support/TempDir.h"

// A controller over plain models as the editor window lends them, with the
// catalogue on a temporary data folder and messages recorded.
class GradeFixture : public ::testing::Test {
 protected:
  GradeFixture();
  ~GradeFixture() override;

  // A new controller, after the language of the global data module changed.
  void RecriaControles();
  QString Celula(int coluna, int linha) const { return grade.Cell(coluna, linha); }
  QString Valor(int linha) const { return grade.Cell(StringGridModel::kColunaValor, linha); }
  // The texts of the messages shown since the last call.
  QStringList Mensagens();

  TempDir dir;
  platform::ScopedRecordingSink sink;
  std::unique_ptr<TdmGlobal> global = std::make_unique<TdmGlobal>();
  std::unique_ptr<Modelos> modelos;
  std::unique_ptr<ImagemReceita> imagem = std::make_unique<ImagemReceita>();
  StringGridModel grade;
  OptionBox caixa0;
  OptionBox caixa1;
  OptionBox caixa2;
  LabelState rotulo;
  ListaGrupos grupos;
  std::unique_ptr<ManipulaControles> controles;
};
