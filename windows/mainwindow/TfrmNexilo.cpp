/*
 * Builds the main window, with the PC's recipes on the left and the device and transfer panels on
 * the right, places its panels by hand and routes what the user does. Button clicks, list clicks
 * and the first device read go through Executa, which drops them while ocupado is set and turns
 * exceptions into messages. The first setVisible restores the stored placement; the first
 * showEvent then hooks the USB callbacks, loads the recipes and starts the timer for the device
 * read. Closing writes the placement back and, once accepted, ends the USB work.
 */
#include "windows/mainwindow/TfrmNexilo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <iterator>
#include <limits>
#include <optional>

#include "components/visual/TvqSkinListView.h"
#include "device/ManipulaDadosVexo.h"
#include "frame/SkinData.h"
#include "frame/TdmGlobal.h"
#include "windows/placement/Colocacao.h"
#include "windows/placement/EncaixeNaTela.h"
#include "windows/mainwindow/ColunasQueCedem.h"
#include "windows/mainwindow/FechamentoNaLeitura.h"
#include "windows/mainwindow/Figuras.h"
#include "windows/mainwindow/LeiturasDaLista.h"
#include "windows/mainwindow/LinhasPC.h"
#include "windows/FiltroArquivo.h"
#include "windows/IdiomaGlobal.h"
#include "windows/keys/EnterNosBotoes.h"
#include "windows/keys/TeclasDeOutraJanela.h"
#include "windows/mainwindow/TextosNexilo.h"
#include "windows/UdmNexilo.h"

TfrmNexilo* frmNexilo = nullptr;

namespace {

constexpr const char* kSecao = "Vexo";
// GravaPosicao writes these three values to the ini and LePosicao compares against them, so a
// changed number would misread the states already stored.
constexpr int kNormal = 0;
constexpr int kMinimizada = 1;
constexpr int kMaximizada = 2;
constexpr int kAlturaBarra = 60;
constexpr int kTopoPaineis = 70;
constexpr int kMargem = 10;
constexpr int kLarguraTransferencia = 400;
constexpr int kAlturaTransferencia = 300;
// Below the panels, and between the device panel and the transfer panel.
constexpr int kMargemInferior = 53;
constexpr int kEntrePaineis = 14;
// On a short screen the device panel keeps room for a few slot rows; the
// transfer panel gives way first, its picture before its texts.
constexpr int kAlturaMinimaNexilo = 230;
constexpr int kAlturaFigura = 44;
constexpr int kAlturaSeta = 60;
constexpr int kLarguraSeta = 165;

// ini_ calls this once, while the form's members are initialised: a dmGlobal set later does not
// change the folder it was given.
QString PastaDados() {
  return dmGlobal ? dmGlobal->pastaDados : QString();
}

QToolButton* BotaoBarra(QWidget* pai, const char* nome, const char* texto, Figura figura) {
  auto* botao = new QToolButton(pai);
  // The object name is the key by which the translation table finds the caption; the text passed
  // in is the one shown until Traduz runs.
  botao->setObjectName(nome);
  botao->setText(texto);
  botao->setIcon(DesenhaFigura(figura));
  botao->setIconSize(QSize(20, 20));
  botao->setFixedSize(64, 60);
  botao->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  botao->setAutoRaise(true);
  botao->setFocusPolicy(Qt::TabFocus);  // reached by Tab; a click leaves the focus where it is
  return botao;
}

QFrame* Divisoria(QWidget* pai) {
  auto* linha = new QFrame(pai);
  linha->setFrameShape(QFrame::VLine);
  linha->setFrameShadow(QFrame::Sunken);
  return linha;
}

TvqSkinListView* Lista(QWidget* pai, const char* nome, const QStringList& colunas) {
  auto* lista = new TvqSkinListView(pai);
  lista->setObjectName(nome);
  lista->setColumnCount(static_cast<int>(colunas.size()));
  lista->setHeaderLabels(colunas);
  lista->setSelectionMode(QAbstractItemView::SingleSelection);
  lista->setSelectionBehavior(QAbstractItemView::SelectRows);
  lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lista->setUniformRowHeights(true);
  lista->setAllColumnsShowFocus(true);
  lista->setIconSize(QSize(16, 16));
  // The style's own minimum is wider than one pixel and would widen the narrow code columns of
  // gridReceitas.
  lista->header()->setMinimumSectionSize(1);
  lista->header()->setSectionsMovable(false);
  lista->header()->setStretchLastSection(false);
  lista->setOrderSort(sortOrder::osDecrescent);
  return lista;
}

// Fixed widths, and the columns that share the rest of the list's width.
void Larguras(TvqSkinListView* lista, const std::vector<int>& larguras) {
  // A width of 0 means stretch. {60, 0, 0, 18} fixes the outer columns, and at 378 pixels the two
  // inner ones get (378 - 78) / 2 = 150 each.
  for (int c = 0; c < static_cast<int>(larguras.size()); ++c) {
    if (larguras[c] > 0) {
      lista->header()->setSectionResizeMode(c, QHeaderView::Fixed);
      lista->header()->resizeSection(c, larguras[c]);
    } else {
      lista->header()->setSectionResizeMode(c, QHeaderView::Stretch);
    }
  }
}

QLabel* Rotulo(QWidget* pai, const char* nome, const QString& texto) {
  auto* rotulo = new QLabel(texto, pai);
  rotulo->setObjectName(nome);
  return rotulo;
}

// A hidden label keeps its place, so that the transfer buttons do not move.
void MantemLugar(QWidget* w) {
  QSizePolicy politica = w->sizePolicy();
  politica.setRetainSizeWhenHidden(true);
  w->setSizePolicy(politica);
}

// This and PoeVertical each leave the other axis as it is, so that FormResize can settle widths
// and heights independently.
void PoeHorizontal(QWidget* w, int esquerda, int largura) {
  w->setGeometry(esquerda, w->y(), largura, w->height());
}
void PoeVertical(QWidget* w, int topo, int altura) {
  w->setGeometry(w->x(), topo, w->width(), altura);
}

// The form sees every key pressed in any of its controls first.
class TeclasDoForm : public QObject {
 public:
  // As a child of the form it is deleted with it, and Qt drops the event filter of a deleted
  // object by itself, so nothing has to remove it from qApp.
  explicit TeclasDoForm(TfrmNexilo* form) : QObject(form), form_(form) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() != QEvent::KeyPress) return false;
    auto* w = qobject_cast<QWidget*>(objeto);
    // Keys typed in another window, such as the about box, are not the form's. A key that a
    // control ignores travels to its parent and passes here again, so FormKeyDown can run more
    // than once for one press and has to bear it.
    if (!w || w->window() != form_) return false;
    auto* tecla = static_cast<QKeyEvent*>(evento);
    form_->FormKeyDown(tecla->key(), tecla->modifiers());
    // False lets the key go on to the control it was meant for.
    return false;
  }

 private:
  TfrmNexilo* form_;
};

}  // namespace

