#pragma once
// Plot mode: the main window while patterns are shown, with its own message loop. Returns to
// the main loop after Reset, or after a close request or an Exit command (exit_requested is
// then set, and the main loop stops the program).
#include "app/plot_graph_state.h"
#include "kit/messages.h"
#include "patterns/plot_parametros.h"

void plot_gen(PlotParametros& state);

// One run of plot mode, message by message: plot_gen is enter() and then handle() for every
// message the kit hands over, until handle() says plot mode is over. It owns the plot state
// while it runs and hands it to the commands that draw. The benchmarks time single steps
// through it.
class PlotMode {
 public:
  explicit PlotMode(PlotParametros& state) : pp_(state) {}

  // Toolbars and check marks, the bitmap, the extents, the first drawing, pointer moves on.
  void enter();
  // Acts on the message in the shared state's message_type and last_message; false once plot
  // mode is over.
  bool handle();

  const PlotGraphics& graphics() const { return pg_; }
  bool band_active() const { return band_; }

 private:
  enum class Next { stay, leave };

  Next command(int id);
  void press(const gui_message& message);
  void move(const gui_message& message);
  void release(const gui_message& message);
  void expose();
  void resize();
  Next close_request();

  void draw();
  void start_band_drawing() const;
  void xor_band() const;
  void full_extents_to_view();
  // The perspective view is the one drawn (draw_plot's choice).
  bool perspective_shown() const;

  PlotParametros& pp_;
  PlotGraphics pg_;
  float dx_ = 0.0f, dy_ = 0.0f;
  bool band_ = false;
  float press_x_ = 0.0f, press_y_ = 0.0f;  // graphics units
  float last_x_ = 0.0f, last_y_ = 0.0f;
};
