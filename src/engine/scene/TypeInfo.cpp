/*
 * Finds component types, fields and operations by the names used in content files, and turns file
 * data into field values and bound calls. ReadBinding picks the target and splits the call's name,
 * then Bind ties an operation or a field to that instance. Names and argument counts are checked
 * while reading, so a mistake is reported at its place in the file and not when the event fires.
 */
#include "engine/scene/TypeInfo.h"

#include <map>

#include <fmt/core.h>

#include "engine/scene/Description.h"

namespace Quorvale {
namespace {

auto& ComponentTypes() {
  // Made on first use, so types can register during static initialization in any order. The keys
  // are views, so the names must outlive the map.
  static std::map<std::string_view, const TypeInfo& (*)()> types;
  return types;
}

const TypeInfo& ObjectType() {
  static const TypeInfo kType = [] {
    TypeInfo info{.name = "object"};
    Description<SceneObject> type(info);
    type.Operation("SetActive", &SceneObject::SetActive);
    type.Operation("Destroy", &SceneObject::Destroy);
    return info;
  }();
  return kType;
}

// A flag or a number, or a list of up to four numbers, as the lanes of a key.
Vec4 ReadLanes(const Data& value) {
  // A flag fills all four lanes with 1 or 0, so it does not matter which of them the field takes.
  if (value.IsScalar() && (value.Text() == "true" || value.Text() == "false")) {
    return Vec4(value.As<bool>() ? 1 : 0);
  }
  // Two numbers are padded with zeros: [3, 4] becomes 3, 4, 0, 0.
  return value.IsList() && value.Items().size() == 2 ? Vec4(value.As<Vec2>(), 0, 0)
                                                     : value.As<Vec4>();
}

BoundCall Bind(const TypeInfo& type, void* instance, std::string_view member, const Data& data,
               SceneObject* from, bool eventPassesNumber) {
  const Data* with = data.Find("with");
  // Operations come first, so one that shares its name with a field hides the field here.
  if (const OperationInfo* operation = type.FindOperation(member)) {
    // Leaving out 'with' is allowed if the event supplies a number and the operation takes it.
    const bool passedOn = eventPassesNumber && operation->takesNumber;
    if (with == nullptr && operation->parameterCount > 0 && !passedOn)
      data.Fail("'with' is missing");
    if (with != nullptr && operation->parameterCount == 0) with->Fail("the call takes nothing");
    // A single argument stands by itself, not in a list, so only several are counted: two
    // parameters with [1, 2, 3] fail.
    if (operation->parameterCount > 1 && with->Items().size() != operation->parameterCount) {
      with->Fail(fmt::format("expected {} arguments", operation->parameterCount));
    }
    return operation->bind(instance, with, from);
  }
  const FieldInfo* field = type.FindField(member);
  if (field == nullptr || !field->key) {
    data["call"].Fail(fmt::format("{} has no operation '{}'", type.name, member));
  }
  // The value is read once, now, and the event's own argument is ignored. The call keeps pointers
  // to the instance and to an entry of the type's fields, so that list must not change afterwards.
  return [=, value = ReadLanes(data["with"])](float /*argument*/) { field->key(instance, value); };
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  const auto field = std::ranges::find(fields, fieldName, &FieldInfo::name);
  return field == fields.end() ? nullptr : &*field;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const {
  const auto operation = std::ranges::find(operations, operationName, &OperationInfo::name);
  return operation == operations.end() ? nullptr : &*operation;
}

void TypeInfo::Read(void* instance, const Data& values, SceneObject* from) const {
  for (const Data& value : values.Entries()) {
    const FieldInfo* field = FindField(value.Key());
    if (field == nullptr) value.Fail(fmt::format("{} has no such field", name));
    if (field->leastItems > 0 && value.Items().size() < field->leastItems) {
      value.Fail(fmt::format("needs at least {} entries", field->leastItems));
    }
    field->read(instance, value, from);
  }
  // Runs after the values are read, to catch what the file leaves out. A key that is present but
  // null counts as missing too.
  for (const FieldInfo& field : fields) {
    if (field.required && values[field.name].IsNull()) values[field.name].Fail("needs a value");
  }
}

void RegisterComponentType(std::string_view name, const TypeInfo& (*describe)()) {
  // If a name is registered twice, emplace keeps the first.
  ComponentTypes().emplace(name, describe);
}

const TypeInfo* FindComponentType(std::string_view name) {
  const auto type = ComponentTypes().find(name);
  return type == ComponentTypes().end() ? nullptr : &type->second();
}

SceneObject& ResolveObject(const Data& path, SceneObject* from, std::string_view tag) {
  if (from == nullptr) path.Fail("a data asset cannot refer to an object");
  const std::string& text = path.Text();
  try {
    return FindNearest(*from, text, tag);
  } catch (const ContentError& error) {
    // FindNearest knows nothing of the file, so its message is raised again at the value that
    // holds the path.
    path.Fail(error.what());
  }
}

Component& ResolveComponent(SceneObject& object, std::string_view typeName, const Data& where) {
  for (const auto& component : object.Components()) {
    // Components added without a type are passed over, and of several with the same type the first
    // is taken.
    if (component->Type() != nullptr && component->Type()->name == typeName) return *component;
  }
  where.Fail(fmt::format("{} has no {}", object.Label(), typeName));
}

Binding ReadBinding(const Data& data, SceneObject* from, bool eventPassesNumber) {
  if (from == nullptr) data.Fail("a data asset cannot call an object");
  SceneObject& object = data.Has("target") ? ResolveObject(data["target"], from) : *from;
  const std::string_view call = data["call"].Text();
  const std::size_t dot = call.find('.');
  if (dot == std::string_view::npos) {
    return {&object, Bind(ObjectType(), &object, call, data, from, eventPassesNumber)};
  }
  Component& component = ResolveComponent(object, call.substr(0, dot), data["call"]);
  // References among the arguments are sought from `from`, even when the call goes to another
  // target.
  return {&component, Bind(*component.Type(), InstanceOf(component), call.substr(dot + 1), data,
                           from, eventPassesNumber)};
}

}  // namespace Quorvale
