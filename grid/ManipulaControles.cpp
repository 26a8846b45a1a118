/*
 * Turns a model code and the option box selections into groups of records, shows them as grid
 * rows, and moves values between those rows and the recipe image. MostraOpcoes sets the boxes and
 * reports a changed selection through aoMudarOpcao; MontaGrid has a builder replace the groups and
 * fill the rows, which CarregaValores and SalvaValores then work on. Groups and rows must stay in
 * step, because FuncaoDaLinha finds a row's record only by counting over the groups. What differs
 * per model comes from the lookups in `despacho`.
 */
#include "grid/ManipulaControles.h"

#include <algorithm>

#include "catalogue/Modelos.h"
#include "catalogue/TGrupo.h"
#include "catalogue/TabelaFuncoes.h"
#include "frame/Language.h"
#include "frame/TdmGlobal.h"
#include "grid/OptionBox.h"
#include "grid/StringGridModel.h"
#include "grid/TraducaoGrade.h"

namespace {

// These texts are also the keys MontaCabecalho looks up for translation, and their order must
// match the column numbers of StringGridModel.
constexpr const char* kCabecalhos[StringGridModel::kColunas] = {"FUNÇÃO", "DESCRIÇÃO", "MÍNIMO",
                                                                "MÁXIMO", "UNIDADE",   "VALOR"};
// Placeholder that PreencheGrupo writes and PreenchePadroes replaces with the default.
constexpr const char* kSemValor = "--";
constexpr const char* kRecuo = "      ";

// Falls back to language 1 while there is no global data module.
int IdiomaGlobal() {
  return dmGlobal != nullptr ? dmGlobal->idioma : 1;
}

QString Texto(const std::string& texto) {
  return QString::fromStdString(texto);
}

// A caption stands apart from the code that follows it: "GERAL F01", never "GERALF01".
QString Legenda(const QString& legenda) {
  return legenda.endsWith(' ') ? legenda : legenda + ' ';
}

}  // namespace

// The header language is fixed here, whereas CriaGrupo asks for the global language at each call.
// A later language change therefore reaches new groups but not the headers.
ManipulaControles::ManipulaControles(ImagemReceita* receita, StringGridModel* grade, CaixasOpcao caixasOpcao,
                                     ListaGrupos* grupos, const Modelos& modelos)
    : receita(receita),
      grade(grade),
      caixasOpcao(caixasOpcao),
      grupos(grupos),
      idioma(std::make_unique<Language>(kTraducaoGrade.data(), static_cast<int>(kTraducaoGrade.size()),
                                        IdiomaGlobal())),
      modelos(modelos) {
  for (OptionBox* caixa : caixasOpcao) {
    if (caixa != nullptr) caixa->SetDono([this] { OpcaoMudou(); });
  }
}

// The callbacks hold `this`, so they are emptied here; a box that changed afterwards would
// otherwise call into a destroyed object.
ManipulaControles::~ManipulaControles() {
  for (OptionBox* caixa : caixasOpcao) {
    if (caixa != nullptr) caixa->SetDono({});
  }
}

void ManipulaControles::MontaCabecalho() {
  for (int coluna = 0; coluna < StringGridModel::kColunas; ++coluna)
    grade->SetCell(coluna, 0, idioma->Lookup(QString::fromUtf8(kCabecalhos[coluna])));
}

// Every Funcao pointer obtained from FuncaoDaLinha is invalid after this. Null entries need no
// test, as deleting null does nothing.
void ManipulaControles::LimpaGrupos() {
  for (TGrupo* grupo : *grupos) delete grupo;
  grupos->clear();
}

void ManipulaControles::PreencheGrupo(StringGridModel* grade, TGrupo* grupo, int primeiraLinha) {
  if (grade == nullptr || grupo == nullptr) return;
  const QString legenda = Texto(grupo->legenda);
  for (int i = 0; i < grupo->quantidade; ++i) {
    const Funcao& funcao = grupo->funcoes[static_cast<std::size_t>(i)];
    const int linha = primeiraLinha + i;
    const QString codigo = QString::fromUtf8(funcao.codigo);
    const QString prefixo = legenda.isEmpty() ? QString() : (i == 0 ? Legenda(legenda) : QString::fromLatin1(kRecuo));
    grade->SetCell(StringGridModel::kColunaFuncao, linha, prefixo + codigo);
    PreencheLinha(grade, &funcao, linha);
    grade->SetCell(StringGridModel::kColunaValor, linha, QString::fromLatin1(kSemValor));
  }
}

