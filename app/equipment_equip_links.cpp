// The wear stores joined to the client: basic-info steps 42 (reset) and 43
// (rows), the wear entries of the equipment links, the wearer of the
// pictures and the hero stats' question whether a side has a wear store.
#include "equipment_equip_links.h"

#include "heroes/hero_links.h"
#include "ingredient_links.h"
#include "items/equipment_equip_connect_mgr.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_links.h"
#include "network/basic_info_steps.h"
#include "ui/picture_links.h"

namespace client {
namespace {

using ns_equipment_equip::equipment_equip_connect_mgr;
using ns_equipment_equip::equipment_equip_info_mgr;

constexpr int STEP_RESET = 42;
constexpr int STEP_ROWS = 43;

equipment_equip_info_mgr& my_wear() { return ns_equipment_equip::equipment_equip_info_mgr_my::instance(); }

void connect_basic_info() {
  ns_game::basic_info_registry& registry = ns_game::basic_info_registry::instance();
  registry.set_action(STEP_RESET, [] { my_wear().reset(); });
  registry.set_reader(STEP_ROWS, [](const lib_network::packet* in_fields, int& io_index) {
    return equipment_equip_connect_mgr::instance().equip_retrieve(in_fields, io_index);
  });
}

void connect_wear_links() {
  ns_equipment::equipment_links& links = ns_equipment::equipment_links::instance();
  links.wearer = [](int32_t in_scene, int32_t in_inventory_index) {
    return my_wear().get_hero_index(in_scene, in_inventory_index);
  };
  links.equip_get = [] { return equipment_equip_connect_mgr::instance().equip_get(); };
  ns_ui::picture_links::instance().equipment_wearer = [](int32_t in_team, int32_t in_scene,
                                                         int32_t in_inventory_index) {
    return equipment_equip_info_mgr::get_info_mgr(in_team).get_hero_index(in_scene, in_inventory_index);
  };
  // Both sides keep a wear store for as long as the client runs.
  ns_unit::hero::hero_links::instance().has_wear_store = [](int32_t) { return true; };
}

}  // namespace

void connect_equipment_equip_links() {
  connect_basic_info();
  connect_wear_links();
  connect_ingredient_links();
}

}  // namespace client
