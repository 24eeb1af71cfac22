// Builds the colour frames from "data/colour_frames.json" (the colour station's and the makeup
// station's section): a makeup frame for each makeup colour, the lens frame with its pupil shapes, the
// spray palette with its memory slots and the gradient swatches. Each is built closed (f_Init).
//
//   S_ColourData d = LoadColourData();
//   C_FrameColorMakeUp& lips = BuildMakeUpFrame(scene, station4, d, E_ScrollChoiseCategory::lipstick);
//   C_FrameColorSparay& palette = BuildSprayPalette(scene, station3, d, plainCan);
//
// The tree of a frame: "<Name>" (the frame, its box collider, tag "Input") holding "Panel", "Palette"
// (picture and quad mesh collider on the palette layer) and "Marker" ("Ring" and the tinted "Fill").
// Missing or mistyped values are logged with their field and take defaults; the build never fails.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/e_scroll_choice_category.h"

class C_FrameColorMakeUp;
class C_FrameColorSparay;
class C_FrameGradient;
class C_Spray;

// The colour data with its readers (each fault is logged once with its field).
struct S_ColourData {
  nlohmann::json d = nlohmann::json::object();

  const nlohmann::json& Section(const char* key) const;
  float Number(const nlohmann::json& obj, const char* key, float fallback) const;
  engine::Vec2 Pair(const nlohmann::json& obj, const char* key, engine::Vec2 fallback) const;
  std::string Text(const nlohmann::json& obj, const char* key, const std::string& fallback) const;
  std::string Art(const std::string& name) const { return Text(d, "art", "Sprite/Colour/") + name; }
  std::string Layer() const { return Text(d, "sorting_layer", "UI"); }
  int Order() const { return static_cast<int>(Number(d, "order", 4)); }
  int PaletteLayer() const { return static_cast<int>(Number(d, "palette_layer", 8)); }

  // A picture on `go`, drawn `height` high (its own size for 0) at order Order() + `order`.
  engine::SpriteRenderer& Draw(engine::GameObject& go, const std::string& sprite, float height,
                               int order) const;
};

S_ColourData LoadColourData();

C_FrameColorMakeUp& BuildMakeUpFrame(engine::Scene& scene, engine::Transform* parent,
                                     const S_ColourData& data, E_ScrollChoiseCategory category);
C_FrameColorSparay& BuildSprayPalette(engine::Scene& scene, engine::Transform* parent,
                                      const S_ColourData& data, C_Spray* can);
// `gradients` swatches, numbered from 1.
C_FrameGradient& BuildGradientFrame(engine::Scene& scene, engine::Transform* parent, const S_ColourData& data,
                                    C_Spray* can, int gradients);
