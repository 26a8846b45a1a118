#include "windows/IconeEditor.h"

#include <QString>

namespace {
constexpr int kTamanhos[] = {16, 32, 48, 64, 128, 256};
}

QIcon IconeEditor() {
  // The pictures are compiled into this library, which the program links
  // statically.
  Q_INIT_RESOURCE(IconeEditor);
  QIcon icone;
  for (int tamanho : kTamanhos) icone.addFile(QStringLiteral(":/icone/nexilo-editor-%1.png").arg(tamanho));
  return icone;
}
