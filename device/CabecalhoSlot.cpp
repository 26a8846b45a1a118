/*
 * Both directions split the header around the optional byte 4, copying bytes 0 to 3 and 5 to 9 as
 * runs, so a field keeps its index in memory whichever form the wire takes.
 */
#include "device/CabecalhoSlot.h"

namespace {

constexpr std::size_t kInicioFinal = CabecalhoSlot::Versao;
constexpr std::size_t kBytesFinais = CabecalhoSlot::kTamanho - kInicioFinal;

}  // namespace

std::vector<std::uint8_t> CabecalhoSlot::FormaFio() const {
  std::vector<std::uint8_t> fio(bytes.begin(), bytes.begin() + ComprimentoExtra);
  if (Estendido()) fio.push_back(bytes[ComprimentoExtra]);
  fio.insert(fio.end(), bytes.begin() + kInicioFinal, bytes.end());
  return fio;
}

bool CabecalhoSlot::LeFio(const std::uint8_t* resposta, std::size_t count) {
  Limpa();
  if (count <= Comprimento) return false;
  std::copy(resposta, resposta + ComprimentoExtra, bytes.begin());
  std::size_t origem = ComprimentoExtra;
  if (Estendido()) bytes[ComprimentoExtra] = resposta[origem++];
  // Five bytes must follow, 9 in all or 10 when byte 3 is 255; a shorter reply leaves the header
  // zeroed.
  if (count < origem + kBytesFinais) {
    Limpa();
    return false;
  }
  std::copy(resposta + origem, resposta + origem + kBytesFinais, bytes.begin() + kInicioFinal);
  return true;
}

int CabecalhoSlot::QuantidadeBlocos() const {
  return VariosBlocos() ? (bytes[Blocos] & 0x7F) : 1;
}
