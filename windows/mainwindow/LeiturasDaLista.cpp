#include "windows/mainwindow/LeiturasDaLista.h"

#include <algorithm>
#include <utility>

#include "catalogue/Modelos.h"
#include "windows/exchange/ArquivoReceitas.h"
#include "windows/mainwindow/CargaCalada.h"

namespace {

// Why a listed recipe cannot be read, and whether the same rows always tell
// the same: a refusal of the load may be a lock another program held.
struct Motivo {
  QString texto;
  bool semEditor = false;
  bool duradouro = true;
};

Motivo LeReceita(Modelos& modelos, OpcoesModelo& opcoes, ImagemReceita& imagem, const Receita& receita,
                 const QString& cabecalhoIlegivel) {
  if (!cabecalhoIlegivel.isEmpty())
    return {TextoArquivo("CABECALHO_ILEGIVEL").arg(receita.nome, cabecalhoIlegivel), true, false};
  switch (CarregaCalada(modelos, opcoes, imagem, receita)) {
    case Carga::Lida:
      break;
    case Carga::Recusada:
      return {modelos.GetErro(), false, false};
    case Carga::SemModelo:
      return {MotivoSemModelo(receita), true, true};
  }
  return {};
}

}  // namespace

LeiturasDaLista::LeiturasDaLista() : imagem_(std::make_unique<ImagemReceita>()) {}

LeiturasDaLista::~LeiturasDaLista() = default;

// The recipes written since the last fill go; all of them when the file may
// have changed anywhere, or when nothing read now may be kept.
std::optional<ClManipulaDadosRec::Escritas> LeiturasDaLista::Comeca(Modelos& modelos) {
  modelos_ = &modelos;
  ClManipulaDadosRec& dados = *modelos.dados;
  const std::optional<ClManipulaDadosRec::Marca> antes = std::exchange(marca_, dados.MarcaDoConteudo());
  std::optional<ClManipulaDadosRec::Escritas> escritas;
  if (antes && marca_) escritas = dados.EscritasEntre(*antes, *marca_);
  if (!escritas) {
    guardadas_.clear();
    recusadas_.clear();
    return std::nullopt;
  }
  std::vector<std::int32_t>& ids = escritas->receitas;
  for (const std::int32_t id : ids) guardadas_.remove(id);
  ids.insert(ids.end(), recusadas_.cbegin(), recusadas_.cend());
  recusadas_.clear();
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return escritas;
}

// A recipe's header changes only with its rows: what was kept of its
// identifier holds while they stay as they were.
LeituraDaLista LeiturasDaLista::Le(const Receita& receita, const QString& cabecalhoIlegivel) {
  const auto guardada = guardadas_.constFind(receita.id);
  if (guardada != guardadas_.cend()) return *guardada;
  OpcoesModelo opcoes;
  const Motivo motivo = LeReceita(*modelos_, opcoes, *imagem_, receita, cabecalhoIlegivel);
  const LeituraDaLista leitura{Modelos::GetVersao(opcoes, receita), motivo.texto, motivo.semEditor};
  // What is kept without a mark goes at the next fill.
  if (motivo.duradouro)
    guardadas_.insert(receita.id, leitura);
  else
    recusadas_.insert(receita.id);
  return leitura;
}
