/*
 * Resets the utilities' shared state: error states and tolerance first, then findfmt's counters,
 * then the window and units are closed.
 */
#include "utilities/module_state.h"

#include "utilities/findfmt.h"
#include "utilities/io_messages.h"
#include "utilities/math_gen_state.h"
#include "utilities/string_utilities_errors.h"
#include "utilities/units.h"

void reset_utilities_state() {
  init_err_string();
  init_err_mathgen();
  set_epsg_default();
  findfmt_err_code = 0;
  findfmt_report = FindfmtReport{};
  findfmt_line_counter = 0;
  close_scroll_window();
  scroll_window_handle = -1;
  close_all_units();
}
