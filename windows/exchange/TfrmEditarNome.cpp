/*
 * Runs the dialog in which a recipe gets another name before it is exported. SetNome gives it the
 * old name, OK checks the typed text against that name and the target database, and an accepted
 * text is left for GetNovoNome as the dialog closes. A refusal keeps the dialog open with a
 * message in Label, which the next change of the text clears. Since messages and button texts
 * differ in length by language, Alarga measures them and lays the controls out again whenever they
 * are set.
 */
#include "windows/exchange/TfrmEditarNome.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "frame/TdmGlobal.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "windows/IdiomaPrograma.h"
#include "windows/NomeEmBranco.h"
#include "windows/exchange/TfrmExportar.h"

TfrmEditarNome* frmEditarNome = nullptr;

namespace {

// Each row holds a key and its text in Portuguese, English, Spanish and French. TButton and
// TButton1 are also the buttons' object names, so key and name must change together.
const LinhaTraducao kTraducao[] = {
    {"FRM_CAPTION", "Editar Nome", "Edit Name", "Editar Nombre", "Éditer Nom"},
    {"TButton", "OK", "OK", "Aceptar", "OK"},
    {"TButton1", "Cancelar", "Cancel", "Cancelar", "Annuler"},
    {"RECEITA_EXISTE", "Já existe uma receita com esse nome", "A preset data with this name already exists",
     "Ya existe un dato con ese nombre", "Il existe déjà une recette ayant ce nom"},
    {"NOVO_NOME", "Insira um novo nome para a receita", "Input a new name for the preset data",
     "Ingrese un nuevo nombre para el dato", "Saisissez un nouveau nom pour la recette"},
};

// The status line's designed room from each side of the dialog, and the
// buttons' designed width and gap; wider texts widen them.
constexpr int kMargemRotulo = 10;
constexpr int kLarguraBotao = 75;
constexpr int kEntreBotoes = 16;

}  // namespace

