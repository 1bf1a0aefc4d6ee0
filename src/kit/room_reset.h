#pragma once
// Inside the kit: each room's process-wide state put back as it is when the process starts.
// The test support runs them all between tests (test_hook::reset_kit), so that what one test
// left open or set cannot reach the next; the program itself never calls them.
namespace kit::detail {

void reset_hardcopy();  // an open hardcopy is abandoned: nothing is left under its name
void reset_bitmaps();
void reset_graphics();  // the igr and ipg state, picture fields included
void reset_message_box();
void reset_text_windows();
void reset_opsystem();  // arguments and statuses; commands still running are left to run

}  // namespace kit::detail
