/*
 * A process-wide cache in one function-local static: a list in order of use and a map from texture
 * pointer to list position, so Keep finds and moves an entry without a search. The list, the map
 * and the byte total have to change together, or Trim would work from a wrong sum.
 */
#include "engine/render/recent_rasters.h"

#include <list>
#include <unordered_map>

#include "engine/render/texture.h"

namespace engine {
namespace {

// A 1024 x 1024 raster counts as 4 MiB, so twelve fill the default budget.
int64_t BytesOf(const Texture& t) {
  return int64_t(t.width()) * t.height() * 4;
}

// Most recently used first. The map's keys stay valid: the list holds each texture alive.
struct Kept {
  std::list<std::shared_ptr<Texture>> order;
  std::unordered_map<const Texture*, std::list<std::shared_ptr<Texture>>::iterator> where;
  int64_t bytes = 0;
  int64_t budget = RecentRasters::kDefaultBudgetBytes;

  void Trim() {
    while (bytes > budget && !order.empty()) {
      // The size is read before pop_back, which may destroy the texture.
      bytes -= BytesOf(*order.back());
      where.erase(order.back().get());
      order.pop_back();
    }
  }
};

Kept& kept() {
  static Kept k;
  return k;
}

}  // namespace

void RecentRasters::Keep(const std::shared_ptr<Texture>& raster) {
  if (!raster) return;
  Kept& k = kept();
  if (auto it = k.where.find(raster.get()); it != k.where.end()) {
    // Splicing moves the node without invalidating the iterator in the map.
    k.order.splice(k.order.begin(), k.order, it->second);
    return;
  }
  k.order.push_front(raster);
  k.where.emplace(raster.get(), k.order.begin());
  k.bytes += BytesOf(*raster);
  k.Trim();
}

int64_t RecentRasters::bytes() {
  return kept().bytes;
}

int64_t RecentRasters::count() {
  return static_cast<int64_t>(kept().order.size());
}

int64_t RecentRasters::budget() {
  return kept().budget;
}

void RecentRasters::SetBudget(int64_t bytes) {
  kept().budget = bytes < 0 ? 0 : bytes;
  kept().Trim();
}

void RecentRasters::Clear() {
  Kept& k = kept();
  k.where.clear();
  k.order.clear();
  k.bytes = 0;
}

}  // namespace engine
