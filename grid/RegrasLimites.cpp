// The interpreter of the dependent-limit rules and their dispatch table.
#include "grid/RegrasLimites.h"

#include <QGuiApplication>

#include <climits>
#include <cstring>
#include <vector>

#include "catalogue/Funcao.h"
#include "catalogue/TGrupo.h"
#include "catalogue/TextoValor.h"
#include "frame/Geral.h"
#include "frame/Language.h"
#include "grid/ManipulaControles.h"
#include "grid/StringGridModel.h"
#include "grid/TabelaCodigos.h"
#include "grid/TextoGrade.h"
#include "grid/regras/Regras.h"
#include "platform/MessageSink.h"

namespace {

using Col = StringGridModel;

// The rule sets of every range, gathered once.
const std::vector<RegrasModelo>& TodasAsRegras() {
  // Built on first use and constant from then on, so pointers and spans into the vector stay
  // valid.
  static const std::vector<RegrasModelo> regras = [] {
    std::vector<RegrasModelo> todas;
    for (std::span<const RegrasModelo> faixa :
         {RegrasCodigos2a36(), RegrasCodigos37a79(), RegrasCodigos80a98(), RegrasCodigos100a118()})
      todas.insert(todas.end(), faixa.begin(), faixa.end());
    return todas;
  }();
  return regras;
}

}  // namespace

ContextoRegras::ContextoRegras(ManipulaControles& controles, int modelo, const RegrasModelo& regras)
    : controles(controles), modelo(modelo), regras_(regras) {}

int ContextoRegras::LinhaMostrada(const char* codigo) const {
  if (codigo == nullptr || controles.grupos == nullptr) return 0;
  // Rows count from 1 through the groups in order, over the shown records only: after a first
  // group of 10, the third record of the next is row 10 + 2 + 1 = 13. Zero means not shown.
  int base = 0;
  for (const TGrupo* grupo : *controles.grupos) {
    if (grupo == nullptr) continue;
    for (int i = 0; i < grupo->quantidade; ++i) {
      const char* mostrado = grupo->funcoes[static_cast<std::size_t>(i)].codigo;
      if (mostrado != nullptr && std::strcmp(mostrado, codigo) == 0) return base + i + 1;
    }
    base += grupo->quantidade;
  }
  return 0;
}

int ContextoRegras::Linha(const char* codigo) const {
  int linha = LinhaMostrada(codigo);
  const Renumeracao& r = regras_.renumeracao;
  if (linha == 0 || r.linhas == nullptr) return linha;
  // This function must not look up shown codes through Linha or the methods built on it, such as
  // Valor: they would call it again without end. LinhaMostrada is free of that.
  const int deslocamento = r.linhas(*this);
  if (deslocamento == 0) return linha;
  const int inicio = LinhaMostrada(r.aPartirDe);
  // Without `ate` the shift runs to the last row. An `ate` that is not shown gives 0, so no row is
  // moved.
  const int fim = r.ate != nullptr ? LinhaMostrada(r.ate) : INT_MAX;
  if (inicio == 0 || linha < inicio || linha > fim) return linha;
  // The record of the first code was removed; its row shows the next one.
  return linha == inicio ? 0 : linha - deslocamento;
}

Funcao* ContextoRegras::Registro(const char* codigo) const {
  const int linha = Linha(codigo);
  return linha > 0 ? controles.FuncaoDaLinha(linha - 1) : nullptr;
}

int ContextoRegras::LinhaNoPrimeiroGrupo(const char* codigo) const {
  if (controles.grupos == nullptr) return 0;
  for (const TGrupo* grupo : *controles.grupos) {
    if (grupo == nullptr) continue;
    for (int i = 0; i < grupo->quantidade; ++i) {
      const char* mostrado = grupo->funcoes[static_cast<std::size_t>(i)].codigo;
      // Unlike LinhaMostrada this ignores case, and no renumbering is applied to the row found.
      if (mostrado != nullptr &&
          QString::fromUtf8(mostrado).compare(QString::fromUtf8(codigo), Qt::CaseInsensitive) == 0)
        return i + 1;
    }
    // Ends the search after the first group that is not null, whether or not it holds the code.
    return 0;
  }
  return 0;
}

QString ContextoRegras::Celula(int coluna, const char* codigo) const {
  const int linha = Linha(codigo);
  return linha > 0 ? controles.grade->Cell(coluna, linha) : QString();
}

QString ContextoRegras::Valor(const char* codigo) const {
  return Celula(Col::kColunaValor, codigo);
}

void ContextoRegras::SetCelula(int coluna, const char* codigo, const QString& texto) {
  const int linha = Linha(codigo);
  // A code without a row in this layout is passed over in silence, so one rule can name codes that
  // only some layouts have.
  if (linha > 0 && linha < controles.grade->RowCount()) controles.grade->SetCell(coluna, linha, texto);
}

void ContextoRegras::SetValor(const char* codigo, const QString& texto) {
  SetCelula(Col::kColunaValor, codigo, texto);
}

void ContextoRegras::SetMinimo(const char* codigo, const QString& texto) {
  SetCelula(Col::kColunaMinimo, codigo, texto);
}

