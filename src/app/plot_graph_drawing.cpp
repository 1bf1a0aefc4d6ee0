#include "app/plot_graph_drawing.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "kit/bitmap.h"
#include "kit/graphics.h"
#include "kit/presentation_graphics.h"
#include "utilities/fixed_text.h"

namespace {

constexpr rgb_colour observed_red = 255;
constexpr rgb_colour difference_blue = 16711680;
constexpr rgb_colour bragg_green = 32768;
constexpr rgb_colour black = 0;

const char* x_label(const PlotParametros& pp) { return pp.tof_axis ? "T.O.F.(us)" : "2Theta"; }

// The points of one row that the record really holds: npts, but never beyond the arrays.
int points_held(const pattern_profile& record, int row) {
  if (record.npts <= 0 || record.XPf.rows() < row || record.YPf.rows() < row) return 0;
  return std::min({record.npts, record.XPf.points(), record.YPf.points()});
}

std::span<const float> row_of(const RealArray2D& array, int row, int points) {
  if (points <= 0) return {};
  return {array.row_data(row), static_cast<std::size_t>(points)};
}

int clamp_patterns(int n) { return std::clamp(n, 0, max_patterns); }

// Steps 1 and 2 of every view: the bitmap is the target and starts from the background.
void begin_view(const PlotParametros& pp, const PlotGraphics& pg) {
  if (pg.use_bitmap) kit::igrselect(kit::target_bitmap, pp.plot_bitmap);
  kit::igrareaclear();
}

// Steps 4 and 5: back to the text colour, and the bitmap copied onto the window.
void end_view(const PlotParametros& pp, const PlotGraphics& pg) {
  kit::igrcolourn(pp.text_colour);
  if (pg.use_bitmap) {
    kit::igrselect(kit::target_window);
    kit::wbitmapput(pp.plot_bitmap, 0, 0);
  }
}

}  // namespace

rgb_colour inverse_color(rgb_colour c) {
  int r, g, b;
  kit::wrgbsplit(c, r, g, b);
  return kit::wrgb(255 - r, 255 - g, 255 - b);
}

bool similar_color(rgb_colour c1, rgb_colour c2) {
  int r1, g1, b1, r2, g2, b2;
  kit::wrgbsplit(c1, r1, g1, b1);
  kit::wrgbsplit(c2, r2, g2, b2);
  return std::abs(r1 - r2) < 6 && std::abs(g1 - g2) < 6 && std::abs(b1 - b2) < 6;
}

void draw_plotdat_2d(const PlotParametros& pp, const PlotGraphics& pg, int n, float xmin,
                     float xmax, float ymin, float ymax) {
  n = clamp_patterns(n);
  begin_view(pp, pg);
  // The top of the plot lies 10 % above the view, so the highest peak keeps some air.
  kit::ipgunits(xmin, ymin, xmax, 1.1f * ymax);
  kit::igrcharsize(0.008f, 0.01f);
  for (int i = 1; i <= n; ++i) {
    const pattern_profile& record = pp.perfil[i];
    const int points = points_held(record, 1);
    kit::ipgnewplot1(6, 1, record.npts, 0, 1);
    kit::ipgstyle(1, 0, 4, 0, pp.pattern_colours[1][i], pp.pattern_colours[2][i]);
    kit::ipgmarker(1, 221);
    if (points > 0)
      kit::ipgxypairs(row_of(record.XPf, 1, points), row_of(record.YPf, 1, points));
  }
  kit::igrcolourn(pp.text_colour);
  kit::igrcharsize(0.013333f, 0.04f);
  kit::ipgxtickpos1(ymin - 1.0f, ymin);
  kit::ipgxscale("TN");
  kit::ipgyscaleleft("TN");
  kit::ipgxlabel(x_label(pp), "R");
  kit::ipgylabelleft("Intensity", "9");
  kit::ipgborder();
  if (n > 0) kit::ipgtitle(trimmed(pp.perfil[picture_pattern(pp, n)].title));
  end_view(pp, pg);
}

