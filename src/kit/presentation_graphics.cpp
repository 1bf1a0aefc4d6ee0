/*
 * Draws presentation plots with cairo: flat x-y plots and perspective waterfall plots whose sets
 * each lie on one face of a box. The setters (ipgarea, ipgunits, ipgunitsz, ipgnewplot1, ipgstyle,
 * ipgrotation and others) only record values in the one shared PresentationState. The drawing
 * calls each open a Pen on the current target, derive the plot Frame from the area fractions, and
 * for perspective plots a Box from rotation and elevation. ipgnewplot1 resets next_set to 1, and
 * each ipgxypairs or ipgxyztriplets call takes the next set number for its style.
 * detail::reset_graphics returns both the graphics state and the presentation state to their
 * defaults.
 */
#include "kit/presentation_graphics.h"

#include <algorithm>
#include <cmath>

#include "kit/axis_ticks.h"
#include "kit/data_sets.h"
#include "kit/draw_text.h"
#include "kit/text.h"
#include "kit/graphics_state.h"
#include "kit/presentation_state.h"
#include "kit/room_reset.h"

namespace kit {

namespace detail {

// A function-local static, so every call shares one state that is built on first use;
// reset_graphics assigns a fresh PresentationState to it.
PresentationState& presentation() {
  static PresentationState the_state;
  return the_state;
}

}  // namespace detail

using detail::DrawTarget;
using detail::presentation;
using detail::PresentationState;
using detail::state;

namespace {

// A zero or non-finite span of units would divide by zero; such units map everything onto
// the lower edge instead.
double fraction(double v, double lo, double hi) {
  const double span = hi - lo;
  if (!(std::isfinite(span) && span != 0.0)) return 0.0;
  // Example: v = 5, lo = 0, hi = 10 gives 0.5. Values outside lo..hi give fractions below 0 or
  // above 1, and they are not clamped here.
  return (v - lo) / span;
}

bool has(const std::string& options, char letter) {
  // Letters are matched case-sensitively anywhere in the string, so "TN" asks for both ticks and
  // numbers.
  return options.find(letter) != std::string::npos;
}

// The plot area on a target, in device units (y downwards).
struct Frame {
  DrawTarget t;
  double left, top, right, bottom;
  double width() const { return right - left; }
  double height() const { return bottom - top; }
  // Example: area_x1 = 0.1 and area_x2 = 0.9 on a 500-wide target give left 50 and width 400; with
  // units 0..10, x = 5 lands at 50 + 0.5 * 400 = 250.
  double x_of(double x) const {
    const PresentationState& p = presentation();
    return left + fraction(x, p.ux1, p.ux2) * width();
  }
  // Device y grows downwards, so the lowest unit sits at bottom and the values rise from there.
  double y_of(double y) const {
    const PresentationState& p = presentation();
    return bottom - fraction(y, p.uy1, p.uy2) * height();
  }
};

// The area fractions count upwards from the target's foot, hence the flip. Example: height 400,
// area_y1 0.1 and area_y2 0.9 give top 40 and bottom 360.
Frame frame_of(const DrawTarget& t) {
  const PresentationState& p = presentation();
  return {t, p.area_x1 * t.width, (1.0 - p.area_y2) * t.height, p.area_x2 * t.width,
          (1.0 - p.area_y1) * t.height};
}

// The perspective box inside the plot area: the front face carries the y (across) and z (up)
// axes; the x axis runs from the front face into the depth, up and to the right.
struct Box {
  Frame f;
  double face_width, face_height;
  double depth_x, depth_y;  // device offset of the back face from the front one

