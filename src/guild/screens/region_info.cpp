/*
 * Shows a guild region's facts and runs its mining. stage_info_ui composes the region's text,
 * part_info joins it with the latest mining answer, and part_mining explains the current mining
 * step. Both panels turn an answer into a mining_answer, whose state decides which of the
 * mining_buttons are visible and which clicks go through. Scan and cancel first ask in a popup
 * whose OK runs the action held by mining_confirm, while start and take send their request at
 * once. In each panel init finds the widgets before binding them, and does so once.
 */
#include "guild/screens/region_info.h"

#include <vector>

#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/goods_mgr.h"
#include "goods/reward_util_str.h"
#include "goods/text_fill.h"
#include "guild/core/guild_connect_mgr.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/core/guild_mgr.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "network/util_string.h"
#include "ui/notice_mgr.h"
#include "ui/outside_text.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "ui/popup_widgets.h"
#include "units/stat_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_data.h"
#include "world_map/stage_data_mgr.h"

namespace ns_guild::select::stage {
namespace {

using mining_state = guild_enum::mining_state;
constexpr const char* WHITE = "#FFFFFF";
constexpr const char* MINING_COLOR = "#00FFFF";

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }
const util_mgr& util() { return util_mgr::instance(); }

// Empty parts are dropped together with their line break, so callers can pass the result of a
// builder that had nothing to say: "a", "", "b" gives "a\nb".
std::string joined_lines(const std::vector<std::string>& in_parts) {
  std::string out;
  for (const std::string& part : in_parts) {
    if (part.empty()) continue;
    if (!out.empty()) out += "\n";
    out += part;
  }
  return out;
}

// The region's mining reward for the player's current mining type, so the result can change with
// that type. A missing region, missing guild data and an invalid reward all come back as null,
// which leaves callers a single case to check.
ns_reward::reward_data_ptr mining_reward_of(int32_t in_stage) {
  const map::stage_data_ptr stage = map::stage_data_mgr::instance().get_item(in_stage);
  const map::stage_guild_data_ptr data = stage ? stage->guild_data() : nullptr;
  ns_reward::reward_data_ptr reward = data ? data->get_mining_reward(guild_info_mgr::instance().mining_type()) : nullptr;
  return reward && reward->is_valid() ? reward : nullptr;
}

int32_t my_grade() { return guild_info_mgr::instance().my_grade(); }

// The pending mining confirm: the popup's OK sends the request for the region it was asked for.
struct mining_confirm {
  // A static object, because the popup calls back long after show_confirm has returned and the
  // subscribed address must still be valid then.
  static mining_confirm& instance() {
    static mining_confirm pending;
    return pending;
  }
  void onOk(const logic::enums::obj_list&) {
    if (action) action();
    action = nullptr;
  }
  std::function<void()> action;
};

void show_confirm(std::string_view in_desc, std::string_view in_confirm, std::function<void()> in_ok) {
  mining_confirm& pending = mining_confirm::instance();
  // There is one pending action at a time. Closing the popup without OK leaves it stored, and the
  // next confirm overwrites it.
  pending.action = std::move(in_ok);
  logic::enums::callback_with_obj on_ok;
  on_ok.subscribe(&pending, &mining_confirm::onOk);
  ns_popup::popup_mgr::instance().show_common_confirm_popup(text_of("MINING"), std::string(in_desc), on_ok, nullptr,
                                                            {}, nullptr, text_of(in_confirm), true);
}

void set_active(const engine::component* in_widget, bool in_is_active) {
  if (in_widget) in_widget->owner()->set_active(in_is_active);
}

}  // namespace

// --- the mining answer and buttons -------------------------------------------------------------

mining_answer mining_answer::read(int32_t in_stage, int64_t in_value, bool in_did_scan, int32_t in_passed_sec,
                                  bool in_is_mining_already) {
  mining_answer out;
  out.stage_index = in_stage;
  // For a region that is not the player's own, only stage_index is set and the other fields keep
  // their defaults, so no mining state is worked out for it.
  if (!guild_stage_info_mgr::instance().is_guild_my_region(in_stage)) return out;
  out.state = guild_mgr::instance().find_mining_state(in_did_scan, in_passed_sec);
  // A negative value counts as nothing mined yet: -1 becomes 0. Otherwise remain_value would come
  // out larger than the whole reward.
  out.already_value = std::max<int64_t>(in_value, 0);
  out.passed_sec = in_passed_sec;
  out.is_mining_already = in_is_mining_already;
  out.did_scan = in_did_scan;
  return out;
}

