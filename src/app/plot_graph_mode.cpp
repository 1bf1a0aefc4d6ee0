#include "app/plot_graph_mode.h"

#include "app/plot_general.h"
#include "app/plot_graph_drawing.h"
#include "app/plot_graph_output.h"
#include "app/plot_graph_refinement.h"
#include "app/plot_init.h"
#include "app/plot_view_steps.h"
#include "app/rc_parametros.h"
#include "kit/bitmap.h"
#include "kit/graphics.h"
#include "kit/message_queue.h"
#include "kit/presentation_graphics.h"
#include "kit/windows.h"
#include "utilities/fixed_text.h"

namespace {

void set_plot_area(const PlotParametros& pp) {
  kit::ipgarea(pp.plot_area[1], pp.plot_area[2], pp.plot_area[3], pp.plot_area[4]);
}

void show_perspective_marks(bool two_d) {
  kit::wmenusetstate(ID_PERSPECTIVE_2D, kit::item_checked, two_d ? 1 : 0);
  kit::wmenusetstate(ID_PERSPECTIVE_3D, kit::item_checked, two_d ? 0 : 1);
}

}  // namespace

void plot_gen(PlotParametros& state) {
  PlotMode mode(state);
  mode.enter();
  do {
    kit::wmessage(state.message_type, state.last_message);
  } while (mode.handle());
}

void PlotMode::enter() {
  kit::wmenutoolbar(IDR_PLOT_TOOLBAR);
  kit::wmenutoolbar(IDR_VIEW_TOOLBAR, 2);
  show_perspective_marks(true);
  if (pg_.use_bitmap) kit::wbitmapget(pp_.plot_bitmap, 0);
  full_extents_to_view();
  pg_.prf_mode = lone_profile(pp_) ? 1 : 0;
  pg_.mode_2d = 1;
  pg_.show_legend = 0;
  band_ = false;
  if (similar_color(pp_.text_colour, pp_.background_colour))
    pp_.text_colour = inverse_color(pp_.background_colour);
  kit::igrpalette(0, pp_.background_colour);
  if (trimmed(pp_.os_name) == "UNIX") draw();
  kit::wmessageenable(kit::msg_pointer_move, 1);
  // A click without a drag goes back to the view as it stood; before any message that is the
  // view plot mode starts with.
  pg_.previous_limits = pg_.view_limits;
}

bool PlotMode::handle() {
  dx_ = pg_.view_limits.xmax - pg_.view_limits.xmin;
  dy_ = pg_.view_limits.ymax - pg_.view_limits.ymin;
  const gui_message& message = pp_.last_message;
  Next next = Next::stay;
  switch (pp_.message_type) {
    case kit::msg_menu_item: next = command(message.detail1); break;
    case kit::msg_button_down: press(message); break;
    case kit::msg_pointer_move: move(message); break;
    case kit::msg_button_up: release(message); break;
    case kit::msg_expose: expose(); break;
    case kit::msg_window_resized: resize(); break;
    case kit::msg_window_close: next = close_request(); break;
    default: break;  // keys, dialog buttons, field changes: nothing
  }
  pg_.previous_limits = pg_.view_limits;
  return next == Next::stay;
}

PlotMode::Next PlotMode::command(int id) {
  PlotLimits& view = pg_.view_limits;
  if (navigate_view(id, view, pg_.full_limits, dx_, dy_)) {
    draw();
    return Next::stay;
  }
  switch (id) {
    case IDM_RESET:
      init_val(pp_);
      load_settings(pp_);
      kit::windowclose();
      main_window(pp_);
      return Next::leave;
    case IDM_HELP:
      about(pp_);
      break;
    case IDM_RUN_MORVU:
    case ID_TB_RUN_MORVU:
      run_program(pp_, "morvu", 1);
      break;
    case IDM_RUN_QUENDRIK:
    case ID_RUN_QUENDRIK_PLOT:
      if (run_quendrik(pp_) != 0) {
        // The run's profile is the one pattern left, so its view is the profile view, whose
        // marks are the 2D ones, as when plot mode starts with a profile: a perspective left
        // on from before would keep its mark over a view it no longer draws.
        show_perspective_marks(true);
        pg_.mode_2d = 1;
        pg_.prf_mode = 1;
        full_extents_to_view();
        draw();
      }
      break;
    case IDM_RUN_HALBEK:
      run_program(pp_, "halbix");
      break;
    case IDM_RUN_PINDRA:
      run_program(pp_, "pindrax");
      break;
    case IDM_FILE_EXIT:
    case IDM_EXIT:
    case ID_EXIT_PROGRAM:
      // The main loop stops the program as soon as plot mode returns with this set.
      kit::windowclose();
      pp_.exit_requested = 1;
      return Next::leave;
    case ID_AREA_GROW:
    case ID_AREA_SHRINK: {
      PlotArea area = pp_.plot_area;
      step_plot_area(area, id == ID_AREA_GROW ? 1 : -1);
      pp_.plot_area = area;
      set_plot_area(pp_);
      draw();
      break;
    }
    case ID_RESET_VIEW:
      pp_.plot_area = {0.0f, 0.15f, 0.15f, 0.85f, 0.85f};
      set_plot_area(pp_);
      view = keep_usable(pg_.full_limits, view);
      draw();
      break;
    case ID_LOAD_FILE:
      // A Load File that adds no points (cancelled, or every read failed and was told) leaves
      // the picture as it was, zoom included.
      if (proc_load(pp_, view.xmin, view.xmax, view.ymin, view.ymax)) {
        pg_.full_limits = view;
        pg_.prf_mode = lone_profile(pp_) ? 1 : 0;
        draw();
      }
      break;
    case ID_NEW_PLOT:
      proc_new(pp_);
      // An empty plot starts again in 2D, as plot mode does: a perspective left on would draw
      // the next single pattern, or a profile, under the 3D mark.
      show_perspective_marks(true);
      pg_.mode_2d = 1;
      break;
    case ID_PRINT_PLOT:
      proc_print(pp_, pg_, pp_.npat, view.xmin, view.xmax, view.ymin, view.ymax);
      break;
    case ID_PERSPECTIVE_2D:
      show_perspective_marks(true);
      pg_.mode_2d = 1;
      draw();
      break;
    case ID_PERSPECTIVE_3D:
      // The perspective needs at least two patterns; with fewer nothing changes. A slot a
      // failed read left without points is no pattern: the view would not be the one every
      // later redraw draws, which goes by the slots with points.
      if (patterns_with_points(pp_, pp_.npat) > 1) {
        show_perspective_marks(false);
        pg_.mode_2d = 0;
        draw();
      }
      break;
    case ID_LEGENDS:
      pg_.show_legend = pg_.show_legend ? 0 : 1;
      kit::wmenusetstate(ID_LEGENDS, kit::item_checked, pg_.show_legend);
      draw();
      break;
    case ID_CREATE_PS:
      proc_ps(pp_, pg_, pp_.npat, view.xmin, view.xmax, view.ymin, view.ymax);
      break;
    case ID_CREATE_WMF:
      proc_wmf(pp_, pg_, pp_.npat, view.xmin, view.xmax, view.ymin, view.ymax);
      break;
    case ID_SET_COLOURS:
      proc_color(pp_);  // the new colours show at the next drawing
      break;
    default:
      break;  // Open, Save, Settings, Save Plot, Line Types, Save Settings, ...: nothing
  }
  return Next::stay;
}

