#pragma once
// The program's resources: menu 30001, the three toolbars with their pictures, the tooltips of
// the string table and the three dialogs, as tables the kit builds windows and dialogs from.
#include <vector>

#include "kit/resources.h"

// All of them together, for kit::register_resources.
const kit::ResourceTables& plot_resources();

const std::vector<kit::MenuResource>& menu_tables();
const std::vector<kit::ToolbarResource>& toolbar_tables();
const std::vector<kit::ImageResource>& toolbar_images();
const std::vector<kit::StringResource>& string_table();
const std::vector<kit::DialogResource>& dialog_tables();
