// What the recipe database object tells of a file that this user cannot
// write, or that another user holds: the database is shared by the users of
// a PC, and the engine's own error names neither the file nor the cause.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <utility>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "components/TvqSqliteApi.h"
#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "frame/Language.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "recipedb/SondaGravacao.h"

namespace {

// Each row holds a key, then its text in Portuguese, English, Spanish and French, and Language
// picks one by `idioma`. The placeholders are filled by position, so the translations of a row
// must use the same numbers with the same meaning. Where a text ends in a line break and %2, the
// reason stands on a line of its own; a caller whose reason may be empty trims the result.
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
    {"SISTEMA_SOMENTE_LEITURA",
     "O sistema de arquivos onde está o arquivo foi montado somente para leitura: ninguém pode gravá-lo.",
     "The file system that holds the file is mounted read-only: no one can write to it.",
     "El sistema de archivos donde está el archivo fue montado solo para lectura: nadie puede escribir en él.",
     "Le système de fichiers qui contient le fichier est monté en lecture seule : personne ne peut y écrire."},
    {"ARQUIVO_IMUTAVEL",
     "O arquivo tem o atributo imutável: ninguém pode gravá-lo enquanto o atributo estiver definido.",
     "The file has the immutable attribute: no one can write to it while the attribute is set.",
     "El archivo tiene el atributo inmutable: nadie puede escribir en él mientras el atributo esté puesto.",
     "Le fichier a l'attribut immuable : personne ne peut y écrire tant que l'attribut est posé."},
    {"DISCO_CHEIO", "Não foi possível gravar no banco de dados \"%1\": o disco está cheio.",
     "Could not write to the database \"%1\": the disk is full.",
     "No se pudo escribir en la base de datos \"%1\": el disco está lleno.",
     "Impossible d'écrire dans la base de données \"%1\" : le disque est plein."},
    {"GRAVACAO_INTERROMPIDA",
     "O banco de dados \"%1\" tem uma gravação do seu dono que foi interrompida. Ela precisa ser concluída por "
     "um usuário que possa gravar o banco de dados, abrindo o programa; até lá, as receitas não podem ser "
     "lidas.\n%2",
     "The database \"%1\" holds a save of its owner that was cut short. It must be finished by a user who can "
     "write to the database, by opening the program; until then, the presets cannot be read.\n%2",
     "La base de datos \"%1\" tiene una grabación de su dueño que fue interrumpida. Debe ser concluida por un "
     "usuario que pueda escribir en la base de datos, abriendo el programa; hasta entonces, las recetas no se "
     "pueden leer.\n%2",
     "La base de données \"%1\" contient un enregistrement de son propriétaire qui a été interrompu. Il doit "
     "être terminé par un utilisateur qui peut écrire dans la base de données, en ouvrant le programme ; "
     "d'ici là, les recettes ne peuvent pas être lues.\n%2"},
    {"PASTA_SEM_ARQUIVOS",
     "A pasta \"%1\" pertence ao usuário %2 e tem as permissões %3: este usuário não pode criar arquivos nela.",
     "The folder \"%1\" belongs to user %2 and has the permissions %3: this user cannot create files in it.",
     "La carpeta \"%1\" pertenece al usuario %2 y tiene los permisos %3: este usuario no puede crear archivos "
     "en ella.",
     "Le dossier \"%1\" appartient à l'utilisateur %2 et a les permissions %3 : cet utilisateur ne peut pas y "
     "créer de fichiers."},
    {"SEM_CONEXAO", "Não foi possível estabelecer conexão com o banco de dados.", "Could not connect to the database.",
     "No se pudo establecer conexión con la base de datos.",
     "Impossible d'établir la connexion avec la base de données."},
};

// The engine's code of a hot journal that a read-only connection cannot
// roll back.
constexpr int kJournalPendente = TvqSqliteCode::ReadOnly | (3 << 8);

// A path that statvfs cannot examine, such as a file that does not exist, counts as not read-only,
// so MotivoSemGravacao goes on to its other causes.
bool MontadoSomenteLeitura(const QString& caminho) {
  struct statvfs sistema {};
  return statvfs(QFile::encodeName(caminho).constData(), &sistema) == 0 && (sistema.f_flag & ST_RDONLY) != 0;
}

