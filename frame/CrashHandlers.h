#pragma once
#include <QString>

#include "frame/CrashDialog.h"

// The crash reporter's own per-user key: the contact page's remembered values
// and the upload address.
inline constexpr const char* kChaveRelatorio = "Software\\Brivant\\CrashReport";

// The upload address from the reporter's key, only when it is an https:// one;
// otherwise the empty text and nothing is ever sent.
QString EnderecoEnvio();

// The hook run whenever an assistant is built: every page's buttons, headings
// and labels in the language, and the remembered contact when the remember box
// is ticked.
void TraduzAssistente(CrashAssistant* assistente);

// The action handler: a send is remembered; leaving the box after a send with
// the remember box ticked stores company, location and phone.
void TrataAcao(int acao, CrashDialog* caixa);

// Shows the exception box for a written report and carries out the user's
// choice: send (through the send assistant), continue, restart or close.
void MostraCaixaRelatorio(platform::CrashReport& report);

// Makes MostraCaixaRelatorio the reporter's presenter.
void InstalaCaixaRelatorio();

// Sends the report and the assistant's fields to `url` by an HTTPS upload;
// false (after showing the failure text) when it did not work.
bool EnviaRelatorio(const QString& url, const QString& textoRelatorio, CrashAssistant* assistente);
