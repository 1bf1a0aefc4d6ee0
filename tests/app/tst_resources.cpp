// The main window's menu and toolbars as built from the program's resource tables.
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <gtest/gtest.h>

#include "app/rc_parametros.h"
#include "app/resources/plot_resources.h"
#include "kit/dialogs.h"
#include "kit/resources.h"
#include "kit/test_hook.h"
#include "kit/windows.h"

namespace {

// Fixture that gives each test a fresh main window built from the program's resource tables, with
// the kit's test hook switched on; both are undone in TearDown, so no window or hook state carries
// from one test into the next.
class Resources : public ::testing::Test {
 protected:
  void SetUp() override {
    // The hook is switched on and the tables are registered before the window opens, because the
    // menu and toolbar ids passed to windowopen2 refer to the tables registered here.
    kit::test_hook::enable();
    kit::register_resources(plot_resources());
    // Only the first of the four toolbar places gets a toolbar; the others are 0, and the main
    // toolbar test confirms that place 2 then holds no buttons.
    kit::windowopen2(39, IDR_MAIN_MENU, {IDR_MAIN_TOOLBAR, 0, 0, 0}, "Tarvenel Program");
  }
  // Teardown runs in the reverse order of SetUp: the window is closed first, then the hook is
  // switched off.
  void TearDown() override {
    kit::windowclose();
    kit::test_hook::enable(false);
  }
};

TEST_F(Resources, MenuFollowsItsTable) {
  // One menu row as the hook reports it: level 0 is the menu bar and level 1 is inside a popup.
  struct Expected {
    int level;
    int id;
    const char* text;
    const char* help;
  };
  // Popups carry no id of their own in the window; separators show as empty entries.
  const std::vector<Expected> expected = {
      {0, 0, "File", ""},
      {1, IDM_OPEN, "Open", "Open File"},
      {1, IDM_SAVE, "Save", "Save File"},
      {1, 0, "", ""},
      {1, IDM_RESET, "Reset", ""},
      {1, IDM_RELOAD, "Reload...", "Reload File"},
      {1, IDM_PRINT, "Print", "Print File"},
      {1, 0, "", ""},
      {1, IDM_FILE_EXIT, "Exit", "Exit File"},
      {0, IDM_SETTINGS, "Settings", ""},
      {0, 0, "External Applications", ""},
      {1, IDM_RUN_MORVU, "Morvu Program", ""},
      {1, IDM_RUN_QUENDRIK, "Quendrik Program", ""},
      {1, 0, "", ""},
      {1, IDM_RUN_HALBEK, "Halbek Program", ""},
      {1, IDM_RUN_PINDRA, "Pindra Program", ""},
      {0, IDM_HELP, "Help", ""},
      {0, IDM_EXIT, "Exit", "Exit of the Program"},
  };
  // Entries come in menu order, so row i of the table is compared with entry i; checking the size
  // first keeps the loop from indexing past either vector.
  const auto entries = kit::test_hook::menu_entries();
  ASSERT_EQ(entries.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(entries[i].level, expected[i].level);
    EXPECT_EQ(entries[i].id, expected[i].id);
    EXPECT_EQ(entries[i].text, expected[i].text);
    EXPECT_EQ(entries[i].help, expected[i].help);
    // No item may start checked or disabled after the window is built.
    EXPECT_FALSE(entries[i].checked);
    EXPECT_TRUE(entries[i].enabled);
  }
}

// The buttons of a toolbar place with their tooltips; every button has its own picture.
void expect_toolbar(int place, const std::vector<std::pair<int, std::string>>& expected) {
  // Places are toolbar positions: 1 is the first bar, 2 the one below it.
  const auto buttons = kit::test_hook::toolbar_buttons(place);
  ASSERT_EQ(buttons.size(), expected.size());
  // This holds the pictures of real buttons only, for the pairwise comparison at the end.
  std::vector<QImage> pictures;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].first);
    EXPECT_EQ(buttons[i].id, expected[i].first);
    // Separators have id 0 and carry no tooltip or picture, so they are skipped and left out of
    // the comparison.
    if (buttons[i].id == 0) continue;
    EXPECT_EQ(buttons[i].tooltip, expected[i].second);
    ASSERT_EQ(buttons[i].picture.size(), QSize(16, 16));
    // A 16x16 picture has 256 pixels; any pixel with nonzero alpha counts as drawn, so more than
    // 20 means roughly 8% of the square is covered.
    int drawn = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) drawn += buttons[i].picture.pixelColor(x, y).alpha() > 0;
    EXPECT_GT(drawn, 20) << "a recognisable picture, not an empty square";
    pictures.push_back(buttons[i].picture);
  }
  // Each pair is compared once: n pictures give n(n-1)/2 checks, so the main toolbar's 6 real
  // buttons give 15.
  for (std::size_t a = 0; a < pictures.size(); ++a)
    for (std::size_t b = a + 1; b < pictures.size(); ++b)
      EXPECT_NE(pictures[a], pictures[b]) << "buttons " << a << " and " << b << " look alike";
}

