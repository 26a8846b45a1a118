// The import of a file read as it lies (in write-ahead-log mode with nothing
// beside it, or with other names), which holds off no other program: one
// that commits and closes during the import's read writes its log into the
// file under it. The import takes one version of the file, or says that the
// file changed while it was read and imports nothing; it never takes
// recipes of two versions, nor calls a sound file damaged.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>
#include <utility>

#include "components/ConfinedVfs.h"
#include "tests/recipedb/ArquivosAlheios.h"
#include "tests/windows/ExchangeFixture.h"
#include "windows/exchange/ProgressoCopia.h"
#include "windows/exchange/TabelaImportacao.h"
#include "windows/exchange/TfrmImportar.h"

namespace exchange::test {
namespace {

using recipedb::test::EscritaAlheia;
using recipedb::test::GravaEFecha;
using recipedb::test::kEscritasAlheias;
using recipedb::test::kLidosComoEstao;
using recipedb::test::kMudouNaLeitura;
using recipedb::test::kSomaCem;
using recipedb::test::LidoComoEsta;
using recipedb::test::ParaLerComoEsta;

constexpr int kReceitas = 24;

class UmaVersaoTest : public ExchangeTest {
 protected:
  // The file `nome` of kReceitas recipes "<nome>.<i>" of setpoint i, to be
  // read as it lies as `tipo` says; the name the other program writes
  // through.
  QString Prepara(const QString& nome, const LidoComoEsta& tipo) {
    const QString modelo = Caminho(nome + QStringLiteral(".modelo"));
    {
      auto dados = Arquivo(nome + QStringLiteral(".modelo"));
      for (int i = 0; i < kReceitas; ++i) Grava(*dados, Receita(nome, i), i);
    }
    EXPECT_TRUE(recipedb::test::EmPaginasPequenasSemLog(modelo));
    const QString porOnde = ParaLerComoEsta(modelo, Caminho(nome), tipo.outroNome);
    EXPECT_FALSE(porOnde.isEmpty());
    return porOnde;
  }

  static QString Receita(const QString& arquivo, int i) { return arquivo + QLatin1Char('.') + QString::number(i); }

  // The import dialog on `nome` with every row ticked, clicked: `aoMostrar`
  // runs when the progress box shows, after the first recipe's read, and
  // `antes` once the file is listed.
  int Importa(const QString& nome, const std::function<void()>& aoMostrar,
              const std::function<void()>& antes = {}) {
    auto d = std::make_unique<TfrmImportar>();
    d->SetArquivo(Caminho(nome));
    d->show();
    d->setResult(-1);
    EXPECT_EQ(d->cdsDados2->Quantidade(), kReceitas);
    for (int linha = 0; linha < d->cdsDados2->Quantidade(); ++linha) d->cdsDados2->SetCheck(linha, true);
    const int esperaAnterior = ProgressoCopia::DefineEspera(0);
    auto aoMostrarAnterior = ProgressoCopia::DefineAoMostrar([&](QProgressDialog&) { aoMostrar(); });
    if (antes) antes();
    QTest::mouseClick(d->btnImportar, Qt::LeftButton);
    ProgressoCopia::DefineAoMostrar(std::move(aoMostrarAnterior));
    ProgressoCopia::DefineEspera(esperaAnterior);
    return d->result();
  }
};

TEST_F(UmaVersaoTest, AnImportUnderWhichAnotherProgramCommittedAndClosedTakesOneVersion) {
  int caso = 0;
  for (const LidoComoEsta& tipo : kLidosComoEstao) {
    for (const EscritaAlheia& escrita : kEscritasAlheias) {
      SCOPED_TRACE(std::string(tipo.nome) + ", " + escrita.nome);
      sink.messages.clear();
      const QString nome = QStringLiteral("v%1.rec").arg(++caso);
      const QString porOnde = Prepara(nome, tipo);
      int vezes = 0;
      const int resultado = Importa(nome, [&] {
        ++vezes;
        EXPECT_TRUE(GravaEFecha(porOnde, escrita.comandos));
      });
      EXPECT_EQ(vezes, 1);
      EXPECT_EQ(resultado, TfrmImportar::kImportado) << Mostrados().join('\n').toStdString();
      EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
      for (int i = 0; i < kReceitas; ++i) EXPECT_EQ(Setpoint(Programa(), Receita(nome, i)), i + escrita.soma) << i;
    }
  }
}

// Here the other program commits and closes when the progress box shows,
// inside the import's first read, and at each connection that the import
// opens anew to read again (its first read is the file's header).
TEST_F(UmaVersaoTest, AnImportOfAFileThatChangesUnderEveryReadSaysSoAndImportsNothing) {
  int caso = 0;
  for (const LidoComoEsta& tipo : kLidosComoEstao) {
    SCOPED_TRACE(tipo.nome);
    sink.messages.clear();
    const QString nome = QStringLiteral("m%1.rec").arg(++caso);
    const QString porOnde = Prepara(nome, tipo);
    const std::string proprio = QFile::encodeName(Caminho(nome)).toStdString();
    bool listado = false;
    int escritas = 0;
    const auto escreve = [&] {
      ++escritas;
      EXPECT_TRUE(GravaEFecha(porOnde, {kSomaCem}));
    };
    auto anterior = ConfinedVfs::SetReadHook([&](const char* lido, std::int64_t posicao, int) {
      if (listado && lido != nullptr && proprio == lido && posicao == 0) escreve();
    });
    const int resultado = Importa(nome, escreve, [&] { listado = true; });
    ConfinedVfs::SetReadHook(std::move(anterior));
    EXPECT_NE(resultado, TfrmImportar::kImportado);
    EXPECT_GT(escritas, 1);
    QStringList textos;
    for (const char* texto : kMudouNaLeitura)
      textos << QString::fromUtf8(texto).arg(QDir::toNativeSeparators(Caminho(nome)));
    ASSERT_FALSE(Mostrados().isEmpty());
    EXPECT_TRUE(textos.contains(Mostrados().first())) << Mostrados().join('\n').toStdString();
    for (int i = 0; i < kReceitas; ++i) EXPECT_EQ(Setpoint(Programa(), Receita(nome, i)), -1000) << i;
  }
}

}  // namespace
}  // namespace exchange::test
