// Every window shows its texts whole in each of the four languages, whatever
// the font: no label, button, box, header section or cell cut.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "catalogue/Modelos.h"
#include "components/ConfinedVfs.h"
#include "components/visual/TvqSkinListView.h"
#include "frame/DialogMessageSink.h"
#include "frame/LarguraTitulo.h"
#include "grid/StringGridModel.h"
#include "platform/Clock.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "tests/recipedb/ArquivosAlheios.h"
#include "tests/recipedb/RecipeDbFixture.h"
#include "tests/support/Grab.h"
#include "tests/support/OutroUsuario.h"
#include "tests/windows/MeioLento.h"
#include "tests/windows/TextosCortados.h"
#include "tests/windows/TfrmMainFormFixture.h"
#include "windows/DialogoArquivo.h"
#include "windows/ExecucaoModal.h"
#include "windows/editor/TSelectModelo.h"
#include "windows/exchange/ProgressoCopia.h"
#include "windows/exchange/TabelaImportacao.h"
#include "windows/exchange/TfrmEditarNome.h"
#include "windows/exchange/TfrmExportar.h"
#include "windows/exchange/TfrmImportar.h"
#include "windows/exchange/TfrmSobreRenomear.h"
#include "windows/mainwindow/TSobreNexilo.h"
#include "windows/mainwindow/TfrmNexiloReceitas.h"
#include "windows/printing/PrintDialogs.h"

namespace windowtest {
namespace {

using recipedb::test::RawDb;

constexpr int kMaiorLayout = 61;
constexpr int kRack = 67;
constexpr int kUmaTabela = 100;

class TextoCabe : public EditorFixture, public ::testing::WithParamInterface<int> {
 protected:
  int Idioma() const { return GetParam(); }

  // Checks the window as shown now and writes its picture; `aceito` tells a
  // cut that the window means to make.
  void Verifica(QWidget& janela, const QString& nome,
                const std::function<bool(const TextoCortado&)>& aceito = [](const TextoCortado&) { return false; }) {
    janela.show();
    QCoreApplication::processEvents();
    std::vector<TextoCortado> cortes = TextosCortados(janela);
    std::erase_if(cortes, aceito);
    EXPECT_TRUE(cortes.empty()) << "language " << Idioma() << ", " << nome.toStdString() << ":\n"
                                << Descreve(cortes).toStdString();
    SaveGrab(janela, QString("texto-%1-%2").arg(nome).arg(Idioma()));
  }

  // A box or dialog at least as wide as the title bar needs for its caption.
  void VerificaTitulo(QWidget& janela, const QString& nome) {
    EXPECT_GE(janela.width(), LarguraDoTitulo(janela, janela.windowTitle()))
        << "language " << Idioma() << ", " << nome.toStdString() << ": \"" << janela.windowTitle().toStdString()
        << "\"";
  }

  // Shows the message through the program's own message box, checked as a window.
  void VerificaMensagem(const platform::Message& mensagem, const QString& nome) {
    OnModal([&](QWidget& caixa) {
      EXPECT_EQ(caixa.windowTitle(), mensagem.caption);
      Verifica(caixa, nome);
      VerificaTitulo(caixa, nome);
      static_cast<QDialog&>(caixa).reject();
    });
    DialogMessageSink().show(mensagem);
  }

  // A message the program says of a file: in its language, none of the
  // engine's English words, whole in the program's message box.
  void VerificaRecusa(const platform::Message& mensagem, const QString& nome) {
    for (const char* motor : {"file not found", "file is not a database", "no such table",
                              "unable to open database file", "disk I/O error", "database is locked"})
      EXPECT_FALSE(mensagem.text.contains(QLatin1String(motor), Qt::CaseInsensitive))
          << nome.toStdString() << ": " << mensagem.text.toStdString();
    VerificaMensagem(mensagem, nome);
  }

  // A copy of the program's database at `nome` in the temporary folder.
  QString CopiaDoPrograma(const QString& nome) {
    const QString caminho = dir.file(nome);
    EXPECT_TRUE(QFile::copy(UdmNexilo->modelos->dados->Arquivo(), caminho));
    return caminho;
  }