TfrmNexilo::TfrmNexilo(QWidget* owner)
    : QMainWindow(owner),
      idioma(kTextosNexilo, kNumTextosNexilo, IdiomaGlobal()),
      ini_(std::make_unique<IniFile>(PastaDados())),
      leituras(std::make_unique<LeiturasDaLista>()) {
  setObjectName("frmNexilo");
  CriaControles();
  // LinhasPC keeps a reference to the list, so it can be made only after CriaControles.
  linhasPc = std::make_unique<LinhasPC>(*gridReceitas);
  lblMem->clear();
  TdmGlobal::AjustaDpiForm(this);
  Traduz();
  ModoRenomear(false);
  // The window opens on the PC's recipes, where Enter edits the chosen one;
  // its buttons take the focus only by Tab.
  gridReceitas->setFocus();
  slotEscolhido = -1;
  new TeclasDoForm(this);
  EnterNosBotoes();
  FiltraTeclasDeOutraJanela();
  frmNexilo = this;
}

TfrmNexilo::~TfrmNexilo() {
  if (UdmNexilo && UdmNexilo->dispositivo) {
    // Both callbacks capture this window, while the USB object belongs to the device of UdmNexilo
    // and may outlive it. Left set, they would call into a destroyed form.
    UdmNexilo->dispositivo->GetComUSB()->OnErrorMsg = nullptr;
    UdmNexilo->dispositivo->GetComUSB()->OnReadWait = nullptr;
  }
  if (frmNexilo == this) frmNexilo = nullptr;
}

