#pragma once
// Tests and benchmarks only: what the party manage tabs need of pieces the
// application joins: the party chemistry reading the player's party store
// (a hero's type and home from the given function), and soldier models of
// a test kind for the two packaged soldier kinds.
#include <functional>
#include <optional>

#include "abilities/chemistry_links.h"
#include "parties/party_info_abstract.h"
#include "parties/party_set_test_kit.h"
#include "parties/party_total_mgr.h"

namespace party_tab_test {

inline void plug_store_chemistry(std::function<std::optional<ns_chemistry::hero_row_view>(int)> in_hero_row) {
  auto& links = ns_chemistry::chemistry_links::instance();
  links.has_hero_store = [](int) { return true; };
  links.has_hero = [](int, int) { return true; };
  links.hero_row = std::move(in_hero_row);
  links.party_of = [](int in_team, int in_scene, int in_stage, int in_set) -> std::optional<ns_chemistry::party_view> {
    const ns_party::party_info_abstract* set = ns_party::party_total_mgr::instance().get_party_info(
        static_cast<ns_team::team_enum::team_type>(in_team), in_scene, in_stage, in_set);
    if (!set) return std::nullopt;
    ns_chemistry::party_view view{set->is_party_full(), set->set_index(), {}};
    for (int32_t slot : set->party_index_list()) view.slots.push_back({slot, set->get_party_hero_index(slot)});
    return view;
  };
}

inline void plug_soldier_models(test_support::test_catalogue& io_kinds) {
  for (int32_t kind : {0, 1}) io_kinds.add_kind(kind, 1.0f);
  ns_unit::unit_mgr::instance().set_catalogue(ns_unit::unit_enum::SOLDIER, &io_kinds);
  party_set_test::register_unit_ui_template(ns_unit::unit_mgr::instance().get_ui_path(ns_unit::unit_enum::SOLDIER, 0));
}

// Empties what the two above plugged.
inline void unplug_tab_kit() {
  ns_unit::unit_mgr::instance().set_catalogue(ns_unit::unit_enum::SOLDIER, nullptr);
  ns_chemistry::chemistry_links::instance().reset_to_defaults();
}

}  // namespace party_tab_test