  // A copy of the program's database at `caminho` with the journal that a
  // write cut inside its commit leaves beside it: copied in the middle of a
  // transaction, the journal's header then marked as the commit's sync marks
  // it. (ArquivoRecusado_test has a process of its own die in the commit; a
  // fork of this process, whose device threads run, may hang.)
  void ComGravacaoCortada(const QString& caminho) {
    const QString origem = CopiaDoPrograma(QFileInfo(caminho).fileName() + QStringLiteral(".origem"));
    RawDb raw(origem);
    ASSERT_TRUE(raw.Exec(QStringLiteral("begin")));
    ASSERT_TRUE(raw.Exec(QStringLiteral("delete from receitas")));
    ASSERT_TRUE(QFile::copy(origem, caminho));
    ASSERT_TRUE(QFile::copy(origem + QStringLiteral("-journal"), caminho + QStringLiteral("-journal")));
    ASSERT_TRUE(raw.Exec(QStringLiteral("rollback")));
    QFile journal(caminho + QStringLiteral("-journal"));
    ASSERT_TRUE(journal.open(QIODevice::ReadWrite));
    const char magica[] = {'\xd9', '\xd5', '\x05', '\xf9', '\x20', '\xa1', '\x63', '\xd7'};
    ASSERT_EQ(journal.write(magica, sizeof magica), qint64{sizeof magica});
  }

  // A backup made by hard links of a copy of the program's database, in
  // write-ahead-log mode, whose log is a symbolic link to a log in another
  // folder that holds a commit: the file "ligado<n>.rec".
  QString ComLogPorLink(int n) {
    const QString caminho = dir.file(QStringLiteral("ligado%1.rec").arg(n));
    const QString logs = dir.file(QStringLiteral("logs"));
    EXPECT_TRUE(QDir().mkpath(logs));
    EXPECT_TRUE(recipedb::test::ComOutroNomeELogPorLink(
        CopiaDoPrograma(QStringLiteral("origem-ligado%1.rec").arg(n)), caminho,
        logs + QStringLiteral("/ligado%1.log").arg(n), {QStringLiteral("delete from receitas")}));
    return caminho;
  }

