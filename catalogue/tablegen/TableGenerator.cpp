// Turns the parameter description tables, kept as one tab-separated file per
// data unit (catalogue/data/*.tsv, described in catalogue/data/README.md),
// into the constant tables of the catalogue. A blank value is one the
// controllers' documentation has not given yet: the generator puts the
// placeholder described in the README in its place.
//
// usage: catalogue_tablegen <output folder> <unit>.tsv...

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The header line must hold exactly these names in this order; cells are then taken by position
// through Coluna and kTextos, so a change here must be made there too.
constexpr std::array<const char*, 16> kColunas = {
    "table",      "code",      "word",      "kind",      "decimals", "minimum", "maximum", "default",
    "decimals_1", "minimum_1", "maximum_1", "default_1", "pt",       "en",      "es",      "fr"};
// kSegundaUnidade is 8, the position of decimals_1. Its four columns repeat the order of the first
// set, which lets LeConjunto read either set from its first column.
enum Coluna { kTabela, kCodigo, kPalavra, kTipo, kDecimais, kMinimo, kMaximo, kPadrao, kSegundaUnidade };
constexpr int kTextos = 12;
constexpr int kUltimoTipo = 42;
constexpr int kMaisDecimais = 4;

// Kinds whose second unit system a builder selects (temperature, pressure,
// supply voltage); the second set of every other kind is never read.
constexpr std::array<int, 3> kTiposComDuasUnidades = {1, 2, 24};

// Both ends are included.
struct Faixa {
  std::int64_t minimo;
  std::int64_t maximo;
};

// Ranges that a kind implies whatever the controller: the option kinds hold
// 0 or 1, a time of day in minutes or in tens of minutes stays within a day,
// the four-digit times and hours:minutes stay within what their text shows.
const std::map<int, Faixa> kFaixasDoTipo = {
    {4, {0, 1}},       {5, {0, 1}},       {6, {0, 1}},       {7, {0, 1}},       {8, {0, 1}},
    {14, {0, 1439}},   {15, {0, 143}},    {16, {0, 9959}},   {17, {0, 5959}},   {18, {0, 5999}},
    {41, {0, 5999}}};

constexpr Faixa kPalavraComSinal = {-32768, 32767};
constexpr Faixa kPalavraSemSinal = {0, 65535};

// Thrown without a place by the parsing functions; LeArquivo adds the file and line on the way
// out.
struct Erro : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An exact decimal number: mantissa x 10^-escala.
struct Decimal {
  std::int64_t mantissa = 0;
  int escala = 0;
};