// The main toolbar has nine entries, three of them separators.
TEST_F(Resources, MainToolbarButtonsTooltipsAndPictures) {
  expect_toolbar(1, {{ID_TB_OPEN, "Open File"},
                     {0, ""},
                     {ID_TB_RUN_MORVU, "Run Morvu Program"},
                     {ID_TB_RUN_QUENDRIK, "Run Quendrik Program"},
                     {0, ""},
                     {ID_TB_RUN_HALBEK, "Run Halbek Program"},
                     {ID_TB_RUN_PINDRA, "Run PINDRA Program"},
                     {0, ""},
                     {ID_EXIT_PROGRAM, "Exit of Program"}});
  // Nothing occupies place 2 until plot mode installs the view toolbar.
  EXPECT_TRUE(kit::test_hook::toolbar_buttons(2).empty());
}

TEST_F(Resources, PlotModeToolbarsReplaceAndJoinTheMainOne) {
  // Without a place argument the plot toolbar goes to place 1 and replaces the main one, as the
  // first expect_toolbar call shows.
  kit::wmenutoolbar(IDR_PLOT_TOOLBAR);
  kit::wmenutoolbar(IDR_VIEW_TOOLBAR, 2);
  expect_toolbar(1, {{ID_NEW_PLOT, "New Plot"},
                     {ID_LOAD_FILE, "Load File"},
                     {ID_SAVE_PLOT, "Save Plot"},
                     {ID_PRINT_PLOT, "Print Plot"},
                     {0, ""},
                     {ID_PERSPECTIVE_2D, "Perspective 2D"},
                     {ID_PERSPECTIVE_3D, "Perspective 3D"},
                     {0, ""},
                     {ID_RUN_QUENDRIK_PLOT, "Run Quendrik"},
                     {ID_TB_RUN_MORVU, "Run Morvu Program"},
                     {0, ""},
                     {ID_SET_COLOURS, "Setting Colours"},
                     {ID_LEGENDS, "Legends"},
                     {ID_LINE_TYPES, "Defining types for lines"},
                     {ID_SAVE_SETTINGS, "Save Settings"},
                     {0, ""},
                     {ID_CREATE_PS, "Create a Postcript file"},
                     {ID_CREATE_WMF, "Create a Windows Metafile"},
                     {0, ""},
                     {ID_EXIT_PROGRAM, "Exit of Program"}});
  // The view toolbar's buttons have no tooltips.
  expect_toolbar(2, {{ID_GO_START, ""}, {ID_PAN_LEFT, ""}, {ID_PAN_RIGHT, ""}, {ID_GO_END, ""},
                     {0, ""}, {ID_PAN_UP, ""}, {ID_PAN_DOWN, ""}, {0, ""},
                     {ID_ZOOM_IN_X, ""}, {ID_ZOOM_OUT_X, ""}, {ID_FULL_X, ""}, {0, ""},
                     {ID_ZOOM_IN_Y, ""}, {ID_ZOOM_OUT_Y, ""}, {ID_FULL_Y, ""}, {0, ""},
                     {ID_AREA_GROW, ""}, {ID_AREA_SHRINK, ""}, {0, ""}, {ID_RESET_VIEW, ""}});

  // Check states are set by command id and read back through the hook: one item is set, the other
  // cleared.
  kit::wmenusetstate(ID_PERSPECTIVE_2D, kit::item_checked, 1);
  kit::wmenusetstate(ID_PERSPECTIVE_3D, kit::item_checked, 0);
  EXPECT_TRUE(kit::test_hook::menu_item_checked(ID_PERSPECTIVE_2D));
  EXPECT_FALSE(kit::test_hook::menu_item_checked(ID_PERSPECTIVE_3D));

  // The main toolbar comes back in place 1, the view toolbar stays below it.
  kit::wmenutoolbar(IDR_MAIN_TOOLBAR, 1);
  // Reinstalling the main toolbar in place 1 leaves place 2's view toolbar as it was.
  EXPECT_EQ(kit::test_hook::toolbar_buttons(1).front().id, ID_TB_OPEN);
  EXPECT_EQ(kit::test_hook::toolbar_buttons(2).front().id, ID_GO_START);
  // Clicking reports false when no toolbar currently shown has a button with that id.
  EXPECT_FALSE(kit::test_hook::click_toolbar_button(ID_NEW_PLOT)) << "the replaced bar is gone";
}

