#include "windows/CopiaReceita.h"

#include <algorithm>

#include "catalogue/ImagemReceita.h"
#include "catalogue/VarianteReceita.h"

namespace {

// Code 53 is stored in the table of codes 36 and 60, whose block keeps the
// header's model code; the catalogue's own dispatch has no table for it.
int CodigoDaTabela(int modelo) {
  return modelo == 53 ? 36 : modelo;
}

}  // namespace

const VarianteReceita* VarianteDaCopia(const Receita& receita) {
  return ResolveVariante(CodigoDaTabela(receita.modelo), receita.versao);
}

bool CarregaPorModelo(ClManipulaDadosRec& origem, const Receita& receita, ImagemReceita& imagem) {
  const VarianteReceita* v = VarianteDaCopia(receita);
  if (v == nullptr) return false;
  const auto bloco = v->bloco(imagem);
  std::fill(bloco.begin(), bloco.end(), std::byte{0});
  return v->carrega(origem, receita.id, imagem);
}

bool SalvaPorModelo(ClManipulaDadosRec& destino, const Receita& receita, const QString& nome,
                    ImagemReceita& imagem) {
  const VarianteReceita* v = VarianteDaCopia(receita);
  if (v == nullptr || nome.isEmpty()) return false;
  v->gravaModelo(imagem, receita.modelo);
  return v->salva(destino, nome, receita.id, imagem);
}
