/*
 * Builds the hero detail card and fills it with one hero's data. build_detail creates the named
 * children before it adds the detail component, whose init looks each of them up by that name.
 * set_info then writes to the widgets that were found, so a missing one is logged and skipped
 * while the rest of the card still works.
 */
#include "hero_screens/hero_ability_detail.h"

#include "engine/game_object.h"
#include "frame/log_mgr.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_screen_links.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "heroes/hero_info.h"
#include "heroes/hero_mgr.h"
#include "ui/layout_refresh.h"

namespace ns_hero_ui::manage::hero_ability {

namespace {

// The widget of the child; logged under the card's tag when missing.
template <class T>
T* field(const engine::game_object* in_root, std::string_view in_name) {
  engine::game_object* obj = in_root->find_child(in_name);
  T* found = obj ? obj->get_component<T>() : nullptr;
  if (!found) log_mgr::instance().log_error(detail::TAG, in_name);
  return found;
}

}  // namespace

void detail::init() {
  if (did_init_) return;
  // Set before the lookups, so a later call neither searches again nor logs a missing widget
  // twice.
  did_init_ = true;
  pic_ = field<ns_pic::pic_hero>(owner(), "pic");
  txt_info_ = field<engine::text>(owner(), "txt_info");
  normal_attack_ = field<overview::normal_attack_brief>(owner(), "normal_attack");
  skill_ = field<overview::skill_brief>(owner(), "skill");
  ability_desc_ = field<overview::ability_desc_brief>(owner(), "ability_desc");
  btn_review_ = field<obj_review::review>(owner(), "btn_review");
}

bool detail::set_info(int32_t in_hero_index) {
  ns_unit::hero::hero_info* info = owned_hero(in_hero_index);
  const ns_unit::hero::hero_mgr& heroes = ns_unit::hero::hero_mgr::instance();
  const auto row = heroes.get_data(in_hero_index);
  // Nothing on the card has been touched yet, so a false return leaves the previous hero showing.
  if (!info || !row) return false;
  info->refresh_stat(true);
  if (pic_) pic_->set_info(info->index(), -1, ns_team::team_enum::MY_TEAM);
  if (txt_info_) txt_info_->set_text(heroes.str_info(row.get(), info));
  // The result of set_info becomes the block's visibility: a hero for which it returns false hides
  // the block, and the next one that returns true brings it back.
  if (normal_attack_) util_mgr::instance().set_visible_obj(normal_attack_.get(), normal_attack_->set_info(info));
  if (skill_) skill_->set_info(info);
  if (ability_desc_) ability_desc_->set_info(row.get(), ns_team::team_enum::MY_TEAM);
  if (btn_review_) btn_review_->set_info(in_hero_index, true);
  // Comes after the last widget is filled, so the layout works with the new texts and visibility.
  layout_refresh::dispatch_refresh();
  return true;
}

void build_detail(engine::game_object& io_card) {
  engine::game_object* pic = node(io_card, "pic", {120.0f, 120.0f});
  auto* portrait = pic->add_component<ns_pic::pic_hero>();
  portrait->set_img_pic(image_of(*pic, "img_pic"));
  text_of(io_card, "txt_info");
  const hero_screen_links& links = hero_screen_links::instance();
  build_with(links.build_normal_attack_brief, *node(io_card, "normal_attack"));
  engine::game_object* skill = node(io_card, "skill");
  text_of(*skill, "txt");
  skill->add_component<overview::skill_brief>();
  build_with(links.build_ability_desc_brief, *node(io_card, "ability_desc"));
  build_with(links.build_review, *node(io_card, "btn_review"));
  io_card.add_component<detail>();
}

}  // namespace ns_hero_ui::manage::hero_ability
