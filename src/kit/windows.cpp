/*
 * Holds one main window at a time in the_window: windowopen2 builds it from the menu and toolbar
 * resources, and windowclose deletes it after the dialogs and bitmaps, then drops the queued
 * messages. The user's actions never act directly: commands, mouse events on the canvas, exposes,
 * resizes and close requests are each posted as a gui_message with window_id 0. Check marks belong
 * to the program and are kept in checked; every QAction of an id, menu item and toolbar button
 * alike, is listed in actions so wmenusetstate changes them together. Status bar texts are kept in
 * part_texts beside their labels, so part 1 can be shown again after a menu item's help covered
 * it.
 */
#include "kit/windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <map>

#include "kit/bitmap.h"
#include "kit/canvas.h"
#include "kit/dialogs.h"
#include "kit/message_queue.h"
#include "kit/resources.h"
#include "kit/test_hook.h"
#include "kit/text.h"

namespace kit {
namespace {

// Red sits in the lowest byte, then green, then blue: 0x00FF00 is green, 0x0000FF is red.
QColor qt_colour(rgb_colour colour) {
  return QColor(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff);
}

// The picture of each button of a toolbar, cut from the toolbar's image.
std::vector<QIcon> toolbar_icons(const ToolbarResource& toolbar) {
  // Each character of a row is one pixel's palette key. A key with no palette entry, or a row
  // shorter than the first, leaves the pixel transparent; when several entries match, the last
  // wins.
  std::vector<QIcon> icons;
  const ImageResource* image = find_image(toolbar.id);
  if (!image || image->rows.empty()) return icons;
  const int width = static_cast<int>(image->rows.front().size());
  const int height = static_cast<int>(image->rows.size());
  QImage pixels(width, height, QImage::Format_ARGB32);
  pixels.fill(Qt::transparent);
  for (int y = 0; y < height; ++y) {
    const std::string& row = image->rows[static_cast<std::size_t>(y)];
    for (int x = 0; x < width && x < static_cast<int>(row.size()); ++x) {
      for (const PaletteEntry& entry : image->palette)
        if (entry.key == row[static_cast<std::size_t>(x)]) pixels.setPixelColor(x, y, qt_colour(entry.colour));
    }
  }
  // At least 1, so a zero or negative button size cannot loop for ever. Icons are cut left to
  // right: a width of 50 with size 16 gives three icons at 0, 16 and 32, and the last 2 columns go
  // unused.
  const int size = std::max(1, toolbar.button_size);
  for (int left = 0; left + size <= width; left += size)
    icons.emplace_back(QPixmap::fromImage(pixels.copy(left, 0, size, std::min(size, height))));
  return icons;
}

// Window id 0 is the main window, as in windowselect.
gui_message window_message() {
  gui_message message;
  message.window_id = 0;
  return message;
}

class MainWindow : public QMainWindow {
 public:
  MainWindow() {
    canvas = new Canvas(this);
    setCentralWidget(canvas);
    canvas->on_resized = [] { post_message(msg_window_resized, window_message()); };
    canvas->on_mouse = [this](int kind, int button, int x, int y) { post_mouse(kind, button, x, y); };
    set_window_canvas(canvas);
  }

  // Clears the canvas registered in the constructor, so window_picture finds none once the window
  // is gone.
  ~MainWindow() override { set_window_canvas(nullptr); }

  Canvas* canvas = nullptr;
  // One id can have a menu item and several toolbar buttons, kept in the order they were added.
  std::map<int, std::vector<QAction*>> actions;
  std::map<int, bool> checked;  // the check marks the program set, by command id
  std::array<QToolBar*, 4> toolbars{};
  std::vector<QLabel*> parts;
  std::vector<std::string> part_texts;
  // True while part 1 shows a menu item's help instead of part_texts[0].
  bool showing_help = false;

