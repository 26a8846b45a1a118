/*
 * Tests a mail component as a holder of settings, address lists and callbacks, together with the
 * helpers that convert address lists and pick a mail client. No message is sent: values go in
 * through setters and come back through getters, and the Do methods are called directly to see
 * which callbacks they reach. The list helpers work in opposite directions, one joining lines into
 * a string and the other splitting it again with respect for quotes.
 */
#include "components/TvqSendMail.h"

#include <gtest/gtest.h>

#include "components/GetClient.h"

TEST(SendMail, NewComponentHoldsEmptySettingsAndPort25) {
  // A bare settings struct has port 0, so the 25 expected below is put there by the component
  // itself.
  EXPECT_EQ(TvqSMTPInfo().Port, 0);
  TvqSendMail mail;
  const TvqSMTPInfo& smtp = mail.SMTPInfo();
  EXPECT_EQ(smtp.Port, 25);
  EXPECT_TRUE(smtp.Host.isEmpty() && smtp.Username.isEmpty() && smtp.Password.isEmpty());
  EXPECT_FALSE(smtp.NeedLogin || smtp.UseTLS);
  EXPECT_TRUE(mail.MAPIInfo().ProfileName.isEmpty() && mail.MAPIInfo().Password.isEmpty());
  EXPECT_TRUE(mail.Subject().isEmpty() && mail.From().isEmpty());
  // Taking the addresses works because these getters return references to the component's own
  // lists, not copies.
  for (QStringList* list : {&mail.Body(), &mail.Attachments(), &mail.To(), &mail.CC(), &mail.BCC()}) {
    EXPECT_TRUE(list->isEmpty());
  }
  EXPECT_EQ(mail.Priority(), smtpPriorityNone);
  EXPECT_FALSE(mail.OnStep || mail.OnError || mail.OnLogMessage || mail.OnSendFinished);
}

TEST(SendMail, SettersCopyTheGivenContent) {
  TvqSendMail mail;
  TvqSMTPInfo smtp{"smtp.example.org", 587, "tech", "secret", true, true};
  mail.setSMTPInfo(smtp);
  // Changing the source after the call shows that the component holds its own copy. The list of
  // recipients gets the same check below.
  smtp.Host = "changed later";
  EXPECT_EQ(mail.SMTPInfo().Host, "smtp.example.org");
  EXPECT_EQ(mail.SMTPInfo().Port, 587);
  EXPECT_TRUE(mail.SMTPInfo().UseTLS);
  mail.setMAPIInfo({"Outlook", "pw"});
  EXPECT_EQ(mail.MAPIInfo().ProfileName, "Outlook");
  QStringList to{"a@example.org"};
  mail.setTo(to);
  to << "b@example.org";
  EXPECT_EQ(mail.To(), QStringList({"a@example.org"}));
  mail.To() << "c@example.org";  // the component's own list is edited in place
  EXPECT_EQ(mail.To().size(), 2);
  mail.setBody({"line 1", "line 2"});
  mail.setAttachments({"/tmp/a.rec"});
  mail.setCC({"cc@example.org"});
  mail.setBCC({"bcc@example.org"});
  mail.setPriority(smtpPriorityLowest);
  mail.setSubject("Receitas");
  mail.setFrom("me@example.org");
  EXPECT_EQ(mail.Body().size(), 2);
  EXPECT_EQ(mail.Attachments(), QStringList({"/tmp/a.rec"}));
  EXPECT_EQ(mail.CC(), QStringList({"cc@example.org"}));
  EXPECT_EQ(mail.BCC(), QStringList({"bcc@example.org"}));
  EXPECT_EQ(mail.Priority(), smtpPriorityLowest);
  EXPECT_EQ(mail.Subject(), "Receitas");
  EXPECT_EQ(mail.From(), "me@example.org");
}

TEST(SendMail, LogAndStepReachTheirEventsWhenAssigned) {
  TvqSendMail mail;
  // With no handler assigned both calls must simply return. This message is not kept for later
  // either, since the log below holds just "connected".
  mail.DoLogMessage("nobody listens");
  mail.DoStep({});
  QStringList log;
  int steps = 0;
  mail.OnLogMessage = [&](TvqSendMail* sender, const QString& text) {
    EXPECT_EQ(sender, &mail);
    log << text;
  };
  mail.OnStep = [&](TvqSendMail* sender, const TvqStep&) {
    EXPECT_EQ(sender, &mail);
    ++steps;
  };
  mail.DoLogMessage("connected");
  mail.DoStep({});
  EXPECT_EQ(log, QStringList({"connected"}));
  EXPECT_EQ(steps, 1);
}

