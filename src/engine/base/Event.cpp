/*
 * Keeps handlers in a shared list that is replaced, not edited. Each change copies the handlers
 * whose owners still live, alters the copy and stores it as the new list. A Dispatch under way
 * therefore goes on walking the list it started with, even if a handler adds, removes or clears.
 */
#include "engine/base/Event.h"

#include <algorithm>

namespace Quorvale {

struct EventBase::Handler {
  Ref<const Referent> owner;
  MethodId method;
  bool bound;
  Call call;
};

void EventBase::RemoveAll(const Referent* owner) {
  Handlers handlers = LivingHandlers();
  std::erase_if(handlers, [&](const Handler& each) { return !each.bound && each.owner == owner; });
  Store(std::move(handlers));
}

void EventBase::Clear() {
  Handlers handlers = LivingHandlers();
  std::erase_if(handlers, [](const Handler& each) { return !each.bound; });
  Store(std::move(handlers));
}

bool EventBase::Empty() const {
  return !handlers_ ||
         std::ranges::all_of(*handlers_, [](const Handler& each) { return !each.owner; });
}

void EventBase::Insert(const Referent* owner, MethodId method, bool bound, Call call) {
  Handlers handlers = LivingHandlers();
  // Bound handlers stay ahead of the others: with two bound and one added in code, a new bound one
  // goes in at index 2.
  const auto place = bound ? std::ranges::find(handlers, false, &Handler::bound) : handlers.end();
  handlers.insert(place, {owner, method, bound, std::move(call)});
  Store(std::move(handlers));
}

void EventBase::Erase(const Referent* owner, MethodId method) {
  Handlers handlers = LivingHandlers();
  // Searching from the back finds the latest of several equal additions. A reverse iterator's
  // base() points one past its element, hence the std::next before erasing.
  const auto latest = std::find_if(handlers.rbegin(), handlers.rend(), [&](const Handler& each) {
    return each.owner == owner && each.method == method;
  });
  if (latest != handlers.rend()) handlers.erase(std::next(latest).base());
  Store(std::move(handlers));
}

void EventBase::Dispatch(const void* arguments) const {
  const std::shared_ptr<const Handlers> snapshot = handlers_;
  if (!snapshot) return;
  for (const Handler& handler : *snapshot) {
    // Asked anew at each step, since an earlier handler may have destroyed this owner.
    if (handler.owner) Guarded(*handler.owner, [&] { handler.call(arguments); });
  }
}

EventBase::Handlers EventBase::LivingHandlers() const {
  Handlers handlers = handlers_ ? *handlers_ : Handlers();
  std::erase_if(handlers, [](const Handler& each) { return !each.owner; });
  return handlers;
}

void EventBase::Store(Handlers handlers) {
  handlers_ = std::make_shared<const Handlers>(std::move(handlers));
}

}  // namespace Quorvale