void TfrmNexilo::CriaControles() {
  auto* fundo = new QWidget(this);
  fundo->setObjectName("fundo");
  setCentralWidget(fundo);
  setMinimumSize(kLarguraMinima, kAlturaMinima);

  bsSkinToolBar1 = new QFrame(fundo);
  bsSkinToolBar1->setObjectName("bsSkinToolBar1");
  bsSkinToolBar1->setFrameShape(QFrame::StyledPanel);
  CriaBarra(bsSkinToolBar1);
  bsSkinToolBar1->installEventFilter(this);

  grupReceitas = new QGroupBox(" Receitas", fundo);
  grupReceitas->setObjectName("grupReceitas");
  gridReceitas = Lista(grupReceitas, "gridReceitas",
                       {"Position", "ModeloCodigo", "VersaoCodigo", "Nome", "Modelo", "Versão", "", ""});
  // One width per column, in the order of the headers above: three code columns of one pixel, Nome
  // and Modelo stretching, 75 for Versão and 30 for each of the last two.
  Larguras(gridReceitas, {1, 1, 1, 0, 0, 75, 30, 30});
  // A typed name is looked for among the names, not in the hidden columns.
  gridReceitas->setKeyboardSearchColumn(kNome);
  gridReceitas->verticalScrollBar()->setObjectName("scrolReceitas");
  (new QVBoxLayout(grupReceitas))->addWidget(gridReceitas);

  gbNexilo = new QGroupBox("  Nexilo ", fundo);
  gbNexilo->setObjectName("gbNexilo");
  CriaPainelNexilo(gbNexilo);

  colunasPcs = new ColunasQueCedem(*gridReceitas, kNome, kModelo);
  colunasSlots = new ColunasQueCedem(*lvwReceitas, kNomeSlot, kModeloSlot);

  plnTransferCenter = new QFrame(fundo);
  plnTransferCenter->setObjectName("plnTransferCenter");
  CriaPainelTransferencia(plnTransferCenter);

  openDialog = new QFileDialog(this);
  openDialog->setObjectName("openDialog");
  openDialog->setOption(QFileDialog::DontUseNativeDialog);
  openDialog->setFileMode(QFileDialog::ExistingFile);
  openDialog->setAcceptMode(QFileDialog::AcceptOpen);

  timerVexo = new QTimer(this);
  timerVexo->setObjectName("timerVexo");
  timerVexo->setSingleShot(true);
  timerVexo->setInterval(kTempoLeituraInicialMs);
  // Goes through Executa like a click, so an exception from the first device read ends as a
  // message instead of escaping into Qt's event loop.
  connect(timerVexo, &QTimer::timeout, this, [this] { Executa([this] { timerVexoTimer(); }); });

  ajusteLarguras = new QTimer(this);
  ajusteLarguras->setSingleShot(true);
  // With no delay and a single shot, starting it again before it fires just restarts it: a fill
  // that inserts hundreds of rows leads to one AjustaLarguras, once control is back in the event
  // loop.
  ajusteLarguras->setInterval(0);
  connect(ajusteLarguras, &QTimer::timeout, this, &TfrmNexilo::AjustaLarguras);
  for (TvqSkinListView* lista : {gridReceitas, lvwReceitas}) {
    lista->installEventFilter(this);
    // Mouse events of an item view arrive at its viewport, keys and focus changes at the view
    // itself; eventFilter needs both.
    lista->viewport()->installEventFilter(this);
    QAbstractItemModel* itens = lista->model();
    const auto ajusta = [this] { ajusteLarguras->start(); };
    // The timer is the context of these connections, so they go with it and cannot start a timer
    // already deleted.
    connect(itens, &QAbstractItemModel::rowsInserted, ajusteLarguras, ajusta);
    connect(itens, &QAbstractItemModel::rowsRemoved, ajusteLarguras, ajusta);
    connect(itens, &QAbstractItemModel::dataChanged, ajusteLarguras, ajusta);
    connect(itens, &QAbstractItemModel::headerDataChanged, ajusteLarguras, ajusta);
  }
  Liga(btnNovo, &TfrmNexilo::btnNovoClick);
  Liga(btnImportarArquivo, &TfrmNexilo::btnImportarArquivoClick);
  Liga(btnExportarArquivo, &TfrmNexilo::btnExportarArquivoClick);
  Liga(btnSobre, &TfrmNexilo::btnSobreClick);
  Liga(btnRefresh, &TfrmNexilo::btnRefreshClick);
  Liga(btnEditar, &TfrmNexilo::btnEditarClick);
  Liga(btnCancelar, &TfrmNexilo::btnCancelarClick);
  Liga(btnLimpar, &TfrmNexilo::btnLimparClick);
  Liga(btnImportar, &TfrmNexilo::btnImportarClick);
  Liga(btnExportar, &TfrmNexilo::btnExportarClick);
  // The transfer offers follow the selection, however it changed.
  connect(gridReceitas, &QTreeWidget::itemSelectionChanged, this,
          [this] { TdmGlobal::NaBorda([this] { OfereceEnvio(); }); });
  // Not through Executa, as for the other list: a selection can change while ocupado is set, and
  // Executa would drop that change.
  connect(lvwReceitas, &QTreeWidget::itemSelectionChanged, this,
          [this] { TdmGlobal::NaBorda([this] { OfereceRecepcao(); }); });
  // Each list is followed by its own transfer button.
  QWidget* ordem[] = {btnNovo,     btnImportarArquivo, btnExportarArquivo, btnSobre,    gridReceitas,
                      btnExportar, edNexilo,           btnEditar,          btnCancelar, btnRefresh,
                      btnLimpar,   lvwReceitas,        btnImportar};
  // Each call puts the second control right after the first, so the pairs must be chained in
  // order: a-b, then b-c, then c-d.
  for (std::size_t i = 1; i < std::size(ordem); ++i) setTabOrder(ordem[i - 1], ordem[i]);

  // The size of a first start: LePosicao falls back on the window's own width and height when none
  // is stored.
  resize(900, kAlturaMinima);
}

