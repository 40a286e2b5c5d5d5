/*
 * Drives the dropdowns for a stage's name key, stage type, sub type and battle type. The
 * language-loaded event fills the name key, stage type and battle type lists; a stage selection
 * then moves them to the stage's values, and a choice is written into the selected stage. Each
 * selector keeps a value list parallel to its options, so that an entry number means the same in
 * both. The sub type selector is steered by the stage type selector, which refills and shows it or
 * hides it.
 */
#include "tools/map_tool/normal_selectors.h"

#include <algorithm>

#include "engine/ui_dropdown.h"
#include "arena/dungeon/dungeon_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/scene_mgr.h"
#include "world_map/holly_mgr.h"
#include "frame/lang_mgr.h"
#include "tools/map_tool/map_tool_mgr.h"
#include "world_map/stage_data_mgr.h"

namespace ns_map_tool::control {

namespace {

map_tool_mgr& tool() { return map_tool_mgr::instance(); }

// Gives -1 for a value the list lacks; callers test for it before they move a dropdown.
template <class T>
int index_in(const std::vector<T>& in_list, const T& in_value) {
  const auto it = std::find(in_list.begin(), in_list.end(), in_value);
  return it == in_list.end() ? -1 : static_cast<int>(it - in_list.begin());
}

// An entry outside the list, such as -1 or any entry of an empty list, gives the default instead
// of reading out of bounds.
template <class T>
T value_at(const std::vector<T>& in_list, int in_entry, T in_default) {
  return in_entry >= 0 && in_entry < static_cast<int>(in_list.size()) ? in_list[static_cast<size_t>(in_entry)]
                                                                       : in_default;
}

}  // namespace

void selector_base::set_list(engine::dropdown* in_list) {
  // Must be set before add_event, which binds the change callback to this dropdown.
  list_ = in_list;
  add_event();
}

bool selector_base::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(game_event_mgr::instance().event_lang_loaded, this, &selector_base::onLangLoaded);
  listen(tool().event_stage_select, this, &selector_base::onStageSelect);
  if (list_) list_->add_on_value_changed([this](int in_entry) { onSelect(in_entry); });
  return true;
}

void selector_base::onLangLoaded() {
  // The flag goes up only once a dropdown is there, so a load event that comes without one does
  // not use up the single fill. Later loads leave the options as they are.
  if (did_init_ || !list_) return;
  did_init_ = true;
  list_->clear_options();
  fill();
}

// --- name key ---

const std::vector<std::string>& name_type::keys() {
  // Built on first use: STAGE_DEFAULT, then CHAPTER1 to CHAPTER18, 19 keys in the order the
  // dropdown shows them.
  static const std::vector<std::string> list = [] {
    std::vector<std::string> out{"STAGE_DEFAULT"};
    for (int i = 1; i <= 18; ++i) out.push_back("CHAPTER" + std::to_string(i));
    return out;
  }();
  return list;
}

// Walks the whole stage table, so filling or refreshing the list costs one walk for each key that
// has a text.
int name_type::get_use_count(const std::string& in_key) {
  if (in_key.empty()) return 0;
  const ::map::stage_data_mgr& table = ::map::stage_data_mgr::instance();
  int count = 0;
  for (int32_t index : table.index_list())
    if (const auto stage = table.get_item(index); stage && stage->name_lang() == in_key) ++count;
  return count;
}

// A key without a text gives an empty caption, which fill takes as the sign to leave the key out.
// A text "Forest" whose key is used by 3 stages becomes "Forest(3)".
std::string name_type::caption(const std::string& in_key) {
  const std::string& text = lang_mgr::instance().get_text(in_key);
  return text.empty() ? std::string() : text + "(" + std::to_string(get_use_count(in_key)) + ")";
}

void name_type::fill() {
  lang_list_.clear();
  std::vector<std::string> options;
  for (const std::string& key : keys())
    if (std::string text = caption(key); !text.empty()) {
      // Caption and key are pushed together to keep the entry numbers equal. If CHAPTER2 had no
      // text, CHAPTER3 would take entry 2 in both lists.
      options.push_back(std::move(text));
      lang_list_.push_back(key);
    }
  list_->add_options(options);
}

std::string name_type::get_lang(int in_entry) const { return value_at(lang_list_, in_entry, std::string()); }

int name_type::get_list_index(const std::string& in_key) const {
  return in_key.empty() ? -1 : index_in(lang_list_, in_key);
}

// Rebuilds the captions so that their counts follow the table. The chosen entry is saved before
// the options are cleared and put back without notifying: onSelect calls this method, and a
// notification could lead back into it.
void name_type::refresh_list() {
  if (!list_) return;
  std::vector<std::string> options = list_->options();
  for (size_t i = 0; i < lang_list_.size() && i < options.size(); ++i)
    if (!lang_list_[i].empty()) options[i] = caption(lang_list_[i]);
  const int value = list_->value();
  list_->clear_options();
  list_->add_options(options);
  list_->set_value_without_notify(value);
  list_->refresh_shown_value();
}

