// The content of the feedback popup: its send button logs the request and
// opens a mail draft to the publisher. The popup stays open.
#pragma once

#include "engine/object.h"

namespace marrowlark {

class General_LeaveFeedback : public engine::Behaviour<General_LeaveFeedback> {
 public:
  void OnClickSendFeedback();
};

}  // namespace marrowlark
