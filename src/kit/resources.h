#pragma once
// The resource tables the kit builds windows and dialogs from: menus, toolbars with their
// images, the string table (tooltips) and dialogs placed in dialog units. The program owns the
// tables and registers them once at start; the kit reads them directly whenever it builds a
// window's menu or toolbar or loads a dialog.
#include <string>
#include <vector>

#include "kit/messages.h"

namespace kit {

enum class MenuItemKind { popup, command, separator };

// A menu in resource order; level 0 is the menu bar, level 1 an item of the popup above it.
struct MenuItemResource {
  int level;
  MenuItemKind kind;
  int id;             // 0 for a separator
  std::string text;
  std::string help;   // shown in the status bar while the item is highlighted
};

struct MenuResource {
  int id;
  std::vector<MenuItemResource> items;
};

// An image as rows of characters, one character a pixel, each mapped to a colour by the
// palette (a ' ' or '.' key is transparent).
struct PaletteEntry {
  char key;
  rgb_colour colour;
};

struct ImageResource {
  int id;
  std::vector<PaletteEntry> palette;
  std::vector<std::string> rows;
};

// A toolbar: button ids from the left, 0 for a separator. Its image (the same id) holds the
// buttons' pictures side by side, button_size pixels each, in button order.
struct ToolbarResource {
  int id;
  int button_size;
  std::vector<int> buttons;
};

struct StringResource {
  int id;
  std::string text;
};

enum class FieldKind {
  group_box,
  label,
  text_entry,     // one-line text with a border
  integer_entry,  // one-line integer with a border
  button,
  radio_button,
  drop_down_list,
  picture,        // drawn into by the graphics calls (a colour swatch)
};

struct FieldResource {
  int id;
  FieldKind kind;
  int x, y, width, height;  // dialog units
  std::string text;
  bool default_button = false;
  bool first_of_group = false;  // a radio button that starts a group
  bool initially_on = false;    // a radio button that is on when loaded
  std::vector<std::string> items;  // of a drop-down list; none selected when loaded
  rgb_colour text_colour = -1;     // of a label; -1 the default
};

struct DialogResource {
  int id;
  std::string title;
  int width, height;  // dialog units
  std::vector<FieldResource> fields;
};

struct ResourceTables {
  std::vector<MenuResource> menus;
  std::vector<ToolbarResource> toolbars;
  std::vector<ImageResource> images;
  std::vector<StringResource> strings;
  std::vector<DialogResource> dialogs;
};

// The tables must outlive every window built from them (the program's are static).
void register_resources(const ResourceTables& tables);

// nullptr (or "") when the program has no resource of that number.
const MenuResource* find_menu(int id);
const ToolbarResource* find_toolbar(int id);
const ImageResource* find_image(int id);
const DialogResource* find_dialog(int id);
std::string find_string(int id);

}  // namespace kit
