/*
 * Paints a report onto a paged device, page by page, from records and parameters held by the
 * caller. DesenhaRelatorio opens the painter, works out the page order with SequenciaPaginas and
 * has one Pintor draw each page in turn. Pintor measures the first column once, when it is built,
 * and takes its positions from the resulting ReportGeometry. Its texts go through one routine that
 * shrinks or cuts them to their box, using metrics of the device being painted. The painter must
 * therefore be active before Pintor is built.
 */
#include "windows/printing/ReportPainter.h"

#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

#include "windows/printing/ReportLayout.h"

// The style hint steers Qt to another sans serif face where Arial is not installed.
QFont FonteRelatorio(int pontos) {
  QFont fonte(QStringLiteral("Arial"));
  fonte.setStyleHint(QFont::SansSerif);
  fonte.setPointSize(pontos);
  return fonte;
}

// Text that fits comes back unchanged. Otherwise the result may be empty, when not even the first
// character fits.
QString CortaTexto(const QString& texto, const QFontMetricsF& metricas, qreal largura) {
  if (metricas.horizontalAdvance(texto) <= largura) return texto;
  // The widths of a text's starts grow with their length: search the longest that fits.
  qsizetype cabe = 0, naoCabe = texto.size();
  // Starts of length `cabe` are taken to fit and those of length `naoCabe` not to, until the two
  // are neighbours. With 8 characters of which 5 fit, the pair goes from 0 and 8 to 4 and 8, 4 and
  // 6, then 5 and 6, and 5 are kept.
  while (naoCabe - cabe > 1) {
    const qsizetype meio = (cabe + naoCabe) / 2;
    if (metricas.horizontalAdvance(texto.left(meio)) <= largura) {
      cabe = meio;
    } else {
      naoCabe = meio;
    }
  }
  // A cut between the two halves of a surrogate pair would leave half a character, so the first
  // half goes too.
  if (cabe > 0 && texto.at(cabe - 1).isHighSurrogate()) --cabe;
  return texto.left(cabe);
}

// The first guess scales the size by the room: 10 points, 200 units wide in a room of 150, gives
// 7.5. In a room of 75 it would give 3.75, which is raised to the minimum of 6, so the text can
// still be too wide and the caller must cut it.
QFont FonteQueCabe(const QString& texto, int pontos, qreal largura, const QPaintDevice* dispositivo) {
  QFont fonte = FonteRelatorio(pontos);
  const qreal natural = QFontMetricsF(fonte, dispositivo).horizontalAdvance(texto);
  if (natural <= largura) return fonte;
  // Widths grow nearly in proportion to the size; hinting may need a step more.
  qreal tamanho = std::max<qreal>(layout::kPontosMinimos, pontos * largura / natural);
  fonte.setPointSizeF(tamanho);
  // Steps of a quarter point end exactly on the minimum, which also ends the loop.
  while (tamanho > layout::kPontosMinimos && QFontMetricsF(fonte, dispositivo).horizontalAdvance(texto) > largura) {
    tamanho = std::max<qreal>(layout::kPontosMinimos, tamanho - 0.25);
    fonte.setPointSizeF(tamanho);
  }
  return fonte;
}

QString TextoLinhaPagina(const QString& pagina, int numero, const QString& de, int total) {
  const QString dois(2, u' ');
  return pagina + dois + QString::number(numero) + dois + de + dois + QString::number(total);
}

// For 2 pages and 2 copies the order is 1, 2, 1, 2 when collated and 1, 1, 2, 2 when not. A copy
// count below 1 counts as 1.
std::vector<int> SequenciaPaginas(int total, int copias, bool agrupadas) {
  std::vector<int> paginas;
  copias = std::max(copias, 1);
  if (agrupadas) {
    for (int c = 0; c < copias; ++c) {
      for (int p = 1; p <= total; ++p) paginas.push_back(p);
    }
  } else {
    for (int p = 1; p <= total; ++p) paginas.insert(paginas.end(), static_cast<std::size_t>(copias), p);
  }
  return paginas;
}

