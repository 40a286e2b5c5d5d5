#pragma once
// The flights of image projectiles: straight, or curved through a peak one
// unit above the higher end. The flight time comes from the rounded
// distance at the row's speed.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/vec.h"

namespace engine {
class game_object;
}

namespace ns_bullet {

class bullet_move_abstract {
 public:
  virtual ~bullet_move_abstract() = default;

  // |d / v| with dx, dy and d rounded to whole units (halves to even); none for a speed of 0 or less.
  static std::optional<float> calc_time(const engine::vec3& in_from, const engine::vec3& in_to, float in_speed);
  // Stores the flight; false (nothing changed) for a speed of 0 or less.
  bool set_info(int32_t in_bullet_index, const engine::vec3& in_from, const engine::vec3& in_to, float in_speed);
  // Moves the object to the destination in the flight time; the arrival and,
  // for curved flights, every step are called back. False by default.
  virtual bool start_move(engine::game_object*, std::function<void()>, std::function<void()>) { return false; }

  float time() const { return time_; }
  const engine::vec3& pos_from() const { return pos_from_; }
  const engine::vec3& pos_to() const { return pos_to_; }

 protected:
  // Stops the object's tweens; false without object.
  static bool stop_object_tweens(engine::game_object* in_object);

  engine::vec3 pos_from_{};
  engine::vec3 pos_to_{};
  float time_ = 0.0f;
  int32_t bullet_index_ = -1;
};

class bullet_move_linear : public bullet_move_abstract {
 public:
  bool start_move(engine::game_object* in_object, std::function<void()> in_on_arrived,
                  std::function<void()> in_on_updated) override;
};

class bullet_move_curve : public bullet_move_abstract {
 public:
  // The peak: the midpoint of the two x, the higher y plus 1.
  engine::vec3 peak() const;
  bool start_move(engine::game_object* in_object, std::function<void()> in_on_arrived,
                  std::function<void()> in_on_updated) override;

 private:
  // The path of the flight under way; kept so that a pooled shot's next
  // flight fills it again instead of allocating.
  std::vector<engine::vec3> points_;
};

}  // namespace ns_bullet
