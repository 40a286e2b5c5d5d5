// The pick shop joined to the client. The hero, card and equipment screens
// and the world map sit below the shop, so they reach it only through the
// links filled here.
#include "pick_shop_links.h"

#include <cstdint>
#include <functional>

#include "engine/game_object.h"
#include "goods/counted_stores.h"
#include "goods/reward_name_links.h"
#include "hero_screens/hero_pick_links.h"
#include "heroes/hero_links.h"
#include "item_screens/equipment/pick_screen_templates.h"
#include "item_screens/item_pick_links.h"
#include "parties/equipment_texts.h"
#include "shop/pick/pick_card.h"
#include "shop/pick/pick_contents.h"
#include "shop/pick/pick_equipment.h"
#include "shop/pick/pick_hero.h"
#include "shop/pick/pick_shop.h"
#include "shop/pick/pick_shop_mgr.h"
#include "shop/pick/pick_shop_templates.h"
#include "world_map/scene_map_links.h"

namespace client {
namespace {

using ns_pick_shop::pick_shop;
using ns_pick_shop::pick_shop_mgr;

// Serves both the hero and the item screens' pick_confirm link. The callback is taken by value and
// moved on, so what it captured is handed over to the shop manager instead of being copied again.
bool confirm(int32_t in_shop_index, int32_t in_sub_type, std::function<void()> in_on_confirm) {
  return pick_shop_mgr::instance().pick_confirm(in_shop_index, in_sub_type, std::move(in_on_confirm));
}

// Looks for the common base class, so that the hero and card links can share the two helpers below
// whatever entry the object carries. Null when it carries none.
ns_pick_shop::contents_base* entry_of(engine::game_object& in_contents) {
  return in_contents.get_component<ns_pick_shop::contents_base>();
}

// False has two causes that the caller cannot tell apart: the object has no shop entry, or the
// entry's own refresh answered false.
bool refresh_entry(engine::game_object& io_contents) {
  ns_pick_shop::contents_base* entry = entry_of(io_contents);
  return entry && entry->refresh();
}

engine::game_object* pick_button_of(engine::game_object& in_contents) {
  ns_pick_shop::contents_base* entry = entry_of(in_contents);
  return entry ? entry->btn_obj() : nullptr;
}

// The total is kept in 64 bits and capped before it is narrowed: 3000000000 tickets are reported
// as 2147483647, where a plain cast would turn them negative.
int32_t free_ticket_count() {
  const int64_t total = ns_unit::hero::hero_free_info_mgr::instance().total_count() +
                        ns_card::card_free_info_mgr::instance().total_count() +
                        ns_equipment::equipment_free_info_mgr::instance().total_count();
  return total > INT32_MAX ? INT32_MAX : static_cast<int32_t>(total);
}

void connect_hero_screens() {
  ns_unit::hero::hero_links::instance().show_pick_shop_hero = [] { return pick_shop_mgr::instance().show_manage(pick_shop::HERO); };
  ns_hero_ui::hero_pick_links& links = ns_hero_ui::hero_pick_links::instance();
  links.build_pick_part = [](engine::game_object& io_obj) { ns_pick_shop::build_pick_part(io_obj, pick_shop::HERO); };
  links.pick_confirm = confirm;
  // Goes in two steps, from the pick type to its free type and from there to the template name.
  // The screens thus get a string and need not know the shop's types.
  links.free_contents_template = [](int32_t in_pick_type) {
    namespace ph = ns_pick_shop::pick_hero;
    return ph::prefab_of(ph::free_type_of(static_cast<ph::hero_pick_type>(in_pick_type)));
  };
  links.refresh_free_contents = refresh_entry;
  links.free_contents_pick_button = pick_button_of;
}

void connect_item_screens() {
  ns_item_ui::item_pick_links& links = ns_item_ui::item_pick_links::instance();
  links.pick_confirm = confirm;
  links.build_card_pick_part = [](engine::game_object& io_obj) { ns_pick_shop::build_pick_part(io_obj, pick_shop::CARD); };
  links.build_equipment_pick_part = [](engine::game_object& io_obj) {
    ns_pick_shop::build_pick_part(io_obj, pick_shop::EQUIPMENT);
  };
  links.equipment_free_contents_template = [](int32_t in_pick_type) {
    namespace pe = ns_pick_shop::pick_equipment;
    return pe::prefab_of(pe::free_type_of(in_pick_type));
  };
  // Asks for the equipment entry itself and not the base class, because only there is the
  // equipment type set. The type must be set before the refresh, or the entry would refresh with
  // the type it had before. An object without such an entry gives false.
  links.refresh_equipment_free_contents = [](engine::game_object& io_contents, int32_t in_equipment_type) {
    auto* entry = io_contents.get_component<ns_pick_shop::pick_equipment::contents>();
    if (!entry) return false;
    entry->set_equipment_type(in_equipment_type);
    return entry->refresh();
  };
  links.equipment_free_contents_pick_button = pick_button_of;
  // A card pick type that has no free kind gives an empty string, so the caller must check for it
  // before making an object from the name.
  links.card_free_contents_template = [](int32_t in_pick_type) {
    namespace pc = ns_pick_shop::pick_card;
    const pc::TYPE kind = pc::free_type_of(static_cast<pc::card_pick_type>(in_pick_type));
    return kind == pc::NONE ? std::string() : pc::prefab_of(kind);
  };
  links.refresh_card_free_contents = refresh_entry;
  links.card_free_contents_pick_button = pick_button_of;
  ns_reward::reward_name_links::instance().equipment_free_name = [](int32_t in_pick_type) {
    return ns_equipment::equipment_texts().str_free(in_pick_type);
  };
}

void connect_world_map() {
  ns_scene_map::scene_map_links& map = ns_scene_map::scene_map_links::instance();
  // Opens the shop on the same hero page as show_pick_shop_hero, but the manager's answer is
  // dropped here.
  map.pick_shop_show_manage = [] { pick_shop_mgr::instance().show_manage(pick_shop::HERO); };
  map.free_pick_count = free_ticket_count;
}

}  // namespace

// The shop manager and the ticket stores are not read here; the links ask them when a screen uses
// them, so counts are current at that moment.
void connect_pick_shop_links() {
  ns_pick_shop::register_pick_shop_templates();
  ns_equipment::register_pick_screen_templates();
  connect_hero_screens();
  connect_item_screens();
  connect_world_map();
}

}  // namespace client
