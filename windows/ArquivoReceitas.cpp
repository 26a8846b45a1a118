/*
 * Checks whether a file can be read as a recipe database and shows the related error messages in
 * the program's language. ProblemaArquivoReceitas displays nothing itself: it returns a reason as
 * text, which fits the `motivo` that MostraArquivoInvalido puts under the path. Both message
 * functions take their wording from one table and go through MostraErroArquivo.
 */
#include "windows/ArquivoReceitas.h"

#include <QDir>
#include <QFileInfo>

#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "frame/Language.h"
#include "frame/TdmGlobal.h"
#include "platform/MessageSink.h"
#include "windows/IdiomaPrograma.h"

// A relative path is resolved against the current directory. The check for a final slash matters
// at the root: "/a/b.cfg" gives "/a/", while "/b.cfg" gives "/" and not "//".
QString PastaDoArquivo(const QString& caminho) {
  const QString pasta = QFileInfo(caminho).absolutePath();
  return pasta.endsWith(QLatin1Char('/')) ? pasta : pasta + QLatin1Char('/');
}

QString NomeDoArquivo(const QString& caminho) {
  return QFileInfo(caminho).fileName();
}

namespace {

const LinhaTraducao kTextos[] = {
    {"ARQUIVO_INVALIDO", "O arquivo não é um arquivo de receitas válido:",
     "The file is not a valid preset file:", "El archivo no es un archivo de recetas válido:",
     "Le fichier n'est pas un fichier de recettes valide :"},
    {"MODELO_NAO_SUPORTADO", "A receita \"%1\" é de um modelo não suportado (%2).",
     "The preset \"%1\" is of a model that is not supported (%2).",
     "La receta \"%1\" es de un modelo no soportado (%2).",
     "La recette \"%1\" est d'un modèle non pris en charge (%2)."},
};

// The engine's message of a failed statement: the detail's last line.
QString MensagemDoMotor(const TvqSqliteQuery& consulta) {
  const QString detalhe = consulta.GetLastErrorDetail();
  const qsizetype quebra = detalhe.lastIndexOf(QLatin1Char('\n'));
  // A detail without a line break gives -1 and falls back to GetLastError; otherwise the text
  // after the last break is used, so "a\nb " gives "b".
  return quebra < 0 ? consulta.GetLastError() : detalhe.mid(quebra + 1).trimmed();
}

}  // namespace

// Returns an empty string when the query succeeds, else the reason. A TvqSqliteError is turned
// into text here, so callers need only test the string.
QString ProblemaArquivoReceitas(const QString& caminho) {
  if (!QFileInfo(caminho).isFile()) return QStringLiteral("file not found");
  try {
    TvqSqliteServer servidor;
    if (!servidor.Open(caminho, true)) return servidor.GetLastError();
    TvqSqliteQuery consulta(&servidor);
    // Naming the columns makes a missing table or column fail the statement; LIMIT 1 keeps the
    // check quick on a large file.
    if (!consulta.Exec(QStringLiteral("SELECT id, nome, modelo, tipo, versao FROM receitas LIMIT 1"))) {
      return MensagemDoMotor(consulta);
    }
    consulta.Finalize();
    return {};
  } catch (const TvqSqliteError& e) {
    return e.text();
  }
}

namespace {

// Before dmGlobal exists the message goes straight to the platform and `detalhe` is dropped; an
// invalid file's reason still shows, being part of `texto` too.
void MostraErroArquivo(const QString& texto, const QString& detalhe) {
  if (dmGlobal) {
    dmGlobal->MostraErro(texto, detalhe);
  } else {
    platform::showMessage(platform::MessageKind::Error, QStringLiteral("Telvix"), texto, platform::Ok);
  }
}

}  // namespace

QString TextoArquivo(const char* chave) {
  // Built anew on each call, so a changed program language applies from the next message.
  const Language idioma(kTextos, IdiomaPrograma());
  return idioma.Lookup(QString::fromLatin1(chave));
}

void MostraArquivoInvalido(const QString& caminho, const QString& motivo) {
  const QString texto =
      TextoArquivo("ARQUIVO_INVALIDO") + QLatin1Char('\n') + caminho + QLatin1Char('\n') + motivo;
  MostraErroArquivo(texto, motivo);
}

void MostraModeloNaoSuportado(const QString& nome, int modelo) {
  // Both values go into one arg call, which replaces them in a single pass: a "%2" inside the
  // preset's name stays as it is.
  MostraErroArquivo(TextoArquivo("MODELO_NAO_SUPORTADO").arg(nome, QString::number(modelo)),
                    QStringLiteral("0"));
}
