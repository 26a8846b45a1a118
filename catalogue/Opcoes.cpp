// The option lists of each model, how a recipe's type member holds the
// selection, and how a selection becomes a firmware version.
#include <QStringList>

#include <algorithm>
#include <vector>

#include "catalogue/ImagemReceita.h"
#include "catalogue/Modelos.h"
#include "catalogue/VarianteReceita.h"

namespace {

// What a list holds. MontaLista turns each kind into its texts; only Versoes and Modos read the
// comma-separated entries of their table row, the other kinds have fixed texts.
enum class Lista : std::uint8_t {
  Nenhuma,
  Temperatura,
  Pressao,
  Faixa,
  Sensor,
  Variante,
  Alimentacao,
  Versoes,
  Modos
};

struct ListaModelo {
  Lista tipo = Lista::Nenhuma;
  const char* entradas = nullptr;  // versions or modes, separated by ','
};

// One row of option lists, shared by each code it names. `padrao` holds positions within the
// lists, not versions: {0, 0, 1} on the list "5,6" of model 78 means version 6.
struct OpcoesDeModelos {
  std::vector<int> codigos;
  std::array<ListaModelo, OpcoesModelo::kListas> listas;
  std::array<std::int32_t, OpcoesModelo::kListas> padrao;
};

constexpr ListaModelo T{Lista::Temperatura};
constexpr ListaModelo P{Lista::Pressao};
constexpr ListaModelo F{Lista::Faixa};
constexpr ListaModelo S{Lista::Sensor};
constexpr ListaModelo A{Lista::Alimentacao};
constexpr ListaModelo V(const char* versoes) {
  return {Lista::Versoes, versoes};
}
constexpr ListaModelo M(const char* modos) {
  return {Lista::Modos, modos};
}

// clang-format off
const std::vector<OpcoesDeModelos>& TabelaOpcoes() {
  // Procura takes the first row that names a code, so a second row for the same code would have no
  // effect. The order of the versions matters as much as their text, since TabelaVersoes computes
  // the version from the position: entry 3 of "5,6,7,8" (model 64) is 3 + 5 = 8. For the same
  // reason the entry "3 (not implemented)" of model 90 must keep its place, or version 4 would no
  // longer be entry 3.
  static const std::vector<OpcoesDeModelos> tabela = {
      {{6, 15, 16, 17, 18, 19, 26, 29, 30, 32, 34, 35, 37, 39, 41, 42, 46, 47, 55, 56, 57, 58, 59, 60, 62, 83, 87,
        88, 89, 91, 100, 101, 106, 107, 111}, {T}, {}},
      {{20, 21, 94}, {P}, {}},
      {{25}, {P, F}, {}},
      {{31, 79, 117}, {P, T}, {}},
      {{44}, {T, S}, {}},
      {{43}, {P, F, V("1,2,3")}, {}},
      {{45, 61}, {P, T, M("0,1,2,3")}, {}},
      {{51}, {P, T, M("0,1")}, {}},
      {{52}, {T, S, V("1,2")}, {}},
      {{78}, {T, S, V("5,6")}, {0, 0, 1}},
      {{82}, {T, S, V("3,4,5")}, {0, 0, 2}},
      {{36}, {T, {Lista::Variante}}, {0, 2, 0}},
      {{48}, {T, A, V("1,2,3,4,5")}, {}},
      {{69}, {T, A, V("1,2")}, {}},
      {{63}, {T, V("12,13")}, {0, 1, 0}},
      {{64}, {T, V("5,6,7,8")}, {0, 3, 0}},
      {{66}, {T, V("4,5,6,7")}, {0, 3, 0}},
      {{71}, {T, V("1,2,3")}, {0, 2, 0}},
      {{72}, {T, V("1,2,3,4,5")}, {0, 4, 0}},
      {{73}, {T, V("9,10")}, {0, 1, 0}},
      {{74}, {T, V("12,13")}, {}},
      {{76}, {T, V("2,3")}, {}},
      {{77}, {T, V("1,2,3,4,5,6")}, {}},
      {{80}, {T, V("7,8")}, {0, 1, 0}},
      {{81}, {T, V("1,2")}, {}},
      {{84}, {T, V("1,4")}, {}},
      {{85}, {T, V("1,3")}, {}},
      {{86}, {T, V("1")}, {}},
      {{90}, {T, V("1,2,3 (not implemented),4")}, {0, 3, 0}},
      {{98}, {T, V("4")}, {}},
      {{113}, {T, V("1,2,3,4")}, {0, 3, 0}},
      {{116}, {T, V("1,2")}, {0, 1, 0}},
      {{118}, {T, V("1")}, {}},
      {{67}, {P, T, V("4,5")}, {}},
      {{68}, {P, T, V("1,2")}, {0, 0, 1}},
      {{97}, {P, T, V("2,3")}, {0, 0, 1}},
      {{105}, {P, T, V("1,2,3,4")}, {0, 0, 3}},
      {{109}, {P, T, V("2,3,4")}, {0, 0, 2}},
      {{75}, {V("3,4")}, {1, 0, 0}},
  };
  return tabela;
}
// clang-format on

// Where one selection sits in the type member t of a block.
enum class Fonte : std::uint8_t {
  Nenhuma,       // the selection stays -1
  ByteComSinal,  // t as a signed byte
  Palavra,       // t whole
  Bits,          // (t >> desloc) & (2^largura - 1), less `menos`
  Quarto,        // t div 4, less `menos`
  SegundaOpcao,  // the block's second option word
  Variante36,    // 2 when bit 1 is set, else 1 for a block of model 53, else 0
  DoisBits,      // bit `desloc` as bit 0 and bit `largura` as bit 1 of the selection
};

// How one selection is read out of a block. `largura` is a number of bits for Bits but a bit
// position for DoisBits. `menos` is the version of the first list entry, so that the stored
// version becomes a list position: for model 64, t = 0x71 has the high part 7, and 7 - 5 = 2 is
// the entry "7".
struct Campo {
  Fonte fonte = Fonte::Nenhuma;
  std::uint8_t desloc = 0;
  std::uint8_t largura = 0;
  std::int8_t menos = 0;
  bool zeroSemVersao = false;  // 0 when the high part is 0
};

// How the selections of a group of models are read: campos[i] fills selecionado[i], so its order
// must be that of the model's lists in TabelaOpcoes. Codes 84 and 85 have one row per generation
// because their high part counts from a different version in each.
struct LeituraOpcoes {
  std::vector<int> codigos;
  int geracao;  // 0: any generation
  std::array<Campo, OpcoesModelo::kListas> campos;
};

constexpr Campo kByte{Fonte::ByteComSinal};
constexpr Campo kPalavra{Fonte::Palavra};
constexpr Campo Bit(std::uint8_t n) {
  return {Fonte::Bits, n, 1};
}
constexpr Campo kBaixa{Fonte::Bits, 0, 4};
// The sensor index: bit 0 as every installation keeps it (PT-100), and the bit
// that only this one writes for PT-1000.
constexpr Campo Sensor(std::uint8_t bitAlto) {
  // The low bit is fixed at 0; `bitAlto` lands in `largura`, which DoisBits takes as the position
  // of the second bit.
  return {Fonte::DoisBits, 0, bitAlto};
}
// The version in bits 4 to 7, as a list position. A high part of 0 gives -menos, which for Alta(1)
// is -1, no selection; with `zeroSemVersao` it gives entry 0 instead.
constexpr Campo Alta(std::int8_t menos, bool zeroSemVersao = false) {
  return {Fonte::Bits, 4, 4, menos, zeroSemVersao};
}

// clang-format off
const std::vector<LeituraOpcoes>& TabelaLeitura() {
  // The offset passed to Alta has to agree with the first version of the model's list and with
  // `soma` in TabelaVersoes. For model 78 the high part 6 reads as 6 - 5 = 1, the entry "6", and
  // GetVersao turns 1 back into 1 + 5 = 6.
  static const std::vector<LeituraOpcoes> tabela = {
      {{6, 15, 16, 17, 18, 19, 26, 29, 30, 32, 34, 35, 37, 39, 41, 42, 46, 47, 55, 56, 57, 58, 59, 62}, 0, {kByte}},
      {{20, 21}, 0, {kPalavra}},
      {{25}, 0, {Bit(1), Bit(0)}},  // as the save writes them: bit 1 the unit, bit 0 the range
      {{31}, 0, {Campo{Fonte::SegundaOpcao}, kPalavra}},
      {{36}, 0, {Bit(0), Campo{Fonte::Variante36}}},
      {{60, 83, 87, 88, 89, 91, 94}, 0, {Bit(0)}},
      {{44}, 0, {Bit(1), Sensor(8)}},
      {{79, 117}, 0, {Bit(1), Bit(0)}},
      {{43}, 0, {Bit(1), Bit(0), Campo{Fonte::Quarto, 0, 0, 1}}},
      {{45, 61}, 0, {Bit(1), Bit(0), Campo{Fonte::Bits, 2, 2}}},
      {{51}, 0, {Bit(1), Bit(0), Bit(2)}},
      {{48, 52}, 0, {Bit(0), Campo{Fonte::Bits, 1, 3}, Alta(1)}},
      {{82}, 0, {Bit(0), Campo{Fonte::Bits, 1, 3}, Alta(3)}},
      {{63, 74}, 0, {Bit(0), Alta(12)}},
      {{64}, 0, {Bit(0), Alta(5)}},
      {{66}, 0, {Bit(0), Alta(4, true)}},
      {{67}, 0, {Bit(1), Bit(0), Alta(4)}},
      {{68, 105}, 0, {Bit(1), Bit(0), Alta(1)}},
      {{69}, 0, {Bit(0), Bit(1), Alta(1)}},
      {{71, 72, 77, 81, 116, 118}, 0, {Bit(0), Alta(1)}},
      {{73}, 0, {Bit(0), Alta(9)}},
      {{75}, 0, {Alta(3)}},
      {{76}, 0, {Bit(0), Alta(2)}},
      {{78}, 0, {Bit(1), Sensor(2), Alta(5)}},
      {{80}, 0, {Bit(0), Alta(7)}},
      {{84}, 1, {kBaixa, Alta(1)}},
      {{84}, 2, {kBaixa, Alta(3)}},
      {{85}, 1, {kBaixa, Alta(1)}},
      {{85}, 2, {kBaixa, Alta(2)}},
      {{86, 90, 113}, 0, {kBaixa, Alta(1)}},
      {{97}, 0, {Bit(1), Bit(0), Alta(2, true)}},
      {{98}, 0, {Bit(0), Alta(4)}},
      {{100, 101, 106, 107, 111}, 0, {kBaixa}},
      {{109}, 0, {Bit(1), Bit(0), Alta(2)}},
  };
  return tabela;
}
// clang-format on

// How a selection becomes a firmware version: s[lista] + soma, a fixed value
// (lista -1: soma), or an entry of `mapa`.
struct RegraVersao {
  std::vector<int> codigos;
  int lista;
  int soma;
  bool receitaSemSelecao = false;  // the recipe's own version when nothing is selected
  int seZero = -1;                 // the version of entry 0, when it is not soma
  std::vector<int> mapa = {};      // version of each entry; others give 0
};

// The way back from list position to version. Lists with a gap need more than a sum: model 84
// offers "1,4", so entry 1 gives 1 + 3 = 4 and `seZero` supplies 1 for entry 0. A model with no
// row here has version 0, even where it shows a version list, as 43 and 52 do.
const std::vector<RegraVersao>& TabelaVersoes() {
  static const std::vector<RegraVersao> tabela = {
      {{36, 53}, 1, 0, false, -1, {0, 3, 5}},
      {{48, 69, 105}, 2, 1},
      {{63, 74}, 1, 12},
      {{64}, 1, 5},
      {{66}, 1, 4},
      {{67}, 2, 4},
      {{72, 77, 81, 86, 116, 118}, 1, 1},
      {{71, 90, 113}, 1, 1, true},
      {{73}, 1, 9, true},
      {{75}, 0, 3, true},
      {{76}, 1, 2},
      {{78}, 2, 5},
      {{80}, 1, 7, true},
      {{82}, 2, 3},
      {{84}, 1, 3, true, 1},
      {{85}, 1, 2, true, 1},
      {{97}, 2, 2, true},
      {{98}, 1, 4},
      {{109}, 2, 2},
      {{83, 88, 89, 94}, -1, 7},
      {{87, 100, 101, 106, 107, 111, 117}, -1, 1},
      {{91}, -1, 2},
  };
  return tabela;
}

bool Contem(const std::vector<int>& codigos, int codigo) {
  return std::find(codigos.begin(), codigos.end(), codigo) != codigos.end();
}

// The first row that names the code, or null. The pointer goes into a table that is built once and
// never changed, so callers may keep it.
template <class Linha>
const Linha* Procura(const std::vector<Linha>& tabela, int codigo) {
  const auto it = std::find_if(tabela.begin(), tabela.end(),
                               [codigo](const Linha& l) { return Contem(l.codigos, codigo); });
  return it == tabela.end() ? nullptr : &*it;
}

QStringList Textos(std::initializer_list<const char*> textos) {
  QStringList lista;
  for (const char* t : textos) lista << QString::fromUtf8(t);
  return lista;
}

// Builds the texts of one list. The position of a text is the number that selections, defaults and
// version rules use, so reordering the entries changes the meaning of stored recipes.
QStringList MontaLista(const ListaModelo& l, const Modelos& modelos) {
  // Rows without entries give an empty text here, and SkipEmptyParts makes that an empty list
  // rather than one with a single blank entry.
  const QStringList entradas =
      QString::fromLatin1(l.entradas ? l.entradas : "").split(',', Qt::SkipEmptyParts);
  QStringList lista;
  switch (l.tipo) {
    case Lista::Temperatura:
      return Textos({"Celsius", "Fahrenheit"});
    case Lista::Pressao:
      return Textos({"psi", "bar"});
    case Lista::Faixa:
      return Textos({"Baixa", "Alta"});
    case Lista::Sensor:
      return Textos({"NTC", "PT-100", "PT-1000"});
    case Lista::Alimentacao:
      return Textos({"115 Vac", "220 Vac"});
    // The order matches the map {0, 3, 5} that TabelaVersoes has for model 36: the third text
    // stands for version 5.
    case Lista::Variante:
      return {modelos.Traduz("TIPO_QM103_VANTERIOR"), modelos.Traduz("TIPO_QM103_V3"),
              modelos.Traduz("TIPO_QM103_V5")};
    case Lista::Versoes:
      for (const QString& e : entradas) lista << modelos.Traduz("VERSAO") + e;
      return lista;
    case Lista::Modos:
      // The translated text carries a "%i" mark, which QString::arg would not recognise, hence the
      // plain replacement.
      for (const QString& e : entradas) lista << QString(modelos.Traduz("MODO_NUMERO")).replace("%i", e);
      return lista;
    case Lista::Nenhuma:
      break;
  }
  return lista;
}

// Reads one selection from the type member of the block. The 64-bit copy keeps the shifts and the
// subtraction of `menos` free of unsigned wrap-around, so a result below 0 stays negative.
std::int32_t LeCampo(const Campo& c, const VarianteReceita& v, const ImagemReceita& imagem) {
  const std::int64_t t = v.tipo(imagem);
  const std::int64_t mascara = (std::int64_t{1} << c.largura) - 1;
  switch (c.fonte) {
    case Fonte::ByteComSinal:
      // Only the low byte counts: 0xFF reads as -1, no selection.
      return static_cast<std::int8_t>(t);
    case Fonte::Palavra:
      return static_cast<std::int32_t>(t);
    case Fonte::Bits:
      // Without this, a block of model 66 that holds no version would give 0 - 4 = -4 instead of
      // entry 0, version 4.
      if (c.zeroSemVersao && v.VersaoDoTipo(imagem) == 0) return 0;
      return static_cast<std::int32_t>(((t >> c.desloc) & mascara) - c.menos);
    case Fonte::Quarto:
      // For model 43 the values 4 to 7 give 4 / 4 - 1 = 0, the entry "1", whatever the two unit
      // and range bits below are.
      return static_cast<std::int32_t>(t / 4 - c.menos);
    case Fonte::SegundaOpcao:
      return static_cast<std::int32_t>(v.segundaOpcao(imagem));
    case Fonte::Variante36:
      // Bit 1 is tested first, so it decides even in a block of model 53.
      if (t & 2) return 2;
      return v.modelo(imagem) == 53 ? 1 : 0;
    case Fonte::DoisBits:
      // For model 44, with the high bit at 8, t = 0x001 gives 1 (PT-100), t = 0x100 gives 2
      // (PT-1000) and neither bit gives 0 (NTC).
      return static_cast<std::int32_t>(((t >> c.desloc) & 1) | ((t >> c.largura) & 1) << 1);
    case Fonte::Nenhuma:
      break;
  }
  return -1;
}

// Unlike Procura this also matches the generation of the variant, needed for 84 and 85. In
// generation 2 of model 84 the high part 4 reads as 4 - 3 = 1, the entry "4". A generation without
// a row gives null.
const LeituraOpcoes* ProcuraLeitura(int modelo, const VarianteReceita& v) {
  const int geracao = v.Geracao();
  for (const LeituraOpcoes& l : TabelaLeitura()) {
    if (Contem(l.codigos, modelo) && (l.geracao == 0 || l.geracao == geracao)) return &l;
  }
  return nullptr;
}

// A code-67 block saved before the firmware version was kept reads as version 4.
void CompletaVersaoQm502v4(int modelo, const VarianteReceita& v, ImagemReceita& imagem) {
  // Adding 64 puts 4 into the high part; the mask keeps the low four bits, which hold the units,
  // and drops the rest. This changes the caller's image, not a copy.
  if (modelo == 67 && v.VersaoDoTipo(imagem) == 0) v.gravaTipo(imagem, (v.tipo(imagem) & 0xF) + 64);
}

// Models whose two unit selections GetOpcao folds into one number.
bool CombinaUnidades(int modelo) {
  return modelo == 97 || modelo == 105 || modelo == 109 || modelo == 117;
}

// False for -1 too, so a unit list without a selection is never combined.
bool Binario(std::int32_t s) {
  return s == 0 || s == 1;
}

}  // namespace

