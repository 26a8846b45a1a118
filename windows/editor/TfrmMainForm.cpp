#include "windows/editor/TfrmMainForm.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "catalogue/Modelos.h"
#include "catalogue/TGrupo.h"
#include "frame/SkinData.h"
#include "frame/TdmGlobal.h"
#include "grid/OptionBox.h"
#include "grid/ParameterGridView.h"
#include "grid/StringGridModel.h"
#include "windows/placement/Colocacao.h"
#include "windows/CresceComTexto.h"
#include "windows/IdiomaGlobal.h"
#include "windows/PrimeiroPlano.h"
#include "windows/editor/TSelectModelo.h"
#include "windows/keys/EnterNosBotoes.h"
#include "windows/keys/TeclasDeOutraJanela.h"
#include "windows/editor/TextosEditor.h"
#include "windows/MainWindowAndEditor.h"
#include "windows/NomeEmBranco.h"
#include "windows/UdmNexilo.h"

TfrmMainForm* frmMainForm = nullptr;
int TfrmMainForm::modoAtual = 0;

namespace {

constexpr const char* kSecao = "Main";
constexpr int kAlturaBarra = 25;
constexpr int kAlturaPainel = 75;
constexpr int kLarguraCliente = 684;
constexpr int kAlturaCliente = 511;


QToolButton* Botao(QWidget* pai, const char* nome, QStyle::StandardPixmap figura) {
  auto* botao = new QToolButton(pai);
  botao->setObjectName(nome);
  botao->setIcon(pai->style()->standardIcon(figura));
  botao->setIconSize(QSize(16, 16));
  botao->setAutoRaise(true);
  botao->setFocusPolicy(Qt::TabFocus);  // reached by Tab; a click leaves the focus where it is
  return botao;
}

QFrame* Divisoria(QWidget* pai, const char* nome = "") {
  auto* linha = new QFrame(pai);
  linha->setObjectName(nome);
  linha->setFrameShape(QFrame::VLine);
  linha->setFrameShadow(QFrame::Sunken);
  return linha;
}

// The model chooser's confirmation goes to the editor window of the moment.
void LigaEscolhaDeModelo() {
  if (SelectModelo == nullptr) return;
  SelectModelo->SelecionaModelo = [](const QString& nome) {
    if (frmMainForm != nullptr && frmMainForm->SelecionaModelo(nome)) frmMainForm->nomeModeloEscolhido = nome;
  };
}

// Hands the wheel events of one widget to a handler before the widget sees them.
class FiltroRoda : public QObject {
 public:
  FiltroRoda(QWidget* alvo, std::function<void(QWheelEvent&)> aoGirar)
      : QObject(alvo), aoGirar_(std::move(aoGirar)) {
    alvo->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == QEvent::Wheel) aoGirar_(static_cast<QWheelEvent&>(*evento));
    return false;
  }

 private:
  std::function<void(QWheelEvent&)> aoGirar_;
};

bool Dentro(const QObject* objeto, const QWidget* janela) {
  const auto* w = qobject_cast<const QWidget*>(objeto);
  return w != nullptr && w->window() == janela;
}

}  // namespace

TfrmMainForm::TfrmMainForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint),
      imagem(std::make_unique<ImagemReceita>()),
      rotuloTipo(new LabelState(this)),
      grade_(std::make_unique<StringGridModel>()) {
  setObjectName("frmMainForm");
  setModal(true);
  for (auto& caixa : caixasOpcao) caixa = new OptionBox(this);
  controles =
      std::make_unique<ManipulaControles>(imagem.get(), grade_.get(), caixasOpcao, &grupos, Catalogo());
  controles->aoMudarOpcao = [this] { cmbTipoClick(); };
  controles->antesDeEscolherOpcao = [this] { return DescartaValoresDaGrade(); };
  CriaControles();
  OrdemDeTab();
  TdmGlobal::AjustaDpiForm(this);
  TdmGlobal::AjustaDpiGrid(ConfigPainel);
  CresceComTexto(*this, minimumSize());
  idioma = std::make_unique<Language>(kTextosEditor, kNumTextosEditor, IdiomaGlobal());
  Traduz();
  LigaAcoes();
  qApp->installEventFilter(this);
  EnterNosBotoes();
  FiltraTeclasDeOutraJanela();
  frmMainForm = this;
}

TfrmMainForm::~TfrmMainForm() {
  qApp->removeEventFilter(this);
  // The widgets go before the grid, the controller and the boxes they show.
  delete visao;
  delete Panel2;
  controles->LimpaGrupos();
  if (frmMainForm == this) frmMainForm = nullptr;
}

const Modelos& TfrmMainForm::Catalogo() const {
  return *UdmNexilo->modelos;
}

Modelos& TfrmMainForm::Catalogo() {
  return *UdmNexilo->modelos;
}

