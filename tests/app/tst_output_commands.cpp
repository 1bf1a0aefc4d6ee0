// New Plot, Load File and the colour dialog, driven through the kit's test hook as a user
// would: the shared state afterwards, the window's and the swatches' pixels.
#include <QSpinBox>
#include <initializer_list>
#include <string>
#include <utility>

#include "app/plot_graph_output.h"
#include "app/rc_parametros.h"
#include "kit/canvas.h"
#include "kit/dialogs.h"
#include "output_fixture.h"
#include "utilities/fixed_text.h"

namespace {

constexpr rgb_colour green = 65280, blue = 16711680, red = 255;

Rgb as_rgb(rgb_colour c) { return Rgb{c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff}; }

// The middle pixel of a swatch of the colour dialog, while it is shown.
Rgb swatch_middle(int field) {
  kit::Canvas* canvas = kit::dialog_picture(field);
  if (!canvas) return Rgb{-1, -1, -1};
  return pixel_at(canvas->surface(), canvas->pixel_width() / 2, canvas->pixel_height() / 2);
}

// Pixels of the colour in a small square round the swatch's middle: the marker swatch is a
// small circle.
int near_middle(int field, rgb_colour colour) {
  kit::Canvas* canvas = kit::dialog_picture(field);
  if (!canvas) return -1;
  const int x = canvas->pixel_width() / 2, y = canvas->pixel_height() / 2;
  const Rgb want = as_rgb(colour);
  return count_pixels(canvas->surface(), x - 4, y - 4, x + 5, y + 5, [&](const Rgb& c) {
    return std::abs(c.r - want.r) < 60 && std::abs(c.g - want.g) < 60 && std::abs(c.b - want.b) < 60;
  });
}

class ColourDialog : public OutputFixture {
 protected:
  // Types a number into the pattern field as a user would: the dialog hears of it.
  static void type_pattern_number(int k) {
    auto* field = qobject_cast<QSpinBox*>(kit::dialog_field_widget(IDC_PATTERN_NUMBER));
    ASSERT_NE(field, nullptr);
    field->setValue(k);
  }
};

TEST_F(ColourDialog, SwatchesShowTheColoursAndChoicesTakeEffectAtOnceEvenWithCancel) {
  fill_pattern(state_, 1, 20, 10.0f, 90.0f, {50.0f}, 100.0f, "one");
  fill_pattern(state_, 2, 20, 10.0f, 90.0f, {50.0f}, 100.0f, "two");
  state_.npat = 2;
  state_.text_colour = kit::wrgb(10, 20, 30);

  Rgb line1, text, background, line2_before, line2_after;
  int marker1 = 0, marker2 = 0, field_top = 0;
  int shown_dialog = 0;
  kit::test_hook::queue_step([&] {
    shown_dialog = kit::current_dialog_id();
    line1 = swatch_middle(IDC_LINE_SWATCH);
    text = swatch_middle(IDC_TEXT_SWATCH);
    background = swatch_middle(IDC_BACKGROUND_SWATCH);
    marker1 = near_middle(IDC_MARKER_SWATCH, red);
    auto* field = qobject_cast<QSpinBox*>(kit::dialog_field_widget(IDC_PATTERN_NUMBER));
    field_top = field ? field->maximum() : -1;
  });
  // Pattern 2: its swatches, then a new line colour for it.
  kit::test_hook::queue_step([&] { type_pattern_number(2); });
  kit::test_hook::queue_step([&] {
    line2_before = swatch_middle(IDC_LINE_SWATCH);
    marker2 = near_middle(IDC_MARKER_SWATCH, blue);
  });
  kit::test_hook::answer_colour_chooser(green);
  kit::test_hook::queue_dialog_button(IDC_LINE_BUTTON);
  kit::test_hook::queue_step([&] { line2_after = swatch_middle(IDC_LINE_SWATCH); });
  // A chooser left with Cancel changes nothing.
  kit::test_hook::cancel_colour_chooser();
  kit::test_hook::queue_dialog_button(IDC_TEXT_BUTTON);
  // Commands for the main window are dropped while the dialog is up.
  kit::test_hook::queue_menu(ID_NEW_PLOT);
  kit::test_hook::queue_dialog_button(2);
  proc_color(state_);

  EXPECT_EQ(shown_dialog, IDD_SETTING);
  EXPECT_EQ(line1, as_rgb(red));
  EXPECT_EQ(text, as_rgb(kit::wrgb(10, 20, 30)));
  EXPECT_EQ(background, as_rgb(16777215));
  EXPECT_GT(marker1, 0);
  EXPECT_EQ(field_top, 2);
  EXPECT_EQ(line2_before, as_rgb(blue));
  EXPECT_GT(marker2, 0);
  EXPECT_EQ(line2_after, as_rgb(green));
  EXPECT_EQ(kit::test_hook::colour_choosers_shown(), 2);

  // Cancel closed the dialog and undid nothing.
  EXPECT_EQ(kit::current_dialog_id(), 0);
  EXPECT_EQ(state_.pattern_colours[1][2], green);
  EXPECT_EQ(state_.pattern_colours[2][2], blue);
  EXPECT_EQ(state_.pattern_colours[1][1], red);
  EXPECT_EQ(state_.text_colour, kit::wrgb(10, 20, 30));
  EXPECT_EQ(state_.npat, 2);
}

TEST_F(ColourDialog, MarkerTextAndBackgroundReachTheStateAndTheNextDrawing) {
  load_pattern();
  kit::test_hook::answer_colour_chooser(green);
  kit::test_hook::queue_dialog_button(IDC_MARKER_BUTTON);
  kit::test_hook::answer_colour_chooser(blue);
  kit::test_hook::queue_dialog_button(IDC_TEXT_BUTTON);
  kit::test_hook::answer_colour_chooser(kit::wrgb(0, 0, 80));
  kit::test_hook::queue_dialog_button(IDC_BACKGROUND_BUTTON);
  int marker = 0;
  Rgb text, background;
  kit::test_hook::queue_step([&] {
    marker = near_middle(IDC_MARKER_SWATCH, green);
    text = swatch_middle(IDC_TEXT_SWATCH);
    background = swatch_middle(IDC_BACKGROUND_SWATCH);
  });
  kit::test_hook::queue_dialog_button(1);
  proc_color(state_);

  EXPECT_GT(marker, 0);
  EXPECT_EQ(text, as_rgb(blue));
  EXPECT_EQ(background, as_rgb(kit::wrgb(0, 0, 80)));
  EXPECT_EQ(state_.pattern_colours[2][1], green);
  EXPECT_EQ(state_.pattern_colours[1][1], red);
  EXPECT_EQ(state_.text_colour, blue);
  EXPECT_EQ(state_.background_colour, kit::wrgb(0, 0, 80));
  // The next drawing clears to the new background.
  draw();
  EXPECT_EQ(pixel_at(kit::bitmap_surface(state_.plot_bitmap), 3, 3), as_rgb(kit::wrgb(0, 0, 80)));
}

TEST_F(ColourDialog, WithNoPatternTheDialogStillWorksOnPatternOne) {
  kit::test_hook::answer_colour_chooser(green);
  kit::test_hook::queue_dialog_button(IDC_LINE_BUTTON);
  // The field takes no number beyond 1, whatever is typed.
  int typed = 0;
  kit::test_hook::queue_step([&] {
    type_pattern_number(12);
    kit::wdialoggetinteger(IDC_PATTERN_NUMBER, typed);
  });
  kit::test_hook::answer_colour_chooser(blue);
  kit::test_hook::queue_dialog_button(IDC_MARKER_BUTTON);
  // A close request for the main window is not the dialog's: dropped.
  kit::test_hook::queue_window_close();
  kit::test_hook::queue_dialog_button(2);
  proc_color(state_);
  EXPECT_EQ(typed, 1);
  EXPECT_EQ(state_.npat, 0);
  EXPECT_EQ(state_.exit_requested, 0);
  EXPECT_EQ(state_.pattern_colours[1][1], green);
  EXPECT_EQ(state_.pattern_colours[2][1], blue);
}

class Commands : public OutputFixture {};

TEST_F(Commands, NewPlotEmptiesTheSlotsTheWindowAndTheBitmapAndKeepsChosenColours) {
  load_pattern();
  fill_pattern(state_, 2, 30, 5.0f, 50.0f, {20.0f}, 300.0f, "two");
  state_.npat = 2;
  state_.file_names[1] = fixed_text("first", 250);
  state_.file_exts[1] = "xy ";
  state_.file_names[2] = fixed_text("second", 250);
  state_.file_exts[2] = "xy ";
  reload_infomain(state_);
  state_.text_colour = green;
  state_.pattern_colours[1][2] = green;
  draw();
  cairo_surface_t* window = kit::window_canvas()->surface();
  const int w = cairo_image_surface_get_width(window), h = cairo_image_surface_get_height(window);
  const auto not_white = [](const Rgb& c) { return !is_white(c); };
  ASSERT_GT(count_pixels(window, 0, 0, w, h, not_white), 100);
  ASSERT_NE(kit::test_hook::status_bar_text(1).find("second"), std::string::npos);

  proc_new(state_);

  EXPECT_EQ(state_.npat, 0);
  EXPECT_EQ(state_.cur_pattern, 0);
  EXPECT_EQ(state_.perfil[1].npts, 0);
  EXPECT_FALSE(state_.perfil[2].XPf.allocated());
  EXPECT_EQ(trimmed(state_.file_names[1]), "");
  EXPECT_EQ(state_.pattern_colours[1][2], blue);
  EXPECT_EQ(state_.text_colour, green);
  EXPECT_EQ(trimmed(kit::test_hook::status_bar_text(1)), "");
  EXPECT_EQ(count_pixels(window, 0, 0, w, h, not_white), 0);
  // An expose copies the bitmap back: it must not bring the old plot back.
  cairo_surface_t* bitmap = kit::bitmap_surface(state_.plot_bitmap);
  EXPECT_EQ(count_pixels(bitmap, 0, 0, cairo_image_surface_get_width(bitmap),
                         cairo_image_surface_get_height(bitmap), not_white), 0);
}

TEST_F(Commands, EveryOutputCommandWorksOnTheEmptyStateNewPlotLeaves) {
  load_pattern();
  draw();
  proc_new(state_);
  // Plot mode keeps its view.
  const float xmin = view_.xmin, xmax = view_.xmax, ymin = view_.ymin, ymax = view_.ymax;
  proc_print(state_, pg_, state_.npat, xmin, xmax, ymin, ymax);
  kit::test_hook::answer_file_chooser({path("empty")});
  proc_ps(state_, pg_, state_.npat, xmin, xmax, ymin, ymax);
  kit::test_hook::queue_dialog_button(1);
  proc_color(state_);
  // And with the extents of no pattern at all.
  const PlotLimits none = pattern_extents(state_, 0);
  kit::test_hook::answer_file_chooser({path("none")});
  proc_ps(state_, pg_, 0, none.xmin, none.xmax, none.ymin, none.ymax);

  EXPECT_TRUE(kit::test_hook::message_boxes().empty());
  for (const char* name : {"zivoduda.za", "empty.ps", "none.ps"}) {
    cairo_surface_t* page = render_postscript(path(name), path(std::string(name) + ".png"), 72);
    ASSERT_NE(page, nullptr) << name;
    // An empty frame on white paper.
    EXPECT_TRUE(is_white(pixel_at(page, 421, 297))) << name;
    cairo_surface_destroy(page);
  }
}

// Two x-y files: a title, a "---" line, then x and y a line.
std::string xy_file(const std::string& title, std::initializer_list<std::pair<float, float>> points) {
  std::string text = title + "\n---\n";
  for (const auto& [x, y] : points) text += std::to_string(x) + " " + std::to_string(y) + "\n";
  return text;
}

// Load File reads every file chosen, each after the other, and gives the extents of all
// patterns. One that adds no points (a cancelled chooser, a file that gives none) reads
// nothing else and leaves the limits as plot mode had them. Each read marks a time-of-flight
// axis as Open's do.
TEST_F(Commands, LoadFileReadsEveryChosenFileAndOneThatAddsNoPointsKeepsTheLimits) {
  dir_.write("first.xy", xy_file("First", {{10, 100}, {20, 300}, {30, 200}}));
  dir_.write("second.xy", xy_file("Second", {{5, 50}, {25, 900}}));
  dir_.write("third.xy", xy_file("Third", {{8, 70}, {12, 1000}, {35, 80}}));
  dir_.write("flight.xy", xy_file("Flight", {{1000, 10}, {2100, 40}}));
  dir_.write("nodash.xy", "No dash line\n10 100\n");
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  kit::test_hook::answer_file_chooser({path("first.xy")});
  EXPECT_TRUE(proc_load(state_, xmin, xmax, ymin, ymax));
  EXPECT_EQ(state_.npat, 1);
  EXPECT_EQ(state_.perfil[1].npts, 3);
  EXPECT_EQ((PlotLimits{xmin, xmax, ymin, ymax}), (PlotLimits{10, 30, 100, 300}));

  kit::test_hook::answer_file_chooser({path("second.xy"), path("third.xy")});
  EXPECT_TRUE(proc_load(state_, xmin, xmax, ymin, ymax));
  EXPECT_EQ(state_.npat, 3);
  EXPECT_EQ(state_.cur_pattern, 3);
  EXPECT_EQ(state_.perfil[2].npts, 2);
  EXPECT_EQ(trimmed(state_.perfil[2].title), "Second");
  EXPECT_EQ(state_.perfil[3].npts, 3);
  EXPECT_EQ(trimmed(state_.perfil[3].title), "Third");
  EXPECT_EQ((PlotLimits{xmin, xmax, ymin, ymax}), (PlotLimits{5, 35, 50, 1000}));

  // The file changed on disk; a cancelled chooser reads nothing, not even the current slot.
  const PlotLimits shown{1, 2, 3, 4};
  xmin = shown.xmin, xmax = shown.xmax, ymin = shown.ymin, ymax = shown.ymax;
  dir_.write("third.xy", xy_file("Third", {{8, 70}, {40, 1200}}));
  kit::test_hook::cancel_file_chooser();
  EXPECT_FALSE(proc_load(state_, xmin, xmax, ymin, ymax));
  EXPECT_EQ(kit::test_hook::file_choosers().size(), 3u);
  EXPECT_EQ(state_.npat, 3);
  EXPECT_EQ(state_.perfil[3].npts, 3);
  EXPECT_EQ((PlotLimits{xmin, xmax, ymin, ymax}), shown);
  EXPECT_TRUE(kit::test_hook::message_boxes().empty());

  // A file that gives no point is told, and the limits stay.
  kit::test_hook::answer_file_chooser({path("nodash.xy")});
  EXPECT_FALSE(proc_load(state_, xmin, xmax, ymin, ymax));
  EXPECT_EQ(state_.npat, 4);
  EXPECT_EQ(kit::test_hook::message_boxes().size(), 1u);
  EXPECT_EQ((PlotLimits{xmin, xmax, ymin, ymax}), shown);

  // After New Plot a time of flight read by Load File gets its axis, as by Open.
  proc_new(state_);
  kit::test_hook::answer_file_chooser({path("flight.xy")});
  EXPECT_TRUE(proc_load(state_, xmin, xmax, ymin, ymax));
  EXPECT_EQ(state_.tof_axis, 1);
  EXPECT_EQ((PlotLimits{xmin, xmax, ymin, ymax}), (PlotLimits{1000, 2100, 10, 40}));
}

}  // namespace
