/*
 * Checks the constant parameter tables as data, from several independent sides. The codes are
 * compared row by row with a compact notation that Expande unfolds through Item, Sequencia and
 * Repeticao, while PorNome indexes the listed tables so that each notation finds its own. Further
 * tests compare chosen rows with literal values, run consistency rules over every row, and match
 * decimals and ranges against stated layouts and limits. Row numbers in the expectations count
 * from 1 and are lowered by one before indexing, and arrays of two hold one value per unit system.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/Estruturasfuncoes.h"

// The tables' codes are checked against the notation in which they are
// specified, expanded here independently of the data files and the generator.
namespace {

// One table's expected codes in short form. The row count is stated separately so that it checks
// the expansion of codigos as well as the table: a misread notation fails on the count before any
// code is compared.
struct Notacao {
  const char* tabela;
  int linhas;
  const char* codigos;
};

// A new table needs an entry here, since the number of entries must equal the number of listed
// tables. Items are parted by a comma and a blank, and their order is the row order. Raw strings
// let the quotes around codes with a leading blank stand unescaped.
const Notacao kNotacoes[] = {
    {"FuncoesModelo2", 23, R"(SET, F02 to F23)"},
    {"FuncoesModelo3", 12, R"(SET, F02 to F12)"},
    {"FuncoesModelo5", 17, R"(" t", " h", F02 to F16)"},
    {"FuncoesModelo6", 24, R"(SET, F01 to F23)"},
    {"FuncoesModelo8", 10, R"(SP, dF, tr, td, St, dL, Ho, OF, Lo, Hi)"},
    {"FuncoesModelo10_1", 26, R"(SET, F02 to F26)"},
    {"FuncoesModelo10_2", 26, R"(SET, F02 to F26)"},
    {"FuncoesModelo12_1", 33, R"(SP1 to SP3, F02 to F31)"},
    {"FuncoesModelo12_2", 33, R"(SP1 to SP3, F02 to F31)"},
    {"FuncoesModelo14", 16,
     R"(Set1, Set2, PrE, St1, Lo1, Hi1, dF1, dL1, St2, Lo2, Hi2, dF2, dL2, tOn, tOf, Ind)"},
    {"FuncoesModelo15", 22,
     R"(Ind, dOn, dOF, dEL, ICE, Ht1, Hy1, OF1, Ht2, Hy2, OF2, A1y, A1L, A1H, tMr, A2y, A2L, A2H, Atr, SP1, SP2, Mod)"},
    {"FuncoesModelo16", 12, R"(SET, F02 to F12)"},
    {"FuncoesModelo17", 17, R"(SET, F02 to F17)"},
    {"FuncoesModelo18", 10, R"(dIF, OFt, Lo, Hi, OPr, dEL, Atc, EtM, SEt, Mod)"},
    {"FuncoesModelo19", 27,
     R"(Ind, dOn, dOF, dEL, ICE, Ht1, Hy1, Ht2, Hy2, A1y, A1L, A1H, A1t, A2M, A2y, A2L, A2H, tOn, tOf, AMd, OF1 to OF3, SP1, SP2, Mod, PMP)"},
    {"FuncoesModelo23", 24,
     R"(PAS, ABRE, FECHA, UNID, V_LIG, V_DES, V_SET, GV1, DIF_1, GV2, DIF_2, GV3, DIF_3, T_ON, T_OFF, T_SET, T_DIF, U_SET, U_DIF, AQU, DIF_A, INF, SUP, OffSet)"},
    {"FuncoesModelo24", 20, R"(F01 to F20)"},
    {"FuncoesModelo25_1", 41, R"(SET1 to SET4, F02 to F38)"},
    {"FuncoesModelo25_2", 41, R"(SET1 to SET4, F02 to F38)"},
    {"FuncoesModelo26", 9, R"(S-1 to S-3, OF1 to OF3, Ind, dIF, AVr)"},
    {"FuncoesModelo27", 24, R"(SET, F02 to F23, Mod)"},
    {"FuncoesModelo28", 6, R"(F01 to F06)"},
    {"FuncoesModelo29", 25, R"(SET, F02 to F25)"},
    {"FuncoesModelo30", 17, R"(SET, F01 to F16)"},
    {"FuncoesModelo31", 63, R"(SET1 to SET6, F01 to F57)"},
    {"FuncoesModelo32", 38, R"(SET1 to SET3, F02 to F36)"},
    {"FuncoesModelo33", 21, R"(F01 to F21)"},
    {"FuncoesModelo34_1", 2, R"(M01, M02)"},
    {"FuncoesModelo34_2", 6, R"(V01 to V06)"},
    {"FuncoesModelo34_3", 16, R"(G01 to G16)"},
    {"FuncoesModelo34_4", 2, R"(H01, H02)"},
    {"FuncoesModelo34_5", 6, R"(F01 to F06)"},
    {"FuncoesModelo34_6", 12, R"(N01 to N12)"},
    {"FuncoesModelo34_7", 7, R"(A01 to A07)"},
    {"FuncoesModelo34_8", 6, R"(D01 to D06)"},
    {"FuncoesModelo34_9", 40, R"(P01 to P40)"},
    {"FuncoesModelo34_10", 4, R"(C01 to C04)"},
    {"FuncoesModelo35", 36, R"(F01 to F34, PMP, Mod)"},
    {"FuncoesModelo36", 46, R"(SET1 to SET3, F02 to F44)"},
    {"FuncoesModelo37", 39, R"(SET1, SET2, F02 to F38)"},
    {"FuncoesModelo39", 34, R"(t1 to t7, d1 to d9, F1 to F3, r1 to r4, P1 to P3, U1 to U4, A1 to A4)"},
    {"FuncoesModelo40", 22,
     R"(P01 to P03, D01 to D05, L01 to L04, C03 to C06, A11 (six rows with this same code))"},
    {"FuncoesModelo41", 26, R"(SET, F02 to F26)"},
    {"FuncoesModelo42", 35, R"(F01 to F33, Mod, PMP)"},
    {"FuncoesModelo43_1", 35, R"(SET, F02 to F35)"},
    {"FuncoesModelo43_2", 35, R"(SET, F02 to F35)"},
    {"FuncoesModelo44_1", 36, R"(SP1 to SP3, F02 to F34)"},
    {"FuncoesModelo44_2", 36, R"(SP1 to SP3, F02 to F34)"},
    {"FuncoesModelo45_1", 32, R"(P01 to P32)"},
    {"FuncoesModelo45_2", 36, R"(P01 to P36)"},
    {"FuncoesModelo45_3", 20, R"(C01 to C20)"},
    {"FuncoesModelo45_4", 15, R"(D01 to D15)"},
    {"FuncoesModelo45_5", 20, R"(A01 to A20)"},
    {"FuncoesModelo46", 67, R"(SET1, SET2, F01 to F65)"},
    {"FuncoesModelo47", 20, R"(F01 to F19, PMP)"},
    {"FuncoesModelo48", 76,
     R"(PRG, t1 to t8, h1 to h7, S1 to S4, d1 to d9, b1 to b8, o1 to o6, F1 to F8, P1 to P7, c1 to c5, U1 to U4, A1 to A7, L1, L2)"},
    {"FuncoesModelo49", 21, R"(F01 to F21)"},
    {"FuncoesModelo51_1", 34, R"(P01 to P34)"},
    {"FuncoesModelo51_2", 38, R"(P01 to P38)"},
    {"FuncoesModelo51_3", 20, R"(C01 to C20)"},
    {"FuncoesModelo51_4", 15, R"(D01 to D15)"},
    {"FuncoesModelo51_5", 15, R"(A01 to A15)"},
    {"FuncoesModelo52_1", 49, R"(SP1 to SP3, F01 to F46)"},
    {"FuncoesModelo52_2", 49, R"(SP1 to SP3, F01 to F46)"},
    {"FuncoesModelo54", 22, R"(SET, F01 to F21)"},
    {"FuncoesModelo55_1", 2, R"(M01, M02)"},
    {"FuncoesModelo55_2", 26, R"(V01 to V26)"},
    {"FuncoesModelo55_3", 23, R"(G01 to G23)"},
    {"FuncoesModelo55_4", 6, R"(H01 to H06)"},
    {"FuncoesModelo55_5", 6, R"(F01 to F06)"},
    {"FuncoesModelo55_6", 12, R"(N01 to N12)"},
    {"FuncoesModelo55_7", 17, R"(T01 to T17)"},
    {"FuncoesModelo55_8", 11, R"(A01 to A11)"},
    {"FuncoesModelo55_9", 6, R"(D01 to D06)"},
    {"FuncoesModelo55_10", 40, R"(P01 to P40)"},
    {"FuncoesModelo55_11", 8, R"(C01 to C08)"},
    {"FuncoesModelo56_1", 41, R"(F01 to F41)"},
    {"FuncoesModelo56_2", 24, R"(P01 to P24)"},
    {"FuncoesModelo56_3", 5, R"(C01, C05, C08 to C10)"},
    {"FuncoesModelo56_4", 4, R"(S01 to S04)"},
    {"FuncoesModelo57", 23, R"(A1 to A6, b1 to b3, r1 to r4, c1 to c8, t1, t2)"},
    {"FuncoesModelo58", 58,
     R"(A1 to A6, b1 to b7, c1 to c7, d1 to d7, E1 to E8, r1 to r4, N1 to N8, n1 to n3, U1 to U4, t1 to t4)"},
    {"FuncoesModelo59", 54, R"(SET1, SET2, F02 to F53)"},
    {"FuncoesModelo61_1", 35, R"(P01 to P35)"},
    {"FuncoesModelo61_2", 36, R"(P01 to P36)"},
    {"FuncoesModelo61_3", 20, R"(C01 to C20)"},
    {"FuncoesModelo61_4", 6, R"(T01 to T06)"},
    {"FuncoesModelo61_5", 15, R"(D01 to D15)"},
    {"FuncoesModelo61_6", 12, R"(OP01 to OP12)"},
    {"FuncoesModelo61_7", 6, R"(OT01 to OT06)"},
    {"FuncoesModelo62", 58,
     R"(A1 to A6, b1 to b7, c1 to c7, d1 to d7, E1 to E8, r1 to r4, N1 to N8, n1 to n3, U1 to U4, t1 to t4)"},
    {"FuncoesModelo63", 20, R"(F02 to F21)"},
    {"FuncoesModelo64", 63, R"(F02 to F57, REC, SET1, SET2, TP1 to TP4)"},
    {"FuncoesModelo65", 22, R"(F01 to F22)"},
    {"FuncoesModelo66_1", 55, R"(F02 to F56)"},
    {"FuncoesModelo66_2", 55, R"(F02 to F56)"},
    {"FuncoesModelo66_3", 57, R"(F02 to F58)"},
    {"FuncoesModelo67_1", 45, R"(F01 to F44, F47)"},
    {"FuncoesModelo67_2", 59, R"(C01 to C59)"},
    {"FuncoesModelo67_3", 21, R"(P01 to P21)"},
    {"FuncoesModelo68", 64, R"(F01 to F64)"},
    {"FuncoesModelo69", 78,
     R"(PRG, t1 to t8, h1 to h7, S1 to S5, d1 to d9, b1 to b8, o1 to o6, F1 to F8, P1 to P7, c1 to c5, U1 to U4, A1 to A7, L1 to L3)"},
    {"FuncoesModelo71_1", 38, R"(F02 to F38, REC)"},
    {"FuncoesModelo71_2", 44, R"(F02 to F44, REC)"},
    {"FuncoesModelo72", 96, R"(F00 to F95)"},
    {"FuncoesModelo73_1", 26, R"(SET, F02 to F26)"},
    {"FuncoesModelo73_2", 29, R"(SET, F02 to F29)"},
    {"FuncoesModelo74", 28, R"(SET1, SET2, F02 to F27)"},
    {"FuncoesModelo75_1", 33,
     R"(Mode, Uni1, tRC1, Uni2, tRC2, Uni3, tRC3, disp1, talr1, type1, bU1, Pout, Uton, ton, Utof, toff, disp2, Strt, di1, Del, pre1 to pre3, Fcnt, disp3, TPul, Fre, talr2, type2, bU2, rest, rec1, rec2)"},
    {"FuncoesModelo75_2", 35,
     R"(Mode, Uni1, tRC1, Uni2, tRC2, Uni3, tRC3, disp1, talr1, type1, bU1, Pout, Uton, ton, Utof, toff, disp2, Strt, di1, din, dton, dtof, pre1 to pre3, Fcnt, disp3, TPul, Fre, talr2, type2, bU2, rest, rec1, rec2)"},
    {"FuncoesModelo76", 21, R"(SET, F01 to F19, Mod)"},
    {"FuncoesModelo77", 87, R"(PRG, F02 to F87)"},
    {"FuncoesModelo78_1", 58, R"(SP1 to SP4, F02 to F55)"},
    {"FuncoesModelo78_2", 58, R"(SP1 to SP4, F02 to F55)"},
    {"FuncoesModelo79", 71, R"(F01 to F71)"},
    {"FuncoesModelo80_1", 19, R"(F02 to F20)"},
    {"FuncoesModelo80_2", 25, R"(F02 to F26)"},
    {"FuncoesModelo81", 12, R"(F02 to F13)"},
    {"FuncoesModelo82_1", 66, R"(F01 to F66)"},
    {"FuncoesModelo82_2", 66, R"(F01 to F66)"},
    {"FuncoesModelo83", 44, R"(F01 to F43, Mod)"},
    {"FuncoesModelo84_1", 100,
     R"(F01 to F26, I01 to I08, SP, TMR, TURB, UAON, UAOF, REC, RSP*n*, RTM*n*, RUA*n* for *n* = 1 to 20)"},
    {"FuncoesModelo84_2", 107,
     R"(F01 to F30, I01 to I11, SP, TMR, TURB, UAON, UAOF, REC, RSP*n*, RTM*n*, RUA*n* for *n* = 1 to 20)"},
    {"FuncoesModelo85_1", 35, R"(F01 to F24, I01 to I07, SP, TMR, UAON, UAOF)"},
    {"FuncoesModelo85_2", 39, R"(F01 to F26, I01 to I09, SP, TMR, UAON, UAOF)"},
    {"FuncoesModelo86", 78,
     R"(F01 to F28, I01 to I04, SPB, SPT, TMR, UAON, UAOF, REC, RSPB*n*, RSPT*n*, RTM*n*, RUA*n* for *n* = 1 to 10)"},
    {"FuncoesModelo87", 11, R"(F02 to F12)"},
    {"FuncoesModelo88", 34, R"(SET1, SET2, F02 to F33)"},
    {"FuncoesModelo90_1", 33, R"(F01 to F18, I01 to I07, SPrE, SPHt, CYC, Ini, End, SPHu, ton, toFF)"},
    {"FuncoesModelo90_2", 42,
     R"(F01 to F15, I01 to I08, SPrE, SPHt, CYC, Ini, End, ton, toFF, H_rF, H_Ht, On*n*, OFF*n* for *n* = 1 to 5)"},
    {"FuncoesModelo91", 42, R"(SET1, SET2, F02 to F41)"},
    {"FuncoesModelo94", 22, R"(F02 to F23)"},
    {"FuncoesModelo97_1", 83, R"(F02 to F84)"},
    {"FuncoesModelo97_2", 83, R"(F02 to F84)"},
    {"FuncoesModelo98", 27, R"(SET1, SET2, F02 to F26)"},
    {"FuncoesModelo100", 70,
     R"(T1 to T4, E1 to E4, M1, M2, H1, H2, S1 to S4, O1 to O5, D1 to D8, B1 to B7, F1 to F7, P1 to P6, C1 to C5, A1 to A8, L1 to L6, and two last rows whose codes are left to the implementer)"},
    {"FuncoesModelo101", 74,
     R"(T1 to T4, E1 to E4, M1, M2, H1, H2, S1 to S4, O1 to O5, D1 to D8, B1 to B7, F1 to F7, P1 to P6, C1 to C5, A1 to A8, L1 to L6, U1 to U4, REC, SEN)"},
    {"FuncoesModelo105", 102, R"(F02 to F80, C01 to C23)"},
    {"FuncoesModelo106", 86,
     R"(T1 to T4, E1 to E4, M1, M2, H1, H2, S1 to S4, O1 to O5, d1 to d8, B1 to B7, F1 to F7, P1 to P6, C1 to C5, i1 to i9, J1 to J7, A1 to A8, L1 to L6, REC, CUR)"},
    {"FuncoesModelo107", 90,
     R"(T1 to T4, E1 to E4, M1, M2, H1, H2, S1 to S4, O1 to O5, d1 to d8, B1 to B7, F1 to F7, P1 to P6, C1 to C5, i1 to i9, J1 to J7, A1 to A8, L1 to L6, U1 to U4, REC, CUR)"},
    {"FuncoesModelo109", 104, R"(F02 to F80, C01 to C25)"},
    {"FuncoesModelo111", 95, R"(REC, F02 to F95)"},
    {"FuncoesModelo113_1", 142, R"(F00 to F141)"},
    {"FuncoesModelo113_2", 147, R"(F00 to F146)"},
    {"FuncoesModelo116_1", 122, R"(F02 to F81, C01 to C22, CP01 to CP20)"},
    {"FuncoesModelo116_2", 122, R"(F02 to F81, C01 to C22, CP01 to CP20)"},
    {"FuncoesModelo117", 117, R"(F01 to F117)"},
    {"FuncoesModelo118", 118, R"(F01 to F45, I01 to I09, E*nn*, D*nn*, S*nn*, C*nn* for *nn* = 01 to 16)"},
};

// Splits at each occurrence of separador and gives at least one part, the whole text when the
// separator does not occur. The separator must not be empty, because the search would then find
// the same position again and the loop would not end.
std::vector<std::string> Separa(std::string_view texto, std::string_view separador) {
  std::vector<std::string> partes;
  for (std::size_t inicio = 0;;) {
    const auto fim = texto.find(separador, inicio);
    // For the last part fim is npos, and the huge count that results is cut by substr to the end
    // of the text.
    partes.emplace_back(texto.substr(inicio, fim - inicio));
    if (fim == std::string_view::npos) return partes;
    inicio = fim + separador.size();
  }
}

bool TerminaCom(const std::string& texto, std::string_view fim) {
  // The size test must come first: for a shorter text the unsigned subtraction would wrap round
  // and compare would throw out_of_range.
  return texto.size() >= fim.size() && texto.compare(texto.size() - fim.size(), fim.size(), fim) == 0;
}

// Pads with zeros on the left but does not cut: 5 at width 2 gives 05, while 141 at width 2 stays
// 141. The comparison before the subtraction keeps the unsigned difference from wrapping.
std::string ComLargura(int numero, std::size_t largura) {
  std::string texto = std::to_string(numero);
  return std::string(largura > texto.size() ? largura - texto.size() : 0, '0') + texto;
}

// "F00 to F141": same prefix, numbers written with the width of the first.
std::vector<std::string> Sequencia(const std::string& de, const std::string& ate) {
  // The prefix is all that stands before the first digit, so in S-1 to S-3 the hyphen belongs to
  // the prefix and the number is read as 1, not as -1.
  const auto digitos = de.find_first_of("0123456789");
  const std::string prefixo = de.substr(0, digitos);
  // Both ends must share the prefix, because the codes are built from the first one alone. A
  // mismatch is recorded as a failure of the running test, but the expansion goes on.
  EXPECT_EQ(ate.substr(0, digitos), prefixo) << de << " to " << ate;
  std::vector<std::string> codigos;
  // Both ends are included. For F00 to F141 the width is that of 00, which gives F00, F01 and so
  // on up to F99, F100 and F141.
  for (int n = std::stoi(de.substr(digitos)); n <= std::stoi(ate.substr(digitos)); ++n)
    codigos.push_back(prefixo + ComLargura(n, de.size() - digitos));
  return codigos;
}

// Turns one item of the notation into its codes. The special forms are tried before the plain
// ones, and an item that fits none of them is taken as a single code, as with SET or PMP. The item
// must not be empty, since its first character is read.
std::vector<std::string> Item(const std::string& item) {
  const std::string seis = " (six rows with this same code)";
  // A11 with this remark becomes six equal entries, one for each row that repeats the code.
  if (TerminaCom(item, seis)) return std::vector<std::string>(6, item.substr(0, item.size() - seis.size()));
  // Only the quotes are dropped. The blank inside them is part of the code, so the quoted t yields
  // two characters, a blank and t.
  if (item.front() == '"') return {item.substr(1, item.size() - 2)};
  const auto partes = Separa(item, " to ");
  if (partes.size() == 2) return Sequencia(partes[0], partes[1]);
  return {item};
}

// "RSP*n*, RTM*n* for *n* = 1 to 20": the group repeated for every n.
std::vector<std::string> Repeticao(const std::string& grupo, const std::string& faixa) {
  // For a range such as *n* = 1 to 20 the mark is *n*, asterisks included, and the limits are 1
  // and 20. Taking the mark from the range lets *nn* work in the same way.
  const auto igual = faixa.find(" = ");
  const std::string marca = faixa.substr(0, igual);
  // The offset of 3 steps over the equals sign and its two blanks.
  const auto limites = Separa(faixa.substr(igual + 3), " to ");
  std::vector<std::string> codigos;
  // The number is the outer loop, so the rows come out as RSP1, RTM1, RUA1, RSP2 and so on, not as
  // all the RSP codes first. Each model is cut at the mark, which therefore has to end it. The
  // width follows the lower limit: 1 to 20 gives RSP1, while 01 to 16 gives E01.
  for (int n = std::stoi(limites[0]); n <= std::stoi(limites[1]); ++n)
    for (const std::string& modelo : Separa(grupo, ", "))
      codigos.push_back(modelo.substr(0, modelo.find(marca)) + ComLargura(n, limites[0].size()));
  return codigos;
}

// Expands a whole notation in row order: first the plain items, then the repeated group if there
// is one, then the two rows without a stated code. The closing remark is cut off first, because it
// contains a comma and would otherwise be split into items.
std::vector<std::string> Expande(std::string texto) {
  const std::string sobra = ", and two last rows whose codes are left to the implementer";
  std::vector<std::string> finais;
  if (TerminaCom(texto, sobra)) {
    texto.resize(texto.size() - sobra.size());
    finais = {"", ""};  // stored with empty codes
  }
  std::vector<std::string> codigos;
  const auto para = texto.find(" for *");
  // The group starts after the last comma before the first asterisk. In F01 to F26, SP, RSP*n*,
  // RTM*n* for *n* = 1 to 20 that is the comma before RSP, so a group must follow at least one
  // plain item.
  const auto inicioGrupo = para == std::string::npos ? para : texto.rfind(", ", texto.find('*'));
  // Without a repetition inicioGrupo is npos, and substr then takes the whole text.
  std::string simples = texto.substr(0, inicioGrupo);
  for (const std::string& item : Separa(simples, ", "))
    for (const std::string& codigo : Item(item)) codigos.push_back(codigo);
  // The 2 skips the comma and blank before the group, and the 5 skips the word for with its
  // blanks, so that the range begins at its mark.
  if (para != std::string::npos)
    for (const std::string& codigo :
         Repeticao(texto.substr(inicioGrupo + 2, para - inicioGrupo - 2), texto.substr(para + 5)))
      codigos.push_back(codigo);
  codigos.insert(codigos.end(), finais.begin(), finais.end());
  return codigos;
}

// The map points to the listed tables themselves and copies none, which lets a caller compare
// addresses. emplace keeps the first of two tables with one name, so a repeated name shows as a
// map smaller than the list.
std::map<std::string, const TabelaFuncoes*> PorNome() {
  std::map<std::string, const TabelaFuncoes*> tabelas;
  for (const TabelaFuncoes* tabela : TabelasFuncoesEmUso()) tabelas.emplace(tabela->nome, tabela);
  return tabelas;
}

}  // namespace

TEST(TabelasFuncoes, EveryTableHasTheSpecifiedCodesInRowOrder) {
  const auto tabelas = PorNome();
  // The loop below walks the notations, so a table without one would go unseen if the sizes were
  // not compared first.
  ASSERT_EQ(TabelasFuncoesEmUso().size(), std::size(kNotacoes));
  ASSERT_EQ(tabelas.size(), std::size(kNotacoes)) << "table names repeat";
  int total = 0;
  for (const Notacao& notacao : kNotacoes) {
    SCOPED_TRACE(notacao.tabela);
    const auto esperados = Expande(notacao.codigos);
    // Stops the test before esperados is indexed by row, so that a wrong expansion cannot lead to
    // a read past its end.
    ASSERT_EQ(static_cast<int>(esperados.size()), notacao.linhas);
    ASSERT_EQ(tabelas.count(notacao.tabela), 1u);
    const TabelaFuncoes& tabela = *tabelas.at(notacao.tabela);
    ASSERT_EQ(tabela.quantidade, notacao.linhas);
    for (int i = 0; i < tabela.quantidade; ++i)
      EXPECT_EQ(tabela.funcoes[i].codigo, esperados[i]) << "row " << i + 1;
    // Summed from the tables' own counts. The same total is reached by the four unit sums in the
    // next test: 4511 + 434 + 514 + 282 = 5741.
    total += tabela.quantidade;
  }
  EXPECT_EQ(total, 5741);
}

TEST(TabelasFuncoes, TablesLieInTheirDataUnits) {
  // Only the three special units list their tables; a table named in none of them is expected in
  // the plain Estruturasfuncoes unit. Moving a table between units means changing both this list
  // and the row sums below.
  const std::map<std::string, std::set<std::string>> unidades = {
      {"Estruturasfuncoes_calvero",
       {"FuncoesModelo84_1", "FuncoesModelo84_2", "FuncoesModelo85_1", "FuncoesModelo85_2", "FuncoesModelo86",
        "FuncoesModelo90_1", "FuncoesModelo90_2"}},
      {"Estruturasfuncoes_quenby",
       {"FuncoesModelo68", "FuncoesModelo105", "FuncoesModelo109", "FuncoesModelo116_1",
        "FuncoesModelo116_2"}},
      {"Estruturasfuncoes_damparo",
       {"FuncoesModelo23",    "FuncoesModelo34_1", "FuncoesModelo34_2",  "FuncoesModelo34_3",
        "FuncoesModelo34_4",  "FuncoesModelo34_5", "FuncoesModelo34_6",  "FuncoesModelo34_7",
        "FuncoesModelo34_8",  "FuncoesModelo34_9", "FuncoesModelo34_10", "FuncoesModelo55_1",
        "FuncoesModelo55_2",  "FuncoesModelo55_3", "FuncoesModelo55_4",  "FuncoesModelo55_5",
        "FuncoesModelo55_6",  "FuncoesModelo55_7", "FuncoesModelo55_8",  "FuncoesModelo55_9",
        "FuncoesModelo55_10", "FuncoesModelo55_11"}}};
  std::map<std::string, int> linhas;
  for (const TabelaFuncoes* tabela : TabelasFuncoesEmUso()) {
    std::string esperada = "Estruturasfuncoes";
    for (const auto& [unidade, nomes] : unidades)
      if (nomes.count(tabela->nome)) esperada = unidade;
    EXPECT_EQ(tabela->unidade, esperada) << tabela->nome;
    // Counted under the unit the table itself reports, so an unexpected unit name adds a key and
    // makes the comparison of the maps fail.
    linhas[tabela->unidade] += tabela->quantidade;
  }
  const std::map<std::string, int> esperadas = {{"Estruturasfuncoes", 4511},
                                                {"Estruturasfuncoes_calvero", 434},
                                                {"Estruturasfuncoes_quenby", 514},
                                                {"Estruturasfuncoes_damparo", 282}};
  EXPECT_EQ(linhas, esperadas);
}

TEST(TabelasFuncoes, NamedConstantsAreTheListedTables) {
  const auto tabelas = PorNome();
  const TabelaFuncoes* nomeadas[] = {&FuncoesModelo2,    &FuncoesModelo10_1, &FuncoesModelo34_1,
                                     &FuncoesModelo34_4, &FuncoesModelo55_1, &FuncoesModelo113_2,
                                     &FuncoesModelo118};
  const int linhas[] = {23, 26, 2, 2, 2, 147, 118};
  for (std::size_t i = 0; i < std::size(nomeadas); ++i) {
    // Compares addresses: the named constant must be the very object in the list, and a second
    // copy with equal contents would fail.
    EXPECT_EQ(tabelas.at(nomeadas[i]->nome), nomeadas[i]);
    EXPECT_EQ(nomeadas[i]->quantidade, linhas[i]) << nomeadas[i]->nome;
  }
}

namespace {

// A row written out in full to be compared field by field. The limits, default and decimals hold
// the first unit system at index 0 and the second at index 1; the texts stand in the order
// Portuguese, English, Spanish, French.
struct Exemplo {
  const TabelaFuncoes* tabela;
  int linha;  // from 1
  const char* codigo;
  double minimo[2], maximo[2], padrao[2];
  int decimais[2];
  int tipo;
  const char* textos[4];  // nullptr where the example leaves a text out
};

const char* const kSetPt = "Temperatura de controle (setpoint)";
const char* const kSetEn = "Control temperature (setpoint)";
const char* const kSetEs = "Temperatura de control (setpoint)";

// The SET rows of FuncoesModelo2 and FuncoesModelo6 share three texts but differ in two ways: the
// first has zeros in the second unit set and a marker for French, the second has both filled in.
// The other rows add further kinds, among them 2, 5, 14 and 40.
const Exemplo kExemplos[] = {
    {&FuncoesModelo2,
     1,
     "SET",
     {-50.0, 0.0},
     {75.0, 0.0},
     {15.0, 0.0},
     {1, 0},
     1,
     {kSetPt, kSetEn, kSetEs, "____fran____"}},
    {&FuncoesModelo6,
     1,
     "SET",
     {-50.0, -58.0},
     {75.0, 167.0},
     {-5.0, 23.0},
     {1, 0},
     1,
     {kSetPt, kSetEn, kSetEs, "Température de contrôle (Point de consigne)"}},
    {&FuncoesModelo117,
     6,
     "F06",
     {-14.5, -1.0},
     {3191.0, 220.0},
     {20.0, 1.3},
     {1, 1},
     2,
     {"Sucção - Setpoint de pressão da sucção", "Suction - Suction pressure setpoint",
      "Succión - Setpoint de presión de la succión", "____fran____"}},
    {&FuncoesModelo117,
     12,
     "F12",
     {-50.0, -58.0},
     {105.0, 221.0},
     {-25.0, -13.0},
     {1, 1},
     1,
     {"Sucção - Setpoint de temperatura da sucção", "Suction - Suction temperature setpoint", nullptr,
      nullptr}},
    {&FuncoesModelo2,
     11,
     "F11",
     {0, 0},
     {1, 0},
     {0, 0},
     {0, 0},
     5,
     {nullptr, "Compressor status with detached ambient sensor (S1)", nullptr, nullptr}},
    {&FuncoesModelo40,
     7,
     "D04",
     {0, 0},
     {1439, 0},
     {1080, 0},
     {0, 0},
     14,
     {nullptr, "Beginning of peak period", nullptr, nullptr}},
    {&FuncoesModelo72,
     27,
     "F26",
     {0, 0},
     {143, 0},
     {36, 0},
     {0, 0},
     15,
     {nullptr, "Preferred time to start defrosting (Monday to Friday)", nullptr, nullptr}},
    {&FuncoesModelo75_1,
     3,
     "tRC1",
     {0, 0},
     {5959, 0},
     {15, 0},
     {0, 0},
     17,
     {nullptr, "Timing of preset RC1", nullptr, nullptr}},
    {&FuncoesModelo100,
     48,
     "P5",
     {0, 0},
     {99, 0},
     {2, 0},
     {1, 0},
     40,
     {nullptr, "Door closed time to enable economic mode", nullptr, nullptr}},
    {&FuncoesModelo84_1,
     36,
     "TMR",
     {1, 0},
     {5999, 0},
     {1080, 0},
     {0, 0},
     41,
     {nullptr, "Timer time setting", nullptr, nullptr}},
};

}  // namespace

TEST(TabelasFuncoes, ExampleRowsHoldTheirValues) {
  for (const Exemplo& e : kExemplos) {
    SCOPED_TRACE(std::string(e.tabela->nome) + " row " + std::to_string(e.linha));
    // Has to stop the test, because the next line uses the row number as an index.
    ASSERT_LE(e.linha, e.tabela->quantidade);
    const Funcao& f = e.tabela->funcoes[e.linha - 1];
    EXPECT_STREQ(f.codigo, e.codigo);
    for (int u = 0; u < 2; ++u) {
      EXPECT_EQ(f.minimo[u], e.minimo[u]) << "unit " << u;
      EXPECT_EQ(f.maximo[u], e.maximo[u]) << "unit " << u;
      EXPECT_EQ(f.padrao[u], e.padrao[u]) << "unit " << u;
      EXPECT_EQ(f.decimais[u], e.decimais[u]) << "unit " << u;
    }
    EXPECT_EQ(f.tipoValor, e.tipo);
    // Checked with ASSERT because the loop below dereferences it.
    ASSERT_NE(f.descricoes, nullptr);
    for (int i = 0; i < 4; ++i) {
      // Comparing with a null expectation would fail, so a text left out here is passed over and
      // stays unchecked. Index i belongs to language number i + 1.
      if (e.textos[i] != nullptr) {
        EXPECT_STREQ((*f.descricoes)[i], e.textos[i]) << "language " << i + 1;
      }
    }
  }
}

namespace {

// The value in units of its decimals, when it is a whole number of them.
bool Unidades(double valor, int decimais, double& unidades) {
  // Fractions such as 34.4 have no exact binary form, so the scaled value is compared with the
  // nearest whole number within a small tolerance. With one decimal 34.4 gives 344 and passes,
  // while 34.45 lies about half a unit away and fails. The rounded value is written to unidades in
  // both cases.
  unidades = std::round(valor * std::pow(10.0, decimais));
  return std::fabs(valor * std::pow(10.0, decimais) - unidades) < 1e-6;
}

// Checks one unit set of a record: the default lies between the limits, the three values fit the
// stated decimals, and the range fits a 16-bit word once scaled. A set left at zero passes as
// well, so rows without a second unit system need no exception.
void ConfereConjunto(const Funcao& f, int u) {
  SCOPED_TRACE("unit system " + std::to_string(u));
  EXPECT_LE(f.minimo[u], f.padrao[u]);
  EXPECT_LE(f.padrao[u], f.maximo[u]);
  double minimo = 0, maximo = 0, padrao = 0;
  EXPECT_TRUE(Unidades(f.minimo[u], f.decimais[u], minimo)) << f.minimo[u];
  EXPECT_TRUE(Unidades(f.maximo[u], f.decimais[u], maximo)) << f.maximo[u];
  EXPECT_TRUE(Unidades(f.padrao[u], f.decimais[u], padrao)) << f.padrao[u];
  // A signed or an unsigned 16-bit word holds the whole range.
  const bool comSinal = minimo >= -32768 && maximo <= 32767;
  // The two limits have to fit the same form of word. 0 to 65535 passes as unsigned and -32768 to
  // 32767 as signed, but -1 to 40000 would fit neither. The values are the scaled ones, so -327.68
  // with two decimals counts as -32768.
  const bool semSinal = minimo >= 0 && maximo <= 65535;
  EXPECT_TRUE(comSinal || semSinal) << minimo << " .. " << maximo;
}

}  // namespace

TEST(TabelasFuncoes, EveryRowIsAConsistentRecord) {
  for (const TabelaFuncoes* tabela : TabelasFuncoesEmUso()) {
    for (int i = 0; i < tabela->quantidade; ++i) {
      SCOPED_TRACE(std::string(tabela->nome) + " row " + std::to_string(i + 1));
      const Funcao& f = tabela->funcoes[i];
      // The two null checks stop the test, since the texts are dereferenced next; the remaining
      // checks only record a failure and let the other rows be examined.
      ASSERT_NE(f.codigo, nullptr);
      ASSERT_NE(f.descricoes, nullptr);
      for (const char* texto : *f.descricoes) EXPECT_NE(texto, nullptr);
      EXPECT_LE(f.tipoValor, 42);
      // Language and unit are 0 in the constant tables. TGrupo sets them in its own copies, so
      // another value here would mean that a table carries the state of a group.
      EXPECT_EQ(f.idioma, 0);
      EXPECT_EQ(f.unidade, 0);
      ConfereConjunto(f, 0);
      ConfereConjunto(f, 1);
      // Kinds 4 to 8 have exactly the limits 0 and 1 in the first unit set. The second set is held
      // only to the general rules above.
      if (f.tipoValor >= 4 && f.tipoValor <= 8) {
        EXPECT_EQ(f.minimo[0], 0);
        EXPECT_EQ(f.maximo[0], 1);
      }
    }
  }
}

// The two tables of a pair must have the same code in the same row, so that an index or a code
// found in one also applies to the other. Their limits may differ, and nothing is said about them
// here.
TEST(TabelasFuncoes, SisterTablesCarryTheSameCodes) {
  const std::pair<const TabelaFuncoes*, const TabelaFuncoes*> irmas[] = {
      {&FuncoesModelo10_1, &FuncoesModelo10_2},
      {&FuncoesModelo66_1, &FuncoesModelo66_2},
      {&FuncoesModelo116_1, &FuncoesModelo116_2},
      {&FuncoesModelo97_1, &FuncoesModelo97_2}};
  for (const auto& [a, b] : irmas) {
    // Equal counts are required before the loop, which indexes both tables with the count of the
    // first.
    ASSERT_EQ(a->quantidade, b->quantidade) << a->nome;
    for (int i = 0; i < a->quantidade; ++i)
      EXPECT_STREQ(a->funcoes[i].codigo, b->funcoes[i].codigo) << a->nome;
  }
}

// Rows whose values are partly known from the recipe copies: what is not known
// holds the range of the stored word at the row's decimals (after the copy's
// scaling), within what the kind implies, and a default of 0 held inside it.
TEST(TabelasFuncoes, PlaceholdersFollowTheStoredWord) {
  // Covers the ways a range is filled in. With two decimals the signed word gives -327.68 to
  // 327.67. Where the second system shows whole numbers, -3276.8 becomes -3276 and 3276.7 becomes
  // 3276, the fraction being dropped. An unsigned word gives 0 to 65535, and kinds 14, 15, 17 and
  // 41 narrow it to their own maximum. Row 80 of FuncoesModelo116_2 starts at 1, so its default of
  // 0 is raised to 1.
  const struct {
    const TabelaFuncoes* tabela;
    int linha;
    int tipo;
    int decimais[2];
    double minimo[2], maximo[2], padrao[2];
  } casos[] = {
      {&FuncoesModelo117, 1, 0, {0, 0}, {-32768, 0}, {32767, 0}, {0, 0}},
      {&FuncoesModelo6, 2, 0, {0, 0}, {-32768, 0}, {32767, 0}, {0, 0}},
      // Stored in tenths, shown whole in Fahrenheit.
      {&FuncoesModelo6, 3, 1, {1, 0}, {-3276.8, -3276}, {3276.7, 3276}, {0, 0}},
      // Up to 500 psi (34.4 bar).
      {&FuncoesModelo10_1, 1, 2, {0, 1}, {-32768, -3276.8}, {500, 34.4}, {0, 0}},
      {&FuncoesModelo2, 2, 0, {1, 0}, {-3276.8, 0}, {3276.7, 0}, {0, 0}},
      {&FuncoesModelo40, 2, 0, {2, 0}, {-327.68, 0}, {327.67, 0}, {0, 0}},
      {&FuncoesModelo40, 5, 0, {0, 0}, {0, 0}, {65535, 0}, {0, 0}},
      {&FuncoesModelo40, 8, 14, {0, 0}, {0, 0}, {1439, 0}, {0, 0}},
      {&FuncoesModelo46, 54, 15, {0, 0}, {0, 0}, {143, 0}, {0, 0}},
      {&FuncoesModelo75_1, 5, 17, {0, 0}, {0, 0}, {5959, 0}, {0, 0}},
      {&FuncoesModelo105, 14, 41, {0, 0}, {0, 0}, {5999, 0}, {0, 0}},
      {&FuncoesModelo116_1, 80, 0, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
      {&FuncoesModelo116_2, 80, 0, {0, 0}, {1, 0}, {247, 0}, {1, 0}},
      {&FuncoesModelo116_1, 26, 0, {0, 0}, {-32768, 0}, {2, 0}, {0, 0}},
      {&FuncoesModelo116_2, 26, 0, {0, 0}, {-32768, 0}, {4, 0}, {0, 0}},
  };
  for (const auto& c : casos) {
    const Funcao& f = c.tabela->funcoes[c.linha - 1];
    SCOPED_TRACE(std::string(c.tabela->nome) + " " + f.codigo);
    EXPECT_EQ(f.tipoValor, c.tipo);
    for (int u = 0; u < 2; ++u) {
      EXPECT_EQ(f.decimais[u], c.decimais[u]) << "unit " << u;
      // Allows a difference in the last bits, as scaling may leave a value such as -3276.8
      // slightly off the literal.
      EXPECT_DOUBLE_EQ(f.minimo[u], c.minimo[u]) << "unit " << u;
      EXPECT_DOUBLE_EQ(f.maximo[u], c.maximo[u]) << "unit " << u;
      EXPECT_DOUBLE_EQ(f.padrao[u], c.padrao[u]) << "unit " << u;
    }
  }
}

// The device's fixed layouts say which rows travel scaled by the resolution
// (temperatures in tenths of a degree Celsius), which in tenths and which as
// whole numbers; the tables' decimals must agree with them.
TEST(TabelasFuncoes, DecimalsAgreeWithTheDeviceFixedLayouts) {
  // Escalado stands for a temperature with one decimal in the first unit system and none in the
  // second, Decimo for one decimal with the kind left open, and Inteiro for no decimals.
  enum Forma { Escalado, Decimo, Inteiro };
  // A run of rows that share one form. Both ends count from 1 and are included, so a single row
  // has the same number twice.
  struct Trecho {
    int primeira, ultima;
    Forma forma;
  };
  // Shared by FuncoesModelo58 and FuncoesModelo62, whose notations list the same 58 codes. The
  // stretches follow one another without a gap from row 1 to row 58.
  const std::vector<Trecho> fixo58 = {
      {1, 2, Escalado},   {3, 6, Inteiro},    {7, 8, Escalado},  {9, 13, Inteiro},   {14, 15, Escalado},
      {16, 20, Inteiro},  {21, 22, Escalado}, {23, 27, Inteiro}, {28, 29, Escalado}, {30, 39, Inteiro},
      {40, 41, Escalado}, {42, 50, Inteiro},  {51, 52, Decimo},  {53, 53, Inteiro},  {54, 54, Decimo},
      {55, 56, Inteiro},  {57, 57, Escalado}, {58, 58, Inteiro}};
  // Each table is paired with its stretches. Those of FuncoesModelo57 and FuncoesModelo63 cover
  // all their rows, whereas FuncoesModelo48 has none for rows 64 and 65, which stay unchecked
  // here.
  const std::pair<const TabelaFuncoes*, std::vector<Trecho>> todos[] = {
      {&FuncoesModelo58, fixo58},
      {&FuncoesModelo62, fixo58},
      {&FuncoesModelo57,
       {{1, 2, Escalado},
        {3, 6, Inteiro},
        {7, 8, Escalado},
        {9, 13, Inteiro},
        {14, 15, Escalado},
        {16, 21, Inteiro},
        {22, 22, Escalado},
        {23, 23, Inteiro}}},
      {&FuncoesModelo63, {{1, 5, Escalado}, {6, 20, Inteiro}}},
      {&FuncoesModelo48,  // the layout of version 4, which shows every row of the table
       {{1, 1, Inteiro},
        {2, 16, Escalado},
        {17, 18, Inteiro},
        {19, 20, Escalado},
        {21, 25, Inteiro},
        {26, 28, Escalado},
        {29, 30, Inteiro},
        {31, 36, Escalado},
        {37, 48, Inteiro},
        {49, 50, Escalado},
        {51, 63, Inteiro},
        {66, 68, Inteiro},
        {69, 70, Escalado},
        {71, 76, Inteiro}}},
  };
  for (const auto& [tabela, trechos] : todos) {
    for (const Trecho& t : trechos) {
      // Rows are indexed directly from the stretch, so ultima has to stay within the table's row
      // count.
      for (int linha = t.primeira; linha <= t.ultima; ++linha) {
        const Funcao& f = tabela->funcoes[linha - 1];
        SCOPED_TRACE(std::string(tabela->nome) + " row " + std::to_string(linha));
        // Escalado and Decimo both expect one decimal in the first unit system; only the checks
        // that follow tell them apart.
        EXPECT_EQ(f.decimais[0], t.forma == Inteiro ? 0 : 1);
        if (t.forma == Escalado) {
          // Kind 1 is temperature, and the second unit system, Fahrenheit, shows it whole.
          EXPECT_EQ(f.tipoValor, 1);
          EXPECT_EQ(f.decimais[1], 0);
        }
      }
    }
  }
}

namespace {

// A stated range in both unit systems, on every row of a table of the kind it
// speaks of, or on the one row `codigo` names; NAN where nothing is stated.
struct Faixa {
  const TabelaFuncoes* tabela;
  int tipo;
  // Unlike the limits, the decimals are compared in both unit systems on each selected row, so
  // they have to be filled in even where the limits are NAN.
  int decimais[2];
  double minimo[2];
  double maximo[2];
  // Left null, the range speaks of all rows of kind tipo. When set, it selects by code instead,
  // and tipo becomes one more value to check.
  const char* codigo = nullptr;
};

// Gives the first row with exactly this code, case included, or null when there is none. The
// string_view makes it a comparison of characters instead of pointers.
const Funcao* PorCodigo(const TabelaFuncoes& tabela, const char* codigo) {
  for (int i = 0; i < tabela.quantidade; ++i)
    if (std::string_view(tabela.funcoes[i].codigo) == codigo) return &tabela.funcoes[i];
  return nullptr;
}

// The limits of a row where they differ from its table's range: 82_1's F02,
// a differential, starts lower.
struct Excecao {
  const TabelaFuncoes* tabela;
  const char* codigo;
  // Replaces the minimum of both unit systems; the maximum and the decimals still follow the
  // table's range.
  double minimo[2];
};

}  // namespace

// The ranges that tell a model's sensor or version tables apart, on every row
// of the kind they speak of, and 69's supply rows by the supply box.
TEST(TabelasFuncoes, SisterTablesHoldTheRangesThatTellThemApart) {
  // A short name for a limit that is not stated. NAN compares unequal even to itself, so it has to
  // be recognised with isnan.
  constexpr double X = NAN;
  // clang-format off
  const Faixa faixas[] = {
      {&FuncoesModelo10_1, 2, {0, 1}, {X, X}, {500, 34.4}},
      {&FuncoesModelo10_2, 2, {0, 1}, {X, X}, {100, 6.9}},
      {&FuncoesModelo12_1, 1, {1, 1}, {-50.0, X}, {105.0, X}},
      {&FuncoesModelo12_2, 1, {0, 0}, {-99, X}, {300, X}},
      {&FuncoesModelo25_1, 2, {0, 1}, {X, X}, {500, 34.4}},
      {&FuncoesModelo25_2, 2, {0, 1}, {X, X}, {100, 6.9}},
      {&FuncoesModelo43_1, 2, {0, 1}, {X, X}, {500, 34.4}},
      {&FuncoesModelo43_2, 2, {0, 1}, {X, X}, {200, 13.8}},
      {&FuncoesModelo44_1, 1, {1, 0}, {-50.0, -58}, {105.0, 221}},
      {&FuncoesModelo44_2, 1, {1, 0}, {-99.0, -99}, {300.0, 572}},
      {&FuncoesModelo52_1, 1, {1, 0}, {-50.0, -58}, {200.0, 392}},
      {&FuncoesModelo52_2, 1, {1, 0}, {-99.0, -146}, {300.0, 572}},
      {&FuncoesModelo78_1, 1, {0, 0}, {-50, -58}, {200, 392}},
      {&FuncoesModelo78_2, 1, {0, 0}, {-200, -328}, {300, 572}},
      {&FuncoesModelo82_1, 1, {0, 0}, {-50, -58}, {200, 392}},
      {&FuncoesModelo82_2, 1, {0, 0}, {-200, -328}, {300, 572}},
      {&FuncoesModelo97_1, 2, {0, 1}, {X, X}, {850, 58.6}},
      {&FuncoesModelo97_2, 2, {1, 1}, {X, X}, {3191.0, 220.0}},
      {&FuncoesModelo69, 24, {1, 1}, {9.0, 18.0}, {15.0, 25.0}, "U1"},
      {&FuncoesModelo69, 24, {1, 1}, {9.0, 18.0}, {15.0, 25.0}, "U2"},
  };
  // As a difference between temperatures, -20 converts by 9/5 alone and gives -36. The table's
  // ordinary minimum of -50 is a temperature and also takes the offset of 32, which gives -58.
  const Excecao excecoes[] = {{&FuncoesModelo82_1, "F02", {-20, -36}}};
  // clang-format on
  for (const Faixa& f : faixas) {
    int linhas = 0;
    for (int i = 0; i < f.tabela->quantidade; ++i) {
      const Funcao& r = f.tabela->funcoes[i];
      // With a code given, a row of another kind still gets through and is then caught by the
      // check of tipoValor below; without one, the kind itself is the filter.
      if (f.codigo ? std::string_view(r.codigo) != f.codigo : r.tipoValor != f.tipo) continue;
      SCOPED_TRACE(std::string(f.tabela->nome) + " " + r.codigo);
      ++linhas;
      EXPECT_EQ(r.tipoValor, f.tipo);
      // A copy for this row, so that an exception can overwrite it without changing the range for
      // the rows that follow.
      double minimo[2] = {f.minimo[0], f.minimo[1]};
      for (const Excecao& e : excecoes)
        if (e.tabela == f.tabela && std::string_view(r.codigo) == e.codigo) std::copy_n(e.minimo, 2, minimo);
      for (int u = 0; u < 2; ++u) {
        EXPECT_EQ(r.decimais[u], f.decimais[u]) << "unit " << u;
        // An unstated limit is skipped, because any comparison with NAN would fail.
        if (!std::isnan(minimo[u])) {
          EXPECT_DOUBLE_EQ(r.minimo[u], minimo[u]) << "unit " << u;
        }
        if (!std::isnan(f.maximo[u])) {
          EXPECT_DOUBLE_EQ(r.maximo[u], f.maximo[u]) << "unit " << u;
        }
      }
    }
    // Without this count a range whose kind or code matches no row would pass without having
    // checked anything.
    EXPECT_GT(linhas, 0) << f.tabela->nome << (f.codigo ? f.codigo : "") << ": no row of the kind";
  }
  // An exception for a code missing from its table would otherwise have no effect and go
  // unnoticed.
  for (const Excecao& e : excecoes) EXPECT_NE(PorCodigo(*e.tabela, e.codigo), nullptr) << e.codigo;
}
