// The main window's device panel: connect and read, the slot list, the
// device's name and the maintenance actions (slot delete, rename, erase).
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

#include "catalogue/Modelos.h"
#include "components/visual/TvqSkinListView.h"
#include "device/ManipulaDadosVexo.h"
#include "frame/Geral.h"
#include "frame/SkinData.h"
#include "frame/TdmGlobal.h"
#include "platform/Clock.h"
#include "windows/mainwindow/CoresStatus.h"
#include "windows/mainwindow/Figuras.h"
#include "windows/mainwindow/TfrmNexilo.h"
#include "windows/mainwindow/TfrmNexiloOcupacao.h"
#include "windows/UdmNexilo.h"

namespace {

// Restores the cursor however the action ends.
class CursorEspera {
 public:
  // Qt keeps override cursors on a stack, so each push here needs exactly one pop in the
  // destructor; a copy would pop twice, which is why copying is deleted.
  CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~CursorEspera() { QApplication::restoreOverrideCursor(); }
  CursorEspera(const CursorEspera&) = delete;
  CursorEspera& operator=(const CursorEspera&) = delete;
};

}  // namespace

// Turning off the four panels turns off their children too. Qt remembers a child disabled on its
// own, so an arrow withdrawn during an action stays off when its panel comes back.
void TfrmNexilo::HabilitaAcoes(bool habilita) {
  for (QWidget* w : {static_cast<QWidget*>(bsSkinToolBar1), static_cast<QWidget*>(grupReceitas),
                     static_cast<QWidget*>(gbNexilo), static_cast<QWidget*>(plnTransferCenter)})
    w->setEnabled(habilita);
}

// The search starts at the given widget itself and walks backwards through the focus chain; null
// does nothing.
void TfrmNexilo::DevolveFoco(QWidget* antes) {
  const auto recebe = [](const QWidget* w) {
    return w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus) != 0;
  };
  for (QWidget* w = antes; w != nullptr; w = w->previousInFocusChain()) {
    if (w->window() == this && recebe(w)) return w->setFocus(Qt::OtherFocusReason);
    // The focus chain is a ring, so the walk stops after one full lap when no widget can take the
    // focus.
    if (w->previousInFocusChain() == antes) return;
  }
}

// The device object belongs to UdmNexilo and is dereferenced unchecked, so both must exist before
// any device action.
ManipulaDadosVexo& TfrmNexilo::Dispositivo() const {
  return *UdmNexilo->dispositivo;
}

platform::MessageButton TfrmNexilo::Mensagem(const QString& texto, const QString& titulo,
                                             platform::MessageKind tipo, unsigned botoes) const {
  return TdmGlobal::Mensagem(texto, titulo, tipo, botoes);
}

// A colour of 200, 0, 0 becomes "color: rgb(200, 0, 0);", which replaces the label's whole style
// sheet.
void TfrmNexilo::MostraStatus(QLabel* label, const QString& texto, const QColor& cor) {
  label->setText(texto);
  label->setStyleSheet(QString("color: rgb(%1, %2, %3);").arg(cor.red()).arg(cor.green()).arg(cor.blue()));
  label->show();
}

void TfrmNexilo::MostraErroDispositivo() {
  MostraStatus(lblInfo, Texto("ERRO_DISPOSITIVO_USB"), kCorErro);
}

// The list owns the returned row, so the pointer is dead once the list is cleared or filled again.
QTreeWidgetItem* TfrmNexilo::Selecionada(const TvqSkinListView* lista) {
  const QList<QTreeWidgetItem*> linhas = lista->selectedItems();
  return linhas.isEmpty() ? nullptr : linhas.first();
}

bool TfrmNexilo::SlotUnico() const {
  return Dispositivo().QuantidadeSlots() == 1;
}

void TfrmNexilo::timerVexoTimer() {
  // Stopped before the read, so that a repeating timer cannot start a second one.
  timerVexo->stop();
  AtualizaDispositivo();
}

