// The grid controller: header, rows of a group, the record of a row, the
// option boxes, the version, the build dispatch, the rule sets and the copy
// dispatch.
#include <gtest/gtest.h>

#include <cstring>

#include "catalogue/Estruturasfuncoes.h"
#include "catalogue/TGrupo.h"
#include "grid/ManipulaControles.h"
#include "tests/grid/GradeFixture.h"

namespace {

using Col = StringGridModel;

class ManipulaControlesTest : public GradeFixture {
 protected:
  // A group of the first `n` records of FuncoesModelo2.
  TGrupo* Grupo(int n, const std::string& legenda = {}) {
    // The raw pointer is meant for `grupos`, which the fixture empties through LimpaGrupos when
    // the test ends. `n` may be smaller than the table, which keeps the expected rows short.
    return new TGrupo(FuncoesModelo2.funcoes, n, legenda, 1);
  }

  // Every text of the grid, as a view would see it.
  QStringList Textos() const {
    // Row by row, so with six columns the cell at column c of row l is entry l * 6 + c; the rule
    // test below indexes a saved copy that way.
    QStringList textos;
    for (int l = 0; l < grade.RowCount(); ++l)
      for (int c = 0; c < Col::kColunas; ++c) textos << Celula(c, l);
    return textos;
  }
};

struct CabecalhoCaso {
  int idioma;
  std::array<const char*, 6> textos;
};

TEST_F(ManipulaControlesTest, HeaderInTheLanguageTheControllerWasMadeIn) {
  const CabecalhoCaso casos[] = {
      {1, {"Função", "Descrição", "Mínimo", "Máximo", "Unidade", "Valor"}},
      {2, {"Function", "Description", "Minimum", "Maximum", "Unit", "Value"}},
      {3, {"Función", "Descripción", "Mínimo", "Máximo", "Unidad", "Valor"}},
      {4, {"Fonction", "Description", "Minimum", "Maximum", "Unité", "Valeur"}},
  };
  for (const CabecalhoCaso& c : casos) {
    global->idioma = static_cast<std::uint8_t>(c.idioma);
    // The language is read when the controller is made, so each case needs a new one after
    // `idioma` is set.
    RecriaControles();
    controles->MontaCabecalho();
    for (int coluna = 0; coluna < Col::kColunas; ++coluna)
      EXPECT_EQ(Celula(coluna, 0), QString::fromUtf8(c.textos[coluna])) << c.idioma << " " << coluna;
  }
  // The last controller was made with language 4, so its header must stay French although the
  // global now says 1.
  global->idioma = 1;  // a later change of language does not retranslate
  controles->MontaCabecalho();
  EXPECT_EQ(Celula(0, 0), "Fonction");
}

TEST_F(ManipulaControlesTest, RowsOfAGroupShowCaptionThenIndentedCodes) {
  grupos = {Grupo(3, "PRES1"), Grupo(2)};
  // Three records fill rows 1 to 3, so the second group starts at row 4; row 0 is the header.
  controles->PreencheGrupo(&grade, grupos[0], 1);
  controles->PreencheGrupo(&grade, grupos[1], 4);
  // A caption stands before the group's first code only, and the codes under it are indented by
  // six spaces. A group without a caption shows its codes bare.
  const char* const codigos[] = {"PRES1 SET", "      F02", "      F03", "SET", "F02"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Celula(Col::kColunaFuncao, i + 1), codigos[i]);
    EXPECT_EQ(Valor(i + 1), "--");
  }
  const Funcao& set = grupos[0]->funcoes[0];
  EXPECT_EQ(Celula(Col::kColunaDescricao, 1), QString::fromUtf8(set.GetDescricao()));
  EXPECT_EQ(Celula(Col::kColunaMinimo, 1), "-50.0");
  EXPECT_EQ(Celula(Col::kColunaMaximo, 1), "75.0");
  EXPECT_EQ(Celula(Col::kColunaUnidade, 1), "°C");
  // Filling a group leaves "--" in the value column; the defaults are a second pass over the rows
  // of one group.
  controles->PreenchePadroes(&grade, grupos[0], 1);
  EXPECT_EQ(Valor(1), "15.0");
  EXPECT_EQ(Valor(4), "--");  // the other group keeps its placeholders
}

