#include "app/plot_export_name.h"

#include <algorithm>

#include "utilities/fixed_text.h"

std::string export_file_name(const std::string& chosen, const std::string& dotted_extension,
                             const std::string& bare_extension, char separator) {
  const NameAndExtension parts = split_at_first_dot(chosen, separator);
  if (parts.has_dot) return parts.name + "." + bare_extension;
  // The name field holds 250 characters; a path the chooser gave longer than that is kept whole,
  // since cutting it would name some other file.
  std::string name = parts.name + dotted_extension;
  const std::size_t limit = std::max<std::size_t>(250, parts.name.size());
  if (name.size() > limit) name.resize(limit);
  return name;
}