  // u is a y-unit value: y runs across the front face, and the depth offset is added for the
  // fraction x_units.
  double x_of(double u, double x_units) const {  // x_units: fraction along the depth
    const PresentationState& p = presentation();
    return f.left + fraction(u, p.uy1, p.uy2) * face_width + x_units * depth_x;
  }
  // w is a z-unit value. depth_y is negative, so a larger x_units raises the point towards the
  // back face.
  double y_of(double w, double x_units) const {
    const PresentationState& p = presentation();
    return f.bottom - fraction(w, p.uz1, p.uz2) * face_height + x_units * depth_y;
  }
};

Box box_of(const Frame& f) {
  const PresentationState& p = presentation();
  const double rotation = p.rotation * M_PI / 180.0;
  const double elevation = p.elevation * M_PI / 180.0;
  // Elevation lifts the back of the box; rotation turns the depth axis away from the right.
  const double across = std::clamp(0.25 * std::cos(rotation), 0.05, 0.4);
  const double up = std::clamp(0.9 * std::sin(elevation), 0.05, 0.6);
  Box b{f, f.width() * (1.0 - across), f.height() * (1.0 - up), f.width() * across,
        -f.height() * up};
  return b;
}

detail::TextFont current_font(const DrawTarget& t) {
  const auto& s = state();
  // Family and style come from the graphics state, and the size from the character cell on this
  // target.
  return {s.font_family, s.font_style, detail::font_size(t, s.char_width, s.char_height)};
}

// A cairo context on the current target in the drawing colour, with a one-unit line.
struct Pen {
  DrawTarget t = detail::current_target();
  // Members are initialised in their order of declaration, so t is ready before cr. cr stays null
  // when the target has no surface, and every drawing call checks operator bool before it draws.
  cairo_t* cr = t.surface ? cairo_create(t.surface) : nullptr;
  Pen() {
    if (!cr) return;
    detail::set_source(cr, state().colour);
    // One unit on a raster target, 0.6 otherwise.
    cairo_set_line_width(cr, t.raster ? 1.0 : 0.6);
  }
  // Each drawing call therefore ends with a repaint when its Pen goes out of scope.
  ~Pen() {
    if (!cr) return;
    cairo_destroy(cr);
    detail::repaint();
  }
  // A copy would destroy the same cairo context twice.
  Pen(const Pen&) = delete;
  Pen& operator=(const Pen&) = delete;
  explicit operator bool() const { return cr != nullptr; }

