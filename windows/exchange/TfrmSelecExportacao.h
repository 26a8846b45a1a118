#pragma once
#include <QDialog>

#include "frame/Language.h"

class QPushButton;
class TvqVistaChooseButton;

// The export kind chooser: the recipe file format (.REC) or the .VQP format,
// through two large choose buttons, or Cancel. The main window creates and
// deletes it around every export without showing it.
class TfrmSelecExportacao : public QDialog {
  Q_OBJECT
 public:
  // Modal results.
  static constexpr int kResultadoRec = 20;
  static constexpr int kResultadoVqp = 10;
  static constexpr int kResultadoCancelar = 2;

  explicit TfrmSelecExportacao(QWidget* owner = nullptr);
  ~TfrmSelecExportacao() override;

  void Traduz();

  TvqVistaChooseButton* btnREC;
  TvqVistaChooseButton* btnVQP;
  QPushButton* btnCancel;

 protected:
  void showEvent(QShowEvent* event) override;
  // Esc is the Cancel button.
  void reject() override;

 private:
  Language idioma;
};

// The chooser of the running export; set while a TfrmSelecExportacao exists.
extern TfrmSelecExportacao* frmSelecExportacao;
