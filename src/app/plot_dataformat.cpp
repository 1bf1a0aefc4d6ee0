#include "app/plot_dataformat.h"

#include <string>
#include <vector>

#include "app/data_file_reading.h"
#include "app/rc_parametros.h"
#include "app/slot_names.h"
#include "kit/choosers.h"
#include "kit/dialogs.h"
#include "kit/message_box.h"
#include "kit/message_queue.h"
#include "patterns/reader_registry.h"
#include "utilities/fixed_text.h"
#include "utilities/io_messages.h"

namespace {

constexpr const char* data_file_filter = "Input Data File|*.dat;*.csv|Rietveld File|*.prf|";
constexpr const char* chooser_title = "Tarvenel Program";

// The radio group's places: 1 "Data", 2 "PRF".
constexpr int data_choice = 1;
constexpr int profile_choice = 2;

std::vector<std::string> list_items(const FormatRow* (*row_of)(int), int rows) {
  std::vector<std::string> items;
  for (int row = 1; row <= rows; ++row) items.emplace_back(row_of(row)->item);
  return items;
}

// Browse: one file; on OK its full path replaces the name in the field.
void browse(std::string& name) {
  std::string chosen = name;
  kit::wselectfile2(data_file_filter, kit::fd_prompt + kit::fd_keep_dir + kit::fd_check_pattern, chosen,
                    chooser_title);
  if (kit::winfodialog(kit::exit_button) != 1) return;
  name = chosen;
  kit::wdialogputstring(IDC_FILE_NAME, name);
}

// OK: the field's name becomes the slot's, and the chosen row's reader reads the file the
// field names. With no row chosen, or a profile format that has no reader, nothing is read and
// a box says so.
void read_chosen_format(PlotParametros& state, int slot) {
  std::string field_text;
  kit::wdialoggetstring(IDC_FILE_NAME, field_text);
  const std::string file_name = trimmed(field_text);
  store_slot_name(state, slot, file_name);
  const bool fits = slot_name_fits(state, slot);

  int choice = 0;
  int row = 0;
  kit::wdialoggetradiobutton(IDC_DATA_RADIO, choice);
  kit::wdialoggetmenu1(IDC_FORMAT_LIST, row);
  // A read that gives no point names the format as the list showed it.
  std::string format;
  kit::wdialoggetstring(IDC_FORMAT_LIST, format);
  format = trimmed(format);
  if (choice == data_choice && data_format_row(row)) {
    read_file_on_unit(state, file_name, fits, data_unit, data_format_row(row)->read,
                      "Problems opening the Data file ", format);
  } else if (choice == profile_choice && row == 1) {
    read_file_on_unit(state, file_name, fits, profile_unit, profile_format_row(row)->read,
                      "Problems opening the Rietveld file ", format);
  } else if (row < 1) {
    // Nothing is read; without a word the plot would only come up empty.
    error_message("The file \"" + file_name + "\" was not read: no format was picked.");
  } else {
    error_message("The file \"" + file_name + "\" was not read in the format \"" + format +
                  "\": that format cannot be read here.");
  }
}

}  // namespace

void select_dataformat(PlotParametros& state) {
  const int slot = state.cur_pattern;
  if (slot < 1 || slot > max_patterns) return;
  kit::wdialogload(IDD_DATA_FORMAT);
  std::string name = slot_file_name(state, slot);
  kit::wdialogputstring(IDC_FILE_NAME, name);
  kit::wdialogshow(15, 50, 0, kit::dlg_semi_modeless);
  kit::wmessageenable(kit::msg_field_update, 1);

  // While the dialog is up its loop takes every message: the other windows do not react, and
  // a close request of the main window is passed over.
  bool done = false;
  while (!done) {
    kit::wmessage(state.message_type, state.last_message);
    if (state.message_type == kit::msg_dialog_button) {
      switch (state.last_message.detail1) {
        case 1:
          read_chosen_format(state, slot);
          done = true;
          break;
        case 2:
          done = true;
          break;
        case IDC_BROWSE:
          browse(name);
          break;
        default:
          break;
      }
    } else if (state.message_type == kit::msg_field_update) {
      if (state.last_message.detail2 == IDC_DATA_RADIO)
        kit::wdialogputmenu(IDC_FORMAT_LIST, list_items(data_format_row, data_format_rows), 1);
      else if (state.last_message.detail2 == IDC_PRF_RADIO)
        kit::wdialogputmenu(IDC_FORMAT_LIST, list_items(profile_format_row, profile_format_rows), 1);
    }
  }
  kit::wmessageenable(kit::msg_field_update, 0);
  kit::wdialogunload();
}