// The target is read from the export form once, here. With no export form it stays null, and OK
// then refuses every name until SetDestino gives a database.
TfrmEditarNome::TfrmEditarNome(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      bsSkinPanel(new QFrame(this)),
      Label(new QLabel(bsSkinPanel)),
      bsSkinEdit(new QLineEdit(bsSkinPanel)),
      TButton(new QPushButton(bsSkinPanel)),
      TButton1(new QPushButton(bsSkinPanel)),
      idioma(kTraducao, IdiomaPrograma()),
      destino(frmExportar ? frmExportar->GetDados() : nullptr) {
  setObjectName(QStringLiteral("frmEditarNome"));
  setFixedSize(280, 140);
  bsSkinPanel->setObjectName(QStringLiteral("bsSkinPanel"));
  bsSkinPanel->setGeometry(0, 0, 280, 140);
  Label->setObjectName(QStringLiteral("Label"));
  Label->setGeometry(kMargemRotulo, 14, 260, 16);
  Label->setAlignment(Qt::AlignCenter);
  Label->setTextFormat(Qt::PlainText);
  bsSkinEdit->setObjectName(QStringLiteral("bsSkinEdit"));
  QFont fonte(QStringLiteral("Arial"));
  fonte.setPixelSize(14);
  bsSkinEdit->setFont(fonte);
  bsSkinEdit->setGeometry(20, 44, 240, 24);
  TButton->setObjectName(QStringLiteral("TButton"));
  TButton->setGeometry(57, 96, 75, 25);
  TButton1->setObjectName(QStringLiteral("TButton1"));
  TButton1->setGeometry(148, 96, 75, 25);
  // With neither button default, Enter in the edit field does not press OK or Cancel.
  for (QPushButton* botao : {TButton, TButton1}) {
    botao->setAutoDefault(false);
    botao->setDefault(false);
  }
  TdmGlobal::AjustaDpiForm(this);
  Label->clear();
  bsSkinPanel->move(width() / 2 - bsSkinPanel->contentsRect().width() / 2, bsSkinPanel->y());
  connect(TButton, &QPushButton::clicked, this, &TfrmEditarNome::TButtonClick);
  connect(TButton1, &QPushButton::clicked, this, &TfrmEditarNome::TButton1Click);
  connect(bsSkinEdit, &QLineEdit::textChanged, this, &TfrmEditarNome::bsSkinEditChange);
  // The texts must be in place before Alarga, which takes the buttons' widths from them.
  Traduz();
  Alarga();
  frmEditarNome = this;
}

TfrmEditarNome::~TfrmEditarNome() {
  // Another dialog made later may hold the global by now; its pointer is left alone.
  if (frmEditarNome == this) frmEditarNome = nullptr;
}

void TfrmEditarNome::Traduz() {
  idioma.Translate(this);
  setWindowTitle(idioma.Lookup(QStringLiteral("FRM_CAPTION")));
}

void TfrmEditarNome::SetNome(const QString& valor) {
  nome = valor;
  // When this changes the text, textChanged also clears any message in Label.
  bsSkinEdit->setText(valor);
}

// Moves only sideways. The position is relative to the panel, so the control must be its child: a
// 300-wide label in a 320-wide panel goes to 160 - 150 = 10.
void TfrmEditarNome::CentralizaControle(QWidget* controle) {
  controle->move(bsSkinPanel->contentsRect().width() / 2 - controle->contentsRect().width() / 2,
                 controle->y());
}

// A name the target cannot be asked about counts as taken; a name of
// blanks is no name.
void TfrmEditarNome::TButtonClick() {
  const QString texto = bsSkinEdit->text();
  // The comparison is exact: a name that differs only in case goes on to the database, which
  // decides. The text is stored as typed, blanks at its ends included.
  if (texto != nome && !NomeEmBranco(texto)) {
    if (destino != nullptr && destino->ExisteReceita(texto) == 0) {
      novoNome = texto;
      done(QDialog::Accepted);
      return;
    }
    Label->setText(idioma.Lookup(QStringLiteral("RECEITA_EXISTE")));
  } else {
    Label->setText(idioma.Lookup(QStringLiteral("NOVO_NOME")));
  }
  // The dialog widens first, because the label's new width is capped by the panel's.
  Alarga();
  // As wide as its text, within the panel.
  Label->resize(std::min(Label->sizeHint().width(), bsSkinPanel->contentsRect().width()), Label->height());
  CentralizaControle(Label);
}

void TfrmEditarNome::Alarga() {
  ensurePolished();  // the skin's fonts are the ones measured
  for (QPushButton* botao : {TButton, TButton1})
    botao->resize(std::max(kLarguraBotao, botao->sizeHint().width()), botao->height());
  const int botoes = TButton->width() + kEntreBotoes + TButton1->width();
  // The current width is among the candidates, so the dialog grows for a long message and does not
  // shrink back after it.
  const int largura = std::max({width(), Label->sizeHint().width() + 2 * kMargemRotulo,
                                botoes + 2 * kMargemRotulo});
  setFixedSize(largura, height());
  bsSkinPanel->resize(largura, height());
  bsSkinEdit->move((largura - bsSkinEdit->width()) / 2, bsSkinEdit->y());
  // With both buttons at 75 the pair takes 75 + 16 + 75 = 166; in a width of 280 they stand at 57
  // and 148, their designed places. A 300-wide message makes the dialog 320 and moves them to 77
  // and 168.
  TButton->move((largura - botoes) / 2, TButton->y());
  TButton1->move(TButton->x() + TButton->width() + kEntreBotoes, TButton1->y());
}

void TfrmEditarNome::TButton1Click() {
  // Calls done directly, since reject is overridden to do nothing and would leave the dialog open.
  done(QDialog::Rejected);
}

void TfrmEditarNome::bsSkinEditChange() {
  Label->clear();
}