QWidget* TfrmNexilo::CriaBarra(QWidget* pai) {
  btnNovo = BotaoBarra(pai, "btnNovo", "Novo", Figura::Novo);
  btnImportarArquivo = BotaoBarra(pai, "btnImportarArquivo", "Importar", Figura::Importar);
  btnExportarArquivo = BotaoBarra(pai, "btnExportarArquivo", "Exportar", Figura::Exportar);
  btnSobre = BotaoBarra(pai, "btnSobre", "Sobre", Figura::Sobre);
  auto* linha = new QHBoxLayout(pai);
  linha->setContentsMargins(4, 0, 4, 0);
  linha->setSpacing(2);
  linha->addWidget(btnNovo);
  linha->addWidget(Divisoria(pai));
  linha->addWidget(btnImportarArquivo);
  linha->addWidget(btnExportarArquivo);
  linha->addWidget(Divisoria(pai));
  linha->addWidget(btnSobre);
  linha->addStretch();
  return pai;
}

QWidget* TfrmNexilo::CriaPainelNexilo(QWidget* pai) {
  lblNome = Rotulo(pai, "lblNome", "Nome Nexilo:");
  edNexilo = new QLineEdit(pai);
  edNexilo->setObjectName("edNexilo");
  edNexilo->setMaxLength(ManipulaDadosVexo::kMaximoNome);
  btnEditar = new QPushButton("Editar", pai);
  btnEditar->setObjectName("btnEditar");
  btnCancelar = new QPushButton("Cancelar", pai);
  btnCancelar->setObjectName("btnCancelar");
  // Cancelar appears beside Editar without moving it: Editar becomes the confirm in its place.
  MantemLugar(btnCancelar);
  btnRefresh = new QToolButton(pai);
  btnRefresh->setObjectName("btnRefresh");
  btnRefresh->setIcon(DesenhaFigura(Figura::Atualizar));
  btnLimpar = new QToolButton(pai);
  btnLimpar->setObjectName("btnLimpar");
  btnLimpar->setText("Limpar Memória");
  btnLimpar->setIcon(DesenhaFigura(Figura::LimparMemoria));
  // Stays hidden, like lblMem, until FormKeyDown sees Ctrl+Shift+F12.
  btnLimpar->hide();
  for (QToolButton* b : {btnRefresh, btnLimpar}) {
    b->setIconSize(QSize(20, 20));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
  }
  lblMem = Rotulo(pai, "lblMem", "OK");
  lblMem->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblMem->setStyleSheet("color: rgb(0, 128, 0); font-weight: bold; font-size: 16px;");
  lblMem->hide();
  lblReceitasArmazenadas = Rotulo(pai, "lblReceitasArmazenadas", "Receitas armazenadas na Nexilo:");
  bsSkinPanel2 = new QFrame(pai);
  bsSkinPanel2->setObjectName("bsSkinPanel2");
  lvwReceitas = Lista(bsSkinPanel2, "lvwReceitas", {"Position", "Nome", "Modelo", ""});
  Larguras(lvwReceitas, {60, 0, 0, 18});
  lvwReceitas->verticalScrollBar()->setObjectName("bsSkinScrollBar1");
  auto* dentro = new QVBoxLayout(bsSkinPanel2);
  dentro->setContentsMargins(0, 0, 0, 0);
  dentro->addWidget(lvwReceitas);

  auto* topo = new QHBoxLayout;
  topo->addWidget(lblNome);
  topo->addStretch();
  topo->addWidget(lblMem);
  topo->addWidget(btnLimpar);
  topo->addWidget(btnRefresh);
  auto* nome = new QHBoxLayout;
  nome->addWidget(edNexilo, 1);
  nome->addWidget(btnEditar);
  nome->addWidget(btnCancelar);
  auto* coluna = new QVBoxLayout(pai);
  coluna->addLayout(topo);
  coluna->addLayout(nome);
  coluna->addWidget(lblReceitasArmazenadas);
  coluna->addWidget(bsSkinPanel2, 1);
  return pai;
}

