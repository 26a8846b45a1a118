#pragma once
// Recipe databases for the benchmarks that grow with the number of recipes.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <map>
#include <utility>

// Databases of `n` recipes "receita 1" to "receita n": the first saved by the
// program, the rest copied from it by the engine, so that making them costs
// the same before and after a change of the program. Each is made once and
// kept as its contents.
class BasesDeReceitas {
 public:
  enum class Tipo {
    Receitas,   // of model code 2
    Racks,      // of model code 45, with their sub-rows
    Editaveis,  // of model code 100, every value within the limits the editor checks at a save
  };

  const QByteArray& De(int n, Tipo tipo = Tipo::Receitas);
  // Puts `conteudo` at `caminho`, with no journal left beside it.
  static void Escreve(const QString& caminho, const QByteArray& conteudo);

 private:
  QByteArray Faz(int n, Tipo tipo);

  QTemporaryDir dir_;
  std::map<std::pair<int, Tipo>, QByteArray> feitas_;
};
