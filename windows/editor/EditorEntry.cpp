/*
 * Runs the editor from start-up to shutdown, and words the message for a missing display. The
 * global data module comes first because the recipe module reads its data folder.
 */
#include "windows/editor/EditorEntry.h"

#include <QApplication>
#include <QPointer>

#include <exception>

#include "frame/Geral.h"
#include "frame/TdmGlobal.h"
#include "windows/MainWindowAndEditor.h"
#include "windows/UdmNexilo.h"

namespace {

// Objects of the run, the last created first on the way out.
class Criados {
 public:
  ~Criados() {
    // An object already destroyed elsewhere leaves a null QPointer, and deleting null does
    // nothing.
    for (auto it = objetos_.rbegin(); it != objetos_.rend(); ++it) delete it->data();
  }
  template <class T>
  T* Adiciona(T* objeto) {
    objetos_.push_back(objeto);
    return objeto;
  }

 private:
  std::vector<QPointer<QObject>> objetos_;
};

}  // namespace

int ExecutaEditor(QApplication& app, const std::function<void()>& aoIniciar) {
  SetTituloAplicacao(kTituloEditor);
  app.setProperty("HelpFile", kArquivoAjuda);
  // Declared outside the try, so objects already created are still alive while the catch shows its
  // error box.
  Criados criados;
  try {
    criados.Adiciona(new TdmGlobal(&app));
    criados.Adiciona(new TUdmNexilo(&app));
    criados.Adiciona(new TfrmNexilo)->show();
    if (aoIniciar) aoIniciar();
    QApplication::exec();
  } catch (const std::exception& e) {
    TdmGlobal::ExibeExcecao(QString::fromUtf8(e.what()));
  }
  return 0;
}

QString FaltaTela(const QString& display, const QString& waylandDisplay, const QString& plataforma) {
  // One non-empty value is enough; the message comes only when all three are empty.
  if (!display.isEmpty() || !waylandDisplay.isEmpty() || !plataforma.isEmpty()) return {};
  return "NexiloEditor needs a graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set. "
         "Start it from a desktop session, or set QT_QPA_PLATFORM (for example QT_QPA_PLATFORM=offscreen).";
}
