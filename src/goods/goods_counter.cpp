/*
 * Drives the top bar's currency counters and the group that hides them. On awake a counter looks
 * up its text and tween, hooks its button, subscribes to the wallet's event and refreshes once;
 * later events come through onRefresh, which filters by type. Taps leave through the shop
 * callbacks in goods_mgr's links.
 */
#include "goods/goods_counter.h"

#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/game_event_mgr.h"
#include "goods/goods_mgr.h"
#include "goods/user_info_mgr.h"
#include "ui/popup_enum.h"

namespace ns_goods {
namespace {

constexpr int32_t NO_SUB_TAB = -1;

// False without a callback, so a tap before the links are set does nothing.
bool show_shop(int32_t in_tab) {
  const auto& shop = goods_mgr::instance().links().show_shop;
  return shop && shop(in_tab, static_cast<int32_t>(ns_popup::popup_enum::layer::POPUP), NO_SUB_TAB);
}

}  // namespace

void goods_abstract::awake() {
  is_first_ = true;
  if (engine::game_object* obj = owner()->find_child("txt")) {
    txt_ = obj->get_component<engine::text>();
    tween_ = obj->get_component<tween::tween_value>();
  }
  if (!txt_) engine::report(TAG, "txt missing");
  if (!tween_) engine::report(TAG, "tween missing");
  // A text already assigned to the tween is kept.
  if (tween_ && !tween_->txt()) tween_->set_txt(txt_.get());
  if (auto* btn = owner()->get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
  add_event();
  refresh();
}

bool goods_abstract::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(ns_user::user_info_mgr::instance().event_goods_refresh, this, &goods_abstract::onRefresh);
  return true;
}

void goods_abstract::onRefresh(int32_t in_goods_type) {
  // NONE in the event means no particular type, so the counter refreshes whatever its own type is.
  if (in_goods_type == goods_enum::NONE || in_goods_type == goods_type_) refresh();
}

bool goods_abstract::refresh() {
  tween::tween_value* tween = tween_.get();
  if (!tween) return false;
  const int64_t value = goods_mgr::instance().get_value(ns_reward::reward_enum::GOODS, goods_type_);
  // Counts from the last target, not from the number on screen: if 6000 arrives while 1200 to 5000
  // is still running, the new count starts at 5000. is_first_ is cleared only after a tween was
  // started, so a refresh without a tween leaves the first jump pending.
  tween->start_tween(prev_value_, value, is_first_ ? 0.0f : TWEEN_TIME);
  prev_value_ = value;
  is_first_ = false;
  return true;
}

void goods_gold::onClick() { show_shop(SHOP_TAB); }
void goods_starstone::onClick() { show_shop(SHOP_TAB); }
void goods_ruby::onClick() {
  const auto& shop = goods_mgr::instance().links().show_ruby_shop;
  if (shop) shop();
}

void goods_group::awake() {
  if (!owner()->find_child("contents")) engine::report(TAG, "contents missing");
  add_event();
}

bool goods_group::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(game_event_mgr::instance().event_goods_visible, this, &goods_group::onGoodsVisible);
  return true;
}

void goods_group::onGoodsVisible(bool in_is_visible) {
  if (engine::game_object* contents = owner()->find_child("contents")) contents->set_active(in_is_visible);
}

}  // namespace ns_goods
