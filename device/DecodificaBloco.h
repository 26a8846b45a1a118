#pragma once
// The receiving half of the device's recipe codec: the blocks of a slot's
// recipe, as the device sends them, into the members of the model's record
// in a recipe image.
#include <cstddef>
#include <cstdint>

#include "device/BlocoTransferencia.h"
#include "device/CabecalhoSlot.h"

struct ImagemReceita;

namespace codec {

inline constexpr std::uint8_t kCmdBlocoUnico = '<';
inline constexpr std::uint8_t kCmdBloco = 'L';
inline constexpr int kModeloTresBlocos = 67;  // its blocks carry their number in byte 1

// The command byte of the recipe's blocks: '<' for its only block, 'L' for
// each of several.
std::uint8_t ComandoDosBlocos(const CabecalhoSlot& cabecalho);
// The bytes a block says it holds: its prefix and its words.
std::size_t TamanhoDeclarado(const BlocoTransferencia& bloco, int modelo);
// Whether a reply of `bytes` bytes is the whole block `indice` of the recipe
// the header announces: its command byte, its number where it carries one,
// and at least the bytes it declares.
bool BlocoInteiro(const BlocoTransferencia& bloco, const CabecalhoSlot& cabecalho, int indice, int bytes);

// Decodes block `indice` of a reply of byteCount bytes into the model's
// record of the image; for code 53 the header's model becomes 36. False,
// with nothing written, for a code the device does not hold, a reply that is
// not the block or lacks words of the layout.
bool DecodificaBloco(const BlocoTransferencia& bloco, CabecalhoSlot& cabecalho, ImagemReceita& imagem,
                     int byteCount, int indice);

}  // namespace codec
