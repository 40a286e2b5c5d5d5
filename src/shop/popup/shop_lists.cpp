/*
 * Fills the shop's list panels and carries out a gold purchase. A panel's refresh, or the shop's
 * refresh event, leads to make_items, which clears the list, adds one record per product or shop
 * row and updates the view; the row classes then draw themselves from their record. Reset panels
 * also listen to the countdown of their period. A click on a gold row opens a confirm popup, and
 * its callback reaches gold_buyer, which takes the cost and sends the request.
 */
#include "shop/popup/shop_lists.h"

#include <any>
#include <vector>

#include "engine/game_object.h"
#include "shop/shop_widgets.h"
#include "engine/ui_button.h"
#include "frame/atlas_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/time_mgr.h"
#include "frame/util_mgr.h"
#include "goods/goods_mgr.h"
#include "goods/reward_util_str.h"
#include "goods/text_fill.h"
#include "shop/iap_data_mgr.h"
#include "shop/iap_info_mgr.h"
#include "shop/shop_connect_mgr.h"
#include "shop/shop_mgr.h"
#include "ui/pic_enums.h"
#include "ui/popup_mgr.h"

namespace ns_shop {
namespace {

std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

// Counts from 1: ("daily", 4) gives daily1 to daily4, and a count of 0 gives an empty list.
std::vector<std::string> numbered(const char* in_prefix, int in_count) {
  std::vector<std::string> ids;
  for (int k = 1; k <= in_count; ++k) ids.push_back(in_prefix + std::to_string(k));
  return ids;
}


// The gold buy confirmed: kept apart from the row, which may be recycled
// while the confirm popup shows.
class gold_buyer {
 public:
  // A function-local static lives until the program ends, so the object subscribed to the confirm
  // callback cannot disappear before the answer comes.
  static gold_buyer& instance() {
    static gold_buyer buyer;
    return buyer;
  }
  void onConfirm(const logic::enums::obj_list& in_obj_list) {
    const int32_t shop_index = util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 0, -1);
    const auto row = shop_mgr::instance().get_data(shop_index);
    if (!row) return;
    // The cost is taken before the request, and a false result ends the purchase here. At a cost
    // of 100, a player with 50 sends nothing, while one with 1000 is left with 900 and the request
    // goes out.
    if (!ns_goods::goods_mgr::instance().sub_goods(ns_reward::reward_enum::GOODS, row->goods_type(), row->cost(),
                                                   "gold_buy", true, false, true))
      return;
    shop_connect_mgr::instance().purchase_gold(shop_index);
  }
};

}  // namespace

std::string str_gold_reward(int32_t in_shop_index) {
  const auto row = shop_mgr::instance().get_data(in_shop_index);
  if (!row) return {};
  const ns_reward::reward_data reward(ns_reward::reward_enum::GOODS, ns_goods::goods_enum::GOLD, row->value());
  return ns_reward::util_str().str_reward(&reward, true);
}

engine::sprite_ptr sprite_of(const std::vector<std::string>& in_names, size_t in_at) {
  // An empty name means no picture, so a gap in the list does not shift the names after it.
  if (in_at >= in_names.size() || in_names[in_at].empty()) return nullptr;
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::COMMON, in_names[in_at]);
}

// --- package rows -------------------------------------------------------------------------

bool item_inapp::init() {
  if (!ListViewItem::init()) return false;
  contents_ = widget<contents_buy>(owner(), "contents");
  return true;
}

bool item_inapp::refresh() {
  contents_buy* buy = contents_.get();
  if (!data() || !buy) return false;
  // set_info returns a number, and 1 alone counts as a drawn row.
  return buy->set_info(data()->inapp_data_, data()->sprite_) == 1;
}

void inapp_list::make_items() {
  // The list view starts later than the popup's first refresh.
  if (!did_init()) Init();
  // Rebuilds come through here as well, so the old rows are given back before new records are
  // added.
  RecycleAll();
  const std::vector<std::string> ids = product_ids();
  for (size_t k = 0; k < ids.size(); ++k) {
    iap::iap_data_ptr product = iap::iap_data_mgr::instance().get_item(ids[k]);
    if (!product) continue;
    auto record = std::make_shared<item_data_inapp>();
    record->inapp_data_ = std::move(product);
    // k is the position among the ids, not among the rows added. If daily2 is not in the
    // catalogue, daily3 becomes the second row but still takes the third picture.
    record->sprite_ = sprite_of(sprite_list, k);
    AddDataItem(std::move(record));
  }
  ViewUpdate(true);
}

namespace package {
std::vector<std::string> daily::list::product_ids() const { return numbered("daily", 4); }
std::vector<std::string> weekly::list::product_ids() const { return numbered("weekly", 4); }
std::vector<std::string> monthly::list::product_ids() const { return numbered("monthly", 6); }
std::vector<std::string> period::list::product_ids() const { return numbered("period", 2); }
std::vector<std::string> special::list::product_ids() const { return {"infinity", "ruby1", "ruby2"}; }
}  // namespace package

std::vector<std::string> star_stone::list::product_ids() const {
  std::vector<std::string> ids;
  for (int k = 1; k <= 6; ++k) {
    const std::string twice = "star2x" + std::to_string(k);
    // The count is read at each build, so a purchase shows once the list is rebuilt. With star2x3
    // bought once, the third slot gives star3 and the other five keep their double packs.
    const bool bought = iap::iap_info_mgr::instance().get_buy_count(twice) >= 1;
    ids.push_back(bought ? "star" + std::to_string(k) : twice);
  }
  return ids;
}