  double snap(double v) const { return detail::snap(t, v); }
  // Only adds a subpath; callers stroke once after they have added all their lines.
  void line(double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, snap(x0), snap(y0));
    cairo_line_to(cr, snap(x1), snap(y1));
  }
};

double tick_length(const detail::TextFont& font) { return 0.5 * font.size; }

// Where the numbers of each scale go: their ticks and how far they reach from the axis.
AxisTicks ticks_along(cairo_t* cr, const detail::TextFont& font, double lo, double hi,
                      double length, bool horizontal) {
  // The size is taken along the axis: the width on a horizontal axis, the height on a vertical
  // one. Measuring uses the same context and font that draw_scale draws with.
  const auto extent = [&](const std::string& label) {
    const detail::TextSize size = detail::measure_text(cr, font, label);
    return horizontal ? size.width : size.height;
  };
  return choose_ticks(lo, hi, length, extent, horizontal ? 0.8 * font.size : 0.3 * font.size);
}

// Returns 0 when there are no labels.
double widest_label(cairo_t* cr, const detail::TextFont& font, const AxisTicks& ticks) {
  double widest = 0.0;
  for (const auto& label : ticks.labels)
    widest = std::max(widest, detail::measure_text(cr, font, label).width);
  return widest;
}

// The device y of the flat plot's x scale.
double x_scale_y(const Frame& f) {
  const PresentationState& p = presentation();
  // Without ipgxtickpos1 since the last ipgnewplot1, the x scale runs along the frame's foot.
  if (!p.xtick_given) return f.bottom;
  // Example: units 0..10, xtick_y 5, top 40 and bottom 360 give 200. A value outside the units is
  // held to the frame's edge.
  return std::clamp(f.y_of(p.xtick_y), f.top, f.bottom);
}

// A scale along a straight axis from (x0, y0) to (x1, y1) for the values lo..hi; numbers sit
// on the side given by (nx, ny), ticks point the other way (into the plot).
struct ScaleLine {
  double x0, y0, x1, y1;
  double lo, hi;
  // (0, 1) puts the numbers below a horizontal axis, and (-1, 0) puts them left of a vertical one.
  double nx, ny;  // unit vector from the axis towards the numbers
  bool horizontal;
};

// How far the numbers reach from the axis (device units), as drawn by draw_scale.
double numbers_reach(cairo_t* cr, const detail::TextFont& font, const ScaleLine& s) {
  const double length = std::hypot(s.x1 - s.x0, s.y1 - s.y0);
  // Uses the same arguments as draw_scale, so the reach matches the labels that are drawn. The
  // tick that outward ticks add is not counted here; the perspective label calls add tick_length
  // themselves.
  const AxisTicks ticks = ticks_along(cr, font, s.lo, s.hi, length, s.horizontal);
  if (ticks.labels.empty()) return 0.0;
  const double gap = 0.4 * font.size;
  // A horizontal scale reaches one line of text below the axis, whatever its labels say.
  if (s.horizontal) return gap + detail::measure_text(cr, font, "0").height;
  return gap + widest_label(cr, font, ticks);
}

void draw_scale(Pen& pen, const detail::TextFont& font, const ScaleLine& s,
                const std::string& options, bool ticks_outward = false) {
  const double length = std::hypot(s.x1 - s.x0, s.y1 - s.y0);
  const AxisTicks ticks = ticks_along(pen.cr, font, s.lo, s.hi, length, s.horizontal);
  const double span = s.hi - s.lo;
  // Nothing is drawn without ticks, and span is checked because at() divides by it.
  if (ticks.values.empty() || span == 0.0) return;
  const double tick = tick_length(font);
  // With -1 the ticks point away from (nx, ny), into the plot. The perspective scales pass true so
  // that the ticks point towards the numbers.
  const double direction = ticks_outward ? 1.0 : -1.0;
  auto at = [&](double value, double& x, double& y) {
    // Linear along the segment. Example: x0 50, x1 450, lo 0, hi 10 and value 2.5 give x = 150.
    const double f = (value - s.lo) / span;
    x = s.x0 + f * (s.x1 - s.x0);
    y = s.y0 + f * (s.y1 - s.y0);
  };
  if (has(options, 'T')) {
    for (const double value : ticks.values) {
      double x, y;
      at(value, x, y);
      pen.line(x, y, x + direction * tick * s.nx, y + direction * tick * s.ny);
    }
    // Minor ticks are half as long as the major ones.
    for (const double value : ticks.minor_values) {
      double x, y;
      at(value, x, y);
      pen.line(x, y, x + direction * 0.5 * tick * s.nx, y + direction * 0.5 * tick * s.ny);
    }
    cairo_stroke(pen.cr);
  }
  if (has(options, 'N')) {
    // With outward ticks the gap also covers the tick, so the numbers clear it.
    const double gap = 0.4 * font.size + (ticks_outward ? tick : 0.0);
    for (std::size_t i = 0; i < ticks.values.size(); ++i) {
      double x, y;
      at(ticks.values[i], x, y);
      // A horizontal scale's numbers are centred below their tick, with anchor fractions (0.5,
      // 0.0); a vertical scale's numbers end left of it and are vertically centred, with (1.0,
      // 0.5).
      if (s.horizontal)
        detail::draw_text(pen.cr, font, ticks.labels[i], x, y + gap, 0.5, 0.0);
      else
        detail::draw_text(pen.cr, font, ticks.labels[i], x - gap, y, 1.0, 0.5);
    }
  }
}

// The scales of a perspective plot: y along the front bottom edge, z up the front left edge.
ScaleLine box_y_scale(const Box& b) {
  const PresentationState& p = presentation();
  return {b.f.left, b.f.bottom, b.f.left + b.face_width, b.f.bottom, p.uy1, p.uy2, 0, 1, true};
}
ScaleLine box_z_scale(const Box& b) {
  const PresentationState& p = presentation();
  return {b.f.left, b.f.bottom, b.f.left, b.f.bottom - b.face_height, p.uz1, p.uz2, -1, 0, false};
}
// The height comes from x_scale_y, so the scale follows ipgxtickpos1.
ScaleLine flat_x_scale(const Frame& f) {
  const PresentationState& p = presentation();
  const double y = x_scale_y(f);
  return {f.left, y, f.right, y, p.ux1, p.ux2, 0, 1, true};
}
// The scale runs from bottom to top, so uy1 sits at the frame's foot.
ScaleLine flat_y_scale(const Frame& f) {
  const PresentationState& p = presentation();
  return {f.left, f.bottom, f.left, f.top, p.uy1, p.uy2, -1, 0, false};
}

detail::SetLook look_of(const DrawTarget& t, int set) {
  const PresentationState& p = presentation();
  detail::SetStyle style;
  // A set with no slot gets a default SetStyle. style_of grows styles to at most 1001 entries, so
  // set 0, or sets above 1000, read defaults here.
  if (set >= 1 && set < static_cast<int>(p.styles.size())) style = p.styles[set];
  detail::SetLook look;
  // line_mode 0 means a line is drawn, and any non-zero marker_mode means markers are drawn.
  look.line = style.line_mode == 0;
  look.line_colour = style.line_colour;
  look.markers = style.marker_mode != 0;
  look.marker_colour = style.marker_colour;
  // Markers grow with the character height, within what stays readable in a dense pattern.
  look.marker_arm = std::clamp(0.3 * state().char_height * t.height, t.raster ? 2.0 : 1.0,
                               t.raster ? 6.0 : 5.0);
  return look;
}

// The set is clamped to 1..1000 and the vector grown so that index set exists; slot 0 is never
// written. ipgstyle(0, ...) therefore edits set 1, and 5000 edits set 1000.
detail::SetStyle& style_of(int set) {
  PresentationState& p = presentation();
  if (set < 1) set = 1;
  if (set > 1000) set = 1000;
  if (static_cast<int>(p.styles.size()) <= set) p.styles.resize(static_cast<std::size_t>(set) + 1);
  return p.styles[static_cast<std::size_t>(set)];
}

void draw_label(Pen& pen, const detail::TextFont& font, const std::string& text, double x,
                double y, double hx, double vy, bool upwards) {
  // A label never leaves the target: it is pushed back inside at the edges.
  const detail::TextSize size = detail::measure_text(pen.cr, font, text);
  // Upright text turned through 90 degrees takes a box with width and height swapped.
  const double w = upwards ? size.height : size.width;
  const double h = upwards ? size.width : size.height;
  // hx and vy are anchor fractions of the box. For upright text vy places it across and 1 - hx
  // places it along the vertical.
  double left = upwards ? x - vy * w : x - hx * w;
  double top = upwards ? y - (1.0 - hx) * h : y - vy * h;
  // Example: target width 500, label width 80, left 450 becomes 420. A label wider than the target
  // starts at 0.
  left = std::clamp(left, 0.0, std::max(0.0, pen.t.width - w));
  top = std::clamp(top, 0.0, std::max(0.0, pen.t.height - h));
  // The turned text is drawn from the lower left corner of its box.
  if (upwards)
    detail::draw_text(pen.cr, font, text, left, top + h, 0.0, 0.0, 90.0);
  else
    detail::draw_text(pen.cr, font, text, left, top, 0.0, 0.0);
}

}  // namespace