void TfrmNexilo::btnRefreshClick() {
  btnRefresh->setEnabled(false);
  AtualizaDispositivo();
  btnRefresh->setEnabled(true);
  // Removes the "OK" that an earlier memory erase left.
  lblMem->clear();
}

void TfrmNexilo::AtualizaDispositivo() {
  LeDispositivo(nullptr);
}

bool TfrmNexilo::Conecta() {
  return Dispositivo().Conecta();
}

void TfrmNexilo::LeDispositivo(std::vector<TGrupo*>* grupos) {
  Ocupacao ocupacao(*this);
  Dispositivo().grupos = grupos;
  // Cleared first, so that code running during the connection attempt does not see the previous
  // state.
  conectado = false;
  conectado = Conecta();
  if (conectado) {
    lblInfo->hide();
    lvwReceitas->clearSelection();
    // Stands for a device with no filled slot; CarregaSlots replaces it at the first filled one.
    lblInfoImportar->setText(Texto("SEM_RECEITA"));
    if (Dispositivo().VerificaComunicacao()) {
      CarregaSlots();
      // CarregaSlots returns nothing: a failed listing shows only in conectado, which
      // MostraSemDispositivo has then set to false.
      if (conectado) LeNomeDispositivo();
    } else {
      MostraSemDispositivo();
    }
  } else {
    edNexilo->clear();
    lvwReceitas->clear();
    MostraErroDispositivo();
    lblInfoImportar->hide();
    lblInfoExportar->hide();
  }
  // Must come before the send is offered again, since it withdraws both arrows and would undo that
  // offer.
  AtualizaBotoes();
  // A recipe selected before the device answered is offered now.
  if (conectado) OfereceEnvio();
}

// On false the panel is already in the no-device state, so callers only have to return.
bool TfrmNexilo::LeNomeDispositivo() {
  QString nome;
  if (!Dispositivo().LeNome(nome)) {
    MostraSemDispositivo();
    return false;
  }
  edNexilo->setText(nome);
  return true;
}

// A listing whose reads fail (the device object has said so once) ends in the
// no-device state. A named slot whose header names no model the device holds
// (erased by a send that was cut, or a code unknown here) shows its code as
// not supported, with its delete icon.
void TfrmNexilo::CarregaSlots() {
  ManipulaDadosVexo& d = Dispositivo();
  lvwReceitas->clear();
  // Painted at once because the reads that follow hold the GUI thread; otherwise the old rows
  // could stay on screen meanwhile.
  lvwReceitas->repaint();
  std::vector<ManipulaDadosVexo::SlotLido> lidos;
  // All slots are read before the first row is made, so a failure never leaves a partial list.
  if (!d.ListaSlots(d.QuantidadeSlots(), lidos)) return MostraSemDispositivo();
  for (std::size_t i = 0; i < lidos.size(); ++i) {
    const ManipulaDadosVexo::SlotLido& lido = lidos[i];
    auto* linha = new QTreeWidgetItem;
    // Rows count from 1 and slots from 0: slot 0 shows as "1", and ApagaSlot subtracts the 1
    // again.
    linha->setText(kPosicao, QString::number(i + 1));
    if (lido.nome.isEmpty()) {
      linha->setText(kNomeSlot, Texto("VAZIO"));
      // The empty model text marks an empty slot; lvwReceitasClick tests it before looking for a
      // hit on the icon.
      linha->setText(kModeloSlot, QString());
    } else {
      cabecalho = lido.cabecalho;
      linha->setText(kNomeSlot, lido.nome);
      linha->setText(kModeloSlot, TextoModeloSlot(cabecalho));
      linha->setText(kIconeSlot, QString());
      linha->setIcon(kIconeSlot, DesenhaFigura(Figura::Apagar));
      lblInfoImportar->setText(Texto("lblInfo"));
    }
    lvwReceitas->addTopLevelItem(linha);
  }
}

