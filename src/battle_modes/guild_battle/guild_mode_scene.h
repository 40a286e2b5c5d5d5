#pragma once
// The scene root both guild battles share: the pattern's root over the
// guild war's last played region. A reset needs that region's stage record,
// sets the mode's battle type and loads the stage's background and field,
// each only when its index changed, so a battle started again on the same
// region keeps them; no popup is closed. The state hooks register the start,
// show the banners and report the result (guild_battle_flow.h).
//
// `S` supplies, besides the pattern's: `IS_VERSUS`, `ENEMY_CARD_MONSTERS`
// (the make state's) and `battle_type_of(const map::stage_data&)`.
#include <string>
#include <string_view>

#include "battle_modes/guild_battle/guild_battle_flow.h"
#include "battle_modes/pattern/mode_scene.h"
#include "goods/text_fill.h"
#include "guild/core/guild_mgr.h"
#include "world_map/map_mgr.h"

namespace ns_scene_guild_battle {

inline constexpr std::string_view PATH_BG = "prefab/background/game/real/bg/{0}";
inline constexpr std::string_view PATH_FIELD = "prefab/background/game/real/field/{0}";
inline constexpr float READY_TIME = 0.7f;
inline constexpr float BATTLE_TIME = 300.0f;
// The clear and fail banners stand this long (unscaled) before the result.
inline constexpr float END_BANNER_TIME = 2.0f;

template <class S, class Brain, class Controller, class GameData>
class guild_mode_scene : public ns_battle_mode::mode_scene<S, Brain, Controller, GameData> {
  using load_handler = void (ns_scene_ingame::scene_ingame_abstract::*)(const std::string&,
                                                                       const ns_factory::object_template&,
                                                                       const logic::enums::obj_list&);

 public:
  bool reset(bool in_use_reset_time) override {
    const map::stage_data_ptr stage = ns_guild::guild_mgr::instance().last_played_stage_data();
    if (!stage) return false;
    this->set_battle_type(static_cast<int>(S::battle_type_of(*stage)));
    refresh_bg(*stage);
    refresh_field(*stage);
    return ns_scene_ingame::scene_ingame_abstract::reset(in_use_reset_time);
  }
  // False when the index is the one loaded (nothing loaded then).
  bool refresh_bg(const map::stage_data& in_stage) {
    const int32_t index = map::map_mgr::instance().get_bg_index(&in_stage);
    if (index == this->bg_index_) return false;
    this->bg_index_ = index;
    this->dispose_bg();
    return load_part(PATH_BG, index, &ns_scene_ingame::scene_ingame_abstract::onBgLoadComplete);
  }
  bool refresh_field(const map::stage_data& in_stage) {
    const int32_t index = map::map_mgr::instance().get_field_index(&in_stage);
    if (index == this->field_index_) return false;
    this->field_index_ = index;
    this->dispose_field();
    return load_part(PATH_FIELD, index, &ns_scene_ingame::scene_ingame_abstract::onFieldLoadComplete);
  }
  int32_t bg_index() const { return this->bg_index_; }
  int32_t field_index() const { return this->field_index_; }

  // The hooks of the states.
  bool on_ready_admission() { return register_start(S::IS_VERSUS, this->controller_concrete()); }
  void on_battle_time_out() {
    if (Controller* owner = this->controller_concrete()) owner->set_fail();
  }
  void on_clear_enter() { enter_end(true, S::IS_VERSUS); }
  void on_fail_enter() { enter_end(false, S::IS_VERSUS); }
  void on_clear_frame(float) {}
  void on_fail_frame(float) {}
  void on_clear_result_enter() { report_result(true, S::IS_VERSUS); }
  void on_fail_result_enter() { report_result(false, S::IS_VERSUS); }

 private:
  bool load_part(std::string_view in_pattern, int32_t in_index, load_handler in_on_complete) {
    ns_factory::template_loader* loader = ns_factory::template_loader::current();
    if (loader == nullptr) return false;
    const engine::ref<S> self(static_cast<S*>(this));
    auto on_complete = [self, in_on_complete](const std::string& in_path, const ns_factory::object_template& in_template,
                                              const logic::enums::obj_list& in_list) {
      if (S* scene = self.get()) (scene->*in_on_complete)(in_path, in_template, in_list);
    };
    const std::string path = ns_goods::filled_text(std::string(in_pattern), std::to_string(in_index));
    return loader->load(path, std::move(on_complete), nullptr, {}) == 1;
  }
};

}  // namespace ns_scene_guild_battle
