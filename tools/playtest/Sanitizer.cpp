#ifdef __SANITIZE_ADDRESS__

// The graphics driver keeps a few tables for the life of the process. If it were unloaded before the leak check,
// nothing would point at them any more and they would be reported as ours.
extern "C" int dlclose(void*) {
    return 0;
}

// The address sanitizer of our compiler tells an old C library's thread-local blocks from today's by where they lie: a
// block that malloc places 16 bytes past a page boundary is taken for an old one, and the allocator's own header before
// it is read as the block's bounds. The leak check then scans that made-up range and crashes at the exit. Where the
// graphics driver's block for the main thread lands follows from all that was allocated before it, so a change anywhere
// can bring the crash or take it away. Without the guess the blocks are found as any other memory is, through the
// thread's table of them.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
