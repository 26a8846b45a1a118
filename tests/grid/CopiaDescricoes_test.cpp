// The copy descriptions as data: which codes have one, that every segment
// stays inside its block's value fields and its grid's rows, and the rows the
// models' variants put their fields in.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "catalogue/ImagemReceita.h"
#include "catalogue/Modelos.h"
#include "catalogue/TextoValor.h"
#include "catalogue/VarianteReceita.h"
#include "grid/Construtores.h"
#include "grid/CopiaValores.h"
#include "grid/MotorCopia.h"
#include "tests/grid/CopiaApoio.h"
#include "tests/grid/GradeFixture.h"

namespace {

using Col = StringGridModel;

// Gathers both tables in one list. The pointers outlive the loop variable, so the table functions
// must return views of lasting data, not containers of their own.
std::vector<const CopiaModelo*> TodasAsCopias() {
  std::vector<const CopiaModelo*> todas;
  for (const auto tabela : {Copias2a63(), Copias64a118()}) {
    for (const CopiaModelo& c : tabela) todas.push_back(&c);
  }
  return todas;
}

// The codes sit in a fixed-size array in which 0 marks the end; an array that is full has no 0 and
// is read to its last element.
std::vector<int> CodigosDe(const CopiaModelo& c) {
  std::vector<int> codigos;
  for (const std::int8_t codigo : c.codigos) {
    if (codigo == 0) break;
    codigos.push_back(codigo);
  }
  return codigos;
}

TEST(CopiaDescricoes, TheCodesWithoutACopyHaveNone) {
  const std::set<int> semCopia = {70, 92, 93, 95, 96, 99, 102, 103, 104, 108, 110, 112, 114, 115};
  for (int codigo = 64; codigo <= 118; ++codigo) {
    // Comparing the two conditions checks both directions: a listed code that gains a copy fails,
    // and so does an unlisted code that loses its own.
    EXPECT_EQ(CopiaDoModelo(codigo) == nullptr, semCopia.count(codigo) == 1) << codigo;
  }
  for (const int codigo : {-1, 0, 119, 127, 1000}) EXPECT_EQ(CopiaDoModelo(codigo), nullptr) << codigo;
  EXPECT_EQ(CopiaDoModelo(88), CopiaDoModelo(89));
}

TEST(CopiaDescricoes, EveryCodeHasOneRow) {
  std::set<int> vistos;
  for (const CopiaModelo* c : TodasAsCopias()) {
    // The insertion reports false for a code already seen, whether it repeats in another row or
    // within the same one.
    for (const int codigo : CodigosDe(*c)) EXPECT_TRUE(vistos.insert(codigo).second) << codigo;
  }
}

// The generations an alternative may copy: the one it names, the one its
// condition names, or those of its codes no earlier alternative takes whole.
std::vector<const VarianteReceita*> BlocosPossiveis(const CopiaModelo& c, std::size_t indice) {
  const auto& alternativas = c.descricao->alternativas;
  const copia::Alternativa& a = alternativas[indice];
  // An unknown suffix gives null, which the caller asserts on, so a misspelt name in a description
  // fails the test.
  const auto porNome = [](const char* sufixo) -> const VarianteReceita* {
    for (const VarianteReceita& v : Variantes()) {
      if (std::strcmp(v.sufixo, sufixo) == 0) return &v;
    }
    return nullptr;
  };
  if (a.bloco != nullptr) return {porNome(a.bloco)};
  for (const copia::Condicao& q : a.quando) {
    if (q.fonte == copia::Fonte::Geracao) return {porNome(q.sufixo)};
  }
  std::set<std::string> tomados;
  for (std::size_t k = 0; k < indice; ++k) {
    const auto& q = alternativas[k].quando;
    // A generation is used up only when it is the sole condition, that is, when the second one is
    // Sempre. With a further condition, some option choices of that generation still fall through
    // to later alternatives, so its block stays possible for them.
    if (q[0].fonte == copia::Fonte::Geracao && q[1].fonte == copia::Fonte::Sempre)
      tomados.insert(q[0].sufixo);
  }
  std::vector<const VarianteReceita*> blocos;
  for (const VarianteReceita& v : Variantes()) {
    // A generation qualifies when it shares at least one code with the copy. The 0 that fills
    // unused places is skipped, as it would otherwise count as a shared code.
    const bool serve = std::any_of(v.codigos.begin(), v.codigos.end(), [&c](std::int8_t codigo) {
      const auto codigos = CodigosDe(c);
      return codigo != 0 && std::find(codigos.begin(), codigos.end(), codigo) != codigos.end();
    });
    if (serve && tomados.count(v.sufixo) == 0) blocos.push_back(&v);
  }
  return blocos;
}

TEST(CopiaDescricoes, EverySegmentStaysInsideTheValueFieldsOfItsBlock) {
  for (const CopiaModelo* c : TodasAsCopias()) {
    // Must come before BlocosPossiveis, which reads the description without checking it for null.
    if (c->descricao == nullptr) continue;
    const auto& alternativas = c->descricao->alternativas;
    ASSERT_FALSE(alternativas.empty()) << c->codigos[0];
    for (std::size_t k = 0; k < alternativas.size(); ++k) {
      const copia::Alternativa& a = alternativas[k];
      const std::vector<const VarianteReceita*> blocos = BlocosPossiveis(*c, k);
      ASSERT_FALSE(blocos.empty()) << "model " << int{c->codigos[0]} << " alternative " << k;
      for (const VarianteReceita* v : blocos) {
        ASSERT_NE(v, nullptr);
        SCOPED_TRACE(std::string("model ") + std::to_string(c->codigos[0]) + " alternative " +
                     std::to_string(k) + " block " + v->sufixo);
        const std::size_t fim = copia::FimDosCamposDe(*v);
        EXPECT_LE(fim, v->bloco(*std::make_unique<ImagemReceita>()).size());
        // Offsets are in bytes and fields take two, so an odd offset would straddle two fields.
        // Clearing 3 fields from offset 10 ends at 16, which may equal the end of the value fields
        // but not pass it.
        EXPECT_EQ(a.zera.campo % 2, 0U);
        EXPECT_LE(a.zera.campo + 2 * static_cast<std::size_t>(a.zera.quantidade), fim);
        for (const copia::Trecho& t : a.trechos) {
          EXPECT_EQ(t.campo % 2, 0U);
          EXPECT_LT(t.campo, fim);
          // Only a fixed count is known without a grid. The other measures depend on the rows, and
          // CopiaGradesTest checks them once a grid is built.
          if (t.quantidade.medida == copia::Medida::Fixa) {
            EXPECT_GE(t.quantidade.n, 0);
            EXPECT_LE(t.campo + 2 * static_cast<std::size_t>(t.quantidade.n), fim);
          }
        }
      }
    }
  }
}

// Over the builders' grids, every option combination chooses an alternative
// whose segments stay inside the grid's rows and their groups.
class CopiaGradesTest : public CopiaFixture {};

TEST_F(CopiaGradesTest, EverySegmentStaysInsideTheBuildersGrid) {
  for (const CopiaModelo* c : TodasAsCopias()) {
    if (c->descricao == nullptr) continue;
    for (const int modelo : CodigosDe(*c)) {
      // Without a builder there is no grid to measure the segments against.
      if (ConstrutorDoModelo(modelo) == nullptr) continue;
      for (const Opcoes& o : PreparaCaixas(modelo)) {
        Seleciona(o);
        SCOPED_TRACE("model " + std::to_string(modelo) + " options " + std::to_string(o[0]) + "," +
                     std::to_string(o[1]) + "," + std::to_string(o[2]));
        controles->MontaGrid(modelo, 0);
        // Selected again after the build, so that Escolhe sees this combination whatever building
        // the grid did to the boxes.
        Seleciona(o);
        const copia::Alternativa* a = copia::Escolhe(*controles, modelo, *c->descricao);
        ASSERT_NE(a, nullptr);
        // Such an alternative stands for a version that is refused, so it has no segments to
        // measure.
        if (a->naoSuportada) continue;
        const copia::BlocoEmUso bloco = copia::BlocoDe(*controles, modelo, *a);
        const std::size_t fim = copia::FimDosCamposDe(*bloco.variante);
        for (const copia::Trecho& t : a->trechos) {
          // An exception is recorded as a failure of this segment alone, and the loop goes on to
          // the next one.
          try {
            const copia::Faixa f = copia::FaixaDe(*controles, t);
            EXPECT_LE(t.campo + 2 * static_cast<std::size_t>(f.quantidade), fim);
          } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
          }
        }
      }
    }
  }
}

