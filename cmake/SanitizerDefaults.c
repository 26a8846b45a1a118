/* The address sanitizer's defaults for every program of a sanitized build.
 *
 * intercept_tls_get_addr=0: the runtime of this compiler takes a block of a
 * library's thread-local storage whose address falls 16 bytes past a page
 * boundary for one with an old C library's header, and reads the two words
 * before it as the block's place and length. Our blocks have no such header:
 * the leak check at exit then scans a made-up range and its stop-the-world
 * thread dies, now and then, with no leak found. Without the interception
 * the blocks are ordinary heap blocks, reached from the thread's own storage
 * like any other, so the leak check still sees what they hold. Settings given
 * in ASAN_OPTIONS still win. */
const char* __asan_default_options(void);
const char* __asan_default_options(void) { return "intercept_tls_get_addr=0"; }
