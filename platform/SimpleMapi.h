#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>

// One mail client the system knows: its shown name, the program that runs
// it, the name it is registered under and whether that program is there.
struct TJclMapiClient {
  QString ClientName;
  QString ClientPath;
  QString RegKeyName;
  bool Valid = false;
};

// A client index outside the list.
class EJclMapiError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

// The system's list of mail clients. Here there is no simple-MAPI registry:
// the clients are the desktop entries that handle "mailto:" links, found in
// the application folders of the XDG data folders (the user's first), each
// entry name once, in name order.
class TJclSimpleMapi {
 public:
  TJclSimpleMapi();
  explicit TJclSimpleMapi(QList<TJclMapiClient> clients) : clients_(std::move(clients)) {}

  int ClientCount() const { return int(clients_.size()); }
  // Raises EJclMapiError for an index outside 0 to ClientCount() - 1.
  const TJclMapiClient& Client(int index) const;

 private:
  QList<TJclMapiClient> clients_;
};

namespace platform {

// The mail clients among the desktop entries below the given application
// folders, earlier folders first.
QList<TJclMapiClient> mailClientsIn(const QStringList& applicationFolders);

}  // namespace platform
