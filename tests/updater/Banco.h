#pragma once
#include <QMap>
#include <QString>
#include <QStringList>

#include <ostream>

#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "platform/MessageSink.h"

// Texts in the failure messages of the tests.
inline void PrintTo(const QString& texto, std::ostream* os) {
  *os << '"' << texto.toStdString() << '"';
}

// Small helpers on real database files for the migration tests.
namespace banco {

// Runs the statements on the file (created when missing); false at the first
// that fails.
inline bool Executa(const QString& arquivo, const QStringList& comandos) {
  TvqSqliteServer servidor;
  if (!servidor.Connect(arquivo)) return false;
  TvqSqliteQuery consulta(&servidor);
  for (const QString& comando : comandos) {
    if (!consulta.Exec(comando)) return false;
  }
  return true;
}

// The rows of one column of a query, as texts.
inline QStringList Coluna(TvqSqliteQuery& consulta, const QString& sql, const QString& coluna) {
  QStringList valores;
  if (!consulta.Exec(sql)) return {QStringLiteral("<erro>")};
  for (; !consulta.Eof(); consulta.Next()) valores << consulta.FieldAsString(coluna);
  return valores;
}

inline QStringList Coluna(const QString& arquivo, const QString& sql, const QString& coluna) {
  TvqSqliteServer servidor;
  if (!servidor.Connect(arquivo)) return {};
  TvqSqliteQuery consulta(&servidor);
  return Coluna(consulta, sql, coluna);
}

// Every table (lower-case name) with its columns in order, each as
// "name type notnull default", and the names of the triggers and indexes.
using Esquema = QMap<QString, QStringList>;
inline Esquema LeEsquema(const QString& arquivo) {
  Esquema esquema;
  TvqSqliteServer servidor;
  if (!servidor.Connect(arquivo)) return esquema;
  TvqSqliteQuery consulta(&servidor);
  const QString objetos =
      QStringLiteral("select name from sqlite_master where type <> 'table' order by name");
  const QStringList outros = Coluna(consulta, objetos, QStringLiteral("name"));
  if (!outros.isEmpty()) esquema.insert(QStringLiteral("<outros>"), outros);
  const QString sql = QStringLiteral("select name from sqlite_master where type = 'table'");
  for (const QString& tabela : Coluna(consulta, sql, QStringLiteral("name"))) {
    QStringList colunas;
    const QString info = QStringLiteral(
                             "select lower(name) || ' ' || lower(type) || ' ' || \"notnull\" || ' ' || "
                             "ifnull(dflt_value, '') as c "
                             "from pragma_table_info('%1')")
                             .arg(tabela);
    esquema.insert(tabela.toLower(), Coluna(consulta, info, QStringLiteral("c")));
  }
  return esquema;
}

inline QStringList Textos(const platform::RecordingMessageSink& sink) {
  QStringList textos;
  for (const platform::Message& m : sink.messages) textos << m.text;
  return textos;
}

}  // namespace banco
