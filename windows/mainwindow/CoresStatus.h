#pragma once
#include <QColor>

// Colours of the main window's status texts.
inline const QColor kCorErro(255, 0, 0);
inline const QColor kCorSucesso(0, 128, 0);
inline const QColor kCorAviso(0, 0, 0);

// Captions of the main window's message boxes: device actions, and catalogue
// warnings, device load errors and delete confirmations.
inline constexpr const char* kTituloDispositivo = "Nexilo";
inline constexpr const char* kTituloCatalogo = "Telvix";
