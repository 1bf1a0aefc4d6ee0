#include "kit/choosers.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QMimeType>
#include <QPushButton>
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

// Qt's chooser reads a name field holding a double quote as a list of quoted names ("a" "b"),
// in every mode: in a chooser that takes one name, `say "hi"` would answer for "hi" alone. So
// where one name is taken, the field's text is that name, quotes and all, read as Qt reads a
// field without quotes; the chooser then asks before replacing a file, or tells a missing one,
// as Qt does.
//
// Where several names are taken, the chooser answers with the files highlighted in its list
// whenever there are any, and with the names in its name field only when none is. Typing several
// names highlights those the filter shows and skips the others, so the list would answer for
// part of what was typed, in its own order. The name field holds what was typed, or what was
// picked (the chooser writes the picks there in the order picked), so when it differs from the
// highlighted files they are let go and the chooser takes every name from the field, in order,
// and checks each one exists as it does for a highlighted file.
class FileChooser : public QFileDialog {
 public:
  FileChooser(QWidget* parent, const QString& title) : QFileDialog(parent, title) {
    setOption(DontUseNativeDialog);
    // Runs after Qt's own check of the field, which finds no name in a text such as `12"`.
    if (QLineEdit* edit = field())
      connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (takes_one_name() && text.contains('"'))
          if (QPushButton* button = accept_button()) button->setEnabled(true);
      });
  }

  // The files chosen, as full paths.
  QStringList chosen() const { return typed_name.isEmpty() ? selectedFiles() : QStringList{typed_name}; }

  void accept() override {
    QLineEdit* edit = field();
    if (edit && takes_one_name() && edit->text().contains('"')) {
      accept_one_name(edit->text());
      return;
    }
    if (fileMode() == ExistingFiles) {
      auto* list = findChild<QListView*>("listView");
      if (edit && list && list->selectionModel() && !edit->text().isEmpty() &&
          edit->text() != as_written(list->selectionModel()->selectedRows()))
        list->selectionModel()->clearSelection();
    }
    QFileDialog::accept();
  }

 private:
  QLineEdit* field() const { return findChild<QLineEdit*>("fileNameEdit"); }

  bool takes_one_name() const { return fileMode() == AnyFile || fileMode() == ExistingFile; }

  QPushButton* accept_button() const {
    auto* buttons = findChild<QDialogButtonBox*>("buttonBox");
    if (!buttons) return nullptr;
    return buttons->button(acceptMode() == AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open);
  }

  // The typed text as one name: a file of that name in the chooser's folder, else the text with
  // a leading ~ read as the home folder; a relative name is taken in the chooser's folder.
  QString one_name(const QString& text) const {
    const QString folder = directory().absolutePath();
    const QString in_folder = folder.endsWith('/') ? folder + text : folder + '/' + text;
    if (QFileInfo::exists(in_folder)) return in_folder;
    QString name = text;
    if (name == "~" || name.startsWith("~/")) name.replace(0, 1, QDir::homePath());
    if (QFileInfo(name).isAbsolute()) return name;
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
  }

  void accept_one_name(const QString& text) {
    const QString name = one_name(text);
    const QFileInfo info(name);
    if (info.isDir()) {
      setDirectory(info.absoluteFilePath());
      if (fileMode() == ExistingFile) field()->clear();
      return;
    }
    if (fileMode() == ExistingFile && !info.exists()) {
      QMessageBox::warning(this, windowTitle(),
                           tr("%1\nFile not found.\nPlease verify the correct file name was given.")
                               .arg(info.fileName()));
      return;
    }
    if (acceptMode() == AcceptSave && info.exists() && !testOption(DontConfirmOverwrite) &&
        QMessageBox::warning(this, windowTitle(),
                             tr("%1 already exists.\nDo you want to replace it?").arg(info.fileName()),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
      return;
    typed_name = name;
    QDialog::accept();
  }

  // The highlighted files as the chooser writes them into its name field.
  static QString as_written(const QModelIndexList& rows) {
    QStringList names;
    for (const QModelIndex& row : rows) names << row.data().toString();
    if (names.size() > 1)
      for (QString& name : names) name = '"' + name + '"';
    return names.join(' ');
  }

  QString typed_name;  // the one name taken from the field, when it held a double quote
};

// Icons and types for the chooser's list from the files' names only. Qt's own provider reads a
// file's first bytes to tell its type when the name does not settle it, and a read of a file
// such as /proc/kmsg blocks until the system has something to say, so listing /proc would hang
// the chooser. Folders, devices and pipes are told from their kind, as Qt tells them.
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
      for (const QString& file : dialog.chosen()) paths.push_back(local_path(file));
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
