#include <gtest/gtest.h>

#include "platform/core/Log.h"

int main(int argc, char** argv) {
  // Tests read the log from memory; echoing every line would drown their output.
  platform::Log::SetEcho(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
