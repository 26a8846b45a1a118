#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "components/TvqMAPIInfo.h"
#include "components/TvqSMTPInfo.h"

// A step of a send, handed to OnStep. Sending is not part of this system, so
// a step carries nothing yet.
struct TvqStep {};

enum TvqSmtpPriority {
  smtpPriorityNone,
  smtpPriorityHighest,
  smtpPriorityHigh,
  smtpPriorityNormal,
  smtpPriorityLow,
  smtpPriorityLowest
};

// Everything needed to send one mail: sender, recipients, subject, body,
// attachments (one file per line), priority, the SMTP and the mail profile
// settings, and the events of a send. It holds the settings only: nothing
// here sends. The setters copy the given content; the component keeps its
// own objects, which callers may also edit in place.
class TvqSendMail : public QObject {
  Q_OBJECT

 public:
  using StepEvent = std::function<void(TvqSendMail* sender, const TvqStep& step)>;
  using ErrorEvent = std::function<void(TvqSendMail* sender, int errorCode, const QString& errorText)>;
  using LogEvent = std::function<void(TvqSendMail* sender, const QString& statusText)>;
  using FinishedEvent = std::function<void(TvqSendMail* sender)>;

  explicit TvqSendMail(QObject* owner = nullptr);

  TvqSMTPInfo& SMTPInfo() { return smtpInfo_; }
  void setSMTPInfo(const TvqSMTPInfo& value) { smtpInfo_ = value; }
  TvqMAPIInfo& MAPIInfo() { return mapiInfo_; }
  void setMAPIInfo(const TvqMAPIInfo& value) { mapiInfo_ = value; }

  QString Subject() const { return subject_; }
  void setSubject(const QString& value) { subject_ = value; }
  QString From() const { return from_; }
  void setFrom(const QString& value) { from_ = value; }
  TvqSmtpPriority Priority() const { return priority_; }
  void setPriority(TvqSmtpPriority value) { priority_ = value; }

  QStringList& Body() { return body_; }
  void setBody(const QStringList& value) { body_ = value; }
  QStringList& Attachments() { return attachments_; }
  void setAttachments(const QStringList& value) { attachments_ = value; }
  QStringList& To() { return to_; }
  void setTo(const QStringList& value) { to_ = value; }
  QStringList& CC() { return cc_; }
  void setCC(const QStringList& value) { cc_ = value; }
  QStringList& BCC() { return bcc_; }
  void setBCC(const QStringList& value) { bcc_ = value; }

  StepEvent OnStep;
  ErrorEvent OnError;
  LogEvent OnLogMessage;
  FinishedEvent OnSendFinished;

  // Each calls its event when one is assigned.
  virtual void DoLogMessage(const QString& text);
  virtual void DoStep(const TvqStep& step);

 private:
  TvqSMTPInfo smtpInfo_;
  TvqMAPIInfo mapiInfo_;
  QString subject_;
  QStringList body_;
  QStringList attachments_;
  QString from_;
  QStringList to_;
  QStringList cc_;
  QStringList bcc_;
  TvqSmtpPriority priority_ = smtpPriorityNone;
};

// The lines joined by the separator and a blank ("a, b"); one line alone,
// nothing for no line.
QString ListToString(const QStringList& list, QChar separator);
// Splits a line of addresses at "," and ";" outside double quotes (a quote
// after a backslash does not count), trims each piece and adds those that are
// not empty to the list, quotes kept; the list is not cleared. Answers the
// number of lines added.
int StringToList(const QString& text, QStringList& list);