// With a region reward of 100 and an already_value of 30 this gives 70. Without a reward it gives
// -1, which fails the "> 0" test in onStart just as 0 does.
int64_t mining_answer::remain_value() const {
  const ns_reward::reward_data_ptr reward = mining_reward_of(stage_index);
  return reward ? reward->value() - already_value : -1;
}

void mining_buttons::find(const engine::game_object* in_root, std::string_view in_tag) {
  btn_mining_ = ns_popup::find_widget<engine::button>(in_root, "btn_mining", in_tag);
  btn_mining_cancel_ = ns_popup::find_widget<engine::button>(in_root, "btn_mining_cancel", in_tag);
  btn_reward_take_ = ns_popup::find_widget<btn_type2>(in_root, "btn_mining_reward_take", in_tag);
  btn_scan_ = ns_popup::find_widget<btn_type2>(in_root, "btn_mining_scan", in_tag);
}

// Call after find, since the handlers go to the widgets found there, and only once, since handlers
// are added and not replaced. The scan and take widgets are of type btn_type2, so the clickable
// button is fetched from the object that holds the widget; a missing widget or button is skipped.
void mining_buttons::bind(std::function<void()> in_scan, std::function<void()> in_start, std::function<void()> in_cancel,
                          std::function<void()> in_take) {
  auto on = [](const engine::component* in_widget, std::function<void()> in_action) {
    if (auto* btn = in_widget ? in_widget->owner()->get_component<engine::button>() : nullptr)
      btn->add_on_click(std::move(in_action));
  };
  on(btn_scan_.get(), std::move(in_scan));
  on(btn_mining_.get(), std::move(in_start));
  on(btn_mining_cancel_.get(), std::move(in_cancel));
  on(btn_reward_take_.get(), std::move(in_take));
}

void mining_buttons::hide_all() {
  for (const engine::component* btn : std::initializer_list<const engine::component*>{
           btn_mining_.get(), btn_mining_cancel_.get(), btn_reward_take_.get(), btn_scan_.get()})
    set_active(btn, false);
}

// IDLE shows scan, MINING_READY shows start, and MINING shows cancel and take together. In another
// state all four are hidden.
void mining_buttons::show_for(const mining_answer& in_answer) {
  set_active(btn_scan_.get(), in_answer.state == mining_state::IDLE);
  set_active(btn_mining_.get(), in_answer.state == mining_state::MINING_READY);
  set_active(btn_mining_cancel_.get(), in_answer.state == mining_state::MINING);
  set_active(btn_reward_take_.get(), in_answer.state == mining_state::MINING);
  btn_type2* take = btn_reward_take_.get();
  if (!take || in_answer.state != mining_state::MINING) return;
  ns_reward::reward_data_ptr reward =
      guild_mgr::instance().calc_mining_reward(in_answer.stage_index, in_answer.passed_sec, in_answer.already_value);
  const bool can_take = reward && reward->value() > 0;
  // With nothing to take yet, the region's own reward supplies the type and index, so the button
  // still shows what is being mined. A calculated reward of 25 shows 25 and can be clicked; none
  // shows 0 and cannot. If the region has no reward either, type and index are -1.
  if (!reward) reward = mining_reward_of(in_answer.stage_index);
  const ns_ui::reward_value shown{reward ? reward->type() : -1, reward ? reward->index() : -1,
                                  can_take ? reward->value() : 0};
  take->set_info(&shown);
  if (auto* btn = take->owner()->get_component<engine::button>()) btn->set_interactable(can_take);
}

void mining_buttons::set_cost_scan() {
  const ns_ui::reward_value cost{guild_enum::MINING_SCAN_GOODS_TYPE, guild_enum::MINING_SCAN_GOODS_INDEX,
                                 guild_enum::MINING_SCAN_GOODS_VALUE};
  if (btn_type2* scan = btn_scan_.get()) scan->set_info(&cost);
}

