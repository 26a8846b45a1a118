/*
 * Makes a start's claim on the single instance and acts on two outcomes: a start that runs listens
 * for later raise requests, and a refused one shows a warning. The claim then goes back to the
 * caller, since nothing here ends the program.
 */
#include "windows/PartidaUnica.h"

#include <QApplication>

#include "frame/Language.h"
#include "frame/TdmGlobal.h"
#include "platform/MessageSink.h"
#include "windows/PrimeiroPlano.h"
#include "windows/editor/EditorEntry.h"

namespace {

const LinhaTraducao kTextos[] = {
    {"EDITOR_NAO_RESPONDE",
     "O Editor de Nexilo já está aberto, mas não respondeu. Feche-o ou tente novamente em alguns segundos.",
     "The Nexilo editor is already open but did not respond. Close it or try again in a few seconds.",
     "El Editor de Nexilo ya está abierto, pero no respondió. Ciérrelo o inténtelo de nuevo en unos "
     "segundos.",
     "L'éditeur Nexilo est déjà ouvert, mais il n'a pas répondu. Fermez-le ou réessayez dans quelques "
     "secondes."},
};

}  // namespace

platform::SingleInstance::Claim PartidaUnica(platform::SingleInstance& unica) {
  using Claim = platform::SingleInstance::Claim;
  const Claim partida = unica.claim();
  // With qApp as context the connection ends with the application object, which must therefore
  // exist before this call.
  if (partida == Claim::Runs)
    QObject::connect(&unica, &platform::SingleInstance::raiseRequested, qApp, &TrazEditorFrente);
  // A claim that is neither Runs nor Refused returns without a message.
  if (partida == Claim::Refused) {
    // Before the global data module exists: the language its package key gives.
    const Language idioma(kTextos, TdmGlobal::IdiomaDoPacote());
    platform::showMessage(platform::MessageKind::Warning, QString::fromUtf8(kTituloEditor),
                          idioma.Lookup("EDITOR_NAO_RESPONDE"), platform::Ok);
  }
  return partida;
}
