// A name or a recipe is looked up where its rows lie, read once per version of
// the file: every answer is still the one the engine's own condition gives,
// whatever the header table's column compares like, whatever another
// connection changed meanwhile, and with the recipes this object writes
// during a copy, steps undone and overwrites included.
#include <functional>

#include "tests/recipedb/RecipeDbFixture.h"

namespace recipedb::test {
namespace {

DadosRec_qm101plus Valores(int setpoint) {
  DadosRec_qm101plus rec;
  rec.setpoint = static_cast<std::int16_t>(setpoint);
  return rec;
}

class LugaresDasLinhasTest : public RecipeDbTest {
 protected:
  // The recipe `id` loads with `setpoint`, or (setpoint < 0) is not found.
  void ConfereCarga(ClManipulaDadosRec& dados, int id, int setpoint) {
    SCOPED_TRACE(testing::Message() << "id " << id);
    DadosRec_qm101plus lido;
    const bool carregou = dados.Carrega_qm101plus(id, lido);
    if (setpoint < 0) {
      EXPECT_FALSE(carregou);
      EXPECT_TRUE(dados.NaoEncontrada());
      return;
    }
    ASSERT_TRUE(carregou) << dados.GetErro().toStdString();
    EXPECT_EQ(lido.setpoint, setpoint);
  }
};

// How the header table's name column is declared (the program's own
// database keeps whatever its schema is), the stored value as SQL, the name
// looked up.
struct CasoDeNome {
  const char* declaracao;
  const char* guardado;
  const char* procurado;
};

const CasoDeNome kCasosDeNome[] = {
    {"varchar(200)", "'igual'", "igual"},
    {"varchar(200)", "'igual'", "IGUAL"},
    {"varchar(200)", "'igual'", "igual "},
    {"varchar(200)", "'igual '", "igual"},
    {"varchar(200) collate nocase", "'igual'", "IGUAL"},
    {"varchar(200) collate nocase", "'Câmara'", "CÂMARA"},
    {"varchar(200) collate rtrim", "'igual'", "igual  "},
    {"varchar(200) collate rtrim", "'igual  '", "igual"},
    {"varchar(200) collate rtrim", "' igual'", "igual"},
    {"numeric", "12", "12"},
    {"numeric", "12", "012"},
    {"", "12", "12"},
    {"varchar(200)", "x'6162'", "ab"},
};

// The engine's own condition on the stored row is the oracle: found by the
// object exactly where a select of the name finds it, once the object has
// read where the names lie.
TEST_F(LugaresDasLinhasTest, NamesCompareAsTheColumnCompares) {
  int i = 0;
  for (const CasoDeNome& caso : kCasosDeNome) {
    SCOPED_TRACE(testing::Message() << caso.declaracao << " / " << caso.guardado << " / '" << caso.procurado
                                    << "'");
    const QString nome = QStringLiteral("nomes%1.cfg").arg(++i);
    const QString procurado = QString::fromUtf8(caso.procurado);
    QString achado;
    {
      RawDb raw(Caminho(nome));
      ASSERT_TRUE(raw.Exec(QStringLiteral("create table receitas (id smallint not null, nome %1, "
                                          "modelo smallint not null, tipo smallint, versao smallint, "
                                          "constraint receitas_pk primary key (id))")
                               .arg(QString::fromLatin1(caso.declaracao))));
      ASSERT_TRUE(raw.Exec(QStringLiteral("insert into receitas (id, nome, modelo) values (1, 'outra', 2), "
                                          "(5, %1, 2), (7, 'mais uma', 2)")
                               .arg(QString::fromUtf8(caso.guardado))));
      achado = raw.Value(QStringLiteral("select id as c from receitas where nome = '%1'").arg(procurado));
    }
    ClManipulaDadosRec db(Pasta(), nome);
    ASSERT_TRUE(db.AbreBanco()) << db.GetErro().toStdString();
    ASSERT_EQ(db.ExisteReceita(QStringLiteral("outra")), 1);
    EXPECT_EQ(db.ExisteReceita(procurado), achado.isEmpty() ? 0 : 1);
    EXPECT_EQ(db.GetIdPorNome(procurado), achado.isEmpty() ? 0 : achado.toInt());
    EXPECT_EQ(db.GetModeloPorNome(procurado), achado.isEmpty() ? 0 : 2);
  }
}

// Another program's writes, each after the object has read where the names
// and rows lie: its next answers follow the file.
TEST_F(LugaresDasLinhasTest, AnotherConnectionsChangesAreSeen) {
  const auto db = Abre();
  ASSERT_TRUE(db->Salva_qm101plus(QStringLiteral("um"), 0, Valores(11)));
  EXPECT_EQ(db->ExisteReceita(QStringLiteral("novo")), 0);
  ConfereCarga(*db, 1, 11);
  ConfereCarga(*db, 2, -1);
  RawDb outra(Caminho());
  const struct {
    const char* comando;
    int existeNovo;
    int existeRenomeado;
    int setpoint2;
  } passos[] = {
      {"insert into receitas (id, nome, modelo) values (2, 'novo', 2); "
       "create temp table copia as select * from receitas_qm101plus where id = 1; "
       "update copia set id = 2, setpoint = 22; insert into receitas_qm101plus select * from copia",
       1, 0, 22},
      {"update receitas set nome = 'renomeado' where id = 2", 0, 1, 22},
      {"update receitas_qm101plus set id = 3 where id = 2", 0, 1, -1},
      {"update receitas_qm101plus set id = 2 where id = 3", 0, 1, 22},
      {"delete from receitas where id = 2; delete from receitas_qm101plus where id = 2", 0, 0, -1},
  };
  for (const auto& passo : passos) {
    SCOPED_TRACE(passo.comando);
    for (const QString& comando : QString::fromLatin1(passo.comando).split(QLatin1Char(';'))) {
      ASSERT_TRUE(outra.Exec(comando));
    }
    EXPECT_EQ(db->ExisteReceita(QStringLiteral("novo")), passo.existeNovo);
    EXPECT_EQ(db->ExisteReceita(QStringLiteral("renomeado")), passo.existeRenomeado);
    ConfereCarga(*db, 2, passo.setpoint2);
    ConfereCarga(*db, 1, 11);
  }
}

// The version of the file read in a transaction holds for that transaction
// only: another program's write between two transactions, or after one, is
// seen by the next look-up, where the places were read in the one before.
TEST_F(LugaresDasLinhasTest, AnotherConnectionsChangesBetweenTransactionsAreSeen) {
  const auto db = Abre();
  ASSERT_TRUE(db->Salva_qm101plus(QStringLiteral("um"), 0, Valores(1)));
  RawDb outra(Caminho());
  // Each name written by the other program, then looked up twice (the second
  // look-up reads the places), inside a transaction or not.
  const struct {
    const char* nome;
    bool naTransacao;
  } passos[] = {{"dois", true}, {"tres", true}, {"quatro", false}, {"cinco", true}};
  int id = 1;
  for (const auto& passo : passos) {
    SCOPED_TRACE(passo.nome);
    ASSERT_TRUE(outra.Exec(QStringLiteral("insert into receitas (id, nome, modelo) values (%1, '%2', 2)")
                               .arg(++id)
                               .arg(QString::fromLatin1(passo.nome))));
    const auto procura = [&] {
      for (int vez = 0; vez < 2; ++vez)
        EXPECT_EQ(db->ExisteReceita(QString::fromLatin1(passo.nome)), 1) << vez;
      return true;
    };
    if (passo.naTransacao) {
      EXPECT_TRUE(db->EmUmaTransacao(procura));
    } else {
      procura();
    }
  }
}

// A load whose row lies where the places said, right after another
// program's write, follows the file: a second row of the recipe that the
// places do not know refuses it.
TEST_F(LugaresDasLinhasTest, ALoadRightAfterAnotherProgramsWriteFollowsTheFile) {
  const auto db = Abre();
  ASSERT_TRUE(db->Salva_qm101plus(QStringLiteral("um"), 0, Valores(1)));
  ASSERT_TRUE(db->Salva_qm101plus(QStringLiteral("dois"), 0, Valores(2)));
  for (int vez = 0; vez < 3; ++vez) ConfereCarga(*db, 1 + vez % 2, 1 + vez % 2);
  RawDb outra(Caminho());
  ASSERT_TRUE(outra.Exec(
      QStringLiteral("insert into receitas_qm101plus select * from receitas_qm101plus where id = 1")));
  DadosRec_qm101plus lido;
  EXPECT_FALSE(db->Carrega_qm101plus(1, lido));
  EXPECT_FALSE(db->NaoEncontrada());
  EXPECT_TRUE(db->GetErro().contains(QStringLiteral("receitas_qm101plus"))) << db->GetErro().toStdString();
  ConfereCarga(*db, 2, 2);
}

// A copy's recipes are written in one transaction, each in a step: a name
// written is found by the next recipe's look-up and refused a second time, a
// step undone takes its name and rows with it, and an overwrite (delete and
// save in one step) leaves the new recipe alone under the name, also where
// the new rows take the places of the old.
TEST_F(LugaresDasLinhasTest, NamesAndRowsWrittenDuringACopyAreSeenByTheNextRecipe) {
  const auto db = Abre();
  ASSERT_TRUE(db->Salva_qm101plus(QStringLiteral("antiga"), 0, Valores(1)));
  ASSERT_EQ(db->ExisteReceita(QStringLiteral("nova")), 0);
  ConfereCarga(*db, 1, 1);
  const bool gravada = db->EmUmaTransacao([&] {
    EXPECT_TRUE(db->EmUmPasso([&] { return db->Salva_qm101plus(QStringLiteral("nova"), 0, Valores(2)); }));
    EXPECT_EQ(db->ExisteReceita(QStringLiteral("nova")), 1);
    EXPECT_EQ(db->GetIdPorNome(QStringLiteral("nova")), 2);
    ConfereCarga(*db, 2, 2);
    std::int32_t id = 0;
    bool existente = false;
    EXPECT_FALSE(db->InsereCabecalho(2, -1, -1, id, QStringLiteral("nova"), &existente));
    EXPECT_TRUE(existente);

    EXPECT_FALSE(db->EmUmPasso([&] {
      EXPECT_TRUE(db->Salva_qm101plus(QStringLiteral("desfeita"), 0, Valores(3)));
      EXPECT_EQ(db->ExisteReceita(QStringLiteral("desfeita")), 1);
      return false;
    }));
    EXPECT_EQ(db->ExisteReceita(QStringLiteral("desfeita")), 0);
    ConfereCarga(*db, 3, -1);


    // The recipe of the highest row goes and the next one takes its place.
    EXPECT_TRUE(db->EmUmPasso(
        [&] { return db->ApagaReceita(2) && db->Salva_qm101plus(QStringLiteral("nova"), 0, Valores(4)); }));
    EXPECT_EQ(db->GetIdPorNome(QStringLiteral("nova")), 2);
    ConfereCarga(*db, 2, 4);
    EXPECT_TRUE(db->EmUmPasso(
        [&] { return db->ApagaReceita(2) && db->Salva_qm101plus(QStringLiteral("outra"), 0, Valores(5)); }));
    EXPECT_EQ(db->ExisteReceita(QStringLiteral("nova")), 0);
    EXPECT_EQ(db->GetIdPorNome(QStringLiteral("outra")), 2);
    ConfereCarga(*db, 2, 5);
    return true;
  });
  ASSERT_TRUE(gravada) << db->GetErro().toStdString();
  EXPECT_EQ(db->ExisteReceita(QStringLiteral("nova")), 0);
  EXPECT_EQ(db->ExisteReceita(QStringLiteral("desfeita")), 0);
  EXPECT_EQ(db->GetIdPorNome(QStringLiteral("outra")), 2);
  ConfereCarga(*db, 1, 1);
  ConfereCarga(*db, 2, 5);
  RawDb raw(Caminho());
  EXPECT_EQ(raw.Column("select nome || '/' || id as c from receitas order by id"),
            QStringList({"antiga/1", "outra/2"}));
}

// Places first read inside a step after its delete (the second look-up of
// each column reads them) miss the rows deleted, which the step's undoing
// brings back.
TEST_F(LugaresDasLinhasTest, RowsThatAnUndoneDeleteBringsBackAreSeen) {
  {
    const auto gravacao = Abre();
    ASSERT_TRUE(gravacao->Salva_qm101plus(QStringLiteral("um"), 0, Valores(1)));
    ASSERT_TRUE(gravacao->Salva_qm101plus(QStringLiteral("dois"), 0, Valores(2)));
  }
  const auto db = Abre();
  const bool gravada = db->EmUmaTransacao([&] {
    EXPECT_FALSE(db->EmUmPasso([&] {
      EXPECT_TRUE(db->ApagaReceita(1));
      EXPECT_EQ(db->ExisteReceita(QStringLiteral("dois")), 1);
      EXPECT_EQ(db->ExisteReceita(QStringLiteral("um")), 0);
      ConfereCarga(*db, 2, 2);
      ConfereCarga(*db, 1, -1);
      return false;
    }));
    EXPECT_EQ(db->ExisteReceita(QStringLiteral("um")), 1);
    ConfereCarga(*db, 1, 1);
    return true;
  });
  EXPECT_TRUE(gravada);
  EXPECT_EQ(db->GetIdPorNome(QStringLiteral("um")), 1);
}

// Each first and second look-up of a kind (the first one asks the file for
// its indexes, the second reads the places) ends its statements: another
// program writes to the file right after it.
TEST_F(LugaresDasLinhasTest, NoLookUpLeavesTheFileLocked) {
  ASSERT_TRUE(Abre()->Salva_qm101plus(QStringLiteral("um"), 0, Valores(1)));
  const std::function<void(ClManipulaDadosRec&)> consultas[] = {
      [](ClManipulaDadosRec& db) { EXPECT_EQ(db.ExisteReceita(QStringLiteral("um")), 1); },
      [](ClManipulaDadosRec& db) {
        Receita receita;
        EXPECT_TRUE(db.GetReceitaPorId(1, receita));
      },
      [this](ClManipulaDadosRec& db) { ConfereCarga(db, 1, 1); },
  };
  RawDb outra(Caminho());
  int i = 0;
  for (const auto& consulta : consultas) {
    SCOPED_TRACE(testing::Message() << "look-up " << i++);
    const auto db = Abre();
    for (int passo = 0; passo < 2; ++passo) {
      consulta(*db);
      EXPECT_TRUE(outra.Exec(QStringLiteral("update receitas set versao = %1").arg(passo))) << passo;
    }
  }
}

// How the header table keeps its identifiers: the column's declaration, a
// constraint of the table and an index made after it (one the engine
// searches by the identifier, one that serves only some rows, one that
// leads with another column, or none), and the stored value as SQL.
struct CasoDeIdentificador {
  const char* declaracao;
  const char* restricao;
  const char* indice;
  const char* guardado;
};

const CasoDeIdentificador kCasosDeIdentificador[] = {
    {"smallint not null", ", constraint receitas_pk primary key (id)", "", "5"},
    {"smallint not null", "", "", "5"},
    {"smallint not null", "", "create index por_id on receitas (id)", "5"},
    {"smallint not null", "", "create index por_id on receitas (id) where id > 6", "5"},
    {"smallint not null", ", constraint dupla unique (nome, id)", "", "5"},
    {"", ", constraint receitas_pk primary key (id)", "", "'5'"},
    {"", "", "", "'5'"},
    {"", "", "create index por_id on receitas (ID)", "5.0"},
    {"text", ", constraint receitas_pk primary key (id)", "", "5"},
    {"text", "", "create index por_id on receitas (id)", "' 5'"},
    {"numeric", ", constraint receitas_pk primary key (id)", "", "'5'"},
};

// The engine's own condition on the stored row is the oracle: a header is
// found by its identifier exactly where a select finds it, whether an index
// of the file finds it or the places of the identifiers are read (at the
// second look-up).
TEST_F(LugaresDasLinhasTest, IdentifiersCompareAsTheColumnCompares) {
  int i = 0;
  for (const CasoDeIdentificador& caso : kCasosDeIdentificador) {
    SCOPED_TRACE(testing::Message() << caso.declaracao << " / " << caso.restricao << " / " << caso.indice
                                    << " / " << caso.guardado);
    const QString nome = QStringLiteral("ids%1.cfg").arg(++i);
    QString achado;
    {
      RawDb raw(Caminho(nome));
      ASSERT_TRUE(raw.Exec(QStringLiteral("create table receitas (id %1, nome varchar(200) not null, "
                                          "modelo smallint not null, tipo smallint, versao smallint%2)")
                               .arg(QString::fromLatin1(caso.declaracao), QString::fromLatin1(caso.restricao))));
      if (*caso.indice != '\0') {
        ASSERT_TRUE(raw.Exec(QString::fromLatin1(caso.indice)));
      }
      ASSERT_TRUE(raw.Exec(QStringLiteral("insert into receitas (id, nome, modelo) values (1, 'outra', 2), "
                                          "(%1, 'procurada', 2), (7, 'mais uma', 2)")
                               .arg(QString::fromLatin1(caso.guardado))));
      achado = raw.Value(QStringLiteral("select nome as c from receitas where id = 5"));
    }
    ClManipulaDadosRec db(Pasta(), nome);
    ASSERT_TRUE(db.AbreBanco()) << db.GetErro().toStdString();
    for (int passo = 0; passo < 2; ++passo) {
      Receita receita;
      ASSERT_TRUE(db.GetReceitaPorId(1, receita)) << db.GetErro().toStdString();
      EXPECT_EQ(receita.nome, QStringLiteral("outra"));
      const bool lida = db.GetReceitaPorId(5, receita);
      EXPECT_EQ(lida, !achado.isEmpty()) << "look-up " << passo;
      if (lida) {
        EXPECT_EQ(receita.nome, achado);
      }
      ASSERT_TRUE(db.GetReceitaPorId(7, receita)) << db.GetErro().toStdString();
      EXPECT_EQ(receita.nome, QStringLiteral("mais uma"));
    }
  }
}

}  // namespace
}  // namespace recipedb::test
