/*
 * Shows a promotion strip built from a prefab, trying the advertisement first and the free package
 * second. Advertisement and shop events both end in the container's refresh, which slides the
 * current entry out and lets a timer start the rebuild. The rebuild destroys old entries, and each
 * new one must fill itself completely before it gets a slot and slides in. A slot can outlive its
 * entry, so the code tests the reference in it before use. Clicks follow the type the entry stored
 * when it was filled.
 */
#include "shop/banner/shop_banner.h"

#include <any>
#include <vector>

#include "engine/game_object.h"
#include "shop/shop_widgets.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/timer.h"
#include "frame/util_mgr.h"
#include "goods/reward_util_str.h"
#include "goods/text_fill.h"
#include "heroes/hero_mgr.h"
#include "network/platform_mgr.h"
#include "shop/iap_data.h"
#include "shop/shop_links.h"
#include "shop/shop_mgr.h"
#include "ui/notice_mgr.h"
#include "ui/part_looks.h"
#include "ui/popup_enum.h"

namespace ns_shop::banner {
namespace {

constexpr int32_t HERO_ELENA = 14;
constexpr int32_t HERO_AMBER = 32;

std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }


// An unset link counts as not ready, so no advertisement banner appears without it.
bool is_ad_ready() {
  const auto& ready = shop_links::instance().ad_is_watch_ready;
  return ready && ready();
}

bool has_free_package() { return shop_mgr::instance().get_free_item() != nullptr; }

// The free package's sub tab of the package tab; -1 for another product.
int32_t sub_tab_of(const std::string& in_product_id) {
  if (in_product_id == "daily1") return 0;
  if (in_product_id == "weekly1") return 1;
  if (in_product_id == "monthly1") return 2;
  return -1;
}

}  // namespace

// --- one banner ---------------------------------------------------------------------------

