// Probes and statements of the configuration database, by the version that
// brought them.
#include <QDir>

#include "components/TvqSqliteQuery.h"
#include "frame/IniFile.h"
#include "updater/ListasMigracao.h"

namespace updater {

namespace {

// '1' when the serial link is not already taken by USB, else '0'. A missing
// column, a NULL or an empty table read as 0.
QString PadraoSemUsb(TvqSqliteQuery& consulta) {
  // The column is read when the statement is built, so the answer reflects the database as it is
  // at that moment. The USB column comes from the first block of kBlocos and the callers of this
  // function sit in the third. When the blocks run in order, a USB column just added holds its
  // default '0' and the result is '1'.
  consulta.Exec(QStringLiteral("select USB from configuracao"));
  return consulta.FieldAsInteger(QStringLiteral("USB")) == 0 ? QStringLiteral("1") : QStringLiteral("0");
}

// A function rather than fixed text, because the default depends on the database being migrated.
// In SQLite the rows already in the table take the default of an added column, so this value also
// becomes the setting of an existing configuration: USB = 1 gives DEFAULT '0', USB = 0 gives
// DEFAULT '1'. The context is unused, but the parameter keeps the signature shared by the
// functions wrapped in Comando.
QString ComandoSerial(TvqSqliteQuery& consulta, const Contexto&) {
  return QStringLiteral("ALTER TABLE CONFIGURACAO ADD SERIAL CHAR(1) DEFAULT '%1'")
      .arg(PadraoSemUsb(consulta));
}

// Takes the same default as SERIAL, since both derive it from USB and adding SERIAL leaves USB
// unchanged. A database with USB = 1 therefore gets '0' in both columns, when neither existed
// before.
QString ComandoConexaoSemFio(TvqSqliteQuery& consulta, const Contexto&) {
  return QStringLiteral("ALTER TABLE CONFIGURACAO ADD VQ_WI_CONEX CHAR(1) DEFAULT '%1'")
      .arg(PadraoSemUsb(consulta));
}

// The server's event setting kept beside the program.
QString ComandoAtivaEvento(TvqSqliteQuery&, const Contexto& contexto) {
  // The setting is looked up from the program's folder whichever database is being migrated.
  // Execucao passes the same context for the data folder and the program's folder, so both get the
  // same default here. The 0 is the fallback for the read.
  const int ativo = IniFile(contexto.pastaPrograma).ReadIntegerDef("SERVER", "ActiveEvent", 0);
  return QStringLiteral("ALTER TABLE CONFIGURACAO ADD AtivaEvento CHAR(1) DEFAULT '%1'").arg(ativo);
}

// clang-format off
const std::vector<Sonda> kBlocos[] = {
  {  // from version 400
    {"select mostra_tela from CFG_ALARMES_VIRTUAIS",
     {{"ALTER TABLE CFG_ALARMES_VIRTUAIS ADD mostra_tela CHAR(1) NOT NULL DEFAULT '0'"}}},
    {"select USB from CONFIGURACAO", {{"ALTER TABLE CONFIGURACAO ADD USB CHAR(1) NOT NULL DEFAULT '0'"}}},
    {"select validar_regra from CONFIGURACAO",
     {{"ALTER TABLE CONFIGURACAO ADD validar_regra SMALLINT NOT NULL DEFAULT 0",
       "ALTER TABLE CONFIGURACAO ADD tempo_validar SMALLINT NOT NULL DEFAULT 5"}}},
    {"select * from macro", {{"create table macro (id smallint not null, nome varchar(30));"}}},
    {"select * from macro_rotinas",
     {{"create table macro_rotinas (id_master smallint not null, ender smallint not null, funcao smallint not null, "
       "valor smallint not null, valor_user double not null, funcao_desc varchar(40), constraint macro_rotinas_fk "
       "foreign key (id_master) references macro (id));"}}},
    {"select * from evento_macro",
     {{"create table evento_macro (horario char(5) not null, dia_semana smallint not null, macro_id smallint not null, "
       "ativo char(1) not null, constraint evento_macro_fk foreign key (macro_id) references macro (id));"}}},
    {"select * from regras",
     {{"create table regras (id smallint not null, instrumento smallint not null, nome varchar(15) not null, ativo "
       "varchar(1) not null, SQL varchar(250));"}}},
    {"select * from regra_estrutura",
     {{"create table regra_estrutura (id_regra smallint not null, endereco smallint not null, grupo smallint not "
       "null, variavel smallint not null, condicao smallint not null, valor smallint not null, tipo_registro smallint "
       "not null, eou smallint not null);"}}},
    {"select * from regra_mapa",
     {{"create table regra_mapa (id_regra smallint not null, simbolo smallint not null, endereco smallint not null, "
       "modelo smallint not null, campo varchar(20) not null);"}}},
    {"select * from regra_procedimento",
     {{"create table regra_procedimento (id_regra smallint not null, procedimento smallint not null, valor "
       "varchar(80) not null);"}}},
  },
  {  // from version 402
    {"select replicaUDP from configuracao",
     {{"ALTER TABLE CONFIGURACAO ADD replicaUDP CHAR(1) NOT NULL DEFAULT '0'",
       "ALTER TABLE CONFIGURACAO ADD portaUDP SMALLINT DEFAULT 5003"}}},
    {"select ipUDP from configuracao", {{"ALTER TABLE CONFIGURACAO ADD ipUDP CHAR(15) DEFAULT '127.0.0.1'"}}},
  },
  {  // from version 404
    {"select VQ_WI from configuracao",
     {{"ALTER TABLE CONFIGURACAO ADD VQ_WI CHAR(1) DEFAULT '0'",
       "ALTER TABLE CONFIGURACAO ADD VQ_WI_ROUTER CHAR(1) DEFAULT '0'"}}},
    {"select * from roteamento",
     {{"create table roteamento (endereco smallint not null, vetor varchar(17) not null, vSize smallint not null);"}}},
    {"select * from roteadores",
     {{"create table roteadores (endereco smallint not null, nome varchar(30), roteamento varchar(17) not null, vSize "
       "smallint not null);"}}},
    {"select SERIAL from configuracao", {{Comando(ComandoSerial)}}},
    {"select ETHERNET from configuracao", {{"ALTER TABLE CONFIGURACAO ADD ETHERNET CHAR(1) DEFAULT '0'"}}},
    {"select * from ethernet",
     {{"create table ethernet (id smallint not null, name varchar(20), modelo smallint not null, versao smallint not "
       "null, address varchar(35) not null, port integer not null, configport integer not null, password char(16), "
       "timeout smallint not null, ativo char(1) not null);"}}},
    {"select VQ_WI_CONEX from configuracao", {{Comando(ComandoConexaoSemFio)}}},
    {"select InibeDegelo from configuracao",
     {{"ALTER TABLE CONFIGURACAO ADD InibeDegelo CHAR(1) DEFAULT '0'",
       "ALTER TABLE CONFIGURACAO ADD InibeDegTempo smallint DEFAULT 0"}}},
    {"select AtivaEvento from configuracao", {{Comando(ComandoAtivaEvento)}}},
  },
  {  // from version 408
    {"select alarmUDP from configuracao", {{"ALTER TABLE CONFIGURACAO ADD alarmUDP CHAR(1) DEFAULT '0'"}}},
    {"select abre_Dialup from CFG_ALARMES_VIRTUAIS",
     {{"ALTER TABLE CFG_ALARMES_VIRTUAIS ADD abre_Dialup CHAR(1) NOT NULL DEFAULT '0'"}}},
    {"select conexaoDialup from CFG_ALARMES_VIRTUAIS",
     {{"ALTER TABLE CFG_ALARMES_VIRTUAIS ADD conexaoDialup VARCHAR(256) NOT NULL DEFAULT ''"}}},
    {"select dialupHoraIni from CFG_ALARMES_VIRTUAIS",
     {{"ALTER TABLE CFG_ALARMES_VIRTUAIS ADD dialupHoraIni DOUBLE NOT NULL DEFAULT 0"}}},
    {"select dialupHoraFim from CFG_ALARMES_VIRTUAIS",
     {{"ALTER TABLE CFG_ALARMES_VIRTUAIS ADD dialupHoraFim DOUBLE NOT NULL DEFAULT 0.9993055556"}}},
    {"select intervaloDialup from CFG_ALARMES_VIRTUAIS",
     {{"ALTER TABLE CFG_ALARMES_VIRTUAIS ADD intervaloDialup INTEGER NOT NULL DEFAULT 15"}}},
    {"select smtpport from config_mail",
     {{"ALTER TABLE config_mail ADD smtpport INTEGER NOT NULL DEFAULT 25",
       "ALTER TABLE config_mail ADD usessl char(1) NOT NULL DEFAULT '0'"}}},
    {"select mapiClient from config_mail",
     {{"ALTER TABLE config_mail ADD mapiClient varchar(50) NOT NULL DEFAULT '-1'"}}},
    {"select * from ethernet_instr",
     {{"create table ethernet_instr (id_ethernet smallint not null, ender_instr smallint not null);"}}},
  },
  {  // from version 409
    {"select versao from ethernet", {{"ALTER TABLE ethernet ADD versao smallint NOT NULL DEFAULT '1'"}}},
    {"select InibeAlrmComm from configuracao", {{"ALTER TABLE CONFIGURACAO ADD InibeAlrmComm CHAR(1) DEFAULT '0'"}}},
    {"select AjustarRTCAuto from configuracao", {{"ALTER TABLE CONFIGURACAO ADD AjustarRTCAuto CHAR(1) DEFAULT '0'"}}},
    {"select assunto from catalogo_enderecos",
     {{"ALTER TABLE catalogo_enderecos ADD assunto VARCHAR(50) DEFAULT ''"}}},
  },
  {  // from version 410
    {"select updateVersion from configuracao",
     {{"ALTER TABLE CONFIGURACAO ADD updateVersion smallint NOT NULL DEFAULT '2'"}}},
    {"select ativo from ethernet", {{"ALTER TABLE ethernet ADD ativo CHAR(1) DEFAULT '1'"}}},
  },
  {  // version 411
    {"select modelo from ethernet", {{"ALTER TABLE ethernet ADD modelo smallint NOT NULL DEFAULT '0'"}}},
  },
};

// The first block of each stored version that gets any.
struct FaixaVersao {
  // Both ends are inclusive, so a single version has de equal to ate, as in {408, 408, 3}.
  int de;
  int ate;
  // Zero-based position in kBlocos, not a version number.
  int bloco;
};
// The numbers in the third column depend on the order of kBlocos: a block inserted in the middle
// shifts the later ones, and these entries must move with it. The ranges do not overlap, so a
// version matches one entry at most. There are gaps on purpose of the lookup: 101 to 399 match
// nothing, while 100 shares block 0 with 400 and 401.
constexpr FaixaVersao kFaixas[] = {
  {100, 100, 0}, {400, 401, 0}, {402, 403, 1}, {404, 407, 2}, {408, 408, 3}, {409, 409, 4}, {410, 410, 5},
  {411, 411, 6},
};
// clang-format on

}  // namespace

// These statements have no probe select in front, unlike the entries of kBlocos. SQLite refuses to
// add a column that already exists, so running them again on the same table gives an error. Both
// columns allow NULL and default to empty text, which is what existing rows then read.
const char* const kComandosVersao100[2] = {
    "ALTER TABLE CONFIGURACAO ADD NOME_SERVER VARCHAR(50) DEFAULT ''",
    "ALTER TABLE CONFIGURACAO ADD LOCALIDADE VARCHAR(35) DEFAULT ''",
};

// The span is a view of the static array, so nothing is copied and it stays valid while the
// program runs. The vectors are built during static initialization, so another file's static
// initializer must not rely on them being ready.
std::span<const std::vector<Sonda>> BlocosConfiguracao() {
  return kBlocos;
}

// Walks kFaixas until a range holds the version: 405 lies in 404 to 407 and gives 2, the block
// that starts with VQ_WI. The result is an index into what BlocosConfiguracao returns, once it has
// been checked for -1.
int PrimeiroBloco(int versao) {
  for (const FaixaVersao& faixa : kFaixas) {
    if (versao >= faixa.de && versao <= faixa.ate) return faixa.bloco;
  }
  // Means that no block is assigned, which is not the same as an unknown version: 412 ends here,
  // yet VersaoConhecida accepts it.
  return -1;
}

// A version is known when it has a first block, or when it is one of the two named here. 412 needs
// its own test because no range covers it. A number in a gap, such as 300, is unknown unless it
// equals kVersaoConfiguracao. A new range in kFaixas is picked up here without a change.
bool VersaoConhecida(int versao) {
  return PrimeiroBloco(versao) >= 0 || versao == 412 || versao == kVersaoConfiguracao;
}

}  // namespace updater
