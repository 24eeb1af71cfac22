// What an animation clip needs of a drawn object, so the animator does not depend on any one renderer:
// a colour to read and write, and a sprite to swap by resource path.
//
// The animator drives a component implementing AnimTarget when the animated object has one, and its
// SpriteRenderer otherwise (sprites loaded through Resources).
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