namespace {

using namespace layout;

// Draws single pages with a painter and run data it refers to but does not own; both must outlive
// it.
class Pintor {
 public:
  // The geometry is initialised before `e_`, following the order of the members, so LarguraFuncao
  // is static and receives the run as an argument.
  Pintor(QPainter& painter, int dpi, const ExecucaoRelatorio& execucao)
      : p_(painter), g_(dpi, LarguraFuncao(painter, dpi, execucao)), e_(execucao),
        total_(ReportGeometry::Paginas(static_cast<int>(execucao.registros->size()))) {
    const QString logo = Parametro(parametro::kLogoEmpresa);
    // A logo that fails to load leaves the image null, and the heading is then drawn without it.
    if (logo != QLatin1String(kSemLogo)) logo_.load(logo);
    // At a low resolution a hundredth of an inch can round to 0 units, hence the floor of 1.
    p_.setPen(QPen(Qt::black, std::max(1, g_.Unidades(1))));
  }

  int Total() const { return total_; }

  void Pagina(int pagina) {
    if (pagina == 1) Cabecalho();
    Titulos(pagina);
    const auto& registros = *e_.registros;
    const int primeiro = ReportGeometry::PrimeiroRegistro(pagina);
    // The page ends where the next one begins, or at the last record. An empty table draws no data
    // lines but keeps its headings and foot.
    const int fim = std::min(static_cast<int>(registros.size()), ReportGeometry::PrimeiroRegistro(pagina + 1));
    for (int i = primeiro; i < fim; ++i) {
      Linha(g_.Linha(pagina, i - primeiro), registros[static_cast<std::size_t>(i)]);
    }
    Rodape(pagina);
  }

 private:
  // The widest text of the first column, its heading included, in hundredths of an inch.
  static int LarguraFuncao(const QPainter& painter, int dpi, const ExecucaoRelatorio& e) {
    const QFontMetricsF metricas(FonteRelatorio(kPontosTexto), painter.device());
    qreal largura = metricas.horizontalAdvance(e.parametros->Valor(QString::fromLatin1(parametro::kTitulos[0])));
    for (const RegistroDados& r : *e.registros) largura = std::max(largura, metricas.horizontalAdvance(r.campos[0]));
    // Rounded up so that the column is not left short: 301 units at 300 dpi become 101 hundredths,
    // not 100.
    return static_cast<int>(std::ceil(largura * 100 / dpi));
  }

  QString Parametro(const char* nome) const { return e_.parametros->Valor(QString::fromLatin1(nome)); }

  // Text that may be cut keeps its full size, while other text is shrunk first. Both then pass
  // through CortaTexto, which needs the font already set on the painter.
  void Texto(const QRect& caixa, const QString& texto, int pontos, bool cortavel) {
    p_.setFont(cortavel ? FonteRelatorio(pontos) : FonteQueCabe(texto, pontos, caixa.width(), p_.device()));
    p_.drawText(caixa, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                CortaTexto(texto, QFontMetricsF(p_.font(), p_.device()), caixa.width()));
  }
  void Texto(const QRect& caixa, const QString& texto, const ItemTexto& item) {
    Texto(caixa, texto, item.pontos, item.cortavel);
  }

  static QString Rotulado(const QString& rotulo, const QString& valor) { return rotulo + " : " + valor; }

  void Cabecalho() {
    if (!logo_.isNull()) {
      const QRect caixa = g_.Logo();
      // The logo keeps its proportions and sits at the box's top left: a 400 by 100 image in a 200
      // by 130 box is drawn 200 by 50.
      p_.drawImage(QRect(caixa.topLeft(), logo_.size().scaled(caixa.size(), Qt::KeepAspectRatio)), logo_);
    }
    Texto(g_.ItemCabecalho(kFabricante), QString::fromUtf8(kTextoFabricante), kFabricante);
    Texto(g_.ItemCabecalho(kInstrumento),
          Rotulado(Parametro(parametro::kInstrumentoLabel), Parametro(parametro::kInstrumento)), kInstrumento);
    Texto(g_.ItemCabecalho(kReceita),
          Rotulado(Parametro(parametro::kReceitaLabel), Parametro(parametro::kReceitaNome)), kReceita);
  }

