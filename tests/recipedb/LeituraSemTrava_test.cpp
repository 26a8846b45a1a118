// A file read as it lies, on a connection that takes no lock (one in
// write-ahead-log mode with nothing beside it, one with other names), that
// another program writes and closes while it is read: its close writes the
// log into the file under the read. What is read is one version of the
// file, read again where the file changed under it, or the read says that
// the file changed while it was read; a sound file is never called damaged.
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

#include "components/ConfinedVfs.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "recipedb/LeituraSemTrava.h"
#include "tests/recipedb/ArquivosAlheios.h"
#include "tests/recipedb/RecipeDbFixture.h"

namespace recipedb::test {
namespace {

constexpr int kReceitas = 24;

class LeituraSemTravaTest : public RecipeDbTest {
 protected:
  // The recipe file `nome` of kReceitas recipes "r<i>" of setpoint i, to be
  // read as it lies as `arquivo` says; the name the other program writes
  // through. The recipes are written once, into a model of the files.
  QString Prepara(const QString& nome, const LidoComoEsta& arquivo) {
    const QString modelo = Caminho(QStringLiteral("modelo.rec"));
    if (!QFile::exists(modelo)) {
      {
        auto db = Abre(QStringLiteral("modelo.rec"));
        for (int i = 0; i < kReceitas; ++i) {
          DadosRec_qm101plus rec;
          rec.modelo = 2;
          rec.setpoint = static_cast<std::int16_t>(i);
          EXPECT_TRUE(db->Salva_qm101plus(QStringLiteral("r%1").arg(i), 0, rec)) << db->GetErro().toStdString();
        }
      }
      EXPECT_TRUE(EmPaginasPequenasSemLog(modelo));
    }
    const QString porOnde = ParaLerComoEsta(modelo, Caminho(nome), arquivo.outroNome);
    EXPECT_FALSE(porOnde.isEmpty());
    return porOnde;
  }

  // The file `nome` opened as the import opens a file from elsewhere.
  std::unique_ptr<ClManipulaDadosRec> Alheio(const QString& nome) {
    auto db = std::make_unique<ClManipulaDadosRec>(Pasta(), nome);
    EXPECT_TRUE(db->AbreExistente()) << db->GetErro().toStdString();
    return db;
  }

  static std::vector<std::int32_t> Ids(ClManipulaDadosRec& db) {
    std::vector<std::int32_t> ids;
    for (int i = 0; i < kReceitas; ++i) ids.push_back(db.GetIdPorNome(QStringLiteral("r%1").arg(i)));
    return ids;
  }

  // The setpoints of the recipes, in their order; `entre` runs after the
  // first is read. Empty where a load fails.
  static std::vector<int> Setpoints(ClManipulaDadosRec& db, const std::vector<std::int32_t>& ids,
                                    const std::function<void()>& entre = {}) {
    std::vector<int> setpoints;
    for (const std::int32_t id : ids) {
      DadosRec_qm101plus rec;
      if (!db.Carrega_qm101plus(id, rec)) return {};
      setpoints.push_back(rec.setpoint);
      if (setpoints.size() == 1 && entre) entre();
    }
    return setpoints;
  }