TEST_F(ManipulaControlesTest, NullGridOrGroupWritesNothing) {
  grupos = {Grupo(3)};
  const QStringList antes = Textos();
  controles->PreencheGrupo(nullptr, grupos[0], 1);
  controles->PreencheGrupo(&grade, nullptr, 1);
  controles->PreenchePadroes(nullptr, grupos[0], 1);
  controles->PreenchePadroes(&grade, nullptr, 1);
  controles->PreencheLinha(&grade, nullptr, 1);
  EXPECT_EQ(Textos(), antes);
}

TEST_F(ManipulaControlesTest, RecordOfARowCountsOverTheGroups) {
  // The index counts data rows from 0, without the header. Indices 0 to 2 fall in the first group,
  // the null entry takes up none, and 3 and 4 fall in the last group, so 5 is already past the end
  // and gives null.
  grupos = {Grupo(3), nullptr, Grupo(2)};
  EXPECT_EQ(controles->FuncaoDaLinha(-1), nullptr);
  EXPECT_EQ(controles->FuncaoDaLinha(5), nullptr);
  EXPECT_EQ(controles->FuncaoDaLinha(0), &grupos[0]->funcoes[0]);
  EXPECT_EQ(controles->FuncaoDaLinha(2), &grupos[0]->funcoes[2]);
  EXPECT_EQ(controles->FuncaoDaLinha(3), &grupos[2]->funcoes[0]);
  EXPECT_EQ(controles->FuncaoDaLinha(4), &grupos[2]->funcoes[1]);
  controles->LimpaGrupos();  // null entries are skipped
  EXPECT_TRUE(grupos.empty());
}

// Makes lists of three items for the boxes marked in `tem`. `padrao` holds the indices used when
// the defaults are asked for, `selecionado` those used otherwise, with -1 for no selection.
OpcoesModelo Listas(std::array<bool, 3> tem, std::array<int, 3> padrao = {0, 0, 0},
                    std::array<int, 3> selecionado = {-1, -1, -1}) {
  OpcoesModelo o;
  for (std::size_t k = 0; k < 3; ++k) {
    o.temOpcao[k] = tem[k];
    if (tem[k]) o.opcoes[k] = {QString("a%1").arg(k), QString("b%1").arg(k), QString("c%1").arg(k)};
    o.padrao[k] = padrao[k];
    o.selecionado[k] = selecionado[k];
  }
  return o;
}

struct OpcoesCaso {
  std::array<bool, 3> tem;
  bool usaPadrao;
  std::array<int, 3> indices;  // expected
  // Expected visibility of the label: among these cases it shows only when box 1 is the sole box
  // with a list.
  bool rotulo;
};

TEST_F(ManipulaControlesTest, OptionBoxesShowTheModelsLists) {
  const OpcoesCaso casos[] = {
      {{false, true, false}, true, {-1, 2, -1}, true},  {{true, true, false}, true, {1, 2, -1}, false},
      {{true, true, true}, true, {1, 2, 0}, false},     {{false, false, false}, true, {-1, -1, -1}, false},
      {{true, false, true}, false, {-1, -1, 2}, false},
  };
  for (const OpcoesCaso& c : casos) {
    // Defaults and selections differ for each box, so an index taken from the wrong array shows
    // up. Box 1, for example, must give 2 with the defaults and would give 1 from the selection. A
    // box without a list ends at -1 in either mode.
    controles->MostraOpcoes(c.usaPadrao, 3, rotulo, Listas(c.tem, {1, 2, 0}, {-1, 1, 2}));
    const OptionBox* caixas[] = {&caixa0, &caixa1, &caixa2};
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(caixas[k]->Visivel(), c.tem[k]) << k;
      EXPECT_EQ(caixas[k]->Itens().size(), c.tem[k] ? 3 : 0) << k;
      EXPECT_EQ(caixas[k]->Indice(), c.indices[k]) << k;
    }
    EXPECT_EQ(rotulo.Visivel(), c.rotulo);
  }
}

