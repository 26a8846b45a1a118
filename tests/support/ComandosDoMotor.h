#pragma once
// The statements that the engine runs, as a test sees them: the program loads
// the engine library by name, and the test program links the same library,
// so a hook put in there sees every connection the program opens.
// Header-only: each test program that links the engine compiles it.
#include <sqlite3.h>

#include <QByteArray>

#include <functional>
#include <utility>

// While it lives, every statement on a connection opened meanwhile is given
// to `anota` with the database file's name and the statement's text as the
// program wrote it.
class ComandosDoMotor {
 public:
  using Anota = std::function<void(const QByteArray& arquivo, const QByteArray& comando)>;

  explicit ComandosDoMotor(Anota anota) : anota_(std::move(anota)) {
    ativo_ = this;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&Liga));
  }
  ~ComandosDoMotor() {
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&Liga));
    ativo_ = nullptr;
  }
  ComandosDoMotor(const ComandosDoMotor&) = delete;
  ComandosDoMotor& operator=(const ComandosDoMotor&) = delete;

 private:
  static int Liga(sqlite3* db, char**, const void*) {
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &Passa, nullptr);
    return SQLITE_OK;
  }
  static int Passa(unsigned, void*, void* comando, void* texto) {
    if (!ativo_) return 0;
    const char* arquivo = sqlite3_db_filename(sqlite3_db_handle(static_cast<sqlite3_stmt*>(comando)), "main");
    ativo_->anota_(QByteArray(arquivo ? arquivo : ""), QByteArray(static_cast<const char*>(texto)));
    return 0;
  }

  static inline ComandosDoMotor* ativo_ = nullptr;
  Anota anota_;
};