void item::awake() {
  // The parts may already be known here, because set_info can run before the entry wakes.
  find_parts();
  tween_move_ = owner()->get_component<tween_move>();
  if (auto* btn = owner()->get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
}

void item::find_parts() {
  // The picture reference doubles as the done mark: while it is empty, the next call searches
  // again.
  if (img_pic_) return;
  const engine::game_object* root = owner();
  img_pic_ = widget<engine::image>(root, "img_pic");
  txt_title_ = widget<engine::text>(root, "txt_title");
  txt_reward_ = widget<engine::text>(root, "txt_reward");
}

// The reward text decides whether there is an offer, and the type is kept only if the picture
// could be set as well.
bool item::set_info(banner_type in_type) {
  // The container fills an entry as soon as it is made, before it wakes.
  find_parts();
  if (!img_pic_ || !txt_title_ || !txt_reward_) return false;
  std::string reward;
  if (in_type == banner_type::AD) {
    if (!is_ad_ready()) return false;
    // An unset link or a null reward leaves the text empty, which the check below refuses.
    const auto& next = shop_links::instance().ad_next_reward;
    const ns_reward::reward_data_ptr offered = next ? next() : nullptr;
    if (offered) reward = ns_reward::util_str().str_reward(offered.get(), true);
  } else if (in_type == banner_type::PACKAGE_FREE) {
    const iap::iap_data_ptr free = shop_mgr::instance().get_free_item();
    if (free) reward = free->title();
  }
  // Also turns away NONE and other types, since neither branch gave them a text.
  if (reward.empty()) return false;
  // set_pic and set_title read the stored type, so it has to be set before them. A failed picture
  // puts it back to NONE, which makes onClick do nothing.
  banner_type_ = in_type;
  if (!set_pic()) {
    banner_type_ = banner_type::NONE;
    return false;
  }
  set_title();
  txt_reward_.get()->set_text(reward);
  return true;
}

bool item::set_pic() {
  engine::image* pic = img_pic_.get();
  return pic != nullptr && ns_ui::make_common_picture(
                               *pic, banner_type_ == banner_type::AD ? "shop_banner-type1" : "shop_banner-type2");
}

void item::set_title() {
  engine::text* title = txt_title_.get();
  if (!title) return;
  const bool is_ad = banner_type_ == banner_type::AD;
  std::string str = text("SHOP_BANNER_TITLE");
  const bool offers_ads = ns_platform::platform_mgr::instance().is_ad_enable();
  // The word is AD only for the advertisement banner on a platform that offers advertisements.
  // Where it offers none, even that banner reads FREE.
  ns_goods::fill_text(str, "{1}", text(is_ad && offers_ads ? "AD" : "FREE"));
  ns_goods::fill_text(str, "{0}", ns_unit::hero::hero_mgr::instance().str_name(is_ad ? HERO_ELENA : HERO_AMBER));
  title->set_text(str);
}

std::string item::title() const { return txt_title_.get() ? txt_title_.get()->get_text() : std::string(); }
std::string item::reward() const { return txt_reward_.get() ? txt_reward_.get()->get_text() : std::string(); }

void item::onClick() {
  if (banner_type_ == banner_type::NONE) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  if (banner_type_ == banner_type::AD) {
    if (call_shop_link(shop_links::instance().ad_check_watch_enable, "ad_check_watch_enable"))
      call_shop_link(shop_links::instance().ad_show_overview, "ad_show_overview");
    return;
  }
  // The package is looked up again at the click, because the one shown may have been taken since.
  const iap::iap_data_ptr free = shop_mgr::instance().get_free_item();
  const int32_t sub_tab = free ? sub_tab_of(free->product_id()) : -1;
  // Covers both no free package left and a product outside the three known ids.
  if (sub_tab < 0) {
    ns_notice::notice_mgr::instance().show_error_notice("");
    return;
  }
  shop_mgr::instance().show_shop(shop::PACKAGE, static_cast<int32_t>(ns_popup::popup_enum::layer::POPUP_BTM), sub_tab);
}

// The resting place becomes the tween's target before the entry is moved aside. An entry resting
// at x 0 jumps to 300 and slides back to 0, so its position must be final before this call.
void item::show_ani() {
  tween_move* tween = tween_move_.get();
  if (!tween || !owner()->get_component<engine::rect_transform>()) return;
  const engine::vec3 at = owner()->position();
  tween->set_pos(at);
  owner()->set_position({at.x + SLIDE, at.y, at.z});
  tween->stop_tween();
  tween->start_tween();
}

// Here the entry stays put and only the target moves, 300 to the right of where it stands now.
void item::hide_ani() {
  tween_move* tween = tween_move_.get();
  if (!tween || !owner()->get_component<engine::rect_transform>()) return;
  const engine::vec3 at = owner()->position();
  tween->set_pos({at.x + SLIDE, at.y, at.z});
  tween->stop_tween();
  tween->start_tween();
}

// --- the container ------------------------------------------------------------------------

bool shop_banner::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  // The link may be unset or return null; then only shop refreshes drive the banner.
  if (const auto& ads = shop_links::instance().ad_event_refresh)
    if (multicast_event<void()>* event = ads()) listen(*event, this, &shop_banner::onAdRefresh);
  listen(shop_mgr::instance().event_refresh, this, &shop_banner::onShopRefresh);
  return true;
}

void shop_banner::dispose() {
  ComponentCustomCallback::dispose();
  // destroy_item empties a slot without shrinking the list, so the indices stay valid during the
  // loop.
  for (size_t k = 0; k < items_.size(); ++k) destroy_item(k);
  items_.clear();
}

