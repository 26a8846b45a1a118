#pragma once
#include <QChar>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "catalogue/OpcoesModelo.h"
#include "grid/Construtores.h"
#include "grid/CopiaValores.h"
#include "grid/MotorCopia.h"
#include "grid/RegrasLimites.h"

class LabelState;
class Language;
class Modelos;
class OptionBox;
class StringGridModel;
class TGrupo;
class ValueBox;
struct Funcao;
struct ImagemReceita;
struct TabelaFuncoes;

// The parameter groups of the grid, in grid order: row r (from 1) shows the
// r-th record counted over the groups. The list belongs to the editor window
// and is lent to the device link during a send; the groups in it are created
// by the grid builders and deleted by ManipulaControles::LimpaGrupos. Null
// entries are skipped.
using ListaGrupos = std::vector<TGrupo*>;

// The selected index of the option boxes 0, 1 and 2; -1 for none.
using Opcoes = std::array<int, 3>;

// How a grid cell is drawn: as the grid draws it, greyed (a parameter that
// does not apply under the options or a mode value), or with its text hidden
// (the value cell of a row that code 39 marks "6969").
enum class AspectoCelula { Normal, Inaplicavel, Marcador };

// The drawing decision of one cell, from the model code, the options and the
// grid's value cells only. Row 0 (the header) is always drawn normally.
AspectoCelula AspectoDaCelula(int modelo, const Opcoes& opcoes, const StringGridModel& grade, int coluna,
                              int linha);

// Where the controller finds, per model code, the builder, the dependent-limit
// rules and the image copy. The program's own tables by default; tests may
// point elsewhere.
struct DespachoGrade {
  ConstrutorGrade (*construtor)(int modelo) = &ConstrutorDoModelo;
  const RegrasModelo* (*regras)(int modelo) = &RegrasDoModelo;
  const CopiaModelo* (*copia)(int modelo) = &CopiaDoModelo;
};

// The controller of the editor window's parameter grid. It works, without any
// widget, on what the window owns and lends it: the recipe image, the grid's
// cells (`grade`), the three option boxes and the group list. A view shows
// these; every rule runs here.
//
// Grid layout: row 0 the header; columns 0 FUNÇÃO (code), 1 DESCRIÇÃO,
// 2 MÍNIMO, 3 MÁXIMO, 4 UNIDADE, 5 VALOR; every cell a text.
class ManipulaControles {
 public:
  static constexpr int kCaixas = 3;
  using CaixasOpcao = std::array<OptionBox*, kCaixas>;

  // Keeps the four borrowed objects and the catalogue, and takes the language
  // of the global data module as it is now. Becomes the owner the option boxes
  // tell of index changes (see aoMudarOpcao); the boxes must outlive it.
  ManipulaControles(ImagemReceita* receita, StringGridModel* grade, CaixasOpcao caixasOpcao,
                    ListaGrupos* grupos, const Modelos& modelos);
  // Does not touch the groups: the owner calls LimpaGrupos first.
  ~ManipulaControles();
  ManipulaControles(const ManipulaControles&) = delete;
  ManipulaControles& operator=(const ManipulaControles&) = delete;

  // --- Header, groups and rows ---

  // Row 0: the six column headers in the controller's language.
  void MontaCabecalho();
  // Deletes every group of the list and empties it.
  void LimpaGrupos();
  // Record i of the group on row primeiraLinha + i: its code (after the
  // group's caption on the group's first row, after six blanks on the others,
  // bare without a caption), description, limits, unit and "--" as value.
  // Nothing for a null grid or group.
  void PreencheGrupo(StringGridModel* grade, TGrupo* grupo, int primeiraLinha);
  // Description, minimum, maximum and unit of one row from its record.
  void PreencheLinha(StringGridModel* grade, const Funcao* funcao, int linha);
  // The default value of record i into the VALOR cell of row primeiraLinha + i.
  void PreenchePadroes(StringGridModel* grade, TGrupo* grupo, int primeiraLinha);
  // The record on data row indice + 1 (indice from 0 over all groups); null
  // outside the groups. Changes through it show at the next fill of the row.
  Funcao* FuncaoDaLinha(int indice) const;

  // --- Option boxes ---

  // Clears and hides the first `caixas` boxes, then shows each list the model
  // has in its box with the list's default (usaPadrao) or its selection; the
  // label shows when exactly one box does. The owner is told once at most,
  // and only when the selection the builders read has changed.
  void MostraOpcoes(bool usaPadrao, int caixas, LabelState& rotulo, OpcoesModelo opcoes);
  // The firmware version of the recipe being edited, from the model's lists
  // and the selections of the boxes of the lists it has.
  int GetVersao(int modelo) const;
  // The selected index of box `caixa` (0 to 2); -1 for none.
  int Opcao(int caixa) const;
  Opcoes OpcoesAtuais() const;

  // Told once for each change of an option box's index (a user's choice or
  // code): the window builds the grid again there (MontaGrid).
  std::function<void()> aoMudarOpcao;
  // Asked before a user's choice in an option box goes in (the build that
  // follows replaces the values): false leaves the box as it was.
  std::function<bool()> antesDeEscolherOpcao;

  // A stored or received recipe keeps the options it was made with: while
  // locked, every box is disabled and no build or builder rule enables one.
  // Unlocking enables the three boxes again.
  void TravaOpcoes(bool travadas);
  bool OpcoesTravadas() const { return opcoesTravadas_; }

  // --- Building (schemes for the builders) ---

