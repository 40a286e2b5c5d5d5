#pragma once
// PARTY_REPLACE (119), [scene, stage, set, slot]: chooses the hero for one
// party slot of a set (stage: a guild region of the player, or -1). One tab
// "contents/tab/item_replace" over the panel "contents/replace", whose hero
// sort ("sort"), check box "empty only" ("check_empty") and list ("list")
// make the rows.
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "ui/check_box.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"
#include "ui/popup.h"
#include "ui/sort_abstract.h"
#include "parties/party_replace_list.h"

namespace ns_party::relace {

class replace : public part_abstract {
 public:
  void init() override;
  bool add_event() override;
  bool remove_event() override;
  // [scene, stage, set, slot]; false for a shorter list. The sort goes back
  // to level and the list is rebuilt in it.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;

  bool remake_list(int32_t in_scene, int32_t in_stage, int32_t in_set, int32_t in_slot, int32_t in_sort_type);
  // Selects the sort without rebuilding through its change event.
  void reset_sort_list(ns_sort::sort_enum::type in_sort_type);
  // The sort's choice; LV without a sort control.
  int32_t current_sort_type() const;

  void onSortRefresh(ns_sort::sort_enum::type in_sort_type);
  void onCheckBoxSelect(bool in_is_select);

  list* list_view() const { return list_.get(); }
  sort_abstract* sort_list() const { return sort_list_.get(); }
  check_box* slot_empty_only() const { return slot_empty_only_.get(); }

 private:
  bool is_empty_only() const;

  engine::ref<sort_abstract> sort_list_;
  engine::ref<list> list_;
  engine::ref<check_box> slot_empty_only_;
  int32_t scene_index_ = -1;
  int32_t stage_index_ = -1;
  int32_t set_index_ = -1;
  int32_t slot_index_ = -1;
  bool is_resetting_sort_ = false;
};

class party_replace : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_party.relace.party_replace";
  enum type : int32_t { REPLACE = 0 };

  // False with fewer than four entries, scene -1, a set below 0, a slot
  // outside 0..8, or a stage of 0 or more that is not a guild region of the player.
  bool set_info(const obj_list& in_obj_list) override;
  void dispose() override;

  void set_part(type in_type);
  bool refresh_current_part();
  void set_tab_text(type in_type, std::string_view in_text);

  const part_base<type>& parts() const { return part_base_; }
  int32_t scene_index() const { return scene_index_; }
  int32_t slot_index() const { return slot_index_; }

  void onClickTab(type in_type);

 protected:
  void init() override;

 private:
  part_base<type> part_base_;
  int32_t scene_index_ = -1;
  int32_t stage_index_ = -1;
  int32_t set_index_ = -1;
  int32_t slot_index_ = -1;
};

}  // namespace ns_party::relace
