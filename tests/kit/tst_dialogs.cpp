// Resource dialogs, the file and colour choosers.
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "kit/canvas.h"
#include "kit/choosers.h"
#include "kit/dialogs.h"
#include "kit/graphics.h"
#include "kit/message_box.h"
#include "kit/message_queue.h"
#include "kit/resources.h"
#include "kit/test_hook.h"
#include "kit/windows.h"
#include "support/test_files.h"

namespace {

kit::FieldResource make(int id, kit::FieldKind kind, int x, int y, int w, int h, std::string text = "") {
  kit::FieldResource field{};
  field.id = id;
  field.kind = kind;
  field.x = x;
  field.y = y;
  field.width = w;
  field.height = h;
  field.text = std::move(text);
  return field;
}

const kit::ResourceTables& tables() {
  using enum kit::FieldKind;
  static const kit::ResourceTables resources = [] {
    kit::ResourceTables t;
    kit::FieldResource ok = make(1, button, 150, 80, 40, 14, "OK");
    ok.default_button = true;
    kit::FieldResource first = make(11, radio_button, 10, 10, 40, 14, "One");
    first.first_of_group = true;
    kit::FieldResource second = make(12, radio_button, 10, 30, 40, 14, "Two");
    second.initially_on = true;
    kit::FieldResource other_group = make(13, radio_button, 60, 10, 40, 14, "Alone");
    other_group.first_of_group = true;
    kit::FieldResource list = make(20, drop_down_list, 60, 30, 80, 48);
    list.items = {"first", "second", "third"};
    t.dialogs = {
        {7, "Test Dialog", 200, 100,
         {make(5, group_box, 5, 5, 190, 60, "Frame"), first, second, other_group, list,
          make(21, text_entry, 10, 50, 100, 14, "start"), make(22, integer_entry, 120, 50, 30, 14, "1"),
          make(23, picture, 160, 10, 30, 14), ok, make(2, button, 150, 60, 40, 14, "Cancel"),
          make(3, button, 100, 80, 40, 14, "Other")}},
        {8, "Second", 100, 50, {ok}},
    };
    return t;
  }();
  return resources;
}

class Dialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::test_hook::enable();
    kit::register_resources(tables());
    kit::clear_message_queue();
  }
  void TearDown() override {
    kit::unload_all_dialogs();
    kit::test_hook::enable(false);
  }
  std::vector<std::pair<int, gui_message>> pending() {
    std::vector<std::pair<int, gui_message>> taken;
    kit::test_hook::queue_menu(-1);
    for (;;) {
      int type = 0;
      gui_message message;
      kit::wmessage(type, message);
      if (type == kit::msg_menu_item && message.detail1 == -1) return taken;
      taken.emplace_back(type, message);
    }
  }
  template <typename Widget>
  Widget* field(int id) {
    return qobject_cast<Widget*>(kit::dialog_field_widget(id));
  }
};

TEST_F(Dialogs, SemiModelessButtonsAndCloseBecomeMessages) {
  kit::wdialogload(7);
  kit::wdialogshow(-1, -1, 0, kit::dlg_semi_modeless);
  ASSERT_TRUE(kit::current_dialog_widget()->isVisible());
  field<QPushButton>(3)->click();
  field<QPushButton>(1)->click();
  kit::current_dialog_widget()->close();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(kit::current_dialog_widget(), &escape);
  const auto messages = pending();
  ASSERT_EQ(messages.size(), 4u);
  std::vector<int> buttons;
  for (const auto& [type, message] : messages) {
    EXPECT_EQ(type, kit::msg_dialog_button);
    buttons.push_back(message.detail1);
  }
  EXPECT_EQ(buttons, (std::vector<int>{3, 1, 2, 2}));
  EXPECT_TRUE(kit::current_dialog_widget()->isVisible()) << "only unloading takes it away";
  kit::wdialogunload();
  EXPECT_EQ(kit::current_dialog_widget(), nullptr);
}

