/*
 * Places a hero into a scene's set or, in the guild war, into a region's defence party. party_set
 * resolves the stage and checks the placement, then either runs party_set_internal at once or puts
 * the whole placement into a confirm popup, whose OK brings it back through onPartySetConfirm to
 * that same method. The guild side is reached through callbacks in party_links that may be unset,
 * so each is tested before it is called.
 */
#include "parties/util_party_set.h"

#include <any>
#include <memory>
#include <vector>

#include "engine/diagnostics.h"
#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "parties/party_info_mgr.h"
#include "parties/party_links.h"
#include "parties/party_mgr.h"
#include "ui/popup_mgr.h"

namespace ns_party {

namespace {

using S = ns_scene::scene_enum;

bool is_guild_scene(int32_t in_scene) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->is_guild_scene(in_scene);
}

// Also false for a negative stage and while the link is unset; callers then treat the stage as not
// mine.
bool is_my_region(int32_t in_scene, int32_t in_stage) {
  const auto& link = party_links::instance().is_my_region;
  return in_stage >= 0 && link && link(in_scene, in_stage);
}

}  // namespace

// On the confirm path the result tells about the popup, not about the placement, which has not
// happened yet. in_is_force skips the stage conversion, the check and the question, so the
// caller's stage is used as given.
bool util_party_set::party_set(bool in_is_party_set, ns_team::team_enum::team_type in_team, int32_t in_scene,
                               int32_t in_stage, int32_t in_set, int32_t in_slot, int32_t in_hero_index,
                               bool in_is_send_server, bool in_is_do_after_process, bool in_need_notice,
                               bool in_need_fail_notice, bool in_is_force) {
  if (in_team != ns_team::team_enum::MY_TEAM || in_scene == S::GUILD_BATTLE_MONSTER) return false;
  int32_t stage = in_stage;
  if (!in_is_force) {
    const auto& convert = party_links::instance().convert_stage_index_using_my_region;
    // Without the converter the stage becomes -1, which check_set_enable treats as a placement in
    // a scene set.
    stage = convert ? convert(in_scene, in_stage) : -1;
    if (!check_set_enable(in_is_party_set, in_scene, stage, in_set, in_slot, in_hero_index, in_need_fail_notice))
      return false;
  }
  // Carries the converted stage, so a confirmed placement is not converted a second time.
  const party_placement placement{in_is_party_set,   in_scene,      stage,
                                  in_set,            in_slot,       in_hero_index,
                                  in_is_send_server, in_is_do_after_process, in_need_notice,
                                  in_need_fail_notice, in_is_force};
  if (!in_is_force && is_guild_scene(in_scene)) {
    const auto& region_of = party_links::instance().region_of_hero;
    // -1 stands for a hero who defends no region. A hero of region 3 going to region 5 gives 3 !=
    // 5 and the popup names region 3; a move within region 3 does not ask here.
    const int32_t defended = region_of ? region_of(in_hero_index) : -1;
    if (defended >= 0 && defended != stage) return show_set_confirm_popup(defended, placement);
    // The hero would leave the scene's own set 0 for a region; -1 makes the popup name the guild
    // battle instead of a region.
    if (is_my_region(in_scene, stage) && party_info_mgr_my::instance().is_member(in_scene, 0, in_hero_index))
      return show_set_confirm_popup(-1, placement);
  }
  return party_set_internal(placement);
}

// A stage of 0 or more that is not my region is refused; only a negative stage reaches the scene
// set's own checks.
bool util_party_set::check_set_enable(bool in_is_party_set, int32_t in_scene, int32_t in_stage, int32_t in_set,
                                      int32_t in_slot, int32_t in_hero_index, bool in_need_notice) const {
  if (is_my_region(in_scene, in_stage)) {
    const auto& guild = party_links::instance().guild_check_set_enable;
    return guild && guild(in_is_party_set, in_stage, in_slot, in_hero_index, in_need_notice);
  }
  if (in_stage >= 0) return false;
  const party_info_mgr& store = party_info_mgr_my::instance();
  return in_is_party_set ? store.check_party_set_enable(in_scene, in_set, in_slot, in_hero_index, in_need_notice)
                         : store.check_joker_set_enable(in_scene, in_set, in_slot, in_hero_index, in_need_notice);
}

bool util_party_set::party_set_internal(const party_placement& in_placement) const {
  const auto& [is_party, scene, stage, set, slot, hero, send, after, notice, fail_notice, force] = in_placement;
  const party_links& links = party_links::instance();
  // A forced placement takes any stage from 0 up as a region. Otherwise ownership is looked up
  // again here, so a change while the popup was open is noticed.
  const bool is_region = (stage >= 0 && force) || is_my_region(scene, stage);
  // Without the guild's owner the hero's place there is unknown: nothing is
  // taken off a slot nor sent.
  if ((is_guild_scene(scene) && !links.guild_reset_slot) || (is_region && !links.guild_set)) {
    engine::report(TAG, "guild placement has no owner in this build; nothing placed");
    return false;
  }
  // The guild side must release the hero first; a refusal ends the placement before the store is
  // touched from here.
  if (is_guild_scene(scene) && !links.guild_reset_slot(hero, stage)) return false;
  party_info_mgr& store = party_info_mgr_my::instance();
  // The hero leaves the scene's set before joining the region, so one hero does not stand in both.
  // A failed reset sends nothing to guild_set.
  if (is_region) {
    if (!party_mgr::is_reset_succ(store.reset_slot(scene, hero, false))) return false;
    return links.guild_set(is_party, stage, slot, hero, send, fail_notice, after);
  }
  // A stage that is not a region must not fall through into the scene's set.
  if (stage >= 0) return false;
  return is_party ? store.party_set(scene, set, slot, hero, send, after, notice, fail_notice)
                  : store.joker_set(scene, set, slot, hero, send, after, fail_notice);
}

// The pointer form of any_cast yields null for another type, so a foreign list is ignored instead
// of throwing.
void util_party_set::onPartySetConfirm(const logic::enums::obj_list& in_list) {
  if (!in_list || in_list->empty()) return;
  if (const auto* placement = std::any_cast<party_placement>(&in_list->front())) party_set_internal(*placement);
}

// A negative in_stage selects the guild battle's name; with no name source the place stays empty
// and the question is still asked.
bool util_party_set::show_set_confirm_popup(int32_t in_stage, const party_placement& in_placement) {
  std::string place;
  if (in_stage < 0) {
    if (const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance()) place = scenes->str_name(S::GUILD_BATTLE);
  } else if (const auto& name = party_links::instance().str_stage_name) {
    place = name(in_stage);
  }
  const lang_mgr& lang = lang_mgr::instance();
  std::string text = lang.get_text("PARTY_SET_CONFIRM");
  ns_goods::fill_text(text, "{0}", util_mgr::instance().str_color(place, "#FF0000"));
  logic::enums::callback_with_obj ok;
  ok.subscribe(this, &util_party_set::onPartySetConfirm);
  // The placement is copied into the list, since the caller's local is gone by the time the popup
  // is answered.
  auto params = std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_placement});
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(lang.get_text("PARTY_SET2"), text, ok, params, {},
                                                                   nullptr, lang.get_text("DEPLOY2"), true);
}

}  // namespace ns_party
