#pragma once
#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

class ManipulaControles;
class ContextoRegras;
struct Funcao;

// The dependent-limit rules of one model code, run by
// ManipulaControles::AjustaLimites as a list of steps in order. A step is a
// copy table, a hand-written step, or both (the copies first), and may hold
// only under a condition.
//
// Rows are named by parameter code and found in the grid that was built, so a
// layout that removes rows does not shift a rule. A code the layout lacks
// makes the rules that name it write nothing.
//
// A copy writes the MÍNIMO cell of `parametro` with the VALOR text of
// `minimoDe` and the MÁXIMO cell with the VALOR text of `maximoDe`, the text
// unchanged; nullptr leaves that cell. Two rows that name each other make a
// bound pair. A copy reads VALOR cells only, so the order within a table does
// not matter.
struct CopiaLimites {
  const char* parametro;
  const char* minimoDe;
  const char* maximoDe;
};

// A hand-written step: literal limits, unit texts, clamps and record changes.
// A strict conversion of a cell that is no number stops the rule set there.
using PassoManual = void (*)(ContextoRegras& regras);
using Condicao = bool (*)(const ContextoRegras& regras);

struct PassoRegras {
  std::span<const CopiaLimites> copias;
  PassoManual passo = nullptr;
  // The step runs only when this holds; nullptr: always.
  Condicao quando = nullptr;
};

// Records a builder removed while keeping the codes in place (or recoded one
// lower): the rows after the row showing `aPartirDe`, up to the row showing
// `ate` (nullptr: to the end), hold the parameter of the next code down by
// `linhas` rows. The count comes from the groups that were built.
struct Renumeracao {
  const char* aPartirDe = nullptr;
  const char* ate = nullptr;
  int (*linhas)(const ContextoRegras& regras) = nullptr;
};

// One row of the rule table: the codes a rule set serves (up to four, 0 ends
// the list), its steps and how its layouts renumber.
struct RegrasModelo {
  std::array<std::int8_t, 4> codigos;
  std::span<const PassoRegras> passos;
  Renumeracao renumeracao{};
};

// Unit texts of two rows by the value of a selector: entry k for value k,
// `outro` for any other value (negative ones included). nullptr leaves a cell.
// "SEG" stands for the grid's translation of seconds, "%UR" for "%" and the
// translation of relative humidity.
using ParUnidades = std::array<const char*, 2>;
struct TabelaUnidades {
  std::span<const ParUnidades> porValor;
  ParUnidades outro;
};

// What the steps of a rule set see of the grid: cells, records and options by
// parameter code.
class ContextoRegras {
 public:
  ContextoRegras(ManipulaControles& controles, int modelo, const RegrasModelo& regras);

  ManipulaControles& controles;
  const int modelo;

  // The row of the parameter; 0 when the grid does not hold it.
  int Linha(const char* codigo) const;
  // The record shown on the parameter's row; nullptr when there is none.
  Funcao* Registro(const char* codigo) const;
  // The row of the first group's record with the code, letter case ignored;
  // 0 when the group lacks it.
  int LinhaNoPrimeiroGrupo(const char* codigo) const;

  QString Celula(int coluna, const char* codigo) const;
  QString Valor(const char* codigo) const;
  // Writes a cell of the parameter's row; nothing when the grid lacks it.
  void SetCelula(int coluna, const char* codigo, const QString& texto);
  void SetValor(const char* codigo, const QString& texto);
  void SetMinimo(const char* codigo, const QString& texto);
  void SetMaximo(const char* codigo, const QString& texto);
  void SetUnidade(const char* codigo, const QString& texto);
  // The limits and the unit of several rows at once.
  void SetLimites(std::initializer_list<const char*> codigos, const char* minimo, const char* maximo);
  void SetUnidades(std::initializer_list<const char*> codigos, const QString& unidade);

  // Strict conversions of the VALOR: a text that is no integer (no number)
  // raises ErroConversao.
  long Int(const char* codigo) const;
  double Num(const char* codigo) const;
  // The integer of the VALOR; 0 for any other text.
  long Int0(const char* codigo) const;

  // The selected index of option box k; -1 for none.
  int Opcao(int caixa) const;
  // Whether the grid's current row is the parameter's row.
  bool LinhaAtual(const char* codigo) const;
  // A unit text: "SEG" and "%UR" in the grid's language, others as they are.
  QString Unidade(const char* texto) const;
  // The units of two rows from a table by the selector's value.
  void TrocaUnidades(long valor, const ParUnidades& alvos, const TabelaUnidades& tabela);

  // Records in the groups' tables, and those the builder removed from them.
  int RegistrosNaTabela() const;
  int Removidos() const;

  // Copies of one table into the grid.
  void Copia(std::span<const CopiaLimites> copias);

 private:
  int LinhaMostrada(const char* codigo) const;

  const RegrasModelo& regras_;
};

// The rule set of a model code; nullptr for a code without rules.
const RegrasModelo* RegrasDoModelo(int modelo);

// Runs the rule set on the controller's grid. Answers false, after a warning,
// when a strict conversion stopped it; the cells written before stay.
bool AplicaRegras(ManipulaControles& controles, const RegrasModelo& regras, int modelo);