QWidget* TfrmNexilo::CriaPainelTransferencia(QWidget* pai) {
  plnTransfer = new QFrame(pai);
  plnTransfer->setObjectName("plnTransfer");
  // No layout holds this panel: PoeTransferencia sizes it and its contents, and FormResize centres
  // it in plnTransferCenter.
  plnTransfer->setGeometry(0, 0, kLarguraTransferencia, kAlturaTransferencia);
  lblInfo = Rotulo(plnTransfer, "lblInfo", "INFO");
  lblInfo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lblInfoImportar = Rotulo(plnTransfer, "lblInfoImportar", "Sem receita");
  lblInfoImportar->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  lblInfoExportar = Rotulo(plnTransfer, "lblInfoExportar", "Sem receita");
  lblInfoExportar->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  for (QLabel* l : {lblInfo, lblInfoImportar, lblInfoExportar}) {
    l->setWordWrap(true);
    MantemLugar(l);
  }
  btnImportar = new QToolButton(plnTransfer);
  btnImportar->setObjectName("btnImportar");
  // The second argument is the highlighted look; eventFilter draws the icon again with true while
  // the pointer is over the button.
  btnImportar->setIcon(DesenhaBotaoTransferencia(true, false));
  btnExportar = new QToolButton(plnTransfer);
  btnExportar->setObjectName("btnExportar");
  btnExportar->setIcon(DesenhaBotaoTransferencia(false, false));
  for (QToolButton* b : {btnImportar, btnExportar}) {
    b->setIconSize(QSize(165, 60));
    b->setFixedSize(165, 60);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::TabFocus);  // reached by Tab; a click leaves the lists' focus alone
    b->setEnabled(false);
    b->installEventFilter(this);
  }
  Image1 = Rotulo(plnTransfer, "Image1", QString());
  Image1->setPixmap(DesenhaDispositivo());
  Image1->setAlignment(Qt::AlignCenter);

  PoeTransferencia(kLarguraTransferencia, kAlturaTransferencia);
  return pai;
}

// The transfer panel's texts, arrows and picture top to bottom in the room
// given: the designed places when there is room for them, else the picture
// shrinks and then the texts, down to a line for the status and two for each
// prompt.
void TfrmNexilo::PoeTransferencia(int largura, int altura) {
  plnTransfer->resize(largura, altura);
  struct Faixa {
    QWidget* w;
    int projetada;
    int minima;
  };
  // The least heights follow the font: one line for the status and two for each prompt, with 2
  // pixels to spare.
  const int linha = lblInfo->fontMetrics().lineSpacing();
  // The designed heights add up to kAlturaTransferencia: 36 + 44 + 60 + 44 + 60 + 48 and four gaps
  // of 2 make 300. Keep that sum when changing one, since falta is counted from it. The entries
  // without a widget are the gaps, and the arrows cannot give way, their least height being the
  // designed one.
  Faixa faixas[] = {{lblInfo, 36, linha + 2},          {lblInfoImportar, 44, 2 * linha + 2},
                    {nullptr, 2, 0},                   {btnImportar, kAlturaSeta, kAlturaSeta},
                    {nullptr, 2, 0},                   {Image1, kAlturaFigura, 0},
                    {nullptr, 2, 0},                   {btnExportar, kAlturaSeta, kAlturaSeta},
                    {nullptr, 2, 0},                   {lblInfoExportar, 48, 2 * linha + 2}};
  // With a height of 230 and text lines of 16, 70 are missing: the picture gives its 44, lblInfo
  // goes from 36 to 18 and lblInfoImportar gives the last 8, from 44 to 36. At 300 or more nothing
  // shrinks.
  int falta = kAlturaTransferencia - altura;
  // The picture first, then the texts.
  for (const bool figura : {true, false}) {
    for (Faixa& f : faixas) {
      // The first round takes the picture alone, the second everything else from top to bottom,
      // and both stop once nothing is missing.
      if (falta <= 0 || (f.w == Image1) != figura) continue;
      const int cede = std::min(falta, std::max(0, f.projetada - f.minima));
      f.projetada -= cede;
      falta -= cede;
    }
  }
  int y = 0;
  for (const Faixa& f : faixas) {
    if (f.w == btnImportar || f.w == btnExportar)
      f.w->move((largura - kLarguraSeta) / 2, y);
    else if (f.w)
      f.w->setGeometry(0, y, largura, f.projetada);
    y += f.projetada;
  }
  // The picture may have been squeezed to a sliver or to nothing; below the height of a text line
  // it is hidden.
  Image1->setVisible(Image1->height() >= linha);
}

void TfrmNexilo::Liga(QObject* botao, void (TfrmNexilo::*handler)()) {
  // QToolButton and QPushButton share this base, so one Liga serves both kinds. The cast gives
  // null for anything that is not a button.
  auto* b = qobject_cast<QAbstractButton*>(botao);
  connect(b, &QAbstractButton::clicked, this,
          [this, handler] { Executa([this, handler] { (this->*handler)(); }); });
}

