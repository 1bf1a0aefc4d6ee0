#include "kit/dialogs.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <qdrawutil.h>
#include <algorithm>
#include <climits>
#include <map>
#include <memory>

#include "kit/canvas.h"
#include "kit/graphics.h"
#include "kit/message_box.h"
#include "kit/message_queue.h"
#include "kit/resources.h"
#include "kit/test_hook.h"
#include "kit/text.h"
#include "kit/windows.h"

namespace kit {
namespace {

// Dialog units follow the dialog font as dialog tables have always been reckoned: across, a
// quarter of the base width, the average of the 52 letters rounded to a whole pixel; down, an
// eighth of the character height. The font's own average character width is narrower than
// the letters' (it counts every glyph), and texts laid out in letters were cut with it.
struct DialogUnits {
  double x, y;
  DialogUnits() {
    const QFontMetrics metrics(QApplication::font());
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    x = std::max(1, (metrics.horizontalAdvance(alphabet) / 26 + 1) / 2) / 4.0;
    y = std::max(1, metrics.height()) / 8.0;
  }
  QRect rect(int left, int top, int width, int height) const {
    return QRect(static_cast<int>(left * x + 0.5), static_cast<int>(top * y + 0.5),
                 static_cast<int>(width * x + 0.5), static_cast<int>(height * y + 0.5));
  }
};

// A group box as dialog tables draw it: the frame's top line runs through the middle of the
// caption, which breaks it a little in from the left, so a box placed in dialog units frames
// the fields placed inside it. (The widget style puts the caption above the frame and starts
// the frame a line lower.)
class GroupFrame : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const QRect frame = rect().adjusted(0, metrics.height() / 2, 0, 0);
    qDrawShadeRect(&painter, frame, palette(), true, 1, 0);
    if (title().isEmpty()) return;
    const int indent = metrics.averageCharWidth();
    const int gap = std::max(2, indent / 3);
    const int caption_width = std::min(metrics.horizontalAdvance(title()) + 2 * gap, width() - 2 * indent);
    const QRect caption(indent, 0, caption_width, metrics.height());
    painter.fillRect(caption, palette().brush(backgroundRole()));
    style()->drawItemText(&painter, caption.adjusted(gap, 0, -gap, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          palette(), isEnabled(), title(), QPalette::WindowText);
  }
};

// A label or radio button at least as wide as its text, so that a font wider than the one the
// table was laid out in does not cut it; it grows to the right, as its text runs.
void fit_text(QWidget* widget, int dialog_width) {
  if (!qobject_cast<QLabel*>(widget) && !qobject_cast<QRadioButton*>(widget)) return;
  const int needed = std::min(widget->sizeHint().width(), dialog_width - widget->x());
  if (needed > widget->width()) widget->resize(needed, widget->height());
}

class ResourceDialog : public QDialog {
 public:
  explicit ResourceDialog(const DialogResource& table)
      : QDialog(main_window_widget()), id(table.id) {
    setWindowTitle(to_qt(table.title));
    const DialogUnits units;
    setFixedSize(units.rect(0, 0, table.width, table.height).size());
    QButtonGroup* group = nullptr;
    for (const FieldResource& field : table.fields) {
      if (field.kind != FieldKind::radio_button) group = nullptr;
      QWidget* widget = make_field(field, group);
      if (!widget) continue;
      widget->setGeometry(units.rect(field.x, field.y, field.width, field.height));
      // A drop-down list's height in the table is the height of its list when dropped; closed
      // it is one line high.
      if (auto* list = qobject_cast<QComboBox*>(widget)) list->resize(list->width(), list->sizeHint().height());
      fit_text(widget, width());
      fields[field.id] = widget;
    }
    // Group boxes are frames behind the fields, whatever their place in the table.
    for (auto& [field_id, widget] : fields) {
      if (qobject_cast<QGroupBox*>(widget)) {
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        widget->lower();
      }
    }
  }

  const int id;
  int kind = 0;
  bool filling = false;  // the program is changing a field: no field-update message
  std::map<int, QWidget*> fields;
  std::vector<QButtonGroup*> groups;

