// LeakSanitizer reads this from the test programs: what libraries below SDL keep for the life
// of the process. SDL opens a D-Bus connection with a window (screensaver inhibition, input
// methods), and libdbus keeps a buffer of it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
