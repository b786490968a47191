// The way from the home scene into the play scene.
#pragma once

namespace Quorvale::PlayStart {

// How often play has been started on this device.
int Count();

// Both do nothing while a load is under way, so a double tap starts one game.
void Continue();
void NewGame();

}  // namespace Quorvale::PlayStart
