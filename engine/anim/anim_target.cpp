/*
 * Holds one program-wide renderer binding in a function-local static; the setter replaces it and
 * the getter returns a reference.
 */
#include "engine/anim/anim_target.h"

namespace engine {
namespace {

AnimRendererBinding& Binding() {
  static AnimRendererBinding binding;
  return binding;
}

}  // namespace

void SetAnimRendererBinding(AnimRendererBinding binding) {
  Binding() = std::move(binding);
}
const AnimRendererBinding& GetAnimRendererBinding() {
  return Binding();
}

}  // namespace engine
