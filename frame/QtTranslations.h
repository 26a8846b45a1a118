#pragma once
#include <QString>

// Qt's own texts (file, print and message dialogs, standard buttons) in one of
// the program's languages (1 Portuguese, 2 English, 3 Spanish, 4 French): the
// catalogue of that language from Qt's translations folder replaces the one
// installed before; English needs none. Answers whether the language's texts
// are in place.
bool InstallQtTranslations(int idioma);

// The name of Qt's catalogue for a language ("qtbase_pt_BR", ...); empty for English.
QString QtCatalogue(int idioma);
