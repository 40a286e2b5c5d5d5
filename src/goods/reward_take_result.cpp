/*
 * Fills two result popups, one with a row for each valid reward of a take and one with a single
 * reward. Each set_info reads its parameters by position and returns false before it changes a
 * widget when they do not fit. The list popup turns rewards into item_data records, and
 * item::refresh draws a row from its record. The single popup keeps its reward, so that a goods
 * refresh can write the owned count again.
 */
#include "goods/reward_take_result.h"

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/templates.h"
#include "engine/ui_graphic.h"
#include "frame/game_event_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/goods_mgr.h"
#include "goods/popup_params.h"
#include "goods/reward_data_list.h"
#include "goods/reward_util_str.h"
#include "goods/text_fill.h"
#include "ui/popup_widgets.h"

namespace ns_reward::take_result {
namespace {

// The help line says where a reward sent by mail went; it shows only then.
void show_help(const engine::game_object* in_root, bool in_is_mail) {
  // Looked up by name on each call, so both popups can share this function; a popup without the
  // child just has no help line.
  engine::game_object* help = in_root->find_child("txt_help");
  if (!help) return;
  if (auto* txt = help->get_component<engine::text>())
    txt->set_text(in_is_mail ? lang_mgr::instance().get_text("MESSAGE_BOX_REWARD_HELP") : std::string());
  help->set_active(in_is_mail);
}

}  // namespace

// --- item ----------------------------------------------------------------------------

bool item::refresh() {
  const reward_data_ptr& shown = reward();
  if (!shown) return false;
  pic_reward_.show(this, "pic_obj_transform", shown, false, true);
  ns_popup::set_text_if(ns_popup::find_widget<engine::text>(owner(), "txt", TAG),
                        ns_reward::util_str().str_reward(shown.get(), true));
  return true;
}

const reward_data_ptr& item::reward() const {
  // The method returns a reference, so a row without a record needs a null pointer that outlives
  // the call; a local one would dangle.
  static const reward_data_ptr none;
  return data() ? data()->reward_data() : none;
}

bool list::set_rewards(const reward_data_list* in_rewards) {
  // The popup fills the list as it is made, before the list's own start.
  if (!did_init()) Init();
  RecycleAll();
  const int count = in_rewards ? in_rewards->count() : 0;
  // Null and invalid entries are skipped, so the records can be fewer than the list's count: three
  // entries with one null make two rows.
  for (int i = 0; i < count; ++i)
    if (const reward_data_ptr reward = in_rewards->get_item(i); reward && reward->is_valid())
      AddDataItem(std::make_shared<item_data>(reward));
  ViewUpdate(true);
  return data_count() > 0;
}

// --- reward_take_result --------------------------------------------------------------

void reward_take_result::init() {
  ns_popup::find_widget<engine::text>(owner(), "txt_help", TAG);
  list_ = ns_popup::find_widget<list>(owner(), "list", TAG);
  ns_popup::close_on_click(*this, TAG);
}

bool reward_take_result::set_info(const obj_list& in_obj_list) {
  std::shared_ptr<reward_data_list> rewards;
  bool is_mail = false;
  if (!has_params(in_obj_list, 2) || !read_param(in_obj_list, 0, rewards) || !read_param(in_obj_list, 1, is_mail))
    return false;
  list* rows = list_.get();
  if (!rows) return false;
  // The result is not used: a null list or one without valid rewards still counts as shown, with
  // no rows.
  rows->set_rewards(rewards.get());
  show_help(owner(), is_mail);
  return true;
}

int reward_take_result::row_count() const { return list_ ? list_->data_count() : 0; }

// --- reward_take_result_single -------------------------------------------------------

void reward_take_result_single::init() {
  txt_name_ = ns_popup::find_widget<engine::text>(owner(), "txt_name", TAG);
  txt_count_ = ns_popup::find_widget<engine::text>(owner(), "txt_count", TAG);
  txt_desc_ = ns_popup::find_widget<engine::text>(owner(), "txt_desc", TAG);
  txt_help_ = ns_popup::find_widget<engine::text>(owner(), "txt_help", TAG);
  ns_popup::close_on_click(*this, TAG);
}

bool reward_take_result_single::add_event() {
  if (!popup::add_event()) return false;
  listen(game_event_mgr::instance().event_goods_refresh, this, &reward_take_result_single::onGoodsRefresh);
  return true;
}

bool reward_take_result_single::set_info(const obj_list& in_obj_list) {
  reward_data_ptr reward;
  bool is_mail = false;
  if (!has_params(in_obj_list, 2) || !read_param(in_obj_list, 0, reward) || !read_param(in_obj_list, 1, is_mail))
    return false;
  // Refused before reward_data_ is assigned, so a bad reward never replaces the one that
  // refresh_count reads.
  if (!reward || !reward->is_valid()) return false;
  reward_data_ = reward;
  is_msg_box_ = is_mail;
  pic_reward_.show(this, "pic_obj_transform", reward, false, true);
  // This form of str_reward leaves the amount out, since refresh_count writes it into txt_count.
  ns_popup::set_text_if(txt_name_.get(),
                        "<" + ns_reward::util_str().str_reward(reward->type(), reward->index(), false) + ">");
  const std::string desc = util_str_.str_reward_desc(reward.get());
  if (engine::text* txt = txt_desc_.get()) {
    txt->set_text(desc);
    txt->owner()->set_active(!desc.empty());
  }
  refresh_count();
  show_help(owner(), is_mail);
  return true;
}

// Needs reward_data_ to be set, as it is read without a test; set_info assigns it first and
// onGoodsRefresh checks it.
void reward_take_result_single::refresh_count() {
  const util_mgr& util = util_mgr::instance();
  const lang_mgr& lang = lang_mgr::instance();
  std::string count = lang.get_text("TAKEN") + " : " + util.str_num(reward_data_->value());
  // A kind no store counts (a box, a hero) reads -1: no owned line rather than a false one.
  const int64_t owned =
      is_msg_box_ ? -1 : ns_goods::goods_mgr::instance().get_value(reward_data_->type(), reward_data_->index());
  // Zero still counts as owned and gets its line. A take of 5 with 12 owned gives two lines, the
  // taken 5 and the owned 12; by mail only the first is written.
  if (owned >= 0) count += "\n" + ns_goods::filled_text(lang.get_text("INGREDIENT_HAVE"), util.str_num(owned));
  ns_popup::set_text_if(txt_count_.get(), count);
}

void reward_take_result_single::onGoodsRefresh() {
  // The event can come before set_info has stored a reward. By mail the text has no owned count,
  // so there is nothing to renew.
  if (reward_data_ && !is_msg_box_) refresh_count();
}

}  // namespace ns_reward::take_result
