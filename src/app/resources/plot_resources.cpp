/*
 * Gathers the five resource tables into one static bundle, built on its first call.
 */
#include "app/resources/plot_resources.h"

const kit::ResourceTables& plot_resources() {
  static const kit::ResourceTables tables{menu_tables(), toolbar_tables(), toolbar_images(),
                                          string_table(), dialog_tables()};
  return tables;
}