void TfrmMainForm::CriaControles() {
  setMinimumSize(kLarguraMinima, kAlturaMinima);
  resize(std::max(kLarguraCliente, kLarguraMinima), std::max(kAlturaCliente, kAlturaMinima));

  visao = new ParameterGridView(*controles, *rotuloTipo, this);
  visao->setObjectName("visaoGrade");
  ConfigPainel = visao->Tabela();
  ConfigPainel->setObjectName("ConfigPainel");
  ConfigPainel->setSelectionMode(QAbstractItemView::ContiguousSelection);
  edValor = visao->Valor();
  edValor->setObjectName("edValor");
  lblTipo = visao->Rotulo();
  lblTipo->setObjectName("lblTipo");
  for (int k = 0; k < ManipulaControles::kCaixas; ++k) {
    combosOpcao[static_cast<std::size_t>(k)] = visao->Caixa(k);
    combosOpcao[static_cast<std::size_t>(k)]->setObjectName(QStringLiteral("combosOpcao%1").arg(k));
  }

  ToolBar1 = CriaBarra();
  Panel2 = CriaPainel();
  auto* coluna = new QVBoxLayout(this);
  coluna->setContentsMargins(0, 0, 0, 0);
  coluna->setSpacing(0);
  coluna->addWidget(ToolBar1);
  coluna->addWidget(Panel2);
  coluna->addWidget(visao, 1);
  visao->layout()->setContentsMargins(0, 0, 0, 0);
}

void TfrmMainForm::OrdemDeTab() {
  std::vector<QWidget*> ordem{edReceita, txtModelo};
  ordem.insert(ordem.end(), combosOpcao.begin(), combosOpcao.end());
  ordem.insert(ordem.end(), {edValor, ConfigPainel, btnSalvar, btnDesfazer, btnImprimir, btnCopy, btnSelect,
                             btnSetMin, btnSetMax});
  for (std::size_t i = 1; i < ordem.size(); ++i) setTabOrder(ordem[i - 1], ordem[i]);
}

QFrame* TfrmMainForm::CriaBarra() {
  auto* barra = new QFrame(this);
  barra->setObjectName("ToolBar1");
  barra->setFrameShape(QFrame::StyledPanel);
  barra->setFixedHeight(kAlturaBarra + 4);
  btnSalvar = Botao(barra, "btnSalvar", QStyle::SP_DialogSaveButton);
  btnDesfazer = Botao(barra, "btnDesfazer", QStyle::SP_DialogCancelButton);
  btnImprimir = Botao(barra, "btnImprimir", QStyle::SP_FileDialogDetailedView);
  btnCopy = Botao(barra, "btnCopy", QStyle::SP_FileDialogContentsView);
  btnSelect = Botao(barra, "btnSelect", QStyle::SP_FileDialogListView);
  separatorSetMaxMin = Divisoria(barra, "separatorSetMaxMin");
  btnSetMin = Botao(barra, "btnSetMin", QStyle::SP_ArrowDown);
  btnSetMin->setToolTip(QString::fromUtf8("Todos os valores no mínimo"));
  btnSetMax = Botao(barra, "btnSetMax", QStyle::SP_ArrowUp);
  btnSetMax->setToolTip(QString::fromUtf8("Todos os valores no máximo"));
  auto* linha = new QHBoxLayout(barra);
  linha->setContentsMargins(2, 0, 2, 0);
  linha->setSpacing(1);
  linha->addWidget(btnSalvar);
  linha->addWidget(btnDesfazer);
  linha->addWidget(Divisoria(barra));
  linha->addWidget(btnImprimir);
  linha->addWidget(Divisoria(barra, "bsSkinBevel1"));
  linha->addWidget(btnCopy);
  linha->addWidget(btnSelect);
  linha->addWidget(separatorSetMaxMin);
  linha->addWidget(btnSetMin);
  linha->addWidget(btnSetMax);
  linha->addStretch();
  for (QWidget* w : std::initializer_list<QWidget*>{separatorSetMaxMin, btnSetMin, btnSetMax}) w->hide();
  return barra;
}

