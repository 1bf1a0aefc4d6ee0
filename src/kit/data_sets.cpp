#include "kit/data_sets.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "kit/segment_clip.h"

namespace kit::detail {

namespace {

// Consecutive points that fall into one column. Points left or right of the clip rectangle
// share the two outside columns: a run of them is invisible, only its ends matter.
struct Run {
  int column;
  double first_x, first_y, last_x, last_y;
  double low_y, high_y;
  std::size_t low_at, high_at;  // point indices of the extremes, so their order is known
};

constexpr int left_outside = INT_MIN;
constexpr int right_outside = INT_MAX;

// Paper gets one column per 1/300 inch, finer than its line is wide, and one marker per cell
// of half a marker's arm: markers closer than a quarter of their width overlap so far that
// the eye sees one.
constexpr double paper_column = 72.0 / 300.0;
constexpr double paper_line_width = 0.6;
double paper_marker_cell(double arm) { return std::max(72.0 / 300.0, arm / 2.0); }

// floor() for values well inside int: the library call costs more than the rest of a point.
inline int fast_floor(double v) {
  const int i = static_cast<int>(v);
  return v < i ? i - 1 : i;
}

// A device coordinate as a pixel index, far values held where int can take them.
inline int pixel_of(double v) { return fast_floor(std::clamp(v, -1e9, 1e9)); }

std::uint32_t pixel_colour(rgb_colour colour) {
  const auto c = static_cast<std::uint32_t>(colour);
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

// One bit per cell of the clip rectangle, column by column: a marker is drawn the first time
// its cell is hit. On paper the cells start at the clip rectangle's corner and reach past its
// far edges, which hold points too; on an image they are its pixels.
class CellSet {
 public:
  CellSet(const SetMapping& m, double cell)
      : CellSet(m.clip_left, m.clip_top, cell, cells_to_edge(m.clip_right - m.clip_left, cell),
                cells_to_edge(m.clip_bottom - m.clip_top, cell)) {}
  // Whole pixels from the one that holds the clip rectangle's corner to the one that holds
  // its far corner; counted from whole numbers, so a point inside the rectangle always has
  // its pixel among them.
  static CellSet pixels(const SetMapping& m) {
    const double left = std::floor(m.clip_left), top = std::floor(m.clip_top);
    return CellSet(left, top, 1.0, std::ceil(m.clip_right) - left, std::ceil(m.clip_bottom) - top);
  }

  bool first_visit(double x, double y) {
    const long long c = static_cast<long long>((x - left_) * inverse_);
    const long long r = static_cast<long long>((y - top_) * inverse_);
    if (c < 0 || r < 0 || c >= columns_ || r >= rows_) return false;
    return first_visit_bit(c * rows_ + r);
  }

  // The same for a point known to be finite and inside the clip rectangle: no branch at all.
  // Such a point always has its cell; the index is held to the cells all the same, as that
  // costs no branch either.
  bool first_visit_inside(double x, double y) {
    const int c = static_cast<int>((x - left_) * inverse_);
    const int r = static_cast<int>((y - top_) * inverse_);
    const bool in_cells = (c < columns_) & (r < rows_);
    const auto index = static_cast<std::size_t>(in_cells ? c * rows_ + r : 0);
    const std::uint64_t bit = in_cells ? std::uint64_t{1} << (index & 63) : 0;
    std::uint64_t& word = bits_[index >> 6];
    const bool fresh = in_cells & !(word & bit);
    word |= bit;
    return fresh;
  }

  // Pixel cells: bit (column - first column) * rows + (row - first row) is pixel (column, row).
  int first_pixel_column() const { return static_cast<int>(left_); }
  int first_pixel_row() const { return static_cast<int>(top_); }
  long long rows() const { return rows_; }

  // Column by column: a pattern's neighbouring points fall into neighbouring bits. The bit
  // is set whatever it held: a branch on noisy data mispredicts too often.
  bool first_visit_bit(long long index) {
    const std::uint64_t bit = std::uint64_t{1} << (index & 63);
    std::uint64_t& word = bits_[static_cast<std::size_t>(index >> 6)];
    const bool fresh = !(word & bit);
    word |= bit;
    return fresh;
  }

 private:
  CellSet(double left, double top, double cell, double columns, double rows)
      : left_(left), top_(top), inverse_(1.0 / cell),
        columns_(std::max<long long>(1, static_cast<long long>(columns))),
        rows_(std::max<long long>(1, static_cast<long long>(rows))),
        bits_(static_cast<std::size_t>((columns_ * rows_ + 63) / 64), 0) {}

  // Cells from the corner to the far edge and the one that edge falls in, counted as
  // first_visit counts them: a point on the far edge finds its cell.
  static double cells_to_edge(double extent, double cell) {
    return std::floor(extent * (1.0 / cell)) + 1.0;
  }

  double left_, top_, inverse_;
  long long columns_, rows_;
  std::vector<std::uint64_t> bits_;
};

struct MarkerAt {
  double x, y;
};

// The clip rectangle's test of a point, with the last coordinates a point inside may have: on
// paper the edges themselves; on an image the right and lower edges belong to the pixels
// beyond, so the last coordinates before them.
struct ClipTest {
  double left, top, right, bottom;

  static ClipTest of(const SetMapping& m, bool closed) {
    const auto last_inside = [closed](double edge) { return closed ? edge : std::nextafter(edge, -HUGE_VAL); };
    return {m.clip_left, m.clip_top, last_inside(m.clip_right), last_inside(m.clip_bottom)};
  }
  bool holds(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// How far past the clip rectangle the mapping can put a point that lies exactly on an edge of
// the view: the mapping's rounding, a few units in the last place of its largest terms (under
// a millionth of a device unit even for a view zoomed as far as single precision goes).
double rounding_slack(double offset, double low, double high) {
  return 8.0 * DBL_EPSILON * (std::abs(offset) + std::max(std::abs(low), std::abs(high)));
}

// A coordinate within the rounding slack outside the rectangle is moved onto its edge.
inline double onto_edge(double v, double low, double high, double slack) {
  if (v < low && v >= low - slack) return low;
  if (v > high && v <= high + slack) return high;
  return v;
}

// Whether every one of the points lies inside the clip rectangle, and so is finite. On x86-64
// two points at a time in SSE2 registers, as the compiler does not vectorize such a test of
// its own; elsewhere point by point.
bool block_inside(const double* xs, const double* ys, std::size_t count, const ClipTest& clip) {
  std::size_t j = 0;
  bool all = true;
#if defined(__SSE2__)
  const __m128d left = _mm_set1_pd(clip.left), right = _mm_set1_pd(clip.right);
  const __m128d top = _mm_set1_pd(clip.top), bottom = _mm_set1_pd(clip.bottom);
  int inside = 3;  // one bit per point of the pair; a comparison with NaN is false
  for (; j + 2 <= count; j += 2) {
    const __m128d x = _mm_loadu_pd(xs + j), y = _mm_loadu_pd(ys + j);
    const __m128d in_x = _mm_and_pd(_mm_cmpge_pd(x, left), _mm_cmple_pd(x, right));
    const __m128d in_y = _mm_and_pd(_mm_cmpge_pd(y, top), _mm_cmple_pd(y, bottom));
    inside &= _mm_movemask_pd(_mm_and_pd(in_x, in_y));
  }
  all = inside == 3;
#endif
  for (; j < count; ++j) all = all && clip.holds(xs[j], ys[j]);
  return all;
}

// One pass over the points begin..end: the line's runs (when want_runs) and the positions of
// the markers still to draw (when seen is given), so every point is mapped once. On an image
// (image) the columns are pixels and so are the marker cells (MarkerCells::make); on paper
// the columns are paper_column wide.
std::size_t reduce(const SetMapping& m, const float* u, const float* v, std::size_t begin,
                   std::size_t end, float v_add, bool image, bool want_runs,
                   std::vector<Run>& runs, CellSet* seen, std::vector<MarkerAt>& markers) {
  runs.clear();
  markers.clear();
  std::size_t in_view = 0;
  const double inverse_width = image ? 1.0 : 1.0 / paper_column;
  const double ax = m.ax, bx = m.bx, ay = m.ay, by = m.by;
  const ClipTest clip = ClipTest::of(m, !image);
  const double slack_x = rounding_slack(ax, m.clip_left, m.clip_right);
  const double slack_y = rounding_slack(ay, m.clip_top, m.clip_bottom);
  // The run being built lives in locals; it goes into the list when the column changes.
  Run r{};
  bool open = false;
  auto extend = [&](int column, double x, double y, std::size_t i) {
    // A dense pattern has many points to a column: most points go on the run.
    if (open && r.column == column) [[likely]] {
      r.last_x = x;
      r.last_y = y;
      r.low_at = y < r.low_y ? i : r.low_at;
      r.high_at = y > r.high_y ? i : r.high_at;
      r.low_y = std::min(r.low_y, y);
      r.high_y = std::max(r.high_y, y);
    } else {
      if (open) runs.push_back(r);
      r = Run{column, x, y, x, y, y, y, i, i};
      open = true;
    }
  };
  const int first_column = seen ? seen->first_pixel_column() : 0;
  const int first_row = seen ? seen->first_pixel_row() : 0;
  const long long cell_rows = seen ? seen->rows() : 0;
  // Points are mapped a block at a time in a loop of their own, which the compiler turns
  // into vector instructions; the block's new markers are collected without a branch.
  constexpr std::size_t block = 256;
  double xs[block], ys[block];
  int pixel_columns[block], pixel_rows[block];
  MarkerAt fresh_markers[block];
  const bool non_negative = m.clip_left >= 0.0 && m.clip_top >= 0.0;
  for (std::size_t from = begin; from < end; from += block) {
    const std::size_t count = std::min(block, end - from);
    const float* bu = u + from;
    const float* bv = v + from;
    for (std::size_t j = 0; j < count; ++j) {
      xs[j] = ax + bx * bu[j];
      ys[j] = ay + by * (bv[j] + v_add);
    }
    std::size_t fresh_count = 0;
    // Most blocks lie wholly inside the clip rectangle (a pattern seen whole): their points
    // need none of the tests for points outside it or not finite.
    if (block_inside(xs, ys, count, clip)) {
      in_view += want_runs ? count : 0;
      if (image) {
        // On an image a point's pixel column is its run's column and its cell's column. The
        // pixels of the block are found in a loop of their own, in vector instructions; a
        // clip rectangle that starts at or right of the image's corner holds no negative
        // coordinate, where truncation is floor.
        if (non_negative) {
          for (std::size_t j = 0; j < count; ++j) {
            pixel_columns[j] = static_cast<int>(xs[j]);
            pixel_rows[j] = static_cast<int>(ys[j]);
          }
        } else {
          for (std::size_t j = 0; j < count; ++j) {
            pixel_columns[j] = fast_floor(xs[j]);
            pixel_rows[j] = fast_floor(ys[j]);
          }
        }
        int marked_column = INT_MIN;
        long long column_base = 0;
        for (std::size_t j = 0; j < count; ++j) {
          const double x = xs[j], y = ys[j];
          const int column = pixel_columns[j];
          if (seen) {
            if (column != marked_column) {
              marked_column = column;
              column_base = static_cast<long long>(column - first_column) * cell_rows - first_row;
            }
            fresh_markers[fresh_count] = {x, y};
            fresh_count += seen->first_visit_bit(column_base + pixel_rows[j]);
          }
          if (want_runs) extend(column, x, y, from + j);
        }
      } else {
        for (std::size_t j = 0; j < count; ++j) {
          const double x = xs[j], y = ys[j];
          if (seen) {
            fresh_markers[fresh_count] = {x, y};
            fresh_count += seen->first_visit_inside(x, y);
          }
          if (want_runs) extend(fast_floor(x * inverse_width), x, y, from + j);
        }
      }
      markers.insert(markers.end(), fresh_markers, fresh_markers + fresh_count);
      continue;
    }
    for (std::size_t j = 0; j < count; ++j) {
      if (!std::isfinite(xs[j]) || !std::isfinite(ys[j])) continue;
      const double x = onto_edge(xs[j], m.clip_left, m.clip_right, slack_x);
      const double y = onto_edge(ys[j], m.clip_top, m.clip_bottom, slack_y);
      const bool in_clip = clip.holds(x, y);
      if (seen && in_clip) {
        fresh_markers[fresh_count] = {x, y};
        fresh_count += seen->first_visit(x, y);
      }
      if (!want_runs) continue;
      const std::size_t i = from + j;
      const bool left = x < clip.left, right = x > clip.right;
      const int column = left ? left_outside : right ? right_outside : fast_floor(x * inverse_width);
      in_view += !(left || right);
      extend(column, x, y, i);
    }
    markers.insert(markers.end(), fresh_markers, fresh_markers + fresh_count);
  }
  if (open) runs.push_back(r);
  return in_view;
}

// Appends the runs of the next stretch of points; a run that goes on across the seam joins
// the one before it.
void append_runs(std::vector<Run>& runs, const std::vector<Run>& more) {
  auto next = more.begin();
  if (!runs.empty() && next != more.end() && runs.back().column == next->column) {
    Run& r = runs.back();
    if (next->low_y < r.low_y) {
      r.low_y = next->low_y;
      r.low_at = next->low_at;
    }
    if (next->high_y > r.high_y) {
      r.high_y = next->high_y;
      r.high_at = next->high_at;
    }
    r.last_x = next->last_x;
    r.last_y = next->last_y;
    ++next;
  }
  runs.insert(runs.end(), next, more.end());
}

// A large set is mapped in stretches on several threads; each keeps its own runs and markers,
// joined in order afterwards, so the picture is the one a single pass draws.
struct Pass {
  std::vector<Run> runs;
  std::vector<MarkerAt> markers;
  std::size_t in_view = 0;
};

// Where markers go, when the set has them: on an image one per pixel, on paper one per cell
// of the given size.
struct MarkerCells {
  bool wanted = false;
  double paper_cell = 1.0;

  std::optional<CellSet> make(const SetMapping& m, bool image) const {
    if (!wanted) return std::nullopt;
    if (image) return CellSet::pixels(m);
    return CellSet(m, paper_cell);
  }
};

std::size_t reduce_all(const SetMapping& m, const float* u, const float* v, std::size_t n,
                       float v_add, bool image, bool want_runs, const MarkerCells& cells,
                       std::vector<Run>& runs, std::vector<MarkerAt>& markers) {
  // Threads pay off only for the biggest sets; ten patterns of 100,000 points stay on one.
  constexpr std::size_t stretch = 250000;
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t parts = std::min<std::size_t>({4, cores, std::max<std::size_t>(1, n / stretch)});
  if (parts <= 1) {
    std::optional<CellSet> seen = cells.make(m, image);
    return reduce(m, u, v, 0, n, v_add, image, want_runs, runs, seen ? &*seen : nullptr,
                  markers);
  }
  std::vector<Pass> passes(parts);
  auto work = [&](std::size_t k) {
    std::optional<CellSet> seen = cells.make(m, image);
    passes[k].in_view = reduce(m, u, v, n * k / parts, n * (k + 1) / parts, v_add, image,
                               want_runs, passes[k].runs, seen ? &*seen : nullptr, passes[k].markers);
  };
  std::vector<std::thread> threads;
  for (std::size_t k = 1; k < parts; ++k) threads.emplace_back(work, k);
  work(0);
  for (std::thread& t : threads) t.join();

  runs.clear();
  markers.clear();
  std::size_t in_view = 0;
  std::optional<CellSet> seen = cells.make(m, image);
  for (Pass& pass : passes) {
    in_view += pass.in_view;
    append_runs(runs, pass.runs);
    // Each stretch drew its markers once; across stretches a place may come twice.
    for (const MarkerAt& at : pass.markers)
      if (seen->first_visit(at.x, at.y)) markers.push_back(at);
  }
  return in_view;
}

// Direct pixel writing on an image, inside an integer clip rectangle.
class Raster {
 public:
  Raster(cairo_surface_t* surface, const SetMapping& m, rgb_colour colour) : surface_(surface) {
    cairo_surface_flush(surface_);
    data_ = cairo_image_surface_get_data(surface_);
    stride_ = cairo_image_surface_get_stride(surface_);
    const int width = cairo_image_surface_get_width(surface_);
    const int height = cairo_image_surface_get_height(surface_);
    left_ = std::clamp(static_cast<int>(std::floor(m.clip_left)), 0, width);
    right_ = std::clamp(static_cast<int>(std::ceil(m.clip_right)), 0, width);
    top_ = std::clamp(static_cast<int>(std::floor(m.clip_top)), 0, height);
    bottom_ = std::clamp(static_cast<int>(std::ceil(m.clip_bottom)), 0, height);
    colour_ = pixel_colour(colour);
  }
  ~Raster() { cairo_surface_mark_dirty(surface_); }
  Raster(const Raster&) = delete;
  Raster& operator=(const Raster&) = delete;

  void set_colour(rgb_colour colour) { colour_ = pixel_colour(colour); }
  int left() const { return left_; }
  int right() const { return right_; }
  int top() const { return top_; }
  int bottom() const { return bottom_; }

  void put(int x, int y) {
    if (x < left_ || x >= right_ || y < top_ || y >= bottom_) return;
    row(y)[x] = colour_;
  }

  // The pixel loops keep the image and the colour in locals: a pixel written through a
  // pointer could, for all the compiler knows, be a member.
  void column_span(int x, int y0, int y1) {
    if (x < left_ || x >= right_) return;
    if (y0 > y1) std::swap(y0, y1);
    y0 = std::max(y0, top_);
    y1 = std::min(y1, bottom_ - 1);
    if (y0 > y1) return;
    const std::uint32_t colour = colour_;
    const std::ptrdiff_t step = stride_ / static_cast<std::ptrdiff_t>(sizeof(std::uint32_t));
    std::uint32_t* pixel = row(y0) + x;
    for (int y = y0; y <= y1; ++y, pixel += step) *pixel = colour;
  }

  void row_span(int y, int x0, int x1) {
    if (y < top_ || y >= bottom_) return;
    if (x0 > x1) std::swap(x0, x1);
    x0 = std::max(x0, left_);
    x1 = std::min(x1, right_ - 1);
    std::uint32_t* r = row(y);
    for (int x = x0; x <= x1; ++x) r[x] = colour_;
  }

  // A '+' of the given arm centred on a pixel; one wholly inside the clip rectangle (nearly
  // every one) is written without a test. The usual arms are constants, so their writes are
  // laid out in full.
  template <int FixedArm = 0>
  void cross(int x, int y, int arm) {
    if constexpr (FixedArm > 0) arm = FixedArm;
    if (x - arm < left_ || x + arm >= right_ || y - arm < top_ || y + arm >= bottom_) {
      row_span(y, x - arm, x + arm);
      column_span(x, y - arm, y + arm);
      return;
    }
    std::uint32_t* centre = row(y) + x;
    for (int k = -arm; k <= arm; ++k) centre[k] = colour_;
    const std::ptrdiff_t step = stride_ / static_cast<std::ptrdiff_t>(sizeof(std::uint32_t));
    for (int k = 1; k <= arm; ++k) {
      centre[k * step] = colour_;
      centre[-k * step] = colour_;
    }
  }

  // A one-pixel line; the segment is first cut to the clip rectangle, so a point far outside
  // costs nothing.
  void segment(double x0, double y0, double x1, double y1) {
    if (!clip(x0, y0, x1, y1)) return;
    int ix0 = pixel_of(x0), iy0 = pixel_of(y0);
    const int ix1 = pixel_of(x1), iy1 = pixel_of(y1);
    const int dx = std::abs(ix1 - ix0), sx = ix0 < ix1 ? 1 : -1;
    const int dy = -std::abs(iy1 - iy0), sy = iy0 < iy1 ? 1 : -1;
    int err = dx + dy;
    const int left = left_, right = right_, top = top_, bottom = bottom_;
    unsigned char* const data = data_;
    const std::ptrdiff_t stride = stride_;
    const std::uint32_t colour = colour_;
    for (;;) {
      if (ix0 >= left && ix0 < right && iy0 >= top && iy0 < bottom)
        reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(iy0) * stride)[ix0] = colour;
      if (ix0 == ix1 && iy0 == iy1) break;
      const int e2 = 2 * err;
      if (e2 >= dy) { err += dy; ix0 += sx; }
      if (e2 <= dx) { err += dx; iy0 += sy; }
    }
  }

 private:
  std::uint32_t* row(int y) {
    return reinterpret_cast<std::uint32_t*>(data_ + static_cast<std::ptrdiff_t>(y) * stride_);
  }

  // Against [left, right) x [top, bottom): the far edges are pulled in by a hair, so that
  // the cut end's pixel lies inside.
  bool clip(double& x0, double& y0, double& x1, double& y1) const {
    const ClipBox box{static_cast<double>(left_), static_cast<double>(top_), right_ - 1e-6,
                      bottom_ - 1e-6};
    return clip_segment(x0, y0, x1, y1, box);
  }

  cairo_surface_t* surface_;
  unsigned char* data_ = nullptr;
  int stride_ = 0;
  int left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;
  std::uint32_t colour_ = 0;
};

void raster_line(Raster& raster, const std::vector<Run>& runs) {
  bool have_previous = false;
  double px = 0, py = 0;
  for (const Run& r : runs) {
    if (have_previous) raster.segment(px, py, r.first_x, r.first_y);
    if (r.column != left_outside && r.column != right_outside)
      raster.column_span(pixel_of(r.first_x), pixel_of(r.low_y), pixel_of(r.high_y));
    px = r.last_x;
    py = r.last_y;
    have_previous = true;
  }
}

template <int FixedArm>
void draw_crosses_of(Raster& raster, const std::vector<MarkerAt>& markers, int arm) {
  for (const MarkerAt& at : markers) raster.cross<FixedArm>(fast_floor(at.x), fast_floor(at.y), arm);
}

void draw_crosses(Raster& raster, const std::vector<MarkerAt>& markers, int arm) {
  switch (arm) {
    case 2: draw_crosses_of<2>(raster, markers, arm); break;
    case 3: draw_crosses_of<3>(raster, markers, arm); break;
    case 4: draw_crosses_of<4>(raster, markers, arm); break;
    default: draw_crosses_of<0>(raster, markers, arm); break;
  }
}

// The runs as one path through their points. A segment that reaches out of cairo's reach of
// the clip rectangle is cut to it first; the rest go to cairo exactly as they are.
void path_line(cairo_t* cr, const std::vector<Run>& runs, const ClipBox& clip) {
  cairo_new_path(cr);
  const ClipBox reach = within_reach(clip);
  bool started = false;
  bool last_in = false;  // the last point lies in reach, and the path ends on it
  double lx = 0, ly = 0;
  auto to = [&](double x, double y) {
    const bool in = reach.holds(x, y);
    if (!started) {
      if (in) cairo_move_to(cr, x, y);
      started = true;
    } else if (x != lx || y != ly) {
      if (in && last_in) [[likely]] {
        cairo_line_to(cr, x, y);
      } else {
        double x0 = lx, y0 = ly, x1 = x, y1 = y;
        if (clip_segment(x0, y0, x1, y1, reach)) {
          if (!last_in) cairo_move_to(cr, x0, y0);
          cairo_line_to(cr, x1, y1);
        }
      }
    } else {
      return;
    }
    lx = x;
    ly = y;
    last_in = in;
  };
  for (const Run& r : runs) {
    to(r.first_x, r.first_y);
    if (r.column != left_outside && r.column != right_outside) {
      if (r.low_at <= r.high_at) {
        to(r.first_x, r.low_y);
        to(r.last_x, r.high_y);
      } else {
        to(r.first_x, r.high_y);
        to(r.last_x, r.low_y);
      }
    }
    to(r.last_x, r.last_y);
  }
}

// The '+' glyph: arms of half the font size, a stroke as wide as the paper's lines.
cairo_status_t render_marker_glyph(cairo_scaled_font_t* font, unsigned long /*glyph*/, cairo_t* cr,
                                   cairo_text_extents_t* extents) {
  cairo_matrix_t matrix;
  cairo_scaled_font_get_font_matrix(font, &matrix);
  const double size = matrix.xx > 0.0 ? matrix.xx : 1.0;
  cairo_set_line_width(cr, paper_line_width / size);
  cairo_move_to(cr, -0.5, 0.0);
  cairo_line_to(cr, 0.5, 0.0);
  cairo_move_to(cr, 0.0, -0.5);
  cairo_line_to(cr, 0.0, 0.5);
  cairo_stroke(cr);
  *extents = {-0.5, -0.5, 1.0, 1.0, 0.0, 0.0};
  return CAIRO_STATUS_SUCCESS;
}

cairo_font_face_t* marker_font() {
  static cairo_font_face_t* face = [] {
    cairo_font_face_t* f = cairo_user_font_face_create();
    cairo_user_font_face_set_render_glyph_func(f, render_marker_glyph);
    return f;
  }();
  return face;
}

}  // namespace

void draw_marker(cairo_t* cr, const DrawTarget& target, double x, double y, double arm) {
  if (target.raster) {
    x = std::floor(x) + 0.5;
    y = std::floor(y) + 0.5;
    arm = std::round(arm);
  }
  cairo_move_to(cr, x - arm - (target.raster ? 0.5 : 0.0), y);
  cairo_line_to(cr, x + arm + (target.raster ? 0.5 : 0.0), y);
  cairo_move_to(cr, x, y - arm - (target.raster ? 0.5 : 0.0));
  cairo_line_to(cr, x, y + arm + (target.raster ? 0.5 : 0.0));
}

void draw_set(const DrawTarget& target, const SetMapping& mapping, const float* u,
              const float* v, std::size_t n, float v_add, const SetLook& look) {
  if (!target.surface || n == 0 || !(mapping.clip_right > mapping.clip_left) ||
      !(mapping.clip_bottom > mapping.clip_top) || !(look.line || look.markers))
    return;
  thread_local std::vector<Run> runs;
  thread_local std::vector<MarkerAt> markers;
  const MarkerCells cells{look.markers, paper_marker_cell(look.marker_arm)};
  const std::size_t in_view =
      reduce_all(mapping, u, v, n, v_add, target.raster, look.line, cells, runs, markers);

  if (look.line) {
    const double width = mapping.clip_right - mapping.clip_left;
    if (target.raster && static_cast<double>(in_view) > width) {
      // Dense: more points than columns, a one-pixel trace written straight into the image.
      Raster raster(target.surface, mapping, look.line_colour);
      raster_line(raster, runs);
    } else {
      cairo_t* cr = cairo_create(target.surface);
      cairo_rectangle(cr, mapping.clip_left, mapping.clip_top, width,
                      mapping.clip_bottom - mapping.clip_top);
      cairo_clip(cr);
      set_source(cr, look.line_colour);
      cairo_set_line_width(cr, target.raster ? 1.0 : paper_line_width);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      path_line(cr, runs, {mapping.clip_left, mapping.clip_top, mapping.clip_right,
                           mapping.clip_bottom});
      cairo_stroke(cr);
      cairo_destroy(cr);
    }
  }

  if (look.markers) {
    if (target.raster) {
      Raster raster(target.surface, mapping, look.marker_colour);
      const int arm = std::max(1, static_cast<int>(std::lround(look.marker_arm)));
      draw_crosses(raster, markers, arm);
    } else {
      cairo_t* cr = cairo_create(target.surface);
      cairo_rectangle(cr, mapping.clip_left, mapping.clip_top, mapping.clip_right - mapping.clip_left,
                      mapping.clip_bottom - mapping.clip_top);
      cairo_clip(cr);
      set_source(cr, look.marker_colour);
      // The marker is a glyph of a small font of our own: the file defines the '+' once and
      // then only places it, a third of the size of drawing every marker as lines.
      cairo_set_font_face(cr, marker_font());
      cairo_set_font_size(cr, 2.0 * look.marker_arm);
      thread_local std::vector<cairo_glyph_t> glyphs;
      glyphs.clear();
      for (const MarkerAt& at : markers) glyphs.push_back({0, at.x, at.y});
      cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
      if (glyphs.capacity() > (std::size_t{1} << 20)) std::vector<cairo_glyph_t>().swap(glyphs);
      cairo_destroy(cr);
    }
  }
  // A huge pattern's work lists are not kept for the rest of the run.
  if (runs.capacity() > (std::size_t{1} << 20)) std::vector<Run>().swap(runs);
  if (markers.capacity() > (std::size_t{1} << 20)) std::vector<MarkerAt>().swap(markers);
}

}  // namespace kit::detail