// Only the look changes: a click on a faded button still reaches onScan, which makes its own
// checks.
void mining_buttons::set_scan_alpha(float in_alpha) {
  btn_type2* scan = btn_scan_.get();
  if (!scan) return;
  for (engine::graphic* graphic : scan->owner()->get_components_in_children<engine::graphic>(true))
    graphic->set_alpha(in_alpha);
}

void mining_buttons::onScan(const mining_answer& in_answer) {
  ns_notice::notice_mgr& notices = ns_notice::notice_mgr::instance();
  if (in_answer.state != mining_state::IDLE) {
    notices.show_error_notice("");
    return;
  }
  ns_popup::links::play_click_sound();
  const int32_t stage = in_answer.stage_index;
  // Asked again at the click, because the region may have changed hands since the answer was read.
  if (!guild_stage_info_mgr::instance().is_guild_my_region(stage)) {
    notices.show_error_notice("MINING_ERROR_NOT_MINE");
    return;
  }
  std::string desc = text_of("MINING_SCAN_CONFIRM");
  ns_goods::fill_text(desc, "{1}",
                      ns_goods::goods_mgr::instance().str_cost(guild_enum::MINING_SCAN_GOODS_TYPE,
                                                               guild_enum::MINING_SCAN_GOODS_INDEX,
                                                               guild_enum::MINING_SCAN_GOODS_VALUE, true));
  // The region is captured now, so the request goes to the one the player was asked about even if
  // the panel has moved on. The grade is read only when OK is pressed.
  show_confirm(desc, "MINING_SCAN", [stage] { guild_connect_mgr::instance().mining_scan(my_grade(), stage); });
}

// Sends without a confirm popup, unlike scan and cancel. The is_mining_already notice comes before
// the check of what remains, so it wins when both apply.
void mining_buttons::onStart(const mining_answer& in_answer) {
  ns_notice::notice_mgr& notices = ns_notice::notice_mgr::instance();
  if (in_answer.state != mining_state::MINING_READY) {
    notices.show_error_notice("");
    return;
  }
  ns_popup::links::play_click_sound();
  if (in_answer.is_mining_already) {
    notices.show_error_notice("MINING_ERROR_ALREADY");
    return;
  }
  if (in_answer.remain_value() > 0) {
    guild_connect_mgr::instance().mining_start(my_grade(), in_answer.stage_index);
    return;
  }
  notices.show_error_notice("MINING_ERROR_DONE");
}

void mining_buttons::onCancel(const mining_answer& in_answer) {
  if (in_answer.state != mining_state::MINING) {
    ns_notice::notice_mgr::instance().show_error_notice("");
    return;
  }
  ns_popup::links::play_click_sound();
  // Copied out of the answer because the panel may replace its answer while the popup is open.
  const int32_t stage = in_answer.stage_index;
  show_confirm(text_of("MINING_CANCEL_CONFIRM"), "MINING_CANCEL",
               [stage] { guild_connect_mgr::instance().mining_cancel(my_grade(), stage); });
}

void mining_buttons::onTake(const mining_answer& in_answer) {
  if (in_answer.state != mining_state::MINING) {
    ns_notice::notice_mgr::instance().show_error_notice("");
    return;
  }
  ns_popup::links::play_click_sound();
  // Calculated from the same three inputs as in show_for, so the request follows the amount drawn
  // on the button. An amount of 0 is held back there by disabling the button; here only a missing
  // reward stops the request.
  const ns_reward::reward_data_ptr reward =
      guild_mgr::instance().calc_mining_reward(in_answer.stage_index, in_answer.passed_sec, in_answer.already_value);
  if (reward) guild_connect_mgr::instance().mining_reward_take(my_grade(), in_answer.stage_index, reward.get());
}

// --- the information text ---------------------------------------------------------------------

void stage_info_ui::awake() { txt_ = ns_popup::find_widget<engine::text>(owner(), "txt", TAG); }

