/*
 * Asks what to do when a recipe name is already taken: overwrite, rename or cancel. Each answer
 * closes the dialog through done() with its own code. The caller gives the clashing name with
 * SetNome before showing the dialog, then reads the code and, after a rename, novoNome. Renaming
 * opens a second modal dialog on top and closes this one only when that returns a name.
 */
#include "windows/TfrmSobreRenomear.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <memory>

#include "frame/TdmGlobal.h"
#include "windows/ExecucaoModal.h"
#include "windows/IdiomaPrograma.h"
#include "windows/TfrmEditarNome.h"

TfrmSobreRenomear* frmSobreRenomear = nullptr;

namespace {

// The bt keys match object names set in the constructor; FRM_CAPTION and the MSG_ texts are
// fetched by Lookup.
const LinhaTraducao kTraducao[] = {
    {"FRM_CAPTION", "Renomear", "Rename", "Renombrar", "Renommer"},
    {"btCancelar", "Cancelar", "Cancel", "Cancelar", "Annuler"},
    {"btSobrescrever", "Sobrescrever", "Rewrite", "Sobrescribir", "Écraser"},
    {"btRenomear", "Renomear", "Rename", "Renombrar", "Renommer"},
    {"MSG_1", "Já existe uma receita", "A preset data named", "Ya existe una receta",
     "Il existe déjà une recette"},
    {"MSG_2",
     "no arquivo especificado, você deseja:", "already exists in the specified file. Do you want to:",
     "en el archivo especificado, usted desea:", "dans le fichier spécifié, vous voulez :"},
};

}  // namespace

TfrmSobreRenomear::TfrmSobreRenomear(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      bsSkinPanel(new QFrame(this)),
      Label(new QLabel(bsSkinPanel)),
      btSobrescrever(new QPushButton(bsSkinPanel)),
      btRenomear(new QPushButton(bsSkinPanel)),
      btCancelar(new QPushButton(bsSkinPanel)),
      idioma(kTraducao, IdiomaPrograma()) {
  setObjectName(QStringLiteral("frmSobreRenomear"));
  setFixedSize(339, 150);
  bsSkinPanel->setObjectName(QStringLiteral("bsSkinPanel"));
  bsSkinPanel->setGeometry(0, 0, 339, 150);
  Label->setObjectName(QStringLiteral("Label"));
  QFont fonte(QStringLiteral("Tahoma"));
  fonte.setPixelSize(13);
  fonte.setBold(true);
  Label->setFont(fonte);
  Label->setWordWrap(true);
  // Plain text keeps a recipe name containing markup, such as <b>, shown literally.
  Label->setTextFormat(Qt::PlainText);
  Label->setGeometry(46, 12, 246, 66);
  const int topo = 100;
  int esquerda = 45;
  for (QPushButton* botao : {btSobrescrever, btRenomear, btCancelar}) {
    botao->setGeometry(esquerda, topo, 75, 25);
    botao->setAutoDefault(false);
    botao->setDefault(false);
    // A step of 87 leaves 12 pixels between buttons: they start at 45, 132 and 219, and the last
    // ends at 294, 45 short of the 339 width.
    esquerda += 87;
  }
  btSobrescrever->setObjectName(QStringLiteral("btSobrescrever"));
  btRenomear->setObjectName(QStringLiteral("btRenomear"));
  btCancelar->setObjectName(QStringLiteral("btCancelar"));
  connect(btCancelar, &QPushButton::clicked, this, [this] { done(kCancelar); });
  connect(btSobrescrever, &QPushButton::clicked, this, [this] { done(kSobrescrever); });
  connect(btRenomear, &QPushButton::clicked, this, &TfrmSobreRenomear::btRenomearClick);
  TdmGlobal::AjustaDpiForm(this);
  // Centred with the widths left by AjustaDpiForm, so it must follow that call.
  bsSkinPanel->move(width() / 2 - bsSkinPanel->contentsRect().width() / 2, bsSkinPanel->y());
  Traduz();
  frmSobreRenomear = this;
}

TfrmSobreRenomear::~TfrmSobreRenomear() {
  if (frmSobreRenomear == this) frmSobreRenomear = nullptr;
}

void TfrmSobreRenomear::Traduz() {
  idioma.Translate(this);
  setWindowTitle(idioma.Lookup(QStringLiteral("FRM_CAPTION")));
}

void TfrmSobreRenomear::SetNome(const QString& valor) {
  nome = valor;
  Label->setText(idioma.Lookup(QStringLiteral("MSG_1")) + QLatin1Char('\n') + QLatin1Char('"') + valor +
                 QLatin1Char('"') + QLatin1Char('\n') + idioma.Lookup(QStringLiteral("MSG_2")));
}

// Without a new name the question stays open and the user chooses again.
void TfrmSobreRenomear::btRenomearClick() {
  // The new name is copied out before the inner dialog is destroyed, and that happens before
  // done() ends this one.
  auto editar = std::make_unique<TfrmEditarNome>(this);
  editar->SetNome(nome);
  ExecutaModal(*editar);
  novoNome = editar->GetNovoNome();
  editar.reset();
  if (!novoNome.isEmpty()) done(kRenomear);
}