// Clears `opcoes` first, so an unknown model ends with no lists and every selection is back to -1.
// Defaults are only reported in `padrao`; selecting them is left to the caller.
void Modelos::GetOpcoes(int modelo, OpcoesModelo& opcoes) const {
  opcoes.Limpa();
  const OpcoesDeModelos* linha = Procura(TabelaOpcoes(), modelo);
  if (linha == nullptr) return;
  for (std::size_t i = 0; i < OpcoesModelo::kListas; ++i) {
    if (linha->listas[i].tipo == Lista::Nenhuma) continue;
    opcoes.temOpcao[i] = true;
    opcoes.opcoes[i] = MontaLista(linha->listas[i], *this);
    opcoes.padrao[i] = linha->padrao[i];
    const Lista tipo = linha->listas[i].tipo;
    opcoes.sempreEscolhida[i] = tipo != Lista::Variante && tipo != Lista::Versoes && tipo != Lista::Modos;
  }
}

// Fills the selections from a loaded image. The variant that tells where the type member lies is
// resolved from the selections and recipe version as they stand on entry, so these must be set
// before the call. When no variant or reading row is found, `opcoes` and `imagem` stay as they
// were.
void Modelos::LeOpcoes(OpcoesModelo& opcoes, ImagemReceita& imagem, Receita receita) const {
  const VarianteReceita* v = ResolveVariante(receita.modelo, GetVersao(opcoes, receita));
  if (v == nullptr) return;
  const LeituraOpcoes* leitura = ProcuraLeitura(receita.modelo, *v);
  if (leitura == nullptr) return;
  // Has to come before the loop: a high part of 0 would read as 0 - 4 = -4 and not as entry 0.
  CompletaVersaoQm502v4(receita.modelo, *v, imagem);
  for (std::size_t i = 0; i < OpcoesModelo::kListas; ++i) {
    // A list without a source keeps the selection it had on entry.
    if (leitura->campos[i].fonte != Fonte::Nenhuma)
      opcoes.selecionado[i] = LeCampo(leitura->campos[i], *v, imagem);
  }
}

