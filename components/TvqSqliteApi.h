#pragma once
#include <cstdint>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;
struct sqlite3_mutex;
struct sqlite3_context;
struct sqlite3_vfs;

// The functions of the SQLite engine that the system calls, bound by name from
// the engine library loaded at run time.
struct TvqSqliteApi {
  int (*open)(const char* fileName, sqlite3** db) = nullptr;
  int (*open_v2)(const char* fileName, sqlite3** db, int flags, const char* vfs) = nullptr;
  int (*close)(sqlite3* db) = nullptr;
  int (*prepare_v2)(sqlite3* db, const char* sql, int bytes, sqlite3_stmt** stmt,
                    const char** tail) = nullptr;
  int (*step)(sqlite3_stmt* stmt) = nullptr;
  int (*reset)(sqlite3_stmt* stmt) = nullptr;
  int (*finalize)(sqlite3_stmt* stmt) = nullptr;
  int (*column_count)(sqlite3_stmt* stmt) = nullptr;
  int (*column_type)(sqlite3_stmt* stmt, int col) = nullptr;
  const char* (*column_name)(sqlite3_stmt* stmt, int col) = nullptr;
  int (*column_int)(sqlite3_stmt* stmt, int col) = nullptr;
  std::int64_t (*column_int64)(sqlite3_stmt* stmt, int col) = nullptr;
  const unsigned char* (*column_text)(sqlite3_stmt* stmt, int col) = nullptr;
  double (*column_double)(sqlite3_stmt* stmt, int col) = nullptr;
  const void* (*column_blob)(sqlite3_stmt* stmt, int col) = nullptr;
  int (*bind_blob)(sqlite3_stmt* stmt, int index, const void* data, int bytes,
                   void (*destructor)(void*)) = nullptr;
  int (*column_bytes)(sqlite3_stmt* stmt, int col) = nullptr;
  const char* (*errmsg)(sqlite3* db) = nullptr;
  int (*extended_result_codes)(sqlite3* db, int on) = nullptr;
  // A column's value, read through while the connection's lock is held.
  sqlite3_mutex* (*db_mutex)(sqlite3* db) = nullptr;
  void (*mutex_enter)(sqlite3_mutex* mutex) = nullptr;
  void (*mutex_leave)(sqlite3_mutex* mutex) = nullptr;
  sqlite3_value* (*column_value)(sqlite3_stmt* stmt, int col) = nullptr;
  int (*value_type)(sqlite3_value* value) = nullptr;
  std::int64_t (*value_int64)(sqlite3_value* value) = nullptr;
  double (*value_double)(sqlite3_value* value) = nullptr;
  const unsigned char* (*value_text)(sqlite3_value* value) = nullptr;
  int (*value_bytes)(sqlite3_value* value) = nullptr;
  // Calls `callback` every `instructions` engine instructions of a running
  // statement; a non-zero answer interrupts it. An engine may be built
  // without it: nullptr then.
  void (*progress_handler)(sqlite3* db, int instructions, int (*callback)(void*), void* arg) = nullptr;
  // Stops the statement the connection runs at its next turn; safe from
  // another thread while the connection stays open. Optional.
  void (*interrupt)(sqlite3* db) = nullptr;
  // Whether the connection is outside an explicit transaction (non-zero).
  int (*get_autocommit)(sqlite3* db) = nullptr;
  int (*file_control)(sqlite3* db, const char* dbName, int op, void* arg) = nullptr;
  // Sets one of the connection's limits (a negative value only reads it) and
  // answers the one before. Optional: nullptr when the engine lacks it.
  int (*limit)(sqlite3* db, int id, int newValue) = nullptr;
  // Whether the engine opened the named database for reading only (1), as it
  // does when this user may not write the file. Optional.
  int (*db_readonly)(sqlite3* db, const char* dbName) = nullptr;
  // A copy of a database's whole contents as its file would hold them, to be
  // freed with `free`. Optional: an engine may be built without it.
  unsigned char* (*serialize)(sqlite3* db, const char* schema, std::int64_t* size, unsigned int flags) = nullptr;
  void (*free)(void* memory) = nullptr;
  // What a connection to a file from elsewhere switches off so that none of
  // the file's own code runs on it (see TvqSqliteServer::Isola). Optional:
  // without them such a file is not opened.
  int (*db_config)(sqlite3* db, int op, ...) = nullptr;
  int (*set_authorizer)(sqlite3* db,
                        int (*callback)(void*, int, const char*, const char*, const char*, const char*),
                        void* arg) = nullptr;
  int (*create_function_v2)(sqlite3* db, const char* name, int args, int flags, void* arg,
                            void (*scalar)(sqlite3_context*, int, sqlite3_value**),
                            void (*step)(sqlite3_context*, int, sqlite3_value**),
                            void (*final)(sqlite3_context*), void (*destroy)(void*)) = nullptr;
  void (*result_error)(sqlite3_context* context, const char* text, int bytes) = nullptr;
  // The engine's file layers by name (nullptr: the default one), and the
  // registration of one of our own (see ConfinedVfs). Optional: without
  // them a file from elsewhere is not opened.
  sqlite3_vfs* (*vfs_find)(const char* name) = nullptr;
  int (*vfs_register)(sqlite3_vfs* vfs, int makeDefault) = nullptr;
  // The row identifier of the connection's last insert. Optional.
  std::int64_t (*last_insert_rowid)(sqlite3* db) = nullptr;
  // The call before each row that a statement changes, and the row's values
  // before and after the change, read inside that call (see
  // TvqSqliteServer::DefineAvisoDeLinha). Optional: an engine may be built
  // without them.
  using AvisoDeLinha = void (*)(void* arg, sqlite3* db, int operation, const char* database, const char* table,
                                std::int64_t rowBefore, std::int64_t rowAfter);
  void* (*preupdate_hook)(sqlite3* db, AvisoDeLinha callback, void* arg) = nullptr;
  int (*preupdate_old)(sqlite3* db, int col, sqlite3_value** value) = nullptr;
  int (*preupdate_new)(sqlite3* db, int col, sqlite3_value** value) = nullptr;

