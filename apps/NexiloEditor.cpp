#include <QApplication>

#include <cstdio>

#include "frame/CrashHandlers.h"
#include "frame/DialogMessageSink.h"
#include "platform/CrashReporter.h"
#include "platform/MessageSink.h"
#include "windows/editor/EditorEntry.h"
#include "windows/IconeEditor.h"
#include "windows/PartidaUnica.h"

// The recipe editor. Its command line is not read.
int main(int, char** argv) {
  const QString falta = FaltaTela(qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"),
                                  qEnvironmentVariable("QT_QPA_PLATFORM"));
  if (!falta.isEmpty()) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(falta));
    return 2;
  }
  // Only the program's name reaches Qt, so that no argument changes anything.
  int argumentos = 1;
  platform::ReportingApplication<QApplication> app(argumentos, argv);
  // The windows show the desktop entry's icon; the desktop finds the entry by its name.
  QApplication::setWindowIcon(IconeEditor());
  QGuiApplication::setDesktopFileName(QStringLiteral("nexilo-editor"));
  DialogMessageSink caixas;
  platform::setMessageSink(&caixas);
  // A second start brings the running editor forward and ends.
  platform::SingleInstance unica(QStringLiteral("NexiloEditor"));
  const platform::SingleInstance::Claim partida = PartidaUnica(unica);
  if (partida != platform::SingleInstance::Claim::Runs) {
    platform::setMessageSink(nullptr);
    return partida == platform::SingleInstance::Claim::Refused ? 1 : 0;
  }
  InstalaCaixaRelatorio();
  platform::CrashReporter::instance().installSignalHandlers();
  const int resultado = ExecutaEditor(app);
  platform::setMessageSink(nullptr);
  return resultado;
}
