// Photographs content with the game's own renderer, for contact sheets.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Bitmap.h"
#include "engine/scene/World.h"

namespace Quorvale {

class Camera;

struct ViewOptions {
  std::vector<std::string> subjects;
  std::vector<float> turns{25, 150};  // Of a model; 0 shows its front.
  std::vector<float> times{0.1F};     // Seconds since the load.
  std::string with;                   // Further YAML entries for the subject's object.
  std::string state;                  // Of every figure's animator, held whatever it is told.
  std::vector<std::string> numbers;   // Animator parameters, "name=value".
  std::string torch = "off";          // on, off or both
  std::string profile = "cold";
  float pitch = 15;
  float zoom = 1;
  float aim = 0.5F;  // How far up the subject to look.
  int width = 0;     // Of a tile; 0 suits their number.
  int columns = 0;
  int quality = 0;
  bool lightning = false;
  bool gizmos = false;
};

class Viewer {
 public:
  explicit Viewer(ViewOptions options);

  void ShowModels();
  void ShowPrefabs();
  // The first subject names the level or scene, and the rest are poses.
  void ShowLevel();
  void ShowScene();

  Bitmap Sheet() const;

 private:
  void ShowObject(const std::string& name, const std::string& yaml);
  void ShowPoses();
  void HoldFigures();
  void AddCamera();
  void Frame(const Bounds& bounds, float turn);
  void Pose(const std::string& pose);
  bool PoseInCell(const std::string& name);
  void RunUntil(float time);
  void Shoot(const std::string& label, bool throughOwnCamera = true);
  void PlanSheet(std::size_t views, float aspect);

  ViewOptions options_;
  World world_;
  Ref<Camera> camera_;
  Ref<SceneObject> torch_;
  float time_ = 0;
  IVec2 tileSize_;
  std::vector<Bitmap> tiles_;
};

}  // namespace Quorvale