  // The check mark is applied when the action is added, so an item built after wmenusetstate
  // already shows the program's mark. A trigger posts msg_menu_item with the id in detail1.
  void add_action(int id, QAction* action) {
    actions[id].push_back(action);
    show_check_mark(id, action);
    QObject::connect(action, &QAction::triggered, [this, id, action] {
      // Qt flips a checkable item on every click; here only the program sets check marks, so
      // a command that changes nothing (or that a dialog's loop drops) leaves the mark alone.
      show_check_mark(id, action);
      gui_message message = window_message();
      message.detail1 = id;
      post_message(msg_menu_item, message);
    });
  }

  // An id the program never checked stays uncheckable; once it has a mark, every action of the id
  // is checkable.
  void show_check_mark(int id, QAction* action) {
    const auto found = checked.find(id);
    if (found == checked.end()) return;
    action->setCheckable(true);
    action->setChecked(found->second);
  }

  // Out-of-range indexes are ignored; parts and part_texts always have the same size.
  void show_part(int index) {
    if (index < 0 || index >= static_cast<int>(parts.size())) return;
    parts[static_cast<std::size_t>(index)]->setText(shown_text(part_texts[static_cast<std::size_t>(index)]));
  }

 protected:
  // Qt's own menu on a right click over a toolbar or the menu bar would list the toolbars to
  // hide them; the program's toolbars are fixed, so a right click there does nothing.
  QMenu* createPopupMenu() override { return nullptr; }

  void closeEvent(QCloseEvent* event) override {
    // The program decides: a close request is a message, and windowclose does the closing.
    event->ignore();
    post_message(msg_window_close, window_message());
  }

  bool event(QEvent* event) override {
    if (event->type() == QEvent::StatusTip) {
      // A menu item's help goes into the first part while the item is highlighted.
      const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
      if (!parts.empty()) {
        if (!tip.isEmpty()) {
          parts.front()->setText(tip);
          showing_help = true;
        } else if (showing_help) {
          show_part(0);
          showing_help = false;
        }
      }
      // Consumed here, so QMainWindow does not also show the tip as the status bar's own message
      // over the parts. An empty tip arrives when the highlight leaves, and part 1's own text
      // comes back.
      return true;
    }
    // The platform window can be created or replaced after construction, so the filter is set
    // again on each new one.
    if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show) watch_exposes();
    return QMainWindow::event(event);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // An expose also comes when the window stops being visible; only one that leaves it exposed is
    // reported.
    if (event->type() == QEvent::Expose && windowHandle() && windowHandle()->isExposed())
      post_message(msg_expose, window_message());
    return QMainWindow::eventFilter(watched, event);
  }

 private:
  // Keeps the filter from being installed twice on the same platform window.
  QWindow* watched_window = nullptr;

  // The platform window's exposes, not the widget's repaints: the program's own drawing asks for
  // repaints all the time, and reporting those would make the program redraw for ever.
  void watch_exposes() {
    QWindow* handle = windowHandle();
    if (!handle || handle == watched_window) return;
    handle->installEventFilter(this);
    watched_window = handle;
  }

