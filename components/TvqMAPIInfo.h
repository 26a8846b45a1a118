#pragma once
#include <QString>

// The mail profile settings of a mail.
class TvqMAPIInfo {
 public:
  QString ProfileName;
  QString Password;
};
