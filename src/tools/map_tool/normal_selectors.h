#pragma once
// The normal tab's selectors: the stage's name key (with how many stages use
// each), its stage type and its battle type. Each fills its list once, when
// the language table first loads, follows the editor's selection, and writes
// a pick into the selected stage at once. The dropdowns report value changes
// made by code too; writing back the value just shown changes nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

class stage_type : public selector_base {
 public:
  using type = ::map::map_enum::stage_type;
  void onStageSelect() override;
  void onSelect(int in_entry) override;
  // NORMAL out of range.
  type get_stage_type(int in_entry) const;
  int get_list_index(type in_type) const;

 protected:
  void fill() override;

 private:
  std::vector<type> stage_type_list_;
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