  void done(int result) override {
    if (kind == dlg_semi_modeless) return;  // only the program closes it, by unloading
    QDialog::done(result);
  }

  void reject() override {
    // Escape, or the title bar's close button.
    if (kind == dlg_semi_modeless) {
      post_button(2);
      return;
    }
    set_exit_button(2);
    QDialog::done(2);
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    reject();
  }

 private:
  void post_button(int button) {
    gui_message message;
    message.detail1 = button;
    post_message(msg_dialog_button, message);
  }

  void post_field_update(int field) {
    if (filling) return;
    gui_message message;
    message.detail1 = field;
    message.detail2 = field;
    post_message(msg_field_update, message);
  }

  void press(int button) {
    if (kind == dlg_semi_modeless) {
      post_button(button);
    } else if (button == 1 || button == 2) {
      set_exit_button(button);
      QDialog::done(button);
    }
  }

  QWidget* make_field(const FieldResource& field, QButtonGroup*& group) {
    switch (field.kind) {
      case FieldKind::group_box:
        return new GroupFrame(to_qt(field.text), this);
      case FieldKind::label: {
        auto* label = new QLabel(to_qt(field.text), this);
        if (field.text_colour >= 0) {
          QPalette palette = label->palette();
          palette.setColor(QPalette::WindowText,
                           QColor(field.text_colour & 0xff, (field.text_colour >> 8) & 0xff,
                                  (field.text_colour >> 16) & 0xff));
          label->setPalette(palette);
        }
        return label;
      }
      case FieldKind::text_entry: {
        auto* entry = new QLineEdit(to_qt(field.text), this);
        const int field_id = field.id;
        QObject::connect(entry, &QLineEdit::textEdited, [this, field_id] { post_field_update(field_id); });
        return entry;
      }
      case FieldKind::integer_entry: {
        auto* entry = new QSpinBox(this);
        entry->setButtonSymbols(QAbstractSpinBox::NoButtons);
        entry->setRange(INT_MIN, INT_MAX);
        entry->setValue(trimmed_blanks_and_nuls(field.text).empty() ? 0 : std::atoi(field.text.c_str()));
        const int field_id = field.id;
        QObject::connect(entry, &QSpinBox::valueChanged, [this, field_id] { post_field_update(field_id); });
        return entry;
      }
      case FieldKind::button: {
        auto* button = new QPushButton(to_qt(field.text), this);
        button->setDefault(field.default_button);
        button->setAutoDefault(field.default_button);
        const int field_id = field.id;
        QObject::connect(button, &QPushButton::clicked, [this, field_id] { press(field_id); });
        return button;
      }
      case FieldKind::radio_button: {
        auto* radio = new QRadioButton(to_qt(field.text), this);
        if (field.first_of_group || !group) {
          group = new QButtonGroup(this);
          groups.push_back(group);
        }
        group->addButton(radio);
        radio->setChecked(field.initially_on);
        // A change is a button turning on: clicking the one already on changes nothing, and the
        // button turning off is the same change seen from the other side.
        const int field_id = field.id;
        QObject::connect(radio, &QRadioButton::toggled, [this, field_id](bool on) {
          if (on) post_field_update(field_id);
        });
        return radio;
      }
      case FieldKind::drop_down_list: {
        auto* list = new QComboBox(this);
        for (const std::string& item : field.items) list->addItem(to_qt(item));
        list->setCurrentIndex(-1);
        const int field_id = field.id;
        QObject::connect(list, &QComboBox::activated, [this, field_id] { post_field_update(field_id); });
        return list;
      }
      case FieldKind::picture:
        return new Canvas(this);
    }
    return nullptr;
  }
};

std::vector<std::unique_ptr<ResourceDialog>>& loaded() {
  static std::vector<std::unique_ptr<ResourceDialog>> dialogs;
  return dialogs;
}

ResourceDialog* current() { return loaded().empty() ? nullptr : loaded().back().get(); }

// The graphics calls draw into the picture fields of the current dialog.
void register_pictures(ResourceDialog* dialog, bool on) {
  if (!dialog) return;
  for (const auto& [field_id, widget] : dialog->fields)
    if (auto* canvas = dynamic_cast<Canvas*>(widget)) set_picture_field_canvas(field_id, on ? canvas : nullptr);
}

template <typename Widget>
Widget* field_of(int field) {
  ResourceDialog* dialog = current();
  if (!dialog) return nullptr;
  const auto found = dialog->fields.find(field);
  return found == dialog->fields.end() ? nullptr : qobject_cast<Widget*>(found->second);
}

// Runs a change the program makes without reporting it as the user's.
template <typename Change>
void filling(Change change) {
  ResourceDialog* dialog = current();
  if (!dialog) return;
  dialog->filling = true;
  change();
  dialog->filling = false;
}

void place(ResourceDialog& dialog, int x, int y) {
  dialog.adjustSize();
  const QWidget* window = main_window_widget();
  QRect area = window ? window->geometry()
                      : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1024, 768));
  QPoint at;
  at.setX(x < 0 ? area.center().x() - dialog.width() / 2 : area.left() + area.width() * x / 10000);
  at.setY(y < 0 ? area.center().y() - dialog.height() / 2 : area.top() + area.height() * y / 10000);
  dialog.move(at);
}

