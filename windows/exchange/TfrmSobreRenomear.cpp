#include "windows/exchange/TfrmSobreRenomear.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <memory>

#include "frame/TdmGlobal.h"
#include "windows/ExecucaoModal.h"
#include "windows/IdiomaPrograma.h"
#include "windows/exchange/TfrmEditarNome.h"
#include "windows/keys/FocoAoAbrir.h"

TfrmSobreRenomear* frmSobreRenomear = nullptr;

namespace {

// The designed places: the dialog, the question and the first of the buttons,
// which stand 12 pixels apart. They are minimums: texts wider or taller than
// their places move and widen them.
constexpr QSize kTamanho(339, 150);
constexpr QRect kRotulo(46, 12, 246, 66);
constexpr QRect kBotao(45, 100, 75, 25);
constexpr int kEntreBotoes = 12;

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
  setFixedSize(kTamanho);
  bsSkinPanel->setObjectName(QStringLiteral("bsSkinPanel"));
  bsSkinPanel->setGeometry(QRect(QPoint(0, 0), kTamanho));
  Label->setObjectName(QStringLiteral("Label"));
  QFont fonte(QStringLiteral("Tahoma"));
  fonte.setPixelSize(13);
  fonte.setBold(true);
  Label->setFont(fonte);
  Label->setWordWrap(true);
  Label->setTextFormat(Qt::PlainText);
  Label->setGeometry(kRotulo);
  for (QPushButton* botao : {btSobrescrever, btRenomear, btCancelar}) {
    botao->setAutoDefault(false);
    botao->setDefault(false);
  }
  Dimensiona();
  btSobrescrever->setObjectName(QStringLiteral("btSobrescrever"));
  btRenomear->setObjectName(QStringLiteral("btRenomear"));
  btCancelar->setObjectName(QStringLiteral("btCancelar"));
  connect(btCancelar, &QPushButton::clicked, this, [this] { done(kCancelar); });
  connect(btSobrescrever, &QPushButton::clicked, this, [this] { done(kSobrescrever); });
  connect(btRenomear, &QPushButton::clicked, this, &TfrmSobreRenomear::btRenomearClick);
  // None of the buttons is the default, but one has the focus, shown: Cancelar,
  // as skipping the recipe loses nothing, so that a bare Enter never overwrites.
  FocoAoAbrir(*btCancelar);
  TdmGlobal::AjustaDpiForm(this);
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
  Dimensiona();
}

// The question wraps at its designed width; a line that cannot wrap (a long
// name) widens it, within the screen, and more lines make it taller. The
// buttons follow below it, each as wide as its text needs.
void TfrmSobreRenomear::Dimensiona() {
  ensurePolished();  // the skin's fonts are the ones measured
  const int margemDireita = kTamanho.width() - kRotulo.right() - 1;
  int largura = kRotulo.width();
  for (const QString& linha : Label->text().split(QLatin1Char('\n')))
    largura = std::max(largura, Label->fontMetrics().horizontalAdvance(linha));
  if (const QScreen* tela = screen())
    largura = std::min(largura, tela->availableGeometry().width() - kRotulo.left() - margemDireita);
  const int altura = std::max(kRotulo.height(), Label->heightForWidth(largura));
  Label->setGeometry(kRotulo.left(), kRotulo.top(), largura, altura);

  const int topo = kRotulo.top() + altura + (kBotao.top() - kRotulo.bottom() - 1);
  const std::initializer_list<QPushButton*> botoes = {btSobrescrever, btRenomear, btCancelar};
  // One height for the row, the tallest any button needs.
  int alturaBotao = kBotao.height();
  for (QPushButton* botao : botoes) alturaBotao = std::max(alturaBotao, botao->sizeHint().height());
  int esquerda = kBotao.left();
  for (QPushButton* botao : botoes) {
    botao->setGeometry(esquerda, topo, std::max(kBotao.width(), botao->sizeHint().width()), alturaBotao);
    esquerda += botao->width() + kEntreBotoes;
  }
  const QSize tamanho(std::max({kTamanho.width(), Label->geometry().right() + 1 + margemDireita,
                                esquerda - kEntreBotoes + kBotao.left()}),
                      std::max(kTamanho.height(), topo + alturaBotao + (kTamanho.height() - kBotao.bottom() - 1)));
  setFixedSize(tamanho);
  bsSkinPanel->setGeometry(QRect(QPoint(0, 0), tamanho));
}

void TfrmSobreRenomear::SetNome(const QString& valor) {
  nome = valor;
  Label->setText(idioma.Lookup(QStringLiteral("MSG_1")) + QLatin1Char('\n') + QLatin1Char('"') + valor +
                 QLatin1Char('"') + QLatin1Char('\n') + idioma.Lookup(QStringLiteral("MSG_2")));
  Dimensiona();
}

// Without a new name the question stays open and the user chooses again.
void TfrmSobreRenomear::btRenomearClick() {
  auto editar = std::make_unique<TfrmEditarNome>(this);
  editar->SetNome(nome);
  ExecutaModal(*editar);
  novoNome = editar->GetNovoNome();
  editar.reset();
  if (!novoNome.isEmpty()) done(kRenomear);
}
