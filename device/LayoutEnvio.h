#pragma once
// The data blocks of the device's recipe memory as the encoder writes them,
// model by model: the slot header's bytes and, per version (or, for code 67,
// per block), the words of the block from its highest position down to its
// lowest. One engine (CodificaBloco) turns an entry and the grid's VALOR
// column into the block's words.
#include <array>
#include <cstdint>
#include <span>

namespace codec {

// A row number relative to the group's record count N: kN is N, kN - 1 is
// N - 1.
inline constexpr std::int16_t kN = 1000;

// How a cell text becomes a word.
enum class Leitura : std::uint8_t {
  Valor,          // a number times 10^decimals of the record used
  NumeroS,        // a number times S (1 when header byte 6 is 1, else 10)
  Numero10,       // a number times 10
  Inteiro,        // an integer
  InteiroMenos1,  // an integer minus 1
};

// A display kind whose text is read as a time before the value's scaling.
enum class Hora : std::uint8_t {
  HhMm,        // hours and minutes as minutes
  HhMmDecimo,  // the minutes times 0.1
  Digitos,     // every time separator removed, then a number
};

struct Marca {
  std::uint8_t tipoValor;
  Hora hora;
};

enum class Item : std::uint8_t {
  Linhas,      // rows de to ate, one word each
  Codigo,      // row de, with the decimals of the record of `codigo`
  Constante,   // the word `de`
  NaoEscrito,  // a position left as the buffer holds it
  Byte6,       // header byte 6
  Byte8,       // header byte 8
  Bits6,       // two words: bit 1 and bit 0 of header byte 6 (neither above 3)
  Variante,    // the variant argument of the send
  LacoD1,      // one row per record from the record "d1" to the last
};

struct ItemEnvio {
  Item item;
  std::int16_t de = 0;
  std::int16_t ate = 0;
  Leitura leitura = Leitura::Valor;
  std::int16_t registro = -1;  // record of row de (the next rows the next ones); -1 the row's own
  const char* codigo = nullptr;
  std::span<const Marca> marcas = {};
};

// One layout: for the versions (header byte 5) de to ate, or for code 67 the
// block indexes de to ate. `palavras` is the word count C: fixed, or N plus
// (palavras - kN) when it is kN or more.
struct LayoutEnvio {
  std::uint8_t de;
  std::uint8_t ate;
  std::int16_t palavras;
  std::span<const ItemEnvio> itens;
};

// A header byte: fixed, the input's own byte, or the version minus a number;
// up to four version ranges take fixed values instead.
struct CampoCabecalho {
  enum Regra : std::uint8_t { Fixo, Dado, VersaoMenos };
  struct Caso {
    std::uint8_t de = 1;
    std::uint8_t ate = 0;  // de > ate: no case
    std::uint8_t valor = 0;
  };
  Regra regra = Fixo;
  std::uint8_t valor = 0;
  std::array<Caso, 4> casos{};

  constexpr CampoCabecalho Se(std::uint8_t de, std::uint8_t ate, std::uint8_t v) const {
    CampoCabecalho c = *this;
    for (Caso& caso : c.casos) {
      if (caso.de > caso.ate) {
        caso = Caso{de, ate, v};
        break;
      }
    }
    return c;
  }
  std::uint8_t Para(std::uint8_t versao, std::uint8_t dado) const;
};

// Bytes 3 to 9 of the header sent for a model.
struct CabecalhoEnvio {
  CampoCabecalho comprimento;
  CampoCabecalho comprimentoExtra;
  CampoCabecalho versao;
  CampoCabecalho decimais;
  CampoCabecalho parametros;
  CampoCabecalho variante;
  std::uint8_t blocos = 0;
};

struct ModeloEnvio {
  std::uint8_t codigo;
  std::uint8_t outroCodigo;  // a second code with the same layout; 0 for none
  CabecalhoEnvio cabecalho;
  bool porBloco;  // layouts chosen by block index (code 67) instead of version
  std::span<const LayoutEnvio> layouts;
};

// Every device model's sending layouts, in model code order.
std::span<const ModeloEnvio> LayoutsEnvio();
// nullptr for a code the encoder does not know.
const ModeloEnvio* ModeloEnvioDe(int modelo);
// The layout for a version or block index; nullptr when none covers it.
const LayoutEnvio* LayoutEnvioDe(const ModeloEnvio& modelo, int seletor);

}  // namespace codec
