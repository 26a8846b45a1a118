#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// The device object's transfer block: every reply is read into it, and the
// encoder builds its outgoing data block in it.
struct BlocoTransferencia {
  static constexpr std::size_t kTamanho = 512;
  std::array<std::uint8_t, kTamanho> bytes{};

  std::uint8_t& operator[](std::size_t i) { return bytes[i]; }
  std::uint8_t operator[](std::size_t i) const { return bytes[i]; }
  std::uint8_t* data() { return bytes.data(); }
  const std::uint8_t* data() const { return bytes.data(); }
  void Limpa() { bytes.fill(0); }
};