// The flag is read through a descriptor, which needs permission to read the file but not to write
// it. A file that cannot be opened, or a file system that keeps no such flags, answers false: the
// attribute is reported only when it was really seen.
bool AtributoImutavel(const QString& caminho) {
  // O_NONBLOCK keeps the open from waiting if the path turns out to be a pipe, and O_CLOEXEC keeps
  // the descriptor out of programs started meanwhile.
  const int fd = open(QFile::encodeName(caminho).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  int atributos = 0;
  // The outcome is kept rather than returned at once, so that the descriptor is closed on failure
  // too.
  const bool lido = ioctl(fd, FS_IOC_GETFLAGS, &atributos) == 0;
  close(fd);
  return lido && (atributos & FS_IMMUTABLE_FL) != 0;
}

// MotivoSemGravacao calls both probes through this object without testing them for null, so a
// replacement must supply the two functions.
recipedb::SondaGravacao sonda{MontadoSomenteLeitura, AtributoImutavel};

// The owner's name, or its number where the system knows no name.
QString Dono(const QFileInfo& info) {
  const QString nome = info.owner();
  return nome.isEmpty() ? QString::number(info.ownerId()) : nome;
}

// The permissions as a listing of the folder shows them: "rw-r--r--".
QString Permissoes(const QFileInfo& info) {
  const QFileDevice::Permissions p = info.permissions();
  // The order is that of the printed text, owner, group and others with read, write and execute in
  // each, because the loop below takes the letter from the position alone.
  const QFileDevice::Permission bits[] = {
      QFileDevice::ReadOwner, QFileDevice::WriteOwner, QFileDevice::ExeOwner,
      QFileDevice::ReadGroup, QFileDevice::WriteGroup, QFileDevice::ExeGroup,
      QFileDevice::ReadOther, QFileDevice::WriteOther, QFileDevice::ExeOther,
  };
  QString texto;
  // The letter is the position modulo 3: position 4 is WriteGroup, 4 % 3 is 1, hence 'w'.
  // Permissions 0750 come out as "rwxr-x---".
  for (int i = 0; i < 9; ++i) texto += p.testFlag(bits[i]) ? QLatin1Char("rwx"[i % 3]) : QLatin1Char('-');
  return texto;
}

// The key `chave` must name a text that takes the folder, its owner and its permissions as %1, %2
// and %3. They go in by a single call of arg, so a folder whose name holds something like "%2" is
// not filled in by the next value.
QString PastaDeOutro(const Language& textos, const char* chave, const QFileInfo& arquivo) {
  const QFileInfo pasta(arquivo.absolutePath());
  return textos.Lookup(QString::fromLatin1(chave))
      .arg(QDir::toNativeSeparators(pasta.absoluteFilePath()), Dono(pasta), Permissoes(pasta));
}

}  // namespace

bool recipedb::PastaAceitaArquivos(const QFileInfo& arquivo) {
  // Really creating a file takes in whatever else may refuse it, which permission bits alone would
  // not show; a folder that does not exist fails as well. Qt replaces the XXXXXX to make the name
  // unique, so no existing file is touched, and the file is removed when this local object goes
  // out of scope.
  QTemporaryFile sonda(arquivo.absoluteDir().filePath(arquivo.fileName() + QStringLiteral(".XXXXXX")));
  return sonda.open();
}

QString recipedb::TextoBloqueado(int idioma, const QString& arquivo) {
  return Language(kTextos, idioma).Lookup(QStringLiteral("BANCO_BLOQUEADO")).arg(QDir::toNativeSeparators(arquivo));
}

// Three parts joined by line breaks: the translated sentence, the reason and the path. With an
// empty `motivo` a blank line stays between the other two.
QString recipedb::TextoSemConexao(int idioma, const QString& motivo, const QString& arquivo) {
  return Language(kTextos, idioma).Lookup(QStringLiteral("SEM_CONEXAO")) + QLatin1Char('\n') + motivo +
         QLatin1Char('\n') + arquivo;
}

// Takes the engine's whole code, not the primary one, as TextoDaFalha hands it over: the extended
// part may be what tells the lack of room.
bool recipedb::DiscoCheio(int codigo) {
  return TvqSqliteCode::isDiskFull(codigo);
}

QString recipedb::TextoDiscoCheio(int idioma, const QString& arquivo) {
  return Language(kTextos, idioma).Lookup(QStringLiteral("DISCO_CHEIO")).arg(QDir::toNativeSeparators(arquivo));
}

recipedb::SondaGravacao recipedb::SondaEmUso() {
  return sonda;
}

// Both probes change together, and the former pair comes back, so passing that pair in again
// restores the earlier state.
recipedb::SondaGravacao recipedb::DefineSondaGravacao(SondaGravacao nova) {
  return std::exchange(sonda, nova);
}