// A unit that the recipe's type does not name (none, or an index past the
// list) is shown as the list's default, so that the grid is built, read back
// and stored in one unit; a version or mode may stay without a selection.
TEST_F(ManipulaControlesTest, AUnitBoxNeverStaysWithoutASelection) {
  struct Caso {
    std::array<int, 3> selecionado;
    std::array<int, 3> indices;  // expected
  };
  // Each list has indices 0 to 2. In the second case 5 and 3 lie past the end, so boxes 0 and 1
  // fall back to their defaults 1 and 2, while 7 leaves box 2 at -1 because it is not marked as
  // always chosen.
  const Caso casos[] = {
      {{-1, -1, -1}, {1, 2, -1}}, {{5, 3, 7}, {1, 2, -1}}, {{0, 1, 2}, {0, 1, 2}}, {{2, 0, -1}, {2, 0, -1}}};
  for (const Caso& c : casos) {
    OpcoesModelo listas = Listas({true, true, true}, {1, 2, 0}, c.selecionado);
    listas.sempreEscolhida = {true, true, false};
    controles->MostraOpcoes(false, 3, rotulo, listas);
    EXPECT_EQ(caixa0.Indice(), c.indices[0]) << c.selecionado[0];
    EXPECT_EQ(caixa1.Indice(), c.indices[1]) << c.selecionado[1];
    EXPECT_EQ(caixa2.Indice(), c.indices[2]) << c.selecionado[2];
  }
}

TEST_F(ManipulaControlesTest, OnlyTheBoxesToClearAreCleared) {
  controles->MostraOpcoes(true, 3, rotulo, Listas({true, true, true}));
  // The second argument is the number of boxes to clear, counted from box 0. With 1, only box 0
  // loses its list; boxes 1 and 2 keep what the first call gave them.
  controles->MostraOpcoes(true, 1, rotulo, Listas({false, false, false}));
  EXPECT_FALSE(caixa0.Visivel());
  EXPECT_TRUE(caixa1.Visivel());
  EXPECT_EQ(caixa2.Itens().size(), 3);
}

TEST_F(ManipulaControlesTest, TheOwnerHearsOfAChangedSelectionOnce) {
  int avisos = 0;
  controles->aoMudarOpcao = [&avisos] { ++avisos; };
  // All three boxes go from no selection to index 1 in this call, yet the owner must be told once,
  // not once per box, or it would rebuild the grid three times.
  controles->MostraOpcoes(true, 3, rotulo, Listas({true, true, true}, {1, 1, 1}));
  EXPECT_EQ(avisos, 1);
  controles->MostraOpcoes(true, 3, rotulo, Listas({true, true, true}, {1, 1, 1}));
  EXPECT_EQ(avisos, 1);  // the same selection: nothing to build again
  controles->MostraOpcoes(true, 3, rotulo, Listas({true, true, true}, {1, 1, 0}));
  EXPECT_EQ(avisos, 2);
  caixa1.Escolhe(2);
  EXPECT_EQ(avisos, 3);
  // Choosing 2 again is silent; the 7 that follows drops the selection, which is a change and
  // brings the count to 4.
  caixa1.Escolhe(2);
  caixa1.Escolhe(7);  // outside the items: no selection
  EXPECT_EQ(caixa1.Indice(), -1);
  EXPECT_EQ(avisos, 4);
  // The boxes belong to the fixture and outlive the controller, so a later choice must not reach
  // back into it.
  controles.reset();  // a controller gone tells no one
  caixa1.Escolhe(0);
  EXPECT_EQ(avisos, 4);
}

TEST_F(ManipulaControlesTest, VersionFromTheBoxesOfTheModelsLists) {
  caixa0.AdicionaItens({"a", "b"});
  caixa1.AdicionaItens({"a", "b"});
  caixa0.SetIndice(1);
  caixa1.SetIndice(1);
  OpcoesModelo vazio;
  Receita receita;
  receita.modelo = 2;
  // Both boxes stand at index 1, yet the answer must equal the one computed from empty lists,
  // since code 2 has no version list to read.
  EXPECT_EQ(controles->GetVersao(2), Modelos::GetVersao(vazio, receita));  // no list: no box is read
  EXPECT_EQ(controles->GetVersao(63), 13);
  // Only box 1 moves between the two checks for code 63: index 1 gave 13 and index 0 gives 12.
  caixa1.SetIndice(0);
  EXPECT_EQ(controles->GetVersao(63), 12);
  caixa1.SetIndice(-1);
  EXPECT_EQ(controles->GetVersao(73), -1);  // nothing selected: the recipe's own version, none here
}

