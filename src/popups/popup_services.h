// Small shared steps of the popups, the shop and the settings panel: sounds,
// the configured links, and the analytics parameters that say where the
// player is.
#pragma once

#include <string>

#include "src/services/analytics_manager.h"

namespace marrowlark {

// SoundManager::Play when the service exists.
void PlaySound(const std::string& clipName);

// The configured external links; nothing else is ever opened.
enum class GameLink { StorePage, PublisherSearch, FeedbackMail };
// Opens the configured link (nothing when it is not configured).
void OpenGameLink(GameLink link);

// "game_state" (the gameplay property) and, while a game runs, "level" (the
// id of the category being played).
void AddGameStateParameters(AnalyticsManager::Event& e);
// "credits" and "diamonds": the player's balances now.
void AddBalanceParameters(AnalyticsManager::Event& e);
// AnalyticsManager::LogEvent when the service exists.
void LogAnalyticsEvent(AnalyticsManager::Event& e);

}  // namespace marrowlark
