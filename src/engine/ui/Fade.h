// Fading, showing and hiding of canvas groups. A group follows its latest order: a fade that is
// overtaken ends where it is, without its callback.
#pragma once

#include "engine/scene/Ease.h"
#include "engine/ui/CanvasGroup.h"

namespace Quorvale {

// Eases from the alpha that the group has when the routine starts.
Motion Fade(Ref<CanvasGroup> group, float alpha, float seconds, Clock clock,
            std::function<void()> done = {});

// Fades to 0, deactivates the group's object, and then calls `done`.
Motion FadeAway(Ref<CanvasGroup> group, float seconds, Clock clock,
                std::function<void()> done = {});

// Sets a group's interactable flag, alpha and activity at once.
void SetShown(CanvasGroup& group, bool shown);

// The same with a fade in real time, run by `runner`. Only the flag changes at once, and a group
// whose object is already as asked jumps to its alpha.
void SetShown(CanvasGroup& group, bool shown, float seconds, Component& runner);

}  // namespace Quorvale
