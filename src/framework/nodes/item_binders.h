// Item binders: plain objects that know the parts of one list item. Each is made once, from the item's node, and stays
// with that node however often the item is recycled.
#pragma once

#include <functional>
#include <memory>

#include "framework/nodes/attached_data.h"
#include "framework/nodes/util.h"

/// A binder is kept by `host`. With a host that is not live nothing is kept, and every call makes a new one.
namespace TransformExtensions {

inline constexpr std::string_view kItemCtrlKey = "ic";

/// The binder of `obj`, which `creater` makes and `initer` then prepares when there is none yet.
template <class T>
std::shared_ptr<T> GetItemCtrl(const Handle<Node>& obj, const AttachDataExtention::Host& host,
                               const std::function<std::shared_ptr<T>(Handle<Node>)>& creater,
                               const Callback<T&>& initer) {
  if (!obj) return nullptr;
  std::shared_ptr<T> binder = AttachDataExtention::GetData<std::shared_ptr<T>>(obj, host, kItemCtrlKey);
  if (binder || !creater) return binder;
  binder = creater(obj);
  AttachDataExtention::AddData(obj, host, kItemCtrlKey, binder);
  if (binder) initer(*binder);
  return binder;
}

/// The same for a T whose constructor takes the node.
template <class T>
std::shared_ptr<T> GetItemCtrl(const Handle<Node>& obj, const AttachDataExtention::Host& host,
                               const Callback<T&>& initer = {}) {
  const auto create = [&initer](Handle<Node> item) {
    auto binder = std::make_shared<T>(std::move(item));
    initer(*binder);
    return binder;
  };
  return GetItemCtrl<T>(obj, host, create, {});
}

/// Puts a new copy of `obj` under `contaner`, and answers the copy's binder.
template <class T>
std::shared_ptr<T> CreateWhithCtrl(const Handle<Node>& obj, const AttachDataExtention::Host& host,
                                   const Handle<Node>& contaner, const Callback<T&>& initer = {}) {
  return GetItemCtrl<T>(Util::CreateObj(obj, contaner), host, initer);
}

}  // namespace TransformExtensions
