// Chemistry, the battle statistics and the stat detail popup joined to the client. Their links
// (parties, heroes, team-wide buffs, battle units and the unit screens) stay
// empty until those subsystems exist; see links_filled_later.cpp.
#include "chemistry_links.h"

#include "abilities/battle_stat_popup.h"
#include "abilities/chemistry_help.h"
#include "abilities/stat_detail.h"
#include "ui/popup_templates.h"

namespace client {
namespace {

using index = ns_popup::popup_enum::index;

constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {index::CHEMISTRY_HELP, ns_chemistry::build_chemistry_help},
    {index::STAT_DETAIL, ns_stat_detail::build_stat_detail},
};

}  // namespace

void connect_chemistry_links() {
  ns_popup::register_popup_builders(BUILDERS);
  ns_battle_stat::register_battle_stat_templates();
}

}  // namespace client
