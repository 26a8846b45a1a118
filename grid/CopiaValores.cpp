// The dispatch table of the copies between the recipe image and the grid.
#include "grid/CopiaValores.h"

#include "grid/TabelaCodigos.h"

const CopiaModelo* CopiaDoModelo(int modelo) {
  for (const std::span<const CopiaModelo> tabela : {Copias2a63(), Copias64a118()}) {
    if (const CopiaModelo* copia = LinhaDoCodigo(tabela, modelo)) return copia;
  }
  return nullptr;
}
