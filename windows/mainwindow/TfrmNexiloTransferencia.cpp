// The main window's transfers between the PC and the programming device.
#include <QLabel>
#include <QToolButton>

#include "catalogue/Modelos.h"
#include "components/visual/TvqSkinListView.h"
#include "device/ManipulaDadosVexo.h"
#include "windows/mainwindow/CoresStatus.h"
#include "windows/mainwindow/TfrmNexilo.h"
#include "windows/mainwindow/TfrmNexiloOcupacao.h"
#include "windows/mainwindow/TfrmNexiloReceitas.h"

// A row whose `colunaCheia` holds text is offered: its arrow enabled and the
// prompt naming it; anything else withdraws the offer.
bool TfrmNexilo::Oferece(const QTreeWidgetItem* linha, int colunaCheia, int colunaNome, QToolButton* seta,
                         QLabel* prompt, const char* destino) {
  const bool oferece = linha && !linha->text(colunaCheia).isEmpty();
  if (!oferece) {
    Retira(seta, prompt);
    return false;
  }
  seta->setEnabled(true);
  MostraStatus(prompt, Texto("TRANSFERIR") + linha->text(colunaNome) + Texto(destino), kCorAviso);
  return true;
}

void TfrmNexilo::btnExportarClick() {
  Ocupacao ocupacao(*this);
  QTreeWidgetItem* linha = Selecionada(gridReceitas);
  if ((lblInfoExportar->text().isEmpty() && lblInfoExportar->isHidden()) || !linha ||
      linha->text(kVersaoCodigo).isEmpty()) {
    Mensagem(Texto("MSG_RECEITA_SEM_NOME"), kTituloDispositivo, platform::MessageKind::Error, platform::Ok);
    return;
  }
  // A damaged recipe is refused with its reason before a slot is asked for.
  if (Danificada(*linha)) {
    Mensagem(MotivoDanificada(*linha), kTituloDispositivo, platform::MessageKind::Error, platform::Ok);
    return;
  }
  if (!Modelos::ReceitaCompativel(linha->text(kModeloCodigo).toInt(), linha->text(kVersao).toInt())) {
    Mensagem(Texto("NAO_COMPATIVEL"), kTituloDispositivo, platform::MessageKind::Error, platform::Ok);
    return;
  }
  if (lvwReceitas->topLevelItemCount() <= 1 &&
      Mensagem(Texto("ENVIAR_RECEITA"), kTituloDispositivo, platform::MessageKind::Confirmation,
               platform::Ok | platform::Cancel) != platform::Ok)
    return;
  if (!Dispositivo().VerificaComunicacao()) return MostraSemDispositivo();
  const bool enviou = TransfereReceita();
  AtualizaBotoes();
  if (enviou) {
    MostraStatus(lblInfoExportar, lblInfoExportar->text(), kCorSucesso);
  } else if (conectado && lblInfo->isHidden()) {
    // Nothing was written and the panel tells of no failure (the slot
    // chooser cancelled, a refusal said in a box): the offer stands.
    OfereceEnvio();
  }
}

int TfrmNexilo::EscolheSlot() {
  if (lvwReceitas->topLevelItemCount() == 1) return 0;
  if (!frmNexiloReceitas) new TfrmNexiloReceitas(this);
  frmNexiloReceitas->exec();
  return slotEscolhido;
}

// However the send ends, no slot stays chosen, so that cancelling the slot
// chooser always cancels the next send.
bool TfrmNexilo::TransfereReceita() {
  struct Esquece {
    int& slot;
    ~Esquece() { slot = -1; }
  } esquece{slotEscolhido};
  const int linhaSlot = EscolheSlot();
  if (linhaSlot < 0) return false;
  if (!Dispositivo().VerificaComunicacao()) {
    MostraSemDispositivo();
    return false;
  }
  QTreeWidgetItem* linha = Selecionada(gridReceitas);
  if (!linha || linha->text(kVersaoCodigo).isEmpty() || lvwReceitas->topLevelItemCount() == 0) return true;
  return GravaReceitaNoSlot(linhaSlot);
}

void TfrmNexilo::btnImportarClick() {
  Ocupacao ocupacao(*this);
  if (!Dispositivo().VerificaComunicacao()) return MostraSemDispositivo();
  const bool leu = RecebeSlot();
  if (Dispositivo().GetComUSB()->Encerrado()) return;  // the window closed after the read
  AtualizaBotoes();
  MostraStatus(lblInfoImportar, Texto(leu ? "LEITURA_RECEITA_SUCESSO" : "LEITURA_RECEITA_ERRO"),
               leu ? kCorSucesso : kCorErro);
}

void TfrmNexilo::Retira(QToolButton* seta, QLabel* prompt) {
  seta->setEnabled(false);
  prompt->hide();
}

void TfrmNexilo::EncerraResultados() {
  if (!btnImportar->isEnabled()) lblInfoImportar->hide();
  if (!btnExportar->isEnabled()) lblInfoExportar->hide();
}

void TfrmNexilo::lvwReceitasDblClick() {
  btnImportarClick();
}
