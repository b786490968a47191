// A paragraph that is typed out over its narration, after which a new game begins.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace Quorvale {

class Backstory {
 public:
  void Tell(Component& teller, Ref<Text> label, std::string text, std::string_view narration,
            float secondsPerLetter);
  // Silences the narration and begins the game at once.
  void Skip();
  // Shows the whole paragraph under the loading overlay.
  void BeginGame();

 private:
  Routine Type(float secondsPerLetter);

  Ref<Text> label_;
  std::optional<ParagraphFit> fit_;  // As the label was first laid out.
  std::string text_;
  RoutineHandle typing_;
};

}  // namespace Quorvale