// Lower edges must lie in [0, 1) and upper ones in (0, 1]. Each value is checked on its own, and
// one out of range leaves the earlier value in place.
void ipgarea(float x1, float y1, float x2, float y2) {
  PresentationState& p = presentation();
  auto lower_ok = [](float v) { return v >= 0.0f && v < 1.0f; };
  auto upper_ok = [](float v) { return v > 0.0f && v <= 1.0f; };
  if (lower_ok(x1)) p.area_x1 = x1;
  if (lower_ok(y1)) p.area_y1 = y1;
  if (upper_ok(x2)) p.area_x2 = x2;
  if (upper_ok(y2)) p.area_y2 = y2;
}

void ipgcliprectangle(const std::string& option) {
  // Only a first letter P or p clips data to the plot area. Anything else, the empty string
  // included, lets ipgxypairs clip to the whole target.
  presentation().clip = !option.empty() && (option[0] == 'P' || option[0] == 'p');
}

// Stored without checks; a zero span is caught by fraction and by the data calls, which then draw
// nothing.
void ipgunits(float x1, float y1, float x2, float y2) {
  PresentationState& p = presentation();
  p.ux1 = x1;
  p.uy1 = y1;
  p.ux2 = x2;
  p.uy2 = y2;
}

void ipgunitsz(float z1, float z2) {
  presentation().uz1 = z1;
  presentation().uz2 = z2;
}

void ipgunitstogrunits(float x, float y, float& graphics_x, float& graphics_y) {
  const PresentationState& p = presentation();
  // Example: area 0.1..0.9 and units 0..10 give x = 5 → 0.1 + 0.5 * 0.8 = 0.5.
  graphics_x = static_cast<float>(p.area_x1 + fraction(x, p.ux1, p.ux2) * (p.area_x2 - p.area_x1));
  graphics_y = static_cast<float>(p.area_y1 + fraction(y, p.uy1, p.uy2) * (p.area_y2 - p.area_y1));
}

