#pragma once
// Probes of plot mode in the real main window, shared by the plot-mode and main-road tests:
// where data units land on the window, the topmost red pixel, pictures compared pixel by
// pixel, and mouse events sent to the window's picture as Qt delivers them.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <cairo.h>

#include <cmath>
#include <cstdint>

#include "app/plot_graph_state.h"
#include "kit/canvas.h"
#include "support/pictures.h"

inline cairo_surface_t* window() { return kit::window_canvas()->surface(); }
inline int width() { return kit::window_canvas()->pixel_width(); }
inline int height() { return kit::window_canvas()->pixel_height(); }

// Where data units of the 2D view land on the window (its y axis reaches 1.1 ymax).
struct Place {
  PlotLimits view;
  float x1 = 0.15f, y1 = 0.15f, x2 = 0.85f, y2 = 0.85f;
  double gx(double x) const { return x1 + (x - view.xmin) / (view.xmax - view.xmin) * (x2 - x1); }
  double gy(double y) const { return y1 + (y - view.ymin) / (1.1 * view.ymax - view.ymin) * (y2 - y1); }
  int px(double x) const { return static_cast<int>(std::floor(gx(x) * width())); }
  int py(double y) const { return static_cast<int>(std::floor((1.0 - gy(y)) * height())); }
  // Data units of a window pixel, as the kit reports the pointer.
  double data_x(int pixel) const { return view.xmin + (double(pixel) / width() - x1) / (x2 - x1) * (view.xmax - view.xmin); }
  double data_y(int pixel) const {
    return view.ymin + ((1.0 - double(pixel) / height()) - y1) / (y2 - y1) * (1.1 * view.ymax - view.ymin);
  }
};

// The topmost red pixel of the picture: the spike's top (its marker's upper arm).
struct Top {
  int x = -1, y = -1;
};
inline Top red_top(cairo_surface_t* image) {
  const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (is_reddish(pixel_at(image, x, y))) return {x, y};
  return {};
}

// Pixels where two pictures of the same size differ.
inline int differing_pixels(cairo_surface_t* a, cairo_surface_t* b) {
  cairo_surface_flush(a);
  cairo_surface_flush(b);
  const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
  if (w != cairo_image_surface_get_width(b) || h != cairo_image_surface_get_height(b)) return -1;
  int count = 0;
  for (int y = 0; y < h; ++y) {
    const auto* ra = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a));
    const auto* rb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b));
    for (int x = 0; x < w; ++x) count += (ra[x] & 0xFFFFFF) != (rb[x] & 0xFFFFFF);
  }
  return count;
}

// A copy of the picture as it stands, to compare later pictures with.
struct PictureCopy {
  explicit PictureCopy(cairo_surface_t* image)
      : surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, cairo_image_surface_get_width(image),
                                           cairo_image_surface_get_height(image))) {
    cairo_surface_flush(image);
    cairo_t* copy = cairo_create(surface);
    cairo_set_source_surface(copy, image, 0, 0);
    cairo_paint(copy);
    cairo_destroy(copy);
  }
  ~PictureCopy() { cairo_surface_destroy(surface); }
  PictureCopy(const PictureCopy&) = delete;
  PictureCopy& operator=(const PictureCopy&) = delete;
  cairo_surface_t* surface;
};

inline void mouse(QEvent::Type type, Qt::MouseButton button, int x, int y) {
  QWidget* canvas = kit::window_canvas();
  const QPointF at(x, y);
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, at, canvas->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button,
                    type == QEvent::MouseMove && button == Qt::NoButton ? Qt::NoButton : held, Qt::NoModifier);
  QApplication::sendEvent(canvas, &event);
}
inline void press(int x, int y, Qt::MouseButton button = Qt::LeftButton) { mouse(QEvent::MouseButtonPress, button, x, y); }
inline void move_to(int x, int y, Qt::MouseButton held = Qt::LeftButton) { mouse(QEvent::MouseMove, held, x, y); }
inline void release(int x, int y, Qt::MouseButton button = Qt::LeftButton) { mouse(QEvent::MouseButtonRelease, button, x, y); }
