#pragma once
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>

#include "catalogue/ImagemReceita.h"
#include "frame/Language.h"
#include "grid/ManipulaControles.h"
#include "platform/MessageSink.h"
#include "recipedb/Receita.h"
#include "windows/printing/ImpressaoReceita.h"

class LabelState;
class Modelos;
class OptionBox;
class ParameterGridView;
class QAction;
class QComboBox;
class QInputEvent;
class QKeyEvent;
class QWheelEvent;
class QFrame;
class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;
class StringGridModel;
struct Funcao;

// The recipe editor window: one recipe of one controller model in the
// six-column parameter grid, with its name, its model and up to three option
// boxes. The main window opens it modally for a new recipe (mode 1), a stored
// one (mode 2) or one read from a device slot (mode 3); a send uses it hidden
// to load a stored recipe into its image and grid. Created on first use and
// kept; one instance.
class TfrmMainForm : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kModoNovo = 1;
  static constexpr int kModoGravada = 2;
  static constexpr int kModoRecebida = 3;
  static constexpr int kLarguraMinima = 700;
  static constexpr int kAlturaMinima = 684;
  static constexpr int kTamanhoNome = 200;
  // Wheel notifications that go by before one moves the selection.
  static constexpr int kPassosRoda = 4;

  explicit TfrmMainForm(QWidget* owner = nullptr);
  ~TfrmMainForm() override;
  void setVisible(bool visible) override;
  // Every close but the save's: asks before edited values are discarded.
  void reject() override;

  // Controls, as the form declares them.
  QFrame* ToolBar1;
  QToolButton* btnSalvar;
  QToolButton* btnDesfazer;
  QToolButton* btnImprimir;
  QToolButton* btnCopy;
  QToolButton* btnSelect;
  QFrame* separatorSetMaxMin;
  QToolButton* btnSetMin;
  QToolButton* btnSetMax;
  QFrame* Panel2;
  QLabel* lblReceitas;
  QLineEdit* edReceita;
  QLabel* Label;
  QLineEdit* txtModelo;
  QAction* txtModeloBotao;  // the model box's right button
  QLabel* lblTipo;
  QLabel* Label2;
  QLineEdit* edValor;
  QTableView* ConfigPainel;
  std::array<QComboBox*, ManipulaControles::kCaixas> combosOpcao{};
  QAction* actionSave;
  QAction* actionClose;
  QAction* actionCopy;
  QAction* actionSelectAll;
  QAction* actionPrint;

  // The mode the next showing applies.
  void SetModo(int modo);
  // A stored recipe: the whole header, then mode 2.
  void EditaReceita(const Receita& receita);
  // A recipe read from a device slot: name, model code and version of the
  // header (not its identifier), then mode 3. The showing copies the whole of
  // `origem`, or of the main window's image when none is given.
  void PreparaRecepcao(const Receita& receita, const ImagemReceita* origem = nullptr);
  // Model and name of a stored recipe into the boxes, mode 2.
  void ExibeReceita(const Receita& receita);
  // Loads a stored recipe into the image, the options and the grid; on a
  // failed load everything stays as it was and the answer is false.
  bool CarregaReceita(const Receita& receita);

  // The grid's cells and the shown model's parameter groups, for the device codec.
  StringGridModel* GetGrade() const { return grade_.get(); }
  const ListaGrupos& GetGrupos() const { return grupos; }
  ImagemReceita& GetImagem() { return *imagem; }

  // Catalogue lookups, each taking the first matching row.
  QString GetNomeModelo(int modelo) const;
  int GetIndiceModelo(int modelo) const;
  void SetIndiceModelo(int modelo);
  int IndiceModelo() const { return indiceModelo; }
  // The model chooser's confirmation: builds the grid for that name's model,
  // after asking over edited values. False when the technician keeps them.
  bool SelecionaModelo(const QString& nome);
  // The parameter record of grid data row r (from 0); null past the last group.
  Funcao* GetFuncaoLinha(int r) const;

  void AplicaModo(int modo);
  // The controls' mode as last applied, shared by every instance.
  static int ModoAtual() { return modoAtual; }

  // Event handlers.
  void FormShow();
  void FormClose();
  void FormKeyDown(int key, Qt::KeyboardModifiers shift);
  void FormMouseWheel(int delta);
  void ConfigPainelSelectCell(int linha);
  void edValorKeyDown(QKeyEvent& evento);
  void txtModeloRightButtonClick();
  void btnSetMinClick();
  void btnSetMaxClick();
  void cmbTipoClick();
  void actionSaveExecute();
  void actionCloseExecute();
  void actionPrintExecute();
  void actionCopyExecute();
  void actionSelectAllExecute();
  // The restore another start of the program asks for: the window back from
  // the task bar when it is shown, and the application to the front.
  void Restaura();

  // The selection's text: every cell followed by a tab, every row by CR LF.
  QString CopiaSelecao() const;
  // Rows and columns of the selection, inclusive.
  struct Selecao {
    int topo = 1;
    int base = 1;
    int esquerda = 0;
    int direita = 5;
  };
  Selecao SelecaoAtual() const { return selecao; }
  int ContadorRoda() const { return contadorRoda; }
  std::uint8_t TipoValidacao() const { return tipoValidacao; }
  const Receita& ReceitaAtual() const { return receitaAtual; }
  QString nomeModeloEscolhido;

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int resultado) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void CriaControles();
  QFrame* CriaBarra();
  QFrame* CriaPainel();
  void LigaAcoes();
  void Traduz();
  void IniciaNovaReceita();
  void CarregaReceitaRecebida(const Receita& receita);
  void PreencheGrid(int modelo);
  void LimpaGrid();
  // The catalogue row of a model name; -1 for none.
  int LinhaDoModelo(const QString& nome) const;
  // The grid, options and model box for catalogue row `linha`, with defaults.
  void MontaModelo(int linha);
  // A value typed and not confirmed goes through Enter's check; false, with
  // the check's refusal shown and its row selected, when it is refused.
  bool ConfirmaValorDigitado();
  // Whether a key in the name or value box is the box's own: Ctrl+A, Ctrl+C,
  // and Esc over a text typed in the value box.
  bool TeclaDaCaixa(const QObject* objeto, const QKeyEvent& tecla) const;
  void TrataTeclaDaCaixa(QLineEdit& caixa, const QKeyEvent& tecla);
  static bool DescartadaNoModelo(const QKeyEvent& tecla);
  // Tab walks the controls as they are laid out, then the toolbar's buttons.
  void OrdemDeTab();
  QStringList EstadoDosValores() const;
  QStringList ValoresDaGrade() const;
  bool ValoresAlterados() const;
  // The options or values differ from what the window was shown with.
  bool GradeAlterada() const;
  // The same, or a value typed and not confirmed: what a rebuild of the grid loses.
  bool GradeOuValorAlterado() const;
  // Asks whether edited values may go; true on OK.
  bool ConfirmaDescarte() const;
  bool DescartaValoresDaGrade() const;
  int LinhaDaTecla(const QKeyEvent& tecla) const;
  void LePosicao();
  void AplicaLimites(bool minimo);
  void SelecionaLinha(int linha);
  int CodigoModelo() const;
  QString Texto(const char* chave) const;
  void Aviso(const QString& texto, platform::MessageKind tipo) const;
  bool PrimeiraVez(QObject* receptor, const QInputEvent& evento);
  void Roda(QWidget* receptor, QWheelEvent& roda);
  const Modelos& Catalogo() const;
  Modelos& Catalogo();

  // Members, as the window keeps them.
  std::unique_ptr<ImagemReceita> imagem;
  std::uint8_t tipoValidacao = 1;
  std::array<OptionBox*, ManipulaControles::kCaixas> caixasOpcao{};
  LabelState* rotuloTipo;
  ListaGrupos grupos;
  int modoPendente = 0;
  // False while the grid does not hold the stored recipe shown (its load
  // failed): saving it would put another recipe's values under its name.
  bool gradeDaReceita = true;
  Receita receitaAtual;
  // What the name box and the values were shown with; the value box is
  // shown empty on every row.
  QString nomeMostrado;
  QStringList valoresMostrados;
  // The value column as the last build of the grid gave it.
  QStringList valoresDaGrade;
  int contadorRoda = 0;
  std::unique_ptr<StringGridModel> grade_;
  std::unique_ptr<ManipulaControles> controles;
  ParameterGridView* visao;
  std::unique_ptr<Language> idioma;
  int indiceModelo = -1;
  const ImagemReceita* origemRecepcao = nullptr;
  Selecao selecao;
  ImpressaoReceita impressao;
  // The key or wheel event last seen, so that one passing several widgets counts once.
  const QEvent* ultimoEvento = nullptr;
  quint64 momentoEvento = 0;
  QEvent::Type tipoEvento = QEvent::None;
  QPointer<QWidget> ultimoReceptor;

  static int modoAtual;
};

// The editor window once created; null before.
extern TfrmMainForm* frmMainForm;
// The editor window, created on first use over the main window; the model
// chooser's confirmation goes to it.
TfrmMainForm& EditorReceitas();
