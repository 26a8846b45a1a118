// The dispatch table of the grid builders.
#include "grid/Construtores.h"

#include <span>

#include "catalogue/Estruturasfuncoes.h"
#include "catalogue/TGrupo.h"
#include "grid/ManipulaControles.h"
#include "grid/TabelaCodigos.h"

namespace {

// A model shown as one table, temperatures by option 0, no record changes.
template <const TabelaFuncoes& kTabela>
void MontaTabelaUnica(ManipulaControles& controles, int modelo, int /*linhaCatalogo*/) {
  TGrupo& grupo = controles.IniciaGrupoUnico(kTabela);
  grupo.SetUnidade(1, controles.UnidadePorOpcao(0));
  controles.MostraGrupo(grupo, 1);
  controles.AjustaLimites(modelo);
}

// clang-format off
const EntradaConstrutor kConstrutores[] = {
    {{2}, &MontaTabelaUnica<FuncoesModelo2>},
    {{3}, &MontaTabelaUnica<FuncoesModelo3>},
    {{5}, &MontaTabelaUnica<FuncoesModelo5>},
    {{6}, &MontaTabelaUnica<FuncoesModelo6>},
    {{8}, &MontaTabelaUnica<FuncoesModelo8>},
    {{14}, &MontaTabelaUnica<FuncoesModelo14>},
    {{15}, &MontaTabelaUnica<FuncoesModelo15>},
    {{16}, &MontaTabelaUnica<FuncoesModelo16>},
    {{17}, &MontaTabelaUnica<FuncoesModelo17>},
    {{18}, &MontaTabelaUnica<FuncoesModelo18>},
    {{19}, &MontaTabelaUnica<FuncoesModelo19>},
    {{24}, &MontaTabelaUnica<FuncoesModelo24>},
    {{26}, &MontaTabelaUnica<FuncoesModelo26>},
    {{27}, &MontaTabelaUnica<FuncoesModelo27>},
    {{28}, &MontaTabelaUnica<FuncoesModelo28>},
    {{29}, &MontaTabelaUnica<FuncoesModelo29>},
    {{30}, &MontaTabelaUnica<FuncoesModelo30>},
    {{32}, &MontaTabelaUnica<FuncoesModelo32>},
    {{33}, &MontaTabelaUnica<FuncoesModelo33>},
    {{35}, &MontaTabelaUnica<FuncoesModelo35>},
    {{37}, &MontaTabelaUnica<FuncoesModelo37>},
    {{41}, &MontaTabelaUnica<FuncoesModelo41>},
    {{42}, &MontaTabelaUnica<FuncoesModelo42>},
    {{46}, &MontaTabelaUnica<FuncoesModelo46>},
    {{47}, &MontaTabelaUnica<FuncoesModelo47>},
    {{57}, &MontaTabelaUnica<FuncoesModelo57>},
    {{58}, &MontaTabelaUnica<FuncoesModelo58>},
    {{59}, &MontaTabelaUnica<FuncoesModelo59>},
    {{62}, &MontaTabelaUnica<FuncoesModelo62>},
    {{65}, &MontaTabelaUnica<FuncoesModelo65>},
    {{83}, &MontaTabelaUnica<FuncoesModelo83>},
    {{87}, &MontaTabelaUnica<FuncoesModelo87>},
    {{88, 89}, &MontaTabelaUnica<FuncoesModelo88>},
    {{91}, &MontaTabelaUnica<FuncoesModelo91>},
    {{100}, &MontaTabelaUnica<FuncoesModelo100>},
    {{101}, &MontaTabelaUnica<FuncoesModelo101>},
    {{106}, &MontaTabelaUnica<FuncoesModelo106>},
    {{107}, &MontaTabelaUnica<FuncoesModelo107>},
    {{111}, &MontaTabelaUnica<FuncoesModelo111>},
    {{118}, &MontaTabelaUnica<FuncoesModelo118>},
};
// clang-format on

}  // namespace

ConstrutorGrade ConstrutorDoModelo(int modelo) {
  const EntradaConstrutor* e = LinhaDoCodigo(std::span<const EntradaConstrutor>(kConstrutores), modelo);
  return e == nullptr ? nullptr : e->monta;
}
