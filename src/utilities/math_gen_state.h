#pragma once
// The shared state of the mathematics library: the error flag with its message, and the
// tolerance of every approximate test. Plain module variables, one instance for the run:
// calls must not overlap. Operations that can fail clear the flag on entry, so a caller
// reads it right after the call whose outcome it wants.
#include <string>
#include <string_view>

// True after an operation of the library has failed.
extern bool err_mathgen;
// The message of that failure, 150 characters padded with blanks.
extern std::string err_mathgen_text;
// Tolerance of the approximate tests: a magnitude above it is significant, one of exactly
// epsg is negligible.
extern float epsg;

inline constexpr int err_mathgen_text_length = 150;
inline constexpr float epsg_default = 1.0e-5f;

// Clears the flag and blanks the message.
void init_err_mathgen();
// Takes the new tolerance as it is (no check of sign or size).
void set_epsg(float eps);
void set_epsg_default();

// Sets the flag and stores message cut or padded to 150 characters.
void set_err_mathgen(std::string_view message);