// Loads every dialog table in turn and compares the built widgets with the table's fields; each
// dialog is unloaded before the next is loaded.
TEST_F(Resources, DialogsAreBuiltFromTheirTables) {
  for (const kit::DialogResource& table : dialog_tables()) {
    SCOPED_TRACE(table.id);
    kit::wdialogload(table.id);
    QDialog* dialog = kit::current_dialog_widget();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle().toStdString(), table.title);
    // Positions keep the table's proportions: dialog units scale the same way for every field.
    const double scale_x = dialog->width() / static_cast<double>(table.width);
    const double scale_y = dialog->height() / static_cast<double>(table.height);
    for (const kit::FieldResource& field : table.fields) {
      SCOPED_TRACE(field.id);
      QWidget* widget = kit::dialog_field_widget(field.id);
      ASSERT_NE(widget, nullptr);
      EXPECT_NEAR(widget->x(), field.x * scale_x, 1.0);
      EXPECT_NEAR(widget->y(), field.y * scale_y, 1.0);
      // A label or radio button grows to the right to show its text whole, no more.
      const bool grows = qobject_cast<QLabel*>(widget) || qobject_cast<QRadioButton*>(widget);
      // A label or radio button is expected at the larger of its scaled width and its size hint;
      // every other widget is expected at exactly its scaled width, within 1 pixel.
      EXPECT_NEAR(widget->width(), grows ? std::max(field.width * scale_x, 1.0 * widget->sizeHint().width())
                                         : field.width * scale_x, 1.0);
      // geometry().right() is the last pixel column the widget covers, so this keeps each field
      // inside the dialog.
      EXPECT_LE(widget->geometry().right(), dialog->width());
    }
    kit::wdialogunload();
  }

  kit::wdialogload(IDD_DATA_FORMAT);
  auto* list = qobject_cast<QComboBox*>(kit::dialog_field_widget(IDC_FORMAT_LIST));
  ASSERT_NE(list, nullptr);
  // The format list's item count and two of its texts are checked against the loaded list, with no
  // input made yet.
  EXPECT_EQ(list->count(), 15);
  EXPECT_EQ(list->itemText(7), "D1A/D2B (Standar format)");
  EXPECT_EQ(list->itemText(9), "DMC ( Oaul Scherrer Institute)");
  int selected = -1, radio = -1;
  // These read the list's selection and the radio group's value as loaded.
  kit::wdialoggetmenu1(IDC_FORMAT_LIST, selected);
  kit::wdialoggetradiobutton(IDC_DATA_RADIO, radio);
  EXPECT_EQ(selected, 0);
  EXPECT_EQ(radio, 1);
  kit::wdialogunload();

  kit::wdialogload(IDD_ABOUT);
  // The group box and the label are looked up by their numeric field ids.
  auto* authors = qobject_cast<QGroupBox*>(kit::dialog_field_widget(1001));
  ASSERT_NE(authors, nullptr);
  EXPECT_EQ(authors->title(), "Authors:");
  EXPECT_EQ(qobject_cast<QLabel*>(kit::dialog_field_widget(1008))->text(), "TARVENEL 1.0");
  bool credited = false;
  // Every label in the dialog is searched, ignoring case; a match in any one of them is enough.
  for (QLabel* label : kit::current_dialog_widget()->findChildren<QLabel*>())
    credited = credited || label->text().contains("the Tarvenel developers", Qt::CaseInsensitive);
  EXPECT_TRUE(credited);
  kit::wdialogunload();
}

