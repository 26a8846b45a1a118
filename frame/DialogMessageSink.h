#pragma once
#include "platform/MessageSink.h"

// Shows messages in a modal message box whose button captions come from the
// skin's caption set of the global data module.
class DialogMessageSink : public platform::MessageSink {
 public:
  platform::MessageButton show(const platform::Message& message) override;
};
