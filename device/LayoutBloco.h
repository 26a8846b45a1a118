#pragma once
// The data blocks of the device's recipe memory as the decoder reads them,
// model by model: which byte positions of a received block hold words and
// which members of the model's record they fill. One engine (PlanoBloco)
// turns an entry into the steps of its copy:
//  - the positions named under `colocados` take those members;
//  - the remaining positions, in ascending order, take the columns of the
//    record's recipe table from its last column towards its first, leaving
//    out the columns not carried, set to 0, placed or filled specially (code
//    67 takes only the run of columns from `primeiraColuna` back to
//    `ultimaColuna`).
#include <cstdint>
#include <span>

namespace codec {

using Nomes = std::span<const char* const>;

// Word positions de, de + 2, ..., up to the word whose low byte is at `ate`.
struct Faixa {
  std::uint16_t de;
  std::uint16_t ate;
};

struct Colocacao {
  enum Modo : std::uint8_t {
    Palavra,            // the member receives the word
    MaisUm,             // the member receives the word + 1
    TambemNaSequencia,  // the position also takes its column in the sequence
  };
  std::uint16_t posicao;
  const char* membro;  // a column, or an unstored member such as "livre[0]"
  Modo modo = Palavra;
};

// Where a bit field of the block's status byte comes from.
enum class Fonte : std::uint8_t {
  Zero,
  Um,
  Decimais,   // header byte 6
  Variante,   // header byte 8
  Versao,     // header byte 5
  ByteBloco,  // a byte of the received block
  Mantido,    // the status byte's own earlier bits
};

struct CampoStatus {
  std::uint8_t bit;   // lowest bit of the field in the status byte
  std::uint8_t bits;  // width of the field
  Fonte fonte;
  std::uint8_t byteBloco = 0;  // ByteBloco: which byte
  std::uint8_t bitFonte = 0;   // lowest bit taken from the source
};

// One layout: for the versions (header byte 5) de to ate, or for code 67 the
// block indexes de to ate.
struct EntradaLayout {
  std::uint8_t de;
  std::uint8_t ate;
  const char* registro;  // DadosRec_<registro> in the recipe image
  const char* tabela;    // its recipe table, whose column order places the words
  int palavras;          // the words the layout fills, as listed
  std::span<const Faixa> faixas;
  std::span<const Colocacao> colocados = {};
  Nomes escalados = {};  // besides the model's own
  Nomes zerados = {};
  Nomes naoLevados = {};
  const char* primeiraColuna = nullptr;
  const char* ultimaColuna = nullptr;
  int minimoBytes = 0;  // bytes the reply must have brought
  bool status = true;   // writes the status byte
};

enum class Seletor : std::uint8_t { Versao, Bloco };

struct LayoutModelo {
  std::uint8_t codigo;
  std::uint8_t outroCodigo;    // a second code with the same layout; 0 for none
  std::uint8_t modeloGravado;  // the model member; 0: the code itself
  Seletor seletor;
  std::span<const CampoStatus> status;  // empty: the block has no status byte
  Nomes escalados;                      // scaled in every entry
  std::span<const EntradaLayout> entradas;

  bool Serve(int modelo) const { return modelo > 0 && (modelo == codigo || modelo == outroCodigo); }
};

// Every device model's layouts, in model code order.
std::span<const LayoutModelo> LayoutsDecodificados();
// nullptr for a code the device does not hold.
const LayoutModelo* LayoutDoModelo(int modelo);
// The entry for a version or block index; nullptr when none covers it.
const EntradaLayout* EntradaDe(const LayoutModelo& modelo, int seletor);

}  // namespace codec
