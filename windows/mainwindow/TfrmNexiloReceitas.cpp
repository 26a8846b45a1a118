/*
 * Lets the user pick the device slot that a recipe will replace, in a modal dialog over the main
 * window's slot list. Showing it restores the stored placement, then copies the rows of that list
 * and selects the first. A choice, by OK or a double click, leaves the row index in the main
 * window's slotEscolhido before the dialog accepts; cancelling leaves that field alone. Each way
 * out through done() stores the placement again. The link to the main window is the global
 * frmNexilo, tested for null before each use.
 */
#include "windows/mainwindow/TfrmNexiloReceitas.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include "components/visual/TvqSkinListView.h"
#include "frame/TdmGlobal.h"
#include "windows/placement/Colocacao.h"
#include "windows/CresceComTexto.h"
#include "windows/IdiomaGlobal.h"
#include "windows/mainwindow/TfrmNexilo.h"

// Set at the end of the constructor and cleared by the destructor, so it is null while no dialog
// exists.
TfrmNexiloReceitas* frmNexiloReceitas = nullptr;

namespace {

// clang-format off
const LinhaTraducao kTextos[] = {
    {"FRM_CAPTION", "Localizar Estação", "Search Instruments", "Localizar Estación", "Répérer Station"},
    {"sknGroupNexilo", "Lista de slot", "Slot list", "Lista de slot", "Liste de slot"},
    {"lblEscolha", "Escolha o slot para substituir", "Choose the slot to replace", "Elija la slot para reemplazar",
     "Choisissez la slot pour remplacer"},
    {"btnOK", "OK", "OK", "Aceptar", "OK"},
    {"btnCancelar", "Cancelar", "Cancel", "Cancelar", "Annuler"},
    {"POSICAO", "Posição", "Position", "Posición", "Position"},
    {"NOME", "Nome", "Name", "Nombre", "Nom"},
    {"MODELO", "Modelo", "Model", "Modelo", "Modèle"},
};
// clang-format on

constexpr const char* kSecao = "VexoReceitas";

}  // namespace

