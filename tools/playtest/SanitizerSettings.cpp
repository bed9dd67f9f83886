// Linked into every program that tests the game, so that each behaves the same however it is started.
#ifdef __SANITIZE_ADDRESS__

extern "C" {

const char* __ubsan_default_options() { return "print_stacktrace=1"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }

/// The graphics driver keeps some memory until the process ends.
const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:libEGL\nleak:libglapi\nleak:libLLVM\n"; }

/// Keeps the driver loaded to the end, since its memory cannot be told from ours once it is gone.
int dlclose(void*) { return 0; }
}

#endif
