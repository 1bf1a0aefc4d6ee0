// Printing, PostScript and metafile export from plot mode: the names the exports write to,
// the files themselves (rendered back with Ghostscript and probed where the data lie), and
// what a user sees when a file cannot be written.
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>

#include "app/plot_export_name.h"
#include "app/plot_graph_output.h"
#include "kit/message_box.h"
#include "output_fixture.h"
#include "utilities/fixed_text.h"

namespace {

namespace fs = std::filesystem;

TEST(ExportName, TheExtensionRuleWorksOnTheFileNamePartOnly) {
  struct Case {
    std::string chosen, dotted, bare, written;
  };
  const std::string name250(250, 'n');
  const std::string name248(248, 'n');
  const std::string long_path = "/" + std::string(150, 'd') + "/" + std::string(150, 'f');
  const Case cases[] = {
      {"plot", ".ps", "ps", "plot.ps"},
      {"plot.eps", ".ps", "ps", "plot.ps"},
      {"a.b.c", ".ps", "ps", "a.ps"},
      {"plot.", ".ps", "ps", "plot.ps"},
      {"/data/run.1/plot", ".ps", "ps", "/data/run.1/plot.ps"},
      {"/data/run.1/plot.eps", ".ps", "ps", "/data/run.1/plot.ps"},
      {"/home/u/tarvenel.ps", ".ps", "ps", "/home/u/tarvenel.ps"},
      {"plot", ".wmf", "wmf", "plot.wmf"},
      {"plot.ps", ".wmf", "wmf", "plot.wmf"},
      // The name field holds 250 characters: the extension is cut off a name that fills it.
      {name250, ".ps", "ps", name250},
      {name248, ".ps", "ps", name248 + ".p"},
      // A longer path than the field holds is never cut into: that would be another file.
      {long_path, ".ps", "ps", long_path},
  };
  for (const Case& c : cases)
    EXPECT_EQ(export_file_name(c.chosen, c.dotted, c.bare, '/'), c.written) << c.chosen;
}

// Where a data point lands on a rendered A4 landscape page, with the plot area 0.15 .. 0.85
// and the 2D view's y axis reaching 1.1 times the view's top.
struct PagePlace {
  double width, height;
  PlotLimits view;
  int x(double v) const {
    return static_cast<int>(std::floor(width * (0.15 + 0.7 * (v - view.xmin) / (view.xmax - view.xmin))));
  }
  int y(double v) const {
    const double top = 1.1 * view.ymax;
    return static_cast<int>(std::floor(height * (0.85 - 0.7 * (v - view.ymin) / (top - view.ymin))));
  }
};

template <class Accept>
bool any_near(cairo_surface_t* image, int x, int y, int radius, Accept accept) {
  return count_pixels(image, x - radius, y - radius, x + radius + 1, y + radius + 1, accept) > 0;
}

const auto red = [](const Rgb& c) { return is_reddish(c); };
const auto dark = [](const Rgb& c) { return c.r < 60 && c.g < 60 && c.b < 60; };

class Output : public OutputFixture {
 protected:
  void ps(const std::vector<std::string>& chosen) {
    kit::test_hook::answer_file_chooser(chosen);
    proc_ps(state_, pg_, state_.npat, view_.xmin, view_.xmax, view_.ymin, view_.ymax);
  }
  cairo_surface_t* render(const std::string& ps_file, const std::string& name) {
    cairo_surface_t* page = render_postscript(ps_file, path(name + ".png"), 72);
    if (page) keep(page, name);
    return page;
  }
  // The folder's entries, so a test sees every file an export left, hidden ones included.
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_.path())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(Output, PostScriptOfTheViewShowsThePatternAtItsPoints) {
  load_pattern();
  draw();
  ps({path("plot")});

  ASSERT_EQ(kit::test_hook::file_choosers().size(), 1u);
  const kit::test_hook::FileChooserShown& shown = kit::test_hook::file_choosers()[0];
  EXPECT_EQ(trimmed(shown.name), "tarvenel.ps");
  EXPECT_EQ(shown.flags, 3);  // a save dialog that confirms replacing a file
  EXPECT_EQ(shown.title, "Graphics File");
  EXPECT_TRUE(kit::test_hook::message_boxes().empty());
  EXPECT_EQ(files(), std::vector<std::string>{"plot.ps"});
  EXPECT_EQ(read_file_bytes(path("plot.ps")).rfind("%!PS-Adobe", 0), 0u);

  cairo_surface_t* page = render(path("plot.ps"), "export_2d");
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(cairo_image_surface_get_width(page), 842);
  const PagePlace at{842, 595, view_};
  const pattern_profile& r = state_.perfil[1];
  for (int k : {1, 11, 21, 30, 41})
    EXPECT_TRUE(any_near(page, at.x(r.XPf(1, k)), at.y(r.YPf(1, k)), 2, red)) << "point " << k;
  // Nothing red far from the data: half way up the plot area, away from the peak.
  EXPECT_FALSE(any_near(page, at.x(20.0), at.y(600.0), 4, red));
  EXPECT_TRUE(is_white(pixel_at(page, 5, 5)));
  cairo_surface_destroy(page);
  // The screen kept its picture: the export drew into the file only.
  EXPECT_TRUE(kit::test_hook::message_boxes().empty());
}

TEST_F(Output, CancelledSaveDialogWritesNothing) {
  load_pattern();
  kit::test_hook::cancel_file_chooser();
  proc_ps(state_, pg_, state_.npat, view_.xmin, view_.xmax, view_.ymin, view_.ymax);
  EXPECT_TRUE(files().empty());
}

TEST_F(Output, ADottedFolderKeepsTheFileInIt) {
  load_pattern();
  fs::create_directory(path("run.1"));
  ps({path("run.1/plot")});
  EXPECT_TRUE(fs::exists(path("run.1/plot.ps")));
  EXPECT_FALSE(fs::exists(path("run.ps")));
  EXPECT_TRUE(kit::test_hook::message_boxes().empty());
}

TEST_F(Output, AFileTheUserDidNotNameIsReplacedOnlyAfterAYes) {
  load_pattern();
  const std::string precious = dir_.write("plot.ps", "precious\n");
  // Chosen "plot": the rule makes it plot.ps, which the user never confirmed. No keeps it.
  kit::test_hook::answer_message_box(2);
  ps({path("plot")});
  ASSERT_EQ(kit::test_hook::message_boxes().size(), 1u);
  EXPECT_EQ(kit::test_hook::message_boxes()[0].buttons, kit::mb_yes_no);
  EXPECT_EQ(kit::test_hook::message_boxes()[0].default_button, 2);
  EXPECT_NE(kit::test_hook::message_boxes()[0].text.find(precious), std::string::npos);
  EXPECT_EQ(read_file_bytes(precious), "precious\n");
  EXPECT_EQ(files(), std::vector<std::string>{"plot.ps"});

  kit::test_hook::answer_message_box(1);
  ps({path("plot.eps")});
  EXPECT_EQ(kit::test_hook::message_boxes().size(), 2u);
  EXPECT_EQ(read_file_bytes(precious).rfind("%!PS-Adobe", 0), 0u);

  // The name the save dialog confirmed is written without a second question.
  dir_.write("plot.ps", "precious\n");
  ps({path("plot.ps")});
  EXPECT_EQ(kit::test_hook::message_boxes().size(), 2u);
  EXPECT_EQ(read_file_bytes(precious).rfind("%!PS-Adobe", 0), 0u);
}

TEST_F(Output, AFileThatCannotBeWrittenIsReportedAndLeavesNothingBehind) {
  load_pattern();
  // A folder that is not there.
  ps({path("missing/plot")});
  ASSERT_EQ(kit::test_hook::message_boxes().size(), 1u);
  EXPECT_NE(kit::test_hook::message_boxes()[0].text.find("could not be written"), std::string::npos);
  EXPECT_TRUE(files().empty());

  // A full disk, as the file-size limit makes it: the write fails half way. The file that was
  // there keeps its content and no cut-off page takes its place.
  const std::string old = dir_.write("plot.ps", "the plot of yesterday\n");
  struct rlimit saved {};
  getrlimit(RLIMIT_FSIZE, &saved);
  struct rlimit small = saved;
  small.rlim_cur = 4096;
  signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  ps({path("plot.ps")});
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, SIG_DFL);
  ASSERT_EQ(kit::test_hook::message_boxes().size(), 2u);
  EXPECT_NE(kit::test_hook::message_boxes()[1].text.find("could not be written"), std::string::npos);
  EXPECT_EQ(read_file_bytes(old), "the plot of yesterday\n");
  EXPECT_EQ(files(), std::vector<std::string>{"plot.ps"});
}

