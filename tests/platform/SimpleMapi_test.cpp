/*
 * Checks how mail programs are found from `.desktop` entries and offered through `TJclSimpleMapi`.
 * The first test hands a list of folders to `platform::mailClientsIn` and its result to the class;
 * the second lets the class find the folders from the environment.
 */
#include "platform/SimpleMapi.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "tests/support/TempDir.h"

namespace {

void writeEntry(const QString& folder, const QString& name, const QByteArray& text) {
  QDir().mkpath(folder);
  QFile file(QDir(folder).filePath(name));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

}  // namespace

TEST(SimpleMapi, MailClientsAreTheEntriesThatHandleMailtoLinks) {
  TempDir dir;
  const QString user = dir.file("user"), system = dir.file("system");
  const QByteArray sh = QFile::exists("/bin/sh") ? "/bin/sh" : "sh";
  writeEntry(user, "zmail.desktop",
             "[Desktop Entry]\nName=Z Mail\nExec=" + sh +
                 " -c true %u\nMimeType=text/plain;x-scheme-handler/mailto;\n");
  // The user folder is listed first, so this entry hides the system entry of the same file name,
  // although that one handles mailto links.
  writeEntry(user, "hidden.desktop", "[Desktop Entry]\nName=Hidden\nExec=x\nHidden=true\n");
  writeEntry(system, "hidden.desktop",
             "[Desktop Entry]\nName=Gone\nExec=x\nMimeType=x-scheme-handler/mailto;\n");
  // The plain `Name` counts, not the translated one or that of the action group. The quotes around
  // the program are dropped, and a program that is not found leaves the client listed with `Valid`
  // false.
  writeEntry(system, "amail.desktop",
             "[Desktop Entry]\nName=A Mail\nName[pt]=Correio\nExec=\"no-such-mail-program\" %u\n"
             "MimeType=x-scheme-handler/mailto\n[Desktop Action New]\nName=New\n");
  writeEntry(system, "zmail.desktop", "[Desktop Entry]\nName=Shadowed\nMimeType=x-scheme-handler/mailto;\n");
  writeEntry(system, "viewer.desktop", "[Desktop Entry]\nName=Viewer\nExec=sh\nMimeType=image/png;\n");

  const QList<TJclMapiClient> clients = platform::mailClientsIn({user, system, dir.file("missing")});
  ASSERT_EQ(clients.size(), 2);
  EXPECT_EQ(clients[0].ClientName, "A Mail");
  EXPECT_EQ(clients[0].ClientPath, "no-such-mail-program");
  EXPECT_EQ(clients[0].RegKeyName, "amail");
  EXPECT_FALSE(clients[0].Valid);
  EXPECT_EQ(clients[1].ClientName, "Z Mail");
  EXPECT_EQ(clients[1].ClientPath, QString::fromLatin1(sh));
  EXPECT_EQ(clients[1].RegKeyName, "zmail");
  EXPECT_TRUE(clients[1].Valid);

  const TJclSimpleMapi mapi(clients);
  EXPECT_EQ(mapi.ClientCount(), 2);
  EXPECT_EQ(mapi.Client(1).RegKeyName, "zmail");
  // With two clients the valid indexes are 0 and 1.
  EXPECT_THROW(mapi.Client(2), EJclMapiError);
  EXPECT_THROW(mapi.Client(-1), EJclMapiError);
}

TEST(SimpleMapi, SystemListComesFromTheDataFolders) {
  TempDir dir;  // the XDG data home is the temporary folder while it lives
  const QByteArray oldDirs = qgetenv("XDG_DATA_DIRS");
  // Points to a folder never made here, which keeps the machine's own mail programs out of the
  // count.
  qputenv("XDG_DATA_DIRS", QFile::encodeName(dir.file("none")));
  writeEntry(dir.file("data/applications"), "mymail.desktop",
             "[Desktop Entry]\nName=My Mail\nExec=sh\nMimeType=x-scheme-handler/mailto;\n");
  const TJclSimpleMapi mapi;
  // Restored before the `ASSERT_EQ`, which would leave the test early on failure.
  qputenv("XDG_DATA_DIRS", oldDirs);
  ASSERT_EQ(mapi.ClientCount(), 1);
  EXPECT_EQ(mapi.Client(0).ClientName, "My Mail");
}
