#pragma once
#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>

struct TvqSqliteApi;

// The engine's file layer for a file from elsewhere, in front of the
// engine's default one. A rollback journal may name another file (a
// "super-journal") that the engine would open, read and delete; through this
// layer the engine reaches a database file and its own journal, log and
// shared memory only: any other name cannot be opened nor deleted, and asking
// whether it exists is an error, so that the engine stops with the file and
// its journal as they are instead of taking the journal's transaction as
// committed and dropping it (or, when the super-journal it names is one of
// the file's own names, as there and playing the journal back). A named
// file is opened only when it is a file of its own, asked on the opened
// descriptor: a regular file (a named pipe or a device put at one of the
// names cannot make an open wait) with no other name, unless the engine
// opens it for reading only, and none of the program's own files (see
// KeepOut).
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
  SymbolicLink,
  NamedPipe,
  Folder,
  // A device, a socket: anything else that is no regular file.
  NotARegularFile,
  // A regular file with other names (hard links): its bytes are theirs
  // too, and the layer opens it for reading only.
  OtherNames,
  // One of the program's own files (see KeepOut).
  ProgramsOwn,
};

struct Refused {
  Refusal why = Refusal::None;
  // The name as the engine asked for it.
  std::string name;
  // A journal, log or shared memory of the file, not the file itself.
  bool sideFile = false;
};

// The last name that the layer refused on this thread since the last call,
// and why: what the engine's own answer ("unable to open database file")
// does not say. The engine asks for its files on the thread that runs the
// statement.
Refused TakeRefusal();
// How many names the layer refused on this thread so far.
std::uint64_t Refusals();

// Why the file that `info` describes (as stat or fstat tell it) is no file
// of its own for the layer; Refusal::None when it is one.
Refusal Check(const struct stat& info);

// For tests: a function run before each sync of a file that the layer has
// open, told the file's name as the engine gave it (nullptr for a file
// without a name). A commit syncs its journal or log before it ends, so
// that what the function does to the file happens inside the commit,
// after anything the program asked before it. An empty one stops the
// calls. Answers the one before.
using SyncHook = std::function<void(const char* name)>;
SyncHook SetSyncHook(SyncHook hook);
// For tests: a function run before each read of a file that the layer has
// open, on the thread that reads, told the file's name as the engine gave
// it (nullptr for a file without a name), the place and the length: a slow
// medium, which the function may hold as long as it likes. An empty one
// stops the calls. Answers the one before.
using ReadHook = std::function<void(const char* name, std::int64_t offset, int amount)>;
ReadHook SetReadHook(ReadHook hook);

// While it lives, the file at `path` (the one its name leads to now) is one
// of the program's own: the layer opens it under no name. Nothing is kept
// when the path leads nowhere.
class KeepOut {
 public:
  explicit KeepOut(const std::string& path);
  ~KeepOut();
  KeepOut(const KeepOut&) = delete;
  KeepOut& operator=(const KeepOut&) = delete;

 private:
  dev_t device_ = 0;
  ino_t inode_ = 0;
  bool kept_ = false;
};

}  // namespace ConfinedVfs
