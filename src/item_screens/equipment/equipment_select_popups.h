#pragma once
// The multi-item popups: EQUIPMENT_SELECT_SELL (37), EQUIPMENT_SELECT_DISASSEMBLE
// (38) and EQUIPMENT_SELECT_ANALYZE (157). Each opens with every filter
// box ticked (grades A and SET left clear), lists the candidates in its grid
// and acts on the selection after a confirmation that carries the chosen
// inventory indexes; the action reads the items again then, so one gone or
// changed meanwhile is left to the blacksmith's rules.
// Children: "txt_title", "txt_help", "select", "inven", "overview", the
// action button "btn_action", "btn_select_all", "btn_select_none", and for
// sale and disassembly "result".
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "item_screens/equipment/equipment_select_group.h"
#include "item_screens/equipment/equipment_select_inven.h"
#include "item_screens/equipment/equipment_select_overview.h"
#include "item_screens/equipment/select_disassemble_panel.h"
#include "item_screens/equipment/select_sell_result.h"
#include "ui/popup.h"

namespace ns_equipment::select_popup {

using info_list = std::vector<std::shared_ptr<equipment_info>>;

class equipment_select_popup : public ns_popup::popup {
 public:
  // Ignores its list; false only without filter.
  bool set_info(const obj_list& in_obj_list) override;
  bool add_event() override;
  bool remove_event() override;
  void onActionClick();
  void onSelectAllClick();
  void onSelectNoneClick();
  // The confirmation's OK: item 0 the inventory indexes chosen.
  void onConfirm(const obj_list& in_obj_list);
  select::inven::equipment_select_inven* inven() const { return inven_.get(); }
  select::equipment_select_overview* overview() const { return overview_.get(); }

 protected:
  struct keys {
    const char* title;
    const char* fail;
    const char* confirm;
    // The help's first line, with the return ratio; none hides the help.
    const char* help;
  };
  void init() override;
  virtual keys texts() const = 0;
  virtual bool has_filter() const = 0;
  virtual void select_all_filters() = 0;
  virtual std::optional<info_list> target_list() const = 0;
  // How many records select-all ticks; 0 for all.
  virtual int32_t select_all_limit() const { return 0; }
  // Shows what the selection would give (nothing by default).
  virtual void show_expected() {}
  // A further refusal before the confirmation; true when it refused.
  virtual bool refuse(const info_list&) { return false; }
  // The work on the items read again; true when it had a result.
  virtual bool act(const info_list& in_items) = 0;
  void refill();
  std::optional<info_list> selected() const;

 private:
  void onSelectChanged();
  void onSelect(int32_t in_type, int32_t in_inventory_index);
  void onRefresh();

  engine::ref<engine::text> txt_title_;
  engine::ref<engine::text> txt_help_;
  engine::ref<select::inven::equipment_select_inven> inven_;
  engine::ref<select::equipment_select_overview> overview_;
};

// The filter boxes on the object: the slot types, and with grades the grade
// group too under an equipment_select_group (else the analysis group).
void fill_filters(engine::game_object& io_obj, bool in_with_grades);

template <class Filter>
class filtered_popup : public equipment_select_popup {
 protected:
  void init() override {
    engine::game_object* obj = owner()->find_child("select");
    select_ = obj ? obj->get_component<Filter>() : nullptr;
    equipment_select_popup::init();
  }
  bool has_filter() const override { return select_ != nullptr; }
  void select_all_filters() override {
    if (select_) select_->select_all();
  }
  std::optional<info_list> target_list() const override {
    return select_ ? select_->target_list() : std::nullopt;
  }

 private:
  engine::ref<Filter> select_;
};

}  // namespace ns_equipment::select_popup

namespace ns_equipment::select_sell {

class equipment_select_sell final : public select_popup::filtered_popup<select::equipment_select_group> {
 public:
  result* get_result() const { return result_.get(); }

 protected:
  void init() override;
  keys texts() const override { return {"SELECT_SELL", "SELECT_SELL_FAIL", "SELECT_SELL_CONFIRM", "SELL_RETURN_HELP"}; }
  void show_expected() override;
  bool act(const select_popup::info_list& in_items) override;

 private:
  engine::ref<result> result_;
};

void build_equipment_select_sell(engine::game_object& in_root);

}  // namespace ns_equipment::select_sell

namespace ns_equipment::select_disassemble {

class equipment_select_disassemble final : public select_popup::filtered_popup<select::equipment_select_group> {
 public:
  result* get_result() const { return result_.get(); }

 protected:
  void init() override;
  keys texts() const override {
    return {"SELECT_DISASSEMBLE", "SELECT_DISASSEMBLE_FAIL", "SELECT_DISASSEMBLE_CONFIRM", "DISASSEMBLE_RETURN_HELP1"};
  }
  void show_expected() override;
  bool act(const select_popup::info_list& in_items) override;

 private:
  engine::ref<result> result_;
};

void build_equipment_select_disassemble(engine::game_object& in_root);

}  // namespace ns_equipment::select_disassemble

namespace ns_equipment::select_analyze {

class equipment_select_analyze final : public select_popup::filtered_popup<select::equipment_select_group_analyze> {
 protected:
  keys texts() const override { return {"SELECT_ANALYZE", "SELECT_ANALYZE_FAIL", "SELECT_ANALYZEL_CONFIRM", nullptr}; }
  int32_t select_all_limit() const override;
  bool refuse(const select_popup::info_list& in_items) override;
  bool act(const select_popup::info_list& in_items) override;
};

void build_equipment_select_analyze(engine::game_object& in_root);

}  // namespace ns_equipment::select_analyze
