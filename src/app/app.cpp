// The application library: its modules are listed in CMakeLists.txt.
