#pragma once
#include <QDialog>
#include <QSet>
#include <QStringList>

#include <memory>
#include <vector>

#include "frame/Language.h"
#include "recipedb/Receita.h"

class ClManipulaDadosRec;
class Modelos;
class QLabel;
class QLineEdit;
class ProgressoCopia;
class QProgressBar;
class QPushButton;
class QTableView;
class TabelaImportacao;
struct ImagemReceita;

// The import dialog: the recipes of a recipe file (`*.rec`), one row each with
// a tick, the name to import it under, an action (overwrite, add, rename) and
// a status line. The ticked rows are checked against the program's recipe
// names and copied into the program's database all together or not at all.
class TfrmImportar : public QDialog {
  Q_OBJECT
 public:
  // Modal results.
  static constexpr int kImportado = 1;
  static constexpr int kFechar = 2;

  explicit TfrmImportar(QWidget* owner = nullptr);
  ~TfrmImportar() override;

  void Traduz();
  // Keeps the file's folder as "ImportPath", shows the path and lists the file.
  void SetArquivo(const QString& caminho);
  void CarregaArquivo();
  // Whether the window manager closed the window the check's box showed
  // over: the check was cancelled, and that window closes next.
  bool JanelaFechada() const { return janelaFechada; }
  // Whether the program had a recipe of exactly this name when the file was listed.
  bool ReceitaExiste(const QString& nome) const;
  // The Import button: checks the ticked rows, then imports them.
  void ValidaImportacao();
  // Copies the ticked rows; false (with the rows' statuses and a message)
  // when anything could not be copied, and then nothing was.
  bool ImportaReceitas();
  bool LeReceita(const Receita& receita);
  bool GravaReceita(const Receita& receita, const QString& nome);

  // The action texts in the language, in the order of the action list.
  QString Acao(const char* chave) const;

  QLabel* Label1;
  QLineEdit* edArq;
  QTableView* bsSkinDBCtrlGrid;
  QPushButton* btnImportar;
  QPushButton* btnCancelar;
  QProgressBar* pbProgresso;
  TabelaImportacao* cdsDados2;

 public slots:
  void btnImportarClick();

 protected:
  void showEvent(QShowEvent* event) override;
  // Esc is Fechar, but not while the copy runs.
  void reject() override;

 private:
  struct Textos;
  struct Listagem;
  // One read of the file's check and listing, into `listagem`.
  bool ListaArquivo(Listagem& listagem, const Textos& textos);
  struct Pendente;
  bool LeTodas(std::vector<Pendente>& pendentes, ProgressoCopia& progresso);
  bool GravaTodas(std::vector<Pendente>& pendentes, ProgressoCopia& progresso);
  bool Copia(Pendente& pendente);
  // Whether the file's header of the row's identifier is still the one
  // listed (name, model and version); otherwise the row fails with why.
  bool ComoListada(const Pendente& pendente);
  // The row failed at the step `passo` ("NAO_LIDA", "NAO_GRAVADA") for
  // `motivo`, which its box has shown; false.
  bool Falha(int linha, const QString& motivo, const char* passo);
  void MostraFalhaImportacao();
  // The buttons back after the copy or its failure.
  void TerminaCopia();
  Modelos* Programa() const;

  std::unique_ptr<Language> idioma;
  std::unique_ptr<ClManipulaDadosRec> dadosOrigem;
  std::unique_ptr<ImagemReceita> imagem;
  std::unique_ptr<LISTARECEITAS> listaReceitas;
  QSet<QString> nomesPrograma;
  QStringList acoes;
  bool copiando = false;
  bool janelaFechada = false;
};

// The import dialog in use; set while a TfrmImportar exists.
extern TfrmImportar* frmImportar;

// The main window's import of the file at `caminho` (already known to end in
// ".rec"): creates the import dialog, lists the file, runs the dialog modally
// and deletes it. True when recipes were imported. Nothing escapes: an error
// is shown through the global data module.
bool ExecutaImportacao(QWidget* dono, const QString& caminho);

// A name as the import offers it: control characters, which no recipe name
// holds, become "?" as characters outside the code page do, and the name is
// cut to the name field's width.
QString NomeImportado(const QString& nome);
