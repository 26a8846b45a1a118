#pragma once

class Modelos;
struct ImagemReceita;
struct OpcoesModelo;
struct Receita;

// Loads a stored recipe of the program with what its load refuses kept in the
// recipe database object, not shown, so that the caller says it once and in
// its own way. True when the recipe was read; `recusada` tells whether the
// load kept a refusal (its text is the database object's error).
bool CarregaCalada(Modelos& modelos, OpcoesModelo& opcoes, ImagemReceita& imagem, const Receita& receita,
                   bool& recusada);