void draw_plotprf(const PlotParametros& pp, const PlotGraphics& pg, int n, float xmin,
                  float xmax, float ymin, float ymax) {
  n = clamp_patterns(n);
  begin_view(pp, pg);
  if (n >= 1) {
    const pattern_profile& record = pp.perfil[picture_pattern(pp, n)];
    kit::ipgnewplot1(6, 3, record.npts);
    kit::ipgstyle(1, 0, 4, 0, pp.background_colour, observed_red);
    kit::ipgmarker(1, 221);
    // Frame and calculated curve in black, unless black would vanish in the background.
    const rgb_colour frame =
        similar_color(black, pp.background_colour) ? inverse_color(pp.background_colour) : black;
    kit::ipgstyle(2, 0, 0, 0, frame);
    kit::ipgstyle(3, 0, 0, 0, difference_blue);
    kit::ipgunits(xmin, ymin, xmax, ymax);

    kit::igrcolourn(frame);
    kit::ipgborder();
    kit::ipgxtickpos1(ymin - 1.0f, ymin);
    kit::ipgxscale("TN");
    kit::ipgyscaleleft("TN");

    kit::igrcharsize(0.008f, 0.01f);
    for (int row = 1; row <= 3; ++row) {
      const int points = points_held(record, row);
      if (points <= 0) {
        kit::ipgxypairs({}, {});  // the set is passed over, so the next one keeps its style
        continue;
      }
      if (row < 3) {
        kit::ipgxypairs(row_of(record.XPf, row, points), row_of(record.YPf, row, points));
      } else {
        // The difference curve is drawn shifted; the stored values stay as they are.
        std::vector<float> shifted(row_of(record.YPf, 3, points).begin(),
                                   row_of(record.YPf, 3, points).end());
        for (float& y : shifted) y += pp.diff_offset;
        kit::ipgxypairs(row_of(record.XPf, 3, points), shifted);
      }
    }

    kit::igrcolourn(frame);
    kit::igrcharsize(0.013333f, 0.04f);
    kit::ipgtitle(trimmed(record.title));
    kit::ipgxlabel(x_label(pp), "R");
    kit::ipgylabelleft("Intensity", "9");

    // One row of ticks per phase below the difference curve, 0.1 |diff_offset| apart.
    kit::igrcolourn(bragg_green);
    const int count = std::clamp(pp.nrefl, 0, static_cast<int>(pp.refl.size()));
    for (int j = 0; j < count; ++j) {
      const float x = pp.refl[static_cast<std::size_t>(j)].position;
      const int phase = pp.refl[static_cast<std::size_t>(j)].phase;
      const float y0 = 0.3f + 0.1f * static_cast<float>(phase - 1);
      const float y1 = y0 + 0.085f;
      // A tick wholly below or above the view is left out; one that reaches past it is cut at
      // its edge, so no tick runs over the frame, the title or the window above.
      float upper = y0 * pp.diff_offset, lower = y1 * pp.diff_offset;
      if (!(xmin < x && x < xmax && upper > ymin && lower < ymax)) continue;
      if (lower <= ymin) lower = ymin;
      if (upper >= ymax) upper = ymax;
      float gx0, gy0, gx1, gy1;
      kit::ipgunitstogrunits(x, upper, gx0, gy0);
      kit::ipgunitstogrunits(x, lower, gx1, gy1);
      kit::igrmoveto(gx0, gy0);
      kit::igrlineto(gx1, gy1);
    }
  }
  end_view(pp, pg);
}