void name_type::onStageSelect() {
  if (!list_) return;
  const ::map::stage_data_ptr stage = tool().select_stage_data();
  // With no stage the dropdown goes to entry 0, and onSelect then writes nothing. An empty or
  // unlisted key gives -1 and goes on to the fallback below.
  const int entry = stage ? get_list_index(stage->name_lang()) : 0;
  if (entry >= 0) {
    list_->set_value(entry);
    return;
  }
  // A key the list lacks: the stage takes the first listed key.
  list_->set_value_without_notify(0);
  // Called directly because the silent set above does not report a change. Merely selecting such a
  // stage therefore changes its name key.
  onSelect(0);
}

void name_type::onSelect(int in_entry) {
  const ::map::stage_data_ptr stage = tool().select_stage_data();
  if (!stage) return;
  // The key is written first, so that refresh_list already counts the stage under its new key. The
  // name refresh then makes the normal tab show the newly composed name.
  stage->set_name_lang(get_lang(in_entry));
  refresh_list();
  tool().dispatch_name_refresh();
}

// --- stage type ---

void stage_type::fill() {
  const std::vector<std::pair<std::string, type>> entries{
      {"일반", type::NORMAL},         {"던전", type::DUNGEON},
      {"검은눈", type::DARK_EYE},     {"무한의탑", type::INFINITY_TOWER},
      {lang_mgr::instance().get_text("HOLLY"), type::HOLLY}, {"Etc2", type::ETC2}};
  // Values and options are rebuilt together; a caption without text, possible for the HOLLY entry,
  // is left out of both, so an entry number must be turned into a type through this list and not
  // by a cast.
  stage_type_list_.clear();
  std::vector<std::string> options;
  for (const auto& [caption, value] : entries)
    if (!caption.empty()) {
      options.push_back(caption);
      stage_type_list_.push_back(value);
    }
  list_->add_options(options);
}

stage_type::type stage_type::get_stage_type(int in_entry) const {
  return value_at(stage_type_list_, in_entry, type::NORMAL);
}

int stage_type::get_list_index(type in_type) const { return index_in(stage_type_list_, in_type); }

void stage_type::onStageSelect() {
  const ::map::stage_data_ptr stage = tool().select_stage_data();
  const int entry = get_list_index(stage ? stage->stage_type() : type::NORMAL);
  if (!list_ || entry < 0) return;
  // This can run onSelect, which refills the sub type list with -1. The refresh after it puts the
  // stage's own sub type back on show, so the order of the two calls matters.
  list_->set_value(entry);
  refresh_sub_type(entry, stage ? stage->stage_sub_type() : -1);
}

void stage_type::onSelect(int in_entry) {
  const ::map::stage_data_ptr stage = tool().select_stage_data();
  if (!stage) return;
  stage->set_stage_type(get_stage_type(in_entry));
  // Sent after the type is written, so a listener that reads the stage finds the new one.
  tool().dispatch_battle_type_select(stage->index());
  refresh_sub_type(in_entry, -1);
}

// Dungeon, dark eye and holly stages have a sub type to choose; for the other types the selector
// is hidden and its list is left as it was.
void stage_type::refresh_sub_type(int in_entry, int in_sub_type) {
  if (!sub_type_) return;
  const type t = get_stage_type(in_entry);
  if (t == type::DUNGEON || t == type::DARK_EYE || t == type::HOLLY) {
    sub_type_->show();
    sub_type_->refresh(t, in_sub_type);
  } else {
    sub_type_->hide();
  }
}

// --- sub type ---

namespace {

using scene_list = std::vector<int>;

// The candidates' display names; a scene without a definition, or with an
// empty name, is left out. There are no dark eye definitions in the client
// yet, so a dark eye stage lists only "없음".
std::vector<std::pair<int, std::string>> sub_type_entries(::map::map_enum::stage_type in_type) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  std::vector<std::pair<int, std::string>> out;
  // Without a scene manager there are no candidates; fill makes the same check and then leaves the
  // dropdown empty.
  if (!scenes) return out;
  using type = ::map::map_enum::stage_type;
  const auto add = [&out](int in_scene, const std::string& in_name) {
    if (!in_name.empty()) out.emplace_back(in_scene, in_name);
  };
  if (in_type == type::DUNGEON) {
    for (int scene : scenes->dungeon_index_list())
      if (const auto* d = ns_dungeon::dungeon_mgr::instance().util_data().get_item(scene)) add(scene, d->name());
  } else if (in_type == type::HOLLY) {
    for (int scene : scenes->holly_index_list())
      if (const auto d = ns_holly::holly_mgr::instance().get_data(static_cast<ns_scene::scene_enum::index>(scene)))
        add(scene, d->name());
  }
  return out;
}

}  // namespace

