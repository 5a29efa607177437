#ifdef __SANITIZE_ADDRESS__

// The graphics driver keeps a few tables for the life of the process. If it were unloaded before the leak check,
// nothing would point at them any more and they would be reported as ours.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
