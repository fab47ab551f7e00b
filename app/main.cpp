#include <cstdio>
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
  if (options.help) {
    std::fputs(AppOptions::Usage(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("sleepover %s\n", SLEEPOVER_VERSION);
    return 0;
  }
  return GameApp(options).Run();
}
