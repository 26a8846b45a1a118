/*
 * Keeps the crash reporter's texts for one language in a single global list of "KEY=text" lines.
 * CriaTextosRelatorio discards the old list and fills a new one from the table through
 * AdicionaTexto; BuscaTexto then searches it line by line, and LiberaTextosRelatorio ends its
 * life. While no list exists, adding does nothing and searching gives the empty text, so callers
 * need not check first.
 */
#include "frame/TextosRelatorio.h"

// Owned by this pointer alone: CriaTextosRelatorio allocates the list and LiberaTextosRelatorio
// deletes it. Code that keeps a copy of the pointer is left dangling after either call.
QStringList* textosRelatorio = nullptr;

// The bound must follow the number of rows: an extra row does not compile, while a removed one
// leaves a last entry of null pointers that the loops still visit. Each row has real French text,
// so filling the list needs no fallback to English. Markers such as %appname% and %modname% pass
// through the list unchanged and must keep their spelling in all four languages. The last row ends
// in a line break because TdmGlobal puts it in front of the exception's message, which then starts
// on its own line.
const LinhaTraducao kTextosRelatorio[43] = {
    {"BTN_CONTINUE", "Continuar", "Continue", "Continuar", "Continuer"},
    {"BTN_SKIP", "Ignorar", "Skip", "Ignorar", "Ignorer"},
    {"BTN_CANCEL", "Cancelar", "Cancel", "Cancelar", "Annuler"},
    {"CONTACT_CAPTION", "Informações de contato", "Contact Information", "Información de contacto",
     "Informations de contact"},
    {"CONTACT_TITLE", "Preencha seus dados de contato", "Please enter your contact details",
     "Complete sus datos de contacto", "Veuillez saisir vos coordonnées"},
    {"CONTACT_NAME", "Nome:", "Name:", "Nombre:", "Nom :"},
    {"CONTACT_MAIL", "E-mail:", "E-mail:", "Correo electrónico:", "Courriel :"},
    {"CONTACT_COMPANY", "Empresa:", "Company:", "Empresa:", "Entreprise :"},
    {"CONTACT_LOCATION", "Cidade/Estado:", "Location:", "Localidad:", "Localité :"},
    {"CONTACT_FONE", "Telefone:", "Phone:", "Teléfono:", "Téléphone :"},
    {"CONTACT_MEM_CHECK", "Lembrar cadastro", "Remember me", "Recordar registro", "Rappel du registre"},
    {"DETAIL_CAPTION", "Detalhes do erro", "Error Details", "Detalles del error", "Détails de l’erreur"},
    {"DETAIL_TITLE", "Descreva o erro", "Describe the error", "Describa el error", "Décrivez l’erreur"},
    {"DETAIL_DESCRIPTION",
     "Como aconteceu este erro? Se possível, identifique um passo-a-passo para gerar novamente o erro.",
     "How happened this error? If possible, identifies a step-by-step to generate the error again.",
     "¿Como aconteció este error? Si es posible, identifique un paso a paso para generar nuevamente el "
     "error.",
     "Comment cette erreur s’est-elle produite ? Si possible, identifiez-la en précisant les étapes pour "
     "générer à nouveau l’erreur."},
    {"IMAGE_CAPTION", "Captura de tela", "Screenshot", "Captura de pantalla", "Capture d’écran"},
    {"IMAGE_TITLE", "Configuração da captura de tela", "Screenshot Configuration",
     "Configuración de la captura de pantalla", "Configuration de la capture d’écran"},
    {"IMAGE_ATTACH", "Anexar uma captura de tela ao relatório de erro",
     "Attach a screenshot to the bug report", "Adjuntar una captura de pantalla al informe de error",
     "Joindre une capture d’écran au rapport d’erreur"},
    {"IMAGE_EDIT", "(clique para editar a imagem)", "(click to edit image)",
     "(haga clic para editar la imagen)", "(cliquez pour modifier l’image)"},
    {"EXP_TitleBar", "Ocorrência em %appname%", "Occurrence in %appname%", "Ocurrencia en %appname%",
     "Événement en %appname%"},
    {"EXP_FrozenMsg", "A aplicação está aparentemente travada.", "The application seems to be frozen.",
     "La aplicación está aparentemente bloqueada.", "L’application est apparemment bloquée."},
    {"EXP_BitFaultMsg", "O arquivo \"%modname%\" está danificado. Instale o programa novamente.",
     "The file \"%modname%\" is damaged. Please install the program again.",
     "El archivo \"%modname%\" está dañado. Instale el programa nuevamente.",
     "Le fichier « %modname% » est endommagé. Veuillez réinstaller le programme."},
    {"EXP_SendBtnCaption", "Enviar para Brivant...", "Send to Brivant...", "Enviar para Brivant.",
     "Envoyer à Brivant..."},
    {"EXP_SaveBtnCaption", "Salvar relatório", "Save bug report", "Guardar informe",
     "Enregistrer le rapport"},
    {"EXP_PrintBtnCaption", "Imprimir relatório", "Print bug report", "Imprimir informe",
     "Imprimer le rapport"},
    {"EXP_ShowBtnCaption", "Mostrar relatório", "Show bug report", "Mostrar informe", "Afficher le rapport"},
    {"EXP_ContinueBtnCaption", "Continuar", "Continue application", "Continuar", "Poursuivre l'application"},
    {"EXP_RestartBtnCaption", "Reiniciar", "Restart application", "Reiniciar", "Redémarrer l’application"},
    {"EXP_CloseBtnCaption", "Fechar", "Close application", "Cerrar", "Fermer l’application"},
    {"EXP_DetailsBtnCaption", "Detalhes", "&Details", "Detalles", "&Détails"},
    {"EXP_PleaseWaitTitle", "Informação", "Information", "Información", "Information"},
    {"EXP_PleaseWaitText", "Aguarde um momento...", "Please wait a moment...", "Espere un momento...",
     "Veuillez patienter un instant..."},
    {"EXP_MailSubject", "Relatório de erro", "Bug report", "Informe de error", "Rapport d’erreur"},
    {"EXP_MailBody", "Segue em anexo o relatório de erro.", "Please find the bug report attached.",
     "Se adjunta el informe de error.", "Veuillez trouver ci-joint le rapport d’erreur."},
    {"EXP_SendBoxTitle", "Enviando relatório de erro...", "Sending bug report...",
     "Enviando informe de error...", "Envoi du rapport d’erreur..."},
    {"EXP_PrepareAttachMsg", "Preparando anexos...", "Preparing attachments...", "Preparando adjuntos...",
     "Préparation des pièces jointes..."},
    {"EXP_MxLookupMsg", "Procurando o servidor de e-mail...", "Searching for the mail server...",
     "Buscando el servidor de correo...", "Recherche du serveur de messagerie..."},
    {"EXP_ConnectMsg", "Conectando ao servidor...", "Connecting to the server...",
     "Conectando al servidor...", "Connexion au serveur..."},
    {"EXP_SendMailMsg", "Enviando e-mail...", "Sending mail...", "Enviando correo...",
     "Envoi du courriel..."},
    {"EXP_FieldsMsg", "Preenchendo campos...", "Setting fields...", "Completando campos...",
     "Renseignement des champs..."},
    {"EXP_SendAttachMsg", "Enviando anexos...", "Sending attachments...", "Enviando adjuntos...",
     "Envoi des pièces jointes..."},
    {"EXP_SendFinalizeMsg", "Finalizando...", "Finishing...", "Finalizando...", "Finalisation..."},
    {"EXP_SendFailureMsg", "Não foi possível enviar relatório de erro",
     "Sorry, sending the bug report didn't work.", "No fue posible enviar informe del error",
     "L’envoi du rapport d’erreur n’a pas été possible"},
    {"EXP_ExceptMsg", "Houve uma ocorrência inesperada:\n", "There was an unexpected occurrence:\n",
     "Hubo una ocurrencia inesperada:\n", "Il y a eu un événement inattendu :\n"},
};

