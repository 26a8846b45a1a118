#pragma once
// Damaged recipe databases, one fault a case, for the import of a damaged
// file and for the program's own listing over a damaged database.
#include <QString>

#include <vector>

class ClManipulaDadosRec;

namespace exchange::test {

// Stores four recipes of different kinds, with the identifiers 1 to 4: "um"
// (model code 2), "rack" (45, two suction circuits, one discharge and one
// curve), "v3" (71, second table generation) and "vinte" (20).
void GravaReceitasBase(ClManipulaDadosRec& db);
inline constexpr int kReceitasBase = 4;

struct Dano {
  const char* nome;
  std::vector<const char*> comandos;  // run on the file through the sqlite3 library
  const char* receita;                // the recipe refused; nullptr: the whole file
  std::vector<const char*> trechos;   // what the message says besides the recipe's name
  bool tambemNoPrograma;              // the load members meet it, not only the copy
};

// The faults that refuse a recipe (or the file).
const std::vector<Dano>& Danos();
// Faults that older files hold legitimately: a column that the updater adds,
// missing or NULL; such a recipe is read with 0 there.
const std::vector<Dano>& Tolerados();

// Objects of a file's own beyond the recipe schema, one a case: each could run
// code of the file's when a recipe is read or written, and refuses the file.
// `trechos` name the object.
const std::vector<Dano>& ObjetosAlheios();

// Runs the statements on the database file with the sqlite3 library itself,
// not through the code under test.
void Danifica(const QString& caminho, const std::vector<const char*>& comandos);

}  // namespace exchange::test
