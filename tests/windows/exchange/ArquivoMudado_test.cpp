// A recipe file that another program changes, or reads, while the export or
// the import has it open: the export writes the file it checked, or says
// that the file changed place or that its recipes wait in the file's log;
// the import names the file and says what became of it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "components/ConfinedVfs.h"
#include "tests/recipedb/ArquivosAlheios.h"
#include "tests/support/DiscoPequeno.h"
#include "tests/windows/ExchangeFixture.h"
#include "windows/exchange/ProgressoCopia.h"
#include "windows/exchange/TabelaImportacao.h"
#include "windows/exchange/TfrmExportar.h"
#include "windows/exchange/TfrmImportar.h"
#include "windows/exchange/TfrmSobreRenomear.h"

namespace exchange::test {
namespace {

// What the export says of a file that changed place, in each language.
const char* const kMudou[] = {
    "O arquivo \"%1\" mudou de lugar enquanto era gravado: foi movido, apagado ou substituído por outro arquivo.",
    "The file \"%1\" changed place while it was being written: it was moved, deleted or replaced by another file.",
    "El archivo \"%1\" cambió de lugar mientras se escribía: fue movido, borrado o sustituido por otro archivo.",
    "Le fichier \"%1\" a changé de place pendant son écriture : il a été déplacé, supprimé ou remplacé par un "
    "autre fichier.",
};

// What the export says when the file left its name inside the commit, in
// each language, before the words of a file that changed place.
const char* const kForaDoNome[] = {
    "%1 de %2 receitas foram exportadas, mas podem não estar no arquivo",
    "%1 of %2 presets were exported, but they may not be in the file",
    "%1 de %2 recetas fueron exportadas, pero pueden no estar en el archivo",
    "%1 recettes sur %2 ont été exportées, mais elles peuvent ne pas être dans le fichier",
};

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

  // The import dialog on `arquivo`, its row `nome` ticked to be added.
  std::unique_ptr<TfrmImportar> Importar(const QString& arquivo, const QString& nome) {
    auto d = std::make_unique<TfrmImportar>();
    d->SetArquivo(Caminho(arquivo));
    d->show();
    d->setResult(-1);
    for (int linha = 0; linha < d->cdsDados2->Quantidade(); ++linha) {
      if ((*d->cdsDados2)[linha].nome == nome) d->cdsDados2->SetCheck(linha, true);
    }
    return d;
  }

  // The file alvo.rec with the recipe "antiga", and the program's recipe
  // "nova" to export into it.
  void AlvoENova() {
    QFile::remove(Caminho("alvo.rec"));
    Grava(*Arquivo("alvo.rec"), "antiga", 1);
    if (Programa().GetIdPorNome("nova") <= 0) Grava(Programa(), "nova", 42);
  }

