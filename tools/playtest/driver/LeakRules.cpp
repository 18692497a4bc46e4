// Keeps the leak sanitizer to our own code. It is linked into every program that plays a session.
#ifdef __has_feature
#if __has_feature(address_sanitizer) && !defined(__SANITIZE_ADDRESS__)
#define __SANITIZE_ADDRESS__
#endif
#endif

#ifdef __SANITIZE_ADDRESS__
extern "C" {

// Fontconfig keeps offsets in place of pointers, which hides what it holds. Mesa does not free all of a display.
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libEGL_mesa\nleak:_dri.so\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// A driver that has been unloaded could no longer be told by its name.
int dlclose(void*) {
    return 0;
}
}
#endif
