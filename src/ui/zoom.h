#pragma once
// ns_zoom: the zoom bounds carried by the world map's zoom components. They
// have no behaviour of their own; the map's pinch zoom reads the bounds.
#include "engine/component.h"

namespace ns_zoom {

class zoom_abstract : public engine::component {
 public:
  float min() const noexcept { return min_; }
  float max() const noexcept { return max_; }

 private:
  float min_ = 0.5f;
  float max_ = 2.0f;
};

class zoom_pinch_ui : public zoom_abstract {};
class zoom_wheel_ui : public zoom_abstract {};

}  // namespace ns_zoom
