// What the recipe database object tells of a file that changed under its
// connection: the engine then answers only that a statement failed, or
// calls the file read-only, and names neither the file nor what happened.
#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <algorithm>
#include <iterator>

#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "frame/Language.h"
#include "recipedb/ClManipulaDadosRec.h"

namespace {

const LinhaTraducao kTextos[] = {
    {"MUDOU_DE_LUGAR",
     "O arquivo \"%1\" mudou de lugar enquanto era gravado: foi movido, apagado ou substituído por outro arquivo.",
     "The file \"%1\" changed place while it was being written: it was moved, deleted or replaced by another "
     "file.",
     "El archivo \"%1\" cambió de lugar mientras se escribía: fue movido, borrado o sustituido por otro archivo.",
     "Le fichier \"%1\" a changé de place pendant son écriture : il a été déplacé, supprimé ou remplacé par un "
     "autre fichier."},
    {"FICOU_CURTO",
     "Não foi possível ler o arquivo \"%1\": ele ficou mais curto desde que foi aberto; outro programa o cortou "
     "ou o está copiando.",
     "Could not read the file \"%1\": it has become shorter since it was opened; another program cut it short "
     "or is copying it.",
     "No se pudo leer el archivo \"%1\": se volvió más corto desde que fue abierto; otro programa lo cortó o lo "
     "está copiando.",
     "Impossible de lire le fichier \"%1\" : il est devenu plus court depuis son ouverture ; un autre programme "
     "l'a tronqué ou est en train de le copier."},
    {"FOI_REGRAVADO",
     "Não foi possível ler o arquivo \"%1\": outro programa o regravou ou o trocou por outro arquivo desde que "
     "foi aberto.",
     "Could not read the file \"%1\": another program rewrote it or replaced it with another file since it was "
     "opened.",
     "No se pudo leer el archivo \"%1\": otro programa lo reescribió o lo reemplazó por otro archivo desde que "
     "fue abierto.",
     "Impossible de lire le fichier \"%1\" : un autre programme l'a réécrit ou remplacé par un autre fichier "
     "depuis son ouverture."},
};

// The engine's answer to a write of a database whose name no longer leads
// to the file it opened (moved, deleted or replaced): its journal would be
// beside another file.
constexpr int kBancoMovido = TvqSqliteCode::ReadOnly | (4 << 8);

// The engine's answers of a statement whose file's contents are not what
// the connection opened: a generic error (a table the contents no longer
// hold), a read that failed, a damaged file, a catalogue that changed, no
// database at all.
constexpr int kErrosDoConteudo[] = {1, TvqSqliteCode::IoErr, 11, 17, 26};

}  // namespace

ClManipulaDadosRec::Identidade ClManipulaDadosRec::IdentidadeDe(const QString& caminho) {
  struct stat info {};
  if (stat(QFile::encodeName(caminho).constData(), &info) != 0) return {};
  return {true,
          static_cast<std::uint64_t>(info.st_dev),
          static_cast<std::uint64_t>(info.st_ino),
          static_cast<std::int64_t>(info.st_size),
          static_cast<std::int64_t>(info.st_mtim.tv_sec),
          static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

void ClManipulaDadosRec::GuardaIdentidade() {
  identidade = IdentidadeDe(arquivo);
}

// The file changed only when the name leads to something else now than at
// the opening; a damaged file that nobody changed keeps the engine's words.
std::optional<recipedb::Falha> ClManipulaDadosRec::FalhaDaMudanca(int codigo, const QString& detalhe) const {
  const Language textos(kTextos, idioma->language());
  const QString nome = QDir::toNativeSeparators(servidor->GetDatabaseName());
  const auto falha = [&](recipedb::Falha::Tipo tipo, const char* chave) {
    return recipedb::Falha{tipo, codigo, textos.Lookup(QString::fromLatin1(chave)).arg(nome), detalhe};
  };
  if (codigo == kBancoMovido) return falha(recipedb::Falha::Tipo::Movido, "MUDOU_DE_LUGAR");
  if (!alheio || !identidade.lida || !servidor->SomenteLeitura() ||
      std::find(std::begin(kErrosDoConteudo), std::end(kErrosDoConteudo), TvqSqliteCode::primary(codigo)) ==
          std::end(kErrosDoConteudo))
    return std::nullopt;
  const Identidade agora = IdentidadeDe(servidor->GetDatabaseName());
  if (agora.lida && agora.tamanho < identidade.tamanho) return falha(recipedb::Falha::Tipo::Mudou, "FICOU_CURTO");
  if (agora == identidade) return std::nullopt;
  return falha(recipedb::Falha::Tipo::Mudou, "FOI_REGRAVADO");
}

// Once a transaction wrote its first page, the engine writes on into the
// file it has open whatever became of its name: a commit would put the
// recipes into a file that no name leads to, or that another name does. It
// is said as the engine says it of that first write, and undone by the
// caller; whatever file has the name now is not touched.
bool ClManipulaDadosRec::MudouDeLugar() {
  return consulta->InTransaction() && ForaDoNome();
}

bool ClManipulaDadosRec::ForaDoNome() {
  bool movido = false;
  if (!alheio || !servidor->ArquivoMovido(movido) || !movido) return false;
  GuardaDita(*FalhaDaMudanca(kBancoMovido, {}));
  return true;
}

void ClManipulaDadosRec::GuardaDita(const recipedb::Falha& dita) {
  erro = dita.texto;
  erroDetalhe = dita.detalhe;
  GuardaFalha(dita);
}
