#include "hero_battle_links.h"

#include "heroes/hero_links.h"
#include "heroes/hero_stat_util.h"
#include "heroes/hero_unit.h"

namespace client {

void connect_hero_battle_links() {
  ns_unit::hero::hero_links& links = ns_unit::hero::hero_links::instance();
  links.refresh_stat = [](const ns_unit::hero::hero_stat_request& in_request) {
    return ns_unit::hero::hero_stat_rules().refresh_stat(in_request) == 1;
  };
  links.refresh_global_buff = [](bool in_is_force, bool in_need_dispatch) {
    ns_unit::hero::hero_buff_rules().refresh_global_buff(in_need_dispatch, in_is_force, false);
  };
  links.make_factory = []() -> std::unique_ptr<ns_unit::unit_factory> {
    return std::make_unique<ns_unit::hero::hero_factory>();
  };
}

}  // namespace client