// --- The rows the Parts' examples name ---

// A grid of plain numbers, so that a field's text is its value.
void MontaGradeDeNumeros(ManipulaControles& controles, const GradeFalsa& grade) {
  MontaGradeFalsa(controles, grade);
  // Changes the records in place until FuncaoDaLinha gives null. Without this the kinds would vary
  // by row, and 4321 would show as 432.1 in a row with one decimal.
  for (int i = 0; Funcao* f = controles.FuncaoDaLinha(i); ++i) f->tipoValor = 0, f->decimais[0] = 0;
}

struct CasoLinha {
  int modelo;
  Opcoes opcoes;
  GradeFalsa grade;
  std::size_t campo;  // byte offset in the block the options resolve to
  int linha;
};

// Pastes the suffix onto the block's type name: EM(qm141, FncBlock) is the offset of FncBlock in
// DadosRec_qm141.
#define EM(sufixo, membro) offsetof(DadosRec_##sufixo, membro)

class CopiaLinhasTest : public CopiaGradesTest {};

TEST_F(CopiaLinhasTest, TheVariantsPutTheirFieldsInTheirRows) {
  // Each case gives the model, the box indexes, the grid, the field and the row it must land in.
  // Rows count across groups: for model 67 with groups of 45, 59 and 21, row 46 opens the second
  // group and row 105, after 45 + 59 = 104, opens the third. The named codes place the rows that
  // some segments look for.
  const CasoLinha casos[] = {
      {64, {-1, 0, -1}, {{58}, {{49, "F50"}}, {}}, EM(qm141, FncBlockTime), 50},
      {64, {-1, 0, -1}, {{58}, {{49, "F50"}}, {}}, EM(qm141, ReceitaSelecionada), 52},
      {64, {-1, 2, -1}, {{63}, {}, {}}, EM(qm141, FncBlock), 50},
      {66, {-1, 0, -1}, {{55}, {}, {}}, EM(qm142power, ShutdownEn), 55},
      {67, {-1, -1, -1}, {{45, 59, 21}, {}, {}}, EM(qm502v4, SubNetAddr), 45},
      {67, {-1, -1, -1}, {{45, 59, 21}, {}, {}}, EM(qm502v4, ControlType), 46},
      {67, {-1, -1, -1}, {{45, 59, 21}, {}, {}}, EM(qm502v4, CurveType), 105},
      {69, {-1, -1, 0}, {{77}, {{21, "d1"}}, {}}, EM(qm145, Defros_Type), 21},
      {72, {-1, 0, -1}, {{72}, {{68, "F67"}}, {}}, EM(qm101log, DtLog_Opr), 68},
      {72, {-1, 0, -1}, {{72}, {{68, "F67"}}, {}}, EM(qm101log, DtLog_Warp), 72},
      {77,
       {-1, 1, -1},
       {{77}, {{22, "F22"}, {27, "F27"}, {54, "F54"}, {67, "F67"}}, {}},
       EM(qm150, Lock_Functions),
       77},
      {88, {-1, -1, -1}, {{34}, {}, {}}, EM(qm159, point1), 1},
      {89, {-1, -1, -1}, {{34}, {}, {}}, EM(qm159, StandByMode), 34},
      {90, {-1, 0, -1}, {{32}, {}, {}}, EM(qm160, HUMIDITY_OFFSET), 8},
      {113, {-1, -1, -1}, {{142}, {}, {}}, EM(qm169log, StandByMode), 142},
      {113, {-1, 0, -1}, {{141}, {{97, "F96"}}, {}}, EM(qm169log, AuxAlrmTempMin), 97},
  };
  for (const CasoLinha& c : casos) {
    SCOPED_TRACE("model " + std::to_string(c.modelo) + " row " + std::to_string(c.linha));
    PreparaCaixas(c.modelo);  // fills the boxes with the model's lists
    Seleciona(c.opcoes);
    MontaGradeDeNumeros(*controles, c.grade);
    // Resolved after the boxes are set, because the version read from the controls decides which
    // block the marker goes into.
    const VarianteReceita* v = ResolveVariante(c.modelo, controles->GetVersao(c.modelo));
    ASSERT_NE(v, nullptr);
    // A zeroed image leaves the marker as the only 4321 that can reach the grid.
    std::memset(static_cast<void*>(imagem.get()), 0, sizeof(ImagemReceita));
    const std::int16_t marca = 4321;
    std::memcpy(v->bloco(*imagem).data() + c.campo, &marca, sizeof marca);
    ASSERT_EQ(controles->CarregaValores(c.modelo), 0);
    for (int r = 1; r < grade.RowCount(); ++r) {
      // Holds in both directions: the marker must show in its own row and must not show in any
      // other.
      EXPECT_EQ(Valor(r) == "4321", r == c.linha) << "row " << r;
    }
  }
}

