#pragma once
// The utilities' module variables put back as they are when the program starts: the error
// states of the text and mathematics libraries, findfmt's report and line counter, the
// tolerance, the information window (closed) and the units (all disconnected). The test
// support runs it between tests; the program itself never does.
void reset_utilities_state();