QString TfrmNexilo::TextoModeloSlot(const CabecalhoSlot& gravado) const {
  const int modelo = gravado[CabecalhoSlot::Modelo];
  const int versao = gravado[CabecalhoSlot::Versao];
  if (!Modelos::ReceitaCompativel(modelo, versao)) return FormataTexto(Texto("MODELO_NAO_SUPORTADO"), modelo);
  // Version 2 of a model named X reads "X v.2"; version 0 gives the name alone.
  QString texto = UdmNexilo->modelos->GetNome(modelo);
  if (versao > 0) texto += " v." + QString::number(versao);
  return texto;
}

// Clearing the list deletes its rows, so callers must not use a row pointer or reference
// afterwards.
void TfrmNexilo::MostraSemDispositivo() {
  lvwReceitas->clear();
  conectado = false;
  MostraErroDispositivo();
  edNexilo->clear();
  btnImportar->setEnabled(false);
  btnExportar->setEnabled(false);
  lblInfoExportar->hide();
  lblInfoImportar->hide();
}

// Both offers end with their prompts: a prompt shows only over an arrow that acts.
void TfrmNexilo::AtualizaBotoes() {
  btnEditar->setEnabled(conectado);
  Retira(btnImportar, lblInfoImportar);
  Retira(btnExportar, lblInfoExportar);
}

// A key not named here leaves the text empty and shows nothing. Failure to open the port takes its
// own path, with the system's error text added, and does not wait for the window to be shown.
void TfrmNexilo::TrataErroUSB(QObject*, const QString& chave, platform::MessageKind tipo) {
  QString texto;
  if (chave == "ERRO_CARREGAR_DLL" || chave == "ERRO_DISPOSITIVO_USB") {
    texto = idioma.Lookup(chave);
  } else if (chave == "ERRO_ABRIR_USB") {
    MostraErroGlobal(idioma.Lookup(chave) + "\n" + TextoErroSistema());
    return;
  }
  if (!texto.isEmpty() && exibido) Mensagem(texto, kTituloCatalogo, tipo, platform::Ok);
}

void TfrmNexilo::lvwReceitasClick(const QPoint& posicao) {
  QTreeWidgetItem* linha = Selecionada(lvwReceitas);
  if (!linha || linha->text(kModeloSlot).isEmpty()) return OfereceRecepcao();
  QHeaderView* cabecalhoLista = lvwReceitas->header();
  // The icon starts where the first three columns end. With widths 40, 200 and 120 that is 360,
  // and x from 361 to 375 counts as a hit.
  const int icone = cabecalhoLista->sectionSize(kPosicao) + cabecalhoLista->sectionSize(kNomeSlot) +
                    cabecalhoLista->sectionSize(kModeloSlot);
  // The header's offset turns a viewport position into a list position: with the list scrolled by
  // 60, a click at 310 is at 370.
  const int x = posicao.x() + cabecalhoLista->offset();
  if (icone < x && x < icone + kLarguraIcone) return ApagaSlot(*linha);
  OfereceRecepcao();
}

// A filled slot is offered for the receive; an empty one or none withdraws it.
void TfrmNexilo::OfereceRecepcao() {
  Oferece(Selecionada(lvwReceitas), kModeloSlot, kNomeSlot, btnImportar, lblInfoImportar, "T_PC");
}

void TfrmNexilo::ApagaSlot(const QTreeWidgetItem& linha) {
  const QString pergunta =
      FormataTexto(Texto("MSG_APAGAR_RECEITA"), linha.text(kNomeSlot).toUtf8().constData());
  if (Mensagem(pergunta, kTituloCatalogo, platform::MessageKind::Confirmation,
               platform::Ok | platform::Cancel) != platform::Ok)
    return;
  // Taken from the row now, because the refill below deletes the row that linha refers to.
  const int slot = linha.text(kPosicao).toInt() - 1;
  Ocupacao ocupacao(*this);
  if (!Dispositivo().VerificaComunicacao()) return MostraSemDispositivo();
  CursorEspera cursor;
  // A one-slot device has its whole memory erased instead of a single slot.
  const bool apagou =
      SlotUnico() ? Dispositivo().ApagaMemoria() : Dispositivo().ApagaSlot(static_cast<std::uint8_t>(slot));
  if (!apagou) return MostraSemDispositivo();
  // Gives the device time after the erase before it is read again; the GUI thread waits here.
  platform::clock().sleepMs(kPausaApagaSlotMs);
  if (!LeNomeDispositivo()) return;
  CarregaSlots();
  // The refill dropped the selection, so no slot is left for the receive to name.
  Retira(btnImportar, lblInfoImportar);
}

