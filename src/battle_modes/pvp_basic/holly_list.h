#pragma once
// The arena's background decorations: shown together at every reset and
// faded together when the camera trip reaches the opponent's end.
#include <string_view>
#include <vector>

#include "battle_modes/deco/deco_obj_spine.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace ns_scene_pvp_basic {

class holly_list : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_scene_pvp_basic.holly_list";

  // Set by the template after the component is added.
  void set_items(std::vector<engine::ref<ns_deco::deco_obj_spine>> in_items) { items_ = std::move(in_items); }
  const std::vector<engine::ref<ns_deco::deco_obj_spine>>& items() const { return items_; }

  void init();
  // Every present decoration, in list order; false for an empty list.
  bool show();
  bool hide();

 protected:
  void start() override { init(); }

 private:
  std::vector<engine::ref<ns_deco::deco_obj_spine>> items_;
};

}  // namespace ns_scene_pvp_basic