// Rows of the picture that hold ink (a pixel much darker than the background) in the columns
// from left to right, leaving out rows where nearly every one of those columns is ink: those
// are lines, not letters.
std::vector<int> letter_rows(const QImage& image, QRgb background, int left, int right) {
  // Ink means more than 80 grey levels darker than the background. A row is kept only if some of
  // its columns are ink but fewer than nine tenths of them. With 100 columns the limit is 90 in
  // integer arithmetic, so a frame row with 95 ink columns is dropped and a letter row with 3 is
  // kept.
  std::vector<int> rows;
  for (int y = 0; y < image.height(); ++y) {
    int ink = 0;
    for (int x = left; x < right; ++x) ink += qGray(image.pixel(x, y)) < qGray(background) - 80;
    if (ink > 0 && ink < (right - left) * 9 / 10) rows.push_back(y);
  }
  return rows;
}

// Every text of the three dialogs shows whole in the font the dialog is drawn with, and every
// group box's caption sits on its frame: the frame's top line runs through the caption's
// letters (they are drawn on it, not above it), so the box frames the fields placed in it.
TEST_F(Resources, EveryDialogTextShowsWholeAndCaptionsSitOnTheirFrames) {
  // Counts group boxes across all dialogs; the total is checked against 4 at the end.
  int boxes = 0;
  for (const kit::DialogResource& table : dialog_tables()) {
    SCOPED_TRACE(table.id);
    kit::wdialogload(table.id);
    QDialog* dialog = kit::current_dialog_widget();
    ASSERT_NE(dialog, nullptr);
    for (const kit::FieldResource& field : table.fields) {
      SCOPED_TRACE(field.id);
      QWidget* widget = kit::dialog_field_widget(field.id);
      ASSERT_NE(widget, nullptr);
      const QFontMetrics metrics = widget->fontMetrics();
      if (qobject_cast<QLabel*>(widget) || qobject_cast<QRadioButton*>(widget)) {
        // The whole text must fit the widget in both width and height.
        EXPECT_LE(widget->sizeHint().width(), widget->width()) << field.text;
        EXPECT_LE(widget->sizeHint().height(), widget->height()) << field.text;
      } else if (qobject_cast<QPushButton*>(widget)) {
        // A push button's text advance plus the style's button margin on both sides must fit its
        // width.
        const int margin = widget->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, widget);
        EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(field.text)) + 2 * margin, widget->width())
            << field.text;
      } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        ++boxes;
        const QImage image = box->grab().toImage();
        // The background colour is taken from the centre pixel of the grabbed box.
        const QRgb background = image.pixel(image.width() / 2, image.height() / 2);
        // The caption band is the title's advance plus two average character widths, measured from
        // the left edge; letter rows are searched only inside this band.
        const int caption_width = metrics.horizontalAdvance(box->title()) + 2 * metrics.averageCharWidth();
        const std::vector<int> letters = letter_rows(image, background, 0, caption_width);
        ASSERT_FALSE(letters.empty()) << "no caption drawn";
        int frame_top = -1;
        // The frame's top is the first row darker than the background by more than 10, sampled 10
        // pixels from the right edge, away from the caption. This uses a lower threshold than the
        // letter search.
        for (int y = 0; y < image.height() && frame_top < 0; ++y)
          if (qGray(image.pixel(image.width() - 10, y)) < qGray(background) - 10) frame_top = y;
        // A frame line strictly between the first and last letter rows means the caption is drawn
        // across the frame, not above it.
        EXPECT_GT(frame_top, letters.front()) << field.text;
        EXPECT_LT(frame_top, letters.back()) << field.text;
        EXPECT_LE(caption_width, box->width());
      }
    }
    kit::wdialogunload();
  }
  // Four group boxes in total across the dialog tables.
  EXPECT_EQ(boxes, 4);
}

}  // namespace
