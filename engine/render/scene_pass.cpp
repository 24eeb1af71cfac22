/*
 * Draws one scene into one target: clear it, gather visible renderers and masks from the
 * hierarchy, sort the renderers, then walk the sorted list, drawing unmasked ones directly and
 * masked ones in runs. The gathered lists hold raw pointers and are refilled by each pass, while
 * the two group targets are kept for reuse. The context may still hold unsent triangles, so it is
 * flushed before each change of target or clip rectangle; otherwise they would land in the wrong
 * place.
 */
#include "engine/render/scene_pass.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/render_context.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Result = source + destination * (1 - source alpha). The source colour is taken as already
// multiplied by its alpha: half-transparent white is stored as 0.5 and adds 0.5, where ordinary
// blending would multiply again and add 0.25.
const SDL_BlendMode kPremultiplied = SDL_ComposeCustomBlendMode(
    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
// Adds nothing of the source and scales the destination's colour and alpha by the source alpha:
// coverage 0.25 leaves a quarter of both. The next mode scales by the complement, leaving three
// quarters.
const SDL_BlendMode kKeepCovered =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                               SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
const SDL_BlendMode kKeepUncovered = SDL_ComposeCustomBlendMode(
    SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

// Leaves the renderer pointed at the target, which callers rely on for the drawing that follows.
void ClearTarget(SDL_Renderer* r, SDL_Texture* target, const Color& c) {
  SDL_SetRenderTarget(r, target);
  SDL_Color b = RenderContext::ToSdl(c);
  SDL_SetRenderDrawColor(r, b.r, b.g, b.b, b.a);
  SDL_RenderClear(r);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

// Depth first, parents before children, skipping inactive and dying subtrees.
template <class Visit>
void Walk(Transform& t, Visit& visit) {
  GameObject& go = t.gameObject();
  if (!go.activeInHierarchy() || go.destroyPending()) return;
  visit(go);
  for (Transform* child : t.children()) Walk(*child, visit);
}

}  // namespace

void ScenePass::Collect(Scene& scene) {
  items_.clear();
  masks_.clear();
  auto visit = [this](GameObject& go) {
    for (const auto& c : go.components()) {
      if (c->destroyPending() || !c->enabled()) continue;
      if (auto* r = dynamic_cast<Renderer*>(c.get())) {
        if (r->visible()) items_.push_back({r, r->sortingLayer(), r->sortingOrder()});
      } else if (auto* m = dynamic_cast<SpriteMask*>(c.get())) {
        masks_.push_back(m);
      }
    }
  };
  for (GameObject* root : scene.roots()) Walk(root->transform(), visit);
  // Stability matters: renderers equal in layer and order must keep the hierarchy order in which
  // the walk found them.
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  });
}

// The result follows the order of the gathered masks, so two renderers with the same set of masks
// get vectors that compare equal.
std::vector<SpriteMask*> ScenePass::MasksFor(const Item& item) const {
  std::vector<SpriteMask*> out;
  for (SpriteMask* m : masks_) {
    if (m->Affects(*item.renderer, item.layer, item.order)) out.push_back(m);
  }
  return out;
}

RenderStats ScenePass::Draw(Scene& scene, const Camera& camera, Texture& target, const RenderDevice& device) {
  RenderStats stats;
  SDL_Renderer* r = device.renderer();
  if (!r || !target.sdl()) return stats;
  ClearTarget(r, target.sdl(), camera.backgroundColor());
  Collect(scene);

  RenderContext ctx(r, camera, {float(target.width()), float(target.height())});
  for (size_t i = 0; i < items_.size();) {
    MaskInteraction mode = items_[i].renderer->maskInteraction();
    if (mode == MaskInteraction::None) {
      DrawItems(ctx, i, i + 1, stats);
      ++i;
      continue;
    }
    std::vector<SpriteMask*> masks = MasksFor(items_[i]);
    // Only neighbours join a run, because pulling a later renderer forward would change what
    // covers what. With modes inside, inside, none, inside and equal masks, the runs are items
    // 0-1, 2 and 3.
    size_t end = i + 1;
    while (end < items_.size() && items_[end].renderer->maskInteraction() == mode &&
           MasksFor(items_[end]) == masks) {
      ++end;
    }
    DrawMasked(ctx, i, end, masks, mode == MaskInteraction::VisibleInsideMask, target, device, stats);
    i = end;
  }
  // Sends the last triangles before the counters are read and the target is handed back.
  ctx.Flush();
  stats.drawCalls = ctx.drawCalls();
  stats.triangles = ctx.triangleCount();
  return stats;
}

