/*
 * Builds the rows of the gacha box tab and fills each with one of two views. The panel's refresh
 * and the shop's refresh event both lead to list::make_items, which recycles the rows and adds a
 * fresh record for each box and package. A row then tries its record as a box first and as a key
 * stone package second, and shows the view that accepts it. The counter of held key stones works
 * apart from the list and follows the wallet's event.
 */
#include "shop/popup/part_box.h"

#include <algorithm>
#include <vector>

#include "engine/game_object.h"
#include "shop/shop_widgets.h"
#include "engine/ui_button.h"
#include "frame/game_info_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "goods/reward_util_str.h"
#include "goods/user_info_mgr.h"
#include "shop/gacha_box/gacha_box_mgr.h"
#include "shop/iap_data_mgr.h"
#include "shop/shop_mgr.h"
#include "ui/pic_enums.h"

namespace ns_shop::box {
namespace {

using ns_gacha_box::gacha_box_enum;



}  // namespace

std::string str_summary(const ns_gacha_box::gacha_box_data& in_box) {
  const util_mgr& util = util_mgr::instance();
  std::string out;
  for (const auto& row : in_box.reward_brief_items_) {
    if (!row) continue;
    const std::string name = ns_reward::util_str().str_reward(row->type(), row->index(), false);
    if (name.empty()) continue;
    // A row with minimum 10 and maximum 50 gives "10~50", and one with 5 and 5 gives "5".
    const std::string amount = row->value_min() == row->value_max()
                                   ? util.str_num(row->value_min())
                                   : util.str_num(row->value_min()) + "~" + util.str_num(row->value_max());
    if (!out.empty()) out += "\n";
    out += name + " " + amount;
  }
  return out;
}

// --- box view -----------------------------------------------------------------------------

void type_gacha_box::awake() {
  const engine::game_object* root = owner();
  txt_title_ = widget<engine::text>(root, "txt_title");
  txt_desc_ = widget<engine::text>(root, "txt_desc");
  // This child is optional: without it the reference stays empty and show_summary writes the whole
  // text to txt_desc.
  if (const engine::game_object* more = root->find_child("txt_desc_more"))
    txt_desc_more_ = more->get_component<engine::text>();
  img_pic_ = widget<engine::image>(root, "img_pic");
  btn_buy_ = widget<btn_type3>(root, "btn_buy");
  bright_ = widget<ns_scene_ingame::blink>(root, "bright");
  on_click(owner(), "btn_buy", [this] { onBuyClick(); });
  on_click(owner(), "btn_prob", [this] { onProbClick(); });
}

bool type_gacha_box::set_info(int32_t in_box_index) {
  const auto box = ns_gacha_box::gacha_box_data_mgr::instance().get_item(in_box_index);
  const auto row = box ? shop_mgr::instance().get_data(box->shop_index_) : nullptr;
  // Both lookups come before any change, so a failure leaves the view and its index as they were.
  // A package record carries the index NONE and has to fail here for item::refresh to move on to
  // the key stone view.
  if (!row) return false;
  gacha_box_index_ = in_box_index;
  if (engine::text* title = txt_title_.get()) title->set_text(box->name());
  if (engine::image* pic = img_pic_.get())
    if (auto sprite = ns_gacha_box::gacha_box_mgr::instance().get_sprite(box->pic_path_)) pic->set_sprite(sprite);
  show_summary(str_summary(*box));
  // The shop row's goods type is cast unchecked, so its numbers must match the values of
  // btn_type3::goods_type.
  if (btn_type3* buy = btn_buy_.get()) buy->set_info(static_cast<btn_type3::goods_type>(row->goods_type()), row->cost());
  return true;
}

void type_gacha_box::show_summary(const std::string& in_summary) {
  engine::text* desc = txt_desc_.get();
  if (!desc) return;
  engine::text* more = txt_desc_more_.get();
  if (!more) {
    desc->set_text(in_summary);
    return;
  }
  // Lines are the breaks plus one, so an empty summary counts as one line.
  const size_t lines = static_cast<size_t>(std::count(in_summary.begin(), in_summary.end(), '\n')) + 1;
  size_t cut = 0;
  // Moves cut to the break that ends the first half, rounded up. With five lines (5 + 1) / 2 is 3,
  // so the third break is found: three lines go left and two right. A single line has no break,
  // cut becomes npos and the first column takes the whole text.
  for (size_t line = 0; line < (lines + 1) / 2 && cut != std::string::npos; ++line)
    cut = in_summary.find('\n', line == 0 ? 0 : cut + 1);
  desc->set_text(in_summary.substr(0, cut));
  // The + 1 skips the break itself. The npos case needs its own branch, because npos + 1 wraps to
  // 0 and would repeat the whole summary in the second column.
  more->set_text(cut == std::string::npos ? std::string() : in_summary.substr(cut + 1));
}

void type_gacha_box::onProbClick() {
  // No box set yet, a scrolling list or a running pick delay drops the click before the sound
  // plays.
  if (gacha_box_index_ == gacha_box_enum::NONE || game_info_mgr::instance().is_scrolling() ||
      ns_gacha_box::gacha_box_mgr::is_pick_delay())
    return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_gacha_box::gacha_box_mgr::instance().show_pick_prob(gacha_box_index_);
}

void type_gacha_box::onBuyClick() { ns_gacha_box::gacha_box_mgr::instance().request_open(gacha_box_index_, bright_.get()); }

// --- key stone view -----------------------------------------------------------------------

void type_key_stone::awake() { contents_ = widget<contents_buy>(owner(), "contents"); }

bool type_key_stone::set_info(const std::string& in_product_id) {
  contents_buy* buy = contents_.get();
  const iap::iap_data_ptr product = iap::iap_data_mgr::instance().get_item(in_product_id);
  if (!buy || !product) return false;
  // With a null picture, a layout that has an image keeps its current sprite.
  return buy->set_info(product, nullptr) == 1;
}

// --- rows ---------------------------------------------------------------------------------

bool item::init() {
  if (!ListViewItem::init()) return false;
  type_gacha_box_ = widget<type_gacha_box>(owner(), "type_gacha_box");
  type_key_stone_ = widget<type_key_stone>(owner(), "type_key_stone");
  return true;
}

bool item::refresh() {
  if (!data()) return false;
  const util_mgr& util = util_mgr::instance();
  type_gacha_box* box = type_gacha_box_.get();
  type_key_stone* stone = type_key_stone_.get();
  // The view is filled before it is shown, and the other one is hidden because a recycled row may
  // have shown it for its previous record. If neither view accepts the record, visibility is left
  // alone and the result is false.
  if (box && box->set_info(data()->gacha_box_index_)) {
    util.set_visible_obj(box, true);
    util.set_visible_obj(stone, false);
    return true;
  }
  if (stone && stone->set_info(data()->product_id_)) {
    util.set_visible_obj(stone, true);
    util.set_visible_obj(box, false);
    return true;
  }
  return false;
}

void list::make_items() {
  // Init runs only if the list has not been set up yet, since make_items is called again on later
  // refreshes.
  if (!did_init()) Init();
  // Without this each refresh would add the same five records behind the existing ones.
  RecycleAll();
  add_box(gacha_box_enum::SLIME);
  add_box(gacha_box_enum::UNDEAD);
  for (const char* id : {"keystone1", "keystone2", "keystone3"}) add_package(id);
  // Called once, after all records are in.
  ViewUpdate(true);
}

bool list::add_box(gacha_box_enum::index in_index) {
  if (in_index == gacha_box_enum::NONE) return false;
  auto record = std::make_shared<item_data>();
  // product_id_ stays empty, which marks the record as a box; add_package does the reverse and
  // leaves the index at NONE.
  record->gacha_box_index_ = in_index;
  return AddDataItem(std::move(record));
}

bool list::add_package(const std::string& in_product_id) {
  if (in_product_id.empty()) return false;
  auto record = std::make_shared<item_data>();
  record->product_id_ = in_product_id;
  return AddDataItem(std::move(record));
}

// --- key stones held ----------------------------------------------------------------------

void key_stone_info::awake() {
  // The label must be found before refresh, which returns early without it. The direct refresh
  // call below shows the starting amount without waiting for an event.
  txt_value_ = widget<engine::text>(owner(), "txt_value");
  add_event();
  refresh();
}

bool key_stone_info::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(ns_user::user_info_mgr::instance().event_goods_refresh, this, &key_stone_info::onGoodsRefresh);
  return true;
}