// The firmware version that a selection stands for. The tests run from the most specific rule to
// the plain sum: fixed version, the recipe's own version, map, entry 0, and last position plus
// `soma`.
int Modelos::GetVersao(const OpcoesModelo& opcoes, const Receita& receita) {
  const RegraVersao* regra = Procura(TabelaVersoes(), receita.modelo);
  if (regra == nullptr) return 0;
  if (regra->lista < 0) return regra->soma;
  const std::int32_t s = opcoes.selecionado[static_cast<std::size_t>(regra->lista)];
  if (regra->receitaSemSelecao && s == -1) return receita.versao;
  if (!regra->mapa.empty()) {
    // The sign is tested before the cast, as -1 would become a huge index. No selection or one
    // past the map gives 0.
    return s >= 0 && static_cast<std::size_t>(s) < regra->mapa.size()
               ? regra->mapa[static_cast<std::size_t>(s)]
               : 0;
  }
  if (s == 0 && regra->seZero >= 0) return regra->seZero;
  // With no selection this is soma - 1, which is 0 for the rules whose `soma` is 1.
  return s + regra->soma;
}

// For the models of CombinaUnidades with both units selected, `indiceLista` is ignored and the
// result runs from 0 to 3: bar (1) with Celsius (0) gives 2 * 1 + 0 = 2. Otherwise it is the
// selection of the list asked for, with -1 for an index outside the lists.
int Modelos::GetOpcao(int indiceLista, const OpcoesModelo& opcoes, int modelo) {
  const auto& s = opcoes.selecionado;
  if (CombinaUnidades(modelo) && Binario(s[0]) && Binario(s[1])) return 2 * s[0] + s[1];
  if (indiceLista < 0 || indiceLista >= OpcoesModelo::kListas) return -1;
  return s[static_cast<std::size_t>(indiceLista)];
}
