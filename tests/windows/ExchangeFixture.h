#pragma once
#include <gtest/gtest.h>

#include <QDialog>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "catalogue/ImagemReceita.h"
#include "frame/TdmGlobal.h"
#include "platform/MessageSink.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "tests/recipedb/RecipeDbFixture.h"
#include "tests/support/TempDir.h"
#include "windows/DialogoArquivo.h"
#include "windows/ExecucaoModal.h"
#include "windows/UdmNexilo.h"

class QAbstractButton;
class QProgressDialog;
class QTimer;

namespace exchange::test {

using recipedb::test::FakeClock;
using recipedb::test::RawDb;

// The program as the export and import meet it: a temporary data folder, the
// global and recipe data modules (and so the program's recipe database), a
// recording message sink, a clock whose waits pass at once, and scripted
// answers to the file dialogs and the modal dialogs.
class ExchangeTest : public ::testing::Test {
 protected:
  ExchangeTest();
  ~ExchangeTest() override;

  ClManipulaDadosRec& Programa() { return *udm->modelos->dados; }
  QString CaminhoPrograma() const { return global->pastaDados + QStringLiteral("receitas.cfg"); }
  // A path in the temporary folder.
  QString Caminho(const QString& nome) const { return dir.file(nome); }
  // A recipe database object on a file of the temporary folder, opened (and
  // created with the whole schema when missing).
  std::unique_ptr<ClManipulaDadosRec> Arquivo(const QString& nome);

  // Runs the export dialog with the program's recipe `nome` ticked, into
  // the file `arquivo` of the temporary folder; answers the dialog's result.
  int ExportaUma(const QString& nome, const QString& arquivo) { return ExportaVarias({nome}, arquivo); }
  // The same with the program's recipes of the names `nomes` ticked.
  int ExportaVarias(const QStringList& nomes, const QString& arquivo);

  // Stores a recipe of model code 2 with these values as a new recipe.
  static void Grava(ClManipulaDadosRec& db, const QString& nome, int setpoint, int offset = 0);
  // The setpoint of the recipe of that name (of model code 2); -1000 when
  // there is none.
  static int Setpoint(ClManipulaDadosRec& db, const QString& nome);
  // Every header of the database as "id:name:model", in identifier order.
  static QStringList Cabecalhos(const QString& caminho);

  QStringList Mostrados() const;
  // Every byte of a file.
  static QByteArray Conteudo(const QString& caminho);

  // One stored row of the header table or of a recipe table: its table, its
  // identifier and the other columns' values.
  struct Linha {
    QString tabela;
    int id;
    QString valores;
    bool operator==(const Linha&) const = default;
  };
  // Every row of every table of a recipe database, table by table in the
  // schema's order and row by row in the table's.
  static std::vector<Linha> Linhas(const QString& caminho);

  // A modal answer that clicks the button and answers the dialog's result.
  static std::function<int(QDialog&)> Clica(std::function<QAbstractButton*(QDialog&)> botao);

  TempDir dir;
  platform::ScopedRecordingSink sink;
  FakeClock fakeClock;
  std::unique_ptr<TdmGlobal> global;
  std::unique_ptr<TUdmNexilo> udm;

  // Answers of the file dialogs in order ("" cancels); what they were asked.
  std::deque<QString> arquivos;
  std::vector<std::pair<ModoArquivo, PedidoArquivo>> pedidos;
  // Answers of the modal dialogs in order; the class of each dialog run.
  std::deque<std::function<int(QDialog&)>> respostas;
  QStringList dialogos;

 private:
  EscolhaArquivo escolhaAnterior;
  ExecutorModal executorAnterior;
};

// While it lives, the progress box of a copy appears at the copy's first
// turn (an export's before its first recipe, an import's at its first step)
// and is cancelled once it shows `passo` steps done (as soon as it shows for
// 0): the copy sees the cancel when that turn ends.
class CancelaProgresso {
 public:
  // What is done to the box: cancelled, or the whole process killed there.
  enum class Acao { Cancela, Mata };
  explicit CancelaProgresso(int passo = 0, Acao acao = Acao::Cancela);
  ~CancelaProgresso();
  CancelaProgresso(const CancelaProgresso&) = delete;
  CancelaProgresso& operator=(const CancelaProgresso&) = delete;
  int cancelados = 0;  // boxes cancelled
  QString titulo;      // the title of the last one

 private:
  int esperaAnterior;
  std::unique_ptr<QTimer> vigia;
};

// While it lives, runs `acao` once each time a copy's progress box shows
// and is not cancelled, with how many times it ran before; a box that shows
// fewer than `passo` steps done is waited on until it does.
class VigiaCaixa {
 public:
  explicit VigiaCaixa(std::function<void(QProgressDialog& caixa, int vez)> acao, int passo = 0);
  ~VigiaCaixa();
  VigiaCaixa(const VigiaCaixa&) = delete;
  VigiaCaixa& operator=(const VigiaCaixa&) = delete;
  int vezes = 0;

 private:
  std::unique_ptr<QTimer> vigia;
};

}  // namespace exchange::test
