/*
 * Lets tests of recipe export and import run without a person at the dialogs. The fixture replaces
 * the program's file chooser and modal executor with functions that take scripted answers from two
 * queues and record what was asked, so a test queues its answers before the step that needs them.
 * Its helpers write, read and dump recipe databases for comparison. The two watcher classes poll
 * from a zero-interval timer, so they act only while the copy lets events be processed.
 */
#include "tests/windows/ExchangeFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>

#include <csignal>

#include "recipedb/EsquemaReceitas.h"
#include "windows/exchange/ProgressoCopia.h"
#include "windows/exchange/TfrmExportar.h"

namespace exchange::test {

ExchangeTest::ExchangeTest() {
  platform::setClock(&fakeClock);
  global = std::make_unique<TdmGlobal>();
  udm = std::make_unique<TUdmNexilo>();
  escolhaAnterior = SetEscolhaArquivo([this](ModoArquivo modo, const PedidoArquivo& pedido) {
    pedidos.emplace_back(modo, pedido);
    // An unexpected request fails the test and answers the empty string, which counts as a cancel,
    // so the code under test can still return.
    if (arquivos.empty()) {
      ADD_FAILURE() << "file dialog not expected";
      return QString();
    }
    QString resposta = arquivos.front();
    arquivos.pop_front();
    return resposta;
  });
  executorAnterior = SetExecutorModal([this](QDialog& dialogo) {
    dialogos << QString::fromLatin1(dialogo.metaObject()->className());
    if (respostas.empty()) {
      ADD_FAILURE() << "dialog not expected: " << dialogo.metaObject()->className();
      return 0;
    }
    // Taken off the queue before it runs, so that a dialog opened from within this answer gets the
    // next one.
    auto resposta = std::move(respostas.front());
    respostas.pop_front();
    dialogo.show();
    const int resultado = resposta(dialogo);
    dialogo.hide();
    return resultado;
  });
}

// The hooks go back first because the installed functions capture this fixture. The modules then
// go in reverse order of their creation, and the clock is released last, before the member
// fakeClock is destroyed.
ExchangeTest::~ExchangeTest() {
  SetExecutorModal(std::move(executorAnterior));
  SetEscolhaArquivo(std::move(escolhaAnterior));
  udm.reset();
  global.reset();
  platform::setClock(nullptr);
}

std::unique_ptr<ClManipulaDadosRec> ExchangeTest::Arquivo(const QString& nome) {
  auto db = std::make_unique<ClManipulaDadosRec>(dir.path() + QLatin1Char('/'), nome);
  EXPECT_TRUE(db->AbreBanco()) << db->GetErro().toStdString();
  return db;
}

int ExchangeTest::ExportaVarias(const QStringList& nomes, const QString& arquivo) {
  TfrmExportar d;
  d.CarregaReceitas();
  for (int i = 0; i < d.bsSkinCheckListBox->count(); ++i) {
    QListWidgetItem* item = d.bsSkinCheckListBox->item(i);
    if (nomes.contains(item->text())) item->setCheckState(Qt::Checked);
  }
  arquivos.push_back(Caminho(arquivo));
  d.show();
  // -1 is neither Accepted nor Rejected, so getting it back means the click did not finish the
  // dialog.
  d.setResult(-1);
  QTest::mouseClick(d.btExportar, Qt::LeftButton);
  return d.result();
}

// The assertion ends only this helper; the calling test carries on after a failed save. Values
// outside the 16-bit range wrap in the casts: 40000 becomes -25536.
void ExchangeTest::Grava(ClManipulaDadosRec& db, const QString& nome, int setpoint, int offset) {
  DadosRec_qm101plus rec;
  rec.modelo = 2;
  rec.setpoint = static_cast<std::int16_t>(setpoint);
  rec.offset = static_cast<std::int16_t>(offset);
  ASSERT_TRUE(db.Salva_qm101plus(nome, 0, rec)) << db.GetErro().toStdString();
}

int ExchangeTest::Setpoint(ClManipulaDadosRec& db, const QString& nome) {
  const int id = db.GetIdPorNome(nome);
  if (id <= 0) return -1000;
  DadosRec_qm101plus rec;
  // Set beforehand so that a load that leaves the field alone also answers -1000 and not a
  // plausible setpoint.
  rec.setpoint = -1000;
  EXPECT_TRUE(db.Carrega_qm101plus(id, rec));
  return rec.setpoint;
}

// Recipe "A" with identifier 3 and model 2 comes out as "3:A:2".
QStringList ExchangeTest::Cabecalhos(const QString& caminho) {
  RawDb db(caminho);
  return db.Column(
      QStringLiteral("select id || ':' || nome || ':' || modelo as c from receitas order by id"));
}

QStringList ExchangeTest::Mostrados() const {
  QStringList textos;
  for (const platform::Message& m : sink.messages) textos << m.text;
  return textos;
}

QByteArray ExchangeTest::Conteudo(const QString& caminho) {
  QFile f(caminho);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
  return f.readAll();
}

std::vector<ExchangeTest::Linha> ExchangeTest::Linhas(const QString& caminho) {
  struct Tabela {
    QString nome;
    QStringList colunas;
  };
  // The header table is listed by hand, without its id, which each Linha holds separately; the
  // recipe tables come from the schema.
  std::vector<Tabela> tabelas{{"receitas", {"nome", "modelo", "tipo", "versao"}}};
  for (const recipedb::SchemaTable& t : recipedb::RecipeTables()) {
    Tabela tabela{QString::fromLatin1(t.name), {}};
    for (const recipedb::SchemaColumn& c : t.columns) tabela.colunas << QString::fromLatin1(c.name);
    tabelas.push_back(tabela);
  }
  RawDb db(caminho);
  std::vector<Linha> linhas;
  for (const Tabela& t : tabelas) {
    TvqSqliteQuery& q = db.Query();
    if (!q.Exec("select * from " + t.nome + " order by rowid")) {
      // A failed query becomes a row with identifier -1 and the error text, so a missing table
      // does not pass for an empty one.
      linhas.push_back({t.nome, -1, q.GetLastErrorDetail()});
      continue;
    }
    for (; !q.Eof(); q.Next()) {
      QStringList valores;
      for (const QString& c : t.colunas) valores << q.FieldAsString(c);
      // A header named "A" with modelo 2, tipo 0 and versao 1 gives "A|2|0|1".
      linhas.push_back({t.nome, q.FieldAsString("id").toInt(), valores.join('|')});
    }
    q.Finalize();
  }
  return linhas;
}

// The button is looked up only when the answer runs, as the dialog may not exist when it is
// queued. The result is cleared first, so a click that closes nothing answers 0.
std::function<int(QDialog&)> ExchangeTest::Clica(std::function<QAbstractButton*(QDialog&)> botao) {
  return [botao = std::move(botao)](QDialog& dialogo) {
    dialogo.setResult(0);
    QTest::mouseClick(botao(dialogo), Qt::LeftButton);
    return dialogo.result();
  };
}

// The previous wait is kept for the destructor to restore. A box already cancelled is skipped, so
// repeated ticks do not count it twice.
CancelaProgresso::CancelaProgresso(int passo, Acao acao)
    : esperaAnterior(ProgressoCopia::DefineEspera(0)), vigia(std::make_unique<QTimer>()) {
  vigia->setInterval(0);
  QObject::connect(vigia.get(), &QTimer::timeout, [this, passo, acao] {
    for (QWidget* janela : QApplication::topLevelWidgets()) {
      auto* caixa = qobject_cast<QProgressDialog*>(janela);
      if (caixa == nullptr || !caixa->isVisible() || caixa->wasCanceled() || caixa->value() < passo) continue;
      // SIGKILL cannot be caught: no destructor or cleanup runs, and the files stay as they were
      // at that step.
      if (acao == Acao::Mata) std::raise(SIGKILL);
      titulo = caixa->windowTitle();
      caixa->cancel();
      ++cancelados;
    }
  });
  vigia->start();
}

CancelaProgresso::~CancelaProgresso() {
  ProgressoCopia::DefineEspera(esperaAnterior);
}

// The copy's usual wait is left unchanged here, so the box appears when it normally would.
VigiaCaixa::VigiaCaixa(std::function<void(QProgressDialog&, int)> acao, int passo)
    : vigia(std::make_unique<QTimer>()) {
  vigia->setInterval(0);
  QObject::connect(vigia.get(), &QTimer::timeout, [this, acao = std::move(acao), passo, mostrada = false]() mutable {
    QProgressDialog* caixa = nullptr;
    for (QWidget* janela : QApplication::topLevelWidgets()) {
      if (auto* c = qobject_cast<QProgressDialog*>(janela); c != nullptr && c->isVisible()) caixa = c;
    }
    const auto mostra = [caixa, passo] {
      return caixa != nullptr && caixa->isVisible() && !caixa->wasCanceled() && caixa->value() >= passo;
    };
    // A box the action cancelled is shown anew when it comes back.
    if (mostra() && !mostrada) acao(*caixa, vezes++);
    // Asked again after the action, which may have cancelled the box. With passo 2, a box at 1 is
    // passed over, at 2 the action runs with 0, and at 3 it does not run again because mostrada is
    // still true.
    mostrada = mostra();
  });
  vigia->start();
}

// Defined here because the header only declares QTimer, and unique_ptr needs the whole type to
// delete it.
VigiaCaixa::~VigiaCaixa() = default;

}  // namespace exchange::test
