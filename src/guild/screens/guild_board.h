/*
 * Splits the board into a wrapper for one message, a row that shows it, a list of such rows and
 * the popup that owns the traffic. Messages go down from the popup to the list, and the list's
 * scroll event comes back up, which makes the popup ask for the next page. Row and list send no
 * requests themselves.
 */
#pragma once
// The team board popup (GUILD_BOARD): the messages of the player's team,
// newest first, page by page as the list scrolls, and a line to write one.
// Opening it marks every message read, which clears the map's board mark.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/ui_graphic.h"
#include "guild/core/guild_board_data.h"
#include "engine/ui_input_field.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/popup.h"

namespace ns_guild::board {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  // Takes the message by value and moves it in, so a row's data does not depend on the page vector
  // it came from.
  explicit item_data(guild_board_data in_data) : board_data_(std::move(in_data)) {}
  const guild_board_data& board_data() const { return board_data_; }

 private:
  guild_board_data board_data_;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_guild.board.item";
  bool init() override;
  bool refresh() override;
  engine::text* txt_name() const { return txt_name_.get(); }
  engine::text* txt_desc() const { return txt_desc_.get(); }
  engine::text* txt_date() const { return txt_date_.get(); }

 protected:
  void awake() override { init(); }

 private:
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_date_;
  engine::ref<engine::text> txt_desc_;
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr std::string_view TAG = "ns_guild.board.list";
  // The key under which register_item_template() registers the row; it must be registered before
  // the list can build rows.
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/guild_board/board_item";
  bool make_items(const std::vector<guild_board_data>& in_list);
  void reset();
  // The time text of the last row; empty without rows.
  std::string last_item_time() const;
};

class guild_board : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_guild.board.guild_board";
  // Every message is older than this.
  static constexpr std::string_view NEWEST = "9999-12-31";

  bool set_info(const obj_list& in_obj_list) override;
  bool refresh();
  void onSendClick();
  void onListFirstItemChanged(int in_first, int in_last);
  // Replaces the stock of sprites, ordered by team number. Call it before set_symbol(), which
  // takes them out again.
  void set_symbol_sprites(std::vector<engine::sprite_ptr> in_sprites) { symbol_sprite_items_ = std::move(in_sprites); }
  bool set_symbol(int32_t in_team);
  engine::input_field* input() const { return input_msg_.get(); }
  void onInputEditEnd();
  list* view() const { return list_.get(); }
  // Positions 0 to 2 from the player's team on; null outside that range.
  engine::image* img_symbol(int in_at) const;

 protected:
  void init() override;
  bool add_event() override;
  void update() override;

 private:
  void onBoardSetComplete();
  void onBoardRefresh(const std::vector<guild_board_data>& in_list);
  void send_basic_query();
  void list_reset();
  void select_input();
  engine::sprite_ptr pop_symbol_sprite(int32_t in_team);
  std::string str_review() const;

  engine::ref<engine::input_field> input_msg_;
  engine::ref<list> list_;
  engine::ref<engine::image> img_symbol1_;
  engine::ref<engine::image> img_symbol2_;
  engine::ref<engine::image> img_symbol3_;
  // Shrinks as set_symbol() hands sprites to the images, and is empty after a full set of three.
  std::vector<engine::sprite_ptr> symbol_sprite_items_;
};

int register_item_template();

}  // namespace ns_guild::board
