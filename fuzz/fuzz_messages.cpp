// The message boxes of a fuzz run: nobody is there to close them, so they show nothing.
#include "utilities/io_messages.h"

void error_message(std::string_view, std::optional<int>) {}