void ScenePass::DrawItems(RenderContext& ctx, size_t begin, size_t end, RenderStats& stats) {
  for (size_t i = begin; i < end; ++i) {
    items_[i].renderer->Draw(ctx);
    ++stats.renderers;
  }
}

// Tries the cheapest route first: no masks, then a clip rectangle, then the two off-screen
// targets. The first two leave maskedRuns alone.
void ScenePass::DrawMasked(RenderContext& ctx, size_t begin, size_t end,
                           const std::vector<SpriteMask*>& masks, bool inside, Texture& target,
                           const RenderDevice& device, RenderStats& stats) {
  SDL_Renderer* r = ctx.sdl();
  // With no mask nothing is covered, so "inside" draws nothing and "outside" draws everything as
  // usual.
  if (masks.empty()) {
    if (!inside) DrawItems(ctx, begin, end, stats);
    return;
  }
  if (inside && masks.size() == 1) {
    // A mask that gives no pixel rectangle falls through to the group targets.
    if (std::optional<SDL_Rect> clip = masks[0]->PixelRect(ctx)) {
      if (clip->w <= 0 || clip->h <= 0) return;
      // The flush before keeps earlier triangles from being clipped; the one after sends this run
      // while the clip still holds.
      ctx.Flush();
      SDL_RenderSetClipRect(r, &*clip);
      DrawItems(ctx, begin, end, stats);
      ctx.Flush();
      SDL_RenderSetClipRect(r, nullptr);
      return;
    }
  }
  if (!device.customBlendModes() || !EnsureGroupTargets(target.width(), target.height())) {
    if (!reportedNoBlend_) {
      LogWarning("RenderSystem: this renderer cannot blend masks; masked sprites are drawn unmasked");
      reportedNoBlend_ = true;
    }
    DrawItems(ctx, begin, end, stats);
    return;
  }
  ctx.Flush();
  // Coverage is finished before the group is begun, so the group is still the current target when
  // coverage is multiplied into it.
  ClearTarget(r, coverage_->sdl(), Color::Clear());
  for (SpriteMask* m : masks) m->DrawCoverage(ctx);
  ctx.Flush();

  ClearTarget(r, group_->sdl(), Color::Clear());
  DrawItems(ctx, begin, end, stats);
  ctx.Flush();
  // The mode belongs to the texture and the texture is reused, so it is set for each run.
  SDL_SetTextureBlendMode(coverage_->sdl(), inside ? kKeepCovered : kKeepUncovered);
  SDL_RenderCopy(r, coverage_->sdl(), nullptr, nullptr);

  // Later renderers draw into whatever target is current, so the scene's own must be restored
  // here. Drawing over transparent black left the group's colours multiplied by alpha, hence the
  // premultiplied mode.
  SDL_SetRenderTarget(r, target.sdl());
  SDL_SetTextureBlendMode(group_->sdl(), kPremultiplied);
  SDL_RenderCopy(r, group_->sdl(), nullptr, nullptr);
  ++stats.maskedRuns;
}

// Reuses a target only when it is usable and of exactly the wanted size, so the full-surface
// copies map pixel to pixel. False when either could not be made.
bool ScenePass::EnsureGroupTargets(int width, int height) {
  auto fits = [&](const std::shared_ptr<Texture>& t) {
    return t && t->usable() && t->width() == width && t->height() == height;
  };
  if (!fits(group_)) group_ = Texture::CreateTarget(width, height);
  if (!fits(coverage_)) coverage_ = Texture::CreateTarget(width, height);
  return group_ && coverage_;
}

}  // namespace engine
