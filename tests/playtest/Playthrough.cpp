/*
 * Plays the story by reading the game's state and choosing the next step from it. PlayUntil
 * alternates a frame with DoNextThing, which handles whatever the current objective still lacks.
 * The pilot calls Watch on its frames, and Watch throws to break out of any wait when a chase
 * starts or the game is lost; PlayUntil then flees or presses on to a new start. The flags
 * watchful_ and fleeing_ decide when Watch may do so. As no plan is stored, play picks up from the
 * game's state after each interruption.
 */
#include "playtest/Playthrough.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "engine/video/VideoPlayer.h"
#include "game/enemies/DoctorStateManager.h"
#include "game/items/HideSpotInteractable.h"
#include "game/items/InteractCalling.h"
#include "game/items/InventoryManager.h"
#include "game/items/Torch.h"
#include "game/items/UniversalItemScript.h"
#include "game/level/Door.h"
#include "game/level/ElectricBox.h"
#include "game/level/ElevatorMan.h"
#include "game/level/FloorLiftStation.h"
#include "game/level/ItemPutAndUse.h"
#include "game/level/PinLock.h"
#include "game/level/ProjectorMan.h"
#include "game/level/WireConnectPuzzle.h"
#include "game/player/FlashLightScript.h"
#include "game/player/GameCanvas.h"
#include "game/player/HeroPlayerScript.h"
#include "game/scares/JustSeeThis.h"
#include "game/story/PlaySceneManager.h"
#include "game/ui/ToBeContinue.h"
#include "game/ui/UIManager.h"

