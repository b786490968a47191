// The ways through the game that the playtest knows. A route throws Stuck unless it ends as it
// should.
#pragma once

#include "playtest/Playthrough.h"

namespace Quorvale::Routes {

void Story(Playthrough& play, int character);
void Resume(Playthrough& play, int character);
void Caught(Playthrough& play, int character);
void Kit(Playthrough& play, int character);
// Ten minutes of random input, from some point of the story.
void Wander(Playthrough& play, int character);

}  // namespace Quorvale::Routes
