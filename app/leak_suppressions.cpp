// Built into the game only under the sanitizers. LeakSanitizer takes its defaults from here, so
// every run of the sanitizer build lets pass the leaks the suppression file names, and no others,
// without a setting of its own.
extern "C" const char* __lsan_default_options() { return "suppressions=" NAILSALON_LEAK_SUPPRESSIONS; }
