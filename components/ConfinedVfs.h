#pragma once
#include <cstdint>
#include <string>

struct TvqSqliteApi;

// The engine's file layer for a file from elsewhere, in front of the
// engine's default one. A rollback journal may name another file (a
// "super-journal") that the engine would open, read and delete; through this
// layer the engine reaches a database file and its own journal, log and
// shared memory only: any other name cannot be opened nor deleted, and asking
// whether it exists is an error, so that the engine stops with the file and
// its journal as they are instead of taking the journal's transaction as
// committed and dropping it. A named file is opened only when
// it is a regular file, asked on the opened descriptor: a named pipe or a
// device put at one of the names cannot make an open wait.
namespace ConfinedVfs {

// The layer's name in the engine that `api` reaches, registered there at the
// first call; nullptr when the engine cannot take it (it lacks the calls
// that find and register a layer, or its default layer lets no open be
// replaced).
const char* Name(const TvqSqliteApi& api);

// Why the layer kept a name from the engine.
enum class Refusal {
  None,
  // Not the file's own name nor one of its journal, log and shared memory:
  // the super-journal that a journal names.
  OtherFile,
};

struct Refused {
  Refusal why = Refusal::None;
  // The name as the engine asked for it.
  std::string name;
};

// The last name that the layer refused on this thread since the last call,
// and why: what the engine's own answer does not say. The engine asks for
// its files on the thread that runs the statement.
Refused TakeRefusal();
// How many names the layer refused on this thread so far.
std::uint64_t Refusals();

}  // namespace ConfinedVfs
