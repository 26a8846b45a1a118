#pragma once
#include <QString>

#include <functional>

class QApplication;

// The editor's title and help file, as the entry sets them.
inline constexpr const char* kTituloEditor = "Editor de Nexilo";
inline constexpr const char* kArquivoAjuda = "Telvix.chm";

// The program entry after the application object exists: creates the global
// data module, the recipe data module and the main window in this order, runs
// the message loop and destroys them the last created first. A standard
// exception during start-up is shown in the application's error box and ends
// the program without a main window. `aoIniciar` runs just before the loop.
// Returns 0.
int ExecutaEditor(QApplication& app, const std::function<void()>& aoIniciar = {});

// Why the editor cannot show its windows here: the empty text when a display
// (or a chosen Qt platform) is there, otherwise the message to give.
QString FaltaTela(const QString& display, const QString& waylandDisplay, const QString& plataforma);
