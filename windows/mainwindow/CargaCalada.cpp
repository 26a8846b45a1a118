#include "windows/mainwindow/CargaCalada.h"

#include "catalogue/Modelos.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "windows/exchange/ArquivoReceitas.h"

Carga CarregaCalada(Modelos& modelos, OpcoesModelo& opcoes, ImagemReceita& imagem, const Receita& receita) {
  ClManipulaDadosRec& dados = *modelos.dados;
  // The errors are shown again however the load ends.
  struct Calado {
    ClManipulaDadosRec& dados;
    ~Calado() { dados.CalaErros(false); }
  } calado{dados};
  dados.CalaErros(true);
  if (modelos.CarregaReceita(opcoes, imagem, receita)) return Carga::Lida;
  // A load that failed without a word found no layout for the model.
  return dados.ErroCalado() ? Carga::Recusada : Carga::SemModelo;
}

QString MotivoSemModelo(const Receita& receita) {
  return TextoArquivo("MODELO_NAO_SUPORTADO").arg(receita.nome, QString::number(receita.modelo));
}
