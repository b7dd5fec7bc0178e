// The reward popup's content: one row per currency received, and its jingle.
#include <gtest/gtest.h>

#include "popup_test_scene.h"
#include "src/popups/general_items_received.h"

namespace marrowlark {
namespace {

using Prefab = PopupInterfaceController::PopupPrefab;

// One set of amounts and what the popup should show for it. A text is compared only when the flag
// of its row is true, so the empty strings of hidden rows are never checked.
struct ItemsCase {
  const char* name;
  int credits, diamonds;
  bool creditsRow, diamondsRow;
  const char* creditsText;
  const char* diamondsText;
};

class ItemsReceivedTest : public testing::PopupSceneTest, public ::testing::WithParamInterface<ItemsCase> {};

// Setup writes into the content's own controller, so SetupContent has to create that content
// first. With 15 credits and 3 diamonds both panels are active and read "x 15" and "x 3".
TEST_P(ItemsReceivedTest, ShowsARowPerCurrencyReceivedAndPlaysTheJingle) {
  const ItemsCase& c = GetParam();
  popup->SetupContent(Prefab::ItemsReceived);
  auto* items = popup->GetContentController<General_ItemsReceived>();
  ASSERT_NE(items, nullptr);
  items->Setup(c.credits, c.diamonds);
  popup->SetOverlayClosing(false);
  popup->SetupActionButton1("OK", [this] { popup->Close(); });
  popup->Show();
  game.Frame();

  // SetUp has already emptied the sound record, so the exact list also proves that opening plays
  // nothing besides the jingle.
  EXPECT_EQ(game.Sounds(), std::vector<std::string>{"popup-items-received"});
  const std::string content = ContentPath("ItemsReceived") + "/Rows/";
  EXPECT_EQ(game.Active(content + "CreditsPanel"), c.creditsRow);
  EXPECT_EQ(game.Active(content + "DiamondsPanel"), c.diamondsRow);
  if (c.creditsRow) {
    EXPECT_EQ(items->CreditsAmountText->text, c.creditsText);
  }
  if (c.diamondsRow) {
    EXPECT_EQ(items->DiamondsAmountText->text, c.diamondsText);
  }

  // A tap outside does nothing; the button or Escape closes it.
  game.driver().TapAt({360, 40});
  // Overlay closing was switched off above, which stops the tap but not Escape.
  EXPECT_TRUE(popup->IsOpen());
  game.Escape();
  EXPECT_FALSE(popup->IsOpen());
}

// The "Nothing" case fixes the rule for zero amounts: both rows stay hidden, yet the popup still
// opens with its jingle.
INSTANTIATE_TEST_SUITE_P(Amounts, ItemsReceivedTest,
                         ::testing::Values(ItemsCase{"CreditsOnly", 25, 0, true, false, "x 25", ""},
                                           ItemsCase{"DiamondsOnly", 0, 1, false, true, "", "x 1"},
                                           ItemsCase{"Both", 15, 3, true, true, "x 15", "x 3"},
                                           ItemsCase{"Nothing", 0, 0, false, false, "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace marrowlark
