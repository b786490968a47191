// Trigger volumes along the waypoint Doctor's route. They answer only to an object tagged "Enemy",
// and while `hold` is set not even to that.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class Door;

// Tells him where to go next, and how long to stand here first.
class point : public Component {  // NOLINT(readability-identifier-naming)
 public:
  static void Describe(Description<point>& type);

  void OnTriggerEnter(Collider& other) override;

  int NextPoint = 0;
  float wait = 0;
  bool hold = false;
};

// Holds the point on its object on every other pass, for a place that the route crosses twice.
// Listed after that point, it lets the first pass count; listed before it, the second.
class DuoPassPoint : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;

  bool disable = false;
};

// Opens its door if that is shut, and shuts it if it is open.
class doorControl : public Component {  // NOLINT(readability-identifier-naming)
 public:
  static void Describe(Description<doorControl>& type);

  void OnTriggerEnter(Collider& other) override;

  Ref<Quorvale::Door> Door;
  bool hold = false;
};

}  // namespace Quorvale
