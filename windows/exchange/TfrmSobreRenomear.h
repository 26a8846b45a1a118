#pragma once
#include <QDialog>
#include <QString>

#include "frame/Language.h"

class QFrame;
class QLabel;
class QPushButton;

// Names a recipe whose name is already in the export's target file and lets
// the user overwrite it, rename the exported one or cancel its copy.
class TfrmSobreRenomear : public QDialog {
  Q_OBJECT
 public:
  // Modal results, as the export reads them.
  static constexpr int kCancelar = 1;
  static constexpr int kSobrescrever = 2;
  static constexpr int kRenomear = 3;

  explicit TfrmSobreRenomear(QWidget* owner = nullptr);
  ~TfrmSobreRenomear() override;

  void SetNome(const QString& valor);
  QString GetNovoNome() const { return novoNome; }

  QFrame* bsSkinPanel;
  QLabel* Label;
  QPushButton* btSobrescrever;
  QPushButton* btRenomear;
  QPushButton* btCancelar;

 protected:
  // The dialog ends only through its three buttons.
  void reject() override {}

 private:
  void Traduz();
  void Dimensiona();
  void btRenomearClick();

  Language idioma;
  QString nome;
  QString novoNome;
};

// The conflict dialog in use; set while a TfrmSobreRenomear exists.
extern TfrmSobreRenomear* frmSobreRenomear;
