#include <gtest/gtest.h>

#include "support/Harness.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  Quorvale::Harness::onUnexpectedError = [](const std::string& error) {
    ADD_FAILURE() << "An error was logged: " << error;
  };
  return RUN_ALL_TESTS();
}
