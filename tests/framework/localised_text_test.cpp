/*
 * Checks that a label finds its text in the localisation table by key, whether the key is set by a
 * call or taken from the text already shown. The table and the strict mode are shared by all
 * labels.
 */
#include "framework/widgets/localised_text.h"

#include "support/scene_test.h"

namespace {

using LocalisedText = SceneTest;

TEST_F(LocalisedText, ShowsTheKeyUntilTheTableHasIt) {
  const auto label = Node::Create("Label")->Add<Text>();
  MulitTextExtent::SetMulitText(label, "coins", 5);
  EXPECT_EQ(label->GetText(), "coins");

  for (const auto& [strict, expected] : {std::pair{false, "5 Coins"}, {true, "5 coins"}}) {
    MulitText::IsStrictMode() = strict;
    MulitText::Init({{"Coins", "{0} Coins"}, {"coins", "{0} coins"}});
    // The label keeps its key and the argument 5, so showing it again is enough after the table
    // changes. Unless strict, case is ignored and the entry "Coins" answers for "coins".
    MulitTextExtent::ReShowMulitText(label);
    EXPECT_EQ(label->GetText(), expected);
  }
}

TEST_F(LocalisedText, TakesTheTextShownAsItsKeyOnWaking) {
  MulitText::Init({{"play", "Jouer"}});
  const auto node = Node::Create("Label");
  // Kept inactive until the text and AwakeSet are in place, because the key is taken at the moment
  // of waking.
  node->SetActive(false);
  node->Add<Text>()->SetText("Play");
  node->Add<MulitText>()->AwakeSet = true;
  node->SetActive(true);
  EXPECT_EQ(node->Get<Text>()->GetText(), "Jouer");
}

}  // namespace
