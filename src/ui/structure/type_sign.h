// Markers that tell a generator of view bindings how each node of a screen is to be bound. The running game does not
// read them.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/enum_names.h"
#include "platform/scene/component.h"

namespace MyUITools {

/// The values are part of a marker's text form.
enum class UIType {
  UIRoot,
  Transform,
  Image,
  Button,
  Text,
  Toggle,
  Slider,
  InputField,
  ScrollRect,
  RawImage,
  Scrollbar,
  Dropdown,
  MultiItem,  ///< A repeated item with a binder of its own.
  Custom,
};

constexpr auto NamesOf(UIType) {
  return NameTable<UIType>({{UIType::UIRoot, "UIRoot"},
                            {UIType::Transform, "Transform"},
                            {UIType::Image, "Image"},
                            {UIType::Button, "Button"},
                            {UIType::Text, "Text"},
                            {UIType::Toggle, "Toggle"},
                            {UIType::Slider, "Slider"},
                            {UIType::InputField, "InputField"},
                            {UIType::ScrollRect, "ScrollRect"},
                            {UIType::RawImage, "RawImage"},
                            {UIType::Scrollbar, "Scrollbar"},
                            {UIType::Dropdown, "Dropdown"},
                            {UIType::MultiItem, "MultiItem"},
                            {UIType::Custom, "Custom"}});
}

/// Layout: the public fields.
class UITypeSign : public Component {
 public:
  /// The fields as a binary record, in hexadecimal.
  std::string Serialize() const;
  /// Throws for a short or malformed text; the fields read until then keep their new values.
  void Deserialize(std::string_view data);

  void Describe(Properties& properties) override;

  UIType Type = UIType::Transform;
  /// Whether the element gets an event handler.
  bool IsAddFunction = true;
  // Of the generated class.
  std::string BaseClass;
  std::string NameSpace;
  std::string ClassName;
  // Of the generated member.
  bool IsPublic = false;
  bool IsOverride = false;
  std::string SavePath;
  /// The component of a Custom element.
  std::string CustomType;
};

namespace MUTC {

/// The kinds that may get an event handler.
inline constexpr std::array needAddFunTypes{UIType::Button,     UIType::Toggle,    UIType::Slider,  UIType::InputField,
                                            UIType::ScrollRect, UIType::Scrollbar, UIType::Dropdown};
/// The kinds that name a base class.
inline constexpr std::array needSetBaseClassTypes{UIType::UIRoot, UIType::MultiItem};

bool CheckObjIsSignRootObj(std::span<const Handle<UITypeSign>> signs);

}  // namespace MUTC
}  // namespace MyUITools
