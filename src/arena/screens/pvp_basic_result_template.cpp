#include "arena/screens/pvp_basic_result_template.h"

#include "arena/screens/pvp_basic_result.h"
#include "engine/game_object.h"
#include "engine/ui_rect_transform.h"
#include "ui/popup_templates.h"

namespace ns_pvp_basic {

// The texts stack in the panel and the buttons sit in a row at its bottom
// (popup_place lays out what the builder leaves unplaced).
void build_pvp_basic_result(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  for (const char* name : {"txt_result", "txt_desc", "txt_rank", "txt_score", "txt_name"})
    ns_popup::build_text(in_root, name);
  engine::create_object("pic_reward", &in_root)->add_component<engine::rect_transform>()->set_size_delta({96.0f, 96.0f});
  ns_popup::build_text(in_root, "txt_reward");
  ns_popup::build_button(in_root, "btn_battle_stat");
  ns_popup::build_button(in_root, "btn_confirm");
  in_root.add_component<pvp_basic_result>();
}

}  // namespace ns_pvp_basic