QFrame* TfrmMainForm::CriaPainel() {
  auto* painel = new QFrame(this);
  painel->setObjectName("Panel2");
  painel->setFixedHeight(kAlturaPainel);
  lblReceitas = new QLabel(painel);
  lblReceitas->setObjectName("lblReceitas");
  edReceita = new QLineEdit(painel);
  edReceita->setObjectName("edReceita");
  edReceita->setMaxLength(kTamanhoNome);
  Label = new QLabel(painel);
  Label->setObjectName("Label");
  txtModelo = new QLineEdit(painel);
  txtModelo->setObjectName("txtModelo");
  txtModeloBotao =
      txtModelo->addAction(style()->standardIcon(QStyle::SP_FileDialogStart), QLineEdit::TrailingPosition);
  txtModeloBotao->setObjectName("txtModeloBotao");
  LarguraDoTexto(*txtModelo);
  Label2 = new QLabel(painel);
  Label2->setObjectName("Label2");

  auto* opcoes = new QHBoxLayout;
  for (QComboBox* combo : combosOpcao) opcoes->addWidget(combo);
  opcoes->addStretch();
  auto* grade = new QGridLayout(painel);
  grade->setContentsMargins(8, 4, 8, 4);
  grade->addWidget(lblReceitas, 0, 0);
  grade->addWidget(edReceita, 1, 0);
  grade->addWidget(Label, 0, 1);
  grade->addWidget(txtModelo, 1, 1);
  grade->addWidget(lblTipo, 0, 2);
  grade->addLayout(opcoes, 1, 2);
  grade->addWidget(Label2, 0, 3);
  grade->addWidget(edValor, 1, 3);
  grade->setColumnStretch(0, 3);
  grade->setColumnStretch(1, 2);
  grade->setColumnStretch(2, 3);
  grade->setColumnStretch(3, 1);
  grade->setRowStretch(2, 1);
  lblTipo->hide();
  return painel;
}

void TfrmMainForm::LigaAcoes() {
  struct Acao {
    QAction*& acao;
    const char* nome;
    QKeySequence tecla;
    void (TfrmMainForm::*executa)();
    QToolButton* botao;
  };
  const Acao acoes[] = {
      {actionSave, "actionSave", QKeySequence(Qt::CTRL | Qt::Key_S), &TfrmMainForm::actionSaveExecute,
       btnSalvar},
      {actionClose, "actionClose", QKeySequence(Qt::Key_Escape), &TfrmMainForm::actionCloseExecute,
       btnDesfazer},
      {actionCopy, "actionCopy", QKeySequence(Qt::CTRL | Qt::Key_C), &TfrmMainForm::actionCopyExecute,
       btnCopy},
      {actionSelectAll, "actionSelectAll", QKeySequence(Qt::CTRL | Qt::Key_A),
       &TfrmMainForm::actionSelectAllExecute, btnSelect},
      {actionPrint, "actionPrint", QKeySequence(Qt::CTRL | Qt::Key_P), &TfrmMainForm::actionPrintExecute,
       btnImprimir},
  };
  for (const Acao& a : acoes) {
    a.acao = new QAction(this);
    a.acao->setObjectName(a.nome);
    a.acao->setShortcut(a.tecla);
    a.acao->setShortcutContext(Qt::WindowShortcut);
    addAction(a.acao);
    const auto executa = a.executa;
    connect(a.acao, &QAction::triggered, this,
            [this, executa] { TdmGlobal::NaBorda([&] { (this->*executa)(); }); });
    // The button's state is its own: a disabled button leaves its shortcut working.
    QAction* acao = a.acao;
    connect(a.botao, &QToolButton::clicked, acao, &QAction::trigger);
  }
  connect(btnSetMin, &QToolButton::clicked, this, [this] { TdmGlobal::NaBorda([&] { btnSetMinClick(); }); });
  connect(btnSetMax, &QToolButton::clicked, this, [this] { TdmGlobal::NaBorda([&] { btnSetMaxClick(); }); });
  connect(txtModeloBotao, &QAction::triggered, this,
          [this] { TdmGlobal::NaBorda([&] { txtModeloRightButtonClick(); }); });
  connect(grade_.get(), &StringGridModel::rowChanged, this,
          [this](int linha) { TdmGlobal::NaBorda([&] { ConfigPainelSelectCell(linha); }); });
  connect(ConfigPainel->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    int topo = grade_->RowCount();
    int base = 0;
    for (const QModelIndex& i : ConfigPainel->selectionModel()->selectedRows()) {
      topo = std::min(topo, i.row());
      base = std::max(base, i.row());
    }
    if (base < topo) topo = base = grade_->Row();
    selecao = {topo, base, 0, StringGridModel::kColunas - 1};
  });
  // A click on the row already selected goes on to the value box as well.
  connect(ConfigPainel, &QTableView::clicked, this, [this](const QModelIndex& celula) {
    if (celula.row() == grade_->Row()) TdmGlobal::NaBorda([&] { ConfigPainelSelectCell(celula.row()); });
  });
  new FiltroRoda(ConfigPainel->viewport(),
                 [this](QWheelEvent& roda) { Roda(ConfigPainel->viewport(), roda); });
}

// The grid's wheel turns are counted before the grid scrolls; a turn over any
// other control that leaves it reaches the window itself.
void TfrmMainForm::wheelEvent(QWheelEvent* event) {
  Roda(this, *event);
  event->ignore();
}

void TfrmMainForm::Roda(QWidget* receptor, QWheelEvent& roda) {
  if (PrimeiraVez(receptor, roda)) TdmGlobal::NaBorda([&] { FormMouseWheel(roda.angleDelta().y()); });
}

