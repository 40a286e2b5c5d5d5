#pragma once
// The disassembly popups. CARD_DISASSEMBLE: one held card with the returns
// it would give, a warning naming the deck that holds it, and after the
// disassembly what was received. CARD_SELECT_DISASSEMBLE: the free cards of
// the ticked types, the sum of the ticked cards' returns, and one
// disassembly of them all. The blacksmith does the work.
// Single: "contents", txt_name, txt_ingredient_title, "ingredient",
// btn_confirm, btn_disassemble, txt_help. Multi: txt_title, txt_help,
// "select", "result", "inven", "overview".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "item_screens/card/card_contents.h"
#include "item_screens/card/card_select.h"
#include "item_screens/equipment/select_disassemble_result.h"
#include "ui/btn_common.h"
#include "ui/popup.h"

namespace ns_blacksmith {
class disassemble_expect_data;
class disassemble_result_data;
}  // namespace ns_blacksmith

namespace ns_card_ui::disassemble {

class card_ingredient_group : public engine::component {
 public:
  static constexpr std::string_view SLOT_TEMPLATE = "prefab/ui/card/disassemble_slot";

  // The expected returns of the card, as ranges.
  bool set_info(const ns_card::card_info* in_card);
  // The received returns.
  bool set_info_using_data(const ns_blacksmith::disassemble_result_data* in_result);
  const std::vector<engine::ref<engine::game_object>>& items() const { return items_; }

 protected:
  void awake() override { init(); }

 private:
  void init();
  void clear();

  std::vector<engine::ref<engine::game_object>> items_;
  bool did_init_ = false;
};

class card_disassemble : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.disassemble.card_disassemble";

  // [inventory index]
  bool set_info(const obj_list& in_obj_list) override;
  void onDisassembleClick();
  void onConfirmClick();
  void onDisassemble(const obj_list& in_obj_list);
  card_ingredient_group* ingredient() const { return ingredient_.get(); }
  btn_common* btn_confirm() const { return btn_confirm_.get(); }
  btn_common* btn_disassemble() const { return btn_disassemble_.get(); }
  engine::text* txt_ingredient_title() const { return txt_ingredient_title_.get(); }
  engine::text* txt_help() const { return txt_help_.get(); }

 protected:
  void init() override;

 private:
  engine::ref<overview::contents_abstract> card_;
  engine::ref<engine::text> txt_name_, txt_ingredient_title_, txt_help_;
  engine::ref<card_ingredient_group> ingredient_;
  engine::ref<btn_common> btn_confirm_, btn_disassemble_;
  int32_t inventory_index_ = -1;
};

}  // namespace ns_card_ui::disassemble

namespace ns_card_ui::select_disassemble {

class card_select_disassemble : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.select_disassemble.card_select_disassemble";

  bool add_event() override;
  bool set_info(const obj_list& in_obj_list) override;
  void onSelectChanged();
  void onSelect(int32_t in_inventory_index);
  void onInvenRefresh();
  void onSelectAllClick();
  void onSelectNoneClick();
  void onDisassembleClick();
  void onDisassemble(const obj_list& in_obj_list);
  select::card_select_group* filter() const { return select_.get(); }
  select::inven::card_select_inven* inven() const { return inven_.get(); }
  select::card_select_overview* touched() const { return overview_.get(); }
  ns_equipment::select_disassemble::result* result() const { return result_.get(); }

 protected:
  void init() override;

 private:
  void refill();

  engine::ref<engine::text> txt_title_, txt_help_;
  engine::ref<select::card_select_group> select_;
  engine::ref<ns_equipment::select_disassemble::result> result_;
  engine::ref<select::inven::card_select_inven> inven_;
  engine::ref<select::card_select_overview> overview_;
};

}  // namespace ns_card_ui::select_disassemble