void ipgunitsfromgrunits(float graphics_x, float graphics_y, float& x, float& y) {
  const PresentationState& p = presentation();
  // The inverse of ipgunitstogrunits; an area of zero size maps every position to ux1 or uy1.
  x = static_cast<float>(p.ux1 + fraction(graphics_x, p.area_x1, p.area_x2) * (p.ux2 - p.ux1));
  y = static_cast<float>(p.uy1 + fraction(graphics_y, p.area_y1, p.area_y2) * (p.uy2 - p.uy1));
}

void ipgnewplot1(int /*type*/, int nsets, int nvalues, int option, int /*fifth*/) {
  PresentationState& p = presentation();
  // Option 1 selects a perspective plot. Negative counts become 0. Styles, units, area and angles
  // are kept from the plot before.
  p.perspective = option == 1;
  p.nsets = std::max(0, nsets);
  p.nvalues = std::max(0, nvalues);
  p.next_set = 1;
  p.xtick_given = false;
  p.xlabel_pos = p.ylabel_pos = p.zlabel_pos = 0.5;
}

void ipgstyle(int set, int /*fill*/, int marker_mode, int line_mode, rgb_colour line_colour,
              rgb_colour marker_colour) {
  detail::SetStyle& style = style_of(set);
  style.marker_mode = marker_mode;
  style.line_mode = line_mode;
  style.line_colour = line_colour;
  // A negative marker colour means the marker takes the line colour.
  style.marker_colour = marker_colour < 0 ? line_colour : marker_colour;
}

void ipgmarker(int set, int symbol) { style_of(set).marker = symbol; }

void ipgxypairs(std::span<const float> x, std::span<const float> y) {
  PresentationState& p = presentation();
  // The set number is used up even when nothing is drawn below, so later calls keep their styles.
  const int set = p.next_set++;
  const DrawTarget t = detail::current_target();
  if (!t.surface) return;
  // The smallest of nvalues and both spans, so nvalues 0 draws nothing.
  const std::size_t n = std::min({static_cast<std::size_t>(p.nvalues), x.size(), y.size()});
  const Frame f = frame_of(t);
  if (!(std::isfinite(p.ux2 - p.ux1) && p.ux2 != p.ux1 && std::isfinite(p.uy2 - p.uy1) &&
        p.uy2 != p.uy1))
    return;
  detail::SetMapping m;
  // A device position is a + b * unit. Example: left 50, width 400 and units 0..10 give bx 40 and
  // ax 50, so unit 5 lands at 250. by is negative for the downward device y.
  m.bx = f.width() / (p.ux2 - p.ux1);
  m.ax = f.left - p.ux1 * m.bx;
  m.by = -f.height() / (p.uy2 - p.uy1);
  m.ay = f.bottom - p.uy1 * m.by;
  if (p.clip) {
    // On the screen the frame's own pixels count as inside, so a point on the right or lower
    // edge shows like one on the left or upper edge.
    const double edge = t.raster ? 1.0 : 0.0;
    m.clip_left = f.left;
    m.clip_right = f.right + edge;
    m.clip_top = f.top;
    m.clip_bottom = f.bottom + edge;
  } else {
    m.clip_left = 0;
    m.clip_right = t.width;
    m.clip_top = 0;
    m.clip_bottom = t.height;
  }
  detail::draw_set(t, m, x.data(), y.data(), n, 0.0f, look_of(t, set));
  detail::repaint();
}

