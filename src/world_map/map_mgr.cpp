/*
 * Works out what a stage's progress allows and keeps the story stage last played. The unlock
 * checks end in check_play_enable_connected, which takes a stage's links from its record and the
 * progress from stage_info_mgr; a refusal can open a confirm popup whose answer comes back through
 * onMovePrevStage and leads to the stage select. The last played stage has two sources: the
 * members here for the story stages and the functions in map_mgr_links for guild mode, so those
 * must be filled before guild mode can give a region. Filter, background and field choices follow
 * from the mode or the stage record.
 */
#include "world_map/map_mgr.h"

#include <any>
#include <array>

#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "network/game_connect_mgr.h"
#include "ui/popup_enum.h"
#include "ui/popup_mgr.h"
#include "world_map/map_mgr_links.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_mgr.h"

namespace map {
namespace {

using start_result = map_enum::start_result;

// The level at which a stage may be held for idle rewards.
constexpr int32_t STAY_LV = 10;
// The field of the slime chapter's stages, by stage index modulo 4.
constexpr std::array<int32_t, 4> SLIME_FIELDS = {7, 8, 9, 10};
// Compared with a stage's name_lang() to choose SLIME_FIELDS over the plain modulo in
// get_field_index.
constexpr const char* SLIME_CHAPTER = "CHAPTER12";

// Null for an index without a record, so callers test the result before reading it.
stage_data_ptr stage_of(int32_t in_stage_index) { return stage_data_mgr::instance().get_item(in_stage_index); }

}  // namespace

// Returned by mutable reference: whoever fills or replaces the links changes them for every later
// call, as nothing here keeps a copy.
map_mgr_links& map_mgr_links::instance() {
  static map_mgr_links links;
  return links;
}

map_mgr& map_mgr::instance() {
  static map_mgr mgr;
  return mgr;
}

// Progress runs one ahead of the cleared level: 2 means level 1 is cleared. A negative index gives
// -1, which fails every "cleared" comparison below without asking stage_info_mgr.
int32_t map_mgr::progress_lv(int32_t in_stage_index) const {
  return in_stage_index < 0 ? -1 : stage_info_mgr::instance().get_lv(in_stage_index, false, false);
}

map_enum::start_result map_mgr::check_play_enable(int32_t in_stage_index) const {
  const auto stage = stage_of(in_stage_index);
  return stage ? check_play_enable(stage.get()) : start_result::FAIL;
}

map_enum::start_result map_mgr::check_play_enable(const stage_data* in_stage) const {
  return check_play_enable_connected(in_stage);
}

// A missing record gives FAIL, a locked stage FAIL_NOT_CLEAR_PREV, so callers can tell the two
// apart. Links count in both directions: with 3 -> 7 -> 9, clearing 9 opens 7 even while 3 is not
// cleared. The start stage needs an exception because nothing can be cleared before it.
map_enum::start_result map_mgr::check_play_enable_connected(const stage_data* in_stage) const {
  if (!in_stage) return start_result::FAIL;
  if (in_stage->index() == map_enum::START_STAGE_INDEX) return start_result::OK;
  if (is_exist_cleared_stage(in_stage->stage_index_prev_list()) ||
      is_exist_cleared_stage(in_stage->stage_index_next_list()))
    return start_result::OK;
  return start_result::FAIL_NOT_CLEAR_PREV;
}

bool map_mgr::is_stage_clear(int32_t in_stage_index) const { return progress_lv(in_stage_index) > 1; }

// Strictly greater, because progress is one ahead: with a max level of 15 the stage counts from
// progress 16 on. A missing record is never at its maximum.
bool map_mgr::is_stage_clear_max_lv(int32_t in_stage_index) const {
  const auto stage = stage_of(in_stage_index);
  return stage && progress_lv(in_stage_index) > stage->max_lv();
}

// Progress 11 is the first that passes, which stands for level 10 cleared.
bool map_mgr::is_stage_clear_stay_lv(int32_t in_stage_index) const { return progress_lv(in_stage_index) > STAY_LV; }

bool map_mgr::is_exist_cleared_stage(const std::vector<int32_t>& in_indexes) const {
  for (int32_t index : in_indexes)
    if (is_stage_clear(index)) return true;
  return false;
}

bool map_mgr::is_normal_stage(int32_t in_stage_index) const {
  const auto stage = stage_of(in_stage_index);
  return stage && stage->stage_type() == map_enum::stage_type::NORMAL;
}

bool map_mgr::check_clear_prev_stage(int32_t in_stage_index, const std::string& in_title, bool in_show_popup) const {
  const auto stage = stage_of(in_stage_index);
  if (!stage) return false;
  if (check_play_enable_connected(stage.get()) == start_result::OK) return true;
  if (in_show_popup) show_clear_prev_stage_popup(*stage, in_title);
  return false;
}

void map_mgr::show_clear_prev_stage_popup(const stage_data& in_stage, const std::string& in_title) const {
  const std::vector<int32_t>& prev = in_stage.stage_index_prev_list();
  const std::vector<int32_t>& next = in_stage.stage_index_next_list();
  // Reached after the unlock check failed, so none of the linked stages is cleared and the first
  // one will do. A previous stage is preferred; a next stage serves when there is no previous one,
  // and with no links at all no popup opens.
  const int32_t picked = !prev.empty() ? prev.front() : !next.empty() ? next.front() : -1;
  const auto target = picked < 0 ? nullptr : stage_of(picked);
  if (!target) return;
  const lang_mgr& lang = lang_mgr::instance();
  std::string message = lang.get_text("DUNGEON_FAIL_NOT_CLEAR_PREV");
  ns_goods::fill_text(message, "{0}", util_mgr::instance().str_color(target->name(), "#FF0000"));
  logic::enums::callback_with_obj on_ok;
  // Subscribed through instance() because this method is const and onMovePrevStage is not.
  on_ok.subscribe(&instance(), &map_mgr::onMovePrevStage);
  // The list's single entry is what onMovePrevStage reads back at position 0; the two must keep
  // the same position and type.
  const auto params = std::make_shared<std::vector<std::any>>(std::vector<std::any>{picked});
  ns_popup::popup_mgr::instance().show_common_confirm_popup(in_title, message, on_ok, params, {}, nullptr,
                                                            lang.get_text("CONFIRM"), true);
}

void map_mgr::onMovePrevStage(const logic::enums::obj_list& in_list) {
  const int32_t stage_index = util_mgr::instance().convert_to_type<int32_t>(in_list, 0, -1);
  if (stage_index < 0) return;
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  using enum ns_popup::popup_enum::index;
  // The mode entry popups that may have asked for the unlock check are hidden before the stage
  // select opens.
  for (const auto popup : {DUNGEON_SELECT, PVP_BASIC_SELECT, DARK_EYE_SELECT})
    popups.hide(popup, true);
  show_stage_select(stage_index, STAGE_SELECT_TYPE_STAGE, -1, false);
}

// The old index must move to prev_played_stage_index_ before it is overwritten. Skipping an
// unchanged index keeps the previous stage from becoming equal to the current one and avoids a
// needless send.
void map_mgr::set_last_played_stage_index_game(int32_t in_index) {
  if (in_index < 0 || in_index == last_played_stage_index_) return;
  prev_played_stage_index_ = last_played_stage_index_;
  last_played_stage_index_ = in_index;
  game_connect_mgr::instance().stage_current_set(in_index);
}

// An empty link in guild mode gives -1 instead of the story stage, so a caller is not handed a
// story index as a region.
int32_t map_mgr::last_played_stage_index() const {
  if (!game_info_mgr::instance().is_guild_mode()) return last_played_stage_index_;
  const map_mgr_links& links = map_mgr_links::instance();
  return links.guild_last_played_stage_index ? links.guild_last_played_stage_index() : -1;
}

void map_mgr::set_last_played_stage_index(int32_t in_index) {
  if (!game_info_mgr::instance().is_guild_mode()) return set_last_played_stage_index_game(in_index);
  const map_mgr_links& links = map_mgr_links::instance();
  if (links.set_guild_last_played_stage_index) links.set_guild_last_played_stage_index(in_index);
}

stage_data_ptr map_mgr::last_played_stage_data() const {
  if (!game_info_mgr::instance().is_guild_mode())
    return last_played_stage_index_ < 0 ? nullptr : stage_of(last_played_stage_index_);
  const map_mgr_links& links = map_mgr_links::instance();
  return links.guild_last_played_stage_data ? links.guild_last_played_stage_data() : nullptr;
}

// Takes -1 too, unlike the setter, which makes it the way to clear the played stage. The previous
// stage is forgotten, as it belongs to the state being replaced.
void map_mgr::load_last_played_stage_index(int32_t in_index) {
  last_played_stage_index_ = in_index;
  prev_played_stage_index_ = -1;
}

// True for progress of exactly 2, at most one previous stage and a single next stage that is
// NORMAL and not cleared. With 4 -> 5 and progress 2 on stage 4 the party stands on 5; clearing 5
// or a further level of 4 ends that.
bool map_mgr::is_moved_on(const stage_data& in_stage) const {
  if (progress_lv(in_stage.index()) != 2 || in_stage.stage_index_prev_list().size() >= 2 ||
      in_stage.stage_index_next_list().size() != 1)
    return false;
  const int32_t next = in_stage.stage_index_next_list().front();
  return is_normal_stage(next) && progress_lv(next) < 2;
}

// A guild region wins when there is one; with none (-1) guild mode falls through to the story
// stage. Reads the member directly there, since last_played_stage_index() would ask for the region
// again. Without a stage record the answer is stage 0.
int32_t map_mgr::recent_play_stage_index() const {
  if (game_info_mgr::instance().is_guild_mode()) {
    const int32_t region = last_played_stage_index();
    if (region >= 0) return region;
  }
  const auto stage = last_played_stage_index_ < 0 ? nullptr : stage_of(last_played_stage_index_);
  if (!stage) return 0;
  return is_moved_on(*stage) ? stage->stage_index_next_list().front() : stage->index();
}

bool map_mgr::show_stage_select(int32_t in_stage_index, int32_t in_type, int32_t in_hero_index,
                                bool in_is_auto_play) const {
  if (in_stage_index < 0) return false;
  const std::array<std::any, 4> params = {in_stage_index, in_type, in_hero_index, in_is_auto_play};
  return ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::STAGE_SELECT, params);
}

