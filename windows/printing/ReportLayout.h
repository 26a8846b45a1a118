#pragma once
#include <QRect>

#include <array>

// The recipe report's page, in hundredths of an inch from the page's top left
// corner, so that every position is an exact integer and the same layout
// serves any device resolution. Texts are Arial, 10 points unless said.
namespace layout {

inline constexpr int kLarguraPagina = 850;  // letter paper, 8.5 by 11 inches
inline constexpr int kAlturaPagina = 1100;

// The region that holds the bands.
inline constexpr int kRegiaoX = 20;
inline constexpr int kRegiaoY = 20;
inline constexpr int kRegiaoLargura = 810;
inline constexpr int kRegiaoAltura = 1030;

inline constexpr int kAlturaCabecalho = 160;  // heading band, first page only
inline constexpr int kAlturaTitulos = 30;     // column heading band, every page
inline constexpr int kAlturaLinha = 20;       // one data line

inline constexpr int kPontosTexto = 10;
inline constexpr int kPontosFabricante = 20;

// A text placed by its left edge and top, with room up to `limite`, the next
// rule or item on its line. A text too wide for its room is drawn smaller
// (down to kPontosMinimos) so that every character shows; only what does not
// fit even then, or a text that may be cut (`cortavel`), loses its end.
struct ItemTexto {
  int x;
  int y;
  int limite;
  int altura;
  int pontos;
  bool cortavel = false;
};
inline constexpr int kPontosMinimos = 6;

// Heading band items, relative to the region; their texts may run up to the logo.
inline constexpr QRect kLogo{600, 10, 200, 130};
inline constexpr int kLimiteCabecalho = 590;
inline constexpr ItemTexto kFabricante{10, 12, kLimiteCabecalho, 40, kPontosFabricante};
inline constexpr ItemTexto kInstrumento{10, 76, kLimiteCabecalho, 20, kPontosTexto};
inline constexpr ItemTexto kReceita{10, 119, kLimiteCabecalho, 20, kPontosTexto};

// The six columns, relative to the region: left edge of the heading label and
// of the data field, and the vertical rules of the heading box and of each
// line. A column's texts have the room up to the rule that closes its cell;
// only the description is cut there, so that a code, a limit or a value is
// never printed short of a character.
inline constexpr int kColunas = 6;
inline constexpr std::array<int, kColunas> kEsquerdaColuna{10, 90, 520, 600, 680, 750};
inline constexpr std::array<int, kColunas + 1> kReguas{0, 80, 510, 590, 670, 740, 809};
inline constexpr std::array<bool, kColunas> kColunaCortavel{false, true, false, false, false, false};
// Room kept between a text and the rule after it.
inline constexpr int kFolgaRegua = 2;
// The first column widens to its widest text (group captions with their code)
// at the cost of the description, which keeps at least this room.
inline constexpr int kDescricaoMinima = 200;

// The page foot, relative to the page: the date's label, the print date and
// time, and the page line.
inline constexpr int kRodapeY = 1060;
inline constexpr ItemTexto kRotuloData{20, kRodapeY, 70, 20, kPontosTexto};
inline constexpr ItemTexto kDataHora{70, kRodapeY, 700, 20, kPontosTexto};
inline constexpr ItemTexto kLinhaPagina{700, kRodapeY, 830, 20, kPontosTexto};

}  // namespace layout

// The report's layout in the device units of one resolution (dots per inch),
// and how its data lines fall on pages.
class ReportGeometry {
 public:
  explicit ReportGeometry(int dpi) : dpi_(dpi) {}
  // The first column as wide as `larguraFuncao` (hundredths of an inch) needs,
  // within the room the description must keep; never narrower than designed.
  ReportGeometry(int dpi, int larguraFuncao);

  int dpi() const { return dpi_; }
  // Hundredths of an inch the first column took from the description.
  int Alargamento() const { return alargamento_; }
  // Hundredths of an inch in device units, to the nearest unit.
  int Unidades(int centesimos) const;

  // Data lines on the first page, below the heading band, and on each later page.
  static int LinhasPrimeiraPagina();
  static int LinhasPorPagina();
  // Pages for a table of `registros` records; an empty table still has one.
  static int Paginas(int registros);
  // The page (from 1) and the line on it (from 0) of record `indice` (from 0).
  static int PaginaDoRegistro(int indice);
  static int LinhaNaPagina(int indice);
  // The first record (from 0) of a page (from 1).
  static int PrimeiroRegistro(int pagina);

  QRect Pagina() const;
  QRect Regiao() const;
  QRect Logo() const;
  // The column heading box of a page (from 1).
  QRect Titulos(int pagina) const;
  // Data line `linha` (from 0) of a page.
  QRect Linha(int pagina, int linha) const;
  // Left edge of column k's texts, and the rule k (0 to 6), in page units.
  int EsquerdaColuna(int k) const;
  int Regua(int k) const;
  // Right end of column k's texts: just before the rule that closes its cell.
  int LimiteColuna(int k) const;
  // A heading band item, relative to the region; a foot item, to the page.
  QRect ItemCabecalho(const layout::ItemTexto& item) const;
  QRect ItemRodape(const layout::ItemTexto& item) const;

 private:
  QRect Retangulo(int x, int y, int largura, int altura) const;
  int TopoCorpo(int pagina) const;
  // Column k's left edge or rule k: only the rule after the first column and
  // the description's left edge move.
  int Deslocado(int k, int posicao) const { return posicao + (k == 1 ? alargamento_ : 0); }

  int dpi_;
  int alargamento_ = 0;
};