// The separator goes between items and never after the last one. An empty item still takes its
// place, so {"", "x"} gives ", x".
TEST(MailLists, ListToStringJoinsWithSeparatorAndBlank) {
  EXPECT_EQ(ListToString({"a", "b"}, ','), "a, b");
  EXPECT_EQ(ListToString({"a", "b", "c"}, ';'), "a; b; c");
  EXPECT_EQ(ListToString({"only"}, ','), "only");
  EXPECT_EQ(ListToString({}, ','), "");
  EXPECT_EQ(ListToString({"", "x"}, ','), ", x");
}

// Both ',' and ';' split the text, pieces are trimmed and empty ones are dropped, so "a, ;b,"
// gives "a" and "b". A separator inside double quotes belongs to the piece, and a quote that is
// never closed protects everything up to the end.
TEST(MailLists, StringToListSplitsOutsideQuotes) {
  struct Case {
    const char* text;
    QStringList lines;
  };
  const Case cases[] = {
      {R"(a@x.org, "Silva, Ana" <ana@x.org>, b@x.org)",
       {"a@x.org", R"("Silva, Ana" <ana@x.org>)", "b@x.org"}},
      {"a;b,c", {"a", "b", "c"}},
      {"a,,b", {"a", "b"}},
      {"a, ;b,", {"a", "b"}},
      {",a", {"a"}},
      {"", {}},
      {"   ", {}},
      {" \t a \t ", {"a"}},
      {R"(a\"b,c)", {R"(a\"b)", "c"}},        // an escaped quote opens nothing
      {R"("x\",y",z)", {R"("x\",y")", "z"}},  // nor does it close
      {R"("open, never closed)", {R"("open, never closed)"}},
      {R"(a"b;c"d;e)", {R"(a"b;c"d)", "e"}},
      {"x", {"x"}},
      {",", {}},
      {"a,b;", {"a", "b"}},
  };
  for (const Case& c : cases) {
    // The list starts with one entry because StringToList appends to it. The return value counts
    // just the added pieces: "a;b,c" returns 3 while the list then holds 4.
    QStringList list{"kept"};
    EXPECT_EQ(StringToList(QString::fromUtf8(c.text), list), c.lines.size()) << c.text;
    EXPECT_EQ(list, QStringList{"kept"} + c.lines) << c.text;
  }
}

// The round trip works because splitting trims the blank that joining adds. It holds for lines
// that are not empty and have no separator outside quotes: {"", "x"} would come back as "x" alone.
TEST(MailLists, JoinedLinesSplitBackTheSame) {
  const QStringList lines{"ana@x.org", "Bruno <b@x.org>", "c"};
  QStringList back;
  EXPECT_EQ(StringToList(ListToString(lines, ','), back), 3);
  EXPECT_EQ(back, lines);
}

TEST(MapiClient, GetClientCopiesTheEntryOfTheIndex) {
  const TJclSimpleMapi mapi({{"Mail One", "/usr/bin/one", "one", true}, {"Mail Two", "two", "two", false}});
  // The target is filled with other values first, so a field that GetClient failed to copy would
  // show. Indexes start at 0, and 1 therefore selects "Mail Two".
  TJclMapiClient client{"before", "before", "before", true};
  GetClient(mapi, client, 1);
  EXPECT_EQ(client.ClientName, "Mail Two");
  EXPECT_EQ(client.ClientPath, "two");
  EXPECT_EQ(client.RegKeyName, "two");
  EXPECT_FALSE(client.Valid);
  // These are the nearest indexes outside a list of two. The call must throw before it writes
  // anything, so the client keeps the entry copied earlier.
  for (int bad : {-1, 2}) {
    EXPECT_THROW(GetClient(mapi, client, bad), EJclMapiError);
    EXPECT_EQ(client.ClientName, "Mail Two");
  }
  EXPECT_THROW(GetClient(TJclSimpleMapi(QList<TJclMapiClient>{}), client, 0), EJclMapiError);
}