// Leaves the code and value cells alone, so limits can be refreshed without losing what was
// entered.
void ManipulaControles::PreencheLinha(StringGridModel* grade, const Funcao* funcao, int linha) {
  if (grade == nullptr || funcao == nullptr) return;
  grade->SetCell(StringGridModel::kColunaDescricao, linha, QString::fromUtf8(funcao->GetDescricao()));
  grade->SetCell(StringGridModel::kColunaMinimo, linha, Texto(funcao->MinimoTexto()));
  grade->SetCell(StringGridModel::kColunaMaximo, linha, Texto(funcao->MaximoTexto()));
  grade->SetCell(StringGridModel::kColunaUnidade, linha, Texto(funcao->UnidadeTexto()));
}

void ManipulaControles::PreenchePadroes(StringGridModel* grade, TGrupo* grupo, int primeiraLinha) {
  if (grade == nullptr || grupo == nullptr) return;
  for (int i = 0; i < grupo->quantidade; ++i) {
    grade->SetCell(StringGridModel::kColunaValor, primeiraLinha + i,
                   Texto(grupo->funcoes[static_cast<std::size_t>(i)].PadraoTexto()));
  }
}

// With groups of 5 and 3 records, index 6 passes the first group (base becomes 5) and gives record
// 1 of the second.
Funcao* ManipulaControles::FuncaoDaLinha(int indice) const {
  if (indice < 0) return nullptr;
  int base = 0;
  for (TGrupo* grupo : *grupos) {
    if (grupo == nullptr) continue;
    if (indice < base + grupo->quantidade) return &grupo->funcoes[static_cast<std::size_t>(indice - base)];
    base += grupo->quantidade;
  }
  return nullptr;
}

// A box number out of range, a missing box and an empty selection may all answer -1, so callers
// need no test of their own.
int ManipulaControles::Opcao(int caixa) const {
  if (caixa < 0 || caixa >= kCaixas || caixasOpcao[static_cast<std::size_t>(caixa)] == nullptr) return -1;
  return caixasOpcao[static_cast<std::size_t>(caixa)]->Indice();
}

Opcoes ManipulaControles::OpcoesAtuais() const {
  return {Opcao(0), Opcao(1), Opcao(2)};
}

// Silent while MostraOpcoes is changing the boxes, and when no handler is set.
void ManipulaControles::OpcaoMudou() {
  if (!avisosAdiados_ && aoMudarOpcao) aoMudarOpcao();
}

void ManipulaControles::TravaOpcoes(bool travadas) {
  opcoesTravadas_ = travadas;
  for (OptionBox* caixa : caixasOpcao) {
    if (caixa != nullptr) caixa->SetHabilitada(!travadas);
  }
}

// The selections are taken before and after the change and compared, so showing the same choice
// again starts no new build.
void ManipulaControles::MostraOpcoes(bool usaPadrao, int caixas, LabelState& rotulo, OpcoesModelo opcoes) {
  const Opcoes antes = OpcoesAtuais();
  {
    // The boxes change one after the other; the owner hears of the outcome once.
    struct Adia {
      bool& adiado;
      explicit Adia(bool& a) : adiado(a) { adiado = true; }
      // Clearing the flag in a destructor also covers an exception; a flag left set would silence
      // later option changes.
      ~Adia() { adiado = false; }
    } adia(avisosAdiados_);
    // The clamp keeps a wrong count from indexing past the boxes. A box beyond the count keeps its
    // items and visibility unless the model has a list for it.
    for (int k = 0; k < std::clamp(caixas, 0, kCaixas); ++k) {
      OptionBox* caixa = caixasOpcao[static_cast<std::size_t>(k)];
      if (caixa == nullptr) continue;
      caixa->Limpa();
      caixa->SetVisivel(false);
    }
    int mostradas = 0;
    for (std::size_t k = 0; k < OpcoesModelo::kListas; ++k) {
      OptionBox* caixa = caixasOpcao[k];
      if (!opcoes.temOpcao[k] || caixa == nullptr) continue;
      caixa->SetVisivel(true);
      caixa->AdicionaItens(opcoes.opcoes[k]);
      // A unit the recipe's type does not name is shown as the list's default:
      // the grid is built, read back and stored in one unit, not half in one
      // and half in another.
      int indice = usaPadrao ? opcoes.padrao[k] : opcoes.selecionado[k];
      // With two entries, a selection of -1 or 2 gives way to the default, but only for lists
      // flagged as always chosen; for others the index passes unchanged.
      if (opcoes.sempreEscolhida[k] && (indice < 0 || indice >= opcoes.opcoes[k].size())) indice = opcoes.padrao[k];
      caixa->SetIndice(indice);
      ++mostradas;
    }
    rotulo.SetVisivel(mostradas == 1);
  }
  // Must stand outside the block above: while the guard lives, OpcaoMudou tells nobody.
  if (OpcoesAtuais() != antes) OpcaoMudou();
}

