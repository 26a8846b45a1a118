#pragma once
#include <QString>

#include <functional>

class QWidget;

// What a file dialog is asked for: its title, the folder it opens in and the
// filter as the translation tables write it ("description|pattern|...").
struct PedidoArquivo {
  QString titulo;
  QString pasta;
  QString filtro;
};

enum class ModoArquivo { Abrir, Salvar };

// Asks the user for a file: the chosen file's full path, empty when the user
// cancelled. The save dialog asks nothing about an existing file: the caller
// adds to it.
QString EscolheArquivo(QWidget* dono, ModoArquivo modo, const PedidoArquivo& pedido);

// Tests answer the file dialogs with a function in place of the dialog.
using EscolhaArquivo = std::function<QString(ModoArquivo, const PedidoArquivo&)>;

// Replaces the dialog (an empty function restores it) and answers the one in
// place before.
EscolhaArquivo SetEscolhaArquivo(EscolhaArquivo escolha);

// The filter texts of the translation tables as Qt's file dialog reads them:
// one "description (patterns)" per pair.
QStringList FiltrosQt(const QString& filtro);
