// A key-framed clip, as read from a layout.
//
//   <clip name="Idle" length="2" loop="true">   `length` defaults to the last key; `loop` is false, true or yoyo
//   <track path="Icon" property="y" keys="0: 0; 1: 20 OutSine; 2: 0 InSine"/>   no `path`: the node itself
//   <event at="0.2" name="Pop"/>
//
// A key is "seconds: value", then optionally the ease by which it is reached; the default is the track's `ease`, or
// else Linear. TrackProperty lists the properties and their values.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/animation/ease.h"
#include "platform/render/sprite.h"

class Node;
struct LayoutElement;

enum class TrackProperty {
  Position,  ///< "x y", anchored, like a node's `at`.
  Offset,    ///< "x y" from wherever the layout or the code has put the node.
  X,
  Y,
  Scale,  ///< "x y", or one number for both.
  Rotation,
  Size,
  Alpha,   ///< Of the node and all that is in it.
  Color,   ///< Of the node's graphic.
  Fill,    ///< Of the node's image.
  Active,  ///< true or false.
  Sprite,  ///< An address, as an image takes it.
};

constexpr auto NamesOf(TrackProperty) {
  using enum TrackProperty;
  return NameTable<TrackProperty>({{Position, "position"},
                                   {Offset, "offset"},
                                   {X, "x"},
                                   {Y, "y"},
                                   {Scale, "scale"},
                                   {Rotation, "rotation"},
                                   {Size, "size"},
                                   {Alpha, "alpha"},
                                   {Color, "color"},
                                   {Fill, "fill"},
                                   {Active, "active"},
                                   {Sprite, "sprite"}});
}

/// What an offset track remembers of a node, so that it can tell its own moves from those of others.
struct RestPosition {
  Vec2 rest;
  Vec2 shown;
};
/// By track path.
using RestPositions = std::map<std::string, RestPosition>;

struct Keyframe {
  float time = 0;
  glm::vec4 value;
  SpriteRef sprite;
  Ease ease = Ease::Linear;
};

struct Track {
  std::string path;
  TrackProperty property = TrackProperty::Position;
  /// At least one, in order of time.
  std::vector<Keyframe> keys;

  void Apply(float seconds, Node& target, RestPositions& restPositions) const;
};

struct ClipEvent {
  float time = 0;
  std::string name;
};

enum class ClipLoop { Once, Repeat, Yoyo };

constexpr auto NamesOf(ClipLoop) {
  return NameTable<ClipLoop>({{ClipLoop::Once, "false"}, {ClipLoop::Repeat, "true"}, {ClipLoop::Yoyo, "yoyo"}});
}

struct Clip {
  std::string name;
  float length = 0;
  ClipLoop loop = ClipLoop::Once;
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;

  /// Paths start at `node`. Throws a LayoutError for anything that could not be played.
  static Clip Read(const LayoutElement& element, Node& node);

  // These take a playing time, which for a loop runs on past either end.
  bool EndsAt(double time, bool backwards) const;
  float Wrap(double time) const;
  /// The events after `from` up to `to`, in the order they are passed.
  std::vector<const ClipEvent*> EventsBetween(double from, double to, bool includeFrom) const;
};
