/*
 * Routes message boxes to one replaceable sink, held in an atomic pointer that is never null. Both
 * showMessage forms end in the current sink's show, whose return value is the answer. Sinks are
 * not owned, so an installed one must be replaced before it is destroyed.
 */
#include "platform/MessageSink.h"

#include <atomic>
#include <cstdio>

namespace platform {
namespace {

class StderrSink : public MessageSink {
 public:
  MessageButton show(const Message& message) override {
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(message.caption), qUtf8Printable(message.text));
    return cautiousButton(message.buttons);
  }
};

StderrSink stderrSink;
std::atomic<MessageSink*> current{&stderrSink};

}  // namespace

MessageSink& messageSink() {
  return *current.load();
}

void setMessageSink(MessageSink* sink) {
  current.store(sink ? sink : &stderrSink);
}

MessageButton showMessage(MessageKind kind, const QString& caption, const QString& text, unsigned buttons) {
  return showMessage(Message{kind, caption, text, buttons, QString()});
}

MessageButton showMessage(const Message& message) {
  return messageSink().show(message);
}

// Yes, No and Cancel together give Cancel. Yes with All holds none of the preferred buttons, so
// the lowest set bit wins: Yes. An empty set gives NoButton.
MessageButton cautiousButton(unsigned buttons) {
  for (MessageButton b : {Cancel, No, Abort, Close, Ok}) {
    if (buttons & b) return b;
  }
  // Shifting the top bit out gives 0; the test for it ends the loop when the highest bit is in
  // use.
  for (unsigned bit = 1; bit != 0 && bit <= buttons; bit <<= 1) {
    if (buttons & bit) return static_cast<MessageButton>(bit);
  }
  return NoButton;
}

MessageButton RecordingMessageSink::show(const Message& message) {
  messages.push_back(message);
  if (answers.empty()) return cautiousButton(message.buttons);
  // A queued answer is returned as it is, without checking that the message offers that button.
  const MessageButton answer = answers.front();
  answers.pop_front();
  return answer;
}

// The previous sink is read before this one is installed. Nested scopes must end in reverse order,
// or a sink already destroyed could be put back.
ScopedRecordingSink::ScopedRecordingSink() : previous_(&messageSink()) {
  setMessageSink(this);
}

ScopedRecordingSink::~ScopedRecordingSink() {
  setMessageSink(previous_);
}

}  // namespace platform
