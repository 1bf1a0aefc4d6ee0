/*
 * Keeps the child windows in a map from handle to QPointer, so a window the user closes (it
 * deletes itself) turns null and find_child drops its entry. windowopenchild2 takes the lowest
 * free handle and records it as the last opened; weditfile gives that window an editor, and
 * weditputtextpart inserts into the editor of the selected window. Each ChildWindow keeps the
 * bytes the program wrote as its buffer, and the read-only view shows a converted copy, so sizes
 * and positions count bytes of the buffer. reset_text_windows closes every window and forgets the
 * last opened one.
 */
#include "kit/text_window.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string_view>

#include "kit/room_reset.h"
#include "kit/text.h"
#include "kit/windows.h"

namespace kit {
namespace {

QString display_text(const std::string& text) {
  // The buffer keeps CR LF line ends as the program wrote them; the view shows line breaks.
  // Each line is a text the program wrote on its own, shown as the kit shows every text (a
  // line of Latin-1 beside lines of UTF-8 keeps both readable).
  QString shown;
  std::size_t from = 0;
  // Each line, its '\n' included, is converted on its own; a last line without a feed is taken as
  // it is. For "a\r\nb" the view gets "a", '\n', then "b". A bare '\n' stays inside the line it
  // ends.
  while (from < text.size()) {
    const std::size_t feed = text.find('\n', from);
    const std::size_t end = feed == std::string::npos ? text.size() : feed + 1;
    const std::string_view line(text.data() + from, end - from);
    if (line.ends_with("\r\n")) {
      shown += shown_text(line.substr(0, line.size() - 2));
      shown += QChar('\n');
    } else {
      shown += shown_text(line);
    }
    from = end;
  }
  return shown;
}

class ChildWindow : public QWidget {
 public:
  explicit ChildWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
  }

  void open_editor(std::string text, const EditorOptions& options) {
    if (!editor_) {
      editor_ = new QPlainTextEdit(this);
      editor_->setReadOnly(true);
      editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
      editor_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
      layout_->addWidget(editor_);
    }
    options_ = options;
    buffer_ = std::move(text);
    editor_->setPlainText(display_text(buffer_));
  }

  bool has_editor() const { return editor_ != nullptr; }
  const std::string& buffer() const { return buffer_; }

  // Position counts from 1 and is clamped to the buffer: 0 or below inserts at the start, and
  // anything past the end appends.
  void insert(const std::string& text, int position) {
    if (!editor_) return;
    const std::size_t at = std::clamp<long>(static_cast<long>(position) - 1, 0,
                                            static_cast<long>(buffer_.size()));
    const bool at_end = at == buffer_.size();
    buffer_.insert(at, text);
    // A buffer ending in '\r' is redrawn in full, because text starting with '\n' joins it into a
    // CR LF pair that the view had shown as a lone CR.
    if (at_end && (at == 0 || buffer_[at - 1] != '\r')) {
      // Appending: add to the view without redrawing all of it, and follow the new end.
      QTextCursor cursor(editor_->document());
      cursor.movePosition(QTextCursor::End);
      cursor.insertText(display_text(text));
      editor_->verticalScrollBar()->setValue(editor_->verticalScrollBar()->maximum());
    } else {
      editor_->setPlainText(display_text(buffer_));
    }
  }

 private:
  QVBoxLayout* layout_ = nullptr;
  QPlainTextEdit* editor_ = nullptr;
  EditorOptions options_;
  std::string buffer_;
};

// Handles are never 0, so handle 0 (the main window) never finds a child here.
std::map<int, QPointer<ChildWindow>>& child_windows() {
  static std::map<int, QPointer<ChildWindow>> windows;
  return windows;
}

// 0 while no child has been opened; handles start at 1, so find_child(0) finds nothing.
int last_opened_child = 0;

ChildWindow* find_child(int handle) {
  auto& windows = child_windows();
  auto found = windows.find(handle);
  if (found == windows.end()) return nullptr;
  if (found->second.isNull()) {  // closed by the user
    windows.erase(found);
    return nullptr;
  }
  return found->second.data();
}

}  // namespace

int winfoscreen(int item) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 0;
  const QRect area = screen->geometry();
  if (item == screen_width) return area.width();
  if (item == screen_height) return area.height();
  return 0;
}

void windowopenchild2(int& handle, const ChildWindowOptions& options) {
  handle = -1;
  if (!QGuiApplication::instance()) return;
  // The lowest handle not in use; find_child drops entries of windows the user closed, so their
  // handles come free again.
  int free_handle = 1;
  while (find_child(free_handle)) ++free_handle;

  auto* window = new ChildWindow(main_window_widget());
  window->setWindowTitle(shown_text(trimmed_blanks_and_nuls(options.title)));
  // Half the screen, at least 200 by 100: a 1920-pixel-wide screen gives 960; with no screen, 200.
  const int width = options.width > 0 ? options.width : std::max(winfoscreen(screen_width) / 2, 200);
  const int height = options.height > 0 ? options.height : std::max(winfoscreen(screen_height) / 2, 100);
  window->resize(width, height);
  // Both must be given (0 or more); otherwise the window system places the window.
  if (options.x >= 0 && options.y >= 0) window->move(options.x, options.y);
  window->show();

  child_windows()[free_handle] = window;
  last_opened_child = free_handle;
  handle = free_handle;
}

void windowclosechild(int handle) {
  ChildWindow* window = find_child(handle);
  if (!window) return;
  // The entry goes before the close, so nothing can find the window while it deletes itself.
  child_windows().erase(handle);
  window->close();  // deletes itself
}

// The file is read whole in binary, so its CR LF line ends reach the buffer unchanged; a file that
// cannot be opened gives an empty buffer.
void weditfile(const std::string& filename, const EditorOptions& options) {
  ChildWindow* window = find_child(last_opened_child);
  if (!window) return;
  std::string text;
  if (const std::string name = trimmed_blanks_and_nuls(filename); !name.empty()) {
    std::ifstream file(name, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  window->open_editor(std::move(text), options);
}

int winfoeditor(int handle, int item) {
  const ChildWindow* window = find_child(handle);
  if (!window || !window->has_editor()) return -1;
  if (item == editor_characters) return static_cast<int>(window->buffer().size());
  return 0;
}

// Goes by the selected window, not the last opened; with the main window selected (0) nothing
// happens.
void weditputtextpart(const std::string& text, int position) {
  if (ChildWindow* window = find_child(selected_window())) window->insert(text, position);
}

QWidget* child_window_widget(int handle) { return find_child(handle); }

std::string child_window_buffer(int handle) {
  const ChildWindow* window = find_child(handle);
  return window ? window->buffer() : std::string();
}

// The map is emptied before any window closes, so a lookup made while they close finds none of
// them.
void detail::reset_text_windows() {
  auto windows = std::move(child_windows());
  child_windows().clear();
  for (auto& [handle, window] : windows)
    if (!window.isNull()) window->close();  // deletes itself
  last_opened_child = 0;
}

}  // namespace kit
