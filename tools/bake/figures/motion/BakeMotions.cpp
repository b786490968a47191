/*
 * Samples each motion recipe into poses at evenly spaced phases. Performance resolves what the
 * recipe inherits, then Record sets phase_ and calls Strike for each frame; channels, tremor and
 * gait all follow that phase. Strike poses the hips and joints first and the limbs after, because
 * hands and feet are then brought to their targets from where the body already is.
 */
#include "bake/figures/motion/BakeMotions.h"

#include <array>
#include <map>
#include <optional>
#include <set>

#include "bake/figures/motion/Gait.h"
#include "bake/figures/motion/Poser.h"
#include "engine/animation/Curve.h"

namespace Quorvale::Bake {
namespace {

constexpr float kFramesPerSecond = 40;

struct Side {
  Vec3 Outward(const Vec3& vector) const { return {vector.x * sign, vector.y, vector.z}; }

  std::string name;
  float sign;
  float lag;  // Of its foot behind the right one, in cycles.
};

Data Inherited(const Data& recipes, const Data& recipe) {
  if (!recipe.Has("from")) return recipe;
  Data whole = Inherited(recipes, recipes[recipe["from"].Text()]);
  whole.Merge(recipe);
  return whole;
}

class Performance {
 public:
  Performance(const std::vector<Joint>& joints, const Data& recipes, const Data& recipe)
      : joints_(joints),
        recipe_(Inherited(recipes, recipe)),
        length_(recipe_["length"].As<float>()) {
    recipe.AllowOnly({"from", "length", "loop", "gait", "tremor", "pose"});
    if (recipe_.Has("gait")) gait_.emplace(recipe_["gait"], length_);
    // A channel replaces the one it inherits whole, where a merge would mix their keys.
    for (const Data* source = &recipe; source != nullptr;
         source = source->Has("from") ? &recipes[(*source)["from"].Text()] : nullptr) {
      // The entry's own channels go in first and its ancestors' after. try_emplace leaves what is
      // already there, so the nearest one wins.
      for (const Data& channel : source->Optional("pose").Entries())
        channels_.try_emplace(channel.Key(), channel);
    }
  }

  FigureMotion Record(const std::string& name) {
    FigureMotion motion{name, length_, recipe_.Get("loop", false), {}};
    // Rounds up so that frames are never further apart than at 40 a second: a length of 1.03 gives
    // 42 steps and 43 frames, with both phase 0 and phase 1 among them.
    const int steps = static_cast<int>(std::ceil(length_ * kFramesPerSecond));
    for (int frame = 0; frame <= steps; ++frame) {
      phase_ = static_cast<float>(frame) / static_cast<float>(steps);
      motion.frames.push_back(Strike());
    }
    // Has to follow the frames, because known_ fills up only as Strike asks for channels.
    for (const auto& [channel, curve] : channels_) {
      if (!known_.contains(channel))
        recipe_["pose"][channel].Fail("'" + channel + "' moves nothing");
    }
    return motion;
  }

 private:
  std::optional<Vec3> Channel(const std::string& name) {
    const auto found = channels_.find(name);
    if (found == channels_.end()) return std::nullopt;
    known_.insert(name);
    return Vec3(found->second.At(phase_ * length_));
  }

  // Both names are looked up even where the side has its own, so that a shared channel overridden
  // on both sides still counts as known.
  std::optional<Vec3> Channel(const Side& side, const std::string& name) {
    const std::optional<Vec3> shared = Channel(name);
    const std::optional<Vec3> own = Channel(side.name + "." + name);
    return own ? own : shared;
  }

  // Squared-off waves that fit the motion a whole number of times: jerks, with stillness between.
  Vec3 Tremor(const std::string& joint) const {
    const Vec2 tremor = recipe_.Optional("tremor").Get(joint, Vec2());
    const auto wave = [&](float pace, float start) {
      // A whole number of waves ends where it began: 2 jerks a second over 1.1 seconds make 2.2,
      // so 3 waves at a pace of 1.
      return std::sin(2 * kPi * std::ceil(tremor.y * length_ * pace) * phase_ + start);
    };
    Vec3 turn;
    for (int axis = 0; axis < 3; ++axis) {
      const auto seed = static_cast<float>(2 * axis) + static_cast<float>(joint.size());
      turn[axis] = std::tanh(4 * wave(0.3F + 0.15F * static_cast<float>(axis), seed) +
                             3 * wave(1, 3 * seed));
    }
    return turn * tremor.x;
  }

  Pose Strike() {
    Poser poser(joints_);
    poser.MoveHips(Channel("move").value_or(Vec3()));
    if (gait_) {
      const Vec3 turn = gait_->HipsTurn(phase_);
      poser.MoveHips(gait_->HipsOffset(phase_));
      poser.Turn("Hips", Euler(turn));
      // Chest and neck turn against the hips to keep the head steady. A yaw of 10 degrees at the
      // hips meets -18 at the chest and 7 at the neck, which leaves about -1.
      poser.Turn("Chest", Euler(turn * Vec3(0, -1.8F, -1.3F)));
      poser.Turn("Neck", Euler(turn * Vec3(0, 0.7F, 0.2F)));
    }
    for (const Joint& joint : joints_)
      poser.Turn(joint.name, Euler(Channel(joint.name).value_or(Vec3()) + Tremor(joint.name)));

    const float lunge = Channel("travel").value_or(Vec3()).x;
    if (poser.Has("RightHand")) {
      for (const Side& side : {Side{"Right", 1, 0}, Side{"Left", -1, 0.5F}}) {
        PlaceLeg(poser, side, lunge);
        PlaceArm(poser, side);
        ShapeHand(poser, side);
      }
    }
    Pose pose = poser.Result();
    pose.travel = lunge + (gait_ ? gait_->stride * phase_ : 0);
    return pose;
  }

