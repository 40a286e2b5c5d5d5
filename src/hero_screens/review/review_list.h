#pragma once
// The hero review popup's list of other players' reviews, appended page by
// page. Each row shows "{name}({score})", the text, the time as the server
// wrote it and the like and unlike counts; the player's current choice sits
// at alpha 0.5. Names, texts and times are outside text. A like or unlike
// changes the counts on the client at once and tells the server.
// Row children: txt_name, txt_date, txt_desc, btn_like, btn_unlike.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "heroes/hero_review_data.h"
#include "ui/btn_common.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"

namespace ns_hero_ui::review {

using like_type = ns_unit::hero::hero_review_data::like_type;

class item_data : public ListView::ListViewItemData {
 public:
  explicit item_data(ns_unit::hero::hero_review_data in_data) : review_data_(std::move(in_data)) {}
  ns_unit::hero::hero_review_data& review_data() { return review_data_; }
  const ns_unit::hero::hero_review_data& review_data() const { return review_data_; }

 private:
  ns_unit::hero::hero_review_data review_data_;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr float CHOSEN_ALPHA = 0.5f;

  bool init() override;
  bool refresh() override;
  void set_name(const ns_unit::hero::hero_review_data& in_review);
  void set_desc(std::string_view in_str);
  void set_date(std::string_view in_str);
  void set_like_count(int32_t in_count);
  void set_unlike_count(int32_t in_count);
  void refresh_like_type(const ns_unit::hero::hero_review_data& in_review);
  // Takes the current choice back, then sets the new one (none when it was
  // the current one), redraws and sends it. False without data.
  bool toggle_like(like_type in_kind);
  void onLikeClick();
  void onUnlikeClick();

 private:
  void on_vote(like_type in_kind);

  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_date_;
  engine::ref<engine::text> txt_desc_;
  engine::ref<btn_common> btn_like_;
  engine::ref<btn_common> btn_unlike_;
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/hero_review/item";

  // Appends the reviews in order; false for none.
  bool make_items(const ns_unit::hero::hero_review_list& in_list);
  // Forgets every review and scrolls back to the start.
  void reset();
  // The time of the last loaded review; empty without reviews.
  std::string last_item_time() const;
};

int register_review_item_template();

}  // namespace ns_hero_ui::review
