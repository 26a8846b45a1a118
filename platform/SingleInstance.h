#pragma once
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace platform {

// One running copy of a program per user. The first start listens on a local
// socket in the user's runtime folder; a later start finds it there, asks it
// to come forward and ends. A socket left behind by a start that ended without
// closing it is taken over.
//
// Anything the user runs can reach the socket, so the running start keeps
// little for it: a request is one short line, a connection is closed after its
// line or a second after it came, silent or not, and only a few are kept at
// once.
class SingleInstance : public QObject {
  Q_OBJECT
 public:
  // The longest line read, newline included; a longer one closes the connection.
  static constexpr int kMaxLine = 64;
  // Connections kept at once; a further one is closed as it arrives.
  static constexpr int kMaxConnections = 4;

  // `program` names the socket; `folder` is where it lives, the user's runtime
  // folder when empty.
  explicit SingleInstance(const QString& program, const QString& folder = {}, QObject* parent = nullptr);
  ~SingleInstance() override;

  // True when this start is the one that runs (it listens from now on, or no
  // runtime folder exists to share); false when a running start was found and
  // asked to come forward.
  bool claim();
  // The socket's full path; empty without a runtime folder.
  QString socketPath() const { return path_; }
  // How long a connection may take to send its line: one second, unless a
  // test scales it.
  void setSilenceLimit(int ms) { silenceMs_ = ms; }

 signals:
  // A later start asked this one to come forward.
  void raiseRequested();

 private:
  bool askRunningToRaise() const;
  void listen();
  void acceptConnections();
  void serve(QLocalSocket* socket);

  QString path_;
  QLocalServer* server_ = nullptr;
  int connections_ = 0;
  int silenceMs_ = 1000;
};

}  // namespace platform
