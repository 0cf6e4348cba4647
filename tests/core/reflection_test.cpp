/*
 * Checks finding and calling methods by name at run time. Each class lists its methods, access
 * levels and markers in a static Reflect function, and calls look them up there. Arguments and
 * results travel as std::any, so their types must match the registered ones exactly. Markers carry
 * message ids, by which a method can be found without its name.
 */
#include <gmock/gmock.h>

#include "core/reflection/call_by_name.h"
#include "core/reflection/method_action.h"

namespace {

using namespace ObjectHelper;

struct Base {
  static void Reflect(ClassBuilder<Base>& base) {
    // The same member is registered under two names, so that the access level is the only thing
    // that can decide which name is found from a derived class.
    base.Method("Shared", &Base::Total, Access::Protected).Mark(NetMsgHandlerAttribute(1, 1));
    base.Method("Hidden", &Base::Total, Access::Private);
    base.Method("Create", &Base::Create);
  }
  static int Create() { return 42; }
  int Total() { return total; }
  int total = 0;
};

struct Room : Base {
  explicit Room(int start) { total = start; }
  static void Reflect(ClassBuilder<Room>& room) {
    room.Inherit<Base>();
    room.Constructor<int>();
    room.Method("Add", &Room::Add, Access::Private)
        .Mark(NetMsgHandlerAttribute(2, 4))
        .Mark(LocalMsgHanderAttribute(true, 7));
    room.Method("Open", &Room::Add);
  }
  void Add(int count, const std::string& text) { total += count * static_cast<int>(text.size()); }
};

TEST(Reflection, FindsOnlyTheMethodsThatTheNamedClassCanSee) {
  const auto room = std::any_cast<std::shared_ptr<Room>>(New(ClassInfo::Of<Room>(), {1}));
  CallPrivateMethod(*room, "Add", {2, std::string("abc")});
  // The constructor set 1 and Add put 2 * 3 on top.
  EXPECT_EQ(std::any_cast<int>(CallPrivateMethod(*room, "Shared")), 7);
  // In turn: private to the base, registered without a restricted access, static, and wrong in its
  // case.
  for (const char* name : {"Hidden", "Open", "Create", "add"})
    EXPECT_FALSE(CallPrivateMethod(*room, name).has_value()) << name;
  // The search starts from the class that is named, here Base, and not from the object's own type.
  EXPECT_FALSE(CallPrivateMethod<Base>(*room, "Add").has_value());
  EXPECT_EQ(std::any_cast<int>(CallStaticMethod<Base>("Create")), 42);
  EXPECT_FALSE(CallStaticMethod<Room>("Create").has_value());

  // A wrong number of arguments and a wrong type are told apart by their exceptions.
  EXPECT_THROW(CallPrivateMethod(*room, "Add", {2}), std::invalid_argument);
  EXPECT_THROW(CallPrivateMethod(*room, "Add", {2, 3}), std::bad_any_cast);
  EXPECT_THROW(Instance(ClassInfo::Of<Room>()), std::invalid_argument);
}

TEST(Reflection, MarkedMethodsCanBeHandedMessages) {
  Room room(0);
  OprationMethsAttribute<Room, NetMsgHandlerAttribute>([&](const MethodInfo& method, const auto& marker) {
    // The marker (2, 4) stands for the ids 2, 3 and 4. Each is handed to Add as its count with a
    // text of length one, so the total grows by the id.
    for (const int id : marker.Keys) reflection::MethodInfoAction(&method, &room).Invoke(id, std::string("x"));
  });
  EXPECT_EQ(room.total, 2 + 3 + 4);
  // The flag is not counted among the keys.
  EXPECT_EQ(LocalMsgHanderAttribute(true, 7).Keys.size(), 1u);
}

}  // namespace
