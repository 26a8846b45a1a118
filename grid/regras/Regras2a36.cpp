// Dependent-limit rule sets of the model codes 2 to 36.
#include "catalogue/Funcao.h"
#include "grid/StringGridModel.h"
#include "grid/regras/Regras.h"

namespace {

using Col = StringGridModel;

// The two limit rows also bound each other. With "F03" at -10 and "F04" at 10, "SET" runs from -10
// to 10, "F03" goes up to 10 at most and "F04" down to -10 at least.
constexpr CopiaLimites k2[] = {{"SET", "F03", "F04"}, {"F03", nullptr, "F04"}, {"F04", "F03", nullptr}};
constexpr CopiaLimites k3[] = {{"SET", "F04", "F05"}, {"F04", nullptr, "F05"}, {"F05", "F04", nullptr}};
// The setpoint codes of code 5 are stored with a leading blank.
constexpr CopiaLimites k5[] = {{" t", "F04", "F05"},    {" h", "F10", "F11"},    {"F04", nullptr, "F05"},
                               {"F05", "F04", nullptr}, {"F10", nullptr, "F11"}, {"F11", "F10", nullptr}};
// The same entries as k2 in a table of its own, so a change for code 2 does not reach code 6.
constexpr CopiaLimites k6[] = {{"SET", "F03", "F04"}, {"F03", nullptr, "F04"}, {"F04", "F03", nullptr}};
constexpr CopiaLimites k8[] = {{"SP", "Lo", "Hi"}, {"Lo", nullptr, "Hi"}, {"Hi", "Lo", nullptr}};
// Only the setpoint follows the limits; "F04" and "F05" do not bound each other here. Codes 10,
// 11, 20 and 21 share this table.
constexpr CopiaLimites k10[] = {{"SET", "F04", "F05"}};
// "SP2" is absent because its range depends on the mode in "F08"; Passo12 sets it.
constexpr CopiaLimites k12[] = {{"SP1", "F04", "F05"}, {"SP3", "F17", "F18"}};
constexpr CopiaLimites k14[] = {{"Set1", "Lo1", "Hi1"}, {"Set2", "Lo2", "Hi2"}};
// Shared with code 19, so a change here applies to both.
constexpr CopiaLimites k15[] = {{"SP1", "A1L", "A1H"}, {"SP2", "A2L", "A2H"}};
constexpr CopiaLimites k16[] = {{"SET", "F03", "F04"}};
// Shared with code 29, as k16 is with code 30.
constexpr CopiaLimites k17[] = {{"SET", "F04", "F05"}};
constexpr CopiaLimites k18[] = {{"SEt", "Lo", "Hi"}};
constexpr CopiaLimites k25[] = {
    {"SET1", "F04", "F05"}, {"SET2", "F08", "F09"}, {"SET3", "F12", "F13"}, {"SET4", "F16", "F17"}};
constexpr CopiaLimites k27[] = {{"SET", "F21", "F22"}};
// Six setpoints share three limit pairs: "SET4" uses the pair of "SET1", "SET5" that of "SET2" and
// "SET6" that of "SET3".
constexpr CopiaLimites k31[] = {{"SET1", "F02", "F03"}, {"SET2", "F13", "F14"}, {"SET3", "F24", "F25"},
                                {"SET4", "F02", "F03"}, {"SET5", "F13", "F14"}, {"SET6", "F24", "F25"}};
// The limits of "SET3" are rows that Passo32 may rewrite, so this table has to come after that
// step.
constexpr CopiaLimites k32[] = {{"SET1", "F03", "F04"}, {"SET2", "F08", "F09"}, {"SET3", "F15", "F16"}};
constexpr CopiaLimites k35[] = {{"F16", "F18", "F19"}, {"F22", "F24", "F25"}};
// "SET3" depends on "F16" and "F17", which Passo36Auxiliar gives new limits and sometimes new
// values; kP36 therefore runs this table in its second step.
constexpr CopiaLimites k36[] = {{"SET1", "F04", "F05"},  {"SET2", "F09", "F10"},  {"SET3", "F16", "F17"},
                                {"F04", nullptr, "F05"}, {"F05", "F04", nullptr}, {"F09", nullptr, "F10"},
                                {"F10", "F09", nullptr}, {"F16", nullptr, "F17"}, {"F17", "F16", nullptr},
                                {"F23", nullptr, "F24"}, {"F24", "F23", nullptr}, {"F25", nullptr, "F26"},
                                {"F26", "F25", nullptr}, {"F29", nullptr, "F30"}, {"F30", "F29", nullptr},
                                {"F31", nullptr, "F32"}, {"F32", "F31", nullptr}};

// Codes 12 and 13: one decimal from -50.0 to 105.0, or whole degrees from -99
// to 300; a differential of 0.1 to 20.0 or of 1 to 40.
struct Faixas12 {
  const char* minimo;
  const char* maximo;
  const char* minimoDiferencial;
  const char* maximoDiferencial;
  // The number behind maximoDiferencial, used for comparing while the text is used for writing.
  // The two must be changed together.
  double teto;
};
constexpr Faixas12 kFaixas12 = {"-50.0", "105.0", "0.1", "20.0", 20.0};
constexpr Faixas12 kFaixas13 = {"-99", "300", "1", "40", 40.0};

// Zero and negative values go to the minimum, values over the ceiling to the maximum. In steps of
// 0.1 or of 1, anything above zero already reaches the minimum, so no closer test is needed. For
// code 12, 0 becomes 0.1 and 25.0 becomes 20.0.
void LimitaDiferencial(ContextoRegras& r, const Faixas12& f, const char* codigo) {
  const double valor = r.Num(codigo);
  if (valor <= 0)
    r.SetValor(codigo, QString::fromUtf8(f.minimoDiferencial));
  else if (valor > f.teto)
    r.SetValor(codigo, QString::fromUtf8(f.maximoDiferencial));
}

// A pair that takes the temperature range in the lower modes and the range of
// a differential (its values kept inside) in the higher ones.
void ParPorModo(ContextoRegras& r, const Faixas12& f, const char* modo, long limiar, const char* a,
                const char* b) {
  // Below the threshold only the limits change and the values stay as entered.
  if (r.Int(modo) < limiar) {
    r.SetLimites({a, b}, f.minimo, f.maximo);
    return;
  }
  r.SetLimites({a, b}, f.minimoDiferencial, f.maximoDiferencial);
  // The rows may still hold temperatures from a lower mode: for code 12 a leftover -18.0 becomes
  // 0.1 and a leftover 60.0 becomes 20.0.
  LimitaDiferencial(r, f, a);
  LimitaDiferencial(r, f, b);
}

void Passo12(ContextoRegras& r) {
  const Faixas12& f = r.modelo == 12 ? kFaixas12 : kFaixas13;
  ParPorModo(r, f, "F08", 4, "F09", "F10");
  // "SP2" can follow "F09" and "F10" only while these hold temperatures. From mode 4 they are
  // differentials, and copying them would squeeze the setpoint into something like 0.1 to 20.0, so
  // it gets the full fixed range.
  if (r.Int("F08") < 4)
    r.Copia(std::array{CopiaLimites{"SP2", "F09", "F10"}});
  else
    r.SetLimites({"SP2"}, f.minimo, f.maximo);
  // The second pair switches at 2 instead of 4, and no setpoint depends on it in this step.
  ParPorModo(r, f, "F26", 2, "F27", "F28");
}

// Stage 1 switches between temperature and humidity only when the unit of
// "Set1" shows the other kind, so a second run changes nothing.
void Passo14(ContextoRegras& r) {
  const long modo = r.Int0("St1");
  const QString unidade = r.Celula(Col::kColunaUnidade, "Set1");
  // This same text is written as the unit further down, which lets the next run recognise that the
  // change has been made.
  const QString umidade = r.Unidade("%UR");
  // Mode 2 with "°C" is due and mode 2 with the humidity unit is not; mode 1 works the other way
  // round. A unit that is neither leaves the rows alone.
  const bool devido = (modo >= 2 && unidade == QStringLiteral("°C")) || (modo <= 1 && unidade == umidade);
  if (!devido) return;
  if (modo <= 1) {
    // Going back to temperature only lowers the minimums, so values valid for humidity need no
    // correction.
    r.SetLimites({"Lo1", "Hi1"}, "-5.0", nullptr);
    r.SetLimites({"dF1"}, "0.1", nullptr);
    r.SetUnidades({"Set1", "Lo1", "Hi1", "dF1"}, QStringLiteral("°C"));
    return;
  }
  r.SetLimites({"Lo1", "Hi1", "dF1"}, "1.0", nullptr);
  r.SetUnidades({"Set1", "Lo1", "Hi1", "dF1"}, umidade);
  // The minimum has just risen to 1.0, so lower temperatures must be lifted: -5.0 becomes 1.0.
  for (const char* codigo : {"Set1", "Lo1", "Hi1", "dF1"}) {
    if (r.Num(codigo) < 1.0) r.SetValor(codigo, QStringLiteral("1.0"));
  }
}

// The fans and the misting stay at least 0.5 above the curtain's closing point.
void Passo23(ContextoRegras& r) {
  // With "FECHA" at 20.0 the four rows get a minimum of 20.5, and a "GV2" of 20.2 is raised to
  // 20.5. Higher values are kept.
  const double minimo = r.Num("FECHA") + 0.5;
  r.SetMinimo("GV1", QString::fromStdString(FormataNumero(minimo, 1)));
  // Read back from the grid, so that the other rows carry the very text shown for "GV1".
  const QString texto = r.Celula(Col::kColunaMinimo, "GV1");
  for (const char* codigo : {"GV2", "GV3", "T_SET"}) r.SetMinimo(codigo, texto);
  for (const char* codigo : {"GV1", "GV2", "GV3", "T_SET"}) {
    if (r.Num(codigo) < minimo) r.SetValor(codigo, r.Celula(Col::kColunaMinimo, codigo));
  }
}

// The auxiliary output of codes 32 and 36: thermostat below mode 2,
// humidistat from it, no unit from mode 4.
struct SaidaAuxiliar {
  const char* modo;
  const char* setpoint;
  const char* minimo;
  const char* maximo;
  const char* diferencial;
  // The row whose record serves as template for the differential in modes below 2; the next field
  // serves from mode 2 on.
  const char* diferencialTermostato;
  const char* diferencialUmidostato;
  // Code 36 also gives the rows the template's kind and decimals, and the
  // setpoint its default.
  bool retipa;
};
constexpr SaidaAuxiliar kAuxiliar32 = {"F14", "SET3", "F15", "F16", "F17", "F05", "F10", false};
constexpr SaidaAuxiliar kAuxiliar36 = {"F15", "SET3", "F16", "F17", "F18", "F06", "F11", true};

void LimitesDoModelo(ContextoRegras& r, const char* codigo, const Funcao& modelo) {
  r.SetMinimo(codigo, TextoRegistro(modelo.MinimoTexto()));
  r.SetMaximo(codigo, TextoRegistro(modelo.MaximoTexto()));
  r.SetUnidade(codigo, TextoRegistro(modelo.UnidadeTexto()));
}

// Writes the auxiliary rows from the templates; the values only when
// `comValores`.
void AjustaSaidaAuxiliar(ContextoRegras& r, const SaidaAuxiliar& s, bool comValores) {
  // The main setpoint whose kind matches the mode is the template: mode 1 takes "SET1" and the
  // thermostat differential, mode 2 takes "SET2" and the humidistat one.
  const long modo = r.Int(s.modo);
  const Funcao* t = r.Registro(modo < 2 ? "SET1" : "SET2");
  const Funcao* h = r.Registro(modo < 2 ? s.diferencialTermostato : s.diferencialUmidostato);
  // Both templates are looked up before anything is written, so a missing record leaves all the
  // rows as they were.
  if (t == nullptr || h == nullptr) return;
  if (s.retipa) {
    // This changes the records themselves, not just the cells.
    for (const char* codigo : {s.setpoint, s.minimo, s.maximo, s.diferencial}) {
      if (Funcao* f = r.Registro(codigo)) {
        f->tipoValor = t->tipoValor;
        f->SetDecimais(t->GetDecimais());
      }
    }
  }
  // The setpoint gets no limits here; they come from its two limit rows through k32 or k36 in the
  // next step.
  r.SetUnidade(s.setpoint, TextoRegistro(t->UnidadeTexto()));
  if (comValores && s.retipa) r.SetValor(s.setpoint, TextoRegistro(t->PadraoTexto()));
  LimitesDoModelo(r, s.minimo, *t);
  LimitesDoModelo(r, s.maximo, *t);
  LimitesDoModelo(r, s.diferencial, *h);
  // These writes replace what the user entered, so they belong to a change of mode and not to each
  // edit.
  if (comValores) {
    r.SetValor(s.minimo, TextoRegistro(t->MinimoTexto()));
    r.SetValor(s.maximo, TextoRegistro(t->MaximoTexto()));
    r.SetValor(s.diferencial, TextoRegistro(h->PadraoTexto()));
  }
  // Must come last, because it overwrites the units set above. Mode 4 still takes its ranges from
  // the humidity templates.
  if (modo >= 4) r.SetUnidades({s.setpoint, s.minimo, s.maximo, s.diferencial}, QStringLiteral("--"));
}

// True only while the mode row is the current one, so editing another row does not reset the
// auxiliary values.
bool ModoDe32AcabaDeMudar(const ContextoRegras& r) {
  return r.LinhaAtual(kAuxiliar32.modo);
}

void Passo32(ContextoRegras& r) {
  AjustaSaidaAuxiliar(r, kAuxiliar32, true);
}

// The time units of the on- and off-time of code 34.
constexpr ParUnidades kUnidades34[] = {{"SEG", nullptr}, {"min", nullptr}, {"hor", nullptr}};
constexpr TabelaUnidades kTempos34 = {kUnidades34, {nullptr, nullptr}};

// Each selector governs one time: "V03" the unit of "V05", "V04" that of "V06". Value 1 selects
// minutes.
void Passo34(ContextoRegras& r) {
  r.TrocaUnidades(r.Int("V03"), {"V05", nullptr}, kTempos34);
  r.TrocaUnidades(r.Int("V04"), {"V06", nullptr}, kTempos34);
}

// Unlike code 32, this runs on every pass to keep limits and units right, and resets the values
// only when the mode row is current.
void Passo36Auxiliar(ContextoRegras& r) {
  AjustaSaidaAuxiliar(r, kAuxiliar36, r.LinhaAtual(kAuxiliar36.modo));
}

// The position is the value of "F20": 2 gives seconds for "F21" and minutes for "F22", 3 the
// reverse. The order differs from the table of codes 64 and 74, so the two cannot be swapped.
constexpr ParUnidades kUnidades36[] = {{"SEG", "SEG"}, {"min", "min"}, {"SEG", "min"}, {"min", "SEG"}};
constexpr TabelaUnidades kTempos36 = {kUnidades36, {nullptr, nullptr}};

void Passo36Tempos(ContextoRegras& r) {
  r.TrocaUnidades(r.Int("F20"), {"F21", "F22"}, kTempos36);
}

// Code 36 without "F02" (a type index below 2) shows every later parameter one
// row higher under the code before it.
int SemF02(const ContextoRegras& r) {
  // The shift is one row however many records were removed, so the count is not returned as it is.
  return r.Removidos() > 0 ? 1 : 0;
}

constexpr PassoRegras kP2[] = {{k2}};
constexpr PassoRegras kP3[] = {{k3}};
constexpr PassoRegras kP5[] = {{k5}};
constexpr PassoRegras kP6[] = {{k6}};
constexpr PassoRegras kP8[] = {{k8}};
constexpr PassoRegras kP10[] = {{k10}};
constexpr PassoRegras kP12[] = {{k12, &Passo12}};
// Passo14 stands in a step of its own before the copy, so "Set1" picks up its limits after "Lo1"
// and "Hi1" have been adapted to the mode.
constexpr PassoRegras kP14[] = {{{}, &Passo14}, {k14}};
constexpr PassoRegras kP15[] = {{k15}};
constexpr PassoRegras kP16[] = {{k16}};
constexpr PassoRegras kP17[] = {{k17}};
constexpr PassoRegras kP18[] = {{k18}};
constexpr PassoRegras kP23[] = {{{}, &Passo23}};
constexpr PassoRegras kP25[] = {{k25}};
constexpr PassoRegras kP27[] = {{k27}};
constexpr PassoRegras kP31[] = {{k31}};
constexpr PassoRegras kP32[] = {{{}, &Passo32, &ModoDe32AcabaDeMudar}, {k32}};
constexpr PassoRegras kP34[] = {{{}, &Passo34}};
constexpr PassoRegras kP35[] = {{k35}};
constexpr PassoRegras kP36[] = {{{}, &Passo36Auxiliar}, {k36, &Passo36Tempos}};

// clang-format off
const RegrasModelo kRegras[] = {
    {{2}, kP2},
    {{3}, kP3},
    {{5}, kP5},
    {{6}, kP6},
    {{8}, kP8},
    {{10, 11, 20, 21}, kP10},
    {{12, 13}, kP12},
    {{14}, kP14},
    {{15}, kP15},
    {{16}, kP16},
    {{17}, kP17},
    {{18}, kP18},
    {{19}, kP15},
    {{23}, kP23},
    {{25}, kP25},
    {{27}, kP27},
    {{29}, kP17},
    {{30}, kP16},
    {{31}, kP31},
    {{32}, kP32},
    {{34}, kP34},
    {{35}, kP35},
    {{36}, kP36, {"F02", nullptr, &SemF02}},
};
// clang-format on

}  // namespace

// Codes of the range without an entry, such as 4, 7 and 9, have no rules here.
std::span<const RegrasModelo> RegrasCodigos2a36() {
  return kRegras;
}