void draw_plotdat_3d(const PlotParametros& pp, const PlotGraphics& pg, int n, float xmin,
                     float xmax, float ymin, float ymax) {
  n = clamp_patterns(n);
  kit::ipgarea(0.15f, 0.2f, 0.85f, 0.8f);
  begin_view(pp, pg);
  if (n > 0) {
    // The shortest pattern sets the count; a slot that holds no points takes no part in it.
    int nmin = std::numeric_limits<int>::max();
    for (int i = 1; i <= n; ++i)
      if (points_held(pp.perfil[i], 1) > 0) nmin = std::min(nmin, points_held(pp.perfil[i], 1));
    if (nmin == std::numeric_limits<int>::max()) nmin = 0;
    std::vector<float> ztemp(static_cast<std::size_t>(nmin));

    // Only the slots that hold points take a place along the "Patterns" axis, each with a
    // data set of its own: a slot a failed read left empty would push the patterns after it
    // back and stretch the axis.
    const int places = patterns_with_points(pp, n);
    kit::ipgnewplot1(6, places, nmin, 1, 1);
    kit::ipgunits(0.0f, xmin, static_cast<float>(std::max(places - 1, 0)), xmax);
    kit::ipgunitsz(ymin, ymax);
    kit::ipgrotation(0.0f);
    kit::ipgelevation(22.5f);

    kit::igrcolourn(pp.text_colour);
    kit::igrcharsize(0.013333f, 0.04f);
    kit::ipgtitle(trimmed(pp.perfil[picture_pattern(pp, n)].title));
    kit::ipgxlabelpos(0.6f);
    kit::ipgxlabel("Patterns", "C");
    kit::ipgylabelpos(0.6f);
    kit::ipgylabelleft(x_label(pp), "C");
    kit::ipgzlabelpos(0.8f);
    kit::ipgzlabelleft("Intensity", "CV");
    kit::ipgaxes();
    kit::ipgyscaleleft("NT");
    kit::ipgzscale("NT");

    int place = 0;
    for (int i = 1; i <= n; ++i) {
      const pattern_profile& record = pp.perfil[i];
      if (record.npts <= 0) continue;
      std::fill(ztemp.begin(), ztemp.end(), static_cast<float>(place));
      ++place;
      kit::ipgstyle(place, 0, 0, 0, pp.pattern_colours[1][i]);
      const int points = std::min(nmin, points_held(record, 1));
      kit::ipgxyztriplets(ztemp, row_of(record.XPf, 1, points), row_of(record.YPf, 1, points));
    }
  }
  end_view(pp, pg);
  kit::ipgarea(pp.plot_area[1], pp.plot_area[2], pp.plot_area[3], pp.plot_area[4]);
}

namespace {

void draw_legend(const PlotParametros& pp, const PlotGraphics& pg, int n) {
  kit::igrcharsize(0.008f, 0.02f);
  if (pg.prf_mode) {
    // The Bragg ticks have no data set of their own; their key gets the ticks' colour.
    kit::ipgstyle(4, 0, 0, 0, bragg_green);
    kit::ipgkeyall({"Yobs           ", "Ycal           ", "Yobs - Ycal    ", "HKL Positions  "}, " ");
  } else if (pg.mode_2d) {
    // Only the patterns drawn get a key, one under the other; a slot a failed read left empty
    // has no curve to name.
    int row = 0;
    for (int i = 1; i <= n; ++i) {
      if (pp.perfil[i].npts <= 0) continue;
      kit::ipgstyle(1, 0, 4, 0, pp.pattern_colours[1][i], pp.pattern_colours[2][i]);
      kit::ipgkeysingle(1, 0.5f, 0.8f - 0.05f * static_cast<float>(row), pp.perfil[i].title);
      ++row;
    }
  } else {
    // The keys show the perspective's data sets, just drawn in their styles: set k is the
    // k-th slot that holds points.
    std::vector<std::string> titles;
    for (int i = 1; i <= n; ++i)
      if (pp.perfil[i].npts > 0) titles.push_back(pp.perfil[i].title);
    kit::ipgkeyall(titles, " ");
  }
  kit::igrcolourn(pp.text_colour);
  kit::igrcharsize(0.013333f, 0.04f);
}

}  // namespace

void draw_plot(const PlotParametros& pp, const PlotGraphics& pg, int n, float xmin, float xmax,
               float ymin, float ymax) {
  n = clamp_patterns(n);
  if (pg.prf_mode)
    draw_plotprf(pp, pg, n, xmin, xmax, ymin, ymax);
  else if (pg.mode_2d)
    draw_plotdat_2d(pp, pg, n, xmin, xmax, ymin, ymax);
  else
    draw_plotdat_3d(pp, pg, n, xmin, xmax, ymin, ymax);
  if (!pg.show_legend) return;
  // The legend also goes into the bitmap, so an expose of the window keeps it.
  if (pg.use_bitmap) kit::igrselect(kit::target_bitmap, pp.plot_bitmap);
  draw_legend(pp, pg, n);
  if (pg.use_bitmap) {
    kit::igrselect(kit::target_window);
    kit::wbitmapput(pp.plot_bitmap, 0, 0);
  }
}
