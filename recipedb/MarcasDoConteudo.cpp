// What a reader of the open file may keep: a mark of its contents and the
// recipes this object's connection wrote since.
#include "components/TvqSqliteQuery.h"
#include "recipedb/ClManipulaDadosRec.h"

std::optional<ClManipulaDadosRec::Marca> ClManipulaDadosRec::MarcaDoConteudo() {
  if (!Aberto() || !consultaLinhas || consulta->InTransaction()) return std::nullopt;
  return registro->MarcaAgora(*consultaLinhas);
}

std::optional<ClManipulaDadosRec::Escritas> ClManipulaDadosRec::EscritasEntre(const Marca& antes,
                                                                              const Marca& depois) const {
  return registro->Entre(antes, depois);
}
