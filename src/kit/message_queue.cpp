#include "kit/message_queue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <deque>

#include "kit/test_hook.h"

namespace kit {
namespace {

struct Queued {
  int type;
  gui_message message;
};

std::deque<Queued>& queue() {
  static std::deque<Queued> messages;
  return messages;
}

bool button_up_enabled = false;
bool pointer_move_enabled = false;
bool field_update_enabled = false;

int milliseconds_since_start() {
  static QElapsedTimer clock;
  if (!clock.isValid()) clock.start();
  return static_cast<int>(clock.elapsed());
}

bool take_queued(int& type, gui_message& message) {
  while (!queue().empty()) {
    const Queued next = queue().front();
    queue().pop_front();
    if (!message_type_enabled(next.type)) continue;  // not wanted now
    type = next.type;
    message = next.message;
    return true;
  }
  return false;
}

}  // namespace

bool message_type_enabled(int type) {
  switch (type) {
    case msg_button_up: return button_up_enabled;
    case msg_pointer_move: return pointer_move_enabled;
    case msg_field_update: return field_update_enabled;
    default: return type > 0;
  }
}

void wmessageenable(int type, int on) {
  switch (type) {
    case msg_button_up: button_up_enabled = on != 0; break;
    case msg_pointer_move: pointer_move_enabled = on != 0; break;
    case msg_field_update: field_update_enabled = on != 0; break;
    default: break;  // every other type always arrives
  }
}

void post_message(int type, const gui_message& message) {
  // Whether the type is wanted is decided when the message is taken: a release that Qt hands
  // over in the same batch as its press must still be there once the press has switched
  // releases on.
  Queued item{type, message};
  item.message.event_time = milliseconds_since_start();
  auto& messages = queue();
  if (type == msg_expose || type == msg_window_resized) {
    for (const Queued& waiting : messages)
      if (waiting.type == type) return;
  }
  if (type == msg_pointer_move && !messages.empty() && messages.back().type == msg_pointer_move) {
    messages.back() = item;
    return;
  }
  messages.push_back(item);
}

void clear_message_queue() {
  queue().clear();
  button_up_enabled = pointer_move_enabled = field_update_enabled = false;
}

void wmessage(int& type, gui_message& message) {
  for (;;) {
    if (take_queued(type, message)) return;
    if (test_hook::enabled()) {
      // A test's scripted action comes only once the program has settled, as a user's would.
      for (int round = 0; round < 3 && queue().empty(); ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
      if (take_queued(type, message)) return;
      using test_hook::detail::Scripted;
      const Scripted taken = test_hook::detail::take_scripted_message(type, message);
      if (taken == Scripted::none) test_hook::detail::script_ran_dry();
      if (taken == Scripted::message && message_type_enabled(type)) return;
      continue;  // a step posts its own messages; a switched-off type is dropped
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

}  // namespace kit