// Starts from the model's catalogue lists and puts the live box selections in place of their
// stored ones. The recipe handed on carries just the code and -1, not the version of a stored
// recipe.
int ManipulaControles::GetVersao(int modelo) const {
  OpcoesModelo opcoes;
  modelos.GetOpcoes(modelo, opcoes);
  for (std::size_t k = 0; k < OpcoesModelo::kListas; ++k) {
    if (opcoes.temOpcao[k]) opcoes.selecionado[k] = Opcao(static_cast<int>(k));
  }
  Receita receita;
  receita.modelo = modelo;
  receita.versao = -1;
  return Modelos::GetVersao(opcoes, receita);
}

void ManipulaControles::MontaGrid(int modelo, int linhaCatalogo) {
  const ConstrutorGrade construtor = despacho.construtor(modelo);
  if (construtor == nullptr) return;
  // Stays open for the whole build and is closed on an exception too.
  StringGridModel::Lote lote(*grade);
  construtor(*this, modelo, linhaCatalogo);
}

// The old groups are deleted before the new one is appended, so a builder must not hold on to
// earlier records across this call. The returned group belongs to the list.
TGrupo& ManipulaControles::IniciaGrupoUnico(const TabelaFuncoes& tabela) {
  MontaCabecalho();
  LimpaGrupos();
  return AcrescentaGrupo(tabela);
}

TGrupo& ManipulaControles::AcrescentaGrupo(const TabelaFuncoes& tabela, const std::string& legenda) {
  return AcrescentaGrupo(CriaGrupo(tabela, legenda));
}

TGrupo& ManipulaControles::AcrescentaGrupo(std::unique_ptr<TGrupo> grupo) {
  // The pointer is released only after push_back succeeded; if the list cannot grow, the
  // unique_ptr still deletes the group.
  grupos->push_back(grupo.get());
  return *grupo.release();
}

std::unique_ptr<TGrupo> ManipulaControles::CriaGrupo(const TabelaFuncoes& tabela,
                                                     const std::string& legenda) const {
  return std::make_unique<TGrupo>(tabela, legenda, static_cast<std::int8_t>(IdiomaGlobal()));
}

// The defaults must follow PreencheGrupo, which puts "--" into the same cells. Five records from
// row 1 give a row count of 6, header included, and 6 is then the first row of a further group.
void ManipulaControles::MostraGrupo(TGrupo& grupo, int primeiraLinha) {
  PreencheGrupo(grade, &grupo, primeiraLinha);
  PreenchePadroes(grade, &grupo, primeiraLinha);
  grade->SetRowCount(primeiraLinha + grupo.quantidade);
}

std::int8_t ManipulaControles::UnidadePorOpcao(int caixa) const {
  return Opcao(caixa) == 1 ? 1 : 0;
}

bool ManipulaControles::AjustaLimites(int modelo) {
  const RegrasModelo* regras = despacho.regras(modelo);
  // A model without rules counts as success, so ConfirmaValor keeps the value entered.
  if (regras == nullptr) return true;
  StringGridModel::Lote lote(*grade);
  return AplicaRegras(*this, *regras, modelo);
}

// When a row has both a description and hand-written copies, the description wins here and in
// SalvaValores, so both directions use the same mapping.
int ManipulaControles::CarregaValores(int modelo) {
  const CopiaModelo* copia = despacho.copia(modelo);
  if (copia == nullptr || (copia->carrega == nullptr && copia->descricao == nullptr)) return -1;
  {
    StringGridModel::Lote lote(*grade);
    if (copia->descricao != nullptr) {
      copia::Carrega(*this, modelo, *copia->descricao);
    } else {
      copia->carrega(*this, modelo);
    }
  }
  // The dependent limits are derived from the values, so the rules run once all cells are loaded.
  AjustaLimites(modelo);
  return 0;
}

// Does not check the cells against their limits; that is the work of ValidaValores.
int ManipulaControles::SalvaValores(int modelo) {
  const CopiaModelo* copia = despacho.copia(modelo);
  if (copia == nullptr || (copia->salva == nullptr && copia->descricao == nullptr)) return -1;
  if (copia->descricao != nullptr) {
    copia::Salva(*this, modelo, *copia->descricao);
  } else {
    copia->salva(*this, modelo);
  }
  return 0;
}
