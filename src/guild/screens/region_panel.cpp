/*
 * Drives the region panel: it stores a scene and region, refreshes the middle section, and
 * switches between sub-tabs held by part_base. init must build the tabs and parts before a refresh
 * can select one. refresh stores the indexes first, since the tab, middle and part steps all read
 * them from the members, and then opens INFO. Afterwards, events from the party and guild managers
 * update single pieces, and the handlers shown here compare the event's region with the stored one
 * before touching the widgets.
 */
#include "guild/screens/region_panel.h"

#include <any>

#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/core/guild_mgr.h"
#include "guild/defence/guild_party_mgr.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "guild/screens/region_info.h"
#include "ui/popup_links.h"
#include "ui/popup_widgets.h"

namespace ns_guild::select::stage {
namespace {

// One sub-tab: its type, the tab object's name, the language key of its caption and the name of
// the panel object it opens. init reads the table twice, for tabs and then for parts, so a new row
// adds both.
struct tab_row {
  stage::type type;
  const char* tab;
  const char* caption;
  const char* panel;
};
constexpr tab_row TABS[] = {
    {stage::INFO, "item_info", "STAGE_INFO", "info"},
    {stage::MINING, "item_mining", "MINING", "mining"},
    {stage::ENEMY, "item_enemy", "STAGE_ENEMY", "enemy"},
    {stage::DEFENSE, "item_defense", "GUILD_DEFENSE_INFO", "defense"},
    {stage::RULE, "item_rule", "RULE", "rule"},
    {stage::SCORE, "item_score", "GUILD_SCORE", "score"},
    {stage::REWARD_SCORE, "item_reward_score", "GUILD_REWARD_SCORE", "reward_score"},
    {stage::REWARD_TEAM, "item_reward_team", "GUILD_REWARD_TEAM", "reward_team"},
};

// Gives null when the part is null or of another type, so callers test the result before use.
template <class T>
T* part_as(part_interface* in_part) {
  return dynamic_cast<T*>(in_part);
}

}  // namespace

void stage::init() {
  stage_mid_ = ns_popup::find_widget<stage_mid>(owner(), "mid", TAG);
  part_base_ = std::make_unique<part_base<type>>();
  engine::game_object* btm = owner()->find_child("btm");
  engine::game_object* tabs = btm ? btm->find_child("tab") : nullptr;
  // Without the tab container no tabs or parts are registered, though the middle section and an
  // empty part_base_ already exist by then.
  if (!tabs) return;
  tab_enemy_ = tabs->find_child("item_enemy");
  tab_defense_ = tabs->find_child("item_defense");
  img_tab_line_enemy_ = tabs->find_child("img_tab_line_enemy");
  img_tab_line_defense_ = tabs->find_child("img_tab_line_defense");
  const lang_mgr& lang = lang_mgr::instance();
  for (const tab_row& row : TABS)
    part_base_->add_tab(
        row.type, tabs, row.tab,
        [this, t = row.type] {
          ns_popup::links::play_click_sound();
          set_part(t);
        },
        lang.get_text(row.caption));
  for (const tab_row& row : TABS) part_base_->add_part(row.type, btm, row.panel);
}

// Only ENEMY and DEFENSE have a stored tab object, as these are the two that refresh_tab switches;
// other types give null.
engine::game_object* stage::tab_obj(type in_type) const {
  return in_type == ENEMY ? tab_enemy_.get() : in_type == DEFENSE ? tab_defense_.get() : nullptr;
}

bool stage::add_event() {
  // When the base declines, nothing is registered here.
  if (!part_abstract::add_event()) return false;
  ns_guild_party::guild_party_mgr& parties = ns_guild_party::guild_party_mgr::instance();
  listen(parties.event_party_item_refresh, this, &stage::onRefresh);
  listen(parties.event_party_defense_refresh, this, &stage::onDefenseRefresh);
  guild_mgr& mgr = guild_mgr::instance();
  listen(mgr.event_stage_reward_refresh, this, &stage::onStageRewardRefresh);
  listen(mgr.event_standard_refresh, this, &stage::onStandardRefresh);
  listen(mgr.event_mining_refresh, this, &stage::onMiningRefresh);
  return true;
}

bool stage::remove_event() { return part_abstract::remove_event(); }

bool stage::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  const util_mgr& util = util_mgr::instance();
  const int32_t scene = util.convert_to_type<int32_t>(in_obj_list, 0, 0);
  const int32_t region = util.convert_to_type<int32_t>(in_obj_list, 1, 0);
  if (scene == -1 || region < 0) return false;
  // The indexes change only after validation, so a rejected call leaves the panel on its former
  // region.
  scene_index_ = scene;
  stage_index_ = region;
  begin_refresh();
  refresh_tab();
  if (stage_mid_) stage_mid_->refresh(scene_index_, stage_index_);
  return set_part(INFO);
}

