#pragma once
// ALBUM (156), no parameters: every hero, equipment, card, soldier and
// monster of the game data on five tabs, two facing pages at a time with
// wrapping arrows; heroes and soldiers the player lacks show gray, and an
// entry opens its thing's overview.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/multicast_event.h"
#include "item_screens/card/card_contents.h"
#include "services/album_rows.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"
#include "ui/popup.h"

namespace ns_unit::hero {
class hero_info;
}

namespace ns_album {

// One entry: the thing's picture and name (a card: its card view with the
// description); a click opens its overview.
class item final : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_album.item";
  bool set_up(album_kind in_kind, int32_t in_index);
  // Gray for a hero or soldier the player does not own.
  void refresh_owned();
  void onClick();
  int32_t index() const { return index_; }
  bool is_gray() const { return is_gray_; }

 private:
  album_kind kind_ = album_kind::HERO;
  int32_t index_ = -1;
  bool is_gray_ = false;
  // The overview of a hero the player lacks reads this record.
  std::shared_ptr<ns_unit::hero::hero_info> hero_;
  engine::ref<ns_card_ui::overview::contents_abstract> card_view_;
  subscription card_click_;
};

// A tab: the kind's rows on the two page lists "page_left" and "page_right".
class part_album : public part_abstract {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/album/album_item";
  static constexpr std::string_view CARD_TEMPLATE = "prefab/ui/album/album_item_card";
  void init() override;
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool reset() override;
  void onArrowLeftClick();
  void onArrowRightClick();
  const album_pages& pages() const { return pages_; }
  std::vector<item*> page_items(bool in_is_left) const;
  std::string txt_arrow(bool in_is_left) const;
  std::string txt_page(bool in_is_left) const;
  bool is_arrow_shown() const;

 protected:
  part_album(album_kind in_kind, int in_half) : kind_(in_kind), pages_(in_half) {}
  void refresh_owned();

 private:
  void set_page();
  void clear_pages();

  album_kind kind_;
  album_pages pages_;
  std::vector<int32_t> items_;
  engine::ref<engine::game_object> page_left_;
  engine::ref<engine::game_object> page_right_;
  engine::ref<engine::button> btn_arrow_left_;
  engine::ref<engine::button> btn_arrow_right_;
  engine::ref<engine::text> txt_page_left_;
  engine::ref<engine::text> txt_page_right_;
};

namespace hero {
class part_hero final : public part_album {
 public:
  part_hero() : part_album(album_kind::HERO, 9) {}
  bool add_event() override;

 private:
  void on_hero_refresh(int32_t) { refresh_owned(); }
};
}  // namespace hero
namespace equipment {
class part_equipment final : public part_album {
 public:
  part_equipment() : part_album(album_kind::EQUIPMENT, 9) {}
};
}  // namespace equipment
namespace card {
class part_card final : public part_album {
 public:
  part_card() : part_album(album_kind::CARD, 4) {}
};
}  // namespace card
namespace soldier {
class part_soldier final : public part_album {
 public:
  part_soldier() : part_album(album_kind::SOLDIER, 9) {}
  bool add_event() override;
};
}  // namespace soldier
namespace monster {
class part_monster final : public part_album {
 public:
  part_monster() : part_album(album_kind::MONSTER, 9) {}
};
}  // namespace monster

class album final : public ns_popup::popup {
 public:
  enum type : int32_t { HERO = 0, EQUIPMENT = 1, CARD = 2, SOLDIER = 3, MONSTER = 4 };
  bool set_info(const obj_list& in_obj_list) override;
  void dispose() override;
  void set_part(type in_type);
  void onClickTab(type in_type);
  const part_base<type>& parts() const { return part_base_; }

 protected:
  void init() override;

 private:
  part_base<type> part_base_;
};

// Registers ALBUM and its entry template; the number registered now.
int register_album_templates();

}  // namespace ns_album
