// How a type names its fields and operations for scene files, prefabs and clips:
//
//   QUORVALE_COMPONENT(Door);
//
//   void Door::Describe(Description<Door>& type) {
//     InteractableItemBase::Describe(type);
//     type.Field("hinge", &Door::hinge).Required();
//     type.Operation("SetDoorState", &Door::SetDoorState);
//   }
//
// A field may be anything that Data::As reads, a LayerMask, a Ref, an Asset, an Event, a struct
// with its own Describe or `Read(const Data&, SceneObject* from)`, or a vector, optional or map of
// these. Include this in source files only.
#pragma once

#include <optional>
#include <tuple>

#include "engine/base/Files.h"
#include "engine/scene/TypeInfo.h"

// Registers at static initialisation, so a component's source file needs no call from elsewhere.
// The type's name is pasted into the constant's, so several may stand in one file, but it must be
// written without its namespace.
#define QUORVALE_COMPONENT(Type) \
  [[maybe_unused]] static const bool kRegistered##Type = ::Quorvale::RegisterComponent<Type>()

namespace Quorvale {

template <class T>
const TypeInfo& TypeOf();

template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
template <class... Args, template <class...> class Template>
inline constexpr bool kIsA<Template<Args...>, Template> = true;

// Picks the reader at compile time, and the first match wins: a type with both Read and Describe
// uses its own Read. The overloads below for Ref, Asset and Event are found for elements too,
// because the SceneObject argument brings this namespace into the lookup at instantiation.
template <class T>
void ReadValue(T& value, const Data& data, SceneObject* from) {
  if constexpr (requires { value.Read(data, from); }) {
    value.Read(data, from);
  } else if constexpr (requires { &T::Describe; }) {
    TypeOf<T>().Read(&value, data, from);
  } else if constexpr (kIsA<T, std::vector>) {
    // Sized first, so that the elements stay where they were read.
    value = T(data.Items().size());
    for (std::size_t i = 0; i < value.size(); ++i) ReadValue(value[i], data.Items()[i], from);
  } else if constexpr (kIsA<T, std::optional>) {
    data.IsNull() ? value.reset() : ReadValue(value.emplace(), data, from);
  } else if constexpr (requires { typename T::mapped_type; }) {
    // Keys already in the map and absent from the data stay, whereas a vector is replaced whole.
    for (const Data& entry : data.Entries()) ReadValue(value[entry.Key()], entry, from);
  } else if constexpr (std::is_same_v<T, LayerMask>) {
    value = {};
    // Folds the list into bits: Ground is 2 and Wall is 3, so the two give 4 | 8 = 12. An empty
    // list leaves a mask that matches no layer.
    for (const Data& item : data.Items()) value = value | item.As<Layer>();
  } else {
    value = data.As<T>();
  }
}

template <class T>
void ReadValue(Ref<T>& value, const Data& data, SceneObject* from) {
  if (data.IsNull()) {
    value = nullptr;
  } else if constexpr (std::is_same_v<T, SceneObject>) {
    value = &ResolveObject(data, from);
  } else {
    const SceneObject& object = ResolveObject(data, from);
    value = object.Get<T>();
    if (!value) data.Fail(object.Label() + " has no " + std::string(TypeName<T>()));
  }
}

template <class T>
void ReadValue(Asset<T>& value, const Data& data, SceneObject* /*from*/) {
  const std::string name = data.As<std::string>();
  try {
    value = name.empty() ? nullptr : LoadAsset<T>(name);
  } catch (const ContentError& error) {
    data.Fail(error.what());
  }
}

template <class... Args>
void ReadValue(Event<Args...>& event, const Data& data, SceneObject* from) {
  constexpr bool kPassesNumber = sizeof...(Args) == 1 && (std::is_arithmetic_v<Args> && ...);
  for (const Data& item : data.Items()) {
    item.AllowOnly({"target", "call", "with"});
    const Binding binding = ReadBinding(item, from, kPassesNumber);
    if constexpr (kPassesNumber) {
      event.Bind(binding.target.Get(), binding.call);
    } else {
      event.Bind(binding.target.Get(), [call = binding.call] { call(0); });
    }
  }
}

template <class T>
class Description {
 public:
  using Cast = std::function<T*(void*)>;

  // The instance must be the address of the T itself, since a cast from void* cannot adjust for a
  // base class.
  explicit Description(TypeInfo& info)
      : Description(info, [](void* instance) { return static_cast<T*>(instance); }) {}
  Description(TypeInfo& info, Cast cast) : info_(info), cast_(std::move(cast)) {}

  // Lets a base class describe its share.
  template <class Base>
    requires(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>)
  operator Description<Base>&() {
    // The new cast goes from void* to T* and only then to Base*, which keeps the pointer right
    // when Base is not at the start of T. Entries land in the same info_, so base_ need only keep
    // this Description alive while the base describes itself.
    auto base = std::make_shared<Description<Base>>(info_, cast_);
    base_ = base;
    return *base;
  }

  template <class Value, class Owner>
  FieldInfo& Field(std::string_view name, Value Owner::*member) {
    FieldInfo& field = info_.fields.emplace_back(FieldInfo{.name = name});
    // Copies the cast rather than holding `this`: the Description is gone once TypeOf has built
    // its table, but the reader stays in it.
    field.read = [cast = cast_, member](void* instance, const Data& data, SceneObject* from) {
      ReadValue(cast(instance)->*member, data, from);
    };
    if constexpr (kKeyable<Value>) {
      field.key = [cast = cast_, member](void* instance, const Vec4& lanes) {
        cast(instance)->*member = FromLanes<Value>(lanes);
      };
    }
    return field;
  }