std::string stage_info_ui::str_reward(const map::stage_data& in_stage) {
  const map::stage_guild_data_ptr data = in_stage.guild_data();
  if (!data) return {};
  const int32_t value = guild_mgr::instance().calc_stage_reward(in_stage.index(), 1);
  // Without a reward the whole block is empty, including the buff line below.
  if (value <= 0) return {};
  std::string line = text_of("GUILD_STAGE_REWARD");
  ns_goods::fill_text(line, "{0}",
                      ns_reward::util_str().str_reward(data->reward_type(), data->reward_index(), value, false, true));
  ns_goods::fill_text(line, "{1}", "30");
  line += util().str_bracket(ns_goods::filled_text(text_of("GUILD_STAGE_REWARD_MAX"), util().str_num(data->reward_value())));
  std::string out = text_of("GUILD_STAGE_REWARD_TITLE") + " : " + line;
  if (const std::string buff = map::map_mgr::instance().str_guild_stage_buff(&in_stage); !buff.empty())
    out += "\n" + text_of("MAP_FILTER_GUILD_BUFF") + " : " + buff;
  return out;
}

std::string stage_info_ui::str_defense_user(int32_t in_stage) {
  const guild_stage_info_ptr item = guild_stage_info_mgr::instance().get_item(in_stage, false);
  // A guild_type of -1 means that the region has no owner to name; refresh treats it the same way
  // and leaves out the defence lines.
  if (!item || item->guild_type() == -1) return {};
  // The owner's name is another player's text.
  return ns_goods::filled_text(text_of("GUILD_DEFENSE_USER"), ns_ui::escape_outside_text(item->name()));
}

// Describes the buff a team gets from the regions connected to this one. {0} is the side, {1} the
// two attack stats, {2} the buff as a percentage and {3} the number of connections. No
// connections, or a buff under 0.05, gives an empty string, which joined_lines then drops.
std::string stage_info_ui::str_connect_buff(std::string_view in_key, int32_t in_team, int32_t in_stage) {
  const guild_mgr& mgr = guild_mgr::instance();
  const int32_t count = mgr.find_stage_connect_count(in_team, in_stage);
  if (count <= 0) return {};
  const float buff = mgr.calc_stage_connect_buff(count);
  if (buff < 0.05f) return {};
  const ns_unit::stat_mgr& stats = ns_unit::stat_mgr::instance();
  std::string line = text_of("GUILD_BUFF_STAGE");
  ns_goods::fill_text(line, "{0}", text_of(in_key));
  ns_goods::fill_text(line, "{1}",
                      stats.str_name(ns_unit::stat_enum::ATTACK) + ", " + stats.str_name(ns_unit::stat_enum::SKILL_ATTACK));
  ns_goods::fill_text(line, "{2}", util().str_num(util().convert_percent(buff)));
  ns_goods::fill_text(line, "{3}", util().str_num(count));
  return line;
}

std::string stage_info_ui::str_attack_buff(int32_t in_stage) {
  return str_connect_buff("GUILD_ATTACK", guild_info_mgr::instance().my_team(), in_stage);
}

// Counts the connections of the team that holds the region, while str_attack_buff counts those of
// the player's team, so the two lines can show different numbers for the same region.
std::string stage_info_ui::str_defense_buff(int32_t in_stage) {
  const guild_stage_info_ptr item = guild_stage_info_mgr::instance().get_item(in_stage, false);
  return item ? str_connect_buff("GUILD_DEFENSE", item->guild_type(), in_stage) : std::string();
}

bool stage_info_ui::refresh(const map::stage_data* in_stage) {
  if (!in_stage || !txt_) return false;
  // The mining line belongs to the answer shown before. It is not rebuilt here; part_info::refresh
  // adds it again from the answer it holds.
  str_mining_.clear();
  const int32_t stage = in_stage->index();
  const guild_stage_info_ptr item = guild_stage_info_mgr::instance().get_item(stage, false);
  if (!item) return false;
  std::vector<std::string> parts{str_reward(*in_stage)};
  // A region without an owner can only be attacked and an own one only defended, so each gets the
  // one buff that applies. A region of another team shows both sides.
  if (item->guild_type() == -1) {
    parts.push_back(str_attack_buff(stage));
  } else if (item->is_my_team_region()) {
    parts.push_back(str_defense_user(stage));
    parts.push_back(str_defense_buff(stage));
  } else {
    parts.push_back(str_defense_user(stage));
    parts.push_back(str_attack_buff(stage));
    parts.push_back(str_defense_buff(stage));
  }
  set_text_normal(std::string(util_string().check_exception_string(joined_lines(parts))));
  return true;
}

