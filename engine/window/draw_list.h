#pragma once
// What a frame draws, back to front: first the world objects (renderers and
// world skeletons, by sorting order, then farther z first), then the UI
// graphics by their canvas's sorting-layer rank and order, and within one
// canvas in hierarchy order (parents before children, earlier siblings and
// roots first) -- the reverse of the UI hit order. Only objects active in
// the hierarchy and enabled components are listed; graphics with no canvas
// above them are not drawn.
#include <cstdint>
#include <vector>

namespace engine {
class app;
class game_object;
class graphic;
class renderer;
class skeleton_animation;
}  // namespace engine

namespace engine::window {

struct draw_list {
  struct world_item {
    const game_object* object = nullptr;
    const renderer* body = nullptr;                   // null for a skeleton without a renderer
    const skeleton_animation* skeleton = nullptr;     // null for a plain renderer
  };
  std::vector<world_item> world;
  std::vector<const graphic*> world_ui;
  std::vector<const graphic*> ui;
};

// The objects that may draw (a graphic, a renderer or a skeleton on them),
// in the walk's order, whether active or not: read from the tree's shape and
// kept while it stays the same, so a still tree is not walked again. The
// shape changes before any of them is freed, so the kept pointers are never
// read stale.
class draw_candidates {
 public:
  struct entry {
    const game_object* object = nullptr;
    std::vector<const graphic*> graphics;
    bool has_rect = false;  // a graphic without a canvas draws in the world only with a rect
    const renderer* body = nullptr;
    const skeleton_animation* skeleton = nullptr;
  };
  const std::vector<entry>& of(app& in_app);

 private:
  std::vector<entry> entries_;
  const void* world_ = nullptr;
  uint64_t serial_ = 0;
};

// What the frame draws now; io_candidates keeps what is read from the shape.
draw_list collect_draw_list(app& in_app, draw_candidates& io_candidates);

}  // namespace engine::window
