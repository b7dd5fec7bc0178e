/*
 * Flattens the app's object trees into draw commands. BuildDrawList settles the layout, then Visit
 * walks each tree depth first, handing opacity, rotation and clip down in a Ctx. A parent's
 * commands precede its children's and the persistent tree's follow the scene's, so list order is
 * the stacking order.
 */
#include "engine/render.h"

#include "engine/app.h"
#include "engine/widgets.h"

namespace engine {

namespace {

struct Ctx {
  float alpha = 1;
  float rotation = 0;
  Rect clip{-100000, -100000, 200000, 200000};
};

// Ctx is passed by value, so what one object changes reaches its descendants but not its siblings.
void Visit(Object& o, Ctx ctx, std::vector<DrawCmd>& out) {
  if (!o.activeSelf() || o.destroyed()) return;
  ctx.alpha *= o.alpha;
  if (auto* g = o.GetComponent<CanvasGroup>()) ctx.alpha *= g->alpha;
  // Ends the walk for the whole subtree, not just this object.
  if (ctx.alpha <= 0.001f) return;
  ctx.rotation += o.rect.rotation;
  Rect r = o.WorldRect();
  for (auto& c : o.components()) {
    if (auto* img = dynamic_cast<Image*>(c.get())) {
      Color col = img->color * img->tint();
      col.a *= ctx.alpha;
      if (col.a <= 0.001f || r.w <= 0 || r.h <= 0) continue;
      // The shadow is pushed before its image so that it lies beneath. With a spread of 4, a
      // 100-wide image gets a 108-wide shadow.
      if (img->shadow && img->shadow->sprite) {
        const Image::Shadow& sh = *img->shadow;
        DrawCmd s;
        s.rect = {r.x - sh.spread + sh.offset.x, r.y - sh.spread + sh.offset.y, r.w + 2 * sh.spread,
                  r.h + 2 * sh.spread};
        s.color = sh.color;
        // A 0.5 shadow under an image at 0.4 ends at 0.2, so both fade together.
        s.color.a *= col.a;
        s.rotation = ctx.rotation;
        s.clip = ctx.clip;
        s.sprite = sh.sprite.get();
        out.push_back(std::move(s));
      }
      DrawCmd d;
      d.kind = DrawCmd::Kind::Quad;
      d.rect = r;
      d.color = col;
      d.rotation = ctx.rotation;
      d.clip = ctx.clip;
      d.sprite = img->sprite.get();
      d.texture = img->texture.get();
      d.preserveAspect = img->preserveAspect;
      d.fillAmount = img->fill == Image::Fill::Horizontal ? img->fillAmount : 1;
      out.push_back(std::move(d));
    } else if (auto* txt = dynamic_cast<Text*>(c.get())) {
      Color col = txt->color * txt->tint();
      col.a *= ctx.alpha;
      if (col.a <= 0.001f || txt->text.empty() || r.w <= 0 || r.h <= 0) continue;
      DrawCmd d;
      d.kind = DrawCmd::Kind::Text;
      d.rect = r;
      d.color = col;
      d.rotation = ctx.rotation;
      d.clip = ctx.clip;
      d.text = txt->text;
      d.font = txt->font;
      Vec2 scale = o.WorldScale();
      // The rect already includes the scale, so font sizes must follow: 20 at scale 1.5 becomes
      // 30.
      d.fontSize = txt->fontSize * scale.y;
      d.minFontSize = txt->minFontSize * scale.y;
      d.lineSpacing = txt->lineSpacing;
      d.align = int(txt->alignment);
      d.wrap = txt->wrap;
      out.push_back(std::move(d));
    } else if (auto* pe = dynamic_cast<ParticleEffect*>(c.get())) {
      Vec2 center = r.Center();
      for (auto& p : pe->particles()) {
        DrawCmd d;
        d.rect = {center.x + p.pos.x - p.size / 2, center.y + p.pos.y - p.size / 2, p.size, p.size};
        d.color = pe->startColor;
        // With maxLife 2, opacity is full while life is 1 or more, and half at 0.5.
        d.color.a *= ctx.alpha * std::min(1.0f, p.life / (p.maxLife * 0.5f));
        d.rotation = p.angle;
        d.clip = ctx.clip;
        d.sprite = pe->sprite.get();
        out.push_back(std::move(d));
      }
    }
  }
  // Narrowed only after the object's own components are drawn, so just the children are cut to the
  // view.
  if (o.GetComponent<ScrollView>()) ctx.clip = ctx.clip.Intersect(r);
  for (auto& ch : o.children()) Visit(*ch, ctx, out);
}

}  // namespace

std::vector<DrawCmd> BuildDrawList(App& app) {
  app.RunLayout();
  std::vector<DrawCmd> out;
  out.reserve(512);
  Visit(app.sceneRoot(), {}, out);
  Visit(app.persistentRoot(), {}, out);
  return out;
}

}  // namespace engine
