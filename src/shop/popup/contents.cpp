/*
 * Turns a product record into what one shop entry shows and handles the clicks on it. On waking, a
 * display part looks up its children by name and then hides the optional ones, so that filling it
 * later only has to switch on what the product needs. The buy part hands the product to its
 * display part first and goes on to the button only if that returns non-zero. Child widgets are
 * held as references and tested before use, so a template may leave one out. The click handlers
 * work on the product remembered from an earlier fill.
 */
#include "shop/popup/contents.h"

#include "engine/game_object.h"
#include "shop/shop_widgets.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "ui/ui_place.h"
#include "goods/reward_util_str.h"
#include "network/platform_mgr.h"
#include "shop/iap_info_mgr.h"
#include "shop/shop_connect_mgr.h"
#include "shop/shop_links.h"
#include "ui/layout_refresh.h"

namespace ns_shop {
namespace {

using category = iap::iap_enum::category;

std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }


void set_visible(engine::component* in_obj, bool in_visible) { util_mgr::instance().set_visible_obj(in_obj, in_visible); }
void set_visible(engine::game_object* in_obj, bool in_visible) {
  util_mgr::instance().set_visible_obj(in_obj, in_visible);
}

std::string str_value(int64_t in_value) { return "x" + util_mgr::instance().str_num(in_value); }

// "- {0}{1}" per reward with a name, joined by line breaks.
std::string str_lines(const std::vector<ns_reward::reward_data_ptr>& in_rewards, const std::string& in_suffix) {
  std::string out;
  for (const auto& reward : in_rewards) {
    const std::string name = ns_reward::util_str().str_reward(reward.get(), true);
    if (name.empty()) continue;
    // The test is on the text built so far, not on the position, so skipped rewards leave no blank
    // line: names "", "A", "B" give "- A", a break and "- B".
    if (!out.empty()) out += "\n";
    out += util_mgr::instance().str_line(name) + in_suffix;
  }
  return out;
}

}  // namespace

// --- event label --------------------------------------------------------------------------

void object_event::awake() { txt_ = widget<engine::text>(owner(), "txt"); }

// Both outcomes set the visibility, so an entry filled again with a product of another category
// does not keep the earlier label.
void object_event::set_info(category in_category) {
  if (in_category != category::X2) {
    hide();
    return;
  }
  set_text("1+1");
  show();
}

void object_event::set_text(std::string_view in_text) {
  if (engine::text* label = txt_.get()) label->set_text(in_text);
}
void object_event::show() { owner()->set_active(true); }
void object_event::hide() { owner()->set_active(false); }

// --- reward list --------------------------------------------------------------------------

namespace manage {

// The result tells reward::add_item whether to keep the new item or destroy it.
bool reward_item::set_info(const ns_reward::reward_data_ptr& in_reward) {
  return pic_.show(this, "pic_obj_transform", in_reward, true, false);
}

void reward::awake() { contents_transform_ = owner()->find_child("contents_transform"); }

size_t reward::count() const {
  size_t live = 0;
  // References that no longer resolve are not counted, so the result can be lower than
  // items_.size().
  for (const auto& item : items_) live += item.get() ? 1 : 0;
  return live;
}

// Destroys the whole game object of each item that still resolves, not just its component, and
// then drops the references so that none to a destroyed item stays in the list.
void reward::dispose_items() {
  for (auto& item : items_)
    if (reward_item* live = item.get()) engine::destroy(live->owner());
  items_.clear();
}

int reward::set_info(const iap::iap_data* in_product) {
  // The old items go before the product is checked, so a null product empties the list, and a
  // refill does not append to the previous product's items.
  dispose_items();
  if (!in_product) return 0;
  for (const auto& reward : in_product->reward_items()) add_item(reward);
  // One-time rewards follow the regular ones, the same order in which str_desc lists them as text.
  for (const auto& reward : in_product->direct_reward_items()) add_item(reward);
  // The row is rebuilt once, after the last item is in, and the general layout refresh follows it.
  // The result is 1 even if add_item turned down some rewards.
  if (engine::game_object* row = contents_transform_.get()) ns_ui::rebuild_filled(*row);
  layout_refresh::dispatch_refresh();
  return 1;
}

bool reward::add_item(const ns_reward::reward_data_ptr& in_reward) {
  engine::game_object* parent = contents_transform_.get();
  // Without a prefab path from set_prefab_item the list stays empty, whatever the product holds.
  if (prefab_item_.empty() || !parent || !in_reward || !in_reward->is_valid()) return false;
  engine::game_object* obj = engine::instantiate(prefab_item_, parent);
  reward_item* item = obj ? obj->get_component<reward_item>() : nullptr;
  if (!item || !item->set_info(in_reward)) {
    // The object is already a child of the row here, so it must be destroyed or it would remain as
    // an item that items_ does not know and dispose_items cannot remove.
    if (obj) engine::destroy(obj);
    return false;
  }
  items_.emplace_back(item);
  return true;
}

}  // namespace manage