TEST_F(Dialogs, FieldUpdatesComeFromTheUserOnlyAndOnlyWhileEnabled) {
  kit::wdialogload(7);
  kit::wdialogshow(15, 50, 0, kit::dlg_semi_modeless);
  field<QRadioButton>(11)->click();
  EXPECT_TRUE(pending().empty());

  kit::wmessageenable(kit::msg_field_update, 1);
  field<QRadioButton>(12)->click();
  kit::wdialogputradiobutton(11);                       // the program's own change
  kit::wdialogputmenu(20, {"a", "b"}, 1);
  kit::wdialogputinteger(22, 5);
  field<QSpinBox>(22)->setValue(6);                      // as typed by the user
  const auto messages = pending();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].first, kit::msg_field_update);
  EXPECT_EQ(messages[0].second.detail2, 12);
  EXPECT_EQ(messages[1].second.detail2, 22);
  kit::wmessageenable(kit::msg_field_update, 0);
}

// The hook works the real widgets: a click on the radio button already on is no change, so it
// gives no field update; turning the other one on, picking a list row and typing do.
TEST_F(Dialogs, TheHookDrivesTheRealFields) {
  namespace hook = kit::test_hook;
  kit::wdialogload(7);
  EXPECT_EQ(hook::dialog_shown(), 0) << "loaded, not shown";
  kit::wdialogshow(15, 50, 0, kit::dlg_semi_modeless);
  EXPECT_EQ(hook::dialog_shown(), 7);
  kit::wmessageenable(kit::msg_field_update, 1);

  EXPECT_TRUE(hook::click_dialog_button(12));  // already on
  EXPECT_TRUE(pending().empty());
  EXPECT_TRUE(hook::click_dialog_button(11));
  EXPECT_TRUE(hook::dialog_radio_on(11));
  EXPECT_FALSE(hook::dialog_radio_on(12));
  EXPECT_TRUE(hook::pick_dialog_list_row(20, 3));
  EXPECT_EQ(hook::dialog_list_row(20), 3);
  EXPECT_EQ(hook::dialog_field_text(20), "third");
  EXPECT_TRUE(hook::type_into_dialog_field(21, "/tmp/r\xc3\xa9sum\xc3\xa9 5.dat"));
  EXPECT_EQ(hook::dialog_field_text(21), "/tmp/r\xc3\xa9sum\xc3\xa9 5.dat");
  EXPECT_TRUE(hook::type_into_dialog_field(21, ""));
  EXPECT_EQ(hook::dialog_field_text(21), "");
  EXPECT_TRUE(hook::click_dialog_button(3));

  std::vector<int> updates;
  int buttons = 0;
  for (const auto& [type, message] : pending()) {
    if (type == kit::msg_field_update) updates.push_back(message.detail2);
    if (type == kit::msg_dialog_button && message.detail1 == 3) ++buttons;
  }
  ASSERT_FALSE(updates.empty());
  EXPECT_EQ(updates.front(), 11) << "one update for the radio change, none for the button turning off";
  EXPECT_EQ(std::count(updates.begin(), updates.end(), 12), 0);
  EXPECT_EQ(std::count(updates.begin(), updates.end(), 20), 1);
  EXPECT_GE(std::count(updates.begin(), updates.end(), 21), 1);
  EXPECT_EQ(buttons, 1);
  EXPECT_EQ(hook::dialog_list_items(20), (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_FALSE(hook::pick_dialog_list_row(20, 4));
  EXPECT_FALSE(hook::click_dialog_button(999));
  kit::wmessageenable(kit::msg_field_update, 0);
}

// While a semi-modeless dialog is up, the main window takes no input.
TEST_F(Dialogs, SemiModelessDialogHoldsTheMainWindowOff) {
  kit::windowopen2(39, 0, {0, 0, 0, 0}, "Main");
  kit::wdialogload(7);
  kit::wdialogshow(-1, -1, 0, kit::dlg_semi_modeless);
  EXPECT_EQ(QApplication::activeModalWidget(), kit::current_dialog_widget());
  kit::wdialogunload();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  kit::windowclose();
}

TEST_F(Dialogs, FieldValues) {
  kit::wdialogload(7);
  int which = -1;
  kit::wdialoggetradiobutton(11, which);
  EXPECT_EQ(which, 2) << "the table's initial state";
  kit::wdialoggetradiobutton(13, which);
  EXPECT_EQ(which, 0) << "a group of its own, none on";
  kit::wdialogputradiobutton(11);
  kit::wdialoggetradiobutton(12, which);
  EXPECT_EQ(which, 1);

  int selected = -1;
  kit::wdialoggetmenu1(20, selected);
  EXPECT_EQ(selected, 0);
  kit::wdialogputmenu(20, {"Quendrik   ", "Other"}, 1);
  kit::wdialoggetmenu1(20, selected);
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(field<QComboBox>(20)->itemText(0), "Quendrik");
  kit::wdialogputoption(20, 0);
  kit::wdialoggetmenu1(20, selected);
  EXPECT_EQ(selected, 0);

  std::string text;
  kit::wdialoggetstring(21, text);
  EXPECT_EQ(text, "start");
  kit::wdialogputstring(21, "/tmp/x/run5.dat    ");
  kit::wdialoggetstring(21, text);
  EXPECT_EQ(text, "/tmp/x/run5.dat");

  int value = 0;
  kit::wdialoggetinteger(22, value);
  EXPECT_EQ(value, 1);
  kit::wdialograngeinteger(22, 1, 3);
  kit::wdialogputinteger(22, 9);
  kit::wdialoggetinteger(22, value);
  EXPECT_EQ(value, 3);
  kit::wdialograngeinteger(22, 1, 0);  // no pattern: only 1
  kit::wdialoggetinteger(22, value);
  EXPECT_EQ(value, 1);

  // Calls on fields that are not there, or with no dialog, change nothing and do not crash.
  kit::wdialogputstring(999, "x");
  kit::wdialoggetmenu1(21, selected);
  EXPECT_EQ(selected, 0);
  kit::wdialogunload();
  kit::wdialoggetstring(21, text);
  EXPECT_EQ(text, "");
  kit::wdialogunload();
  kit::wdialogload(12345);
  EXPECT_EQ(kit::current_dialog_widget(), nullptr);
}

TEST_F(Dialogs, PictureFieldsTakeDrawing) {
  kit::wdialogload(7);
  kit::wdialogshow(-1, -1, 0, kit::dlg_semi_modeless);
  QApplication::processEvents();
  kit::Canvas* swatch = kit::dialog_picture(23);
  ASSERT_NE(swatch, nullptr);
  kit::igrselect(kit::target_picture_field, 23);
  kit::igrcolourn(255);
  kit::igrfillpattern(kit::fill_solid);
  kit::igrrectangle(0.0f, 0.0f, 1.0f, 1.0f);
  kit::igrfillpattern(kit::fill_outline);
  kit::igrselect(kit::target_window);
  cairo_surface_flush(swatch->surface());
  const unsigned char* pixel = cairo_image_surface_get_data(swatch->surface()) +
                               cairo_image_surface_get_stride(swatch->surface()) * (swatch->pixel_height() / 2) +
                               4 * (swatch->pixel_width() / 2);
  EXPECT_EQ(pixel[2], 255);  // red, in cairo's BGRx order
  EXPECT_EQ(pixel[1], 0);
  kit::wdialogunload();
  kit::igrselect(kit::target_picture_field, 23);  // gone: drawing goes nowhere
  kit::igrrectangle(0.0f, 0.0f, 1.0f, 1.0f);
  kit::igrselect(kit::target_window);
}

TEST_F(Dialogs, ALaterDialogGoesAndTheEarlierIsCurrentAgain) {
  kit::wdialogload(7);
  kit::wdialogload(8);
  EXPECT_EQ(kit::current_dialog_id(), 8);
  kit::wdialogunload();
  EXPECT_EQ(kit::current_dialog_id(), 7);
  EXPECT_NE(kit::dialog_picture(23), nullptr);
}

TEST_F(Dialogs, ModalDialogReturnsWithItsButton) {
  kit::wdialogload(7);
  kit::test_hook::answer_modal_dialog(2);
  kit::wdialogshow(-1, -1, 0, kit::dlg_modal);
  EXPECT_EQ(kit::winfodialog(kit::exit_button), 2);
  kit::wdialogshow(-1, -1, 0, kit::dlg_modal);
  EXPECT_EQ(kit::winfodialog(kit::exit_button), 1) << "unanswered: the default button";
  EXPECT_EQ(kit::test_hook::modal_dialogs(), (std::vector<int>{7, 7}));

  // The real thing: a click on OK ends the dialog's own loop; a click elsewhere does not.
  kit::test_hook::enable(false);
  bool other_kept_it = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    qobject_cast<QPushButton*>(kit::dialog_field_widget(3))->click();
    other_kept_it = dialog->isVisible();
    qobject_cast<QPushButton*>(kit::dialog_field_widget(1))->click();
  });
  kit::wdialogshow(-1, -1, 0, kit::dlg_modal);
  EXPECT_TRUE(other_kept_it);
  EXPECT_EQ(kit::winfodialog(kit::exit_button), 1);
  EXPECT_FALSE(kit::current_dialog_widget()->isVisible());
}

