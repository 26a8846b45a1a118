#pragma once
#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/Funcao.h"
#include "catalogue/TGrupo.h"
#include "catalogue/TabelaFuncoes.h"
#include "grid/ManipulaControles.h"

// What a builder reads: the model code, the catalogue row, the three option
// boxes and the generation of the model's recipe table that the catalogue
// resolves for the version the boxes select (0 for a code not split by
// version), so that the grid and the copies choose one layout.
struct Contexto {
  int modelo = 0;
  int linhaCatalogo = -1;
  Opcoes opcoes{-1, -1, -1};
  int geracao = 0;
  int linhaVariavel = -1;

  int Opcao(int caixa) const { return opcoes[static_cast<std::size_t>(caixa)]; }

  static Contexto De(const ManipulaControles& controles, int modelo, int linhaCatalogo);
};

// Record changes on one group, by parameter code (a code the group lacks
// raises TGrupo's "Invalid function code" error). Limits, defaults and
// decimals apply to each record's current unit system.
class Edita {
 public:
  explicit Edita(TGrupo& grupo) : grupo_(grupo) {}

  Edita& Min(std::initializer_list<const char*> codigos, double valor);
  Edita& Max(std::initializer_list<const char*> codigos, double valor);
  Edita& Padrao(std::initializer_list<const char*> codigos, double valor);
  Edita& Decimais(std::initializer_list<const char*> codigos, std::uint8_t decimais);
  Edita& Tipo(std::initializer_list<const char*> codigos, std::uint8_t tipoValor);
  Edita& Min(const char* codigo, double valor) { return Min({codigo}, valor); }
  Edita& Max(const char* codigo, double valor) { return Max({codigo}, valor); }
  Edita& Padrao(const char* codigo, double valor) { return Padrao({codigo}, valor); }
  Edita& Decimais(const char* codigo, std::uint8_t decimais) { return Decimais({codigo}, decimais); }
  Edita& Tipo(const char* codigo, std::uint8_t tipoValor) { return Tipo({codigo}, tipoValor); }
  // Minimum, maximum and default at once.
  Edita& Limites(const char* codigo, double minimo, double maximo, double padrao);
  Edita& Descricoes(const char* codigo, const ::Descricoes& descricoes);
  // The record keeps everything but its code; `novo` must outlive the group
  // (a literal).
  Edita& Codigo(const char* codigo, const char* novo);
  // The same for the record at `indice` (from 0) of the group.
  Edita& CodigoNaPosicao(int indice, const char* novo);
  // Removals in the order given. Renumbered: the codes stay in place and the
  // records below move up. MantendoCodigos: each record keeps its own code.
  Edita& Remove(std::initializer_list<const char*> codigos);
  Edita& RemoveMantendoCodigos(std::initializer_list<const char*> codigos);
  // Decimals of every record of one value kind.
  Edita& DecimaisDoTipo(std::uint8_t tipoValor, std::uint8_t decimais);

  double Minimo(const char* codigo) const;
  TGrupo& Grupo() { return grupo_; }

 private:
  Funcao& F(const char* codigo) const;

  TGrupo& grupo_;
};

// Unit system of one value kind: from an option box (1 when its index is 1,
// else 0) or fixed at 0 (caixa = kFixa0). Kind 0 ends a list.
struct UnidadePor {
  static constexpr int kFixa0 = -1;
  std::uint8_t tipo = 0;
  int caixa = 0;
};
using Unidades = std::array<UnidadePor, 2>;

inline constexpr Unidades kSemUnidades{};
inline constexpr Unidades kTemperaturaPor0{{{1, 0}}};
inline constexpr Unidades kTemperaturaFixa{{{1, UnidadePor::kFixa0}}};
inline constexpr Unidades kPressaoPor0{{{2, 0}}};
inline constexpr Unidades kPressaoPor0TemperaturaPor1{{{2, 0}, {1, 1}}};
inline constexpr Unidades kTemperaturaPor0Tipo24Por1{{{1, 0}, {24, 1}}};

void AplicaUnidades(TGrupo& grupo, const Unidades& unidades, const Contexto& contexto);

// A build made in full before the grid changes: its groups in grid order,
// the texts written into VALOR cells after the fill, and the state option box 1
// takes (enabled when empty).
struct Plano {
  std::vector<std::unique_ptr<TGrupo>> grupos;
  struct Escrita {
    int linha;
    QString texto;
  };
  std::vector<Escrita> valores;
  std::optional<bool> caixa1Habilitada;

  void Valor(int linha, const QString& texto) { valores.push_back({linha, texto}); }
};

// Makes a group of `tabela` (with its caption) in the controller's language
// and appends it to the plan.
TGrupo& NovoGrupo(Plano& plano, const ManipulaControles& controles, const TabelaFuncoes& tabela,
                  const std::string& legenda = {});

// Shows a plan: the header, the release of the old groups, every group filled
// with texts and defaults from the row after the previous one, the row count,
// the VALOR writes, then the model's dependent limits.
void AplicaPlano(ManipulaControles& controles, int modelo, Plano& plano);

// Runs `monta` and shows its plan. A plan that cannot be made is shown as an
// error and leaves the grid, the groups and the boxes as they were.
using MontaPlano = void (*)(Plano& plano, const ManipulaControles& controles, const Contexto& contexto);
void ConstroiComPlano(ManipulaControles& controles, int modelo, int linhaCatalogo, MontaPlano monta);

template <MontaPlano kMonta>
void Construtor(ManipulaControles& controles, int modelo, int linhaCatalogo) {
  ConstroiComPlano(controles, modelo, linhaCatalogo, kMonta);
}

// The builders of the models shown as one table (Tabelados.cpp) and of those
// shown as several groups (Grupos.cpp); nullptr for a code the list lacks.
ConstrutorGrade ConstrutorTabelado(int modelo);
ConstrutorGrade ConstrutorDeGrupos(int modelo);
