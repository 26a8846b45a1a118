/*
 * Translates a form by looking up each named child object in a table of keys and texts. A lookup
 * finds the key's row, takes the column of the current language and gives the empty text when the
 * key is unknown, which leaves a control's text as it was. The control's class then decides where
 * the text goes. The key list and the rows run in parallel, so a position in one is valid in the
 * other.
 */
#include "frame/Language.h"

#include <QAction>
#include <QMetaObject>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

#include <cstring>

#include "components/visual/TvqRelPanel.h"
#include "components/visual/TvqVistaChooseButton.h"

const char* LinhaTraducao::Coluna(int coluna) const {
  const char* const colunas[] = {chave, portugues, ingles, espanhol, frances};
  // Column 0 is the key, so a number outside 0 to 4 gives the key itself.
  return colunas[coluna >= 0 && coluna <= 4 ? coluna : 0];
}

int IdiomaValido(int idioma) {
  return idioma >= 1 && idioma <= 4 ? idioma : 1;
}

Language::Language(const LinhaTraducao* tabela, int count, int language)
    : rows_(tabela, tabela + (count > 0 ? count : 0)) {
  SetLanguage(language);
}

void Language::SetLanguage(int language) {
  language_ = IdiomaValido(language);
  keys_.clear();
  for (const LinhaTraducao& row : rows_) keys_.append(QString::fromUtf8(row.chave));
}

int Language::IndexOf(const QString& key) const {
  // Upper and lower case are the same here, and of duplicate keys the first row wins.
  for (int i = 0; i < keys_.size(); ++i) {
    if (keys_[i].compare(key, Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}

QString Language::Lookup(const QString& key) const {
  const int i = IndexOf(key);
  if (i < 0) return {};
  const LinhaTraducao& row = rows_[static_cast<std::size_t>(i)];
  const char* text = row.Coluna(language_);
  // A French text equal to the kSemFrances mark stands for none, and the English one is used in
  // its place.
  if (language_ == 4 && std::strcmp(text, kSemFrances) == 0) text = row.ingles;
  return QString::fromUtf8(text);
}

namespace {

// Classes matched by their exact name, and the property that holds their
// caption or contents. Derived classes are left alone on purpose: a custom
// control decides itself what its name means.
struct TextRule {
  const char* className;
  const char* property;
};

constexpr TextRule kTextRules[] = {
    {"QLabel", "text"},         {"QPushButton", "text"},      {"QToolButton", "text"},
    {"QCheckBox", "text"},      {"QRadioButton", "text"},     {"QGroupBox", "title"},
    {"QLineEdit", "text"},      {"QComboBox", "currentText"}, {"QPlainTextEdit", "plainText"},
    {"QProgressBar", "format"}, {"QMenu", "title"},           {"TvqLabel", "text"},
};

// A choose button: its caption, then its description lines from the key
// with "_TEXT" added, and its layout in every case.
void TranslateChooseButton(const Language& language, TvqVistaChooseButton* button, const QString& caption) {
  if (!caption.isEmpty()) button->SetCaption(caption);
  const QString lines = language.Lookup(button->objectName() + "_TEXT");
  if (!lines.isEmpty()) button->SetLines(lines.split('\n'));
  button->AdjustTextPosition();
}

// A page of a tab widget carries its caption in the tab bar.
bool TranslateTabPage(QObject* object, const QString& text) {
  // QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the page's
  // grandparent.
  auto* page = qobject_cast<QWidget*>(object);
  auto* stack = page ? qobject_cast<QStackedWidget*>(page->parentWidget()) : nullptr;
  auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
  const int index = tabs ? tabs->indexOf(page) : -1;
  if (index < 0) return false;
  tabs->setTabText(index, text);
  return true;
}

void TranslateObject(const Language& language, QObject* object) {
  const QString text = language.Lookup(object->objectName());
  const char* className = object->metaObject()->className();
  // Choose buttons come before the test for an empty text, because their description lines and
  // layout need handling even without a caption. The exact class name is what permits the
  // static_cast.
  if (std::strcmp(className, "TvqVistaChooseButton") == 0) {
    return TranslateChooseButton(language, static_cast<TvqVistaChooseButton*>(object), text);
  }
  if (text.isEmpty()) return;
  if (std::strcmp(className, "TvqRelPanel") == 0) return static_cast<TvqRelPanel*>(object)->SetCaption(text);
  for (const TextRule& rule : kTextRules) {
    if (std::strcmp(className, rule.className) == 0) {
      object->setProperty(rule.property, text);
      return;
    }
  }
  if (auto* action = qobject_cast<QAction*>(object)) return action->setText(text);
  // Reached only when no class rule matched, so a page that is itself a QGroupBox gets its title
  // set and not its tab.
  TranslateTabPage(object, text);
}

}  // namespace

void Language::Translate(QObject* form) const {
  if (!form) return;
  // findChildren leaves out the form itself, so its own window title is not translated here.
  for (QObject* object : form->findChildren<QObject*>()) {
    if (!object->objectName().isEmpty()) TranslateObject(*this, object);
  }
}
