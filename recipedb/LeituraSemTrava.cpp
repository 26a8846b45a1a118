/*
 * Tells whether what was read from a file without a lock may be used, by comparing the file's
 * version at construction with its version now. The retry loop touches no file itself: reading,
 * checking and reopening come in as callbacks, and the caller acts on the outcome.
 */
#include "recipedb/LeituraSemTrava.h"

#include <QDir>
#include <QFile>

#include "frame/Language.h"

namespace {

const LinhaTraducao kTextos[] = {
    {"MUDOU_NA_LEITURA",
     "O arquivo \"%1\" mudou enquanto era lido: outro programa gravou nele durante cada leitura. Nada do que "
     "foi lido foi usado; tente de novo quando o outro programa terminar.",
     "The file \"%1\" changed while it was being read: another program wrote to it during each read. Nothing "
     "that was read was used; try again once the other program is done.",
     "El archivo \"%1\" cambió mientras se leía: otro programa escribió en él durante cada lectura. No se usó "
     "nada de lo leído; inténtelo de nuevo cuando el otro programa termine.",
     "Le fichier \"%1\" a changé pendant sa lecture : un autre programme y a écrit pendant chaque lecture. Rien "
     "de ce qui a été lu n'a été utilisé ; réessayez quand l'autre programme aura terminé."},
};

}  // namespace

namespace recipedb {

// versao is computed from the member, not from the parameter of the same name, so caminho must
// stay declared before it.
LeituraSemTrava::LeituraSemTrava(const QString& caminho)
    : caminho(QFile::encodeName(caminho).toStdString()), versao(FileVersion::Of(this->caminho)) {}

bool LeituraSemTrava::Mudou() const {
  return FileVersion::Of(caminho) != versao;
}

Falha LeituraSemTrava::MudouNaLeitura(const QString& caminho, int idioma) {
  const QString texto =
      Language(kTextos, idioma).Lookup(QStringLiteral("MUDOU_NA_LEITURA")).arg(QDir::toNativeSeparators(caminho));
  return Falha{Falha::Tipo::Mudou, 0, texto, {}};
}

LeituraSemTrava::Fim LeituraSemTrava::Repete(const std::function<void()>& le, const std::function<bool()>& mudou,
                                             const std::function<bool()>& reabre) {
  for (int vez = 1;; ++vez) {
    le();
    if (!mudou()) return Fim::Lida;
    // Tested before reabre, so no connection is opened for a read that will not come: with
    // kLeituras at 3, le runs at most three times and reabre twice.
    if (vez == kLeituras) return Fim::Mudou;
    if (reabre && !reabre()) return Fim::NaoReaberta;
  }
}

}  // namespace recipedb
