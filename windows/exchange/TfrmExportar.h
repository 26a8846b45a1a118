#pragma once
#include <QDialog>

#include <cstddef>
#include <memory>
#include <vector>

#include "frame/Language.h"
#include "platform/MessageSink.h"
#include "recipedb/Receita.h"
#include "windows/DialogoArquivo.h"

class ClManipulaDadosRec;
class Modelos;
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
  // True when the recipe was stored.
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
  std::vector<Receita> Marcadas() const;
  // Says how many of the recipes went into the file, and why not all.
  void MostraResumo(const char* chave, platform::MessageKind tipo, int exportadas, std::size_t total,
                    const QString& caminho);
  bool AbreDestino(const QString& caminho);
  bool Sobrescreve(const Receita& receita);
  void MarcaTodas(bool marcada);
  Modelos* Programa() const;

  std::unique_ptr<Language> idioma;
  std::unique_ptr<ImagemReceita> imagem;
  std::unique_ptr<ClManipulaDadosRec> dadosDestino;
  LISTARECEITAS listaReceitas;
  bool copiando = false;
  // The target file did not exist: it is written when the export ends.
  bool destinoNovo = false;
};

// The export dialog in use; set while a TfrmExportar exists.
extern TfrmExportar* frmExportar;

// The main window's export: creates the export kind chooser (not shown) and
// the export dialog, lists the recipes, runs the dialog modally and deletes
// both. Nothing escapes: an error is shown through the global data module.
void ExecutaExportacao(QWidget* dono);