TfrmNexiloReceitas::TfrmNexiloReceitas(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      idioma(kTextos, IdiomaGlobal()) {
  setObjectName("frmNexiloReceitas");
  setModal(true);
  setMinimumSize(kLargura, kAltura);
  resize(kLargura, kAltura);

  sknGroupNexilo = new QGroupBox("Lista de slot", this);
  sknGroupNexilo->setObjectName("sknGroupNexilo");
  lblEscolha = new QLabel("Escolha o slot para substituir", sknGroupNexilo);
  lblEscolha->setObjectName("lblEscolha");
  QFont negrito = lblEscolha->font();
  negrito.setBold(true);
  lblEscolha->setFont(negrito);
  lvwReceitas = new TvqSkinListView(sknGroupNexilo);
  lvwReceitas->setObjectName("lvwReceitas");
  lvwReceitas->setColumnCount(3);
  lvwReceitas->setHeaderLabels({"Position", "Nome", "Modelo"});
  lvwReceitas->setSelectionMode(QAbstractItemView::SingleSelection);
  lvwReceitas->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvwReceitas->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvwReceitas->setAllColumnsShowFocus(true);
  lvwReceitas->header()->setSectionsMovable(false);
  lvwReceitas->header()->setStretchLastSection(false);
  lvwReceitas->header()->setSectionResizeMode(0, QHeaderView::Fixed);
  lvwReceitas->header()->resizeSection(0, 60);
  lvwReceitas->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  lvwReceitas->header()->setSectionResizeMode(2, QHeaderView::Stretch);
  lvwReceitas->setOrderSort(sortOrder::osDecrescent);
  // Mouse events of an item view arrive at its viewport, so a filter on the list itself would miss
  // the clicks.
  lvwReceitas->viewport()->installEventFilter(this);
  btnOk = new QPushButton("Ok", this);
  btnOk->setObjectName("btnOk");
  btnOk->setDefault(true);
  btnOk->setFixedSize(80, 25);
  btnCancelar = new QPushButton("Cancelar", this);
  btnCancelar->setObjectName("btnCancelar");
  btnCancelar->setFixedSize(80, 25);
  // Without auto-default, Enter goes to the default button, OK, even while Cancel has the focus.
  btnCancelar->setAutoDefault(false);

  auto* grupo = new QVBoxLayout(sknGroupNexilo);
  grupo->addWidget(lblEscolha);
  grupo->addSpacing(8);
  grupo->addWidget(lvwReceitas, 1);
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(btnOk);
  botoes->addStretch();
  botoes->addWidget(btnCancelar);
  auto* janela = new QVBoxLayout(this);
  janela->setContentsMargins(10, 10, 10, 10);
  janela->addWidget(sknGroupNexilo, 1);
  janela->addSpacing(15);
  janela->addLayout(botoes);

  connect(btnOk, &QPushButton::clicked, this, &TfrmNexiloReceitas::btnOkClick);
  connect(btnCancelar, &QPushButton::clicked, this, &TfrmNexiloReceitas::btnCancelarClick);

  TdmGlobal::AjustaDpiForm(this);
  CresceComTexto(*this, QSize(kLargura, kAltura));
  Traduz();
  frmNexiloReceitas = this;
}

// The test keeps a newer dialog's pointer intact when an older one is destroyed after it.
TfrmNexiloReceitas::~TfrmNexiloReceitas() {
  if (frmNexiloReceitas == this) frmNexiloReceitas = nullptr;
}

// Replaces the title and column headings given at construction with those of the chosen language.
void TfrmNexiloReceitas::Traduz() {
  idioma.Translate(this);
  setWindowTitle(idioma.Lookup("FRM_CAPTION"));
  QTreeWidgetItem* cabecalho = lvwReceitas->headerItem();
  cabecalho->setText(0, idioma.Lookup("POSICAO"));
  cabecalho->setText(1, idioma.Lookup("NOME"));
  cabecalho->setText(2, idioma.Lookup("MODELO"));
}

// Spontaneous show events come from the window system, for instance on restoring a minimized
// window; reloading then would lose the user's selection.
void TfrmNexiloReceitas::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

// The rows in the main list's current order, so that a row index here is the
// same row there.
void TfrmNexiloReceitas::CarregaSlots() {
  lvwReceitas->clear();
  if (!frmNexilo) return;
  const TvqSkinListView* principal = frmNexilo->GetListaSlots();
  for (int i = 0; i < principal->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* origem = principal->topLevelItem(i);
    // Created without a parent; addTopLevelItem below hands it to the list, whose clear() deletes
    // it at the next load.
    auto* linha = new QTreeWidgetItem;
    linha->setText(0, origem->text(TfrmNexilo::kPosicao));
    linha->setText(1, origem->text(TfrmNexilo::kNomeSlot));
    linha->setText(2, origem->text(TfrmNexilo::kModeloSlot));
    lvwReceitas->addTopLevelItem(linha);
  }
  if (lvwReceitas->topLevelItemCount() > 0) lvwReceitas->setCurrentItem(lvwReceitas->topLevelItem(0));
  LarguraDasColunas();
}

// The list is wide enough for every name and model whole; the window grows with it.
void TfrmNexiloReceitas::LarguraDasColunas() {
  // The base class reference is needed because QTreeView makes sizeHintForColumn protected, while
  // QAbstractItemView has it public.
  const QAbstractItemView& vista = *lvwReceitas;
  // Room for the scroll bar is always counted. With a frame of 1, a scroll bar of 16, a first
  // column of 60 and texts of 120 and 90, the minimum is 2 + 16 + 60 + 120 + 90 = 288.
  int largura = 2 * lvwReceitas->frameWidth() + lvwReceitas->verticalScrollBar()->sizeHint().width() +
                lvwReceitas->header()->sectionSize(0);
  for (int c : {1, 2}) largura += std::max(lvwReceitas->header()->sectionSizeHint(c), vista.sizeHintForColumn(c));
  lvwReceitas->setMinimumWidth(largura);
}

// The placement is applied before the window appears, so that its position
// is that of the frame, as FormClose writes it.
void TfrmNexiloReceitas::setVisible(bool visible) {
  // Read only on the change from hidden to shown, so a repeated show call does not move a window
  // already placed by the user.
  if (visible && !isVisible() && frmNexilo) LeColocacao(*frmNexilo->ini(), kSecao, *this);
  QDialog::setVisible(visible);
}

void TfrmNexiloReceitas::FormShow() {
  CarregaSlots();
  // Forgets the index of an earlier showing, although the first row is already selected; Escolhe
  // reads the selection afresh, so OK without a click still gives row 0.
  indice = -1;
  lvwReceitas->setFocus();
}

void TfrmNexiloReceitas::FormClose() {
  if (frmNexilo) GravaColocacao(*frmNexilo->ini(), kSecao, *this);
}

// accept() and reject() both end here, Escape included, so the placement is written once per
// closing and before the window is hidden.
void TfrmNexiloReceitas::done(int resultado) {
  FormClose();
  QDialog::done(resultado);
}

// The zero-based row of the selection, or -1 when nothing is selected.
static int IndiceSelecionado(const TvqSkinListView& lista) {
  const QList<QTreeWidgetItem*> linhas = lista.selectedItems();
  return linhas.isEmpty() ? -1 : lista.indexOfTopLevelItem(linhas.first());
}

void TfrmNexiloReceitas::lvwReceitasClick() {
  indice = IndiceSelecionado(*lvwReceitas);
}

void TfrmNexiloReceitas::lvwReceitasDblClick() {
  lvwReceitasClick();
  Escolhe();
}

void TfrmNexiloReceitas::btnOkClick() {
  Escolhe();
}

void TfrmNexiloReceitas::btnCancelarClick() {
  reject();
}

// Reads the selection again because moving by keyboard does not update indice. The third row gives
// 2, an index into the main list's rows and not the text of its position column; -1 is not stored.
void TfrmNexiloReceitas::Escolhe() {
  indice = IndiceSelecionado(*lvwReceitas);
  if (indice >= 0 && frmNexilo) frmNexilo->slotEscolhido = indice;
  accept();
}

bool TfrmNexiloReceitas::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == lvwReceitas->viewport()) {
    // The filter runs before the view handles the release, but the press has already selected the
    // row. The event is then passed on, so the view keeps its normal behaviour.
    if (evento->type() == QEvent::MouseButtonRelease) lvwReceitasClick();
    if (evento->type() == QEvent::MouseButtonDblClick) lvwReceitasDblClick();
  }
  return QDialog::eventFilter(objeto, evento);
}
