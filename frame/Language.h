#pragma once
#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

class QObject;

// One row of a translation table: a key (a component name or a message key)
// and its text in Portuguese, English, Spanish and French, as UTF-8. The
// French cell holds kSemFrances where no French text exists.
struct LinhaTraducao {
  const char* chave;
  const char* portugues;
  const char* ingles;
  const char* espanhol;
  const char* frances;

  // Column 0 is the key, 1 to 4 the languages.
  const char* Coluna(int coluna) const;
};

inline constexpr const char* kSemFrances = "____fran____";

// Language indexes: 1 Portuguese, 2 English, 3 Spanish, 4 French. Any other
// value reads as Portuguese.
int IdiomaValido(int idioma);

// One translation table in one language: looks keys up and translates a
// whole form by the names of its components.
class Language {
 public:
  Language(const LinhaTraducao* tabela, int count, int language);
  template <std::size_t N>
  Language(const LinhaTraducao (&tabela)[N], int language)
      : Language(tabela, static_cast<int>(N), language) {}

  void SetLanguage(int language);
  int language() const { return language_; }

  // The key's text in the selected language, found ignoring case; a missing
  // key gives the empty text; a French placeholder gives the English text.
  QString Lookup(const QString& key) const;

  // Sets the text of every object below `form` whose name is a key and whose
  // class is one that carries a caption (see Language.cpp).
  void Translate(QObject* form) const;

 private:
  int IndexOf(const QString& key) const;

  std::vector<LinhaTraducao> rows_;
  QStringList keys_;
  int language_ = 1;
};
