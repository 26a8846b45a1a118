/*
 * Builds a model's grid in two stages. ConstroiComPlano takes a Contexto snapshot of the controls,
 * lets a builder fill a Plano with groups and cell texts, and hands the finished plan to
 * AplicaPlano, which moves the groups into the controller and fills the grid. Builders change
 * records through Edita, whose calls find a record by its present code and return the editor for
 * chaining. Call order therefore matters: a removal or rename changes what later codes find, and
 * limits go to the unit system in force, which AplicaUnidades sets.
 */
#include "grid/construtores/Plano.h"

#include <exception>

#include "catalogue/Modelos.h"
#include "catalogue/VarianteReceita.h"
#include "frame/TdmGlobal.h"
#include "grid/OptionBox.h"
#include "grid/StringGridModel.h"

Contexto Contexto::De(const ManipulaControles& controles, int modelo, int linhaCatalogo) {
  Contexto c;
  c.modelo = modelo;
  c.linhaCatalogo = linhaCatalogo;
  c.opcoes = controles.OpcoesAtuais();
  const VarianteReceita* variante = ResolveVariante(modelo, controles.GetVersao(modelo));
  c.geracao = variante == nullptr ? 0 : variante->Geracao();
  c.linhaVariavel = controles.modelos.linhaVariavel;
  return c;
}

Funcao& Edita::F(const char* codigo) const {
  return *grupo_.GetFuncao(codigo);
}

Edita& Edita::Min(std::initializer_list<const char*> codigos, double valor) {
  for (const char* c : codigos) F(c).SetMinimo(valor);
  return *this;
}

Edita& Edita::Max(std::initializer_list<const char*> codigos, double valor) {
  for (const char* c : codigos) F(c).SetMaximo(valor);
  return *this;
}

Edita& Edita::Padrao(std::initializer_list<const char*> codigos, double valor) {
  for (const char* c : codigos) F(c).SetPadrao(valor);
  return *this;
}

Edita& Edita::Decimais(std::initializer_list<const char*> codigos, std::uint8_t decimais) {
  for (const char* c : codigos) F(c).SetDecimais(decimais);
  return *this;
}

Edita& Edita::Tipo(std::initializer_list<const char*> codigos, std::uint8_t tipoValor) {
  for (const char* c : codigos) F(c).tipoValor = tipoValor;
  return *this;
}

Edita& Edita::Limites(const char* codigo, double minimo, double maximo, double padrao) {
  Funcao& f = F(codigo);
  f.SetMinimo(minimo);
  f.SetMaximo(maximo);
  f.SetPadrao(padrao);
  return *this;
}

Edita& Edita::Descricoes(const char* codigo, const ::Descricoes& descricoes) {
  F(codigo).SetDescricoes(&descricoes);
  return *this;
}

Edita& Edita::Codigo(const char* codigo, const char* novo) {
  // The record answers to `novo` from here on. If another record still has that code, remove or
  // rename it first, or the two can no longer be told apart by code.
  F(codigo).codigo = novo;
  return *this;
}

Edita& Edita::CodigoNaPosicao(int indice, const char* novo) {
  if (indice < 0 || indice >= grupo_.quantidade)
    throw std::runtime_error("Invalid function index: '" + std::to_string(indice) + "'");
  grupo_.funcoes[static_cast<std::size_t>(indice)].codigo = novo;
  return *this;
}

Edita& Edita::Remove(std::initializer_list<const char*> codigos) {
  // Each removal renumbers before the next lookup, so codes listed from high to low keep their
  // meaning. In F01 to F05, removing F02 and then F04 takes out the records that began as F02 and
  // F05.
  for (const char* c : codigos) grupo_.RemoveFuncao(c, true);
  return *this;
}

Edita& Edita::RemoveMantendoCodigos(std::initializer_list<const char*> codigos) {
  for (const char* c : codigos) grupo_.RemoveFuncao(c, false);
  return *this;
}

Edita& Edita::DecimaisDoTipo(std::uint8_t tipoValor, std::uint8_t decimais) {
  for (Funcao& f : grupo_.EmUso())
    if (f.tipoValor == tipoValor) f.SetDecimais(decimais);
  return *this;
}

double Edita::Minimo(const char* codigo) const {
  return F(codigo).GetMinimo();
}

void AplicaUnidades(TGrupo& grupo, const Unidades& unidades, const Contexto& contexto) {
  for (const UnidadePor& u : unidades) {
    if (u.tipo == 0) break;
    // The fixed marker is tested first because Opcao would use its -1 as an array index. A box
    // with no selection gives system 0, as does index 2.
    const bool porCaixa = u.caixa != UnidadePor::kFixa0;
    grupo.SetUnidade(u.tipo, porCaixa && contexto.Opcao(u.caixa) == 1 ? 1 : 0);
  }
}

TGrupo& NovoGrupo(Plano& plano, const ManipulaControles& controles, const TabelaFuncoes& tabela,
                  const std::string& legenda) {
  plano.grupos.push_back(controles.CriaGrupo(tabela, legenda));
  // The plan holds pointers, so this reference stays valid when later groups make the vector grow.
  return *plano.grupos.back();
}

void AplicaPlano(ManipulaControles& controles, int modelo, Plano& plano) {
  StringGridModel::Lote lote(*controles.grade);
  // Only the builders that need it disable box 1; every build of a new recipe
  // starts with it enabled. Locked options stay disabled whatever the builder says.
  if (controles.caixasOpcao[1] != nullptr)
    controles.caixasOpcao[1]->SetHabilitada(!controles.OpcoesTravadas() && plano.caixa1Habilitada.value_or(true));
  controles.MontaCabecalho();
  controles.LimpaGrupos();
  int linha = 1;
  for (std::unique_ptr<TGrupo>& g : plano.grupos) {
    TGrupo& grupo = controles.AcrescentaGrupo(std::move(g));
    controles.MostraGrupo(grupo, linha);
    linha = controles.grade->RowCount();
  }
  plano.grupos.clear();
  for (const Plano::Escrita& e : plano.valores)
    controles.grade->SetCell(StringGridModel::kColunaValor, e.linha, e.texto);
  controles.AjustaLimites(modelo);
}

void ConstroiComPlano(ManipulaControles& controles, int modelo, int linhaCatalogo, MontaPlano monta) {
  Plano plano;
  try {
    // Contexto::De runs inside the try too, so a failure while resolving the version is reported
    // the same way. An exception from AplicaPlano is not caught here.
    monta(plano, controles, Contexto::De(controles, modelo, linhaCatalogo));
  } catch (const std::exception& e) {
    TdmGlobal::ExibeExcecao(QString::fromStdString(e.what()));
    return;
  }
  AplicaPlano(controles, modelo, plano);
}
