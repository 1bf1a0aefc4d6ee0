#include "kit/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTextBoundaryFinder>

#include <cstdio>

#include "kit/room_reset.h"
#include "kit/test_hook.h"
#include "kit/text.h"

namespace kit {
namespace {

int last_exit_button = 0;

// Break opportunities (zero-width spaces) between the characters of a word longer than any box
// line holds, a long file name say: Qt wraps a box's text only at word boundaries and would
// cut such a word off at the box's edge. Shorter words still wrap whole.
constexpr int longest_unbroken_word = 40;
constexpr QChar zero_width_space(0x200B);

QString with_long_words_breakable(const QString& text) {
  QString out;
  qsizetype at = 0;
  while (at < text.size()) {
    const bool blank = text.at(at).isSpace();
    qsizetype end = at;
    while (end < text.size() && text.at(end).isSpace() == blank) ++end;
    const QString part = text.sliced(at, end - at);
    if (blank || part.size() <= longest_unbroken_word) {
      out += part;
    } else {
      // Between whole characters only: never inside a surrogate pair or before an accent.
      QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, part);
      qsizetype from = 0;
      for (qsizetype to = characters.toNextBoundary(); to != -1; to = characters.toNextBoundary()) {
        if (from > 0) out += zero_width_space;
        out += part.sliced(from, to - from);
        from = to;
      }
    }
    at = end;
  }
  return out;
}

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
  // Texts are shown exactly as given: plain text whatever it looks like (a heading line read
  // from a file may hold "<" or "&"), blanks kept, Latin-1 where the bytes are not UTF-8.
  const QString shown_title = shown_text(trimmed_blanks_and_nuls(title));
  const QString shown_message = shown_text(trimmed_blanks_and_nuls(text));
  test_hook::MessageBoxShown shown{buttons, icon, default_button, from_qt(shown_message), from_qt(shown_title)};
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

  QMessageBox box(qt_icon(icon), shown_title, QString(), QMessageBox::NoButton, QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setText(with_long_words_breakable(shown_message));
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
