/*
 * Mounts a size-limited tmpfs in a mount namespace of its own and uses up its room by growing a
 * single file, which is removed to give the room back.
 */
#include "tests/support/DiscoPequeno.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

DiscoPequeno::DiscoPequeno(const QString& pasta, int kib) : pasta_(pasta) {
  QDir().mkpath(pasta);
  // Runs once, at the first disk. Private propagation keeps the later mounts out of the namespace
  // left behind.
  static const bool separado =
      unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  const QByteArray opcoes = "size=" + QByteArray::number(kib) + "k";
  montado_ = separado && mount("nexilo", QFile::encodeName(pasta).constData(), "tmpfs", 0, opcoes.constData()) == 0;
}

DiscoPequeno::~DiscoPequeno() {
  if (montado_) umount2(QFile::encodeName(pasta_).constData(), MNT_DETACH);
}

void DiscoPequeno::Enche() const {
  DeixaLivres(0);
}

void DiscoPequeno::DeixaLivres(qint64 bytes) const {
  QFile lastro(pasta_ + QStringLiteral("/lastro"));
  ASSERT_TRUE(lastro.open(QIODevice::Append));
  const QByteArray bloco(4096, 'x');
  // A block goes in only if `bytes` stay free after it: from 12288 free with 5000 asked, one is
  // written and 8192 stay. The flush brings a full disk to light at once.
  while (Livres() - bloco.size() >= bytes && lastro.write(bloco) == bloco.size() && lastro.flush()) {
  }
  if (bytes == 0) {
    while (lastro.write(bloco) == bloco.size() && lastro.flush()) {
    }
  }
}

qint64 DiscoPequeno::Livres() const {
  struct statvfs sistema {};
  if (statvfs(QFile::encodeName(pasta_).constData(), &sistema) != 0) return 0;
  return static_cast<qint64>(sistema.f_bavail) * static_cast<qint64>(sistema.f_frsize);
}

void DiscoPequeno::Esvazia() const {
  QFile::remove(pasta_ + QStringLiteral("/lastro"));
}
