/*
 * Keeps the main window's placement between runs and publishes the window through a global
 * pointer. Construction sets a default size and the caption; the first showing then replaces that
 * size with the stored placement and applies the skin, and each close event writes the placement
 * back through the same settings object.
 */
#include "windows/TfrmNexilo.h"

#include <QCloseEvent>

#include "frame/SkinData.h"
#include "frame/TdmGlobal.h"

TfrmNexilo* frmNexilo = nullptr;

namespace {

const LinhaTraducao kTraducao[] = {
    {"FRM_CAPTION", "Editor de Nexilo", "Nexilo Editor", "Editor de Nexilo", "Éditeur de Nexilo"},
};

constexpr const char* kSecao = "Vexo";
constexpr int kNormal = 0;
constexpr int kMinimizada = 1;
constexpr int kMaximizada = 2;

int IdiomaGlobal() {
  return dmGlobal ? dmGlobal->idioma : 1;
}
QString PastaDados() {
  return dmGlobal ? dmGlobal->pastaDados : QString();
}

}  // namespace

// Language and data folder are read once here, so dmGlobal has to be set up earlier; without it
// they are 1 and an empty path.
TfrmNexilo::TfrmNexilo(QWidget* owner)
    : QMainWindow(owner), idioma(kTraducao, IdiomaGlobal()), ini_(std::make_unique<IniFile>(PastaDados())) {
  setObjectName("frmNexilo");
  resize(800, 600);
  TdmGlobal::AjustaDpiForm(this);
  Traduz();
  frmNexilo = this;
}

TfrmNexilo::~TfrmNexilo() {
  // Another window may have taken the global since; only its current holder clears it.
  if (frmNexilo == this) frmNexilo = nullptr;
}

void TfrmNexilo::Traduz() {
  idioma.Translate(this);
  setWindowTitle(idioma.Lookup("FRM_CAPTION"));
}

void TfrmNexilo::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Show events come again after a hide, and rereading the placement then would undo the user's
  // moves.
  if (mostrado_) return;
  mostrado_ = true;
  LePosicao();
  if (dmGlobal) dmGlobal->bsSkinData->SetCompressedStoredSkin(dmGlobal->storedSkinNxeiloEditor);
}

void TfrmNexilo::closeEvent(QCloseEvent* event) {
  GravaPosicao();
  QMainWindow::closeEvent(event);
}

// Height, Width, Top, Left, then the window state, each defaulting to what
// the window has.
void TfrmNexilo::LePosicao() {
  const int altura = ini_->ReadIntegerDef(kSecao, "Height", height());
  const int largura = ini_->ReadIntegerDef(kSecao, "Width", width());
  resize(largura, altura);
  const int topo = ini_->ReadIntegerDef(kSecao, "Top", y());
  const int esquerda = ini_->ReadIntegerDef(kSecao, "Left", x());
  move(esquerda, topo);
  const int estado = ini_->ReadIntegerDef(kSecao, "WindowState", kNormal);
  // The state comes after size and position, so that leaving the maximised state has a normal
  // geometry to return to.
  if (estado == kMaximizada) showMaximized();
  if (estado == kMinimizada) showMinimized();
}

// While maximised only the state is written.
void TfrmNexilo::GravaPosicao() {
  // Maximised is tested first: a window minimised from maximised carries both states and is stored
  // as 2.
  const int estado = isMaximized() ? kMaximizada : isMinimized() ? kMinimizada : kNormal;
  ini_->WriteInteger(kSecao, "WindowState", estado);
  // The stored size and position stay those of the last close that was not maximised.
  if (estado == kMaximizada) return;
  ini_->WriteInteger(kSecao, "Height", height());
  ini_->WriteInteger(kSecao, "Width", width());
  ini_->WriteInteger(kSecao, "Top", y());
  ini_->WriteInteger(kSecao, "Left", x());
}
