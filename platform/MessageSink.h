#pragma once
#include <QString>

#include <deque>
#include <vector>

namespace platform {

// Every message box of the programs goes through the current sink: the
// programs install one that shows a dialog, tests one that records.
enum class MessageKind { Warning, Error, Information, Confirmation };

enum MessageButton : unsigned {
  NoButton = 0,
  Ok = 1u << 0,
  Cancel = 1u << 1,
  Yes = 1u << 2,
  No = 1u << 3,
  Abort = 1u << 4,
  Retry = 1u << 5,
  Ignore = 1u << 6,
  All = 1u << 7,
  NoToAll = 1u << 8,
  YesToAll = 1u << 9,
  Help = 1u << 10,
  Close = 1u << 11,
};

struct Message {
  MessageKind kind = MessageKind::Information;
  QString caption;
  QString text;
  unsigned buttons = Ok;  // a set of MessageButton
  QString details;        // shown on request below the text; empty for none
};

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // Shows the message and answers the button that closed it.
  virtual MessageButton show(const Message& message) = 0;
};

// The current sink; with none installed, messages go to the standard error
// and are answered with the most cautious of their buttons.
MessageSink& messageSink();
// nullptr restores the standard-error sink.
void setMessageSink(MessageSink* sink);

// Shows one message through the current sink.
MessageButton showMessage(MessageKind kind, const QString& caption, const QString& text, unsigned buttons);
MessageButton showMessage(const Message& message);

// The most cautious button of a set: Cancel, No, Abort, Close, Ok, then the first.
MessageButton cautiousButton(unsigned buttons);

// Keeps every message and answers from a queue (the cautious button when it is empty).
class RecordingMessageSink : public MessageSink {
 public:
  MessageButton show(const Message& message) override;
  std::vector<Message> messages;
  std::deque<MessageButton> answers;
};

// Installs a recording sink for its lifetime and restores the previous one.
class ScopedRecordingSink : public RecordingMessageSink {
 public:
  ScopedRecordingSink();
  ~ScopedRecordingSink() override;
  ScopedRecordingSink(const ScopedRecordingSink&) = delete;
  ScopedRecordingSink& operator=(const ScopedRecordingSink&) = delete;

 private:
  MessageSink* previous_;
};

}  // namespace platform