bool stage_info_ui::set_info_mining(int32_t in_stage, mining_state in_state, int64_t in_value) {
  std::string line;
  switch (in_state) {
    case mining_state::IDLE: line = text_of("MINING_INFO_NONE"); break;
    case mining_state::MINING_READY:
    case mining_state::MINING: line = guild_mgr::instance().str_mining_info(in_stage, in_value); break;
    default: return false;
  }
  // Built on the stored normal text and not on what is displayed, so a second answer replaces the
  // mining line instead of adding another. This relies on refresh having set the normal text for
  // the same region.
  set_text_mining(str_normal_ + "\n" + util().str_color(line, MINING_COLOR));
  return true;
}

// Writes the widget only. The two setters below also remember their text, and str_normal_ has to
// stay free of the mining line for set_info_mining to work.
void stage_info_ui::set_text(const std::string& in_text) { ns_popup::set_text_if(txt_.get(), in_text); }
void stage_info_ui::set_text_normal(const std::string& in_text) {
  str_normal_ = in_text;
  set_text(in_text);
}
void stage_info_ui::set_text_mining(const std::string& in_text) {
  str_mining_ = in_text;
  set_text(in_text);
}
std::string stage_info_ui::get_text() const { return txt_ ? txt_->get_text() : std::string(); }

// --- INFO -------------------------------------------------------------------------------------

void part_info::init() {
  // Answers reach the panel whether or not it was ever shown; the first of them wakes it.
  if (did_init_) return;
  // Set before the work so that a second call returns early; binding again would run each click
  // handler twice.
  did_init_ = true;
  stage_lv_ = ns_popup::find_widget<map::stage_select::stage::stage_lv>(owner(), "stage_lv", TAG);
  stage_info_ = ns_popup::find_widget<stage_info_ui>(owner(), "stage_info", TAG);
  buttons_.find(owner(), TAG);
  // No answer has been read yet, so no button may be offered until set_info_mining knows the
  // state.
  buttons_.hide_all();
  buttons_.set_cost_scan();
  buttons_.bind([this] { onMiningScanClick(); }, [this] { onMiningClick(); }, [this] { onMiningCancelClick(); },
                [this] { onMiningRewardTakeClick(); });
}

// The region is the second entry of the list. It is checked before anything is stored, so a short
// list or an unknown region leaves the panel on the region it had.
bool part_info::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  const int32_t stage = util().convert_to_type<int32_t>(in_obj_list, 1, 0);
  const map::stage_data_ptr data = map::stage_data_mgr::instance().get_item(stage);
  if (!data) return false;
  stage_index_ = stage;
  begin_refresh();
  if (stage_lv_) stage_lv_->refresh_guild_battle(data.get());
  if (stage_info_) stage_info_->refresh(data.get());
  // Writing the region text above removed the mining line, so the held answer is applied again. It
  // goes through read once more, which picks up a change of owner. An answer held for region 12 is
  // refused by the region check there when the panel now shows 15.
  if (did_mining_refresh_)
    set_info_mining(answer_.stage_index, answer_.already_value, answer_.did_scan, answer_.passed_sec,
                    answer_.is_mining_already);
  return true;
}

bool part_info::set_info_mining(int32_t in_stage, int64_t in_value, bool in_did_scan, int32_t in_passed_sec,
                                bool in_is_mining_already) {
  init();
  // An answer may arrive after the player has moved to another region. It is dropped before
  // anything is stored, so it cannot replace the answer for the region on display.
  if (in_stage != stage_index_ || !stage_info_) return false;
  did_mining_refresh_ = true;
  answer_ = mining_answer::read(in_stage, in_value, in_did_scan, in_passed_sec, in_is_mining_already);
  // The answer is kept even when the region is not the player's own, but the mining line is not
  // written and the buttons are hidden.
  if (!guild_stage_info_mgr::instance().is_guild_my_region(in_stage)) {
    buttons_.hide_all();
    return false;
  }
  stage_info_->set_info_mining(in_stage, answer_.state, answer_.already_value);
  buttons_.show_for(answer_);
  return true;
}

// --- MINING -----------------------------------------------------------------------------------

void part_mining::init() {
  if (did_init_) return;
  did_init_ = true;
  txt_title_ = ns_popup::find_widget<engine::text>(owner(), "txt_title", TAG);
  txt_desc_ = ns_popup::find_widget<engine::text>(owner(), "txt_desc", TAG);
  buttons_.find(owner(), TAG);
  buttons_.set_cost_scan();
  buttons_.bind([this] { onScanClick(); }, [this] { onMiningClick(); }, [this] { onMiningCancelClick(); },
                [this] { onRewardTakeClick(); });
}

