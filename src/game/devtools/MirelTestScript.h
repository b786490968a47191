// Methods to try a method-invoking tool on, and the hosts of two tools that the game does not have.
#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace Quorvale {

// Marks the operation of that name as meant for the tool.
struct ForTestPurposeAttribute {
  std::string_view method;
};

class MirelTestScript : public Component {
 public:
  static constexpr std::array<ForTestPurposeAttribute, 2> kForTestPurpose{
      {{"TestMethod"}, {"AddNumbers"}}};

  static void Describe(Description<MirelTestScript>& type);

  void TestMethod() const;
  void AddNumbers(int a, int b) const;
  void NormalMethod() const;
};

class MethodInvoker : public Component {};

class PerformanceMonitor : public Component {};

}  // namespace Quorvale
