#pragma once
#include <QString>

#include "recipedb/Receita.h"

class ClManipulaDadosRec;
struct ImagemReceita;
struct VarianteReceita;

// The copy of one stored recipe from one recipe database object to another
// (the program's database and a recipe file), table by table: the source's
// load member reads the recipe's row into the block of its table in a recipe
// image, and the target's save member stores that block as a new recipe. The
// table is the one of the model code and the version the source header keeps.

// The table generation a recipe is copied through; nullptr for a code without
// a recipe table.
const VarianteReceita* VarianteDaCopia(const Receita& receita);

// Empties the block of the recipe's table, then reads the recipe `receita.id`
// of `origem` into it, so that nothing of an earlier recipe stays in it. False
// for a code without a table (nothing read, nothing shown), when the load
// fails (a recipe whose table has no row of it with a message naming it), and
// when the recipe's type carries a version of the code's other table
// generation; each refusal is kept in `origem` and shown once.
bool CarregaPorModelo(ClManipulaDadosRec& origem, const Receita& receita, ImagemReceita& imagem);

// Sets the block's model member to the recipe's code and stores the block in
// `destino` as a new recipe named `nome` (never empty or blank). False for a code
// without a table (nothing stored) and when the save fails or is refused.
bool SalvaPorModelo(ClManipulaDadosRec& destino, const Receita& receita, const QString& nome,
                    ImagemReceita& imagem);