// --- display part -------------------------------------------------------------------------

void contents_item_abstract::awake() {
  // The order matters, because reset hides children through the references that init fills. Both
  // are virtual, so a layout's own lookups and clean-up run from here too.
  init();
  reset();
}

void contents_item_abstract::init() {
  const engine::game_object* root = owner();
  txt_title_ = widget<engine::text>(root, "txt_title");
  obj_event_ = widget<object_event>(root, "obj_event");
  obj_bubble_ = root->find_child("obj_bubble");
  txt_desc_ = widget<engine::text>(root, "txt_desc");
  txt_help_ = widget<engine::text>(root, "txt_help");
  btn_help_ = root->find_child("btn_help");
  on_click(root, "btn_help", [this] { onHelpClick(); });
}

// The title and the description are not hidden here; set_title and set_reward show them when they
// write a text.
void contents_item_abstract::reset() {
  if (object_event* label = obj_event_.get()) label->hide();
  set_visible(obj_bubble_.get(), false);
  set_visible(txt_help_.get(), false);
  set_visible(btn_help_.get(), false);
}

int contents_item_abstract::set_info(const iap::iap_data_ptr& in_product, const engine::sprite_ptr&) {
  // A null product changes nothing: the texts and iap_data_ stay as they were. The picture is
  // ignored at this level and used by the layouts that have an image.
  if (!in_product) return 0;
  // Kept for onHelpClick, which runs later and needs the category.
  iap_data_ = in_product;
  set_title(in_product->title());
  set_reward(*in_product);
  if (object_event* label = obj_event_.get()) label->set_info(in_product->category());
  set_visible(btn_help_.get(), in_product->category() == category::INFINITE);
  return 1;
}

void contents_item_abstract::set_title(std::string_view in_text) {
  if (engine::text* title = txt_title_.get()) {
    title->set_text(in_text);
    set_visible(title, true);
  }
}

void contents_item_abstract::set_help(std::string_view in_text) {
  if (engine::text* help = txt_help_.get()) {
    help->set_text(in_text);
    set_visible(help, true);
  }
}

void contents_item_abstract::set_reward(std::string_view in_text) {
  engine::text* desc = txt_desc_.get();
  if (!desc || in_text.empty()) return;
  desc->set_text(in_text);
  set_visible(desc, true);
}

void contents_item_abstract::set_reward(const ns_reward::reward_data* in_reward) {
  const std::string name = ns_reward::util_str().str_reward(in_reward, true);
  if (!name.empty()) set_reward(util_mgr::instance().str_line(name));
}

// The string from str_desc converts to a string_view, so this ends in the overload that writes the
// label. The temporary string lives until that call returns.
void contents_item_abstract::set_reward(const iap::iap_data& in_product) { set_reward(str_desc(in_product)); }

