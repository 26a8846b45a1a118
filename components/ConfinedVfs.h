#pragma once

struct TvqSqliteApi;

// The engine's file layer for a file from elsewhere, in front of the
// engine's default one. A rollback journal may name another file (a
// "super-journal") that the engine would open, read and delete; through this
// layer the engine reaches a database file and its own journal, log and
// shared memory only: any other name is absent to it, cannot be opened and
// is not deleted, so the engine's own rule for a journal whose super-journal
// is gone decides what the journal means. A named file is opened only when
// it is a regular file, asked on the opened descriptor: a named pipe or a
// device put at one of the names cannot make an open wait.
namespace ConfinedVfs {

// The layer's name in the engine that `api` reaches, registered there at the
// first call; nullptr when the engine cannot take it (it lacks the calls
// that find and register a layer, or its default layer lets no open be
// replaced).
const char* Name(const TvqSqliteApi& api);

}  // namespace ConfinedVfs
