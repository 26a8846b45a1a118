#pragma once
#include <QString>
#include <QStringList>

#include "frame/Language.h"

// The texts of the crash reporter's boxes and assistants in the four
// languages, in the order they are added to the list.
extern const LinhaTraducao kTextosRelatorio[43];

// The module-wide KEY=text list of the selected language; null before the
// global data module creates it and after it frees it.
extern QStringList* textosRelatorio;

// Adds upper-case(chave) + "=" + texto to the list (when it exists).
void AdicionaTexto(const QString& chave, const QString& texto);

// The text after "=" of the first line whose key equals the key, ignoring
// case; the empty text when there is no list or no such line.
QString BuscaTexto(const QString& chave);

// Creates the list and fills it with the texts of the language.
void CriaTextosRelatorio(int idioma);
void LiberaTextosRelatorio();
