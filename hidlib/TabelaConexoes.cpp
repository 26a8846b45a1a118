/*
 * Keeps the open connections packed at the front of a fixed array, finds them by either handle,
 * and passes received bytes and the loss of a device on to the right buffer. Lookups hand out
 * shared pointers, so a connection stays alive while someone uses it, even after its removal. The
 * table lock is released before a buffer is touched, so the two locks are never nested here.
 */
#include "hidlib/TabelaConexoes.h"

#include <algorithm>
#include <cerrno>

#include "ondrel.h"

namespace ondrel {

TabelaConexoes& TabelaConexoes::instance() {
  static TabelaConexoes table;
  return table;
}

template <typename Match>
ConexaoPtr TabelaConexoes::find(Match match) {
  std::lock_guard guard(lock_);
  for (int i = 0; i < count_; ++i)
    if (match(*entries_[static_cast<size_t>(i)])) return entries_[static_cast<size_t>(i)];
  // Set on a miss only; a hit leaves errno as it was.
  errno = kInvalidIndex;
  return nullptr;
}

ConexaoPtr TabelaConexoes::BuscaConexao(std::int32_t writeHandle) {
  return find([&](const Conexao& c) { return c.writeHandle == writeHandle; });
}

ConexaoPtr TabelaConexoes::BuscaConexaoLeitura(std::int32_t readHandle) {
  return find([&](const Conexao& c) { return c.readHandle == readHandle; });
}

bool TabelaConexoes::add(ConexaoPtr connection) {
  std::lock_guard guard(lock_);
  if (count_ == kMaxConnections) return false;
  entries_[static_cast<size_t>(count_++)] = std::move(connection);
  return true;
}

ConexaoPtr TabelaConexoes::remove(std::int32_t writeHandle) {
  std::lock_guard guard(lock_);
  const auto end = entries_.begin() + count_;
  const auto it =
      std::find_if(entries_.begin(), end, [&](const ConexaoPtr& c) { return c->writeHandle == writeHandle; });
  if (it == end) {
    errno = kInvalidIndex;
    return nullptr;
  }
  ConexaoPtr removed = std::move(*it);
  // With five entries, removing index 1 moves 2 to 4 down to 1 to 3, which keeps the order and
  // leaves no gap for the scans.
  std::move(it + 1, end, it);
  entries_[static_cast<size_t>(--count_)].reset();
  return removed;
}

bool TabelaConexoes::full() {
  std::lock_guard guard(lock_);
  return count_ == kMaxConnections;
}

int TabelaConexoes::count() {
  std::lock_guard guard(lock_);
  return count_;
}

void AcrescentaRecebidos(std::int32_t readHandle, const std::uint8_t* data, int n) {
  if (const ConexaoPtr c = TabelaConexoes::instance().BuscaConexaoLeitura(readHandle))
    c->buffer.append(data, n);
}

void MarcaDesconectada(std::int32_t readHandle) {
  if (const ConexaoPtr c = TabelaConexoes::instance().BuscaConexaoLeitura(readHandle)) c->buffer.markGone();
}

int RetiraRecebidos(Conexao& connection, std::uint8_t* destination, std::uint32_t length) {
  // Works on the connection itself without a lookup, so bytes can still be taken once it has left
  // the table.
  return connection.buffer.take(destination, length);
}

}  // namespace ondrel
