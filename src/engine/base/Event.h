// A list of handlers that are called in the order they were added. A handler goes when its owner
// dies, one that fails does not stop the rest, and changes made during a raise hold from the next.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/Ref.h"

namespace Quorvale {

// What all events share, whatever they pass to their handlers.
class EventBase {
 public:
  // Removes all that one owner added in code.
  void RemoveAll(const Referent* owner);
  // Removes everything added in code; what the scene bound stays.
  void Clear();
  bool Empty() const;

 protected:
  using Call = std::function<void(const void* arguments)>;
  using MethodId = std::array<char, 2 * sizeof(void*)>;

  template <class Method>
  static MethodId IdOf(Method method) {
    MethodId id{};
    static_assert(sizeof method == sizeof id);
    std::memcpy(id.data(), &method, sizeof method);
    return id;
  }

  void Insert(const Referent* owner, MethodId method, bool bound, Call call);
  void Erase(const Referent* owner, MethodId method);
  void Dispatch(const void* arguments) const;

 private:
  struct Handler;
  using Handlers = std::vector<Handler>;

  Handlers LivingHandlers() const;
  void Store(Handlers handlers);

  // Never changed in place, so a raise takes its snapshot without copying.
  std::shared_ptr<const Handlers> handlers_;
};

template <class... Args>
class Event : public EventBase {
 public:
  // A method of the owner or a function; it takes the event's arguments or none. Adding the same
  // one twice calls it twice.
  template <class Owner, class Handler>
  void Add(Owner* owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      Insert(owner, IdOf(handler), false, Adapt(std::bind_front(handler, owner)));
    } else {
      Insert(owner, {}, false, Adapt(std::move(handler)));
    }
  }

  // Removes the latest addition of that method, if there is one.
  template <class Method>
  void Remove(const Referent* owner, Method method) {
    Erase(owner, IdOf(method));
  }

  // For scene files: these run before the handlers added in code, and Clear leaves them.
  template <class Handler>
  void Bind(const Referent* owner, Handler handler) {
    Insert(owner, {}, true, Adapt(std::move(handler)));
  }

  void Raise(Args... args) const {
    const Arguments arguments(args...);
    Dispatch(&arguments);
  }

 private:
  using Arguments = std::tuple<Args&...>;

  template <class Handler>
  static Call Adapt(Handler handler) {
    return [handler](const void* arguments) mutable {
      if constexpr (std::is_invocable_v<Handler&, Args&...>) {
        std::apply(handler, *static_cast<const Arguments*>(arguments));
      } else {
        handler();
      }
    };
  }
};

}  // namespace Quorvale
