#pragma once
#include <QString>

#include <optional>

class QDialog;
class QLabel;
class QPrintPreviewDialog;
class QPrinter;
class QWidget;

// The report system's own texts: fixed Portuguese, whatever the interface
// language. The setup dialog's choices and buttons and the PDF file dialog's
// title follow the interface language (PrintDialogs.cpp).
namespace textos_impressao {
inline constexpr const char* kTituloOpcoes = "Opções de impressão";
inline constexpr const char* kTituloStatus = "Status do relatório";
inline constexpr const char* kTituloVisualizar = "Vizualizar Impressão";
inline constexpr const char* kStatusArquivo = "Gerando página %p";
inline constexpr const char* kStatusImpressora = "Imprimindo página %p";
inline constexpr const char* kTituloTrabalho = "Relatório Receitas";
inline constexpr const char* kNomePdf = "Adobe Acrobat (PDF)";
inline constexpr const char* kExtensaoPdf = "*.pdf";
// Failures of a run.
inline constexpr const char* kErroArquivo = "Não foi possível gravar o arquivo \"%1\": %2";
inline constexpr const char* kErroImpressora = "Não foi possível imprimir o relatório.";
}  // namespace textos_impressao

// A status text with "%p" replaced by the page number.
QString TextoStatus(const char* modelo, int pagina);

enum class DestinoImpressao { Visualizar, Impressora, Arquivo };

// The dialogs of a print run. The program shows Qt's; tests put answers of
// their own in place, so that no dialog waits for a user.
class PrintDialogs {
 public:
  virtual ~PrintDialogs() = default;
  // The setup dialog: where the report goes; none when the user cancels.
  virtual std::optional<DestinoImpressao> EscolheDestino(QWidget* parent) = 0;
  // The printer, copies, collation and duplex; false when the user cancels.
  virtual bool ConfiguraImpressora(QPrinter& impressora, QWidget* parent) = 0;
  // The PDF file to write, `proposto` (a full path) offered first; empty
  // when the user cancels.
  virtual QString ArquivoPdf(QWidget* parent, const QString& proposto) = 0;
  // Shows the preview, whose pages are drawn when it asks, until it is closed.
  virtual void Visualiza(QPrintPreviewDialog& visualizacao) = 0;
  // The status of a run: a text for each page as it is made, then the end.
  virtual void Status(const QString& texto) = 0;
  virtual void FimStatus() = 0;
};

// Qt's dialogs: the setup dialog, the print dialog, the file dialog, the
// modal preview and a small status window.
class QtPrintDialogs : public PrintDialogs {
 public:
  std::optional<DestinoImpressao> EscolheDestino(QWidget* parent) override;
  bool ConfiguraImpressora(QPrinter& impressora, QWidget* parent) override;
  QString ArquivoPdf(QWidget* parent, const QString& proposto) override;
  void Visualiza(QPrintPreviewDialog& visualizacao) override;
  void Status(const QString& texto) override;
  void FimStatus() override;

 private:
  QDialog* status_ = nullptr;  // lives from a run's first page to its end
  QLabel* textoStatus_ = nullptr;
};

// The current dialogs; Qt's unless replaced.
PrintDialogs& printDialogs();
// nullptr restores Qt's.
void setPrintDialogs(PrintDialogs* dialogs);
