// Load and save of a recipe through the members of its table's generation.
#include "catalogue/ImagemReceita.h"
#include "catalogue/Modelos.h"
#include "catalogue/VarianteReceita.h"
#include "recipedb/ClManipulaDadosRec.h"

namespace {

// From firmware version 4 on, the active set point of model code 72 must be
// enabled.
bool PresetHabilitado(const DadosRec_qm101log& r) {
  if (((r.tipo >> 4) & 0xF) < 4) return true;
  switch (r.ActivePreset) {
    case 2:
      return r.Enable_SP2 != 0;
    case 3:
      return r.Enable_SP3 != 0;
    case 4:
      return r.Enable_SP4 != 0;
    case 5:
      return r.Enable_SP5 != 0;
    default:
      return true;
  }
}

}  // namespace

bool Modelos::CarregaReceita(OpcoesModelo& opcoes, ImagemReceita& imagem, Receita receita) {
  GetOpcoes(receita.modelo, opcoes);
  if (receita.id == 0) return false;
  const VarianteReceita* v = ResolveVariante(receita.modelo, GetVersao(opcoes, receita));
  if (v == nullptr) return false;
  if (!v->carrega(*dados, receita.id, imagem)) {
    // A stored recipe whose table holds no row of it is damaged, and said so
    // as the load says every other damage.
    if (dados->NaoEncontrada()) dados->RecusaSemLinha();
    return false;
  }
  LeOpcoes(opcoes, imagem, receita);
  return true;
}

bool Modelos::SalvaReceita(int modelo, int versao, ImagemReceita& imagem, int id, const QString& nome) {
  if (!ValidaReceita(modelo, imagem)) return false;
  const VarianteReceita* v = ResolveVariante(modelo, versao);
  if (v == nullptr) return false;
  if (!MesmaGeracaoNaLeitura(*v, modelo, imagem, id, nome)) {
    mensagemPendente = Traduz("VERSAO_GRAVADA_DIFERENTE");
    return false;
  }
  return v->salva(*dados, nome, id, imagem);
}

Salvamento Modelos::SalvaDizendoFalha(int modelo, int versao, ImagemReceita& imagem, int id,
                                      const QString& nome) {
  dados->CalaErros(true);
  Salvamento s;
  s.salvo = SalvaReceita(modelo, versao, imagem, id, nome);
  s.falhaDoBancoDita = dados->ErroCalado();
  dados->CalaErros(false);
  if (s.falhaDoBancoDita) dados->MostraErro();
  return s;
}

// A recipe is loaded by the version its header keeps. A new recipe's header
// takes the block's version; a replace keeps the header as it is. A block
// whose version belongs to another generation than the one it is written in
// would be read in the wrong layout, and a replaced recipe must stay in the
// table that holds its row: either would drop or shift values.
bool Modelos::MesmaGeracaoNaLeitura(const VarianteReceita& v, int modelo, const ImagemReceita& imagem, int id,
                                    const QString& nome) {
  if (v.Geracao() == 0) return true;
  if (!TipoDaGeracao(v, modelo, imagem)) return false;
  if (!nome.isEmpty()) return true;
  Receita gravada;
  if (!dados->GetReceitaPorId(id, gravada)) return true;  // the member reports what is wrong
  return ResolveVariante(modelo, gravada.versao) == &v;
}

bool Modelos::ValidaReceita(int modelo, const ImagemReceita& imagem) {
  if (modelo != 72 || PresetHabilitado(imagem.qm101log)) return true;
  mensagemPendente = Traduz("MSG_ERROR_QM101V4");
  return false;
}
