// Child windows with a text editor on the offscreen platform: opening, the buffer with its
// CR LF line ends, insertion at a position, closing by the program and by the user.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QWidget>

#include "kit/text_window.h"
#include "kit/windows.h"
#include "support/test_files.h"

namespace {

QString shown_text(int handle) {
  QWidget* window = kit::child_window_widget(handle);
  if (!window) return {};
  auto* editor = window->findChild<QPlainTextEdit*>();
  return editor ? editor->toPlainText() : QString();
}

class TextWindow : public ::testing::Test {
 protected:
  void TearDown() override {
    kit::windowselect(0);
    for (int h : opened) kit::windowclosechild(h);
  }
  int open(const kit::ChildWindowOptions& options) {
    int handle = 0;
    kit::windowopenchild2(handle, options);
    opened.push_back(handle);
    return handle;
  }
  std::vector<int> opened;
};

TEST_F(TextWindow, ScreenSizeIsKnown) {
  EXPECT_GT(kit::winfoscreen(kit::screen_width), 0);
  EXPECT_GT(kit::winfoscreen(kit::screen_height), 0);
}

TEST_F(TextWindow, OpensWithTitleAndHeight) {
  const int handle = open({.height = 300, .title = "Info Window  "});
  ASSERT_GE(handle, 1);
  QWidget* window = kit::child_window_widget(handle);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "Info Window");
  EXPECT_EQ(window->height(), 300);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(kit::winfoeditor(handle, kit::editor_characters), -1);  // no editor yet
  const int second = open({.title = "Other"});
  EXPECT_NE(second, handle);
}

TEST_F(TextWindow, BufferKeepsCrLfAndTheViewShowsLines) {
  const int handle = open({.height = 200, .title = "Info Window"});
  kit::weditfile(" ", {.flags = 8388644, .setting5 = 1});
  EXPECT_EQ(kit::winfoeditor(handle, kit::editor_characters), 0);
  kit::windowselect(handle);
  kit::weditputtextpart("first\r\n", 1);
  kit::weditputtextpart("second\r\n", kit::winfoeditor(handle, kit::editor_characters) + 1);
  EXPECT_EQ(kit::child_window_buffer(handle), "first\r\nsecond\r\n");
  EXPECT_EQ(kit::winfoeditor(handle, kit::editor_characters), 15);
  EXPECT_EQ(shown_text(handle), "first\nsecond\n");

  kit::weditputtextpart("zero\r\n", 1);  // at the start
  kit::weditputtextpart("!", 1000);      // past the end: appended
  EXPECT_EQ(kit::child_window_buffer(handle), "zero\r\nfirst\r\nsecond\r\n!");
  EXPECT_EQ(shown_text(handle), "zero\nfirst\nsecond\n!");
}

// Each line shows as written: a line that looks like HTML as plain text with its blanks, a line
// of Latin-1 bytes as its characters beside a line of UTF-8; whether appended or drawn again.
TEST_F(TextWindow, LinesShowAsWritten) {
  const int handle = open({.title = "Info Window"});
  kit::weditfile(" ", {});
  kit::windowselect(handle);
  for (const char* line : {"Line read: <i>  2Theta    Yobs\r\n", "Z\xE4hlung 2\xB0\r\n", "2\xCE\xB8 in \xC3\x85\r\n"})
    kit::weditputtextpart(line, kit::winfoeditor(handle, kit::editor_characters) + 1);
  const QString lines = QString::fromUtf8("Line read: <i>  2Theta    Yobs\nZ\xC3\xA4hlung 2\xC2\xB0\n2\xCE\xB8 in \xC3\x85\n");
  EXPECT_EQ(shown_text(handle), lines);
  kit::weditputtextpart("top\r\n", 1);
  EXPECT_EQ(shown_text(handle), "top\n" + lines);
  EXPECT_EQ(kit::child_window_buffer(handle),
            "top\r\nLine read: <i>  2Theta    Yobs\r\nZ\xE4hlung 2\xB0\r\n2\xCE\xB8 in \xC3\x85\r\n");
}

TEST_F(TextWindow, InsertGoesToTheSelectedWindowOnly) {
  const int handle = open({.title = "Info Window"});
  kit::weditfile(" ", {});
  kit::windowselect(0);
  kit::weditputtextpart("lost\r\n", 1);  // the main window has no editor
  EXPECT_EQ(kit::child_window_buffer(handle), "");
}

TEST_F(TextWindow, EditorStartsWithAFile) {
  TempDir dir;
  const int handle = open({.title = "File"});
  kit::weditfile(dir.write("notes.txt", "a\r\nb\r\n"), {});
  EXPECT_EQ(kit::child_window_buffer(handle), "a\r\nb\r\n");
  EXPECT_EQ(shown_text(handle), "a\nb\n");
}

TEST_F(TextWindow, ClosingFreesTheHandle) {
  const int handle = open({.title = "Info Window"});
  kit::weditfile(" ", {});
  kit::windowclosechild(handle);
  QApplication::processEvents();
  EXPECT_EQ(kit::child_window_widget(handle), nullptr);
  EXPECT_EQ(kit::winfoeditor(handle, kit::editor_characters), -1);
  kit::windowclosechild(handle);  // closing again does nothing
  kit::windowclosechild(42);
  EXPECT_EQ(open({.title = "Again"}), handle);
}

TEST_F(TextWindow, UserClosingTheWindowRemovesIt) {
  const int handle = open({.title = "Info Window"});
  kit::weditfile(" ", {});
  kit::child_window_widget(handle)->close();
  QApplication::processEvents();
  EXPECT_EQ(kit::child_window_widget(handle), nullptr);
  EXPECT_EQ(kit::winfoeditor(handle, kit::editor_characters), -1);
  kit::windowselect(handle);
  kit::weditputtextpart("nowhere\r\n", 1);  // no window: nothing happens
}

}  // namespace
