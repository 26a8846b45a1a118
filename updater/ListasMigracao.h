#pragma once
#include <span>
#include <vector>

#include "updater/Migracao.h"

namespace updater {

// The probe lists of each kind of database, in their order.
const std::vector<Sonda>& SondasDados();
const std::vector<Sonda>& SondasUsuarios();
const std::vector<Sonda>& SondasReceitas();
// The client database's optional column; its fixed statements follow it.
const std::vector<Sonda>& SondasCliente();
QStringList ComandosFixosCliente();

// The configuration database: the two statements of version 100 and the blocks
// of changes from version 400 on, oldest first.
inline constexpr int kVersaoConfiguracao = 413;
extern const char* const kComandosVersao100[2];
std::span<const std::vector<Sonda>> BlocosConfiguracao();
// Index of the first block that a stored version receives; -1 for none.
int PrimeiroBloco(int versao);
// A version whose blocks are known: one that receives blocks, or one that
// needs none (412 and the current one).
bool VersaoConhecida(int versao);

}  // namespace updater