void ContextoRegras::SetMaximo(const char* codigo, const QString& texto) {
  SetCelula(Col::kColunaMaximo, codigo, texto);
}

void ContextoRegras::SetUnidade(const char* codigo, const QString& texto) {
  SetCelula(Col::kColunaUnidade, codigo, texto);
}

void ContextoRegras::SetLimites(std::initializer_list<const char*> codigos, const char* minimo,
                                const char* maximo) {
  for (const char* codigo : codigos) {
    // A null limit leaves its column untouched, so a call can set just one side.
    if (minimo != nullptr) SetMinimo(codigo, QString::fromUtf8(minimo));
    if (maximo != nullptr) SetMaximo(codigo, QString::fromUtf8(maximo));
  }
}

void ContextoRegras::SetUnidades(std::initializer_list<const char*> codigos, const QString& unidade) {
  for (const char* codigo : codigos) SetUnidade(codigo, unidade);
}

long ContextoRegras::Int(const char* codigo) const {
  const QString texto = Valor(codigo);
  const auto valor = catalogue::InteiroCompleto(texto);
  // Carries the offending text up to AplicaRegras, which shows it and ends the run.
  if (!valor) throw ErroConversao(ErroConversao::Tipo::Inteiro, texto);
  return *valor;
}

double ContextoRegras::Num(const char* codigo) const {
  return grid::NumeroEstrito(Valor(codigo));
}

long ContextoRegras::Int0(const char* codigo) const {
  return grid::InteiroTolerante(Valor(codigo));
}

int ContextoRegras::Opcao(int caixa) const {
  return controles.Opcao(caixa);
}

bool ContextoRegras::LinhaAtual(const char* codigo) const {
  const int linha = Linha(codigo);
  return linha > 0 && controles.grade->Row() == linha;
}

QString ContextoRegras::Unidade(const char* texto) const {
  // Only "SEG" and the "UR" of "%UR" are translated; other units are written as given.
  if (std::strcmp(texto, "SEG") == 0) return controles.idioma->Lookup(QStringLiteral("SEG"));
  if (std::strcmp(texto, "%UR") == 0) return '%' + controles.idioma->Lookup(QStringLiteral("UR"));
  return QString::fromUtf8(texto);
}

void ContextoRegras::TrocaUnidades(long valor, const ParUnidades& alvos, const TabelaUnidades& tabela) {
  // With three entries, values 0 to 2 pick their own pair, while -1 or 3 takes `outro`. A null
  // target or unit leaves that cell as it is.
  const bool naTabela = valor >= 0 && valor < static_cast<long>(tabela.porValor.size());
  const ParUnidades& unidades = naTabela ? tabela.porValor[static_cast<std::size_t>(valor)] : tabela.outro;
  for (std::size_t i = 0; i < alvos.size(); ++i) {
    if (alvos[i] != nullptr && unidades[i] != nullptr) SetUnidade(alvos[i], Unidade(unidades[i]));
  }
}

int ContextoRegras::RegistrosNaTabela() const {
  int total = 0;
  for (const TGrupo* grupo : *controles.grupos) {
    // Counts allocated records, removed ones included, so it can exceed the rows shown. Here and
    // in Removidos `grupos` must not be null.
    if (grupo != nullptr) total += grupo->alocados;
  }
  return total;
}

int ContextoRegras::Removidos() const {
  int total = 0;
  for (const TGrupo* grupo : *controles.grupos) {
    // A group with 12 records allocated and 10 in use adds 2.
    if (grupo != nullptr) total += grupo->alocados - grupo->quantidade;
  }
  return total;
}

void ContextoRegras::Copia(std::span<const CopiaLimites> copias) {
  for (const CopiaLimites& c : copias) {
    // A source the layout lacks leaves the cell as the builder wrote it.
    if (Linha(c.minimoDe) > 0) SetMinimo(c.parametro, Valor(c.minimoDe));
    // Each side is decided on its own: a missing source for one does not stop the other.
    if (Linha(c.maximoDe) > 0) SetMaximo(c.parametro, Valor(c.maximoDe));
  }
}

const RegrasModelo* RegrasDoModelo(int modelo) {
  return LinhaDoCodigo(std::span<const RegrasModelo>(TodasAsRegras()), modelo);
}

bool AplicaRegras(ManipulaControles& controles, const RegrasModelo& regras, int modelo) {
  ContextoRegras contexto(controles, modelo, regras);
  try {
    for (const PassoRegras& passo : regras.passos) {
      // Tested just before its own step, so a condition sees the cells that earlier steps wrote;
      // the order of the steps matters.
      if (passo.quando != nullptr && !passo.quando(contexto)) continue;
      // Copies go first, so the step's function can read the copied limits or overwrite them.
      contexto.Copia(passo.copias);
      if (passo.passo != nullptr) passo.passo(contexto);
    }
  } catch (const ErroConversao& e) {
    // A mode or limit cell that holds no number: the run stops here and the
    // user is told, instead of the error leaving the edit.
    platform::showMessage(platform::MessageKind::Warning, TituloAplicacao(),
                          e.Texto(), platform::Ok);
    // Nothing is rolled back: cells written before the error keep their new texts, and the
    // remaining steps do not run.
    return false;
  }
  return true;
}