void TfrmMainForm::Traduz() {
  idioma->Translate(this);
  // The label names the box under it, whatever the mode: the name of one recipe.
  lblReceitas->setText(Texto("NOME"));
  setWindowTitle(Texto("FRM_CAPTION"));
  visao->SetTitulo(windowTitle());
  btnSalvar->setToolTip(Texto("BTN_SALVAR_HINT"));
  btnDesfazer->setToolTip(Texto("BTN_DESFAZER_HINT"));
  btnImprimir->setToolTip(Texto("BTN_IMPRIMIR_HINT"));
  btnCopy->setToolTip(Texto("BTN_COPIAR_HINT"));
  btnSelect->setToolTip(Texto("BTN_TODOS_HINT"));
}

QString TfrmMainForm::Texto(const char* chave) const {
  return idioma->Lookup(QString::fromUtf8(chave));
}

void TfrmMainForm::Aviso(const QString& texto, platform::MessageKind kind) const {
  TdmGlobal::Mensagem(texto, windowTitle(), kind);
}

int TfrmMainForm::CodigoModelo() const {
  return Catalogo().Linha(indiceModelo).codigo;
}

// --- Entry points ---

void TfrmMainForm::SetModo(int modo) {
  modoPendente = modo;
}

void TfrmMainForm::EditaReceita(const Receita& receita) {
  receitaAtual = receita;
  SetModo(kModoGravada);
}

void TfrmMainForm::PreparaRecepcao(const Receita& receita, const ImagemReceita* origem) {
  receitaAtual.nome = receita.nome;
  receitaAtual.modelo = receita.modelo;
  receitaAtual.versao = receita.versao;
  origemRecepcao = origem;
  SetModo(kModoRecebida);
}

void TfrmMainForm::ExibeReceita(const Receita& receita) {
  indiceModelo = GetIndiceModelo(receita.modelo);
  txtModelo->setText(Catalogo().Linha(indiceModelo).nome);
  edReceita->setText(receita.nome);
  edReceita->setCursorPosition(0);  // a long name shows its start
  AplicaModo(kModoGravada);
}

bool TfrmMainForm::CarregaReceita(const Receita& receita) {
  OpcoesModelo opcoes;
  if (!Catalogo().CarregaReceita(opcoes, *imagem, receita)) return false;
  controles->MontaGrid(receita.modelo, Catalogo().GetIndice(receita.modelo));
  controles->MostraOpcoes(false, ManipulaControles::kCaixas, *rotuloTipo, opcoes);
  PreencheGrid(receita.modelo);
  return true;
}

void TfrmMainForm::CarregaReceitaRecebida(const Receita& receita) {
  edReceita->setText(receita.nome);
  const ImagemReceita* origem = std::exchange(origemRecepcao, nullptr);
  if (origem == nullptr && frmNexilo != nullptr) origem = frmNexilo->GetImagemReceita();
  if (origem != nullptr) *imagem = *origem;
  txtModelo->setText(GetNomeModelo(receita.modelo));
  SetIndiceModelo(receita.modelo);
  OpcoesModelo opcoes;
  Catalogo().GetOpcoes(receita.modelo, opcoes);
  Catalogo().LeOpcoes(opcoes, *imagem, receita);
  controles->MostraOpcoes(false, ManipulaControles::kCaixas, *rotuloTipo, opcoes);
  controles->MontaGrid(receita.modelo, Catalogo().GetIndice(receita.modelo));
  PreencheGrid(receita.modelo);
}

// --- Catalogue lookups ---

QString TfrmMainForm::GetNomeModelo(int modelo) const {
  return Catalogo().GetNome(modelo);
}

int TfrmMainForm::GetIndiceModelo(int modelo) const {
  return Catalogo().GetIndice(modelo);
}

void TfrmMainForm::SetIndiceModelo(int modelo) {
  const int linha = GetIndiceModelo(modelo);
  if (linha >= 0) indiceModelo = linha;
}

int TfrmMainForm::LinhaDoModelo(const QString& nome) const {
  for (int linha = 0; linha < Modelos::kLinhas; ++linha) {
    const QString l = Catalogo().Linha(linha).nome;
    if (!l.isEmpty() && l == nome) return linha;
  }
  return -1;
}

// The model chosen again rebuilds with defaults: what was edited goes only
// when the technician says so. The typed name stays with any model.
bool TfrmMainForm::SelecionaModelo(const QString& nome) {
  const int linha = LinhaDoModelo(nome);
  if (linha < 0) return true;
  if (isVisible() && GradeOuValorAlterado() && !ConfirmaDescarte()) return false;
  MontaModelo(linha);
  return true;
}

