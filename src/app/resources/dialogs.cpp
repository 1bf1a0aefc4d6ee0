// The three dialogs, fields in resource order at their dialog-unit positions.
#include "app/rc_parametros.h"
#include "app/resources/plot_resources.h"

namespace {

using enum kit::FieldKind;

// The resource starts value-initialised, so every member not set here keeps its default; only the
// optional flags, items and colour are set by the helpers below.
kit::FieldResource field(int id, kit::FieldKind kind, int x, int y, int width, int height,
                         std::string text = "") {
  kit::FieldResource resource{};
  resource.id = id;
  resource.kind = kind;
  resource.x = x;
  resource.y = y;
  resource.width = width;
  resource.height = height;
  resource.text = std::move(text);
  return resource;
}

kit::FieldResource default_button(int id, int x, int y, int width, int height, std::string text) {
  // The same as a plain button field, with default_button turned on.
  kit::FieldResource button = field(id, kit::FieldKind::button, x, y, width, height, std::move(text));
  button.default_button = true;
  return button;
}

kit::FieldResource credit(int id, int y, std::string text, rgb_colour colour) {
  // Every credit line shares x 20, width 362 and height 10; only the y position, the text and the
  // colour differ.
  kit::FieldResource label = field(id, kit::FieldKind::label, 20, y, 362, 10, std::move(text));
  label.text_colour = colour;
  return label;
}

kit::DialogResource data_format_dialog() {
  kit::FieldResource data = field(IDC_DATA_RADIO, radio_button, 20, 68, 40, 14, "Data");
  // Data begins the radio group and is the choice shown as on when the dialog opens. The PRF radio
  // is the other button on that line.
  data.first_of_group = true;
  data.initially_on = true;
  kit::FieldResource formats = field(IDC_FORMAT_LIST, drop_down_list, 80, 68, 226, 48);
  // These fifteen entries fill the drop-down in this order.
  formats.items = {"Free format",
                   "D1A/D2B (Rietveld-Hewat format)",
                   "D1B (DEC-10)",
                   "D1B/D20 (ILL)",
                   "Synchrotron (Brookhaven)",
                   "Synchrotron (DBWS)",
                   "Two Axis (General format)",
                   "D1A/D2B (Standar format)",
                   "D4/D20L",
                   "DMC ( Oaul Scherrer Institute)",
                   "Socabim Software",
                   "(X,Y,Sigma) format",
                   "Variable time X-ray data",
                   "GSAS format",
                   "X'Celerator Philips (CSV format)"};
  // The aggregate is ordered as id, title, width, height, fields. The fields keep the order of
  // this list, which differs from their on-screen order.
  return {IDD_DATA_FORMAT,
          "Input Data File",
          395,
          121,
          {
              field(1001, group_box, 10, 52, 302, 56, "Data Format"),
              field(1003, group_box, 10, 8, 374, 35, "Input Data File"),
              field(IDC_FILE_NAME, text_entry, 14, 20, 294, 14),
              field(IDC_BROWSE, button, 320, 20, 40, 14, "Browse"),
              data,
              field(IDC_PRF_RADIO, radio_button, 20, 88, 40, 14, "PRF"),
              formats,
              default_button(IDOK, 340, 64, 40, 14, "OK"),
              field(IDCANCEL, button, 340, 92, 40, 14, "Cancel"),
          }};
}

kit::DialogResource about_dialog() {
  // Colours are built as products of 65536 and 256 rather than written as literals; both are
  // handed to credit as rgb_colour.
  constexpr rgb_colour dark_blue = 128 * 65536;
  constexpr rgb_colour dark_green = 100 * 256;
  return {IDD_ABOUT,
          "About...",
          422,
          203,
          {
              field(1008, label, 10, 12, 72, 9, "TARVENEL 1.0"),
              field(1009, label, 100, 12, 150, 10, "Version: September-2002"),
              field(1001, group_box, 10, 32, 382, 131, "Authors:"),
              credit(1010, 50, "The Tarvenel developers", dark_blue),
              credit(1011, 70, "A graphic tool for looking at powder-diffraction patterns", dark_green),
              credit(1012, 90, "and the profiles of Rietveld refinements.", dark_green),
              credit(1013, 120, "Built on Qt 6 and cairo.", dark_blue),
              default_button(IDOK, 191, 180, 40, 14, "OK"),
          }};
}

kit::DialogResource setting_dialog() {
  return {IDD_SETTING,
          "Setting Dialog",
          301,
          123,
          {
              default_button(IDOK, 200, 100, 40, 14, "OK"),
              field(IDCANCEL, button, 250, 100, 40, 14, "Cancel"),
              field(IDC_TEXT_BUTTON, button, 10, 72, 80, 14, "Main Text"),
              field(IDC_BACKGROUND_BUTTON, button, 10, 100, 80, 14, "Background"),
              field(IDC_TEXT_SWATCH, picture, 100, 72, 30, 14),
              field(IDC_BACKGROUND_SWATCH, picture, 100, 100, 30, 14),
              field(IDC_LINE_BUTTON, button, 100, 28, 40, 14, "Line"),
              field(IDC_PATTERN_NUMBER, integer_entry, 46, 28, 30, 14, "1"),
              field(IDC_MARKER_BUTTON, button, 200, 28, 40, 14, "Marker"),
              field(1001, group_box, 10, 12, 284, 43, "Profiles"),
              field(IDC_LINE_SWATCH, picture, 146, 28, 30, 14),
              field(IDC_MARKER_SWATCH, picture, 248, 28, 30, 14),
              field(1008, label, 14, 30, 30, 10, "Number:"),
          }};
}

}  // namespace

const std::vector<kit::DialogResource>& dialog_tables() {
  // The function-local static is built once, on the first call, with thread-safe initialisation.
  // It lives until the program ends, so the returned reference never dangles. The order is data
  // format, about, setting.
  static const std::vector<kit::DialogResource> dialogs = {data_format_dialog(), about_dialog(),
                                                           setting_dialog()};
  return dialogs;
}
