// Layer masks of the physics queries: bit n selects the objects on layer n (GameObject::layer()).
#pragma once
#include <cstdint>

namespace engine {

constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

constexpr uint32_t LayerBit(int layer) {
  return layer >= 0 && layer < 32 ? 1u << layer : 0u;
}

// Layers outside 0..31 match no mask.
constexpr bool InLayerMask(int layer, uint32_t mask) {
  return (LayerBit(layer) & mask) != 0;
}

}  // namespace engine
