// A start that finds the editor running but not answering: it ends, telling
// the user in the package's language, before any window exists.
#include <gtest/gtest.h>
#include <QLockFile>
#include <QTemporaryDir>

#include "platform/MessageSink.h"
#include "platform/SingleInstance.h"
#include "tests/support/PackageKey.h"
#include "tests/support/TempDir.h"
#include "windows/PartidaUnica.h"

namespace {

using Claim = platform::SingleInstance::Claim;

TEST(PartidaUnica, AStartTheRunningEditorDoesNotAnswerEndsWithTheMessageInThePackagesLanguage) {
  const struct {
    int lang;  // 0: no package key
    const char* text;
  } cases[] = {
      {0, "O Editor de Nexilo já está aberto, mas não respondeu. Feche-o ou tente novamente em alguns "
          "segundos."},
      {1, "O Editor de Nexilo já está aberto, mas não respondeu. Feche-o ou tente novamente em alguns "
          "segundos."},
      {2, "The Nexilo editor is already open but did not respond. Close it or try again in a few seconds."},
      {3, "El Editor de Nexilo ya está abierto, pero no respondió. Ciérrelo o inténtelo de nuevo en unos "
          "segundos."},
      {4, "L'éditeur Nexilo est déjà ouvert, mais il n'a pas répondu. Fermez-le ou réessayez dans quelques "
          "secondes."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lang);
    TempDir temp;
    if (c.lang != 0) {
      ASSERT_TRUE(WritePackageLanguage(temp, c.lang));
    }
    QTemporaryDir runtime;
    platform::SingleInstance start(QStringLiteral("NexiloEditor"), runtime.path());
    // The running editor holds its lock and is not listening (yet).
    QLockFile running(start.socketPath() + ".lock");
    ASSERT_TRUE(running.tryLock(0));
    start.setAskLimit(100);
    platform::ScopedRecordingSink sink;
    EXPECT_EQ(PartidaUnica(start), Claim::Refused);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, QString::fromUtf8(c.text));
    EXPECT_EQ(sink.messages[0].caption, "Editor de Nexilo");
    EXPECT_EQ(sink.messages[0].kind, platform::MessageKind::Warning);
  }
}

}  // namespace
