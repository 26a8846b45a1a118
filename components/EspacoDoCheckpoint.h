#pragma once
#include <cstdint>
#include <optional>

#include <QString>

struct TvqSqliteApi;
struct sqlite3;

// What a checkpoint of a write-ahead log needs of the disk: it copies the
// log's pages into the file, over pages the file has and past its end, and
// a disk that fills on the way leaves the file alone with part of a commit.
namespace EspacoDoCheckpoint {

// The size of the open database file of the connection, as the engine's
// file layer tells it (wherever the file's name went); none where it
// cannot tell.
std::optional<std::int64_t> TamanhoDoArquivo(const TvqSqliteApi& api, sqlite3* db);

// Whether the file system that holds `caminho` has room for the file to
// grow by `bytes`, in its blocks and with a few of them to spare for the
// file system's own records; true where it cannot tell.
bool Cabe(const QString& caminho, std::int64_t bytes);

}  // namespace EspacoDoCheckpoint
