#pragma once
#include <QString>
#include <cstdint>

// The SMTP server settings of a mail; the mail component sets Port to 25.
class TvqSMTPInfo {
 public:
  QString Host;
  std::uint16_t Port = 0;
  QString Username;
  QString Password;
  bool NeedLogin = false;
  bool UseTLS = false;
};
