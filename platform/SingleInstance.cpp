#include "platform/SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>

#include <unistd.h>

namespace platform {

namespace {

const QByteArray kRaise = QByteArrayLiteral("raise\n");
// The running start's answer: the request was heard.
const QByteArray kHeard = QByteArrayLiteral("heard\n");
// How long a start asks where no lock file can be made.
constexpr int kWaitMs = 2000;
// Between two requests of a start that was turned away.
constexpr int kPauseMs = 50;

// Lets events run for `ms`, so that a running start in this same thread is
// served meanwhile.
void Pause(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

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

// The socket goes first: closing it removes its file by name, which must not
// be the file of a start that took the lock after this one let it go.
SingleInstance::~SingleInstance() {
  delete server_;
}

SingleInstance::Claim SingleInstance::claim() {
  if (path_.isEmpty() || server_) return Claim::Runs;
  lock_ = std::make_unique<QLockFile>(path_ + QStringLiteral(".lock"));
  // The lock is held as long as this start runs; QLockFile takes over one
  // whose holder is gone.
  if (lock_->tryLock(0)) {
    listen();
    return Claim::Runs;
  }
  if (lock_->error() == QLockFile::LockFailedError) return askWhileLocked();
  // No lock file can be made here, so nothing proves a running start: a
  // second window beats no window.
  if (askRunningToRaise(kWaitMs)) return Claim::HandedOver;
  listen();
  return Claim::Runs;
}

// A running start holds the lock: it is asked again until it hears, lets the
// lock go, or the limit passes. Its socket is never taken: a few connections
// held open by anything else turn a request away, not the running start.
SingleInstance::Claim SingleInstance::askWhileLocked() {
  QElapsedTimer asking;
  asking.start();
  for (qint64 left = askMs_; left > 0; left = askMs_ - asking.elapsed()) {
    if (askRunningToRaise(static_cast<int>(left))) return Claim::HandedOver;
    if (lock_->tryLock(0)) {
      listen();
      return Claim::Runs;
    }
    Pause(kPauseMs);
  }
  qWarning("Single start: the running start holds %s.lock and did not answer within %d ms",
           qUtf8Printable(path_), askMs_);
  return Claim::Refused;
}

// True when the running start answered that it heard the request within `ms`.
// The wait runs events, so a running start in this same thread answers too.
bool SingleInstance::askRunningToRaise(int ms) const {
  QLocalSocket socket;
  QEventLoop loop;
  bool heard = false;
  const auto settle = [&] {
    if (socket.canReadLine()) heard = socket.readLine() == kHeard;
    if (heard || socket.state() == QLocalSocket::UnconnectedState) loop.quit();
  };
  connect(&socket, &QLocalSocket::connected, &loop, [&] { socket.write(kRaise); });
  connect(&socket, &QLocalSocket::readyRead, &loop, settle);
  connect(&socket, &QLocalSocket::stateChanged, &loop, settle);
  connect(&socket, &QLocalSocket::errorOccurred, &loop, [&] {
    settle();
    loop.quit();
  });
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  socket.connectToServer(path_);
  if (socket.state() != QLocalSocket::UnconnectedState) loop.exec();
  return heard;
}

void SingleInstance::listen() {
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // This start holds the lock, or none can be had: a socket file still there
  // was left by a start that ended.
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
      // The answer is a few bytes on a fresh connection: it goes out at once.
      if (raise) {
        socket->write(kHeard);
        socket->flush();
      }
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
