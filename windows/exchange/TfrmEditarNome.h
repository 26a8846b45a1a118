#pragma once
#include <QDialog>
#include <QString>

#include "frame/Language.h"

class ClManipulaDadosRec;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks for a new name of a recipe whose name is already in the export's
// target file: not empty or blank, not the old name, and not present in that file.
class TfrmEditarNome : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmEditarNome(QWidget* owner = nullptr);
  ~TfrmEditarNome() override;

  void SetNome(const QString& valor);
  // The accepted name; empty until OK accepted one.
  QString GetNovoNome() const { return novoNome; }
  // The recipe database whose names the new name must avoid: the export's
  // target file unless set otherwise.
  void SetDestino(ClManipulaDadosRec* dados) { destino = dados; }

  void CentralizaControle(QWidget* controle);

  QFrame* bsSkinPanel;
  QLabel* Label;
  QLineEdit* bsSkinEdit;
  QPushButton* TButton;
  QPushButton* TButton1;

 protected:
  // The dialog ends only through its buttons.
  void reject() override {}

 private:
  void Traduz();
  // Wider than designed when the status line needs it, its controls centred.
  void Alarga();
  void TButtonClick();
  void TButton1Click();
  void bsSkinEditChange();

  QString nome;
  QString novoNome;
  Language idioma;
  ClManipulaDadosRec* destino;
};

// The new-name dialog in use; set while a TfrmEditarNome exists.
extern TfrmEditarNome* frmEditarNome;
