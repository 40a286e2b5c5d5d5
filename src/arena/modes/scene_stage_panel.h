#pragma once
// The stage panel the dungeon and dark eye select popups share: the middle
// panel (`M`, the child "mid") over three tabs (the stage's info, its
// rewards and its enemies: "btm/tab" with their panels in "btm"). A refresh
// for a scene of the mode (`is_mode_scene`) refreshes the middle panel and
// shows the info tab again; each tab switch draws its panel anew for the
// scene shown. The mode names the tabs' captions.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"
#include "ui/popup_links.h"
#include "ui/popup_widgets.h"

namespace ns_modes {

// The scene of a panel's parameters ([scene, ...]); -1 without one.
inline int32_t scene_of(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return -1;
  return util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 0, -1);
}

template <class M>
class scene_stage_panel : public part_abstract {
 public:
  enum type : int32_t { INFO = 0, REWARD = 1, ENEMY = 2 };
  struct tab_row {
    type key;
    const char* tab;
    const char* caption;
    const char* panel;
  };
  using tab_rows = std::array<tab_row, 3>;

  // [scene, ...]: refused for a scene of another mode; the middle panel, then the info tab.
  bool refresh(const logic::enums::obj_list& in_obj_list) override {
    const int32_t scene = scene_of(in_obj_list);
    if (!is_mode_scene(scene)) return false;
    scene_index_ = scene;
    if (stage_mid_) stage_mid_->refresh(scene);
    return set_part(INFO);
  }
  void dispose() override {
    if (part_base_) part_base_->dispose();
    part_abstract::dispose();
  }
  void onTabClick(type in_type) {
    ns_popup::links::play_click_sound();
    set_part(in_type);
  }
  bool set_part(type in_type) {
    if (!part_base_ || !part_base_->set_type(in_type, true)) return false;
    return part_base_->refresh_current_part_using_params(scene_index_, -1);
  }
  type current_type() const { return part_base_ ? part_base_->current_type() : INFO; }
  int32_t scene_index() const { return scene_index_; }
  M* get_stage_mid() const { return stage_mid_.get(); }

 protected:
  virtual bool is_mode_scene(int32_t in_scene_index) const = 0;
  // The mode's init: the middle panel and the tabs, `in_tag` naming the panel in the missing-widget diagnostics.
  void init_panel(std::string_view in_tag, const tab_rows& in_tabs) {
    stage_mid_ = ns_popup::find_widget<M>(owner(), "mid", in_tag);
    part_base_ = std::make_unique<part_base<type>>();
    engine::game_object* btm = owner()->find_child("btm");
    engine::game_object* tabs = btm ? btm->find_child("tab") : nullptr;
    if (!tabs) return;
    const lang_mgr& lang = lang_mgr::instance();
    for (const tab_row& row : in_tabs)
      part_base_->add_tab(row.key, tabs, row.tab, [this, t = row.key] { onTabClick(t); }, lang.get_text(row.caption));
    for (const tab_row& row : in_tabs) part_base_->add_part(row.key, btm, row.panel);
  }

 private:
  engine::ref<M> stage_mid_;
  std::unique_ptr<part_base<type>> part_base_;
  int32_t scene_index_ = -1;
};

}  // namespace ns_modes