// Fills the panel only while nothing has been shown. If set_info came first it has already called
// begin_refresh, so a later refresh does not put the idle step over a real answer.
bool part_mining::refresh(const logic::enums::obj_list& in_obj_list) {
  if (did_refresh()) return false;
  begin_refresh();
  // The region is needed before an answer arrives, because set_idle checks its owner for the
  // fading. A region already held is kept.
  if (in_obj_list && in_obj_list->size() >= 2 && answer_.stage_index < 0)
    answer_.stage_index = util().convert_to_type<int32_t>(in_obj_list, 1, -1);
  set_idle();
  return true;
}

// Unlike part_info, this takes an answer for whichever region it names and moves the panel to it.
// Calling init first lets an answer arrive before the panel was ever opened.
bool part_mining::set_info(int32_t in_stage, int64_t in_value, bool in_did_scan, int32_t in_passed_sec,
                           bool in_is_mining_already) {
  init();
  begin_refresh();
  answer_ = mining_answer::read(in_stage, in_value, in_did_scan, in_passed_sec, in_is_mining_already);
  show_step();
  return true;
}

void part_mining::show_step() {
  switch (answer_.state) {
    case mining_state::MINING_READY: set_mining_ready(); break;
    case mining_state::MINING: set_mining(); break;
    // Also the step for an answer on a region that is not the player's own, where read works out
    // no state.
    default: set_idle(); break;
  }
}

void part_mining::set_idle() {
  auto colored = [](std::string_view in_key) { return util().str_color(text_of(in_key), WHITE); };
  // This text has two placeholders, so it is filled step by step in a copy; the lines with a
  // single one go through filled_text. The white words repeat the button labels the text refers
  // to.
  std::string scan2 = text_of("MINING_SCAN_DESC_2");
  ns_goods::fill_text(scan2, "{0}", colored("MINING_START"));
  ns_goods::fill_text(scan2, "{1}", util().str_color("10", WHITE));
  ns_popup::set_text_if(txt_title_.get(), text_of("MINING_SCAN_TITLE"));
  ns_popup::set_text_if(txt_desc_.get(),
                        joined_lines({ns_goods::filled_text(text_of("MINING_SCAN_DESC_1"), colored("MINING_SCAN")), scan2,
                                      ns_goods::filled_text(text_of("MINING_ING_DESC_1"), colored("REWARD_TAKE")),
                                      text_of("MINING_ONLY_DESC")}));
  buttons_.show_for(answer_);
  // Set each time, to full as well as to faded, so that the fading for a foreign region does not
  // stay on when an own region is shown next.
  buttons_.set_scan_alpha(guild_stage_info_mgr::instance().is_guild_my_region(answer_.stage_index) ? 1.0f : 0.4f);
}

// The scan button is hidden in this step and the next, so neither touches its alpha.
void part_mining::set_mining_ready() {
  ns_popup::set_text_if(txt_title_.get(), text_of("MINING_READY_TITLE"));
  ns_popup::set_text_if(txt_desc_.get(),
                        joined_lines({text_of("MINING_READY_DESC_1"),
                                      guild_mgr::instance().str_mining_info(answer_.stage_index, answer_.already_value),
                                      text_of("MINING_READY_DESC_2"), text_of("MINING_ONLY_DESC")}));
  buttons_.show_for(answer_);
}

void part_mining::set_mining() {
  ns_popup::set_text_if(txt_title_.get(), text_of("MINING_ING_TITLE"));
  ns_popup::set_text_if(
      txt_desc_.get(),
      joined_lines({guild_mgr::instance().str_mining_info(answer_.stage_index, answer_.already_value),
                    text_of("MINING_READY_DESC_2"),
                    ns_goods::filled_text(text_of("MINING_ING_DESC_1"), util().str_color(text_of("REWARD_TAKE"), WHITE)),
                    text_of("MINING_ONLY_DESC")}));
  // Comes last in each step and redraws the take button from the same answer as the text, so the
  // two agree on the region and on the amount already mined.
  buttons_.show_for(answer_);
}

}  // namespace ns_guild::select::stage
