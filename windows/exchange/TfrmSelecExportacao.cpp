/*
 * Offers three buttons and reports the choice only as the dialog's result code: each button ends
 * it through done() with its own constant, and Esc gives the same code as Cancel. The constructor
 * sets places and connections but no texts; those are filled in from the table below at each
 * showing.
 */
#include "windows/exchange/TfrmSelecExportacao.h"

#include <QApplication>
#include <QPushButton>

#include "components/visual/TvqVistaChooseButton.h"
#include "frame/Geral.h"
#include "frame/TdmGlobal.h"
#include "windows/IdiomaPrograma.h"

TfrmSelecExportacao* frmSelecExportacao = nullptr;

namespace {

// Each row is a key, then its Portuguese, English, Spanish and French texts, in that order.
const LinhaTraducao kTraducao[] = {
    {"FRM_CAPTION", "Exportar Receita", "Export Preset", "Exportar Receta", "Exporter la Recette"},
    {"btnREC", "Exportar receitas no formato .REC", "Export presets in .REC format",
     "Exportar recetas en el formato .REC", "Exporter les recettes au format .REC"},
    {"btnVQP", "Exportar receita no formato .VQP", "Export presets in .VQP format",
     "Exportar recetas en el formato .VQP", "Exporter les recettes au format .VQP"},
    {"btnREC_TEXT", "Formato padrão nas exportações de receitas ", "Standard format for exporting presets",
     "Formato patrón en las exportaciones de recetas", "Format standard pour exporter les recettes"},
    {"btnVQP_TEXT", "Formato utilizado no envio de receitas via USB do Damparo Super versão 3",
     "Format used to send presets via USB for Damparo Super version 3",
     "Formato utilizado en el envío de recetas vía USB del Damparo Super versión 3",
     "Format utilisé pour l'envoi de recettes par USB d'Damparo Super version 3"},
    {"btnCancel", "Cancelar", "Cancel", "Cancelar", "Annuler"},
};

}  // namespace

// These flags leave a title bar without a close button. The children belong to the dialog, so Qt
// deletes them with it.
TfrmSelecExportacao::TfrmSelecExportacao(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      btnREC(new TvqVistaChooseButton(this)),
      btnVQP(new TvqVistaChooseButton(this)),
      btnCancel(new QPushButton(this)),
      idioma(kTraducao, IdiomaPrograma()) {
  setObjectName(QStringLiteral("frmSelecExportacao"));
  setFixedSize(449, 239);
  btnREC->setObjectName(QStringLiteral("btnREC"));
  btnREC->setGeometry(9, 8, 430, 88);
  btnVQP->setObjectName(QStringLiteral("btnVQP"));
  btnVQP->setGeometry(9, 104, 430, 88);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  // Right edge in line with the large buttons: 364 + 75 = 9 + 430 = 439.
  btnCancel->setGeometry(364, 206, 75, 25);
  // None of the results is QDialog::Accepted (1), so callers must compare with the constants.
  connect(btnREC, &TvqVistaChooseButton::clicked, this, [this] { done(kResultadoRec); });
  connect(btnVQP, &TvqVistaChooseButton::clicked, this, [this] { done(kResultadoVqp); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { done(kResultadoCancelar); });
  frmSelecExportacao = this;
}

TfrmSelecExportacao::~TfrmSelecExportacao() {
  // A newer dialog may have taken the pointer; only its current holder clears it.
  if (frmSelecExportacao == this) frmSelecExportacao = nullptr;
}

void TfrmSelecExportacao::showEvent(QShowEvent* event) {
  Traduz();
  QDialog::showEvent(event);
}

void TfrmSelecExportacao::reject() {
  // QDialog's own reject() would end with 0, not 2.
  done(kResultadoCancelar);
}

void TfrmSelecExportacao::Traduz() {
  idioma.Translate(this);
  setWindowTitle(idioma.Lookup(QStringLiteral("FRM_CAPTION")));
  // Reads back the title just set, so it must come after setWindowTitle.
  SetTituloAplicacao(windowTitle());
}
