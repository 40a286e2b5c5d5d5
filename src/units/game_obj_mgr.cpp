/*
 * Looks up object rows, derives their picture paths, opens the overview popup and prepares
 * summons. A summon by a unit goes through the overload that copies the unit's identity, levels,
 * stats and abilities into the request. The other overload then tests the request, settles how
 * long the object lives and passes everything to the request's object list, which builds the make
 * data.
 */
#include "units/game_obj_mgr.h"

#include <any>
#include <array>

#include "abilities/ability_container.h"
#include "abilities/ability_enum.h"
#include "ui/popup_mgr.h"
#include "units/game_obj_local_data.h"
#include "units/unit.h"
#include "units/util_str.h"

namespace ns_unit::game_obj {

namespace {

using make_type = unit_enum::make_type;

// The gate for summons: a request whose make type is not one of these four yields no make data.
bool is_summon_make_type(make_type in_type) {
  return in_type == make_type::SUMMON_USING_ATTACK || in_type == make_type::SUMMON_USING_SKILL ||
         in_type == make_type::SUMMON_USING_ABILITY || in_type == make_type::DROOBY;
}

}  // namespace

game_obj_mgr& game_obj_mgr::instance() {
  static game_obj_mgr mgr;
  return mgr;
}

std::shared_ptr<game_obj_data> game_obj_mgr::get_data(int32_t in_index) const {
  return local_data::instance().get_data_using_index(in_index);
}

std::string game_obj_mgr::get_ui_path(int32_t in_index) const {
  const auto row = get_data(in_index);
  // An unknown index and a row without a file name both give an empty string, so callers need a
  // single test.
  return row ? get_ui_path(row->filename()) : std::string();
}

std::string game_obj_mgr::get_ui_path(const std::string& in_filename) {
  if (in_filename.empty()) return {};
  // A file name "drum" gives "unit/game_obj/ui/drum".
  return util_str::replace(UI_PATH, "{0}", in_filename);
}

int game_obj_mgr::show_overview(int32_t in_index, int32_t in_lv) const {
  if (in_index == game_obj_enum::NONE) return 0;
  const std::array<std::any, 2> params{std::any(in_index), std::any(in_lv)};
  return ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::GAME_OBJ_OVERVIEW, params)
             ? 1
             : 0;
}

std::unique_ptr<game_obj_make_data> game_obj_mgr::make_data_using_summon(const summon_request& in_request) const {
  if (in_request.summoner_stat == nullptr || in_request.list == nullptr || !is_summon_make_type(in_request.make_type))
    return nullptr;
  const auto* abilities = in_request.summoner_abilities;
  // Abilities are optional: without them the duration stays as requested. With a positive ratio it
  // is replaced by -1, so a request for 10 seconds goes on as -1.
  const bool infinite =
      abilities != nullptr &&
      abilities->get_ratio(static_cast<int32_t>(ns_ability::ability_enum::SUMMONER_DURATION_INFINITY), true) > 0.0f;
  const unit_stat& stat = *in_request.summoner_stat;
  const game_obj_stat_values stats{stat.attack(), stat.skill_attack(), stat.defense(), stat.skill_defense(),
                                   stat.hp()};
  return in_request.list->make_data(in_request.index, in_request.levels, in_request.buff_ratios,
                                    infinite ? -1.0f : in_request.live_duration, in_request.use_stat_ratio, stats,
                                    in_request.additional_info_list, in_request.make_type);
}

std::unique_ptr<game_obj_make_data> game_obj_mgr::make_data_using_summon(int32_t in_index, const unit* in_summoner,
                                                                         summon_request in_request) const {
  if (in_summoner == nullptr || in_summoner->data() == nullptr) return nullptr;
  const unit_data& record = *in_summoner->data();
  // The request is a copy, so the caller's own stays unchanged. These four fields are overwritten;
  // list, make type, buff ratios, duration and extra values must already be filled in.
  in_request.index = in_index;
  in_request.summoner_stat = in_summoner->stat();
  in_request.summoner_abilities = in_summoner->brain() ? in_summoner->brain()->ability_data() : nullptr;
  in_request.levels = {in_summoner->squad_id(), in_summoner->id(),           record.lv(),
                       record.awakening_lv(),   record.transcedence_lv(), record.star()};
  return make_data_using_summon(in_request);
}

}  // namespace ns_unit::game_obj
