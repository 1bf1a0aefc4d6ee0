#include "kit/choosers.h"

#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QMimeDatabase>
#include <QMimeType>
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

// The chooser answers with the files highlighted in its list whenever there are any, and with the
// names in its name field only when none is. Typing several names highlights those the filter
// shows and skips the others, so the list would answer for part of what was typed, in its own
// order. The name field holds what was typed, or what was picked (the chooser writes the picks
// there in the order picked), so when it differs from the highlighted files they are let go and
// the chooser takes every name from the field, in order, and checks each one exists as it does
// for a highlighted file.
class FileChooser : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  void accept() override {
    if (fileMode() == ExistingFiles) {
      auto* field = findChild<QLineEdit*>("fileNameEdit");
      auto* list = findChild<QListView*>("listView");
      if (field && list && list->selectionModel() && !field->text().isEmpty() &&
          field->text() != as_written(list->selectionModel()->selectedRows()))
        list->selectionModel()->clearSelection();
    }
    QFileDialog::accept();
  }

 private:
  // The highlighted files as the chooser writes them into its name field.
  static QString as_written(const QModelIndexList& rows) {
    QStringList names;
    for (const QModelIndex& row : rows) names << row.data().toString();
    if (names.size() > 1)
      for (QString& name : names) name = '"' + name + '"';
    return names.join(' ');
  }
};

// Icons and types for the chooser's list from the files' names only. Qt's own provider reads a
// file's first bytes to tell its type when the name does not settle it, and a file such as
// /proc/kmsg blocks that read until the system has something to say: the chooser froze on
// opening /proc. Folders, devices and pipes are told from their kind, as Qt tells them.
class IconsByName : public QFileIconProvider {
 public:
  using QFileIconProvider::icon;

  QIcon icon(const QFileInfo& info) const override {
    if (!info.isFile()) return QFileIconProvider::icon(info);
    const QIcon themed = QIcon::fromTheme(by_name(info).iconName());
    return themed.isNull() ? QFileIconProvider::icon(File) : themed;
  }

  QString type(const QFileInfo& info) const override {
    if (!info.isFile()) return QFileIconProvider::type(info);
    const QMimeType mime = by_name(info);
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
  }

 private:
  QMimeType by_name(const QFileInfo& info) const { return types.mimeTypeForFile(info, QMimeDatabase::MatchExtension); }

  QMimeDatabase types;
};

}  // namespace

void wselectfile2(const std::string& filter, int flags, std::string& name, const std::string& title) {
  bool cancelled = false;
  std::vector<std::string> paths;
  const test_hook::FileChooserShown shown{filter, flags, name, trimmed_blanks_and_nuls(title)};
  if (!test_hook::detail::answer_file_chooser(shown, cancelled, paths)) {
    IconsByName icons;
    FileChooser dialog(main_window_widget(), to_qt(trimmed_blanks_and_nuls(title)));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&icons);
    dialog.setNameFilter(qt_filter(filter));
    if (flags & fd_save) {
      dialog.setAcceptMode(QFileDialog::AcceptSave);
      dialog.setFileMode(QFileDialog::AnyFile);
      if (!(flags & fd_prompt)) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
      dialog.setFileMode((flags & fd_multi_select) ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    }
    // fd_check_pattern adds no extension: a typed name is taken as typed, and the program
    // picks the reader by the name's own extension.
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