TEST_F(CopiaLinhasTest, ScheduleTimesShowAsHoursAndMinutes) {
  PreparaCaixas(116);
  // The rows are plain numbers here, so the hours and minutes can only come from the conversion
  // that the copy itself names.
  MontaGradeDeNumeros(*controles, {{122}, {}, {}});
  imagem->qm170.EcoScheduleWorkDay = 1500;
  imagem->qm170.EcoScheduleSun = 7;
  ASSERT_EQ(controles->CarregaValores(116), 0);
  EXPECT_EQ(Valor(14), "25:00");
  EXPECT_EQ(Valor(16), "00:07");
  // Saving reads the whole column back: the edited row 15 becomes 65 minutes, and the untouched
  // 25:00 must return as 1500.
  grade.SetCell(Col::kColunaValor, 15, "1:05");
  ASSERT_EQ(controles->SalvaValores(116), 0);
  EXPECT_EQ(imagem->qm170.EcoScheduleWorkDay, 1500);
  EXPECT_EQ(imagem->qm170.EcoScheduleSat, 65);
}

TEST_F(CopiaLinhasTest, CodesWithoutACopyLeaveGridAndImageAlone) {
  PreparaCaixas(65);
  MontaGradeDeNumeros(*controles, {{22}, {}, {}});
  for (int r = 1; r < grade.RowCount(); ++r) grade.SetCell(Col::kColunaValor, r, "x");
  // A pattern other than zero, so that a stray write of 0 shows up in the comparison too. The copy
  // to compare with must be taken after this fill.
  std::memset(static_cast<void*>(imagem.get()), 0x3C, sizeof(ImagemReceita));
  const auto antes = std::make_unique<ImagemReceita>(*imagem);
  for (const int codigo : {119, -1, 70, 0, 1000}) {
    EXPECT_EQ(controles->CarregaValores(codigo), -1) << codigo;
    EXPECT_EQ(controles->SalvaValores(codigo), -1) << codigo;
  }
  for (int r = 1; r < grade.RowCount(); ++r) EXPECT_EQ(Valor(r), "x");
  EXPECT_EQ(std::memcmp(antes.get(), imagem.get(), sizeof(ImagemReceita)), 0);
}

