#include "components/EspacoDoCheckpoint.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>
#include <sys/statvfs.h>

#include "components/TvqSqliteApi.h"

namespace {

// Blocks kept free beyond the growth: an extent or an indirect block that
// the file system may write for the new pages.
constexpr std::int64_t kBlocosDeFolga = 8;

}  // namespace

std::optional<std::int64_t> EspacoDoCheckpoint::TamanhoDoArquivo(const TvqSqliteApi& api, sqlite3* db) {
  sqlite3_file* arquivo = nullptr;
  if (db == nullptr || api.file_control == nullptr ||
      api.file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &arquivo) != SQLITE_OK || arquivo == nullptr ||
      arquivo->pMethods == nullptr)
    return std::nullopt;
  sqlite3_int64 tamanho = 0;
  if (arquivo->pMethods->xFileSize(arquivo, &tamanho) != SQLITE_OK) return std::nullopt;
  return tamanho;
}

// The folder is asked: the file's name may have gone, its file system not.
bool EspacoDoCheckpoint::Cabe(const QString& caminho, std::int64_t bytes) {
  if (bytes <= 0) return true;
  struct statvfs sistema {};
  if (statvfs(QFile::encodeName(QFileInfo(caminho).absolutePath()).constData(), &sistema) != 0 ||
      sistema.f_frsize == 0)
    return true;
  const auto bloco = static_cast<std::int64_t>(sistema.f_frsize);
  const std::int64_t blocos = (bytes + bloco - 1) / bloco + kBlocosDeFolga;
  return blocos <= static_cast<std::int64_t>(sistema.f_bavail);
}
