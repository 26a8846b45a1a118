/*
 * Copies runs of 16-bit fields between a block of the recipe image and the value column of the
 * grid, in either direction, as a table of descriptions directs. Both directions pick an
 * alternative, resolve its block, turn each segment into a row range and a bounds-checked view of
 * the block's bytes, and hand the two to ManipulaControles, which converts cell by cell. The views
 * point into the image behind controles.receita, so reading the grid back changes that image in
 * place. Reading back also has a fixed order: check the segments, clear, convert, then write the
 * trailing members. The cell conversions at the end work on integers and range-check a value
 * before it becomes a field.
 */
#include "grid/MotorCopia.h"

#include <QString>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "catalogue/Funcao.h"
#include "catalogue/ImagemReceita.h"
#include "catalogue/TGrupo.h"
#include "catalogue/TextoValor.h"
#include "catalogue/VarianteReceita.h"
#include "grid/ManipulaControles.h"
#include "grid/StringGridModel.h"
#include "grid/TextoGrade.h"

namespace copia {

namespace {

[[noreturn]] void ErroDescricao(const std::string& texto) {
  throw std::logic_error("Copy description: " + texto);
}

// The end of a block's value fields: its spare words behind them or its first
// trailing member (the numbered spares of the older blocks may lie between
// fields, so they do not end them).
template <class R>
constexpr std::size_t FimDosCampos() {
  // Starts from the whole struct, so a block with none of the names below counts entirely as value
  // fields. Each line can only lower the result, which makes their order irrelevant. A trailing
  // member under a name not listed here would be open to segments.
  std::size_t fim = sizeof(R);
#define NEXILO_FIM_SE_HA(membro) \
  if constexpr (requires { &R::membro; }) fim = std::min(fim, offsetof(R, membro));
  NEXILO_FIM_SE_HA(livre)
  NEXILO_FIM_SE_HA(livreBloco)
  NEXILO_FIM_SE_HA(livreData)
  NEXILO_FIM_SE_HA(livreFim)
  NEXILO_FIM_SE_HA(tipoBloco)
  NEXILO_FIM_SE_HA(codigoModelo)
  NEXILO_FIM_SE_HA(modelo)
  NEXILO_FIM_SE_HA(status)
  NEXILO_FIM_SE_HA(tipo)
  NEXILO_FIM_SE_HA(opcao0)
  NEXILO_FIM_SE_HA(opcao1)
#undef NEXILO_FIM_SE_HA
  return fim;
}

// The reserved 32-bit word in front of the model member, written 0 with it.
template <class R>
void ZeraReservado(R& r) {
  // The first name found wins, and a block with neither member is left untouched.
  if constexpr (requires { r.livreBloco; }) {
    r.livreBloco = 0;
  } else if constexpr (requires { r.tipoBloco; }) {
    r.tipoBloco = 0;
  }
}

// One entry per block type, so that code holding only a VarianteReceita at run time can reach
// facts known by type at compile time. The function takes the whole image because the blocks have
// different types.
struct Geracao {
  const char* sufixo;
  std::size_t fimDosCampos;
  void (*zeraReservado)(ImagemReceita& imagem);
};

// Bloco is a pointer to the image's member, which gives every block type a function of the same
// signature to store in the table.
template <auto Bloco>
void ZeraReservadoDe(ImagemReceita& imagem) {
  ZeraReservado(imagem.*Bloco);
}

// The suffix is stored as text because GeracaoDe looks entries up by it. The variadic part
// swallows whatever else the variant list passes for each entry.
#define NEXILO_GERACAO(sufixo, ...) \
  Geracao{#sufixo, FimDosCampos<DadosRec_##sufixo>(), &ZeraReservadoDe<&ImagemReceita::sufixo>},
const auto kGeracoes = std::to_array<Geracao>({NEXILO_VARIANTES(NEXILO_GERACAO)});
#undef NEXILO_GERACAO

// Compares the characters, not the pointers, since equal suffixes may be stored at different
// addresses. A variant without an entry is an error, so callers get a valid reference.
const Geracao& GeracaoDe(const VarianteReceita& v) {
  const auto it = std::find_if(kGeracoes.begin(), kGeracoes.end(),
                               [&v](const Geracao& g) { return std::strcmp(g.sufixo, v.sufixo) == 0; });
  if (it == kGeracoes.end()) ErroDescricao(std::string("no block ") + v.sufixo);
  return *it;
}

// An unknown suffix gives nullptr, which BlocoDe turns into an exception.
const VarianteReceita* VariantePorSufixo(const char* sufixo) {
  for (const VarianteReceita& v : Variantes()) {
    if (std::strcmp(v.sufixo, sufixo) == 0) return &v;
  }
  return nullptr;
}

const VarianteReceita* VarianteResolvida(const ManipulaControles& controles, int modelo) {
  return ResolveVariante(modelo, controles.GetVersao(modelo));
}

// Tests one condition against the current state of the controls and the image. The two type
// conditions need the block and throw without it; the others ignore it, so bloco may then be null.
bool Vale(const ManipulaControles& controles, int modelo, const Condicao& c, const BlocoEmUso* bloco) {
  switch (c.fonte) {
    case Fonte::Sempre:
      return true;
    case Fonte::Caixa:
      return Contem(c.indices, controles.Opcao(c.argumento));
    case Fonte::Geracao: {
      const VarianteReceita* v = VarianteResolvida(controles, modelo);
      // A model whose version resolves to no variant makes the condition false instead of raising
      // an error.
      return v != nullptr && c.sufixo != nullptr && std::strcmp(v->sufixo, c.sufixo) == 0;
    }
    case Fonte::TipoIgual:
    case Fonte::TipoBit: {
      if (bloco == nullptr || controles.receita == nullptr) ErroDescricao("a type condition needs a block");
      const std::int64_t tipo = bloco->variante->tipo(*controles.receita);
      // With type 6 (binary 110), argument 1 gives (6 >> 1) & 1 = 1, so the condition holds for
      // valor 1 and fails for valor 0.
      return c.fonte == Fonte::TipoIgual ? tipo == c.valor : ((tipo >> c.argumento) & 1) == c.valor;
    }
    case Fonte::Modelo:
      return modelo == c.valor;
  }
  return false;
}

// The field region of a segment inside its block, checked.
std::span<std::byte> CamposDoTrecho(const BlocoEmUso& bloco, std::uint32_t campo, int quantidade) {
  const std::size_t fim = GeracaoDe(*bloco.variante).fimDosCampos;
  const std::size_t bytes = static_cast<std::size_t>(quantidade) * sizeof(std::int16_t);
  // The offset is compared with the end first, so the unsigned subtraction cannot wrap. With an
  // end of 100 and an offset of 96, two fields (4 bytes) fit and three do not. A negative count
  // has become a huge size by now and is refused, while a count of 0 gives an empty view.
  if (campo % 2 != 0 || campo > fim || bytes > fim - campo)
    ErroDescricao(std::string("fields outside the values of ") + bloco.variante->sufixo);
  return bloco.bytes.subspan(campo, bytes);
}

// The 16-bit fields of a checked region (the members there are 16-bit fields).
std::span<std::int16_t> Palavras(std::span<std::byte> campos) {
  // This is a view, not a copy: what is stored through it lands in the recipe image.
  return {reinterpret_cast<std::int16_t*>(campos.data()), campos.size() / sizeof(std::int16_t)};
}

// Reads the type member, replaces the described bit ranges and writes it back once. Bits outside
// those ranges survive unless limpaTipo starts the value from 0.
void EscreveTipo(const VarianteReceita& v, ImagemReceita& imagem, const Finais& finais,
                 const ManipulaControles& controles) {
  std::int64_t tipo = finais.limpaTipo ? 0 : v.tipo(imagem);
  for (const BitsTipo& b : finais.bits) {
    if (b.fonte == FonteBits::Nenhuma) continue;
    const std::int64_t mascara = (std::int64_t{1} << b.largura) - 1;
    // The sum is formed before the shift: index 2 with soma 1 and desloca 1 gives 3 >> 1 = 1.
    // Nothing selected (-1) with no sum or shift sets every bit of the range once masked, so a
    // width of 2 stores 3.
    const std::int64_t valor =
        b.fonte == FonteBits::Caixa ? (std::int64_t{controles.Opcao(b.caixa)} + b.soma) >> b.desloca : b.soma;
    // Clears the range, then inserts the value: type 10 (binary 1010) with primeiro 2, largura 2
    // and valor 1 becomes 2 | 4 = 6. Where ranges overlap, the later entry wins.
    tipo = (tipo & ~(mascara << b.primeiro)) | ((valor & mascara) << b.primeiro);
  }
  v.gravaTipo(imagem, tipo);
}

void EscreveFinais(const ManipulaControles& controles, int modelo, const Alternativa& alternativa,
                   const BlocoEmUso& bloco) {
  const Finais& finais = alternativa.finais;
  const auto escreve = [&](const VarianteReceita& v) {
    GeracaoDe(v).zeraReservado(*controles.receita);
    v.gravaModelo(*controles.receita, modelo);
    EscreveTipo(v, *controles.receita, finais, controles);
  };
  switch (finais.blocos) {
    case Blocos::Nenhum:
      return;
    case Blocos::EmUso:
      escreve(*bloco.variante);
      return;
    case Blocos::TodasGeracoes:
      // Each generation starts from its own type member, so bits that the description does not
      // name may still differ between the blocks.
      for (const VarianteReceita& v : Variantes()) {
        if (v.Serve(modelo)) escreve(v);
      }
      return;
  }
}

// Turns the two ways of having no usable alternative into exceptions, so that Carrega and Salva
// can work with a reference. An unsupported alternative takes part in the choice like any other
// and therefore hides later ones that would also hold.
const Alternativa& Escolhida(const ManipulaControles& controles, int modelo,
                             const DescricaoCopia& descricao) {
  const Alternativa* a = Escolhe(controles, modelo, descricao);
  if (a == nullptr) ErroDescricao("no alternative holds for model " + std::to_string(modelo));
  if (a->naoSuportada) throw ENotSupportedException("Not implemented");
  return *a;
}

Conversao ConversaoDe(const ManipulaControles& controles, int modelo, const Regra& regra,
                      const BlocoEmUso& bloco) {
  return Vale(controles, modelo, regra.condicao, &bloco) ? regra.sim : regra.nao;
}

}  // namespace

// The result points into the description's own array, which must outlive it. Order matters: a
// specific alternative has to stand before a more general one.
const Alternativa* Escolhe(const ManipulaControles& controles, int modelo, const DescricaoCopia& descricao) {
  for (const Alternativa& a : descricao.alternativas) {
    const bool precisaBloco = std::any_of(a.quando.begin(), a.quando.end(), [](const Condicao& c) {
      return c.fonte == Fonte::TipoIgual || c.fonte == Fonte::TipoBit;
    });
    BlocoEmUso bloco{};
    // The block is resolved just for alternatives with a type condition, so the others can be
    // tested even when the version resolves to no block. It happens before any condition is
    // tested, so a missing block throws even if the other condition would fail.
    if (precisaBloco) bloco = BlocoDe(controles, modelo, a);
    if (std::all_of(a.quando.begin(), a.quando.end(), [&](const Condicao& c) {
          return Vale(controles, modelo, c, precisaBloco ? &bloco : nullptr);
        }))
      return &a;
  }
  return nullptr;
}

// A block named by the alternative is used whatever the firmware version; otherwise the version
// decides. The returned bytes belong to the image in controles.receita.
BlocoEmUso BlocoDe(const ManipulaControles& controles, int modelo, const Alternativa& alternativa) {
  const VarianteReceita* v = alternativa.bloco != nullptr ? VariantePorSufixo(alternativa.bloco)
                                                          : VarianteResolvida(controles, modelo);
  if (v == nullptr || controles.receita == nullptr)
    ErroDescricao("no block for model " + std::to_string(modelo));
  return {v, v->bloco(*controles.receita)};
}

Faixa FaixaDe(const ManipulaControles& controles, const Trecho& trecho) {
  // The group of the segment, its first row and its size.
  int base = 1;
  // Grid rows count from 1, and null groups take neither a number nor rows. With groups of 5 and 8
  // rows, group 1 starts at row 1 + 5 = 6 and ends at row 13.
  int grupo = 0;
  TGrupo* doTrecho = nullptr;
  for (TGrupo* g : *controles.grupos) {
    if (g == nullptr) continue;
    if (grupo == trecho.linha.grupo) {
      doTrecho = g;
      break;
    }
    base += g->quantidade;
    ++grupo;
  }
  if (doTrecho == nullptr) ErroDescricao("no group " + std::to_string(trecho.linha.grupo));
  // Searches just the segment's own group, so the same code in another group is not found. A
  // missing code raises std::runtime_error, unlike the std::logic_error of the other checks here.
  const auto linhaDoCodigo = [&](const char* codigo) {
    const int i = codigo != nullptr ? doTrecho->IndiceFuncao(codigo) : -1;
    if (i < 0)
      throw std::runtime_error(std::string("Invalid function code: '") + (codigo ? codigo : "") + "'");
    return base + i;
  };
  int primeira = base;
  if (trecho.linha.origem == Origem::Codigo) primeira = linhaDoCodigo(trecho.linha.codigo);
  if (trecho.linha.origem == Origem::FimDoGrupo) primeira = base + doTrecho->quantidade - 1;
  primeira += trecho.linha.deslocamento;
  int quantidade = 0;
  // Continuing with the group at rows 6 to 13 and a first row of 8: up to the group's end with n =
  // 0 gives 6 + 8 - 0 - 8 = 6 rows, and up to a code at row 10 gives 10 + 0 - 8 + 1 = 3 rows, the
  // code's own row included.
  switch (trecho.quantidade.medida) {
    case Medida::Fixa:
      quantidade = trecho.quantidade.n;
      break;
    case Medida::AteFimDoGrupo:
      quantidade = base + doTrecho->quantidade - trecho.quantidade.n - primeira;
      break;
    case Medida::AteCodigo:
      quantidade = linhaDoCodigo(trecho.quantidade.codigo) + trecho.quantidade.n - primeira + 1;
      break;
  }
  if (quantidade < 0) ErroDescricao("a segment of negative length");
  // An empty segment skips the row check, because its first row may lie just past the group when
  // nothing is left to copy. For others the last row, primeira + quantidade - 1, must lie both in
  // the group and in the grid.
  if (quantidade > 0 && (primeira < base || primeira + quantidade > base + doTrecho->quantidade ||
                         primeira + quantidade > controles.grade->RowCount()))
    ErroDescricao("rows " + std::to_string(primeira) + " to " + std::to_string(primeira + quantidade - 1) +
                  " leave their group or the grid");
  return {primeira, quantidade};
}

// Segments are checked as they are reached, so an exception in a later one leaves the rows of
// earlier ones already filled.
void Carrega(ManipulaControles& controles, int modelo, const DescricaoCopia& descricao) {
  const Alternativa& a = Escolhida(controles, modelo, descricao);
  const BlocoEmUso bloco = BlocoDe(controles, modelo, a);
  for (const Trecho& t : a.trechos) {
    const Faixa f = FaixaDe(controles, t);
    const std::span<std::byte> campos = CamposDoTrecho(bloco, t.campo, f.quantidade);
    controles.CarregaBloco(Palavras(campos), f.primeiraLinha, ConversaoDe(controles, modelo, t.regra, bloco));
  }
}

void Salva(ManipulaControles& controles, int modelo, const DescricaoCopia& descricao) {
  const Alternativa& a = Escolhida(controles, modelo, descricao);
  const BlocoEmUso bloco = BlocoDe(controles, modelo, a);
  // Every span is checked before the first field changes.
  std::vector<Faixa> faixas;
  for (const Trecho& t : a.trechos) {
    faixas.push_back(FaixaDe(controles, t));
    // Called for its check alone; the view is made again when the segment is copied.
    CamposDoTrecho(bloco, t.campo, faixas.back().quantidade);
  }
  // Clearing has to come before the segments, or it would wipe fields just read back. A field
  // cleared here whose segment is not read back stays 0. The default of no fields gives an empty
  // view and clears nothing.
  const std::span<std::byte> zerados = CamposDoTrecho(bloco, a.zera.campo, a.zera.quantidade);
  std::fill(zerados.begin(), zerados.end(), std::byte{0});
  for (std::size_t k = 0; k < a.trechos.size(); ++k) {
    const Trecho& t = a.trechos[k];
    const Faixa f = faixas[k];
    const std::span<std::byte> campos = CamposDoTrecho(bloco, t.campo, f.quantidade);
    controles.SalvaBloco(Palavras(campos), f.primeiraLinha, ConversaoDe(controles, modelo, t.regra, bloco));
  }
  // Must stay last: the segments' rules may test the type member, and writing it earlier could
  // change which conversion they choose.
  EscreveFinais(controles, modelo, a, bloco);
}

std::size_t FimDosCamposDe(const VarianteReceita& variante) {
  return GeracaoDe(variante).fimDosCampos;
}

}  // namespace copia

// --- The conversions of one cell ---

namespace {

constexpr char kSeparadorHora = ':';

// Gives 1 for 0 or fewer places. The result fits 64 bits up to 18 places.
std::int64_t Potencia10(int casas) {
  std::int64_t p = 1;
  for (int i = 0; i < casas; ++i) p *= 10;
  return p;
}

// v / 10^escala written with `casas` decimals, halves away from zero, computed
// on the integers so that every 16-bit value gives its exact text.
QString Escalado(std::int64_t v, int escala, int casas) {
  // The sign is set aside so that rounding works on the magnitude. For v = -125, escala 2 and
  // casas 1: (125 + 5) / 10 = 13, then 13 / 10 and 13 % 10 give "1.3", and the sign makes it
  // "-1.3".
  const bool negativo = v < 0;
  std::int64_t a = negativo ? -v : v;
  if (casas >= escala) {
    a *= Potencia10(casas - escala);
  } else {
    const std::int64_t d = Potencia10(escala - casas);
    a = (a + d / 2) / d;
  }
  const std::int64_t p = Potencia10(casas);
  QString texto = QString::number(a / p);
  if (casas > 0) texto += '.' + QString::number(a % p).rightJustified(casas, '0');
  // A negative value that rounds to zero loses its sign: -4 with escala 2 and casas 1 gives "0.0".
  return negativo && a != 0 ? '-' + texto : texto;
}

// A packed pair of two-digit fields (930 is 09:30); the sign leads the text,
// so that a negative value reads back as itself.
QString QuatroDigitos(int v) {
  // Padding to four digits ensures there is a place for the separator: 5 becomes "0005" and then
  // "00:05". A longer number keeps its extra digits in front, so 12345 gives "123:45".
  QString digitos = QString::number(v < 0 ? -static_cast<std::int64_t>(v) : v).rightJustified(4, '0');
  digitos.insert(digitos.size() - 2, kSeparadorHora);
  return v < 0 ? '-' + digitos : digitos;
}

// The sign is handled here, so FormataHoraMinuto receives just the magnitude.
QString HoraMinuto(int v) {
  const QString texto = QString::fromStdString(FormataHoraMinuto(v < 0 ? -v : v));
  return v < 0 ? '-' + texto : texto;
}

[[noreturn]] void ForaDaPalavra(const QString& texto) {
  throw ErroConversao(ErroConversao::Tipo::ForaDaFaixa, texto);
}

// A signed 16-bit field holds -32768 to 32767; one shown unsigned also takes
// 32768 to 65535 as its bit pattern.
std::uint16_t Palavra(std::int64_t valor, const QString& texto, bool semSinal = false) {
  // Only the upper limit moves for an unsigned field. There 40000 is accepted and stored as the
  // bits of -25536, and -1 is still accepted and becomes 65535.
  const std::int64_t maior =
      semSinal ? std::numeric_limits<std::uint16_t>::max() : std::numeric_limits<std::int16_t>::max();
  if (valor < std::numeric_limits<std::int16_t>::min() || valor > maior) ForaDaPalavra(texto);
  return static_cast<std::uint16_t>(valor);
}

}  // namespace

// The record matters only for Mostra::PeloRegistro; the other conversions take all they need from
// c.
QString ManipulaControles::TextoDoCampo(std::int16_t v, const copia::Conversao& c,
                                        const Funcao& registro) const {
  using copia::Mostra;
  const std::string formato = formatoHora;
  switch (c.mostra) {
    case Mostra::PeloRegistro:
      switch (registro.tipoValor) {
        case 14:
          return QString::fromStdString(FormataMinutos(v, formato));
        case 15:
          return QString::fromStdString(FormataMinutos(v * 10, formato));
        case 16:
        case 17:
        case 18:
          return QuatroDigitos(v);
        case 41:
          return HoraMinuto(v);
        default:
          // The field holds the number without its decimal point, so scale and decimals are the
          // same and nothing is rounded: 1234 with two decimals shows as "12.34".
          return Escalado(v, registro.GetDecimais(), registro.GetDecimais());
      }
    case Mostra::Inteiro:
      return QString::number(v);
    case Mostra::SemSinal:
      return QString::number(static_cast<std::uint16_t>(v));
    case Mostra::Escala:
      return Escalado(v, c.escala, c.casas);
    case Mostra::Minutos:
      return QString::fromStdString(FormataMinutos(v, formato));
    case Mostra::MinutosX10:
      return QString::fromStdString(FormataMinutos(v * 10, formato));
    case Mostra::HoraMinuto:
      return HoraMinuto(v);
    case Mostra::QuatroDigitos:
      return QuatroDigitos(v);
  }
  return {};
}

// The counterpart of TextoDoCampo. It returns the field's 16-bit pattern, and a value that does
// not fit raises ErroConversao with the cell's text.
std::uint16_t ManipulaControles::CampoDoTexto(const QString& texto, const copia::Conversao& c,
                                              const Funcao& registro) const {
  using copia::Le;
  const auto escalado = [&texto](std::int64_t valor, int casas) {
    // An overflow of the 64-bit product is reported as out of range, because a wrapped product
    // could land inside the 16-bit range and be stored.
    if (__builtin_mul_overflow(valor, Potencia10(casas), &valor)) ForaDaPalavra(texto);
    return valor;
  };
  const auto semSeparador = [&texto] { return QString(texto).remove(kSeparadorHora); };
  switch (c.le) {
    case Le::PeloRegistro: {
      const int d = registro.GetDecimais();
      switch (registro.tipoValor) {
        case 14:
        case 41:
          return Palavra(escalado(grid::MinutosDoTexto(texto), d), texto);
        case 15:
          // The division drops the odd minutes: 95 minutes are stored as 9, which shows as 90 when
          // loaded again.
          return Palavra(escalado(grid::MinutosDoTexto(texto) / 10, d), texto);
        case 16:
        case 17:
        case 18:
          return Palavra(grid::EscaladoEstrito(semSeparador(), d), texto);
        default:
          return Palavra(grid::EscaladoEstrito(texto, d), texto);
      }
    }
    case Le::Inteiro:
      // The wider range applies just when the field is also shown unsigned, so that 40000 can be
      // read back from its own display.
      return Palavra(grid::InteiroEstrito(texto), texto, c.mostra == copia::Mostra::SemSinal);
    case Le::Escalado:
      return Palavra(grid::EscaladoEstrito(texto, c.escala), texto);
    case Le::Decimos:
      return Palavra(TextoParaDecimos(texto), texto);
    case Le::Minutos:
      return Palavra(grid::MinutosDoTexto(texto), texto);
    case Le::MinutosX01:
      return Palavra(grid::MinutosDoTexto(texto) / 10, texto);
    case Le::QuatroDigitos:
      return Palavra(grid::EscaladoEstrito(semSeparador(), 0), texto);
    case Le::NaoLido:
      break;
  }
  // Reached for Le::NaoLido; SalvaBloco returns before converting such a segment.
  throw std::logic_error("A field that is not read back has no value");
}

int ManipulaControles::TextoParaDecimos(const QString& texto) {
  // The leading number as the C library reads it, then (x ± 0.01) x 10
  // truncated: from its exact hundredths h, (h ± 1) / 10.
  const QString t = texto.trimmed();
  // Takes an optional sign, digits and at most one point, and stops at the first other character,
  // so "12.5abc" is read as 12.5.
  int fim = t.startsWith('-') || t.startsWith('+') ? 1 : 0;
  bool ponto = false;
  for (; fim < t.size(); ++fim) {
    if (t[fim] == '.' && !ponto) {
      ponto = true;
    } else if (t[fim] < '0' || t[fim] > '9') {
      break;
    }
  }
  QString numero = t.left(fim);
  if (numero.startsWith('+')) numero.remove(0, 1);
  // Text without a leading number counts as 0 and is not an error, unlike a number too large for
  // the field.
  if (!catalogue::NumeroCompleto(numero)) return 0;
  const auto centesimos = grid::EscaladoTruncado(numero, 2);
  if (!centesimos) ForaDaPalavra(texto);
  const bool positivo = *catalogue::NumeroCompleto(numero) > 0;
  // The extra hundredth moves away from zero before the truncation: 1.29 gives (129 + 1) / 10 = 13
  // and -1.29 gives -13, while 1.28 gives 129 / 10 = 12. Zero takes the negative branch, and -1 /
  // 10 still gives 0.
  const std::int64_t decimos = (*centesimos + (positivo ? 1 : -1)) / 10;
  Palavra(decimos, texto);  // refuses what no field holds
  return static_cast<int>(decimos);
}

void ManipulaControles::CarregaBloco(std::span<const std::int16_t> campos, int primeiraLinha,
                                     const copia::Conversao& c) {
  for (std::size_t i = 0; i < campos.size(); ++i) {
    const int linha = primeiraLinha + static_cast<int>(i);
    grade->SetCell(StringGridModel::kColunaValor, linha, TextoDoCampo(campos[i], c, RegistroDaLinha(linha)));
  }
}

void ManipulaControles::SalvaBloco(std::span<std::int16_t> campos, int primeiraLinha,
                                   const copia::Conversao& c) {
  // Returns before any cell is read, so the text in these rows cannot cause a conversion error.
  if (c.le == copia::Le::NaoLido) return;
  for (std::size_t i = 0; i < campos.size(); ++i) {
    const int linha = primeiraLinha + static_cast<int>(i);
    const QString texto = grade->Cell(StringGridModel::kColunaValor, linha);
    campos[i] = static_cast<std::int16_t>(CampoDoTexto(texto, c, RegistroDaLinha(linha)));
  }
}

const Funcao& ManipulaControles::RegistroDaLinha(int linha) const {
  // Grid rows count from 1 while FuncaoDaLinha is given a position one lower. Throwing here lets
  // both copy loops use the record without a null check.
  const Funcao* f = FuncaoDaLinha(linha - 1);
  if (f == nullptr || linha >= grade->RowCount())
    throw std::logic_error("Grid row " + std::to_string(linha) + " has no parameter");
  return *f;
}