  // A field that is set through a method. The method also runs at load, before Awake.
  template <class Owner, class Parameter>
  FieldInfo& Property(std::string_view name, void (Owner::*set)(Parameter)) {
    using Value = std::remove_cvref_t<Parameter>;
    FieldInfo& field = info_.fields.emplace_back(FieldInfo{.name = name});
    field.read = [cast = cast_, set](void* instance, const Data& data, SceneObject* from) {
      Value value{};
      ReadValue(value, data, from);
      (cast(instance)->*set)(std::move(value));
    };
    if constexpr (kKeyable<Value>) {
      field.key = [cast = cast_, set](void* instance, const Vec4& lanes) {
        (cast(instance)->*set)(FromLanes<Value>(lanes));
      };
    }
    return field;
  }

  // A method, or a lambda whose first parameter is the T&.
  template <class Result, class Owner, class... Args>
  void Operation(std::string_view name, Result (Owner::*method)(Args...)) {
    AddOperation<std::remove_cvref_t<Args>...>(name, method);
  }
  template <class Result, class Owner, class... Args>
  void Operation(std::string_view name, Result (Owner::*method)(Args...) const) {
    AddOperation<std::remove_cvref_t<Args>...>(name, method);
  }
  template <class Lambda>
  void Operation(std::string_view name, Lambda lambda) {
    // The unary plus turns the lambda into a function pointer, from which its parameter types can
    // be deduced. That works only for a lambda without captures.
    [&]<class Result, class Self, class... Args>(Result (*function)(Self&, Args...)) {
      AddOperation<std::remove_cvref_t<Args>...>(name, function);
    }(+lambda);
  }

 private:
  template <class Value>
  static constexpr bool kKeyable = std::is_arithmetic_v<Value> || std::is_same_v<Value, Vec2> ||
                                   std::is_same_v<Value, Vec3> || std::is_same_v<Value, Vec4>;

  template <class Value>
  static Value FromLanes(const Vec4& lanes) {
    // A bool is tested before the other numbers because a plain cast would make 0.1 true; here 0.5
    // is true and 0.49 false. An int drops its fraction, so 2.9 becomes 2.
    if constexpr (std::is_same_v<Value, bool>) {
      return lanes.x >= 0.5F;
    } else if constexpr (std::is_arithmetic_v<Value>) {
      return static_cast<Value>(lanes.x);
    } else {
      return Value(lanes);
    }
  }

  template <class... Values, class Function>
  void AddOperation(std::string_view name, Function function) {
    constexpr bool kTakesNumber = sizeof...(Values) == 1 && (std::is_arithmetic_v<Values> && ...);
    auto bind = [cast = cast_, function](void* instance, const Data* with,
                                         SceneObject* from) -> BoundCall {
      T* self = cast(instance);
      if constexpr (kTakesNumber) {
        // Without `with`, a single number comes from the event at each call, cast to the
        // parameter's type.
        if (with == nullptr) {
          return
              [=](float number) { std::invoke(function, *self, static_cast<Values>(number)...); };
        }
      }
      std::tuple<Values...> values;
      // One parameter takes `with` itself, and several take the items of its list in order: for
      // two parameters, [3, 5] reads 3 into the first and 5 into the second.
      const Data* next = sizeof...(Values) > 1 ? with->Items().data() : with;
      std::apply([&](Values&... each) { (ReadValue(each, *next++, from), ...); }, values);
      return [=](float /*argument*/) {
        std::apply([&](const Values&... each) { std::invoke(function, *self, each...); }, values);
      };
    };
    info_.operations.push_back({name, sizeof...(Values), kTakesNumber, std::move(bind)});
  }

  TypeInfo& info_;
  Cast cast_;
  std::shared_ptr<void> base_;
};

template <class T>
const TypeInfo& TypeOf() {
  // Built on first use. Readers look up the TypeOf of a nested struct only when they run, so a
  // type that holds a vector of itself does not re-enter this initialiser.
  static const TypeInfo kType = [] {
    TypeInfo info{.name = TypeName<T>()};
    Description<T> type(info);
    if constexpr (std::is_base_of_v<Component, T>) {
      info.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
      // Only sets the flag at load, as SetEnabled leaves the callbacks alone until the component
      // is awake.
      type.Property("enabled", &Component::SetEnabled);
      type.Operation("SetEnabled", &Component::SetEnabled);
    }
    // A class without its own Describe uses its base's, and `type` converts itself to the base's
    // Description.
    if constexpr (requires { &T::Describe; }) T::Describe(type);
    return info;
  }();
  return kType;
}

template <class T>
bool RegisterComponent() {
  RegisterComponentType(TypeName<T>(), &TypeOf<T>);
  return true;
}

template <class T>
Asset<T> LoadDescribedAsset(const std::string& name) {
  // LoadAsset strips const from T, so the asset can be filled here and still be shared as
  // read-only. It belongs to no object, hence the null below.
  auto asset = std::make_shared<T>();
  ReadValue(*asset, Data::Load(ContentPath(std::string(T::kFolder) + "/" + name + ".yaml")),
            nullptr);
  return asset;
}

}  // namespace Quorvale
