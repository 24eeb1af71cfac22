// What an animation clip needs of a drawn object: a colour to read and write, and a sprite to swap by
// resource path. SpriteRenderers are driven as they are (sprites loaded through Resources); any other
// renderer (a text mesh, a custom shape) takes part by implementing AnimTarget, which the animator
// prefers when an object has both.
#pragma once
#include <string>

#include "engine/core/math.h"

namespace engine {

class AnimTarget {
 public:
  virtual ~AnimTarget() = default;
  virtual Color animColor() const = 0;
  virtual void SetAnimColor(const Color& color) = 0;
  // `path` is a resource path ("Sprite/Face/EyesClosed").
  virtual void SetAnimSprite(const std::string& path) = 0;
};

}  // namespace engine
