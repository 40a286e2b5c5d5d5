/*
 * Draws one card on a two-sided view and remembers which card it is, which side is up and whether
 * a description is wanted. The set_info forms that succeed store their state and end in show_card,
 * which either sets the view up or redraws the current side through refresh_current_part. That
 * hands the card index and inventory index to the part, then calls the subclass's refresh_front if
 * the front is up. Turning the view over goes through set_type, which redraws from the same stored
 * card.
 */
#include "item_screens/card/card_contents.h"

#include <utility>

#include "engine/game_object.h"
#include "frame/game_info_mgr.h"
#include "frame/scene_mgr.h"
#include "item_screens/card/card_faces.h"
#include "item_screens/card/card_texts.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_info.h"
#include "items/card_info_mgr.h"
#include "items/card_links.h"
#include "items/card_mgr.h"
#include "ui/btn_common.h"

namespace ns_card_ui::overview {
namespace {

int32_t party_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes ? scenes->current_battle_scene_index_for_party() : -1;
}

}  // namespace

// --- contents_abstract ---

void contents_abstract::awake() {
  // init has to come first, because set_type does nothing until part_base_ exists.
  init();
  set_type(FRONT);
}

bool contents_abstract::init() {
  // True only for the call that did the setup, which is how show_card tells a first use from a
  // later one. The flag also keeps the click and toggle handlers from being connected twice.
  if (did_init_) return false;
  did_init_ = true;
  part_base_ = std::make_unique<part_base<type>>();
  part_base_->add_part(BACK, owner(), "back");
  part_base_->add_part(FRONT, owner(), "front");
  if (engine::game_object* obj = owner()->find_child("btn_click"))
    if (auto* btn = obj->get_component<btn_common>()) click_subscription_ = btn->event_click.connect([this] { onClick(); });
  if (auto* toggle = get_component<contents_toggle>())
    toggle_subscription_ = toggle->event_toggle.connect([this] { onToggleClick(); });
  return true;
}

card_front* contents_abstract::front() const {
  engine::game_object* obj = owner()->find_child("front");
  return obj ? obj->get_component<card_front>() : nullptr;
}

card_back* contents_abstract::back() const {
  engine::game_object* obj = owner()->find_child("back");
  return obj ? obj->get_component<card_back>() : nullptr;
}

// Empty while there is no current part, so a caller can tell "no side yet" from BACK, whose value
// is 0.
std::optional<contents_abstract::type> contents_abstract::shown_face() const {
  if (!part_base_ || !part_base_->current_part()) return std::nullopt;
  return part_base_->current_type();
}

// The result says whether there was a card to draw, not whether refresh_front succeeded; that
// return value is dropped.
bool contents_abstract::refresh_current_part(bool in_is_show_desc) {
  if (!part_base_ || card_index_ == ns_card::card_enum::NONE) return false;
  part_base_->refresh_current_part_using_params(static_cast<int32_t>(card_index_), inventory_index());
  if (part_base_->current_type() == FRONT) refresh_front(in_is_show_desc);
  return true;
}

// The store-based forms refuse by default, so contents_normal, which overrides none of them,
// answers false and keeps its card.
bool contents_abstract::set_info(int32_t, team_type, bool) { return false; }
bool contents_abstract::set_info(const ns_card::card_info*, team_type, bool) { return false; }
bool contents_abstract::set_info_guild(const ns_card::card_info*, bool) { return false; }
bool contents_abstract::set_info_guild(int32_t, bool) { return false; }

bool contents_abstract::set_info(ns_card::card_enum::index in_card_index, bool in_is_show_desc) {
  return show_card(in_card_index, in_is_show_desc);
}

bool contents_abstract::show_card(ns_card::card_enum::index in_card_index, bool in_is_show_desc) {
  card_index_ = in_card_index;
  is_show_desc_ = in_is_show_desc;
  // On a first use the card is only stored. If awake has yet to run, its set_type(FRONT) finds the
  // stored index and draws it.
  if (init()) return true;
  return refresh_current_part(is_show_desc_);
}

bool contents_abstract::set_back(ns_card::card_enum::type in_type) {
  set_type(BACK);
  card_back* face = back();
  // Every type except MONSTER becomes NONE, so this call chooses between two backgrounds.
  return face && face->set_bg(in_type == ns_card::card_enum::type::MONSTER ? in_type : ns_card::card_enum::type::NONE);
}

bool contents_abstract::set_alpha_back_bg(float in_alpha) {
  card_back* face = back();
  return face && face->set_alpha_bg(in_alpha);
}

