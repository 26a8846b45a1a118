#pragma once
#include <QDateTime>
#include <QString>

#include <functional>

#include "windows/printing/DadosRelatorio.h"
#include "windows/printing/ReportPainter.h"

class Language;
class QAbstractItemModel;
class QPrinter;
class QWidget;

// The printing of the recipe editor window: the print table filled from the
// grid, the report's parameters, and one run of the report to the preview, a
// printer or a PDF file, as the user chooses in the dialogs (printDialogs()).
class ImpressaoReceita {
 public:
  // The print action: fills the table from the grid's data rows (row 0 of
  // `grade` is its header) and sets the parameters, then runs the report.
  // Failures are shown through the error display, never thrown.
  void actionPrintExecute(const QAbstractItemModel& grade, const Language& idioma, const DadosImpressao& dados,
                          QWidget* janela);

  // The table and parameters of the last run; they stay until the next one.
  const TabelaDados& cdsDados() const { return cdsDados_; }
  const ParametrosRelatorio& Parametros() const { return parametros_; }

  // Writes the report of the current table and parameters as a PDF file; the
  // file is replaced only when the whole report was written. `aoIniciarPagina`
  // is told each page. Answers the failure's text, empty on success.
  QString GravaPdf(const QString& arquivo, const QDateTime& momento,
                   const std::function<void(int)>& aoIniciarPagina = {}) const;

  // The page set-up of every printer the report goes to: letter paper,
  // portrait, positions from the paper's corner, the job's title.
  static void PreparaImpressora(QPrinter& impressora);

 private:
  void Executa(const QDateTime& momento, QWidget* janela) const;
  void Imprime(const QDateTime& momento, QWidget* janela) const;
  void Visualiza(const QDateTime& momento, QWidget* janela) const;
  void Arquivo(const QDateTime& momento, QWidget* janela) const;
  ExecucaoRelatorio Execucao(const QDateTime& momento, const std::function<void(int)>& aoIniciarPagina) const;
  bool Desenha(QPrinter& impressora, const QDateTime& momento, const std::function<void(int)>& aoIniciarPagina) const;

  TabelaDados cdsDados_;
  ParametrosRelatorio parametros_;
};