TEST_F(Output, BlackBackgroundIsExchangedForExportsOnlyAndOnlyWhenExactlyBlack) {
  load_pattern();
  state_.text_colour = 16777215;
  struct Case {
    rgb_colour background;
    bool export_file;  // else printed to the driver's default file
    bool white_paper;
  };
  const Case cases[] = {
      {0, true, true},
      {1, true, false},  // (1, 0, 0) is not black: no exchange
      {0, false, false},  // printing never exchanges
  };
  int n = 0;
  for (const Case& c : cases) {
    state_.background_colour = c.background;
    kit::igrpalette(0, c.background);
    std::string file;
    if (c.export_file) {
      file = path("exchange" + std::to_string(++n) + ".ps");
      ps({file});
    } else {
      proc_print(state_, pg_, state_.npat, view_.xmin, view_.xmax, view_.ymin, view_.ymax);
      file = path("zivoduda.za");
    }
    cairo_surface_t* page = render(file, "exchange_" + std::to_string(c.background) + (c.export_file ? "_ps" : "_print"));
    ASSERT_NE(page, nullptr) << file;
    const Rgb corner = pixel_at(page, 5, 5);
    if (c.white_paper) {
      EXPECT_TRUE(is_white(corner)) << c.background << " " << c.export_file;
      // The white frame and labels came out black.
      EXPECT_TRUE(any_near(page, static_cast<int>(0.15 * 842), 300, 2, dark));
    } else {
      EXPECT_TRUE(dark(corner)) << c.background << " " << c.export_file;
    }
    cairo_surface_destroy(page);
  }
  EXPECT_TRUE(kit::test_hook::message_boxes().empty());
}