// Shows exactly one of the ENEMY and DEFENSE pair, each together with its line image. A region
// with no guild record, or with guild type -1, counts as unowned and gets ENEMY; any other guild
// type gets DEFENSE.
void stage::refresh_tab() {
  const guild_stage_info_ptr item = guild_stage_info_mgr::instance().get_item(stage_index_, true);
  const bool is_unowned = !item || item->guild_type() == -1;
  for (engine::game_object* obj : {tab_enemy_.get(), img_tab_line_enemy_.get()})
    if (obj) obj->set_active(is_unowned);
  for (engine::game_object* obj : {tab_defense_.get(), img_tab_line_defense_.get()})
    if (obj) obj->set_active(!is_unowned);
}

bool stage::set_part(type in_type) {
  if (!part_base_ || !part_base_->set_type(in_type, false)) return false;
  return refresh_current_part();
}

// DEFENSE takes different parameters from the other parts: the region and a party list pointer
// instead of scene and region. That is why it branches off before the common call.
bool stage::refresh_current_part() {
  if (!part_base_) return false;
  if (current_type() == DEFENSE) return refresh_defense_info(nullptr);
  return part_base_->refresh_current_part_using_params(scene_index_, stage_index_);
}

bool stage::refresh_defense_info(const ns_party::party_list* in_list) {
  part_interface* part = get_part(DEFENSE);
  if (!part) return false;
  // The list travels inside std::any as a const party_list pointer, so the receiver must cast to
  // exactly that type, even when it is null. The pointer is not owned here.
  logic::enums::obj_list params = std::make_shared<std::vector<std::any>>(
      std::vector<std::any>{stage_index_, in_list});
  return part->refresh(params);
}

void stage::onRefresh(int32_t in_stage) {
  if (!owner()->active_in_hierarchy() || in_stage != stage_index_ || !stage_mid_) return;
  stage_mid_->refresh(scene_index_, stage_index_);
}

void stage::onDefenseRefresh(int32_t in_grade, int32_t in_stage, const std::string& in_uid,
                             const ns_party::party_list* in_list) {
  // The answer must match the player's grade, the region on show and, below, the uid in the
  // region's record. A late answer for a previous region or another owner is therefore dropped.
  if (in_grade != guild_info_mgr::instance().my_grade() || in_stage != stage_index_ || !in_list) return;
  const guild_stage_info_ptr item = guild_stage_info_mgr::instance().get_item(in_stage, false);
  if (!item || item->uid() != in_uid) return;
  if (stage_mid_) stage_mid_->refresh_overview_enemy(*in_list);
  refresh_defense_info(in_list);
}

void stage::onStageRewardRefresh(int32_t in_stage) {
  if (!owner()->active_in_hierarchy() || !stage_mid_) return;
  // A negative region applies to whichever region is on show. With region 12 open, -1 and 12
  // refresh the reward button, while 13 is ignored.
  if (in_stage >= 0 && in_stage != stage_index_) return;
  const guild_stage_info_ptr item = guild_stage_info_mgr::instance().get_item(stage_index_, false);
  stage_mid_->refresh_reward(item.get());
}

void stage::onMiningRefresh(int32_t in_stage, int64_t in_value, bool in_did_scan, int32_t in_passed_sec,
                            bool in_is_mining_already) {
  if (in_stage != stage_index_ || !part_base_) return;
  // Both parts get the answer whichever tab is current, because each keeps its own copy and its
  // buttons act on that copy.
  if (auto* mining = part_as<part_mining>(get_part(MINING)))
    mining->set_info(in_stage, in_value, in_did_scan, in_passed_sec, in_is_mining_already);
  if (auto* info = part_as<part_info>(get_part(INFO)))
    info->set_info_mining(in_stage, in_value, in_did_scan, in_passed_sec, in_is_mining_already);
}

void stage::dispose() {
  if (part_base_) part_base_->dispose();
  part_abstract::dispose();
}

}  // namespace ns_guild::select::stage