  // The ways the file `alvo` leaves its name: moved to `movido`, deleted,
  // and replaced by outro.rec renamed over it.
  std::vector<std::pair<const char*, std::function<void()>>> MudancasDeLugar(const QString& alvo,
                                                                             const QString& movido) {
    const QString outro = Caminho("outro.rec");
    return {
        {"moved", [=] { ASSERT_EQ(::rename(QFile::encodeName(alvo), QFile::encodeName(movido)), 0); }},
        {"deleted", [=] { ASSERT_TRUE(QFile::remove(alvo)); }},
        {"replaced by another recipe file",
         [=] { ASSERT_EQ(::rename(QFile::encodeName(outro), QFile::encodeName(alvo)), 0); }},
    };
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

// Another program holds the file's write lock when the export's writing
// connection begins its transaction, and adds a view to the file's
// catalogue in the first pause of that wait: the export takes the lock
// before it checks the file on that connection, so the checks see the
// view and the file is refused, not written.
TEST_F(ArquivoMudadoTest, AFileChangedWhileTheWriteLockIsAwaitedIsCheckedAsItIsOnceLocked) {
  AlvoENova();
  const QString alvo = Caminho("alvo.rec");
  RawDb outro(alvo);
  ASSERT_TRUE(outro.Exec("begin immediate"));
  int pausas = 0;
  fakeClock.onSleep = [&](std::int64_t) {
    if (pausas++ > 0) return;
    EXPECT_TRUE(outro.Exec("create view v as select 1"));
    EXPECT_TRUE(outro.Exec("commit"));
  };
  sink.messages.clear();
  const int resultado = ExportaUma("nova", "alvo.rec");
  fakeClock.onSleep = nullptr;
  EXPECT_EQ(resultado, -1) << "the dialog stays open for another file";
  EXPECT_EQ(pausas, 1);
  EXPECT_EQ(Mostrados().join('\n').toStdString(),
            ("O arquivo não é um arquivo de receitas válido:\n" + alvo + "\nv não é uma tabela (view)").toStdString());
  EXPECT_EQ(Cabecalhos(alvo), QStringList{"1:antiga:2"});
}

// The file is moved, deleted or replaced after the export checked it: the
// engine refuses to write it, and the export says that the file changed
// place, naming it, in the program's language; it is not called read-only.
TEST_F(ArquivoMudadoTest, AFileThatChangesPlaceDuringTheExportIsSaidSo) {
  const std::pair<const char*, std::function<void(const QString&)>> mudancas[] = {
      {"moved", [](const QString& alvo) { ASSERT_TRUE(QFile::rename(alvo, alvo + ".movido")); }},
      {"deleted", [](const QString& alvo) { ASSERT_TRUE(QFile::remove(alvo)); }},
      {"replaced",
       [](const QString& alvo) {
         ASSERT_TRUE(QFile::copy(alvo, alvo + ".copia"));
         ASSERT_TRUE(QFile::remove(alvo));
         ASSERT_TRUE(QFile::rename(alvo + ".copia", alvo));
       }},
  };
  const QString alvo = Caminho("alvo.rec");
  for (const auto& [mudanca, muda] : mudancas) {
    for (int idioma = 1; idioma <= 4; ++idioma) {
      SCOPED_TRACE(mudanca);
      SCOPED_TRACE(idioma);
      QFile::remove(alvo + ".movido");
      AlvoENova();
      const auto antes = Linhas(alvo);
      global->idioma = idioma;
      sink.messages.clear();
      EXPECT_EQ(Exporta("nova", "alvo.rec", [&] { muda(alvo); }), QDialog::Accepted);
      global->idioma = 1;
      ASSERT_EQ(Mostrados().size(), 1) << Mostrados().join('\n').toStdString();
      const QStringList linhas = Mostrados()[0].split('\n');
      EXPECT_EQ(linhas.value(2).toStdString(), QString::fromUtf8(kMudou[idioma - 1]).arg(alvo).toStdString());
      const QString ondeFicou = QFile::exists(alvo + ".movido") ? alvo + ".movido" : alvo;
      if (QFile::exists(ondeFicou)) {
        EXPECT_TRUE(Linhas(ondeFicou) == antes) << "the file was written";
      }
    }
  }
}

// The file is moved, deleted or replaced by another recipe file once the
// export has written into it: after its first recipe, or after its last,
// just before the commit. The engine, whose journal is open by then, does
// not refuse the writes that follow; the export asks before it commits,
// undoes what it wrote, leaves whatever file now has the name as it is and
// says that the file changed place, naming it, in the program's language.
TEST_F(ArquivoMudadoTest, AFileThatChangesPlaceAfterTheFirstRecipeIsNotCommittedAndSaidSo) {
  const QString alvo = Caminho("alvo.rec");
  const QString movido = alvo + ".movido";
  const auto mudancas = MudancasDeLugar(alvo, movido);
  Grava(Programa(), "segunda", 43);
  for (const auto& [mudanca, muda] : mudancas) {
    for (const int passo : {1, 2}) {
      for (int idioma = 1; idioma <= 4; ++idioma) {
        SCOPED_TRACE(mudanca);
        SCOPED_TRACE(passo == 1 ? "after the first recipe" : "before the commit");
        SCOPED_TRACE(idioma);
        QFile::remove(movido);
        QFile::remove(Caminho("outro.rec"));
        AlvoENova();
        Grava(*Arquivo("outro.rec"), "de outro", 7);
        const auto antes = Linhas(alvo);
        QByteArray noNome;
        global->idioma = idioma;
        sink.messages.clear();
        const int esperaAnterior = ProgressoCopia::DefineEspera(0);
        const VigiaCaixa vigia(
            [&](QProgressDialog&, int vez) {
              if (vez > 0) return;
              muda();
              if (QFile::exists(alvo)) noNome = Conteudo(alvo);
            },
            passo);
        EXPECT_EQ(ExportaVarias({"nova", "segunda"}, "alvo.rec"), QDialog::Accepted);
        ProgressoCopia::DefineEspera(esperaAnterior);
        global->idioma = 1;
        EXPECT_EQ(vigia.vezes, 1);
        EXPECT_EQ(Mostrados().size(), 1) << "no plain success";
        const QStringList linhas = Mostrados().value(0).split('\n');
        EXPECT_EQ(linhas.mid(1).join('\n').toStdString(),
                  (alvo + '\n' + QString::fromUtf8(kMudou[idioma - 1]).arg(alvo)).toStdString());
        EXPECT_EQ(QFile::exists(alvo) ? Conteudo(alvo) : QByteArray(), noNome) << "the file at the name was written";
        if (QFile::exists(movido)) {
          EXPECT_TRUE(Linhas(movido) == antes) << "the moved file kept the recipes";
        }
        EXPECT_FALSE(QFile::exists(alvo + "-journal"));
      }
    }
  }
}

// The file is moved, deleted or replaced by another recipe file inside the
// export's commit (at its first sync), after the check before it: nothing
// could stop it there. Once the commit is done the export says, with the
// count, that the recipes may not be in the file of the name, and why, in
// the program's language; the file that now has the name is left as it is.
TEST_F(ArquivoMudadoTest, AFileThatChangesPlaceInsideTheCommitIsSaidSo) {
  const QString alvo = Caminho("alvo.rec");
  const QString movido = alvo + ".movido";
  const auto mudancas = MudancasDeLugar(alvo, movido);
  Grava(Programa(), "segunda", 43);
  for (const auto& [mudanca, muda] : mudancas) {
    for (int idioma = 1; idioma <= 4; ++idioma) {
      SCOPED_TRACE(mudanca);
      SCOPED_TRACE(idioma);
      QFile::remove(movido);
      QFile::remove(Caminho("outro.rec"));
      AlvoENova();
      Grava(*Arquivo("outro.rec"), "de outro", 7);
      const QByteArray doOutro = Conteudo(Caminho("outro.rec"));
      int mudou = 0;
      auto anterior = ConfinedVfs::SetSyncHook([&](const char* nome) {
        if (mudou > 0 || nome == nullptr || !QString::fromUtf8(nome).contains(QStringLiteral("alvo.rec"))) return;
        ++mudou;
        muda();
      });
      global->idioma = idioma;
      sink.messages.clear();
      EXPECT_EQ(ExportaVarias({"nova", "segunda"}, "alvo.rec"), QDialog::Accepted);
      global->idioma = 1;
      ConfinedVfs::SetSyncHook(std::move(anterior));
      EXPECT_EQ(mudou, 1);
      EXPECT_EQ(Mostrados().join("\n--\n").toStdString(),
                (QString::fromUtf8(kForaDoNome[idioma - 1]).arg(2).arg(2) + '\n' + alvo + '\n' +
                 QString::fromUtf8(kMudou[idioma - 1]).arg(alvo))
                    .toStdString());
      if (QFile::exists(movido)) {
        EXPECT_EQ(Cabecalhos(movido), (QStringList{"1:antiga:2", "2:segunda:2", "3:nova:2"}))
            << "the recipes went with the file";
      }
      if (QFile::exists(alvo)) {
        EXPECT_EQ(Conteudo(alvo), doOutro) << "the file at the name was written";
      }
      EXPECT_FALSE(QFile::exists(alvo + "-journal"));
    }
  }
}

// Runs `antes` once, as the first message shows, then records the message
// as the fixture's sink does.
class AoPrimeiroAviso : public platform::MessageSink {
 public:
  AoPrimeiroAviso(platform::RecordingMessageSink& registro, std::function<void()> antes)
      : registro(registro), antes(std::move(antes)) {
    platform::setMessageSink(this);
  }
  ~AoPrimeiroAviso() override { platform::setMessageSink(&registro); }
  AoPrimeiroAviso(const AoPrimeiroAviso&) = delete;
  AoPrimeiroAviso& operator=(const AoPrimeiroAviso&) = delete;
  platform::MessageButton show(const platform::Message& mensagem) override {
    if (antes) std::exchange(antes, {})();
    return registro.show(mensagem);
  }

 private:
  platform::RecordingMessageSink& registro;
  std::function<void()> antes;
};

// Whether a write-ahead log lies at `log` with anything past its header.
bool LogComQuadros(const QString& log) {
  constexpr qint64 kCabecalhoDoLog = 32;
  return QFileInfo(log).size() > kCabecalhoDoLog;
}

// A recipe file in write-ahead-log mode leaves its name once the export
// committed into it: inside the commit (at the log's sync), while the
// summary of an export cancelled after its first recipe shows, and once a
// whole export has ended. The export's commit is in the file itself by
// then (told, or in the moved file), and no log left at the name holds
// it: a fresh copy of the file as it was before the export, put at the
// name, lists and imports its own recipe only, and an unrelated file put
// there is read as it is, not called damaged. Past the commit the
// export's connection is closed before it says anything, and leaves
// nothing at the name.
TEST_F(ArquivoMudadoTest, AFileInLogModeThatLeavesItsNameKeepsNoLogOfTheExportAtTheName) {
  enum class Momento { NoCommit, NoResumo, AoFim };
  const struct {
    const char* nome;
    Momento momento;
    int exportadas;
  } momentos[] = {
      {"inside the commit", Momento::NoCommit, 2},
      {"while the summary of a cancelled export shows", Momento::NoResumo, 1},
      {"right after a whole export", Momento::AoFim, 2},
  };
  const QString alvo = Caminho("alvo.rec");
  const QString movido = alvo + ".movido";
  const QString base = Caminho("base.rec");
  const QString estranho = Caminho("estranho.rec");
  {
    auto dados = Arquivo("estranho.rec");
    for (int i = 0; i < 30; ++i) Grava(*dados, QStringLiteral("estranha %1").arg(i), i);
  }
  {
    RawDb outraPagina(estranho);
    outraPagina.Exec("pragma page_size = 1024");
    ASSERT_TRUE(outraPagina.Exec("vacuum"));
  }
  Grava(Programa(), "segunda", 43);
  const auto mudancas = MudancasDeLugar(alvo, movido);
  for (const auto& m : momentos) {
    for (const auto& [mudanca, muda] : mudancas) {
      SCOPED_TRACE(m.nome);
      SCOPED_TRACE(mudanca);
      for (const QString& resto : {movido, Caminho("outro.rec"), alvo + "-wal", alvo + "-shm"}) QFile::remove(resto);
      AlvoENova();
      RawDb(alvo).Exec("pragma journal_mode = wal");
      ASSERT_FALSE(QFile::exists(alvo + "-wal"));
      QFile::remove(base);
      ASSERT_TRUE(QFile::copy(alvo, base));
      Grava(*Arquivo("outro.rec"), "de outro", 7);
      const QByteArray doOutro = Conteudo(Caminho("outro.rec"));
      sink.messages.clear();

      int mudou = 0;
      const auto mudaUmaVez = [&] {
        if (mudou > 0) return;
        ++mudou;
        muda();
      };
      auto ganchoAnterior = ConfinedVfs::SetSyncHook([&](const char* nome) {
        if (m.momento == Momento::NoCommit && nome != nullptr && QString::fromUtf8(nome).contains(QStringLiteral("alvo.rec")))
          mudaUmaVez();
      });
      std::optional<CancelaProgresso> cancela;
      if (m.momento == Momento::NoResumo) cancela.emplace(1);
      std::optional<AoPrimeiroAviso> aoResumo;
      if (m.momento == Momento::NoResumo) aoResumo.emplace(sink, mudaUmaVez);
      const int esperaAnterior = ProgressoCopia::DefineEspera(0);
      auto aoMostrarAnterior = ProgressoCopia::DefineAoMostrar([&](QProgressDialog&) {
        if (m.momento == Momento::AoFim && frmExportar != nullptr)
          QObject::connect(frmExportar, &QDialog::finished, mudaUmaVez);
      });
      EXPECT_EQ(ExportaVarias({"nova", "segunda"}, "alvo.rec"), QDialog::Accepted);
      ProgressoCopia::DefineAoMostrar(std::move(aoMostrarAnterior));
      ProgressoCopia::DefineEspera(esperaAnterior);
      aoResumo.reset();
      cancela.reset();
      ConfinedVfs::SetSyncHook(std::move(ganchoAnterior));
      EXPECT_EQ(mudou, 1);

      if (QFile::exists(movido)) {
        EXPECT_EQ(Cabecalhos(movido).size(), 1 + m.exportadas) << "the recipes went with the file";
      }
      if (QFile::exists(alvo)) {
        EXPECT_EQ(Conteudo(alvo), doOutro) << "the file at the name was written";
      }
      EXPECT_FALSE(LogComQuadros(alvo + "-wal")) << "a log of the export was left at the name";
      if (m.momento != Momento::NoCommit) {
        EXPECT_FALSE(QFile::exists(alvo + "-wal")) << "the export's connection was open";
        EXPECT_FALSE(QFile::exists(alvo + "-shm")) << "the export's connection was open";
      }

      QFile::remove(alvo);
      ASSERT_TRUE(QFile::copy(base, alvo));
      sink.messages.clear();
      {
        auto d = Importar("alvo.rec", "antiga");
        EXPECT_EQ(d->cdsDados2->Quantidade(), 1) << "the copy lists what it does not hold";
        QTest::mouseClick(d->btnImportar, Qt::LeftButton);
        EXPECT_EQ(d->result(), TfrmImportar::kImportado) << Mostrados().join('\n').toStdString();
      }
      EXPECT_EQ(Setpoint(Programa(), "antiga"), 1);
      EXPECT_TRUE(Programa().ApagaReceita(Programa().GetIdPorNome("antiga")));

      QFile::remove(alvo);
      ASSERT_TRUE(QFile::copy(estranho, alvo));
      sink.messages.clear();
      {
        auto d = Importar("alvo.rec", "estranha 0");
        EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
        EXPECT_EQ(d->cdsDados2->Quantidade(), 30);
      }
    }
  }
}

// Another program commits to the file in the middle of the import, once its
// first recipe was read: every recipe is taken from one version of the file.
// A writer of a file with a rollback journal waits for the read to end, which
// takes the file as it was when the read began. A file in write-ahead-log
// mode with nothing beside it is read without a lock: the writer's log
// appears beside it, so the read proves nothing and is done again, on the
// version that the commit left.
TEST_F(ArquivoMudadoTest, AnImportTakesOneVersionOfTheFileWhateverAnotherProgramCommitsMeanwhile) {
  constexpr int kReceitas = 6;
  for (const QString& modo : {QStringLiteral("delete"), QStringLiteral("wal")}) {
    SCOPED_TRACE(modo.toStdString());
    const QString arquivo = Caminho(modo + ".rec");
    {
      auto dados = Arquivo(modo + ".rec");
      for (int i = 0; i < kReceitas; ++i) Grava(*dados, modo + QString::number(i), i);
    }
    ASSERT_TRUE(RawDb(arquivo).Exec("pragma journal_mode = " + modo));
    sqlite3* outro = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(arquivo).constData(), &outro), SQLITE_OK);
    auto d = std::make_unique<TfrmImportar>();
    d->SetArquivo(arquivo);
    d->show();
    d->setResult(-1);
    ASSERT_EQ(d->cdsDados2->Quantidade(), kReceitas);
    for (int linha = 0; linha < kReceitas; ++linha) d->cdsDados2->SetCheck(linha, true);
    int vezes = 0;
    int commit = -1;
    const int esperaAnterior = ProgressoCopia::DefineEspera(0);
    auto aoMostrarAnterior = ProgressoCopia::DefineAoMostrar([&](QProgressDialog&) {
      ++vezes;
      EXPECT_EQ(sqlite3_exec(outro, "begin immediate; update receitas_qm101plus set setpoint = setpoint + 100",
                             nullptr, nullptr, nullptr),
                SQLITE_OK);
      commit = sqlite3_exec(outro, "commit", nullptr, nullptr, nullptr);
    });
    QTest::mouseClick(d->btnImportar, Qt::LeftButton);
    ProgressoCopia::DefineAoMostrar(std::move(aoMostrarAnterior));
    ProgressoCopia::DefineEspera(esperaAnterior);
    EXPECT_EQ(vezes, 1);
    EXPECT_EQ(d->result(), TfrmImportar::kImportado) << Mostrados().join('\n').toStdString();
    EXPECT_EQ(commit, modo == "wal" ? SQLITE_OK : SQLITE_BUSY);
    if (commit != SQLITE_OK) {
      EXPECT_EQ(sqlite3_exec(outro, "commit", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    sqlite3_close(outro);
    d.reset();
    const int lida = modo == "wal" ? 100 : 0;
    for (int i = 0; i < kReceitas; ++i) EXPECT_EQ(Setpoint(Programa(), modo + QString::number(i)), i + lida) << i;
    EXPECT_EQ(RawDb(arquivo).Value("select sum(setpoint) as c from receitas_qm101plus"),
              QString::number(kReceitas * (kReceitas - 1) / 2 + 100 * kReceitas))
        << "the other program's commit is in the file";
  }
}

// The file is cut short, or rewritten in place by another program, after
// the import listed it: the import names the file and says what became of
// it, in the program's language, and writes nothing.
TEST_F(ArquivoMudadoTest, AFileCutShortOrRewrittenDuringTheImportIsNamedWithWhatBecameOfIt) {
  const char* const curto[] = {
      "Não foi possível ler o arquivo \"%1\": ele ficou mais curto desde que foi aberto; outro programa o cortou "
      "ou o está copiando.",
      "Could not read the file \"%1\": it has become shorter since it was opened; another program cut it short "
      "or is copying it.",
      "No se pudo leer el archivo \"%1\": se volvió más corto desde que fue abierto; otro programa lo cortó o lo "
      "está copiando.",
      "Impossible de lire le fichier \"%1\" : il est devenu plus court depuis son ouverture ; un autre programme "
      "l'a tronqué ou est en train de le copier.",
  };
  const char* const regravado[] = {
      "Não foi possível ler o arquivo \"%1\": outro programa o regravou ou o trocou por outro arquivo desde que "
      "foi aberto.",
      "Could not read the file \"%1\": another program rewrote it or replaced it with another file since it was "
      "opened.",
      "No se pudo leer el archivo \"%1\": otro programa lo reescribió o lo reemplazó por otro archivo desde que "
      "fue abierto.",
      "Impossible de lire le fichier \"%1\" : un autre programme l'a réécrit ou remplacé par un autre fichier "
      "depuis son ouverture.",
  };
  {
    RawDb outro(Caminho("outro.db"));
    ASSERT_TRUE(outro.Exec("create table notas (a integer)"));
  }
  const QString arquivo = Caminho("arquivo.rec");
  const struct {
    const char* nome;
    std::function<void()> muda;
    const char* const* textos;
  } mudancas[] = {
      {"cut short", [&] { ASSERT_TRUE(QFile::resize(arquivo, 8192)); }, curto},
      {"rewritten as another program's database",
       [&] {
         QFile f(arquivo);
         ASSERT_TRUE(f.open(QIODevice::ReadWrite));
         ASSERT_EQ(f.write(Conteudo(Caminho("outro.db"))), QFileInfo(Caminho("outro.db")).size());
       },
       regravado},
      {"overwritten with what is no database",
       [&] {
         QFile f(arquivo);
         ASSERT_TRUE(f.open(QIODevice::ReadWrite));
         ASSERT_TRUE(f.write(QByteArray(f.size(), 'x')) > 0);
       },
       regravado},
  };
  for (const auto& m : mudancas) {
    for (int idioma = 1; idioma <= 4; ++idioma) {
      SCOPED_TRACE(m.nome);
      SCOPED_TRACE(idioma);
      {
        QFile::remove(arquivo);
        auto dados = Arquivo("arquivo.rec");
        for (int i = 0; i < 40; ++i) Grava(*dados, QStringLiteral("r%1").arg(i), i);
      }
      global->idioma = idioma;
      auto d = Importar("arquivo.rec", "r39");
      m.muda();
      sink.messages.clear();
      QTest::mouseClick(d->btnImportar, Qt::LeftButton);
      global->idioma = 1;
      EXPECT_EQ(d->result(), -1);
      const QString esperado = QString::fromUtf8(m.textos[idioma - 1]).arg(arquivo);
      EXPECT_TRUE(Mostrados().contains(esperado))
          << Mostrados().join("\n--\n").toStdString() << "\n-- expected --\n" << esperado.toStdString();
      EXPECT_TRUE(Cabecalhos(CaminhoPrograma()).isEmpty());
    }
  }
}

// The file's recipe of the name leaves the file while the name question
// waits (here through the export's own connection, since the export holds
// the file against any other writer): the overwrite finds no recipe of the
// name, and the export says so, naming it, in the program's language.
TEST_F(ArquivoMudadoTest, AnOverwriteWhoseRecipeLeftTheFileSaysSo) {
  const char* const semReceita[] = {
      "Nenhuma receita do banco de dados se chama \"nova\".",
      "No preset of the database is named \"nova\".",
      "Ninguna receta de la base de datos se llama \"nova\".",
      "Aucune recette de la base de données ne s'appelle \"nova\".",
  };
  for (int idioma = 1; idioma <= 4; ++idioma) {
    SCOPED_TRACE(idioma);
    AlvoENova();
    Grava(*Arquivo("alvo.rec"), "nova", 7);
    global->idioma = idioma;
    sink.messages.clear();
    respostas.push_back([](QDialog& d) {
      ClManipulaDadosRec& alvo = *frmExportar->GetDados();
      EXPECT_TRUE(alvo.ApagaReceita(alvo.GetIdPorNome("nova")));
      QTest::mouseClick(static_cast<TfrmSobreRenomear&>(d).btSobrescrever, Qt::LeftButton);
      return d.result();
    });
    EXPECT_EQ(Exporta("nova", "alvo.rec", [] {}), QDialog::Accepted);
    global->idioma = 1;
    ASSERT_EQ(Mostrados().size(), 1) << Mostrados().join('\n').toStdString();
    EXPECT_EQ(Mostrados()[0].section('\n', 2).toStdString(), semReceita[idioma - 1]);
    EXPECT_EQ(Cabecalhos(Caminho("alvo.rec")), (QStringList{"1:antiga:2", "2:nova:2"}));
  }
}

// What the export says of recipes that lie only in the file's log while
// another program reads it, in each language: %1 the file, %2 the log. No
// word promises that the other program's close puts them into the file: a
// program that may only read leaves the log as it is.
const char* const kNoLog[] = {
    "Outro programa está lendo o arquivo \"%1\". As receitas exportadas estão no arquivo de log \"%2\", ao lado "
    "dele, e não no arquivo sozinho: não mova, copie nem apague o arquivo sem o log. Quando esse programa tiver "
    "fechado o arquivo, exporte de novo para ele: ao fim da exportação, o programa passa as receitas do log para o "
    "arquivo e apaga o log.",
    "Another program is reading the file \"%1\". The exported presets are in the log file \"%2\" beside it, not in "
    "the file alone: do not move, copy or delete the file without the log. Once that program has closed the file, "
    "export into it again: at the end of the export, the program moves the presets from the log into the file and "
    "deletes the log.",
    "Otro programa está leyendo el archivo \"%1\". Las recetas exportadas están en el archivo de registro \"%2\", "
    "junto a él, y no en el archivo solo: no mueva, copie ni borre el archivo sin el registro. Cuando ese programa "
    "haya cerrado el archivo, exporte de nuevo a él: al final de la exportación, el programa pasa las recetas del "
    "registro al archivo y borra el registro.",
    "Un autre programme lit le fichier \"%1\". Les recettes exportées sont dans le fichier journal \"%2\", à côté "
    "de lui, et non dans le fichier seul : ne déplacez, ne copiez ni ne supprimez le fichier sans le journal. Quand "
    "ce programme aura fermé le fichier, exportez de nouveau vers lui : à la fin de l'exportation, le programme "
    "passe les recettes du journal dans le fichier et supprime le journal.",
};

// The same where the disk lacks the room the file would grow by.
const char* const kDiscoCheioNoLog[] = {
    "O disco do arquivo \"%1\" está cheio. As receitas exportadas estão no arquivo de log \"%2\", ao lado dele, e "
    "não no arquivo sozinho: não mova, copie nem apague o arquivo sem o log. Depois de liberar espaço nesse disco, "
    "exporte de novo para o arquivo: ao fim da exportação, o programa passa as receitas do log para o arquivo e "
    "apaga o log.",
    "The disk of the file \"%1\" is full. The exported presets are in the log file \"%2\" beside it, not in the file "
    "alone: do not move, copy or delete the file without the log. Once room has been made on that disk, export "
    "into the file again: at the end of the export, the program moves the presets from the log into the file and "
    "deletes the log.",
    "El disco del archivo \"%1\" está lleno. Las recetas exportadas están en el archivo de registro \"%2\", junto a "
    "él, y no en el archivo solo: no mueva, copie ni borre el archivo sin el registro. Después de liberar espacio "
    "en ese disco, exporte de nuevo al archivo: al final de la exportación, el programa pasa las recetas del "
    "registro al archivo y borra el registro.",
    "Le disque du fichier \"%1\" est plein. Les recettes exportées sont dans le fichier journal \"%2\", à côté de "
    "lui, et non dans le fichier seul : ne déplacez, ne copiez ni ne supprimez le fichier sans le journal. Après "
    "avoir libéré de la place sur ce disque, exportez de nouveau vers le fichier : à la fin de l'exportation, le "
    "programme passe les recettes du journal dans le fichier et supprime le journal.",
};

// A whole export, and one whose progress box is cancelled after its first
// recipe: how many recipes the commit holds.
const struct {
  const char* nome;
  bool parcial;
  int exportadas;
} kExportacoesLidas[] = {{"whole", false, 2}, {"cancelled after its first recipe", true, 1}};

// Another program holds a read transaction on a recipe file in
// write-ahead-log mode from before the export: the checkpoint after the
// export's commit cannot copy the commit into the file while that read
// lasts.
class OutroLeitorTest : public ArquivoMudadoTest {
 protected:
  // alvo.rec in write-ahead-log mode with nothing beside it, holding
  // "antiga"; the program's "nova" and "segunda" to export into it.
  QString Prepara() {
    const QString alvo = Caminho("alvo.rec");
    for (const QString& resto : {alvo + "-wal", alvo + "-shm", alvo + ".movido"}) QFile::remove(resto);
    AlvoENova();
    if (Programa().GetIdPorNome("segunda") <= 0) Grava(Programa(), "segunda", 43);
    EXPECT_TRUE(RawDb(alvo).Exec("pragma journal_mode = wal"));
    EXPECT_FALSE(QFile::exists(alvo + "-wal"));
    sink.messages.clear();
    return alvo;
  }

  // Exports both recipes into alvo.rec, the progress box cancelled after
  // the first where `parcial`; answers the dialog's result.
  int ExportaAmbas(bool parcial, const QString& arquivo = QStringLiteral("alvo.rec")) {
    const int esperaAnterior = ProgressoCopia::DefineEspera(0);
    std::optional<VigiaCaixa> cancela;
    if (parcial) cancela.emplace([](QProgressDialog& caixa, int vez) {
      if (vez == 0) caixa.cancel();
    }, 1);
    const int resultado = ExportaVarias({"nova", "segunda"}, arquivo);
    cancela.reset();
    ProgressoCopia::DefineEspera(esperaAnterior);
    return resultado;
  }

  // The headers of a copy of the file alone, as one who takes the file
  // away without its log has them.
  QStringList CabecalhosDaCopia(const QString& arquivo) {
    const QString copia = Caminho("copia.rec");
    for (const QString& nome : {copia, copia + "-wal", copia + "-shm"}) QFile::remove(nome);
    EXPECT_TRUE(QFile::copy(arquivo, copia));
    return Cabecalhos(copia);
  }
};

// The other program ends its read at the first pause of the wait: the
// checkpoint is tried again and copies the commit into the file, whose
// copy alone then holds the recipes, and no log holds anything.
TEST_F(OutroLeitorTest, AReadThatEndsWithinTheWaitLetsTheCommitIntoTheFile) {
  for (const auto& exportacao : kExportacoesLidas) {
    SCOPED_TRACE(exportacao.nome);
    const QString alvo = Prepara();
    recipedb::test::LeitorAlheio leitor(alvo);
    ASSERT_TRUE(leitor.Lendo());
    int pausas = 0;
    fakeClock.onSleep = [&](std::int64_t) {
      if (pausas++ == 0) {
        EXPECT_TRUE(LogComQuadros(alvo + "-wal")) << "the wait came before the commit";
        EXPECT_TRUE(leitor.Solta());
      }
    };
    EXPECT_EQ(ExportaAmbas(exportacao.parcial), QDialog::Accepted);
    fakeClock.onSleep = nullptr;
    EXPECT_EQ(pausas, 1);
    EXPECT_EQ(CabecalhosDaCopia(alvo).size(), 1 + exportacao.exportadas);
    EXPECT_EQ(QFileInfo(alvo + "-wal").size(), 0) << "the log holds the commit";
    if (!exportacao.parcial) {
      EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
    }
    EXPECT_TRUE(leitor.Fecha());
  }
}

// The other program reads on past the wait, and the file is moved while
// the summary shows: the summary has said, in the program's language, that
// the recipes lie in the log beside the file, naming it, until the other
// program closes the file. A whole export says only that, as a warning.
TEST_F(OutroLeitorTest, AReadBeyondTheWaitIsSaidWithTheLogThatHoldsTheRecipes) {
  for (const auto& exportacao : kExportacoesLidas) {
    for (int idioma = 1; idioma <= 4; ++idioma) {
      SCOPED_TRACE(exportacao.nome);
      SCOPED_TRACE(idioma);
      const QString alvo = Prepara();
      const QString movido = alvo + ".movido";
      recipedb::test::LeitorAlheio leitor(alvo);
      ASSERT_TRUE(leitor.Lendo());
      global->idioma = static_cast<std::uint8_t>(idioma);
      int movidos = 0;
      std::optional<AoPrimeiroAviso> aoResumo;
      aoResumo.emplace(sink, [&] {
        ++movidos;
        EXPECT_EQ(::rename(QFile::encodeName(alvo), QFile::encodeName(movido)), 0);
      });
      EXPECT_EQ(ExportaAmbas(exportacao.parcial), QDialog::Accepted);
      aoResumo.reset();
      global->idioma = 1;
      EXPECT_EQ(movidos, 1);
      EXPECT_EQ(CabecalhosDaCopia(movido).size(), 1u) << "the commit was in the file after all";
      const QString palavras = QString::fromUtf8(kNoLog[idioma - 1]).arg(alvo, alvo + "-wal");
      ASSERT_EQ(Mostrados().size(), 1) << Mostrados().join("\n--\n").toStdString();
      if (exportacao.parcial) {
        EXPECT_TRUE(Mostrados()[0].endsWith('\n' + palavras)) << Mostrados()[0].toStdString();
      } else {
        EXPECT_EQ(Mostrados()[0].toStdString(), palavras.toStdString());
        EXPECT_EQ(sink.messages[0].kind, platform::MessageKind::Warning);
      }
      EXPECT_TRUE(leitor.Fecha());
    }
  }
}

// The progress box that shows, if any.
QProgressDialog* CaixaVisivel() {
  for (QWidget* janela : QApplication::topLevelWidgets()) {
    auto* caixa = qobject_cast<QProgressDialog*>(janela);
    if (caixa != nullptr && caixa->isVisible()) return caixa;
  }
  return nullptr;
}

// A Cancel on the box while the export waits for another program's read to
// let its checkpoint through ends the wait at once: no pause follows, the
// box goes, and the summary says that the export was cancelled with every
// recipe in the log beside the file.
TEST_F(OutroLeitorTest, ACancelOfTheCheckpointsWaitEndsItAtOnceAndTheSummarySaysWhatWasDone) {
  const QString alvo = Prepara();
  recipedb::test::LeitorAlheio leitor(alvo);
  ASSERT_TRUE(leitor.Lendo());
  int pausas = 0;
  int depoisDoCancel = 0;
  bool cancelada = false;
  fakeClock.onSleep = [&](std::int64_t) {
    ++pausas;
    if (cancelada) {
      ++depoisDoCancel;
      return;
    }
    QProgressDialog* caixa = CaixaVisivel();
    ASSERT_NE(caixa, nullptr) << "the wait shows no box";
    EXPECT_TRUE(LogComQuadros(alvo + "-wal")) << "the wait came before the commit";
    caixa->cancel();
    cancelada = true;
  };
  EXPECT_EQ(ExportaAmbas(false), QDialog::Accepted);
  fakeClock.onSleep = nullptr;
  EXPECT_TRUE(cancelada);
  EXPECT_EQ(depoisDoCancel, 0) << "the wait went on after the Cancel: " << pausas << " pauses";
  EXPECT_EQ(CaixaVisivel(), nullptr);
  EXPECT_EQ(Mostrados(), QStringList{"Exportação cancelada: 2 de 2 receitas foram exportadas para o arquivo\n" + alvo +
                                     '\n' + QString::fromUtf8(kNoLog[0]).arg(alvo, alvo + "-wal")});
  EXPECT_TRUE(leitor.Fecha());
}

// Another program that may only read the file holds it past the wait, then
// closes it: its close leaves the commit in the log, as the words never
// promised otherwise, and the way they give (an export into the file
// again) puts every recipe into the file alone and leaves no log.
TEST_F(OutroLeitorTest, AReaderThatMayOnlyReadLeavesTheLogAndTheWayTheWordsGivePutsItIntoTheFile) {
  const QString alvo = Prepara();
  {
    recipedb::test::LeitorAlheio leitor(alvo, true);
    ASSERT_TRUE(leitor.Lendo());
    EXPECT_EQ(ExportaAmbas(false), QDialog::Accepted);
    EXPECT_EQ(Mostrados().join("\n--\n").toStdString(),
              QString::fromUtf8(kNoLog[0]).arg(alvo, alvo + "-wal").toStdString());
    EXPECT_TRUE(leitor.Fecha());
  }
  EXPECT_EQ(CabecalhosDaCopia(alvo).size(), 1) << "the reader's close put the log into the file";
  EXPECT_TRUE(LogComQuadros(alvo + "-wal"));
  sink.messages.clear();
  Grava(Programa(), "terceira", 44);
  EXPECT_EQ(ExportaUma("terceira", "alvo.rec"), QDialog::Accepted);
  EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
  EXPECT_EQ(CabecalhosDaCopia(alvo).size(), 4);
  EXPECT_FALSE(QFile::exists(alvo + "-wal"));
}

// The engine's quick check of the file alone, as its first row says it.
std::string VerificacaoRapida(const QString& caminho) {
  sqlite3* db = nullptr;
  sqlite3_stmt* verifica = nullptr;
  std::string achado = "(no answer)";
  if (sqlite3_open_v2(QFile::encodeName(caminho).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "pragma quick_check", -1, &verifica, nullptr) == SQLITE_OK &&
      sqlite3_step(verifica) == SQLITE_ROW)
    achado = reinterpret_cast<const char*>(sqlite3_column_text(verifica, 0));
  else if (db != nullptr)
    achado = sqlite3_errmsg(db);
  sqlite3_finalize(verifica);
  sqlite3_close(db);
  return achado;
}

// The disk fills between the export's commit and its checkpoint: the
// commit fits into the log, the pages the file would grow by do not. The
// checkpoint is not begun: the file alone is whole as before the export,
// the words name the full disk and the log (and no other program), and
// once room is made the way they give puts the recipes into the file and
// leaves no log. The room each takes is measured on a copy beside a reader
// that keeps the checkpoint from the log (its close puts it in). The
// recipes are many, so that the file grows by pages.
TEST_F(OutroLeitorTest, AFullDiskBetweenTheCommitAndTheCheckpointLeavesTheFileWholeAndIsSaid) {
  constexpr int kLote = 300;
  const QString modelo = Prepara();
  QStringList lote;
  for (int i = 0; i < kLote; ++i) {
    lote << QStringLiteral("lote.%1").arg(i);
    Grava(Programa(), lote.back(), i);
  }
  const QString pasta = Caminho("disco");
  DiscoPequeno disco(pasta, static_cast<int>(QFileInfo(modelo).size() / 1024) + 4096);
  if (!disco.Montado()) GTEST_SKIP() << "no file system can be mounted here";
  const QString alvo = pasta + "/alvo.rec";
  const auto copiaOModelo = [&] {
    for (const QString& nome : {alvo, alvo + "-wal", alvo + "-shm"}) QFile::remove(nome);
    return QFile::copy(modelo, alvo);
  };
  const auto exporta = [&](const QStringList& nomes) {
    const int esperaAnterior = ProgressoCopia::DefineEspera(0);
    const int resultado = ExportaVarias(nomes, QStringLiteral("disco/alvo.rec"));
    ProgressoCopia::DefineEspera(esperaAnterior);
    return resultado;
  };
  ASSERT_TRUE(copiaOModelo());
  qint64 commit = 0;
  qint64 crescimento = 0;
  {
    const qint64 livres = disco.Livres();
    recipedb::test::LeitorAlheio leitor(alvo);
    ASSERT_TRUE(leitor.Lendo());
    EXPECT_EQ(exporta(lote), QDialog::Accepted);
    commit = livres - disco.Livres();
    const qint64 antes = QFileInfo(alvo).size();
    EXPECT_TRUE(leitor.Fecha());
    crescimento = QFileInfo(alvo).size() - antes;
  }
  ASSERT_GE(crescimento, 4 * 4096);
  ASSERT_TRUE(copiaOModelo());
  disco.DeixaLivres(commit + crescimento / 2);
  sink.messages.clear();
  EXPECT_EQ(exporta(lote), QDialog::Accepted);
  EXPECT_EQ(CabecalhosDaCopia(alvo).size(), 1);
  const QString copia = Caminho("copia.rec");
  EXPECT_EQ(VerificacaoRapida(copia), "ok");
  EXPECT_EQ(Mostrados().join("\n--\n").toStdString(),
            QString::fromUtf8(kDiscoCheioNoLog[0]).arg(alvo, alvo + "-wal").toStdString());
  disco.Esvazia();
  sink.messages.clear();
  EXPECT_EQ(exporta({"nova"}), QDialog::Accepted);
  EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
  EXPECT_EQ(CabecalhosDaCopia(alvo).size(), 2 + kLote);
  EXPECT_EQ(VerificacaoRapida(copia), "ok");
  EXPECT_FALSE(QFile::exists(alvo + "-wal"));
}

}  // namespace
}  // namespace exchange::test
