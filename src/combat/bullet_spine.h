#pragma once
// The skeletal projectile: an animation played on the target itself; its
// "attack" event is the hit, and the end of its "attack" animation hits when
// the event did not and finishes the flight.
#include <memory>
#include <string>

#include "combat/bullet_abstract.h"

namespace model {
class model_spine;
}

namespace ns_bullet {

class bullet_spine : public bullet_abstract {
 public:
  static constexpr const char* ANI_ATTACK = "attack";
  static constexpr const char* EVENT_ATTACK = "attack";

  bullet_spine();
  ~bullet_spine() override;

  bool add_event() override;
  bool remove_event() override;
  void dispose() override;
  // Makes the skeletal wrapper once and places the view; false without record, row or skeleton.
  bool init(record_ptr in_record) override;
  bool set_data(record_ptr in_record) override;
  static bool set_scale() { return true; }

  void onEvent(const std::string& in_name, int32_t in_value);
  void onComplete(const std::string& in_ani_name);

 private:
  bool set_pos();
  void start_move() override;
  void onArrived();

  std::unique_ptr<model::model_spine> model_;
};

}  // namespace ns_bullet
