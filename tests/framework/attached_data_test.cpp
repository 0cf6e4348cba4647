/*
 * Checks values attached to a pair of nodes, a target and a host, where the data lives in a
 * container on the host. The calls ending in A, B and C each use a fixed key of their own, while
 * GetData() takes the key as text. The fixture supplies one target and one host, and the tests
 * destroy either side to see what is dropped.
 */
#include "framework/nodes/attached_data.h"

#include "framework/config/app_configs.h"
#include "support/scene_test.h"

namespace {

using namespace AttachDataExtention;

enum class Side { Left, Right };
struct View : Component {};

class AttachedData : public SceneTest {
 protected:
  // Asking for the size is also what triggers pruning, so the number of calls matters to the test
  // of dead targets.
  std::size_t TargetCount() { return DataContaner::GetContaner(host->Owner(), false)->size(); }

  Handle<Node> cell = Node::Create("Cell");
  Handle<View> host = Node::Create("Host")->Add<View>();
};

TEST_F(AttachedData, EachHostKeepsItsOwnValuesUntilItGoes) {
  const auto otherHost = Node::Create("Other");
  AddDataB(cell, host, 7);
  AddDataB(cell, otherHost, "eight");
  DataContaner::ClearnCahce();
  // Reads by its literal text the key that AddDataB() uses, after the cache was cleared, so the
  // value must come from the host itself.
  EXPECT_EQ(GetData(cell, host, "c_d_c_k_b_231", 0), 7);
  EXPECT_EQ(UpdateDataB(
                cell, host, [](int n) { return n + 1; }, 0),
            8);

  host->Owner()->Destroy();
  // Adding to a destroyed host is ignored, and the other host's value for the same cell is
  // untouched.
  AddDataB(cell, host, 9);
  EXPECT_FALSE(HasDataB(cell, host));
  EXPECT_EQ(GetDataB(cell, otherHost, ""), "eight");
  RemoveDataB(cell, otherHost);
  EXPECT_FALSE(HasDataB(cell, otherHost));
}

TEST_F(AttachedData, AnotherTypeIsLoggedAndGivesTheDefault) {
  AppConfigs::I().logLevel = LogLevel::Exception;
  AddDataA(cell, host, Side::Right);
  AddDataB(cell, host, 1);
  AddDataC(cell, host, nullptr);
  // An enum and an int may be read as each other: Right is 1, and 1 is Right.
  EXPECT_EQ(GetDataA<int>(cell, host), 1);
  EXPECT_EQ(GetDataB<Side>(cell, host), Side::Right);
  // A stored null counts as a value, so the default is not used.
  EXPECT_FALSE(GetDataC(cell, host, cell));

  EXPECT_EQ(GetDataB<std::int64_t>(cell, host, 5), 5);
  // The update is not run on a value of another type: the default comes back as 2, not -2, and the
  // stored 1 stays.
  EXPECT_EQ(UpdateDataB(cell, host, std::negate(), 2.f), 2.f);
  EXPECT_EQ(GetDataB(cell, host, 0), 1);
  EXPECT_EQ(TakeFailures().size(), 2u);
}

TEST_F(AttachedData, AnEmptyKeyLeavesTheHostAlone) {
  // Reading with an empty key must not create a container on the host as a side effect.
  EXPECT_EQ(GetData(cell, host, "", 5), 5);
  EXPECT_FALSE(host->Owner()->Get<DataContaner>());
}

TEST_F(AttachedData, DeadTargetsArePrunedAtGrowingIntervals) {
  const auto parent = Node::Create("Cells");
  for (int i = 0; i < 2000; ++i) AddDataA(Node::Create("Cell", parent), host, i);
  EXPECT_EQ(TargetCount(), 2000u);
  parent->Destroy();
  // For 200 calls the dead targets are still counted, and the 201st drops all of them. Checking
  // all 2000 at every call would be costly.
  for (int check = 0; check < 200; ++check) ASSERT_EQ(TargetCount(), 2000u);
  EXPECT_EQ(TargetCount(), 0u);
}

}  // namespace