std::string contents_item_abstract::str_desc(const iap::iap_data& in_product) {
  const util_mgr& util = util_mgr::instance();
  // For INFINITE the help text replaces the reward lines altogether, and its first line depends on
  // whether advertisements are enabled.
  if (in_product.category() == category::INFINITE) {
    const bool is_ad = ns_platform::platform_mgr::instance().is_ad_enable();
    return text(is_ad ? "IAP_INFINITY_HELP_1" : "IAP_INFINITY_HELP_2") + "\n" +
           util.str_line(text("MESSAGE_BOX_REWARD_HELP"));
  }
  // The suffix is joined to each regular reward without a space. A PERIOD product with regular
  // reward A and one-time reward B gives "- A(" + EVERYDAY + ")" on the first line and "- B(" +
  // ONE_TIME + ")" on the second; in other categories the first line is just "- A".
  const std::string everyday = in_product.category() == category::PERIOD ? "(" + text("EVERYDAY") + ")" : "";
  std::string out = str_lines(in_product.reward_items(), everyday);
  if (out.empty()) return out;
  const std::string once = str_lines(in_product.direct_reward_items(), "(" + text("ONE_TIME") + ")");
  if (!once.empty()) out += "\n" + once;
  if (in_product.product_id() == "ruby1" || in_product.product_id() == "ruby2") out += "\n" + text("BUY_AGAIN_ENABLE");
  return out;
}

