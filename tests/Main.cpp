#include <cstdlib>

#include <gtest/gtest.h>

#include "support/Harness.h"

int main(int argc, char** argv) {
  // The tests keep off the desktop's message bus: with none running, the window library's attempt
  // to reach one for text input leaves behind threads that the leak checker cannot read.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  testing::InitGoogleTest(&argc, argv);
  Quorvale::Harness::onUnexpectedError = [](const std::string& error) {
    ADD_FAILURE() << "An error was logged: " << error;
  };
  return RUN_ALL_TESTS();
}
