// The back key on the menu screens: one press does one thing. The popup
// window closes first (it runs before the screens), the shop closes itself
// (it runs after them), an open settings panel is closed here; only when
// none of them is showing does the current screen act on the key.
#pragma once

#include "engine/app.h"

namespace marrowlark {

// True when the press this frame belongs to the popup, the shop or the
// settings panel (which it then closes); false when the screen may act.
bool BackKeyTakenByOverlays(engine::App& app);

}  // namespace marrowlark