void TfrmMainForm::MontaModelo(int linha) {
  if (linha < 0) return;
  const Modelos& modelos = Catalogo();
  const LinhaCatalogo l = modelos.Linha(linha);
  indiceModelo = linha;
  txtModelo->setText(l.nome);
  visao->SetModelo(l.codigo);
  controles->MontaGrid(l.codigo, linha);
  OpcoesModelo opcoes;
  modelos.GetOpcoes(l.codigo, opcoes);
  controles->MostraOpcoes(true, ManipulaControles::kCaixas, *rotuloTipo, opcoes);
  // The value box's text was meant for a row of the grid that is gone.
  edValor->clear();
  valoresMostrados = EstadoDosValores();  // another model's defaults: nothing edited yet
  valoresDaGrade = ValoresDaGrade();
}

Funcao* TfrmMainForm::GetFuncaoLinha(int r) const {
  return controles->FuncaoDaLinha(r);
}

// --- Modes and showing ---

void TfrmMainForm::AplicaModo(int modo) {
  modoAtual = modo;
  if (modo < kModoNovo || modo > kModoRecebida) return;
  for (QWidget* w : std::initializer_list<QWidget*>{btnSalvar, btnDesfazer, btnSetMin, btnSetMax, edValor})
    w->setEnabled(true);
  const bool novo = modo == kModoNovo;
  controles->TravaOpcoes(!novo);
  edReceita->setReadOnly(modo == kModoGravada);
  txtModelo->setEnabled(novo);
  txtModeloBotao->setEnabled(novo);
  btnImprimir->setEnabled(!novo);
  lblReceitas->setText(Texto("NOME"));
  if (novo) {
    // Through the label's state, so that the next showing of the boxes shows it again.
    rotuloTipo->SetVisivel(false);
  }
}

void TfrmMainForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) TdmGlobal::NaBorda([&] { FormShow(); });
}

void TfrmMainForm::FormShow() {
  AplicaModo(modoPendente);
  gradeDaReceita = true;
  switch (modoPendente) {
    case kModoNovo:
      IniciaNovaReceita();
      break;
    case kModoGravada:
      if (receitaAtual.id > 0) {
        ExibeReceita(receitaAtual);
        gradeDaReceita = CarregaReceita(receitaAtual);
        btnSalvar->setEnabled(gradeDaReceita);
      }
      break;
    case kModoRecebida:
      CarregaReceitaRecebida(receitaAtual);
      // The name is what the technician must give a received recipe.
      edReceita->setFocus();
      break;
    default:
      break;
  }
  modoPendente = 0;
  contadorRoda = 0;
  visao->SetModelo(CodigoModelo());
  controles->LimpaReceita(CodigoModelo());
  nomeMostrado = edReceita->text();
  valoresMostrados = EstadoDosValores();
  valoresDaGrade = ValoresDaGrade();
}

QStringList TfrmMainForm::ValoresDaGrade() const {
  QStringList valores;
  for (int linha = 1; linha < grade_->RowCount(); ++linha)
    valores << grade_->Cell(StringGridModel::kColunaValor, linha);
  return valores;
}

// The option selections and the value column: what a save would store.
QStringList TfrmMainForm::EstadoDosValores() const {
  QStringList estado;
  for (const QComboBox* caixa : combosOpcao) estado << QString::number(caixa->currentIndex());
  return estado + ValoresDaGrade();
}

bool TfrmMainForm::GradeAlterada() const {
  return EstadoDosValores() != valoresMostrados;
}

// A value typed and not confirmed is lost with the grid as much as one
// confirmed.
bool TfrmMainForm::GradeOuValorAlterado() const {
  return GradeAlterada() || visao->ValorPendente();
}

// The name typed counts as much as a value: a close would lose it as well.
bool TfrmMainForm::ValoresAlterados() const {
  if (!isVisible()) return false;
  return GradeOuValorAlterado() || (!edReceita->isReadOnly() && edReceita->text() != nomeMostrado);
}

bool TfrmMainForm::ConfirmaDescarte() const {
  return TdmGlobal::Mensagem(Texto("MSG_DESCARTAR_ALTERACOES"), windowTitle(), platform::MessageKind::Confirmation,
                             platform::Ok | platform::Cancel) == platform::Ok;
}

// Every close but the save's comes here: edited values go only when the user says so.
void TfrmMainForm::reject() {
  if (ValoresAlterados() && !ConfirmaDescarte()) return;
  QDialog::reject();
}

// Another option builds the grid again with the defaults: values edited since
// the last build, and one typed and not confirmed, go only when the user says so.
bool TfrmMainForm::DescartaValoresDaGrade() const {
  return !isVisible() || (ValoresDaGrade() == valoresDaGrade && !visao->ValorPendente()) || ConfirmaDescarte();
}

void TfrmMainForm::IniciaNovaReceita() {
  controles->MontaGrid(CodigoModelo(), indiceModelo);
  OpcoesModelo opcoes;
  Catalogo().GetOpcoes(CodigoModelo(), opcoes);
  controles->MostraOpcoes(true, ManipulaControles::kCaixas, *rotuloTipo, opcoes);
  AplicaModo(kModoNovo);
  edReceita->clear();
  txtModelo->clear();
  LimpaGrid();
  // The window is being shown: nothing of it was edited yet.
  MontaModelo(LinhaDoModelo(nomeModeloEscolhido));
  edReceita->setFocus();
}

