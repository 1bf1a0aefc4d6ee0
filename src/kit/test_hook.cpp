/*
 * Holds the test hook's scripts and records in one process-wide Hook. The public calls queue
 * messages and answers; the detail calls, made by the kit's rooms, take the front of a queue in
 * the order it was filled and record what was shown, falling back to a default when that queue is
 * empty. The answer calls for message boxes, choosers and modal dialogs return false while the
 * hook is off, and then record nothing.
 */
#include "kit/test_hook.h"

#include <cstdio>
#include <cstdlib>
#include <deque>

namespace kit::test_hook {
namespace {

// When step is set it runs in place of a message, and type and message are not used.
struct ScriptedMessage {
  int type;
  gui_message message;
  std::function<void()> step;
};

struct ColourAnswer {
  bool cancelled;
  rgb_colour colour;
};

struct FileAnswer {
  bool cancelled;
  std::vector<std::string> paths;
};

// The deques are consumed from the front; boxes, files, dialogs and colours_shown grow with every
// modal window asked about while the hook is on.
struct Hook {
  bool on = false;
  std::deque<ScriptedMessage> messages;
  std::deque<int> box_answers;
  std::vector<MessageBoxShown> boxes;
  std::deque<FileAnswer> file_answers;
  std::vector<FileChooserShown> files;
  std::deque<ColourAnswer> colour_answers;
  int colours_shown = 0;
  std::deque<int> dialog_answers;
  std::vector<int> dialogs;
};

Hook& hook() {
  static Hook state;
  return state;
}

}  // namespace

void enable(bool on) {
  // Replacing the whole Hook drops every script and record, so enable(false) forgets them too.
  hook() = Hook{};
  hook().on = on;
}

bool enabled() { return hook().on; }

void queue_message(int type, const gui_message& message) {
  hook().messages.push_back({type, message, {}});
}

void queue_menu(int command_id) {
  gui_message message;
  // A menu command's id travels in detail1, while a field update's id goes in detail2.
  message.detail1 = command_id;
  queue_message(msg_menu_item, message);
}

void queue_dialog_button(int button_id) {
  gui_message message;
  message.detail1 = button_id;
  queue_message(msg_dialog_button, message);
}

void queue_field_update(int field_id) {
  gui_message message;
  message.detail2 = field_id;
  queue_message(msg_field_update, message);
}

void queue_window_close() { queue_message(msg_window_close, gui_message{}); }

void queue_step(std::function<void()> step) {
  hook().messages.push_back({0, gui_message{}, std::move(step)});
}

int scripted_messages_left() { return static_cast<int>(hook().messages.size()); }

void answer_message_box(int button) { hook().box_answers.push_back(button); }
const std::vector<MessageBoxShown>& message_boxes() { return hook().boxes; }

void answer_file_chooser(const std::vector<std::string>& paths) {
  hook().file_answers.push_back({false, paths});
}
void cancel_file_chooser() { hook().file_answers.push_back({true, {}}); }
const std::vector<FileChooserShown>& file_choosers() { return hook().files; }

void answer_colour_chooser(rgb_colour colour) { hook().colour_answers.push_back({false, colour}); }
void cancel_colour_chooser() { hook().colour_answers.push_back({true, 0}); }
int colour_choosers_shown() { return hook().colours_shown; }

void answer_modal_dialog(int button_id) { hook().dialog_answers.push_back(button_id); }
const std::vector<int>& modal_dialogs() { return hook().dialogs; }

namespace detail {

Scripted take_scripted_message(int& type, gui_message& message) {
  auto& messages = hook().messages;
  if (messages.empty()) return Scripted::none;
  // The front is copied and popped before the step runs, so a step may queue further messages
  // without touching the entry being used.
  ScriptedMessage next = messages.front();
  messages.pop_front();
  if (next.step) {
    next.step();
    return Scripted::step_taken;
  }
  type = next.type;
  message = next.message;
  return Scripted::message;
}

void script_ran_dry() {
  std::fprintf(stderr,
               "test hook: the program waits for a message but the test scripted no more\n");
  // Aborting stops a run that would otherwise wait forever for a user.
  std::abort();
}

bool answer_message_box(const MessageBoxShown& shown, int& button) {
  if (!hook().on) return false;
  hook().boxes.push_back(shown);
  auto& answers = hook().box_answers;
  if (answers.empty()) {
    // With no answer queued: three buttons with default 2 give 2, and anything else gives 1 (two
    // buttons with default 2 still give 1).
    button = shown.buttons == 3 && shown.default_button == 2 ? 2 : 1;
  } else {
    button = answers.front();
    answers.pop_front();
  }
  return true;
}

bool answer_file_chooser(const FileChooserShown& shown, bool& cancelled,
                         std::vector<std::string>& paths) {
  if (!hook().on) return false;
  hook().files.push_back(shown);
  auto& answers = hook().file_answers;
  if (answers.empty()) {
    // An unscripted file chooser counts as cancelled and leaves paths as they were.
    cancelled = true;
    return true;
  }
  cancelled = answers.front().cancelled;
  paths = answers.front().paths;
  answers.pop_front();
  return true;
}

bool answer_colour_chooser(bool& cancelled, rgb_colour& colour) {
  if (!hook().on) return false;
  // Counted even when no answer is queued and the chooser is cancelled.
  ++hook().colours_shown;
  auto& answers = hook().colour_answers;
  if (answers.empty()) {
    cancelled = true;
    return true;
  }
  cancelled = answers.front().cancelled;
  colour = answers.front().colour;
  answers.pop_front();
  return true;
}

bool answer_modal_dialog(int dialog_id, int default_button, int& button) {
  if (!hook().on) return false;
  hook().dialogs.push_back(dialog_id);
  auto& answers = hook().dialog_answers;
  if (answers.empty()) {
    // With no answer queued, the dialog closes with the button the kit passed as its default.
    button = default_button;
  } else {
    button = answers.front();
    answers.pop_front();
  }
  return true;
}

}  // namespace detail
}  // namespace kit::test_hook
