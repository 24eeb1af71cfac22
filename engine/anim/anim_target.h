// What an animation clip needs of a drawn object, so the animator does not depend on any one renderer:
// a colour to read and write, and a sprite to swap by resource path.
//
// The animator looks for these on the animated object in order: a component implementing AnimTarget,
// then the binding installed with SetAnimRendererBinding (the render module's SpriteRenderer).
#pragma once
#include <functional>
#include <string>

#include "engine/core/math.h"

namespace engine {

class GameObject;

class AnimTarget {
 public:
  virtual ~AnimTarget() = default;
  virtual Color animColor() const = 0;
  virtual void SetAnimColor(const Color& color) = 0;
  // `path` is a resource path ("Sprite/Face/EyesClosed").
  virtual void SetAnimSprite(const std::string& path) = 0;
};

// Renderer access for objects without an AnimTarget component. Each function returns false when the
// object has nothing it can drive.
struct AnimRendererBinding {
  std::function<bool(GameObject&, Color&)> getColor;
  std::function<bool(GameObject&, const Color&)> setColor;
  std::function<bool(GameObject&, const std::string&)> setSprite;
};
void SetAnimRendererBinding(AnimRendererBinding binding);
const AnimRendererBinding& GetAnimRendererBinding();

}  // namespace engine
