// Descriptions of classes, for calling their methods by name. A class that wants one lists its members:
//
//   static void Reflect(ClassBuilder<Room>& room) {
//     room.Constructor<int>();
//     room.Method("Pyramid_Init", &Room::Pyramid_Init, Access::Private);
//   }
//
// An instance travels as a std::any that holds a pointer to the described class.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <vector>

#include "core/objects/any_value.h"
#include "core/reflection/handler_markers.h"

using Arguments = std::vector<std::any>;

enum class Access { Public, Protected, Private };

struct MethodInfo {
  std::string name;
  Access access = Access::Public;
  bool isStatic = false;
  bool isInherited = false;
  std::vector<std::shared_ptr<const HandlerAttribute>> markers;
  /// Throws for arguments that do not fit. A static method ignores the instance; one without a result answers empty.
  std::function<std::any(const std::any& instance, const Arguments& arguments)> invoke;

  template <class Marker>
  MethodInfo& Mark(Marker marker) {
    markers.push_back(std::make_shared<Marker>(std::move(marker)));
    return *this;
  }
};

struct ConstructorInfo {
  std::vector<std::type_index> parameters;
  /// Answers a shared_ptr to the new object.
  std::function<std::any(const Arguments& arguments)> invoke;
};

struct ClassInfo {
  /// What T lists itself: a class without a Reflect() of its own has no methods, whatever its bases list.
  template <class T>
  static const ClassInfo& Of();

  std::vector<ConstructorInfo> constructors;
  std::vector<MethodInfo> methods;
};

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  template <class... Parameters>
  void Constructor() {
    const auto make = [](const Parameters&... values) { return std::make_shared<T>(values...); };
    info_.constructors.push_back(
        {{typeid(Parameters)...}, [make](const Arguments& arguments) { return Call<Parameters...>(make, arguments); }});
  }

  template <class Result, class... Parameters>
  MethodInfo& Method(std::string name, Result (T::*method)(Parameters...), Access access = Access::Public) {
    const auto invoke = [method](const std::any& instance, const Arguments& arguments) {
      return Call<Parameters...>(std::bind_front(method, std::any_cast<T*>(instance)), arguments);
    };
    return info_.methods.emplace_back(MethodInfo{.name = std::move(name), .access = access, .invoke = invoke});
  }

  template <class Result, class... Parameters>
  MethodInfo& Method(std::string name, Result (*function)(Parameters...), Access access = Access::Public) {
    const auto invoke = [function](const std::any&, const Arguments& arguments) {
      return Call<Parameters...>(function, arguments);
    };
    return info_.methods.emplace_back(
        MethodInfo{.name = std::move(name), .access = access, .isStatic = true, .invoke = invoke});
  }

  /// Takes over the public and protected instance methods of a base.
  template <class Base>
  void Inherit() {
    for (MethodInfo method : ClassInfo::Of<Base>().methods) {
      if (method.isStatic || method.access == Access::Private) continue;
      method.isInherited = true;
      method.invoke = [invoke = method.invoke](const std::any& instance, const Arguments& arguments) {
        return invoke(static_cast<Base*>(std::any_cast<T*>(instance)), arguments);
      };
      info_.methods.push_back(std::move(method));
    }
  }

 private:
  template <class... Parameters>
  static std::any Call(auto function, const Arguments& arguments) {
    if (arguments.size() != sizeof...(Parameters)) throw std::invalid_argument("wrong number of arguments");
    [[maybe_unused]] auto argument = arguments.begin();
    std::tuple<std::decay_t<Parameters>...> values{FromAny<std::decay_t<Parameters>>(*argument++)...};
    if constexpr (std::is_void_v<decltype(std::apply(function, values))>) {
      std::apply(function, values);
      return {};
    } else {
      return std::apply(function, values);
    }
  }

  ClassInfo& info_;
};

template <class T>
const ClassInfo& ClassInfo::Of() {
  static const ClassInfo described = [] {
    ClassInfo info;
    [[maybe_unused]] ClassBuilder<T> builder(info);
    if constexpr (requires { T::Reflect(builder); }) T::Reflect(builder);
    return info;
  }();
  return described;
}
