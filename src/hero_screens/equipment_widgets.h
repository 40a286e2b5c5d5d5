#pragma once
// Small widgets of the hero management screens' equipment side: the stat
// panel toggle (btn_stat), the improper-type marker (obj_improper_type),
// the sort chooser stand-in the equipment screens replace, and the two
// equipment widgets they implement (the level label and the analysis button).
#include <cstdint>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_button.h"
#include "frame/component_custom_callback.h"
#include "ui/sort_abstract.h"

namespace ns_equipment {

// The reinforcement level label: the level in decimal; false for a negative level.
class reinforcement_lv : public engine::component {
 public:
  virtual bool set_lv(int32_t in_lv) = 0;
};

// The analysis button with its ticket count "({0}/1)".
class btn_analyze : public engine::component {
 public:
  virtual bool refresh() = 0;
};

}  // namespace ns_equipment

namespace ns_hero_ui::manage {

// Mirrors its arrow while exactly one of shown and flipped holds, asks the
// unit manager to show or hide the unit stat panel on a click, and follows
// the panel's own showing events.
class btn_stat : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.manage.btn_stat";
  void set_btn_ref(engine::button* in_btn) { btn_ = in_btn; }
  void set_is_flip(bool in_is_flip) { is_flip_ = in_is_flip; }
  void set_unit_type(int32_t in_unit_type) { unit_type_ = in_unit_type; }
  void init();
  bool add_event() override;
  void onClick();
  void onStatShowing(bool in_is_show);
  bool refresh_btn();
  bool is_show() const { return is_show_; }
  engine::button* btn() const { return btn_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<engine::button> btn_;
  bool is_flip_ = false;
  int32_t unit_type_ = -1;
  bool is_show_ = false;
};

}  // namespace ns_hero_ui::manage

namespace ns_hero_ui::manage::equipment_ui::detail {

// Shown on an item that does not suit the hero; a tap explains why.
class obj_improper_type : public engine::component {
 public:
  void onClick();

 protected:
  void awake() override;
};

}  // namespace ns_hero_ui::manage::equipment_ui::detail

namespace ns_hero_ui::manage::equipment_ui::inventory {

// The equipment orders the inventory offers: GRADE, LV, then the five main stats.
class sort_stand_in final : public sort_abstract {
 protected:
  void init_sort_type_list() override;
};

}  // namespace ns_hero_ui::manage::equipment_ui::inventory
