/*
 * Renderers keep the layer's number, not its name, so moving a name later leaves them where they
 * were.
 */
#include "engine/render/renderer.h"

#include "engine/render/sorting_layers.h"

namespace engine {

void Renderer::SetSortingLayer(std::string_view name) {
  sortingLayer_ = SortingLayers::ValueOf(name);
}

std::string Renderer::sortingLayerName() const {
  return SortingLayers::NameOf(sortingLayer_);
}

}  // namespace engine