namespace Quorvale {
namespace {

constexpr float kLongestGame = 3 * 3600;  // Seconds of game time.
// How far away the Doctor must be, in a straight line, before Flee leaves the hiding place.
constexpr float kSafeDistance = 14;

// The scares that come by themselves, and how far into its clip each is at its height.
struct Climax {
  const char* beat;
  const char* clipPlayer;
  float seconds;
};
constexpr std::array kClimaxes{Climax{"waking", "Player camera", 7.5F},
                               Climax{"wheelchair", "Chair scare", 1.2F},
                               Climax{"Pari at the door", "Pari at the door", 1.7F},
                               Climax{"the Doctor goes in", "Trap", 0.6F},
                               Climax{"doll in the vent", "Vent prank", 13.5F},
                               Climax{"doll leaps", "Vent prank", 15.5F}};

PlaySceneManager& Director() { return *PlaySceneManager::Instance; }
bool Carries(ItemType type) { return InventoryManager::Instance->HasItem(type); }

// The state is recognised by its address within the same Doctor. An absent or idle Doctor counts
// as no chase.
bool Chased() {
  const Ref<DoctorStateManager> doctor = DoctorStateManager::instance;
  return doctor && doctor->Running() && doctor->currentState == &doctor->chaseState;
}

// The length of the path on the navigation mesh, so the way round a wall counts, unlike in a plain
// distance.
float WalkingDistance(const Vec3& from, const Vec3& to) {
  return Service<Navigation>().Mesh()->FindPath(from, to).Length();
}

bool Ended() { return ToBeContinue::Instance->MainPanel->Active(); }

}  // namespace

// The callbacks capture this, so the object must stay at its address for as long as the pilot may
// call them.
Playthrough::Playthrough(Harness& game, std::string shotsFolder)
    : pilot(game), shotsFolder_(std::move(shotsFolder)) {
  pilot.onFrame = [this] { Watch(); };
  pilot.onBeat = [this](const std::string& name) { Beat(name); };
}

void Playthrough::Beat(const std::string& name) {
  // Each name counts once, so steps that are repeated after a failure can call Beat freely without
  // a second line or picture.
  if (!beats_.insert(name).second) return;
  fmt::print("{:6.0f} s  {}\n", Time::Now(Clock::Real), name);
  if (shotsFolder_.empty()) return;
  // The number is the size of the set after the insertion: if "first ward" is the third beat, its
  // file is 03-first-ward.png.
  std::string file = fmt::format("{:02}-{}.png", beats_.size(), name);
  std::ranges::replace(file, ' ', '-');
  pilot.game.Screenshot(shotsFolder_ + "/" + file);
}

void Playthrough::PhotographScares() {
  for (const auto& [beat, clipPlayer, seconds] : kClimaxes) {
    const SceneObject* scare = FindObject(clipPlayer);
    if (scare == nullptr || !scare->Get<ClipPlayer>()->IsPlaying()) continue;
    // Time adds up per beat, not per clip, so the two moments of the vent prank each reach their
    // own mark. It grows only in frames where the clip is playing.
    if ((scareSeconds_[beat] += Time::Delta()) >= seconds) Beat(beat);
  }
}

// The checks for errors and time come before the test of watchful_, so they hold even in steps
// that must not be interrupted. A lost game interrupts a flight too, but a chase does so only when
// he is in control and not already fleeing.
void Playthrough::Watch() {
  if (!shotsFolder_.empty()) PhotographScares();
  if (!pilot.game.Errors().empty()) pilot.Fail("an error was logged: " + pilot.game.Errors()[0]);
  if (Time::Now() > kLongestGame) pilot.Fail("the story never ends");
  if (Time::Now(Clock::Real) > deadline_) throw TimeUp();
  if (!watchful_) return;
  if (Director().IsGameFinish || (Chased() && !fleeing_ && Pilot::InControl())) {
    throw Interruption();
  }
}

void Playthrough::PlayUntil(const std::function<bool()>& done) {
  while (!done()) {
    try {
      // An exception may have left these flags in any state, so each turn starts by clearing them.
      // Going on after a failure must happen while watchful_ is false, or Watch would throw again
      // at once over the same lost game.
      watchful_ = fleeing_ = pilot.sprinting = false;
      if (Director().IsGameFinish && !Ended()) GoOnAfterFailure();
      watchful_ = true;
      // The frame comes first so that time moves on even when DoNextThing finds nothing to do, as
      // during the intro.
      pilot.Frame();
      DoNextThing();
    } catch (const Interruption&) {
      // After a lost game there is nobody to flee from; the next turn of the loop deals with it.
      if (!Director().IsGameFinish) Flee();
    }
  }
  watchful_ = false;
}

// The deadline runs on the real clock, unlike the limit on the whole story. Running out of time
// and getting stuck both count as a normal end here, and the deadline is lifted again so that
// later frames do not throw.
void Playthrough::PlayFor(float seconds) {
  deadline_ = Time::Now(Clock::Real) + seconds;
  try {
    PlayUntil(Ended);
  } catch (const TimeUp&) {
  } catch (const Stuck&) {
    // Somebody else has been at the controls, and may have left things any way at all.
  }
  deadline_ = kInfinity;
  watchful_ = pilot.sprinting = false;
}

void Playthrough::PlayToEnd() {
  PlayUntil(Ended);
  const SceneObject& lastButton = *ToBeContinue::Instance->BackToHomeBtn;
  pilot.WaitUntil([&] { return pilot.CanPress(lastButton); }, 120, "the end screen's buttons");
  pilot.Wait(2);
  Beat("end screen");
}

bool Playthrough::InLockedWard() {
  const Objective3& ward = Director().Objective3Man;
  return ward.pinLock->CanUseThis && ward.RoomDoor->isLocked;
}

// Carries out at most one objective's step and returns, leaving the loop to call again. The locked
// ward is tested before the later objectives because a respawn can put him back there while the
// objective's number stays higher.
void Playthrough::DoNextThing() {
  const PlaySceneManager& director = Director();
  if (const SceneObject& help = *UIManager::Instance->GameFinishUI.PcControlesPanel;
      help.Active()) {
    pilot.Wait(1);
    Beat("help");
    pilot.game.Tap(Key::F1);
  }
  if (director.CurrentObjective == 0) {
    if (director.CutScenePlayer->Elapsed() > 10) Beat("intro");
    return;
  }
  if (director.CurrentObjective == 1) return TreatWounds();
  LightTorch();
  if (InLockedWard()) return LeaveWard();
  if (!director.Objective4Man.isFinish && director.CurrentObjective == 4) return WatchHistory();
  if (!director.Objective5Man.isFinish && director.CurrentObjective == 5) return VisitIlvanesRoom();
  if (director.CurrentObjective != 6) return;
  // Objective 6 has two halves, and the elevator's power tells which one is due.
  director.Objective6Man.Elevator->HasElecticity ? RideDown() : MendLift();
}

// Leaves at once if the light is already on or he has no control, so it can be called on every
// turn without switching the light off.
void Playthrough::LightTorch() {
  if (!Pilot::InControl() || FlashLightScript::Instance->Light->Enabled()) return;
  if (pilot.game.Settings().touch) {
    pilot.Press(*GameCanvas::Instance->Button_Flashlight);
  } else {
    pilot.game.Tap(Key::F);
  }
  pilot.Wait(0.3F);
}

void Playthrough::TreatWounds() {
  const Objective1& objective = Director().Objective1Man;
  if (objective.isFinish) return;
  Beat("first ward");
  // The reference is empty once the torch is gone from the scene, as when this step starts again
  // after an interruption.
  if (objective.torchItem) pilot.Use(*objective.torchItem);
  pilot.Wait(1);
  LightTorch();
  Beat("torch");
  for (const Ref<UniversalItemScript>& item : objective.ItemsToGet) {
    // Items of a type already in the bag are skipped, so a second attempt collects only what is
    // missing.
    if (item && !Carries(item->ItemData().itemType)) pilot.Use(*item);
  }
  for (const ItemType remedy : {ItemType::MedKit, ItemType::BPMedicine}) {
    if (Carries(remedy)) pilot.UseFromBag(remedy);
  }
  pilot.WaitUntil([&] { return objective.isFinish; }, 10, "the wounds to be treated");
}

void Playthrough::LeaveWard() {
  const PlaySceneManager& director = Director();
  const PinLock& lock = *director.Objective3Man.pinLock;
  // Equal codes mean that nothing has changed and the code can be entered straight away. Different
  // ones send him round the ward's things first.
  if (lock.passKey != lock.Password) {
    // After a respawn the ward holds a clue to the new code, and medicine.
    bool sawClue = false;
    for (const Ref<SceneObject>& thing :
         director.RespawnsItems.at(director.totaLifes - 1).ItemsList) {
      if (!thing || !thing->Active()) continue;
      if (const auto* medicine = thing->Get<UniversalItemScript>()) {
        pilot.Use(*medicine);
        pilot.UseFromBag(medicine->ItemData().itemType);
      } else {
        // Stands 2 units in front of the clue and 1 below its height, then turns to it for the
        // picture.
        pilot.WalkTo(thing->Position() + thing->Forward() * 2.0F - kUp, 0.8F);
        pilot.Face(thing->Position());
        Beat("clue");
        sawClue = true;
      }
    }
    // The code itself is read from the lock, not from the clue. This check proves that a player
    // could have found it.
    if (!sawClue) pilot.Fail("nothing in the ward gives the new code away");
  }
  pilot.EnterCode(lock, lock.passKey);
  const Door& door = *director.Objective3Man.RoomDoor;
  pilot.WaitUntil([&] { return door.open; }, 5, "the ward's door to open");
  pilot.Face(door.Object().Position());
  Beat("ward opens");
}

// Each call takes one branch, in the order in which the projector needs things: access, the tape,
// the electric handle, then the projector itself. The next call sees the changed state and moves
// on.
void Playthrough::WatchHistory() {
  const Objective4& objective = Director().Objective4Man;
  const ProjectorMan& projector = *objective.projector;
  if (!projector.CanAccess) {
    pilot.WalkTo(projector.Object().Position() - kUp, 1.5F);
    Beat("projector room");
  } else if (!projector.HasVideoTape && !Carries(ItemType::VideoTape)) {
    pilot.Use(*objective.VideoTapeItem);
    Beat("store");
  } else if (projector.electricBox->CanAccessHandle) {
    pilot.Use(*projector.electricBox->interact);
  } else {
    pilot.Use(*projector.interact);
    // One use may not be enough to start the film. Only when access is withdrawn does he settle
    // down to watch; otherwise the next call tries again.
    if (projector.CanAccess) return;
    pilot.Wait(14);
    Beat("history film");
    pilot.WaitUntil([&] { return objective.isFinish; }, 90, "the film to end");
  }
}

// The note is used twice, once to take it up and once to put it away, and each use waits until the
// note accepts it. Only then is the knock awaited, which makes the locker available.
void Playthrough::VisitIlvanesRoom() {
  const Objective5& objective = Director().Objective5Man;
  const JustSeeThis& note = *objective.IlvaneNote;
  pilot.WalkTo(note.Object().Position() - kUp * 0.7F, 1.2F);
  pilot.WaitUntil([&] { return note.canAcess; }, 10, "the note to be readable");
  pilot.Use(*note.interact);
  pilot.WaitUntil([&] { return note.canAcess && note.isWatching; }, 5, "the note to be held");
  Beat("note");
  pilot.Use(*note.interact);
  pilot.WaitUntil([&] { return objective.LockerHideItem->isAvailable; }, 10, "the knock");
  pilot.Use(*objective.LockerHideItem);
  pilot.Wait(9);
  Beat("locker visit");
  const SceneObject& leave = *GameCanvas::Instance->Button_HideOut;
  // The button to leave the locker becoming active is the sign that the Doctor has gone.
  pilot.WaitUntil([&] { return leave.Active(); }, 40, "the Doctor to leave");
  pilot.Press(leave);
  pilot.WaitUntil([&] { return objective.isFinish; }, 5, "the way out of the locker");
}

// One repair for each call, each depending on the one before: trying the dead lift opens the motor
// room, then come the lever, the wires and the three switches.
void Playthrough::MendLift() {
  const Objective6& objective = Director().Objective6Man;
  const WireConnectPuzzle& puzzle = *objective.WirePuzzle;
  if (objective.MotorRoomDoor->isLocked) {
    pilot.Use(*objective.Elevator->AllLiftStations[0]->interact);
    Beat("dead lift");
    pilot.WaitUntil([&] { return !objective.MotorRoomDoor->isLocked; }, 15, "the motor room");
  } else if (!puzzle.SwitchCPutAndUse->isItPut) {
    // Remembered before the use, because putting the lever in changes the bag, and the beat has to
    // name the room he was in.
    const bool carried = Carries(ItemType::SwitchLever);
    carried ? pilot.Use(*puzzle.SwitchCPutAndUse->interact)
            : pilot.Use(*objective.SwitchHandleItem);
    Beat(carried ? "motor room" : "bath room");
  } else if (!puzzle.isOn) {
    pilot.ConnectWires(puzzle);
  } else {
    for (const Ref<ElectricBox>& lever : {puzzle.SwitchC, puzzle.SwitchA, puzzle.SwitchB}) {
      // Levers already on are left alone, so an interrupted round goes on where it stopped.
      if (!lever->isHandleOn) pilot.Use(*lever->interact);
    }
    pilot.WaitUntil([&] { return puzzle.isComplete; }, 5, "the motor to start");
    Beat("power");
  }
}

void Playthrough::RideDown() {
  const ElevatorMan& lift = *Director().Objective6Man.Elevator;
  pilot.Use(*lift.AllLiftStations[0]->interact);
  pilot.WaitUntil([&] { return !lift.Travelling(); }, 30, "the lift to come");
  pilot.Wait(2);
  Beat("lift");
  fleeing_ = true;  // Nowhere is safer than the cabin now.
  pilot.Use(*lift.interact);
  pilot.Face(lift.Object().ToWorld({0, 1.6F, 3}));
  pilot.WaitUntil([&] { return !lift.Travelling(); }, 30, "the lift to arrive");
  // From here the ending may finish the game without that counting as a failure to break out of.
  // Until this line a loss during the ride still interrupts.
  watchful_ = false;
  if (Director().IsGameFinish) return;
  for (const char* beat : {"basement", "the dead", "the figure"}) {
    pilot.Wait(5);
    Beat(beat);
  }
  pilot.WaitUntil(Ended, 30, "the end screen");
}

// To the hiding place with the best lead on the Doctor, and stays there until he has gone.
void Playthrough::Flee() {
  Beat("chase");
  const SceneObject& doctor = DoctorStateManager::instance->Object();
  // The lowest score wins, and a lead weighs four times as much as his own way. A spot 10 away for
  // him and 12 for the Doctor scores 10 - 4 * 2 = 2; one 15 and 25 away scores 15 - 4 * 10 = -25
  // and is chosen, though it is farther.
  const auto risk = [&](const Ref<HideSpotInteractable>& spot) {
    const Vec3 place = spot->Object().Position();
    const float mine = WalkingDistance(Pilot::Position(), place);
    const float lead = WalkingDistance(doctor.Position(), place) - mine;
    // Spots within 8 of the wire puzzle are taken to lie behind the motor room's door, and are out
    // of the question while it is locked.
    const bool locked =
        Director().Objective6Man.MotorRoomDoor->isLocked &&
        Distance(place, Director().Objective6Man.WirePuzzle->Object().Position()) < 8;
    return !spot->isAvailable || locked ? kInfinity : mine - 4 * lead;
  };
  const auto spots = pilot.game.world.Root().GetAllInChildren<HideSpotInteractable>();
  try {
    fleeing_ = pilot.sprinting = true;
    pilot.Use(*std::ranges::min(spots, {}, risk));
    // Sprinting ends once he is inside, but fleeing_ stays set, so the chase that drove him here
    // cannot interrupt the wait.
    pilot.sprinting = false;
    pilot.Wait(3);
    Beat("hiding");
    pilot.WaitUntil([&] { return Distance(doctor.Position(), Pilot::Position()) > kSafeDistance; },
                    600, "the Doctor to go away");
    pilot.Press(*GameCanvas::Instance->Button_HideOut);
    pilot.Wait(0.5F);
  } catch (const Interruption&) {
    // Caught on the way.
  }
}

void Playthrough::GetCaught() {
  const SceneObject& doctor = DoctorStateManager::instance->Object();
  // Both flags are needed: fleeing_ keeps the chase from interrupting, so that being caught is
  // what ends the loop. The Doctor's position is read anew on each round because he moves.
  watchful_ = fleeing_ = true;
  try {
    while (true) {
      pilot.WalkTo(doctor.Position(), 1.5F);
      pilot.Face(doctor.Position() + kUp * 1.7F);
      pilot.Wait(1);
    }
  } catch (const Interruption&) {
    watchful_ = false;
    Beat("caught");
  }
}

void Playthrough::GoOnAfterFailure() {
  const GameFinishUIDS& panel = UIManager::Instance->GameFinishUI;
  // With no lives left the panel offers a retry in place of a respawn, and a film runs first,
  // hence the longer wait.
  const bool lastLife = Director().totaLifes <= 0;
  const SceneObject& button = (lastLife ? panel.RetryBtn : panel.ResapwnBtn)->Object();
  pilot.Wait(lastLife ? 8 : 4);
  Beat(lastLife ? "game-over film" : "failure panel");
  pilot.WaitUntil([&] { return pilot.CanPress(button); }, 60, "the failure panel");
  // Keeps hold of the manager that failed. A new start may clear its flag or replace it with the
  // scene, which empties this reference; either one ends the wait.
  const Ref<PlaySceneManager> failed = PlaySceneManager::Instance;
  pilot.Press(button);
  pilot.WaitUntil([&] { return !failed || !failed->IsGameFinish; }, 20, "a new start");
  pilot.Wait(0.5F);
}

}  // namespace Quorvale
