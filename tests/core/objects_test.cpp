/*
 * Covers singletons, unique ids, object pools, copying between types by field name, and
 * conversions. Ids and idle pools depend on the time, so the fixture pins the clock and the tests
 * move it by hand. Singletons last until the run is ended, which the fixture does after each test.
 */
#include <gmock/gmock.h>

#include "core/objects/object_helper.h"
#include "core/objects/object_pool.h"
#include "core/objects/single_object.h"
#include "core/objects/unique_id.h"
#include "core/time/wall_clock.h"

namespace {

using testing::ElementsAre;

class Objects : public testing::Test {
 protected:
  // The seconds are a round hexadecimal number so that they can be read straight out of an id.
  Objects() { WallClock::Pin(TimeHelper::MSToDateTime(0x6500'0000 * TimeHelper::PerSecond)); }
  ~Objects() override {
    WallClock::Unpin();
    EndRun();
  }
};

// Init reaches its own object through I(), so the instance has to be in place before Init runs. It
// then throws, to show what remains of a failed start.
struct Service : SingleSysObj<Service> {
  void Init() override {
    ++I().inits;
    throw std::runtime_error("half started");
  }
  int inits = 0;
};

TEST_F(Objects, ASingletonIsInitialisedOncePerRun) {
  for (int run = 0; run < 2; ++run) {
    EXPECT_THROW(Service::I(), std::runtime_error);
    // The failed Init is not tried again: the second call hands out the same object, with one
    // start counted. Ending the run discards it, so the next round begins anew.
    EXPECT_EQ(Service::I().inits, 1);
    EndRun();
  }
}

TEST_F(Objects, AnIdHoldsMaskTimeAndCounter) {
  IdGenerater::SetUniqueIdMask(7);
  // From the top, 16 bits of mask, 32 bits of seconds and 16 bits of counter.
  EXPECT_EQ(IdGenerater::GetUniqueId(), 0x0007'6500'0000'0001);
  for (int i = 2; i <= 0xFFFF; ++i) IdGenerater::GetUniqueId();
  // After 0xFFFF the counter goes back to 0 and leaves the time and mask bits as they were, since
  // the pinned second has not changed.
  EXPECT_EQ(IdGenerater::GetUniqueId(), 0x0007'6500'0000'0000);
  IdGenerater::SetUniqueIdMask(0xFFFF);
  // The mask is read back with its sign, so sixteen set bits give -1.
  EXPECT_EQ(IdGenerater::GetAppId(IdGenerater::GetUniqueId()), -1);
}

TEST_F(Objects, APoolReusesTheOldestAndLetsGoOfTheSurplus) {
  std::string events;
  const auto note = [&](char kind) {
    return [&, kind](const std::string&, int n) { events += kind + std::to_string(n); };
  };
  ObjectPool<int> pool(2);
  pool.OnAccess(note('g'), note('p'), note('r'));
  EXPECT_EQ(pool.Get("gem"), 0);
  for (const int n : {1, 2, 3}) pool.PutBack("gem", n);
  EXPECT_EQ(pool.Get("gem", [] { return 9; }), 1);
  EXPECT_EQ(pool.Get([] { return 9; }), 9);
  // The pool has room for two, so the third item put back is itself released and the older ones
  // stay. Get then hands out 1, the oldest. The 9 comes from the factory because the call without
  // a name draws on a different pool from "gem".
  EXPECT_EQ(events, "g0p1p2p3r3g1g9");
  EXPECT_THAT(pool.GetUsed("gem"), ElementsAre(1));
}

TEST_F(Objects, AnIdlePoolHalvesItselfDownToItsMinimum) {
  std::vector<int> released;
  auto pool = ObjectPool<int>::AutoReleasePool(100, 1000, 3);
  pool.OnAccess({}, {}, [&](const std::string&, int n) { released.push_back(n); });
  pool.Get();
  for (int n = 1; n <= 10; ++n) pool.PutBack(n);
  // Ten idle items lose five, then two, which leaves the minimum of three, and the last round
  // releases nothing.
  for (const std::size_t expected : {5, 7, 7}) {
    WallClock::Advance(TimeSpan::FromSeconds(1.5));
    // Between moving the clock and the check this is the only call on the pool, so using one name
    // also trims what lies idle under another.
    pool.Get("other");
    EXPECT_EQ(released.size(), expected);
  }
}

// Lists its fields by name in a different order from Record, so a copy that went by position would
// fail.
struct Reply {
  void VisitFields(auto&& visit) {
    visit("Coin", Coin);
    visit("Name", Name);
    visit("Code", Code);
  }
  int Coin = 0;
  std::optional<std::string> Name;
  std::optional<std::string> Code = "new";
};

struct Record {
  void VisitFields(auto&& visit) {
    visit("Code", Code);
    visit("Name", Name);
    visit("Coin", Coin);
  }
  std::string Code;
  std::string Name = "kept";
  std::int64_t Coin = 5;
};

TEST_F(Objects, CopyingByNameSkipsNullsAndRefusesToNarrow) {
  Reply reply;
  Record record;
  ObjectHelper::LCBFN(reply, record);
  // The optional Code is unwrapped, the empty Name leaves "kept" alone, and the 0 in Coin is a
  // real value that replaces 5.
  EXPECT_THAT(record, testing::FieldsAre("new", "kept", 0));
  EXPECT_THROW(ObjectHelper::LCBFN(record, reply), std::invalid_argument);
  // The predicate names the fields to leave out; without Coin, which would go from 64 bits to int,
  // the copy is allowed.
  EXPECT_NO_THROW(ObjectHelper::LCBFN(record, reply, [](std::string_view name) { return name == "Coin"; }));
  EXPECT_EQ(reply.Name, "kept");
}

enum class Suit { None = -1, Spades, Hearts = 5 };
constexpr auto NamesOf(Suit) {
  return NameTable<Suit>({{Suit::None, "None"}, {Suit::Spades, "Spades"}, {Suit::Hearts, "Hearts"}});
}

TEST_F(Objects, ConvertsComparesAndStores) {
  using namespace ObjectHelper;
  EXPECT_EQ(To<std::int64_t>(2.5), 2);
  EXPECT_THROW(To<std::uint8_t>("300"), std::overflow_error);
  // Digits are not looked up as a value: Hearts is 5, yet the answer is Spades.
  EXPECT_EQ(ParseEnum<Suit>("5"), Suit::Spades);
  // None is listed first but comes last by index, as it does when -1 is ordered as an unsigned
  // number.
  EXPECT_EQ(EnumIndex(Suit::None), 2);

  const std::map<int, std::vector<int>> aliases{{1, {9}}, {2, {9}}};
  // 1 and 2 match through the alias 9 they share, and 9 matches 1 with the arguments either way
  // round. The check below looks from the first argument only, and 9 has no entry.
  EXPECT_TRUE(IsSuperEqual(1, 2, aliases) && IsSuperEqual(9, 1, aliases));
  EXPECT_FALSE(IsSuperEqualAngle(9, 1, aliases));

  PushToPool("a", New<int>(1));
  PushToPool("a", New<int>(2));
  // Pools of the same name are kept apart by type, so asking for a float finds nothing and leaves
  // the ints in place.
  EXPECT_FALSE(GetFromPool<float>("a"));
  EXPECT_EQ(*GetFromPool<int>("a"), 1);
  ClearnPool<int>("a");
  EXPECT_EQ(*GetFromPool<int>("a", [] { return New<int>(3); }), 3);
}

}  // namespace
