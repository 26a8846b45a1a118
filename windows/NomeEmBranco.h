#pragma once
#include <QString>

// A text without the blanks and control characters at its ends, as the
// checks of a recipe's name and model see it.
QString Aparado(const QString& texto);

// Whether a recipe name holds nothing but blanks and control characters:
// every box that takes a name refuses it as it refuses an empty one, since
// a name that shows as nothing names no recipe the technician can find.
bool NomeEmBranco(const QString& nome);
