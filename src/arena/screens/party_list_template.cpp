/*
 * Creates a ranking row's party in code: one parent sized for the whole row, then a child per
 * slot. build_slot wires a slot's picture and question mark into its party_item and returns it;
 * build_party_list collects those in index order and hands the vector over once, after the last
 * slot exists.
 */
#include "arena/screens/party_list_template.h"

#include <string>
#include <vector>

#include "arena/screens/party_list.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "ui/pic_units.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_pvp_basic::pvp_basic_select_ranking {
namespace {

party_item* build_slot(engine::game_object& in_party, int in_at) {
  engine::game_object* slot = engine::create_object("item_" + std::to_string(in_at), &in_party);
  // The offset grows by one step per slot: slot 3 sits at 144, and a step of 48 less a width of 44
  // leaves 4 between neighbours.
  ns_ui::pin_in_parent(*slot, {0.0f, 0.5f}, {PARTY_SLOT_STEP * static_cast<float>(in_at), 0.0f}, PARTY_SLOT_SIZE);
  engine::game_object* pic = engine::create_object("pic", slot);
  ns_ui::stretch_over_parent(*pic);
  engine::game_object* portrait = engine::create_object("img_pic", pic);
  ns_ui::stretch_over_parent(*portrait);
  auto* hero = pic->add_component<ns_pic::pic_hero>();
  hero->set_img_pic(portrait->add_component<engine::image>());
  engine::game_object* question = ns_popup::build_text(*slot, "txt_question");
  ns_ui::stretch_over_parent(*question);
  auto* mark = question->get_component<engine::text>();
  mark->set_text("?");
  auto* made = slot->add_component<party_item>();
  made->set_parts(hero, mark);
  return made;
}

}  // namespace

engine::game_object* build_party_list(engine::game_object& in_parent, engine::vec2 in_anchor, engine::vec2 in_offset) {
  engine::game_object* party = engine::create_object("party", &in_parent);
  // Seven steps of 48 make the row 336 wide, counting the gap after the last slot.
  ns_ui::pin_in_parent(*party, in_anchor, in_offset,
                       {PARTY_SLOT_STEP * static_cast<float>(PARTY_SLOT_COUNT), PARTY_SLOT_SIZE.y});
  std::vector<party_item*> slots;
  for (int i = 0; i < PARTY_SLOT_COUNT; ++i) slots.push_back(build_slot(*party, i));
  party->add_component<party_list>()->set_items(slots);
  return party;
}

}  // namespace ns_pvp_basic::pvp_basic_select_ranking