TEST_F(CopiaLinhasTest, AnUnsupportedVersionChangesNothing) {
  PreparaCaixas(90);
  // The third entry of this box selects the version of model 90 whose copy is not supported.
  caixa1.SetIndice(2);
  MontaGradeDeNumeros(*controles, {{33}, {}, {}});
  for (int r = 1; r < grade.RowCount(); ++r) grade.SetCell(Col::kColunaValor, r, "1");
  // The image holds 9 and the grid 1, so a partial load would change a cell and a partial save
  // would change this field.
  imagem->qm160.TEMPERATURE_OFFSET = 9;
  const auto antes = std::make_unique<ImagemReceita>(*imagem);
  // Caught by hand because the message is checked as well, which EXPECT_THROW does not do.
  try {
    controles->CarregaValores(90);
    ADD_FAILURE() << "no exception";
  } catch (const ENotSupportedException& e) {
    EXPECT_STREQ(e.what(), "Not implemented");
  }
  EXPECT_THROW(static_cast<void>(controles->SalvaValores(90)), ENotSupportedException);
  for (int r = 1; r < grade.RowCount(); ++r) EXPECT_EQ(Valor(r), "1");
  EXPECT_EQ(std::memcmp(antes.get(), imagem.get(), sizeof(ImagemReceita)), 0);
}

// A cell that is no number stops the copy there: the fields before it hold
// the grid's values, the rest and the trailing members what they held.
TEST_F(CopiaLinhasTest, ACellThatIsNoNumberStopsTheCopyAtItsRow) {
  PreparaCaixas(87);
  MontaGradeDeNumeros(*controles, {{11}, {}, {}});
  // Each byte is 0x11, so an untouched 16-bit field reads 0x1111 and an untouched 32-bit member
  // 0x11111111.
  std::memset(static_cast<void*>(&imagem->qm158), 0x11, sizeof imagem->qm158);
  // Each row holds its own number, so a saved field tells which row it came from.
  for (int r = 1; r < grade.RowCount(); ++r) grade.SetCell(Col::kColunaValor, r, QString::number(r));
  grade.SetCell(Col::kColunaValor, 4, "1,5");
  EXPECT_THROW(static_cast<void>(controles->SalvaValores(87)), ErroConversao);
  EXPECT_EQ(imagem->qm158.Offset, 1);
  EXPECT_EQ(imagem->qm158.TempHeating, 2);
  EXPECT_EQ(imagem->qm158.TimeHeating, 3);
  // Row 4 belongs to this field, the first one left as it was.
  EXPECT_EQ(imagem->qm158.TimeCooling, 0x1111);
  EXPECT_EQ(imagem->qm158.StandByMode, 0x1111);
  // The model code is among the trailing members, which are written after the rows, so the stopped
  // copy does not reach it.
  EXPECT_EQ(imagem->qm158.codigoModelo, 0x11111111);
}

// A value the field cannot hold is refused, not wrapped.
TEST_F(CopiaLinhasTest, AValueBeyondTheFieldIsRefused) {
  PreparaCaixas(87);
  MontaGradeDeNumeros(*controles, {{11}, {}, {}});
  for (int r = 1; r < grade.RowCount(); ++r) grade.SetCell(Col::kColunaValor, r, "0");
  // Above 32767; wrapped into the field it would be stored as -25536.
  grade.SetCell(Col::kColunaValor, 1, "40000");
  EXPECT_THROW(static_cast<void>(controles->SalvaValores(87)), ErroConversao);
  EXPECT_EQ(imagem->qm158.Offset, 0);
}

}  // namespace
