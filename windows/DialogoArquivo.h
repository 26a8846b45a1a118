#pragma once
#include <QString>

#include <functional>

class QWidget;

// What a file dialog is asked for: its title, the folder it opens in, the
// filter as the translation tables write it ("description|pattern|..."), the
// file name it proposes (none when empty) and, for a save, whether it asks
// before an existing file is replaced.
struct PedidoArquivo {
  QString titulo;
  QString pasta;
  QString filtro;
  QString nome;
  bool confirmaSubstituicao = false;
};

enum class ModoArquivo { Abrir, Salvar };

// Asks the user for a file: the chosen file's full path, empty when the user
// cancelled. The dialog opens in the asked folder, or the nearest one of its
// parents that exists, and proposes only the asked name, never a folder's.
QString EscolheArquivo(QWidget* dono, ModoArquivo modo, const PedidoArquivo& pedido);

// Tests answer the file dialogs with a function in place of the dialog.
using EscolhaArquivo = std::function<QString(ModoArquivo, const PedidoArquivo&)>;

// Replaces the dialog (an empty function restores it) and answers the one in
// place before.
EscolhaArquivo SetEscolhaArquivo(EscolhaArquivo escolha);

// The folder itself when it exists, else its nearest parent that does, else
// the home folder.
QString PastaExistente(const QString& pasta);

// Per-user keys of the folders the file dialogs open in.
inline constexpr const char* kChaveExportacao = "ExportPath";
inline constexpr const char* kChaveImportacao = "ImportPath";
inline constexpr const char* kChavePdf = "PdfPath";

// The folder kept under the per-user key, or the user's documents folder when
// none is kept (or no settings are open).
QString PastaGuardada(const char* chave);
// Keeps the folder of the chosen file under the per-user key; settings that
// cannot be written lose only the next dialog's starting folder.
void GuardaPasta(const char* chave, const QString& arquivo);

// The filter texts of the translation tables as Qt's file dialog reads them:
// one "description (patterns)" per pair.
QStringList FiltrosQt(const QString& filtro);
