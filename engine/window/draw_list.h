#pragma once
// What a frame draws, back to front: first the world objects (renderers and
// world skeletons, by sorting order, then farther z first), then the UI
// graphics by their canvas's sorting-layer rank and order, and within one
// canvas in hierarchy order (parents before children, earlier siblings and
// roots first) -- the reverse of the UI hit order. Only objects active in
// the hierarchy and enabled components are listed; graphics with no canvas
// above them are not drawn.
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

draw_list collect_draw_list(app& in_app);

}  // namespace engine::window