  // Positions go in window units from 0 to 9999: with a canvas 800 wide, x 400 gives 5000 and x
  // 800 gives 9999 after the clamp; a drag past the left edge gives 0. The width and height are at
  // least 1 to avoid dividing by zero.
  void post_mouse(int kind, int button, int x, int y) {
    gui_message message = window_message();
    message.detail1 = button;
    const int width = std::max(1, canvas->width());
    const int height = std::max(1, canvas->height());
    message.pos_x = std::clamp(x * 10000 / width, 0, 9999);
    message.pos_y = std::clamp(y * 10000 / height, 0, 9999);
    window_pixel_to_graphics(x, y, message.graphics_x, message.graphics_y);
    post_message(kind, message);
  }
};

MainWindow* the_window = nullptr;
// The handle output goes to; 0 is the main window.
int selected = 0;

// Buttons of id 0 are separators and take no picture; the icons go in order to the other buttons,
// and those past the last icon have none. The bar cannot be moved or floated, so the layout stays
// as placed.
QToolBar* build_toolbar(MainWindow& window, int toolbar_id) {
  const ToolbarResource* toolbar = find_toolbar(toolbar_id);
  if (!toolbar) return nullptr;
  auto* bar = new QToolBar(&window);
  bar->setObjectName(QString("toolbar %1").arg(toolbar_id));
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setIconSize(QSize(toolbar->button_size, toolbar->button_size));
  const std::vector<QIcon> icons = toolbar_icons(*toolbar);
  std::size_t picture = 0;
  for (int id : toolbar->buttons) {
    if (id == 0) {
      bar->addSeparator();
      continue;
    }
    auto* action = new QAction(bar);
    if (picture < icons.size()) action->setIcon(icons[picture]);
    ++picture;
    const std::string tip = find_string(id);
    // No text of its own: a button without a string has no tooltip either.
    action->setText(to_qt(tip));
    action->setToolTip(to_qt(tip));
    action->setData(id);
    bar->addAction(action);
    window.add_action(id, action);
  }
  return bar;
}

// Drops the pointers to the bar's actions before the bar is deleted; the ids stay in the map, even
// with empty lists.
void forget_actions_of(MainWindow& window, QToolBar* bar) {
  for (auto& [id, list] : window.actions)
    std::erase_if(list, [bar](QAction* action) { return action->parent() == bar; });
}

// Toolbars sit one per row, in place order.
void lay_out_toolbars(MainWindow& window) {
  // Every bar is taken out and added again in place order, since the row breaks follow the order
  // of addition. Qt hides a removed toolbar, hence the show below.
  for (QToolBar* bar : window.toolbars) {
    if (!bar) continue;
    window.removeToolBarBreak(bar);
    window.removeToolBar(bar);
  }
  bool first = true;
  for (QToolBar* bar : window.toolbars) {
    if (!bar) continue;
    // A break before every bar but the first gives one bar per row; empty places are skipped, so
    // bars in places 1 and 3 make two rows.
    if (!first) window.addToolBarBreak(Qt::TopToolBarArea);
    window.addToolBar(Qt::TopToolBarArea, bar);
    bar->show();
    first = false;
  }
}

// Items come as a flat list with levels. A level-0 popup opens a new menu on the bar, and a
// level-0 command is a bare item on the bar. Every deeper item, whatever its level, goes into the
// current popup; after a level-0 item that is not a popup, deeper items are dropped.
void build_menu(MainWindow& window, int menu_id) {
  const MenuResource* menu = find_menu(menu_id);
  if (!menu) return;
  QMenu* popup = nullptr;
  for (const MenuItemResource& item : menu->items) {
    if (item.level == 0) {
      popup = nullptr;
      if (item.kind == MenuItemKind::popup) {
        popup = window.menuBar()->addMenu(to_qt(item.text));
        popup->menuAction()->setStatusTip(to_qt(item.help));
      } else if (item.kind == MenuItemKind::command) {
        QAction* action = window.menuBar()->addAction(to_qt(item.text));
        action->setStatusTip(to_qt(item.help));
        action->setData(item.id);
        window.add_action(item.id, action);
      }
      continue;
    }
    if (!popup) continue;
    if (item.kind == MenuItemKind::separator) {
      popup->addSeparator();
    } else {
      QAction* action = popup->addAction(to_qt(item.text));
      action->setStatusTip(to_qt(item.help));
      action->setData(item.id);
      window.add_action(item.id, action);
    }
  }
}

}  // namespace

// The settings text is ignored; only the selection is reset.
void winitialise(const std::string&) { selected = 0; }

void windowopen2(int, int menu_id, const std::array<int, 4>& toolbars, const std::string& title) {
  // Reopening closes the old window first, which also unloads the dialogs and bitmaps and drops
  // waiting messages.
  if (the_window) windowclose();
  the_window = new MainWindow;
  the_window->setWindowTitle(to_qt(trimmed_blanks_and_nuls(title)));
  build_menu(*the_window, menu_id);
  for (std::size_t place = 0; place < toolbars.size(); ++place)
    if (toolbars[place] != 0) the_window->toolbars[place] = build_toolbar(*the_window, toolbars[place]);
  lay_out_toolbars(*the_window);
  the_window->statusBar()->setSizeGripEnabled(true);

  const QScreen* screen = QGuiApplication::primaryScreen();
  // Three quarters of the available area, at least 640 by 480: 1920 by 1080 gives 1440 by 810,
  // centred on the area. Without a screen a 1024 by 768 area is assumed.
  const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  const QSize size(std::max(640, available.width() * 3 / 4), std::max(480, available.height() * 3 / 4));
  the_window->resize(size);
  the_window->move(available.center() - QPoint(size.width() / 2, size.height() / 2));
  the_window->show();
  selected = 0;
}

