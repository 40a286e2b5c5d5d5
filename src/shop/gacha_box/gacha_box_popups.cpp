/*
 * Fills the odds popup and the result popup of a gacha box. In both, init looks up the widgets by
 * name and hooks the buttons, and set_info reads the box index from the parameter list, returning
 * false when the data can't be shown. The odds text is built as one string from the prize table
 * and then cut into two columns. The buy button of the result popup goes back to
 * gacha_box_mgr::request_open, which starts the same confirm and pay sequence again.
 */
#include "shop/gacha_box/gacha_box_popups.h"

#include <algorithm>
#include <vector>

#include "engine/game_object.h"
#include "shop/shop_widgets.h"
#include "engine/ui_button.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/reward_util_str.h"
#include "goods/text_fill.h"
#include "shop/gacha_box/gacha_box_mgr.h"
#include "shop/shop_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_gacha_box {
namespace {

std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }


}  // namespace

// The caller appends the percent sign.
std::string str_percent(float in_prob) { return util_mgr::instance().str_float(in_prob * 100.0f); }

// Lines are collected first and joined afterwards, so a skipped prize leaves no blank line and the
// text has no trailing line break. The column split in set_info counts on that.
std::string str_pick_prob(const gacha_box_data& in_box) {
  std::vector<std::string> lines;
  for (const auto& prize : in_box.reward_items_) {
    if (!prize || !(prize->prob() > 0.0f)) continue;
    const std::string name = ns_reward::util_str().str_reward(prize->get_reward_data().get(), true);
    // A reward without a name gets no line, and its share is then missing from the list.
    if (name.empty()) continue;
    lines.push_back(name + " : " + str_percent(prize->prob()) + "%");
  }
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
  return out;
}

// The widgets are held as references that may be null, which is why set_info tests them before
// use.
void gacha_box_pick_prob::init() {
  const engine::game_object* root = owner();
  img_pic_ = ns_popup::find_widget<engine::image>(root, "img_pic", TAG);
  txt_title_ = ns_popup::find_widget<engine::text>(root, "txt_title", TAG);
  txt_desc_ = ns_popup::find_widget<engine::text>(root, "txt_desc", TAG);
  txt_desc_more_ = ns_popup::find_widget<engine::text>(root, "txt_desc_more", TAG);
  ns_shop::on_click(owner(), "btn_close", [this] { onCloseClick(); });
}

bool gacha_box_pick_prob::set_info(const obj_list& in_obj_list) {
  // SLIME is the fallback given for the conversion, not NONE.
  const int32_t box_index = util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 0, gacha_box_enum::SLIME);
  const auto box = gacha_box_data_mgr::instance().get_item(box_index);
  if (!box) return false;
  if (engine::image* pic = img_pic_.get())
    if (auto sprite = gacha_box_mgr::instance().get_sprite(box->pic_path_)) pic->set_sprite(sprite);
  ns_popup::set_text_if(txt_title_.get(),
                        util_mgr::instance().str_bracket_hard(box->name() + " " + text("PICK_PROB")));
  const std::string desc = str_pick_prob(*box);
  // With no odds to list the popup still opens, with its picture and title, and both columns keep
  // the text they had.
  if (desc.empty()) return true;
  // The first half of the lines in the left column, the rest in the right one.
  const size_t lines = static_cast<size_t>(std::count(desc.begin(), desc.end(), '\n')) + 1;
  // Ends up just behind the last line break of the left column. The 31 SLIME lines need (31 + 1) /
  // 2 = 16 passes, so 16 lines go left and 15 right; an odd line goes left.
  size_t cut = std::string::npos;
  for (size_t at = 0, line = 0; line < (lines + 1) / 2; ++line) cut = at = desc.find('\n', at) + 1;
  // For a single line find returns npos, and adding 1 wraps cut to 0, so the text stays whole.
  const bool split = lines > 1 && cut != std::string::npos && cut > 0;
  // The length cut - 1 drops the line break between the columns.
  ns_popup::set_text_if(txt_desc_.get(), split ? desc.substr(0, cut - 1) : desc);
  // An unsplit text empties the right column, so nothing from before stays visible.
  if (engine::text* more = txt_desc_more_.get()) more->set_text(split ? desc.substr(cut) : std::string());
  return true;
}

void gacha_box_pick_result::init() {
  const engine::game_object* root = owner();
  txt_name_ = ns_popup::find_widget<engine::text>(root, "txt_name", TAG);
  txt_desc_ = ns_popup::find_widget<engine::text>(root, "txt_desc", TAG);
  // btn_buy is found as a widget for showing the price, and the click is hooked separately by name
  // below.
  btn_buy_ = ns_popup::find_widget<btn_type3>(root, "btn_buy", TAG);
  bright_ = ns_popup::find_widget<ns_scene_ingame::blink>(root, "bright", TAG);
  ns_shop::on_click(owner(), "btn_buy", [this] { onBuyClick(); });
  ns_shop::on_click(owner(), "btn_close", [this] { onCloseClick(); });
}

bool gacha_box_pick_result::set_info(const obj_list& in_obj_list) {
  const util_mgr& util = util_mgr::instance();
  const int32_t box_index = util.convert_to_type<int32_t>(in_obj_list, 0, gacha_box_enum::SLIME);
  const auto reward = util.convert_to_type<ns_reward::reward_data_ptr>(in_obj_list, 1, nullptr);
  // The reward, the box and its shop row are all checked before a member or widget changes, so a
  // refused call leaves the popup as it was.
  if (!reward || !reward->is_valid()) return false;
  const auto box = gacha_box_data_mgr::instance().get_item(box_index);
  const auto row = box ? ns_shop::shop_mgr::instance().get_data(box->shop_index_) : nullptr;
  if (!row) return false;
  // Remembered for onBuyClick. Until a set_info succeeds it is NONE, which request_open ignores.
  gacha_box_index_ = box_index;
  const std::string name = ns_reward::util_str().str_reward(reward.get(), true);
  pic_.show(this, "pic_obj_transform", reward, false, true);
  ns_popup::set_text_if(txt_name_.get(), util.str_bracket_hard(name));
  std::string desc = text("GACHA_BOX_TAKE_DESC");
  ns_goods::fill_text(desc, "{0}", "'" + name + "'");
  ns_popup::set_text_if(txt_desc_.get(), desc);
  // Shows the cost of opening the box again, from the same shop row that onOpenConfirm charges.
  if (btn_type3* buy = btn_buy_.get())
    buy->set_info(static_cast<btn_type3::goods_type>(row->goods_type()), row->cost());
  return true;
}

void gacha_box_pick_result::onBuyClick() {
  if (did_click()) return;
  // Hands over this popup's own blink, so the light of the next open plays here.
  gacha_box_mgr::instance().request_open(gacha_box_index_, bright_.get());
}

}  // namespace ns_gacha_box
