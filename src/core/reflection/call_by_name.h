// Making objects and calling methods through the descriptions of their classes. Nothing is caught here.
#pragma once

#include "core/reflection/class_info.h"

namespace ObjectHelper {

struct MemberSelection {
  bool isPublic = true;
  bool isNonPublic = false;
  bool isInstance = true;
  bool isStatic = false;
};

std::vector<const MethodInfo*> GetMemberInfos(const ClassInfo& type, const MemberSelection& selection = {});

/// A shared_ptr to an object made by the constructor that takes exactly these arguments. Throws when there is none.
std::any New(const ClassInfo& type, const Arguments& parm);
inline std::any Instance(const ClassInfo& type) { return New(type, {}); }

/// A static method is given `obj` as its first argument.
std::any Run(const MethodInfo& method, const std::any& obj, Arguments param);

/// Answers empty when no selected method has that name, and throws when several have.
std::any CallMethod(const ClassInfo& type, const MemberSelection& selection, std::string_view key, const std::any& obj,
                    const Arguments& par);

template <class T>
std::any CallStaticMethod(std::string_view key, const Arguments& par = {}) {
  return CallMethod(ClassInfo::Of<T>(), {.isNonPublic = true, .isInstance = false, .isStatic = true}, key, {}, par);
}

/// Searches the class T, not the one that `obj` really is.
template <class T>
std::any CallPrivateMethod(T& obj, std::string_view key, const Arguments& par = {}) {
  return CallMethod(ClassInfo::Of<T>(), {.isPublic = false, .isNonPublic = true}, key, &obj, par);
}

/// Calls `action(method, marker)` for each marker of kind AT on the methods that T itself declares.
template <class T, class AT>
void OprationMethsAttribute(auto action) {
  for (const MethodInfo& method : ClassInfo::Of<T>().methods) {
    if (method.isInherited) continue;
    for (const auto& marker : method.markers) {
      if (const auto* wanted = dynamic_cast<const AT*>(marker.get())) action(method, *wanted);
    }
  }
}

}  // namespace ObjectHelper
