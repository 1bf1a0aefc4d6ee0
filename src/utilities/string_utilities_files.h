#pragma once
// Counting and reading the lines of a text file named by its path, on the program's units.
#include <span>
#include <string>

// The lowest unit from 1 to max_logical_unit that no file is connected to; -1 when all are.
void get_logunit(int& unit);
// The number of lines of the file; 0 when it does not exist or cannot be read. A file already
// connected for reading is counted on its unit and left rewound.
void number_lines(const std::string& path, int& count);
// The first n lines of the file into lines(1..n), each cut or padded to its element's size
// (never more than lines holds). Fails with "Not exist the file" when the file does not exist
// or cannot be read, and with "End of file reached in READING_LINES" when it holds fewer than
// n lines (the lines missing are then blank). A connected file is read from its start and left
// rewound; any other file is closed again.
void reading_lines(const std::string& path, int n, std::span<std::string> lines);
