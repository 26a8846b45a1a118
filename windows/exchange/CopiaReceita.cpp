#include "windows/exchange/CopiaReceita.h"

#include <algorithm>

#include "catalogue/ImagemReceita.h"
#include "catalogue/VarianteReceita.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "windows/exchange/ArquivoReceitas.h"
#include "windows/NomeEmBranco.h"

namespace {

// Code 53 is stored in the table of codes 36 and 60, whose block keeps the
// header's model code; the catalogue's own dispatch has no table for it.
int CodigoDaTabela(int modelo) {
  return modelo == 53 ? 36 : modelo;
}

// A refusal of the copy's own, shown as the load shows its refusals.
bool Recusa(ClManipulaDadosRec& origem, const QString& texto) {
  origem.RecusaReceita(texto);
  origem.MostraErro();
  return false;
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
  if (!v->carrega(origem, receita.id, imagem)) {
    if (!origem.NaoEncontrada()) return false;  // the load has shown why
    // The load keeps the table that lacks the row as the error's detail. A
    // header that keeps no version (-1) chose the table by its model alone.
    if (receita.versao < 0)
      return Recusa(origem, TextoArquivo("SEM_LINHA_SEM_VERSAO").arg(receita.nome, origem.GetErroDetalhe()));
    return Recusa(origem, TextoArquivo("SEM_LINHA")
                              .arg(receita.nome, origem.GetErroDetalhe(), QString::number(receita.versao)));
  }
  // The save writes the version of the type into the target's header: a type
  // of the other generation would have the copy read in that layout.
  if (TipoDaGeracao(*v, CodigoDaTabela(receita.modelo), imagem)) return true;
  return Recusa(origem, TextoArquivo("GERACAO_DIFERENTE")
                            .arg(receita.nome, QString::number(receita.versao),
                                 QString::number(v->VersaoDoTipo(imagem))));
}

bool SalvaPorModelo(ClManipulaDadosRec& destino, const Receita& receita, const QString& nome,
                    ImagemReceita& imagem) {
  const VarianteReceita* v = VarianteDaCopia(receita);
  if (v == nullptr || NomeEmBranco(nome)) return false;
  v->gravaModelo(imagem, receita.modelo);
  return v->salva(destino, nome, receita.id, imagem);
}
