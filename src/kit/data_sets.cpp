#include "kit/data_sets.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace kit::detail {

namespace {

// Consecutive points that fall into one column. Points left or right of the clip rectangle
// share the two outside columns: a run of them is invisible, only its ends matter.
struct Run {
  int column;
  float first_x, first_y, last_x, last_y;
  float low_y, high_y;
  bool low_first;
};

constexpr int left_outside = INT_MIN;
constexpr int right_outside = INT_MAX;

// Paper gets one column per 1/600 inch and one marker per 1/300 inch: finer than print shows.
constexpr double paper_column = 72.0 / 600.0;
constexpr double paper_marker_cell = 72.0 / 300.0;
constexpr double paper_line_width = 0.6;

std::uint32_t pixel_colour(rgb_colour colour) {
  const auto c = static_cast<std::uint32_t>(colour);
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

std::size_t reduce(const SetMapping& m, const float* u, const float* v, std::size_t n,
                   float v_add, double column_width, std::vector<Run>& runs) {
  runs.clear();
  std::size_t in_view = 0;
  const double inverse_width = 1.0 / column_width;
  for (std::size_t i = 0; i < n; ++i) {
    const double x = m.ax + m.bx * u[i];
    const double y = m.ay + m.by * (v[i] + v_add);
    if (!std::isfinite(x) || !std::isfinite(y)) continue;
    int column;
    if (x < m.clip_left) {
      column = left_outside;
    } else if (x >= m.clip_right) {
      column = right_outside;
    } else {
      column = static_cast<int>(std::floor(x * inverse_width));
      ++in_view;
    }
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (!runs.empty() && runs.back().column == column) {
      Run& r = runs.back();
      r.last_x = fx;
      r.last_y = fy;
      if (fy < r.low_y) {
        r.low_y = fy;
        r.low_first = false;  // the newest extreme is the later one
      }
      if (fy > r.high_y) {
        r.high_y = fy;
        r.low_first = true;
      }
    } else {
      runs.push_back({column, fx, fy, fx, fy, fy, fy, true});
    }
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

  void column_span(int x, int y0, int y1) {
    if (x < left_ || x >= right_) return;
    if (y0 > y1) std::swap(y0, y1);
    y0 = std::max(y0, top_);
    y1 = std::min(y1, bottom_ - 1);
    for (int y = y0; y <= y1; ++y) row(y)[x] = colour_;
  }

  void row_span(int y, int x0, int x1) {
    if (y < top_ || y >= bottom_) return;
    if (x0 > x1) std::swap(x0, x1);
    x0 = std::max(x0, left_);
    x1 = std::min(x1, right_ - 1);
    std::uint32_t* r = row(y);
    for (int x = x0; x <= x1; ++x) r[x] = colour_;
  }

  // A one-pixel line; the segment is first cut to the clip rectangle, so a point far outside
  // costs nothing.
  void segment(double x0, double y0, double x1, double y1) {
    if (!clip(x0, y0, x1, y1)) return;
    int ix0 = static_cast<int>(std::floor(x0)), iy0 = static_cast<int>(std::floor(y0));
    const int ix1 = static_cast<int>(std::floor(x1)), iy1 = static_cast<int>(std::floor(y1));
    const int dx = std::abs(ix1 - ix0), sx = ix0 < ix1 ? 1 : -1;
    const int dy = -std::abs(iy1 - iy0), sy = iy0 < iy1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
      put(ix0, iy0);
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

  // Liang-Barsky against [left, right) x [top, bottom).
  bool clip(double& x0, double& y0, double& x1, double& y1) const {
    const double xmin = left_, xmax = right_ - 1e-6, ymin = top_, ymax = bottom_ - 1e-6;
    double t0 = 0.0, t1 = 1.0;
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - xmin, xmax - x0, y0 - ymin, ymax - y0};
    for (int i = 0; i < 4; ++i) {
      if (p[i] == 0.0) {
        if (q[i] < 0.0) return false;
        continue;
      }
      const double t = q[i] / p[i];
      if (p[i] < 0.0) {
        if (t > t1) return false;
        t0 = std::max(t0, t);
      } else {
        if (t < t0) return false;
        t1 = std::min(t1, t);
      }
    }
    const double nx0 = x0 + t0 * dx, ny0 = y0 + t0 * dy;
    x1 = x0 + t1 * dx;
    y1 = y0 + t1 * dy;
    x0 = nx0;
    y0 = ny0;
    return true;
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
      raster.column_span(static_cast<int>(std::floor(r.first_x)),
                         static_cast<int>(std::floor(r.low_y)),
                         static_cast<int>(std::floor(r.high_y)));
    px = r.last_x;
    py = r.last_y;
    have_previous = true;
  }
}

void path_line(cairo_t* cr, const std::vector<Run>& runs) {
  cairo_new_path(cr);
  bool started = false;
  double lx = 0, ly = 0;
  auto to = [&](double x, double y) {
    if (!started) {
      cairo_move_to(cr, x, y);
      started = true;
    } else if (x != lx || y != ly) {
      cairo_line_to(cr, x, y);
    }
    lx = x;
    ly = y;
  };
  for (const Run& r : runs) {
    to(r.first_x, r.first_y);
    if (r.column != left_outside && r.column != right_outside) {
      if (r.low_first) {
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

// One bit per cell of the clip rectangle: a marker is drawn the first time its cell is hit.
class CellSet {
 public:
  CellSet(const SetMapping& m, double cell)
      : left_(m.clip_left), top_(m.clip_top), inverse_(1.0 / cell),
        columns_(std::max<long long>(1, static_cast<long long>(std::ceil((m.clip_right - m.clip_left) / cell)))),
        rows_(std::max<long long>(1, static_cast<long long>(std::ceil((m.clip_bottom - m.clip_top) / cell)))),
        bits_(static_cast<std::size_t>((columns_ * rows_ + 63) / 64), 0) {}

  bool first_visit(double x, double y) {
    const long long c = static_cast<long long>((x - left_) * inverse_);
    const long long r = static_cast<long long>((y - top_) * inverse_);
    if (c < 0 || r < 0 || c >= columns_ || r >= rows_) return false;
    const auto index = static_cast<std::size_t>(r * columns_ + c);
    const std::uint64_t bit = std::uint64_t{1} << (index & 63);
    if (bits_[index >> 6] & bit) return false;
    bits_[index >> 6] |= bit;
    return true;
  }

 private:
  double left_, top_, inverse_;
  long long columns_, rows_;
  std::vector<std::uint64_t> bits_;
};

bool inside(const SetMapping& m, double x, double y) {
  return x >= m.clip_left && x < m.clip_right && y >= m.clip_top && y < m.clip_bottom;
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
      !(mapping.clip_bottom > mapping.clip_top))
    return;
  thread_local std::vector<Run> runs;
  const double column_width = target.raster ? 1.0 : paper_column;

  if (look.line) {
    const std::size_t in_view = reduce(mapping, u, v, n, v_add, column_width, runs);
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
      path_line(cr, runs);
      cairo_stroke(cr);
      cairo_destroy(cr);
    }
    if (runs.capacity() > (std::size_t{1} << 20)) std::vector<Run>().swap(runs);
  }

  if (look.markers) {
    if (target.raster) {
      Raster raster(target.surface, mapping, look.marker_colour);
      CellSet seen(mapping, 1.0);
      const int arm = std::max(1, static_cast<int>(std::lround(look.marker_arm)));
      for (std::size_t i = 0; i < n; ++i) {
        const double x = mapping.ax + mapping.bx * u[i];
        const double y = mapping.ay + mapping.by * (v[i] + v_add);
        if (!inside(mapping, x, y) || !seen.first_visit(x, y)) continue;
        const int px = static_cast<int>(std::floor(x)), py = static_cast<int>(std::floor(y));
        raster.row_span(py, px - arm, px + arm);
        raster.column_span(px, py - arm, py + arm);
      }
    } else {
      cairo_t* cr = cairo_create(target.surface);
      cairo_rectangle(cr, mapping.clip_left, mapping.clip_top, mapping.clip_right - mapping.clip_left,
                      mapping.clip_bottom - mapping.clip_top);
      cairo_clip(cr);
      set_source(cr, look.marker_colour);
      cairo_set_line_width(cr, paper_line_width);
      CellSet seen(mapping, paper_marker_cell);
      cairo_new_path(cr);
      for (std::size_t i = 0; i < n; ++i) {
        const double x = mapping.ax + mapping.bx * u[i];
        const double y = mapping.ay + mapping.by * (v[i] + v_add);
        if (!inside(mapping, x, y) || !seen.first_visit(x, y)) continue;
        draw_marker(cr, target, x, y, look.marker_arm);
      }
      cairo_stroke(cr);
      cairo_destroy(cr);
    }
  }
}

}  // namespace kit::detail
