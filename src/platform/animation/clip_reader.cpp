// The half of Clip that reads it from a layout.
#include <algorithm>

#include "platform/animation/clip.h"
#include "platform/layout/layout_element.h"
#include "platform/scene/properties.h"
#include "platform/ui/graphics/graphic_properties.h"
#include "platform/ui/graphics/image.h"

namespace {

template <class T>
T Parse(const LayoutElement& element, std::string_view text, Node& node) {
  T value{};
  if (!ParseProperty(text, value, node)) element.Fail("\"" + std::string(text) + "\" is not a valid value here");
  return value;
}

// Fills the parts of the key that Track::Apply reads for the same property: x and y for pairs, all
// four for a colour, the sprite for a sprite, and x alone for the rest. A new property whose value
// is not a single number needs a case in both places.
void ReadValue(const LayoutElement& element, std::string_view text, TrackProperty property, Node& node, Keyframe& key) {
  switch (property) {
    case TrackProperty::Position:
    case TrackProperty::Offset:
    case TrackProperty::Scale:
    case TrackProperty::Size:
      key.value = {Parse<Vec2>(element, text, node), 0, 0};
      break;
    case TrackProperty::Color: {
      const Color color = Parse<Color>(element, text, node);
      key.value = {color.r, color.g, color.b, color.a};
      break;
    }
    case TrackProperty::Active:
      key.value.x = Parse<bool>(element, text, node) ? 1 : 0;
      break;
    case TrackProperty::Sprite:
      key.sprite = Parse<SpriteRef>(element, text, node);
      break;
    default:
      key.value.x = Parse<float>(element, text, node);
  }
}

Keyframe ReadKey(const LayoutElement& element, std::string_view text, TrackProperty property, Node& node) {
  const std::vector<std::string_view> halves = SplitList(text, ':');
  // A value cannot hold a colon itself, since that would give more than two parts.
  if (halves.size() != 2) element.Fail("the key \"" + std::string(text) + "\" is not of the form \"seconds: value\"");

  Keyframe key{.time = Parse<float>(element, halves[0], node),
               .ease = Parse<Ease>(element, element.Get("ease", "Linear"), node)};
  std::string_view value = halves[1];
  // The last word counts as an ease only if it names one: "20 OutSine" gives the value "20", while
  // "0.6 0.8" stays whole. A value of one word, without a space, is never taken for an ease.
  if (const std::size_t space = value.rfind(' '); space != std::string_view::npos) {
    if (const std::optional<Ease> ease = EnumFromName<Ease>(value.substr(space + 1))) {
      key.ease = *ease;
      // Also drops the spaces before the ease. If nothing else precedes it, npos + 1 wraps to 0
      // and the value is empty, which is then left to ReadValue to parse.
      value = value.substr(0, value.find_last_not_of(' ', space) + 1);
    }
  }
  ReadValue(element, value, property, node, key);
  return key;
}

// Track::Apply requires these components while playing; checking here reports a missing one
// against its layout element instead. Alpha needs no check, as Apply adds the CanvasGroup itself.
void CheckTarget(const LayoutElement& element, const Track& track, const Node& node) {
  const Handle<Node> target = node.Find(track.path);
  if (!target) element.Fail("there is no node at " + track.path);
  const bool needsImage = track.property == TrackProperty::Fill || track.property == TrackProperty::Sprite;
  if (needsImage && !target->Get<Image>()) element.Fail(target->Name() + " has no Image");
  if (track.property == TrackProperty::Color && !target->Get<Graphic>()) {
    element.Fail(target->Name() + " has nothing to colour");
  }
}

Track ReadTrack(const LayoutElement& element, Node& node) {
  element.AllowOnly({"path", "property", "keys", "ease"});
  Track track{std::string(element.Get("path")), Parse<TrackProperty>(element, element.Require("property"), node)};
  CheckTarget(element, track, node);
  for (const std::string_view key : SplitList(element.Require("keys"), ';')) {
    track.keys.push_back(ReadKey(element, key, track.property, node));
  }
  // Track::Apply searches the keys by time and reads the first without a test for emptiness, so
  // both conditions must hold. Equal times are allowed and make a jump: "0: 0; 1: 5; 1: 9" climbs
  // towards 5 and shows 9 from second 1.
  if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Keyframe::time)) {
    element.Fail("a track needs keys, in order of time");
  }
  return track;
}

ClipEvent ReadEvent(const LayoutElement& element, Node& node) {
  element.AllowOnly({"at", "name"});
  return {Parse<float>(element, element.Require("at"), node), element.Require("name")};
}

}  // namespace

Clip Clip::Read(const LayoutElement& element, Node& node) {
  if (element.tag != "clip") element.Fail("an Animation holds clips, not " + element.tag);
  element.AllowOnly({"name", "length", "loop"});
  Clip clip{.name = std::string(element.Get("name")),
            .loop = Parse<ClipLoop>(element, element.Get("loop", "false"), node)};

  for (const LayoutElement& child : element.children) {
    if (child.tag == "track") {
      // The last key is the latest, since ReadTrack has checked the order. Tracks and events both
      // extend the clip: keys up to 0.4 and an event at 0.6 give a length of 0.6.
      clip.length = std::max(clip.length, clip.tracks.emplace_back(ReadTrack(child, node)).keys.back().time);
    } else if (child.tag == "event") {
      clip.length = std::max(clip.length, clip.events.emplace_back(ReadEvent(child, node)).time);
    } else {
      child.Fail("a clip holds tracks and events, not " + child.tag);
    }
  }
  // Replaces the gathered length, whether longer or shorter. A length of 1 over a last key at 0.4
  // holds the final pose for 0.6 seconds.
  if (const std::string* length = element.Find("length")) clip.length = Parse<float>(element, *length, node);
  // Wrap and EventsBetween divide by the length of a loop. A clip that plays once may have length
  // 0: it shows its pose and finishes in the next update.
  if (clip.length <= 0 && clip.loop != ClipLoop::Once) element.Fail("a clip that loops needs a length");
  return clip;
}