TEST_F(ManipulaControlesTest, CodesWithoutABuilderLeaveEverything) {
  controles->MontaGrid(2, 0);
  // A typed value and a disabled box are traces that a build would wipe out, so even a partly run
  // build is noticed.
  grade.SetCell(Col::kColunaValor, 3, "typed");
  caixa1.SetHabilitada(false);
  const QStringList antes = Textos();
  TGrupo* const grupo = grupos.at(0);
  for (int codigo : {53, 70, 119, -1, 0, 1, 1000}) {
    controles->MontaGrid(codigo, 0);
    // The same texts could also come from a rebuilt group, so the group's pointer is compared as
    // well.
    EXPECT_EQ(Textos(), antes) << codigo;
    ASSERT_EQ(grupos.size(), 1u);
    EXPECT_EQ(grupos[0], grupo);
  }
  // A real build enables box 1, as the next test shows, so a box still disabled means the build
  // never began.
  EXPECT_FALSE(caixa1.Habilitada());
}

TEST_F(ManipulaControlesTest, ABuildShowsTheModelsTableWithDefaults) {
  caixa1.SetHabilitada(false);
  controles->MontaGrid(2, 0);
  EXPECT_TRUE(caixa1.Habilitada());
  ASSERT_EQ(grupos.size(), 1u);
  // One row more than the table has records, for the header.
  EXPECT_EQ(grade.RowCount(), FuncoesModelo2.quantidade + 1);
  EXPECT_EQ(Celula(0, 0), "Função");
  EXPECT_EQ(Celula(Col::kColunaFuncao, 1), "SET");
  EXPECT_EQ(Valor(1), "15.0");
  for (int l = 1; l < grade.RowCount(); ++l) EXPECT_NE(Valor(l), "--") << l;
  controles->MontaGrid(89, 0);  // codes 88 and 89 show one table
  EXPECT_EQ(grade.RowCount(), FuncoesModelo88.quantidade + 1);
  // The second build replaced the first group instead of adding to it.
  EXPECT_EQ(grupos.size(), 1u);
  EXPECT_EQ(grupos[0]->funcoes[0].codigo, std::string("SET1"));
}

TEST_F(ManipulaControlesTest, TemperaturesFollowOptionBox0) {
  controles->MostraOpcoes(true, 3, rotulo, [this] {
    OpcoesModelo o;
    modelos->GetOpcoes(6, o);
    return o;
  }());
  // The table's limits, as the rules find them before they tie SET to F03 and F04.
  controles->despacho.regras = [](int) -> const RegrasModelo* { return nullptr; };
  controles->MontaGrid(6, 0);
  EXPECT_EQ(Celula(Col::kColunaUnidade, 1), "°C");
  EXPECT_EQ(Valor(1), "-5.0");
  // No aoMudarOpcao is set here, so moving the box builds nothing by itself and the grid is built
  // again by hand. The default -5.0 °C then reads -5 * 9 / 5 + 32 = 23 °F, and a minimum of -50 °C
  // reads -58 °F, both without decimals.
  caixa0.SetIndice(1);
  controles->MontaGrid(6, 0);
  EXPECT_EQ(Celula(Col::kColunaUnidade, 1), "°F");
  EXPECT_EQ(Celula(Col::kColunaMinimo, 1), "-58");
  EXPECT_EQ(Valor(1), "23");
}

// Rule sets of a test: code 2 copies, then a step that sees the copies.
const CopiaLimites kCopias2[] = {{"SET", "F03", "F04"}, {"F03", nullptr, "F04"}, {"F04", "F03", nullptr}};
// A step is a plain function with no captures, so it leaves what it saw in this variable for the
// test to check.
QString vistoPeloPasso;
void Passo2(ContextoRegras& r) {
  vistoPeloPasso = r.controles.grade->Cell(Col::kColunaMinimo, 1) + "/" + QString::number(r.modelo);
  r.controles.grade->SetCell(Col::kColunaUnidade, 1, "step");
}
const PassoRegras kPassos2[] = {{kCopias2, &Passo2}};
const RegrasModelo kRegras2 = {{2}, kPassos2};
const RegrasModelo* RegrasDeTeste(int modelo) {
  return modelo == 2 ? &kRegras2 : nullptr;
}

