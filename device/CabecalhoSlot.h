#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The header of a recipe slot: 10 bytes in memory; on the wire byte 4 is
// there only when byte 3 says the length is extended.
struct CabecalhoSlot {
  static constexpr std::size_t kTamanho = 10;
  static constexpr std::uint8_t kMarcador = ',';
  static constexpr std::uint8_t kComprimentoEstendido = 255;
  static constexpr std::uint8_t kVariosBlocos = 0x80;

  enum Byte : std::size_t {
    Marcador,
    Slot,
    Modelo,
    Comprimento,
    ComprimentoExtra,
    Versao,
    Decimais,
    Parametros,
    Variante,
    Blocos
  };

  std::array<std::uint8_t, kTamanho> bytes{};

  std::uint8_t& operator[](std::size_t i) { return bytes[i]; }
  std::uint8_t operator[](std::size_t i) const { return bytes[i]; }
  void Limpa() { bytes.fill(0); }

  bool Estendido() const { return bytes[Comprimento] == kComprimentoEstendido; }
  // Bytes on the wire: 9, or 10 with the extended length.
  std::size_t TamanhoFio() const { return Estendido() ? kTamanho : kTamanho - 1; }
  std::vector<std::uint8_t> FormaFio() const;
  // Fills the header from its wire form; false when the reply is shorter
  // than the header it announces.
  bool LeFio(const std::uint8_t* resposta, std::size_t count);
  // The number of data blocks: bits 0 to 6 of byte 9 when bit 7 is set, else 1.
  int QuantidadeBlocos() const;
  bool VariosBlocos() const { return (bytes[Blocos] & kVariosBlocos) != 0; }
};
