/*
 * Builds the parameter groups and the VALOR cells that the encoder tests send. Groups are appended
 * first, from a description table or from plain records, and Preenche then walks them in order.
 * Grid rows start at 1 and run on from one group to the next, so a group appended after filling
 * has its cells unwritten.
 */
#include "EncoderSupport.h"

#include <gtest/gtest.h>

#include <deque>

namespace devicetest {

const TabelaFuncoes* TabelaChamada(const std::string& nome) {
  for (const TabelaFuncoes* t : TabelasFuncoesEmUso()) {
    if (nome == t->nome) return t;
  }
  ADD_FAILURE() << "no table " << nome;
  return nullptr;
}

TGrupo& GradeEnvio::Acrescenta(const TabelaFuncoes& tabela, int linhas, const std::vector<std::string>& sem) {
  auto g = std::make_unique<TGrupo>(tabela, std::int8_t{1});
  for (const std::string& codigo : sem) g->RemoveFuncao(codigo, false);
  while (linhas >= 0 && g->quantidade > linhas) g->RemoveIndice(g->quantidade - 1, false);
  // The raw pointer stays valid when g is moved into donos: ownership moves, the group does not.
  grupos.push_back(g.get());
  donos.push_back(std::move(g));
  return *donos.back();
}

TGrupo& GradeEnvio::AcrescentaSimples(int linhas, int decimais) {
  // Static and a deque, because push_back leaves the earlier strings, and so their c_str pointers,
  // in place.
  static std::deque<std::string> codigos;  // records keep pointers to these
  while (static_cast<int>(codigos.size()) < linhas) {
    // Appended: g++ 12 warns on the literal + std::string&& it inlines here.
    std::string codigo = "P";
    codigo += std::to_string(codigos.size() + 1);
    codigos.push_back(std::move(codigo));
  }
  auto registros = std::make_unique<std::vector<Funcao>>();  // the group copies them
  for (int i = 0; i < linhas; ++i) {
    Funcao f{};
    f.codigo = codigos[static_cast<std::size_t>(i)].c_str();
    f.minimo[0] = -32768;
    f.maximo[0] = 32767;
    f.decimais[0] = static_cast<std::uint8_t>(decimais);
    f.decimais[1] = static_cast<std::uint8_t>(decimais);
    registros->push_back(f);
  }
  auto g = std::make_unique<TGrupo>(registros->data(), linhas, std::int8_t{1});
  grupos.push_back(g.get());
  donos.push_back(std::move(g));
  return *donos.back();
}

int GradeEnvio::PrimeiraLinha(std::size_t g) const {
  int linha = 1;
  for (std::size_t i = 0; i < g; ++i) linha += grupos[i]->quantidade;
  return linha;
}

void GradeEnvio::Preenche(const std::function<QString(int linha, const Funcao& f)>& texto) {
  for (std::size_t g = 0; g < grupos.size(); ++g) {
    const int primeira = PrimeiraLinha(g);
    for (int i = 0; i < grupos[g]->quantidade; ++i)
      PoeValor(primeira + i, texto(primeira + i, grupos[g]->funcoes[static_cast<std::size_t>(i)]));
  }
  // One past the last row, so that row 0 is counted too: 23 records give 24 rows.
  grade.SetRowCount(PrimeiraLinha(grupos.size()));
}

}  // namespace devicetest
