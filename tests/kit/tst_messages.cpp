// The message queue, message boxes and the test hook that scripts them.
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>

#include "kit/message_box.h"
#include "kit/message_queue.h"
#include "kit/test_hook.h"

namespace {

class Messages : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::clear_message_queue();
    kit::test_hook::enable();
  }
  void TearDown() override { kit::test_hook::enable(false); }
};

gui_message with_detail(int detail1) {
  gui_message message;
  message.detail1 = detail1;
  return message;
}

TEST_F(Messages, PostedMessagesComeOutInOrderBeforeScriptedOnes) {
  kit::test_hook::queue_menu(40011);
  kit::post_message(kit::msg_menu_item, with_detail(40004));
  kit::post_message(kit::msg_dialog_button, with_detail(1));
  int type = 0;
  gui_message message;
  kit::wmessage(type, message);
  EXPECT_EQ(type, kit::msg_menu_item);
  EXPECT_EQ(message.detail1, 40004);
  kit::wmessage(type, message);
  EXPECT_EQ(type, kit::msg_dialog_button);
  kit::wmessage(type, message);
  EXPECT_EQ(message.detail1, 40011);
}

TEST_F(Messages, ButtonUpPointerMoveAndFieldUpdateArriveOnlyWhileEnabled) {
  for (int type : {kit::msg_button_up, kit::msg_pointer_move, kit::msg_field_update}) {
    SCOPED_TRACE(type);
    kit::post_message(type, with_detail(1));
    kit::test_hook::queue_message(type, with_detail(2));
    kit::test_hook::queue_menu(7);
    int got = 0;
    gui_message message;
    kit::wmessage(got, message);
    EXPECT_EQ(got, kit::msg_menu_item) << "a switched-off type was delivered";

    kit::wmessageenable(type, 1);
    kit::post_message(type, with_detail(3));
    kit::wmessage(got, message);
    EXPECT_EQ(got, type);
    EXPECT_EQ(message.detail1, 3);

    // Switching off also drops what is still waiting.
    kit::post_message(type, with_detail(4));
    kit::wmessageenable(type, 0);
    kit::test_hook::queue_menu(8);
    kit::wmessage(got, message);
    EXPECT_EQ(got, kit::msg_menu_item);
    EXPECT_EQ(message.detail1, 8);
  }
}

TEST_F(Messages, AReleaseThatArrivesWithItsPressIsKeptOnceThePressSwitchesReleasesOn) {
  // A touchpad tap: Qt hands over press and release before the program has seen the press.
  kit::post_message(kit::msg_button_down, with_detail(1));
  kit::post_message(kit::msg_button_up, with_detail(1));
  int type = 0;
  gui_message message;
  kit::wmessage(type, message);
  ASSERT_EQ(type, kit::msg_button_down);
  kit::wmessageenable(kit::msg_button_up, 1);
  kit::test_hook::queue_menu(10);
  kit::wmessage(type, message);
  EXPECT_EQ(type, kit::msg_button_up);
  kit::wmessageenable(kit::msg_button_up, 0);
  kit::wmessage(type, message);
  EXPECT_EQ(message.detail1, 10);
}

TEST_F(Messages, RepeatedExposesAndPointerMovesAreKeptOnce) {
  kit::wmessageenable(kit::msg_pointer_move, 1);
  kit::post_message(kit::msg_expose, with_detail(0));
  kit::post_message(kit::msg_expose, with_detail(0));
  kit::post_message(kit::msg_pointer_move, with_detail(1));
  kit::post_message(kit::msg_pointer_move, with_detail(2));
  kit::test_hook::queue_menu(9);
  int type = 0;
  gui_message message;
  kit::wmessage(type, message);
  EXPECT_EQ(type, kit::msg_expose);
  kit::wmessage(type, message);
  EXPECT_EQ(type, kit::msg_pointer_move);
  EXPECT_EQ(message.detail1, 2) << "the newest pointer position wins";
  kit::wmessage(type, message);
  EXPECT_EQ(type, kit::msg_menu_item);
}

