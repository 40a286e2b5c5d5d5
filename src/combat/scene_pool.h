#pragma once
// A pool owned by one list component of the battle scene (effects,
// particles, damage numbers, kill texts).
#include "frame/pool_abstract.h"

namespace ns_pool {

class scene_pool : public pool_abstract {
 public:
  scene_pool() = default;
};

}  // namespace ns_pool
