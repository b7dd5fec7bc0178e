/*
 * Does the rectangle and colour arithmetic, converts colours to and from text, and routes
 * diagnostic lines. Parse reads the forms that ToHex writes, so a colour with channels in 0..1
 * survives the round trip to within 8-bit rounding. Log hands a line to the current App if there
 * is one and falls back to stderr, so it also works before an App exists.
 */
#include "engine/core.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>

#include "engine/app.h"

namespace engine {

// Rectangles that do not overlap give zero width or height rather than a negative one: x spans
// 0..10 and 20..30 give x = 20, w = 0.
Rect Rect::Intersect(const Rect& o) const {
  float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

Color Color::Lerp(const Color& a, const Color& b, float t) {
  return {engine::Lerp(a.r, b.r, t), engine::Lerp(a.g, b.g, t), engine::Lerp(a.b, b.b, t),
          engine::Lerp(a.a, b.a, t)};
}

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

const std::map<std::string, uint32_t>& NamedColors() {
  // Keys must be lower case, because Parse lowers the name before looking it up.
  static const std::map<std::string, uint32_t> names = {
      {"aqua", 0x00FFFF},   {"black", 0x000000}, {"blue", 0x0000FF},    {"brown", 0xA52A2A},
      {"cyan", 0x00FFFF},   {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF}, {"green", 0x008000},
      {"grey", 0x808080},   {"gray", 0x808080},  {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
      {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},    {"olive", 0x808000},
      {"orange", 0xFFA500}, {"purple", 0x800080}, {"red", 0xFF0000},      {"silver", 0xC0C0C0},
      {"teal", 0x008080},   {"white", 0xFFFFFF}, {"yellow", 0xFFFF00},
  };
  return names;
}
}  // namespace

std::optional<Color> Color::Parse(std::string_view s) {
  if (s.empty()) return std::nullopt;
  if (s[0] != '#') {
    std::string lower(s);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    auto it = NamedColors().find(lower);
    if (it == NamedColors().end()) return std::nullopt;
    return Hex(it->second);
  }
  std::string_view d = s.substr(1);
  // Checked up front so that the lambdas below cannot meet the -1 of a bad digit.
  for (char c : d)
    if (HexDigit(c) < 0) return std::nullopt;
  auto two = [&](size_t i) { return (HexDigit(d[i]) * 16 + HexDigit(d[i + 1])) / 255.0f; };
  // A single digit counts as if doubled, since 17 * d equals d * 16 + d: "8" becomes 136 / 255,
  // the same as "88".
  auto one = [&](size_t i) { return HexDigit(d[i]) * 17 / 255.0f; };
  switch (d.size()) {
    case 3: return Color(one(0), one(1), one(2), 1);
    case 4: return Color(one(0), one(1), one(2), one(3));
    case 6: return Color(two(0), two(2), two(4), 1);
    case 8: return Color(two(0), two(2), two(4), two(6));
    default: return std::nullopt;
  }
}

std::string Color::ToHex() const {
  // Clamps, then rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, written as 80.
  auto byte = [](float v) { return int(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  char buf[16];
  if (byte(a) == 255)
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", byte(r), byte(g), byte(b));
  else
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(r), byte(g), byte(b), byte(a));
  return buf;
}

void Log(std::string_view line) {
  if (App* app = App::Current())
    app->Log(std::string(line));
  else
    std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
}

void LogWarning(std::string_view line) { Log(std::string("warning: ") + std::string(line)); }

}  // namespace engine