void stage_sub_type::set_list(engine::dropdown* in_list) {
  list_ = in_list;
  if (list_) list_->add_on_value_changed([this](int in_entry) { onSelect(in_entry); });
}

void stage_sub_type::refresh(type in_type, int in_sub_type) {
  // Set before fill, which reads it to choose the scene list for the type.
  stage_type_ = in_type;
  if (in_type == type::DUNGEON || in_type == type::DARK_EYE || in_type == type::HOLLY)
    fill(sub_type_entries(in_type), in_sub_type);
}

void stage_sub_type::fill(const std::vector<std::pair<int, std::string>>& in_entries, int in_sub_type) {
  if (!list_) return;
  list_->clear_options();
  sub_type_list_.clear();
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  const scene_list candidates = !scenes                       ? scene_list{}
                                : stage_type_ == type::DUNGEON ? scenes->dungeon_index_list()
                                : stage_type_ == type::DARK_EYE ? scenes->dark_eye_index_list()
                                                                : scenes->holly_index_list();
  // Tests the type's scenes, not the named entries. A type that has scenes but no usable names
  // still offers "없음", while a type without scenes leaves both the options and the value list
  // empty.
  if (candidates.empty()) return;
  std::vector<std::string> options{"없음"};
  // Pairs entry 0, "없음", with -1, so the named scenes start at entry 1. With scenes 7 and 9 the
  // value list is -1, 7, 9, and a stage whose sub type is 9 shows entry 2.
  sub_type_list_.push_back(-1);
  for (const auto& [scene, name] : in_entries) {
    options.push_back(name);
    sub_type_list_.push_back(scene);
  }
  list_->add_options(options);
  // A sub type the list lacks gives -1; the dropdown is then not moved to an entry, and the stage
  // keeps its stored value.
  const int entry = get_list_index(in_sub_type);
  // Showing the stage's own value writes nothing back.
  if (entry >= 0) list_->set_value_without_notify(entry);
  list_->refresh_shown_value();
}

void stage_sub_type::onSelect(int in_entry) {
  if (const ::map::stage_data_ptr stage = tool().select_stage_data()) stage->set_stage_sub_type(get_sub_type(in_entry));
}

// Falls back to -1, the value of "없음", when the entry is out of range or the list is empty.
int stage_sub_type::get_sub_type(int in_entry) const { return value_at(sub_type_list_, in_entry, -1); }
int stage_sub_type::get_list_index(int in_sub_type) const { return index_in(sub_type_list_, in_sub_type); }
void stage_sub_type::show() { owner()->set_active(true); }
void stage_sub_type::hide() { owner()->set_active(false); }

// --- battle type ---

void battle_type::fill() {
  const std::vector<std::pair<std::string_view, type>> entries{
      {"BATTLE_TYPE_DEFENSE", ::map::map_enum::DEFENSE},
      {"BATTLE_TYPE_OFFENSE", ::map::map_enum::OFFENSE},
      {"BATTLE_TYPE_VS", ::map::map_enum::VS}};
  // Types without a caption are skipped in both lists, so entry numbers need not equal the enum's
  // order. If the offense text were empty, VS would be entry 1.
  battle_type_list_.clear();
  std::vector<std::string> options;
  for (const auto& [key, value] : entries)
    if (const std::string& text = lang_mgr::instance().get_text(key); !text.empty()) {
      options.push_back(text);
      battle_type_list_.push_back(value);
    }
  list_->add_options(options);
}

battle_type::type battle_type::get_battle_type(int in_entry) const {
  return value_at(battle_type_list_, in_entry, ::map::map_enum::DEFENSE);
}

int battle_type::get_list_index(type in_type) const { return index_in(battle_type_list_, in_type); }

void battle_type::onStageSelect() {
  const ::map::stage_data_ptr stage = tool().select_stage_data();
  // Without a stage the selector shows defense. A type left out of the list gives -1, and the
  // dropdown then stays where it was.
  const int entry = get_list_index(stage ? stage->battle_type() : ::map::map_enum::DEFENSE);
  if (list_ && entry >= 0) list_->set_value(entry);
}

void battle_type::onSelect(int in_entry) {
  const ::map::stage_data_ptr stage = tool().select_stage_data();
  // Moving the dropdown with no stage selected can also arrive here, and there is then nothing to
  // write or announce.
  if (!stage) return;
  stage->set_battle_type(get_battle_type(in_entry));
  // The stage already holds the new type here, so listeners that look it up by this index read the
  // changed value.
  tool().dispatch_battle_type_select(stage->index());
}

}  // namespace ns_map_tool::control