TEST_F(ManipulaControlesTest, RuleSetsCopyValuesIntoLimitsThenRunTheirSteps) {
  controles->MontaGrid(2, 0);
  const QStringList semRegras = Textos();
  controles->AjustaLimites(2);  // the build ran the rules already
  EXPECT_EQ(Textos(), semRegras);
  controles->despacho.regras = &RegrasDeTeste;
  // Rows 3 and 4 are F03 and F04. By the copies above, SET takes its minimum from F03 (-10.0) and
  // its maximum from F04 (empty), F03 takes its maximum from F04, and F04 its minimum from F03. A
  // null source leaves that limit alone.
  grade.SetCell(Col::kColunaValor, 3, "-10.0");
  grade.SetCell(Col::kColunaValor, 4, "");
  controles->AjustaLimites(2);
  EXPECT_EQ(Celula(Col::kColunaMinimo, 1), "-10.0");
  EXPECT_EQ(Celula(Col::kColunaMaximo, 1), "");  // an empty value empties the limit
  EXPECT_EQ(Celula(Col::kColunaMaximo, 3), "");
  EXPECT_EQ(Celula(Col::kColunaMinimo, 3), semRegras[3 * 6 + Col::kColunaMinimo]);  // 0 leaves the cell
  EXPECT_EQ(Celula(Col::kColunaMinimo, 4), "-10.0");
  EXPECT_EQ(vistoPeloPasso, "-10.0/2");
  EXPECT_EQ(Celula(Col::kColunaUnidade, 1), "step");
  const QStringList umaVez = Textos();
  // A second run changes nothing, because the copies read value cells and write only limit cells.
  controles->AjustaLimites(2);
  EXPECT_EQ(Textos(), umaVez);
  controles->AjustaLimites(3);
  EXPECT_EQ(Textos(), umaVez);
}

// A copy of a test for code 2: the first word of its block into row 1.
void CarregaTeste(ManipulaControles& c, int) {
  c.grade->SetCell(Col::kColunaValor, 1, QString::number(c.receita->qm101plus.setpoint));
}
void SalvaTeste(ManipulaControles& c, int) {
  // toInt answers 0 for text that is not a whole number, so such a cell would be stored as 0.
  c.receita->qm101plus.setpoint = static_cast<std::int16_t>(c.grade->Cell(Col::kColunaValor, 1).toInt());
}
// The load comes before the save. Both have the same signature, so the compiler would not notice
// them swapped.
const CopiaModelo kCopiaTeste = {{2}, &CarregaTeste, &SalvaTeste};
const CopiaModelo* CopiasDeTeste(int modelo) {
  return modelo == 2 ? &kCopiaTeste : nullptr;
}

TEST_F(ManipulaControlesTest, CopiesRunForTheCodesThatHaveOne) {
  controles->MontaGrid(2, 0);
  const QStringList antes = Textos();
  // Whole copies of grid and image are kept, because a code without a copy must answer -1 and also
  // leave both sides untouched.
  const ImagemReceita imagemAntes = *imagem;
  for (int codigo : {119, -1, 70, 0, 4, 53}) {
    EXPECT_EQ(controles->CarregaValores(codigo), -1) << codigo;
    EXPECT_EQ(controles->SalvaValores(codigo), -1) << codigo;
  }
  EXPECT_EQ(Textos(), antes);
  EXPECT_EQ(std::memcmp(&imagemAntes, imagem.get(), sizeof(ImagemReceita)), 0);

  controles->despacho.copia = &CopiasDeTeste;
  controles->despacho.regras = &RegrasDeTeste;
  imagem->qm101plus.setpoint = 42;
  EXPECT_EQ(controles->CarregaValores(2), 0);
  EXPECT_EQ(Valor(1), "42");
  EXPECT_EQ(Celula(Col::kColunaUnidade, 1), "step");  // the rules ran after the copy
  grade.SetCell(Col::kColunaValor, 1, "17");
  // Clearing the unit removes the mark that the rule step left during the load; if the save ran
  // the rules too, "step" would be back.
  grade.SetCell(Col::kColunaUnidade, 1, "");
  EXPECT_EQ(controles->SalvaValores(2), 0);
  EXPECT_EQ(imagem->qm101plus.setpoint, 17);
  EXPECT_EQ(Celula(Col::kColunaUnidade, 1), "");  // the save runs no rules
  // The test's lookup knows code 2 only, so code 3 gets a null copy and the load answers -1.
  EXPECT_EQ(controles->CarregaValores(3), -1);
}

}  // namespace