// Redraws with the stored description flag, so turning over and back keeps what the last show_card
// asked for. True means the side was set, even if no card is stored and nothing was drawn.
bool contents_abstract::set_type(type in_type) {
  if (!part_base_) return false;
  part_base_->set_type(in_type, false);
  refresh_current_part(is_show_desc_);
  return true;
}

bool contents_abstract::reset() {
  if (!part_base_) return false;
  // The cast gives null both for no current part and for a part that is not a part_abstract, so
  // one test covers both.
  auto* part = dynamic_cast<part_abstract*>(part_base_->current_part());
  return part && part->reset();
}

void contents_abstract::onToggleClick() { set_type(part_base_ && part_base_->current_type() == FRONT ? BACK : FRONT); }

// --- contents_normal ---

bool contents_normal::refresh_front(bool) {
  card_front* face = front();
  if (!face) return false;
  const ns_card::card_mgr::data_ptr data = ns_card::card_mgr::get_data(card_index());
  // Writes an empty string when the catalogue has no data for the card, so the previous card's
  // description does not stay on the face.
  if (engine::text* desc = face->txt_desc()) desc->set_text(data ? texts::str_catalogue_desc(*data) : std::string());
  return true;
}

// --- contents_have ---

bool contents_have::set_info(int32_t in_inventory_index, team_type in_team, bool in_is_show_desc) {
  const auto card = ns_card::card_info_mgr::get_info_mgr(in_team).get_item(in_inventory_index);
  return card && set_info(card.get(), in_team, in_is_show_desc);
}

bool contents_have::set_info(const ns_card::card_info* in_card_info, team_type in_team, bool in_is_show_desc) {
  if (!in_card_info) return false;
  // Only the player's own cards are redirected in guild mode; an enemy card still takes the path
  // below.
  if (in_team == ns_team::team_enum::MY_TEAM && game_info_mgr::instance().is_guild_mode())
    return set_info_guild(in_card_info, in_is_show_desc);
  if (in_team != ns_team::team_enum::MY_TEAM && in_team != ns_team::team_enum::ENEMY_TEAM) return false;
  const ns_card_equip::card_equip_info_mgr& decks = ns_card_equip::card_equip_info_mgr::get_info_mgr(in_team);
  // These three fields must be set before show_card, which can reach refresh_front at once and
  // reads them there.
  inventory_index_ = in_card_info->inventory_index();
  team_ = in_team;
  is_equipped_ = decks.is_equipped(party_scene(), -1, inventory_index_);
  return show_card(in_card_info->card_index(), in_is_show_desc);
}

bool contents_have::set_info_guild(const ns_card::card_info* in_card_info, bool in_is_show_desc) {
  if (!in_card_info) return false;
  team_ = ns_team::team_enum::MY_TEAM;
  inventory_index_ = in_card_info->inventory_index();
  const auto& in_region_deck = ns_card::card_links::instance().guild_is_equipped;
  // The link may be unset; the equip mark is then off and nothing is called.
  is_equipped_ = in_region_deck && in_region_deck(-1, inventory_index_);
  return show_card(in_card_info->card_index(), in_is_show_desc);
}

bool contents_have::set_info_guild(int32_t in_inventory_index, bool in_is_show_desc) {
  const auto card = ns_card::card_info_mgr_my::instance().get_item(in_inventory_index);
  return card && set_info_guild(card.get(), in_is_show_desc);
}

bool contents_have::refresh_front(bool in_is_show_desc) {
  if (team_ == ns_team::team_enum::NONE || inventory_index_ < 0) return false;
  card_front* face = front();
  if (!face) return false;
  // The card is looked up again by index, not kept as a pointer, so each redraw shows its current
  // level and lock. A card that has left the store gives false before any text is written here.
  const auto card = ns_card::card_info_mgr::get_info_mgr(team_).get_item(inventory_index_);
  if (!card) return false;
  face->set_title(ns_card::card_mgr::str_name_with_lv(card.get()));
  if (in_is_show_desc) face->set_desc(texts::str_owned_desc(*card));
  face->set_visible_lock(card->is_lock());
  face->set_level(card->level());
  face->set_visible_equip(is_equipped_);
  return true;
}

subscription hook_card_view(const engine::component& in_owner, engine::ref<contents_abstract>& out_view,
                            std::function<void()> in_on_click) {
  engine::game_object* obj = in_owner.owner()->find_child("contents");
  // out_view is written on failure too: it becomes null when the child or its component is
  // missing, and the returned subscription is empty.
  out_view = obj ? obj->get_component<contents_abstract>() : nullptr;
  contents_abstract* view = out_view.get();
  return view ? view->event_click.connect(std::move(in_on_click)) : subscription{};
}

}  // namespace ns_card_ui::overview