void ipgxyztriplets(std::span<const float> x, std::span<const float> y,
                    std::span<const float> z) {
  PresentationState& p = presentation();
  const int set = p.next_set++;
  const DrawTarget t = detail::current_target();
  if (!t.surface) return;
  const std::size_t n = std::min({static_cast<std::size_t>(p.nvalues), x.size(), y.size(), z.size()});
  if (n == 0) return;
  if (!(std::isfinite(p.uy2 - p.uy1) && p.uy2 != p.uy1 && std::isfinite(p.uz2 - p.uz1) &&
        p.uz2 != p.uz1))
    return;
  const Box b = box_of(frame_of(t));
  // Every pattern of the waterfall lies in one plane of constant x: its face of the box.
  const double depth = std::clamp(fraction(x[0], p.ux1, p.ux2), 0.0, 1.0);
  detail::SetMapping m;
  m.bx = b.face_width / (p.uy2 - p.uy1);
  m.ax = b.f.left + depth * b.depth_x - p.uy1 * m.bx;
  m.by = -b.face_height / (p.uz2 - p.uz1);
  m.ay = b.f.bottom + depth * b.depth_y - p.uz1 * m.by;
  // Points are clipped to the face at that depth, whatever ipgcliprectangle says.
  m.clip_left = b.f.left + depth * b.depth_x;
  m.clip_right = m.clip_left + b.face_width;
  m.clip_bottom = b.f.bottom + depth * b.depth_y;
  m.clip_top = m.clip_bottom - b.face_height;
  // y runs across the face and z up it; x is used only for the depth.
  detail::draw_set(t, m, y.data(), z.data(), n, 0.0f, look_of(t, set));
  detail::repaint();
}

void ipgxtickpos1(float y1, float y2) {
  presentation().xtick_given = true;
  // The lower of the two values is kept, and the flag stays set until the next ipgnewplot1.
  presentation().xtick_y = std::min(y1, y2);
}

void ipgxscale(const std::string& options) {
  Pen pen;
  if (!pen) return;
  const detail::TextFont font = current_font(pen.t);
  // Always the flat x scale, perspective or not; a perspective plot's depth axis gets no numbers
  // here.
  draw_scale(pen, font, flat_x_scale(frame_of(pen.t)), options);
}

void ipgyscaleleft(const std::string& options) {
  Pen pen;
  if (!pen) return;
  const detail::TextFont font = current_font(pen.t);
  const Frame f = frame_of(pen.t);
  // In perspective the y scale runs along the box's front foot, with ticks outward towards its
  // numbers.
  if (presentation().perspective)
    draw_scale(pen, font, box_y_scale(box_of(f)), options, true);
  else
    draw_scale(pen, font, flat_y_scale(f), options);
}

void ipgzscale(const std::string& options) {
  Pen pen;
  // Draws only in perspective mode.
  if (!pen || !presentation().perspective) return;
  const detail::TextFont font = current_font(pen.t);
  draw_scale(pen, font, box_z_scale(box_of(frame_of(pen.t))), options, true);
}

// Fractions along their axis, set back to 0.5 by ipgnewplot1.
void ipgxlabelpos(float position) { presentation().xlabel_pos = position; }
void ipgylabelpos(float position) { presentation().ylabel_pos = position; }
void ipgzlabelpos(float position) { presentation().zlabel_pos = position; }

void ipgxlabel(const std::string& text, const std::string& options) {
  Pen pen;
  if (!pen) return;
  const std::string label = trimmed_blanks_and_nuls(text);
  const detail::TextFont font = current_font(pen.t);
  const Frame f = frame_of(pen.t);
  const PresentationState& p = presentation();
  if (p.perspective) {
    // Beside the depth axis, which starts at the front face's lower right corner.
    const Box b = box_of(f);
    // Starts at the depth axis, xlabel_pos along it from the front face's lower right corner,
    // shifted 0.6 font sizes right and vertically centred.
    const double x = f.left + b.face_width + p.xlabel_pos * b.depth_x + 0.6 * font.size;
    const double y = f.bottom + p.xlabel_pos * b.depth_y;
    draw_label(pen, font, label, x, y, 0.0, 0.5, false);
    return;
  }
  const ScaleLine scale = flat_x_scale(f);
  // Below the x scale's numbers, with 0.2 font sizes to spare. 'R' aligns the label's right end
  // with the frame's right edge; otherwise it is centred at xlabel_pos across the frame.
  const double y = scale.y0 + numbers_reach(pen.cr, font, scale) + 0.2 * font.size;
  if (has(options, 'R'))
    draw_label(pen, font, label, f.right, y, 1.0, 0.0, false);
  else
    draw_label(pen, font, label, f.left + p.xlabel_pos * f.width(), y, 0.5, 0.0, false);
}

