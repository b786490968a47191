/*
 * Turns a clip's description into tracks and cues bound to scene objects, and poses those objects
 * for a given time. Read resolves each target and property once, into a setter that captures the
 * object or component field, so Apply has only to evaluate curves. The setter's own pointer does
 * not notice destruction, which is why each track also holds a Ref for Apply to test first.
 */
#include "engine/animation/Clip.h"

#include "engine/base/Files.h"

namespace Quorvale {
namespace {

Easing ReadEasing(const Data& track) {
  // A flag steps by default so that it changes on its key. Eased from false at 0 to true at 2, it
  // would already reach the setter's threshold of 0.5 at time 1.
  const std::string ease =
      track.Get("ease", track["property"].Text() == "active" ? "step" : "spline");
  if (ease == "spline") return Easing::Spline;
  if (ease == "smooth") return Easing::Smooth;
  if (ease == "linear") return Easing::Linear;
  if (ease != "step") track["ease"].Fail("must be spline, smooth, linear or step");
  return Easing::Step;
}

std::function<void(const Vec4&)> ObjectSetter(SceneObject* object, const Data& property) {
  const std::string& name = property.Text();
  if (name == "position") return [object](const Vec4& value) { object->SetLocalPosition(value); };
  if (name == "rotation")
    return [object](const Vec4& value) { object->SetLocalRotation(Euler(value)); };
  if (name == "scale") return [object](const Vec4& value) { object->SetLocalScale(value); };
  if (name != "active") property.Fail("must be position, rotation, scale, active or Type.field");
  return [object](const Vec4& value) { object->SetActive(value.x >= 0.5F); };
}

Clip::Track ReadTrack(const Data& track, SceneObject* from) {
  track.AllowOnly({"target", "property", "ease", "keys"});
  SceneObject& object = track.Has("target") ? ResolveObject(track["target"], from) : *from;
  Curve curve(track["keys"], ReadEasing(track));

  const Data& property = track["property"];
  const std::string_view path = property.Text();
  const std::size_t dot = path.find('.');
  // Without a dot the property belongs to the object itself. Otherwise the first dot splits it:
  // `Light.intensity` is the field `intensity` of the component `Light`.
  if (dot == std::string_view::npos)
    return {&object, ObjectSetter(&object, property), std::move(curve)};

  Component& component = ResolveComponent(object, path.substr(0, dot), property);
  const FieldInfo* field = component.Type()->FindField(path.substr(dot + 1));
  if (field == nullptr || !field->key)
    property.Fail("'" + property.Text() + "' is no field that can be keyed");
  return {&component, std::bind_front(field->key, InstanceOf(component)), std::move(curve)};
}

Data LoadFile(const Data& name) {
  const std::optional<std::string> path = FindContent("clips/" + name.Text() + ".yaml");
  if (!path) name.Fail("there is no clip '" + name.Text() + "'");
  return Data::Load(*path);
}

}  // namespace

// Expects a fresh Clip, since tracks and cues are appended and the length only grows from its
// present value.
void Clip::Read(const Data& source, SceneObject* from) {
  const std::string file = source.IsMap() ? "" : source.Text();
  const Data clip = source.IsMap() ? source : LoadFile(source);
  clip.AllowOnly({"name", "length", "loop", "tracks", "events"});

  // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
  name = clip.Get("name", file.substr(file.rfind('/') + 1));
  loops = clip.Get("loop", false);
  for (const Data& track : clip.Optional("tracks").Items()) {
    length = std::max(length, tracks.emplace_back(ReadTrack(track, from)).curve.End());
  }
  for (const Data& event : clip.Optional("events").Items()) {
    event.AllowOnly({"time", "target", "call", "with"});
    cues.push_back({event["time"].As<float>(), ReadBinding(event, from)});
    length = std::max(length, cues.back().time);
  }
  // Stable, so events that share a time stay in the order in which they were written.
  std::ranges::stable_sort(cues, {}, &Cue::time);
  length = clip.Get("length", length);
  // ClipPlayer::Animate takes the length off its step on every round, so a length of 0 would keep
  // it looping for ever.
  if (loops && length <= 0) clip.Fail("a looping clip needs a length");
}

void Clip::Apply(float time) const {
  for (const Track& track : tracks) {
    if (track.target) track.set(track.curve.At(time));
  }
}

}  // namespace Quorvale
