/*
 * Loads a skin's style sheet from the program's resources, puts it on the whole application, and
 * answers the pack's own captions in one language. A StoredSkin knows only its file name and reads
 * the sheet on demand; SkinData takes such a skin, pushes its sheet to the application and looks
 * captions up in the table below. SkinMessageBox is a thin step from callers to the platform's
 * message function.
 */
#include "frame/SkinData.h"

#include <QApplication>
#include <QFile>

// Stays at global scope because Q_INIT_RESOURCE declares an external function, which would get the
// wrong name inside a namespace.
static void InitSkinResources() {
  Q_INIT_RESOURCE(skins);
}

// An "&" marks the letter after it as the keyboard shortcut, so a new text should not reuse a
// letter already taken by a button shown beside it.
const LinhaTraducao kTextosSkin[] = {
    {"MI_MINCAPTION", "Mi&nimizar", "Mi&nimize", "Mi&nimizar", "Réd&uire"},
    {"MI_MAXCAPTION", "Ma&ximizar", "Ma&ximize", "Ma&ximizar", "Agr&andir"},
    {"MI_CLOSECAPTION", "&Fechar", "&Close", "&Cerrar", "&Fermer"},
    {"MI_RESTORECAPTION", "&Restaurar", "&Restore", "&Restaurar", "&Restaurer"},
    {"MINBUTTON_HINT", "Minimizar", "Minimize", "Minimizar", "Réduire"},
    {"MAXBUTTON_HINT", "Maximizar", "Maximize", "Maximizar", "Agrandir"},
    {"CLOSEBUTTON_HINT", "Fechar", "Close", "Cerrar", "Fermer"},
    {"EDIT_UNDO", "Desfazer", "Undo", "Deshacer", "Annuler"},
    {"EDIT_COPY", "Copiar", "Copy", "Copiar", "Copier"},
    {"EDIT_CUT", "Recortar", "Cut", "Cortar", "Couper"},
    {"EDIT_PASTE", "Colar", "Paste", "Pegar", "Coller"},
    {"EDIT_DELETE", "Excluir", "Delete", "Eliminar", "Supprimer"},
    {"EDIT_SELECTALL", "Selecionar tudo", "Select All", "Seleccionar todo", "Sélectionner tout"},
    {"MSG_BTN_YES", "&Sim", "&Yes", "&Sí", "&Oui"},
    {"MSG_BTN_NO", "&Não", "&No", "&No", "&Non"},
    {"MSG_BTN_OK", "OK", "OK", "Aceptar", "OK"},
    {"MSG_BTN_CANCEL", "Cancelar", "Cancel", "Cancelar", "Annuler"},
    {"MSG_BTN_ABORT", "&Abortar", "&Abort", "&Abortar", "&Abandonner"},
    {"MSG_BTN_RETRY", "&Repetir", "&Retry", "&Reintentar", "&Réessayer"},
    {"MSG_BTN_IGNORE", "&Ignorar", "&Ignore", "&Ignorar", "&Ignorer"},
    {"MSG_BTN_ALL", "&Todos", "&All", "&Todos", "&Tous"},
    {"MSG_BTN_NOTOALL", "N&ão para todos", "N&o to All", "N&o a todos", "N&on pour tous"},
    {"MSG_BTN_YESTOALL", "Sim para &todos", "Yes to &All", "Sí a &todos", "Oui pour &tous"},
    {"MSG_BTN_HELP", "&Ajuda", "&Help", "A&yuda", "&Aide"},
    {"MSG_BTN_OPEN", "&Abrir", "&Open", "&Abrir", "&Ouvrir"},
    {"MSG_BTN_SAVE", "&Salvar", "&Save", "&Guardar", "&Enregistrer"},
    {"MSG_BTN_CLOSE", "&Fechar", "&Close", "&Cerrar", "&Fermer"},
    {"MSG_CAP_WARNING", "Aviso", "Warning", "Aviso", "Avertissement"},
    {"MSG_CAP_ERROR", "Erro", "Error", "Error", "Erreur"},
    {"MSG_CAP_INFORMATION", "Informação", "Information", "Información", "Informations"},
    {"MSG_CAP_CONFIRM", "Confirmação", "Confirm", "Confirmación", "Confirmer"},
    {"MSG_OVERWRITE", "Deseja sobrescrever o arquivo?", "Do you want to overwrite the file?",
     "¿Desea sobrescribir lo archivo?", "De vouloir écraser le fichier ?"},
    {"ERROR", "Erro", "Error", "Error", "Erreur"},
    {"PRNDLG_WARNING", "Não há impressora instalada no seu sistema!",
     "There are no printers installed on your system!", "¡No hay impresora instalada en su sistema!",
     "Aucune imprimante n'est installée sur votre système !"},
};
// The header declares the array without a bound, so its size can be taken only here, where the
// rows are visible.
const int kNumTextosSkin = static_cast<int>(std::size(kTextosSkin));

StoredSkin::StoredSkin(const QString& compressedFileName, QObject* owner)
    : QObject(owner), fileName_(compressedFileName) {
  // Registers the resources before StyleSheet can be called on this object.
  InitSkinResources();
}

// "Option2.skn" is read from ":/skins/Option2.skn", afresh on each call. A name with no resource
// gives the empty string, which as a style sheet means no styling at all.
QString StoredSkin::StyleSheet() const {
  QFile file(":/skins/" + fileName_);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Captions start in Portuguese (1) until SetResourceStrData picks another language.
SkinData::SkinData(QObject* owner) : QObject(owner), captions_(kTextosSkin, kNumTextosSkin, 1) {}

// Keeps the pointer without taking ownership, so the skin must outlive its use here. A null skin
// is remembered but leaves the current style sheet in place.
void SkinData::SetCompressedStoredSkin(StoredSkin* skin) {
  skin_ = skin;
  // The cast gives null when there is no application or only a console one, and neither can hold a
  // style sheet.
  if (skin && qobject_cast<QApplication*>(QCoreApplication::instance()))
    qApp->setStyleSheet(skin->StyleSheet());
}

void SkinData::SetResourceStrData(int idioma) {
  captions_.SetLanguage(idioma);
}

QString SkinData::ResourceStr(const QString& key) const {
  return captions_.Lookup(key);
}

SkinMessageBox::SkinMessageBox(SkinData* skinData, QObject* owner) : QObject(owner), skinData_(skinData) {}

platform::MessageButton SkinMessageBox::MsgBox(const QString& text, const QString& caption,
                                               platform::MessageKind kind, unsigned buttons, int) const {
  // Caption and text change places here; both are QString, so the compiler would not notice a
  // swap.
  return platform::showMessage(kind, caption, text, buttons);
}
