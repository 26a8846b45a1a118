/*
 * Words and shows the messages about recipe files and the recipes in them. TextoArquivo looks a
 * text up in one table by its key, and callers fill its numbered markers. Messages about a single
 * file or recipe all end in MostraErroArquivo, while a list of refusals goes out in one box
 * through TdmGlobal::Mensagem. No state is kept here: a reason is whatever the recipe database
 * object holds as its last failure at the moment of the call, so it has to be asked for right
 * after the call that failed.
 */
#include "windows/exchange/ArquivoReceitas.h"

#include <QDir>
#include <QFileInfo>

#include "frame/Language.h"
#include "frame/TdmGlobal.h"
#include "platform/MessageSink.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "windows/IdiomaPrograma.h"

// Qt gives the folder with forward slashes and ends it in one only for a root: "/x/a.rec" yields
// "/x" and becomes "/x/", while "/a.rec" yields "/" and stays so instead of becoming "//".
QString PastaDoArquivo(const QString& caminho) {
  const QString pasta = QFileInfo(caminho).absolutePath();
  return pasta.endsWith(QLatin1Char('/')) ? pasta : pasta + QLatin1Char('/');
}

QString NomeDoArquivo(const QString& caminho) {
  return QFileInfo(caminho).fileName();
}

namespace {

// Each row holds the key, then the text in Portuguese, English, Spanish and French. A marker must
// mean the same thing in all four, since callers fill by number whatever the language: SEM_LINHA
// takes three values, SEM_LINHA_SEM_VERSAO two.
const LinhaTraducao kTextos[] = {
    {"ARQUIVO_INVALIDO", "O arquivo não é um arquivo de receitas válido:",
     "The file is not a valid preset file:", "El archivo no es un archivo de recetas válido:",
     "Le fichier n'est pas un fichier de recettes valide :"},
    {"MODELO_NAO_SUPORTADO", "A receita \"%1\" é de um modelo não suportado (%2).",
     "The preset \"%1\" is of a model that is not supported (%2).",
     "La receta \"%1\" es de un modelo no soportado (%2).",
     "La recette \"%1\" est d'un modèle non pris en charge (%2)."},
    {"CABECALHO_ILEGIVEL", "A receita \"%1\" não pode ser lida: o seu cabeçalho não pode ser lido (%2).",
     "The preset \"%1\" cannot be read: its header cannot be read (%2).",
     "La receta \"%1\" no se puede leer: su cabecera no se puede leer (%2).",
     "La recette \"%1\" ne peut pas être lue : son en-tête ne peut pas être lu (%2)."},
    {"SEM_LINHA", "A receita \"%1\" não pode ser lida: a tabela %2, que a versão %3 do cabeçalho escolhe, não tem a "
     "sua linha.",
     "The preset \"%1\" cannot be read: table %2, which the header's version %3 selects, holds no row of it.",
     "La receta \"%1\" no se puede leer: la tabla %2, que elige la versión %3 de la cabecera, no tiene su fila.",
     "La recette \"%1\" ne peut pas être lue : la table %2, que choisit la version %3 de l'en-tête, n'a pas sa "
     "ligne."},
    {"SEM_LINHA_SEM_VERSAO", "A receita \"%1\" não pode ser lida: a tabela %2 não tem a sua linha.",
     "The preset \"%1\" cannot be read: table %2 holds no row of it.",
     "La receta \"%1\" no se puede leer: la tabla %2 no tiene su fila.",
     "La recette \"%1\" ne peut pas être lue : la table %2 n'a pas sa ligne."},
    {"GERACAO_DIFERENTE",
     "A receita \"%1\" não pode ser lida: a versão %2 do cabeçalho escolhe outra tabela que a versão %3 do "
     "seu tipo.",
     "The preset \"%1\" cannot be read: the header's version %2 selects another table than its type's "
     "version %3.",
     "La receta \"%1\" no se puede leer: la versión %2 de la cabecera elige otra tabla que la versión %3 de su "
     "tipo.",
     "La recette \"%1\" ne peut pas être lue : la version %2 de l'en-tête choisit une autre table que la "
     "version %3 de son type."},
    {"RECEITA_ILEGIVEL", "A receita \"%1\" não pode ser lida: %2", "The preset \"%1\" cannot be read: %2",
     "La receta \"%1\" no se puede leer: %2", "La recette \"%1\" ne peut pas être lue : %2"},
    {"MAIS_RECUSADAS", "… e mais %1 receitas que não puderam ser exportadas.",
     "… and %1 more presets that could not be exported.", "… y %1 recetas más que no pudieron ser exportadas.",
     "… et %1 recettes de plus qui n'ont pas pu être exportées."},
};

// How many refusals a box names one by one.
constexpr qsizetype kRecusadasNomeadas = 5;

}  // namespace

