// What a frame draws: a flat list of draw commands in canvas units, built
// from the object tree. Backends turn it into pixels; an unchanged list
// means nothing needs redrawing.
#pragma once

#include <string>
#include <vector>

#include "engine/core.h"
#include "engine/resources.h"

namespace engine {

class App;
enum class Align;

struct DrawCmd {
  enum class Kind { Quad, Text } kind = Kind::Quad;
  Rect rect;            // canvas units, y up
  Color color;          // final colour, opacity included
  float rotation = 0;   // degrees counter-clockwise around the rect's centre
  Rect clip;            // drawing is limited to this rect
  // Quads: a sprite (nine-sliced when it has borders), a texture, or neither
  // (a solid rectangle).
  const Sprite* sprite = nullptr;
  const Texture* texture = nullptr;
  bool preserveAspect = false;
  float fillAmount = 1;
  // Texts.
  std::string text, font;
  float fontSize = 0, minFontSize = 0, lineSpacing = 1;
  int align = 0;
  bool wrap = true;

  bool operator==(const DrawCmd&) const = default;
};

std::vector<DrawCmd> BuildDrawList(App& app);

}  // namespace engine