void TfrmMainForm::LimpaGrid() {
  StringGridModel::Lote lote(*grade_);
  grade_->SetRowCount(2);
  for (int linha = 0; linha < 2; ++linha) {
    for (int coluna = 0; coluna < StringGridModel::kColunas; ++coluna) grade_->SetCell(coluna, linha, {});
  }
}

void TfrmMainForm::PreencheGrid(int modelo) {
  visao->SetModelo(modelo);
  const bool mudou = grade_->Row() != 1;
  grade_->SetRow(1);
  selecao = {1, 1, 0, StringGridModel::kColunas - 1};
  controles->CarregaValores(modelo);
  controles->AjustaLimites(modelo);
  if (!mudou) ConfigPainelSelectCell(1);
}

// The placement is applied before the window appears, so that its position
// is that of the frame, as FormClose writes it.
void TfrmMainForm::setVisible(bool visible) {
  if (visible && !isVisible()) LePosicao();
  QDialog::setVisible(visible);
}

void TfrmMainForm::LePosicao() {
  if (frmNexilo != nullptr && frmNexilo->ini() != nullptr) LeColocacao(*frmNexilo->ini(), kSecao, *this);
}

void TfrmMainForm::FormClose() {
  if (frmNexilo != nullptr && frmNexilo->ini() != nullptr) GravaColocacao(*frmNexilo->ini(), kSecao, *this);
}

void TfrmMainForm::done(int resultado) {
  TdmGlobal::NaBorda([&] { FormClose(); });
  QDialog::done(resultado);
}

