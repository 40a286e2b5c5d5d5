/*
 * Shows six counts as three team rows and sends the request to join the team the player confirms.
 * set_info stores the counts, opens the REGISTER tab and hands them through part_base_ to
 * part_register::refresh, whose list turns each pair into an item_data drawn by one item. A click
 * on a row runs onRegisterClick, register_confirm and, on OK, onRegister, which sends the team's
 * type. The popup keeps the counts, so refresh_current_part can redraw later without new
 * parameters.
 */
#include "guild/screens/guild_register.h"

#include <memory>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/atlas_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/game_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/reward_util_str.h"
#include "goods/text_fill.h"
#include "guild/core/guild_connect_mgr.h"
#include "guild/core/guild_enum.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/core/guild_mgr.h"
#include "guild/screens/tab_rows.h"
#include "ui/list_view_scroller.h"
#include "ui/notice_mgr.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "ui/popup_widgets.h"
#include "ui/tutorial_mgr.h"

namespace ns_guild::register_ {
namespace {

using tuto = ns_tutorial::tutorial_enum;

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

// BATTLE has a row so that its tab exists and takes clicks, yet onClickTab answers it with a
// notice and never makes it the current part.
constexpr tab_row<guild_register::type> TABS[] = {
    {guild_register::REGISTER, "item_register", "GUILD", "register"},
    {guild_register::BATTLE, "item_battle", "BATTLE_SCENE", "battle"},
};

// The join reward every team item shows; the register request reports the same.
ns_reward::reward_data join_reward() {
  return {guild_enum::REGISTER_REWARD_TYPE, guild_enum::REGISTER_REWARD_INDEX, guild_enum::REGISTER_REWARD_VALUE};
}

}  // namespace

void guild_register::init() {
  // part_base_ must exist before the tab rows are added to it by reference. set_part,
  // refresh_current_part and current_type test it for null, so a call before init fails or reports
  // REGISTER.
  part_base_ = std::make_unique<part_base<type>>();
  engine::game_object* contents = owner()->find_child("contents");
  engine::game_object* tabs = contents ? contents->find_child("tab") : nullptr;
  // The tab rows play the click sound themselves.
  add_tab_rows<type>(*part_base_, tabs, contents, TABS, [this](type in_type) { onClickTab(in_type); });
  if (engine::game_object* help = owner()->find_child("contents/btn_help"))
    if (auto* btn = help->get_component<engine::button>()) btn->add_on_click([this] { onHelpClick(); });
}

bool guild_register::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < PARAM_COUNT) return false;
  const util_mgr& util = util_mgr::instance();
  // The table's order is the parameter order: first and second count of team 0, then of team 1,
  // then of team 2. Parameter 3 therefore lands in guild_count_1_to_. Reordering it would show
  // counts under the wrong team.
  int32_t* fields[] = {&guild_count_0_, &guild_count_0_to_, &guild_count_1_,
                       &guild_count_1_to_, &guild_count_2_, &guild_count_2_to_};
  for (int k = 0; k < static_cast<int>(PARAM_COUNT); ++k) *fields[k] = util.convert_to_type<int32_t>(in_obj_list, k, -1);
  // The fields must be filled by now, because set_part refreshes the part from them at once. Its
  // result is not passed on: set_info returns true once the parameters were accepted.
  set_part(REGISTER);
  run_tutorial_hook();
  return true;
}

// A running second registration step moves on; else the direct one starts
// unless another runs or it was finished.
void guild_register::run_tutorial_hook() {
  ns_tutorial::tutorial_mgr& tutorials = ns_tutorial::tutorial_mgr::instance();
  if (tutorials.is_playing({tuto::GUILD_REGISTER_2})) {
    tutorials.next_step_if_playing({tuto::GUILD_REGISTER_2});
    return;
  }
  tutorials.start(tuto::GUILD_REGISTER_DIRECT, false);
}

void guild_register::onClickTab(type in_type) {
  if (in_type == BATTLE) {
    game_mgr::instance().show_coming_soon_popup(text_of("BATTLE_SCENE"));
    return;
  }
  set_part(in_type);
}

void guild_register::onHelpClick() {
  ns_popup::links::play_click_sound();
  guild_mgr::instance().show_battle_help_popup();
}

bool guild_register::set_part(type in_type) {
  if (!part_base_ || !part_base_->set_type(in_type, false)) return false;
  return refresh_current_part();
}

bool guild_register::refresh_current_part() {
  return part_base_ && part_base_->refresh_current_part_using_params(guild_count_0_, guild_count_0_to_, guild_count_1_,
                                                                     guild_count_1_to_, guild_count_2_,
                                                                     guild_count_2_to_);
}

void guild_register::dispose() {
  remove_event();
  if (part_base_) part_base_->dispose();
  popup::dispose();
}

}  // namespace ns_guild::register_

namespace ns_guild::register_::select {
namespace {
const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }
constexpr float DISABLED_ALPHA = 0.5f;
}  // namespace

bool item::init() {
  if (!ListViewItem::init()) return false;
  img_symbol_ = ns_popup::find_widget<engine::image>(owner(), "img_symbol", TAG);
  txt_title_ = ns_popup::find_widget<engine::text>(owner(), "txt_title", TAG);
  txt_count_ = ns_popup::find_widget<engine::text>(owner(), "txt_count", TAG);
  txt_reward_ = ns_popup::find_widget<engine::text>(owner(), "txt_reward", TAG);
  txt_register_ = ns_popup::find_widget<engine::text>(owner(), "btn_register/txt", TAG);
  btn_register_ = owner()->find_child("btn_register");
  if (auto* btn = btn_register_ ? btn_register_->get_component<engine::button>() : nullptr)
    btn->add_on_click([this] { onRegisterClick(); });
  if (engine::game_object* info = owner()->find_child("btn_info"))
    if (auto* btn = info->get_component<engine::button>()) btn->add_on_click([this] { onInfoClick(); });
  return true;
}