int default_button_of(const ResourceDialog& dialog) {
  for (const auto& [id, widget] : dialog.fields)
    if (auto* button = qobject_cast<QPushButton*>(widget); button && button->isDefault()) return id;
  return 1;
}

}  // namespace

void wdialogload(int dialog_id) {
  const DialogResource* table = find_dialog(dialog_id);
  if (!table) return;
  auto& dialogs = loaded();
  register_pictures(current(), false);
  std::erase_if(dialogs, [dialog_id](const auto& dialog) { return dialog->id == dialog_id; });
  dialogs.push_back(std::make_unique<ResourceDialog>(*table));
  register_pictures(current(), true);
}

void wdialogshow(int x, int y, int, int kind) {
  ResourceDialog* dialog = current();
  if (!dialog) return;
  dialog->kind = kind;
  place(*dialog, x, y);
  if (kind != dlg_modal) {
    // The program's loop goes on through wmessage, but the other windows take no input while
    // the dialog is up: its loop is the only one running, and a command or close request given
    // to the main window meanwhile would only be swallowed by it.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    return;
  }
  int button = 0;
  if (test_hook::detail::answer_modal_dialog(dialog->id, default_button_of(*dialog), button)) {
    // Shown and taken down again at once, as a user pressing the button would.
    dialog->show();
    QCoreApplication::processEvents();
    dialog->hide();
    set_exit_button(button);
    return;
  }
  dialog->exec();
}

void wdialogunload() {
  if (loaded().empty()) return;
  register_pictures(current(), false);
  loaded().pop_back();
  register_pictures(current(), true);
}

void unload_all_dialogs() {
  while (!loaded().empty()) wdialogunload();
}

void wdialogputstring(int field, const std::string& text) {
  const QString shown = to_qt(trimmed_blanks_and_nuls(text));
  filling([&] {
    if (auto* entry = field_of<QLineEdit>(field)) entry->setText(shown);
    else if (auto* label = field_of<QLabel>(field)) label->setText(shown);
    else if (auto* button = field_of<QAbstractButton>(field)) button->setText(shown);
  });
}

void wdialoggetstring(int field, std::string& text) {
  if (auto* entry = field_of<QLineEdit>(field)) text = from_qt(entry->text());
  else if (auto* label = field_of<QLabel>(field)) text = from_qt(label->text());
  else if (auto* list = field_of<QComboBox>(field)) text = from_qt(list->currentText());
  else text.clear();
}

void wdialogputinteger(int field, int value) {
  filling([&] {
    if (auto* entry = field_of<QSpinBox>(field)) entry->setValue(value);
  });
}

void wdialoggetinteger(int field, int& value) {
  if (auto* entry = field_of<QSpinBox>(field)) value = entry->value();
}

void wdialograngeinteger(int field, int low, int high) {
  filling([&] {
    if (auto* entry = field_of<QSpinBox>(field)) entry->setRange(low, std::max(low, high));
  });
}

void wdialogputradiobutton(int field) {
  filling([&] {
    if (auto* radio = field_of<QRadioButton>(field)) radio->setChecked(true);
  });
}

