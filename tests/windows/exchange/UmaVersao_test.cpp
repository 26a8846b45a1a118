// The import of a file read as it lies (in write-ahead-log mode with nothing
// beside it, or with other names), which holds off no other program: one
// that commits and closes during the import's read writes its log into the
// file under it. The import takes one version of the file, or says that the
// file changed while it was read and imports nothing; it never takes
// recipes of two versions, nor calls a sound file damaged.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "components/ConfinedVfs.h"
#include "platform/MessageSink.h"
#include "recipedb/LeituraSemTrava.h"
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

  // What the program says of the file `nome` that changed under each of its
  // reads, in each language.
  QStringList MudouNaLeitura(const QString& nome) const {
    QStringList textos;
    for (const char* texto : kMudouNaLeitura)
      textos << QString::fromUtf8(texto).arg(QDir::toNativeSeparators(Caminho(nome)));
    return textos;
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
    ASSERT_FALSE(Mostrados().isEmpty());
    EXPECT_TRUE(MudouNaLeitura(nome).contains(Mostrados().first())) << Mostrados().join('\n').toStdString();
    for (int i = 0; i < kReceitas; ++i) EXPECT_EQ(Setpoint(Programa(), Receita(nome, i)), -1000) << i;
  }
}

// Another program commits and closes inside the import's first read, then
// puts at the file's name a file that is no recipe file: the file cannot be
// opened again to read it anew. The read is not done again on the old
// connection: the import says why the file could not be opened, and
// imports nothing.
TEST_F(UmaVersaoTest, AReadWhoseFileCannotBeOpenedAgainSaysWhyAndImportsNothing) {
  const LidoComoEsta& tipo = kLidosComoEstao[0];
  const QString nome = QStringLiteral("r.rec");
  const QString porOnde = Prepara(nome, tipo);
  const QString outro = Caminho(QStringLiteral("outro.txt"));
  {
    QFile texto(outro);
    ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
    texto.write(QByteArray(4096, 'x'));
  }
  int vezes = 0;
  const int resultado = Importa(nome, [&] {
    ++vezes;
    EXPECT_TRUE(GravaEFecha(porOnde, {kSomaCem}));
    EXPECT_EQ(::rename(QFile::encodeName(outro).constData(), QFile::encodeName(Caminho(nome)).constData()), 0);
  });
  EXPECT_EQ(vezes, 1);
  EXPECT_NE(resultado, TfrmImportar::kImportado);
  ASSERT_FALSE(Mostrados().isEmpty());
  EXPECT_EQ(Mostrados().first().toStdString(),
            "O conteúdo do arquivo não é um banco de dados SQLite, o formato dos arquivos de receitas.")
      << Mostrados().join("\n--\n").toStdString();
  for (const QString& mostrado : Mostrados()) EXPECT_FALSE(MudouNaLeitura(nome).contains(mostrado));
  for (int i = 0; i < kReceitas; ++i) EXPECT_EQ(Setpoint(Programa(), Receita(nome, i)), -1000) << i;
}

// Counts the messages shown off the windows' thread, where no box can
// show, and passes each on, while it lives.
class ForaDaJanela : public platform::MessageSink {
 public:
  explicit ForaDaJanela(platform::MessageSink& seguinte) : seguinte(seguinte) {
    platform::setMessageSink(this);
  }
  ~ForaDaJanela() override { platform::setMessageSink(&seguinte); }
  ForaDaJanela(const ForaDaJanela&) = delete;
  ForaDaJanela& operator=(const ForaDaJanela&) = delete;

  platform::MessageButton show(const platform::Message& message) override {
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) ++mostradas;
    return seguinte.show(message);
  }
  std::atomic<int> mostradas{0};

 private:
  platform::MessageSink& seguinte;
};

// The listing of a file read as it lies, with its check that the file is a
// recipe file, under another program that commits and closes among its
// reads: the dialog lists the version the commit left, whole, or says that
// the file changed while it was read and offers nothing; it never lists
// rows of two versions, nor calls a sound file damaged.
class ListagemUmaVersaoTest : public UmaVersaoTest {
 protected:
  static constexpr int kListadas = 120;

  // The opening's check of the structure reads the whole file, which the
  // engine then keeps where it fits in its cache: without that check the
  // listing reads the header table from the file, as it does that of a file
  // larger than the cache, and the other program's commit falls among its
  // reads.
  ListagemUmaVersaoTest() : conferenciaDispensada(ClManipulaDadosRec::DispensaConferencia(true)) {}
  ~ListagemUmaVersaoTest() override { ClManipulaDadosRec::DispensaConferencia(conferenciaDispensada); }

