#pragma once
// Tests only: the stage table's recipe question answered as the sample recipe
// table (recipes 0 and 1) answers it, for the holder's life. The recipe
// table's owner is not in the world map's tests, and a stage's recipe reward
// for an unknown recipe breaks a content rule.
#include <cstdint>

#include "world_map/world_map_links.h"

namespace map {

struct sample_recipes {
  sample_recipes() {
    world_map_links::instance().has_recipe = [](int32_t in_recipe_index) { return in_recipe_index == 0 || in_recipe_index == 1; };
  }
  ~sample_recipes() { world_map_links::instance().has_recipe = {}; }
  sample_recipes(const sample_recipes&) = delete;
  sample_recipes& operator=(const sample_recipes&) = delete;
};

}  // namespace map
