/*
 * Prints recipe grids through ImpressaoReceita and checks the record table, the report parameters,
 * the PDF pages, the status texts and the error messages. A test fills grade_, sets the answers of
 * ScriptedDialogs and calls actionPrintExecute, which gets those answers through the registered
 * PrintDialogs. The results are then read from impressao_, dialogos_ and sink_, or from the
 * written PDF through the poppler command-line tools. Answers and callbacks have to be set before
 * the call, because the run asks for them while it is under way.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardItemModel>

#include <functional>
#include <optional>

#include "frame/Language.h"
#include "platform/MessageSink.h"
#include "tests/support/Grab.h"
#include "tests/support/TempDir.h"
#include "windows/printing/ImpressaoReceita.h"
#include "windows/printing/PrintDialogs.h"
#include "windows/printing/ReportLayout.h"
#include "windows/editor/TextosEditor.h"

namespace {

// Answers the print dialogs as a test says, and keeps what the run told.
class ScriptedDialogs : public PrintDialogs {
 public:
  // Registration goes through a free function, not through the object under test, so the
  // destructor has to withdraw it: the registered pointer must not outlive this object.
  ScriptedDialogs() { setPrintDialogs(this); }
  ~ScriptedDialogs() override { setPrintDialogs(nullptr); }

  // Counts every request, also one answered with nothing, so a test can tell a cancelled choice
  // from a choice that was never offered.
  std::optional<DestinoImpressao> EscolheDestino(QWidget*) override {
    ++escolhas;
    return destino;
  }
  // Without a callback the answer is false, the same as a person cancelling the printer dialog.
  bool ConfiguraImpressora(QPrinter& impressora, QWidget*) override {
    return impressora_ ? impressora_(impressora) : false;
  }
  QString ArquivoPdf(QWidget*, const QString&) override { return arquivo; }
  // Without a callback the preview returns at once and the dialog is never shown, so no test
  // blocks on it by accident.
  void Visualiza(QPrintPreviewDialog& dialogo) override {
    if (visualizacao) visualizacao(dialogo);
  }
  void Status(const QString& texto) override { status << texto; }
  void FimStatus() override { ++fins; }

  // Empty by default, which stands for a cancelled choice: a test that sets nothing runs without
  // printing.
  std::optional<DestinoImpressao> destino;
  // Gets the run's own printer and may change it, as the real dialog does; what it returns is the
  // dialog's answer.
  std::function<bool(QPrinter&)> impressora_;
  QString arquivo;
  std::function<void(QPrintPreviewDialog&)> visualizacao;
  QStringList status;
  int escolhas = 0;
  // Calls of FimStatus; a run that reached the pages is expected to make exactly one, even when
  // writing failed.
  int fins = 0;
};

// Runs a poppler tool and answers its output.
QString Ferramenta(const QString& programa, const QStringList& argumentos) {
  // A tool that cannot start, takes over 30 seconds or exits with an error marks the test failed
  // but does not stop it. Callers then get an empty string and must cope with it.
  QProcess p;
  p.start(programa, argumentos);
  if (!p.waitForFinished(30000) || p.exitCode() != 0) {
    ADD_FAILURE() << programa.toStdString() << " failed: " << p.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of each page of a PDF, laid out as printed.
QStringList PaginasPdf(const QString& arquivo) {
  // pdftotext closes each page with a form feed, so two pages split into three parts, the last one
  // empty. Dropping that part makes the list size the page count; a failed tool leaves an empty
  // list.
  QStringList paginas = Ferramenta("pdftotext", {"-layout", "-enc", "UTF-8", arquivo, "-"}).split(u'\f');
  if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty()) paginas.removeLast();
  return paginas;
}

// A PDF without images leaves just the two heading lines, giving 0. Empty output from a failed
// tool still splits into one part and gives -1, so it cannot pass for a PDF without images.
int ImagensPdf(const QString& arquivo) {
  // Two heading lines, then one line per image.
  return static_cast<int>(Ferramenta("pdfimages", {"-list", arquivo}).trimmed().split(u'\n').size()) - 2;
}

QString InfoPdf(const QString& arquivo, const QString& campo) {
  // The multiline option lets ^ and $ match at each line of the pdfinfo output. The field name
  // goes into the pattern unescaped, and a field that is not there yields an empty string.
  const QRegularExpression linha("^" + campo + ":\\s*(.*)$", QRegularExpression::MultilineOption);
  return linha.match(Ferramenta("pdfinfo", {arquivo})).captured(1).trimmed();
}

// The data lines of a page: code and value, the first and last text of a line
// whose first text is a parameter code "F001" and up.
QList<QPair<QString, QString>> LinhasDados(const QString& pagina) {
  QList<QPair<QString, QString>> linhas;
  for (const QString& l : pagina.split(u'\n')) {
    // Columns are told apart by runs of two or more blanks, so a description such as "Temperatura
    // de controle 7" stays one part. Skipping empty parts drops the page's left indent.
    const QStringList partes = l.split(QRegularExpression("\\s{2,}"), Qt::SkipEmptyParts);
    // Keeps out headings, page lines and rows with other codes. Exactly three digits are wanted,
    // so the helper covers codes up to F999.
    if (partes.size() >= 2 && QRegularExpression("^F\\d{3}$").match(partes.first().trimmed()).hasMatch()) {
      linhas.append({partes.first().trimmed(), partes.last().trimmed()});
    }
  }
  return linhas;
}

// Gives each test its own data folder, message sink, scripted dialogs and grid. Members are
// destroyed in reverse order, so impressao_ goes first, while the dialogs are still registered and
// the folder still exists.
class Impressao : public ::testing::Test {
 protected:
  // A grid of `linhas` data rows below its header: code Fnnn, a description,
  // limits, a unit and a value that differs on every row.
  void Grade(int linhas) {
    // Clearing the model also resets its size to zero, so the counts have to be set after it.
    grade_.clear();
    grade_.setColumnCount(6);
    // Row 0 is the header, hence one row more than the data; data row r is also the r in Codigo(r)
    // and Valor(r).
    grade_.setRowCount(linhas + 1);
    const QStringList cabecalho = {"Função", "Descrição", "Mínimo", "Máximo", "Unidade", "Valor"};
    for (int c = 0; c < 6; ++c) grade_.setItem(0, c, new QStandardItem(cabecalho[c]));
    for (int r = 1; r <= linhas; ++r) {
      Linha(r, {Codigo(r), QString("Temperatura de controle %1").arg(r), "-50.0", "105.0", "°C", Valor(r)});
    }
  }
  // Replaces the cells given and leaves the others of the row alone. The model owns the items and
  // deletes the ones replaced.
  void Linha(int r, const QStringList& celulas) {
    for (int c = 0; c < celulas.size(); ++c) grade_.setItem(r, c, new QStandardItem(celulas[c]));
  }
  // Pads to three digits: 7 gives "F007" and 311 gives "F311".
  static QString Codigo(int r) { return QString("F%1").arg(r, 3, 10, QChar(u'0')); }
  // Row 1 gives "-159.1", row 160 "0.0" and row 311 "151.1". The whole part differs on each row,
  // so a value printed on the wrong line shows.
  static QString Valor(int r) { return QString("%1.%2").arg(r - 160).arg(r % 10); }

  // The data folder ends in a slash because file names are appended to it directly, as in Pasta()
  // + "logo.bmp". The fixed date and time make the printed date line predictable.
  DadosImpressao Dados() const {
    return {"TC-900E Log", "Câmara fria 2", QDir(temp_.path()).filePath("dados") + "/",
            QDateTime(QDate(2024, 3, 5), QTime(21, 7, 33))};
  }
  QString Pasta() const { return Dados().pastaDados; }

  // Prints the grid to a PDF file through the file destination.
  QString ImprimePdf(int idioma = 1, const QString& nome = "receita.pdf") {
    dialogos_.destino = DestinoImpressao::Arquivo;
    dialogos_.arquivo = temp_.file(nome);
    impressao_.actionPrintExecute(grade_, Language(kTextosEditor, kNumTextosEditor, idioma), Dados(),
                                  nullptr);
    return dialogos_.arquivo;
  }

  // The folder has to exist before a test saves a logo into it.
  void SetUp() override { QDir().mkpath(Pasta()); }

  TempDir temp_;
  platform::ScopedRecordingSink sink_;
  ScriptedDialogs dialogos_;
  QStandardItemModel grade_;
  ImpressaoReceita impressao_;
};

// The destination is cancelled here, yet the table is expected to be full: it is built whether or
// not anything gets printed.
TEST_F(Impressao, PrintTableHoldsEveryDataRowInGridOrderCutToItsFields) {
  Grade(3);
  // Each cell is 150 characters long, more than the largest field, and has its own letter. A wrong
  // cut shows by its length and a swapped column by its letter.
  Linha(2, {QString(150, u'a'), QString(150, u'b'), QString(150, u'c'), QString(150, u'd'),
            QString(150, u'e'), QString(150, u'f')});
  dialogos_.destino = std::nullopt;
  impressao_.actionPrintExecute(grade_, Language(kTextosEditor, kNumTextosEditor, 1), Dados(), nullptr);

  const auto& registros = impressao_.cdsDados().Registros();
  ASSERT_EQ(registros.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(registros[static_cast<std::size_t>(i)].order, i + 1);
  }
  EXPECT_EQ(registros[0].campos[0], "F001");
  EXPECT_EQ(registros[0].campos[5], Valor(1));
  // Field sizes in column order: the second cell, 150 times "b", must come out as 100 times "b".
  const int tamanhos[] = {20, 100, 25, 25, 20, 20};
  const char* const nomes[] = {"Funcao", "Descricao", "Minimo", "Maximo", "Unidade", "Valor"};
  for (std::size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(registros[1].campos[k], QString(tamanhos[k], QChar(u'a' + static_cast<char16_t>(k)))) << k;
    EXPECT_STREQ(kCamposDados[k].nome, nomes[k]);
  }
  EXPECT_EQ(dialogos_.escolhas, 1);
}

// Were the records of the first run kept, the second would hold seven instead of two.
TEST_F(Impressao, EachRunStartsFromAnEmptyTable) {
  Grade(5);
  impressao_.actionPrintExecute(grade_, Language(kTextosEditor, kNumTextosEditor, 1), Dados(), nullptr);
  Grade(2);
  impressao_.actionPrintExecute(grade_, Language(kTextosEditor, kNumTextosEditor, 1), Dados(), nullptr);
  ASSERT_EQ(impressao_.cdsDados().Registros().size(), 2u);
  EXPECT_EQ(impressao_.cdsDados().Registros()[1].campos[0], "F002");
}

// The model has a header row and one data row but no items at all, so the run must take missing
// cells as empty texts.
TEST_F(Impressao, AGridWithOneEmptyRowPrintsOneEmptyLineOnOnePage) {
  grade_.clear();
  grade_.setRowCount(2);
  grade_.setColumnCount(6);
  const QString pdf = ImprimePdf();
  ASSERT_EQ(impressao_.cdsDados().Registros().size(), 1u);
  for (const QString& campo : impressao_.cdsDados().Registros()[0].campos) EXPECT_EQ(campo, "");
  const QStringList paginas = PaginasPdf(pdf);
  ASSERT_EQ(paginas.size(), 1);
  EXPECT_TRUE(paginas[0].contains(QRegularExpression("Página\\s+1\\s+de\\s+1")));
}

// The names are compared as a whole list, so adding, dropping or moving a parameter fails here. An
// unknown name must give an empty text, while a missing logo is the word "NULL".
TEST_F(Impressao, ParametersInTheReportsOrder) {
  Grade(1);
  impressao_.actionPrintExecute(grade_, Language(kTextosEditor, kNumTextosEditor, 1), Dados(), nullptr);
  const ParametrosRelatorio& p = impressao_.Parametros();
  EXPECT_EQ(p.Nomes(), QStringList({"lblLogoEmpresa", "lblInstrumento", "lblPagina", "lblData", "lblDe",
                                    "lblInstrumentoLabel", "lblReceitaLabel", "lblFuncao", "lblDescricao",
                                    "lblMinimo", "lblMaximo", "lblUnidade", "lblValor", "lblReceitaNome"}));
  EXPECT_EQ(p.Valor("lblLogoEmpresa"), "NULL");
  EXPECT_EQ(p.Valor("lblInstrumento"), "TC-900E Log");
  EXPECT_EQ(p.Valor("lblReceitaNome"), "Câmara fria 2");
  EXPECT_EQ(p.Valor("lblFuncao"), "Função");
  EXPECT_EQ(p.Valor("lblDe"), "de");
  EXPECT_EQ(p.Valor("naoExiste"), "");
}

// One ImpressaoReceita serves all three prints, so a logo answer kept from an earlier print would
// fail the last check.
TEST_F(Impressao, LogoFileIsLookedForAtEachPrint) {
  Grade(1);
  impressao_.actionPrintExecute(grade_, Language(kTextosEditor, kNumTextosEditor, 1), Dados(), nullptr);
  EXPECT_EQ(impressao_.Parametros().Valor("lblLogoEmpresa"), "NULL");

  QDir().mkpath(Pasta() + "logo.bmp");  // a folder of that name is no logo
  impressao_.actionPrintExecute(grade_, Language(kTextosEditor, kNumTextosEditor, 1), Dados(), nullptr);
  EXPECT_EQ(impressao_.Parametros().Valor("lblLogoEmpresa"), "NULL");
  // The folder must go first, or the image could not be saved under the same name.
  QDir().rmdir(Pasta() + "logo.bmp");

  QImage logo(40, 26, QImage::Format_RGB32);
  logo.fill(Qt::darkBlue);
  ASSERT_TRUE(logo.save(Pasta() + "logo.bmp", "BMP"));
  impressao_.actionPrintExecute(grade_, Language(kTextosEditor, kNumTextosEditor, 1), Dados(), nullptr);
  EXPECT_EQ(impressao_.Parametros().Valor("lblLogoEmpresa"), Pasta() + "logo.bmp");
}

// 311 rows fill 42 lines on the first page and 50 on each of the next five, 292 in all; the last
// 19 go on page 7.
TEST_F(Impressao, PdfOfALongRecipeCarriesEveryRowOnItsPageWithHeadingsAndPageLines) {
  const int linhas = 311;
  Grade(linhas);
  const QString pdf = ImprimePdf();
  const int total = ReportGeometry::Paginas(linhas);
  ASSERT_EQ(total, 7);
  EXPECT_EQ(InfoPdf(pdf, "Pages"), "7");
  EXPECT_EQ(InfoPdf(pdf, "Title"), "Relatório Receitas");
  // Letter paper: 8.5 by 11 inches at 72 points to the inch.
  EXPECT_TRUE(InfoPdf(pdf, "Page size").startsWith("612 x 792 pts"))
      << InfoPdf(pdf, "Page size").toStdString();

  const QStringList paginas = PaginasPdf(pdf);
  ASSERT_EQ(paginas.size(), total);
  // Counts rows across all pages, so a lost, repeated or reordered row shifts every code after it.
  int registro = 0;
  for (int p = 1; p <= total; ++p) {
    const QString& texto = paginas[p - 1];
    SCOPED_TRACE(p);
    // The heading band on the first page only.
    EXPECT_EQ(texto.contains("Brivant Telvix"), p == 1);
    EXPECT_EQ(texto.contains("Instrumento : TC-900E Log"), p == 1);
    EXPECT_EQ(texto.contains("Receita : Câmara fria 2"), p == 1);
    // The column headings on every page, in order on one line.
    EXPECT_TRUE(
        texto.contains(QRegularExpression("Função\\s+Descrição\\s+Mínimo\\s+Máximo\\s+Unidade\\s+Valor")));
    EXPECT_TRUE(texto.contains(QRegularExpression(QString("Página\\s+%1\\s+de\\s+%2").arg(p).arg(total))));
    EXPECT_TRUE(texto.contains(QRegularExpression("Data :\\s+2024-03-05 21:07")));
    for (const auto& [codigo, valor] : LinhasDados(texto)) {
      ++registro;
      // The counter starts at 1 but record indexes start at 0: row 43 is index 42, the first
      // record of page 2.
      EXPECT_EQ(ReportGeometry::PaginaDoRegistro(registro - 1), p) << registro;
      EXPECT_EQ(codigo, Codigo(registro));
      EXPECT_EQ(valor, Valor(registro));
    }
  }
  EXPECT_EQ(registro, linhas);

  QStringList esperados;
  for (int p = 1; p <= total; ++p) esperados << QString("Gerando página %1").arg(p);
  // One text for each page, in order and without repeats, since the whole list is compared.
  EXPECT_EQ(dialogos_.status, esperados);
  EXPECT_EQ(dialogos_.fins, 1);
  EXPECT_TRUE(sink_.messages.empty());
}

// The titles and page line are patterns because the text tool pads columns with a varying number
// of blanks. The other labels are plain texts, joined to " : " and the printed value.
TEST_F(Impressao, TextsOfTheTranslationTableInEachLanguage) {
  struct Caso {
    int idioma;
    const char* titulos;
    const char* linhaPagina;
    const char* instrumento;
    const char* receita;
    const char* data;
  };
  const Caso casos[] = {
      {1, "Função\\s+Descrição\\s+Mínimo\\s+Máximo\\s+Unidade\\s+Valor", "Página\\s+1\\s+de\\s+2",
       "Instrumento", "Receita", "Data"},
      {2, "Function\\s+Description\\s+Minimum\\s+Maximum\\s+Unit\\s+Value", "Page\\s+1\\s+of\\s+2",
       "Instrument", "Preset", "Date"},
      {3, "Función\\s+Descripción\\s+Mínimo\\s+Máximo\\s+Unidad\\s+Valor", "Página\\s+1\\s+de\\s+2",
       "Instrumento", "Receta", "Fecha"},
      {4, "Fonction\\s+Description\\s+Minimum\\s+Maximum\\s+Unité\\s+Valeur", "Page\\s+1\\s+de\\s+2",
       "Instrument", "Recette", "Date"},
  };
  // 42 rows fit on the first page and 18 go on the second, so the headings can be checked on a
  // later page too.
  Grade(60);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.idioma);
    // Each language writes a file of its own, so no check can read the output of the language
    // before it.
    const QStringList paginas = PaginasPdf(ImprimePdf(c.idioma, QString("idioma%1.pdf").arg(c.idioma)));
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].contains(QRegularExpression(c.titulos)));
    EXPECT_TRUE(paginas[1].contains(QRegularExpression(c.titulos)));
    EXPECT_TRUE(paginas[0].contains(QRegularExpression(c.linhaPagina)));
    EXPECT_TRUE(paginas[0].contains(QString(c.instrumento) + " : TC-900E Log"));
    EXPECT_TRUE(paginas[0].contains(QString(c.receita) + " : Câmara fria 2"));
    EXPECT_TRUE(paginas[1].contains(QString(c.data) + " :"));
  }
}

// Covers three states of the same file name: absent, present but no picture, and a real picture.
// The unreadable file must still give a full page, only without an image.
TEST_F(Impressao, LogoIsDrawnWhenTheDataFolderHoldsAReadableOne) {
  Grade(3);
  EXPECT_EQ(ImagensPdf(ImprimePdf(1, "sem.pdf")), 0);

  QFile lixo(Pasta() + "logo.bmp");
  ASSERT_TRUE(lixo.open(QIODevice::WriteOnly));
  lixo.write("not a picture");
  // Closing writes out the buffered bytes before the print reads the file.
  lixo.close();
  const QString ilegivel = ImprimePdf(1, "ilegivel.pdf");
  EXPECT_EQ(ImagensPdf(ilegivel), 0);
  EXPECT_EQ(PaginasPdf(ilegivel).size(), 1);

  QImage logo(200, 130, QImage::Format_RGB32);
  logo.fill(Qt::darkGreen);
  ASSERT_TRUE(logo.save(Pasta() + "logo.bmp", "BMP"));
  const QString com = ImprimePdf(1, "com.pdf");
  EXPECT_EQ(ImagensPdf(com), 1);
  EXPECT_TRUE(PaginasPdf(com)[0].contains("Brivant Telvix"));
}

// Two limits act on a cell: the field's size in characters, then the width of its column on paper.
// Row 1 shows the first alone, row 2 the second.
TEST_F(Impressao, PrintedCellsKeepTheirFieldCutsAndNumbersKeepEveryCharacter) {
  Grade(3);
  // Thirty letters become 20 in the code and unit fields, and 150 become 100 in the description.
  // The numbers must come out whole.
  Linha(1, {QString(30, u'i'), QString(150, u'i'), "-3276.8", "3276.7", QString(30, u'l'), "-327.68"});
  // Wide texts: the code widens its column, the description is cut.
  Linha(2, {"CTRL-ALARM1", QString(100, u'W'), "-32768", "32767", "min", "-32768"});
  const QStringList paginas = PaginasPdf(ImprimePdf());
  ASSERT_EQ(paginas.size(), 1);
  const QString& texto = paginas[0];
  // Narrow letters fit their cells, so what shows is the field's cut.
  EXPECT_TRUE(texto.contains(QRegularExpression("(^|\\s)i{20}\\s+i{100}\\s"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QRegularExpression("\\sl{20}\\s+-327\\.68(\\s|$)"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QRegularExpression("-3276\\.8\\s+3276\\.7\\s"))) << texto.toStdString();
  // Of the 100 wide letters between 20 and 99 may be left: some must be cut for lack of room, but
  // not nearly all. The code and the numbers around them stay complete.
  EXPECT_TRUE(texto.contains(
      QRegularExpression("(^|\\s)CTRL-ALARM1\\s+W{20,99}\\s+-32768\\s+32767\\s+min\\s+-32768(\\s|$)")))
      << texto.toStdString();
}

// The box of each printed word, by its text, from poppler's word boxes.
QMap<QString, QRectF> CaixasPalavras(const QString& arquivo) {
  // The text is the key, so a word printed more than once keeps only its last box. Ask only for
  // words that stand once on the paper.
  QMap<QString, QRectF> caixas;
  const QRegularExpression palavra(
      "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
  auto it = palavra.globalMatch(Ferramenta("pdftotext", {"-bbox", arquivo, "-"}));
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    // The two corners come from the tool in the order left, top, right, bottom, and QRectF takes
    // them as its top left and bottom right.
    caixas.insert(m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                        QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())));
  }
  return caixas;
}

TEST_F(Impressao, AFirstColumnCaptionWidensItsColumnAndKeepsTheTextSize) {
  Grade(3);
  // The blanks inside the caption make two printed words of it. The last, "T01", marks where the
  // first column's text ends and "Grupo" where the second begins.
  Linha(1, {"THERMOSTAT1   T01", "Grupo", "", "", "", ""});
  const QMap<QString, QRectF> caixas = CaixasPalavras(ImprimePdf());
  for (const char* palavra : {"THERMOSTAT1", "T01", "F002", "Grupo"})
    ASSERT_TRUE(caixas.contains(palavra)) << palavra;
  // Equal heights show that the long caption was not fitted by a smaller font, which would also
  // keep it inside its column.
  EXPECT_NEAR(caixas["THERMOSTAT1"].height(), caixas["F002"].height(), 0.01) << "printed at the text size";
  EXPECT_LT(caixas["T01"].right(), caixas["Grupo"].left()) << "the code stands before the description";
}

// The bare name must not exist either, so the suffix is added before writing, not by a copy
// afterwards.
TEST_F(Impressao, FileWithoutSuffixGetsThePdfOne) {
  Grade(1);
  dialogos_.destino = DestinoImpressao::Arquivo;
  dialogos_.arquivo = temp_.file("sem_extensao");
  impressao_.actionPrintExecute(grade_, Language(kTextosEditor, kNumTextosEditor, 1), Dados(), nullptr);
  EXPECT_FALSE(QFile::exists(temp_.file("sem_extensao")));
  EXPECT_TRUE(QFile::exists(temp_.file("sem_extensao.pdf")));
}

TEST_F(Impressao, AFileThatCannotBeWrittenIsReportedAndNothingIsLeft) {
  Grade(1);
  dialogos_.destino = DestinoImpressao::Arquivo;
  // The folders "nao" and "existe" were never created, so the file cannot be opened for writing.
  dialogos_.arquivo = temp_.file("nao/existe/receita.pdf");
  impressao_.actionPrintExecute(grade_, Language(kTextosEditor, kNumTextosEditor, 1), Dados(), nullptr);
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].kind, platform::MessageKind::Error);
  EXPECT_TRUE(
      sink_.messages[0].text.startsWith("Não foi possível gravar o arquivo \"" + dialogos_.arquivo + "\""))
      << sink_.messages[0].text.toStdString();
  EXPECT_FALSE(QFile::exists(dialogos_.arquivo));
  EXPECT_EQ(dialogos_.fins, 1);
}

// Three runs, each stopped at another question: the destination, the file name and the printer.
// All three ask for the destination, hence the count of 3.
TEST_F(Impressao, CancelledDialogsPrintNothing) {
  Grade(1);
  dialogos_.destino = std::nullopt;
  impressao_.actionPrintExecute(grade_, Language(kTextosEditor, kNumTextosEditor, 1), Dados(), nullptr);
  dialogos_.destino = DestinoImpressao::Arquivo;
  dialogos_.arquivo.clear();
  impressao_.actionPrintExecute(grade_, Language(kTextosEditor, kNumTextosEditor, 1), Dados(), nullptr);
  dialogos_.destino = DestinoImpressao::Impressora;
  bool perguntado = false;
  // Sets the flag and returns its negation, so the dialog is marked as asked and answers false in
  // one expression.
  dialogos_.impressora_ = [&perguntado](QPrinter&) { return !(perguntado = true); };
  impressao_.actionPrintExecute(grade_, Language(kTextosEditor, kNumTextosEditor, 1), Dados(), nullptr);
  EXPECT_TRUE(perguntado);
  EXPECT_EQ(dialogos_.escolhas, 3);
  EXPECT_TRUE(dialogos_.status.isEmpty());
  EXPECT_TRUE(QDir(temp_.path()).entryList({"*.pdf"}).isEmpty());
  EXPECT_TRUE(sink_.messages.empty());
}

// The title, paper and full page mode are checked inside the callback, so they must be set before
// the printer dialog comes up. The report is in language 2, but the title and status texts stay
// Portuguese.
TEST_F(Impressao, PrinterGetsLetterPagesTheJobTitleAndTheStatusOfEachPage) {
  Grade(60);
  const QString pdf = temp_.file("impressora.pdf");
  dialogos_.destino = DestinoImpressao::Impressora;
  dialogos_.impressora_ = [&pdf](QPrinter& impressora) {
    EXPECT_EQ(impressora.docName(), "Relatório Receitas");
    EXPECT_EQ(impressora.pageLayout().pageSize().id(), QPageSize::Letter);
    EXPECT_TRUE(impressora.fullPage());
    // The print dialog's "print to file".
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(pdf);
    return true;
  };
  impressao_.actionPrintExecute(grade_, Language(kTextosEditor, kNumTextosEditor, 2), Dados(), nullptr);
  EXPECT_EQ(dialogos_.status, QStringList({"Imprimindo página 1", "Imprimindo página 2"}));
  EXPECT_EQ(dialogos_.fins, 1);
  const QStringList paginas = PaginasPdf(pdf);
  ASSERT_EQ(paginas.size(), 2);
  EXPECT_TRUE(paginas[1].contains(QRegularExpression("Page\\s+2\\s+of\\s+2")));
  EXPECT_EQ(InfoPdf(pdf, "Title"), "Relatório Receitas");
  EXPECT_TRUE(sink_.messages.empty());
}

// 60 rows make two pages. A printer that makes copies itself must get them once; for any other the
// run repeats them, as 1 2 1 2 when collated and 1 1 2 2 when not.
TEST_F(Impressao, CopiesThePrinterCannotMakeAreDrawnCollatedOrNot) {
  Grade(60);
  for (const bool agrupadas : {true, false}) {
    SCOPED_TRACE(agrupadas);
    const QString pdf = temp_.file(agrupadas ? "agrupadas.pdf" : "separadas.pdf");
    dialogos_.destino = DestinoImpressao::Impressora;
    bool propria = true;
    dialogos_.impressora_ = [&](QPrinter& impressora) {
      impressora.setOutputFormat(QPrinter::PdfFormat);
      impressora.setOutputFileName(pdf);
      impressora.setCopyCount(2);
      impressora.setCollateCopies(agrupadas);
      // Read only after the switch to PDF output, because the answer depends on the output in use.
      propria = impressora.supportsMultipleCopies();
      return true;
    };
    impressao_.actionPrintExecute(grade_, Language(kTextosEditor, kNumTextosEditor, 1), Dados(), nullptr);
    QList<int> numeros;
    for (const QString& pagina : PaginasPdf(pdf)) {
      // A page without a page line gives 0, which is in none of the expected lists.
      numeros << QRegularExpression("Página\\s+(\\d+)\\s+de\\s+2").match(pagina).captured(1).toInt();
    }
    if (propria) {
      EXPECT_EQ(numeros, QList<int>({1, 2}));
    } else {
      EXPECT_EQ(numeros, agrupadas ? QList<int>({1, 2, 1, 2}) : QList<int>({1, 1, 2, 2}));
    }
  }
}

TEST_F(Impressao, PreviewShowsEveryPageAtFullSize) {
  // 42 rows, then 50, then 8: three pages.
  Grade(100);
  dialogos_.destino = DestinoImpressao::Visualizar;
  int paginas = 0;
  double zoom = 0;
  QString titulo;
  // The results are copied out because the dialog is only at hand during this callback. A failed
  // ASSERT here leaves just the callback; the page count then stays 0 and the check after the run
  // fails too.
  dialogos_.visualizacao = [&](QPrintPreviewDialog& dialogo) {
    titulo = dialogo.windowTitle();
    dialogo.resize(900, 1000);
    dialogo.show();
    // Lets the shown dialog handle its pending events and lay out the pages before they are
    // counted.
    QApplication::processEvents();
    auto* visualizacao = dialogo.findChild<QPrintPreviewWidget*>();
    ASSERT_NE(visualizacao, nullptr);
    paginas = visualizacao->pageCount();
    zoom = visualizacao->zoomFactor();
    SaveGrab(dialogo, "impressao_visualizacao");
    dialogo.close();
  };
  impressao_.actionPrintExecute(grade_, Language(kTextosEditor, kNumTextosEditor, 1), Dados(), nullptr);
  EXPECT_EQ(titulo, "Vizualizar Impressão");
  EXPECT_EQ(paginas, ReportGeometry::Paginas(100));
  EXPECT_DOUBLE_EQ(zoom, 1.0);
  // The preview is expected to give no page status, unlike the printer and file runs.
  EXPECT_TRUE(dialogos_.status.isEmpty());
  EXPECT_TRUE(sink_.messages.empty());
}

}  // namespace
