// Save and load of a recipe table through the engine, on the table of model code 2,
// with the failure paths of a real database: refused names, failing statements,
// a locked file and a failing commit.
#include "recipedb/EsquemaReceitas.h"
#include "tests/recipedb/RecipeDbFixture.h"

namespace recipedb::test {
namespace {

DadosRec_qm101plus Exemplo(std::int16_t base) {
  DadosRec_qm101plus rec;
  std::int16_t v = base;
  for (std::int16_t* m : {&rec.offset,
                          &rec.vent_temp2_alta,
                          &rec.vent_lig_compr_desl,
                          &rec.tempo_max_ret_vent,
                          &rec.tempo_ret_vent_dren,
                          &rec.tempo_dren,
                          &rec.temp1_travada_deg,
                          &rec.compr_lig_deg,
                          &rec.vent_lig_deg,
                          &rec.tempo_dur_deg,
                          &rec.temp_fim_deg,
                          &rec.deg_partida,
                          &rec.compr_sen_danif,
                          &rec.ret_Compr_parada,
                          &rec.ret_compr_partida,
                          &rec.temp_dur_refr,
                          &rec.temp1_alta,
                          &rec.temp1_baixa,
                          &rec.delay_partida,
                          &rec.bloq_max,
                          &rec.bloq_min,
                          &rec.dif_ctrl,
                          &rec.setpoint}) {
    *m = v++;
  }
  return rec;
}

bool Iguais(const DadosRec_qm101plus& a, const DadosRec_qm101plus& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

class SalvaTest : public RecipeDbTest {
 protected:
  SalvaTest() : db(Abre()), raw(Caminho()) {}
  QString Linha(int id) {
    return raw.Value(QStringLiteral("select setpoint || ',' || offset || ',' || ret_compr_parada as c from "
                                    "receitas_qm101plus where id=%1")
                         .arg(id));
  }
  QString Contagem(const char* table) {
    return raw.Value(QStringLiteral("select count(*) as c from %1").arg(table));
  }
  // Lets the other connection write: ends the read that the object's last
  // select keeps open.
  void Solta() { db->GetIdPorNome(QStringLiteral("\x01")); }
  std::unique_ptr<ClManipulaDadosRec> db;
  RawDb raw;
};

TEST_F(SalvaTest, NewRecipeWritesHeaderAndRowUnderTheNewIdentifier) {
  const DadosRec_qm101plus rec = Exemplo(100);
  ASSERT_TRUE(db->Salva_qm101plus("primeira", 77, rec));
  ASSERT_TRUE(db->Salva_qm101plus("segunda", 77, Exemplo(-5)));
  EXPECT_EQ(raw.Column("select id || ':' || nome || ':' || modelo || ':' || coalesce(tipo, 'null') || ':' || "
                       "coalesce(versao, 'null') as c from receitas"),
            QStringList({"1:primeira:2:null:null", "2:segunda:2:null:null"}));
  EXPECT_EQ(Linha(1), "122,100,113");
  EXPECT_EQ(Linha(2), "17,-5,8");
  EXPECT_EQ(Contagem("receitas_qm101plus"), "2");
  DadosRec_qm101plus lido;
  ASSERT_TRUE(db->Carrega_qm101plus(1, lido));
  EXPECT_TRUE(Iguais(lido, rec));
  EXPECT_TRUE(Mostrados().isEmpty());
}

// Identifiers a file from elsewhere holds, and the two that the next new
// recipes take: the highest plus 1 while that is a positive 32-bit number,
// else the lowest free ones above 0. Rows of a recipe table without their
// header ("table:identifier", left by an older program) hold their
// identifiers too: a new recipe never takes one, and they stay. A file may
// declare a table's identifier of another type ("table:type"), whose column
// then keeps what it stores as that type does (the real 3.0, the text '3'):
// a load of 3 finds it all the same. Each on the program's own database and
// on a file opened as one from elsewhere.
struct CasoIdentificador {
  QStringList guardados;
  QStringList orfas;
  QStringList novos;
  QStringList tipos = {};
};

void PrintTo(const CasoIdentificador& caso, std::ostream* os) {
  *os << caso.guardados.join(QLatin1Char(',')).toStdString() << " / "
      << caso.orfas.join(QLatin1Char(',')).toStdString();
}

// A row of zeros in the table under the identifier, with no header.
bool InsereOrfa(RawDb& raw, const QString& orfa) {
  const QString tabela = orfa.section(QLatin1Char(':'), 0, 0);
  const recipedb::SchemaTable* t = recipedb::FindRecipeTable(tabela.toStdString());
  if (t == nullptr) return false;
  QStringList colunas{QStringLiteral("id")};
  QStringList valores{orfa.section(QLatin1Char(':'), 1)};
  for (const recipedb::SchemaColumn& c : t->columns) {
    colunas << QString::fromLatin1(c.name);
    valores << QStringLiteral("0");
  }
  return raw.Exec(QStringLiteral("insert into %1 (%2) values (%3)")
                      .arg(tabela, colunas.join(QLatin1Char(',')), valores.join(QLatin1Char(','))));
}

class IdentificadorTest : public SalvaTest,
                          public ::testing::WithParamInterface<std::tuple<CasoIdentificador, bool>> {
 protected:
  IdentificadorTest() {
    if (std::get<1>(GetParam())) {
      db.reset();
      db = ComoAlheio();
    }
  }
};

TEST_P(IdentificadorTest, NewRecipesTakeAPositive32BitIdentifierNoHeaderHolds) {
  const CasoIdentificador& c = std::get<0>(GetParam());
  if (!c.tipos.isEmpty()) {
    RawDb catalogo(Caminho());
    ASSERT_TRUE(catalogo.Exec(QStringLiteral("pragma writable_schema = 1")));
    for (const QString& tipo : c.tipos)
      ASSERT_TRUE(catalogo.Exec(QStringLiteral("update sqlite_master set sql = replace(sql, '(id smallint not null', "
                                               "'(id %2 not null') where name = '%1'")
                                    .arg(tipo.section(QLatin1Char(':'), 0, 0), tipo.section(QLatin1Char(':'), 1))));
  }
  // A connection of its own reads the types as the file declares them now.
  RawDb escrita(Caminho());
  for (const QString& id : c.guardados) {
    ASSERT_TRUE(
        escrita.Exec(QStringLiteral("insert into receitas (id, nome, modelo) values (%1, 'h' || %1, 2)").arg(id)));
  }
  for (const QString& orfa : c.orfas) ASSERT_TRUE(InsereOrfa(escrita, orfa)) << orfa.toStdString();
  const auto linhasOrfas = [&] {
    QStringList linhas;
    for (const QString& orfa : c.orfas)
      linhas << escrita.Value(QStringLiteral("select count(*) as c from %1 where id = %2")
                                  .arg(orfa.section(QLatin1Char(':'), 0, 0), orfa.section(QLatin1Char(':'), 1)));
    return linhas;
  };
  const QStringList orfasAntes = linhasOrfas();
  if (!c.tipos.isEmpty()) {
    db.reset();
    db = std::get<1>(GetParam()) ? ComoAlheio() : Abre();
  }
  Solta();
  const DadosRec_qm101plus rec[] = {Exemplo(10), Exemplo(20)};
  for (int k = 0; k < 2; ++k) {
    const QString nome = QStringLiteral("nova%1").arg(k);
    ASSERT_TRUE(db->Salva_qm101plus(nome, 0, rec[k])) << db->GetErro().toStdString();
    const std::int32_t id = db->GetIdPorNome(nome);
    EXPECT_EQ(QString::number(id), c.novos[k]);
    DadosRec_qm101plus lido;
    ASSERT_TRUE(db->Carrega_qm101plus(id, lido)) << db->GetErro().toStdString();
    EXPECT_TRUE(Iguais(lido, rec[k]));
  }
  EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
  Solta();
  EXPECT_EQ(linhasOrfas(), orfasAntes);
}

INSTANTIATE_TEST_SUITE_P(
    Guardados, IdentificadorTest,
    ::testing::Combine(
        ::testing::Values(CasoIdentificador{{"1", "2", "2147483647"}, {}, {"3", "4"}},
                          CasoIdentificador{{"5", "2147483647"}, {}, {"1", "2"}},
                          CasoIdentificador{{"1", "2147483646"}, {}, {"2147483647", "2"}},
                          CasoIdentificador{{"1", "4294967296"}, {}, {"2", "3"}},
                          CasoIdentificador{{"2", "'x'"}, {}, {"1", "3"}},
                          CasoIdentificador{{"-7"}, {}, {"1", "2"}},
                          CasoIdentificador{{"1", "2"}, {"receitas_qm101plus:3"}, {"4", "5"}},
                          CasoIdentificador{
                              {"1", "2"}, {"receitas_qm127_cur:3", "receitas_qm127_presssuc:5"}, {"6", "7"}},
                          CasoIdentificador{{}, {"receitas_qm138_termostat:1"}, {"2", "3"}},
                          CasoIdentificador{
                              {"1", "2147483647"}, {"receitas_qm101plus:2", "receitas_qm127_cur:3"}, {"4", "5"}},
                          CasoIdentificador{{"1"}, {"receitas_qm105:2147483647", "receitas_qm105:3"}, {"2", "4"}},
                          CasoIdentificador{{"1"}, {"receitas_qm105:'x'"}, {"2", "3"}},
                          CasoIdentificador{{"1", "2"}, {"receitas_qm101plus:3"}, {"4", "5"}, {"receitas_qm101plus:real"}},
                          CasoIdentificador{
                              {"1", "2"}, {"receitas_qm105:3"}, {"4", "5"}, {"receitas_qm105:varchar(10)"}},
                          CasoIdentificador{{"1", "2147483647"},
                                            {"receitas_qm101plus:2", "receitas_qm105:3"},
                                            {"4", "5"},
                                            {"receitas_qm101plus:real", "receitas_qm105:varchar(10)"}},
                          CasoIdentificador{{"9", "10"}, {}, {"1", "2"}, {"receitas:varchar(10)"}},
                          CasoIdentificador{{"1"}, {"receitas_qm105:'2'", "receitas_qm105:2.5"}, {"2", "3"},
                                            {"receitas_qm105:blob"}}),
        ::testing::Bool()));

// Rows that another program leaves without their header between two saves
// of this one are seen by the second: what the first read of them is not
// kept past another's change of the file.
TEST_F(SalvaTest, RowsLeftWithoutHeaderBetweenTwoSavesKeepTheirIdentifier) {
  ASSERT_TRUE(db->Salva_qm101plus("primeira", 0, Exemplo(1)));
  Solta();
  ASSERT_TRUE(InsereOrfa(raw, QStringLiteral("receitas_qm101plus:2")));
  ASSERT_TRUE(db->Salva_qm101plus("segunda", 0, Exemplo(2)));
  EXPECT_EQ(db->GetIdPorNome("segunda"), 3);
  DadosRec_qm101plus lido;
  ASSERT_TRUE(db->Carrega_qm101plus(3, lido)) << db->GetErro().toStdString();
  EXPECT_TRUE(Iguais(lido, Exemplo(2)));
  EXPECT_EQ(Contagem("receitas_qm101plus"), "3");
}

TEST_F(SalvaTest, ExtremeValuesRoundTrip) {
  DadosRec_qm101plus rec;
  rec.setpoint = -1;
  rec.offset = 32767;
  rec.dif_ctrl = -32768;
  ASSERT_TRUE(db->Salva_qm101plus("limites", 0, rec));
  DadosRec_qm101plus lido = Exemplo(9);
  ASSERT_TRUE(db->Carrega_qm101plus(1, lido));
  EXPECT_TRUE(Iguais(lido, rec));
}

TEST_F(SalvaTest, ReplaceKeepsTheHeaderAndReplacesTheRow) {
  ASSERT_TRUE(db->Salva_qm101plus("receita", 0, Exemplo(1)));
  ASSERT_TRUE(db->Salva_qm101plus("", 1, Exemplo(50)));
  EXPECT_EQ(Linha(1), "72,50,63");
  EXPECT_EQ(Contagem("receitas_qm101plus"), "1");
  EXPECT_EQ(raw.Value("select nome || modelo as c from receitas"), "receita2");
  // Replacing an identifier without a row writes the row; no header is made.
  ASSERT_TRUE(db->Salva_qm101plus("", 9, Exemplo(3)));
  EXPECT_EQ(Linha(9), "25,3,16");
  EXPECT_EQ(Contagem("receitas"), "1");
}

TEST_F(SalvaTest, TakenNameStoresNothingAndLeavesNoTransaction) {
  ASSERT_TRUE(db->Salva_qm101plus("nome", 0, Exemplo(1)));
  EXPECT_FALSE(db->Salva_qm101plus("nome", 0, Exemplo(2)));
  EXPECT_EQ(db->GetErro(), "Já existe uma receita com este nome");
  EXPECT_TRUE(Mostrados().isEmpty());
  EXPECT_EQ(Contagem("receitas_qm101plus"), "1");
  ASSERT_TRUE(db->Salva_qm101plus("outro", 0, Exemplo(2)));
  Solta();
  // A transaction left open would keep the other connection from writing.
  EXPECT_TRUE(raw.Exec("insert into receitas (id, nome, modelo) values (50, 'x', 2)"));
  EXPECT_EQ(Contagem("receitas"), "3");
}

// A header without its row (its table was replaced, or the file edited) is not
// found: the record keeps nothing that could pass for the recipe, and the
// recipe can still be deleted.
TEST_F(SalvaTest, LoadWithoutRowIsNotFound) {
  ASSERT_TRUE(raw.Exec("insert into receitas (id, nome, modelo) values (12, 'sem linha', 2)"));
  DadosRec_qm101plus lido = Exemplo(4);
  EXPECT_FALSE(db->Carrega_qm101plus(12, lido));
  EXPECT_EQ(db->GetErro(), "Preset ID '12' not found");
  EXPECT_EQ(db->GetErroDetalhe(), "receitas_qm101plus");
  EXPECT_TRUE(Iguais(lido, Exemplo(4)));
  EXPECT_TRUE(Mostrados().isEmpty());
  EXPECT_TRUE(db->ApagaReceita(12));
  EXPECT_EQ(Contagem("receitas"), "0");
}

// A caller that lists the recipe says why it cannot be read: the recipe and
// the table that lacks its row, shown once; kept quiet, it is only noted.
TEST_F(SalvaTest, ARowMissingUnderAListedHeaderIsRefusedByName) {
  ASSERT_TRUE(raw.Exec("insert into receitas (id, nome, modelo) values (12, 'sem linha', 2)"));
  DadosRec_qm101plus lido = Exemplo(4);
  const QString esperado = QStringLiteral(
      "A receita \"sem linha\" não pode ser lida: a tabela receitas_qm101plus não tem a sua linha.");
  EXPECT_FALSE(db->Carrega_qm101plus(12, lido));
  EXPECT_FALSE(db->RecusaSemLinha());
  EXPECT_EQ(db->GetErro(), esperado);
  EXPECT_EQ(Mostrados(), QStringList{esperado});
  sink.messages.clear();
  db->CalaErros(true);
  EXPECT_FALSE(db->ErroCalado());
  EXPECT_FALSE(db->Carrega_qm101plus(12, lido));
  EXPECT_FALSE(db->ErroCalado()) << "not found alone is no error to show";
  EXPECT_FALSE(db->RecusaSemLinha());
  EXPECT_TRUE(db->ErroCalado());
  db->CalaErros(false);
  EXPECT_TRUE(db->ErroCalado());
  EXPECT_EQ(db->GetErro(), esperado);
  EXPECT_TRUE(Mostrados().isEmpty());
  // The next statement's own error is kept again, not the refusal.
  EXPECT_TRUE(db->ApagaReceita(12));
  EXPECT_FALSE(db->ApagaReceita(12));
  EXPECT_EQ(db->GetErro(), "Preset ID '12' not found");
}

// The header insert fails for another reason than the name: the save shows the
// insert's own error and detail, and nothing is stored.
TEST_F(SalvaTest, HeaderInsertThatFailsIsShownWithItsOwnError) {
  ASSERT_TRUE(
      raw.Exec("create trigger sem_cabecalho before insert on receitas "
               "begin select raise(abort, 'cabecalho recusado'); end"));
  EXPECT_FALSE(db->Salva_qm101plus("nova", 0, Exemplo(1)));
  EXPECT_EQ(db->GetErro(), "Não foi possível executar comando Sql.");
  ASSERT_EQ(Mostrados().size(), 1);
  EXPECT_TRUE(
      global->PendingDetail().startsWith("Insert into receitas (id, nome, modelo) values (1, 'nova', 2);"))
      << global->PendingDetail().toStdString();
  EXPECT_TRUE(global->PendingDetail().endsWith("cabecalho recusado"))
      << global->PendingDetail().toStdString();
  Solta();
  EXPECT_EQ(Contagem("receitas_qm101plus"), "0");
}

struct CasoValor {
  const char* stored;
  std::int16_t loaded;
};

// A stored value is read only when the member holds it as it is: nothing wraps.
TEST_F(SalvaTest, StoredValuesBeyondTheMemberRefuseTheLoad) {
  const CasoValor casos[] = {{"-32768", -32768}, {"32767", 32767}, {"'12'", 12}};
  ASSERT_TRUE(db->Salva_qm101plus("wrap", 0, Exemplo(1)));
  for (const CasoValor& c : casos) {
    Solta();
    ASSERT_TRUE(raw.Exec(QStringLiteral("update receitas_qm101plus set setpoint=%1").arg(c.stored)));
    DadosRec_qm101plus lido = Exemplo(1);
    ASSERT_TRUE(db->Carrega_qm101plus(1, lido));
    EXPECT_EQ(lido.setpoint, c.loaded) << c.stored;
  }
  for (const char* stored : {"40000", "-32769", "65536", "''"}) {
    Solta();
    ASSERT_TRUE(raw.Exec(QStringLiteral("update receitas_qm101plus set setpoint=%1").arg(stored)));
    DadosRec_qm101plus lido = Exemplo(1);
    EXPECT_FALSE(db->Carrega_qm101plus(1, lido)) << stored;
    EXPECT_TRUE(db->GetErro().contains("\"wrap\"")) << db->GetErro().toStdString();
    EXPECT_TRUE(db->GetErro().contains(QString::fromLatin1(stored))) << db->GetErro().toStdString();
  }
}

TEST_F(SalvaTest, TextThatIsNoIntegerFailsTheLoadWithItsError) {
  ASSERT_TRUE(db->Salva_qm101plus("texto", 0, Exemplo(1)));
  ASSERT_TRUE(raw.Exec("update receitas_qm101plus set bloq_min='abc', offset=99"));
  DadosRec_qm101plus lido;
  EXPECT_FALSE(db->Carrega_qm101plus(1, lido));
  EXPECT_TRUE(db->GetErro().contains("'abc'")) << db->GetErro().toStdString();
  ASSERT_EQ(Mostrados().size(), 1);
  EXPECT_TRUE(Mostrados().front().startsWith(db->GetErro())) << Mostrados().front().toStdString();
  EXPECT_EQ(lido.offset, 99);
}

TEST_F(SalvaTest, ClosedDatabaseAnswersFalseAndShowsNothing) {
  ClManipulaDadosRec fechado(Pasta(), "receitas.cfg");
  DadosRec_qm101plus rec;
  EXPECT_FALSE(fechado.Salva_qm101plus("x", 0, rec));
  EXPECT_FALSE(fechado.Carrega_qm101plus(1, rec));
  EXPECT_FALSE(fechado.ApagaReceita(1));
  EXPECT_TRUE(fechado.GetErro().isEmpty());
  EXPECT_TRUE(Mostrados().isEmpty());
}

// A trigger that raises makes the detail insert fail: the header of the new
// recipe goes with it, and a replaced row comes back.
TEST_F(SalvaTest, FailingInsertRollsBackHeaderAndOldRow) {
  ASSERT_TRUE(db->Salva_qm101plus("velha", 0, Exemplo(1)));
  ASSERT_TRUE(
      raw.Exec("create trigger falha before insert on receitas_qm101plus when new.setpoint = 999 "
               "begin select raise(abort, 'recusada'); end"));
  DadosRec_qm101plus rec = Exemplo(1);
  rec.setpoint = 999;
  EXPECT_FALSE(db->Salva_qm101plus("nova", 0, rec));
  EXPECT_TRUE(db->GetErro().startsWith("Não foi possível executar comando Sql"));
  EXPECT_TRUE(global->PendingDetail().contains("recusada"));
  EXPECT_FALSE(db->Salva_qm101plus("", 1, rec));
  EXPECT_EQ(Mostrados().size(), 2);
  Solta();
  EXPECT_EQ(raw.Column("select nome as c from receitas"), QStringList({"velha"}));
  EXPECT_EQ(Linha(1), "23,1,14");
  EXPECT_TRUE(db->Salva_qm101plus("depois", 0, Exemplo(2)));
}

TEST_F(SalvaTest, FailingDeleteKeepsTheOldRow) {
  ASSERT_TRUE(db->Salva_qm101plus("velha", 0, Exemplo(1)));
  ASSERT_TRUE(
      raw.Exec("create trigger falha before delete on receitas_qm101plus begin select raise(abort, "
               "'presa'); end"));
  EXPECT_FALSE(db->Salva_qm101plus("", 1, Exemplo(7)));
  EXPECT_TRUE(global->PendingDetail().contains("presa"));
  Solta();
  EXPECT_EQ(Linha(1), "23,1,14");
}

// Another connection holds the file locked for writing: the save gives up after
// the wait bound (on the test's clock) with nothing written, saying so.
TEST_F(SalvaTest, LockedFileFailsWithoutWriting) {
  ASSERT_TRUE(raw.Exec("begin exclusive"));
  EXPECT_FALSE(db->Salva_qm101plus("bloqueada", 0, Exemplo(1)));
  EXPECT_EQ(db->GetErro(), QStringLiteral("O banco de dados \"%1\" está bloqueado por outro usuário ou programa. "
                                          "Tente novamente mais tarde.")
                               .arg(Caminho()));
  EXPECT_GE(fakeClock.now, 30000);
  ASSERT_TRUE(raw.Exec("rollback"));
  EXPECT_EQ(Contagem("receitas"), "0");
  EXPECT_TRUE(db->Salva_qm101plus("livre", 0, Exemplo(1)));
  EXPECT_EQ(Contagem("receitas"), "1");
}

// A reader on another connection keeps the commit from finishing: the save fails
// with its error shown and nothing of the recipe is stored.
TEST_F(SalvaTest, FailingCommitStoresNothing) {
  ASSERT_TRUE(db->Salva_qm101plus("primeira", 0, Exemplo(1)));
  Solta();
  ASSERT_TRUE(raw.Exec("select id as c from receitas"));
  ASSERT_FALSE(raw.Query().Eof());
  EXPECT_FALSE(db->Salva_qm101plus("segunda", 0, Exemplo(2)));
  EXPECT_EQ(Mostrados().size(), 1);
  EXPECT_TRUE(global->PendingDetail().contains("COMMIT")) << global->PendingDetail().toStdString();
  raw.Query().Finalize();
  EXPECT_EQ(Contagem("receitas"), "1");
  EXPECT_EQ(Contagem("receitas_qm101plus"), "1");
  EXPECT_TRUE(db->Salva_qm101plus("segunda", 0, Exemplo(2)));
}

// A file from before the updater added a column loads it as 0 and refuses
// saves; a column the updater never adds must be there.
TEST_F(SalvaTest, FileMadeBeforeAColumnExistedLoadsItAsZeroAndRefusesSaves) {
  DadosRec_qm105 rec;
  rec.modelo = 10;
  rec.setpoint = 23;
  rec.Est_OnErro = 4;
  ASSERT_TRUE(db->Salva_qm105("antiga", 0, rec));
  Solta();
  ASSERT_TRUE(raw.Exec("alter table receitas_qm105 drop column Est_OnErro"));
  DadosRec_qm105 lido;
  lido.Est_OnErro = 5;
  ASSERT_TRUE(db->Carrega_qm105(1, lido)) << db->GetErro().toStdString();
  EXPECT_EQ(lido.Est_OnErro, 0);
  EXPECT_EQ(lido.setpoint, 23);
  EXPECT_FALSE(db->Salva_qm105("nova", 0, rec));
  EXPECT_EQ(Contagem("receitas"), "1");

  ASSERT_TRUE(db->Salva_qm101plus("sem offset", 0, Exemplo(1)));
  Solta();
  ASSERT_TRUE(raw.Exec("alter table receitas_qm101plus drop column offset"));
  DadosRec_qm101plus semOffset;
  EXPECT_FALSE(db->Carrega_qm101plus(db->GetIdPorNome("sem offset"), semOffset));
  EXPECT_TRUE(db->GetErro().contains("offset")) << db->GetErro().toStdString();
}

}  // namespace
}  // namespace recipedb::test
