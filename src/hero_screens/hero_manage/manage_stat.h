#pragma once
// The stat panel laid over the management screens: the unit's type and
// level lines, then the shared 22-row stat list. While shown it is the top
// STAT_SHOW entry of the back-key stack, so the back key closes it first;
// the stat buttons follow its showing. Its help opens the unit's stat detail.
// Children: txt_lv, list (the shared stat list), btn_close, btn_help.
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "hero_screens/overview_stat.h"

namespace ns_hero_ui::manage::stat {

using list = ::ns_hero_ui::overview::stat::list;

class stat : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.manage.stat.stat";

  void init();
  bool add_event() override;
  // The player's hero; false when not owned or without a table row.
  bool set_info(int32_t in_scene_index, int32_t in_hero_index);
  // The player's soldier; false for a negative index, not owned or without a row.
  bool set_info_soldier(int32_t in_scene_index, int32_t in_inventory_index);
  bool show();
  bool hide();
  // Hides a shown panel; only a shown one tells the stat buttons and the back key it closed.
  bool hide_if_shown();
  bool set_lv(std::string_view in_text);
  bool refresh_list(const ns_unit::unit_stat* in_stat);
  void onCloseClick();
  void onHelpClick();
  void onHide();

  int32_t unit_type() const { return unit_type_; }
  int32_t unit_index() const { return unit_index_; }
  int32_t inventory_index() const { return inventory_index_; }
  list* stat_list() const { return list_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<engine::text> txt_lv_;
  engine::ref<list> list_;
  int32_t scene_index_ = -1;
  int32_t unit_type_ = -1;
  int32_t unit_index_ = -1;
  int32_t inventory_index_ = -1;
  bool did_init_ = false;
};

// The panel's children and component under in_obj (hidden).
void build_stat_panel(engine::game_object& io_obj);

}  // namespace ns_hero_ui::manage::stat
