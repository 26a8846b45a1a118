/*
 * Turns each layout entry of a data block into a plan: steps that pair a byte position of the
 * block with the offset and width of a record member. The first PlanoDe call makes Planos build
 * the plans of all decoded layouts; Monta resolves names to members and VerificaLimites then tests
 * the offsets. Building reports a mismatch through the plan's `erro`, with the steps left empty,
 * so a caller checks the plan before using it.
 */
#include "device/PlanoBloco.h"

#include <algorithm>
#include <map>
#include <memory>

#include "catalogue/ImagemReceita.h"
#include "catalogue/VarianteReceita.h"
#include "recipedb/EsquemaReceitas.h"

namespace codec {
namespace {

bool Contem(Nomes nomes, std::string_view nome) {
  return std::any_of(nomes.begin(), nomes.end(),
                     [nome](const char* n) { return recipedb::SameSqlName(n, nome); });
}

bool Colocado(const EntradaLayout& e, std::string_view nome) {
  return std::any_of(e.colocados.begin(), e.colocados.end(),
                     [nome](const Colocacao& c) { return recipedb::SameSqlName(c.membro, nome); });
}

// The byte positions of the entry's words, ascending.
std::vector<std::uint16_t> Posicoes(const EntradaLayout& e) {
  std::vector<std::uint16_t> posicoes;
  // Both ends of a range are inclusive and a word needs two bytes: 4 to 9 gives 4, 6 and 8, and 4
  // to 8 gives only 4 and 6. Nothing is sorted here, so the ascending order rests on the ranges
  // being listed that way.
  for (const Faixa& f : e.faixas)
    for (int p = f.de; p + 1 <= f.ate; p += 2) posicoes.push_back(static_cast<std::uint16_t>(p));
  return posicoes;
}

// The positions that take the table's columns: all but those placed alone.
std::vector<std::uint16_t> PosicoesDaSequencia(const EntradaLayout& e,
                                               const std::vector<std::uint16_t>& todas) {
  std::vector<std::uint16_t> sequencia;
  for (std::uint16_t p : todas) {
    // A TambemNaSequencia position stays in the sequence and so ends up with two steps, the placed
    // member's and a column's.
    const bool sozinha = std::any_of(e.colocados.begin(), e.colocados.end(), [p](const Colocacao& c) {
      return c.posicao == p && c.modo != Colocacao::TambemNaSequencia;
    });
    if (!sozinha) sequencia.push_back(p);
  }
  return sequencia;
}

// The table's columns from the last towards the first (only the run from
// primeiraColuna back to ultimaColuna when the entry names one), without the
// excluded ones.
bool ColunasDaSequencia(const EntradaLayout& e, std::vector<const char*>& colunas, std::string& erro) {
  const recipedb::SchemaTable* tabela = recipedb::FindRecipeTable(e.tabela);
  if (!tabela) {
    erro = std::string("no table ") + e.tabela;
    return false;
  }
  std::vector<const char*> inversa;
  for (auto it = tabela->columns.rbegin(); it != tabela->columns.rend(); ++it) inversa.push_back(it->name);
  if (e.primeiraColuna) {
    const auto nomeado = [](const char* nome) {
      return [nome](const char* c) { return recipedb::SameSqlName(c, nome); };
    };
    const auto de = std::find_if(inversa.begin(), inversa.end(), nomeado(e.primeiraColuna));
    // Searching on from `de` makes ultimaColuna stand before primeiraColuna in the table, and
    // leaves one end test for both names. With columns A, B, C, D, a run from C back to B yields
    // C, B.
    const auto ate = std::find_if(de, inversa.end(), nomeado(e.ultimaColuna));
    if (ate == inversa.end()) {
      erro = std::string("no run from ") + e.primeiraColuna + " back to " + e.ultimaColuna;
      return false;
    }
    inversa.assign(de, ate + 1);
  }
  // Placed members are left out whatever their mode, since their step comes from the placement;
  // the column that shares a TambemNaSequencia position is a different one.
  for (const char* c : inversa)
    if (!Contem(e.naoLevados, c) && !Contem(e.zerados, c) && !Colocado(e, c)) colunas.push_back(c);
  return true;
}

// Only the steps are dropped; `zerados` and `fim` may keep what was already worked out.
void Falha(PlanoBloco& plano, std::string erro) {
  plano.erro = std::move(erro);
  plano.passos.clear();
}

bool AcrescentaPasso(PlanoBloco& plano, std::uint16_t posicao, std::string_view nome, std::int16_t soma) {
  // Offset 0 and S16 are placeholders that Membro overwrites when it finds the name.
  Passo passo{posicao, 0, recipedb::Width::S16, false, soma};
  if (!Membro(*plano.registro, nome, passo.offset, passo.largura)) {
    Falha(plano, std::string("no member ") + std::string(nome) + " in DadosRec_" + plano.registro->sufixo);
    return false;
  }
  plano.passos.push_back(passo);
  return true;
}

bool MarcaEscalados(PlanoBloco& plano, Nomes nomes) {
  for (const char* nome : nomes) {
    std::uint32_t offset = 0;
    recipedb::Width largura{};
    if (!Membro(*plano.registro, nome, offset, largura)) {
      Falha(plano, std::string("no scaled member ") + nome);
      return false;
    }
    // Steps carry no name, so they are matched by offset, and a member written at two positions is
    // marked at both. A member of the record without a step here is no error, which lets the
    // model's list cover several entries.
    for (Passo& p : plano.passos)
      if (p.offset == offset) p.escalado = true;
  }
  return true;
}

PlanoBloco Monta(const LayoutModelo& modelo, const EntradaLayout& e) {
  PlanoBloco plano;
  plano.registro = RegistroDe(e.registro);
  const auto variantes = Variantes();
  const auto v = std::find_if(variantes.begin(), variantes.end(), [&e](const VarianteReceita& x) {
    return std::string_view(x.sufixo) == e.registro;
  });
  if (!plano.registro || v == variantes.end()) {
    Falha(plano, std::string("no record DadosRec_") + e.registro);
    return plano;
  }
  plano.variante = &*v;
  // Such a plan is valid with no steps, though VerificaLimites still checks the record's own
  // fields.
  if (e.palavras == 0 && e.faixas.empty()) return plano;  // a block without data words

  const std::vector<std::uint16_t> todas = Posicoes(e);
  const std::vector<std::uint16_t> sequencia = PosicoesDaSequencia(e, todas);
  std::vector<const char*> colunas;
  if (!ColunasDaSequencia(e, colunas, plano.erro)) return plano;
  const auto repetidas = std::count_if(e.colocados.begin(), e.colocados.end(), [](const Colocacao& c) {
    return c.modo == Colocacao::TambemNaSequencia;
  });
  // A shared position counts as two words: 10 positions with 2 TambemNaSequencia placements must
  // be listed as 12.
  if (static_cast<int>(todas.size() + repetidas) != e.palavras) {
    Falha(plano, "the positions are not the words listed");
    return plano;
  }
  // Positions and columns are paired by index below, so one column too many or too few would shift
  // members onto wrong words.
  if (sequencia.size() != colunas.size()) {
    Falha(plano, std::to_string(sequencia.size()) + " positions for " + std::to_string(colunas.size()) +
                     " columns of " + e.tabela);
    return plano;
  }
  for (const Colocacao& c : e.colocados) {
    const bool naFaixa = std::find(todas.begin(), todas.end(), c.posicao) != todas.end();
    // Other modes may lie outside the ranges, where they add a step that `palavras` does not
    // count.
    if (!naFaixa && c.modo == Colocacao::TambemNaSequencia) {
      Falha(plano, std::string("placement of ") + c.membro + " outside the words");
      return plano;
    }
    if (!AcrescentaPasso(plano, c.posicao, c.membro, c.modo == Colocacao::MaisUm ? 1 : 0)) return plano;
  }
  for (std::size_t i = 0; i < sequencia.size(); ++i)
    if (!AcrescentaPasso(plano, sequencia[i], colunas[i], 0)) return plano;
  // Stable, so at a shared position the placed member's step stays ahead of the column's, as
  // pushed.
  std::stable_sort(plano.passos.begin(), plano.passos.end(),
                   [](const Passo& a, const Passo& b) { return a.posicao < b.posicao; });
  if (!MarcaEscalados(plano, modelo.escalados) || !MarcaEscalados(plano, e.escalados)) return plano;
  for (const char* nome : e.zerados) {
    std::uint32_t offset = 0;
    recipedb::Width largura{};
    if (!Membro(*plano.registro, nome, offset, largura) || largura != recipedb::Width::S16) {
      Falha(plano, std::string("no member to clear ") + nome);
      return plano;
    }
    plano.zerados.push_back(offset);
  }
  // One past the last byte the steps cover: a last word at 40 gives 42.
  for (const Passo& p : plano.passos) plano.fim = std::max<std::size_t>(plano.fim, p.posicao + 2u);
  return plano;
}

std::size_t Largura(recipedb::Width w) {
  return w == recipedb::Width::S32 ? sizeof(std::int32_t) : sizeof(std::int16_t);
}

// Every member written lies inside the record's block of the image.
void VerificaLimites(PlanoBloco& plano, const ImagemReceita& vazia) {
  if (!plano.Valido() || !plano.variante) return;
  // The cast only satisfies the accessor's signature; nothing but the size is read.
  const std::size_t tamanho = plano.variante->bloco(const_cast<ImagemReceita&>(vazia)).size();
  // The signed 64-bit parameter takes 32-bit offsets without wrapping and lets a negative one be
  // refused. In a block of 100 bytes a 2-byte member fits at 98, not at 99.
  const auto fora = [tamanho](std::int64_t offset, std::size_t largura) {
    return offset < 0 || static_cast<std::size_t>(offset) + largura > tamanho;
  };
  const RegistroDispositivo& r = *plano.registro;
  bool dentro = !fora(r.modelo, sizeof(std::int32_t)) &&
                (r.tipo == kSemMembro || !fora(r.tipo, sizeof(std::int32_t))) &&
                (r.status == kSemMembro || !fora(r.status, 1));
  for (const Passo& p : plano.passos) dentro = dentro && !fora(p.offset, Largura(p.largura));
  for (std::uint32_t z : plano.zerados) dentro = dentro && !fora(z, sizeof(std::int16_t));
  if (!dentro) Falha(plano, std::string("a member outside DadosRec_") + r.sufixo);
}

// Built once, on first use, and keyed by the entry's address, so LayoutsDecodificados must keep
// handing out the same entries.
const std::map<const EntradaLayout*, PlanoBloco>& Planos() {
  static const auto planos = [] {
    std::map<const EntradaLayout*, PlanoBloco> todos;
    const auto vazia = std::make_unique<ImagemReceita>();
    for (const LayoutModelo& m : LayoutsDecodificados()) {
      for (const EntradaLayout& e : m.entradas) {
        PlanoBloco plano = Monta(m, e);
        VerificaLimites(plano, *vazia);
        todos.emplace(&e, std::move(plano));
      }
    }
    return todos;
  }();
  return planos;
}

}  // namespace

// Columns are searched before the loose members, so a column wins when both match. A column
// answers to its save or load name under SQL name comparison, whereas a loose member needs the
// exact spelling and is always S16. When nothing matches, `offset` and `largura` are left
// untouched.
bool Membro(const RegistroDispositivo& registro, std::string_view nome, std::uint32_t& offset,
            recipedb::Width& largura) {
  for (const recipedb::RecordColumn& c : registro.colunas) {
    if (c.width == recipedb::Width::Constant) continue;
    const bool igual = (c.saveName && recipedb::SameSqlName(c.saveName, nome)) ||
                       (c.loadName && recipedb::SameSqlName(c.loadName, nome));
    if (!igual) continue;
    offset = c.offset;
    largura = c.width;
    return true;
  }
  for (const MembroAvulso& a : registro.avulsos) {
    if (nome != a.nome) continue;
    offset = a.offset;
    largura = recipedb::Width::S16;
    return true;
  }
  return false;
}

// The entry must be the layouts' own object, as a copy has another address and gets the plan that
// carries the error. The returned reference stays valid until the program ends.
const PlanoBloco& PlanoDe(const EntradaLayout& entrada) {
  static const PlanoBloco kSemPlano = [] {
    PlanoBloco p;
    p.erro = "not an entry of the layouts";
    return p;
  }();
  const auto& planos = Planos();
  const auto it = planos.find(&entrada);
  return it == planos.end() ? kSemPlano : it->second;
}

}  // namespace codec
