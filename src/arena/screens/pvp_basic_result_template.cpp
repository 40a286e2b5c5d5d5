#include "arena/screens/pvp_basic_result_template.h"

#include "arena/screens/pvp_basic_result.h"
#include "engine/game_object.h"
#include "engine/ui_rect_transform.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_pvp_basic {

namespace {

// The five texts stack from the panel's top down to 212.
constexpr float PIC_TOP = 220.0f;
constexpr engine::vec2 PIC_SIZE{96.0f, 96.0f};
constexpr float PAD = 20.0f;
constexpr float GAP = 8.0f;

}  // namespace

// The texts stack in the panel and the buttons sit in a row at its bottom
// (popup_place lays out what the builder leaves unplaced).
void build_pvp_basic_result(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  for (const char* name : {"txt_result", "txt_desc", "txt_rank", "txt_score", "txt_name"})
    ns_popup::build_text(in_root, name);
  // Under the stacked texts: the reward's picture centred, its text below it.
  engine::game_object* pic = engine::create_object("pic_reward", &in_root);
  pic->add_component<engine::rect_transform>();
  ns_popup::place_on_panel(*pic, (ns_popup::PANEL_SIZE.x - PIC_SIZE.x) / 2.0f, PIC_TOP, PIC_SIZE);
  engine::game_object* reward = ns_popup::build_text(in_root, "txt_reward");
  ns_popup::place_on_panel(*reward, PAD, PIC_TOP + PIC_SIZE.y + GAP, {ns_popup::PANEL_SIZE.x - 2.0f * PAD, 30.0f});
  ns_ui::make_decoration(*reward);
  ns_popup::build_button(in_root, "btn_battle_stat");
  ns_popup::build_button(in_root, "btn_confirm");
  in_root.add_component<pvp_basic_result>();
}

}  // namespace ns_pvp_basic
