// The utilities library: its modules are listed in CMakeLists.txt.
