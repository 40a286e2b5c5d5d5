#pragma once
// The save-slot popup (TACTICS_SAVE): a grid of the slots, one entry per
// slot number; the accept button saves the hero's rules into the selected
// slot or loads it onto the hero, by the mode it was opened in. The popup
// stays open afterwards. Parameters: save type, scene, hero.
//
// Children looked up: "contents"/"txt_title", "contents"/"slot"/"list" (the
// grid), "contents"/"btn_accept". An entry: "btn" (with its label "Text")
// and "img_arrow" (the selection mark).
#include <memory>
#include <string_view>

#include "abilities/tactics_enum.h"
#include "engine/ref.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "ui/list_view_controller_ui.h"
#include "ui/popup.h"

namespace ns_tactics::save {

class slot_data : public ListView::ListViewItemInspectorData {
 public:
  explicit slot_data(int in_index) : index_(in_index) {}
  int index() const { return index_; }

 private:
  int index_ = -1;
};

class slot_item : public ListView::ListViewItem<slot_data> {
 public:
  // Once: finds its button, label and mark; starts unselected.
  bool init() override;
  // The label is the slot number ("0" for the first slot).
  bool refresh() override;
  void select();
  void unselect();
  void reset() { unselect(); }
  // 0 without a button.
  int add_click_listener(std::function<void()> in_action);
  // The data's slot number; -1 without data.
  int index() const { return data() ? data()->index() : -1; }
  bool is_selected() const;

 protected:
  void awake() override { init(); }

 private:
  engine::ref<engine::button> btn_;
  engine::ref<engine::text> txt_;
  engine::ref<engine::image> img_arrow_;
};

class slot_list : public ListView::ListViewControllerUI_HV<slot_data, slot_item> {
 public:
  static constexpr const char* ITEM_TEMPLATE = "prefab/tactics/slot_item";

  bool Init() override;
  // One entry per slot number 0..slot_count-1; whether any was added.
  bool make_items();
  void onItemClick(slot_item* in_item);
  // The selected entry's slot number; -1 when none is selected.
  int select_index() const;

 protected:
  slot_item* MakeItem(ListView::ListViewItemTemplate& in_template) override;

 private:
  engine::ref<slot_item> select_item_;
};

class tactics_save : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_tactics.save.tactics_save";

  // At least three parameters (save type, scene, hero), else false.
  bool set_info(const obj_list& in_obj_list) override;
  bool reset() override { return true; }
  // Saves into or loads from the selected slot; nothing without a selection.
  void onAcceptClick();
  void onSlotAddClick() {}
  slot_list* list() const { return slot_.get(); }

 protected:
  void init() override;

 private:
  engine::ref<engine::text> txt_title_;
  engine::ref<slot_list> slot_;
  tactics_enum::save_type save_type_ = tactics_enum::save_type::SAVE;
  int scene_index_ = -1;
  int hero_index_ = -1;
};

}  // namespace ns_tactics::save
