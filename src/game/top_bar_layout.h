// Builder of the game screen's top bar.
#pragma once

#include "engine/builder.h"

namespace marrowlark {

class ShopController;
class TopBarController;

// The top bar, a 120-unit band across the top of `parent`. `shop` may be
// null: the scene's shop is then found when the shop button is tapped.
TopBarController* BuildTopBar(engine::ui::Node parent, ShopController* shop = nullptr);

}  // namespace marrowlark
