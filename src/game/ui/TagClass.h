// Markers by which code finds one particular child of an object.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quorvale {

class TagClass : public Component {
 public:
  static void Describe(Description<TagClass>& type);

  std::string value;
};

class TagClassA : public TagClass {};
class TagClassB : public TagClass {};
class TagClassC : public TagClass {};

}  // namespace Quorvale