void TfrmNexilo::Executa(const std::function<void()>& acao) {
  // The flag is tested here, not raised: an action during which further clicks must be dropped has
  // to set it itself. The test precedes EncerraResultados, so a dropped click changes nothing.
  if (ocupado) return;
  EncerraResultados();
  try {
    acao();
  } catch (const ErroDispositivo& e) {
    // Handlers are tried in order; this one stands first so that a device error is shown through
    // its own Texto().
    TdmGlobal::ExibeExcecao(e.Texto());
  } catch (const std::exception& e) {
    TdmGlobal::ExibeExcecao(QString::fromUtf8(e.what()));
  }
}

QString TfrmNexilo::Texto(const char* chave) const {
  return idioma.Lookup(chave);
}

void TfrmNexilo::Traduz() {
  // Goes by control name; the title, tool tips, slot headers and dialog texts below are looked up
  // by key and set one by one.
  idioma.Translate(this);
  setWindowTitle(Texto("FRM_CAPTION"));
  btnNovo->setToolTip(Texto("BTN_NOVA_HINT"));
  btnExportar->setToolTip(Texto("EXPORTAR_HINT"));
  btnImportar->setToolTip(Texto("IMPORTAR_HINT"));
  btnRefresh->setToolTip(Texto("ATUALIZAR_HINT"));
  btnImportarArquivo->setToolTip(Texto("BTN_IMPORTAR_HINT"));
  btnExportarArquivo->setToolTip(Texto("BTN_EXPORTAR_HINT"));
  btnSobre->setToolTip(Texto("BTN_SOBRE_HINT"));
  btnLimpar->setToolTip(Texto("LIMPAR_MEMORIA_HINT"));
  // Setting these texts emits headerDataChanged, which starts ajusteLarguras, so the columns are
  // fitted again to the translated headers.
  QTreeWidgetItem* cabecalhoSlots = lvwReceitas->headerItem();
  cabecalhoSlots->setText(kPosicao, Texto("POSICAO"));
  cabecalhoSlots->setText(kNomeSlot, Texto("NOME"));
  cabecalhoSlots->setText(kModeloSlot, Texto("MODELO"));
  openDialog->setWindowTitle(Texto("ABRIR"));
  openDialog->setNameFilters(FiltroQt(Texto("FILTRO_RECEITA")));
}

void TfrmNexilo::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Spontaneous show events come from the window system, as when a minimised window is restored.
  // With mostrado this makes FormShow run once, so its connection is not doubled.
  if (mostrado || event->spontaneous()) return;
  mostrado = true;
  FormShow();
}

void TfrmNexilo::FormShow() {
  if (UdmNexilo && UdmNexilo->dispositivo) {
    // Hooked before timerVexo starts, so that an error in the first read already reaches this
    // window.
    UdmNexilo->dispositivo->GetComUSB()->OnErrorMsg =
        [this](QObject* s, const QString& k, platform::MessageKind t) { TrataErroUSB(s, k, t); };
    UdmNexilo->dispositivo->GetComUSB()->OnReadWait = [this] { TomaFechamentoNaLeitura(*this); };
  }
  CarregaReceitas();
  AtualizaBotoes();
  // The frame is known now where the platform tells it at once.
  AjustaMinimo();
  TrazParaATela(*this);
  // The native window exists by the time of the show event. Another screen may be smaller, so the
  // minimum size is worked out again on each change.
  if (windowHandle()) connect(windowHandle(), &QWindow::screenChanged, this, [this] { AjustaMinimo(); });
  // Fires from the event loop after its interval, so the recipes are loaded before the device is
  // read.
  timerVexo->start();
  lblInfoExportar->hide();
  lblInfoImportar->hide();
  lblInfo->hide();
  if (dmGlobal) dmGlobal->bsSkinData->SetCompressedStoredSkin(dmGlobal->storedSkinNxeiloEditor);
  exibido = true;
}

// The program ends with this window: the work on the device under way ends
// at once (the close may come during a read) and none follows.
void TfrmNexilo::closeEvent(QCloseEvent* event) {
  // Written first, while the window still has the place and state to be stored.
  FormClose();
  QMainWindow::closeEvent(event);
  // A close that was refused leaves the window in use, so the USB work must go on.
  if (event->isAccepted() && UdmNexilo && UdmNexilo->dispositivo) Dispositivo().GetComUSB()->Encerra();
}

void TfrmNexilo::FormClose() {
  GravaPosicao();
}

void TfrmNexilo::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

