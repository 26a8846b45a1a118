// A recipe file from elsewhere opened as it is: what of the file's own a read
// or a write would run is refused or bounded, and a file that a bound stops
// is said to be at fault.
#include <QFile>

#include "tests/recipedb/RecipeDbFixture.h"

namespace recipedb::test {
namespace {

const QString kAlemDosLimites = QStringLiteral(
    "O arquivo está danificado ou não é um arquivo de receitas: "
    "o seu conteúdo excede os limites de um arquivo de receitas.");

struct Caso {
  const char* nome;
  std::vector<const char*> comandos;
  // What the refusal or the failure says; nullptr when the file opens.
  const char* mensagem;
};

class ArquivoAlheioTest : public RecipeDbTest {
 protected:
  // A recipe file with the recipe "um", then `comandos` run on it from
  // outside; its name.
  QString Arquivo(const std::vector<const char*>& comandos) {
    const QString nome = QStringLiteral("alheio%1.rec").arg(++arquivos_);
    {
      auto db = Abre(nome);
      DadosRec_qm101plus rec{};
      rec.setpoint = 12;
      EXPECT_TRUE(db->Salva_qm101plus(QStringLiteral("um"), 1, rec)) << db->GetErroDetalhe().toStdString();
    }
    RawDb raw(Caminho(nome));
    for (const char* comando : comandos) {
      EXPECT_TRUE(raw.Exec(QString::fromUtf8(comando))) << comando << "\n"
                                                        << raw.Query().GetLastErrorDetail().toStdString();
    }
    return nome;
  }

  std::unique_ptr<ClManipulaDadosRec> Alheio(const QString& nome, const QString& motor = {}) {
    return std::make_unique<ClManipulaDadosRec>(Pasta(), nome, motor);
  }

  int arquivos_ = 0;
};

// A computed column would run an expression of the file's own at each read
// of a recipe: one that calls instr() on two long texts costs seconds a read.
TEST_F(ArquivoAlheioTest, AComputedColumnOfATableTheLoadsReadIsRefusedAtOpen) {
  const Caso casos[] = {
      {"the header's version computed by instr() over two long texts",
       {"pragma writable_schema=1",
        "update sqlite_master set sql='CREATE TABLE receitas (id smallint not null, nome varchar(200) not "
        "null, modelo smallint not null, tipo smallint, versao smallint as (case when modelo=71 then 3 end "
        "+ 0*instr(hex(zeroblob(499999)), hex(zeroblob(249999))||''1'')), constraint receitas_pk primary "
        "key (id))' where name='receitas'"},
       "A coluna versao da tabela receitas é calculada: um arquivo de receitas guarda só valores."},
      {"a computed column added to a recipe table",
       {"alter table receitas_qm101plus add column dobro as (setpoint * 2)"},
       "A coluna dobro da tabela receitas_qm101plus é calculada: um arquivo de receitas guarda só valores."},
      {"a computed column of a table the loads never read",
       {"create table notas (a integer, b as (a + 1))"},
       "A coluna b da tabela notas é calculada: um arquivo de receitas guarda só valores."},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    auto db = Alheio(Arquivo(caso.comandos));
    EXPECT_EQ(db->AbreExistente(), caso.mensagem == nullptr) << db->GetErro().toStdString();
    if (caso.mensagem) {
      EXPECT_EQ(db->GetErro(), QString::fromUtf8(caso.mensagem));
      EXPECT_FALSE(db->Aberto());
    } else {
      EXPECT_EQ(db->GetIdPorNome(QStringLiteral("um")), 1);
    }
  }
}

// A trigger of the file would run when a recipe is written into it, as an
// export into an existing file does: one that calls costly functions, or
// that drops or changes the recipe, is refused when the file is opened, and
// the file keeps every byte.
TEST_F(ArquivoAlheioTest, ATriggerOfTheFilesOwnIsRefusedAtOpenAndNeverRuns) {
  const char* const gatilhos[] = {
      "create trigger caro before insert on receitas_qm101plus begin "
      "select instr(hex(zeroblob(40000)), hex(zeroblob(20000)) || '1'); end",
      "create trigger ignora before insert on receitas begin select raise(ignore); end",
      "create trigger zera after insert on receitas_qm101plus begin "
      "update receitas_qm101plus set setpoint = 0 where id = new.id; end",
      "create trigger apaga after delete on receitas begin delete from receitas; end",
  };
  for (const char* gatilho : gatilhos) {
    SCOPED_TRACE(gatilho);
    const QString nome = Arquivo({gatilho});
    QFile arquivo(Caminho(nome));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray antes = arquivo.readAll();
    arquivo.close();
    auto db = Alheio(nome);
    EXPECT_FALSE(db->AbreExistente());
    const QString nomeGatilho = QString::fromLatin1(gatilho).section(QLatin1Char(' '), 2, 2);
    EXPECT_EQ(db->GetErro(), QStringLiteral("O gatilho %1 não é do esquema de receitas.").arg(nomeGatilho));
    EXPECT_FALSE(db->Aberto());
    db->CalaErros(true);
    EXPECT_FALSE(db->Salva_qm101plus(QStringLiteral("dois"), 1, DadosRec_qm101plus{}));
    db.reset();
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), antes);
  }
}