  void PlaceLeg(Poser& poser, const Side& side, float lunge) {
    const std::string foot = side.name + "Foot";
    const Vec3 ankle = poser.RestPosition(foot);
    const Vec3 toBall = poser.RestPosition(side.name + "Toes") - ankle;
    const Gait::Footfall footfall =
        gait_ ? gait_->Foot(phase_ + side.lag, toBall) : Gait::Footfall();
    // The lunge also goes into pose.travel, which carries the whole figure forward, so the feet
    // are set back by as much to stay where they stood.
    const Vec3 step =
        side.Outward(Channel(side, "step").value_or(Vec3())) + footfall.offset - kForward * lunge;
    // Mirroring a turn keeps its x and flips its y and z, so the default of 6 degrees points both
    // feet outward.
    const Vec3 turn = Channel(side, "foot").value_or(Vec3(0, 6, 0)) * Vec3(1, side.sign, side.sign);
    poser.Reach(foot, ankle + step, kForward,
                side.Outward(Channel(side, "knee").value_or(Vec3(0.15F, 0.2F, 1))));
    poser.Aim(foot, Euler(turn + kRight * footfall.pitch));
    // Bends the toes back by as much as the heel has risen, so that they stay flat on the ground.
    poser.Turn(side.name + "Toes", Euler(-footfall.toeBend, 0, 0));
  }

  void PlaceArm(Poser& poser, const Side& side) {
    const std::string hand = side.name + "Hand";
    const std::string arm = side.name + "Arm";
    Vec3 reach = Channel(side, "reach").value_or(Vec3(0.15F, -0.96F, 0.08F));
    if (gait_) reach += gait_->ArmSwing(phase_ + side.lag);
    // A raised arm lifts its shoulder: a reach.y of 0.25 is half way and gives 16 degrees. The
    // shoulder is turned before the arm's position is read below, since that turn moves it.
    const float shrug = 32 * InverseLerp(-0.3F, 0.8F, reach.y);
    poser.Turn(side.name + "Shoulder", Euler(0, 0, shrug * side.sign));
    Vec3 wrist = poser.Position(arm) +
                 side.Outward(reach) * Distance(poser.RestPosition(arm), poser.RestPosition(hand));
    if (const std::optional<Vec3> place = Channel(side, "place")) {
      // A placed hand takes the phase of the opposite foot, half a cycle from its own side's.
      wrist = side.Outward(*place) +
              (gait_ ? gait_->Foot(phase_ + side.lag + 0.5F, Vec3()).offset : Vec3());
    }
    poser.Reach(hand, wrist, -kForward,
                side.Outward(Channel(side, "elbow").value_or(Vec3(0.4F, -0.4F, -1))));
  }

  void ShapeHand(Poser& poser, const Side& side) {
    const std::string hand = side.name + "Hand";
    const Vec3 along =
        Normalized(poser.RestPosition(hand) - poser.RestPosition(side.name + "Forearm"));
    const Vec3 bendAxis = -kForward * side.sign;
    const Vec3 wrist = Channel(side, "wrist").value_or(Vec3(8, 0, 20));
    // The forearm takes half the twist and the hand adds the rest, so 20 degrees are spread as 10
    // and 10 and not wrung out at the wrist.
    const Quat halfTwist = AngleAxis(wrist.z * side.sign / 2, along);
    poser.Turn(side.name + "Forearm", halfTwist);
    poser.Turn(hand, halfTwist * AngleAxis(wrist.x, bendAxis) *
                         AngleAxis(wrist.y, glm::cross(along, kForward)));

    constexpr std::array kFingers{"Index", "Middle", "Ring", "Little"};
    constexpr std::array kFistDegrees{65.0F, 90.0F, 65.0F};
    const float curl = Channel(side, "curl").value_or(Vec3(0.25F)).x;
    for (std::size_t joint = 0; joint < kFistDegrees.size(); ++joint) {
      const std::string number = std::to_string(joint + 1);
      poser.Turn(side.name + "Thumb" + number,
                 AngleAxis(28 * curl, Normalized(along * side.sign + bendAxis * 0.6F)));
      for (std::size_t finger = 0; finger < kFingers.size(); ++finger) {
        // A loose hand curls more towards its little finger.
        const float own = curl * (1 + (1 - curl) * 0.3F * (static_cast<float>(finger) - 1.5F));
        // At a curl of 0.25 the index finger gets about 0.17 of the fist's angles and the little
        // finger 0.33. At 1 the spread is gone and all four close fully.
        poser.Turn(side.name + kFingers[finger] + number,
                   AngleAxis(kFistDegrees[joint] * own, bendAxis));
      }
    }
  }

  const std::vector<Joint>& joints_;
  Data recipe_;
  float length_;
  std::optional<Gait> gait_;
  std::map<std::string, Curve> channels_;
  std::set<std::string> known_;
  float phase_ = 0;
};

}  // namespace

MotionSet BakeMotions(const ModelData& model, const Data& recipes) {
  MotionSet set{model.joints, {}};
  for (const Data& recipe : recipes.Entries()) {
    // Looks at the entry's own keys, so one that merely inherits a length is not recorded.
    if (recipe.Has("length"))
      set.motions.push_back(Performance(model.joints, recipes, recipe).Record(recipe.Key()));
  }
  return set;
}

}  // namespace Quorvale::Bake
