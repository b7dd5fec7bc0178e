/*
 * Fills the end-of-round panel and pays out its stars. Setup compares the best score with the star
 * table and the category's stored reward words, then queues the newly earned stars for the Unlock
 * routine, which plays them in turn and enables the next button at the end. The reward words are
 * the lasting state: "1s" means earned, "1s-collected" means claimed. A claim swaps one word for
 * the other, adds the credits and saves. Setup has to run before the buttons are used, since it
 * stores the category they work on.
 */
#include "src/game/fixed_round_level_result_controller.h"

#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "src/content/game_data_manager.h"
#include "src/game/game_controller.h"
#include "src/game/gameplay_fixed_round_controller.h"
#include "src/popups/general_items_received.h"
#include "src/popups/main_character_controller.h"
#include "src/popups/popup_interface_controller.h"
#include "src/services/sound_manager.h"

namespace marrowlark {

// The index is the star number used throughout. Thresholds rise, so a score that reaches one star
// also reaches those before it: a best of 9 earns stars 0 and 1, worth 5 + 10 credits.
const FixedRoundLevelResultController::StarReward FixedRoundLevelResultController::kStars[3] = {
    {"1s", "star1", 8, 5},
    {"2s", "star2", 9, 10},
    {"3s", "star3", 10, 15},
};

namespace {

void PlayEffect(const std::string& name) {
  if (SoundManager::Instance) SoundManager::Instance->Play(name);
}

bool Has(const std::vector<std::string>& list, const std::string& word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

// Drops every copy of the word, and does nothing when it is absent.
void Remove(std::vector<std::string>& list, const std::string& word) {
  list.erase(std::remove(list.begin(), list.end(), word), list.end());
}

void SetLabel(engine::Button* button, const char* label) {
  if (!button) return;
  if (auto* t = button->object().GetComponentInChildren<engine::Text>(true)) t->text = label;
}

}  // namespace

// An index outside 0 to 2 gives null, so callers test the result.
engine::Object* FixedRoundLevelResultController::StarPanel(int star) const {
  return star == 0 ? OneStarPanel : star == 1 ? TwoStarsPanel : star == 2 ? ThreeStarsPanel : nullptr;
}

engine::Button* FixedRoundLevelResultController::ClaimButton(int star) const {
  return star == 0 ? OneStarClaimButton : star == 1 ? TwoStarsClaimButton : star == 2 ? ThreeStarsClaimButton : nullptr;
}

// Accepts either name of a star: "star2" and "2s" both give 1, an unknown word gives -1.
int FixedRoundLevelResultController::StarOfKey(const std::string& key) const {
  for (int i = 0; i < 3; ++i)
    if (key == kStars[i].key || key == kStars[i].reward) return i;
  return -1;
}

void FixedRoundLevelResultController::SetStarState(int star, const char* state) {
  if (engine::Object* panel = StarPanel(star))
    if (auto* a = panel->GetComponent<engine::Animator>()) a->Play(state, true);
  // A claim button takes taps only while its star is earned and unclaimed.
  const std::string s(state);
  // Compared as std::string, because == on the char pointers would compare addresses and not text.
  if (engine::Button* claim = ClaimButton(star)) claim->SetInteractable(s == kSetUnlocked || s == kUnlock);
}

void FixedRoundLevelResultController::Setup(int pointsScored, int pointsTotal, int previousBestScore,
                                            const Category* current, const Category* next,
                                            const std::string& mode) {
  summaryMode = mode;
  currentCategory = current;
  nextCategory = next;
  if (auto* mascot = MainCharacterController::Find()) mascot->HideBubble();

  // Stays off until Unlock has finished, even when no star is queued.
  if (NextButton) NextButton->SetInteractable(false);
  for (int i = 0; i < 3; ++i) {
    SetStarState(i, kSetLocked);
    SetLabel(ClaimButton(i), "CLAIM");
  }

  GameDataManager* data = GameDataManager::Instance;
  std::vector<std::string> rewards;
  // This is a copy, so the words added below count only once SetCategoryRewards writes them back.
  if (data && current) rewards = data->GetCategoryRewards(current->id);
  std::vector<Pair<std::string, engine::Object*>> queue;

  // Stars follow the record, not just this round: with a previous best of 9 and a score of 4, the
  // first two stars still show as earned.
  const int best = std::max(previousBestScore, pointsScored);
  for (int i = 0; i < 3; ++i) {
    engine::Object* panel = StarPanel(i);
    if (panel)
      if (auto* group = panel->GetComponent<engine::CanvasGroup>()) group->alpha = 0.5f;
    if (best < kStars[i].threshold) continue;
    const std::string word = kStars[i].reward;
    // A claimed star stays claimed, even beside a stray earned word.
    if (Has(rewards, word + "-collected")) {
      SetStarState(i, kSetClaimed);
      SetLabel(ClaimButton(i), "CLAIMED");
    } else if (Has(rewards, word)) {
      // Earned in an earlier round but not claimed: open at once, with no unlock animation.
      SetStarState(i, kSetUnlocked);
    } else {
      // The word is recorded now, while the panel stays locked until Unlock reaches it. Leaving
      // during the animation therefore loses nothing.
      rewards.push_back(word);
      queue.emplace_back(kStars[i].key, panel);
    }
  }

  // A routine left from an earlier Setup would go on unlocking stars and enable the next button
  // too early.
  if (unlockRoutine) StopRoutine(unlockRoutine);
  unlockRoutine = StartRoutine(Unlock(std::move(queue)));

  if (data && current) {
    data->SetCategoryRewards(current->id, rewards);
    data->SaveUserData();
  }

  // The 8 here and in the score colour repeats the first star's threshold, so they have to change
  // together.
  if (TitleText) TitleText->text = pointsScored >= 8 ? "ROUND COMPLETE" : "ROUND OVER";
  if (ScoreText)
    ScoreText->text = "SCORE: <color=" + std::string(pointsScored < 8 ? "#fff" : "#6fff42") + ">" +
                      std::to_string(pointsScored) + "</color> / " + std::to_string(pointsTotal);
  if (BestScoreText)
    BestScoreText->text = "YOUR BEST SCORE: " + std::to_string(best) + " / " + std::to_string(pointsTotal);
}

// Takes the queue by value, so it lives in the coroutine across the waits. With two stars, they
// unlock after about 1.2 and 2.0 seconds, and the next button opens right after the second.
engine::Routine FixedRoundLevelResultController::Unlock(std::vector<Pair<std::string, engine::Object*>> rewardQueue) {
  co_await engine::Wait(0.4f);
  for (const auto& pair : rewardQueue) {
    co_await engine::Wait(0.8f);
    int star = StarOfKey(pair.First);
    if (star >= 0)
      SetStarState(star, kUnlock);
    else if (pair.Second)
      if (auto* a = pair.Second->GetComponent<engine::Animator>()) a->Play(kUnlock, true);
    if (pair.Second)
      if (auto* sparks = pair.Second->GetComponentInChildren<engine::ParticleEffect>(true)) sparks->Play();
    PlayEffect(pair.First + "-received");
  }
  if (NextButton) NextButton->SetInteractable(true);
  // Zero means no routine is running, which Setup checks before stopping one.
  unlockRoutine = 0;
}

void FixedRoundLevelResultController::OnClickClaimReward(const std::string& reward) { OnClickClaimReward(reward, 1); }

void FixedRoundLevelResultController::OnClickClaimReward(const std::string& reward, int multiplier) {
  GameDataManager* data = GameDataManager::Instance;
  if (!data || !currentCategory) return;
  // A reference to the stored list, unlike the copy in Setup: the edits below take effect without
  // SetCategoryRewards.
  std::vector<std::string>& rewards = data->GetCategoryRewards(currentCategory->id);
  const std::string collected = reward + "-collected";
  // Only an earned, unclaimed star pays: never twice, never a locked one.
  if (!Has(rewards, reward) || Has(rewards, collected)) return;
  Remove(rewards, reward);
  Remove(rewards, reward + "-unlocked");
  rewards.push_back(collected);

  int amount = 0;
  int star = -1;
  for (int i = 0; i < 3; ++i)
    if (reward == kStars[i].reward) {
      star = i;
      // For example, "2s" with a multiplier of 2 pays 20.
      amount = kStars[i].credits * multiplier;
    }
  if (star >= 0) {
    SetStarState(star, kSetClaimed);
    SetLabel(ClaimButton(star), "CLAIMED");
  }

  // The word has already been swapped, so one save stores payment and claim together and a second
  // tap stops at the check above.
  data->credits += amount;
  data->SaveUserData();
  data->UpdateTopBar();
  ShowRewardPopup(amount, 0);
}

void FixedRoundLevelResultController::ShowRewardPopup(int credits, int diamonds) {
  auto* popup = PopupInterfaceController::Find();
  if (!popup) return;
  // The content is set up first, because the next line asks the popup for that content's
  // controller.
  popup->SetupContent(PopupInterfaceController::PopupPrefab::ItemsReceived);
  if (auto* items = popup->GetContentController<General_ItemsReceived>()) items->Setup(credits, diamonds);
  popup->SetOverlayClosing(false);
  popup->SetupActionButton1("OK", [popup] { popup->Close(); });
  popup->Show();
}

void FixedRoundLevelResultController::OnClickNext() {
  PlayEffect("menu-click");
  if (GameplayFixedRoundController) GameplayFixedRoundController->ShowLevelSummary(nextCategory, summaryMode);
}

void FixedRoundLevelResultController::OnClickMenu() {
  PlayEffect("menu-click");
  if (GameController) GameController->GoToMenu(false);
}

// Covers the scene references only; the category pointers refer to content data. A new object or
// widget field belongs in this list too.
void FixedRoundLevelResultController::RemapReferences(const engine::CloneMap& m) {
  m(GameController);
  m(GameplayFixedRoundController);
  m(TitleText);
  m(ScoreText);
  m(BestScoreText);
  m(NextButton);
  m(OneStarPanel);
  m(OneStarClaimButton);
  m(TwoStarsPanel);
  m(TwoStarsClaimButton);
  m(ThreeStarsPanel);
  m(ThreeStarsClaimButton);
}

}  // namespace marrowlark
