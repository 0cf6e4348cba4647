// Fills in the "Icon" images and "Value" texts of a button, a counter or a reward.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"

/// A layout may list them as `valueTexts` and `iconImages`; otherwise they are found by name.
class IconValueCtrl : public Component {
 public:
  void Init();

  void SetValue(const std::string& text);
  void SetActiveValue(bool active);
  /// At the sprite's own size.
  void SetIcon(const SpriteRef& sprite);
  void SetActiveIcon(bool active);

  /// The node's IconValueCtrl, which is added when it has none. This and the setters below allow a missing node.
  static Handle<IconValueCtrl> GetValueButtonCtrl(const Handle<Node>& transform);
  static void SetValue(const Handle<Node>& transform, const std::string& text);
  static void SetActiveValue(const Handle<Node>& transform, bool active);
  static void SetIcon(const Handle<Node>& transform, const SpriteRef& sprite);
  static void SetActiveIcon(const Handle<Node>& transform, bool active);
  static void SetIconValue(const Handle<Node>& transform, const SpriteRef& sprite, const std::string& text);

  void Describe(Properties& properties) override;

 protected:
  void OnAwake() override { Init(); }

 private:
  std::vector<Handle<Node>> valueTexts_;
  std::vector<Handle<Node>> iconImages_;
  bool isInit_ = false;
};
