#pragma once
// The process-wide table of open connections. Each connection is named by
// its write handle; its reader finds it by its read handle. The table has
// its own lock, held only while entries are looked up, added or removed.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "hidlib/ReceiveBuffer.h"
#include "hidlib/TComunicador.h"

namespace ondrel {

struct Conexao {
  std::int32_t readHandle = -1;
  std::int32_t writeHandle = -1;
  std::atomic<std::int32_t> retryWindowMs{0};
  std::atomic<std::int32_t> ioTimeoutMs{0};
  int waitScale = 1;  // every wait on the device lasts this many times longer
  const char* kindText = nullptr;
  std::unique_ptr<TComunicador> reader;
  ReceiveBuffer buffer;
  // Held by a read that takes what has arrived on the read handle, by each
  // write to the device (a command, the time-out, each try of the speed
  // setting and of the parameter query), and by the close while it ends the
  // reader and closes the handles: a read or a write in another thread never
  // meets a reader or a handle that is gone.
  std::mutex leitura;
};
using ConexaoPtr = std::shared_ptr<Conexao>;

class TabelaConexoes {
 public:
  static constexpr int kMaxConnections = 127;

  static TabelaConexoes& instance();

  // nullptr, with the last error "invalid index", when none matches.
  ConexaoPtr BuscaConexao(std::int32_t writeHandle);
  ConexaoPtr BuscaConexaoLeitura(std::int32_t readHandle);
  // Adds behind the open entries; false when the table is full.
  bool add(ConexaoPtr connection);
  // Removes the entry and moves the later ones down; its holder closes it.
  ConexaoPtr remove(std::int32_t writeHandle);
  bool full();
  int count();

 private:
  template <typename Match>
  ConexaoPtr find(Match match);

  std::mutex lock_;
  std::array<ConexaoPtr, kMaxConnections> entries_;
  int count_ = 0;
};

// The reader's side: appends to the buffer of the connection with that read
// handle; nothing happens when there is none.
void AcrescentaRecebidos(std::int32_t readHandle, const std::uint8_t* data, int n);
// The reader saw the device go.
void MarcaDesconectada(std::int32_t readHandle);
// The taking side of VQUSBRead.
int RetiraRecebidos(Conexao& connection, std::uint8_t* destination, std::uint32_t length);

}  // namespace ondrel
