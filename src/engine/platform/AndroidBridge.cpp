/*
 * Keeps a log instead of reaching Android: a constructed object or called method is written to
 * `calls` as one line of text, and the answer is a token named after the class, field or method.
 * CallStatic and RequestPermission go through Call, which spells the arguments, logs the line, and
 * then either fails or runs any runnables. Looking up a static field or the activity logs nothing.
 */
#include "engine/platform/AndroidBridge.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Quorvale {
namespace {

struct Spelling {
  std::string operator()(std::nullptr_t) const { return "null"; }
  std::string operator()(int number) const { return std::to_string(number); }
  std::string operator()(const std::string& text) const { return '"' + text + '"'; }
  std::string operator()(const std::vector<std::string>& texts) const {
    // The outer quotes close what the separator opens: a and b become ["a", "b"].
    return fmt::format("[\"{}\"]", fmt::join(texts, "\", \""));
  }
  std::string operator()(const AndroidObject& object) const { return object.name; }
  std::string operator()(const AndroidBridge::Runnable& /*runnable*/) const { return "runnable"; }
};

}  // namespace

std::optional<AndroidObject> AndroidBridge::CurrentActivity() const {
  return hasActivity ? std::optional(AndroidObject{"currentActivity"}) : std::nullopt;
}

AndroidObject AndroidBridge::New(const std::string& className) {
  calls.push_back("new " + className);
  // Without a dot, rfind gives npos and adding 1 wraps to 0, so the whole name is kept.
  return {className.substr(className.rfind('.') + 1)};
}

AndroidObject AndroidBridge::GetStatic(const std::string& /*className*/,
                                       const std::string& field) const {
  return {field};
}

AndroidObject AndroidBridge::CallStatic(const std::string& className, const std::string& method,
                                        const Arguments& arguments) {
  return Call({className}, method, arguments);
}

// A runnable is run at once, where Android would run it a little later.
AndroidObject AndroidBridge::Call(const AndroidObject& object, const std::string& method,
                                  const Arguments& arguments) {
  std::vector<std::string> spelled;
  for (const Argument& argument : arguments) spelled.push_back(std::visit(Spelling(), argument));
  calls.push_back(fmt::format("{}.{}({})", object.name, method, fmt::join(spelled, ", ")));
  // The line is logged first, so a failing call still shows in `calls`, but none of its runnables
  // has run.
  if (failingMethods.contains(method)) throw std::runtime_error(method + " failed");
  for (const Argument& argument : arguments) {
    if (const auto* runnable = std::get_if<Runnable>(&argument)) (*runnable)();
  }
  return {method};
}

void AndroidBridge::RequestPermission(const std::string& permission) {
  // With no activity, value() throws std::bad_optional_access and nothing is logged.
  Call(CurrentActivity().value(), "requestPermissions", {std::vector{permission}, 0});
}

}  // namespace Quorvale
