#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <string>

#include "AppOptions.h"
#include "GameApp.h"

int main(int argc, char** argv) {
  AppOptions options;
  std::string error;
  if (!AppOptions::Parse(argc, argv, options, error)) {
    std::fprintf(stderr, "sleepover: %s\n%s", error.c_str(), AppOptions::Usage());
    return 2;
  }
#ifdef __GLIBC__
  if (!options.headless) {
    // In a window, decoded pictures are large and short-lived: given back to the system
    // when freed (a fixed threshold; glibc's sliding one soon keeps them in the heap,
    // where freed pictures between live ones stay resident), and two heaps for all the
    // threads. Headless runs (scripts, tests) keep glibc's reuse: their screenshot
    // buffers would otherwise be fresh pages every time.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_ARENA_MAX, 2);
  }
#endif
  if (options.help) {
    std::fputs(AppOptions::Help().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("sleepover %s\n", SLEEPOVER_VERSION);
    return 0;
  }
  return GameApp(options).Run();
}
