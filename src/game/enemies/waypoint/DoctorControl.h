// A simpler Doctor than the story's. He walks a route that its own trigger volumes spell out,
// chases a player he has seen until that one gets away, and swings at him from close by.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class Animator;
class DocVoiceManager;
class IKControl;
class NavAgent;

class DoctorControl : public Component {
 public:
  static void Describe(Description<DoctorControl>& type);

  void Validate() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDrawGizmos() override;

  void playerHide() { playerHiden = true; }
  void playerNotHide() { playerHiden = false; }

  std::vector<Ref<SceneObject>> points;
  Ref<SceneObject> Player;  // The object named "Character".
  Ref<NavAgent> agent;
  float positionTolerance = 0.5F;
  Ref<SceneObject> headBone;
  float wait = 0;  // Seconds left to stand where he is.
  bool chase = false;
  Ref<Animator> anim;
  int pointNumber = 0;
  float movement = 0;
  float chaseDistance = 10;
  float fovAngle = 120;
  float stopChaseDistance = 12;
  Ref<Quorvale::IKControl> IKControl;
  Ref<DocVoiceManager> voiceManager;
  float chaseTime = 0;
  bool playerHiden = false;

 private:
  bool SeesPlayer() const;
  float DistanceToPlayer() const;
  void Chase();
  void Patrol();
  void GoTo(const Vec3& target);
  void Animate();
  void SetAttacking(bool attacking);
};

}  // namespace Quorvale
