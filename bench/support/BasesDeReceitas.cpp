/*
 * Builds SQLite recipe databases of a requested size and kind and hands them out as file contents.
 * De looks the pair of size and kind up in a map and calls Faz only when nothing is stored for it.
 * Faz saves one recipe through ClManipulaDadosRec, multiplies it with SQL on a second connection,
 * then reads the file back. Escreve puts such contents on disk for a program to open.
 */
#include "bench/support/BasesDeReceitas.h"

#include <QFile>

#include <memory>

#include "catalogue/ImagemReceita.h"
#include "catalogue/VarianteReceita.h"
#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "recipedb/EsquemaReceitas.h"

namespace {

const QString kPrimeira = QStringLiteral("receita 1");

bool SalvaPrimeira(ClManipulaDadosRec& dados, BasesDeReceitas::Tipo tipo) {
  switch (tipo) {
    case BasesDeReceitas::Tipo::Receitas: {
      DadosRec_qm101plus rec;
      rec.modelo = 2;
      rec.setpoint = 17;
      return dados.Salva_qm101plus(kPrimeira, 0, rec);
    }
    case BasesDeReceitas::Tipo::Racks: {
      DadosRec_qm127 rec;
      rec.modelo = 45;
      return dados.Salva_qm127(kPrimeira, 0, rec);
    }
    case BasesDeReceitas::Tipo::Editaveis:
      break;
  }
  constexpr int kModelo = 100;
  const VarianteReceita* v = ResolveVariante(kModelo, -1);
  const auto imagem = std::make_unique<ImagemReceita>();
  v->gravaModelo(*imagem, kModelo);
  return v->salva(dados, kPrimeira, 0, *imagem);
}

}  // namespace

const QByteArray& BasesDeReceitas::De(int n, Tipo tipo) {
  // An unknown key gets an empty entry, and a failed build leaves it empty, so the next call tries
  // again. Map nodes do not move, so returned references outlast later insertions.
  QByteArray& conteudo = feitas_[{n, tipo}];
  if (conteudo.isEmpty()) conteudo = Faz(n, tipo);
  return conteudo;
}

void BasesDeReceitas::Escreve(const QString& caminho, const QByteArray& conteudo) {
  // SQLite could roll a leftover journal back into the new contents when it opens them.
  QFile::remove(caminho + QStringLiteral("-journal"));
  QFile f(caminho);
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(conteudo);
}

// Every row of the first recipe, in whichever tables its save wrote, is
// copied once for each of the others.
QByteArray BasesDeReceitas::Faz(int n, Tipo tipo) {
  const QString nome = QStringLiteral("base%1-%2.cfg").arg(n).arg(static_cast<int>(tipo));
  // The copies select id 1, so the first save must start from no file.
  QFile::remove(dir_.filePath(nome));
  {
    ClManipulaDadosRec dados(dir_.path() + QLatin1Char('/'), nome);
    if (!dados.AbreBanco() || !SalvaPrimeira(dados, tipo)) return {};
  }
  // Counts from 2, as recipe 1 exists: n = 4 yields 2, 3 and 4.
  const QString numeros =
      QStringLiteral("with recursive n(i) as (select 2 union all select i + 1 from n where i < %1) ").arg(n);
  {
    TvqSqliteServer servidor;
    servidor.Connect(dir_.filePath(nome));
    TvqSqliteQuery query(&servidor);
    query.BeginTransaction();
    query.Exec(numeros + QStringLiteral("insert into receitas (id, nome, modelo, tipo, versao) "
                                        "select i, 'receita ' || i, modelo, tipo, versao from n, "
                                        "(select * from receitas where id = 1)"));
    for (const recipedb::SchemaTable& tabela : recipedb::RecipeTables()) {
      QString colunas;
      // Each name brings its leading comma, so the list follows "id" and "i" alike: (id, a, b)
      // select i, a, b.
      for (const recipedb::SchemaColumn& c : tabela.columns)
        colunas += QStringLiteral(", ") + QString::fromLatin1(c.name);
      query.Exec(numeros + QStringLiteral("insert into %1 (id%2) select i%2 from n, "
                                          "(select * from %1 where id = 1)")
                               .arg(QString::fromLatin1(tabela.name), colunas));
    }
    query.Commit();
  }
  QFile f(dir_.filePath(nome));
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}
