#pragma once
// The sweep's openers of the card, trophy, reward box, reward and shop
// popups, each as the control that opens it in play calls it, for the
// player's first card, trophy and box or a reward of the kind the popup shows.
#include <any>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "goods/goods_mgr.h"
#include "goods/reward_box_mgr.h"
#include "goods/reward_data.h"
#include "goods/reward_data_list.h"
#include "goods/reward_mgr.h"
#include "goods/util_overview.h"
#include "item_screens/card/card_manage_tab.h"
#include "items/card_mgr.h"
#include "items/obj_make_mgr.h"
#include "services/trophy_data.h"
#include "services/trophy_mgr.h"
#include "shop/gacha_box/gacha_box_mgr.h"
#include "shop/goods_period_info_mgr.h"
#include "shop/goods_period_mgr.h"
#include "sweep_openers_player.h"
#include "ui/pic_enums.h"
#include "ui/popup_enum.h"
#include "ui/popup_mgr.h"

namespace e2e_support::sweep::goods {

using index = ns_popup::popup_enum::index;
using card_pick = ns_card::card_enum::pick_type;
using reward_kind = ns_reward::reward_enum;

// Gold, as a take result or a pick hands it out.
inline ns_reward::reward_data_ptr some_gold() {
  return std::make_shared<ns_reward::reward_data>(reward_kind::GOODS, ns_goods::goods_enum::GOLD, 1500);
}

// The first card's overview and its buttons, the card pick shop and its results.
inline std::optional<bool> open_card(index in_index) {
  const ns_card::card_mgr& cards = ns_card::card_mgr::instance();
  const int32_t held = player::first_card();
  const auto card = ns_card::card_info_mgr_my::instance().get_item(held);
  const ns_card::card_enum::index kind = card ? card->card_index() : ns_card::card_enum::NONE;
  switch (in_index) {
    case index::CARD_OVERVIEW: return cards.show_overview(kind);
    case index::CARD_OVERVIEW_HAVE: return cards.show_overview_have(held, false, false, true);
    case index::CARD_REINFORCEMENT: return cards.show_reinforcement(held);
    case index::CARD_EQUIP_STATE: return cards.show_equip_state(held);
    // The card manage tab's disassemble button.
    case index::CARD_DISASSEMBLE: return ns_card_ui::manage::manage::show_disassemble(held);
    case index::CARD_PICK_MULTI_RESULT: {
      const std::vector<int32_t> picked(ns_card::card_info_mgr_my::instance().index_list());
      return cards.show_pick_multi_result(&picked);
    }
    case index::CARD_OVERVIEW_LIST: {
      const auto rows = ns_card::card_mgr::get_pick_enable_data_list(ns_card::card_enum::NONE);
      return rows && cards.show_overview_list(&*rows, static_cast<int32_t>(rows->size()) - 1);
    }
    case index::CARD_SELECT_LIST: return cards.show_select_list(card_pick::SELECT, true);
    case index::CARD_SELECT_OVERVIEW: return cards.show_select_overview(kind, card_pick::SELECT, true);
    case index::CARD_PICK_FREE:
      return ns_reward::util_overview().show_overview(reward_kind::CARD_FREE, static_cast<int32_t>(card_pick::SELECT), 1,
                                                      false);
    default: return std::nullopt;
  }
}

// The first trophy on sale that the player does not own and can pay for, -1 for none.
inline int32_t first_affordable_trophy() {
  constexpr int32_t LAST = 200;
  const ns_trophy::trophy_mgr& trophies = ns_trophy::trophy_mgr::instance();
  const ns_goods::goods_mgr& goods = ns_goods::goods_mgr::instance();
  for (int32_t each = 0; each < LAST; ++each) {
    const auto row = trophies.get_data(each);
    if (row && row->is_buy_enable() && !ns_trophy::trophy_info_mgr_my::instance().has_item(each) &&
        goods.get_value(row->cost_type(), row->cost_index()) >= row->cost())
      return each;
  }
  return -1;
}

// A trophy cell: the owned trophy's overview, an unowned one's, a random trophy's.
inline std::optional<bool> open_trophy(index in_index) {
  const ns_trophy::trophy_mgr& trophies = ns_trophy::trophy_mgr::instance();
  const ns_trophy::trophy_info_mgr_my& owned = ns_trophy::trophy_info_mgr_my::instance();
  switch (in_index) {
    // The buy button of an unowned trophy's overview opens the owned one's.
    case index::TROPHY_OVERVIEW_HAVE: {
      const int32_t held = player::first_trophy();
      if (held >= 0) return trophies.show_overview(held);
      const int32_t bought = first_affordable_trophy();
      return bought >= 0 && ns_trophy::trophy_mgr::instance().buy(bought);
    }
    case index::TROPHY_OVERVIEW:
      for (int32_t each = 0; each < 100; ++each)
        if (!owned.has_item(each)) return trophies.show_overview(each);
      return false;
    case index::TROPHY_OVERVIEW_RANDOM: return trophies.show_overview_random(0);
    default: return std::nullopt;
  }
}

// The warehouse's box cells, a box's open result, a reward among a list tapped, the take results.
inline std::optional<bool> open_reward(index in_index) {
  const ns_reward::reward_mgr& rewards = ns_reward::reward_mgr::instance();
  switch (in_index) {
    case index::REWARD_BOX_OVERVIEW: return ns_reward_box::reward_box_mgr::instance().show_overview(0) == 1;
    case index::REWARD_BOX_OVERVIEW_HAVE:
      return ns_reward_box::reward_box_mgr::instance().show_overview_have(player::first_box()) == 1;
    case index::REWARD_BOX_RESULT: {
      const std::array<std::any, 2> params = {int32_t{0}, some_gold()};
      return ns_popup::popup_mgr::instance().show_using_params(in_index, params);
    }
    case index::REWARD_OVERVIEW:
      return ns_reward::util_overview().show_overview(reward_kind::SOUL_STONE, 0, 1, false);
    case index::REWARD_TAKE_RESULT: {
      auto list = std::make_shared<ns_reward::reward_data_list>();
      list->add_item(reward_kind::GOODS, ns_goods::goods_enum::GOLD, 1500);
      list->add_item(reward_kind::GOODS, ns_goods::goods_enum::RUBY, 20);
      return rewards.show_take_result_popup(list, false);
    }
    case index::REWARD_TAKE_RESULT_SINGLE: return rewards.show_take_result_popup(some_gold(), false);
    // The stage clear's card flip, for the player's first stage.
    case index::REWARD_GACHA: return rewards.show_gacha(0);
    // The smithy's collect button for a finished job.
    case index::OBJ_MAKE_RESULT: return ns_obj_make::obj_make_mgr::instance().show_result(some_gold().get()) > 0;
    default: return std::nullopt;
  }
}

// The shop: a period goods' overview from each of its two entries, a gacha box's prize.
inline std::optional<bool> open_shop(index in_index) {
  const ns_goods_period::goods_period_mgr& periods = ns_goods_period::goods_period_mgr::instance();
  switch (in_index) {
    case index::GOODS_PERIOD_OVERVIEW_1: return periods.show_overview(ns_goods_period::goods_period_enum::TYPE_1, false);
    case index::GOODS_PERIOD_OVERVIEW_2: return periods.show_overview(ns_goods_period::goods_period_enum::TYPE_2, false);
    case index::GACHA_BOX_PICk_RESULT: return ns_gacha_box::gacha_box_mgr::instance().show_pick_result(0, some_gold());
    default: return std::nullopt;
  }
}

}  // namespace e2e_support::sweep::goods
