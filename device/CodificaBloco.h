#pragma once
// The sending half of the device's recipe codec: the slot header of a recipe
// and the words of each of its blocks, from the parameter grid's VALOR
// column and the grid's parameter groups.
#include <cstdint>
#include <vector>

#include "device/CabecalhoSlot.h"
#include "device/ErroDispositivo.h"
#include "device/LayoutEnvio.h"

class StringGridModel;
class TGrupo;
struct Funcao;

namespace codec {

inline constexpr int kBlocoUnico = 999;  // the only block of a recipe of one group

// A recipe the device could not hold as it stands: the send is refused
// before anything is written.
class ErroEnvio : public ErroDispositivo {
 public:
  using ErroDispositivo::ErroDispositivo;
};

// One word of a block: where its high byte goes and, for a word read from
// the grid, the grid row it came from (0 for the others; kNaoEscrita for a
// position left as the buffer holds it).
inline constexpr int kNaoEscrita = -1;
struct PalavraEnvio {
  std::uint16_t posicao;
  std::uint16_t valor;
  int linha = 0;
};

struct BlocoEnvio {
  std::uint8_t comando = 0;  // '<' for a recipe's only block, else 'L'
  int numero = -1;           // the block number code 67 carries in byte 1; -1 for none
  int palavras = 0;          // the word count C
  std::size_t tamanho = 0;   // bytes sent: prefix and words
  std::vector<PalavraEnvio> itens;
};

// The header sent for a recipe: byte 0 ',', byte 1 and the model from the
// input, bytes 3 to 9 from the model's row. Raises ErroEnvio for a code the
// device does not take.
CabecalhoSlot CabecalhoDeEnvio(const CabecalhoSlot& entrada);

// The words of block `bloco` (kBlocoUnico for a recipe of one group) of the
// recipe the input header announces, from the group whose first grid row is
// `primeiraLinha`. `primeiro` is the first group of the list (for the
// lookups by code). Raises ErroEnvio when the group does not fit its layout
// or the block would not hold what the device's layout reads back, and
// ErroConversao for a cell text that is no number of its row.
BlocoEnvio CodificaBloco(const CabecalhoSlot& entrada, int bloco, int variante, const TGrupo& grupo,
                         TGrupo& primeiro, const StringGridModel& grade, int primeiraLinha);

// A value of a record as the device keeps it: times 10^decimals (none for
// 0 decimals), truncated toward zero, cut to 16 bits.
std::uint16_t PalavraDoValor(const Funcao& funcao, double valor);

}  // namespace codec
