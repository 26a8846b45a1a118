#pragma once
#include <QString>

#include <functional>

#include "device/TUArtInterface.h"
#include "platform/MessageSink.h"

// Switching a transport on and off, and its error events. Failures go to
// OnErrorMsg as keys when a handler is installed, otherwise to a plain box.
class TUArt : public TUArtInterface {
  Q_OBJECT
 public:
  using ErrorMsgEvent =
      std::function<void(QObject* sender, const QString& errorConst, platform::MessageKind)>;
  using QueryMsgEvent = std::function<void(QObject* sender, const QString& messageConst, bool& afirmativo)>;

  explicit TUArt(QObject* owner = nullptr) : TUArtInterface(owner) {}

  void SetActive(bool ativar) override;

  virtual bool IsReady(std::uint8_t limpa) = 0;
  virtual void Open() = 0;
  virtual bool PrepareIo(bool limpa) = 0;

  ErrorMsgEvent OnErrorMsg;
  QueryMsgEvent OnQueryMsg;  // never raised by the USB transport

 protected:
  // The key to the handler, or the text in a plain box.
  void ReportaErro(const QString& chave, const QString& texto);
};
