/*
 * Loads content into a World, steps it in frames of 1/60 s, captures it with the game's renderer
 * and pastes the captures into one sheet. PlanSheet must fix the tile size before the first Shoot,
 * which appends to tiles_ in the order that Sheet later lays out. Objects and poses are shot
 * through a camera and torch that AddCamera puts into the loaded world, whereas a scene without
 * poses uses its own camera. options_ is working state too: ShowLevel appends subjects to it and
 * PlanSheet fills in its width and columns.
 */
#include "view/Viewer.h"

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/base/Data.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LevelRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/PostVolume.h"
#include "engine/render/Renderer.h"

namespace Quorvale {
namespace {

constexpr float kFrameTime = 1.0F / 60;
constexpr float kEyeHeight = 1.62F;
constexpr float kModelFieldOfView = 30;
constexpr int kSheetWidth = 1600;
constexpr int kGap = 2;

}  // namespace

Viewer::Viewer(ViewOptions options) : options_(std::move(options)) {
  Service<Renderer>().SetQuality(options_.quality);
  Service<Renderer>().drawsGizmos = options_.gizmos;
}

void Viewer::ShowModels() {
  for (const std::string& name : options_.subjects)
    ShowObject(name, "ModelRenderer: {model: " + name + "}");
}

void Viewer::ShowPrefabs() {
  for (const std::string& name : options_.subjects) ShowObject(name, "prefab: " + name);
}

void Viewer::ShowLevel() {
  const std::string name = options_.subjects.front();
  world_.LoadSceneNow(name,
                      Data::Parse("[{name: Level, LevelRenderer: {level: " + name + "}}]", name));
  // A lone subject is the level's name, so every cell's name is added as a pose for ShowPoses.
  if (options_.subjects.size() == 1) {
    for (const LevelCell& cell : LevelRenderer::AllEnabled().back()->Geometry().cells) {
      options_.subjects.push_back(cell.name);
    }
  }
  ShowPoses();
}

void Viewer::ShowScene() {
  world_.LoadSceneNow(options_.subjects.front());
  if (options_.subjects.size() > 1) return ShowPoses();
  PlanSheet(options_.times.size(), 16.0F / 9);
  for (const float time : options_.times) {
    RunUntil(time);
    // AddCamera hasn't run on this path, so camera_ and torch_ are unset; false keeps Shoot from
    // touching them.
    Shoot(fmt::format("{} s", time), false);
  }
}

Bitmap Viewer::Sheet() const {
  const int count = static_cast<int>(tiles_.size());
  const int columns = std::min(options_.columns, count);
  const IVec2 step = tileSize_ + kGap;
  // Each step includes a gap, and the one after the last tile is taken off again. Rows round up: 7
  // tiles in 3 columns need (7 + 2) / 3 = 3 rows.
  Bitmap sheet(step.x * columns - kGap, step.y * ((count + columns - 1) / columns) - kGap,
               {0, 0, 0, 255});
  for (int i = 0; i < count; ++i)
    sheet.Paste(tiles_[i], i % columns * step.x, i / columns * step.y);
  return sheet;
}

void Viewer::ShowObject(const std::string& name, const std::string& yaml) {
  PlanSheet(options_.subjects.size() * options_.turns.size() * options_.times.size(), 1);
  // Run through once to frame all that the subject does, then again to shoot it from there.
  Bounds bounds;
  // Both passes load afresh, so the second repeats the motion from its start. The bounds span all
  // the times, which gives every picture of a subject the same framing.
  for (const bool shooting : {false, true}) {
    // Without further YAML the entry ends in a bare comma, which YAML allows in a flow mapping.
    world_.LoadSceneNow(
        name, Data::Parse(fmt::format("[{{name: Subject, {}, {}}}]", yaml, options_.with), name));
    // Must go back to 0 with each load, or RunUntil would take the new world to be as old as the
    // last one.
    time_ = 0;
    HoldFigures();
    if (shooting) {
      AddCamera();
      // Replaces the angle that AddCamera divided by zoom. Frame applies zoom to the distance
      // instead, so it counts once.
      camera_->fieldOfView = kModelFieldOfView;
    }
    for (const float time : options_.times) {
      RunUntil(time);
      if (!shooting) {
        for (const ModelRenderer* renderer : ModelRenderer::AllEnabled())
          bounds.Add(renderer->WorldBounds());
        continue;
      }
      if (bounds.Empty()) throw ContentError(name + " shows no model");
      for (const float turn : options_.turns) {
        Frame(bounds, turn);
        Shoot(name);
      }
    }
  }
}

void Viewer::ShowPoses() {
  // The first subject is the level or scene, not a pose.
  PlanSheet((options_.subjects.size() - 1) * options_.times.size(), 16.0F / 9);
  AddCamera();
  for (const float time : options_.times) {
    RunUntil(time);
    // Set after the steps up to this time and before its shots, once for each time.
    if (options_.lightning) {
      LevelRenderer& level = *LevelRenderer::AllEnabled().at(0);
      level.Baked().SetBrightness(level.Geometry().FindCircuit(kLightningCircuit), 1);
    }
    for (std::size_t i = 1; i < options_.subjects.size(); ++i) {
      Pose(options_.subjects[i]);
      Shoot(options_.subjects[i]);
    }
  }
}

void Viewer::HoldFigures() {
  if (options_.state.empty() && options_.numbers.empty()) return;
  for (const Ref<Animator>& animator : world_.Root().GetAllInChildren<Animator>()) {
    for (const std::string& number : options_.numbers) {
      // Splits at the first equals sign: "locomotion=1.2" sets locomotion to 1.2.
      const std::size_t equals = number.find('=');
      if (equals == std::string::npos) throw ContentError("'" + number + "' is not name=value");
      animator->SetFloat(number.substr(0, equals),
                         Data::Parse(number.substr(equals + 1), number).As<float>());
    }
    if (options_.state.empty()) continue;
    // Transitions are switched off so that the animator stays in the state played next.
    animator->followsTransitions = false;
    animator->Play(options_.state);
  }
}

void Viewer::AddCamera() {
  SceneObject& object = CreateObject("Viewer's camera");
  camera_ = &object.Add<Camera>();
  camera_->depth = -100;
  camera_->fieldOfView /= options_.zoom;
  object.Add<PostVolume>().profile = LoadAsset<PostProfile>(options_.profile);
  torch_ = &object.CreateChild("Viewer's torch");
  // As a child of the camera's object the torch follows wherever Pose puts the eye. Frame places
  // it anew in world space.
  torch_->SetLocalPosition({0.2F, -0.2F, 0.1F});
  torch_->SetLocalRotation(Euler(-1, -2, 0));
  auto& light = torch_->Add<Light>();
  light.type = Light::Kind::Spot;
  light.shadows = true;
  light.intensity = 3;
  light.range = 18;
}

void Viewer::Frame(const Bounds& bounds, float turn) {
  const Vec3 size = bounds.Size();
  // An aim of 0.5 is the centre; for a subject 2 high, an aim of 1 raises the target by 1, to its
  // top.
  const Vec3 target = bounds.Center() + kUp * size.y * (options_.aim - 0.5F);
  // Half the diagonal over the tangent of half the angle: a diagonal of 2 gives 1 / tan 15° =
  // 3.73, and a zoom of 2 halves that.
  const float away =
      glm::length(size) * 0.5F / std::tan(glm::radians(kModelFieldOfView / 2)) / options_.zoom;
  const Quat rotation = Euler(options_.pitch, 180 + turn, 0);
  camera_->Object().SetPose(target - rotation * kForward * away, rotation);
  camera_->nearClip = away / 20;
  // Follows SetPose, since moving the parent camera afterwards would drag the torch along. It
  // stays at least 2 from the target, however small the model.
  torch_->SetPosition(target - rotation * Vec3(-0.2F, 0.2F, std::max(away * 0.7F, 2.0F)));
  torch_->LookAt(target);
}

// "x,y,z,yaw[,pitch]" of the eye; or an object or a cell, with "@yaw[,pitch[,back]]" if wanted.
void Viewer::Pose(const std::string& pose) {
  const auto numbers = [&](const std::string& text) {
    auto list = Data::Parse("[" + text + "]", pose).As<std::vector<float>>();
    // Pads what was left out with zeros, so "1,2,3,90" has pitch 0 and an empty text changes
    // nothing.
    list.resize(5, 0);
    return list;
  };
  SceneObject& eye = camera_->Object();
  // A name made up only of these characters is read as coordinates, so a cell called "12" can't be
  // reached by name.
  if (pose.find_first_not_of("0123456789.,- ") == std::string::npos) {
    const std::vector<float> n = numbers(pose);
    return eye.SetPose({n[0], n[1], n[2]}, Euler(n[4], n[3], 0));
  }
  const std::size_t at = pose.find('@');
  const std::string name = pose.substr(0, at);
  // Cells win over objects of the same name.
  if (!PoseInCell(name)) {
    const SceneObject& mark = FindNearest(world_.Root(), name, "Mark");
    eye.SetPose(mark.Position() + kUp * kEyeHeight, mark.Rotation());
  }
  const std::vector<float> n = numbers(at == std::string::npos ? "" : pose.substr(at + 1));
  // Yaw adds to the way the place faces, but pitch replaces it, with 5 degrees down as the base:
  // "@90,10" turns by 90 and looks down 15. The turn comes before the step back, which follows the
  // new heading, flattened to keep the eye's height.
  eye.SetRotation(Euler(n[1] + 5, EulerAngles(eye.Rotation()).y + n[0], 0));
  eye.SetPosition(eye.Position() - Normalized(Flattened(eye.Forward())) * n[2]);
}

// Just inside whichever of its doorways has the longest view of the cell.
bool Viewer::PoseInCell(const std::string& name) {
  if (LevelRenderer::AllEnabled().empty()) return false;
  const LevelData& level = LevelRenderer::AllEnabled().back()->Geometry();
  const auto cell = std::ranges::find(level.cells, name, &LevelCell::name);
  if (cell == level.cells.end()) return false;
  const Vec3 center = Flattened(cell->bounds.Center());
  Vec3 from = center;
  for (const LevelPortal& portal : level.portals) {
    const Vec3 doorway = Flattened(portal.Box().Center());
    if (std::ranges::count(portal.cells, cell - level.cells.begin()) == 0) continue;
    // Starting from the centre, this keeps the doorway farthest from it among those that touch the
    // cell.
    if (Distance(doorway, center) > Distance(from, center)) from = doorway;
  }
  // A cell without a doorway leaves the eye at the centre, where normalizing a zero vector would
  // give no direction.
  const Vec3 inward = from == center ? kForward : Normalized(center - from);
  camera_->Object().SetPose(from + inward * 0.6F + kUp * (cell->bounds.min.y + kEyeHeight),
                            LookRotation(inward));
  return true;
}

void Viewer::RunUntil(float time) {
  // Carries on from the last time reached and may overshoot by part of a frame: 0.04 s takes three
  // steps and ends at 0.05.
  for (; time_ < time; time_ += kFrameTime) world_.Step(kFrameTime);
}

void Viewer::Shoot(const std::string& label, bool throughOwnCamera) {
  auto& renderer = Service<Renderer>();
  for (const bool lit : {false, true}) {
    // "on" skips the unlit turn and "off" the lit one; "both" skips neither and gives two tiles,
    // unlit first.
    if (options_.torch == (lit ? "off" : "on")) continue;
    if (throughOwnCamera) {
      torch_->SetActive(lit);
      camera_->studioLight = lit ? 0.08F : 1;
      if (LevelRenderer::AllEnabled().empty())
        camera_->clearColor = Color(Vec3(lit ? 0.04F : 0.2F), 1);
    }
    tiles_.push_back(throughOwnCamera ? renderer.Capture(*camera_, tileSize_.x, tileSize_.y)
                                      : renderer.Capture(tileSize_.x, tileSize_.y));
    // The number is the tile's place in the sheet, counted from 1.
    fmt::print("{:3} {}: {} draws, {} triangles\n", tiles_.size(), label,
               renderer.Stats().drawCalls, renderer.Stats().triangles);
  }
}

void Viewer::PlanSheet(std::size_t views, float aspect) {
  const auto tiles = static_cast<float>(views * (options_.torch == "both" ? 2 : 1));
  // Six square tiles give sqrt(9.6) = 3.1, so 4 columns, each 1600 / 4 = 400 wide. The choice is
  // stored, so later subjects of the same run keep the same tile size.
  if (options_.columns == 0)
    options_.columns = static_cast<int>(std::ceil(std::sqrt(tiles * 1.6F / aspect)));
  if (options_.width == 0) {
    // Caps a tile's height at 720: a single 16:9 view becomes 1280 by 720 rather than 1600 wide.
    options_.width = std::min(kSheetWidth / options_.columns, static_cast<int>(720 * aspect));
  }
  tileSize_ = {options_.width, static_cast<int>(static_cast<float>(options_.width) / aspect)};
  Service<Input>().FeedScreenSize(tileSize_);
}

}  // namespace Quorvale
