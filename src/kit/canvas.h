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

// The canvas of the program's main window, or nullptr while none is open. The windows room
// sets it when it opens or closes the main window; the graphics room draws into it.
void set_window_canvas(Canvas* canvas);
Canvas* window_canvas();

// Converts a pixel of the window's canvas to the graphics units in force for the window, as
// the message wait reports them in graphics_x and graphics_y. The graphics room owns the
// units; until the program sets any they run 0..1 left to right and bottom to top.
void window_pixel_to_graphics(int pixel_x, int pixel_y, float& graphics_x, float& graphics_y);

}  // namespace kit
