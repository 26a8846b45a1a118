#pragma once
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

class ClManipulaDadosRec;
struct ImagemReceita;

// One generation of a model's recipe table: which codes and firmware versions
// it holds, and how to reach its block of the recipe image, its load and save
// members and the block's type member (the option bits and, for many models,
// the firmware version in bits 4 to 7).
struct VarianteReceita {
  const char* sufixo;
  int versaoMaxima;
  std::array<std::int8_t, 4> codigos;  // 0 ends the list

  bool (*carrega)(ClManipulaDadosRec& dados, int id, ImagemReceita& imagem);
  bool (*salva)(ClManipulaDadosRec& dados, const QString& nome, int id, const ImagemReceita& imagem);
  // The type member t; 0 for a block without one.
  std::int64_t (*tipo)(const ImagemReceita& imagem);
  void (*gravaTipo)(ImagemReceita& imagem, std::int64_t valor);
  // The second option word (the member after t of the block that has one).
  std::int64_t (*segundaOpcao)(const ImagemReceita& imagem);
  // The block's model member (the type word); 0 for a block without one. A new recipe of a
  // table that takes its header's model code from the block is refused unless
  // whoever fills the block puts one of the table's codes there.
  std::int64_t (*modelo)(const ImagemReceita& imagem);
  // Sets the block's model member, which the save of a table shared by
  // several codes stores as the header's model code; nothing without one.
  void (*gravaModelo)(ImagemReceita& imagem, std::int64_t valor);
  // The block's bytes, for resetting or copying it whole.
  std::span<std::byte> (*bloco)(ImagemReceita& imagem);

  // The firmware version the block's type member carries in bits 4 to 7; 0
  // when it carries none.
  int VersaoDoTipo(const ImagemReceita& imagem) const;

  bool Serve(int codigo) const;
  // 1 for the first generation of a split code, 2 for the second, 0 when the
  // code is not split by firmware version.
  int Geracao() const;
};

// Every generation, in the order of the recipe image.
std::span<const VarianteReceita> Variantes();

// The one resolver of a recipe's layout: the generation that holds a recipe of
// `modelo` at firmware version `versao` (-1 when unknown); nullptr for a code
// without a recipe table. The load, the save, the options and the grid all
// choose the block through it.
const VarianteReceita* ResolveVariante(int modelo, int versao);

// Whether the firmware version that the block's type member carries (bits 4
// to 7) resolves `modelo` to the generation `v` itself: a block read or
// written in one generation while it says another would be taken in the
// other's layout next time. Always true for a code that is not split.
bool TipoDaGeracao(const VarianteReceita& v, int modelo, const ImagemReceita& imagem);
