#pragma once

// Records of the pressure-rack recipes (model codes 45, 51 and 61): fixed slots for the
// circuit, curve and thermostat rows, then the rack-wide members. Members named
// reservado or livre are words of the recipe image that no table stores.

#include <cstdint>

// One circuit slot, by position: a suction row fills the first 32, a discharge row all 36.
struct DadosRec_qm127_press {
  int16_t valores[36]{};
};

// One pressure/temperature curve slot.
struct DadosRec_qm127_cur {
  int16_t Pres1{};
  int16_t Temp1{};
  int16_t Pres2{};
  int16_t Temp2{};
  int16_t Pres3{};
  int16_t Temp3{};
  int16_t Pres4{};
  int16_t Temp4{};
  int16_t Pres5{};
  int16_t Temp5{};
  int16_t Pres6{};
  int16_t Temp6{};
  int16_t Pres7{};
  int16_t Temp7{};
  int16_t Pres8{};
  int16_t Temp8{};
  int16_t Pres9{};
  int16_t Temp9{};
  int16_t Pres10{};
  int16_t Temp10{};
};

// receitas_qm127: model code 45
struct DadosRec_qm127 {
  int16_t reservado1{};
  int16_t reservado2{};
  DadosRec_qm127_press circuitos[4]{};
  DadosRec_qm127_cur curvas[2]{};
  int16_t DigMode1{};
  int16_t DigDevices1{};
  int16_t DigContact1{};
  int16_t DigMode2{};
  int16_t DigContact2{};
  int16_t DigDevices2{};
  int16_t DigMode3{};
  int16_t DigContact3{};
  int16_t DigDevices3{};
  int16_t DigMode4{};
  int16_t DigContact4{};
  int16_t DigDevices4{};
  int16_t DigMode5{};
  int16_t DigContact5{};
  int16_t DigDevices5{};
  int16_t AlrmMode1{};
  int16_t AlrmDevices1{};
  int16_t AlrmCicTime1On{};
  int16_t AlrmCicTime1Off{};
  int16_t AlrmRevMode1{};
  int16_t AlrmMode2{};
  int16_t AlrmDevices2{};
  int16_t AlrmCicTime2On{};
  int16_t AlrmCicTime2Off{};
  int16_t AlrmRevMode2{};
  int16_t AlrmMode3{};
  int16_t AlrmDevices3{};
  int16_t AlrmCicTime3On{};
  int16_t AlrmCicTime3Off{};
  int16_t AlrmRevMode3{};
  int16_t AlrmMode4{};
  int16_t AlrmDevices4{};
  int16_t AlrmCicTime4On{};
  int16_t AlrmCicTime4Off{};
  int16_t AlrmRevMode4{};
  int16_t livre1[135]{};
  int32_t livre2{};
  int32_t modelo{};
  int32_t livre3{};
  uint8_t tipo{};
};

// One circuit slot, by position: a suction row fills the first 34, a discharge row all 38.
struct DadosRec_qm132_press {
  int16_t valores[38]{};
};

// The curve slot is the same in every rack.
using DadosRec_qm132_cur = DadosRec_qm127_cur;

// receitas_qm132: model code 51
struct DadosRec_qm132 {
  int16_t reservado1{};
  int16_t reservado2{};
  DadosRec_qm132_press circuitos[3]{};
  DadosRec_qm132_cur curvas[1]{};
  int16_t DigMode1{};
  int16_t DigDevices1{};
  int16_t DigContact1{};
  int16_t DigMode2{};
  int16_t DigContact2{};
  int16_t DigDevices2{};
  int16_t DigMode3{};
  int16_t DigContact3{};
  int16_t DigDevices3{};
  int16_t DigMode4{};
  int16_t DigContact4{};
  int16_t DigDevices4{};
  int16_t DigMode5{};
  int16_t DigContact5{};
  int16_t DigDevices5{};
  int16_t AlrmMode1{};
  int16_t AlrmDevices1{};
  int16_t AlrmCicTime1On{};
  int16_t AlrmCicTime1Off{};
  int16_t AlrmRevMode1{};
  int16_t AlrmMode2{};
  int16_t AlrmDevices2{};
  int16_t AlrmCicTime2On{};
  int16_t AlrmCicTime2Off{};
  int16_t AlrmRevMode2{};
  int16_t AlrmMode3{};
  int16_t AlrmDevices3{};
  int16_t AlrmCicTime3On{};
  int16_t AlrmCicTime3Off{};
  int16_t AlrmRevMode3{};
  int16_t livre1[90]{};
  int32_t livre2{};
  int32_t modelo{};
  uint8_t tipo{};
};

