#include "platform/SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>

#include <unistd.h>

namespace platform {

namespace {

const QByteArray kRaise = QByteArrayLiteral("raise\n");
constexpr int kWaitMs = 2000;
// Two starts at the same moment take turns, so that exactly one listens.
constexpr int kLockWaitMs = 10000;

}  // namespace

SingleInstance::SingleInstance(const QString& program, const QString& folder, QObject* parent)
    : QObject(parent) {
  const QString where =
      folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) : folder;
  // The runtime folder is the user's own; the user id in the name keeps two
  // users apart where a shared folder stands in for it.
  if (!where.isEmpty())
    path_ = QDir(where).filePath(QStringLiteral("%1-%2.socket").arg(program).arg(getuid()));
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim() {
  if (path_.isEmpty() || server_) return true;
  QLockFile turn(path_ + QStringLiteral(".lock"));
  // Without the turn the start still runs: a second window beats no window.
  const bool locked = turn.tryLock(kLockWaitMs);
  if (askRunningToRaise()) return false;
  listen();
  if (locked) turn.unlock();
  return true;
}

bool SingleInstance::askRunningToRaise() const {
  QLocalSocket socket;
  socket.connectToServer(path_);
  if (!socket.waitForConnected(kWaitMs)) return false;
  socket.write(kRaise);
  const bool sent = socket.waitForBytesWritten(kWaitMs);
  socket.disconnectFromServer();
  return sent;
}

void SingleInstance::listen() {
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // Nobody answered: a socket file still there was left by a start that ended.
  QLocalServer::removeServer(path_);
  if (!server_->listen(path_)) {
    qWarning("Single start: cannot listen on %s: %s", qUtf8Printable(path_),
             qUtf8Printable(server_->errorString()));
    return;
  }
  connect(server_, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
}

void SingleInstance::acceptConnections() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    if (connections_ >= kMaxConnections) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    serve(socket);
  }
}

void SingleInstance::serve(QLocalSocket* socket) {
  ++connections_;
  connect(socket, &QObject::destroyed, this, [this] { --connections_; });
  const auto finish = [socket] {
    socket->abort();
    socket->deleteLater();
  };
  connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
  // The whole line within the limit: dripping it byte by byte does not keep
  // the connection.
  auto* silence = new QTimer(socket);
  silence->setSingleShot(true);
  connect(silence, &QTimer::timeout, socket, finish);
  silence->start(silenceMs_);
  // Qt stops reading from the connection once this much waits unread.
  socket->setReadBufferSize(kMaxLine);
  const auto read = [this, socket, finish] {
    if (socket->canReadLine()) {
      const bool raise = socket->readLine() == kRaise;
      finish();
      if (raise) emit raiseRequested();
    } else if (socket->bytesAvailable() >= kMaxLine) {
      finish();
    }
  };
  connect(socket, &QLocalSocket::readyRead, this, read);
  read();  // what arrived with the connection itself
}

}  // namespace platform
