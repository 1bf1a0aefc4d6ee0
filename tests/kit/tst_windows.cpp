// The main window: its commands, mouse, exposes, resizes and close requests as messages, the
// toolbar places, check marks and the status bar.
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QStatusTipEvent>
#include <QToolBar>
#include <gtest/gtest.h>

#include "kit/canvas.h"
#include "kit/graphics.h"
#include "kit/message_queue.h"
#include "kit/resources.h"
#include "kit/test_hook.h"
#include "kit/windows.h"

namespace {

// Built once as a function-local static, so every test registers the same tables. Entry 20 lists
// 21, 0 and 22, and the tests expect three buttons in place 1 from it. Entry 30 lists only 31.
const kit::ResourceTables& tables() {
  using enum kit::MenuItemKind;
  static const kit::ResourceTables resources{
      {{1, {{0, popup, 10, "File", ""}, {1, command, 11, "Quit", "Leave it"}, {0, command, 12, "Go", ""}}}},
      {{20, 16, {21, 0, 22}}, {30, 16, {31}}},
      {{20, {{'r', 255}}, std::vector<std::string>(16, std::string(16, 'r') + std::string(16, '.'))},
       {30, {{'b', 16711680}}, std::vector<std::string>(16, std::string(16, 'b'))}},
      {{21, "First button"}, {31, "Other bar"}},
      {}};
  return resources;
}

class Windows : public ::testing::Test {
 protected:
  // The test hook is enabled before the resources are registered and the window opened. settle()
  // then drains the messages from opening, so each test starts on an empty queue.
  void SetUp() override {
    kit::test_hook::enable();
    kit::register_resources(tables());
    kit::windowopen2(39, 1, {20, 0, 0, 0}, "Test Window   ");
    settle();
  }
  // Closes the window before turning the hook off, the reverse of SetUp.
  void TearDown() override {
    kit::windowclose();
    kit::test_hook::enable(false);
  }
  // Takes every message now pending; the scripted marker ends the wait.
  std::vector<std::pair<int, gui_message>> pending() {
    std::vector<std::pair<int, gui_message>> taken;
    // Queues a menu-item message with detail -1 behind everything already pending. The loop stops
    // on it, so a real command with id -1 would be taken for the marker.
    kit::test_hook::queue_menu(-1);
    for (;;) {
      int type = 0;
      gui_message message;
      kit::wmessage(type, message);
      // The marker itself is dropped and never returned.
      if (type == kit::msg_menu_item && message.detail1 == -1) return taken;
      taken.emplace_back(type, message);
    }
  }
  void settle() { pending(); }
  // Keeps only the message kinds, for checks on order and count that ignore the details.
  static std::vector<int> types(const std::vector<std::pair<int, gui_message>>& messages) {
    std::vector<int> list;
    for (const auto& [type, message] : messages) list.push_back(type);
    return list;
  }
};

// Reopens the window under a second title. At least one expose must be among the messages,
// whatever else opening reports.
TEST_F(Windows, OpeningShowsTheWindowAndReportsItsFirstExpose) {
  kit::windowclose();
  kit::windowopen2(39, 1, {20, 0, 0, 0}, "Again");
  const auto messages = types(pending());
  EXPECT_NE(std::find(messages.begin(), messages.end(), kit::msg_expose), messages.end());
  EXPECT_EQ(kit::test_hook::window_title(), "Again");
}

TEST_F(Windows, CommandsFromMenuAndToolbarBecomeMessages) {
  ASSERT_TRUE(kit::test_hook::click_menu_item(11));
  ASSERT_TRUE(kit::test_hook::click_menu_item(12));
  ASSERT_TRUE(kit::test_hook::click_toolbar_button(21));
  // Toolbar 30 is not placed yet, so button 31 can't be clicked and adds no message. That leaves
  // three messages, in click order.
  EXPECT_FALSE(kit::test_hook::click_toolbar_button(31));
  const auto messages = pending();
  ASSERT_EQ(messages.size(), 3u);
  for (const auto& [type, message] : messages) EXPECT_EQ(type, kit::msg_menu_item);
  EXPECT_EQ(messages[0].second.detail1, 11);
  EXPECT_EQ(messages[1].second.detail1, 12);
  EXPECT_EQ(messages[2].second.detail1, 21);
}

TEST_F(Windows, ACloseRequestIsAMessageAndTheWindowStays) {
  // A single close request gives exactly one close message, and the window stays visible.
  kit::test_hook::close_main_window();
  EXPECT_EQ(types(pending()), std::vector<int>{kit::msg_window_close});
  ASSERT_NE(kit::main_window_widget(), nullptr);
  EXPECT_TRUE(kit::main_window_widget()->isVisible());
  // This second request is still queued when windowclose runs, and pending() finds nothing, so it
  // was dropped.
  kit::test_hook::close_main_window();
  kit::windowclose();
  EXPECT_EQ(kit::main_window_widget(), nullptr);
  EXPECT_TRUE(pending().empty()) << "messages of a closed window are dropped";
}

TEST_F(Windows, MouseMessagesCarryButtonAndGraphicsPosition) {
  kit::Canvas* canvas = kit::window_canvas();
  ASSERT_NE(canvas, nullptr);
  // The point is a quarter of the width from the left and a quarter of the height from the top.
  // The test expects graphics_y of 0.75, so y runs upward from the bottom.
  const QPointF quarter(canvas->width() / 4.0, canvas->height() / 4.0);
  auto send = [&](QEvent::Type kind, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(kind, quarter, canvas->mapToGlobal(quarter), button, held, Qt::NoModifier);
    QApplication::sendEvent(canvas, &event);
  };
  send(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
  send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
  send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton);
  auto messages = pending();
  // With the default enables only button-down comes through. The right button reports detail 3.
  ASSERT_EQ(types(messages), std::vector<int>{kit::msg_button_down}) << "up and move are off";
  EXPECT_EQ(messages[0].second.detail1, 3);
  EXPECT_NEAR(messages[0].second.graphics_x, 0.25, 0.01);
  EXPECT_NEAR(messages[0].second.graphics_y, 0.75, 0.01);
  EXPECT_NEAR(messages[0].second.pos_x, 2500, 30);

  // After up and move are enabled, the same press, move and release give all three messages in
  // that order. The left button reports detail 1.
  kit::wmessageenable(kit::msg_button_up, 1);
  kit::wmessageenable(kit::msg_pointer_move, 1);
  send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
  messages = pending();
  EXPECT_EQ(types(messages),
            (std::vector<int>{kit::msg_button_down, kit::msg_pointer_move, kit::msg_button_up}));
  EXPECT_EQ(messages[0].second.detail1, 1);
  EXPECT_EQ(messages[2].second.detail1, 1);
}

TEST_F(Windows, DrawingDoesNotReportExposesButAResizeIsReported) {
  // The program redraws on every expose; its own drawing must not cause one.
  for (int round = 0; round < 3; ++round) {
    kit::igrselect(kit::target_window);
    kit::igrareaclear();
    kit::igrmoveto(0.1f, 0.1f);
    kit::igrlineto(0.9f, 0.9f);
    const auto messages = types(pending());
    EXPECT_EQ(std::count(messages.begin(), messages.end(), kit::msg_expose), 0) << round;
  }
  QWidget* window = kit::main_window_widget();
  // Growing the window by 40 by 30 must give exactly one resize message.
  window->resize(window->width() + 40, window->height() + 30);
  const auto messages = types(pending());
  EXPECT_EQ(std::count(messages.begin(), messages.end(), kit::msg_window_resized), 1);
}

TEST_F(Windows, ToolbarPlacesAndCheckMarks) {
  // The second argument is the place. Putting toolbar 30 in place 2 leaves place 1's three buttons
  // as they were.
  kit::wmenutoolbar(30, 2);
  ASSERT_EQ(kit::test_hook::toolbar_buttons(2).size(), 1u);
  EXPECT_EQ(kit::test_hook::toolbar_buttons(2)[0].tooltip, "Other bar");
  EXPECT_EQ(kit::test_hook::toolbar_buttons(1).size(), 3u);
  kit::wmenutoolbar(30);  // place 1: replaces the first bar
  EXPECT_EQ(kit::test_hook::toolbar_buttons(1).size(), 1u);
  // Button 21 went away with the bar it belonged to.
  EXPECT_FALSE(kit::test_hook::click_toolbar_button(21));
  kit::wmenutoolbar(99, 1);  // unknown: nothing changes
  EXPECT_EQ(kit::test_hook::toolbar_buttons(1).size(), 1u);

  // Toolbar 20 is put back first, so index 0 of place 1 is button 21 again. Checking 21 then marks
  // both the menu item and the button.
  kit::wmenutoolbar(20, 1);
  kit::wmenusetstate(21, kit::item_checked, 1);
  EXPECT_TRUE(kit::test_hook::menu_item_checked(21));
  EXPECT_TRUE(kit::test_hook::toolbar_buttons(1)[0].checked);
  kit::wmenusetstate(11, kit::item_checked, 1);
  kit::wmenusetstate(11, kit::item_checked, 0);
  EXPECT_FALSE(kit::test_hook::menu_item_checked(11));
  kit::wmenusetstate(12, kit::item_enabled, 0);
  // Only entry 12 is checked. If no entry has that id, the loop checks nothing.
  for (const auto& entry : kit::test_hook::menu_entries())
    if (entry.id == 12) {
      EXPECT_FALSE(entry.enabled);
    }
}

TEST_F(Windows, ARightClickOnAToolbarDoesNothing) {
  auto* bar = kit::main_window_widget()->findChild<QToolBar*>();
  ASSERT_NE(bar, nullptr);
  // One point near the left end, likely on a button, and one near the right end. Where childAt
  // finds no child, the event goes to the bar itself.
  for (const QPoint at : {QPoint(4, bar->height() / 2), QPoint(bar->width() - 2, bar->height() / 2)}) {
    QWidget* under = bar->childAt(at) ? bar->childAt(at) : bar;  // a button, or the bar itself
    QContextMenuEvent click(QContextMenuEvent::Mouse, under->mapFrom(bar, at), bar->mapToGlobal(at));
    QApplication::sendEvent(under, &click);
    QWidget* menu = QApplication::activePopupWidget();
    EXPECT_EQ(menu, nullptr) << "a menu opened";
    // Any popup that did open is closed, so it can't reach the checks after it.
    if (menu) menu->close();
  }
  EXPECT_TRUE(bar->isVisible());
  EXPECT_TRUE(pending().empty());
}

TEST_F(Windows, ClicksLeaveCheckMarksAsTheProgramSetThem) {
  kit::wmenusetstate(21, kit::item_checked, 1);
  kit::wmenusetstate(11, kit::item_checked, 0);
  // Two rounds, so a click that flipped a mark would show as a wrong state in one of them. The
  // clicks must still report ids 21 then 11.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(kit::test_hook::click_toolbar_button(21));
    ASSERT_TRUE(kit::test_hook::click_menu_item(11));
    EXPECT_TRUE(kit::test_hook::toolbar_buttons(1)[0].checked) << round;
    EXPECT_TRUE(kit::test_hook::menu_item_checked(21)) << round;
    EXPECT_FALSE(kit::test_hook::menu_item_checked(11)) << round;
    const auto messages = pending();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].second.detail1, 21);
    EXPECT_EQ(messages[1].second.detail1, 11);
  }
  // A toolbar put back shows the marks the program set.
  kit::wmenutoolbar(20, 1);
  // Marks set by the program hold while a toolbar is replaced and put back. A later change applies
  // to the new button.
  EXPECT_TRUE(kit::test_hook::toolbar_buttons(1)[0].checked);
  kit::wmenusetstate(21, kit::item_checked, 0);
  EXPECT_FALSE(kit::test_hook::toolbar_buttons(1)[0].checked);
}

