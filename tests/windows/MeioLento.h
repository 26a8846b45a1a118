#pragma once
#include <QCoreApplication>
#include <QThread>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "components/ConfinedVfs.h"

namespace exchange::test {

// The medium under one file: each read of it waits until the test lets it
// go. A read on the windows' own thread is never held: it would wait for
// the thread that is to let it go.
class MeioLento {
 public:
  // The file by its name in the folder: the engine gives its whole path.
  explicit MeioLento(const std::string& arquivo) : nome("/" + arquivo) {
    anterior = ConfinedVfs::SetReadHook([this](const char* lido, std::int64_t posicao, int) {
      if (lido == nullptr || !std::string_view(lido).ends_with(nome)) return;
      std::unique_lock<std::mutex> lock(trava);
      if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
        ++naJanela;
        return;
      }
      ++esperando;
      mudou.wait(lock, [this] { return livre || soltas > 0; });
      if (!livre) --soltas;
      --esperando;
      ++lidas;
      if (posicao == 0) ++doInicio;
    });
  }
  ~MeioLento() {
    SoltaTodas();
    ConfinedVfs::SetReadHook(std::move(anterior));
  }
  MeioLento(const MeioLento&) = delete;
  MeioLento& operator=(const MeioLento&) = delete;

  // Whether a read waits now that was not let go.
  bool Esperando() {
    const std::lock_guard<std::mutex> lock(trava);
    return !livre && esperando > soltas;
  }
  // Lets the read that waits go.
  void Solta() {
    const std::lock_guard<std::mutex> lock(trava);
    ++soltas;
    mudou.notify_all();
  }
  void SoltaTodas() {
    const std::lock_guard<std::mutex> lock(trava);
    livre = true;
    mudou.notify_all();
  }
  int Lidas() {
    const std::lock_guard<std::mutex> lock(trava);
    return lidas;
  }
  // The reads on the windows' own thread, which are not held.
  int LidasNaJanela() {
    const std::lock_guard<std::mutex> lock(trava);
    return naJanela;
  }
  // The reads from the file's first byte, where a connection that opens
  // the file reads its header.
  int LidasDoInicio() {
    const std::lock_guard<std::mutex> lock(trava);
    return doInicio;
  }

 private:
  const std::string nome;
  ConfinedVfs::ReadHook anterior;
  std::mutex trava;
  std::condition_variable mudou;
  int esperando = 0;
  int soltas = 0;
  bool livre = false;
  int lidas = 0;
  int naJanela = 0;
  int doInicio = 0;
};

}  // namespace exchange::test