void TfrmNexilo::lvwReceitasExit() {
  btnImportar->setEnabled(false);
  lblInfoImportar->hide();
  // Cleared as well as hidden, so that showing the label again cannot bring back an old slot's
  // name.
  lblInfoImportar->clear();
}

// Editar and its confirm are one button, as wide as the wider caption, so that
// a second click on the same spot confirms.
void TfrmNexilo::ModoRenomear(bool renomeando) {
  tagEditar = renomeando ? 1 : 0;
  edNexilo->setReadOnly(!renomeando);
  int largura = 0;
  for (const char* chave : {"btnEditar", "ENVIAR"}) {
    // Each caption is put on the button only to measure it; the one that stays is set after the
    // loop. Widths of 70 and 95 give a minimum of 95.
    btnEditar->setText(Texto(chave));
    largura = std::max(largura, btnEditar->sizeHint().width());
  }
  btnEditar->setMinimumWidth(largura);
  btnEditar->setText(renomeando ? Texto("ENVIAR") : Texto("btnEditar"));
  btnCancelar->setVisible(renomeando);
}

void TfrmNexilo::btnEditarClick() {
  // MostraSemDispositivo leaves this button as it was, so a click can still arrive without a
  // device.
  if (!conectado) return;
  if (tagEditar == 0) {
    // Kept before editing starts, for btnCancelarClick to restore.
    nomeAnterior = edNexilo->text();
    ModoRenomear(true);
    edNexilo->setFocus();
    return;
  }
  // Rename mode ends before the device is touched, so a failed write cannot leave the edit open.
  ModoRenomear(false);
  Ocupacao ocupacao(*this);
  if (!Dispositivo().VerificaComunicacao()) return MostraSemDispositivo();
  const QString nome = edNexilo->text();
  // The length counts UTF-16 units, not bytes: "Ação" counts 4.
  if (!Dispositivo().GravaNome(nome, static_cast<int>(nome.size()))) return MostraSemDispositivo();
  // Read back so that the edit shows the name the device holds rather than the one typed.
  LeNomeDispositivo();
}

// Nothing goes to the device; the edit returns to the name saved when renaming began.
void TfrmNexilo::btnCancelarClick() {
  edNexilo->setText(nomeAnterior);
  ModoRenomear(false);
}

// The whole memory goes: the user confirms, with the device's name before them.
void TfrmNexilo::btnLimparClick() {
  // The UTF-8 bytes live only until this statement ends, so the pointer must not be kept.
  const QString pergunta = FormataTexto(Texto("MSG_LIMPAR_MEMORIA"), edNexilo->text().toUtf8().constData());
  if (Mensagem(pergunta, kTituloDispositivo, platform::MessageKind::Confirmation,
               platform::Ok | platform::Cancel) != platform::Ok)
    return;
  Ocupacao ocupacao(*this);
  if (!Dispositivo().VerificaComunicacao()) return MostraSemDispositivo();
  if (!Dispositivo().ApagaMemoria()) return MostraSemDispositivo();
  platform::clock().sleepMs(kPausaApagaMemoriaMs);
  if (!LeNomeDispositivo()) return;
  CarregaSlots();
  // Reached only after the erase and the name read succeeded; conectado tells whether the listing
  // did too.
  if (conectado) lblMem->setText("OK");
}
