#pragma once
// The normal tab's selectors: the stage's name key (with how many stages use
// each), its stage type and its battle type. Each fills its list once, when
// the language table first loads, follows the editor's selection, and writes
// a pick into the selected stage at once. The dropdowns report value changes
// made by code too; writing back the value just shown changes nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "frame/component_custom_callback.h"
#include "frame/shared_enums.h"

namespace engine {
class dropdown;
}

namespace ns_map_tool::control {

// Shared by the three: the dropdown, the fill-once guard and the listeners.
class selector_base : public ns_custom::callback::ComponentCustomCallback {
 public:
  // Takes the dropdown and subscribes.
  void set_list(engine::dropdown* in_list);
  bool add_event() override;
  void onLangLoaded();
  virtual void onStageSelect() = 0;
  virtual void onSelect(int in_entry) = 0;
  bool did_init() const { return did_init_; }

 protected:
  // Fills the dropdown; runs once.
  virtual void fill() = 0;
  engine::dropdown* list_ = nullptr;

 private:
  bool did_init_ = false;
};

class name_type : public selector_base {
 public:
  // "STAGE_DEFAULT", then "CHAPTER1" to "CHAPTER18".
  static const std::vector<std::string>& keys();
  void onStageSelect() override;
  void onSelect(int in_entry) override;
  // The key behind an entry; "" out of range.
  std::string get_lang(int in_entry) const;
  // Stages whose name key is exactly the key; 0 for "".
  static int get_use_count(const std::string& in_key);
  void refresh_list();
  int get_list_index(const std::string& in_key) const;

 protected:
  void fill() override;

 private:
  static std::string caption(const std::string& in_key);
  std::vector<std::string> lang_list_;
};

// The sub type of a dungeon, dark eye or holly stage: "없음" (-1), then one
// entry per scene of that kind that has a definition with a display name.
// Filled on demand by the stage type selector; hidden for the other types.
class stage_sub_type : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_map_tool.control.stage_sub_type";
  using type = ::map::map_enum::stage_type;
  void set_list(engine::dropdown* in_list);
  // Refills for the types that have sub types (the given one selected when listed).
  void refresh(type in_type, int in_sub_type);
  void onSelect(int in_entry);
  // -1 out of range.
  int get_sub_type(int in_entry) const;
  int get_list_index(int in_sub_type) const;
  void show();
  void hide();
  type current_type() const { return stage_type_; }

 private:
  // Scene index and display name of each candidate.
  void fill(const std::vector<std::pair<int, std::string>>& in_entries, int in_sub_type);
  engine::dropdown* list_ = nullptr;
  std::vector<int> sub_type_list_;
  type stage_type_ = type::NORMAL;
};

class stage_type : public selector_base {
 public:
  using type = ::map::map_enum::stage_type;
  void set_sub_type(stage_sub_type* in_sub_type) { sub_type_ = in_sub_type; }
  // Shows and refills the sub type widget for the entry's type, or hides it.
  void refresh_sub_type(int in_entry, int in_sub_type);
  void onStageSelect() override;
  void onSelect(int in_entry) override;
  // NORMAL out of range.
  type get_stage_type(int in_entry) const;
  int get_list_index(type in_type) const;

 protected:
  void fill() override;

 private:
  std::vector<type> stage_type_list_;
  stage_sub_type* sub_type_ = nullptr;
};

class battle_type : public selector_base {
 public:
  using type = ::map::map_enum::battle_type;
  void onStageSelect() override;
  void onSelect(int in_entry) override;
  // DEFENSE out of range.
  type get_battle_type(int in_entry) const;
  int get_list_index(type in_type) const;

 protected:
  void fill() override;

 private:
  std::vector<type> battle_type_list_;
};

}  // namespace ns_map_tool::control