// A stored value longer than any a recipe holds ends the listing, and the
// file is blamed.
TEST_F(ArquivoAlheioTest, AStoredValueBeyondTheBoundEndsTheListingAndBlamesTheFile) {
  auto db = Alheio(Arquivo({"insert into receitas (id, nome, modelo) values (2, hex(zeroblob(50000)), 2)"}));
  ASSERT_TRUE(db->AbreExistente()) << db->GetErro().toStdString();
  Receita receita;
  if (db->AbreListaReceitas()) {
    while (db->ProximaReceita(receita)) {
    }
  }
  EXPECT_EQ(db->GetErro(), kAlemDosLimites);
  EXPECT_TRUE(global->PendingDetail().contains(QStringLiteral("too big")))
      << global->PendingDetail().toStdString();
  EXPECT_TRUE(Mostrados().contains(kAlemDosLimites)) << Mostrados().join('\n').toStdString();
}

// The catalogue's statements tell the views and virtual tables apart, also
// one whose statement hides what it is behind a comment, on an engine older
// than "pragma table_list" too.
TEST_F(ArquivoAlheioTest, OnAnEngineWithoutTheTableListTheCatalogueRefusesViewsAndVirtualTables) {
  const QString motor = QStringLiteral("libnexilo_engine_without_table_list.so");
  {
    TvqSqliteServer server({}, motor);
    ASSERT_TRUE(server.Connect(Caminho(QStringLiteral("vazio.db"))));
    TvqSqliteQuery q(&server);
    ASSERT_TRUE(q.Exec(QStringLiteral("pragma table_list")));
    EXPECT_TRUE(q.Eof()) << "the engine answers the pragma";
  }
  const Caso casos[] = {
      {"the header table as a view",
       {"alter table receitas rename to antiga", "create view receitas as select * from antiga"},
       "receitas não é uma tabela (view)"},
      {"a recipe table as a virtual table",
       {"drop table receitas_qm101plus", "create virtual table receitas_qm101plus using fts4(setpoint)"},
       "receitas_qm101plus não é uma tabela (virtual)"},
      {"a virtual table declared behind a comment, with pages",
       {"drop table receitas_qm101plus", "create virtual table receitas_qm101plus using fts4(setpoint)",
        "pragma writable_schema=1",
        "update sqlite_master set sql = 'create /* table */ virtual table receitas_qm101plus using "
        "fts4(setpoint)', rootpage = 2 where name = 'receitas_qm101plus'"},
       "receitas_qm101plus não é uma tabela (virtual)"},
      {"a view that the loads never read", {"create view outra as select 1"}, "outra não é uma tabela (view)"},
      {"a virtual table that the loads never read",
       {"create virtual table busca using fts4(texto)"},
       "busca não é uma tabela (virtual)"},
      {"the file as the program writes it", {}, nullptr},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    auto db = Alheio(Arquivo(caso.comandos), motor);
    EXPECT_EQ(db->AbreExistente(), caso.mensagem == nullptr) << db->GetErro().toStdString();
    if (caso.mensagem) {
      EXPECT_EQ(db->GetErro(), QString::fromUtf8(caso.mensagem));
    } else {
      DadosRec_qm101plus lido{};
      ASSERT_TRUE(db->Carrega_qm101plus(db->GetIdPorNome(QStringLiteral("um")), lido));
      EXPECT_EQ(lido.setpoint, 12);
    }
  }
}

}  // namespace
}  // namespace recipedb::test