// The key is stored in upper case and the text untouched, so ("BTN_SKIP", "Ignorar") becomes
// "BTN_SKIP=Ignorar". A key must not contain "=", since that sign ends it. Duplicates are not
// checked: a second line with the same key is kept, but BuscaTexto stops at the first and never
// reaches it.
void AdicionaTexto(const QString& chave, const QString& texto) {
  if (textosRelatorio) textosRelatorio->append(chave.toUpper() + '=' + texto);
}

// Returns a copy, which stays valid after the list is freed. An unknown key, a missing list and a
// text that is itself empty all give the same empty result, so a caller cannot tell them apart.
QString BuscaTexto(const QString& chave) {
  if (!textosRelatorio) return {};
  // Including "=" makes the whole key match: a search for "EXP_SEND" does not stop at
  // "EXP_SENDMAILMSG=...".
  const QString prefixo = chave.toUpper() + '=';
  for (const QString& linha : *textosRelatorio) {
    // Cuts by the prefix's length and not at a separator, so a text may itself hold "=" or line
    // breaks. For "BTN_SKIP" the prefix has 9 characters, and "BTN_SKIP=Ignorar" gives "Ignorar".
    if (linha.startsWith(prefixo, Qt::CaseInsensitive)) return linha.mid(prefixo.size());
  }
  return {};
}

// Can be called again to change the language; the earlier list goes first, so the two languages
// never mix and no memory is lost.
void CriaTextosRelatorio(int idioma) {
  LiberaTextosRelatorio();
  textosRelatorio = new QStringList;
  // An index outside 1 to 4 leaves a list that exists but is empty: searches find nothing, yet
  // AdicionaTexto can still add lines to it.
  if (idioma < 1 || idioma > 4) return;
  for (const LinhaTraducao& linha : kTextosRelatorio) {
    // The language index serves directly as the column number, because column 0 holds the key: for
    // "BTN_CANCEL", 2 takes "Cancel" and 4 takes "Annuler".
    AdicionaTexto(QString::fromUtf8(linha.chave), QString::fromUtf8(linha.Coluna(idioma)));
  }
}

// Harmless when no list exists or when called twice, since deleting null does nothing. The reset
// to null is what the other functions test; without it they would use freed memory.
void LiberaTextosRelatorio() {
  delete textosRelatorio;
  textosRelatorio = nullptr;
}