void windowclose() {
  unload_all_dialogs();
  destroy_all_bitmaps();
  if (the_window) {
    the_window->hide();
    delete the_window;
    the_window = nullptr;
  }
  // Cleared after the window is gone, so any message posted while it was hidden and deleted is
  // dropped too.
  clear_message_queue();
  selected = 0;
}

// The handle is not checked; output to a handle that is not open finds no window.
void windowselect(int handle) { selected = handle; }
int selected_window() { return selected; }

void wmenutoolbar(int toolbar_id, int place) {
  if (!the_window || place < 1 || place > 4) return;
  // The new bar is built before the old one goes, so an unknown toolbar id leaves the old bar in
  // place.
  QToolBar* bar = build_toolbar(*the_window, toolbar_id);
  if (!bar) return;
  QToolBar*& slot = the_window->toolbars[static_cast<std::size_t>(place - 1)];
  if (slot) {
    the_window->removeToolBarBreak(slot);
    the_window->removeToolBar(slot);
    // Its actions are forgotten before the delete removes them with the bar. Check marks live in
    // checked, so the new bar's buttons get them when add_action sees them.
    forget_actions_of(*the_window, slot);
    delete slot;
  }
  slot = bar;
  lay_out_toolbars(*the_window);
}

void wmenusetstate(int id, int state_type, int value) {
  if (!the_window) return;
  // Recorded even when no action has the id yet, so a toolbar put in later shows the mark. The
  // enabled state is not recorded: buttons built later start enabled. Other state types change
  // nothing.
  if (state_type == item_checked) the_window->checked[id] = value != 0;
  const auto found = the_window->actions.find(id);
  if (found == the_window->actions.end()) return;
  for (QAction* action : found->second) {
    if (state_type == item_checked) {
      the_window->show_check_mark(id, action);
    } else if (state_type == item_enabled) {
      action->setEnabled(value != 0);
    }
  }
}

void windowstatusbarparts(int count, const std::vector<int>& widths) {
  if (!the_window) return;
  QStatusBar* bar = the_window->statusBar();
  for (QLabel* label : the_window->parts) {
    bar->removeWidget(label);
    delete label;
  }
  the_window->parts.clear();
  // Stretch factors come from the widths: a part with a positive width stretches by it, and any
  // other part by what remains of 10000, at least 500. Widths {3000, 2000, -1} give stretches
  // 3000, 2000 and 5000.
  count = std::clamp(count, 0, 32);
  int used = 0;
  for (int i = 0; i < count && i < static_cast<int>(widths.size()); ++i)
    if (widths[static_cast<std::size_t>(i)] > 0) used += widths[static_cast<std::size_t>(i)];
  for (int i = 0; i < count; ++i) {
    const int width = i < static_cast<int>(widths.size()) ? widths[static_cast<std::size_t>(i)] : -1;
    auto* label = new QLabel(bar);
    label->setTextFormat(Qt::PlainText);  // a file name is shown as it is, whatever it holds
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(1);
    // Ignored horizontally, so a long text does not widen its part; the stretch alone decides.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(label, width > 0 ? width : std::max(500, 10000 - used));
    the_window->parts.push_back(label);
  }
  // A new division clears every part's text.
  the_window->part_texts.assign(the_window->parts.size(), std::string());
}

