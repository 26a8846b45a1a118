#include "windows/mainwindow/CargaCalada.h"

#include "catalogue/Modelos.h"
#include "recipedb/ClManipulaDadosRec.h"

bool CarregaCalada(Modelos& modelos, OpcoesModelo& opcoes, ImagemReceita& imagem, const Receita& receita,
                   bool& recusada) {
  ClManipulaDadosRec& dados = *modelos.dados;
  // The errors are shown again however the load ends.
  struct Calado {
    ClManipulaDadosRec& dados;
    ~Calado() { dados.CalaErros(false); }
  } calado{dados};
  dados.CalaErros(true);
  const bool lida = modelos.CarregaReceita(opcoes, imagem, receita);
  recusada = !lida && dados.ErroCalado();
  return lida;
}
