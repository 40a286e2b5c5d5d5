#pragma once
// One rule of the tactics editor: up to three cascading drop-downs whose
// chosen sub-choice values name one row of the base table; that row's index
// is the tactics type stored at the row's order. Each level offers only the
// sub-choices that lead to a type the action's table lists, in the table's
// row order; a level whose only value is 0 is hidden. A change is stored and
// sent one frame later, so a cascade through three levels sends once.
//
// Children looked up: "txt_title" (text), "dd_tactics_type1" ..
// "dd_tactics_type3" (drop-downs).
#include <string>
#include <vector>

#include "abilities/tactics_enum.h"
#include "abilities/tactics_tables.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphic.h"
#include "frame/multicast_event.h"
#include "ui/list_view_item.h"

namespace ns_tactics::manage {

// Which scene, hero, action and order a row edits, and the type it shows.
class tactics_item_data : public ListView::ListViewItemInspectorData {
 public:
  explicit tactics_item_data(int in_order = -1) : order_(in_order) {}
  // Copies all five fields; 0 for no source.
  int clone(const tactics_item_data* in_source);

  int order() const { return order_; }
  void set_order(int in_value) { order_ = in_value; }
  int type() const { return type_; }
  void set_type(int in_value) { type_ = in_value; }
  int dungeon_index() const { return scene_index_; }
  void set_dungeon_index(int in_value) { scene_index_ = in_value; }
  int hero_index() const { return hero_index_; }
  void set_hero_index(int in_value) { hero_index_ = in_value; }
  int action() const { return action_; }
  void set_action(int in_value) { action_ = in_value; }

 private:
  int order_ = -1;
  int type_ = tactics_enum::type::NONE;
  int scene_index_ = -1;
  int hero_index_ = -1;
  int action_ = -1;
};

class tactics_item : public engine::component {
 public:
  enum dd_type : int { NONE = -2, TYPE1 = 0, TYPE2 = 1, TYPE3 = 2 };

  // Once: finds the children, keeps the action's table, hooks the three
  // drop-downs and builds level 1. Ignored without a table or when done.
  void init(local_data* in_table);
  // Edits the data's order and shows its type; 0 without data.
  int refresh(const tactics_item_data* in_data);
  // The move rows: order 0 of (scene, hero, action), with the given title.
  // 0 when the store has no rules there.
  int refresh(int in_scene, int in_hero, int in_action, const std::string& in_title);
  // Shows a stored type: levels 1, 2, 3 set to its base row's sub-choices,
  // without saving. 0 (nothing changes) when the base row is missing.
  int set_type(int in_type);
  // Values back to 0, level 1 rebuilt, title cleared.
  int reset();

  void set_title(int in_order);
  void set_title(const std::string& in_text);
  void reset_title();

  // The "i" of the base row matching the three values; NONE when none.
  int tactics_type() const;
  const tactics_item_data& data() const { return data_; }
  bool is_save_pending() const { return save_pending_; }
  engine::dropdown* dropdown(dd_type in_level) const;

  multicast_event<void(int)> event_type_select;
  // 0 without listeners.
  int dispatch_type_select() const { return event_type_select.dispatch(tactics_type()) ? 1 : 0; }

 protected:
  // A save still pending when the row goes away runs at once, so a change
  // made in the frame the editor closes is kept and sent.
  void on_disable() override;
  void on_destroy() override;

 private:
  struct level {
    engine::ref<engine::dropdown> dd;
    std::vector<int> values;  // the sub-choice behind each option
  };

  void onTypeSelect(dd_type in_level);
  void onType1Select();
  void onType2Select(int in_index);
  void onType3Select(int in_index);
  int call_type_select(dd_type in_level, int in_index);
  int set_type_internal(dd_type in_level, int in_value);
  int refresh_dropdown(dd_type in_level);
  int make_dropdown_items(dd_type in_level, const std::vector<std::string>& in_names, int in_index);
  int reset_type(dd_type in_level);
  static int get_type(const std::vector<int>& in_list, int in_index);
  static int get_list_index(const std::vector<int>& in_list, int in_value);
  level* level_of(dd_type in_level);
  int check_save();
  engine::routine save_info();
  void flush_pending_save();
  void save_now();

  engine::ref<engine::text> txt_title_;
  level levels_[3];
  int type1_ = 0, type2_ = 0, type3_ = 0;
  bool need_save_ = false;
  engine::routine_handle save_routine_;
  bool save_pending_ = false;  // kept apart from the routine, which disabling stops first
  tactics_item_data data_;
  local_data* local_data_instance_ = nullptr;
  bool did_init_ = false;
};

}  // namespace ns_tactics::manage
