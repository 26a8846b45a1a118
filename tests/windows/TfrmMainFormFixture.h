#pragma once
// The recipe editor window over the main window's fixture: the two data
// modules, the main window and the editor, shown without a modal loop.
#include <QStringList>

#include "tests/windows/MainWindowFixture.h"
#include "windows/editor/TfrmMainForm.h"

class StringGridModel;

namespace windowtest {

class EditorFixture : public MainWindowFixture {
 protected:
  // The editor on a new recipe of the model, shown.
  TfrmMainForm& Novo(int modelo, int lang = 1);
  // The editor on the stored recipe named, shown.
  TfrmMainForm& Gravada(const QString& nome);
  // The editor, created over the main window (started when it is not).
  TfrmMainForm& Editor(int lang = 1);
  // The editor shown, made the active window with no device read to come
  // (and its box) while the test types.
  TfrmMainForm& Ativo(TfrmMainForm& editor);

  StringGridModel& Grade();
  // The texts of one column over the data rows.
  QStringList Coluna(int coluna);
  // Types a value into the value box on the current row and confirms it.
  void Digita(int linha, const QString& valor);
  // A data row of plain numbers whose maximum is not the value it shows and
  // lies below 99999; 0 for none.
  int LinhaNumerica();
  // The name of a model code in the catalogue.
  static QString Nome(int modelo);
  // Model codes that the editor can build and copy to and from the image now.
  static std::vector<int> ModelosCompletos(bool soDispositivo);
};

}  // namespace windowtest