TEST_F(Dialogs, FileChooserAnswersInTheProgramsForm) {
  TempDir dir;
  const std::string a = dir.write("si.xy", "1 2\n");
  const std::string b = dir.write("al.dat", "1 2\n");
  const auto before = std::filesystem::current_path();

  std::string name(250, ' ');
  kit::test_hook::answer_file_chooser({a});
  kit::wselectfile2("Input Data File|*.dat;*.csv|Rietveld File|*.prf|", 58, name, "Tarvenel Program");
  EXPECT_EQ(kit::winfodialog(kit::exit_button), 1);
  EXPECT_EQ(name, a);
  EXPECT_EQ(std::filesystem::current_path(), dir.path()) << "fd_keep_dir";

  kit::test_hook::answer_file_chooser({a, b});
  kit::wselectfile2("Input Data File|*.dat;*.csv|", 58, name, "Tarvenel Program");
  EXPECT_EQ(name, dir.path().string() + std::string(1, '\0') + "si.xy" + std::string(1, '\0') + "al.dat");

  kit::test_hook::cancel_file_chooser();
  kit::wselectfile2("Input Data File|*.dat|", 42, name, "Tarvenel Program");
  EXPECT_EQ(kit::winfodialog(kit::exit_button), 2);
  EXPECT_EQ(name.substr(0, dir.path().string().size()), dir.path().string()) << "left as it was";

  const auto& shown = kit::test_hook::file_choosers();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].flags, 58);
  EXPECT_EQ(shown[0].title, "Tarvenel Program");
  std::filesystem::current_path(before);
}

