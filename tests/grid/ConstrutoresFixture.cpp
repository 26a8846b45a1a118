/*
 * Builds a model's grid the way the option boxes would drive it, and translates between record
 * codes and grid rows for the tests.
 */
#include "tests/grid/ConstrutoresFixture.h"

#include "catalogue/TGrupo.h"

void ConstrutoresFixture::Monta(int modelo, const Opcoes& opcoes, int linhaCatalogo) {
  OpcoesModelo o;
  modelos->GetOpcoes(modelo, o);
  controles->MostraOpcoes(true, 3, rotulo, o);
  OptionBox* caixas[] = {&caixa0, &caixa1, &caixa2};
  // Selected only after MostraOpcoes has put the model's lists into the boxes.
  for (std::size_t k = 0; k < 3; ++k) caixas[k]->SetIndice(opcoes[k]);
  controles->MontaGrid(modelo, linhaCatalogo == -2 ? modelos->GetIndice(modelo) : linhaCatalogo);
}

const char* ConstrutoresFixture::Codigo(int linha) const {
  const Funcao* f = controles->FuncaoDaLinha(linha - 1);
  return f == nullptr ? "" : f->codigo;
}

const Funcao* ConstrutoresFixture::Registro(const char* codigo) const {
  const int linha = Linha(codigo);
  return linha == 0 ? nullptr : controles->FuncaoDaLinha(linha - 1);
}

int ConstrutoresFixture::Linha(const char* codigo) const {
  int base = 0;
  for (TGrupo* g : grupos) {
    const int i = g->IndiceFuncao(codigo);
    // Rows count from 1 across the groups: index 2 in a group that follows one of 10 records is
    // row 13.
    if (i >= 0) return base + i + 1;
    base += g->quantidade;
  }
  return 0;
}
