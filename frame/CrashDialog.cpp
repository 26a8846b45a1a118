/*
 * Builds the exception box and the send assistant it opens; storing and sending are left to the
 * caller. Object names tie the parts together: controls get them here, and Page, Control and the
 * translation look them up again, so a name must change in all those places at once. The box
 * closes with an action that the caller reads from Acao(), and the assistant leads through its
 * pages in order and is accepted after the last. Fields() then collects the typed texts.
 */
#include "frame/CrashDialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "frame/Geral.h"

namespace {

template <class T>
T* Named(T* object, const char* name) {
  object->setObjectName(name);
  return object;
}

// The contact page's edits: label, edit and the report field each fills.
struct ContactRow {
  const char* label;
  const char* edit;
  const char* field;
};
// The order here is the order on the page and in Fields(). The label numbers do not follow it:
// Label3 is the company and Label2 the e-mail, and the translation table relies on that pairing.
constexpr ContactRow kContactRows[] = {
    {"Label1", "NameEdit", "contact name"},   {"Label3", "CompanyEdit", "company name"},
    {"Label2", "EmailEdit", "contact email"}, {"Label5", "FoneEdit", "fone number"},
    {"Label4", "LocalEdit", "location"},
};

CrashAssistantPage* ContactPage() {
  auto* page = new CrashAssistantPage("ContactForm", "Contact Information");
  auto* form = new QFormLayout(page->body);
  for (const ContactRow& row : kContactRows) {
    // The field name is also the label's first text. Translating the label later leaves the name
    // in the report unchanged, since Fields() takes it from the table.
    form->addRow(Named(new QLabel(row.field), row.label), Named(new QLineEdit, row.edit));
  }
  form->addRow(Named(new QCheckBox("remember me"), "MemCheck"));
  // Skip is off here and on the screenshot page, so only the details page can be skipped.
  page->skipBtn->setEnabled(false);
  return page;
}

CrashAssistantPage* DetailsPage() {
  auto* page = new CrashAssistantPage("DetailsForm", "Error Details");
  auto* layout = new QVBoxLayout(page->body);
  layout->addWidget(Named(new QLabel("in which situation did the error occur?"), "Label1"));
  layout->addWidget(Named(new QPlainTextEdit, "DetailsMemo"));
  return page;
}

CrashAssistantPage* ScreenshotPage() {
  auto* page = new CrashAssistantPage("ScrShotForm", "Screenshot Configuration");
  auto* layout = new QVBoxLayout(page->body);
  auto* attach = Named(new QCheckBox("attach a screenshot to the bug report"), "AttachCheck");
  attach->setChecked(true);
  layout->addWidget(attach);
  layout->addWidget(Named(new QLabel("(click to edit image)"), "Label1"));
  page->skipBtn->setEnabled(false);
  return page;
}

}  // namespace

CrashAssistantPage::CrashAssistantPage(const QString& name, const QString& headingText, QWidget* parent)
    : QWidget(parent),
      title(Named(new QLabel, "Title")),
      heading(Named(new QLabel(headingText), "Heading")),
      body(new QWidget),
      continueBtn(Named(new QPushButton("Continue"), "ContinueBtn")),
      skipBtn(Named(new QPushButton("Skip"), "SkipBtn")),
      cancelBtn(Named(new QPushButton("Cancel"), "CancelBtn")) {
  setObjectName(name);
  // The widgets above are created without a parent; adding them to this layout makes the page
  // their owner. The body gets its own layout from the function that builds the page.
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addWidget(heading);
  layout->addWidget(body, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {continueBtn, skipBtn, cancelBtn}) buttons->addWidget(b);
  layout->addLayout(buttons);
}

CrashAssistant::CrashAssistant(QWidget* parent) : QDialog(parent), pages_(new QStackedWidget(this)) {
  setObjectName("SendAssistant");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_);
  for (CrashAssistantPage* page : {ContactPage(), DetailsPage(), ScreenshotPage()}) {
    pages_->addWidget(page);
    connect(page->continueBtn, &QPushButton::clicked, this, &CrashAssistant::Advance);
    connect(page->skipBtn, &QPushButton::clicked, this, &CrashAssistant::Advance);
    connect(page->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  }
}

