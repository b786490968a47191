// An on-screen log that lasts the whole run, and can be shared.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Quorvale {

class Text;

class ConsoleX : public Component {
 public:
  static inline Ref<ConsoleX> D;
  static void Describe(Description<ConsoleX>& type);

  void Log(std::string_view msg);
  // Ignored until the game has come back from the last one.
  void Share();

  void Awake() override;

  Ref<Text> ConsoleText;

 private:
  Routine ShareAndWait();

  RoutineHandle sharing_;
};

}  // namespace Quorvale
