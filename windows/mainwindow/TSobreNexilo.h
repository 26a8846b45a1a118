#pragma once
#include <QDialog>

#include "frame/Language.h"

class QLabel;
class QPushButton;

// The about box of the main window: title, version, the maker's and the
// product family's web addresses, the contract document beside the program
// and the rights notice. Created on first use and kept.
class TSobreNexilo : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kLarguraMinima = 550;
  static constexpr int kAlturaMinima = 330;

  explicit TSobreNexilo(QWidget* owner = nullptr);
  ~TSobreNexilo() override;

  QLabel* lblTitulo;
  QLabel* lblMade;
  QLabel* VersaoCompilada;
  QLabel* lblSite;
  QLabel* linkTelvix;
  QLabel* linkContrato;
  QLabel* lblDireitos;
  QPushButton* Button1;

  // The folder the contract document is looked for in: the program's own.
  QString pastaPrograma;

  void Traduz();
  // The contract document of the language, beside the program.
  QString ArquivoContrato() const;
  void lblSiteClick();
  void linkTelvixClick();
  void linkContratoClick();
  void Button1Click();
  void FormResize();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  Language idioma;
};

// The about box once created; null before.
extern TSobreNexilo* SobreNexilo;