TEST_F(Dialogs, RealFileChooserShowsTheFilterAndReturnsTheChoice) {
  kit::test_hook::enable(false);
  TempDir dir;
  const std::string a = dir.write("si.xy", "1 2\n");
  QStringList filters;
  QTimer::singleShot(0, [&] {
    auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(chooser, nullptr);
    filters = chooser->nameFilters();
    chooser->selectFile(QString::fromStdString(a));
    QMetaObject::invokeMethod(chooser, "accept");
  });
  std::string name(250, ' ');
  kit::wselectfile2("Input Data File|*.dat;*.csv|Rietveld File|*.prf|", 42, name, "Tarvenel Program");
  EXPECT_EQ(filters, (QStringList{"Input Data File (*.dat *.csv)", "Rietveld File (*.prf)"}));
  EXPECT_EQ(kit::winfodialog(kit::exit_button), 1);
  EXPECT_EQ(name, a);
}

// Waits, within a bound, until the chooser's list shows the file: the directory is read in the
// background, and only a shown file is highlighted as its name is typed.
QModelIndex shown_in_chooser(QListView* view, const QString& file) {
  QTimer tick;  // wakes the wait below while the folder is read
  tick.start(10);
  for (int round = 0; round < 3000; ++round) {
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row) {
      const QModelIndex index = view->model()->index(row, 0, root);
      if (index.data().toString() == file) return index;
    }
    QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return {};
}

void type_keys(QWidget* widget, const QString& text) {
  widget->setFocus();
  for (const QChar c : text) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &key);
  }
}

void ctrl_click(QListView* view, const QModelIndex& index) {
  const QPointF at = view->visualRect(index).center();
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent click(type, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::ControlModifier);
    QApplication::sendEvent(view->viewport(), &click);
  }
}

