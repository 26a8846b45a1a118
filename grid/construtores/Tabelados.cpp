// The models shown as one group: the table by code and options, the unit
// systems and the record changes of each, as rows of one table.
#include <span>

#include "catalogue/Estruturasfuncoes.h"
#include "grid/TabelaCodigos.h"
#include "grid/construtores/DescricoesSubstitutas.h"
#include "grid/construtores/Plano.h"

namespace {

// One test of a table choice. The option tests compare the signed index, so
// -1 (no selection) is less than everything and "not 0".
enum class Teste : std::uint8_t { Nenhum, Igual, Diferente, Maior, Modelo, SegundaGeracao };

// A default-built condition holds, which lets an Escolha leave one or both of its conditions out.
// `valor` is an option index or a model code depending on `teste`; `caixa` is read by the option
// tests alone.
struct Condicao {
  Teste teste = Teste::Nenhum;
  int caixa = 0;
  int valor = 0;

  bool Vale(const Contexto& c) const {
    switch (teste) {
      case Teste::Nenhum:
        return true;
      case Teste::Igual:
        return c.Opcao(caixa) == valor;
      case Teste::Diferente:
        return c.Opcao(caixa) != valor;
      case Teste::Maior:
        return c.Opcao(caixa) > valor;
      case Teste::Modelo:
        return c.modelo == valor;
      case Teste::SegundaGeracao:
        return c.geracao == 2;
    }
    return false;
  }
};

constexpr Condicao OpcaoIgual(int caixa, int valor) {
  return {Teste::Igual, caixa, valor};
}
constexpr Condicao OpcaoDiferente(int caixa, int valor) {
  return {Teste::Diferente, caixa, valor};
}
constexpr Condicao OpcaoMaior(int caixa, int valor) {
  return {Teste::Maior, caixa, valor};
}
constexpr Condicao ModeloIgual(int modelo) {
  return {Teste::Modelo, 0, modelo};
}
// The later of the two recipe tables of a code split by firmware version:
// the same choice as the load, the save and the copies make.
constexpr Condicao SegundaGeracao() {
  return {Teste::SegundaGeracao};
}

// A table and the conditions (all must hold) under which it is chosen; the
// first choice that holds wins.
struct Escolha {
  const TabelaFuncoes* tabela = nullptr;
  Condicao se{};
  Condicao e{};
};

using Particular = void (*)(Edita& e, const Contexto& c, Plano& p);

// One row serves up to four codes and three candidate tables. The unit step splits the changes:
// `antes` writes limits in the system the fresh records start with and can retype a record before
// AplicaUnidades looks at its kind, while `depois` writes them in the chosen system, so its
// numbers often depend on option 0.
struct ModeloTabelado {
  std::array<std::int8_t, 4> codigos;
  std::array<Escolha, 3> tabelas;
  Unidades unidades;
  Particular antes = nullptr;   // before the units
  Particular depois = nullptr;  // after the units
};

QString UmSe(bool condicao) {
  return condicao ? QStringLiteral("1") : QStringLiteral("0");
}

// --- Record changes and cell writes, in the order each model makes them ---

void Depois10(Edita& e, const Contexto& c, Plano&) {
  if (c.modelo == 10) e.Max("F03", 20.0);
  if (c.modelo == 10 || c.modelo == 11) e.Remove({"F18"});
}

void Depois36(Edita& e, const Contexto& c, Plano&) {
  // F02 goes first and renumbers the rest, so in a table numbered without gaps F43, F42 and F38
  // are the records that began as F44, F43 and F39. Moving F02 to the end of the list would remove
  // different records.
  if (c.Opcao(1) == 0)
    e.Remove({"F02", "F43", "F42", "F38"});
  else if (c.Opcao(1) == 1)
    e.Remove({"F02"});
}

// Rows whose parameter the catalogue entry does not use, marked for the drawing.
constexpr int kMarcadosVariavel[] = {5, 6, 7, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 34};
constexpr int kMarcadosComum[] = {1, 2, 3, 4, 8, 9, 10, 11, 12, 13, 20, 31, 32, 33};

void Depois39(Edita&, const Contexto& c, Plano& p) {
  // Both members default to -1, so without the first test an unset catalogue row would match an
  // unset variable row.
  const bool variavel = c.linhaVariavel >= 0 && c.linhaCatalogo == c.linhaVariavel;
  const std::span<const int> linhas =
      variavel ? std::span<const int>(kMarcadosVariavel) : std::span<const int>(kMarcadosComum);
  for (int linha : linhas) p.Valor(linha, QStringLiteral("6969"));
}

void Antes43(Edita& e, const Contexto& c, Plano&) {
  if (c.Opcao(2) == 0)
    e.Remove({"F35", "F34", "F05", "F03"});
  else if (c.Opcao(2) == 1)
    e.Remove({"F05", "F03"});
}

void Depois43(Edita& e, const Contexto& c, Plano&) {
  // With option 2 at 0 or 1 the codes are those left by Antes43: in a gapless table F04 now names
  // the record that began as F06, since F05 and F03 are gone. No selection in box 2 also gets this
  // far, with nothing removed.
  if (c.Opcao(2) >= 2 || c.Opcao(1) != 0) return;
  const double v = c.Opcao(0) == 0 ? 100.0 : 6.9;
  e.Max({"SET", "F04", "F05", "F06", "F07", "F08", "F09"}, v).Padrao({"F07", "F09"}, v);
}

void Depois44(Edita& e, const Contexto& c, Plano&) {
  if (c.Opcao(0) == 0 && c.Opcao(1) == 1) e.DecimaisDoTipo(1, 0);
}

// Option 2 picks the layout and decides whether box 1 matters. Index 2 and no selection share the
// default branch, the one that reads option 1 and enables its box. Removals here keep the codes of
// the remaining records.
void Antes48(Edita& e, const Contexto& c, Plano& p) {
  switch (c.Opcao(2)) {
    case 0:
      // P6 must be gone before P7 takes its code, or two records would carry P6.
      e.RemoveMantendoCodigos({"P6", "L1", "L2"}).Codigo("P7", "P6");
      p.caixa1Habilitada = false;
      break;
    case 1:
      p.caixa1Habilitada = false;
      e.RemoveMantendoCodigos({"L2"});
      break;
    case 3:
      p.caixa1Habilitada = false;
      // Kind 23 takes these records out of reach of kTemperaturaPor0, which switches kind 1, so
      // the 80 to 260 range does not follow option 0.
      e.Limites("U1", 80.0, 260.0, 200.0).Tipo("U1", 23).Decimais("U1", 0);
      e.Limites("U2", 80.0, 260.0, 240.0).Tipo("U2", 23).Decimais("U2", 0);
      break;
    default:
      p.caixa1Habilitada = true;
      if (c.Opcao(1) != 0) {
        e.Limites("U1", 18.0, 25.0, 20.0).Limites("U2", 18.0, 25.0, 24.0);
      } else {
        e.Limites("U1", 9.0, 15.0, 9.5).Limites("U2", 9.0, 15.0, 14.0);
      }
      e.RemoveMantendoCodigos({"L2"});
      break;
  }
}

// With option 2 at 0 the choice falls to FuncoesModelo52_1 whatever box 1 holds, so the box is
// disabled to match. The removals go down from F38 to F34, and the four maxima concern lower
// codes, which keep their numbers.
void Antes52(Edita& e, const Contexto& c, Plano& p) {
  p.caixa1Habilitada = c.Opcao(2) != 0;
  if (c.Opcao(2) != 0) return;
  e.Remove({"F38", "F37", "F36", "F35", "F34"});
  e.Max("F07", 4.0).Max("F17", 6.0).Max("F26", 1.0).Max("F27", 2.0);
}

// Works on model 36's table. Removing F02 renumbers, so in a gapless table F43 and F42 are the
// records that began as F44 and F43. Those two then go without renumbering, and the codes jump
// from F41 to F44.
void Antes60(Edita& e, const Contexto&, Plano&) {
  e.Remove({"F02"}).RemoveMantendoCodigos({"F43", "F42"});
}

void Depois63(Edita& e, const Contexto& c, Plano&) {
  if (c.Opcao(1) == 0) e.Max("F21", 2.0);
}

// The codes that versions 5 and 6 show from the 52nd row on.
constexpr const char* kCodigosFinais64[] = {"REC", "SET1", "SET2", "TP1", "TP2", "TP3", "TP4"};

void Depois64(Edita& e, const Contexto& c, Plano&) {
  // Changes add up with age: indices 0, 1 and -1 also get the lines below, where the F28 maximum
  // of 11 becomes 10.
  if (c.Opcao(1) <= 2) e.Max("F28", 11.0).Max("F54", 1.0).Tipo("F54", 4);
  if (c.Opcao(1) > 1) return;
  // Removing F51 with renumbering moves the later records up, so F51 below is the record that
  // followed it. The tail is then renamed by position: 51 is the 52nd record, and the seven names
  // need at least 58 records, or CodigoNaPosicao throws.
  e.RemoveMantendoCodigos({"F53", "F54", "F55", "F56"}).Remove({"F51"});
  for (int i = 0; i < static_cast<int>(std::size(kCodigosFinais64)); ++i)
    e.CodigoNaPosicao(51 + i, kCodigosFinais64[i]);
  // A temperature difference scales by 9/5 without the offset of 32: 10 becomes 18.
  const double limite = c.Opcao(0) != 0 ? 18.0 : 10.0;
  e.Min("F02", -limite).Max("F02", limite).Max("F28", 10.0).Min("F51", 14.0).Padrao("F51", 14.0);
}

void Antes66(Edita& e, const Contexto& c, Plano&) {
  if (c.Opcao(1) <= 1) e.Max("F56", 2.0);
}

// Without a version chosen the recipe is stored as version 1, and shown so.
void Depois68(Edita& e, const Contexto& c, Plano&) {
  if (c.Opcao(2) <= 0) e.Max("F23", 2.0);
}

void Depois69(Edita& e, const Contexto& c, Plano&) {
  if (c.Opcao(2) != 0) return;
  e.RemoveMantendoCodigos({"S5"});
  e.Tipo("S2", 0).Limites("S2", 0.0, 9.0, 0.0).Decimais("S2", 0);
}

void Depois71(Edita& e, const Contexto& c, Plano&) {
  // F38 is looked up after the renumbering, so it is the record that stood just below F38 in the
  // table.
  if (c.Opcao(1) == 0) e.Remove({"F28"}).Codigo("F38", "REC");
}

void Depois72(Edita& e, const Contexto& c, Plano&) {
  const int versao = c.Opcao(1);
  const bool fahrenheit = c.Opcao(0) != 0;
  // The blocks add up from newest to oldest: index 3 takes the first, 2 the first two, 1 three and
  // 0 all four. Later values override, so the F57 maximum goes from 17 to 13. No selection takes
  // three, as the last test asks for exactly 0. In a gapless table, once F88 to F86 are gone, F92
  // and F91 below are the records that began as F95 and F94.
  if (versao <= 3) {
    e.Max("F57", 17.0).Max("F58", 14.0).Remove({"F88", "F87", "F86"});
    if (c.Opcao(0) == 1) {
      e.DecimaisDoTipo(1, 0);
      e.Padrao("F02", 3.0).Min("F33", 1.0).Padrao("F33", 3.0).Min("F35", 1.0).Padrao("F35", 3.0);
      e.Min("F36", 1.0).Min("F51", 1.0).Min("F59", -90.0);
      e.Padrao("F78", -14.0).Padrao("F79", -9.0).Padrao("F81", 39.0).Padrao("F82", -11.0);
      e.Padrao("F84", 39.0).Padrao("F85", 42.0);
    }
  }
  if (versao <= 2) {
    e.Max("F09", 999.0).Max("F10", 999.0).Tipo("F66", 22);
    // Absolute temperatures convert with the offset, 30 giving 86, while difference limits scale
    // by 9/5 alone, 20 giving 36.
    if (fahrenheit) {
      e.Padrao("F22", 86.0).Min("F23", -36.0).Max("F23", 36.0);
      e.Min("F59", -36.0).Max("F59", 36.0).Min("F60", -36.0).Max("F60", 36.0);
    } else {
      e.Padrao("F22", 30.0).Min("F23", -20.0).Max("F23", 20.0);
      e.Min("F59", -20.1).Max("F59", 20.0).Min("F60", -20.0).Max("F60", 20.0);
    }
    e.Max("F66", 999.0).Padrao("F66", 500.0);
    e.Remove({"F92", "F91", "F85", "F84", "F83", "F82", "F81", "F80", "F79", "F78", "F77", "F76", "F75",
              "F74", "F73"});
  }
  if (versao <= 1) {
    e.Padrao("F01", 1.0).Max("F08", 999.0).Max("F57", 13.0).Max("F58", 10.0);
    e.Remove({"F72", "F71", "F70", "F69", "F68"});
  }
  if (versao == 0) e.Max("F53", 99.0).Max("F64", 2.0).Remove({"F67"});
}

void Depois74(Edita& e, const Contexto& c, Plano&) {
  if (c.Opcao(1) != 0) return;
  const double limite = c.Opcao(0) != 0 ? 9.0 : 5.0;
  e.Min("F02", -limite).Max("F02", limite);
  e.Max({"F07", "F10", "F11", "F18", "F19", "F22", "F23"}, 999.0);
}

void Depois76(Edita& e, const Contexto& c, Plano&) {
  if (c.Opcao(1) != 0) return;
  // Defaults come first, while F09 and Mod still name their records. Each removal then passes
  // codes down to the records below, so the last record loses the code Mod, and the next line
  // gives it back by position.
  e.Padrao({"F07", "F09", "Mod"}, 0.0).Remove({"F15"}).Remove({"F08"});
  e.CodigoNaPosicao(e.Grupo().quantidade - 1, "Mod");
}

void Depois77(Edita& e, const Contexto& c, Plano&) {
  // Older versions add to the changes of newer ones and the last write wins: F77's maximum goes 4,
  // 3, 2, and its descriptions end as Substituta(20) for indices 1, 0 and -1.
  const int versao = c.Opcao(1);
  if (versao <= 4) {
    e.Max("F23", 2.0).Descricoes("F23", Substituta(5)).Max("F57", 11.0);
    e.Max("F77", 4.0).Descricoes("F77", Substituta(6));
  }
  if (versao <= 3) e.Max("F77", 3.0).Descricoes("F77", Substituta(7));
  if (versao <= 2) e.Max("F18", 1.0).Max("F19", 20.0);
  if (versao <= 1) {
    constexpr const char* kCodigos[] = {"F25", "F26", "F27", "F29", "F30", "F31", "F32",
                                        "F40", "F50", "F51", "F57", "F60", "F77"};
    // Substitutes 8 to 20 follow the order of kCodigos, and must be set before the removals below
    // shift the codes.
    for (int i = 0; i < static_cast<int>(std::size(kCodigos)); ++i)
      e.Descricoes(kCodigos[i], Substituta(8 + i));
    e.Max("F77", 2.0).Min("F79", 0.0).Min("F80", 0.0);
    // Each removal shifts the codes after it. In a gapless table F27 is by then the record that
    // began as F28, F54 the one that began as F56, and F67 seven times takes out F70 to F76 one by
    // one.
    e.Remove({"F22", "F27", "F54", "F67", "F67", "F67", "F67", "F67", "F67", "F67"});
  }
  if (versao == 0) {
    const bool f = c.Opcao(0) != 0;
    e.Padrao("F05", f ? 21.0 : -6.0).Padrao("F06", f ? 30.0 : -1.0).Padrao("F07", f ? 36.0 : 2.0);
    const double limite = f ? 9.0 : 5.0;
    e.Min("F20", -limite).Max("F20", limite).Min("F21", -limite).Max("F21", limite);
    // These codes are shifted too: in a gapless table F43 began as F45, F59 as F62, F67 as F77 and
    // F45 as F47. Removing F45 first would bring another record to F67.
    e.Padrao("F43", 0.0).Padrao("F59", 2.0).Remove({"F67"}).Remove({"F45"});
  }
}

// Bottom limits and defaults of sensors the older firmware reads only to -99 °C.
double LimiteBaixo78(double v) {
  // -200 °C is -328 °F, and -99 °C is -146.2 °F, cut to -146. Exact comparison suits limits
  // written as whole numbers; other values pass through.
  if (v == -200.0) return -99.0;
  if (v == -328.0) return -146.0;
  return v;
}

void Depois78(Edita& e, const Contexto& c, Plano&) {
  if (!(c.Opcao(1) > 0 && c.Opcao(2) == 0)) return;
  for (Funcao& f : e.Grupo().EmUso()) {
    f.SetMinimo(LimiteBaixo78(f.GetMinimo()));
    f.SetPadrao(LimiteBaixo78(f.GetPadrao()));
  }
}

void Depois81(Edita& e, const Contexto& c, Plano&) {
  if (c.Opcao(1) != 0) return;
  const bool celsius = c.Opcao(0) == 0;
  for (const char* codigo : {"F06", "F07", "F08", "F09"}) {
    if (celsius)
      e.Min(codigo, -5.0).Max(codigo, 5.0).Decimais(codigo, 1);
    else
      e.Min(codigo, -9.0).Max(codigo, 9.0).Decimais(codigo, 0);
  }
  e.Max("F10", 7.0);
}

void Antes82(Edita&, const Contexto&, Plano& p) {
  p.caixa1Habilitada = true;
}

void Depois82(Edita& e, const Contexto& c, Plano&) {
  if (c.Opcao(2) <= 1) e.Padrao("F57", 500.0);
  if (c.Opcao(2) != 0) return;
  const bool f = c.Opcao(0) != 0;
  // The present minimum tells whether the record has the wide range, -20 or -36 by unit system. A
  // record with another minimum is left alone.
  const double minF02 = e.Minimo("F02");
  if (c.Opcao(1) == 0 && (minF02 == -20.0 || minF02 == -36.0))
    e.Min("F02", f ? -9.0 : -5.0).Max("F02", f ? 9.0 : 5.0);
  const double minF04 = e.Minimo("F04");
  // The same kind of test for the -200 range, with the replacements of LimiteBaixo78. The first
  // five codes take the new limit as default too.
  if (c.Opcao(1) > 0 && (minF04 == -200.0 || minF04 == -328.0)) {
    const double v = f ? -146.0 : -99.0;
    e.Min({"F04", "F09", "F14", "F24", "F59"}, v).Padrao({"F04", "F09", "F14", "F24", "F59"}, v);
    e.Min({"F05", "F10", "F15", "F25", "F31", "F32", "F53", "F54", "F55", "F56", "F60"}, v);
  }
}

void Depois84(Edita&, const Contexto& c, Plano& p) {
  // The row follows the generation because that also chose the table, and the two tables differ in
  // layout. The plan writes the text after the fill, which would otherwise replace it.
  p.Valor(c.geracao == 2 ? 33 : 29, UmSe(c.Opcao(0) == 1));
}

void Depois85(Edita&, const Contexto& c, Plano& p) {
  p.Valor(c.geracao == 2 ? 29 : 27, UmSe(c.Opcao(0) == 1));
}

void Depois86(Edita&, const Contexto& c, Plano& p) {
  p.Valor(30, UmSe(c.Opcao(0) == 1));
}

void Depois90(Edita& e, const Contexto& c, Plano& p) {
  const bool f = c.Opcao(0) == 1;
  if (c.Opcao(1) == 0) {
    // Removing F08 without renumbering and then renaming confines the shift to F09 to F18, where
    // Remove would carry it on into the records after them. The loop goes upward so that each
    // target code is already free: F09 becomes F08, then F10 becomes F09.
    e.RemoveMantendoCodigos({"F08"});
    constexpr const char* kCodigos[] = {"F08", "F09", "F10", "F11", "F12", "F13",
                                        "F14", "F15", "F16", "F17", "F18"};
    for (std::size_t i = 1; i < std::size(kCodigos); ++i) e.Codigo(kCodigos[i], kCodigos[i - 1]);
    e.Padrao({"F12", "I01", "I06", "I07"}, 0.0);
    p.Valor(2, f ? QStringLiteral("32") : QStringLiteral("0.0"));
    p.Valor(5, f ? QStringLiteral("68") : QStringLiteral("20.0"));
    p.Valor(6, f ? QStringLiteral("158") : QStringLiteral("70.0"));
    p.Valor(19, UmSe(f));
  } else if (c.Opcao(1) == 1) {
    p.Valor(20, UmSe(f));
  } else {
    p.Valor(17, UmSe(f));
  }
}

void Antes98(Edita&, const Contexto&, Plano& p) {
  p.caixa1Habilitada = false;
}

// Codes 105 and 109 with the driver firmware: the application type and the
// driver mode of the older versions.
void DriverAntigo(Edita& e, const Contexto& c) {
  const double pressao = c.Opcao(0) != 0 ? 58.6 : 850.0;
  e.Max("F02", 20.0).Max("F05", pressao).Max("F06", pressao).Max("C01", 3.0);
}

void Depois105(Edita& e, const Contexto& c, Plano&) {
  const int versao = c.Opcao(2);
  // Cumulative by version, with no selection stopping short of the last block. Removals keep the
  // codes, so a code means the same record throughout. For index 0 the C01 maximum of 3 and the
  // F13 descriptions are replaced again.
  if (versao <= 2) e.Max("F04", 23.0).Max("F27", 2.0).Max("F75", 7.0);
  if (versao <= 1) {
    e.RemoveMantendoCodigos({"C23"});
    DriverAntigo(e, c);
    e.Descricoes("F02", Substituta(21)).Descricoes("F13", Substituta(22)).Descricoes("C01", Substituta(23));
  }
  if (versao == 0) {
    e.RemoveMantendoCodigos({"C22"}).Min("F72", c.Opcao(1) != 0 ? -36.0 : -20.0);
    e.Max("C01", 1.0).Tipo("C01", 5).Descricoes("F13", Substituta(24)).Descricoes("F25", Substituta(25));
  }
}

void Depois109(Edita& e, const Contexto& c, Plano&) {
  const int versao = c.Opcao(2);
  // The limits of Depois105 apply one index lower here, and the driver changes are for index 0
  // alone, so no selection gets just this line.
  if (versao <= 1) e.Max("F04", 23.0).Max("F27", 2.0).Max("F75", 7.0);
  if (versao == 0) {
    e.RemoveMantendoCodigos({"C25"});
    DriverAntigo(e, c);
    e.Descricoes("F02", Substituta(21)).Descricoes("C01", Substituta(23));
  }
}

void Depois113(Edita& e, const Contexto& c, Plano&) {
  const bool f = c.Opcao(0) != 0;
  if (c.Opcao(1) == 0) {
    // The removal renumbers, so F96 and F97 below are the records that stood after the removed
    // one, and F100 and F132 are shifted likewise. The limits scale by 9/5: 99.9 gives 179.82, cut
    // to 179.8, and 50 gives 90.
    e.Remove({"F96"});
    e.Min("F96", 0.0).Max("F96", f ? 179.8 : 99.9).Padrao("F96", f ? 18.0 : 10.0);
    e.Min("F97", 0.0).Max("F97", f ? 179.8 : 99.9).Padrao("F97", f ? 90.0 : 50.0);
    e.Tipo("F100", 11).Min("F132", f ? -36.0 : -20.0);
  }
  if (c.Opcao(1) != 0 && c.Opcao(1) <= 2)
    e.Descricoes("F97", Substituta(26)).Descricoes("F98", Substituta(27));
}

// clang-format off
#define T(tabela) {&tabela}
// Choices are tried left to right, so each row ends with an unconditional table; placed earlier it
// would hide those after it. Conditions within one choice are joined by "and", which is why codes
// 11 and 21 take two entries. For model 66, index 0 gives the first table, 3 the third, and 1, 2
// or no selection the second. Codes are std::int8_t, so 127 is the largest that fits.
const ModeloTabelado kTabelados[] = {
    // One table, temperatures by option 0, no record changes.
    {{2}, {T(FuncoesModelo2)}, kTemperaturaPor0},
    {{3}, {T(FuncoesModelo3)}, kTemperaturaPor0},
    {{5}, {T(FuncoesModelo5)}, kTemperaturaPor0},
    {{6}, {T(FuncoesModelo6)}, kTemperaturaPor0},
    {{8}, {T(FuncoesModelo8)}, kTemperaturaPor0},
    {{14}, {T(FuncoesModelo14)}, kTemperaturaPor0},
    {{15}, {T(FuncoesModelo15)}, kTemperaturaPor0},
    {{16}, {T(FuncoesModelo16)}, kTemperaturaPor0},
    {{17}, {T(FuncoesModelo17)}, kTemperaturaPor0},
    {{18}, {T(FuncoesModelo18)}, kTemperaturaPor0},
    {{19}, {T(FuncoesModelo19)}, kTemperaturaPor0},
    {{24}, {T(FuncoesModelo24)}, kTemperaturaPor0},
    {{26}, {T(FuncoesModelo26)}, kTemperaturaPor0},
    {{27}, {T(FuncoesModelo27)}, kTemperaturaPor0},
    {{28}, {T(FuncoesModelo28)}, kTemperaturaPor0},
    {{29}, {T(FuncoesModelo29)}, kTemperaturaPor0},
    {{30}, {T(FuncoesModelo30)}, kTemperaturaPor0},
    {{32}, {T(FuncoesModelo32)}, kTemperaturaPor0},
    {{33}, {T(FuncoesModelo33)}, kTemperaturaPor0},
    {{35}, {T(FuncoesModelo35)}, kTemperaturaPor0},
    {{37}, {T(FuncoesModelo37)}, kTemperaturaPor0},
    {{41}, {T(FuncoesModelo41)}, kTemperaturaPor0},
    {{42}, {T(FuncoesModelo42)}, kTemperaturaPor0},
    {{46}, {T(FuncoesModelo46)}, kTemperaturaPor0},
    {{47}, {T(FuncoesModelo47)}, kTemperaturaPor0},
    {{57}, {T(FuncoesModelo57)}, kTemperaturaPor0},
    {{58}, {T(FuncoesModelo58)}, kTemperaturaPor0},
    {{59}, {T(FuncoesModelo59)}, kTemperaturaPor0},
    {{62}, {T(FuncoesModelo62)}, kTemperaturaPor0},
    {{65}, {T(FuncoesModelo65)}, kTemperaturaPor0},
    {{83}, {T(FuncoesModelo83)}, kTemperaturaPor0},
    {{87}, {T(FuncoesModelo87)}, kTemperaturaPor0},
    {{88, 89}, {T(FuncoesModelo88)}, kTemperaturaPor0},
    {{91}, {T(FuncoesModelo91)}, kTemperaturaPor0},
    {{100}, {T(FuncoesModelo100)}, kTemperaturaPor0},
    {{101}, {T(FuncoesModelo101)}, kTemperaturaPor0},
    {{106}, {T(FuncoesModelo106)}, kTemperaturaPor0},
    {{107}, {T(FuncoesModelo107)}, kTemperaturaPor0},
    {{111}, {T(FuncoesModelo111)}, kTemperaturaPor0},
    {{118}, {T(FuncoesModelo118)}, kTemperaturaPor0},
    // The others, in code order.
    {{10, 11, 20, 21}, {{{&FuncoesModelo10_1, ModeloIgual(11)}, {&FuncoesModelo10_1, ModeloIgual(21)}, T(FuncoesModelo10_2)}},
     kPressaoPor0, nullptr, &Depois10},
    {{12, 13}, {{{&FuncoesModelo12_1, ModeloIgual(12)}, T(FuncoesModelo12_2)}}, kTemperaturaFixa},
    {{23}, {T(FuncoesModelo23)}, kTemperaturaFixa},
    {{25}, {{{&FuncoesModelo25_2, OpcaoIgual(1, 0)}, T(FuncoesModelo25_1)}}, kPressaoPor0},
    {{31}, {T(FuncoesModelo31)}, kPressaoPor0TemperaturaPor1},
    {{36}, {T(FuncoesModelo36)}, kTemperaturaPor0, nullptr, &Depois36},
    {{39}, {T(FuncoesModelo39)}, kTemperaturaPor0, nullptr, &Depois39},
    {{40}, {T(FuncoesModelo40)}, kSemUnidades},
    {{43}, {{{&FuncoesModelo43_2, OpcaoIgual(1, 0)}, T(FuncoesModelo43_1)}}, kPressaoPor0, &Antes43, &Depois43},
    {{44}, {{{&FuncoesModelo44_1, OpcaoIgual(1, 0)}, T(FuncoesModelo44_2)}}, kTemperaturaPor0, nullptr, &Depois44},
    {{48}, {T(FuncoesModelo48)}, kTemperaturaPor0, &Antes48},
    {{49}, {T(FuncoesModelo49)}, kSemUnidades},
    {{52}, {{{&FuncoesModelo52_2, OpcaoDiferente(2, 0), OpcaoDiferente(1, 0)}, T(FuncoesModelo52_1)}},
     kTemperaturaPor0, &Antes52},
    {{54}, {T(FuncoesModelo54)}, kPressaoPor0},
    {{60}, {T(FuncoesModelo36)}, kTemperaturaPor0, &Antes60},
    {{63}, {T(FuncoesModelo63)}, kTemperaturaPor0, nullptr, &Depois63},
    {{64}, {T(FuncoesModelo64)}, kTemperaturaPor0, nullptr, &Depois64},
    {{66}, {{{&FuncoesModelo66_1, OpcaoIgual(1, 0)}, {&FuncoesModelo66_3, OpcaoMaior(1, 2)}, T(FuncoesModelo66_2)}},
     kTemperaturaPor0, &Antes66},
    {{68}, {T(FuncoesModelo68)}, kPressaoPor0TemperaturaPor1, nullptr, &Depois68},
    {{69}, {T(FuncoesModelo69)}, kTemperaturaPor0Tipo24Por1, nullptr, &Depois69},
    {{71}, {{{&FuncoesModelo71_2, SegundaGeracao()}, T(FuncoesModelo71_1)}}, kTemperaturaPor0, nullptr, &Depois71},
    {{72}, {T(FuncoesModelo72)}, kTemperaturaPor0, nullptr, &Depois72},
    {{73}, {{{&FuncoesModelo73_2, SegundaGeracao()}, T(FuncoesModelo73_1)}}, kTemperaturaPor0},
    {{74}, {T(FuncoesModelo74)}, kTemperaturaPor0, nullptr, &Depois74},
    {{75}, {{{&FuncoesModelo75_2, SegundaGeracao()}, T(FuncoesModelo75_1)}}, kSemUnidades},
    {{76}, {T(FuncoesModelo76)}, kTemperaturaPor0, nullptr, &Depois76},
    {{77}, {T(FuncoesModelo77)}, kTemperaturaPor0, nullptr, &Depois77},
    {{78}, {{{&FuncoesModelo78_2, OpcaoDiferente(1, 0)}, T(FuncoesModelo78_1)}}, kTemperaturaPor0, nullptr, &Depois78},
    {{79}, {T(FuncoesModelo79)}, kPressaoPor0TemperaturaPor1},
    {{80}, {{{&FuncoesModelo80_2, SegundaGeracao()}, T(FuncoesModelo80_1)}}, kTemperaturaPor0},
    {{81}, {T(FuncoesModelo81)}, kTemperaturaPor0, nullptr, &Depois81},
    {{82}, {{{&FuncoesModelo82_2, OpcaoDiferente(1, 0)}, T(FuncoesModelo82_1)}}, kTemperaturaPor0, &Antes82, &Depois82},
    {{84}, {{{&FuncoesModelo84_2, SegundaGeracao()}, T(FuncoesModelo84_1)}}, kTemperaturaPor0, nullptr, &Depois84},
    {{85}, {{{&FuncoesModelo85_2, SegundaGeracao()}, T(FuncoesModelo85_1)}}, kTemperaturaPor0, nullptr, &Depois85},
    {{86}, {T(FuncoesModelo86)}, kTemperaturaPor0, nullptr, &Depois86},
    {{90}, {{{&FuncoesModelo90_2, SegundaGeracao()}, T(FuncoesModelo90_1)}}, kTemperaturaPor0, nullptr, &Depois90},
    {{94}, {T(FuncoesModelo94)}, kPressaoPor0},
    {{97}, {{{&FuncoesModelo97_2, OpcaoMaior(2, 0)}, T(FuncoesModelo97_1)}}, kPressaoPor0TemperaturaPor1},
    {{98}, {T(FuncoesModelo98)}, kTemperaturaPor0, &Antes98},
    {{105}, {T(FuncoesModelo105)}, kPressaoPor0TemperaturaPor1, nullptr, &Depois105},
    {{109}, {T(FuncoesModelo109)}, kPressaoPor0TemperaturaPor1, nullptr, &Depois109},
    {{113}, {{{&FuncoesModelo113_2, SegundaGeracao()}, T(FuncoesModelo113_1)}}, kTemperaturaPor0, nullptr, &Depois113},
    {{116}, {{{&FuncoesModelo116_2, OpcaoMaior(1, 0)}, T(FuncoesModelo116_1)}}, kTemperaturaPor0},
    {{117}, {T(FuncoesModelo117)}, kPressaoPor0TemperaturaPor1},
};
#undef T
// clang-format on

const TabelaFuncoes& TabelaEscolhida(const ModeloTabelado& m, const Contexto& c) {
  for (const Escolha& e : m.tabelas)
    if (e.tabela != nullptr && e.se.Vale(c) && e.e.Vale(c)) return *e.tabela;
  throw std::runtime_error("No parameter table for model " + std::to_string(c.modelo));
}

void PlanoTabelado(Plano& plano, const ManipulaControles& controles, const Contexto& c) {
  // The dereference relies on the model having a row, which ConstrutorTabelado checks before it
  // gives out this builder for the same code.
  const ModeloTabelado& m = *LinhaDoCodigo(std::span<const ModeloTabelado>(kTabelados), c.modelo);
  TGrupo& grupo = NovoGrupo(plano, controles, TabelaEscolhida(m, c));
  Edita e(grupo);
  if (m.antes != nullptr) m.antes(e, c, plano);
  AplicaUnidades(grupo, m.unidades, c);
  if (m.depois != nullptr) m.depois(e, c, plano);
}

}  // namespace

// Listed codes share one function, since PlanoTabelado looks the row up again from the model code
// at build time.
ConstrutorGrade ConstrutorTabelado(int modelo) {
  const ModeloTabelado* m = LinhaDoCodigo(std::span<const ModeloTabelado>(kTabelados), modelo);
  return m == nullptr ? nullptr : &Construtor<&PlanoTabelado>;
}