// The header lookup of a name no recipe has: it fails only when the table
// cannot be read. A file without the table was refused when it opened.
recipedb::Falha ProblemaArquivoReceitas(ClManipulaDadosRec& dados) {
  // Only a negative answer is a failed lookup; zero or more means that the table was read, and an
  // empty Falha goes back.
  if (dados.ExisteReceita(QString()) >= 0) return {};
  return dados.UltimaFalha();
}

namespace {

// Without the global object there is nothing to take the detail: the text alone shows, in a plain
// message box.
void MostraErroArquivo(const QString& texto, const QString& detalhe) {
  if (dmGlobal) {
    dmGlobal->MostraErro(texto, detalhe);
  } else {
    platform::showMessage(platform::MessageKind::Error, QStringLiteral("Telvix"), texto, platform::Ok);
  }
}

}  // namespace

QString TextoArquivo(const char* chave) {
  // The language is asked for at each call, so no text outlives a change of it.
  const Language idioma(kTextos, IdiomaPrograma());
  return idioma.Lookup(QString::fromLatin1(chave));
}

void MostraArquivoInvalido(const QString& caminho, const QString& motivo, const QString& detalhe) {
  const QString texto =
      TextoArquivo("ARQUIVO_INVALIDO") + QLatin1Char('\n') + caminho + QLatin1Char('\n') + motivo;
  MostraErroArquivo(texto, detalhe.isEmpty() ? motivo : detalhe);
}

void MostraArquivoRecusado(const recipedb::Falha& recusa, const QString& caminho) {
  using Tipo = recipedb::Falha::Tipo;
  // These kinds bring a text that already names the file. A kind not listed falls to the default,
  // which puts the path in front of the reason; a new kind whose text names the file belongs in
  // the list, or the path shows twice.
  switch (recusa.tipo) {
    case Tipo::Ausente:
    case Tipo::EmUso:
    case Tipo::DiscoCheio:
    case Tipo::GravacaoInterrompida:
    case Tipo::NaoEArquivo:
    case Tipo::SomenteLeitura:
    case Tipo::GravacaoEmVarios:
    case Tipo::NaoProprio:
    case Tipo::CodigoDesconhecido:
    case Tipo::Mudou:
      MostraErroArquivo(recusa.texto, recusa.detalhe.isEmpty() ? recusa.texto : recusa.detalhe);
      return;
    default:
      MostraArquivoInvalido(caminho, recusa.texto, recusa.detalhe);
  }
}

void MostraModeloNaoSuportado(const QString& nome, int modelo) {
  // Both markers are filled by one call: a recipe whose name itself contains "%2" keeps it, where
  // a second call would put the model code there.
  MostraErroArquivo(TextoArquivo("MODELO_NAO_SUPORTADO").arg(nome, QString::number(modelo)),
                    QStringLiteral("0"));
}

QString MotivoDaFalha(const ClManipulaDadosRec& dados) {
  return dados.UltimaFalha().texto;
}

QString MotivoDaReceita(const ClManipulaDadosRec& dados, const QString& nome) {
  const QString motivo = MotivoDaFalha(dados);
  // The name is sought with its quotes, so that a recipe called A is not found inside some other
  // word. A reason that already quotes the name is returned as it is; another one is set behind a
  // sentence that names the recipe.
  if (motivo.contains(QLatin1Char('"') + nome + QLatin1Char('"'))) return motivo;
  return TextoArquivo("RECEITA_ILEGIVEL").arg(nome, motivo);
}

void MostraRecusadas(const QStringList& recusadas, const QString& titulo) {
  // With seven refusals, five are named and a sixth line counts the other 2; with five or fewer no
  // count is added.
  QStringList linhas = recusadas.mid(0, kRecusadasNomeadas);
  if (recusadas.size() > kRecusadasNomeadas)
    linhas << TextoArquivo("MAIS_RECUSADAS").arg(recusadas.size() - kRecusadasNomeadas);
  TdmGlobal::Mensagem(linhas.join(QLatin1Char('\n')), titulo, platform::MessageKind::Error);
}