TEST_F(Messages, ALoopInsideALoopSeesItsOwnMessages) {
  // A message posted while an inner loop waits is taken by the inner loop; the outer loop then
  // goes on with what follows.
  kit::test_hook::queue_dialog_button(2);
  kit::test_hook::queue_menu(40011);
  int type = 0;
  gui_message message;
  QTimer::singleShot(0, [] { kit::post_message(kit::msg_dialog_button, with_detail(1005)); });
  kit::wmessage(type, message);
  EXPECT_EQ(type, kit::msg_dialog_button);
  EXPECT_EQ(message.detail1, 1005);
  kit::wmessage(type, message);
  EXPECT_EQ(message.detail1, 2);
  kit::wmessage(type, message);
  EXPECT_EQ(message.detail1, 40011);
}

TEST_F(Messages, ScriptedBoxAnswersAndRecords) {
  kit::test_hook::answer_message_box(2);
  kit::wmessagebox(kit::mb_yes_no, kit::mb_icon_question, 1, "Replace it?   ", "Question  ");
  EXPECT_EQ(kit::winfodialog(kit::exit_button), 2);
  kit::wmessagebox(kit::mb_ok, kit::mb_icon_warning, 1, "Bad file", "Error Message");
  EXPECT_EQ(kit::winfodialog(kit::exit_button), 1) << "an unanswered box takes its default";
  const auto& boxes = kit::test_hook::message_boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Replace it?");
  EXPECT_EQ(boxes[0].title, "Question");
  EXPECT_EQ(boxes[0].buttons, kit::mb_yes_no);
  EXPECT_EQ(boxes[1].icon, kit::mb_icon_warning);
}

TEST(MessageBox, RealBoxReportsTheButtonPressed) {
  kit::test_hook::enable(false);
  for (const auto& [label, expected] : {std::pair{QMessageBox::No, 2}, {QMessageBox::Yes, 1}}) {
    QString title;
    QTimer::singleShot(0, [&title, button = label] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      title = box->windowTitle();
      box->button(button)->click();
    });
    kit::wmessagebox(kit::mb_yes_no, kit::mb_icon_question, 1, "Go on?", "Question   ");
    EXPECT_EQ(title, "Question");
    EXPECT_EQ(kit::winfodialog(kit::exit_button), expected);
  }
}

// Box texts are shown as written: plain text whatever they look like, blanks kept, every
// character readable, bytes that are not UTF-8 as Latin-1. Each text goes once through the
// hook and once into a real box, where it is selected whole and copied.
struct BoxText {
  const char* name;
  std::string bytes;
  std::string shown;  // UTF-8
};

void PrintTo(const BoxText& c, std::ostream* os) { *os << c.name; }

class BoxTexts : public testing::TestWithParam<BoxText> {};