// Two halves side by side; the device panel above the transfer panel.
void TfrmNexilo::FormResize() {
  bsSkinToolBar1->setGeometry(0, 0, width(), kAlturaBarra);
  // The resize sends another resize event, and that one places the panels at the new width.
  if (width() < minimumWidth()) {
    resize(minimumWidth(), height());
  } else {
    // At a width of 900 each half is 425: the left panel covers 10 to 435 and the right ones 455
    // to 880, with 20 between them and 20 at the right edge.
    const int metade = (width() - 50) / 2;
    PoeHorizontal(grupReceitas, kMargem, metade);
    PoeHorizontal(gbNexilo, metade + 30, metade);
    PoeHorizontal(plnTransferCenter, metade + 30, metade);
  }
  if (height() < minimumHeight()) {
    resize(width(), minimumHeight());
  } else {
    const int base = height() - kMargemInferior;
    PoeVertical(grupReceitas, kTopoPaineis, base - kTopoPaineis);
    const int direita = base - kTopoPaineis - kEntrePaineis;
    // At a height of 600, base is 547 and direita 463: the transfer panel gets 463 - 230 = 233 and
    // the device panel keeps 230. At 700 the transfer panel reaches its full 300 and the device
    // panel grows to 263.
    const int transferencia = std::min(kAlturaTransferencia, std::max(0, direita - kAlturaMinimaNexilo));
    PoeVertical(gbNexilo, kTopoPaineis, direita - transferencia);
    PoeVertical(plnTransferCenter, base - transferencia, transferencia);
  }
  // Has to follow the placing above, since it reads the size plnTransferCenter has just been
  // given.
  PoeTransferencia(std::min(kLarguraTransferencia, plnTransferCenter->width()), plnTransferCenter->height());
  plnTransfer->move((plnTransferCenter->width() - plnTransfer->width()) / 2, 0);
}

// The placement is applied before the window first appears: a position given
// then is that of the frame, as GravaPosicao writes it, so that the window
// comes back exactly where it was.
void TfrmNexilo::setVisible(bool visible) {
  if (visible && !colocada) {
    // Raised once, so hiding and showing the window later keeps the place the user gave it.
    colocada = true;
    LePosicao();
  }
  QMainWindow::setVisible(visible);
}

// Height, Width, Top, Left, then the window state, each defaulting to what
// the window has; a stored place stays as long as its title bar shows, one
// that no screen shows comes back onto one, and the minimum size never
// exceeds the screen.
void TfrmNexilo::LePosicao() {
  // Top and Left may rightly be 0 or negative, as on a screen to the left of the main one, so
  // absence needs a value that no position takes.
  constexpr int kSem = std::numeric_limits<int>::min();
  const auto guardado = [this](const char* chave) {
    const int valor = ini_->ReadIntegerDef(kSecao, chave, kSem);
    return valor != kSem ? std::optional<int>(valor) : std::nullopt;
  };
  const int altura = ini_->ReadIntegerDef(kSecao, "Height", height());
  const int largura = ini_->ReadIntegerDef(kSecao, "Width", width());
  const std::optional<int> topo = guardado("Top");
  const std::optional<int> esquerda = guardado("Left");
  // Once before, so that a minimum too large for the screen does not hold back the stored size,
  // and once after, since the window may now stand on another screen.
  AjustaMinimo();
  ColocaGuardada(*this, esquerda, topo, QSize(largura, altura));
  AjustaMinimo();
  const int atual = isMaximized() ? kMaximizada : isMinimized() ? kMinimizada : kNormal;
  const int estado = ini_->ReadIntegerDef(kSecao, "WindowState", atual);
  // Set after place and size, which remain the normal geometry the window returns to when it is
  // restored. Adding the flag keeps the other state bits.
  if (estado == kMaximizada) setWindowState(windowState() | Qt::WindowMaximized);
  if (estado == kMinimizada) setWindowState(windowState() | Qt::WindowMinimized);
}

void TfrmNexilo::AjustaMinimo() {
  setMinimumSize(MinimoNaTela(*this, QSize(kLarguraMinima, kAlturaMinima)));
}

// While maximised only the state is written.
void TfrmNexilo::GravaPosicao() {
  const int estado = isMaximized() ? kMaximizada : isMinimized() ? kMinimizada : kNormal;
  ini_->WriteInteger(kSecao, "WindowState", estado);
  // A maximised window's size is that of the screen; writing it would lose the normal size stored
  // earlier.
  if (estado == kMaximizada) return;
  ini_->WriteInteger(kSecao, "Height", height());
  ini_->WriteInteger(kSecao, "Width", width());
  // Top and Left are those of the frame, while height() and width() leave the frame out; LePosicao
  // hands the four back in the same sense.
  ini_->WriteInteger(kSecao, "Top", MolduraEm(*this).y());
  ini_->WriteInteger(kSecao, "Left", MolduraEm(*this).x());
}

