/*
 * Holds one stage's data and the operations on it: the display name, links to neighbours, keyed
 * enemy and reward entries, copies between stages, the guild reward default and the content rules.
 * Entries live in keyed maps, and the setters find an entry by key and report false when there is
 * none. The display name is a cached text, so the name setters end in reset_str. After a load,
 * set_after_load has to run before check_exception, because the guild rule fails for a NORMAL
 * stage without guild data. Links are plain stage indexes, and each stage changes just its own
 * side of a link.
 */
#include "world_map/stage_data.h"

#include <algorithm>
#include <string_view>

#include "engine/diagnostics.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "world_map/world_map_links.h"

namespace map {
namespace {

using reward_type = ns_reward::reward_enum::type;
constexpr std::string_view TAG = "map.stage_data";
constexpr int32_t GUILD_DEFAULT_GOLD = 3000;
// Cap for guild rewards other than GOODS. GOODS amounts such as the default of 3000 are not
// measured against it.
constexpr int32_t GUILD_REWARD_VALUE_MAX = 48;

// Upper bound of a reward's value by its type; -1 for any value.
int64_t reward_value_max(int32_t in_type) {
  switch (in_type) {
    case reward_type::GOODS:
    case reward_type::EQUIPMENT_INGREDIENT:
    case reward_type::CARD_INGREDIENT: return -1;
    case reward_type::CARD_FREE:
    case reward_type::UPGRADE_INGREDIENT: return 2;
    default: return 1;
  }
}

}  // namespace

stage_data::stage_data(int32_t in_index) : index_(in_index) {}

// The explicit nullptr overrides the member's default initializer, which would otherwise allocate
// guild data. Until set_after_load or set_guild_data runs, guild_data_ is null on a stage built
// this way.
stage_data::stage_data(int32_t in_index, from_file_tag) : index_(in_index), guild_data_(nullptr) {}

void stage_data::set_name_lang(std::string in_value) {
  name_lang_ = std::move(in_value);
  reset_str();
}

void stage_data::set_str_stage(std::string in_value) {
  str_stage_ = std::move(in_value);
  reset_str();
}

// Stores both parts before the one rebuild, so the name is never built from a new pattern and an
// old number text.
void stage_data::set_names(std::string in_name_lang, std::string in_str_stage) {
  name_lang_ = std::move(in_name_lang);
  str_stage_ = std::move(in_str_stage);
  reset_str();
}

// Replaces both lists as given, without the negative and duplicate checks that add_link makes.
void stage_data::set_stage_index_lists(index_list in_prev, index_list in_next) {
  stage_index_prev_list_ = std::move(in_prev);
  stage_index_next_list_ = std::move(in_next);
}

// The sign test makes a negative index match nothing, even if a list set as a whole contains one.
bool stage_data::is_connected_prev(int32_t in_index) const {
  return in_index >= 0 && std::find(stage_index_prev_list_.begin(), stage_index_prev_list_.end(), in_index) !=
                              stage_index_prev_list_.end();
}

bool stage_data::is_connected_next(int32_t in_index) const {
  return in_index >= 0 && std::find(stage_index_next_list_.begin(), stage_index_next_list_.end(), in_index) !=
                              stage_index_next_list_.end();
}

// Refusing duplicates lets remove_link stop at the first match and still drop the link completely.
bool stage_data::add_link(index_list& io_list, int32_t in_index) {
  if (in_index < 0 || std::find(io_list.begin(), io_list.end(), in_index) != io_list.end()) return false;
  io_list.push_back(in_index);
  return true;
}

bool stage_data::remove_link(index_list& io_list, int32_t in_index) {
  auto it = std::find(io_list.begin(), io_list.end(), in_index);
  if (it == io_list.end()) return false;
  io_list.erase(it);
  return true;
}

// Returns -1 past either end, so a caller can count up from 0 until it meets a negative index.
int32_t stage_data::nth(const index_list& in_list, int in_n) {
  if (in_n < 0 || in_n >= static_cast<int>(in_list.size())) return -1;
  return in_list[static_cast<size_t>(in_n)];
}

// --- enemy entries ---

int32_t stage_data::add_enemy() {
  const int32_t key = util_mgr::instance().find_new_index(&enemy_items_.index_list());
  if (key < 0) return -1;
  enemy_items_.add(key, std::make_shared<stage_unit_data>());
  return key;
}

std::shared_ptr<stage_unit_data> stage_data::get_enemy_item(int32_t in_key) const {
  return in_key < 0 ? nullptr : enemy_items_.get_item(in_key);
}

bool stage_data::set_enemy_info(int32_t in_key, ns_unit::unit_enum::unit_type in_type, int32_t in_index) {
  const auto item = get_enemy_item(in_key);
  if (!item) return false;
  item->data_ = {in_type, in_index};
  return true;
}

bool stage_data::set_enemy_stage_lv(int32_t in_key, int32_t in_lv) {
  const auto item = get_enemy_item(in_key);
  if (!item) return false;
  item->stage_lv_ = in_lv;
  return true;
}

std::shared_ptr<stage_unit_data> stage_data::find_boss() const {
  // The boss test is a link that may be unset. Null then means the same to the caller as a stage
  // without a boss.
  const auto& is_boss = world_map_links::instance().is_boss;
  if (!is_boss) return nullptr;
  for (int32_t key : enemy_items_.index_list()) {
    const auto item = enemy_items_.get_item(key);
    if (item && is_boss(item->data_.type_, item->data_.index_)) return item;
  }
  return nullptr;
}

// --- reward entries ---

int32_t stage_data::add_reward() {
  const int32_t key = util_mgr::instance().find_new_index(&reward_items_.index_list());
  if (key < 0) return -1;
  // A reward entry also carries its own key, so the key given to the constructor and the one in
  // the map must agree. The clone methods keep to this as well.
  reward_items_.add(key, std::make_shared<stage_reward_data>(key));
  return key;
}

stage_reward_data_ptr stage_data::get_reward_item(int32_t in_key) const {
  return in_key < 0 ? nullptr : reward_items_.get_item(in_key);
}

// Returns the first match in index_list order, so a second entry with the same type and index is
// not reachable this way. Type -1 and negative indexes are refused before the search.
stage_reward_data_ptr stage_data::get_reward_item(int32_t in_type, int32_t in_index) const {
  if (in_type == -1 || in_index < 0) return nullptr;
  for (int32_t key : reward_items_.index_list()) {
    const auto item = reward_items_.get_item(key);
    if (item && item->type() == in_type && item->index() == in_index) return item;
  }
  return nullptr;
}

// Level 0 and below never match, so entries without a positive stage level cannot be found here.
stage_reward_data_ptr stage_data::get_reward_item_using_lv(int32_t in_lv) const {
  if (in_lv <= 0) return nullptr;
  for (int32_t key : reward_items_.index_list()) {
    const auto item = reward_items_.get_item(key);
    if (item && item->stage_lv() == in_lv) return item;
  }
  return nullptr;
}

bool stage_data::set_reward_info(int32_t in_key, int32_t in_type, int32_t in_index) {
  const auto item = get_reward_item(in_key);
  if (!item) return false;
  item->set_type(in_type);
  item->set_index(in_index);
  return true;
}

bool stage_data::set_reward_value(int32_t in_key, int64_t in_value) {
  const auto item = get_reward_item(in_key);
  if (!item) return false;
  item->set_value(in_value);
  return true;
}

bool stage_data::set_reward_stage_lv(int32_t in_key, int32_t in_lv) {
  const auto item = get_reward_item(in_key);
  if (!item) return false;
  item->set_stage_lv(in_lv);
  return true;
}

bool stage_data::set_reward_appear_type(int32_t in_key, map_enum::reward_appear_type in_type) {
  const auto item = get_reward_item(in_key);
  if (!item) return false;
  item->set_appear_type(in_type);
  return true;
}

std::unique_ptr<std::vector<stage_reward_data_ptr>> stage_data::sub_reward_list() const {
  // Null means no reward entries at all; a stage with entries but no SUB one gives an empty
  // vector. Callers must test the pointer before reading the list.
  if (reward_items_.count() == 0) return nullptr;
  auto out = std::make_unique<std::vector<stage_reward_data_ptr>>();
  for (int32_t key : reward_items_.index_list()) {
    const auto item = reward_items_.get_item(key);
    if (item && item->get_appear_type() == map_enum::reward_appear_type::SUB) out->push_back(item);
  }
  return out;
}

bool stage_data::has_flag() const {
  for (int32_t key : reward_items_.index_list()) {
    const auto item = reward_items_.get_item(key);
    // The flag is the COLLECTION reward with index 0; other COLLECTION indexes do not count.
    if (item && item->type() == reward_type::COLLECTION && item->index() == 0) return true;
  }
  return false;
}

int32_t stage_data::story_note_index() const {
  for (int32_t key : reward_items_.index_list()) {
    const auto item = reward_items_.get_item(key);
    if (item && item->type() == reward_type::STORY_NOTE) return item->index();
  }
  return -1;
}

// --- copies ---

bool stage_data::clone(const stage_data* in_src) {
  if (!in_src) return false;
  name_lang_ = in_src->name_lang_;
  name_ = in_src->name_;
  str_stage_ = in_src->str_stage_;
  stage_type_ = in_src->stage_type_;
  battle_type_ = in_src->battle_type_;
  max_lv_ = in_src->max_lv_;
  story_event_index_ = in_src->story_event_index_;
  story_toon_index_ = in_src->story_toon_index_;
  clone_enemy(in_src);
  return clone_reward(in_src);
}

bool stage_data::clone_enemy(const stage_data* in_src) {
  if (!in_src) return false;
  // Scaling belongs to the enemy setup and is taken before the entries, so clone_enemy alone also
  // carries it over.
  scaling_ = in_src->scaling_;
  return clone_enemy_items(&in_src->enemy_items_);
}

bool stage_data::clone_enemy_items(const enemy_map* in_items) {
  if (!in_items) return false;
  // Builds the copy aside and moves it in at the end, so passing this stage's own map works too.
  // Each entry is a new object, and later edits do not reach the source.
  enemy_map copy;
  for (int32_t key : in_items->index_list())
    if (const auto item = in_items->get_item(key)) copy.add(key, std::make_shared<stage_unit_data>(*item));
  enemy_items_ = std::move(copy);
  return true;
}

bool stage_data::clone_reward(const stage_data* in_src) {
  return in_src && clone_reward_items(&in_src->reward_items_);
}

bool stage_data::clone_reward_items(const reward_map* in_items) {
  if (!in_items) return false;
  reward_map copy;
  for (int32_t key : in_items->index_list())
    if (const auto item = in_items->get_item(key)) copy.add(key, std::make_shared<stage_reward_data>(key, item.get()));
  reward_items_ = std::move(copy);
  return true;
}

bool stage_data::clone_reward_items_sub(const reward_map* in_items) {
  if (!in_items) return false;
  // The old SUB entries go first, so the result holds the source's SUB entries and this stage's
  // other ones. The source must be another stage's map, since its SUB entries are read after this
  // removal.
  remove_reward_item_sub();
  for (int32_t key : in_items->index_list()) {
    const auto item = in_items->get_item(key);
    if (!item || item->get_appear_type() != map_enum::reward_appear_type::SUB) continue;
    // Source keys are not reused, because an entry that stayed here may already have the same one.
    // Key 2 in the source can therefore end up under a different key.
    const int32_t new_key = util_mgr::instance().find_new_index(&reward_items_.index_list());
    reward_items_.add(new_key, std::make_shared<stage_reward_data>(new_key, item.get()));
  }
  return true;
}

bool stage_data::remove_reward_item_sub() {
  // Works on a copy of the keys, because remove changes the list that would otherwise be walked.
  const index_list keys = reward_items_.index_list();
  for (int32_t key : keys) {
    const auto item = reward_items_.get_item(key);
    if (item && item->get_appear_type() == map_enum::reward_appear_type::SUB) reward_items_.remove(key);
  }
  return true;
}

bool stage_data::clone_guild(const stage_data* in_src) {
  if (!in_src || !in_src->guild_data_) return false;
  // Copies the three values into this stage's own object instead of sharing the pointer, so the
  // two stages can be edited apart.
  if (!guild_data_) guild_data_ = std::make_shared<stage_guild_data>();
  guild_data_->set_reward_type(in_src->guild_data_->reward_type());
  guild_data_->set_reward_index(in_src->guild_data_->reward_index());
  guild_data_->set_reward_value(in_src->guild_data_->reward_value());
  return true;
}

// --- load hooks ---

bool stage_data::set_after_load() {
  if (!guild_data_) guild_data_ = std::make_shared<stage_guild_data>();
  guild_data_->set_after_load();
  // The default replaces only guild data that is still invalid after its own load hook; a valid
  // reward from the file is kept.
  if (!guild_data_->is_valid()) {
    guild_data_->set_reward_type(reward_type::GOODS);
    guild_data_->set_reward_index(ns_goods::goods_enum::GOLD);
    guild_data_->set_reward_value(GUILD_DEFAULT_GOLD);
  }
  return true;
}

bool stage_data::reset_str() {
  // Cleared first, so each early return leaves an empty name and not an outdated one.
  name_.clear();
  if (name_lang_.empty()) return false;
  const std::string& pattern = lang_mgr::instance().get_text(name_lang_);
  if (pattern.empty()) return false;
  const std::string number = str_stage_.empty() ? std::to_string(index_) : str_stage_;
  name_ = pattern;
  // Fills every {0}. With pattern "Stage {0}", index 12 and no str_stage_, the name becomes "Stage
  // 12". The search resumes behind the inserted text, so a number text that itself contains {0}
  // cannot loop forever.
  for (size_t at = name_.find("{0}"); at != std::string::npos; at = name_.find("{0}", at + number.size()))
    name_.replace(at, 3, number);
  return true;
}

bool stage_data::check_reward(const stage_reward_data& in_entry) const {
  if (!in_entry.is_valid()) return false;
  const int32_t type = in_entry.type();
  // A recipe reward needs a known recipe. Without the has_recipe link none can be confirmed, and
  // the entry fails.
  if (type == reward_type::OBJ_MAKE) {
    const auto& has_recipe = world_map_links::instance().has_recipe;
    if (!has_recipe || !has_recipe(in_entry.index())) return false;
  }
  const int64_t max = reward_value_max(type);
  if (max >= 0 && in_entry.value() > max) return false;
  // Only NORMAL entries need a stage level of 1 or more; other appear types pass with any level.
  return in_entry.get_appear_type() != map_enum::reward_appear_type::NORMAL || in_entry.stage_lv() >= 1;
}

bool stage_data::check_guild_reward() const {
  if (!guild_data_) return false;
  const int32_t value = guild_data_->reward_value();
  if (value < 1) return false;
  // GOODS is decided by its index alone and returns before the cap; other types must lie between 1
  // and 48.
  if (guild_data_->reward_type() == reward_type::GOODS) return guild_data_->reward_index() == 0;
  return value <= GUILD_REWARD_VALUE_MAX;
}

bool stage_data::check_exception() const {
  bool ok = true;
  for (int32_t key : reward_items_.index_list()) {
    const auto item = reward_items_.get_item(key);
    // A key without an entry is reported like a broken one. The loop goes on after a failure, so
    // one run logs every broken entry.
    if (item && check_reward(*item)) continue;
    engine::report(TAG, "stage " + std::to_string(index_) + ": reward entry " + std::to_string(key) +
                            " breaks a content rule");
    ok = false;
  }
  if (stage_type_ == map_enum::stage_type::NORMAL && !check_guild_reward()) {
    engine::report(TAG, "stage " + std::to_string(index_) + ": guild reward breaks a content rule");
    ok = false;
  }
  return ok;
}

}  // namespace map