TEST_P(BoxTexts, ShowAsWritten) {
  const BoxText& c = GetParam();
  kit::test_hook::enable(true);
  kit::wmessagebox(kit::mb_ok, kit::mb_icon_warning, 1, c.bytes, "Error Message");
  ASSERT_EQ(kit::test_hook::message_boxes().size(), 1u);
  EXPECT_EQ(kit::test_hook::message_boxes()[0].text, c.shown);
  kit::test_hook::enable(false);

  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen = true;
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    QLabel* label = nullptr;
    for (QLabel* child : box->findChildren<QLabel*>())
      if (!child->text().isEmpty()) label = child;
    ASSERT_NE(label, nullptr);
    // Zero-width spaces are where a long word may wrap; they are no characters of the text.
    EXPECT_EQ(QString(label->text()).remove(QChar(0x200B)).toStdString(), c.shown);
    // The whole text fits in the label as it is laid out, and the box on the screen.
    const QRect needed = QFontMetrics(label->font())
                             .boundingRect(QRect(0, 0, label->width(), 100000), Qt::TextWordWrap, label->text());
    EXPECT_LE(needed.width(), label->width());
    EXPECT_LE(needed.height(), label->height());
    EXPECT_LE(box->width(), box->screen()->availableGeometry().width());
    // What the user selects and copies is the text as written.
    QGuiApplication::clipboard()->clear();
    for (const QKeySequence::StandardKey key : {QKeySequence::SelectAll, QKeySequence::Copy}) {
      const QKeyCombination keys = QKeySequence(key)[0];
      QKeyEvent press(QEvent::KeyPress, keys.key(), keys.keyboardModifiers());
      QApplication::sendEvent(label, &press);
    }
    EXPECT_EQ(label->selectedText().size(), label->text().size());
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), c.shown);
    box->button(QMessageBox::Ok)->click();
  });
  kit::wmessagebox(kit::mb_ok, kit::mb_icon_warning, 1, c.bytes, "Error Message");
  EXPECT_TRUE(seen);
}

const std::string long_name = "run_" + std::string(146, 'x');  // 150 characters, no separator

INSTANTIATE_TEST_SUITE_P(Texts, BoxTexts, testing::Values(
    BoxText{"html_like", "Line read: <i>  2Theta    Yobs    Ycal", "Line read: <i>  2Theta    Yobs    Ycal"},
    BoxText{"entities", "a &lt; b &amp; <b>c</b>", "a &lt; b &amp; <b>c</b>"},
    BoxText{"long_word", "Cannot read " + long_name, "Cannot read " + long_name},
    // Copied, the line end and the Latin-1 no-break space stay as written too.
    BoxText{"long_word_in_lines", "Line one\n" + long_name + "\xA0" "end", "Line one\n" + long_name + "\xC2\xA0" "end"},
    BoxText{"latin1", "Z\xE4hlung 2\xB0 \xC5ngstr\xF6m", "Z\xC3\xA4hlung 2\xC2\xB0 \xC3\x85ngstr\xC3\xB6m"},
    BoxText{"utf8", "2\xCE\xB8 in \xC3\x85", "2\xCE\xB8 in \xC3\x85"},
    // UTF-8 cut inside its last character (a title cut to its field): the cut bytes dropped.
    BoxText{"utf8_cut", "Z\xC3\xA4hlung \xC3", "Z\xC3\xA4hlung "},
    BoxText{"utf8_cut_in_three_bytes", "2\xCE\xB8 \xE2\x84", "2\xCE\xB8 "},
    // Bytes that could begin no character (here a surrogate's) are no cut: Latin-1 throughout.
    BoxText{"no_character_cut", "Ende \xED\xA1", "Ende \xC3\xAD\xC2\xA1"},
    // Latin-1 that ends in what could be a UTF-8 lead byte stays Latin-1.
    BoxText{"latin1_ending_in_a_lead_byte", "Z\xE4hlung \xC3", "Z\xC3\xA4hlung \xC3\x83"},
    // Latin-1 whose only letter beyond ASCII is its last: before it there is no UTF-8 to go by.
    BoxText{"latin1_last_letter", "caf\xE9", "caf\xC3\xA9"},
    BoxText{"latin1_last_letter_after_a_blank", "lambda 1.54 \xC5", "lambda 1.54 \xC3\x85"},
    BoxText{"latin1_ending_in_two_lead_bytes", "x \xE2\x84", "x \xC3\xA2\xC2\x84"}),
    [](const testing::TestParamInfo<BoxText>& info) { return std::string(info.param.name); });

TEST(MessageBoxDeathTest, AnUnscriptedWaitStopsTheTestInsteadOfHanging) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        kit::test_hook::enable();
        int type = 0;
        gui_message message;
        kit::wmessage(type, message);
      },
      "scripted no more");
}

}  // namespace
