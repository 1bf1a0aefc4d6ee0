#include "kit/hardcopy.h"

#include <cairo-ps.h>

#include "kit/graphics_state.h"
#include "kit/message_box.h"
#include "kit/text.h"

namespace kit {

namespace {

int selected_driver = hc_driver_postscript;
std::string open_file;

void report(const std::string& file, cairo_status_t status) {
  wmessagebox(mb_ok, mb_icon_warning, 1,
              "The PostScript file " + file + " could not be written: " +
                  cairo_status_to_string(status),
              "Error Message");
}

void finish() {
  detail::GraphicsState& s = detail::state();
  if (!s.hardcopy) return;
  cairo_surface_t* surface = s.hardcopy;
  s.hardcopy = nullptr;
  s.exchange_black_white = false;
  // Write errors of a PostScript file show only when it is finished.
  cairo_surface_finish(surface);
  const cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) report(open_file, status);
}

void start(const std::string& file) {
  finish();
  detail::GraphicsState& s = detail::state();
  if (selected_driver != hc_driver_postscript) {
    s.exchange_black_white = false;
    return;
  }
  cairo_surface_t* surface =
      cairo_ps_surface_create(file.c_str(), s.hardcopy_width, s.hardcopy_height);
  const cairo_status_t status = cairo_surface_status(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    s.exchange_black_white = false;
    report(file, status);
    return;
  }
  cairo_ps_surface_dsc_comment(surface, "%%Title: Tarvenel plot");
  open_file = file;
  s.hardcopy = surface;
}

}  // namespace

void igrhardcopyselect(int item, int driver) {
  if (item != 1) return;
  selected_driver = driver;
  // A new choice of driver starts from the default options: an exchange asked for an export
  // that was then cancelled must not reach the next print.
  detail::state().exchange_black_white = false;
}

void igrhardcopyoptions(int option, int value) {
  if (option == hc_option_colour_mode) detail::state().exchange_black_white = value == 2;
}

void igrhardcopy(const std::string& name) {
  const std::string file = trimmed(name);
  if (file == "S" || file == "s") {
    finish();
  } else if (file.empty()) {
    start("zivoduda.za");
  } else {
    start(file);
  }
}

bool hardcopy_active() { return detail::state().hardcopy != nullptr; }

}  // namespace kit
