// Short notices: a toast on Android, a line in the log anywhere else.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quorvale {

class CanvasGroup;
class Text;

class Tost : public Component {
 public:
  static inline Ref<Tost> Ins;
  static inline bool isAndroid = false;
  static void Describe(Description<Tost>& type);

  static void show(const std::string& message);
  // A toast that answers a press. Where there are no toasts it is put on the screen as well, or the
  // button would seem dead.
  static void Answer(const std::string& message);

  void Awake() override;

  Ref<CanvasGroup> caption;

 private:
  Routine ShowCaption(std::string message);

  RoutineHandle showing_;
};

}  // namespace Quorvale
