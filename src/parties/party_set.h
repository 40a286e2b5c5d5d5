#pragma once
// The formation editor: the panel on which the player arranges one party
// set of one battle scene. It holds no party data: the grid, joker row and
// hero lists raise the party manager's events, the editor hands placements
// to party_total_mgr, and every piece redraws from the events the stores
// raise. Three kinds: party_set (the stage, arena and tower select popups'
// PARTY part), party_set_dungeon and party_set_dark_eye (the dungeon and
// dark eye party popups). Built by build_party_set_template
// (party_set_templates.h); the host refreshes it with a list of objects:
//   party_set:          scene, set, stage (-1 for the arena and the tower)
//   the two variants:   scene, set
#include <any>
#include <cstdint>
#include <string_view>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/logic_enums.h"
#include "abilities/setting_scene.h"
#include "parties/party_enum.h"
#include "parties/party_set_hero_brief.h"
#include "ui/part_abstract.h"
#include "ui/tutorial_enum.h"

namespace map::stage_select::party_set {

inline constexpr std::string_view EDITOR_TAG = "map.stage_select.party_set";

// The party button: its chemistry warning badge ("chemi_warning", with
// "txt_chemi_warning") starts hidden.
class party_btn : public engine::component {
 public:
  // My team's chemistry for the key, newly computed: the badge shows
  // "CHEMI_WARNING" with the count of BAD slots when there are any, else it
  // hides. False when no chemistry could be computed.
  bool refresh(int32_t in_scene, int32_t in_stage, int32_t in_set);
  // Hides the badge. True.
  bool reset();
  engine::game_object* chemi_warning() const { return chemi_warning_.get(); }
  engine::text* txt_chemi_warning() const { return txt_chemi_warning_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<engine::game_object> chemi_warning_;
  engine::ref<engine::text> txt_chemi_warning_;
};

// What the three editors share: references, placement, set switch, count,
// chemistry badge and the control handlers.
class party_set_abstract : public part_abstract {
 public:
  void init() override {}
  bool add_event() override;
  bool remove_event() override;

  int32_t scene_index() const { return scene_index_; }
  int32_t set_index() const { return set_index_; }
  engine::text* txt_count() const { return txt_count_.get(); }
  party_btn* btn_party() const { return btn_party_.get(); }
  hero_brief* brief() const { return hero_brief_.get(); }

  // Raises, in order: item refresh (scene, set, force), inventory refresh,
  // tab refresh and the pick cancel.
  virtual void refresh_internal(bool in_is_force);
  // The guild region whose defence party is edited instead of the scene
  // set; -1 (the scene set) here. Placements, the count, the chemistry
  // badge and the manage and tactics popups follow it.
  virtual int32_t region_stage() const { return -1; }

  // Party-manager events.
  virtual void onPartySet(int32_t in_slot, int32_t in_hero_index);
  virtual void onJokerSet(int32_t in_slot, int32_t in_hero_index);
  void onCurrentSetIndexSet(int32_t in_set);
  virtual void onRefresh(int32_t in_scene, int32_t in_set, bool in_is_force);
  void onMyTeamRefresh(int32_t in_scene);
  virtual void onItemRefresh(int32_t in_scene, int32_t in_set, bool in_is_force);

  // Controls bound in the template.
  void onJokerHelpClick();
  void onLayerClick();
  void onPartyLoadClick();
  void onTacticsClick();
  virtual void onPartySettingClick();
  virtual void onPartyUnequipClick();

 protected:
  // Template references under the editor's own object, looked up once.
  void awake() override;
  // The scene's backdrop and field.
  void show_place_of_scene(int32_t in_scene) const;
  // Scene to the brief and the scene label.
  void set_scene_of_brief_and_label(int32_t in_scene) const;
  // The count "{0}/{1}", hidden without a party for the scene and set.
  void refresh_count() const;
  // The count and the chemistry badge.
  void refresh_count_and_badge() const;
  ns_card_ui::setting_scene* setting_scene_label() const { return setting_scene_.get(); }

  engine::game_object* bg() const { return bg_.get(); }
  engine::game_object* field() const { return field_.get(); }

  int32_t scene_index_ = -1;
  int32_t set_index_ = -1;

 private:
  void place(bool in_is_party_set, int32_t in_slot, int32_t in_hero_index) const;

  engine::ref<engine::game_object> bg_;
  engine::ref<engine::game_object> field_;
  engine::ref<engine::text> txt_count_;
  engine::ref<hero_brief> hero_brief_;
  engine::ref<ns_card_ui::setting_scene> setting_scene_;
  engine::ref<party_btn> btn_party_;
};

// The general editor (GAME, PVP_BASIC, INFINITY_TOWER, dungeon and dark eye scenes).
class party_set : public party_set_abstract {
 public:
  bool add_event() override;
  // Scene, set, stage (at least three entries); 0 for a short list, a scene
  // of no kind the editor shows, or a GAME stage without a row.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  void onPartySettingClick() override;
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_extra);
  engine::game_object* btn_start() const { return btn_start_.get(); }

 protected:
  void awake() override;

 private:
  // Backdrop, field and start label by the kind of scene; false when the
  // editor does not show this scene (or stage).
  bool show_place(int32_t in_scene, int32_t in_stage) const;

  engine::ref<engine::game_object> btn_start_;
};

// The editor of the dungeon party popup: scene and set; dungeon scenes only.
class party_set_dungeon : public party_set_abstract {
 public:
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  engine::game_object* dungeon_start() const { return dungeon_start_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<engine::game_object> dungeon_start_;
};

// The editor of the dark eye party popup: scene and set; dark eye scenes only.
class party_set_dark_eye : public party_set_abstract {
 public:
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  engine::game_object* dark_eye_start() const { return dark_eye_start_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<engine::game_object> dark_eye_start_;
};

}  // namespace map::stage_select::party_set