// --- panels -------------------------------------------------------------------------------

void list_part::init() {}

bool list_part::refresh(const logic::enums::obj_list&) {
  // SKIP means that the list is already built, which still counts as a successful refresh.
  if (begin_refresh() == refresh_kind::SKIP) return true;
  make_items();
  return true;
}

bool list_part::add_event() {
  if (!part_abstract::add_event()) return false;
  listen(shop_mgr::instance().event_refresh, this, &list_part::onShopRefresh);
  return true;
}

void list_part::onShopRefresh() {
  // A false answer leaves the rows alone; the list is then built again by the next refresh.
  if (on_data_changed()) make_items();
}

template <class List>
void list_part_reset<List>::init() {
  list_part_of<List>::init();
  txt_help_ = widget<engine::text>(this->owner(), "txt_help");
  // Hidden until the first countdown event supplies a time to show.
  if (engine::text* help = txt_help_.get()) help->owner()->set_active(false);
}

template <class List>
bool list_part_reset<List>::add_event() {
  if (!list_part::add_event()) return false;
  shop_reset_time_mgr& resets = shop_reset_time_mgr::instance();
  // WEEKLY and MONTHLY are matched by name and any other period listens to the daily countdown, so
  // a new period needs its own branch here.
  auto& event = period_ == shop_reset_time_mgr::WEEKLY    ? resets.event_refresh_weekly
                : period_ == shop_reset_time_mgr::MONTHLY ? resets.event_refresh_monthly
                                                          : resets.event_refresh_daily;
  this->listen(event, this, &list_part_reset::onResetTimeRefresh);
  return true;
}

template <class List>
void list_part_reset<List>::onResetTimeRefresh(int32_t in_sec) {
  engine::text* help = txt_help_.get();
  // An inactive panel ignores the event and keeps its last text and visibility until an event
  // arrives while it is shown.
  if (!help || !this->is_active_and_enabled()) return;
  if (in_sec < 1) {
    help->owner()->set_active(false);
    return;
  }
  // The text is set before the object is shown, so an old time never appears. 3725 seconds read
  // 01:02:05.
  help->set_text(
      ns_goods::filled_text(text("PACKAGE_RESET_HELP"), ns_time::time_mgr::instance().time_to_str_num(in_sec)));
  help->owner()->set_active(true);
}

// The template's members are defined in this source file, so each list type used with it must be
// instantiated here; a new reset panel without such a line would not link.
template class list_part_reset<package::daily::list>;
template class list_part_reset<package::weekly::list>;
template class list_part_reset<package::monthly::list>;

// --- gold ---------------------------------------------------------------------------------

namespace gold {

bool item::init() {
  if (!ListViewItem::init()) return false;
  contents_ = widget<contents_item_1>(owner(), "contents");
  btn_buy_ = widget<btn_type3>(owner(), "btn_buy");
  on_click(owner(), "btn_buy", [this] { onBuyClick(); });
  return true;
}

bool item::refresh() {
  contents_item_1* display = contents_.get();
  if (!data() || !display) return false;
  const auto row = shop_mgr::instance().get_data(data()->index_);
  if (!row) return false;
  // Held by a shared pointer because set_reward_pic is given the pointer itself, while the other
  // calls take the plain address.
  const auto reward =
      std::make_shared<ns_reward::reward_data>(ns_reward::reward_enum::GOODS, ns_goods::goods_enum::GOLD, row->value());
  if (!reward->is_valid()) return false;
  const std::string name = ns_reward::util_str().str_reward(reward.get(), true);
  if (name.empty()) return false;
  display->set_title(name);
  display->set_pic(data()->sprite_);
  display->set_reward(reward.get());
  display->set_value(row->value());
  display->set_reward_pic(reward);
  // The row's goods type is cast by number, so the button's enumeration must keep the same values
  // as the shop table. A row without the button is still drawn.
  if (btn_type3* buy = btn_buy_.get()) buy->set_info(static_cast<btn_type3::goods_type>(row->goods_type()), row->cost());
  return true;
}

void item::onBuyClick() {
  // A click that ends a drag must not buy, so clicks are ignored while the list scrolls.
  if (!data() || game_info_mgr::instance().is_scrolling()) return;
  const std::string reward = str_gold_reward(data()->index_);
  if (reward.empty()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  logic::enums::callback_with_obj on_ok;
  on_ok.subscribe(&gold_buyer::instance(), &gold_buyer::onConfirm);
  // The index alone travels through the popup, so the confirm does not depend on this row or its
  // record, which may show something else by then.
  const auto params = std::make_shared<std::vector<std::any>>(std::vector<std::any>{data()->index_});
  ns_popup::popup_mgr::instance().show_common_confirm_popup(
      text("BUY2"), ns_goods::filled_text(text("BUY_CONFIRM"), reward), on_ok, params, {}, nullptr, text("BUY"), true);
}

void list::make_items() {
  // The list view starts later than the popup's first refresh.
  if (!did_init()) Init();
  RecycleAll();
  // k is both the shop index kept in the record and the position in sprite_list, so the pictures
  // must be ordered by shop index.
  for (int32_t k = shop_enum::GOLD_1; k <= shop_enum::GOLD_4; ++k) {
    auto record = std::make_shared<item_data>();
    record->index_ = k;
    record->sprite_ = sprite_of(sprite_list, static_cast<size_t>(k));
    AddDataItem(std::move(record));
  }
  ViewUpdate(true);
}

}  // namespace gold

}  // namespace ns_shop