  // The model's builder, when the code has one; a build leaves option box 1
  // enabled unless the model disables it or the options are locked. A code without a builder, or a
  // build that fails, leaves everything as it is.
  void MontaGrid(int modelo, int linhaCatalogo);
  // Single-group scheme: the header, the release of the old groups, and the
  // one group of `tabela` in the global language, appended to the list.
  TGrupo& IniciaGrupoUnico(const TabelaFuncoes& tabela);
  // Multi-group scheme: a further group (with its caption, stored as given).
  TGrupo& AcrescentaGrupo(const TabelaFuncoes& tabela, const std::string& legenda = {});
  // A group made beforehand (CriaGrupo), appended to the list.
  TGrupo& AcrescentaGrupo(std::unique_ptr<TGrupo> grupo);
  // A group of `tabela` in the global language, not yet in the list: builders
  // make their changes on it before anything of the grid changes.
  std::unique_ptr<TGrupo> CriaGrupo(const TabelaFuncoes& tabela, const std::string& legenda = {}) const;
  // Fills the group's rows from primeiraLinha (1 for the first group, the
  // row count for a further one) with texts and defaults, and makes the row
  // count end after them.
  void MostraGrupo(TGrupo& grupo, int primeiraLinha);
  // The unit system that box `caixa` selects: 1 when its index is 1, else 0.
  std::int8_t UnidadePorOpcao(int caixa) const;

  // --- Dependent limits ---

  // Runs the rule set of the model code on the grid; nothing for a code
  // without one. False, after a warning, when a cell the rules read as a
  // number holds none; the rules before it have run.
  bool AjustaLimites(int modelo);

  // --- Recipe image ---

  // Resets every block of the image: zero, then its type word (the record of
  // codes 88 and 89 takes `modelo`) and, where the block has one set, its
  // status byte. The image afterwards does not depend on what it held.
  void LimpaReceita(int modelo);
  // The model's block into the VALOR cells, then AjustaLimites: 0; -1 for a
  // code without a copy description (nothing written).
  int CarregaValores(int modelo);
  // The VALOR cells back into the model's block: 0; -1 for a code without a
  // copy description (the image untouched).
  [[nodiscard]] int SalvaValores(int modelo);
  // A run: field i into (or from) the VALOR cell of row primeiraLinha + i,
  // by the conversion, whose default follows each row's record. Reading
  // back raises ErroConversao at a cell that is no value of its row (or one
  // no 16-bit field holds), the fields before it already written; a row
  // without a record raises std::logic_error.
  void CarregaBloco(std::span<const std::int16_t> campos, int primeiraLinha, const copia::Conversao& c = {});
  void SalvaBloco(std::span<std::int16_t> campos, int primeiraLinha, const copia::Conversao& c = {});
  // One field's text, and one text's field: a value of -32768 to 32767 (to
  // 65535 for a field shown unsigned, as its bit pattern); anything else
  // raises ErroConversao.
  QString TextoDoCampo(std::int16_t valor, const copia::Conversao& c, const Funcao& registro) const;
  std::uint16_t CampoDoTexto(const QString& texto, const copia::Conversao& c, const Funcao& registro) const;
  // Tenths of the decimal number a text starts with: (x + 0.01) x 10 for
  // x > 0, else (x - 0.01) x 10, truncated toward zero and computed exactly
  // (2.35 gives 23, -0.5 gives -5); 0 for a text without a number. Raises
  // ErroConversao only for a value no 16-bit field holds.
  static int TextoParaDecimos(const QString& texto);
  // The record of a data row; std::logic_error for a row without one.
  const Funcao& RegistroDaLinha(int linha) const;

  // --- Value entry and pre-save check ---

  // Filters one key typed into the value box (0 swallows it; ',' becomes '.')
  // and on Enter checks the text against the current row, writes it
  // reformatted into its VALOR cell, runs the rules again and selects the
  // box's text. A text the check cannot read is shown through the error
  // display; grid and recipe then stay unchanged.
  void EditaValor(ValueBox& caixa, QChar& tecla, const QString& titulo, int modelo,
                  std::uint8_t tipoValidacao);
  // What Enter does in EditaValor: true when the box's text went into the cell.
  bool ConfirmaValor(ValueBox& caixa, const QString& titulo, int modelo, std::uint8_t tipoValidacao);
  // Checks every VALOR cell; at the first that fails, makes its row current
  // and answers false.
  bool ValidaValores(const ListaGrupos& grupos, int modelo, const QString& titulo);

  // --- Cell drawing and option-dependent rows ---

  // How the cell is drawn under the options the boxes hold now.
  AspectoCelula DesenhaCelula(int coluna, int modelo, int linha) const;
  // Switches the record's time base (0 to 2; any other leaves it) and writes
  // the row's description, limits and unit again. Nothing for a null record.
  void AjustaBaseTempo(int indice, Funcao* funcao, int linha);
  // The full scale of a pressure transducer for a range (psi for unit 0, bar
  // otherwise), with one decimal when option box 0 selects its second entry.
  QString FundoEscala(int faixa, int unidade) const;

  // Members the builders, rules and copies work on.
  ImagemReceita* receita;
  StringGridModel* grade;
  CaixasOpcao caixasOpcao;
  ListaGrupos* grupos;
  std::unique_ptr<Language> idioma;
  // Times of the grid are always 24-hour hours and minutes.
  const std::string formatoHora = "hh:mm";
  const Modelos& modelos;
  DespachoGrade despacho;

 private:
  void OpcaoMudou();
  QString ReformataValor(const QString& texto, std::uint8_t tipoValidacao) const;

  bool avisosAdiados_ = false;
  bool opcoesTravadas_ = false;
};
