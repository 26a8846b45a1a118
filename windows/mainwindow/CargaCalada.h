#pragma once
#include <QString>

class Modelos;
struct ImagemReceita;
struct OpcoesModelo;
struct Receita;

// How the quiet load of a stored recipe ended.
enum class Carga {
  Lida,
  // The load refused it; its reason is the database object's error.
  Recusada,
  // No layout reads its model code: the catalogue does not know the model.
  SemModelo,
};

// Loads a stored recipe of the program with what its load refuses kept in the
// recipe database object, not shown, so that the caller says it once and in
// its own way.
Carga CarregaCalada(Modelos& modelos, OpcoesModelo& opcoes, ImagemReceita& imagem, const Receita& receita);

// Why a recipe of Carga::SemModelo cannot be read, naming it and its model code.
QString MotivoSemModelo(const Receita& receita);