// One circuit slot, by position: a suction row fills the first 35, a discharge row all 36.
struct DadosRec_qm138_press {
  int16_t valores[36]{};
};

// The curve slot is the same in every rack.
using DadosRec_qm138_cur = DadosRec_qm127_cur;

// One thermostat slot.
struct DadosRec_qm138_termostat {
  int16_t Setpoint{};
  int16_t Histerese{};
  int16_t ModOper{};
  int16_t AlrmTLo{};
  int16_t AlrmTHi{};
  int16_t AlrmTHist{};
};

// receitas_qm138: model code 61
struct DadosRec_qm138 {
  int16_t reservado1{};
  int16_t reservado2{};
  DadosRec_qm138_press circuitos[4]{};
  DadosRec_qm138_cur curvas[4]{};
  DadosRec_qm138_termostat termostatos[6]{};
  int16_t DigMode1{};
  int16_t DigDevices1{};
  int16_t DigContact1{};
  int16_t DigMode2{};
  int16_t DigContact2{};
  int16_t DigDevices2{};
  int16_t DigMode3{};
  int16_t DigContact3{};
  int16_t DigDevices3{};
  int16_t DigMode4{};
  int16_t DigContact4{};
  int16_t DigDevices4{};
  int16_t DigMode5{};
  int16_t DigContact5{};
  int16_t DigDevices5{};
  int16_t AlrmMode1{};
  int16_t AlrmDevices1{};
  int16_t AlrmCicTime1On{};
  int16_t AlrmCicTime1Off{};
  int16_t AlrmRevMode1{};
  int16_t AlrmMode2{};
  int16_t AlrmDevices2{};
  int16_t AlrmCicTime2On{};
  int16_t AlrmCicTime2Off{};
  int16_t AlrmRevMode2{};
  int16_t AlrmMode3{};
  int16_t AlrmDevices3{};
  int16_t AlrmCicTime3On{};
  int16_t AlrmCicTime3Off{};
  int16_t AlrmRevMode3{};
  int16_t AlrmMode4{};
  int16_t AlrmDevices4{};
  int16_t AlrmCicTime4On{};
  int16_t AlrmCicTime4Off{};
  int16_t AlrmRevMode4{};
  int16_t Pres1_Pressao_4mA{};
  int16_t Pres1_Pressao_20mA{};
  int16_t Pres1_Offset{};
  int16_t Pres2_Pressao_4mA{};
  int16_t Pres2_Pressao_20mA{};
  int16_t Pres2_Offset{};
  int16_t Pres3_Pressao_4mA{};
  int16_t Pres3_Pressao_20mA{};
  int16_t Pres3_Offset{};
  int16_t Pres4_Pressao_4mA{};
  int16_t Pres4_Pressao_20mA{};
  int16_t Pres4_Offset{};
  int16_t OffsetTemp1{};
  int16_t OffsetTemp2{};
  int16_t OffsetTemp3{};
  int16_t OffsetTemp4{};
  int16_t OffsetTemp5{};
  int16_t OffsetTemp6{};
  int16_t livre1[159]{};
  int32_t livre2{};
  int32_t modelo{};
  int32_t livre3{};
  uint8_t tipo{};
};
