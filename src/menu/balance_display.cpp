/*
 * Refresh rewrites a text only when its number differs from the one last shown; those start at -1,
 * so a first balance of 0 is still written.
 */
#include "src/menu/balance_display.h"

#include <string>

#include "src/content/game_data_manager.h"

namespace marrowlark {

void BalanceDisplay::Refresh() {
  auto* data = GameDataManager::Instance;
  if (!data) return;
  if (CreditsText && data->credits != shownCredits) {
    shownCredits = data->credits;
    CreditsText->text = std::to_string(shownCredits);
  }
  if (DiamondsText && data->diamonds != shownDiamonds) {
    shownDiamonds = data->diamonds;
    DiamondsText->text = std::to_string(shownDiamonds);
  }
}

}  // namespace marrowlark
