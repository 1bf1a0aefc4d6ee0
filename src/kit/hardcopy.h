#pragma once
// Hardcopy output: while a hardcopy is open every drawing goes into it instead of the screen.
// Driver 2 writes PostScript through cairo's PostScript surface, with the same drawing code as
// the screen; no other driver is offered on this system.
#include <string>

namespace kit {

enum : int {
  hc_driver_postscript = 2,
  hc_driver_windows_printer = 10,
  hc_driver_windows_metafile = 11,
  hc_option_colour_mode = 6,
};

// Item 1 chooses the driver. A driver this system does not offer is accepted without a message;
// a hardcopy started with it then does not start, and drawing goes to the screen as usual.
void igrhardcopyselect(int item, int driver);
// Option 6 with value 2 exchanges near-black and near-white in the output. Options last until
// the next hardcopy is finished or a driver is selected again.
void igrhardcopyoptions(int option, int value);
// " " starts a hardcopy into the driver's default file (zivoduda.za in the working directory
// for PostScript), any other name into that file; "S" finishes it. A file that cannot be
// written is reported in a message box, and then nothing is left under its name: a file of
// that name that was there before stays as it was.
void igrhardcopy(const std::string& name);

// True while a hardcopy is open.
bool hardcopy_active();

// Whether this system has the driver: PostScript only.
bool hardcopy_driver_offered(int driver);

}  // namespace kit
