#pragma once
#include <QDialog>

#include "frame/Language.h"

class QGroupBox;
class QLabel;
class QPushButton;
class TvqSkinListView;

// The slot chooser of a send: a copy of the main window's slot list; the row
// the user picks goes into the main window's slotEscolhido. Created on first
// use and kept; its placement lives in section "VexoReceitas".
class TfrmNexiloReceitas : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kLargura = 464;
  static constexpr int kAltura = 362;

  explicit TfrmNexiloReceitas(QWidget* owner = nullptr);
  ~TfrmNexiloReceitas() override;

  QGroupBox* sknGroupNexilo;
  QLabel* lblEscolha;
  TvqSkinListView* lvwReceitas;
  QPushButton* btnOk;
  QPushButton* btnCancelar;

  void Traduz();
  void CarregaSlots();
  void Escolhe();
  void LarguraDasColunas();
  int Indice() const { return indice; }

  void FormShow();
  void FormClose();
  void lvwReceitasClick();
  void lvwReceitasDblClick();
  void btnOkClick();
  void btnCancelarClick();

  // Every way the dialog closes (OK, Cancel, Esc, Enter, a double click) ends here.
  void done(int resultado) override;
  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  Language idioma;
  int indice = -1;
};

// The slot chooser once created; null before.
extern TfrmNexiloReceitas* frmNexiloReceitas;
