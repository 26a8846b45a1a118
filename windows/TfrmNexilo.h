#pragma once
#include <QMainWindow>

#include <memory>

#include "frame/IniFile.h"
#include "frame/Language.h"

// The main window. For now its frame only: caption in the language, the skin
// switch after the first showing and the placement kept in "Config.cfg".
class TfrmNexilo : public QMainWindow {
  Q_OBJECT
 public:
  explicit TfrmNexilo(QWidget* owner = nullptr);
  ~TfrmNexilo() override;

  // The window-placement file on the data folder, shared with the editor
  // window and the slot chooser.
  IniFile* ini() const { return ini_.get(); }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Traduz();
  void LePosicao();
  void GravaPosicao();

  Language idioma;
  std::unique_ptr<IniFile> ini_;
  bool mostrado_ = false;
};

// The main window of the running program; set while a TfrmNexilo exists.
extern TfrmNexilo* frmNexilo;