void shop_banner::refresh(banner_type in_type) {
  // Tests for slots, not live entries: a list holding one emptied slot still takes the timer path.
  if (items_.empty()) {
    refresh_internal(in_type);
    return;
  }
  // The type names what changed, not what will be shown. If a shop refresh arrives while the
  // advertisement is up, no entry matches and all of them slide out.
  if (item* shown = get_item(in_type)) {
    shown->hide_ani();
  } else {
    for (const auto& slot : items_)
      if (item* banner = slot.get()) banner->hide_ani();
  }
  ns_timer::timer* timers = ns_timer::timer::instance();
  const auto params = std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_type});
  const int started =
      timers ? timers->start_using_sec(
                   ns_timer::timer_enum::SHOP_BANNER_HIDE, HIDE_SEC, true,
                   [alive = listener_life().state(), this](const ns_timer::timer_obj_list& in_list) {
                     // The timer may fire after the banner is gone. The callback holds its own
                     // copy of the life state and tests it before touching a member.
                     if (!*alive) return;
                     const std::vector<std::any>* list = in_list.get();
                     // The pointer form of any_cast gives null for another type instead of
                     // throwing, and AD is then the fallback.
                     const banner_type* type =
                         list && !list->empty() ? std::any_cast<banner_type>(&list->front()) : nullptr;
                     refresh_internal(type ? *type : banner_type::AD);
                   },
                   params, true)
             : 0;
  // Without a timer, the rebuild happens at once and the slide-out is not waited for.
  if (!started) refresh_internal(in_type);
}

item* shop_banner::get_item(banner_type in_type) const {
  if (in_type == banner_type::NONE) return nullptr;
  for (const auto& slot : items_)
    if (item* banner = slot.get(); banner && banner->type() == in_type) return banner;
  return nullptr;
}

// Counts live entries, so emptied slots leave room for a new one.
bool shop_banner::is_full() const {
  int occupied = 0;
  for (const auto& slot : items_) occupied += slot.get() ? 1 : 0;
  return occupied >= MAX_COUNT;
}

int shop_banner::find_null_index() const {
  for (size_t k = 0; k < items_.size(); ++k)
    if (!items_[k].get()) return static_cast<int>(k);
  return -1;
}

// The slot stays in the list as null, and find_null_index offers it to the next entry.
void shop_banner::destroy_item(size_t in_slot) {
  if (in_slot >= items_.size()) return;
  if (item* banner = items_[in_slot].get()) engine::destroy(banner->owner());
  items_[in_slot] = nullptr;
}

// A matching entry is removed alone and leaves its slot for reuse; without a match the whole list
// is cleared. When a shown advertisement is no longer ready, slot 0 is emptied, the AD attempt
// fails and the free package takes slot 0.
void shop_banner::refresh_internal(banner_type in_type) {
  bool found = false;
  for (size_t k = 0; k < items_.size(); ++k)
    if (item* banner = items_[k].get(); banner && banner->type() == in_type) {
      destroy_item(k);
      found = true;
      break;
    }
  if (!found) {
    for (size_t k = 0; k < items_.size(); ++k) destroy_item(k);
    items_.clear();
  }
  if (!is_visible_) return;
  // With MAX_COUNT at 1, an added advertisement fills the strip and the free package is not tried.
  if (add_item(banner_type::AD) && is_full()) return;
  add_item(banner_type::PACKAGE_FREE);
}

bool shop_banner::add_item(banner_type in_type) {
  if (prefab_item_.empty() || in_type == banner_type::NONE || get_item(in_type)) return false;
  if (in_type == banner_type::PACKAGE_FREE && !has_free_package()) return false;
  if (in_type == banner_type::AD && !is_ad_ready()) return false;
  if (in_type != banner_type::AD && in_type != banner_type::PACKAGE_FREE) return false;
  engine::game_object* obj = engine::instantiate(prefab_item_, owner());
  item* banner = obj ? obj->get_component<item>() : nullptr;
  // The entry is filled before it gets a slot, so a failed one is destroyed without leaving a
  // trace in the list.
  if (!banner || !banner->set_info(in_type)) {
    if (obj) engine::destroy(obj);
    return false;
  }
  int slot = find_null_index();
  if (slot < 0) {
    slot = static_cast<int>(items_.size());
    items_.emplace_back(banner);
  } else {
    items_[static_cast<size_t>(slot)] = banner;
  }
  // Must come before show_ani, which takes the current position as the end of the slide. Slot 0
  // sits at y 0, slot 1 would sit at -108.
  if (auto* rt = obj->get_component<engine::rect_transform>())
    rt->set_anchored_position({0.0f, -SLOT_STEP * static_cast<float>(slot)});
  obj->set_sibling_index(0);
  banner->show_ani();
  return true;
}

}  // namespace ns_shop::banner