  // The device models whose catalogue names are the widest in the list's font.
  static std::vector<int> ModelosMaisLargos(const QFontMetrics& metricas, std::size_t quantos) {
    std::vector<int> codigos(ModelosDispositivo.begin(), ModelosDispositivo.end());
    const auto largura = [&](int codigo) { return metricas.horizontalAdvance(Nome(codigo)); };
    std::sort(codigos.begin(), codigos.end(), [&](int a, int b) { return largura(a) > largura(b); });
    codigos.resize(std::min(quantos, codigos.size()));
    return codigos;
  }
};

TEST_P(TextoCabe, EveryWindowShowsItsTextsWhole) {
  // The main window at its default size with recipes and slots of the models
  // with the widest names, named with 30 characters.
  Start(Idioma());
  const std::vector<int> largos = ModelosMaisLargos(Window().lvwReceitas->fontMetrics(), 3);
  for (int codigo : largos) Store(codigo, 0, QString("Receita %1").arg(codigo));
  for (int codigo : largos) Store(codigo, 0, QString("Camara fria linha %1 - MWWW").arg(codigo, 5, 10, QChar('0')));
  Window().CarregaReceitas();
  Plug(Memory("Bancada de testes 3", {{"Camara fria", Header(kUmaTabela, 3)},
                                      {"Estufa de maturacao numero 004", Header(largos[0], 4)},
                                      {"Forno", Header(largos[1], 1)},
                                      {"Antigo", Header(largos[2], 2)}}));
  ReadDevice();
  QCoreApplication::processEvents();
  for (int r = 0; r < Window().gridReceitas->topLevelItemCount(); ++r)
    ASSERT_LE(Window().gridReceitas->topLevelItem(r)->text(TfrmNexilo::kNome).size(), 30);
  // The main window keeps its size: the names get the room first, and a model
  // that does not fit is elided, whole in its tooltip.
  const auto modeloElidido = [&](const TextoCortado& corte) {
    const std::pair<const TvqSkinListView*, int> colunas[] = {{Window().gridReceitas, TfrmNexilo::kModelo},
                                                              {Window().lvwReceitas, TfrmNexilo::kModeloSlot}};
    return std::any_of(std::begin(colunas), std::end(colunas), [&](const auto& c) {
      return corte.onde.startsWith(Window().objectName() + "/" + c.first->objectName() + " ") &&
             corte.onde.endsWith(QString(",%1").arg(c.second));
    });
  };
  Verifica(Window(), "principal", modeloElidido);

  for (int codigo : {kMaiorLayout, kRack, kUmaTabela}) {
    TfrmMainForm& editor = Novo(codigo, Idioma());
    Verifica(editor, QString("editor-%1").arg(codigo));
    editor.hide();
  }

  // The print options dialog: its title is the report system's, the rest speaks the language.
  TfrmMainForm& editor = Novo(kUmaTabela, Idioma());
  OnModal([&](QWidget& dialogo) {
    Verifica(dialogo, "opcoes-impressao");
    VerificaTitulo(dialogo, "opcoes-impressao");
    const QStringList esperados[] = {{"Enviar relatório para", "Visualizar", "Formato", "Cancelar"},
                                     {"Send report to", "Preview", "Format", "Cancel"},
                                     {"Enviar informe a", "Vista previa", "Formato", "Cancelar"},
                                     {"Envoyer le rapport vers", "Aperçu", "Format", "Annuler"}};
    QStringList textos;
    for (const QGroupBox* g : dialogo.findChildren<QGroupBox*>()) textos << g->title();
    for (const QRadioButton* b : dialogo.findChildren<QRadioButton*>()) textos << b->text();
    for (const QLabel* l : dialogo.findChildren<QLabel*>()) textos << l->text();
    for (const QPushButton* b : dialogo.findChildren<QPushButton*>()) textos << b->text();
    for (const QString& esperado : esperados[Idioma() - 1])
      EXPECT_TRUE(textos.contains(esperado)) << esperado.toStdString() << " in " << textos.join(", ").toStdString();
    EXPECT_EQ(dialogo.windowTitle(), "Opções de impressão");
    static_cast<QDialog&>(dialogo).reject();
  });
  QtPrintDialogs impressao;
  EXPECT_FALSE(impressao.EscolheDestino(&editor).has_value());
  const char* const titulosPdf[] = {"Salvar relatório em PDF", "Save report as PDF", "Guardar informe en PDF",
                                    "Enregistrer le rapport en PDF"};
  OnModal([&](QWidget& dialogo) {
    EXPECT_EQ(dialogo.windowTitle(), QString::fromUtf8(titulosPdf[Idioma() - 1]));
    static_cast<QDialog&>(dialogo).reject();
  });
  EXPECT_TRUE(impressao.ArquivoPdf(&editor, dir.file("Camara.pdf")).isEmpty());

  // The value box's errors, captioned with the editor's title, and the
  // editor's question, each in the program's message box.
  sink.messages.clear();
  Digita(1, "");
  Digita(1, "-");
  for (int linha = 1; linha < Grade().RowCount(); ++linha) {
    if (Grade().Cell(StringGridModel::kColunaMaximo, linha) != "23:59") continue;
    Digita(linha, "12:75");
    break;
  }
  ASSERT_GE(sink.messages.size(), 2u);
  std::vector<platform::Message> mensagens = sink.messages;
  for (const platform::Message& m : mensagens) {
    EXPECT_EQ(m.caption, editor.windowTitle()) << m.text.toStdString();
    EXPECT_FALSE(m.text.contains("is not a valid") && Idioma() != 2) << m.text.toStdString();
  }
  editor.btnSetMaxClick();
  sink.messages.clear();
  editor.reject();  // the recording sink answers Cancel: the editor stays
  ASSERT_EQ(sink.messages.size(), 1u);
  mensagens.push_back(sink.messages[0]);
  editor.hide();
  for (std::size_t i = 0; i < mensagens.size(); ++i) VerificaMensagem(mensagens[i], QString("mensagem-%1").arg(i));

  auto* escolha = new TSelectModelo(&Window());
  Verifica(*escolha, "modelos");
  escolha->hide();

  auto* sobre = new TSobreNexilo(&Window());
  Verifica(*sobre, "sobre");
  sobre->hide();

  TfrmExportar exportar;
  exportar.CarregaReceitas();
  Verifica(exportar, "exportar");
  exportar.hide();

  // The slot chooser over the device's slots of the widest model names.
  auto* escolhaSlot = new TfrmNexiloReceitas(&Window());
  Verifica(*escolhaSlot, "slots");
  escolhaSlot->hide();

  // The progress box of a long import, captioned as the import dialog.
  {
    TfrmImportar importar;
    importar.show();  // which gives it its caption
    QProgressBar barra;
    ProgressoCopia progresso(importar, barra, 10);
    auto* caixa = importar.findChild<QProgressDialog*>();
    ASSERT_NE(caixa, nullptr);
    Verifica(*caixa, "progresso");
    VerificaTitulo(*caixa, "progresso");
  }

  TfrmSobreRenomear conflito;
  conflito.SetNome(QString("Camara fria da linha de congelados numero 12 - %1").arg(QString(12, u'W')));
  Verifica(conflito, "conflito");

  // The new-name dialog with each of its status lines.
  TfrmEditarNome novoNome;
  novoNome.SetNome("Camara fria");
  novoNome.show();
  novoNome.TButton->click();  // the name unchanged
  Verifica(novoNome, "novo-nome");
  novoNome.bsSkinEdit->setText("Camara fria 2");
  novoNome.TButton->click();  // no target answers: taken
  Verifica(novoNome, "nome-existe");

  // The start's word on a recipe database this user cannot write, in the
  // program's message box.
  {
    const QString pasta = dir.file("outro");
    ASSERT_TRUE(QDir().mkpath(pasta));
    {
      ClManipulaDadosRec dono(pasta + "/", QStringLiteral("receitas.cfg"));
      ASSERT_TRUE(dono.AbreBanco());
    }
    ASSERT_TRUE(DefineModo(dir.path(), 0755));
    ASSERT_TRUE(DefineModo(pasta, 0755));
    ASSERT_TRUE(DefineModo(pasta + "/receitas.cfg", 0444));
    QString aviso;
    {
      ComoOutroUsuario outro;
      ASSERT_TRUE(outro.Efetivo());
      ClManipulaDadosRec db(pasta + "/", QStringLiteral("receitas.cfg"));
      ASSERT_TRUE(db.AbreBanco());
      aviso = db.AvisoSemGravacao();
    }
    ASSERT_TRUE(DefineModo(pasta + "/receitas.cfg", 0644));
    ASSERT_FALSE(aviso.isEmpty());
    VerificaMensagem(
        {platform::MessageKind::Warning, QStringLiteral("Telvix"), aviso, platform::Ok, QString()},
        "sem-gravacao");
  }
}

// The import dialog over a file whose rows the program has in part, and each
// message of a recipe file from elsewhere that the import refuses, in the
// program's message box.
TEST_P(TextoCabe, TheImportAndEveryRefusalOfAFileShowTheirTextsWhole) {
  // A device is there, so that its reads say nothing meanwhile.
  StartWithDevice(Memory("Bancada", {}), Idioma());
  Store(kUmaTabela, 0, QStringLiteral("Camara fria"));
  Store(kUmaTabela, 0, QStringLiteral("Estufa de maturacao numero 004"));
  // A name of the name field's whole width, which wraps in its column.
  const QString longo = QStringLiteral("Camara fria da linha de congelados numero 12 - WWW");
  ASSERT_EQ(longo.size(), TabelaImportacao::kLarguraNome);
  Store(kUmaTabela, 0, longo);
  // The file the import lists: the first and the third names are the
  // program's, the second is not.
  const QString lista = CopiaDoPrograma(QStringLiteral("lista.rec"));
  {
    RawDb raw(lista);
    ASSERT_TRUE(raw.Exec(
        QStringLiteral("update receitas set nome = 'Camara fria da expedicao' where nome like 'Estufa%'")));
  }
  {
    TfrmImportar importar;
    importar.SetArquivo(lista);
    ASSERT_EQ(importar.cdsDados2->Quantidade(), 3);
    Verifica(importar, QStringLiteral("importar"));
    VerificaTitulo(importar, QStringLiteral("importar"));
  }
  ASSERT_TRUE(sink.messages.empty()) << sink.messages[0].text.toStdString();

  struct Caso {
    const char* nome;
    QString caminho;
  };
  std::vector<Caso> casos;
  const QString pasta = dir.file(QStringLiteral("pasta.rec"));
  ASSERT_TRUE(QDir().mkpath(pasta));
  casos.push_back({"pasta", pasta});
  const QString link = dir.file(QStringLiteral("sumiu.rec"));
  ASSERT_TRUE(QFile::link(dir.file(QStringLiteral("nada.rec")), link));
  casos.push_back({"sumiu", link});
  {
    const QString texto = dir.file(QStringLiteral("texto.rec"));
    QFile arquivo(texto);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(QByteArray(4096, 'x'));
    arquivo.close();
    casos.push_back({"ilegivel", texto});
  }
  {
    const QString utf16 = dir.file(QStringLiteral("utf16.rec"));
    ASSERT_TRUE(recipedb::test::CriaUtf16(utf16, lista));
    casos.push_back({"utf16", utf16});
  }
  {
    const QString danificado = CopiaDoPrograma(QStringLiteral("danificado.rec"));
    RawDb raw(danificado);
    for (const QString& comando :
         recipedb::test::RaizDeOutra(QStringLiteral("receitas_qm105"), QStringLiteral("receitas")))
      ASSERT_TRUE(raw.Exec(comando));
    casos.push_back({"danificado", danificado});
  }
  {
    const QString gatilho = CopiaDoPrograma(QStringLiteral("gatilho.rec"));
    RawDb raw(gatilho);
    ASSERT_TRUE(
        raw.Exec(QStringLiteral("create trigger conta after insert on receitas begin select 1; end")));
    casos.push_back({"gatilho", gatilho});
  }
  {
    const QString vazio = dir.file(QStringLiteral("vazio.rec"));
    ClManipulaDadosRec arquivo(dir.path() + QLatin1Char('/'), QStringLiteral("vazio.rec"));
    ASSERT_TRUE(arquivo.AbreBanco());
    casos.push_back({"vazio", vazio});
  }
  {
    const QString zero = dir.file(QStringLiteral("zero.rec"));
    QFile arquivo(zero);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    casos.push_back({"zero", zero});
  }
  {
    const QString outro = dir.file(QStringLiteral("outro.rec"));
    RawDb raw(outro);
    ASSERT_TRUE(raw.Exec(QStringLiteral("create table clientes (id integer primary key, nome text)")));
    casos.push_back({"outro-banco", outro});
  }
  {
    const QString usado = CopiaDoPrograma(QStringLiteral("usado.rec"));
    casos.push_back({"em-uso", usado});
  }
  // A write cut inside a transaction over several files, whose journal
  // names the super-journal.
  {
    const QString emVarios = dir.file(QStringLiteral("emvarios.rec"));
    ComGravacaoCortada(emVarios);
    ASSERT_TRUE(recipedb::test::NomeiaSuperJournal(
        emVarios, QFile::encodeName(dir.file(QStringLiteral("outro.rec-mj1")))));
    casos.push_back({"em-varios", emVarios});
  }
  casos.push_back({"outros-nomes-link", ComLogPorLink(1)});
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    std::unique_ptr<RawDb> trava;
    if (QString(caso.nome) == QStringLiteral("em-uso")) {
      trava = std::make_unique<RawDb>(caso.caminho);
      ASSERT_TRUE(trava->Exec(QStringLiteral("begin exclusive")));
    }
    sink.messages.clear();
    {
      TfrmImportar importar;
      importar.SetArquivo(caso.caminho);
      EXPECT_EQ(importar.cdsDados2->Quantidade(), 0);
    }
    ASSERT_EQ(sink.messages.size(), 1u);
    VerificaRecusa(sink.messages[0], QStringLiteral("recusa-%1").arg(caso.nome));
  }

