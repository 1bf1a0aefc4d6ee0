// The colour dialog: text, background and each pattern's line and marker colours, shown in
// four swatches. Every choice takes effect at once; OK and Cancel only close the dialog, and
// the plot shows the new colours at its next drawing.
#include "app/plot_graph_output.h"
#include "app/rc_parametros.h"
#include "kit/choosers.h"
#include "kit/dialogs.h"
#include "kit/graphics.h"
#include "kit/message_box.h"
#include "kit/message_queue.h"

namespace {

// The colour the chooser starts from: the last one chosen in this run.
rgb_colour chooser_colour = 0;

enum class Swatch { solid, circle };

// Swatches are drawn in their picture field's own units, 0 to 1 both ways.
void paint_swatch(int field, rgb_colour colour, Swatch kind) {
  kit::igrselect(kit::target_picture_field, field);
  kit::igrcolourn(colour);
  if (kind == Swatch::solid) {
    kit::igrfillpattern(kit::fill_solid);
    kit::igrrectangle(0.0f, 0.0f, 1.0f, 1.0f);
  } else {
    kit::igrfillpattern(kit::fill_outline);
    kit::igrcircle(0.5f, 0.5f, 0.05f);
  }
}

void paint_pattern_swatches(const PlotParametros& state, int k) {
  paint_swatch(IDC_LINE_SWATCH, state.pattern_colours[1][k], Swatch::solid);
  paint_swatch(IDC_MARKER_SWATCH, state.pattern_colours[2][k], Swatch::circle);
}

bool choose_colour() {
  kit::wselectcolour1(chooser_colour);
  return kit::winfodialog(kit::exit_button) == 1;
}

// The pattern whose colours the number field names; 0 when it names none.
int chosen_pattern() {
  int k = 0;
  kit::wdialoggetinteger(IDC_PATTERN_NUMBER, k);
  return k >= 1 && k <= max_patterns ? k : 0;
}

}  // namespace

void proc_color(PlotParametros& state) {
  kit::wdialogload(IDD_SETTING);
  kit::wdialograngeinteger(IDC_PATTERN_NUMBER, 1, state.npat);
  kit::wdialogshow(-1, -1, 0, kit::dlg_semi_modeless);
  kit::wdialogputinteger(IDC_PATTERN_NUMBER, 1);

  paint_pattern_swatches(state, 1);
  paint_swatch(IDC_TEXT_SWATCH, state.text_colour, Swatch::solid);
  paint_swatch(IDC_BACKGROUND_SWATCH, state.background_colour, Swatch::solid);
  kit::wmessageenable(kit::msg_field_update, 1);

  for (;;) {
    kit::wmessage(state.message_type, state.last_message);
    const int detail = state.last_message.detail1;
    if (state.message_type == kit::msg_dialog_button) {
      if (detail == 1 || detail == 2) break;
      if (detail == IDC_TEXT_BUTTON && choose_colour()) {
        state.text_colour = chooser_colour;
        paint_swatch(IDC_TEXT_SWATCH, state.text_colour, Swatch::solid);
      } else if (detail == IDC_BACKGROUND_BUTTON && choose_colour()) {
        state.background_colour = chooser_colour;
        kit::igrpalette(0, state.background_colour);
        paint_swatch(IDC_BACKGROUND_SWATCH, state.background_colour, Swatch::solid);
      } else if (detail == IDC_LINE_BUTTON && choose_colour()) {
        if (const int k = chosen_pattern()) {
          state.pattern_colours[1][k] = chooser_colour;
          paint_swatch(IDC_LINE_SWATCH, chooser_colour, Swatch::solid);
        }
      } else if (detail == IDC_MARKER_BUTTON && choose_colour()) {
        if (const int k = chosen_pattern()) {
          state.pattern_colours[2][k] = chooser_colour;
          paint_swatch(IDC_MARKER_SWATCH, chooser_colour, Swatch::circle);
        }
      }
    } else if (state.message_type == kit::msg_field_update &&
               state.last_message.detail2 == IDC_PATTERN_NUMBER) {
      if (const int k = chosen_pattern()) paint_pattern_swatches(state, k);
    }
  }

  kit::wmessageenable(kit::msg_field_update, 0);
  kit::igrfillpattern(kit::fill_outline);
  kit::igrselect(kit::target_window);
  kit::wdialogunload();
}
