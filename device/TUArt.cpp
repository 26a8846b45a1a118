#include "device/TUArt.h"

#include <QGuiApplication>

void TUArt::SetActive(bool ativar) {
  if (ativar == ativo) return;
  Close();
  if (ativar) Open();
  ativo = handle != 0 && handle != -1;
}

void TUArt::ReportaErro(const QString& chave, const QString& texto) {
  if (OnErrorMsg) {
    OnErrorMsg(this, chave, platform::MessageKind::Error);
    return;
  }
  platform::showMessage(platform::MessageKind::Information, QGuiApplication::applicationDisplayName(), texto,
                        platform::Ok);
}
