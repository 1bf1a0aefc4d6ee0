/*
 * Holds the library's single error flag, its blank-padded message and the tolerance epsg, with the
 * routines that reset or set them.
 */
#include "utilities/math_gen_state.h"

bool err_mathgen = false;
std::string err_mathgen_text(err_mathgen_text_length, ' ');
float epsg = epsg_default;

void init_err_mathgen() {
  err_mathgen = false;
  err_mathgen_text.assign(err_mathgen_text_length, ' ');
}

void set_epsg(float eps) { epsg = eps; }

void set_epsg_default() { epsg = epsg_default; }

void set_err_mathgen(std::string_view message) {
  err_mathgen = true;
  err_mathgen_text.assign(message.substr(0, err_mathgen_text_length));
  // Cutting first and then padding keeps the text exactly 150 characters.
  err_mathgen_text.resize(err_mathgen_text_length, ' ');
}