int CrashAssistant::PageCount() const {
  return pages_->count();
}

CrashAssistantPage* CrashAssistant::Page(int index) const {
  return qobject_cast<CrashAssistantPage*>(pages_->widget(index));
}

CrashAssistantPage* CrashAssistant::Page(const QString& name) const {
  return pages_->findChild<CrashAssistantPage*>(name);
}

// With three pages, index 0 goes to 1 and 1 to 2; from 2, next is 3, which equals the count, so
// the dialog is accepted instead.
void CrashAssistant::Advance() {
  const int next = pages_->currentIndex() + 1;
  if (next < pages_->count()) return pages_->setCurrentIndex(next);
  accept();
}

QList<QPair<QString, QString>> CrashAssistant::Fields() const {
  QList<QPair<QString, QString>> fields;
  for (const ContactRow& row : kContactRows) {
    // Control returns null for an unknown name and the result is used unchecked, so the names must
    // match what ContactPage creates.
    fields.append({row.field, Control<QLineEdit>("ContactForm", row.edit)->text()});
  }
  fields.append({"error details", Control<QPlainTextEdit>("DetailsForm", "DetailsMemo")->toPlainText()});
  return fields;
}

CrashDialog::CrashDialog(const platform::CrashReport& report, const QString& reportText, bool canSend,
                         QWidget* parent)
    : QDialog(parent) {
  setObjectName("ExceptionBox");
  QString title = report.texts.value("EXP_TITLEBAR");
  setWindowTitle(title.replace("%appname%", TituloAplicacao()));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Named(new QLabel(report.message), "lblMessage"));
  auto* buttons = new QHBoxLayout;
  // The row joins the dialog's layout before it is filled, so each button becomes a child of the
  // box as it is added. The findChild calls below need that and would return null otherwise.
  layout->addLayout(buttons);
  details_ = Named(new QPlainTextEdit(reportText), "DetailsMemo");
  details_->setReadOnly(true);
  details_->hide();
  layout->addWidget(details_, 1);
  struct Button {
    const char* name;
    const char* key;
    AcaoRelatorio acao;
  };
  constexpr Button kButtons[] = {{"SendBtn", "EXP_SENDBTNCAPTION", acEnviar},
                                 {"ContinueBtn", "EXP_CONTINUEBTNCAPTION", acContinuar},
                                 {"RestartBtn", "EXP_RESTARTBTNCAPTION", acReiniciar},
                                 {"CloseBtn", "EXP_CLOSEBTNCAPTION", acFechar}};
  for (const Button& b : kButtons) buttons->addWidget(AddButton(b.name, report.texts.value(b.key), b.acao));
  findChild<QPushButton*>("SendBtn")->setVisible(canSend);
  // This button stands outside the table because it carries no action: it toggles the report text
  // and leaves the box open.
  auto* detailsBtn = Named(new QPushButton(report.texts.value("EXP_DETAILSBTNCAPTION")), "DetailsBtn");
  connect(detailsBtn, &QPushButton::clicked, details_,
          [this] { details_->setVisible(!details_->isVisible()); });
  buttons->addWidget(detailsBtn);
  findChild<QPushButton*>("ContinueBtn")->setDefault(true);
  findChild<QPushButton*>("ContinueBtn")->setFocus();
}

// The action buttons all close the box with accept(), so the result of exec() does not tell them
// apart; callers must read Acao().
QPushButton* CrashDialog::AddButton(const char* name, const QString& text, AcaoRelatorio acao) {
  auto* button = Named(new QPushButton(text), name);
  connect(button, &QPushButton::clicked, this, [this, acao] {
    acao_ = acao;
    accept();
  });
  return button;
}

CrashAssistant* CrashDialog::SendAssistant() {
  // The box is the parent and destroys the assistant with itself. Keeping one assistant lets
  // details typed before a cancelled send reappear at the next.
  if (!assistant_) assistant_ = new CrashAssistant(this);
  return assistant_;
}
