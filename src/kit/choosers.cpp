#include "kit/choosers.h"

#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <filesystem>
#include <system_error>
#include <vector>

#include "kit/message_box.h"
#include "kit/test_hook.h"
#include "kit/text.h"
#include "kit/windows.h"

namespace kit {
namespace {

// "Data|*.dat;*.csv|Profiles|*.prf|" becomes "Data (*.dat *.csv);;Profiles (*.prf)".
QString qt_filter(const std::string& filter) {
  QStringList parts = to_qt(filter).split('|');
  QStringList entries;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString description = parts[i].trimmed();
    QString patterns = parts[i + 1].trimmed();
    patterns.replace(';', ' ');
    if (description.isEmpty() && patterns.isEmpty()) continue;
    entries << QString("%1 (%2)").arg(description, patterns);
  }
  return entries.join(";;");
}

std::string local_path(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The chosen paths in the form the program reads back.
std::string chosen_name(const std::vector<std::string>& paths) {
  if (paths.size() == 1) return paths.front();
  const std::filesystem::path directory = std::filesystem::path(paths.front()).parent_path();
  std::string name = directory.string();
  for (const std::string& path : paths) {
    name += '\0';
    name += std::filesystem::path(path).filename().string();
  }
  return name;
}

}  // namespace

void wselectfile2(const std::string& filter, int flags, std::string& name, const std::string& title) {
  bool cancelled = false;
  std::vector<std::string> paths;
  const test_hook::FileChooserShown shown{filter, flags, name, trimmed_blanks_and_nuls(title)};
  if (!test_hook::detail::answer_file_chooser(shown, cancelled, paths)) {
    QFileDialog dialog(main_window_widget(), to_qt(trimmed_blanks_and_nuls(title)));
    dialog.setNameFilter(qt_filter(filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (flags & fd_save) {
      dialog.setAcceptMode(QFileDialog::AcceptSave);
      dialog.setFileMode(QFileDialog::AnyFile);
      if (!(flags & fd_prompt)) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
      dialog.setFileMode((flags & fd_multi_select) ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    }
    if (flags & fd_check_pattern) {
      const QString first = qt_filter(filter).section('(', 1).section(')', 0, 0).section(' ', 0, 0);
      if (first.startsWith("*.") && !first.mid(1).contains('*')) dialog.setDefaultSuffix(first.mid(2));
    }
    const std::string proposed = trimmed_blanks_and_nuls(name);
    if (!proposed.empty()) dialog.selectFile(QFile::decodeName(proposed.c_str()));
    cancelled = dialog.exec() != QDialog::Accepted;
    if (!cancelled)
      for (const QString& file : dialog.selectedFiles()) paths.push_back(local_path(file));
  }
  if (cancelled || paths.empty()) {
    set_exit_button(2);
    return;
  }
  if (flags & fd_keep_dir) {
    std::error_code ignored;
    std::filesystem::current_path(std::filesystem::path(paths.front()).parent_path(), ignored);
  }
  name = chosen_name(paths);
  set_exit_button(1);
}

void wselectcolour1(rgb_colour& colour) {
  bool cancelled = false;
  rgb_colour chosen = colour;
  if (!test_hook::detail::answer_colour_chooser(cancelled, chosen)) {
    const QColor start(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff);
    const QColor picked = QColorDialog::getColor(start, main_window_widget(), QString(),
                                                 QColorDialog::DontUseNativeDialog);
    cancelled = !picked.isValid();
    if (!cancelled) chosen = picked.red() + 256 * picked.green() + 65536 * picked.blue();
  }
  if (cancelled) {
    set_exit_button(2);
    return;
  }
  colour = chosen;
  set_exit_button(1);
}

}  // namespace kit
