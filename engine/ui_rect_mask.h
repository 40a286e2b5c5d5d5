#pragma once
// A rectangular mask: the graphics of an object with an enabled rect_mask and
// of everything below it are drawn, and hit, only inside that object's
// rectangle; masks on the way up nest by intersection. A scrolled list uses
// one so that rows moved past its view neither show over the screen around
// it nor take clicks there. A canvas that overrides sorting (an open list
// of options drawn in front) is not clipped by the masks above it.
#include <vector>

#include "engine/component.h"
#include "engine/vec.h"

namespace engine {

class game_object;
class rect_transform;

class rect_mask : public component {
 public:
  // The rectangles of the enabled masks on the object and above it (up to a
  // canvas that overrides sorting), nearest first.
  static void masks_at(const game_object* in_object, std::vector<const rect_transform*>& out_masks);
  // Whether the world point lies inside every enabled mask of masks_at.
  static bool contains_at(const game_object* in_object, vec2 in_world);
};

}  // namespace engine