  // Calls bind(pointer, name) for every function the system cannot do
  // without, in the engine's order.
  template <typename Binder>
  void forEach(Binder&& bind) {
    bind(open, "sqlite3_open");
    bind(open_v2, "sqlite3_open_v2");
    bind(close, "sqlite3_close");
    bind(prepare_v2, "sqlite3_prepare_v2");
    bind(step, "sqlite3_step");
    bind(reset, "sqlite3_reset");
    bind(finalize, "sqlite3_finalize");
    bind(column_count, "sqlite3_column_count");
    bind(column_type, "sqlite3_column_type");
    bind(column_name, "sqlite3_column_name");
    bind(column_int, "sqlite3_column_int");
    bind(column_int64, "sqlite3_column_int64");
    bind(column_text, "sqlite3_column_text");
    bind(column_double, "sqlite3_column_double");
    bind(column_blob, "sqlite3_column_blob");
    bind(bind_blob, "sqlite3_bind_blob");
    bind(column_bytes, "sqlite3_column_bytes");
    bind(errmsg, "sqlite3_errmsg");
    bind(extended_result_codes, "sqlite3_extended_result_codes");
    bind(db_mutex, "sqlite3_db_mutex");
    bind(mutex_enter, "sqlite3_mutex_enter");
    bind(mutex_leave, "sqlite3_mutex_leave");
    bind(column_value, "sqlite3_column_value");
    bind(value_type, "sqlite3_value_type");
    bind(value_int64, "sqlite3_value_int64");
    bind(value_double, "sqlite3_value_double");
    bind(value_text, "sqlite3_value_text");
    bind(value_bytes, "sqlite3_value_bytes");
  }
  // Calls bind(pointer, name) for every function that an engine may lack:
  // what uses one does without it there.
  template <typename Binder>
  void forEachOptional(Binder&& bind) {
    bind(progress_handler, "sqlite3_progress_handler");
    bind(interrupt, "sqlite3_interrupt");
    bind(get_autocommit, "sqlite3_get_autocommit");
    bind(file_control, "sqlite3_file_control");
    bind(limit, "sqlite3_limit");
    bind(db_readonly, "sqlite3_db_readonly");
    bind(serialize, "sqlite3_serialize");
    bind(free, "sqlite3_free");
    bind(db_config, "sqlite3_db_config");
    bind(set_authorizer, "sqlite3_set_authorizer");
    bind(create_function_v2, "sqlite3_create_function_v2");
    bind(result_error, "sqlite3_result_error");
    bind(vfs_find, "sqlite3_vfs_find");
    bind(vfs_register, "sqlite3_vfs_register");
    bind(last_insert_rowid, "sqlite3_last_insert_rowid");
    bind(preupdate_hook, "sqlite3_preupdate_hook");
    bind(preupdate_old, "sqlite3_preupdate_old");
    bind(preupdate_new, "sqlite3_preupdate_new");
  }
};

