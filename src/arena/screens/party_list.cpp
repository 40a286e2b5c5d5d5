/*
 * Switches each party slot between three looks: a hero picture, a question mark, or nothing. The
 * list first sets all its slots to one look, question marks without heroes or blank with them, and
 * then fills them from slot 0.
 */
#include "arena/screens/party_list.h"

#include "engine/game_object.h"
#include "frame/shared_enums.h"

namespace ns_pvp_basic::pvp_basic_select_ranking {

void party_item::show_pic(bool in_is_shown) {
  if (pic_) pic_->owner()->set_active(in_is_shown);
}

void party_item::show_question(bool in_is_shown) {
  if (txt_question_) txt_question_->owner()->set_active(in_is_shown);
}

bool party_item::set_info(int32_t in_hero_index) {
  if (in_hero_index == -1) {
    set_empty();
    return false;
  }
  if (!pic_) return false;
  pic_->set_info(static_cast<ns_pic::hero_index>(in_hero_index), 1, ns_team::team_enum::ENEMY_TEAM);
  show_pic(true);
  show_question(false);
  return true;
}

bool party_item::reset() {
  show_pic(false);
  show_question(true);
  return true;
}

bool party_item::set_empty() {
  show_pic(false);
  show_question(false);
  return true;
}

void party_list::set_items(const std::vector<party_item*>& in_items) {
  items_.assign(in_items.begin(), in_items.end());
}

bool party_list::set_info(const std::vector<int32_t>* in_hero_list) {
  if (!in_hero_list || in_hero_list->empty()) {
    reset();
    return false;
  }
  // Blanks all slots first, or a shorter party would keep the last pictures of a longer one.
  set_empty();
  int slot = 0;
  for (const int32_t hero : *in_hero_list) {
    if (slot >= count()) break;
    if (hero == -1) continue;
    // The slot advances only when a hero was drawn, so gaps close up: 3, -1, 3 fills slots 0 and
    // 1.
    if (party_item* each = get_item(slot); each && each->set_info(hero)) ++slot;
  }
  return true;
}

bool party_list::reset() {
  for (const engine::ref<party_item>& each : items_)
    if (each) each->reset();
  return true;
}

bool party_list::set_empty() {
  for (const engine::ref<party_item>& each : items_)
    if (each) each->set_empty();
  return true;
}

party_item* party_list::get_item(int in_index) const {
  if (in_index < 0 || in_index >= count()) return nullptr;
  return items_[static_cast<size_t>(in_index)].get();
}

}  // namespace ns_pvp_basic::pvp_basic_select_ranking
