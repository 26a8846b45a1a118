/*
 * Lets the user pick a device model by list or by search. Each showing refills the list with the
 * compatible models, and releasing a key in the search box rebuilds it from the matching names.
 * Enter, a double click and OK all meet in Confirma, which stores the name, calls SelecionaModelo
 * and accepts; Esc and Cancel reject. UdmNexilo and its catalogue must exist before the dialog is
 * shown, since both ways of filling the list read them.
 */
#include "windows/editor/TSelectModelo.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "catalogue/Modelos.h"
#include "components/visual/TvqSkinListView.h"
#include "frame/TdmGlobal.h"
#include "windows/CresceComTexto.h"
#include "windows/IdiomaGlobal.h"
#include "windows/UdmNexilo.h"

TSelectModelo* SelectModelo = nullptr;

namespace {

// clang-format off
const LinhaTraducao kTextos[] = {
    {"FRM_CAPTION", "Escolha o modelo", "Find the model", "Busque el modelo", "Modèle de recherche"},
    {"MODELO", "Modelo", "Model", "Modelo", "Modèle"},
    {"btnOK", "OK", "OK", "Aceptar", "OK"},
    {"btnCancelar", "Cancelar", "Cancel", "Cancelar", "Annuler"},
    {"lblProcurar", "Buscar", "Search", "Buscar", "Recherche"},
};
// clang-format on

bool Confirmacao(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

// Applied to both the typed text and the catalogue name, so signs and case never decide a match:
// "AB-1+" and "ab1" both become "ab1".
QString RemoveSinais(const QString& texto) {
  QString sem = texto;
  sem.remove('-');
  sem.remove('+');
  return sem.toLower();
}

TSelectModelo::TSelectModelo(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      idioma(kTextos, IdiomaGlobal()) {
  setObjectName("SelectModelo");
  setModal(true);
  setFixedSize(kLargura, kAltura);

  lblProcurar = new QLabel("Buscar", this);
  lblProcurar->setObjectName("lblProcurar");
  txtModelo = new QLineEdit(this);
  txtModelo->setObjectName("txtModelo");
  txtModelo->setFixedWidth(250);
  txtModelo->installEventFilter(this);
  plnList = new QFrame(this);
  plnList->setObjectName("plnList");
  listaModelos = new TvqSkinListView(plnList);
  listaModelos->setObjectName("listaModelos");
  listaModelos->setColumnCount(1);
  listaModelos->setHeaderHidden(true);
  listaModelos->header()->setStretchLastSection(true);
  listaModelos->setSelectionMode(QAbstractItemView::SingleSelection);
  listaModelos->setEditTriggers(QAbstractItemView::NoEditTriggers);
  listaModelos->verticalScrollBar()->setObjectName("scrolListaModelos");
  listaModelos->installEventFilter(this);
  // Mouse events of an item view arrive at its viewport and key events at the view itself, so both
  // need the filter.
  listaModelos->viewport()->installEventFilter(this);
  auto* dentro = new QVBoxLayout(plnList);
  dentro->setContentsMargins(0, 0, 0, 0);
  dentro->addWidget(listaModelos);
  btnOK = new QPushButton("OK", this);
  btnOK->setObjectName("btnOK");
  btnOK->setAutoDefault(false);
  btnCancelar = new QPushButton("Cancelar", this);
  btnCancelar->setObjectName("btnCancelar");
  btnCancelar->setAutoDefault(false);
  connect(btnOK, &QPushButton::clicked, this, &TSelectModelo::btnOKClick);
  connect(btnCancelar, &QPushButton::clicked, this, &TSelectModelo::btnCancelarClick);

  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(btnOK);
  botoes->addWidget(btnCancelar);
  auto* coluna = new QVBoxLayout(this);
  coluna->addWidget(lblProcurar);
  coluna->addWidget(txtModelo);
  coluna->addWidget(plnList, 1);
  coluna->addLayout(botoes);

  TdmGlobal::AjustaDpiForm(this);
  CresceComTexto(*this, size(), true);
  Traduz();
  SelectModelo = this;
}

TSelectModelo::~TSelectModelo() {
  if (SelectModelo == this) SelectModelo = nullptr;
}

void TSelectModelo::Traduz() {
  idioma.Translate(this);
  setWindowTitle(idioma.Lookup("FRM_CAPTION"));
}

void TSelectModelo::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous event comes from the window system, for instance on restoring a minimised
  // window; refilling then would throw away the search and the selection.
  if (!event->spontaneous()) FormShow();
}

void TSelectModelo::Adiciona(const QString& nome) {
  auto* linha = new QTreeWidgetItem;
  linha->setText(0, nome);
  listaModelos->addTopLevelItem(linha);
}

void TSelectModelo::Seleciona(int linha) {
  // Makes Seleciona(0) harmless on an empty list.
  if (linha < 0 || linha >= listaModelos->topLevelItemCount()) return;
  QTreeWidgetItem* item = listaModelos->topLevelItem(linha);
  listaModelos->setCurrentItem(item);
  listaModelos->scrollToItem(item);
}

// Row of the selected entry, or -1 when nothing is selected, as in an empty list.
int TSelectModelo::Selecionada() const {
  const QList<QTreeWidgetItem*> linhas = listaModelos->selectedItems();
  return linhas.isEmpty() ? -1 : listaModelos->indexOfTopLevelItem(linhas.first());
}

void TSelectModelo::FormShow() {
  listaModelos->clear();
  listaModelos->headerItem()->setText(0, idioma.Lookup("MODELO"));
  const Modelos& modelos = *UdmNexilo->modelos;
  for (int linha = 0; linha < Modelos::kLinhas; ++linha) {
    const QString nome = modelos.Linha(linha).nome;
    if (nome.isEmpty()) continue;
    // Only this first filling checks compatibility; Filtra does not.
    if (Modelos::ModeloCompativel(modelos.GetCodigo(nome))) Adiciona(nome);
  }
  LarguraDosItens(*listaModelos);
  Seleciona(0);
  txtModelo->setFocus();
  // Clearing the box leaves the full list in place, because Filtra runs on key releases and not on
  // text changes.
  txtModelo->clear();
}

// An empty search text is contained in no name: the list stays empty.
void TSelectModelo::Filtra() {
  listaModelos->clear();
  const QString busca = RemoveSinais(txtModelo->text());
  if (busca.isEmpty()) return;
  const Modelos& modelos = *UdmNexilo->modelos;
  for (int linha = 0; linha < Modelos::kLinhas; ++linha) {
    const QString nome = modelos.Linha(linha).nome;
    if (nome.isEmpty() || !RemoveSinais(nome).contains(busca)) continue;
    Adiciona(nome);
    // The first match is selected as soon as it is added, so Enter can confirm it without a move
    // to the list.
    if (listaModelos->topLevelItemCount() == 1) Seleciona(0);
  }
  LarguraDosItens(*listaModelos);
}

void TSelectModelo::Confirma() {
  const int linha = Selecionada();
  // With nothing selected, Enter and OK do nothing and the dialog stays open.
  if (linha < 0) return;
  const QString nome = listaModelos->topLevelItem(linha)->text(0);
  if (nome.isEmpty()) return;
  nomeModeloEscolhido = nome;
  // Called before accept(), so the choice has been handed over by the time exec() returns. The
  // test matters because calling an empty std::function throws.
  if (SelecionaModelo) SelecionaModelo(nome);
  accept();
}

void TSelectModelo::txtModeloKeyUp(int key) {
  const int linha = Selecionada();
  if (Confirmacao(key)) return Confirma();
  if (key == Qt::Key_Up) {
    // The arrows move the list's selection while focus stays in the search box; at either end they
    // do nothing. With three rows, Down on row 2 fails 3 < 3 and stays.
    if (linha > 0) Seleciona(linha - 1);
    return;
  }
  if (key == Qt::Key_Down) {
    if (linha >= 0 && linha + 1 < listaModelos->topLevelItemCount()) Seleciona(linha + 1);
    return;
  }
  // Any other key searches again, even one that left the text unchanged, and the selection returns
  // to the first match.
  Filtra();
}

void TSelectModelo::listaModelosDblClick() {
  Confirma();
}

void TSelectModelo::listaModelosKeyUp(int key) {
  if (Confirmacao(key)) Confirma();
}

void TSelectModelo::btnOKClick() {
  Confirma();
}

void TSelectModelo::btnCancelarClick() {
  reject();
}

void TSelectModelo::FormKeyDown(int key) {
  if (key == Qt::Key_Escape) reject();
}

// Enter belongs to the search box and the list (on its release); the dialog
// closes only through Esc here.
void TSelectModelo::keyPressEvent(QKeyEvent* event) {
  if (Confirmacao(event->key())) return event->accept();
  FormKeyDown(event->key());
}

bool TSelectModelo::eventFilter(QObject* objeto, QEvent* evento) {
  const QEvent::Type tipo = evento->type();
  if (tipo == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
    FormKeyDown(Qt::Key_Escape);
    // Consumed here, so the same Esc does not go on to keyPressEvent and reject a second time.
    return true;
  }
  // Auto-repeat releases are skipped: a held key acts once, when it is let go.
  if (tipo == QEvent::KeyRelease && !static_cast<QKeyEvent*>(evento)->isAutoRepeat()) {
    const int key = static_cast<QKeyEvent*>(evento)->key();
    if (objeto == txtModelo) txtModeloKeyUp(key);
    if (objeto == listaModelos) listaModelosKeyUp(key);
  }
  if (objeto == listaModelos->viewport() && tipo == QEvent::MouseButtonDblClick) listaModelosDblClick();
  // Releases and double clicks are handled above but not consumed, so the widgets still receive
  // them.
  return QDialog::eventFilter(objeto, evento);
}