// The real chooser, worked as a user works it: names typed into its name field, or files
// picked in its list. A name is taken as typed (no extension is added to one that has none),
// and every name comes back, in the order typed or picked, also when the filter shows one of
// them (that one is highlighted as it is typed) and hides the other.
TEST_F(Dialogs, RealFileChooserKeepsEveryNameTypedOrPicked) {
  kit::test_hook::enable(false);
  TempDir dir;
  for (const char* file : {"lactose.xy", "cime.dat", "al.dat", "sample"}) dir.write(file, "1 2\n");
  const std::string folder = dir.path().string();
  const auto several = [&](std::initializer_list<const char*> names) {
    std::string name = folder;
    for (const char* file : names) name += std::string(1, '\0') + file;
    return name;
  };
  struct Case {
    int flags;
    QString typed;
    QStringList picked;
    std::string name;
  };
  const std::vector<Case> cases = {
      {58, "sample", {}, folder + "/sample"},
      {42, "sample", {}, folder + "/sample"},
      {58, "cime", {}, ""},  // no such file: the chooser says so and stays up
      {58, "\"lactose.xy\" \"cime.dat\"", {}, several({"lactose.xy", "cime.dat"})},
      {58, "\"cime.dat\" \"lactose.xy\"", {}, several({"cime.dat", "lactose.xy"})},
      {58, "\"cime.dat\" \"al.dat\"", {}, several({"cime.dat", "al.dat"})},
      {58, "", {"cime.dat", "al.dat"}, several({"cime.dat", "al.dat"})},
      {58, "cime.dat", {}, folder + "/cime.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.typed + c.picked.join(',')).toStdString() + " flags " + std::to_string(c.flags));
    bool still_up = false;
    QString complaint;
    QTimer::singleShot(0, [&] {
      auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(chooser, nullptr);
      auto* view = chooser->findChild<QListView*>("listView");
      auto* edit = chooser->findChild<QLineEdit*>("fileNameEdit");
      chooser->setDirectory(QString::fromStdString(folder));  // it opens where the last one ended
      if (!view || !edit || !shown_in_chooser(view, "cime.dat").isValid()) {
        ADD_FAILURE() << "no name field, or the folder was not read";
        chooser->reject();
        return;
      }
      for (const QString& file : c.picked) ctrl_click(view, shown_in_chooser(view, file));
      type_keys(edit, c.typed);
      // A name that names no file is told in a box over the chooser; it is closed as it comes.
      QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
          complaint = box->text();
          box->done(QMessageBox::Ok);
        }
      });
      QMetaObject::invokeMethod(chooser, "accept");
      still_up = chooser->isVisible();
      if (still_up) chooser->reject();
    });
    std::string name(250, ' ');
    kit::wselectfile2("Input Data File|*.dat;*.csv|Rietveld File|*.prf|", c.flags, name, "Tarvenel Program");
    if (c.name.empty()) {
      EXPECT_TRUE(still_up);
      EXPECT_TRUE(complaint.contains("File not found")) << complaint.toStdString();
      EXPECT_EQ(kit::winfodialog(kit::exit_button), 2);
    } else {
      EXPECT_FALSE(still_up) << complaint.toStdString();
      EXPECT_EQ(kit::winfodialog(kit::exit_button), 1);
      EXPECT_EQ(name, c.name);
    }
  }
}

// One run of the real chooser over `folder`: the text typed into its name field, then Enter. A
// box the chooser shows over itself is read and answered with `box_answer`; a chooser still up
// after that is cancelled.
struct TypedRun {
  std::string name;  // the chooser's answer
  int exit_button = 0;
  bool still_up = false;
  bool accept_enabled = false;  // the Save or Open button, once the name is typed
  QStringList boxes;
};

TypedRun type_into_chooser(int flags, const std::string& folder, const QString& typed,
                           QMessageBox::StandardButton box_answer = QMessageBox::Ok) {
  TypedRun run;
  QTimer::singleShot(0, [&] {
    auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!chooser) {
      ADD_FAILURE() << "no chooser";
      return;
    }
    auto* view = chooser->findChild<QListView*>("listView");
    auto* edit = chooser->findChild<QLineEdit*>("fileNameEdit");
    chooser->setDirectory(QString::fromStdString(folder));  // it opens where the last one ended
    // The folder is read first, so that its file "q" is highlighted as `"q"` is typed.
    if (!view || !edit || !shown_in_chooser(view, "q").isValid()) {
      ADD_FAILURE() << "no name field, or the folder was not read";
      chooser->reject();
      return;
    }
    type_keys(edit, typed);
    if (auto* box = chooser->findChild<QDialogButtonBox*>("buttonBox"))
      if (QPushButton* button = box->button(flags & kit::fd_save ? QDialogButtonBox::Save : QDialogButtonBox::Open))
        run.accept_enabled = button->isEnabled();
    QTimer::singleShot(0, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        run.boxes << box->text();
        if (QAbstractButton* button = box->button(box_answer)) button->click();
        else box->reject();
      }
    });
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(edit, &enter);
    run.still_up = chooser->isVisible();
    if (run.still_up) chooser->reject();
  });
  run.name.assign(250, ' ');
  const auto before = std::filesystem::current_path();
  kit::wselectfile2("All Files|*|PostScript File|*.ps|", flags, run.name, "Graphics File");
  std::filesystem::current_path(before);  // fd_keep_dir moves it
  run.exit_button = kit::winfodialog(kit::exit_button);
  return run;
}

