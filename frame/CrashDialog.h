#pragma once
#include <QDialog>
#include <QString>

#include "platform/CrashReporter.h"

class QLabel;
class QLineEdit;
class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

// The reporter's actions, numbered as its action handler receives them.
enum AcaoRelatorio : int {
  acEnviar = 0,
  acSalvar = 1,
  acImprimir = 2,
  acMostrar = 9,
  acAjuda = 10,
  acContinuar = 11,
  acReiniciar = 12,
  acFechar = 13,
};

// A page of an assistant: title, heading, its own controls and the continue,
// skip and cancel buttons.
class CrashAssistantPage : public QWidget {
  Q_OBJECT
 public:
  CrashAssistantPage(const QString& name, const QString& heading, QWidget* parent = nullptr);
  QLabel* title;
  QLabel* heading;
  QWidget* body;
  QPushButton* continueBtn;
  QPushButton* skipBtn;
  QPushButton* cancelBtn;
};

// The send assistant: contact, details and screenshot pages, one after the
// other. Controls carry the names the translation hook looks for.
class CrashAssistant : public QDialog {
  Q_OBJECT
 public:
  explicit CrashAssistant(QWidget* parent = nullptr);
  int PageCount() const;
  CrashAssistantPage* Page(int index) const;
  CrashAssistantPage* Page(const QString& name) const;
  // Named controls of a page, as the hooks find them.
  template <class T>
  T* Control(const QString& page, const QString& name) const {
    CrashAssistantPage* p = Page(page);
    return p ? p->findChild<T*>(name) : nullptr;
  }
  // The contact fields and details written into the report header.
  QList<QPair<QString, QString>> Fields() const;

 private:
  void Advance();
  QStackedWidget* pages_;
};

// The exception box: its message, the send, continue, restart and close
// buttons and the report behind the details button.
class CrashDialog : public QDialog {
  Q_OBJECT
 public:
  CrashDialog(const platform::CrashReport& report, const QString& reportText, bool canSend,
              QWidget* parent = nullptr);
  AcaoRelatorio Acao() const { return acao_; }
  // Created on the first send and kept with the box.
  CrashAssistant* SendAssistant();
  CrashAssistant* ExistingSendAssistant() const { return assistant_; }

 private:
  QPushButton* AddButton(const char* name, const QString& text, AcaoRelatorio acao);

  AcaoRelatorio acao_ = acContinuar;
  CrashAssistant* assistant_ = nullptr;
  QPlainTextEdit* details_ = nullptr;
};