std::int64_t Potencia10(int n) {
  // Zero or a negative exponent gives 1.
  std::int64_t p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// The value in units of 10^-decimais; false when it has more decimals.
bool EmUnidades(const Decimal& d, int decimais, std::int64_t& unidades) {
  // With fewer decimals than asked the value is scaled up: 1.5 is 15 with scale 1, and at 2
  // decimals becomes 150.
  if (d.escala <= decimais) {
    unidades = d.mantissa * Potencia10(decimais - d.escala);
    return true;
  }
  const std::int64_t divisor = Potencia10(d.escala - decimais);
  unidades = d.mantissa / divisor;
  // Trailing zeros are no extra precision: 1.50 at 1 decimal is 150 / 10 = 15 with nothing left,
  // while 1.55 leaves 5 and is refused.
  return d.mantissa % divisor == 0;
}

// Reads an optional sign, digits and at most one point, without going through floating point, so
// no rounding enters. "-12.5" gives mantissa -125 and scale 1. Exponents, blanks and a decimal
// comma are refused.
Decimal LeDecimal(const std::string& texto) {
  Decimal d;
  std::size_t i = (texto[0] == '-' || texto[0] == '+') ? 1 : 0;
  bool ponto = false;
  bool digito = false;
  for (; i < texto.size(); ++i) {
    if (texto[i] == '.' && !ponto) {
      // The bound is tested before a digit is added, so the mantissa stays below 10^12 and can
      // still be scaled by kMaisDecimais places within 64 bits.
      ponto = true;
    } else if (texto[i] >= '0' && texto[i] <= '9' && d.mantissa < 100000000000LL) {
      d.mantissa = d.mantissa * 10 + (texto[i] - '0');
      d.escala += ponto ? 1 : 0;
      digito = true;
    } else {
      throw Erro("not a number: \"" + texto + "\"");
    }
  }
  // Catches what the loop lets through without a digit: an empty text, a lone sign or a lone
  // point.
  if (!digito) throw Erro("not a number: \"" + texto + "\"");
  if (texto[0] == '-') d.mantissa = -d.mantissa;
  return d;
}

std::string TextoDecimal(std::int64_t unidades, int decimais) {
  std::string digitos = std::to_string(unidades < 0 ? -unidades : unidades);
  // Pads with zeros so that a digit stands before the point: -5 at 2 decimals goes from "5" to
  // "005", then "0.05", and ends as "-0.05".
  if (static_cast<int>(digitos.size()) <= decimais) digitos.insert(0, decimais + 1 - digitos.size(), '0');
  // A whole number gets ".0", so 12 at 0 decimals is written as the floating literal 12.0.
  digitos.insert(digitos.size() - decimais, decimais > 0 ? "." : ".0");
  return (unidades < 0 ? "-" : "") + digitos;
}

int LeInteiro(const std::string& texto, int minimo, int maximo, const char* nome) {
  const Decimal d = LeDecimal(texto);
  // The scale must be 0, so "5.0" is refused although its value is whole.
  if (d.escala != 0 || d.mantissa < minimo || d.mantissa > maximo)
    throw Erro(std::string(nome) + " must be a whole number from " + std::to_string(minimo) + " to " +
               std::to_string(maximo) + ": \"" + texto + "\"");
  return static_cast<int>(d.mantissa);
}

void ValidaUtf8(const std::string& texto) {
  for (std::size_t i = 0; i < texto.size();) {
    // Plain char may be signed; without the cast the shifts below would work on negative numbers
    // for bytes above 0x7f.
    const auto c = static_cast<unsigned char>(texto[i]);
    // The leading bits tell how many bytes follow: 110 one, 1110 two, 11110 three. A continuation
    // byte in the place of a first byte gives -1 and is refused.
    const int seguintes = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (seguintes < 0 || c < 0x20 || c == 0x7f)
      throw Erro("the text is not printable UTF-8: \"" + texto + "\"");
    // Each following byte must exist and begin with the bits 10, so a sequence cut off by the end
    // of the cell is refused too.
    for (int k = 1; k <= seguintes; ++k)
      if (i + k >= texto.size() || (static_cast<unsigned char>(texto[i + k]) >> 6) != 2)
        throw Erro("the text is not UTF-8: \"" + texto + "\"");
    i += 1 + seguintes;
  }
}

// One unit system's values of a row, in units of 10^-decimais.
struct Conjunto {
  int decimais = 0;
  std::int64_t minimo = 0;
  std::int64_t maximo = 0;
  std::int64_t padrao = 0;
};

// The first of `conjuntos` is the main unit system and the second the alternative one; `textos`
// keeps the column order pt, en, es, fr.
struct Linha {
  std::string codigo;
  int tipo = 0;
  std::array<Conjunto, 2> conjuntos;
  std::array<std::string, 4> textos;
};

// `unidade` is the stem of the file in which the table began, and decides which generated source
// gets the table.
struct Tabela {
  std::string nome;
  std::string unidade;
  std::vector<Linha> linhas;
};

bool TemDuasUnidades(int tipo) {
  return std::find(kTiposComDuasUnidades.begin(), kTiposComDuasUnidades.end(), tipo) !=
         kTiposComDuasUnidades.end();
}

// Placeholder limits: what the stored word holds, within what the kind implies.
Faixa FaixaVazia(Faixa faixa, int tipo, int decimais) {
  const auto implicita = kFaixasDoTipo.find(tipo);
  if (implicita != kFaixasDoTipo.end()) {
    // The kind's range is in whole values and must be scaled to the row's units: kind 14 at 1
    // decimal ends at 14390. At 2 decimals 143900 would pass the signed word, so 32767 stays.
    faixa.minimo = std::max(faixa.minimo, implicita->second.minimo * Potencia10(decimais));
    faixa.maximo = std::min(faixa.maximo, implicita->second.maximo * Potencia10(decimais));
  }
  return faixa;
}

// `vazio` is already in units of the row's decimals and is returned unscaled.
std::int64_t LeValor(const std::string& texto, int decimais, std::int64_t vazio) {
  if (texto.empty()) return vazio;
  std::int64_t unidades = 0;
  if (!EmUnidades(LeDecimal(texto), decimais, unidades))
    throw Erro("\"" + texto + "\" has more than " + std::to_string(decimais) + " decimals");
  return unidades;
}

// The default: a number, or the row's own minimum or maximum (a row that
// bounds other rows from below or above, so that they keep a range); blank is
// 0 clamped into the limits.
std::int64_t LePadrao(const std::string& texto, const Conjunto& s) {
  if (texto == "minimum") return s.minimo;
  if (texto == "maximum") return s.maximo;
  // With limits 5 to 50 a blank default becomes 5, with -20 to -10 it becomes -10.
  return LeValor(texto, s.decimais, std::clamp<std::int64_t>(0, s.minimo, s.maximo));
}

// Reads one unit system's four cells; blank limits get the placeholder range
// of a set in use and zero in a set that nothing reads.
Conjunto LeConjunto(const std::vector<std::string>& c, int primeira, const Faixa& palavra, int tipo,
                    bool usado, int decimaisVazio) {
  Conjunto s;
  // The decimals come first because the limits and the default are all stored in their units.
  s.decimais = c[primeira].empty() ? decimaisVazio : LeInteiro(c[primeira], 0, kMaisDecimais, "decimals");
  // Only blank cells take these limits; values given in a set that nothing reads are still parsed
  // and checked.
  const Faixa vazia = usado ? FaixaVazia(palavra, tipo, s.decimais) : Faixa{0, 0};
  s.minimo = LeValor(c[primeira + 1], s.decimais, vazia.minimo);
  s.maximo = LeValor(c[primeira + 2], s.decimais, vazia.maximo);
  // Comes after both limits, since the default may name one of them or be clamped between them.
  s.padrao = LePadrao(c[primeira + 3], s);
  // This also refuses a minimum above the maximum, as no default can then satisfy both halves.
  if (s.minimo > s.padrao || s.padrao > s.maximo) throw Erro("minimum <= default <= maximum does not hold");
  // The scaled number is what must fit: 4000 at 1 decimal is 40000, too large for a signed word
  // but within an unsigned one.
  if (s.minimo < palavra.minimo || s.maximo > palavra.maximo)
    throw Erro("the limits do not fit the stored 16-bit word at " + std::to_string(s.decimais) + " decimals");
  return s;
}

Linha LeLinha(const std::vector<std::string>& c) {
  Linha linha;
  linha.codigo = c[kCodigo];
  const std::string& palavra = c[kPalavra];
  if (!palavra.empty() && palavra != "signed" && palavra != "unsigned")
    throw Erro("word must be signed, unsigned or blank: \"" + palavra + "\"");
  linha.tipo = c[kTipo].empty() ? 0 : LeInteiro(c[kTipo], 0, kUltimoTipo, "kind");
  // A blank word counts as signed.
  const Faixa faixaPalavra = palavra == "unsigned" ? kPalavraSemSinal : kPalavraComSinal;
  linha.conjuntos[0] = LeConjunto(c, kDecimais, faixaPalavra, linha.tipo, true, 0);
  const bool segunda = TemDuasUnidades(linha.tipo);
  // The first set must be read before this one, because blank decimals of a second set in use are
  // taken from it.
  linha.conjuntos[1] = LeConjunto(c, kSegundaUnidade, faixaPalavra, linha.tipo, segunda,
                                  segunda ? linha.conjuntos[0].decimais : 0);
  for (int i = 0; i < 4; ++i) linha.textos[i] = c[kTextos + i];
  return linha;
}

// A cell wrapped in double quotes is taken without them, so that a code
// that begins with a blank can be seen in the file.
std::string SemAspas(const std::string& celula) {
  // The length test keeps a cell made of a single quote mark from being taken as a pair. Only the
  // outer pair is removed.
  if (celula.size() >= 2 && celula.front() == '"' && celula.back() == '"')
    return celula.substr(1, celula.size() - 2);
  return celula;
}

std::vector<std::string> Celulas(const std::string& linha) {
  std::vector<std::string> celulas;
  std::string celula;
  std::istringstream entrada(linha);
  while (std::getline(entrada, celula, '\t')) celulas.push_back(SemAspas(celula));
  // getline yields no cell after a final tab, so without this a row with a blank last column would
  // come out one cell short and be refused.
  if (!linha.empty() && linha.back() == '\t') celulas.emplace_back();
  return celulas;
}

void ValidaCabecalho(const std::vector<std::string>& celulas) {
  // The four-iterator form compares the lengths as well, so missing or extra columns are refused.
  if (!std::equal(celulas.begin(), celulas.end(), kColunas.begin(), kColunas.end())) {
    std::string esperado;
    for (const char* nome : kColunas) esperado += std::string(esperado.empty() ? "" : " ") + nome;
    throw Erro("the first line must name the columns: " + esperado);
  }
}

// The name is pasted into the generated code as an identifier, hence only digits and underscores
// after the prefix. "FuncoesModelo31_2" passes, the bare prefix does not.
bool NomeValido(const std::string& nome) {
  const std::string prefixo = "FuncoesModelo";
  if (nome.compare(0, prefixo.size(), prefixo) != 0 || nome.size() == prefixo.size()) return false;
  return std::all_of(nome.begin() + prefixo.size(), nome.end(),
                     [](char c) { return (c >= '0' && c <= '9') || c == '_'; });
}

// One reader serves all the input files: the tables pile up in reading order, and `nomes`
// remembers every name already started.
struct Leitor {
  std::vector<Tabela> tabelas;
  std::set<std::string> nomes;

  void LeLinhaDeDados(const std::vector<std::string>& celulas, const std::string& unidade) {
    if (celulas.size() != kColunas.size())
      throw Erro("a row has " + std::to_string(kColunas.size()) + " cells, this one " +
                 std::to_string(celulas.size()));
    for (const std::string& celula : celulas) ValidaUtf8(celula);
    const std::string& nome = celulas[kTabela];
    // A change of name starts a table. For rows named A, A, B, A the last one finds A already in
    // `nomes` and is refused, so the rows of a table stay together.
    if (tabelas.empty() || tabelas.back().nome != nome) {
      if (!NomeValido(nome)) throw Erro("a table is named FuncoesModelo<code>[_<n>]: \"" + nome + "\"");
      if (!nomes.insert(nome).second) throw Erro("the rows of " + nome + " must follow each other");
      tabelas.push_back({nome, unidade, {}});
    }
    tabelas.back().linhas.push_back(LeLinha(celulas));
  }

  void LeArquivo(const fs::path& caminho) {
    std::ifstream entrada(caminho, std::ios::binary);
    if (!entrada) throw Erro(caminho.string() + ": cannot be read");
    const std::string unidade = caminho.stem().string();
    std::string texto;
    for (int numero = 1; std::getline(entrada, texto); ++numero) {
      // The file is opened in binary, so the carriage return of a CRLF line end is still there and
      // would otherwise stick to the last cell.
      if (!texto.empty() && texto.back() == '\r') texto.pop_back();
      try {
        // Blank lines after the header are skipped but still counted, so that the number in an
        // error matches the line in the file.
        if (numero == 1)
          ValidaCabecalho(Celulas(texto));
        else if (!texto.empty())
          LeLinhaDeDados(Celulas(texto), unidade);
      } catch (const Erro& erro) {
        throw Erro(caminho.string() + ":" + std::to_string(numero) + ": " + erro.what());
      }
    }
  }
};

// Escapes only the quote and the backslash; ValidaUtf8 has already refused control characters in
// the cells, and other UTF-8 bytes go out unchanged.
std::string Literal(const std::string& texto) {
  std::string saida = "\"";
  for (char c : texto) {
    if (c == '"' || c == '\\') saida += '\\';
    saida += c;
  }
  return saida + "\"";
}

// Description arrays, each distinct one stored once; entry 0 is the empty one.
struct Descricoes {
  std::vector<std::array<std::string, 4>> lista{{}};
  std::map<std::array<std::string, 4>, std::size_t> indices{{std::array<std::string, 4>{}, 0}};

  std::size_t Indice(const std::array<std::string, 4>& textos) {
    // The list's size before the push is the new entry's position. For texts already known emplace
    // changes nothing and gives back their first index, so indices already written into a source
    // stay valid.
    const auto [it, novo] = indices.emplace(textos, lista.size());
    if (novo) lista.push_back(textos);
    return it->second;
  }
};

// Each value is written with its own set's decimals: a maximum of 100 units at 1 decimal, beside
// an unused second set, gives "{10.0, 0.0}".
std::string Par(const std::array<Conjunto, 2>& c, std::int64_t Conjunto::*campo) {
  std::string par = "{";
  par += TextoDecimal(c[0].*campo, c[0].decimais);
  par += ", ";
  par += TextoDecimal(c[1].*campo, c[1].decimais);
  return par + "}";
}

// The pieces form a positional initialiser, so their order has to follow the members of Funcao.
std::string Registro(const Linha& l, std::size_t descricao) {
  const auto& c = l.conjuntos;
  return "    {" + Literal(l.codigo) + ", " + Par(c, &Conjunto::minimo) + ", " + Par(c, &Conjunto::maximo) +
         ", " + Par(c, &Conjunto::padrao) + ", {" + std::to_string(c[0].decimais) + ", " +
         std::to_string(c[1].decimais) + "}, " + std::to_string(l.tipo) + ", &DescricoesFuncoes[" +
         std::to_string(descricao) + "], 0, 0},\n";
}

constexpr const char* kAviso =
    "// Generated by catalogue_tablegen from catalogue/data; edit the data, not this file.\n";

void Escreve(const fs::path& caminho, const std::string& texto) {
  std::ofstream saida(caminho, std::ios::binary | std::ios::trunc);
  saida << texto;
  // A stream that failed to open stays failed, so this one test also covers a path that could not
  // be opened.
  if (!saida) throw Erro(caminho.string() + ": cannot be written");
}

// Besides building the source of one unit, adds its rows' texts to `descricoes`, whose final size
// is known only after every unit has gone through here.
std::string Unidade(const std::vector<Tabela>& tabelas, const std::string& unidade, Descricoes& descricoes) {
  std::string texto = std::string(kAviso) + "#include \"catalogue/Estruturasfuncoes.h\"\n\n";
  for (const Tabela& t : tabelas) {
    if (t.unidade != unidade) continue;
    texto += "namespace {\nconst Funcao k" + t.nome + "[] = {\n";
    for (const Linha& l : t.linhas) texto += Registro(l, descricoes.Indice(l.textos));
    // The row array is local to the generated source, but the table is reached from others: its
    // extern declaration in the included header gives the const object external linkage.
    texto += "};\n}  // namespace\nconst TabelaFuncoes " + t.nome + " = {" + Literal(t.nome) + ", " +
             Literal(unidade) + ", k" + t.nome + ", " + std::to_string(t.linhas.size()) + "};\n\n";
  }
  return texto;
}

// `descricoes` must be the final number of entries, as it becomes the bound of the declared array
// and has to agree with the one Textos defines.
std::string Cabecalho(const std::vector<Tabela>& tabelas, std::size_t descricoes) {
  std::string texto = std::string(kAviso) + "#pragma once\n#include \"catalogue/TabelaFuncoes.h\"\n\n" +
                      "extern const Descricoes DescricoesFuncoes[" + std::to_string(descricoes) + "];\n\n";
  for (const Tabela& t : tabelas)
    texto += "extern const TabelaFuncoes " + t.nome + ";  // " + t.unidade + "\n";
  return texto;
}

std::string Textos(const Descricoes& descricoes) {
  std::string texto = std::string(kAviso) + "#include \"catalogue/Estruturasfuncoes.h\"\n\n" +
                      "const Descricoes DescricoesFuncoes[" + std::to_string(descricoes.lista.size()) +
                      "] = {\n";
  // Written in list order, since the records refer to these entries by index.
  for (const auto& textos : descricoes.lista)
    texto += "    {" + Literal(textos[0]) + ", " + Literal(textos[1]) + ", " + Literal(textos[2]) + ", " +
             Literal(textos[3]) + "},\n";
  return texto + "};\n";
}

// Gathers pointers to the tables of all units, in reading order, behind one function.
std::string Lista(const std::vector<Tabela>& tabelas) {
  std::string texto = std::string(kAviso) + "#include \"catalogue/Estruturasfuncoes.h\"\n\n" +
                      "namespace {\nconst TabelaFuncoes* const kTabelas[] = {\n";
  for (const Tabela& t : tabelas) texto += "    &" + t.nome + ",\n";
  return texto +
         "};\n}  // namespace\n\nstd::span<const TabelaFuncoes* const> TabelasFuncoesEmUso() { return "
         "kTabelas; }\n";
}

void Gera(const fs::path& destino, const std::vector<fs::path>& arquivos) {
  Leitor leitor;
  // All input is read before anything is written, so an error in the data leaves the earlier
  // output untouched.
  for (const fs::path& arquivo : arquivos) leitor.LeArquivo(arquivo);
  Descricoes descricoes;
  fs::create_directories(destino / "catalogue");
  for (const fs::path& arquivo : arquivos) {
    const std::string unidade = arquivo.stem().string();
    // Has to run for all units before the header and the texts are written below, because it is
    // what fills `descricoes`.
    Escreve(destino / (unidade + ".cpp"), Unidade(leitor.tabelas, unidade, descricoes));
  }
  Escreve(destino / "catalogue" / "Estruturasfuncoes.h", Cabecalho(leitor.tabelas, descricoes.lista.size()));
  Escreve(destino / "Languagesfuncoes.cpp", Textos(descricoes));
  Escreve(destino / "TabelasFuncoes.cpp", Lista(leitor.tabelas));
}

}  // namespace

int main(int argc, char** argv) {
  // The folder and at least one data file are required. Wrong usage exits with 2, a failure while
  // generating with 1.
  if (argc < 3) {
    std::cerr << "usage: catalogue_tablegen <output folder> <unit>.tsv...\n";
    return 2;
  }
  try {
    Gera(argv[1], std::vector<fs::path>(argv + 2, argv + argc));
  } catch (const std::exception& erro) {
    std::cerr << erro.what() << "\n";
    return 1;
  }
  return 0;
}