  // A write of the file cut short, which this user cannot finish.
  {
    const QString alheia = dir.file(QStringLiteral("alheia"));
    ASSERT_TRUE(QDir().mkpath(alheia));
    const QString cortado = alheia + QStringLiteral("/cortado.rec");
    ComGravacaoCortada(cortado);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(DefineModo(cortado + QStringLiteral("-journal"), 0644));
    ASSERT_TRUE(DefineModo(dir.path(), 0755));
    ASSERT_TRUE(DefineModo(alheia, 0555));
    sink.messages.clear();
    {
      ComoOutroUsuario outro;
      ASSERT_TRUE(outro.Efetivo());
      TfrmImportar importar;
      importar.SetArquivo(cortado);
    }
    ASSERT_TRUE(DefineModo(alheia, 0755));
    ASSERT_EQ(sink.messages.size(), 1u);
    const platform::Message mensagem = sink.messages[0];
    EXPECT_TRUE(mensagem.text.contains(QDir::toNativeSeparators(cortado))) << mensagem.text.toStdString();
    VerificaMensagem(mensagem, QStringLiteral("recusa-cortado"));
  }

  // A recipe the file lists but cannot give: the import stops at its row.
  {
    const QString semLinha = CopiaDoPrograma(QStringLiteral("semlinha.rec"));
    {
      RawDb raw(semLinha);
      for (const QString& tabela : raw.Column(QStringLiteral(
               "select name as c from sqlite_master where type = 'table' and name like 'receitas_%'")))
        ASSERT_TRUE(raw.Exec(QStringLiteral("delete from ") + tabela))
            << tabela.toStdString() << ": " << raw.Query().GetLastError().toStdString();
    }
    sink.messages.clear();
    TfrmImportar importar;
    importar.SetArquivo(semLinha);
    ASSERT_EQ(importar.cdsDados2->Quantidade(), 3);
    importar.show();
    importar.cdsDados2->SetCheck(0, true);
    importar.btnImportar->click();
    const std::vector<platform::Message> mensagens = sink.messages;
    Verifica(importar, QStringLiteral("importar-falha"));
    importar.hide();
    for (std::size_t i = 0; i < mensagens.size(); ++i)
      VerificaMensagem(mensagens[i], QStringLiteral("importar-falha-%1").arg(i));
  }
}

// The export's messages, its progress box and the name question it asks, each
// as a person meets them: nothing ticked, a recipe the program cannot give
// (its refusal and the incomplete export's summary), a name the file has, and
// a copy cancelled on its progress box.
TEST_P(TextoCabe, EveryMessageOfTheExportShowsItsTextWhole) {
  StartWithDevice(Memory("Bancada", {}), Idioma());
  Store(kUmaTabela, 0, QStringLiteral("Camara fria"));
  Store(kUmaTabela, 0, QStringLiteral("Estufa de maturacao numero 004"));
  const int perdida = Store(kUmaTabela, 0, QStringLiteral("Forno da linha 2"));
  {
    RawDb raw(UdmNexilo->modelos->dados->Arquivo());
    for (const QString& tabela : raw.Column(QStringLiteral(
             "select name as c from sqlite_master where type = 'table' and name like 'receitas_%'")))
      raw.Exec(QStringLiteral("delete from %1 where id = %2").arg(tabela).arg(perdida));
  }
  QString destino;
  const EscolhaArquivo antes = SetEscolhaArquivo([&](ModoArquivo, const PedidoArquivo&) { return destino; });
  const auto restaura = qScopeGuard([&] { SetEscolhaArquivo(antes); });
  const auto exporta = [&](bool todas) {
    TfrmExportar exportar;
    exportar.CarregaReceitas();
    if (todas) exportar.btTodas->click();
    exportar.show();
    exportar.btExportar->click();
  };
  std::vector<std::pair<QString, platform::Message>> mensagens;
  const auto guarda = [&](const QString& nome) {
    for (std::size_t i = 0; i < sink.messages.size(); ++i)
      mensagens.emplace_back(QStringLiteral("%1-%2").arg(nome).arg(i), sink.messages[i]);
    sink.messages.clear();
  };
  sink.messages.clear();
  exporta(false);
  guarda(QStringLiteral("exportar-sem-selecao"));
  // Into a new file, which then holds the names: the second export's
  // question is answered Cancelar.
  destino = dir.file(QStringLiteral("exportadas.rec"));
  exporta(true);
  guarda(QStringLiteral("exportar-incompleta"));
  int perguntas = 0;
  {
    const ExecutorModal executorAntes = SetExecutorModal([&](QDialog& pergunta) {
      if (perguntas++ == 0) {
        Verifica(pergunta, QStringLiteral("exportar-conflito"));
        VerificaTitulo(pergunta, QStringLiteral("exportar-conflito"));
      }
      static_cast<TfrmSobreRenomear&>(pergunta).btCancelar->click();
      return pergunta.result();
    });
    const auto restauraExecutor = qScopeGuard([&] { SetExecutorModal(executorAntes); });
    exporta(true);
  }
  EXPECT_EQ(perguntas, 2);
  guarda(QStringLiteral("exportar-conflito"));
  // Into a new file, cancelled on the progress box as it shows.
  destino = dir.file(QStringLiteral("canceladas.rec"));
  {
    const int esperaAntes = ProgressoCopia::DefineEspera(0);
    const ProgressoCopia::AoMostrar aoMostrarAntes =
        ProgressoCopia::DefineAoMostrar([&](QProgressDialog& caixa) {
          Verifica(caixa, QStringLiteral("exportar-progresso"));
          VerificaTitulo(caixa, QStringLiteral("exportar-progresso"));
          caixa.cancel();
        });
    const auto restauraProgresso = qScopeGuard([&] {
      ProgressoCopia::DefineAoMostrar(aoMostrarAntes);
      ProgressoCopia::DefineEspera(esperaAntes);
    });
    exporta(true);
  }
  guarda(QStringLiteral("exportar-cancelada"));
  // Into a backup made by hard links whose log, a symbolic link, holds a
  // commit: the words name the log and the copy that keeps it.
  destino = ComLogPorLink(2);
  exporta(true);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_TRUE(sink.messages[0].text.contains(QStringLiteral("ligado2.log")))
      << sink.messages[0].text.toStdString();
  guarda(QStringLiteral("exportar-link"));
  // Into the first export's file in write-ahead-log mode, which another
  // program reads beyond the checkpoint's wait (a clock that moves only at
  // the wait's pauses): the words name the log that holds the recipes.
  destino = dir.file(QStringLiteral("exportadas.rec"));
  ASSERT_TRUE(RawDb(destino).Exec(QStringLiteral("pragma journal_mode = wal")));
  {
    recipedb::test::LeitorAlheio leitor(destino);
    ASSERT_TRUE(leitor.Lendo());
    recipedb::test::FakeClock relogio;
    platform::setClock(&relogio);
    const auto restauraRelogio = qScopeGuard([] { platform::setClock(nullptr); });
    const ExecutorModal executorAntes = SetExecutorModal([](QDialog& pergunta) {
      static_cast<TfrmSobreRenomear&>(pergunta).btSobrescrever->click();
      return pergunta.result();
    });
    const auto restauraExecutor = qScopeGuard([&] { SetExecutorModal(executorAntes); });
    exporta(true);
    EXPECT_TRUE(leitor.Fecha());
  }
  ASSERT_FALSE(sink.messages.empty());
  EXPECT_TRUE(sink.messages.back().text.contains(QStringLiteral("exportadas.rec-wal")))
      << sink.messages.back().text.toStdString();
  guarda(QStringLiteral("exportar-no-log"));
  ASSERT_GE(mensagens.size(), 7u);
  for (const auto& [nome, mensagem] : mensagens) VerificaMensagem(mensagem, nome);
}

// What another program's commit does to a file's header: it counts one more
// change (big-endian, at byte 24). Whether it was written.
bool ContaMudanca(const QString& caminho) {
  QFile arquivo(caminho);
  if (!arquivo.open(QIODevice::ReadWrite) || !arquivo.seek(24)) return false;
  QByteArray contador = arquivo.read(4);
  if (contador.size() != 4) return false;
  qToBigEndian(qFromBigEndian<quint32>(contador.constData()) + 1, contador.data());
  return arquivo.seek(24) && arquivo.write(contador) == 4;
}

// The words of a file that another program writes under every read, and
// the copy's progress box over the import dialog while a file on a slow
// medium is checked.
TEST_P(TextoCabe, AFileChangedUnderEveryReadAndTheBoxOfASlowCheckShowTheirTextsWhole) {
  StartWithDevice(Memory("Bancada", {}), Idioma());
  // A recipe file with three recipes.
  const auto comReceitas = [&](const QString& nome) {
    ClManipulaDadosRec arquivo(dir.path() + QLatin1Char('/'), nome);
    EXPECT_TRUE(arquivo.AbreBanco()) << arquivo.GetErro().toStdString();
    DadosRec_qm101plus rec;
    rec.modelo = 2;
    for (int i = 1; i <= 3; ++i)
      EXPECT_TRUE(arquivo.Salva_qm101plus(QStringLiteral("Camara fria %1").arg(i), 0, rec))
          << arquivo.GetErro().toStdString();
    return dir.file(nome);
  };
  {
    const QString modelo = comReceitas(QStringLiteral("mudado.modelo"));
    ASSERT_TRUE(recipedb::test::EmPaginasPequenasSemLog(modelo));
    const QString mudado = dir.file(QStringLiteral("mudado.rec"));
    ASSERT_EQ(recipedb::test::ParaLerComoEsta(modelo, mudado, false), mudado);
    const std::string proprio = QFile::encodeName(mudado).toStdString();
    std::atomic<int> escritas{0};
    // The other program writes in this process: a process forked here, whose
    // device threads run, may hang.
    ConfinedVfs::ReadHook anterior =
        ConfinedVfs::SetReadHook([&](const char* lido, std::int64_t posicao, int) {
          if (lido == nullptr || proprio != lido || posicao != 0) return;
          ++escritas;
          EXPECT_TRUE(ContaMudanca(mudado));
        });
    sink.messages.clear();
    {
      const auto restaura = qScopeGuard([&] { ConfinedVfs::SetReadHook(std::move(anterior)); });
      TfrmImportar importar;
      importar.SetArquivo(mudado);
      EXPECT_EQ(importar.cdsDados2->Quantidade(), 0);
    }
    EXPECT_GT(escritas.load(), 1);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text.toStdString(),
              QString::fromUtf8(recipedb::test::kMudouNaLeitura[Idioma() - 1])
                  .arg(QDir::toNativeSeparators(mudado))
                  .toStdString());
    VerificaRecusa(sink.messages[0], QStringLiteral("recusa-mudou"));
  }
  {
    const QString lento = comReceitas(QStringLiteral("lento.rec"));
    exchange::test::MeioLento meio("lento.rec");
    int mostradas = 0;
    const int esperaAntes = ProgressoCopia::DefineEspera(0);
    const ProgressoCopia::AoMostrar aoMostrarAntes =
        ProgressoCopia::DefineAoMostrar([&](QProgressDialog& caixa) {
          ++mostradas;
          Verifica(caixa, QStringLiteral("conferencia-lenta"));
          VerificaTitulo(caixa, QStringLiteral("conferencia-lenta"));
          meio.SoltaTodas();
        });
    // The box waits for a second of the check: each look at the clock
    // passes a tenth of it.
    clock.stepMs = 100;
    const auto restaura = qScopeGuard([&] {
      clock.stepMs = 0;
      ProgressoCopia::DefineAoMostrar(aoMostrarAntes);
      ProgressoCopia::DefineEspera(esperaAntes);
    });
    sink.messages.clear();
    TfrmImportar importar;
    importar.SetArquivo(lento);
    EXPECT_EQ(mostradas, 1);
    EXPECT_EQ(importar.cdsDados2->Quantidade(), 3);
    EXPECT_TRUE(sink.messages.empty()) << sink.messages[0].text.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Idiomas, TextoCabe, ::testing::Values(1, 2, 3, 4));

// The label beside the option boxes shows exactly when one box shows, for a
// new recipe of every model and again after the model changes.
TEST_F(EditorFixture, TheTypeLabelShowsWhenExactlyOneOptionBoxShows) {
  TfrmMainForm& editor = Editor();
  int comUma = 0;
  for (int codigo : ModelosCompletos(true)) {
    for (bool deNovo : {true, false}) {
      if (deNovo) {
        editor.hide();
        Novo(codigo);
      } else {
        editor.SelecionaModelo(Nome(codigo));
      }
      const auto caixas = std::count_if(editor.combosOpcao.begin(), editor.combosOpcao.end(),
                                        [](const QComboBox* c) { return c->isVisible(); });
      comUma += caixas == 1;
      EXPECT_EQ(editor.lblTipo->isVisible(), caixas == 1) << "model " << codigo << (deNovo ? " new" : " chosen");
    }
  }
  EXPECT_GT(comUma, 0) << "some model shows one box";
}

}  // namespace
}  // namespace windowtest
