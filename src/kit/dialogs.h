#pragma once
// Resource dialogs: a dialog is built from its table (kit/resources.h) when it is loaded, with
// every field at its dialog-unit position. The field calls work on the current dialog, the one
// loaded last.
#include <string>
#include <vector>

class QDialog;
class QWidget;

namespace kit {

class Canvas;

enum : int { dlg_modal = 1, dlg_semi_modeless = 3 };

// Builds the dialog from its table and makes it current (a dialog already loaded with that id
// is replaced). Nothing happens for an unknown id.
void wdialogload(int dialog_id);

// Shows the current dialog at (x, y) in window units of the main window, or centred with -1.
// dlg_modal returns when a button with id 1 or 2 closed it (winfodialog gives which);
// dlg_semi_modeless returns at once and its buttons (and field changes, while enabled) arrive
// through wmessage. Closing a semi-modeless dialog by its title bar is a Cancel (button 2).
void wdialogshow(int x, int y, int unused, int kind);

// Removes the current dialog; the one loaded before it, if still there, becomes current.
void wdialogunload();

// Text of an entry field or label; a list's selected item when read.
void wdialogputstring(int field, const std::string& text);
void wdialoggetstring(int field, std::string& text);

// Integer entry fields. The range limits what the user can enter; a range whose top is below
// its bottom allows the bottom value only.
void wdialogputinteger(int field, int value);
void wdialoggetinteger(int field, int& value);
void wdialograngeinteger(int field, int low, int high);

// Radio buttons: put switches the field on (the others of its group off); get gives the place
// (from 1) of the button that is on in the group of the field, 0 when none is.
void wdialogputradiobutton(int field);
void wdialoggetradiobutton(int field, int& which);

// Drop-down lists: the items with the selected one (from 1; 0 none); the selected item.
void wdialogputmenu(int field, const std::vector<std::string>& items, int selected);
void wdialogputoption(int field, int selected);
void wdialoggetmenu1(int field, int& selected);

// For the kit's rooms and tests.
Canvas* dialog_picture(int field);   // a picture field of the current dialog, or nullptr
QDialog* current_dialog_widget();    // nullptr when no dialog is loaded
QWidget* dialog_field_widget(int field);
int current_dialog_id();             // 0 when none
void unload_all_dialogs();

}  // namespace kit
