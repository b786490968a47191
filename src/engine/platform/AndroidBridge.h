// Calls Android's classes and methods by name. There is no Android build yet, so this bridge is a
// stand-in: it writes each call down and answers with a token for whatever the call would give.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/System.h"

namespace Quorvale {

struct AndroidObject {
  std::string name;  // Of its class, or of the method or field that gave it.
};

class AndroidBridge : public System {
 public:
  using Runnable = std::function<void()>;
  using Argument = std::variant<std::nullptr_t, int, std::string, std::vector<std::string>,
                                AndroidObject, Runnable>;
  using Arguments = std::vector<Argument>;

  // The player class's static field `currentActivity`.
  std::optional<AndroidObject> CurrentActivity() const;

  // An exception on the Android side comes back as std::runtime_error.
  AndroidObject New(const std::string& className);
  AndroidObject GetStatic(const std::string& className, const std::string& field) const;
  AndroidObject CallStatic(const std::string& className, const std::string& method,
                           const Arguments& arguments);
  AndroidObject Call(const AndroidObject& object, const std::string& method,
                     const Arguments& arguments = {});

  bool HasPermission(const std::string& permission) const { return granted.contains(permission); }
  void RequestPermission(const std::string& permission);

  // What the stand-in has been asked, as `Intent.setType("text/plain")`, and how it answers.
  std::vector<std::string> calls;
  bool hasActivity = true;
  std::set<std::string> granted;
  std::set<std::string> failingMethods;
};

}  // namespace Quorvale
