#include "battle/stage_battle/result_templates.h"

#include "battle/frame/result_list_templates.h"
#include "battle/stage_battle/result_clear.h"
#include "battle/stage_battle/result_fail.h"
#include "engine/game_object.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/text_common.h"
#include "ui/ui_place.h"
#include "ui/tween_alpha_ui_image.h"
#include "world_map/stage_select_buttons.h"

namespace ns_scene_game::result {
namespace {

constexpr ns_scene_ingame::result::item_paths ITEMS{ITEM_REWARD, ITEM_UNIT, ITEM_HERO, ITEM_SOLDIER};
constexpr float PULSE_SEC = 0.6f;
constexpr float PULSE_ALPHA = 0.4f;
constexpr engine::vec2 NEXT_STAGE_SIZE{160.0f, 40.0f};
constexpr float NEXT_STAGE_TITLE_HEIGHT = 22.0f;
constexpr engine::vec2 NEXT_STAGE_AT{ns_popup::PANEL_SIZE.x / 2.0f - 110.0f, -ns_popup::PANEL_SIZE.y / 2.0f + 90.0f};

// A button that can pulse (an endless fade to and fro, started by the popup);
// captioned by its name, or labelled by its owner.
engine::game_object* pulse_button(engine::game_object& in_parent, const char* in_name, bool in_owner_labels = false) {
  engine::game_object* btn = in_owner_labels ? ns_popup::build_label_button(in_parent, in_name)
                                             : ns_popup::build_button(in_parent, in_name);
  auto* tween = btn->add_component<tween_alpha_ui_image>();
  tween->set_loop_count(0);
  tween->set_duration(PULSE_SEC);
  tween->set_dest_alpha(PULSE_ALPHA);
  return btn;
}

void stage_button(engine::game_object& in_parent, const char* in_name) {
  // The start component writes the label.
  pulse_button(in_parent, in_name, true)->add_component<map::stage_select::stage::mid::btn_start>();
}

void build_common(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  for (const char* name : {"txt_title", "txt_help"}) ns_popup::build_text(in_root, name);
  ns_scene_ingame::result::build_result_lists(in_root, ITEMS);
  pulse_button(in_root, "btn_world");
  ns_popup::build_button(in_root, "btn_battle_stat");
}

void build_result_clear(engine::game_object& in_root) {
  build_common(in_root);
  ns_popup::build_text(in_root, "txt_next_lv_small");
  pulse_button(in_root, "btn_next_lv_small");
  // The next stage's button above the panel's bottom right corner, over the row of buttons.
  engine::game_object* next = ns_scene_ingame::result::ui_node(in_root, "obj_next_stage");
  ns_ui::pin_in_parent(*next, {0.5f, 0.5f}, NEXT_STAGE_AT, NEXT_STAGE_SIZE);
  stage_button(*next, "btn_next_stage");
  ns_ui::stretch_over_parent(*next->find_child("btn_next_stage"));
  // Over the button, what it leads to: the button itself names the stage, and names none at a fork.
  engine::game_object* caption = ns_popup::build_pinned_text(*next, "txt_next_stage_title", ns_ui::at::TOP,
                                                             {0.0f, NEXT_STAGE_TITLE_HEIGHT}, {NEXT_STAGE_SIZE.x, NEXT_STAGE_TITLE_HEIGHT});
  caption->add_component<text_common>()->set_str_lang("RESULT_NEXT_STAGE");
  in_root.add_component<result_clear>();
}

void build_result_fail(engine::game_object& in_root) {
  build_common(in_root);
  stage_button(in_root, "btn_retry");
  in_root.add_component<result_fail>();
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {ns_popup::popup_enum::index::GAME_RESULT_CLEAR, build_result_clear},
    {ns_popup::popup_enum::index::GAME_RESULT_FAIL, build_result_fail},
};

}  // namespace

int register_result_templates() {
  return ns_popup::register_popup_builders(BUILDERS) + ns_scene_ingame::result::register_result_item_templates(ITEMS);
}

}  // namespace ns_scene_game::result