  // The file `nome` of kListadas recipes "r<i>", to be read as it lies as
  // `tipo` says, its header table on many pages; the name the other program
  // writes through. The first recipe is stored by the program, the others
  // copied from it by statements, once, into a model of the files.
  QString PreparaLista(const QString& nome, const LidoComoEsta& tipo) {
    const QString modelo = Caminho(QStringLiteral("lista.modelo"));
    if (!QFile::exists(modelo)) {
      Grava(*Arquivo(QStringLiteral("lista.modelo")), QStringLiteral("r0"), 0);
      {
        RawDb db(modelo);
        EXPECT_TRUE(db.Exec(QStringLiteral("create temp table linha as select * from receitas_qm101plus")));
        for (int i = 1; i < kListadas; ++i) {
          EXPECT_TRUE(db.Exec(QStringLiteral("update linha set id = %1").arg(i + 1)));
          EXPECT_TRUE(db.Exec(QStringLiteral("insert into receitas_qm101plus select * from linha")));
          EXPECT_TRUE(db.Exec(QStringLiteral("insert into receitas select %1, 'r%2', modelo, tipo, versao from receitas "
                                             "where id = 1")
                                  .arg(i + 1)
                                  .arg(i)));
        }
      }
      EXPECT_TRUE(recipedb::test::EmPaginasPequenasSemLog(modelo));
      raizDoCabecalho =
          RawDb(modelo).Value(QStringLiteral("select rootpage as c from sqlite_master where name = 'receitas'")).toLongLong();
      EXPECT_GT(raizDoCabecalho, 0);
    }
    const QString porOnde = ParaLerComoEsta(modelo, Caminho(nome), tipo.outroNome);
    EXPECT_FALSE(porOnde.isEmpty());
    return porOnde;
  }

  // The import dialog listing a new file `nome` (as PreparaLista) while
  // another program commits `comandos` and closes the file: at the read
  // after the header table's first page, in each of the first `vezes`
  // connections that read it. `escritas` counts the commits; the messages
  // shown before are forgotten.
  std::unique_ptr<TfrmImportar> Lista(const QString& nome, const LidoComoEsta& tipo, const QStringList& comandos,
                                      int vezes, int& escritas) {
    sink.messages.clear();
    const QString porOnde = PreparaLista(nome, tipo);
    const std::string proprio = QFile::encodeName(Caminho(nome)).toStdString();
    // Its pages are of 512 bytes.
    const std::int64_t raiz = (raizDoCabecalho - 1) * 512;
    bool raizLida = false;
    escritas = 0;
    auto anterior = ConfinedVfs::SetReadHook([&](const char* lido, std::int64_t posicao, int) {
      if (lido == nullptr || proprio != lido) return;
      const bool depoisDaRaiz = std::exchange(raizLida, posicao == raiz);
      if (!depoisDaRaiz || escritas == vezes) return;
      ++escritas;
      EXPECT_TRUE(GravaEFecha(porOnde, comandos));
    });
    auto d = std::make_unique<TfrmImportar>();
    d->SetArquivo(Caminho(nome));
    ConfinedVfs::SetReadHook(std::move(anterior));
    return d;
  }

  // The names of the listed rows, in order of name: a row missing or twice
  // shows.
  static std::string Listados(TfrmImportar& d) {
    QStringList nomes;
    for (int linha = 0; linha < d.cdsDados2->Quantidade(); ++linha) nomes << (*d.cdsDados2)[linha].nomeNoArquivo;
    nomes.sort();
    return nomes.join(QLatin1Char(',')).toStdString();
  }

  // The names of the file's headers as it lies now, in order of name, read
  // from a copy: a connection to the file itself would leave a log beside it.
  std::string NoArquivo(const QString& nome) {
    const QString copia = Caminho(nome + QStringLiteral(".copia"));
    EXPECT_TRUE(QFile::copy(Caminho(nome), copia));
    QStringList nomes = RawDb(copia).Column(QStringLiteral("select nome as c from receitas"));
    nomes.sort();
    return nomes.join(QLatin1Char(',')).toStdString();
  }

  // What another program does to the header table, the file left sound.
  struct EscritaNaLista {
    const char* nome;
    QStringList comandos;
  };
  static inline const QString kCopia = QStringLiteral("create temp table copia as select * from receitas");

