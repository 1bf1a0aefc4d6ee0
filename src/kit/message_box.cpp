#include "kit/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

#include "kit/room_reset.h"
#include "kit/test_hook.h"
#include "kit/text.h"

namespace kit {
namespace {

int last_exit_button = 0;

QMessageBox::Icon qt_icon(int icon) {
  switch (icon) {
    case mb_icon_question: return QMessageBox::Question;
    case mb_icon_warning: return QMessageBox::Warning;
    case mb_icon_information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

}  // namespace

void set_exit_button(int button) { last_exit_button = button; }

int winfodialog(int item) { return item == exit_button ? last_exit_button : 0; }

void wmessagebox(int buttons, int icon, int default_button, const std::string& text,
                 const std::string& title) {
  const bool yes_no = buttons == mb_yes_no;
  test_hook::MessageBoxShown shown{buttons, icon, default_button, trimmed_blanks_and_nuls(text), trimmed_blanks_and_nuls(title)};
  int answer = 0;
  if (test_hook::detail::answer_message_box(shown, answer)) {
    set_exit_button(answer);
    return;
  }

  // Without a QApplication (a command-line tool such as tarvenel-read) there is no screen to
  // show a box on: the message goes to standard error, "title: text", and the box counts as
  // closed with its default button.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    std::fprintf(stderr, "%s: %s\n", shown.title.c_str(), shown.text.c_str());
    set_exit_button(yes_no && default_button == 2 ? 2 : 1);
    return;
  }

  QMessageBox box(qt_icon(icon), to_qt(trimmed_blanks_and_nuls(title)), to_qt(trimmed_blanks_and_nuls(text)), QMessageBox::NoButton,
                  QApplication::activeWindow());
  QPushButton* first = nullptr;
  QPushButton* second = nullptr;
  if (yes_no) {
    first = box.addButton(QMessageBox::Yes);
    second = box.addButton(QMessageBox::No);
    box.setEscapeButton(second);
  } else {
    first = box.addButton(QMessageBox::Ok);
    box.setEscapeButton(first);
  }
  box.setDefaultButton(default_button == 2 && second ? second : first);
  box.exec();
  set_exit_button(box.clickedButton() == second && second ? 2 : 1);
}

void detail::reset_message_box() { last_exit_button = 0; }

}  // namespace kit
