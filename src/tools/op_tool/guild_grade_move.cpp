/*
 * Runs the grade move panel as a chain of requests and answers. A load clears the rows and asks
 * for the ranking of the selected grade and team; the answer builds a record and a row per player,
 * then asks for the new grades, which are matched to the rows by uid. An apply gathers the changed
 * grades into one text field, and its answer starts the ranking request again. Each row holds its
 * record through a shared pointer, so what the row's input writes is what the apply reads.
 */
#include "tools/op_tool/guild_grade_move.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "frame/util_mgr.h"
#include "guild/core/guild_mgr.h"
#include "network/util_network.h"
#include "tools/op_tool/op_tool_answer.h"
#include "tools/op_tool/op_tool_mgr.h"
#include "tools/op_tool/op_tool_widgets.h"
#include "ui/layout_refresh.h"
#include "ui/outside_text.h"

namespace ns_op_tool::guild::grade_move {

namespace {

// The field count a row of each answer must have. The handlers compare it before indexing, so a
// change here must go with the indexes they read.
constexpr int GRADE_ROW_WIDTH = 1;
constexpr int RANKING_ROW_WIDTH = 7;
constexpr int NEW_GRADE_ROW_WIDTH = 2;
constexpr int32_t TEAM_COUNT = 3;

op_tool_mgr& tool() { return op_tool_mgr::instance(); }

void show_num(engine::text* in_txt, int32_t in_value) {
  if (in_txt) in_txt->set_text(util_mgr::instance().str_num(in_value));
}

// The options appended, the selected one shown at once: what a load sends
// is what the box reads before any pick.
void fill(engine::dropdown* io_list, const std::vector<std::string>& in_names) {
  if (!io_list) return;
  io_list->add_options(in_names);
  io_list->refresh_shown_value();
}

// A uid that would add or forge entries of the one "list" field.
bool is_list_safe(const std::string& in_uid) { return in_uid.find_first_of(",|") == std::string::npos; }

}  // namespace

// --- item ------------------------------------------------------------------

void item::find_parts() {
  // set_info and refresh_grade both come through here; without the flag, on_end_edit would be
  // called again on each of those calls.
  if (did_find_) return;
  did_find_ = true;
  txt_name_ = widgets::child<engine::text>(owner(), "txt_name");
  txt_win_ = widgets::child<engine::text>(owner(), "txt_win");
  txt_lose_ = widgets::child<engine::text>(owner(), "txt_lose");
  txt_attack_ = widgets::child<engine::text>(owner(), "txt_attack");
  txt_score_ = widgets::child<engine::text>(owner(), "txt_score");
  txt_rank_ = widgets::child<engine::text>(owner(), "txt_rank");
  input_grade_ = widgets::child<engine::input_field>(owner(), "input_grade");
  if (input_grade_)
    // Committed once the edit ends: a rewrite on every keystroke would turn
    // "1", Backspace, "2" into another number.
    input_grade_->on_end_edit([this](const std::string& in_text) { onInputGrade(in_text); });
}

void item::set_info(const guild_grade_move_info_ptr& in_info) {
  find_parts();
  info_ = in_info;
  // With a null record the texts keep what they showed before.
  if (!info_) return;
  ns_ui::set_outside_text(txt_name_, info_->nickname());
  show_num(txt_win_, info_->win());
  show_num(txt_lose_, info_->lose());
  show_num(txt_attack_, info_->attack());
  show_num(txt_score_, info_->score());
  show_num(txt_rank_, info_->rank());
  refresh_grade();
}

void item::refresh_grade() {
  find_parts();
  if (!info_ || !input_grade_) return;
  input_grade_->set_text(op_tool_answer::str(info_->grade()));
}

void item::onInputGrade(const std::string& in_str) {
  if (!info_) return;
  // The text is parsed into the record and the parsed number written back, so the box shows what
  // the record holds. Text that is not a number becomes -1, which str_apply_list leaves out.
  info_->set_new_grade(op_tool_answer::to_int(in_str));
  if (!input_grade_) return;
  input_grade_->set_text(op_tool_answer::str(info_->new_grade()));
}

// --- list ------------------------------------------------------------------

void list::add_item(const std::vector<guild_grade_move_info_ptr>& in_info_list) {
  // The old rows go first, even for an empty input, so the positions given out by make_item start
  // at 0 again.
  dispose_items();
  items_.reserve(in_info_list.size());
  items_by_uid_.reserve(in_info_list.size());
  for (const guild_grade_move_info_ptr& info : in_info_list) make_item(info);
  layout_refresh::dispatch_refresh();
}

int list::make_item(const guild_grade_move_info_ptr& in_info) {
  engine::game_object* obj = engine::instantiate(PREFAB_ITEM, owner());
  item* row = obj ? obj->get_component<item>() : nullptr;
  if (row == nullptr) {
    // An instance without an item component is destroyed again, so no unlisted object stays under
    // the list.
    if (obj) engine::destroy(obj);
    return 0;
  }
  // The position is the number of rows already listed, so this comes before the push_back: the
  // third row is placed at 2.
  widgets::place_row(*obj, static_cast<int>(items_.size()));
  row->set_info(in_info);
  items_.push_back(row);
  // Rows sharing a uid gather under one key. A row with a null record gets no entry, which lets
  // set_item_grade use the record without a null check.
  if (in_info) items_by_uid_[in_info->uid()].push_back(row);
  return 1;
}

void list::dispose_items() {
  for (item* row : items_) engine::destroy(row->get_game_obj());
  // Both containers hold plain pointers to the destroyed rows, so they are emptied together.
  items_.clear();
  items_by_uid_.clear();
  layout_refresh::dispatch_refresh();
}

void list::set_item_grade(const std::string& in_uid, int32_t in_grade) {
  const auto found = items_by_uid_.find(in_uid);
  if (found == items_by_uid_.end()) return;
  for (item* row : found->second) {
    // The record is written first because refresh_grade reads the grade back from it.
    row->info()->set_grade(in_grade);
    row->refresh_grade();
  }
}

// --- selectors -------------------------------------------------------------

engine::dropdown* obj_grade::dropdown() const { return widgets::child<engine::dropdown>(owner(), "list"); }

int obj_grade::send_grade_get() {
  return tool().send_packet("guild_grade_get_req", std::nullopt, op_tool_answer::bind(this, &obj_grade::onGradeGetAns),
                            false, true);
}

// Appends to the selector instead of replacing its content, so reset_list comes before the
// request. names and grade_list_ grow in step, which keeps an option's position equal to its index
// in grade_list_.
void obj_grade::onGradeGetAns(const lib_network::packet* in_fields) {
  if (!op_tool_answer::is_success(in_fields)) return;
  std::vector<std::string> names;
  for (const lib_network::packet_row& row : op_tool_answer::rows(in_fields, GRADE_ROW_WIDTH)) {
    if (row.size() != GRADE_ROW_WIDTH) continue;
    const int32_t grade = op_tool_answer::to_int(row[0]);
    // Accepted grades are pushed inside this loop, so the search also catches repeats within one
    // answer: rows 1, 1, 2 add 1 and 2. It likewise drops the repeats when two requests are
    // answered after one another.
    if (grade < 0 || std::find(grade_list_.begin(), grade_list_.end(), grade) != grade_list_.end()) continue;
    std::string name = ns_guild::guild_mgr::str_grade(grade);
    if (name.empty()) continue;
    names.push_back(std::move(name));
    grade_list_.push_back(grade);
  }
  fill(dropdown(), names);
}

void obj_grade::reset_list() {
  if (engine::dropdown* list = dropdown()) list->clear_options();
  grade_list_.clear();
}

int32_t obj_grade::get_grade(int in_index) const {
  // Maps an option position to its grade. With grades 0 and 2 listed, index 1 gives 2 and index 2
  // gives -1; an empty list gives -1 for any index.
  if (in_index < 0 || in_index >= static_cast<int>(grade_list_.size())) return -1;
  return grade_list_[in_index];
}

int32_t obj_grade::select_grade() const {
  const engine::dropdown* list = dropdown();
  return list ? get_grade(list->value()) : -1;
}

engine::dropdown* obj_team::dropdown() const { return widgets::child<engine::dropdown>(owner(), "list"); }

void obj_team::init_list() {
  std::vector<std::string> names;
  for (int32_t team = 0; team < TEAM_COUNT; ++team) {
    std::string name = ns_guild::guild_mgr::str_name(team);
    // A team without a name is skipped in both lists, so position and team number may differ: if
    // team 1 had no name, option 1 would stand for team 2.
    if (name.empty()) continue;
    names.push_back(std::move(name));
    team_list_.push_back(team);
  }
  fill(dropdown(), names);
}

void obj_team::reset_list() {
  if (engine::dropdown* list = dropdown()) list->clear_options();
  team_list_.clear();
}

int32_t obj_team::get_team(int in_index) const {
  if (in_index < 0 || in_index >= static_cast<int>(team_list_.size())) return -1;
  return team_list_[in_index];
}

int32_t obj_team::select_team() const {
  const engine::dropdown* list = dropdown();
  return list ? get_team(list->value()) : -1;
}

// --- part_grade_move -------------------------------------------------------

void part_grade_move::init() {
  obj_grade_ = widgets::child<obj_grade>(owner(), "obj_grade");
  obj_team_ = widgets::child<obj_team>(owner(), "obj_team");
  list_ = widgets::child<list>(owner(), "list");
  widgets::on_click(owner(), "btn_reset", [this] { onResetClick(); });
  widgets::on_click(owner(), "btn_load", [this] { onLoadClick(); });
  widgets::on_click(owner(), "btn_apply", [this] { onApplyClick(); });
}

bool part_grade_move::refresh(const logic::enums::obj_list&) {
  // Showing the panel again keeps the selections, the rows and the typed grades.
  if (did_set_up_) return false;
  did_set_up_ = true;
  return reset();
}

bool part_grade_move::reset() {
  reset_grade();
  reset_team();
  reset_list();
  return true;
}

void part_grade_move::reset_grade() {
  if (!obj_grade_) return;
  obj_grade_->reset_list();
  // The selector stays empty until the answer arrives; select_grade gives -1 meanwhile and a load
  // sends nothing.
  obj_grade_->send_grade_get();
}

void part_grade_move::reset_team() {
  if (!obj_team_) return;
  obj_team_->reset_list();
  obj_team_->init_list();
}

void part_grade_move::reset_list() {
  if (list_) list_->dispose_items();
}

void part_grade_move::onLoadClick() {
  // The rows go before the selection is checked, so they are cleared even when no request follows.
  // The reload after an apply skips this step and leaves the rows up until its answer comes.
  reset_list();
  send_ranking_get();
}

int32_t part_grade_move::select_grade() const { return obj_grade_ ? obj_grade_->select_grade() : -1; }
int32_t part_grade_move::select_team() const { return obj_team_ ? obj_team_->select_team() : -1; }

int part_grade_move::send_ranking_get() {
  const int32_t grade = select_grade();
  const int32_t team = select_team();
  // -1 means no selection. 0 is a valid grade and a valid team, so neither may be tested as a
  // plain truth value.
  if (grade < 0 || team == -1) return 0;
  lib_network::form_data form;
  util_network::instance().add_item(form, "grade", op_tool_answer::str(grade));
  util_network::instance().add_item(form, "guild", op_tool_answer::str(team));
  return tool().send_packet("guild_score_ranking_get_req", std::move(form),
                            op_tool_answer::bind(this, &part_grade_move::onRankingGetAns), false, true);
}

int part_grade_move::send_new_grade_get() {
  const int32_t grade = select_grade();
  if (grade < 0) return 0;
  lib_network::form_data form;
  util_network::instance().add_item(form, "grade", op_tool_answer::str(grade));
  return tool().send_packet("guild_new_grade_get_req", std::move(form),
                            op_tool_answer::bind(this, &part_grade_move::onNewGradeGetAns), false, true);
}

// Collects the changed rows in list order. Viewed at grade 1, uid a typed 2, b untouched and c
// typed 0 give "a|2,c|0,", and dropping the last comma leaves "a|2,c|0".
std::string part_grade_move::str_apply_list(const std::vector<item*>& in_items) {
  std::string text;
  for (const item* row : in_items) {
    const guild_grade_move_info_ptr& info = row->info();
    if (!info || info->new_grade() < 0 || info->new_grade() == info->grade() || info->uid().empty()) continue;
    if (!is_list_safe(info->uid())) {
      engine::report(TAG, std::string(BAD_UID));
      // One rejected uid does not hold back the other rows.
      continue;
    }
    text += info->uid() + "|" + op_tool_answer::str(info->new_grade()) + ",";
  }
  // The check is needed because pop_back on an empty string is undefined.
  if (!text.empty()) text.pop_back();
  return text;
}

int part_grade_move::send_apply() {
  if (!list_) return 0;
  const std::string text = str_apply_list(list_->items());
  // Without a changed row nothing is sent, so no reload follows either.
  if (text.empty()) return 0;
  lib_network::form_data form;
  util_network::instance().add_item(form, "list", text);
  return tool().send_packet("guild_new_grade_set_req", std::move(form),
                            op_tool_answer::bind(this, &part_grade_move::onNewGradeSetAns), false, true);
}

void part_grade_move::onRankingGetAns(const lib_network::packet* in_fields) {
  if (!op_tool_answer::is_success(in_fields)) return;
  const int32_t grade = select_grade();
  std::vector<guild_grade_move_info_ptr> infos;
  for (const lib_network::packet_row& row : op_tool_answer::rows(in_fields, RANKING_ROW_WIDTH)) {
    if (row.size() != RANKING_ROW_WIDTH) continue;
    // The fields arrive as uid, score, rank, win, lose, attack and nickname, the order of the
    // constructor's parameters; five neighbouring integers would swap without a compile error.
    infos.push_back(std::make_shared<guild_grade_move_info>(
        row[0], op_tool_answer::to_int(row[1]), op_tool_answer::to_int(row[2]), op_tool_answer::to_int(row[3]),
        op_tool_answer::to_int(row[4]), op_tool_answer::to_int(row[5]), row[6], grade));
  }
  if (infos.empty()) return;  // a reload without rows keeps the rows shown
  add_item(infos);
  // Asked for only after the rows exist, since set_item_grade drops a uid it cannot find in the
  // index.
  send_new_grade_get();
}

void part_grade_move::onNewGradeGetAns(const lib_network::packet* in_fields) {
  if (!op_tool_answer::is_success(in_fields)) return;
  for (const lib_network::packet_row& row : op_tool_answer::rows(in_fields, NEW_GRADE_ROW_WIDTH)) {
    if (row.size() != NEW_GRADE_ROW_WIDTH) continue;
    const int32_t grade = op_tool_answer::to_int(row[1]);
    // A row passed over here leaves the player with the viewed grade given at load.
    if (grade >= 0 && !row[0].empty()) set_item_grade(row[0], grade);
  }
}

void part_grade_move::add_item(const std::vector<guild_grade_move_info_ptr>& in_info_list) {
  if (list_) list_->add_item(in_info_list);
}

void part_grade_move::set_item_grade(const std::string& in_uid, int32_t in_grade) {
  if (list_) list_->set_item_grade(in_uid, in_grade);
}

}  // namespace ns_op_tool::guild::grade_move
