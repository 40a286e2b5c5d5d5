#pragma once
// The reinforcement level mark written on its own text.
#include <cstdint>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "hero_screens/equipment_widgets.h"

namespace ns_equipment {

class reinforcement_lv_text final : public reinforcement_lv {
 public:
  bool set_lv(int32_t in_lv) override;

 protected:
  void awake() override;

 private:
  engine::ref<engine::text> txt_;
};

// Puts the mark (text and component) on the object.
void build_reinforcement_lv(engine::game_object& io_obj);

}  // namespace ns_equipment