void PlotMode::press(const gui_message& message) {
  if (message.detail1 == 3) {
    pg_.view_limits = keep_usable(pg_.full_limits, pg_.view_limits);
    draw();
    return;
  }
  // The perspective's axes are not the view's x and intensity: a band there would zoom to
  // nonsense.
  if (message.detail1 != 1 || perspective_shown()) return;
  // A press while a band is still up (its release never came) takes that band away first.
  if (band_) xor_band();
  kit::wmessageenable(kit::msg_button_up, 1);
  band_ = true;
  press_x_ = last_x_ = message.graphics_x;
  press_y_ = last_y_ = message.graphics_y;
  start_band_drawing();
}

void PlotMode::move(const gui_message& message) {
  float x, y;
  kit::ipgunitsfromgrunits(message.graphics_x, message.graphics_y, x, y);
  // In the perspective the pointer's units are no angle and intensity: blanks, as outside
  // the view.
  const PointerReadout readout =
      perspective_shown() ? PointerReadout{" ", " "} : pointer_readout(x, y, pg_.view_limits);
  kit::windowoutstatusbar(3, readout.x_text);
  kit::windowoutstatusbar(4, readout.y_text);
  if (!band_) return;
  xor_band();  // exclusive-or: drawing the old band again takes it away
  last_x_ = message.graphics_x;
  last_y_ = message.graphics_y;
  xor_band();
}

void PlotMode::release(const gui_message& message) {
  if (message.detail1 != 1 || !band_) return;
  band_ = false;
  kit::wmessageenable(kit::msg_button_up, 0);
  xor_band();
  kit::igrplotmode2();
  last_x_ = message.graphics_x;
  last_y_ = message.graphics_y;
  float x1, y1, x2, y2;
  kit::ipgunitsfromgrunits(press_x_, press_y_, x1, y1);
  kit::ipgunitsfromgrunits(last_x_, last_y_, x2, y2);
  pg_.view_limits = band_view(x1, y1, x2, y2, pg_.previous_limits);
  draw();
}

void PlotMode::expose() {
  if (!pg_.use_bitmap) {
    draw();
    return;
  }
  kit::wbitmapput(pp_.plot_bitmap, 0, 0);
  // The copy took the band off the window; put it back so the next move can take it away.
  if (band_) xor_band();
}

void PlotMode::resize() {
  if (pg_.use_bitmap) {
    kit::wbitmapdestroy(pp_.plot_bitmap);
    kit::wbitmapget(pp_.plot_bitmap, 0);
  }
  draw();
}

PlotMode::Next PlotMode::close_request() {
  pp_.exit_requested = 1;
  if (pg_.use_bitmap) kit::wbitmapdestroy(pp_.plot_bitmap);
  kit::wmessageenable(kit::msg_pointer_move, 0);
  return Next::leave;
}

void PlotMode::draw() {
  const PlotLimits& v = pg_.view_limits;
  // A redraw in the middle of a drag (a resize, the right button) draws normally and puts the
  // band back on top of the new picture.
  if (band_) kit::igrplotmode2();
  draw_plot(pp_, pg_, pp_.npat, v.xmin, v.xmax, v.ymin, v.ymax);
  if (band_) start_band_drawing();
}

void PlotMode::start_band_drawing() const {
  kit::igrselect(kit::target_window);
  kit::igrcolour("Yellow");
  kit::igrfillpattern(kit::fill_outline);  // the colour dialog's swatches leave it solid
  kit::igrplotmode2(kit::gr_mode_xor);
  xor_band();
}

void PlotMode::xor_band() const { kit::igrrectangle(press_x_, press_y_, last_x_, last_y_); }

bool PlotMode::perspective_shown() const { return pg_.prf_mode == 0 && pg_.mode_2d == 0; }

void PlotMode::full_extents_to_view() {
  pg_.full_limits = pattern_extents(pp_, pp_.npat);
  pg_.view_limits = pg_.full_limits;
}
