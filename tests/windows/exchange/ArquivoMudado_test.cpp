// A recipe file that another program changes while the export has it open:
// the export writes the file it checked.
#include <gtest/gtest.h>

#include <QFile>

#include <sqlite3.h>

#include <functional>
#include <utility>

#include "tests/recipedb/ArquivosAlheios.h"
#include "tests/windows/ExchangeFixture.h"
#include "windows/exchange/ProgressoCopia.h"

namespace exchange::test {
namespace {

class ArquivoMudadoTest : public ExchangeTest {
 protected:
  // Runs the export of the program's recipe `nome` into `arquivo`, with
  // `antesDaCopia` run when the progress box shows: at once, after the
  // file's opening and checks and before its first recipe. Answers the
  // dialog's result.
  int Exporta(const QString& nome, const QString& arquivo, const std::function<void()>& antesDaCopia) {
    const int esperaAnterior = ProgressoCopia::DefineEspera(0);
    auto aoMostrarAnterior = ProgressoCopia::DefineAoMostrar([&](QProgressDialog&) { antesDaCopia(); });
    const int resultado = ExportaUma(nome, arquivo);
    ProgressoCopia::DefineAoMostrar(std::move(aoMostrarAnterior));
    ProgressoCopia::DefineEspera(esperaAnterior);
    return resultado;
  }

  // The file alvo.rec with the recipe "antiga", and the program's recipe
  // "nova" to export into it.
  void AlvoENova() {
    QFile::remove(Caminho("alvo.rec"));
    Grava(*Arquivo("alvo.rec"), "antiga", 1);
    if (Programa().GetIdPorNome("nova") <= 0) Grava(Programa(), "nova", 42);
  }

  static QString Codificacao(const QString& caminho) {
    RawDb raw(caminho);
    if (!raw.Query().Exec(QStringLiteral("pragma encoding"))) return {};
    return raw.Query().FieldAsString(QStringLiteral("encoding"));
  }
};

// Rewrites the file `destino` in place with the pages of `fonte` through the
// engine, as a program that copies one database over another does: false
// when the file's lock stops it.
bool Regrava(const QString& destino, const QString& fonte) {
  sqlite3* alvo = nullptr;
  sqlite3* origem = nullptr;
  bool ok = sqlite3_open(QFile::encodeName(destino).constData(), &alvo) == SQLITE_OK &&
            sqlite3_open(QFile::encodeName(fonte).constData(), &origem) == SQLITE_OK;
  sqlite3_backup* copia = ok ? sqlite3_backup_init(alvo, "main", origem, "main") : nullptr;
  ok = copia != nullptr && sqlite3_backup_step(copia, -1) == SQLITE_DONE;
  if (copia != nullptr) ok = sqlite3_backup_finish(copia) == SQLITE_OK && ok;
  sqlite3_close(origem);
  sqlite3_close(alvo);
  return ok;
}

// The export takes the file's write lock before it checks the file and
// holds it through the copy: another program that tries to rewrite the file
// in between cannot, and what the export writes into is the file it checked.
TEST_F(ArquivoMudadoTest, AnotherWriterCannotRewriteTheFileBetweenItsChecksAndTheCopy) {
  AlvoENova();
  ASSERT_TRUE(recipedb::test::CriaUtf16(Caminho("utf16.rec"), Caminho("alvo.rec")));
  const std::pair<const char*, std::function<bool()>> regravacoes[] = {
      {"its contents replaced by those of a file whose texts are UTF-16",
       [&] { return Regrava(Caminho("alvo.rec"), Caminho("utf16.rec")); }},
      {"a view added to its catalogue",
       [&] { return RawDb(Caminho("alvo.rec")).Exec(QStringLiteral("create view v as select 1")); }},
  };
  for (const auto& [regravacao, regrava] : regravacoes) {
    SCOPED_TRACE(regravacao);
    AlvoENova();
    sink.messages.clear();
    int tentativas = 0;
    bool regravado = false;
    EXPECT_EQ(Exporta("nova", "alvo.rec",
                      [&] {
                        ++tentativas;
                        regravado = regrava();
                      }),
              QDialog::Accepted);
    EXPECT_EQ(tentativas, 1);
    EXPECT_FALSE(regravado);
    EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
    EXPECT_EQ(Codificacao(Caminho("alvo.rec")), "UTF-8");
    EXPECT_EQ(RawDb(Caminho("alvo.rec")).Value("select count(*) as c from sqlite_master where type = 'view'"), "0");
    EXPECT_EQ(Cabecalhos(Caminho("alvo.rec")), (QStringList{"1:antiga:2", "2:nova:2"}));
    EXPECT_EQ(Setpoint(*Arquivo("alvo.rec"), "nova"), 42);
  }
}

}  // namespace
}  // namespace exchange::test
