// Probes and statements of the data databases (the log, the data and the
// numbered data databases): the package's file format, text for text.
#include "updater/ListasMigracao.h"

namespace updater {

namespace {
// The last probe of the list uses this text on two paths, so both build the same table. When
// `select s1 from mod_teste` succeeds, nothing is done. When it fails, `select * from mod_teste`
// tells a missing table, which is only created, from one without s1, which is dropped and created
// again; the rows of the dropped table are lost. The pieces of the literal are joined with nothing
// between them, so the blank that ends a piece, as in "smallint " before "not ", keeps two words
// apart. The foreign key needs instrumentos, which no entry here creates.
const char kCriaModTeste[] =
    "create table mod_teste (id smallint not null, S1 smallint not null, S2 smallint not null, S3 smallint "
    "not "
    "null, S4 smallint not null, OUT1 char(1) not null, OUT2 char(1) not null, OUT3 char(1) not null, OUT4 "
    "char(1) not null, OUT5 char(1) not null, OUT6 char(1) not null, data double not null,  periodo integer "
    "not "
    "null, constraint mod_teste_fk foreign key (id) references instrumentos (id));";
}  // namespace

// clang-format off
const std::vector<Sonda>& SondasDados() {
  // Each entry holds a select, the branch for its failure and the branch for its success; a branch
  // holds commands, then nested probes. One column can stand for several: a missing alarme5H adds
  // four columns, a present one adds none. In qm116 the old name Frequenc is probed: if it is
  // there, the table is replaced; if not, five columns are checked one by one. A qm507 that exists
  // is renamed to qm144; otherwise qm144 is created or checked for door. The estagio change from 7
  // to 8 goes with adding door, so it is not repeated once door exists.
  static const std::vector<Sonda> sondas = {
    {"select tipo2 from instrumentos",
     {{
       "ALTER TABLE INSTRUMENTOS ADD tipo2 smallint DEFAULT -1"
      }}},
    {"select alarme5H from instrumentos",
     {{
       "ALTER TABLE INSTRUMENTOS ADD alarme5H smallint default 0",
       "ALTER TABLE INSTRUMENTOS ADD alarme5L smallint default 0",
       "ALTER TABLE INSTRUMENTOS ADD alarme6H smallint default 0",
       "ALTER TABLE INSTRUMENTOS ADD alarme6L smallint default 0"
      }}},
    {"select * from modulo_io",
     {{
       "create table modulo_io (id smallint not null, in_1 double not null, in_2 double not null, in_3 char(1) not null, in_4 char(1) not null, in_5 char(1) not null, in_6 char(1) not null, out_1 char(1) not null, out_2 char(1) not null,  out_3 char(1) not null, out_4 char(1) not null, data double not null, periodo integer not null, constraint modulo_io_fk foreign key (id) references instrumentos (id));"
      }}},
    {"select * from modulo_io_cfg",
     {{
       "create table modulo_io_cfg (id_instrumento smallint not null, DescIn1 varchar(45) not null, DescIn2 varchar(45) not null, DescIn3 varchar(45) not null, DescIn4 varchar(45) not null, DescIn5 varchar(45) not null, DescIn6 varchar(45) not null, DescOut1 varchar(45) not null, DescOut2 varchar(45) not null, DescOut3 varchar(45) not null, DescOut4 varchar(45) not null, Decimais1 smallint not null, Decimais2 smallint not null, constraint modulo_io_cfg_fk foreign key (id_instrumento) references instrumentos (id));"
      }},
     {{},
      {
       {"select DescIn5 from modulo_io_cfg",
        {{
          "ALTER TABLE modulo_io_cfg ADD DescIn5  varchar(45) DEFAULT ' '",
          "ALTER TABLE modulo_io_cfg ADD DescIn6  varchar(45) DEFAULT ' '",
          "ALTER TABLE modulo_io_cfg ADD Decimais1 smallint   DEFAULT 0",
          "ALTER TABLE modulo_io_cfg ADD Decimais2 smallint   DEFAULT 0"
         }}}
      }}},
    {"select * from trifasico",
     {{
       "create table Trifasico (id smallint not null, VoltR smallint not null, VoltS smallint not null, VoltT smallint not null, OUT1 char(1) not null, data double not null, periodo integer not null, constraint trifasico_fk foreign key (id) references instrumentos (id));"
      }}},
    {"select * from qm113",
     {{
       "create table qm113 (id smallint not null, pressao smallint not null, out1 char(1) not null, out2 char(1) not null, out3 char(1) not null, out4 char(1) not null, data double not null, periodo integer not null, constraint qm113_fk foreign key (id) references instrumentos (id));"
      }}},
    {"select * from qm114",
     {{
       "create table qm114 (id smallint not null, temperatura1 smallint not null, temperatura2 smallint not null, temperatura3 smallint not null, diferencial smallint not null, media smallint not null, data double not null, periodo integer not null, constraint qm114_fk foreign key (id) references instrumentos (id));"
      }}},
    {"select * from qm115",
     {{
       "create table qm115 (id smallint not null, temperatura smallint not null, SaidaPercen smallint not null, Alarme char(1) not null, Integrativo Integer, Derivativo Integer, Proporcional Integer, data double not null, periodo integer not null, constraint qm115_fk foreign key (id) references instrumentos (id));"
      }},
     {{},
      {
       {"select Integrativo from qm115",
        {{
          "ALTER TABLE qm115 ADD Integrativo integer",
          "ALTER TABLE qm115 ADD Derivativo integer",
          "ALTER TABLE qm115 ADD Proporcional integer"
         }}}
      }}},
    {"select * from qm116",
     {{
       "create table Qm116 (id smallint not null, Potencia smallint not null, Corrente smallint not null, Tensao smallint not null, Reativa integer not null, Ativa integer not null, Aparente integer not null, ConsAtiv integer not null, ConsApar integer not null, Frequencia smallint not null, PotenCapac char(1) not null, PotAcum integer not null, data double not null, periodo integer not null, constraint qm116_fk foreign key (id) references instrumentos (id));"
      }},
     {{},
      {
       {"select Frequenc from qm116",
        {{},
         {
          {"select Frequencia from qm116",
           {{
             "ALTER TABLE qm116 ADD Frequencia smallint default 0"
            }}},
          {"select ConsAtiv from qm116",
           {{
             "ALTER TABLE qm116 ADD ConsAtiv integer default 0"
            }}},
          {"select ConsApar from qm116",
           {{
             "ALTER TABLE qm116 ADD ConsApar integer default 0"
            }}},
          {"select PotenCapac from qm116",
           {{
             "ALTER TABLE qm116 ADD PotenCapac char(1) default 0"
            }}},
          {"select PotAcum from qm116",
           {{
             "ALTER TABLE qm116 ADD PotAcum integer default 0"
            }}}
         }},
        {{
          "DROP TABLE qm116",
          "create table Qm116 (id smallint not null, Potencia smallint not null, Corrente smallint not null, Tensao smallint not null, Reativa integer not null, Ativa integer not null, Aparente integer not null, ConsAtiv integer not null, ConsApar integer not null, Frequencia smallint not null, PotenCapac char(1) not null, PotAcum integer not null, data double not null, periodo integer not null, constraint qm116_fk foreign key (id) references instrumentos (id));"
         }}}
      }}},
    {"select * from qm117",
     {{
       "create table qm117 (id smallint not null, TempAgua smallint not null, TempEvap smallint not null, Tensao smallint not null, BOMBA char(1) not null, VENT char(1) not null, COMP1 char(1) not null, COMP2 char(1) not null, data double not null, periodo integer not null, constraint qm117_fk foreign key (id) references instrumentos (id));"
      }}},
    {"select * from qm118log",
     {{
       "create table qm118log (id smallint not null, temperatura smallint not null, refr char(1) not null, def char(1) not null, status char(1) not null, data double not null,  periodo integer not null, constraint qm118log_fk foreign key (id) references instrumentos (id));"
      }}},
    {"select * from qm119",
     {{
       "create table qm119 (id smallint not null, PresSuc1 smallint not null, PresSuc2 smallint not null, PresDesc smallint not null, TempSuc1 smallint not null, TempSuc2 smallint not null, TempDesc smallint not null, OUTs smallint not null, INs smallint not null, Out1 char(1) not null, Out2 char(1) not null, Out3 char(1) not null, Out4 char(1) not null, Out5 char(1) not null, Out6 char(1) not null, Out7 char(1) not null, Out8 char(1) not null,Out9 char(1) not null,Out10 char(1) not null,Out11 char(1) not null,Out12 char(1) not null,Out13 char(1) not null,Out14 char(1) not null,Out15 char(1) not null,Out16 char(1) not null,In1 char(1) not null,In2 char(1) not null, In3 char(1) not null, In4 char(1) not null, In5 char(1) not null, In6 char(1) not null, data double not null, periodo integer not null, constraint qm119_fk foreign key (id) references instrumentos (id));"
      }}},
    {"select * from qm120",
     {{
       "create table qm120 (id smallint not null, temperatura smallint not null, umidade smallint not null, THERM char(1) not null, HUMID char(1) not null, AUX char(1) not null, BUZZ char(1) not null, data double not null,  periodo integer not null, constraint qm120_fk foreign key (id) references instrumentos (id));"
      }}},
    {"select * from damparo4",
     {{
       "create table damparo4 (id smallint not null, Temp1 smallint not null, Temp2 smallint not null, TempAvg smallint not null, Umidade smallint not null, Saidas smallint not null, data double not null, periodo integer not null, ProgrAtual smallint not null, Setpoint smallint not null, constraint damparo4_fk foreign key (id) references instrumentos (id));"
      }},
     {{},
      {
       {"select ProgrAtual from damparo4",
        {{
          "ALTER TABLE damparo4 ADD ProgrAtual smallint default 0"
         }}},
       {"select Setpoint from damparo4",
        {{
          "ALTER TABLE damparo4 ADD Setpoint smallint default 0"
         }}}
      }}},
    {"select * from qm103super",
     {{
       "create table qm103super (id smallint not null, temperatura smallint not null, umidade smallint not null, THERM char(1) not null, HUMID char(1) not null, AUX char(1) not null, BUZZ char(1) not null, data double not null,  periodo integer not null, constraint qm103super_fk foreign key (id) references instrumentos (id));"
      }}},
    {"select * from qm121",
     {{
       "create table qm121 (id smallint not null, temperatura1 smallint not null, temperatura2 smallint not null, def char(1) not null, fan char(1) not null, comp char(1) not null, alrm char(1) not null, digital char(1) not null, estagio char(1) not null, data double not null, periodo integer not null, constraint QM121_fk foreign key (id) references instrumentos (id));"
      }}},
    {"select * from qm122",
     {{
       "create table qm122 (id smallint not null, Temp1 smallint not null, Temp2 smallint not null, Tensao smallint not null, LAMP char(1) not null, AUX char(1) not null, COMP char(1) not null, ECON char(1) not null, DOOR char(1) not null, Preset char(1) not null, Estagio char(1) not null, data double not null, periodo integer not null, constraint QM122_fk foreign key (id) references instrumentos (id));"
      }}},
    {"select * from qm123",
     {{
       "create table qm123 (id smallint not null, Tensao1 smallint not null, Tensao2 smallint not null, Tensao3 smallint not null, Corren1 integer not null, Corren2 integer not null, Corren3 integer not null, Ativa1 integer not null, Ativa2 integer not null, Ativa3 integer not null, AtivaTri integer not null, Reativa1 integer not null, Reativa2 integer not null, Reativa3 integer not null, ReativaTri integer not null, Aparente1 integer not null, Aparente2 integer not null, Aparente3 integer not null, AparenteTri integer not null, FatPot1 char(1) not null, FatPot2 char(1) not null, FatPot3 char(1) not null, FatPotTri char(1) not null, Demand1 integer not null, Demand2 integer not null, Demand3 integer not null, DemandTri integer not null, EnerAtiv1 integer not null, EnerAtiv2 integer not null, EnerAtiv3 integer not null, EnerAtivTri integer not null, EnerReat1 integer not null, EnerReat2 integer not null, EnerReat3 integer not null, EnerReatTri integer not null, EnerApar1 integer not null, EnerApar2 integer not null, EnerApar3 integer not null, EnerAparTri integer not null, Saidas integer not null, QtdSaidasFP char(1) not null, QtdSaidasDem char(1) not null, data double not null, periodo integer not null, Flags char(1) not null, constraint qm123_fk foreign key (id) references instrumentos (id));"
      }},
     {{},
      {
       {"select Flags from qm123",
        {{
          "ALTER TABLE qm123 ADD Flags char(1) default 0"
         }}}
      }}},
    {"select * from qm131",
     {{
       "create table qm131 (id smallint not null, VoltR smallint not null, VoltS smallint not null, VoltT smallint not null, OUT1 char(1) not null, OUT2 char(1) not null, OUT3 char(1) not null, R_380 char(1) not null, STANDBY char(1) not null, data double not null, periodo integer not null, INV char(1) not null, constraint qm131_fk foreign key (id) references instrumentos (id));"
      }},
     {{},
      {
       {"select INV from qm131",
        {{
          "ALTER TABLE qm131 ADD INV char(1) default 0"
         }}}
      }}},
    {"select * from qm502",
     {{
       "create table qm502 (id smallint not null, pressao smallint not null, demanda smallint not null, saidaPercen smallint not null, out1 char(1) not null, out2 char(1) not null, out3 char(1) not null, out4 char(1) not null, alrm char(1) not null, data double not null, periodo integer not null, dig char(1) not null, constraint qm502_fk foreign key (id) references instrumentos (id));"
      }},
     {{},
      {
       {"select ALRM from qm502",
        {{
          "ALTER TABLE qm502 ADD ALRM char(1) default 0"
         }}},
       {"select DIG from qm502",
        {{
          "ALTER TABLE qm502 ADD dig char(1) default 0"
         }}}
      }}},
    {"select * from qm127",
     {{
       "create table qm127 (id smallint not null, PressaoGas1 smallint not null, TemperGas1 smallint not null, TemperSub1 smallint not null, TemperSuper1 smallint not null, Demanda1 smallint not null, Setpoint1 smallint not null, Analog1 smallint not null, QtdEstagios1 smallint not null, DataErrors1 char(1) not null, PressaoGas2 smallint not null, TemperGas2 smallint not null, TemperSub2 smallint not null, TemperSuper2 smallint not null, Demanda2 smallint not null, Setpoint2 smallint not null, Analog2 smallint not null, QtdEstagios2 smallint not null, DataErrors2 char(1) not null, PressaoGas3 smallint not null, TemperGas3 smallint not null, TemperSub3 smallint not null, TemperSuper3 smallint not null, Demanda3 smallint not null, Setpoint3 smallint not null, Analog3 smallint not null, QtdEstagios3 smallint not null, DataErrors3 char(1) not null, PressaoGas4 smallint not null, TemperGas4 smallint not null, TemperSub4 smallint not null, TemperSuper4 smallint not null, Demanda4 smallint not null, Setpoint4 smallint not null, Analog4 smallint not null, QtdEstagios4 smallint not null, DataErrors4 char(1) not null, DigitalInput char(1) not null, Saidas integer not null, QtdAlarmes char(1) not null, AlarmesAtivos char(1) not null, data double not null, periodo integer not null, constraint qm127_fk foreign key (id) references instrumentos (id));"
      }}},
    {"select * from qm128",
     {{
       "create table qm128 (id smallint not null, temperatura1 smallint not null, temperatura2 smallint not null, tensao smallint not null, def char(1) not null, fan char(1) not null, comp char(1) not null, alrm char(1) not null, eco char(1) not null, digital1 char(1) not null, digital2 char(1) not null, estagio char(1) not null, data double not null, periodo integer not null, constraint QM128_fk foreign key (id) references instrumentos (id));"
      }}},
    {"select * from qm129",
     {{
       "create table qm129 (id smallint not null, temperatura1 smallint not null, temperatura2 smallint not null, temperatura3 smallint not null, temperaturaDif smallint not null, pump char(1) not null, drain char(1) not null, data double not null, periodo integer not null, constraint qm129_fk foreign key (id) references instrumentos (id));"
      }}},
    {"select * from qm132",
     {{
       "create table qm132 (id smallint not null, PressaoGas1 smallint not null, TemperGas1 smallint not null, TemperSub1 smallint not null, TemperSuper1 smallint not null, Demanda1 smallint not null, Setpoint1 smallint not null, Analog1 smallint not null, QtdEstagios1 smallint not null, DataErrors1 char(1) not null, PressaoGas2 smallint not null, TemperGas2 smallint not null, TemperSub2 smallint not null, TemperSuper2 smallint not null, Demanda2 smallint not null, Setpoint2 smallint not null, Analog2 smallint not null, QtdEstagios2 smallint not null, DataErrors2 char(1) not null, PressaoGas3 smallint not null, TemperGas3 smallint not null, TemperSub3 smallint not null, TemperSuper3 smallint not null, Demanda3 smallint not null, Setpoint3 smallint not null, Analog3 smallint not null, QtdEstagios3 smallint not null, DataErrors3 char(1) not null, DigitalInput char(1) not null, Saidas integer not null, QtdAlarmes char(1) not null, AlarmesAtivos char(1) not null, data double not null, periodo integer not null, constraint qm132_fk foreign key (id) references instrumentos (id));"
      }}},
    {"select * from qm106log",
     {{
       "create table qm106log (id smallint not null, temperatura smallint not null, out1 char(1) not null, out2 char(1) not null, out3 char(1) not null, buzz char(1) not null, dig char(1) not null, data double not null, periodo integer not null, noenergy char(1) not null, constraint qm106log_fk foreign key (id) references instrumentos (id));"
      }},
     {{},
      {
       {"select noenergy from qm106log",
        {{
          "ALTER TABLE qm106log ADD noenergy char(1) default 0"
         }}}
      }}},
    {"select * from qm133log",
     {{
       "create table qm133log (id smallint not null, pressao smallint not null, out1 char(1) not null, alrm char(1) not null, data double not null, periodo integer not null, constraint qm133log_fk foreign key (id) references instrumentos (id));"
      }}},
    {"select * from damparo4v3",
     {{
       "create table damparo4v3 (id smallint not null, temp1 smallint not null, temp2 smallint not null, temp3 smallint not null, umidade smallint not null, pressao smallint not null, saidas int not null, data double not null, periodo integer not null, progratual smallint not null, setpoint smallint not null, tempAvg smallint not null, constraint damparo4v3_fk foreign key (id) references instrumentos (id));"
      }},
     {{},
      {
       {"select tempAvg from damparo4v3",
        {{
          "ALTER TABLE damparo4v3 ADD tempAvg smallint default 0"
         }}}
      }}},
    {"select * from rel_alarmes",
     {{
       "create table rel_alarmes(id small int not null, descricao varchar(200), dataInicio double not null, dataFim double not null, constraint alarmes_fk foreign key (id) references instrumentos (id))"
      }}},
    {"select * from qm134",
     {{
       "create table qm134(id smallint not null, TempS1 smallint not null, TempS2 smallint not null, TempS3 smallint not null, TempS4 smallint not null, TempS1_S2 smallint not null, TempS1_S3 smallint not null, PUMP char(1) not null, AUX1 char(1) not null, AUX2 char(1) not null, AUX3 char(1) not null, EnergiakWh integer not null, EnergiaWs integer not null, data double not null, periodo integer not null,  constraint qm134_fk foreign key (id) references instrumentos (id));"
      }}},
    {"select * from qm121V2",
     {{
       "create table qm121V2 (id smallint not null, temp1 smallint not null, temp2 smallint not null, COMP char(1) not null, FANS char(1) not null, DEFR char(1) not null, AUX char(1) not null, DIG char(1) not null, estagio char(1) not null, data double not null, periodo integer not null, constraint QM121V2_fk foreign key (id) references instrumentos (id));"
      }}},
    {"select * from qm138",
     {{
       "create table qm138 (id smallint not null, PressaoGas1 smallint not null, TemperGas1 smallint not null, TemperSub1 smallint not null, TemperSuper1 smallint not null, Demanda1 smallint not null, Setpoint1 smallint not null, Analog1 smallint not null, QtdEstagios1 smallint not null, DataErrors1 char(1) not null, PressaoGas2 smallint not null, TemperGas2 smallint not null, TemperSub2 smallint not null, TemperSuper2 smallint not null, Demanda2 smallint not null, Setpoint2 smallint not null, Analog2 smallint not null, QtdEstagios2 smallint not null, DataErrors2 char(1) not null, PressaoGas3 smallint not null, TemperGas3 smallint not null, TemperSub3 smallint not null, TemperSuper3 smallint not null, Demanda3 smallint not null, Setpoint3 smallint not null, Analog3 smallint not null, QtdEstagios3 smallint not null, DataErrors3 char(1) not null, PressaoGas4 smallint not null, TemperGas4 smallint not null, TemperSub4 smallint not null, TemperSuper4 smallint not null, Demanda4 smallint not null, Setpoint4 smallint not null, Analog4 smallint not null, QtdEstagios4 smallint not null, DataErrors4 char(1) not null, Termostato1 smallint not null, TDataErrors1 char(1) not null, Termostato2 smallint not null, TDataErrors2 char(1) not null, Termostato3 smallint not null, TDataErrors3 char(1) not null, Termostato4 smallint not null, TDataErrors4 char(1) not null, Termostato5 smallint not null, TDataErrors5 char(1) not null, Termostato6 smallint not null, TDataErrors6 char(1) not null, DigitalInput char(1) not null, Saidas integer not null, QtdAlarmes char(1) not null, QtdTermostatos char(1) not null, AlarmesAtivos char(1) not null, data double not null, periodo integer not null, constraint qm138_fk foreign key (id) references instrumentos (id));"
      }}},
    {"select * from qm507",
     {{},
      {
       {"select * from qm144",
        {{
          "create table qm144 (id smallint not null, Ambiente smallint not null, Evaporador smallint not null, Succao smallint not null, Pressao smallint not null, TempSuperAquec smallint not null, Valvula smallint not null, defr char(1) not null, fans char(1) not null, comp char(1) not null, door char(1) not null, estagio char(1) not null, data double not null, periodo integer not null, constraint qm144_fk foreign key (id) references instrumentos (id));"
         }},
        {{},
         {
          {"select door from qm144",
           {{
             "ALTER TABLE qm144 ADD door char(1) default 0",
             "UPDATE qm144 SET estagio = 8 where estagio = 7"
            }}}
         }}}
      }},
     {{
       "ALTER TABLE qm507 RENAME TO qm144"
      }}},
    {"select * from qm502v4",
     {{
       "create table qm502v4 (id smallint not null, PressaoGas smallint not null, TemperGas smallint not null, TempGasSatur smallint not null, TempSubSuper smallint not null, Demanda smallint not null, SetpointGeral smallint not null, Analog smallint not null, DataErrors char(1) not null, out1 char(1) not null, out2 char(1) not null, out3 char(1) not null, out4 char(1) not null, out5 char(1) not null, out6 char(1) not null, dig char(1) not null, data double not null, periodo integer not null, constraint qm502v4_fk foreign key (id) references instrumentos (id));"
      }}},
    {"select * from qm101log",
     {{
       "create table qm101log (id smallint not null, Temp1 smallint not null, Temp2 smallint not null, Temp3 smallint not null, defr char(1) not null, fans char(1) not null, refr char(1) not null, buzz char(1) not null, econ char(1) not null, fast char(1) not null, dig1 char(1) not null, dig2 char(1) not null, door char(1) not null, estagio smallint not null, data double not null, periodo integer not null, constraint qm101log_fk foreign key (id) references instrumentos (id));",
       "create index qm101log_id_data on qm101log (id, data);"
      }},
     {{},
      {
       {"select dig1 from qm101log",
        {{
          "DROP TABLE qm101log",
          "create table qm101log (id smallint not null, Temp1 smallint not null, Temp2 smallint not null, Temp3 smallint not null, defr char(1) not null, fans char(1) not null, refr char(1) not null, buzz char(1) not null, econ char(1) not null, fast char(1) not null, dig1 char(1) not null, dig2 char(1) not null, door char(1) not null, estagio smallint not null, data double not null, periodo integer not null, constraint qm101log_fk foreign key (id) references instrumentos (id));"
         }}}
      }}},
    {"select * from qm140log",
     {{
       "create table qm140log (id smallint not null, Temperatura smallint not null, refr char(1) not null, hot char(1) not null, defr char(1) not null, door char(1) not null, estagio smallint not null, data double not null, periodo integer not null, constraint qm140log_fk foreign key (id) references instrumentos (id));",
       "create index qm140log_id_data on qm140log (id, data);"
      }}},
    {"select * from qm149",
     {{
       "create table qm149 (id smallint not null, temperatura smallint not null, therm char(1) not null, event char(1) not null, status char(1) not null, data double not null, periodo integer not null, constraint qm149_fk foreign key (id) references instrumentos (id));",
       "create index qm149_id_data on qm149 (id, data);"
      }}},
    {"select * from qm151",
     {{
       "create table qm151 (id smallint not null, temperatura smallint not null, out1 char(1) not null, out2 char(1) not null, out3 char(1) not null, out4 char(1) not null, buzz char(1) not null, data double not null, periodo integer not null, constraint qm151_fk foreign key (id) references instrumentos (id));",
       "create index qm151_id_data on qm151 (id, data);"
      }}},
    {"select * from descricao_variavel",
     {{
       "create table descricao_variavel (id_instrumento smallint not null, variavel varchar(20) not null, descricao varchar(45) not null, constraint descricao_variavel_fk foreign key (id_instrumento) references instrumentos (id));"
      }}},
    {"select * from qm152",
     {{
       "create table qm152 (id smallint not null, Pressao_AIN11 smallint not null, Pressao_AIN12 smallint not null, Pressao_AIN21 smallint not null, Pressao_AIN22 smallint not null, Temper_IN11 smallint not null, Temper_IN12 smallint not null, Temper_IN13 smallint not null, Temper_IN21 smallint not null, Temper_IN22 smallint not null, Temper_IN23 smallint not null, EntradasG1 char(1) not null, EntradasG2 char(1) not null, OUT1 char(1) not null, OUT2 char(1) not null, data double not null, periodo integer not null, constraint qm152_fk foreign key (id) references instrumentos (id));",
       "create index qm152_id_data on qm152 (id, data);"
      }}},
    {"select * from qm154",
     {{
       "create table qm154 (id smallint not null, temperatura1 smallint not null, temperatura2 smallint not null, temperatura3 smallint not null, temperatura4 smallint not null, diferencial smallint not null, media smallint not null, data double not null, periodo integer not null, constraint qm154_fk foreign key (id) references instrumentos (id));"
      }}},
    {"select * from qm151log",
     {{
       "create table qm151log (id smallint not null, temperatura smallint not null, out1 char(1) not null, out2 char(1) not null, out3 char(1) not null, out4 char(1) not null, buzz char(1) not null, door char(1) not null, noEnergy char(1) not null, data double not null, periodo integer not null, constraint qm151log_fk foreign key (id) references instrumentos (id));",
       "create index qm151log_id_data on qm151log (id, data);"
      }},
     {{},
      {
       {"select noEnergy from qm151log",
        {{
          "DROP TABLE qm151log",
          "create table qm151log (id smallint not null, temperatura smallint not null, out1 char(1) not null, out2 char(1) not null, out3 char(1) not null, out4 char(1) not null, buzz char(1) not null, door char(1) not null, noEnergy char(1) not null, data double not null, periodo integer not null, constraint qm151log_fk foreign key (id) references instrumentos (id));"
         }}}
      }}},
    {"select * from qm159",
     {{
       "create table qm159 (id smallint not null, Temperatura smallint not null, Tensao smallint not null, Out1 char(1) not null, Out2 char(1) not null, Buzzer char(1) not null, DigIn char(1) not null, data double not null, periodo integer not null, constraint Qm159_fk foreign key (id) references instrumentos (id));"
      }}},
    {"select * from qm508",
     {{
       "create table qm508 (id smallint not null, Pressao1 smallint not null, Pressao2 smallint not null, Temperatura1 smallint not null, Temperatura2 smallint not null, ColunaDAgua smallint not null, Profundidade smallint not null, DifPress smallint not null, DifTemp smallint not null, TempGasSat1 smallint not null, TempGasSat2 smallint not null, SubCoolling smallint not null, OverHeating smallint not null, IN1 smallint not null, IN2 smallint not null, OUT1 smallint not null, OUT2 smallint not null, data double not null, periodo integer not null, constraint QM508_fk foreign key (id) references instrumentos (id));"
      }}},
    // Only a table that is there is dropped: the drop of a missing one could
    // only fail, and the table is created all the same.
    {"select s1 from mod_teste",
     {{},
      {
       {"select * from mod_teste",
        {{kCriaModTeste}},
        {{"DROP TABLE mod_teste", kCriaModTeste}}}
      }}}
  };
  // The list is built on the first call and lives until the program ends, so the reference stays
  // valid and later calls build nothing. A create text already holds the columns that its success
  // branch adds: qm131 is created with INV, while an older qm131 gets INV from the nested probe. A
  // new column therefore has to go into both places, or new and old databases end up with
  // different tables. Where the table is also created again after a drop, as in qm116, qm101log
  // and qm151log, that second text must change too.
  return sondas;
}
// clang-format on

}  // namespace updater
