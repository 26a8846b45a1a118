#pragma once
#include <QDialog>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "frame/Language.h"
#include "platform/MessageSink.h"
#include "components/TvqSqliteQuery.h"
#include "recipedb/Receita.h"
#include "windows/DialogoArquivo.h"

class ClManipulaDadosRec;
class Modelos;
class ProgressoCopia;
class QFrame;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QToolButton;
struct ImagemReceita;

// The export dialog: the program's recipes in a check list; the ticked ones
// are copied into a new or existing recipe file (`*.rec`) through a second
// recipe database object on that file. A name already in the file is settled
// recipe by recipe in the name-conflict dialog.
class TfrmExportar : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmExportar(QWidget* owner = nullptr);
  ~TfrmExportar() override;

  void Traduz();
  // Lists every recipe of the program's database, unticked.
  void CarregaReceitas();
  // The target file's recipe database; null until a file was chosen.
  ClManipulaDadosRec* GetDados() const { return dadosDestino.get(); }

  // Copies one recipe into the target, settling a name conflict with the user.
  // True when the recipe was stored; otherwise the errors of the recipe and
  // of the file are kept for the export's end, not shown.
  bool ExportaReceita(const Receita& receita);
  bool LeReceita(const Receita& receita);
  bool GravaReceita(const Receita& receita, const QString& nome);

  QFrame* bsSkinPanel;
  QLabel* Label2;
  QListWidget* bsSkinCheckListBox;
  QLabel* lbSelecionar;
  QToolButton* btTodas;
  QToolButton* btNenhuma;
  QPushButton* btExportar;
  QPushButton* btCancelar;
  QProgressBar* pbProgresso;
  // The save dialog's title and filter.
  PedidoArquivo OpenDialog;

 public slots:
  void btExportarClick();
  void btTodasClick();
  void btNenhumaClick();
  void btCancelarClick();

 protected:
  // Esc closes the dialog, but not while the copy runs.
  void reject() override;

 private:
  void Exporta();
  // Copies the recipes in one transaction; false when the file took none.
  // The progress box's delay counts from `inicio`, when the export began.
  bool CopiaTodas(const std::vector<Receita>& receitas, std::int64_t inicio, int& exportadas, bool& cancelada);
  std::vector<Receita> Marcadas() const;
  // Says how many of the recipes went into the file, and why not all: the
  // refused recipes (the first few by name) before, the file's own failure
  // after.
  void MostraResumo(const char* chave, platform::MessageKind tipo, int exportadas, std::size_t total,
                    const QString& caminho);
  // Where the commit lies only in the file's log: why, that the file must
  // not go without it, and how to have it put into the file.
  QString ReceitasNoLog(const QString& caminho) const;
  // A recipe that cannot go into any file (its load failed, its model has no
  // table) is kept to be said at the end; false.
  bool RecusaReceita(const QString& motivo);
  // The target file refused a write: the export stops; false.
  bool FalhaArquivo();
  // While the copy runs, the errors of both databases are kept, not shown
  // (also when an exception ends it early): the copy says them at its end.
  void CalaErros(bool cala);
  bool AbreDestino(const QString& caminho);
  bool Sobrescreve(const Receita& receita);
  // Whether the person cancelled the copy that runs.
  bool Cancelada() const;
  void MarcaTodas(bool marcada);
  Modelos* Programa() const;

  std::unique_ptr<Language> idioma;
  std::unique_ptr<ImagemReceita> imagem;
  std::unique_ptr<ClManipulaDadosRec> dadosDestino;
  LISTARECEITAS listaReceitas;
  bool copiando = false;
  // The copy's progress while it runs, so that a question pauses it.
  ProgressoCopia* progresso = nullptr;
  // Why recipes were refused, in their order; why the file refused a write.
  QStringList recusadas;
  QString falhaArquivo;
  // The target file did not exist: it is written when the export ends.
  bool destinoNovo = false;
  // The export's commit lies only in the file's log, and why (see
  // ClManipulaDadosRec::LogRetido), with the engine's word of a failure.
  TvqSqliteQuery::FimDoLog logRetido = TvqSqliteQuery::FimDoLog::Vazio;
  QString textoDoLog;
};

// The export dialog in use; set while a TfrmExportar exists.
extern TfrmExportar* frmExportar;

// The main window's export: creates the export kind chooser (not shown) and
// the export dialog, lists the recipes, runs the dialog modally and deletes
// both. Nothing escapes: an error is shown through the global data module.
void ExecutaExportacao(QWidget* dono);