void contents_item_abstract::onHelpClick() {
  // Guards against a click before set_info has stored a product. Past this the click sound plays
  // for every category, while the link opens only for INFINITE.
  if (!iap_data_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  if (iap_data_->category() == category::INFINITE) call_shop_link(shop_links::instance().ad_show_overview, "ad_show_overview");
}

// --- layouts ------------------------------------------------------------------------------

void contents_item_1::init() {
  contents_item_abstract::init();
  img_pic_ = widget<engine::image>(owner(), "img_pic");
  txt_value_ = widget<engine::text>(owner(), "txt_value");
}

void contents_item_1::reset() {
  contents_item_abstract::reset();
  set_visible(txt_value_.get(), false);
  pic_reward_.clear();
}

int contents_item_1::set_info(const iap::iap_data_ptr& in_product, const engine::sprite_ptr& in_picture) {
  // The base returns 0 for a null product, so the lines below may dereference in_product.
  if (!contents_item_abstract::set_info(in_product, in_picture)) return 0;
  set_pic(in_picture);
  // INFINITE shows no reward picture or amount. Both are cleared explicitly because this entry may
  // have shown another product before.
  if (in_product->category() == category::INFINITE) {
    pic_reward_.clear();
    set_visible(txt_value_.get(), false);
    return 1;
  }
  const ns_reward::reward_data_ptr first = in_product->get_reward(0);
  // This layout needs a first reward. The 0 makes contents_buy::set_info stop before it stores the
  // product, although the title and picture have been set by now.
  if (!first) return 0;
  set_reward_pic(first);
  set_value(first->value());
  return 1;
}

void contents_item_1::set_pic(const engine::sprite_ptr& in_picture) {
  // A null picture keeps the sprite the image already has.
  if (engine::image* pic = img_pic_.get(); pic && in_picture) pic->set_sprite(in_picture);
}

void contents_item_1::set_value(int64_t in_value) {
  if (engine::text* value = txt_value_.get()) {
    value->set_text(str_value(in_value));
    set_visible(value, true);
  }
}

void contents_item_1::set_reward_pic(const ns_reward::reward_data_ptr& in_reward) {
  pic_reward_.show(this, "pic_obj_transform", in_reward, true, true);
}

void contents_item_2::init() {
  contents_item_abstract::init();
  reward_list_ = widget<manage::reward>(owner(), "reward_list");
}

void contents_item_2::reset() {
  contents_item_abstract::reset();
  if (manage::reward* list = reward_list_.get()) list->reset();
}

int contents_item_2::set_info(const iap::iap_data_ptr& in_product, const engine::sprite_ptr& in_picture) {
  if (!contents_item_abstract::set_info(in_product, in_picture)) return 0;
  // The list drops its previous items itself, so no reset is needed before a refill. Its result is
  // not used: an empty list still counts as a filled entry.
  if (manage::reward* list = reward_list_.get()) list->set_info(in_product.get());
  return 1;
}

void contents_item_3::init() {
  contents_item_abstract::init();
  img_pic_ = widget<engine::image>(owner(), "img_pic");
  reward_list_ = widget<manage::reward>(owner(), "reward_list");
}

void contents_item_3::reset() {
  contents_item_abstract::reset();
  if (manage::reward* list = reward_list_.get()) list->reset();
}

int contents_item_3::set_info(const iap::iap_data_ptr& in_product, const engine::sprite_ptr& in_picture) {
  if (!contents_item_abstract::set_info(in_product, in_picture)) return 0;
  if (engine::image* pic = img_pic_.get(); pic && in_picture) pic->set_sprite(in_picture);
  if (manage::reward* list = reward_list_.get()) list->set_info(in_product.get());
  return 1;
}

void contents_item_4::init() {
  contents_item_abstract::init();
  txt_value_ = widget<engine::text>(owner(), "txt_value");
}

int contents_item_4::set_info(const iap::iap_data_ptr& in_product, const engine::sprite_ptr& in_picture) {
  if (!contents_item_abstract::set_info(in_product, in_picture)) return 0;
  const ns_reward::reward_data_ptr first = in_product->get_reward(0);
  if (!first) return 0;
  // The last flag is false here and true in contents_item_1, the one difference between the two
  // calls.
  pic_.show(this, "pic_obj_transform", first, true, false);
  if (engine::text* value = txt_value_.get()) {
    value->set_text(str_value(first->value()));
    set_visible(value, true);
  }
  return 1;
}

// --- buy part -----------------------------------------------------------------------------

void contents_abstract::init() { contents_ = widget<contents_item_abstract>(owner(), "contents"); }

void contents_buy::init() {
  // The base lookup must run too, since set_info refuses every product while contents_ is unset.
  contents_abstract::init();
  btn_buy_ = widget<btn_common>(owner(), "btn_buy");
  img_dark_ = owner()->find_child("img_dark");
  on_click(owner(), "btn_buy", [this] { onBuyClick(); });
}

int contents_buy::set_info(const iap::iap_data_ptr& in_product, const engine::sprite_ptr& in_picture) {
  contents_item_abstract* display = contents_.get();
  // If the display part refuses, nothing below runs, and the button, the stored product and the
  // sold-out flag keep their earlier values.
  if (!display || !display->set_info(in_product, in_picture)) return 0;
  inapp_data_ = in_product;
  // A snapshot taken from the buy count at this moment. A purchase made afterwards shows only once
  // set_info runs again.
  is_sold_out_ = in_product->is_sold_out(iap::iap_info_mgr::instance().get_buy_count(in_product->product_id()));
  if (is_sold_out_) {
    if (btn_common* btn = btn_buy_.get()) btn->set_text(text("BUY_COMPLETE"));
  } else {
    set_cost(in_product->cost());
  }
  // Set in both cases, so an entry reused for a product that can still be bought loses its dark
  // cover.
  set_visible(img_dark_.get(), is_sold_out_);
  return 1;
}

int contents_buy::set_cost(std::string_view in_text) {
  btn_common* btn = btn_buy_.get();
  if (!btn) return 0;
  btn->set_text(in_text);
  return 1;
}

void contents_buy::set_title(std::string_view in_text) {
  if (contents_item_abstract* display = contents_.get()) display->set_title(in_text);
}

void contents_buy::onBuyClick() {
  // The checks come before the sound, so an ignored click is silent.
  if (!inapp_data_ || game_info_mgr::instance().is_scrolling() || is_sold_out_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // Only the product id is passed on; the button and the sold-out flag are not changed here.
  if (inapp_data_->category() == category::FREE) shop_connect_mgr::instance().purchase_free(inapp_data_->product_id());
}

}  // namespace ns_shop
