// The hair drawn on the head itself (the back hair and the fringe of each client's figure) takes the
// colouring of her strands: the colour or gradient most of her strands have. So a client sprayed all
// over shows one colour from the crown to the tips, and after a restart her saved strands bring the top
// back in the same colour. While most strands keep the natural colour the top keeps its own tint.
//
//   auto& top = hairObject.AddComponent<C_HairTop>();
//   top.f_AddPart(clientId, backHairRenderer, svgText);   // for every top part of every client
//   top.ml_gradients = ReadGradients(gradientsJson);
// Every frame it follows the hair controller's client in use.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/service.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/hair_gradient_svg.h"

class C_HairTop : public engine::Component {
 public:
  static inline engine::Service<C_HairTop> mc_this{"C_HairTop"};

  std::vector<S_HairGradient> ml_gradients;  // gradient n at n - 1

  ~C_HairTop() override;

  // A top part of client `_idClient`, drawn by `_sr`; `_svg` is its picture's text (for the gradient
  // pictures; empty: gradients tint it with their root colour).
  void f_AddPart(int _idClient, engine::SpriteRenderer* _sr, std::string _svg);
  // Gives client `_idClient`'s top the plain colour `_color` (`_natural` keeps the top's own tint) or the
  // gradient `_idGradient` (> 0).
  void f_Apply(int _idClient, const engine::Color& _color, int _idGradient, bool _natural);

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  struct Part {
    engine::SpriteRenderer* sr = nullptr;
    engine::SpritePtr plain;
    engine::Color tint;
    std::string svg;
    std::map<int, engine::SpritePtr> gradients;
  };
  engine::SpritePtr GradientSprite(Part& _part, int _idGradient);

  std::map<int, std::vector<Part>> md_parts;
  std::map<int, std::string> md_applied;  // what each client's top shows, as a key
};
