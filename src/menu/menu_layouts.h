// Builders of the menu scene's screens. Each builds its screen under
// `parent` and returns the screen's controller; the scene wires the screens
// to one another and to the shop and the popup window.
#pragma once

#include <string>

#include "engine/builder.h"

namespace marrowlark {

struct Category;
class BackgroundController;
class MainMenuController;
class CategoryChoiceController;
class FixedLevelChoiceController;

// The scrolling part of a screen below its heading: a viewport `name`
// (taking drags) filling `root` under `headingHeight`, and the "Content" it
// scrolls, pinned to its top; the caller gives the content its layout.
struct ScrollArea {
  engine::ScrollView* scroll;
  engine::ui::Node content;
};
ScrollArea BuildScrollArea(engine::ui::Node root, const std::string& name, float headingHeight);

// The menu background behind every screen ("Background", two layers).
BackgroundController* BuildMenuBackground(engine::ui::Node parent);

// The title screen: "MainMenuBackgroundImage" (its backdrop, a sibling drawn
// first) and "MainMenu" with the game's name, the mascot, "PLAY", the rate
// and more-quizzes row, the shop button and the settings button.
MainMenuController* BuildMainMenu(engine::ui::Node parent);

// "CategoryChoice", inactive. Its category buttons are made from the
// content's top-level categories when the screen first opens.
CategoryChoiceController* BuildCategoryChoice(engine::ui::Node parent);
// Gives a category button copy the look of its category (name, colour,
// what its progress counts, a lock for kinds the game cannot open yet).
void DecorateCategoryButton(engine::Object& button, const Category& category, bool available);

// "FixedLevelChoice", inactive, with its pool of level buttons.
FixedLevelChoiceController* BuildFixedLevelChoice(engine::ui::Node parent);

}  // namespace marrowlark
