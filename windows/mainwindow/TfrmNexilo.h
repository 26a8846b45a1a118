#pragma once
#include <QMainWindow>
#include <QPoint>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "catalogue/ImagemReceita.h"
#include "device/CabecalhoSlot.h"
#include "frame/IniFile.h"
#include "frame/Language.h"
#include "platform/MessageSink.h"
#include "recipedb/Receita.h"

class ColunasQueCedem;
class LeiturasDaLista;
class LinhasPC;
struct LinhaPC;
class ManipulaDadosVexo;
class QAbstractButton;
class QFileDialog;
class QKeyEvent;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;
class QTreeWidgetItem;
class TGrupo;
class TvqSkinListView;
struct PreparoEnvio;

// The main window: the PC's recipes on the left, the programming device's
// name and slots on the right, the transfer buttons below them and a toolbar
// with New, Import, Export and About. All device work runs on the GUI thread.
class TfrmNexilo : public QMainWindow {
  Q_OBJECT
 public:
  // Columns of the PC recipe list.
  enum ColunaReceita {
    kId,
    kModeloCodigo,
    kVersaoCodigo,
    kNome,
    kModelo,
    kVersao,
    kIconeApagar,
    kIconeEditar
  };
  // Columns of the slot list.
  enum ColunaSlot { kPosicao, kNomeSlot, kModeloSlot, kIconeSlot };
  static constexpr int kLarguraMinima = 860;
  static constexpr int kAlturaMinima = 750;
  static constexpr int kLarguraIcone = 16;  // the hit area of a list icon
  static constexpr int kPausaApagaSlotMs = 2000;
  static constexpr int kPausaApagaMemoriaMs = 2500;
  static constexpr int kTempoLeituraInicialMs = 500;
  static constexpr int kEventosAntesDoEditorMs = 100;  // a bound: it ends once no event waits

  explicit TfrmNexilo(QWidget* owner = nullptr);
  ~TfrmNexilo() override;
  void setVisible(bool visible) override;

  // Controls, as the form declares them.
  QFrame* bsSkinToolBar1;
  QToolButton* btnNovo;
  QToolButton* btnImportarArquivo;
  QToolButton* btnExportarArquivo;
  QToolButton* btnSobre;
  QGroupBox* grupReceitas;
  TvqSkinListView* gridReceitas;
  QGroupBox* gbNexilo;
  QLabel* lblNome;
  QLineEdit* edNexilo;
  QPushButton* btnEditar;
  QPushButton* btnCancelar;
  QToolButton* btnRefresh;
  QToolButton* btnLimpar;
  QLabel* lblMem;
  QLabel* lblReceitasArmazenadas;
  QFrame* bsSkinPanel2;
  TvqSkinListView* lvwReceitas;
  QFrame* plnTransferCenter;
  QFrame* plnTransfer;
  QToolButton* btnImportar;
  QToolButton* btnExportar;
  QLabel* Image1;
  QLabel* lblInfoImportar;
  QLabel* lblInfoExportar;
  QLabel* lblInfo;
  QFileDialog* openDialog;
  QTimer* timerVexo;
  QTimer* ajusteLarguras;
  ColunasQueCedem* colunasPcs;
  ColunasQueCedem* colunasSlots;

  void Traduz();
  // The device read of the timer and of Refresh.
  void AtualizaDispositivo();
  void LeDispositivo(std::vector<TGrupo*>* grupos);
  bool Conecta();
  void CarregaSlots();
  void CarregaReceitas();
  // Whether the PC list's row is a stored recipe that cannot be read, and why
  // (empty when it can).
  static bool Danificada(const QTreeWidgetItem& linha);
  static QString MotivoDanificada(const QTreeWidgetItem& linha);
  void MostraSemDispositivo();
  void AtualizaBotoes();
  void TrataErroUSB(QObject* sender, const QString& chave, platform::MessageKind tipo);

  ImagemReceita* GetImagemReceita() { return &imagemReceita; }
  TvqSkinListView* GetListaSlots() const { return lvwReceitas; }
  // The window-placement file on the data folder, shared with the editor
  // window and the slot chooser.
  IniFile* ini() const { return ini_.get(); }
  bool Conectado() const { return conectado; }
  // True while a device action or a transfer runs: every action waits.
  bool Ocupado() const { return ocupado; }
  // Row of the slot list picked in the slot chooser; -1 whenever no send runs.
  int slotEscolhido = -1;

  // Event handlers. Positions are in the list's viewport coordinates.
  void FormShow();
  void FormClose();
  void FormResize();
  // The name and model columns measured again, and the window grown for both
  // lists to show them whole; run once after the lists change.
  void AjustaLarguras();
  void FormKeyDown(int key, Qt::KeyboardModifiers shift);
  void timerVexoTimer();
  void btnRefreshClick();
  void gridReceitasClick(const QPoint& posicao);
  void gridReceitasDblClick();
  void gridReceitasExit();
  void btnNovoClick();
  void btnSobreClick();
  void btnImportarArquivoClick();
  void btnExportarArquivoClick();
  void bsSkinToolBar1MouseDown(const QPoint& posicao);
  void bsSkinToolBar1MouseMove(const QPoint& posicao, Qt::MouseButtons botoes);
  void lvwReceitasClick(const QPoint& posicao);
  void lvwReceitasDblClick();
  void lvwReceitasExit();
  void btnEditarClick();
  void btnCancelarClick();
  void btnLimparClick();
  void btnImportarClick();
  void btnExportarClick();