void wdialoggetradiobutton(int field, int& which) {
  which = 0;
  auto* radio = field_of<QRadioButton>(field);
  if (!radio || !radio->group()) return;
  const QList<QAbstractButton*> buttons = radio->group()->buttons();
  for (qsizetype i = 0; i < buttons.size(); ++i)
    if (buttons[i]->isChecked()) which = static_cast<int>(i) + 1;
}

void wdialogputmenu(int field, const std::vector<std::string>& items, int selected) {
  filling([&] {
    auto* list = field_of<QComboBox>(field);
    if (!list) return;
    list->clear();
    for (const std::string& item : items) list->addItem(to_qt(trimmed_blanks_and_nuls(item)));
    list->setCurrentIndex(selected >= 1 && selected <= list->count() ? selected - 1 : -1);
  });
}

void wdialogputoption(int field, int selected) {
  filling([&] {
    if (auto* list = field_of<QComboBox>(field))
      list->setCurrentIndex(selected >= 1 && selected <= list->count() ? selected - 1 : -1);
  });
}

void wdialoggetmenu1(int field, int& selected) {
  auto* list = field_of<QComboBox>(field);
  selected = list ? list->currentIndex() + 1 : 0;
}

Canvas* dialog_picture(int field) {
  ResourceDialog* dialog = current();
  if (!dialog) return nullptr;
  const auto found = dialog->fields.find(field);
  return found == dialog->fields.end() ? nullptr : dynamic_cast<Canvas*>(found->second);
}

QDialog* current_dialog_widget() { return current(); }

QWidget* dialog_field_widget(int field) {
  ResourceDialog* dialog = current();
  if (!dialog) return nullptr;
  const auto found = dialog->fields.find(field);
  return found == dialog->fields.end() ? nullptr : found->second;
}

int current_dialog_id() { return current() ? current()->id : 0; }

// What a test sees of the current dialog, and how it works the fields as a user does.
namespace test_hook {

int dialog_shown() {
  ResourceDialog* dialog = current();
  return dialog && dialog->isVisible() ? dialog->id : 0;
}

std::string dialog_field_text(int field) {
  std::string text;
  wdialoggetstring(field, text);
  return text;
}

bool dialog_radio_on(int field) {
  auto* radio = field_of<QRadioButton>(field);
  return radio && radio->isChecked();
}

std::vector<std::string> dialog_list_items(int field) {
  std::vector<std::string> items;
  if (auto* list = field_of<QComboBox>(field))
    for (int i = 0; i < list->count(); ++i) items.push_back(from_qt(list->itemText(i)));
  return items;
}

int dialog_list_row(int field) {
  int row = 0;
  wdialoggetmenu1(field, row);
  return row;
}

bool type_into_dialog_field(int field, const std::string& text) {
  auto* entry = field_of<QLineEdit>(field);
  if (!entry) return false;
  entry->setFocus();
  entry->selectAll();
  QKeyEvent erase(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(entry, &erase);
  // One key a character, as typed; a character outside the basic plane comes as its pair.
  const QString typed = to_qt(text);
  for (qsizetype i = 0; i < typed.size(); ++i) {
    const qsizetype length = typed[i].isHighSurrogate() && i + 1 < typed.size() ? 2 : 1;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed.mid(i, length));
    QApplication::sendEvent(entry, &key);
    i += length - 1;
  }
  return true;
}

bool click_dialog_button(int field) {
  auto* button = field_of<QAbstractButton>(field);
  if (!button) return false;
  button->click();
  return true;
}

bool pick_dialog_list_row(int field, int row) {
  auto* list = field_of<QComboBox>(field);
  if (!list || row < 1 || row > list->count()) return false;
  // Open the list, move to the row and press Enter in it, which picks the row and closes it.
  list->showPopup();
  QAbstractItemView* view = list->view();
  view->setCurrentIndex(list->model()->index(row - 1, list->modelColumn(), list->rootModelIndex()));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(view, &enter);
  if (list->view()->isVisible()) list->hidePopup();
  return list->currentIndex() == row - 1;
}

}  // namespace test_hook
}  // namespace kit
