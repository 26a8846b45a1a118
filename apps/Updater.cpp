#include <QApplication>

#include "frame/DialogMessageSink.h"
#include "platform/DynamicLibrary.h"
#include "platform/MessageSink.h"
#include "updater/Passos.h"
#include "updater/TForm1.h"

// The database updater. Its arguments select the migrations; Qt gets none of
// them, so that no word of the package's command line changes the toolkit.
int main(int argc, char** argv) {
  QStringList argumentos;
  for (int i = 1; i < argc; ++i) argumentos << QString::fromLocal8Bit(argv[i]);
  int soPrograma = 1;
  QApplication app(soPrograma, argv);
  QApplication::setApplicationDisplayName(QString::fromLatin1(updater::kTituloAplicacao));
  DialogMessageSink caixas;
  platform::setMessageSink(&caixas);
  TForm1 janela(argumentos, QString::fromStdString(platform::programFolder()));
  janela.show();
  const int resultado = app.exec();
  platform::setMessageSink(nullptr);
  return resultado;
}
