#pragma once
// The ticket count on an analyse button: "({0}/1)" with the analysis
// tickets of its kind the player holds (one is used per analysis), redrawn
// when that kind's count changes. Child: txt_count.
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "hero_screens/equipment_widgets.h"
#include "items/equipment_analyze_mgr.h"

namespace ns_equipment {

class btn_analyze_count final : public btn_analyze {
 public:
  static constexpr std::string_view TAG = "ns_equipment.btn_analyze";
  using ticket = ns_equipment_analyze::equipment_analyze_enum::type;

  ticket type = ticket::NONE;  // set before the object wakes
  bool refresh() override;

 protected:
  void awake() override;
  void on_destroy() override;

 private:
  void onRefresh(int32_t in_type);

  engine::ref<engine::text> txt_count_;
  subscription subscription_;
};

// Puts the count (text and component, D tickets) on an analyse button.
void build_btn_analyze(engine::game_object& io_obj);

}  // namespace ns_equipment
