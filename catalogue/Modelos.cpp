/*
 * Keeps the model catalogue as two parallel arrays, codes and names, and passes recipe work on to
 * the database object it owns. The constructor loads the translations, then opens the database,
 * then fills the rows; lookups by row, code or name read those arrays afterwards. Refusals found
 * before the database is reached wait in `mensagemPendente` until MostraErro shows them.
 */
#include "catalogue/Modelos.h"

#include <algorithm>
#include <utility>

#include "catalogue/CatalogoModelos.h"
#include "frame/Language.h"
#include "frame/SkinData.h"
#include "frame/TdmGlobal.h"
#include "recipedb/ClManipulaDadosRec.h"

namespace {

// Language 1 applies while there is no dmGlobal.
int IdiomaGlobal() {
  return dmGlobal != nullptr ? dmGlobal->idioma : 1;
}

// Grid rows of model code 62 that are shown but never edited.
bool LinhaFixaQm139(int linha) {
  return (linha >= 6 && linha <= 27) || linha == 31 || linha == 32 || linha == 35 || linha == 55 ||
         linha == 56;
}

}  // namespace

Modelos::Modelos(const QString& pastaDados)
    : idioma(std::make_unique<Language>(catalogue::kTraducaoModelos.data(),
                                        static_cast<int>(catalogue::kTraducaoModelos.size()),
                                        IdiomaGlobal())) {
  // Traduz needs `idioma`, which the initializer list has already built; the database file name
  // depends on it.
  dados = std::make_unique<ClManipulaDadosRec>(pastaDados, Traduz("NOME_ARQ_REC") + ".cfg");
  // Told once here: the windows find the database closed and keep quiet.
  if (!dados->AbreBanco()) {
    dados->MostraErro();
  } else if (const QString aviso = dados->AvisoSemGravacao(); !aviso.isEmpty()) {
    // A database of another user: it is still read and sent, and each save says why it fails.
    MostraAviso(aviso, QStringLiteral("Telvix"));
  }
  // Runs even when the database did not open, so names and codes can still be looked up.
  MontaCatalogo();
}

bool Modelos::BancoAberto() const {
  return dados->Aberto();
}

// The database object goes with the catalogue, closing its connection.
Modelos::~Modelos() = default;

QString Modelos::Traduz(const char* chave) const {
  return idioma->Lookup(QString::fromLatin1(chave));
}

void Modelos::MontaCatalogo() {
  // Rows that get no entry keep code -1 and an empty name.
  codigos.fill(-1);
  nomes.fill(QString());
  for (std::size_t i = 0; i < catalogue::kCatalogo.size(); ++i) {
    const catalogue::ModeloCatalogo& m = catalogue::kCatalogo[i];
    QString nome = QString::fromUtf8(m.nome);
    if (m.chave != nullptr) nome += Traduz(m.chave);
    SetModelo(static_cast<int>(i), m.codigo, nome);
    // Compares the text of the key, not the pointer. The row found is remembered in
    // `linhaVariavel`; with several matches the last would win.
    if (m.chave != nullptr && QLatin1String(m.chave) == QLatin1String("VARIAVEL")) {
      linhaVariavel = static_cast<int>(i);
    }
  }
}

void Modelos::SetModelo(int linha, std::int32_t codigo, const QString& nome) {
  // Entries beyond the kLinhas rows are dropped silently.
  if (linha < 0 || linha >= kLinhas) return;
  codigos[static_cast<std::size_t>(linha)] = codigo;
  nomes[static_cast<std::size_t>(linha)] = nome;
}

LinhaCatalogo Modelos::Linha(int linha) const {
  if (linha < 0 || linha >= kLinhas) return {linha, -1, QString()};
  return {linha, codigos[static_cast<std::size_t>(linha)], nomes[static_cast<std::size_t>(linha)]};
}

QString Modelos::GetNome(int codigo) const {
  // Code 53 goes by the name of code 36. A code not in the catalogue gives the name of row 0,
  // because -1 is raised to 0.
  const int linha = GetIndice(codigo == 53 ? 36 : codigo);
  return nomes[static_cast<std::size_t>(std::max(linha, 0))];
}

int Modelos::GetCodigo(const QString& nome) const {
  const auto it = std::find(nomes.begin(), nomes.end(), nome);
  // An unknown name gives the code of row 0, so the result does not show that nothing matched.
  // Equal names give the first row.
  return it == nomes.end() ? codigos[0] : codigos[static_cast<std::size_t>(it - nomes.begin())];
}

int Modelos::GetIndice(int codigo) const {
  const auto it = std::find(codigos.begin(), codigos.end(), codigo);
  return it == codigos.end() ? -1 : static_cast<int>(it - codigos.begin());
}

bool Modelos::ModeloCompativel(int codigo) {
  return codigo == 53 ||
         std::find(ModelosDispositivo.begin(), ModelosDispositivo.end(), codigo) != ModelosDispositivo.end();
}

bool Modelos::ReceitaCompativel(int codigo, int versao) {
  // For these two codes the version alone decides, without a look at ModelosDispositivo: 4 is
  // refused, 5 accepted.
  if (codigo == 36 || codigo == 53) return versao > 4;
  return std::find(ModelosDispositivo.begin(), ModelosDispositivo.end(), codigo) != ModelosDispositivo.end();
}

bool Modelos::LinhaEditavel(int linha) {
  // Sees only the row number; the caller must make sure the model is code 62.
  return !LinhaFixaQm139(linha);
}

bool Modelos::AbreListaReceitas() {
  return dados->AbreListaReceitas();
}

bool Modelos::ProximaReceita(Receita& receita, QString* ilegivel) {
  return dados->ProximaReceita(receita, ilegivel);
}

QString Modelos::GetErro() const {
  return dados->GetErro();
}

void Modelos::MostraErro() {
  // A waiting refusal goes before the database error.
  if (mensagemPendente.isEmpty()) {
    dados->MostraErro();
    return;
  }
  // Taking the text out empties it, so the next call reports the database error again.
  MostraAviso(std::exchange(mensagemPendente, QString()), QStringLiteral("Telvix"));
}

void Modelos::MostraAviso(const QString& texto, const QString& titulo) {
  TdmGlobal::Mensagem(texto, titulo, platform::MessageKind::Warning);
}
