#include "windows/CatalogueStandIn.h"

#include "frame/TdmGlobal.h"
#include "recipedb/ClManipulaDadosRec.h"

namespace {

const LinhaTraducao kTextos[] = {
    {"NOME_ARQ_REC", "receitas", "recipes", "recetas", "recettes"},
};

int IdiomaGlobal() {
  return dmGlobal ? dmGlobal->idioma : 1;
}

}  // namespace

CatalogueStandIn::CatalogueStandIn(const QString& pastaDados)
    : dados(nullptr), idioma(kTextos, IdiomaGlobal()) {
  dados = new ClManipulaDadosRec(pastaDados, idioma.Lookup("NOME_ARQ_REC") + ".cfg");
  dados->AbreBanco();  // a database that cannot be opened leaves the list empty
}

// The database object is closed with the catalogue, so that its connection
// and the engine library do not outlive it.
CatalogueStandIn::~CatalogueStandIn() {
  delete dados;
}