void ipgylabelleft(const std::string& text, const std::string& options) {
  Pen pen;
  if (!pen) return;
  const std::string label = trimmed_blanks_and_nuls(text);
  const detail::TextFont font = current_font(pen.t);
  const Frame f = frame_of(pen.t);
  const PresentationState& p = presentation();
  if (p.perspective) {
    const Box b = box_of(f);
    const ScaleLine scale = box_y_scale(b);
    // Below the outward ticks and the numbers of the box's y scale.
    const double y = f.bottom + tick_length(font) + numbers_reach(pen.cr, font, scale) + 0.2 * font.size;
    draw_label(pen, font, label, f.left + p.ylabel_pos * b.face_width, y, 0.5, 0.0, false);
    return;
  }
  const ScaleLine scale = flat_y_scale(f);
  const double x = f.left - numbers_reach(pen.cr, font, scale) - 0.4 * font.size;
  const double y = f.bottom - p.ylabel_pos * f.height();
  // '9' or 'V' turns the label to read upwards. Level text is centred on x and ends at y; turned
  // text ends at x and is centred on y.
  const bool upwards = has(options, '9') || has(options, 'V');
  draw_label(pen, font, label, x, y, 0.5, 1.0, upwards);
}

void ipgzlabelleft(const std::string& text, const std::string& options) {
  Pen pen;
  if (!pen || !presentation().perspective) return;
  const std::string label = trimmed_blanks_and_nuls(text);
  const detail::TextFont font = current_font(pen.t);
  const Box b = box_of(frame_of(pen.t));
  const ScaleLine scale = box_z_scale(b);
  // Left of the outward ticks and the numbers of the z scale.
  const double x = b.f.left - tick_length(font) - numbers_reach(pen.cr, font, scale) - 0.4 * font.size;
  const double y = b.f.bottom - presentation().zlabel_pos * b.face_height;
  const bool upwards = has(options, 'V') || has(options, '9');
  draw_label(pen, font, label, x, y, 0.5, 1.0, upwards);
}

void ipgborder() {
  Pen pen;
  if (!pen) return;
  const Frame f = frame_of(pen.t);
  const double left = pen.snap(f.left), top = pen.snap(f.top);
  // Capped half a unit inside the target, so the edge stroke stays on it: width 500 caps a right
  // edge of 500 at 499.5.
  const double right = pen.snap(std::min(f.right, pen.t.width - 0.5));
  const double bottom = pen.snap(std::min(f.bottom, pen.t.height - 0.5));
  cairo_rectangle(pen.cr, left, top, right - left, bottom - top);
  cairo_stroke(pen.cr);
}

void ipgtitle(const std::string& title) {
  Pen pen;
  if (!pen) return;
  const detail::TextFont font = current_font(pen.t);
  const Frame f = frame_of(pen.t);
  // Centred over the frame, ending 0.4 font sizes above its top; draw_label pushes it back in at
  // the target's top edge.
  draw_label(pen, font, trimmed_blanks_and_nuls(title), 0.5 * (f.left + f.right), f.top - 0.4 * font.size,
             0.5, 1.0, false);
}

void ipgaxes() {
  Pen pen;
  if (!pen) return;
  const Frame f = frame_of(pen.t);
  // A flat plot gets the left and bottom edges of its frame. A perspective plot gets the front
  // face's foot (y), its left edge (z) and the depth line from the front right corner (x).
  if (!presentation().perspective) {
    pen.line(f.left, f.bottom, f.right, f.bottom);
    pen.line(f.left, f.bottom, f.left, f.top);
    cairo_stroke(pen.cr);
    return;
  }
  const Box b = box_of(f);
  const double front_right = f.left + b.face_width;
  pen.line(f.left, f.bottom, front_right, f.bottom);                                 // y
  pen.line(f.left, f.bottom, f.left, f.bottom - b.face_height);                      // z
  pen.line(front_right, f.bottom, front_right + b.depth_x, f.bottom + b.depth_y);    // x
  cairo_stroke(pen.cr);
}

// Only stored; box_of reads them on each later drawing call.
void ipgrotation(float degrees) { presentation().rotation = degrees; }
void ipgelevation(float degrees) { presentation().elevation = degrees; }

