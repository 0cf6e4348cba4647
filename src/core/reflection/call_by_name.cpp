#include "core/reflection/call_by_name.h"

#include <algorithm>

namespace ObjectHelper {

std::vector<const MethodInfo*> GetMemberInfos(const ClassInfo& type, const MemberSelection& selection) {
  std::vector<const MethodInfo*> selected;
  for (const MethodInfo& method : type.methods) {
    const bool accessFits = method.access == Access::Public ? selection.isPublic : selection.isNonPublic;
    const bool bindingFits = method.isStatic ? selection.isStatic : selection.isInstance;
    if (accessFits && bindingFits) selected.push_back(&method);
  }
  return selected;
}

std::any New(const ClassInfo& type, const Arguments& parm) {
  const auto fits = [](std::type_index parameter, const std::any& argument) { return parameter == argument.type(); };
  for (const ConstructorInfo& constructor : type.constructors) {
    if (std::ranges::equal(constructor.parameters, parm, fits)) return constructor.invoke(parm);
  }
  throw std::invalid_argument("no constructor takes these arguments");
}

std::any Run(const MethodInfo& method, const std::any& obj, Arguments param) {
  if (method.isStatic) param.insert(param.begin(), obj);
  return method.invoke(obj, param);
}

std::any CallMethod(const ClassInfo& type, const MemberSelection& selection, std::string_view key, const std::any& obj,
                    const Arguments& par) {
  auto candidates = GetMemberInfos(type, selection);
  std::erase_if(candidates, [&](const MethodInfo* method) { return method->name != key; });
  if (candidates.size() > 1) throw std::invalid_argument("ambiguous method name: " + std::string(key));
  return candidates.empty() ? std::any() : candidates.front()->invoke(obj, par);
}

}  // namespace ObjectHelper
