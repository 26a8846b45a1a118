#pragma once
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

namespace platform {

// One running copy of a program per user. The first start holds a lock file
// and listens on a local socket in the user's runtime folder; a later start
// finds the lock held, asks the running one to come forward and ends. Only the
// holder of the lock listens, so a socket left behind by a start that ended is
// taken over and a running start's socket never is.
//
// Anything the user runs can reach the socket, so the running start keeps
// little for it: a request is one short line, a connection is closed after its
// line or a second after it came, silent or not, and only a few are kept at
// once. A later start that is turned away keeps asking for a while.
class SingleInstance : public QObject {
  Q_OBJECT
 public:
  // The longest line read, newline included; a longer one closes the connection.
  static constexpr int kMaxLine = 64;
  // Connections kept at once; a further one is closed as it arrives.
  static constexpr int kMaxConnections = 4;

  enum class Claim {
    Runs,        // this start runs: it listens from now on, or no runtime folder exists to share
    HandedOver,  // a running start heard the request to come forward
    Refused,     // a running start holds the lock but did not answer in time
  };

  // `program` names the socket; `folder` is where it lives, the user's runtime
  // folder when empty.
  explicit SingleInstance(const QString& program, const QString& folder = {}, QObject* parent = nullptr);
  ~SingleInstance() override;

  Claim claim();
  // The socket's full path; empty without a runtime folder.
  QString socketPath() const { return path_; }
  // How long a connection may take to send its line: one second, unless a
  // test scales it.
  void setSilenceLimit(int ms) { silenceMs_ = ms; }
  // How long a later start keeps asking a running one that does not answer.
  void setAskLimit(int ms) { askMs_ = ms; }

 signals:
  // A later start asked this one to come forward.
  void raiseRequested();

 private:
  Claim askWhileLocked();
  bool askRunningToRaise(int ms) const;
  void listen();
  void acceptConnections();
  void serve(QLocalSocket* socket);

  QString path_;
  std::unique_ptr<QLockFile> lock_;
  QLocalServer* server_ = nullptr;
  int connections_ = 0;
  int silenceMs_ = 1000;
  int askMs_ = 5000;
};

}  // namespace platform
