#pragma once
#include <QStringList>
#include <QWidget>

#include <memory>

#include "frame/Language.h"
#include "platform/SqliteEngine.h"
#include "updater/Execucao.h"

class QFrame;
class QKeyEvent;
class QLabel;
class QTimer;
class QToolButton;

// The updater's one borderless status window: 200 ms after it is created it
// runs the selected migrations once and closes. When an error stops the run
// the window stays, to show where the run stopped, and can then be closed with
// its close button or Esc.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // `argumentos` are the command-line arguments without the program's name.
  TForm1(const QStringList& argumentos, const QString& pastaPrograma,
         const QString& bibliotecaMotor = QString::fromLatin1(platform::kSqliteEngineLibrary),
         QWidget* parent = nullptr);
  ~TForm1() override;

  QTimer* tmInicia = nullptr;
  QFrame* Panel1 = nullptr;
  QLabel* lblStatus = nullptr;
  QToolButton* btnFechar = nullptr;  // shown once an error stopped the run

  int codigoIdioma() const { return codigoIdioma_; }
  const QString& pasta() const { return pasta_; }
  const updater::Execucao& execucao() const { return *execucao_; }
  void Traduz();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CriaControles();
  void tmIniciaTimer();
  void PermiteFechar();

  int codigoIdioma_ = 1;
  std::unique_ptr<Language> idioma_;
  QString pasta_;
  std::unique_ptr<updater::Execucao> execucao_;
};

// The translation table of the window and of the database file names.
extern const LinhaTraducao kTraducaoAtualizador[5];
