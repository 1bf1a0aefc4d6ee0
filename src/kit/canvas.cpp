/*
 * A Qt widget backed by a cairo RGB24 image surface. Drawing goes into the surface, and paintEvent
 * copies it to the screen. A resize replaces the surface with a new white one, so on_resized must
 * redraw. Mouse events reach on_mouse as codes 4 press, 5 release and 6 move, with buttons 1 left,
 * 2 middle and 3 right.
 */
#include "kit/canvas.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace kit {

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
  // The whole widget is painted from the image, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Moves are reported even with no button held.
  setMouseTracking(true);
  // A widget can start at size 0, and the surface is kept at least 1 x 1.
  make_surface(std::max(1, width()), std::max(1, height()));
}

Canvas::~Canvas() {
  if (surface_) cairo_surface_destroy(surface_);
}

int Canvas::pixel_width() const { return cairo_image_surface_get_width(surface_); }
int Canvas::pixel_height() const { return cairo_image_surface_get_height(surface_); }

void Canvas::make_surface(int width, int height) {
  if (surface_) cairo_surface_destroy(surface_);
  // Any older surface is freed first, so the widget never holds two.
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  // A new picture starts white, as an empty window does.
  cairo_t* cr = cairo_create(surface_);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_destroy(cr);
}

void Canvas::paintEvent(QPaintEvent*) {
  // Flush makes cairo finish pending drawing before its pixel memory is read.
  cairo_surface_flush(surface_);
  // The QImage wraps the surface's memory without copying it. Cairo's RGB24 pixels are 32-bit
  // words with the top byte unused, the layout Format_RGB32 reads.
  const QImage image(cairo_image_surface_get_data(surface_), pixel_width(), pixel_height(),
                     cairo_image_surface_get_stride(surface_), QImage::Format_RGB32);
  QPainter painter(this);
  painter.drawImage(0, 0, image);
}

void Canvas::resizeEvent(QResizeEvent*) {
  // The old picture is dropped; only the callback can bring the drawing back.
  make_surface(std::max(1, width()), std::max(1, height()));
  if (on_resized) on_resized();
}

static int button_number(Qt::MouseButton button) {
  if (button == Qt::LeftButton) return 1;
  if (button == Qt::RightButton) return 3;
  if (button == Qt::MiddleButton) return 2;
  // Any other button reports 0.
  return 0;
}

void Canvas::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (on_mouse) on_mouse(4, button_number(event->button()), p.x(), p.y());
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (on_mouse) on_mouse(5, button_number(event->button()), p.x(), p.y());
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (on_mouse) on_mouse(6, 0, p.x(), p.y());
}

namespace {
// A single window canvas shared by the kit. It stays nullptr until set_window_canvas is called,
// and the bitmap functions return early while it is.
Canvas* the_window_canvas = nullptr;
}

void set_window_canvas(Canvas* canvas) { the_window_canvas = canvas; }
Canvas* window_canvas() { return the_window_canvas; }

}  // namespace kit
