// Linked into every program that tests the game, so that each behaves the same however it is started.
#ifdef __SANITIZE_ADDRESS__

extern "C" {

const char* __ubsan_default_options() { return "print_stacktrace=1"; }
/// Thread-local storage is not searched for pointers: the leak checker misreads the table of a library that the
/// graphics driver loads with storage of its own, and crashes. Nothing of ours is kept only in thread-local storage.
const char* __lsan_default_options() { return "print_suppressions=0:use_tls=0"; }

/// The graphics driver keeps some memory until the process ends. The loader and the system's libraries keep theirs
/// in thread-local storage, which is not searched.
const char* __lsan_default_suppressions() {
  return "leak:_dri.so\n"
         "leak:libEGL\n"
         "leak:libglapi\n"
         "leak:libLLVM\n"
         "leak:dl-open.c\n"
         "leak:dl-deps.c\n"
         "leak:libglib\n"
         "leak:libSDL2\n"
         "leak:libcrypto\n"
         "leak:libpulse\n";
}

/// Keeps the driver loaded to the end, since its memory cannot be told from ours once it is gone.
int dlclose(void*) { return 0; }
}

#endif