TEST_F(Output, PrintWritesTheDriversDefaultFileWithNoQuestion) {
  load_pattern();
  proc_print(state_, pg_, state_.npat, view_.xmin, view_.xmax, view_.ymin, view_.ymax);
  EXPECT_TRUE(kit::test_hook::file_choosers().empty());
  EXPECT_TRUE(kit::test_hook::message_boxes().empty());
  EXPECT_EQ(files(), std::vector<std::string>{"zivoduda.za"});
  cairo_surface_t* page = render(path("zivoduda.za"), "printed");
  ASSERT_NE(page, nullptr);
  const PagePlace at{842, 595, view_};
  EXPECT_TRUE(any_near(page, at.x(50.0), at.y(state_.perfil[1].YPf(1, 21)), 2, red));
  cairo_surface_destroy(page);
}

TEST_F(Output, MetafileSaysThisSystemCannotWriteOneAndWritesNothing) {
  load_pattern();
  proc_wmf(state_, pg_, state_.npat, view_.xmin, view_.xmax, view_.ymin, view_.ymax);
  ASSERT_EQ(kit::test_hook::message_boxes().size(), 1u);
  const kit::test_hook::MessageBoxShown& box = kit::test_hook::message_boxes()[0];
  EXPECT_EQ(box.title, "Information Message");
  EXPECT_NE(box.text.find("cannot write Windows Metafiles"), std::string::npos);
  EXPECT_TRUE(kit::test_hook::file_choosers().empty());
  EXPECT_TRUE(files().empty());
  // The next PostScript export is not touched by the metafile's driver.
  ps({path("after.ps")});
  EXPECT_TRUE(fs::exists(path("after.ps")));
}

}  // namespace
