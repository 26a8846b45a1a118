#pragma once
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

#include "recipedb/Falha.h"
#include "recipedb/LeituraSemTrava.h"

class TvqSqliteQuery;
class TvqSqliteServer;
namespace SideFiles {
struct Left;
}

// Opens a recipe file that another program or user handed over on a
// server's connection, or says why not: the file must be a regular file
// (links followed), readable as it lies, kept in UTF-8, of the recipe
// schema's objects only and whole in its structure, before any row of it is
// read. The connection runs none of the file's code (TvqSqliteServer::Isola)
// and reads it without writing it; only a write that was cut short inside
// its commit is rolled back first, by a connection that does nothing else.
// Every connection reaches this file and its own journal, log and shared
// memory only, each only when it is a file of its own, and never drops a
// journal (TvqSqliteServer::OpenConfined, ConfinedVfs). Every step of a later
// statement on it is bounded.
class AberturaAlheia {
 public:
  enum class Uso { Leitura, Gravacao };
  // `idioma` (1 to 4) of the texts of a refusal.
  AberturaAlheia(TvqSqliteServer& servidor, const QString& caminho, int idioma);
  ~AberturaAlheia();

  // The steps below in their order (with Uso::Gravacao the checks run on
  // the connection that writes): the server is left connected to the
  // file, for writing with Uso::Gravacao, with the bounds of a later
  // statement in place; or disconnected, with the refusal answered.
  recipedb::Falha Abre(Uso uso);

  // Only a regular file is opened: a named pipe or a device could make an
  // open wait for good, and a folder holds no recipes. The program's own
  // database is no file from elsewhere. One with other names (hard links)
  // is theirs too: it is read, never written; the refusal to write it names
  // its journal or log where a write is left there to finish, which a copy
  // of the file must take along (see DeixadoAoLado).
  recipedb::Falha ConfereCaminho(Uso uso = Uso::Leitura) const;
  // Connects for reading and reads the file's header. A rollback journal
  // left by a write cut inside its commit is rolled back first when this
  // user can write the file and its folder. A file in write-ahead-log mode
  // without a log beside it is read as it lies, leaving nothing beside it;
  // so is one whose folder this user cannot write, while its log holds
  // nothing. A file with other names is read only where nothing beside it
  // is left to finish in it (a log whose frames the file already holds
  // leaves nothing), and leaving nothing beside it.
  recipedb::Falha ConectaParaLer();
  // The texts of a recipe file are UTF-8 (names as Windows-1252 bytes).
  recipedb::Falha ConfereCodificacao();
  // The catalogue holds the recipe schema's objects only (see
  // recipedb::ConfereObjeto), the header table among them, at most
  // kObjetosNoCatalogo of them, read under a bound of engine instructions
  // alone, so that the same file gets the same answer however busy the
  // machine.
  recipedb::Falha ConfereCatalogo();
  // The engine's quick check of the file's structure passes: no page used
  // twice or lost, no b-tree out of order. Under the bounds of a statement.
  recipedb::Falha ConfereEstrutura();
  // The three checks above in their order.
  recipedb::Falha Confere();
  // Reconnects for writing, never creating the file, takes the file's write
  // lock and runs the checks on that connection, inside the transaction
  // that holds the lock: disconnected on a refusal.
  recipedb::Falha ConectaParaGravar();
  // After ConectaParaGravar: the query whose transaction holds the write
  // lock, for the writer to go on in (its changes then commit with it), so
  // that no other writer changes the file between the checks and the
  // writes. Null otherwise.
  std::unique_ptr<TvqSqliteQuery> TomaTransacao();
  // After Abre, where the connection takes no lock (the file is read as it
  // lies): the version that its reads must still find. None otherwise.
  std::optional<recipedb::LeituraSemTrava> TomaLeituraSemTrava();

  // The time bound of one step on such a file, in milliseconds of the
  // engine's work (2000): a slow medium is no damaged file. Answers the one
  // before. Tests set a tiny one.
  static std::int64_t DefinePrazoDoPasso(std::int64_t ms);
  // For tests that prove the connection itself runs none of a file's code:
  // while set, the catalogue is read and counted but not compared (nor
  // asked for the header table), and the structure is not checked; answers
  // the setting before.
  static bool DispensaConferencia(bool dispensa);
  // What a statement that one of the bounds stopped says of the file.
  static QString TextoAlemDosLimites(int idioma);
  // What the file layer last refused on this thread (see
  // ConfinedVfs::TakeRefusal), said of the file `caminho` with the engine's
  // `codigo`; none when it refused nothing since it was last asked.
  static recipedb::Falha RecusaDaCamada(const QString& caminho, int idioma, int codigo);

  static constexpr int kObjetosNoCatalogo = 1000;

 private:
  enum class Acesso { Ler, Imutavel, Gravar };
  // Opens, isolates and reads the header under the catalogue's bounds;
  // disconnected on a failure.
  recipedb::Falha Conecta(Acesso acesso);
  recipedb::Falha AbreUmaVez(Uso uso);
  recipedb::Falha ConectaOutrosNomes();
  void LimitaComandos();
  void SoltaTransacao();
  bool EmModoWal() const;
  bool TemOutrosNomes() const;
  bool PodeGravar() const;
  recipedb::Falha JournalPendente(int codigo) const;
  recipedb::Falha DeixadoAoLado(const SideFiles::Left& lado, Uso uso, int codigo = 0) const;
  recipedb::Falha SemConexao(const QString& motivo, int codigo = 0) const;
  recipedb::Falha FalhaDoCodigo(int codigo, const QString& motivo) const;
  recipedb::Falha FalhaDoComando(const TvqSqliteQuery& query) const;
  recipedb::Falha Recusa(recipedb::Falha::Tipo tipo, const QString& texto, int codigo = 0) const;
  QString Traduz(const char* chave) const;

  TvqSqliteServer& servidor;
  QString caminho;
  int idioma;
  std::unique_ptr<TvqSqliteQuery> transacao;
  std::optional<recipedb::LeituraSemTrava> semTrava;
};