void TfrmNexilo::FormKeyDown(int key, Qt::KeyboardModifiers shift) {
  // Needs Ctrl and Shift together with F12. Showing the two controls again does no harm when the
  // key passes here several times.
  if (key != Qt::Key_F12 || !(shift & Qt::ControlModifier) || !(shift & Qt::ShiftModifier)) return;
  btnLimpar->show();
  lblMem->show();
}

void TfrmNexilo::bsSkinToolBar1MouseDown(const QPoint& posicao) {
  arrastoX = posicao.x();
  arrastoY = posicao.y();
}

void TfrmNexilo::bsSkinToolBar1MouseMove(const QPoint& posicao, Qt::MouseButtons botoes) {
  if (!(botoes & Qt::LeftButton)) return;
  // Pressed at (100, 20) and dragged to (130, 25), the window moves by 30 and 5. The bar moves
  // along, so the pointer is over (100, 20) again and the point stored at the press stays valid
  // for the whole drag.
  move(x() + posicao.x() - arrastoX, y() + posicao.y() - arrastoY);
}

bool TfrmNexilo::eventFilter(QObject* objeto, QEvent* evento) {
  const QEvent::Type tipo = evento->type();
  if (objeto == bsSkinToolBar1 && (tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseMove)) {
    auto* mouse = static_cast<QMouseEvent*>(evento);
    if (tipo == QEvent::MouseButtonPress)
      bsSkinToolBar1MouseDown(mouse->position().toPoint());
    else
      bsSkinToolBar1MouseMove(mouse->position().toPoint(), mouse->buttons());
    return false;
  }
  if ((objeto == btnImportar || objeto == btnExportar) && (tipo == QEvent::Enter || tipo == QEvent::Leave)) {
    static_cast<QToolButton*>(objeto)->setIcon(
        DesenhaBotaoTransferencia(objeto == btnImportar, tipo == QEvent::Enter));
    return false;
  }
  // True keeps a key that was acted on from reaching the list, which would handle it as well.
  if (tipo == QEvent::KeyPress && TeclaDeAcao(objeto, *static_cast<QKeyEvent*>(evento))) return true;
  const bool pcs = objeto == gridReceitas->viewport();
  const bool listaSlots = objeto == lvwReceitas->viewport();
  if ((pcs || listaSlots) && tipo == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(evento);
    if (mouse->button() != Qt::LeftButton) return false;
    const QPoint p = mouse->position().toPoint();
    // The press has already moved the selection when the release comes, so the click handlers find
    // the new row selected.
    Executa([this, pcs, p] { pcs ? gridReceitasClick(p) : lvwReceitasClick(p); });
    return false;
  }
  // Qt sends press, release, double click, release: the click handler runs both before and after
  // the double click's.
  if ((pcs || listaSlots) && tipo == QEvent::MouseButtonDblClick) {
    Executa([this, pcs] { pcs ? gridReceitasDblClick() : lvwReceitasDblClick(); });
    return false;
  }
  // When FocusOut arrives, QApplication::focusWidget() already names the control gaining the
  // focus, which is how a Tab to the list's transfer button is told from a real exit.
  if ((objeto == gridReceitas || objeto == lvwReceitas) && tipo == QEvent::FocusOut) {
    // Message boxes and the window losing the focus are no exit of the list.
    const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
    if (ocupado || motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason) return false;
    // Tab on to the list's own transfer button keeps what the list offers.
    if (QApplication::focusWidget() == (objeto == gridReceitas ? btnExportar : btnImportar)) return false;
    objeto == gridReceitas ? gridReceitasExit() : lvwReceitasExit();
  }
  return false;
}

// In the PC list Enter edits the selected recipe and Delete deletes it, after
// the same question as its icon. Enter on a button is every window's
// (EnterNosBotoes).
bool TfrmNexilo::TeclaDeAcao(QObject* objeto, const QKeyEvent& tecla) {
  // The keypad modifier is not among these, so Enter on the numeric keypad works like Return.
  if (tecla.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) return false;
  const bool enter = tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter;
  if (objeto != gridReceitas) return false;
  if (enter) {
    Executa([this] { gridReceitasDblClick(); });
    // Taken even when Executa drops the action, so that Enter does not fall through to the list
    // while ocupado is set.
    return true;
  }
  if (tecla.key() == Qt::Key_Delete) {
    Executa([this] {
      QTreeWidgetItem* linha = Selecionada(gridReceitas);
      // Nothing may be selected, and a row with an empty kVersaoCodigo column is left alone.
      if (linha && !linha->text(kVersaoCodigo).isEmpty()) ApagaReceitaPC(*linha);
    });
    return true;
  }
  return false;
}