void key_stone_info::refresh() {
  engine::text* value = txt_value_.get();
  if (!value) return;
  const int64_t held = ns_user::user_info_mgr::instance().get_goods(ns_goods::goods_enum::KEY_STONE);
  // The explicit int64_t is needed because held and the literal 0 have different types, and
  // std::max could not deduce one.
  value->set_text(util_mgr::instance().str_num(std::max<int64_t>(held, 0)));
}

void key_stone_info::onGoodsRefresh(int32_t in_goods_type) {
  if (in_goods_type == ns_goods::goods_enum::KEY_STONE || in_goods_type == -1) refresh();
}

// --- panel --------------------------------------------------------------------------------

void part_box::init() { list_ = widget<list>(owner(), "list"); }

bool part_box::add_event() {
  if (!part_abstract::add_event()) return false;
  listen(shop_mgr::instance().event_refresh, this, &part_box::onShopRefresh);
  return true;
}

bool part_box::refresh(const logic::enums::obj_list&) {
  // SKIP still returns true: the refresh counts as handled and the rows stay as they are.
  if (begin_refresh() == refresh_kind::SKIP) return true;
  if (list* rows = list_.get()) rows->make_items();
  return true;
}

void part_box::onShopRefresh() {
  // The event rebuilds the rows only when on_data_changed agrees; otherwise they are left alone.
  if (!on_data_changed()) return;
  if (list* rows = list_.get()) rows->make_items();
}

}  // namespace ns_shop::box
