// What the recipe database object tells of a file that this user cannot
// write, or that another user holds: the database is shared by the users of
// a PC, and the engine's own error names neither the file nor the cause.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "frame/Language.h"
#include "recipedb/ClManipulaDadosRec.h"

namespace {

const LinhaTraducao kTextos[] = {
    {"SOMENTE_LEITURA",
     "O banco de dados \"%1\" só pode ser lido por este usuário: as receitas podem ser abertas e enviadas ao "
     "dispositivo, mas não salvas, apagadas ou importadas.\n%2",
     "The database \"%1\" can only be read by this user: presets can be opened and sent to the device, but not "
     "saved, deleted or imported.\n%2",
     "La base de datos \"%1\" solo puede ser leída por este usuario: las recetas se pueden abrir y enviar al "
     "dispositivo, pero no guardar, borrar ni importar.\n%2",
     "La base de données \"%1\" ne peut être que lue par cet utilisateur : les recettes peuvent être ouvertes et "
     "envoyées à l'appareil, mais pas enregistrées, supprimées ni importées.\n%2"},
    {"GRAVACAO_RECUSADA", "Não foi possível gravar no banco de dados \"%1\": este usuário só pode lê-lo.\n%2",
     "Could not write to the database \"%1\": this user can only read it.\n%2",
     "No se pudo escribir en la base de datos \"%1\": este usuario solo puede leerla.\n%2",
     "Impossible d'écrire dans la base de données \"%1\" : cet utilisateur ne peut que la lire.\n%2"},
    {"BANCO_BLOQUEADO",
     "O banco de dados \"%1\" está bloqueado por outro usuário ou programa. Tente novamente mais tarde.",
     "The database \"%1\" is locked by another user or program. Try again later.",
     "La base de datos \"%1\" está bloqueada por otro usuario o programa. Inténtelo de nuevo más tarde.",
     "La base de données \"%1\" est verrouillée par un autre utilisateur ou programme. Réessayez plus tard."},
    {"ARQUIVO_DE_OUTRO", "O arquivo pertence ao usuário %1 e tem as permissões %2: este usuário não pode gravá-lo.",
     "The file belongs to user %1 and has the permissions %2: this user cannot write to it.",
     "El archivo pertenece al usuario %1 y tiene los permisos %2: este usuario no puede escribir en él.",
     "Le fichier appartient à l'utilisateur %1 et a les permissions %2 : cet utilisateur ne peut pas y écrire."},
    {"PASTA_DE_OUTRO",
     "A pasta \"%1\" pertence ao usuário %2 e tem as permissões %3: este usuário não pode criar nela o arquivo "
     "de journal do banco de dados.",
     "The folder \"%1\" belongs to user %2 and has the permissions %3: this user cannot create the database's "
     "journal file in it.",
     "La carpeta \"%1\" pertenece al usuario %2 y tiene los permisos %3: este usuario no puede crear en ella el "
     "archivo de journal de la base de datos.",
     "Le dossier \"%1\" appartient à l'utilisateur %2 et a les permissions %3 : cet utilisateur ne peut pas y "
     "créer le fichier journal de la base de données."},
};

// The owner's name, or its number where the system knows no name.
QString Dono(const QFileInfo& info) {
  const QString nome = info.owner();
  return nome.isEmpty() ? QString::number(info.ownerId()) : nome;
}

// The permissions as a listing of the folder shows them: "rw-r--r--".
QString Permissoes(const QFileInfo& info) {
  const QFileDevice::Permissions p = info.permissions();
  const QFileDevice::Permission bits[] = {
      QFileDevice::ReadOwner, QFileDevice::WriteOwner, QFileDevice::ExeOwner,
      QFileDevice::ReadGroup, QFileDevice::WriteGroup, QFileDevice::ExeGroup,
      QFileDevice::ReadOther, QFileDevice::WriteOther, QFileDevice::ExeOther,
  };
  QString texto;
  for (int i = 0; i < 9; ++i) texto += p.testFlag(bits[i]) ? QLatin1Char("rwx"[i % 3]) : QLatin1Char('-');
  return texto;
}

// Whether this user can create a file beside `arquivo`, as the engine creates
// its journal there before a write.
bool PastaAceitaArquivos(const QFileInfo& arquivo) {
  QTemporaryFile sonda(arquivo.absoluteDir().filePath(arquivo.fileName() + QStringLiteral(".XXXXXX")));
  return sonda.open();
}

}  // namespace

QString ClManipulaDadosRec::MotivoSemGravacao() const {
  if (!servidor->IsConnected()) return {};
  const Language textos(kTextos, idioma->language());
  const QFileInfo info(servidor->GetDatabaseName());
  if (servidor->SomenteLeitura())
    return textos.Lookup(QStringLiteral("ARQUIVO_DE_OUTRO")).arg(Dono(info), Permissoes(info));
  if (PastaAceitaArquivos(info)) return {};
  const QFileInfo pasta(info.absolutePath());
  return textos.Lookup(QStringLiteral("PASTA_DE_OUTRO"))
      .arg(QDir::toNativeSeparators(pasta.absoluteFilePath()), Dono(pasta), Permissoes(pasta));
}

QString ClManipulaDadosRec::AvisoSemGravacao() const {
  const QString motivo = MotivoSemGravacao();
  if (motivo.isEmpty()) return {};
  const Language textos(kTextos, idioma->language());
  return textos.Lookup(QStringLiteral("SOMENTE_LEITURA"))
      .arg(QDir::toNativeSeparators(servidor->GetDatabaseName()), motivo);
}

// A write that the engine refused because the file, or its folder, is not
// this user's to write; a lock that another connection kept beyond the wait.
QString ClManipulaDadosRec::TextoDaFalha(const TvqSqliteQuery& query) const {
  const int codigo = TvqSqliteCode::primary(query.GetLastErrorCode());
  const Language textos(kTextos, idioma->language());
  const QString nome = QDir::toNativeSeparators(servidor->GetDatabaseName());
  if (codigo == TvqSqliteCode::ReadOnly)
    return textos.Lookup(QStringLiteral("GRAVACAO_RECUSADA")).arg(nome, MotivoSemGravacao()).trimmed();
  if (codigo == TvqSqliteCode::Busy || codigo == TvqSqliteCode::Locked)
    return textos.Lookup(QStringLiteral("BANCO_BLOQUEADO")).arg(nome);
  return query.GetLastError();
}