// The text is always stored, but while part 1 shows a menu help, it waits for show_part to be
// shown.
void windowoutstatusbar(int part, const std::string& text) {
  if (!the_window || part < 1 || part > static_cast<int>(the_window->parts.size())) return;
  the_window->part_texts[static_cast<std::size_t>(part - 1)] = trimmed_blanks_and_nuls(text);
  if (part == 1 && the_window->showing_help) return;  // shown again when the help goes
  the_window->show_part(part - 1);
}

QWidget* main_window_widget() { return the_window; }

// What a test reads back from the main window.
namespace test_hook {

std::string window_title() { return the_window ? from_qt(the_window->windowTitle()) : std::string(); }

int status_bar_parts() { return the_window ? static_cast<int>(the_window->parts.size()) : 0; }

std::string status_bar_text(int part) {
  if (!the_window || part < 1 || part > static_cast<int>(the_window->parts.size())) return {};
  return from_qt(the_window->parts[static_cast<std::size_t>(part - 1)]->text());
}

// Level 0 for entries on the menu bar, level 1 for the items of their popups.
std::vector<MenuEntryShown> menu_entries() {
  std::vector<MenuEntryShown> entries;
  if (!the_window) return entries;
  for (QAction* top : the_window->menuBar()->actions()) {
    MenuEntryShown entry{0, top->data().toInt(), from_qt(top->text()), top->isSeparator(),
                         top->isChecked(), top->isEnabled(), from_qt(top->statusTip())};
    entries.push_back(entry);
    if (QMenu* popup = top->menu()) {
      for (QAction* item : popup->actions())
        entries.push_back({1, item->data().toInt(), from_qt(item->text()), item->isSeparator(),
                           item->isChecked(), item->isEnabled(), from_qt(item->statusTip())});
    }
  }
  return entries;
}

std::vector<ToolbarButtonShown> toolbar_buttons(int place) {
  std::vector<ToolbarButtonShown> buttons;
  if (!the_window || place < 1 || place > 4) return buttons;
  QToolBar* bar = the_window->toolbars[static_cast<std::size_t>(place - 1)];
  if (!bar) return buttons;
  for (QAction* action : bar->actions()) {
    if (action->isSeparator()) {
      buttons.push_back({0, {}, QImage(), false});
      continue;
    }
    buttons.push_back({action->data().toInt(), from_qt(action->toolTip()),
                       action->icon().pixmap(bar->iconSize()).toImage(), action->isChecked()});
  }
  return buttons;
}

// Reads only the first action of the id.
bool menu_item_checked(int id) {
  if (!the_window) return false;
  const auto found = the_window->actions.find(id);
  return found != the_window->actions.end() && !found->second.empty() && found->second.front()->isChecked();
}

// Skips toolbar buttons and triggers the id's first menu action, which posts the message through
// add_action's handler.
bool click_menu_item(int id) {
  if (!the_window) return false;
  const auto found = the_window->actions.find(id);
  if (found == the_window->actions.end()) return false;
  for (QAction* action : found->second) {
    if (qobject_cast<QToolBar*>(action->parent())) continue;
    action->trigger();
    return true;
  }
  return false;
}

bool click_toolbar_button(int id) {
  if (!the_window) return false;
  for (QToolBar* bar : the_window->toolbars) {
    if (!bar) continue;
    for (QAction* action : bar->actions()) {
      if (action->data().toInt() != id) continue;
      // Clicks the button widget, so the click goes the way a user's would.
      if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action))) {
        button->click();
        return true;
      }
    }
  }
  return false;
}

// True whenever a main window exists; closeEvent turns the close into a message and the window
// stays open.
bool close_main_window() { return the_window && (the_window->close(), true); }

QImage window_picture() {
  Canvas* canvas = window_canvas();
  if (!canvas) return QImage();
  // Flushed so pending cairo drawing is in the data; the QImage wraps the surface's memory without
  // copying, and copy() gives an image that outlives it.
  cairo_surface_flush(canvas->surface());
  const QImage view(cairo_image_surface_get_data(canvas->surface()), canvas->pixel_width(),
                    canvas->pixel_height(), cairo_image_surface_get_stride(canvas->surface()),
                    QImage::Format_RGB32);
  return view.copy();
}

}  // namespace test_hook
}  // namespace kit
