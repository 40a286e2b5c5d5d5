#pragma once
// Something whose engine object its owner can reach (pools, list items, pictures).
namespace engine {
class game_object;
}

class disposable_game_obj_interface {
 public:
  virtual ~disposable_game_obj_interface() = default;
  virtual engine::game_object* get_game_obj() = 0;
};