// A file system or an attribute that stops every write comes before the
// permissions, which would then seem to allow it.
QString recipedb::MotivoSemGravacao(int idioma, const QString& arquivo, bool somenteLeitura) {
  const Language textos(kTextos, idioma);
  const QFileInfo info(arquivo);
  if (sonda.sistemaSomenteLeitura(info.absoluteFilePath()))
    return textos.Lookup(QStringLiteral("SISTEMA_SOMENTE_LEITURA"));
  if (sonda.imutavel(info.absoluteFilePath())) return textos.Lookup(QStringLiteral("ARQUIVO_IMUTAVEL"));
  // The connection could only read, so the file itself is named as the obstacle, with its owner
  // and permissions.
  if (somenteLeitura)
    return textos.Lookup(QStringLiteral("ARQUIVO_DE_OUTRO")).arg(Dono(info), Permissoes(info));
  // The file could be opened for writing, but a write also needs the journal beside it. When the
  // folder takes new files nothing is left to report, and the empty text says so.
  if (recipedb::PastaAceitaArquivos(info)) return {};
  return PastaDeOutro(textos, "PASTA_DE_OUTRO", info);
}

// The reason is worked out after the refusal and may come back empty; trimming then removes the
// line break left before %2.
QString recipedb::TextoGravacaoRecusada(int idioma, const QString& arquivo, bool somenteLeitura) {
  return Language(kTextos, idioma)
      .Lookup(QStringLiteral("GRAVACAO_RECUSADA"))
      .arg(QDir::toNativeSeparators(arquivo), MotivoSemGravacao(idioma, arquivo, somenteLeitura))
      .trimmed();
}

// Without a connection there is no file to judge, so the answer is empty, and AvisoSemGravacao
// stays empty with it. The file system is asked again at each call.
QString ClManipulaDadosRec::MotivoSemGravacao() const {
  if (!servidor->IsConnected()) return {};
  return recipedb::MotivoSemGravacao(idioma->language(), servidor->GetDatabaseName(),
                                     servidor->SomenteLeitura());
}

// The engine names neither the file nor why: a folder that does not take
// the new file is the usual cause at a first start.
bool ClManipulaDadosRec::KeepConnectionError(const QString& caminho) {
  const Language textos(kTextos, idioma->language());
  const QFileInfo info(caminho);
  // Drops the first line of the engine's message and keeps the rest: "A\nB\nC" leaves "B\nC", and
  // a message of one line leaves nothing.
  QString motivo = servidor->GetLastError().section(QLatin1Char('\n'), 1);
  // The folder is blamed only when the file does not exist yet and cannot be created; for an
  // existing file the engine's words stay.
  if (!info.exists() && !recipedb::PastaAceitaArquivos(info))
    motivo = PastaDeOutro(textos, "PASTA_SEM_ARQUIVOS", info);
  // The text is left in `erro`, and the result is false in every case.
  erro = recipedb::TextoSemConexao(idioma->language(), motivo, caminho);
  return false;
}

// An empty result means that no obstacle to writing was found, or that there is no connection.
// Past the test the reason is never empty, so this text needs no trimming.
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
  // The primary code is the low byte of the extended one, so the comparisons with `codigo` below
  // also catch the extended variants of each error.
  const int codigo = TvqSqliteCode::primary(query.GetLastErrorCode());
  const Language textos(kTextos, idioma->language());
  const QString nome = QDir::toNativeSeparators(servidor->GetDatabaseName());
  // Must come before the ReadOnly test: this code is 8 | (3 << 8) = 776, whose primary code is 8,
  // ReadOnly itself, and the interrupted save would be reported as a plain refused write.
  if (query.GetLastErrorCode() == kJournalPendente)
    return textos.Lookup(QStringLiteral("GRAVACAO_INTERROMPIDA")).arg(nome, MotivoSemGravacao()).trimmed();
  if (recipedb::DiscoCheio(query.GetLastErrorCode()))
    return recipedb::TextoDiscoCheio(idioma->language(), servidor->GetDatabaseName());
  if (codigo == TvqSqliteCode::ReadOnly)
    return recipedb::TextoGravacaoRecusada(idioma->language(), servidor->GetDatabaseName(),
                                           servidor->SomenteLeitura());
  if (codigo == TvqSqliteCode::Busy || codigo == TvqSqliteCode::Locked)
    return recipedb::TextoBloqueado(idioma->language(), servidor->GetDatabaseName());
  // Whatever matches none of the cases above keeps the engine's own message, untranslated.
  return query.GetLastError();
}
