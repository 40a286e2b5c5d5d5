#pragma once
// The overview popup of one map stat kind: its name with what the player has
// and what exists, and its description. Popup MAP_STAT_OVERVIEW; parameter
// 0 is the kind.
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "ui/popup.h"

namespace map {

class map_stat_overview : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "map.map_stat_overview";

  // False without parameters or for a kind without a counter.
  bool set_info(const obj_list& in_obj_list) override;

 protected:
  void init() override;

 private:
  engine::ref<engine::text> txt_title_;
  engine::ref<engine::text> txt_desc_;
};

// Registers the world map's popup templates.
int register_map_popup_templates();

}  // namespace map
