// What scene files, prefabs and clips know of a type: its fields and operations by name. Types
// fill it in through Description.h.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Data.h"
#include "engine/scene/Component.h"

namespace Quorvale {

// An operation tied to its target. It is given the number or flag that the event passes, if any.
using BoundCall = std::function<void(float argument)>;

struct FieldInfo {
  // The load fails unless the file gives a value.
  FieldInfo& Required() {
    required = true;
    return *this;
  }
  // The load fails if the list is shorter.
  FieldInfo& AtLeast(std::size_t count) {
    leastItems = count;
    return Required();
  }

  std::string_view name;
  // `from` is the object that references are sought from; null in a data asset.
  std::function<void(void* instance, const Data& value, SceneObject* from)> read;
  // Empty unless the field is a flag, number, vector or colour; takes as many lanes as it needs.
  std::function<void(void* instance, const Vec4& value)> key;
  bool required = false;
  std::size_t leastItems = 0;
};

struct OperationInfo {
  std::string_view name;
  std::size_t parameterCount = 0;
  bool takesNumber = false;
  // `with` holds the argument, or a list of several; if null, the event's own is passed on.
  std::function<BoundCall(void* instance, const Data* with, SceneObject* from)> bind;
};

struct TypeInfo {
  const FieldInfo* FindField(std::string_view fieldName) const;
  const OperationInfo* FindOperation(std::string_view operationName) const;
  // Fails on an unknown or missing field.
  void Read(void* instance, const Data& values, SceneObject* from) const;

  std::string_view name;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  std::unique_ptr<Component> (*create)() = nullptr;
};

// The instance that a component's fields and operations expect.
inline void* InstanceOf(Component& component) { return dynamic_cast<void*>(&component); }

void RegisterComponentType(std::string_view name, const TypeInfo& (*describe)());
const TypeInfo* FindComponentType(std::string_view name);

// The object that a value names, or its component of a named type. Both fail if there is none.
SceneObject& ResolveObject(const Data& path, SceneObject* from, std::string_view tag = {});
Component& ResolveComponent(SceneObject& object, std::string_view typeName, const Data& where);

struct Binding {
  Ref<const Referent> target;
  BoundCall call;
};

// Reads `{target: Ward lights, call: Type.Operation, with: 2}`. Without a target the call goes to
// `from`. It may also be `Type.field`, to set one, or `SetActive` or `Destroy` on the object
// itself.
Binding ReadBinding(const Data& data, SceneObject* from, bool eventPassesNumber = false);

}  // namespace Quorvale