  // The import of the file chosen in the open dialog: a ".rec" file in any
  // letter case, anything else refused with a warning.
  void ImportaArquivoEscolhido(const QString& arquivo);

  // The send: slot choice, then the transfer of the selected PC recipe.
  bool TransfereReceita();
  // The slot row a send writes to: row 0 on a one-slot device, otherwise the
  // slot chooser's pick; -1 when the user chose none.
  int EscolheSlot();
  // The receive of the selected slot into the recipe editor window.
  bool RecebeSlot();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  class Ocupacao;

  void CriaControles();
  QWidget* CriaBarra(QWidget* pai);
  QWidget* CriaPainelNexilo(QWidget* pai);
  QWidget* CriaPainelTransferencia(QWidget* pai);
  void PoeTransferencia(int largura, int altura);
  void LePosicao();
  void GravaPosicao();
  void AjustaMinimo();
  // Runs an event handler: nothing while another action runs, and an
  // exception ends at this edge in the application's error display.
  void Executa(const std::function<void()>& acao);
  // Connects a button's click to a handler through Executa.
  void Liga(QObject* botao, void (TfrmNexilo::*handler)());
  void HabilitaAcoes(bool habilita);
  // The focus back on the control that had it before an action turned the
  // window off; when that control is off now (an arrow after its transfer),
  // on the one before it in the Tab order (the arrow's list).
  void DevolveFoco(QWidget* antes);
  // The text over a disabled arrow tells how the last transfer ended; the
  // next action ends it, so that it never stands for a later one.
  void EncerraResultados();
  // The arrow disabled and its prompt hidden.
  static void Retira(QToolButton* seta, QLabel* prompt);
  // The send offered for the selected PC recipe, the receive for the
  // selected slot: prompt and enabled arrow always name the selected row.
  void OfereceEnvio();
  void OfereceRecepcao();
  bool Oferece(const QTreeWidgetItem* linha, int colunaCheia, int colunaNome, QToolButton* seta,
               QLabel* prompt, const char* destino);
  bool TeclaDeAcao(QObject* objeto, const QKeyEvent& tecla);
  ManipulaDadosVexo& Dispositivo() const;
  QString Texto(const char* chave) const;
  platform::MessageButton Mensagem(const QString& texto, const QString& titulo, platform::MessageKind tipo,
                                   unsigned botoes) const;
  void MostraStatus(QLabel* label, const QString& texto, const QColor& cor);
  void MostraErroDispositivo();
  // The device's name into the edit; false (after MostraSemDispositivo) when it cannot be read.
  bool LeNomeDispositivo();
  bool SlotUnico() const;
  // The selected row of a list, or null.
  static QTreeWidgetItem* Selecionada(const TvqSkinListView* lista);
  Receita ReceitaDaLinha(const QTreeWidgetItem& linha) const;
  void ApagaReceitaPC(const QTreeWidgetItem& linha);
  // The damaged recipes of this start, said in one message.
  void AvisaDanificadas(const QStringList& motivos);
  // The PC list's fill: every header listed, or only the rows of the
  // recipes written; each row made by `monta`.
  using MontaLinhaPC = std::function<QTreeWidgetItem*(const LinhaPC&)>;
  bool ListaTodas(const MontaLinhaPC& monta);
  bool TrocaLinhas(const std::vector<std::int32_t>& ids, const MontaLinhaPC& monta);
  void ApagaSlot(const QTreeWidgetItem& linha);
  // The edit state of the device name: false shows it read-only.
  void ModoRenomear(bool renomeando);
  // Dialogs of other windows; each answers whether the PC list must be read again.
  bool AbreEditor(const Receita& receita);
  bool AbreEditorNovo(const QString& modelo);
  bool ImportaArquivo(const QString& arquivo);
  void ExportaArquivos();
  // The send of the selected PC recipe into slot row `linhaSlot`; true only
  // when the name read back is the one sent (the status says how it ended).
  bool GravaReceitaNoSlot(int linhaSlot);
  // Loads the recipe for its options and settles whether the device takes
  // it, before anything is written; false after saying why not.
  bool PreparaEnvioDaReceita(const Receita& receita, PreparoEnvio& envio);
  void AtualizaLinhaSlot(QTreeWidgetItem& linha, const QString& nome, const CabecalhoSlot& gravado);
  // A filled slot's model text from the header the device keeps.
  QString TextoModeloSlot(const CabecalhoSlot& gravado) const;
  void MostraErroEnvio();
  bool EnvioInterrompido();
  // Name, header and data of slot 0..8 into cabecalho and imagemReceita.
  bool LeSlot(int slot);

  Language idioma;
  std::unique_ptr<IniFile> ini_;
  ImagemReceita imagemReceita{};
  CabecalhoSlot cabecalho;
  QString nomeAnterior;
  bool conectado = false;
  int arrastoX = 0;
  int arrastoY = 0;
  bool colocada = false;  // the placement has been read
  bool mostrado = false;  // FormShow has started
  bool exibido = false;   // FormShow has finished
  bool ocupado = false;
  int tagEditar = 0;                 // 1 while the device name is being renamed
  bool danificadasAvisadas = false;  // the damaged recipes have been named this start
  // What the PC list's fills loaded, and the rows they made.
  std::unique_ptr<LeiturasDaLista> leituras;
  std::unique_ptr<LinhasPC> linhasPc;
};

// The main window of the running program; set while a TfrmNexilo exists.
extern TfrmNexilo* frmNexilo;