// A window the main window has not shown stays hidden; a maximised one keeps
// its size.
void TfrmMainForm::Restaura() {
  if (isVisible() && isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  TrazAplicacaoFrente();
}

// --- Rows, keys and the wheel ---

void TfrmMainForm::ConfigPainelSelectCell(int linha) {
  if (linha <= 0) return;
  if (const Funcao* funcao = GetFuncaoLinha(linha - 1)) tipoValidacao = funcao->TipoValidacao();
  edValor->clear();
  if (edValor->isEnabled() && isVisible()) edValor->setFocus();
}

// A value typed and not confirmed goes in before the row changes, or keeps it.
void TfrmMainForm::SelecionaLinha(int linha) {
  if (linha < 1 || linha >= grade_->RowCount()) return;
  if (linha != grade_->Row() && !ConfirmaValorDigitado()) return;
  grade_->SetRow(linha);
  ConfigPainel->selectionModel()->select(grade_->index(linha, 0),
                                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TfrmMainForm::edValorKeyDown(QKeyEvent& evento) {
  const int linha = LinhaDaTecla(evento);
  if (linha > 0) SelecionaLinha(linha);
}

// The grid's row that a key of the value box moves to, as the grid's own keys
// would: Up and Down one row, PageUp and PageDown a page, Ctrl+Home and
// Ctrl+End the first and last. -1 where the key would leave the grid, 0 for a
// key that is no move.
int TfrmMainForm::LinhaDaTecla(const QKeyEvent& tecla) const {
  const Qt::KeyboardModifiers modificadores = tecla.modifiers() & ~Qt::KeypadModifier;
  const int linha = grade_->Row();
  const int ultima = grade_->RowCount() - 1;
  const auto dentro = [ultima](int alvo) { return alvo >= 1 && alvo <= ultima ? alvo : -1; };
  if (modificadores == Qt::ControlModifier) {
    if (tecla.key() == Qt::Key_Home) return dentro(1);
    if (tecla.key() == Qt::Key_End) return dentro(ultima);
    return 0;
  }
  if (modificadores != Qt::NoModifier) return 0;
  const int altura = std::max(1, ConfigPainel->rowHeight(std::clamp(linha, 1, std::max(ultima, 1))));
  const int pagina = std::max(1, ConfigPainel->viewport()->height() / altura - 1);
  switch (tecla.key()) {
    case Qt::Key_Up:
      return dentro(linha - 1);
    case Qt::Key_Down:
      return dentro(linha + 1);
    case Qt::Key_PageUp:
      return dentro(std::max(1, linha - pagina));
    case Qt::Key_PageDown:
      return dentro(std::min(ultima, linha + pagina));
    default:
      return 0;
  }
}

void TfrmMainForm::FormKeyDown(int key, Qt::KeyboardModifiers shift) {
  const auto ambos = Qt::ControlModifier | Qt::ShiftModifier;
  if (key != Qt::Key_F12 || (shift & ambos) != ambos) return;
  for (QWidget* w : std::initializer_list<QWidget*>{separatorSetMaxMin, btnSetMin, btnSetMax}) w->show();
}

void TfrmMainForm::FormMouseWheel(int delta) {
  ConfigPainel->setFocus();
  if (contadorRoda != kPassosRoda) {
    ++contadorRoda;
    return;
  }
  const int topo = selecao.topo;
  if (delta < 0 && topo + 1 < grade_->RowCount()) SelecionaLinha(topo + 1);
  if (delta > 0 && topo > 1) SelecionaLinha(topo - 1);
  contadorRoda = 0;
}

// An event that a widget leaves is passed on to its parents, and comes by here
// again for each: only its first receiver counts.
bool TfrmMainForm::PrimeiraVez(QObject* receptor, const QInputEvent& evento) {
  auto* widget = qobject_cast<QWidget*>(receptor);
  const bool repassado = &evento == ultimoEvento && evento.type() == tipoEvento &&
                         evento.timestamp() == momentoEvento && ultimoReceptor && widget &&
                         widget != ultimoReceptor && widget->isAncestorOf(ultimoReceptor);
  ultimoEvento = &evento;
  tipoEvento = evento.type();
  momentoEvento = evento.timestamp();
  ultimoReceptor = widget;
  return !repassado;
}

bool TfrmMainForm::eventFilter(QObject* objeto, QEvent* evento) {
  if (!Dentro(objeto, this)) return QDialog::eventFilter(objeto, evento);
  switch (evento->type()) {
    case QEvent::KeyPress: {
      auto& tecla = static_cast<QKeyEvent&>(*evento);
      // The form sees every key first, once, wherever it goes on to.
      if (PrimeiraVez(objeto, tecla)) FormKeyDown(tecla.key(), tecla.modifiers());
      if (TeclaDaCaixa(objeto, tecla)) {
        TrataTeclaDaCaixa(static_cast<QLineEdit&>(*objeto), tecla);
        return true;
      }
      if (objeto == txtModelo && DescartadaNoModelo(tecla)) return true;
      if (objeto == edValor && LinhaDaTecla(tecla) != 0) {
        TdmGlobal::NaBorda([&] { edValorKeyDown(tecla); });
        return true;
      }
      break;
    }
    case QEvent::ShortcutOverride: {
      // The name and value boxes keep Ctrl+A, Ctrl+C and an Esc that has a
      // text to restore; the window's shortcuts come before the edit boxes'
      // other keys.
      if (TeclaDaCaixa(objeto, static_cast<QKeyEvent&>(*evento))) {
        evento->accept();
        return true;
      }
      const QKeySequence tecla(static_cast<QKeyEvent&>(*evento).keyCombination());
      for (const QAction* acao : actions()) {
        if (acao->shortcut() == tecla) return true;
      }
      break;
    }
    default:
      break;
  }
  return QDialog::eventFilter(objeto, evento);
}

bool TfrmMainForm::TeclaDaCaixa(const QObject* objeto, const QKeyEvent& tecla) const {
  if (objeto != edValor && objeto != edReceita) return false;
  if (tecla.matches(QKeySequence::SelectAll) || tecla.matches(QKeySequence::Copy)) return true;
  // Esc in the name box is the window's: a typed name goes only after the question.
  return objeto == edValor && tecla.key() == Qt::Key_Escape && tecla.modifiers() == Qt::NoModifier &&
         !edValor->text().isEmpty();
}

void TfrmMainForm::TrataTeclaDaCaixa(QLineEdit& caixa, const QKeyEvent& tecla) {
  if (tecla.matches(QKeySequence::SelectAll)) return caixa.selectAll();
  if (tecla.matches(QKeySequence::Copy)) return caixa.copy();
  caixa.clear();
}

// The model box takes no typed character; Tab and Shift+Tab walk on, and Esc
// closes the window as anywhere in it.
bool TfrmMainForm::DescartadaNoModelo(const QKeyEvent& tecla) {
  const int k = tecla.key();
  return !tecla.text().isEmpty() && k != Qt::Key_Escape && k != Qt::Key_Tab && k != Qt::Key_Backtab;
}

void TfrmMainForm::txtModeloRightButtonClick() {
  if (!SelectModelo) new TSelectModelo(frmNexilo ? static_cast<QWidget*>(frmNexilo) : this);
  LigaEscolhaDeModelo();
  SelectModelo->exec();
  edReceita->setFocus();
}

// The value box's text was meant for a row of the grid that is gone.
void TfrmMainForm::cmbTipoClick() {
  controles->MontaGrid(CodigoModelo(), indiceModelo);
  valoresDaGrade = ValoresDaGrade();
  edValor->clear();
}

// --- Minimum and maximum buttons ---

void TfrmMainForm::AplicaLimites(bool minimo) {
  for (int passo = 0; passo < 2; ++passo) {
    StringGridModel::Lote lote(*grade_);
    const TGrupo* unico = grupos.size() == 1 ? grupos.front() : nullptr;
    for (int r = 1; r < grade_->RowCount(); ++r) {
      const bool ligaDesliga = unico != nullptr && r - 1 < unico->quantidade &&
                               unico->funcoes[static_cast<std::size_t>(r - 1)].tipoValor >= 4 &&
                               unico->funcoes[static_cast<std::size_t>(r - 1)].tipoValor <= 8;
      const QString valor =
          ligaDesliga
              ? QString(minimo ? "0" : "1")
              : grade_->Cell(minimo ? StringGridModel::kColunaMinimo : StringGridModel::kColunaMaximo, r);
      grade_->SetCell(StringGridModel::kColunaValor, r, valor);
    }
    controles->AjustaLimites(CodigoModelo());
  }
}

void TfrmMainForm::btnSetMinClick() {
  AplicaLimites(true);
}

void TfrmMainForm::btnSetMaxClick() {
  AplicaLimites(false);
}

// --- Actions ---

void TfrmMainForm::actionCloseExecute() {
  reject();
}

void TfrmMainForm::actionSaveExecute() {
  if (!gradeDaReceita) return;
  QString mensagem;
  const bool comNome = modoAtual == kModoNovo || modoAtual == kModoRecebida;
  if (comNome && NomeEmBranco(edReceita->text())) {
    mensagem = Texto("MSG_SEM_NOME");
    edReceita->setFocus();
  } else if (Aparado(txtModelo->text()).isEmpty()) {
    mensagem = Texto("MSG_SEM_MODELO");
  }
  if (!mensagem.isEmpty()) {
    Aviso(mensagem, platform::MessageKind::Warning);
    return;
  }
  if (!ConfirmaValorDigitado()) return;
  const int modelo = CodigoModelo();
  if (!controles->ValidaValores(grupos, modelo, windowTitle())) return;
  // Without a copy description the image would keep the defaults, not the grid.
  if (controles->SalvaValores(modelo) != 0) {
    Aviso(Texto("MSG_MODELO_SEM_COPIA"), platform::MessageKind::Warning);
    return;
  }
  const QString nome = comNome ? edReceita->text() : QString();
  const int id = comNome ? 0 : receitaAtual.id;
  const int versao = controles->GetVersao(modelo);
  Modelos& modelos = Catalogo();
  // The database's failure is said once, by the catalogue, in every mode.
  const auto [salvo, falhaDoBanco] = modelos.SalvaDizendoFalha(modelo, versao, *imagem, id, nome);
  if (salvo) {
    edValor->clear();
    accept();
    return;
  }
  // A refusal of the catalogue's own rules is said in every mode.
  if (!modelos.mensagemPendente.isEmpty()) {
    modelos.MostraErro();
    return;
  }
  if (falhaDoBanco || !comNome) return;
  const QString erro = modelos.GetErro();
  if (!erro.isEmpty() && Texto("RECEITA_JÁ_EXISTE").contains(erro)) {
    Aviso(erro, platform::MessageKind::Error);
  } else {
    modelos.MostraErro();
  }
}

// What the technician sees in the value box is what a save stores and a
// print shows: the save would otherwise report success without it.
bool TfrmMainForm::ConfirmaValorDigitado() {
  if (visao->DeixaLinha()) return true;
  SelecionaLinha(grade_->Row());
  ConfigPainel->scrollTo(grade_->index(grade_->Row(), 0));
  return false;
}

void TfrmMainForm::actionPrintExecute() {
  if (!ConfirmaValorDigitado()) return;
  const DadosImpressao dados{Catalogo().Linha(indiceModelo).nome, edReceita->text(),
                             dmGlobal ? dmGlobal->pastaDados : QString(), QDateTime::currentDateTime()};
  impressao.actionPrintExecute(*grade_, *idioma, dados, this);
}

QString TfrmMainForm::CopiaSelecao() const {
  QString texto;
  for (int linha = selecao.topo; linha <= selecao.base; ++linha) {
    for (int coluna = selecao.esquerda; coluna <= selecao.direita; ++coluna)
      texto += grade_->Cell(coluna, linha) + QLatin1Char('\t');
    texto += QStringLiteral("\r\n");
  }
  return texto;
}

void TfrmMainForm::actionCopyExecute() {
  QClipboard* area = QGuiApplication::clipboard();
  area->clear();
  area->setText(CopiaSelecao());
}

void TfrmMainForm::actionSelectAllExecute() {
  const int ultima = grade_->RowCount() - 1;
  ConfigPainel->selectionModel()->select(
      QItemSelection(grade_->index(1, 0), grade_->index(std::max(ultima, 1), StringGridModel::kColunas - 1)),
      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  selecao = {0, ultima, 0, StringGridModel::kColunas - 1};
}

TfrmMainForm& EditorReceitas() {
  if (frmMainForm == nullptr) new TfrmMainForm(frmNexilo);
  LigaEscolhaDeModelo();
  return *frmMainForm;
}
