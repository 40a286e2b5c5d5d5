#pragma once
// The auto-repeat selector of the stage panel: the chosen auto type (kept by
// the battle manager), its drop-down of the six types with the background
// click catcher and the back-key entry, and the help of the five types that
// have one.
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "frame/game_enum.h"
#include "frame/multicast_event.h"
#include "world_map/drop_down_entries.h"

namespace map::stage_select::stage::mid {

class auto_select_sub_item : public map::drop_down::entry<game_enum::auto_type, game_enum::NONE> {
 public:
  static constexpr std::string_view TAG = "map.stage_select.stage.mid.auto_select_sub_item";

  bool init() { return bind(TAG); }
  bool set_info(game_enum::auto_type in_type);
};

class auto_select_sub : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "map.stage_select.stage.mid.auto_select_sub";
  static constexpr std::string_view PATH_ITEM = "prefab/stage_select/auto_select/item";

  bool add_event() override;
  void dispose() override;
  // False when already in that state. Before the list woke, hide does
  // nothing: it hides itself as it wakes.
  bool show();
  bool hide();
  bool is_visible() const { return owner()->active_self(); }
  bool set_auto_type(game_enum::auto_type in_type);
  bool make_items();
  const std::vector<engine::ref<auto_select_sub_item>>& items() const { return entries_.items(); }

 protected:
  void awake() override;
  // Closed with its popup while open: the list closes too and gives back
  // its background catcher and back-key entry.
  void on_disable() override;

 private:
  void dispose_items();
  void onClickBgClick();

  engine::ref<engine::game_object> contents_transform_;
  map::drop_down::entry_list<auto_select_sub_item> entries_;
  bool did_awake_ = false;
};

class auto_select : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "map.stage_select.stage.mid.auto_select";

  bool add_event() override;
  void onClick();
  void onHelpClick();
  bool reset();
  bool set_type(game_enum::auto_type in_type);
  bool refresh_type();
  bool toggle_sub();
  bool sub_show();
  bool sub_hide();
  // "- {name} :\n{help}" of every type with a help, blank lines between.
  static std::string str_help();
  auto_select_sub* sub() const { return sub_.get(); }
  std::string text() const { return txt_ ? txt_->get_text() : std::string(); }

 protected:
  void awake() override;

 private:
  void onAutoSelectVisible(bool in_is_visible);

  engine::ref<auto_select_sub> sub_;
  engine::ref<engine::image> img_check_;
  engine::ref<engine::text> txt_;
  engine::ref<engine::game_object> btn_help_;
};

// The drop-down entry's template.
int register_auto_select_templates();

}  // namespace map::stage_select::stage::mid
