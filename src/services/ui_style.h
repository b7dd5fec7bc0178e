// The game's look in one place: palette, type sizes and the building blocks
// every layout uses (cards, buttons, icons, badges), so all screens belong to
// one game.
#pragma once

#include <functional>
#include <string>

#include "engine/builder.h"

namespace marrowlark::style {

using engine::Color;
using engine::ui::Node;

// Palette.
inline constexpr Color kBackgroundTop = Color::Hex(0x0A2A5E);
inline constexpr Color kBackgroundBottom = Color::Hex(0x0C4094);
inline constexpr Color kCard = Color::Hex(0xFFFFFF, 0.96f);
inline constexpr Color kDarkCard = Color::Hex(0x13356F);
inline constexpr Color kOption = Color::Hex(0x0C4094);
inline constexpr Color kCorrect = Color::Hex(0x00897B);
inline constexpr Color kCorrectMark = Color::Hex(0x29AD00);
inline constexpr Color kWrong = Color::Hex(0xEE4A61);
inline constexpr Color kWrongMark = Color::Hex(0xEF5454);
inline constexpr Color kPopup = Color::Hex(0xEE4A61);
inline constexpr Color kAction = Color::Hex(0x0E4DA9);
inline constexpr Color kHighlight = Color::Hex(0xEFE76D);
inline constexpr Color kOpenBadge = Color::Hex(0x007C2E);
inline constexpr Color kLockedBadge = Color::Hex(0xE70030);
inline constexpr Color kTextOnDark = Color::Hex(0xFFFFFF);
inline constexpr Color kTextOnDarkSecondary = Color::Hex(0xC9D6F2);
inline constexpr Color kTextOnLight = Color::Hex(0x0A2A5E);
inline constexpr Color kTextOnLightSecondary = Color::Hex(0x5B6B8C);

// Fonts: a bold geometric face for headings, numbers and buttons, a humanist
// face for question texts and long text.
inline constexpr const char* kHeadingFont = "heading";
inline constexpr const char* kTextFont = "text";
inline constexpr const char* kTextBoldFont = "text-bold";

// Type sizes.
inline constexpr float kScreenTitleSize = 56;
inline constexpr float kPanelTitleSize = 44;
inline constexpr float kButtonSize = 34;
inline constexpr float kQuestionSize = 36;
inline constexpr float kQuestionMinSize = 28;
inline constexpr float kBodySize = 28;
inline constexpr float kBadgeSize = 22;

// Canvas.
inline constexpr float kMargin = 32;
inline constexpr float kTopBarHeight = 120;
inline constexpr float kTouchHeight = 88;

// The screen background gradient, filling the parent; takes no taps.
Node Background(Node parent, const std::string& name = "Background");

// A rounded card (radius 24) with a soft drop shadow under it.
Node Card(Node parent, const std::string& name, Color color = kCard, bool shadow = true);

// A rounded action button (radius 18) with a centred label; the label child
// is named "Text". Taps tint it and run onClick.
Node ActionButton(Node parent, const std::string& name, const std::string& label, std::function<void()> onClick,
                  Color color = kAction, float fontSize = kButtonSize);

// A round icon button (a circle with a white icon child named "Icon").
Node IconButton(Node parent, const std::string& name, const std::string& icon, std::function<void()> onClick,
                Color color = kAction, float size = 88);

// A white icon sprite (tinted), e.g. "icon_lock"; takes no taps.
Node Icon(Node parent, const std::string& name, const std::string& icon, float size, Color tint = Color::White());

// A small rounded badge with a label child named "Text".
Node Badge(Node parent, const std::string& name, const std::string& label, Color color, float fontSize = kBadgeSize);

// A text node filling its parent (raycasts off).
Node Label(Node parent, const std::string& name, const std::string& text, float size, Color color,
           const char* font = kTextFont, engine::Align align = engine::Align::Center);

// A full-screen overlay that swallows taps (colour may be transparent).
Node Overlay(Node parent, const std::string& name, Color color);

}  // namespace marrowlark::style
