/*
 * Looks up resources by number in the tables the program registered, keeping only a pointer to
 * them. Each lookup walks its table from the start and returns the first entry with that id, so a
 * duplicate id hides later ones; before any registration every lookup finds nothing.
 */
#include "kit/resources.h"

namespace kit {
namespace {

const ResourceTables* registered = nullptr;

template <typename Table>
const typename Table::value_type* find_by_id(const Table& table, int id) {
  for (const auto& entry : table)
    if (entry.id == id) return &entry;
  return nullptr;
}

}  // namespace

void register_resources(const ResourceTables& tables) { registered = &tables; }

const MenuResource* find_menu(int id) {
  return registered ? find_by_id(registered->menus, id) : nullptr;
}
const ToolbarResource* find_toolbar(int id) {
  return registered ? find_by_id(registered->toolbars, id) : nullptr;
}
const ImageResource* find_image(int id) {
  return registered ? find_by_id(registered->images, id) : nullptr;
}
const DialogResource* find_dialog(int id) {
  return registered ? find_by_id(registered->dialogs, id) : nullptr;
}
std::string find_string(int id) {
  const StringResource* found = registered ? find_by_id(registered->strings, id) : nullptr;
  // A string that is not in the table comes back empty rather than as an error.
  return found ? found->text : std::string();
}

}  // namespace kit
