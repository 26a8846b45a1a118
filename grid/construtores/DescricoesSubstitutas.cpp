#include "grid/construtores/DescricoesSubstitutas.h"

// clang-format off
const std::array<Descricoes, 27> kDescricoesSubstitutas = {{
    // D1: 67, F11
    {"Temperatura de superaquecimento crítico (off = -0.1)",
     "Critical overheating/sub-cooling temperature (off = -0.1)",
     "Temperatura de sobrecalentamiento/sub-enfriamiento crítico (off = -o.1)",
     kFrancesAusente},
    // D2: 67, F12
    {"Temperatura de superaquecimento baixo (off = -0.1)",
     "Low overheating/sub-cooling temperature (off = -0.1)",
     "Temperatura de sobrecalentamiento/sub-enfriamiento bajo (off = -0.1)",
     kFrancesAusente},
    // D3: 67, F11
    {"Temperatura de superaquecimento crítico (off = -1)",
     "Critical overheating/sub-cooling temperature (off = -1)",
     "Temperatura de sobrecalentamiento/sub-enfriamiento crítico (off = -1)",
     kFrancesAusente},
    // D4: 67, F12
    {"Temperatura de superaquecimento baixo (off = -1)",
     "Low overheating/sub-cooling temperature (off = -1)",
     "Temperatura de sobrecalentamiento/sub-enfriamiento bajo (off = -1)",
     kFrancesAusente},
    // D5: 77, F23
    {"Tipo de degelo (0 = resistência / 1 = gás quente / 2 = natural)",
     "Defrost type (0 = resistances / 1 = hot gas / 2 = natural)",
     "Tipo de deshielo (0 = resistencia / 1 = gas caliente / 2 = natural)",
     kFrancesAusente},
    // D6: 77, F77
    {"Modo de funcionamento da saída lâmpada / alarme / resistência da porta / compressor auxiliar",
     "Operating Mode Lamp Output / Alarm / Door Resistance / Auxiliary compressor",
     "Modo de funcionamiento de la salida de lámpara / alarma / resistencia de la puerta / compresor auxiliar",
     kFrancesAusente},
    // D7: 77, F77
    {"Modo de funcionamento da saída lâmpada / alarme / resistência da porta",
     "Operating Mode Lamp Output / Alarm / Door Resistance",
     "Modo de funcionamiento de la salida de lámpara / alarma / resistencia de la puerta",
     kFrancesAusente},
    // D8: 77, F25
    {"Intervalo entre degelos se F23 = 0 (r1)",
     "Interval between defrosts if F23 = 0 (r1)",
     "Intervalo entre deshielos si F23 = 0 (r1)",
     kFrancesAusente},
    // D9: 77, F26
    {"Intervalo entre degelos se F23 = 0 (r2)",
     "Interval between defrosts if F23 = 0 (r2)",
     "Intervalo entre deshielos si F23 = 0 (r2)",
     kFrancesAusente},
    // D10: 77, F27
    {"Intervalo entre degelos se F23 = 0 (r3)",
     "Interval between defrosts if F23 = 0 (r3)",
     "Intervalo entre deshielos si F23 = 0 (r3)",
     kFrancesAusente},
    // D11: 77, F29
    {"Temp. do evap. para início de degelo se F23 = 1 (r1)",
     "Evap. temp. to start defrost if F23 = 1 (r1)",
     "Temp. del evap. para inicio de deshielo F23 d2 = 1 (r1)",
     kFrancesAusente},
    // D12: 77, F30
    {"Temp. do evap. para início de degelo se F23 = 1 (r2)",
     "Evap. temp. to start defrost if F23 = 1 (r2)",
     "Temp. del evap. para inicio de deshielo si F23 = 1 (r2)",
     kFrancesAusente},
    // D13: 77, F31
    {"Temp. do evap. para início de degelo se F23 = 1 (r3)",
     "Evap. temp. to start defrost if F23 = 1 (r3)",
     "Temp. del evap. para inicio de deshielo si F23 = 1 (r3)",
     kFrancesAusente},
    // D14: 77, F32
    {"Tempo de confirmação de temperatura baixa (sensor S2) para iniciar o pré-degelo se F23 = 1",
     "Confirmation time of low temperature (sensor S2) to start the pre-defrost if F23 = 1",
     "Tiempo de confirmación de temperatura baja (sensor S2) para iniciar pre-deshielo si F23 = 1",
     kFrancesAusente},
    // D15: 77, F40
    {"Tempo máximo sem degelos se F23 = 1",
     "Maximum time without defrosts if F23 = 1",
     "Tiempo máximo sin deshielos si F23 = 1",
     kFrancesAusente},
    // D16: 77, F50
    {"Tempo de ventilador ligado se F45 e F46 estiverem em modo automático (Auto)",
     "Fan ON Time if F45 and F46 are in automatic mode (Auto)",
     "Tiempo de ventilador conectado si F45 y F46 estuvieran en modo automático (Auto)",
     kFrancesAusente},
    // D17: 77, F51
    {"Tempo de ventilador desligado se F45 e F46 estiverem em modo automático (Auto)",
     "Fan OFF Time if F45 and F46 are in automatic mode (Auto)",
     "Tiempo de ventilador desconectado si F45 y F46 estuvieran en modo automático (Auto)",
     kFrancesAusente},
    // D18: 77, F57
    {"Modo de funcionamento da entrada digital (Sensor da Porta) (0=no, 1=NA, 2=NF)",
     "Digital input operating mode (Door Sensor)(0=no, 1=NO, 2=NC)",
     "Modo de funcionamiento de la entrada digital (Sensor de la Puerta) (0=no, 1=NA, 2=NC)",
     kFrancesAusente},
    // D19: 77, F60
    {"Unidade de tempo das funções F57, F58 e F60 (0 - minutos, 1 - horas)",
     "Time unit of functions F57, F58 e F60 (0 - minutes, 1 - hours)",
     "Unidad de tiempo de las funciones F57, F58 e F60 (0 - minutos, 1 - horas)",
     kFrancesAusente},
    // D20: 77, F77
    {"Modo de funcionamento da saída lâmpada / alarme",
     "Lamp/alarm output operating mode",
     "Modo de funcionamiento de la salida lámpara / alarma",
     kFrancesAusente},
    // D21: 105, F02; 109, F02
    {"Tipo de aplicação",
     "Type of application",
     "Tipo de aplicación",
     kFrancesAusente},
    // D22: 105, F13
    {"Pressão de Pump Down ou Setpoint de pressão do evaporador (EPR) se C01 = 2",
     "Pump Pressure Down or evaporator pressure (EPR) setpoint if C01 = 2",
     "Presión de Pump Down de ajuste de presión del evaporador (EPR) si C01 = 2",
     kFrancesAusente},
    // D23: 105, C01; 109, C01
    {"Controlador em modo DRIVER",
     "Controller is in Driver mode",
     "Controlador en modo DRIVER",
     kFrancesAusente},
    // D24: 105, F13
    {"Pressão de Pump Down",
     "Pump Down pressure",
     "Presión de Pump Down",
     kFrancesAusente},
    // D25: 105, F25
    {"Ação do controle em caso de erro nos sensores de superaquecimento",
     "Control Action if there is an error in the superheating sensors",
     "Acción del control en caso de error en los sensores de sobrecalentamiento",
     kFrancesAusente},
    // D26: 113, F97
    {"Alarme de temperatura ambiente baixa (S1)",
     "Low ambient temperature alarm (S1)",
     "Alarma de temperatura ambiente baja (S1)",
     kFrancesAusente},
    // D27: 113, F98
    {"Alarme de temperatura ambiente alta (S1)",
     "High ambient temperature alarm (S1)",
     "Alarma de temperatura ambiente alta (S1)",
     kFrancesAusente},
}};
// clang-format on