// A folder with a space in its name, and files named as the quoted parts of the typed texts
// below: a chooser that read quotes as a list of names would answer with one of these.
struct TypingFolder {
  TempDir dir;
  std::string path = dir.path().string();
  TypingFolder() {
    std::filesystem::create_directory(dir.path() / "q dir");
    dir.write("q", "1 2\n");
    dir.write("hi", "1 2\n");
  }
};

// In a chooser that takes one name (save, and open one file) the typed text is that name, quotes
// and all, taken in the chooser's folder when it is relative; the multi-select open chooser still
// reads quoted names as a list.
TEST_F(Dialogs, RealFileChooserTakesTheTypedTextAsOneName) {
  kit::test_hook::enable(false);
  struct Case {
    QString typed;     // "@" stands for the chooser's folder
    std::string name;  // the answer, in the chooser's folder
  };
  const std::vector<Case> cases = {
      {"sample", "sample"},
      {"q dir/run 1", "q dir/run 1"},
      {"@/q dir/say \"hi\"", "q dir/say \"hi\""},
      {"say \"hi\"", "say \"hi\""},
      {"it's 'x'", "it's 'x'"},
      {"a b \"q\" 'x'", "a b \"q\" 'x'"},
      {"12\"", "12\""},  // a text Qt finds no name in at all
      {"\"q\" \"hi\"", "\"q\" \"hi\""},
  };
  for (const int flags : {kit::fd_save + kit::fd_prompt, kit::fd_prompt + kit::fd_keep_dir + kit::fd_check_pattern}) {
    TypingFolder folder;
    const bool save = flags & kit::fd_save;
    for (const Case& c : cases) {
      const std::string expected = folder.path + "/" + c.name;
      if (!save) folder.dir.write(c.name, "1 2\n");  // open: the file is there; save: it is not
      SCOPED_TRACE(c.typed.toStdString() + (save ? " save" : " open"));
      QString typed = c.typed;
      typed.replace("@", QString::fromStdString(folder.path));
      const TypedRun run = type_into_chooser(flags, folder.path, typed);
      EXPECT_EQ(run.boxes, QStringList{});
      EXPECT_TRUE(run.accept_enabled);
      EXPECT_FALSE(run.still_up);
      EXPECT_EQ(run.exit_button, 1);
      EXPECT_EQ(run.name, expected);
    }
  }

  TypingFolder folder;
  const int multi = kit::fd_prompt + kit::fd_keep_dir + kit::fd_multi_select + kit::fd_check_pattern;
  const TypedRun run = type_into_chooser(multi, folder.path, "\"q\" \"hi\"");
  EXPECT_EQ(run.exit_button, 1);
  EXPECT_EQ(run.name, folder.path + std::string(1, '\0') + "q" + std::string(1, '\0') + "hi");
}