  // The six texts of one band line, each in its cell.
  void Celulas(const QRect& faixa, const std::array<QString, kColunas>& textos) {
    for (int k = 0; k < kColunas; ++k) {
      const int esquerda = g_.EsquerdaColuna(k);
      Texto(QRect(esquerda, faixa.top(), g_.LimiteColuna(k) - esquerda, faixa.height()),
            textos[static_cast<std::size_t>(k)], kPontosTexto, kColunaCortavel[static_cast<std::size_t>(k)]);
    }
  }

  void Reguas(const QRect& faixa) {
    for (std::size_t k = 0; k < kReguas.size(); ++k) {
      const int x = g_.Regua(static_cast<int>(k));
      // QRect::bottom() is one unit less than top plus height, so the sum is used to make the
      // rules reach the horizontal line drawn there.
      p_.drawLine(x, faixa.top(), x, faixa.top() + faixa.height());
    }
  }

  void Titulos(int pagina) {
    const QRect caixa = g_.Titulos(pagina);
    std::array<QString, kColunas> titulos;
    for (std::size_t k = 0; k < titulos.size(); ++k) titulos[k] = Parametro(parametro::kTitulos[k]);
    p_.drawLine(caixa.left(), caixa.top(), g_.Regua(kColunas), caixa.top());
    p_.drawLine(caixa.left(), caixa.top() + caixa.height(), g_.Regua(kColunas), caixa.top() + caixa.height());
    Reguas(caixa);
    Celulas(caixa, titulos);
  }

  void Linha(const QRect& faixa, const RegistroDados& registro) {
    Reguas(faixa);
    // Draws just the lower edge; the upper one is left to the band above.
    p_.drawLine(faixa.left(), faixa.top() + faixa.height(), g_.Regua(kColunas), faixa.top() + faixa.height());
    Celulas(faixa, registro.campos);
  }

  void Rodape(int pagina) {
    Texto(g_.ItemRodape(kRotuloData), Parametro(parametro::kData) + " :", kRotuloData);
    Texto(g_.ItemRodape(kDataHora), TextoDataHora(e_.momento), kDataHora);
    Texto(g_.ItemRodape(kLinhaPagina),
          TextoLinhaPagina(Parametro(parametro::kPagina), pagina, Parametro(parametro::kDe), total_), kLinhaPagina);
  }

  QPainter& p_;
  // Must stay declared before `total_` and after `p_` to match the constructor's list.
  ReportGeometry g_;
  const ExecucaoRelatorio& e_;
  // Pages of one copy, so the foot's page numbers start again with each copy.
  int total_;
  QImage logo_;
};

}  // namespace

bool DesenhaRelatorio(QPagedPaintDevice& dispositivo, const ExecucaoRelatorio& execucao) {
  // Checked first because Pintor's constructor already dereferences both pointers.
  if (!execucao.registros || !execucao.parametros) return false;
  QPainter painter;
  if (!painter.begin(&dispositivo)) return false;
  // The horizontal resolution serves both axes.
  Pintor pintor(painter, dispositivo.logicalDpiX(), execucao);
  bool primeira = true;
  for (const int pagina : SequenciaPaginas(pintor.Total(), execucao.copias, execucao.agrupadas)) {
    // Beginning to paint already provides the first page, so a new one is requested just before
    // each later page.
    if (!primeira && !dispositivo.newPage()) {
      painter.end();
      return false;
    }
    primeira = false;
    // Called once the page has been started, and again for each copy of the same page number.
    if (execucao.aoIniciarPagina) execucao.aoIniciarPagina(pagina);
    pintor.Pagina(pagina);
  }
  // A failure to finish painting also makes the result false.
  return painter.end();
}
