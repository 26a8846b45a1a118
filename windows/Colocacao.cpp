#include "windows/Colocacao.h"

#include <QWidget>

#include "frame/IniFile.h"

void LeColocacao(const IniFile& ini, const char* secao, QWidget& janela) {
  const int altura = ini.ReadInteger(secao, "Height");
  if (altura >= 0) janela.resize(janela.width(), altura);
  const int topo = ini.ReadInteger(secao, "Top");
  if (topo >= 0) janela.move(janela.x(), topo);
  const int esquerda = ini.ReadInteger(secao, "Left");
  if (esquerda >= 0) janela.move(esquerda, janela.y());
  const int largura = ini.ReadInteger(secao, "Width");
  if (largura >= 0) janela.resize(largura, janela.height());
}

void GravaColocacao(const IniFile& ini, const char* secao, const QWidget& janela) {
  ini.WriteInteger(secao, "Height", janela.height());
  ini.WriteInteger(secao, "Width", janela.width());
  ini.WriteInteger(secao, "Top", janela.y());
  ini.WriteInteger(secao, "Left", janela.x());
}