namespace {

// One key: a short sample of the set's line with its marker in the middle, then the text.
// Returns the key's width.
double draw_key(Pen& pen, const detail::TextFont& font, int set, double x, double y,
                const std::string& text, bool with_sample) {
  // The sample line is 2.4 font sizes long, and the text follows half a font size after it.
  const double sample = 2.4 * font.size;
  if (with_sample) {
    const detail::SetLook look = look_of(pen.t, set);
    // Save and restore bring back the pen's colour for the text.
    cairo_save(pen.cr);
    if (look.line) {
      detail::set_source(pen.cr, look.line_colour);
      pen.line(x, y, x + sample, y);
      cairo_stroke(pen.cr);
    }
    if (look.markers) {
      detail::set_source(pen.cr, look.marker_colour);
      detail::draw_marker(pen.cr, pen.t, x + 0.5 * sample, y, std::max(2.0, 0.3 * font.size));
      cairo_stroke(pen.cr);
    }
    cairo_restore(pen.cr);
  }
  detail::draw_text(pen.cr, font, text, x + sample + 0.5 * font.size, y, 0.0, 0.5);
  // The same width that ipgkeysingle works out for its background.
  return sample + 0.5 * font.size + detail::measure_text(pen.cr, font, text).width;
}

void fill_background(Pen& pen, double left, double top, double right, double bottom) {
  cairo_save(pen.cr);
  // Colour 0 of the palette serves as the background.
  detail::set_source(pen.cr, state().palette[0]);
  cairo_rectangle(pen.cr, left, top, right - left, bottom - top);
  cairo_fill(pen.cr);
  cairo_restore(pen.cr);
}

}  // namespace

void ipgkeysingle(int set, float x, float y, const std::string& text) {
  Pen pen;
  if (!pen) return;
  const detail::TextFont font = current_font(pen.t);
  const Frame f = frame_of(pen.t);
  const std::string label = trimmed_blanks_and_nuls(text);
  // x and y are fractions of the frame, with y up from its foot. Example: left 50, width 400 and x
  // 0.5 give 250.
  const double kx = f.left + x * f.width();
  const double ky = f.bottom - y * f.height();
  const double sample = 2.4 * font.size;
  const double width = sample + 0.5 * font.size + detail::measure_text(pen.cr, font, label).width;
  // "Xg" holds both a tall letter and a descender, so its height spans a full text line; the key
  // is centred on ky.
  const double half = 0.5 * detail::measure_text(pen.cr, font, "Xg").height;
  // The key stands on the background so that data under it do not hide its text.
  fill_background(pen, kx - 0.3 * font.size, ky - half, kx + width + 0.3 * font.size, ky + half);
  draw_key(pen, font, set, kx, ky, label, true);
}

void ipgkeyall(const std::vector<std::string>& texts, const std::string& /*options*/) {
  Pen pen;
  if (!pen) return;
  const detail::TextFont font = current_font(pen.t);
  const Frame f = frame_of(pen.t);
  std::vector<std::string> labels;
  double widest = 0.0;
  for (const auto& text : texts) {
    labels.push_back(trimmed_blanks_and_nuls(text));
    widest = std::max(widest, detail::measure_text(pen.cr, font, labels.back()).width);
  }
  if (labels.empty()) return;
  const double row = 1.3 * detail::measure_text(pen.cr, font, "Xg").height;
  const double pad = 0.5 * font.size;
  const double sample = 2.4 * font.size;
  const double box_width = pad + sample + 0.5 * font.size + widest + pad;
  const double box_height = 2 * pad + row * static_cast<double>(labels.size());
  // The box sits at the frame's top right, 2% in from each edge, and starts no less than 2 units
  // right of the frame's left edge.
  const double right = f.right - 0.02 * f.width();
  const double left = std::max(f.left + 2.0, right - box_width);
  const double top = f.top + 0.02 * f.height();
  fill_background(pen, left, top, right, top + box_height);
  cairo_rectangle(pen.cr, pen.snap(left), pen.snap(top), pen.snap(right) - pen.snap(left),
                  pen.snap(top + box_height) - pen.snap(top));
  cairo_stroke(pen.cr);
  // A set without a text still shows its sample, as a single key does.
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // Text i belongs to set i + 1.
    const int set = static_cast<int>(i) + 1;
    // Only sets that ipgstyle or ipgmarker gave a slot show a sample; the others show their text
    // alone.
    const bool styled = set < static_cast<int>(presentation().styles.size());
    draw_key(pen, font, set, left + pad, top + pad + (static_cast<double>(i) + 0.5) * row,
             labels[i], styled);
  }
}

void detail::reset_graphics() {
  // Both states go back to their defaults, including every set style and the plot area.
  state() = detail::GraphicsState{};
  presentation() = PresentationState{};
}

}  // namespace kit
