#pragma once
// The window's picture: a cairo image the size of the window's client area. Everything the
// program draws on the window target goes into this image; the widget only copies it to the
// screen when Qt asks for a repaint, so an expose never needs the program to redraw.
#include <QWidget>
#include <cairo.h>
#include <functional>

namespace kit {

class Canvas : public QWidget {
 public:
  explicit Canvas(QWidget* parent = nullptr);
  ~Canvas() override;

  // The image drawn into; re-created (white) whenever the widget changes size.
  cairo_surface_t* surface() const { return surface_; }
  int pixel_width() const;
  int pixel_height() const;

  // Called by the kit's room that owns the message queue.
  std::function<void()> on_resized;
  std::function<void()> on_exposed;
  // kind: 4 button down, 5 button up, 6 pointer move; button 1 left, 3 right, 0 none.
  std::function<void(int kind, int button, int x, int y)> on_mouse;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void make_surface(int width, int height);
  cairo_surface_t* surface_ = nullptr;
};

}  // namespace kit
