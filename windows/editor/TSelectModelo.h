#pragma once
#include <QDialog>

#include <functional>

#include "frame/Language.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TvqSkinListView;

// The model chooser of a new recipe: the catalogue names of the device
// models, narrowed by a search over every catalogue name. A confirmation
// hands the chosen name to the recipe editor window through
// SelecionaModelo. Created on first use and kept.
class TSelectModelo : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kLargura = 300;
  static constexpr int kAltura = 425;

  explicit TSelectModelo(QWidget* owner = nullptr);
  ~TSelectModelo() override;

  QLabel* lblProcurar;
  QLineEdit* txtModelo;
  QFrame* plnList;
  TvqSkinListView* listaModelos;
  QPushButton* btnOK;
  QPushButton* btnCancelar;

  // The name last confirmed.
  QString nomeModeloEscolhido;
  // The editor window's model choice; whoever opens the dialog sets it.
  std::function<void(const QString& nome)> SelecionaModelo;

  void Traduz();
  void Filtra();
  void Confirma();

  void FormShow();
  void FormKeyDown(int key);
  void txtModeloKeyUp(int key);
  void listaModelosDblClick();
  void listaModelosKeyUp(int key);
  void btnOKClick();
  void btnCancelarClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Adiciona(const QString& nome);
  // Selects the entry at `linha` when there is one.
  void Seleciona(int linha);
  int Selecionada() const;

  Language idioma;
};

// The model chooser once created; null before.
extern TSelectModelo* SelectModelo;

// A catalogue name as the search compares it: without '-' and '+', in lower case.
QString RemoveSinais(const QString& texto);
