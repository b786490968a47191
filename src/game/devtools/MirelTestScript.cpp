/*
 * Registers three components and offers the log-writing methods of one of them as named
 * operations, so that they can be called by name, with or without arguments.
 */
#include "game/devtools/MirelTestScript.h"

#include "engine/base/Log.h"
#include "engine/scene/Description.h"

namespace Quorvale {

QUORVALE_COMPONENT(MirelTestScript);
QUORVALE_COMPONENT(MethodInvoker);
QUORVALE_COMPONENT(PerformanceMonitor);

void MirelTestScript::Describe(Description<MirelTestScript>& type) {
  // The first two names must stay spelled as in kForTestPurpose, which marks operations by name
  // and leaves NormalMethod out.
  type.Operation("TestMethod", &MirelTestScript::TestMethod);
  type.Operation("AddNumbers", &MirelTestScript::AddNumbers);
  type.Operation("NormalMethod", &MirelTestScript::NormalMethod);
}

void MirelTestScript::TestMethod() const { Log::Info("TestMethod Invoked!"); }

void MirelTestScript::AddNumbers(int a, int b) const { Log::Info("Sum: {}", a + b); }

void MirelTestScript::NormalMethod() const {
  Log::Info("This method is only visible if 'Consider Only [ForTestPurpose]' is disabled.");
}

}  // namespace Quorvale
