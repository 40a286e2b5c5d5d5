#pragma once
// PARTY_MANAGE (101), [scene, stage]: the full-screen editor of a battle
// scene's party sets. Three tabs (party, soldier, equipment) under
// "contents/tab" switch the parts "contents/party", "contents/soldier" and
// "contents/equipment"; above them a scene chooser ("sort_scene") and a set
// chooser ("sort_set") let the player move between every playable scene's
// sets. For a guild region the player holds (stage >= 0) both choosers hide
// and the parts edit that region's defence party (set 0).
//
// The parts are refreshed with [scene being edited, origin stage, set being
// edited]. Closing raises party_mgr's event_my_team_remake for the scene the
// popup was opened for, so the views built from that scene's party rebuild.
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "parties/sort_scene.h"
#include "parties/sort_set.h"
#include "ui/part_base.h"
#include "ui/popup.h"

namespace ns_party {

class party_manage : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_party.party_manage";
  enum type : int32_t { PARTY = 0, SOLDIER = 1, EQUIPMENT = 2 };

  // Where the tabs place their slot views on the 3x3 grid: slot s stands at
  // x = START_X + OFFSET_X * (s mod COL_COUNT), y = START_Y + OFFSET_Y * floor(s / COL_COUNT)
  // (party_tab_grid::slot_position).
  static constexpr int32_t COL_COUNT = 3;
  static constexpr float START_X = 152.0f;
  static constexpr float START_Y = -270.0f;
  static constexpr float OFFSET_X = 345.0f;
  static constexpr float OFFSET_Y = -197.0f;
  static constexpr float HERO_SCALE = 1.0f;
  static constexpr float SOLDIER_SCALE = 1.0f;

  bool add_event() override;
  bool remove_event() override;
  // False with fewer than two entries, without a scene chooser, for scene
  // -1, or for a scene the chooser does not list (outside region mode).
  bool set_info(const obj_list& in_obj_list) override;
  // The popup base's hide, then event_my_team_remake(origin scene).
  bool hide(bool in_use_tween) override;
  void dispose() override;

  // Shows the part of the type, refreshes it and sets the help line.
  void set_part(type in_type);
  // The current part with [scene being edited, origin stage, set being edited].
  bool refresh_current_part();
  // Shows the set chooser on the set's entry when it can be filled for the
  // scene, else hides it.
  void refresh_sort_set(int32_t in_scene, int32_t in_set);
  void set_help(type in_type);
  // Once per popup, outside guild mode, for a guild scene: asks for the
  // player's region parties of every region.
  void send_guild_party_get(int32_t in_scene);
  void set_visible_dark(bool in_is_visible);

  // Whether the popup edits a guild region of the player.
  bool is_my_region() const;
  // The origin scene in region mode, else the scene chooser's scene; -1 without a chooser.
  int32_t edit_scene_index() const;
  // 0 in region mode, else the set chooser's set; -1 without a chooser.
  int32_t edit_set_index() const;

  int32_t origin_scene_index() const { return origin_scene_index_; }
  int32_t origin_stage_index() const { return origin_stage_index_; }
  bool did_send_guild_party_get() const { return did_send_guild_party_get_; }
  type current_type() const { return part_base_.current_type(); }
  const part_base<type>& parts() const { return part_base_; }
  sort_scene* scene_chooser() const { return sort_scene_.get(); }
  sort_set* set_chooser() const { return sort_set_.get(); }
  engine::image* img_dark() const { return img_dark_.get(); }

  void onClickTab(type in_type);
  void onSortSceneRefresh(ns_sort::sort_enum::type in_sort_type);
  void onSortSetRefresh(ns_sort::sort_enum::type in_sort_type);
  void onDarkVisible(bool in_is_visible);

 protected:
  void init() override;

 private:
  // Selects a chooser entry without answering its change event.
  void select_quietly(sort_abstract* in_chooser, ns_sort::sort_enum::type in_sort_type);

  engine::ref<engine::text> txt_help_;
  engine::ref<engine::image> img_dark_;
  engine::ref<sort_scene> sort_scene_;
  engine::ref<sort_set> sort_set_;
  part_base<type> part_base_;
  int32_t origin_scene_index_ = -1;
  int32_t origin_stage_index_ = -1;
  bool did_send_guild_party_get_ = false;
  bool is_selecting_ = false;
};

}  // namespace ns_party
