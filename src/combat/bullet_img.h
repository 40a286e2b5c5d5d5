#pragma once
// The image projectile: a picture that flies straight or on a curve to a
// point on its target, turning along its path when its row asks, and shows
// the hit particle where it lands.
#include <memory>

#include "combat/bullet_abstract.h"
#include "combat/bullet_move.h"

namespace ns_bullet {

class bullet_img : public bullet_abstract {
 public:
  static constexpr const char* TAG = "bullet.bullet_img";

  void dispose() override;
  // Makes the flight for the row's move type; false without record or row.
  bool init(record_ptr in_record) override;
  // A new flight with the kept flight object; false without record or row.
  bool set_data(record_ptr in_record) override;
  void reset() override;
  static bool check_rotation(const bullet_data& in_row);
  // Turning from a to b: atan2 of the difference in degrees plus 90.
  static float rotation_from_to(const engine::vec3& in_from, const engine::vec3& in_to);

  engine::vec3 position() const;
  const engine::vec3& dest() const { return dest_; }
  const bullet_move_abstract* bullet_move() const { return bullet_move_.get(); }

 private:
  // Placing, facing, size and flight time; false when any of them cannot be set.
  bool set_info(const bullet_data& in_row);
  bool set_scale();
  void start_move() override;
  void onUpdated();
  void onArrived();

  engine::vec3 dest_{};
  std::unique_ptr<bullet_move_abstract> bullet_move_;
  engine::vec3 prev_pos_{};
  bool need_rotation_ = false;
};

}  // namespace ns_bullet