  bool conferenciaDispensada;
  std::int64_t raizDoCabecalho = 0;
};

// The commit falls after the header table's first page: a read of the pages
// the listing has not read yet takes them as the commit left them.
TEST_F(ListagemUmaVersaoTest, AListingUnderWhichAnotherProgramCommittedAndClosedListsTheVersionItLeftWhole) {
  const EscritaNaLista escritas[] = {
      {"renames every recipe, deleting the headers and putting them back",
       {kCopia, QStringLiteral("update copia set nome = nome || '+'"), QStringLiteral("delete from receitas"),
        QStringLiteral("insert into receitas select * from copia")}},
      {"puts the headers back in the other order",
       {kCopia, QStringLiteral("delete from receitas"),
        QStringLiteral("insert into receitas select * from copia order by id desc")}},
      {"adds a recipe beside each",
       {kCopia,
        QStringLiteral("insert into receitas select id + 1000, nome || '+', modelo, tipo, versao from copia"),
        QStringLiteral("create temp table linhas as select * from receitas_qm101plus"),
        QStringLiteral("update linhas set id = id + 1000"),
        QStringLiteral("insert into receitas_qm101plus select * from linhas")}},
  };
  int caso = 0;
  for (const LidoComoEsta& tipo : kLidosComoEstao) {
    for (const EscritaNaLista& escrita : escritas) {
      SCOPED_TRACE(std::string(tipo.nome) + ", " + escrita.nome);
      const QString nome = QStringLiteral("l%1.rec").arg(++caso);
      int feitas = 0;
      const auto d = Lista(nome, tipo, escrita.comandos, 1, feitas);
      EXPECT_EQ(feitas, 1);
      EXPECT_EQ(Listados(*d), NoArquivo(nome));
      EXPECT_TRUE(d->btnImportar->isEnabled());
      EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
    }
  }
}

// The other program deletes every other recipe: pages of the header table
// that the listing's first pages point to are freed and used anew, and a
// listing that went on from those first pages would meet them as damage.
TEST_F(ListagemUmaVersaoTest, ADamagedListingOfAReadThatProvesNothingSaysNoDamage) {
  const QStringList apagaMetade{QStringLiteral("delete from receitas_qm101plus where id % 2 = 0"),
                                QStringLiteral("delete from receitas where id % 2 = 0")};
  int caso = 0;
  for (const LidoComoEsta& tipo : kLidosComoEstao) {
    SCOPED_TRACE(tipo.nome);
    const QString nome = QStringLiteral("d%1.rec").arg(++caso);
    int feitas = 0;
    const auto d = Lista(nome, tipo, apagaMetade, 1, feitas);
    EXPECT_EQ(feitas, 1);
    const std::string deixados = NoArquivo(nome);
    EXPECT_EQ(std::count(deixados.begin(), deixados.end(), ','), kListadas / 2 - 1);
    EXPECT_EQ(Listados(*d), deixados);
    EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
  }
}

// Here the commit falls inside the listing of every connection: after the
// last read the dialog says once that the file changed while it was read,
// and lists nothing. The listing reads on a thread of its own; the words
// show on the windows' thread.
TEST_F(ListagemUmaVersaoTest, AListingOfAFileThatChangesUnderEveryReadSaysSoOnceAndListsNothing) {
  ForaDaJanela foraDaJanela(sink);
  int caso = 0;
  for (const LidoComoEsta& tipo : kLidosComoEstao) {
    SCOPED_TRACE(tipo.nome);
    const QString nome = QStringLiteral("t%1.rec").arg(++caso);
    int feitas = 0;
    const auto d = Lista(nome, tipo, {QStringLiteral("update receitas set nome = nome || '+'")}, 1000, feitas);
    EXPECT_EQ(feitas, recipedb::LeituraSemTrava::kLeituras);
    EXPECT_EQ(d->cdsDados2->Quantidade(), 0);
    EXPECT_FALSE(d->btnImportar->isEnabled());
    ASSERT_EQ(Mostrados().size(), 1) << Mostrados().join('\n').toStdString();
    EXPECT_TRUE(MudouNaLeitura(nome).contains(Mostrados().first())) << Mostrados().first().toStdString();
    EXPECT_EQ(foraDaJanela.mostradas.exchange(0), 0);
  }
}

}  // namespace
}  // namespace exchange::test
