#pragma once
// How the screen sweep opens each popup of the popup table: as its opener
// in play does, with the parameters that opener passes (from the
// devserver's fixtures or a played state), and the popups it cannot open,
// each with its reason.
#include <algorithm>
#include <any>
#include <iterator>
#include <optional>
#include <vector>

#include "abilities/tactics_enum.h"
#include "abilities/tactics_mgr.h"
#include "frame/scene_enum.h"
#include "heroes/hero_info_mgr.h"
#include "parties/party_mgr.h"
#include "sweep_openers_equipment.h"
#include "sweep_openers_goods.h"
#include "sweep_openers_heroes.h"
#include "sweep_openers_misc.h"
#include "sweep_openers_play.h"
#include "ui/notice_mgr.h"
#include "ui/popup_enum.h"
#include "ui/popup_mgr.h"

namespace e2e_support::sweep {

using index = ns_popup::popup_enum::index;

// The battle scene whose set-up the tactics editor is opened for, as the stage party set-up does.
constexpr int STAGE_SCENE = ns_scene::scene_enum::GAME;

// The popups the sweep cannot open, and why.
struct not_opened {
  int popup;
  const char* why;
};
constexpr not_opened NOT_OPENED[] = {
    {13, "a toast with a talk picture: no builder, and nothing calls its toast"},  // notice_with_talk_image
    {14, "a mission toast: no builder, and nothing calls its toast"},  // notice_mission
    {15, "a daily mission toast: no builder, and nothing calls its toast"},  // notice_daily_mission
    {58, "a material reward opens the reward overview; nothing opens this one"},  // equipment_ingredient_overview
    {60, "a material reward opens the reward overview; nothing opens this one"},  // card_ingredient_overview
    {79, "a key reward opens the reward overview; nothing opens this one"},  // reward_box_key_overview
    {133, "a material reward opens the reward overview; nothing opens this one"},  // boss_ingredient_overview
    {134, "a soul stone reward opens the reward overview; nothing opens this one"},  // soul_stone_overview
#if !CLIENT_TOOLS
    {162, "the stage editor's summary; this build has no stage editor"},  // stage_reward_debug
    {163, "the stage editor's summary; this build has no stage editor"},  // guild_stage_reward_debug
    {164, "the stage editor's summary; this build has no stage editor"},  // guild_buff_debug
    {165, "the stage editor's summary; this build has no stage editor"},  // mining_reward_debug
#endif
};

// The popups the sweep looks at in tests of their own, where the state is
// the one their opener needs: the login choice of a pure PC sign-in, the
// password check of an e-mail account, the stage editor's summaries.
constexpr int SWEPT_APART[] = {90, 150,
#if CLIENT_TOOLS
                               162, 163, 164, 165
#endif
};

// The common popups, the toast, and the stage party's tactics and replace screens.
inline bool open_common(index in_index, bool& out_shown) {
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  const logic::enums::callback_with_obj none;
  switch (in_index) {
    case index::COMMON_POPUP: out_shown = popups.show_common_popup("Title", "A question"); return true;
    case index::COMMON_BIG_POPUP: out_shown = popups.show_common_big_popup("Title", "A question"); return true;
    case index::COMMON_CONFIRM_POPUP:
      out_shown = popups.show_common_confirm_popup("Title", "A question", none, nullptr, none, nullptr, "OK", true);
      return true;
    case index::COMMON_CONFIRM_SCROLL_POPUP:
      out_shown = popups.show_common_confirm_scroll_popup("Title", "A question", none, nullptr, none, nullptr, "OK", true);
      return true;
    case index::NOTICE: out_shown = ns_notice::notice_mgr::instance().show_notice("A toast"); return true;
    // The party set-up's tactics button, and the editor's save button for its first hero.
    case index::TACTICS_MANAGE: out_shown = ns_tactics::tactics_mgr::instance().show_manage(STAGE_SCENE, -1); return true;
    case index::TACTICS_SAVE:
      out_shown = popups.show_using_params(
          in_index, std::vector<std::any>{ns_tactics::tactics_enum::save_type::SAVE, STAGE_SCENE,
                                          static_cast<int>(ns_unit::hero::hero_info_mgr_my::instance().default_hero_index())});
      return true;
    // A party slot of the stage party, as the party manage popup's replace button asks.
    case index::PARTY_REPLACE: out_shown = ns_party::party_mgr::instance().show_replace(STAGE_SCENE, -1, 0, 0); return true;
    default: return false;
  }
}

// Opens the popup as its opener in play does; false when no opener is
// listed here (the sweep then asks the manager with no parameters).
// out_shown: whether the manager showed it. Popups whose openers are
// entry points of their own are opened through them.
inline bool open_as_in_play(index in_index, bool& out_shown) {
  if (!play::set_guild_map(play::is_guild_map_popup(in_index))) return false;
  if (open_common(in_index, out_shown)) return true;
  // Each opener answers whether the manager showed it, nothing for a popup not its own.
  for (auto* group : {heroes::open_hero, heroes::open_hero_pick, heroes::open_soldier, heroes::open_unit,
                      equipment::open_owned, equipment::open_worn, equipment::open_pick, goods::open_card,
                      goods::open_trophy, goods::open_reward, goods::open_shop, play::open_party, play::open_result,
                      play::open_guild, misc::open_story, misc::open_session})
    if (const std::optional<bool> shown = group(in_index)) {
      out_shown = *shown;
      return true;
    }
  return false;
}

// The screens whose list shows the detail of the item tapped (or marks the
// card touched, or the deck slot chosen), and the part their list stands
// under: the sweep taps an item there and looks again.
struct selection {
  index popup;
  const char* part;
};
constexpr selection SELECTIONS[] = {{index::EQUIPMENT_MANAGE, "contents/manage"},
                                    {index::CARD_MANAGE, "contents/manage"},
                                    {index::CARD_MANAGE, "contents/party/equip"},
                                    {index::CARD_SELECT_DISASSEMBLE, "inven"}};

// The parts whose list the sweep taps an item of, in order; none for a screen it does not.
inline std::vector<const char*> selection_parts(index in_index) {
  std::vector<const char*> out;
  for (const selection& row : SELECTIONS)
    if (row.popup == in_index) out.push_back(row.part);
  return out;
}

inline bool is_swept_apart(index in_index) {
  return std::find(std::begin(SWEPT_APART), std::end(SWEPT_APART), static_cast<int>(in_index)) != std::end(SWEPT_APART);
}

// Why the sweep cannot open the popup; null for one it opens.
inline const char* not_opened_reason(index in_index) {
  for (const not_opened& row : NOT_OPENED)
    if (row.popup == static_cast<int>(in_index)) return row.why;
  return nullptr;
}

}  // namespace e2e_support::sweep