std::string item::str_count(int32_t in_count, int32_t in_count_to) {
  const util_mgr& util = util_mgr::instance();
  const std::string first = ns_goods::filled_text(text_of("GUILD_REGISTER_COUNT"), util.str_num(in_count));
  // The break is written even without a second count, so the text keeps two lines: 12 and 0 give
  // the first text and an empty line, 12 and 3 give both texts.
  const std::string second =
      in_count_to >= 1 ? ns_goods::filled_text(text_of("GUILD_REGISTER_COUNT_TO"), util.str_num(in_count_to)) : "";
  return first + "\n" + second;
}

bool item::refresh() {
  const item_data* record = data().get();
  if (!record) return false;
  // The helpers read data() again without a null check, so they may only run after the test above.
  set_symbol();
  ns_popup::set_text_if(txt_title_.get(), util_mgr::instance().str_bracket_hard(guild_mgr::str_name(record->type())));
  ns_popup::set_text_if(txt_count_.get(), str_count(record->guild_count(), record->guild_count_to()));
  set_reward();
  set_register_button();
  return true;
}

bool item::set_symbol() {
  engine::image* img = img_symbol_.get();
  const std::string name = guild_mgr::get_symbol(data()->type());
  // Leaves the picture as it is when the team has no symbol name or the widget is absent; refresh
  // ignores the result and still fills the rest.
  if (!img || name.empty()) return false;
  img->set_sprite(ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::COMMON, name));
  return true;
}

bool item::set_reward() {
  const auto reward = std::make_shared<ns_reward::reward_data>(join_reward());
  pic_reward_.show(this, "pic_obj_transform", reward, true, true);
  return ns_popup::set_text_if(txt_reward_.get(),
                               ns_goods::filled_text(text_of("GUILD_JOIN_REWARD_DESC"),
                                                     ns_reward::util_str().str_reward(reward.get(), true)));
}

// A team whose second count is 0 takes nobody: drawn faded with the disabled label.
bool item::set_register_button() {
  // Only exactly 0 closes the team: a count of 3 and the fallback -1 both keep the full look. The
  // fading does not block clicks, so onRegisterClick makes the same test and answers with a
  // notice.
  const bool is_enabled = data()->guild_count_to() != 0;
  ns_popup::set_text_if(txt_register_.get(), text_of(is_enabled ? "REGISTER" : "REGISTER_DISABLE"));
  engine::image* box = btn_register_ ? btn_register_->get_component<engine::image>() : nullptr;
  if (!box) return false;
  box->set_alpha(is_enabled ? 1.0f : DISABLED_ALPHA);
  return true;
}

void item::onRegisterClick() {
  // A press made while the list or the screen is scrolling must not open the confirm popup.
  if (game_info_mgr::instance().is_scrolling() || ListView::ListViewScroller::is_scrolling()) return;
  const item_data* record = data().get();
  // my_team() of -1 means no team yet; a player who has one gets no reaction here.
  if (!record || guild_info_mgr::instance().my_team() != -1) return;
  if (record->guild_count_to() == 0) {
    ns_notice::notice_mgr::instance().show_error_notice("REGISTER_DISABLE_NOTICE");
    return;
  }
  register_confirm();
}

bool item::register_confirm() {
  const item_data* record = data().get();
  if (!record) return false;
  logic::enums::callback_with_obj on_ok;
  // The popup may still be open after the row is gone, so the callback holds an engine::ref and
  // calls onRegister only if it still yields the row.
  subscription handle = on_ok.connect([shown = engine::ref<item>(this)](const logic::enums::obj_list&) {
    if (item* row = shown.get()) row->onRegister();
  });
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(
      text_of("GUILD"), ns_goods::filled_text(text_of("GUILD_REGISTER_CONFIRM"), guild_mgr::str_name(record->type())),
      on_ok, nullptr, {}, nullptr, text_of("REGISTER"), true);
}

void item::onRegister() {
  if (const item_data* record = data().get()) guild_connect_mgr::instance().register_team(record->type());
}

bool list::make_item(int32_t in_type, int32_t in_count, int32_t in_count_to) {
  if (in_type == -1) return false;
  return AddDataItem(std::make_shared<item_data>(in_type, in_count, in_count_to));
}

bool list::make_items(const counts& in_counts) {
  // Init and did_init come first since rows need a started list. RecycleAll clears the earlier
  // rows so that a refresh does not append three more, and ViewUpdate runs after the last row is
  // added.
  Init();
  if (!did_init()) return false;
  RecycleAll();
  // Each team owns two neighbouring slots: team 1 reads indexes 2 and 3, team 2 reads 4 and 5.
  for (int32_t team = 0; team < 3; ++team)
    make_item(team, in_counts[static_cast<size_t>(2 * team)], in_counts[static_cast<size_t>(2 * team + 1)]);
  ViewUpdate(true);
  return true;
}

void part_register::init() { list_ = ns_popup::find_widget<list>(owner(), "list", TAG); }

bool part_register::refresh(const logic::enums::obj_list& in_obj_list) {
  list* view = list_.get();
  if (!view || !in_obj_list || in_obj_list->size() < guild_register::PARAM_COUNT) return false;
  counts shown{};
  for (size_t k = 0; k < shown.size(); ++k)
    shown[k] = util_mgr::instance().convert_to_type<int32_t>(in_obj_list, static_cast<int>(k), -1);
  return view->make_items(shown);
}

}  // namespace ns_guild::register_::select
