#include "kit/message_box.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTextBoundaryFinder>

#include <cstdio>
#include <vector>

#include "kit/room_reset.h"
#include "kit/test_hook.h"
#include "kit/text.h"

namespace kit {
namespace {

int last_exit_button = 0;

// Break opportunities (zero-width spaces) between the characters of a word longer than any box
// line holds, a long file name say: Qt wraps a box's text only at word boundaries and would
// cut such a word off at the box's edge. Shorter words still wrap whole. The break
// opportunities are no characters of the text: written_at maps each position of the shown text
// (and its end) to the text as written, so that what is copied from the box is that text.
constexpr int longest_unbroken_word = 40;
constexpr QChar zero_width_space(0x200B);

struct BreakableText {
  QString written;
  QString shown;
  std::vector<qsizetype> written_at;

  QString as_written(qsizetype from, qsizetype to) const {
    const qsizetype start = written_at[static_cast<std::size_t>(from)];
    return written.sliced(start, written_at[static_cast<std::size_t>(to)] - start);
  }
};

BreakableText with_long_words_breakable(const QString& text) {
  BreakableText out{text, {}, {}};
  const auto keep = [&](qsizetype from, qsizetype to) {
    out.shown += text.sliced(from, to - from);
    for (qsizetype at = from; at < to; ++at) out.written_at.push_back(at);
  };
  qsizetype at = 0;
  while (at < text.size()) {
    const bool blank = text.at(at).isSpace();
    qsizetype end = at;
    while (end < text.size() && text.at(end).isSpace() == blank) ++end;
    if (blank || end - at <= longest_unbroken_word) {
      keep(at, end);
    } else {
      // Between whole characters only: never inside a surrogate pair or before an accent.
      QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text.sliced(at, end - at));
      qsizetype from = 0;
      for (qsizetype to = characters.toNextBoundary(); to != -1; to = characters.toNextBoundary()) {
        if (from > 0) {
          out.shown += zero_width_space;
          out.written_at.push_back(at + from);
        }
        keep(at + from, at + to);
        from = to;
      }
    }
    at = end;
  }
  out.written_at.push_back(text.size());
  return out;
}

// Qt copies a label's selection as the characters shown, break opportunities and all (to the
// clipboard on Copy, to the selection on X11 as it is made). A copy of the label's selection is
// replaced by the same part of the text as written. Qt copies a no-break space as a blank and a
// paragraph or line separator as a line end; the comparison allows for that.
void copy_as_written(const QLabel& label, const BreakableText& text, QClipboard::Mode mode) {
  if (!label.hasSelectedText()) return;
  const qsizetype from = label.selectionStart();
  const qsizetype to = from + label.selectedText().size();
  QString selected = text.shown.sliced(from, to - from);
  selected.replace(QChar::Nbsp, u' ').replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
  QClipboard* clipboard = QGuiApplication::clipboard();
  const QString copied = clipboard->text(mode);
  const QString written = text.as_written(from, to);
  if (copied != selected || copied == written) return;
  clipboard->setText(written, mode);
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

  const BreakableText breakable = with_long_words_breakable(shown_message);
  QMessageBox box(qt_icon(icon), shown_title, QString(), QMessageBox::NoButton, QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setText(breakable.shown);
  if (auto* label = box.findChild<QLabel*>("qt_msgbox_label"))
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed, label,
                     [label, &breakable](QClipboard::Mode mode) { copy_as_written(*label, breakable, mode); });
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
