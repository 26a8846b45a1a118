// Probes and statements of the recipe database. Missing tables come from the
// editor's own schema, every one of them, so that a database that lacks any
// table comes to the editor's layout in one run; the additions are the
// package's file format.
#include "updater/ListasMigracao.h"

namespace updater {

namespace {

// Gives the probe that tests whether a table is there: for receitas_qm113 the text is `select *
// from receitas_qm113`. A table without rows still answers such a select, so an empty table does
// not count as missing. The name goes into the statement as it is, without quotes or escapes, so
// it must be a plain identifier; the callers here pass literals from this file.
QString SelecionaTudo(const char* tabela) {
  return QStringLiteral("select * from ") + QString::fromLatin1(tabela);
}

// A table probe whose failure creates the table of the schema; `existe` runs
// when it is there.
Sonda Tabela(const char* sonda, const char* tabela, std::vector<Sonda> existe = {}) {
  // The two names are separate because the select and the schema lookup may spell a table
  // differently: RECEITAS_QM105 is probed but receitas_qm105 is created, and receitas_qm112v2 is
  // probed but receitas_qm112V2 is created. The second name must be the one CriaTabela is given
  // for the schema. The probes in `existe` sit only in the success branch, so a table created here
  // does not pass through them in that run and has to get its columns from the schema's own
  // create.
  return {SelecionaTudo(sonda), {{CriaTabela(tabela)}}, {{}, std::move(existe)}};
}
// Short form for the usual case, in which the table is probed and created under one name. A call
// with a second string picks the other overload, and a call with a braced list of probes picks
// this one.
Sonda Tabela(const char* tabela, std::vector<Sonda> existe = {}) {
  // Three arguments select the overload above, so this is no recursion. The list is moved on
  // because it can hold a whole tree of nested probes.
  return Tabela(tabela, tabela, std::move(existe));
}
// A table that the package keeps with columns beyond the schema's: a table
// created here gets them at once, as an existing one does from `existe`.
Sonda TabelaComExtras(const char* tabela, std::vector<Comando> extras, std::vector<Sonda> existe) {
  // The create has to be the first command, since the additions that follow are ALTER TABLE
  // statements on this very table.
  std::vector<Comando> cria{CriaTabela(tabela)};
  // The extras keep their order behind the create. For receitas_qm116 this makes four commands:
  // the create, then OffsetFreq, OffsetFator and DtLog_Var. An extra must name a column that the
  // schema's create lacks, because adding a column that is already there fails.
  cria.insert(cria.end(), extras.begin(), extras.end());
  // The extras are in the failure branch only. An existing table has to get the same columns
  // through `existe`, so the caller passes one command list to both, as with extras116, and the
  // two paths cannot drift apart.
  return {SelecionaTudo(tabela), {std::move(cria)}, {{}, std::move(existe)}};
}

// A column probe: `falta` runs when the column is missing, `existe` when it is there.
Sonda Coluna(const char* sonda, std::vector<Comando> falta, std::vector<Sonda> existe = {}) {
  // One column answers for the whole `falta` list, and the two branches exclude each other. In
  // receitas_qm146 a missing CurrentPreset adds four columns and stops there. If it is present,
  // Lock_FunctionsMode is probed and, if missing, three columns are added; if that is present too,
  // AlrmDelayTemp is probed and may be added alone. Nesting thus follows the stages a table can be
  // in, and each stage has to list everything the later ones add. Columns that do not depend on
  // each other are passed as siblings instead.
  return {QString::fromLatin1(sonda), {std::move(falta)}, {{}, std::move(existe)}};
}
// A column whose presence means an old layout that additions cannot convert.
Sonda ColunaAntiga(const char* sonda, std::vector<Comando> substitui, std::vector<Sonda> falta = {}) {
  // The branches are the reverse of those in Coluna: a select that succeeds leads to the
  // replacement, and one that fails leads on to the probes in `falta`. For receitas_qm142power a
  // present GlobalMode drops the table and creates it again, while an absent one means the newer
  // layout, which is then checked for KeyTimeLock_v7. After a replacement the nested probes are
  // not run, so the schema's table must already be up to date.
  return {QString::fromLatin1(sonda), {{}, std::move(falta)}, {std::move(substitui)}};
}

// A pressure rack: its main table, its sub-tables and the sub-row delete
// trigger on the main table. A missing main table comes with the trigger
// after every missing sub-table; a sub-table missing beside an existing main
// table comes with the trigger made anew, since the one in place may predate
// it and fail to delete its rows (or exist, and refuse a second create).
Sonda Rack(const char* principal, std::vector<const char*> subtabelas, const char* gatilho) {
  // These probes serve the case in which the main table is missing. They hold no trigger command,
  // because that branch creates the trigger once at its end.
  std::vector<Sonda> criaSubtabelas;
  // These serve the case in which the main table is there. Here each probe looks after the trigger
  // itself, so that the trigger is touched only if a sub-table was in fact missing.
  std::vector<Sonda> completaSubtabelas;
  // Each sub-table gets one probe in either list, and only one of the lists is run. For
  // receitas_qm138 with its four sub-tables that makes eight probes built and four run.
  for (const char* sub : subtabelas) {
    // A sub-table is probed even though its main table is missing, since it may have stayed behind
    // on its own. A create without the probe would fail on it.
    criaSubtabelas.push_back({SelecionaTudo(sub), {{CriaTabela(sub)}}});
    // The order matters: the sub-table has to exist before the trigger that deletes its rows is
    // made, and the old trigger has to go before one of the same name can be created. If several
    // sub-tables are missing, each of them makes the trigger anew, so the last remake comes after
    // the last missing sub-table has been created.
    completaSubtabelas.push_back(
        {SelecionaTudo(sub), {{CriaTabela(sub), RemoveGatilho(gatilho), CriaGatilho(gatilho)}}});
  }
  // The third part of the failure branch holds commands that run after the nested probes, which is
  // why the trigger is there and not beside the create of the main table. It needs no removal
  // first, as a trigger belongs to its table and that table was missing. In the success branch
  // nothing runs directly: with all sub-tables in place the rack is left as it is, trigger
  // included.
  return {SelecionaTudo(principal),
          {{CriaTabela(principal)}, std::move(criaSubtabelas), {CriaGatilho(gatilho)}},
          {{}, std::move(completaSubtabelas)}};
}

// Commands that replace a table whose layout additions cannot bring up to date; the rows it held
// are lost. They serve both kinds of column probe: in receitas_qm149 the presence of TempOnAlarm
// calls for them, in receitas_qm144 the absence of Bloqueio does. The drop is passed as a full
// statement, so its table name must be kept equal to `tabela` by hand.
std::vector<Comando> Substitui(const char* tabela, const char* drop) {
  // The drop comes first because a create under a name still in use would fail.
  return {drop, CriaTabela(tabela)};
}

// clang-format off
std::vector<Sonda> Lista() {
  // Used twice for receitas_qm116: behind the create of a new table, and for an existing table in
  // which OffsetFreq is missing. OffsetFreq stands for all three, so they have to be added
  // together. Each column is `not null` and therefore carries a default, which gives the rows
  // already stored a value; DtLog_Var starts at 1, the two offsets at 0.
  const std::vector<Comando> extras116 = {"ALTER TABLE receitas_qm116 ADD OffsetFreq smallint not null default 0",
                                          "ALTER TABLE receitas_qm116 ADD OffsetFator smallint not null default 0",
                                          "ALTER TABLE receitas_qm116 ADD DtLog_Var smallint not null default 1"};
  // Shared in the same way by the create and by the ClrOnUSB probe of receitas_damparo4v3. The
  // table's other additions have probes of their own beside that one, so a table that already has
  // ClrOnUSB is still checked for Tempo_passoVM1 and Tempo_auto_ajuste.
  const std::vector<Comando> extrasDamparo4v3 = {"ALTER TABLE receitas_damparo4v3 ADD ClrOnUSB  smallint not null default 0"};
  // Replaces receitas_qm101log and also deletes the rows of receitas with modelo 72, so that these
  // do not outlive the detail rows lost with the drop. Three nested probes share it: ModoFuncoes,
  // ActivePreset and Enable_SP2. The first of them that is missing triggers the whole replacement
  // and ends the chain; only a table that has all three goes on to the column additions, which
  // keep its rows.
  const std::vector<Comando> novo101log = {
    "DROP TABLE receitas_qm101log", "DELETE from receitas where modelo = 72", CriaTabela("receitas_qm101log")};
  // The table receitas comes first because later entries change its rows: those of receitas_qm140
  // and receitas_qm141 update tipo, and that of receitas_qm101log deletes by modelo. The tipo
  // updates sit beside the ALTER of a missing column, so they are not repeated once the column
  // exists. For modelo 63 they turn 0 into 192 and 1 into 193, and for modelo 64 they turn 0 into
  // 80 and 1 into 81; no new value equals an old one, so the second update cannot catch rows
  // changed by the first.
  return {
    Tabela("receitas", {Coluna("select versao from receitas", {"ALTER TABLE receitas ADD versao smallint"})}),
    Tabela("receitas_qm101clock"),
    Tabela("receitas_qm101plus"),
    Tabela("receitas_qm104"),
    Tabela("receitas_qm102"),
    Tabela("receitas_qm103"),
    Tabela("RECEITAS_QM105", "receitas_qm105",
           {Coluna("select Est_OnErro from RECEITAS_QM105",
                   {"ALTER TABLE RECEITAS_QM105 ADD Est_OnErro smallint not null DEFAULT 0"})}),
    Tabela("receitas_qm109"),
    Tabela("receitas_qm106"),
    Tabela("receitas_qm108"),
    Tabela("receitas_qm107plus"),
    Tabela("receitas_qm110"),
    Tabela("receitas_qm111", {Coluna("select ProgTime from receitas_qm111",
                                     {"ALTER TABLE receitas_qm111 ADD ProgTime smallint not null DEFAULT 0"})}),
    Tabela("receitas_qm108v2"),
    Tabela("receitas_damparo2"),
    Tabela("receitas_trifasico",
           {Coluna("select DtLog_Var from receitas_trifasico",
                   {"ALTER TABLE receitas_trifasico ADD DtLog_Var smallint not null DEFAULT 51",
                    "ALTER TABLE receitas_trifasico ADD NoBreak smallint not null DEFAULT 1"},
                   {Coluna("select NoBreak from receitas_trifasico",
                           {"ALTER TABLE receitas_trifasico ADD NoBreak smallint not null DEFAULT 1"})})}),
    Tabela("receitas_qm113"),
    Tabela("receitas_qm114"),
    Tabela("receitas_qm115", {Coluna("select Histerese from receitas_qm115",
                                     {"ALTER TABLE receitas_qm115 ADD Histerese smallint not null DEFAULT 500"})}),
    TabelaComExtras("receitas_qm116", extras116, {Coluna("select OffsetFreq from receitas_qm116", extras116)}),
    Tabela("receitas_qm117", {Coluna("select Reverso from receitas_qm117",
                                     {"ALTER TABLE receitas_qm117 ADD Reverso smallint not null default 1"})}),
    Tabela("receitas_qm118log"),
    Tabela("receitas_qm119"),
    Tabela("receitas_qm120"),
    Tabela("receitas_qm112v2", "receitas_qm112V2"),
    Tabela("receitas_qm108v3"),
    Tabela("receitas_damparo4",
           {Coluna("select Delay_Outs from receitas_damparo4",
                   {"ALTER TABLE receitas_damparo4 ADD TimeOn_Unit  smallint not null default 0",
                    "ALTER TABLE receitas_damparo4 ADD TimeOff_Unit smallint not null default 1",
                    "ALTER TABLE receitas_damparo4 ADD Delay_Outs   smallint not null default 3"})}),
    Tabela("receitas_qm103super",
           {Coluna("select StateOutAir from receitas_qm103super",
                   {"ALTER TABLE receitas_qm103super ADD StateOutAir smallint not null default 0",
                    "ALTER TABLE receitas_qm103super ADD TempoBloqueio smallint not null default 14",
                    "ALTER TABLE receitas_qm103super ADD ShutdownEn smallint not null default 0"},
                   {Coluna("select TempoBloqueio from receitas_qm103super",
                           {"ALTER TABLE receitas_qm103super ADD TempoBloqueio smallint not null default 14",
                            "ALTER TABLE receitas_qm103super ADD ShutdownEn smallint not null default 0"},
                           {Coluna("select StartupDelay from receitas_qm103super",
                                   {"ALTER TABLE receitas_qm103super ADD StartupDelay smallint not null default 0"})})})}),
    Tabela("receitas_qm121"),
    Tabela("receitas_qm124"),
    Tabela("receitas_qm122"),
    Tabela("receitas_qm123"),
    Tabela("receitas_qm131"),
    Tabela("receitas_qm502",
           {Coluna("select RemoteMode from receitas_qm502",
                   {"ALTER TABLE receitas_qm502 ADD RemoteMode  smallint not null default 0",
                    "ALTER TABLE receitas_qm502 ADD DigIn smallint not null default 0"}),
            Coluna("select operMode from receitas_qm502",
                   {"ALTER TABLE receitas_qm502 ADD operMode  smallint not null default 0",
                    "ALTER TABLE receitas_qm502 ADD funcStartStop smallint not null default 0"})}),
    Tabela("receitas_qm106v4"),
    Rack("receitas_qm127", {"receitas_qm127_presssuc", "receitas_qm127_pressdes", "receitas_qm127_cur"},
         "delete_receita_qm127"),
    Tabela("receitas_qm128"),
    Tabela("receitas_qm129"),
    Tabela("receitas_qm130",
           {Coluna("select TempoMaxEcoPorta from receitas_qm130",
                   {"ALTER TABLE receitas_qm130 ADD TempoMaxEcoPorta  smallint not null default 0",
                    "ALTER TABLE receitas_qm130 ADD TempoBloqueio smallint not null default 0"}),
            Coluna("select CtrlMode from receitas_qm130",
                   {"ALTER TABLE receitas_qm130 ADD CtrlMode  smallint not null default 0"})}),
    Rack("receitas_qm132", {"receitas_qm132_presssuc", "receitas_qm132_pressdes", "receitas_qm132_cur"},
         "delete_receita_qm132"),
    Tabela("receitas_qm106log",
           {Coluna("select rodhab from receitas_qm106log",
                   {"ALTER TABLE receitas_qm106log ADD rodhab smallint not null default 0",
                    "ALTER TABLE receitas_qm106log ADD rodtempo smallint not null default 0",
                    "ALTER TABLE receitas_qm106log ADD rodtempomin smallint not null default 0",
                    "ALTER TABLE receitas_qm106log ADD outsdelay smallint not null default 0",
                    "ALTER TABLE receitas_qm106log ADD opendoorbase smallint not null default 0"})}),
    Tabela("receitas_qm133log"),
    TabelaComExtras("receitas_damparo4v3", extrasDamparo4v3,
           {Coluna("select ClrOnUSB from receitas_damparo4v3", extrasDamparo4v3),
            Coluna("select Tempo_passoVM1 from receitas_damparo4v3",
                   {"ALTER TABLE receitas_damparo4v3 ADD Tempo_passoVM1  smallint not null default 0"}),
            Coluna("select Tempo_auto_ajuste from receitas_damparo4v3",
                   {"ALTER TABLE receitas_damparo4v3 ADD Tempo_auto_ajuste  smallint not null default 0",
                    "ALTER TABLE receitas_damparo4v3 ADD Atrelar_Temp2  smallint not null default 0",
                    "ALTER TABLE receitas_damparo4v3 ADD Atrelar_Temp3  smallint not null default 0"})}),
    Tabela("receitas_qm134"),
    Tabela("receitas_qm135"),
    Tabela("receitas_qm136"),
    Tabela("receitas_qm121V2"),
    Rack("receitas_qm138",
         {"receitas_qm138_presssuc", "receitas_qm138_pressdes", "receitas_qm138_cur", "receitas_qm138_termostat"},
         "delete_receita_qm138"),
    Tabela("receitas_qm139"),
    Tabela("receitas_qm140",
           {ColunaAntiga("select fastFreezing from receitas_qm140", Substitui("receitas_qm140", "DROP TABLE receitas_qm140"),
                         {ColunaAntiga("select retardo from receitas_qm140",
                                       Substitui("receitas_qm140", "DROP TABLE receitas_qm140"),
                                       {Coluna("select bloqueiaTeclas from receitas_qm140",
                                               {"ALTER TABLE receitas_qm140 ADD bloqueiaTeclas smallint not null default 0",
                                                "UPDATE receitas SET tipo = 192 WHERE modelo = 63 AND tipo = 0",
                                                "UPDATE receitas SET tipo = 193 WHERE modelo = 63 AND tipo = 1"})})})}),
    Tabela("receitas_qm141",
           {Coluna("select Atre_Term_Process from receitas_qm141",
                   {"ALTER TABLE receitas_qm141 ADD Atre_Term_Process smallint not null default 0",
                    "ALTER TABLE receitas_qm141 ADD Tempo_Vapor smallint not null default 0",
                    "ALTER TABLE receitas_qm141 ADD Intervalo_Vapor smallint not null default 0",
                    "ALTER TABLE receitas_qm141 ADD Tempo_PreProcesso smallint not null default 0",
                    "UPDATE receitas SET tipo = 80 WHERE modelo = 64 AND tipo = 0",
                    "UPDATE receitas SET tipo = 81 WHERE modelo = 64 AND tipo = 1"}),
            Coluna("select FncBlock from receitas_qm141",
                   {"ALTER TABLE receitas_qm141 ADD FncBlock smallint not null default 0"})}),
    Tabela("receitas_qm112v3", "receitas_qm112V3"),
    Tabela("receitas_qm142power",
           {ColunaAntiga("select GlobalMode from receitas_qm142power",
                         Substitui("receitas_qm142power", "DROP TABLE receitas_qm142power"),
                         {Coluna("select KeyTimeLock_v7 from receitas_qm142power",
                                 {"ALTER TABLE receitas_qm142power ADD KeyLockMode_v7 smallint not null default 0",
                                  "ALTER TABLE receitas_qm142power ADD KeyTimeLock_v7 smallint not null default 0"})})}),
    Tabela("receitas_qm502v4"),
    Tabela("receitas_qm144", {Coluna("select Bloqueio from receitas_qm144",
                                     Substitui("receitas_qm144", "DROP TABLE receitas_qm144"))}),
    Tabela("receitas_qm145", {Coluna("Select Temp_Filter1Mode from receitas_qm145",
                                     {"ALTER TABLE receitas_qm145 ADD Temp_Filter1Mode smallint not null default 0"})}),
    Tabela("receitas_qm146",
           {Coluna("Select CurrentPreset from receitas_qm146",
                   {"ALTER TABLE receitas_qm146 ADD CurrentPreset smallint not null default 1",
                    "ALTER TABLE receitas_qm146 ADD DigitalFilterMode smallint not null default 0",
                    "ALTER TABLE receitas_qm146 ADD Lock_FunctionsMode smallint not null default 0",
                    "ALTER TABLE receitas_qm146 ADD AlrmDelayTemp smallint not null default 0"},
                   {Coluna("Select Lock_FunctionsMode from receitas_qm146",
                           {"ALTER TABLE receitas_qm146 ADD DigitalFilterMode smallint not null default 0",
                            "ALTER TABLE receitas_qm146 ADD Lock_FunctionsMode smallint not null default 0",
                            "ALTER TABLE receitas_qm146 ADD AlrmDelayTemp smallint not null default 0"},
                           {Coluna("Select AlrmDelayTemp from receitas_qm146",
                                   {"ALTER TABLE receitas_qm146 ADD AlrmDelayTemp smallint not null default 0"})})}),
            Coluna("Select Out2_FanModeInRefr from receitas_qm146",
                   {"ALTER TABLE receitas_qm146 ADD Out2_FanModeInRefr smallint",
                    "ALTER TABLE receitas_qm146 ADD Out2_FanModeTimeOn smallint",
                    "ALTER TABLE receitas_qm146 ADD Out2_FanModeTimeOff smallint",
                    "ALTER TABLE receitas_qm146 ADD Out2_FanDelay smallint",
                    "ALTER TABLE receitas_qm146 ADD Out2_FanCompDelay smallint",
                    "ALTER TABLE receitas_qm146 ADD DisplayIndication smallint"})}),
    Tabela("receitas_qm101log",
           {Coluna("select ModoFuncoes from receitas_qm101log", novo101log,
                   {Coluna("select ActivePreset from receitas_qm101log", novo101log,
                           {Coluna("select Enable_SP2 from receitas_qm101log", novo101log,
                                   {Coluna("select TimeValTempS2S3Defr from receitas_qm101log",
                                           {"ALTER TABLE receitas_qm101log ADD TimeValTempS2S3Defr smallint not null default 0"}),
                                    Coluna("select TimeToHighPresAlrm from receitas_qm101log",
                                           {"ALTER TABLE receitas_qm101log ADD TimeToHighPresAlrm smallint not null default 0",
                                            "ALTER TABLE receitas_qm101log ADD TimeToLowPresAlrm smallint not null default 0",
                                            "ALTER TABLE receitas_qm101log ADD DelayOnLowPresAlrm smallint not null default 0",
                                            "ALTER TABLE receitas_qm101log ADD DelayAfterHighPresAlrm smallint not null default 0",
                                            "ALTER TABLE receitas_qm101log ADD DelayAfterLowPresAlrm smallint not null default 0"}),
                                    Coluna("select TimeAfterFirstCicle from receitas_qm101log",
                                           {"ALTER TABLE receitas_qm101log ADD TimeAfterFirstCicle smallint not null default 0",
                                            "ALTER TABLE receitas_qm101log ADD AlrmInitTemp smallint not null default 0",
                                            "ALTER TABLE receitas_qm101log ADD AlrmTmrDefEnd smallint not null default 0"})})})})}),
    Tabela("receitas_qm140log",
           {Coluna("select tempoIndicTravada from receitas_qm140log",
                   {"ALTER TABLE receitas_qm140log ADD tempoIndicTravada smallint not null default 0",
                    "ALTER TABLE receitas_qm140log ADD LockMode smallint not null default 0",
                    "ALTER TABLE receitas_qm140log ADD AlarmePorta smallint not null default 0"})}),
    Tabela("receitas_qm147"),
    Tabela("receitas_qm164"),
    Tabela("receitas_qm148"),
    Tabela("receitas_qm148v4"),
    Tabela("receitas_qm149",
           {ColunaAntiga("select TempOnAlarm from receitas_qm149", Substitui("receitas_qm149", "DROP TABLE receitas_qm149"),
                         {Coluna("select ModoDigFilter from receitas_qm149",
                                 {"ALTER TABLE receitas_qm149 ADD atrela_agenda smallint not null default 0",
                                  "ALTER TABLE receitas_qm149 ADD ModoDigFilter smallint not null default 0"})})}),
    Tabela("receitas_qm151", {Coluna("select Hab_Patamar from receitas_qm151",
                                     Substitui("receitas_qm151", "DROP TABLE receitas_qm151"))}),
    Tabela("receitas_qm150",
           {Coluna("select Lamp_Alarm from receitas_qm150",
                   {"ALTER TABLE receitas_qm150 ADD AuxDefrost smallint not null default 0",
                    "ALTER TABLE receitas_qm150 ADD Lamp_Alarm smallint not null default 0"}),
            Coluna("select Temp_Offset3 from receitas_qm150",
                   {"ALTER TABLE receitas_qm150 ADD Temp_Offset3 smallint not null default 0",
                    "ALTER TABLE receitas_qm150 ADD Time_Additional_First_Defros smallint not null default 0",
                    "ALTER TABLE receitas_qm150 ADD Fan_MaxTime smallint not null default 0",
                    "ALTER TABLE receitas_qm150 ADD FastDefros_TimeLimit smallint not null default 0",
                    "ALTER TABLE receitas_qm150 ADD FastDefros_TimeMax smallint not null default 0",
                    "ALTER TABLE receitas_qm150 ADD AntiCondensation_Temp smallint not null default 0",
                    "ALTER TABLE receitas_qm150 ADD AntiCondensation_Control smallint not null default 0",
                    "ALTER TABLE receitas_qm150 ADD Condensation_MaxTempOutOff smallint not null default 0",
                    "ALTER TABLE receitas_qm150 ADD Condensation_MaxTempDiferencial smallint not null default 0",
                    "ALTER TABLE receitas_qm150 ADD Condensation_HighTempDiferencial smallint not null default 0"})}),
    Tabela("receitas_qm152"),
    Tabela("receitas_qm153"),
    Tabela("receitas_qm153v8"),
    Tabela("receitas_qm154"),
    Tabela("receitas_qm151log"),
    Tabela("receitas_qm125"),
    Tabela("receitas_qm158"),
    Tabela("receitas_qm159"),
    Tabela("receitas_qm161"),
    Tabela("receitas_qm162", {Coluna("select MaxOperationTime from receitas_qm162",
                                     {"ALTER TABLE receitas_qm162 ADD MaxOperationTime smallint not null default 0"})}),
    Tabela("receitas_qm163",
           {Coluna("select AlarmModeP1 from receitas_qm163",
                   {"ALTER TABLE receitas_qm163 ADD AlarmModeP1 smallint not null default 0",
                    "ALTER TABLE receitas_qm163 ADD AlarmModeP2 smallint not null default 0",
                    "ALTER TABLE receitas_qm163 ADD AlarmModeT1 smallint not null default 0",
                    "ALTER TABLE receitas_qm163 ADD AlarmModeT2 smallint not null default 0",
                    "ALTER TABLE receitas_qm163 ADD AutoRearmLimit smallint not null default 1",
                    "ALTER TABLE receitas_qm163 ADD DelayAfterAlarm smallint not null default 3"})}),
    Tabela("receitas_qm165"),
    Tabela("receitas_qm166"),
    Tabela("receitas_qm167",
           {Coluna("select ValveOpeningByHeatedGasDefrost from receitas_qm167",
                   {"ALTER TABLE receitas_qm167 ADD ValveOpeningByHeatedGasDefrost smallint not null default 0"}),
            Coluna("select FloatingSuperheatBand from receitas_qm167",
                   {"ALTER TABLE receitas_qm167 ADD FloatingSuperheatBand smallint not null default 0"})}),
    Tabela("receitas_qm168_v2",
           {Coluna("select FloatingSuperheatRange from receitas_qm168_v2",
                   {"ALTER TABLE receitas_qm168_v2 ADD FloatingSuperheatRange smallint not null default 0"})}),
    Tabela("receitas_qm155"),
    Tabela("receitas_qm155v4"),
    Tabela("receitas_qm156"),
    Tabela("receitas_qm156v3"),
    Tabela("receitas_qm157"),
    Tabela("receitas_qm160"),
    Tabela("receitas_qm160_v4"),
    Tabela("receitas_qm165_eco"),
    Tabela("receitas_qm166_eco"),
    Tabela("receitas_qm169"),
    Tabela("receitas_qm169log", {Coluna("select AuxAlrmMode from receitas_qm169log",
                                        {"ALTER TABLE receitas_qm169log ADD AuxAlrmMode smallint not null default 0"})}),
    Tabela("receitas_qm169logv4"),
    Tabela("receitas_qm170"),
    Tabela("receitas_qm171_v1"),
    Tabela("receitas_qm172"),
  };
}
// clang-format on

}  // namespace

// The entry point for the recipe database, the counterpart of SondasDados. It hands out the probes
// in the order in which Lista writes them, and that order has to be kept when they are run, since
// some commands work on tables of earlier entries.
const std::vector<Sonda>& SondasReceitas() {
  // Lista runs once, on the first call, and with it every CriaTabela and CriaGatilho lookup,
  // including those for tables that turn out to exist. Later calls reuse the result, so a change
  // to what these lookups return would not be seen after that.
  static const std::vector<Sonda> sondas = Lista();
  // The caller gets a reference to the shared list, valid until the program ends; it is const, so
  // one user cannot alter it for the next.
  return sondas;
}

}  // namespace updater
