#pragma once
// PARTY_MANAGE_DUNGEON (102) and PARTY_MANAGE_DARK_EYE (103), [scene]: one
// formation editor ("party_set") for a dungeon or dark eye scene, and a
// start button ("btn_start") that raises the mode's enter event, on which
// the mode's select popup runs its own start checks and starts the battle.
// The two differ only in the scene test and the event. Closing raises
// party_mgr's event_my_team_remake for the scene.
#include <cstdint>
#include <string_view>

#include "ui/part_abstract.h"
#include "ui/popup.h"

namespace ns_party {

class party_manage_mode_abstract : public ns_popup::popup {
 public:
  // False without an entry, for scene -1 or a scene of another kind; else
  // the editor is refreshed with [scene, the scene's current set].
  bool set_info(const obj_list& in_obj_list) override;
  // The popup base's hide, then event_my_team_remake(scene).
  bool hide(bool in_use_tween) override;

  // [scene, current set (-1 without a record)] to the editor; false without one.
  bool refresh_part();
  // Ignored while the popup shows or hides: the click sound, then, for a
  // scene that passes the test, the mode's enter event.
  void onStartClick();

  int32_t scene_index() const { return scene_index_; }
  part_abstract* part() const { return part_.get(); }

 protected:
  void init() override;
  virtual bool is_mode_scene(int32_t in_scene) const = 0;
  // False when nobody listens (or the mode is not linked).
  virtual bool dispatch_enter(int32_t in_scene) const = 0;

 private:
  engine::ref<part_abstract> part_;
  int32_t scene_index_ = -1;
};

class party_manage_dungeon final : public party_manage_mode_abstract {
 public:
  static constexpr std::string_view TAG = "ns_party.party_manage_dungeon";

 protected:
  bool is_mode_scene(int32_t in_scene) const override;
  bool dispatch_enter(int32_t in_scene) const override;
};

class party_manage_dark_eye final : public party_manage_mode_abstract {
 public:
  static constexpr std::string_view TAG = "ns_party.party_manage_dark_eye";

 protected:
  bool is_mode_scene(int32_t in_scene) const override;
  bool dispatch_enter(int32_t in_scene) const override;
};

}  // namespace ns_party
