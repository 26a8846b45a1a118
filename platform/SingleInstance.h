#pragma once
#include <QObject>
#include <QString>

class QLocalServer;

namespace platform {

// One running copy of a program per user. The first start listens on a local
// socket in the user's runtime folder; a later start finds it there, asks it
// to come forward and ends. A socket left behind by a start that ended without
// closing it is taken over.
class SingleInstance : public QObject {
  Q_OBJECT
 public:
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

 signals:
  // A later start asked this one to come forward.
  void raiseRequested();

 private:
  bool askRunningToRaise() const;
  void listen();
  void acceptConnections();

  QString path_;
  QLocalServer* server_ = nullptr;
};

}  // namespace platform
