// A described method and its object, as something that a message can be handed to.
#pragma once

#include "core/reflection/class_info.h"

/// The message bus has its own, typed, actions of the same names.
namespace reflection {

class IMsgAction {
 public:
  virtual ~IMsgAction() = default;
  virtual void Invoke(const Arguments& parmar) = 0;
  virtual void Invoke(const std::any& key, const std::any& msg) = 0;
};

class MethodInfoAction final : public IMsgAction {
 public:
  /// Without a method, invoking does nothing. Every described method is called directly, whatever `useDelegate` says.
  MethodInfoAction(const MethodInfo* method, std::any instance, bool /*useDelegate*/ = false)
      : methInfo_(method), methInstance_(std::move(instance)) {}

  void Invoke(const Arguments& parmar) override {
    if (methInfo_) methInfo_->invoke(methInstance_, parmar);
  }
  void Invoke(const std::any& key, const std::any& msg) override { Invoke(Arguments{key, msg}); }

 private:
  const MethodInfo* methInfo_;
  std::any methInstance_;
};

}  // namespace reflection