// Result and type codes of the engine that the system tests.
namespace TvqSqliteCode {
inline constexpr int Ok = 0;
inline constexpr int Busy = 5;
inline constexpr int Locked = 6;
inline constexpr int ReadOnly = 8;
inline constexpr int Interrupt = 9;
inline constexpr int IoErr = 10;
inline constexpr int Full = 13;
inline constexpr int TooBig = 18;
inline constexpr int CantOpen = 14;
inline constexpr int Misuse = 21;
inline constexpr int Row = 100;
inline constexpr int Done = 101;
inline constexpr int OpenReadOnly = 1;
inline constexpr int OpenReadWrite = 2;
// A file name given as a "file:" URI, with its parameters.
inline constexpr int OpenUri = 0x40;
// Switches of sqlite3_db_config, each with an int (1 on, 0 off) and an int*.
inline constexpr int DbConfigEnableTrigger = 1003;
inline constexpr int DbConfigNoCkptOnClose = 1006;
inline constexpr int DbConfigDefensive = 1010;
inline constexpr int DbConfigEnableView = 1015;
inline constexpr int DbConfigTrustedSchema = 1017;
// The authorizer's action of a function call, and its answer that refuses.
inline constexpr int AuthFunction = 31;
inline constexpr int AuthDeny = 1;
// A function's text encoding and its flag of one answer for the same arguments.
inline constexpr int Utf8 = 1;
inline constexpr int Utf16le = 2;
inline constexpr int Utf16be = 3;
inline constexpr int Deterministic = 0x800;
// A function that is safe where the schema calls it: the engine then loads a
// schema that names it.
inline constexpr int Innocuous = 0x200000;
// File control: the version of a database's contents (an unsigned 32-bit number).
inline constexpr int FcntlDataVersion = 35;
// File control: whether the database's name no longer leads to its open file.
inline constexpr int FcntlHasMoved = 20;
// The operations that the pre-update hook tells.
inline constexpr int Delete = 9;
inline constexpr int Insert = 18;
inline constexpr int Update = 23;
// The limit of the length of a string or blob (sqlite3_limit).
inline constexpr int LimitLength = 0;
// The limit of the length of a LIKE or GLOB pattern.
inline constexpr int LimitLikePatternLength = 8;

inline constexpr int TypeInteger = 1;
inline constexpr int TypeFloat = 2;
inline constexpr int TypeText = 3;
inline constexpr int TypeBlob = 4;
inline constexpr int TypeNull = 5;

// The primary code is the low 8 bits of an extended result code.
inline constexpr int primary(int code) {
  return code & 0xFF;
}
// Codes of a write that found no room on the disk: the file's own, or the
// shared memory's beside a file in write-ahead-log mode, which grows with
// its log.
inline constexpr int IoErrShmSize = IoErr | (19 << 8);
inline constexpr bool isDiskFull(int code) {
  return primary(code) == Full || code == IoErrShmSize;
}
// Codes that mean "another connection holds the database: try again".
inline constexpr bool isWait(int code) {
  const int p = primary(code);
  return p == Busy || p == Locked || p == IoErr || p == CantOpen;
}
}  // namespace TvqSqliteCode