TEST_F(Windows, StatusBarPartsAndMenuHelp) {
  // Five parts; the last width is -1.
  kit::windowstatusbarparts(5, {4500, 1500, 1500, 1500, -1});
  EXPECT_EQ(kit::test_hook::status_bar_parts(), 5);
  // Trailing blanks are cut and leading ones kept. Parts 6 and 0 are outside 1 to 5, and parts 1
  // and 5 show no trace of them.
  kit::windowoutstatusbar(1, " a b   ");
  kit::windowoutstatusbar(5, "12/31/99       ");
  kit::windowoutstatusbar(6, "nowhere");
  kit::windowoutstatusbar(0, "nowhere");
  EXPECT_EQ(kit::test_hook::status_bar_text(1), " a b");
  EXPECT_EQ(kit::test_hook::status_bar_text(5), "12/31/99");

  // A menu item's help shows in part 1 while it is highlighted, then the part comes back.
  QStatusTipEvent help("Leave it");
  // A status tip shows in part 1 in place of the program's text.
  QApplication::sendEvent(kit::main_window_widget(), &help);
  EXPECT_EQ(kit::test_hook::status_bar_text(1), "Leave it");
  kit::windowoutstatusbar(1, " c");
  // Text written while the tip shows is held back. Clearing the tip with an empty string brings
  // that latest text back.
  EXPECT_EQ(kit::test_hook::status_bar_text(1), "Leave it");
  QStatusTipEvent gone("");
  QApplication::sendEvent(kit::main_window_widget(), &gone);
  EXPECT_EQ(kit::test_hook::status_bar_text(1), " c");

  // A file name shows as it is: plain text, Latin-1 bytes as their characters.
  kit::windowoutstatusbar(2, "<b>Z\xE4hlung.dat</b>");
  // The expected bytes are the UTF-8 form of the one non-ASCII character, which is how the text
  // comes back.
  EXPECT_EQ(kit::test_hook::status_bar_text(2), "<b>Z\xC3\xA4hlung.dat</b>");
  // Exactly one label must hold the text, and it must be plain text, so the tags show as written
  // and not as formatting.
  int parts_with_it = 0;
  for (const QLabel* part : kit::main_window_widget()->findChildren<QLabel*>()) {
    if (!part->text().startsWith("<b>")) continue;
    ++parts_with_it;
    EXPECT_EQ(part->textFormat(), Qt::PlainText);
  }
  EXPECT_EQ(parts_with_it, 1);
}

}  // namespace