// STAGE_INDEX and STORY are refused in both modes. Beyond that each mode refuses its own set, so a
// filter stored in one mode can become improper after a switch; refresh_map_filter handles that
// case.
bool map_mgr::is_proper_map_filter_type(map_enum::filter_type in_type) const {
  using enum map_enum::filter_type;
  if (in_type == STAGE_INDEX || in_type == STORY) return false;
  if (game_info_mgr::instance().is_guild_mode()) return in_type != STAGE_LV && in_type != GOLD && in_type != REWARD;
  return in_type != GUILD_STAGE_REWARD && in_type != GUILD_PARTY_INFO && in_type != GUILD_USER &&
         in_type != GUILD_BUFF;
}

bool map_mgr::refresh_map_filter() {
  game_info_mgr& settings = game_info_mgr::instance();
  const map_enum::filter_type stored = settings.map_filter_type();
  if (is_proper_map_filter_type(stored))
    dispatch_filter_select(stored);
  else
    settings.set_map_filter_type(map_enum::DEFAULT);
  return true;
}

int32_t map_mgr::get_bg_index(const stage_data* in_stage) const {
  return in_stage ? in_stage->index() % BG_COUNT_NORMAL : 0;
}

int32_t map_mgr::get_field_index(const stage_data* in_stage) const {
  if (!in_stage) return 0;
  if (in_stage->name_lang() == SLIME_CHAPTER) return get_field_index_slime(in_stage->index());
  return in_stage->index() % FIELD_COUNT_NORMAL;
}

// The remainder picks the table entry: 42 % 4 = 2 gives field 9, 44 % 4 = 0 gives 7. Negative
// indexes are turned away first, as their remainder could be negative and would become a huge
// position in the cast.
int32_t map_mgr::get_field_index_slime(int32_t in_stage_index) const {
  if (in_stage_index < 0) return 0;
  return SLIME_FIELDS[static_cast<size_t>(in_stage_index % static_cast<int32_t>(SLIME_FIELDS.size()))];
}

}  // namespace map