// A typed name with quotes meets the same question before a file is replaced, and the same word
// for a file that is not there, as a name without quotes.
TEST_F(Dialogs, RealFileChooserAsksAndTellsAlikeForNamesWithQuotes) {
  kit::test_hook::enable(false);
  TypingFolder folder;
  const std::string quoted = folder.dir.write("say \"hi\"", "1 2\n");
  const std::string plain = folder.dir.write("sample", "1 2\n");
  const int save = kit::fd_save + kit::fd_prompt;

  for (const auto& [typed, file] : {std::pair<QString, std::string>{"say \"hi\"", quoted}, {"sample", plain}}) {
    SCOPED_TRACE(typed.toStdString());
    const QString question = QString::fromStdString(std::filesystem::path(file).filename().string()) +
                             " already exists.\nDo you want to replace it?";
    TypedRun run = type_into_chooser(save, folder.path, typed, QMessageBox::No);
    EXPECT_EQ(run.boxes, QStringList{question});
    EXPECT_TRUE(run.still_up);
    EXPECT_EQ(run.exit_button, 2);

    run = type_into_chooser(save, folder.path, typed, QMessageBox::Yes);
    EXPECT_EQ(run.boxes, QStringList{question});
    EXPECT_EQ(run.exit_button, 1);
    EXPECT_EQ(run.name, file);

    run = type_into_chooser(kit::fd_save, folder.path, typed);  // no confirmation asked for
    EXPECT_EQ(run.boxes, QStringList{});
    EXPECT_EQ(run.name, file);
  }

  for (const QString typed : {"not \"here\"", "not here"}) {
    SCOPED_TRACE(typed.toStdString());
    const TypedRun run = type_into_chooser(kit::fd_prompt + kit::fd_keep_dir + kit::fd_check_pattern,
                                           folder.path, typed);
    ASSERT_EQ(run.boxes.size(), 1);
    EXPECT_TRUE(run.boxes[0].contains("File not found")) << run.boxes[0].toStdString();
    EXPECT_TRUE(run.still_up);
    EXPECT_EQ(run.exit_button, 2);
  }
}

// The chooser lists a folder from its entries' names and kinds, and never opens a file there to
// tell its type: a read of a file such as /proc/kmsg waits until the system has something to say.
TEST_F(Dialogs, RealFileChooserListsAFolderWithoutOpeningItsFiles) {
  kit::test_hook::enable(false);
  TempDir dir;
  const std::vector<std::string> files = {"sample", "run.dat", "notes.txt"};
  for (const std::string& file : files) dir.write(file, "1 2\n");
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, dir.path().c_str(), IN_OPEN | IN_ACCESS), 0);
  std::map<std::string, std::string> types;
  QTimer::singleShot(0, [&] {
    auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(chooser, nullptr);
    auto* view = chooser->findChild<QListView*>("listView");
    ASSERT_NE(view, nullptr);
    chooser->setDirectory(QString::fromStdString(dir.path().string()));
    QTimer tick;  // wakes the wait below while the folder is read
    tick.start(10);
    for (int round = 0; round < 3000 && types.size() < files.size(); ++round) {
      QApplication::processEvents(QEventLoop::WaitForMoreEvents);
      types.clear();
      const QModelIndex root = view->rootIndex();
      for (int row = 0; row < view->model()->rowCount(root); ++row) {
        const QString type = view->model()->index(row, 2, root).data().toString();  // the Type column
        if (!type.isEmpty()) types[view->model()->index(row, 0, root).data().toString().toStdString()] = type.toStdString();
      }
    }
    chooser->reject();
  });
  std::string name(250, ' ');
  kit::wselectfile2("All Files|*|", 42, name, "Tarvenel Program");
  EXPECT_EQ(types.size(), files.size()) << "the folder was not listed with its files' types";

  std::vector<std::string> opened;
  alignas(inotify_event) char events[4096];
  for (ssize_t got; (got = ::read(watch, events, sizeof events)) > 0;) {
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(events + at);
      if (event->len > 0) opened.emplace_back(event->name);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  ::close(watch);
  EXPECT_EQ(opened, std::vector<std::string>{}) << "files were opened or read";
}

TEST_F(Dialogs, ColourChooser) {
  rgb_colour colour = 255;
  kit::test_hook::answer_colour_chooser(65280);
  kit::wselectcolour1(colour);
  EXPECT_EQ(colour, 65280);
  EXPECT_EQ(kit::winfodialog(kit::exit_button), 1);
  kit::test_hook::cancel_colour_chooser();
  kit::wselectcolour1(colour);
  EXPECT_EQ(colour, 65280);
  EXPECT_EQ(kit::winfodialog(kit::exit_button), 2);

  kit::test_hook::enable(false);
  QTimer::singleShot(0, [] {
    auto* chooser = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(chooser, nullptr);
    chooser->setCurrentColor(QColor(1, 2, 3));
    chooser->accept();
  });
  kit::wselectcolour1(colour);
  EXPECT_EQ(colour, 1 + 256 * 2 + 65536 * 3);
}

}  // namespace