  static std::vector<int> Versao(int soma) {
    std::vector<int> setpoints;
    for (int i = 0; i < kReceitas; ++i) setpoints.push_back(i + soma);
    return setpoints;
  }
};

// The other program commits and closes once the read's first recipe is
// read: the read is done again, on the version the close left.
TEST_F(LeituraSemTravaTest, AReadUnderWhichAnotherProgramWroteAndClosedIsDoneAgainOnOneVersion) {
  int caso = 0;
  for (const LidoComoEsta& arquivo : kLidosComoEstao) {
    for (const EscritaAlheia& escrita : kEscritasAlheias) {
      SCOPED_TRACE(std::string(arquivo.nome) + ", " + escrita.nome);
      const QString nome = QStringLiteral("lido%1.rec").arg(++caso);
      const QString porOnde = Prepara(nome, arquivo);
      auto db = Alheio(nome);
      const std::vector<std::int32_t> ids = Ids(*db);
      int leituras = 0;
      std::vector<int> lidos;
      const bool ok = db->EmUmaLeitura([&] {
        ++leituras;
        lidos = Setpoints(*db, ids, [&] {
          if (leituras == 1) {
            EXPECT_TRUE(GravaEFecha(porOnde, escrita.comandos));
          }
        });
        return !lidos.empty();
      });
      EXPECT_TRUE(ok) << db->GetErro().toStdString();
      EXPECT_EQ(leituras, 2);
      EXPECT_EQ(lidos, Versao(escrita.soma));
      EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
    }
  }
}

// Under every read of the same: after the last the read fails with the
// words, shown once, and no error of the reads before.
TEST_F(LeituraSemTravaTest, AFileThatChangesUnderEveryReadIsSaidToHaveChanged) {
  int caso = 0;
  for (const LidoComoEsta& arquivo : kLidosComoEstao) {
    SCOPED_TRACE(arquivo.nome);
    sink.messages.clear();
    const QString nome = QStringLiteral("muda%1.rec").arg(++caso);
    const QString porOnde = Prepara(nome, arquivo);
    auto db = Alheio(nome);
    const std::vector<std::int32_t> ids = Ids(*db);
    int leituras = 0;
    const bool ok = db->EmUmaLeitura([&] {
      ++leituras;
      return !Setpoints(*db, ids, [&] { EXPECT_TRUE(GravaEFecha(porOnde, kEscritasAlheias[1].comandos)); }).empty();
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(leituras, LeituraSemTrava::kLeituras);
    EXPECT_EQ(db->UltimaFalha().tipo, Falha::Tipo::Mudou);
    QStringList textos;
    for (const char* texto : kMudouNaLeitura) textos << QString::fromUtf8(texto).arg(QDir::toNativeSeparators(Caminho(nome)));
    EXPECT_TRUE(textos.contains(db->GetErro())) << db->GetErro().toStdString();
    EXPECT_EQ(Mostrados(), QStringList{db->GetErro()});
  }
}

TEST_F(LeituraSemTravaTest, TheWordsOfAFileThatChangedWhileItWasReadAreInEachLanguage) {
  const QString caminho = Caminho(QStringLiteral("qualquer.rec"));
  for (int idioma = 1; idioma <= 4; ++idioma) {
    EXPECT_EQ(LeituraSemTrava::MudouNaLeitura(caminho, idioma).texto,
              QString::fromUtf8(kMudouNaLeitura[idioma - 1]).arg(QDir::toNativeSeparators(caminho)));
  }
}

// The other program commits and closes in the middle of the opening's
// checks, at the first read past the middle of the file of a connection
// (one that read the file's header anew): once, and at every connection.
TEST_F(LeituraSemTravaTest, AnOpeningWhoseChecksAnotherProgramWroteUnderIsDoneAgainOrSaysSo) {
  int caso = 0;
  for (const LidoComoEsta& arquivo : kLidosComoEstao) {
    for (const int vezes : {1, 1000}) {
      SCOPED_TRACE(std::string(arquivo.nome) + (vezes == 1 ? ", once" : ", at every connection"));
      const QString nome = QStringLiteral("aberto%1.rec").arg(++caso);
      const QString porOnde = Prepara(nome, arquivo);
      const std::int64_t meio = QFile(Caminho(nome)).size() / 2;
      int escritas = 0;
      bool armado = false;
      const std::string proprio = QFile::encodeName(Caminho(nome)).toStdString();
      auto anterior = ConfinedVfs::SetReadHook([&](const char* lido, std::int64_t posicao, int) {
        if (lido == nullptr || proprio != lido) return;
        if (posicao == 0) armado = true;
        if (!armado || posicao < meio || escritas == vezes) return;
        armado = false;
        ++escritas;
        EXPECT_TRUE(GravaEFecha(porOnde, {kSomaCem}));
      });
      auto db = std::make_unique<ClManipulaDadosRec>(Pasta(), nome);
      const bool aberto = db->AbreExistente();
      ConfinedVfs::SetReadHook(std::move(anterior));
      if (vezes == 1) {
        ASSERT_TRUE(aberto) << db->GetErro().toStdString();
        EXPECT_EQ(escritas, 1);
        EXPECT_EQ(Setpoints(*db, Ids(*db)), Versao(100));
      } else {
        EXPECT_FALSE(aberto);
        EXPECT_EQ(escritas, LeituraSemTrava::kLeituras);
        EXPECT_EQ(db->UltimaFalha().tipo, Falha::Tipo::Mudou) << db->GetErro().toStdString();
      }
    }
  }
}

// Another program overwrites the page that the read's first load reads
// from the file, just before the read, and puts the page back at the
// file's next read: the load fails on that page and the file has changed,
// so the read is done again on a new connection, which reads the file as
// it is again. Nothing of the failed read is said.
TEST_F(LeituraSemTravaTest, AStatementThatFailsInAReadDoneAgainIsNotSaid) {
  // The opening's check of the structure would read the whole file into
  // the engine's cache: the load would then read nothing from the file.
  const SemConferencia semConferencia;
  const QString nome = QStringLiteral("falha.rec");
  Prepara(nome, kLidosComoEstao[0]);
  auto db = Alheio(nome);
  const std::vector<std::int32_t> ids = Ids(*db);
  const std::string proprio = QFile::encodeName(Caminho(nome)).toStdString();
  int leituras = 0;
  bool estragada = false;
  bool reposta = false;
  std::int64_t onde = 0;
  QByteArray pagina;
  const auto escreve = [&](std::int64_t posicao, const QByteArray& bytes) {
    QFile arquivo(Caminho(nome));
    EXPECT_TRUE(arquivo.open(QIODevice::ReadWrite));
    EXPECT_TRUE(arquivo.seek(posicao));
    EXPECT_EQ(arquivo.write(bytes), bytes.size());
  };
  auto anterior = ConfinedVfs::SetReadHook([&](const char* lido, std::int64_t posicao, int bytes) {
    if (lido == nullptr || proprio != lido) return;
    if (estragada && !reposta) {
      reposta = true;
      escreve(onde, pagina);
    } else if (leituras == 1 && !estragada) {
      estragada = true;
      onde = posicao;
      QFile arquivo(Caminho(nome));
      EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
      EXPECT_TRUE(arquivo.seek(posicao));
      pagina = arquivo.read(bytes);
      escreve(posicao, QByteArray(bytes, '\xff'));
    }
  });
  std::vector<int> lidos;
  bool falhou = false;
  const bool ok = db->EmUmaLeitura([&] {
    ++leituras;
    lidos = Setpoints(*db, ids);
    if (lidos.empty()) falhou = true;
    return !lidos.empty();
  });
  ConfinedVfs::SetReadHook(std::move(anterior));
  EXPECT_TRUE(estragada && reposta);
  EXPECT_TRUE(falhou) << "the first read did not fail";
  EXPECT_TRUE(ok) << db->GetErro().toStdString();
  EXPECT_EQ(leituras, 2);
  EXPECT_EQ(lidos, Versao(0));
  EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
}

// The recipes are listed and loaded, so that the object keeps where their
// rows lie; another program then writes every row anew, each recipe's
// where another's was, and the next read is done again on a new
// connection. A load after it finds each recipe's own row as it is now.
TEST_F(LeituraSemTravaTest, WhatWasKeptOfTheFileDoesNotOutliveANewConnection) {
  // As above: the loads read the file, not the cache of the opening.
  const SemConferencia semConferencia;
  const QString nome = QStringLiteral("refeito.rec");
  const QString porOnde = Prepara(nome, kLidosComoEstao[0]);
  auto db = Alheio(nome);
  ASSERT_TRUE(db->AbreListaReceitas());
  Receita receita;
  int listadas = 0;
  while (db->ProximaReceita(receita)) ++listadas;
  EXPECT_EQ(listadas, kReceitas);
  const std::vector<std::int32_t> ids = Ids(*db);
  ASSERT_EQ(Setpoints(*db, ids), Versao(0));
  ASSERT_EQ(Setpoints(*db, ids), Versao(0));
  ASSERT_TRUE(GravaEFecha(porOnde, {QStringLiteral("create temp table copia as select * from receitas_qm101plus"),
                                    QStringLiteral("update copia set setpoint = setpoint + 100"),
                                    QStringLiteral("delete from receitas_qm101plus"),
                                    QStringLiteral("insert into receitas_qm101plus select * from copia order by id desc")}));
  int leituras = 0;
  EXPECT_TRUE(db->EmUmaLeitura([&] {
    ++leituras;
    return true;
  })) << db->GetErro().toStdString();
  EXPECT_EQ(leituras, 2);
  EXPECT_EQ(Setpoints(*db, ids), Versao(100));
  EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
}

}  // namespace
}  // namespace recipedb::test
