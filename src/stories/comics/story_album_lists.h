#pragma once
// The story album's tabs: one part per story set holding its list of
// pictures. Each list builds its items once, when its object starts, from
// the pictures its template gave it (a missing picture drops that item);
// the varo list reads the player's records then, so its grey looks are
// those of that moment.
//
//   zv    one row: the sister game's comics and notes interleaved (35)
//   tirn  a grid: the sister game's comics 0 to 20
//   varo  one row: this game's comics, notes and story events (42)
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/ui_graphic.h"
#include "stories/comics/story_manage.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/part_abstract.h"
#include "world_map/map_mgr.h"

namespace ns_story {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  item_data(story_manage::sub_type in_sub_type, int32_t in_index, engine::sprite_ptr in_sprite)
      : sub_type_(in_sub_type), index_(in_index), sprite_(std::move(in_sprite)) {}
  story_manage::sub_type sub_type() const { return sub_type_; }
  int32_t index() const { return index_; }
  const engine::sprite_ptr& sprite() const { return sprite_; }

 private:
  story_manage::sub_type sub_type_;
  int32_t index_ = -1;
  engine::sprite_ptr sprite_;
};

// What the three items share: the picture "img_pic" and the name "txt", and
// a click ignored while a list is dragged or without a record.
class album_item : public ListView::ListViewItem<item_data> {
 public:
  bool init() override;
  // False without a record; else the picture, then the name.
  bool refresh() override;
  // False without the picture control or a picture.
  bool set_pic(const engine::sprite_ptr& in_sprite);
  bool set_text();
  void onClick();

  virtual std::string str_name() const = 0;
  engine::image* img_pic() const { return img_pic_.get(); }
  engine::text* txt() const { return txt_.get(); }

 protected:
  // Grey unless the player may open it; the sister games' are always open.
  virtual bool is_default_look() const { return true; }
  // What the click opens, after the click sound.
  virtual void open() = 0;
  virtual std::string_view tag() const = 0;

 private:
  engine::ref<engine::image> img_pic_;
  engine::ref<engine::text> txt_;
};

// The pictures a list's template gives it, by comic, note or event number.
struct album_sprites {
  std::vector<engine::sprite_ptr> story;
  std::vector<engine::sprite_ptr> note;
  std::vector<engine::sprite_ptr> event;
};

template <class Layout>
class album_list : public Layout {
 public:
  // The list view's initialisation, then the items.
  bool Init() override {
    if (!Layout::Init()) return false;
    make_items();
    return true;
  }
  virtual bool make_items() = 0;

  void set_sprites(album_sprites in_sprites) { sprites_ = std::move(in_sprites); }
  // None for a negative index or one past the list.
  engine::sprite_ptr get_sprite_story(int32_t in_index) const { return at(sprites_.story, in_index); }
  engine::sprite_ptr get_sprite_note(int32_t in_index) const { return at(sprites_.note, in_index); }
  engine::sprite_ptr get_sprite_event(int32_t in_index) const { return at(sprites_.event, in_index); }

 protected:
  // An item of the kind at the index with the picture; none without a picture.
  bool add(story_manage::sub_type in_sub_type, int32_t in_index, engine::sprite_ptr in_sprite) {
    if (!in_sprite) return false;
    return this->AddDataItem(std::make_shared<item_data>(in_sub_type, in_index, std::move(in_sprite)));
  }
  bool add_toon(int32_t in_index) { return add(story_manage::sub_type::TOON, in_index, get_sprite_story(in_index)); }
  bool add_note(int32_t in_index) { return add(story_manage::sub_type::NOTE, in_index, get_sprite_note(in_index)); }
  // By the event's number; none for a tutorial that is no story event.
  bool add_story_event(int32_t in_tutorial_index) {
    return add(story_manage::sub_type::EVENT, in_tutorial_index,
               get_sprite_event(map::map_mgr::get_story_event_index(in_tutorial_index)));
  }

 private:
  static engine::sprite_ptr at(const std::vector<engine::sprite_ptr>& in_list, int32_t in_index) {
    if (in_index < 0 || in_index >= static_cast<int32_t>(in_list.size())) return nullptr;
    return in_list[static_cast<size_t>(in_index)];
  }

  album_sprites sprites_;
};

// The part of a tab: it holds the list and has nothing to refresh.
class album_part : public part_abstract {
 public:
  void init() override {}
  bool refresh(const logic::enums::obj_list&) override { return true; }
};

namespace zv {
class item final : public album_item {
 public:
  static constexpr std::string_view TAG = "story.zv.item";
  std::string str_name() const override;

 protected:
  void open() override;
  std::string_view tag() const override { return TAG; }
};
class list final : public album_list<ListView::ListViewControllerUI_H<item_data, item>> {
 public:
  static constexpr std::string_view TAG = "story.zv.list";
  bool make_items() override;
};
class part_zv final : public album_part {};
}  // namespace zv

namespace tirn {
class item final : public album_item {
 public:
  static constexpr std::string_view TAG = "story.tirn.item";
  std::string str_name() const override;

 protected:
  void open() override;
  std::string_view tag() const override { return TAG; }
};
class list final : public album_list<ListView::ListViewControllerUI_VH<item_data, item>> {
 public:
  static constexpr std::string_view TAG = "story.tirn.list";
  bool make_items() override;
};
class part_tirn final : public album_part {};
}  // namespace tirn

namespace varo {
class item final : public album_item {
 public:
  static constexpr std::string_view TAG = "story.varo.item";
  std::string str_name() const override;
  // Seen, owned or played; false without a record.
  bool has_item() const;
  // "STORY" / "STORY_NOT_HAVE", closed by the back key.
  static bool show_popup_not_have();
  // The event's scene again; false for a tutorial without one.
  static bool show_event(int32_t in_tutorial_index);

 protected:
  bool is_default_look() const override { return has_item(); }
  void open() override;
  std::string_view tag() const override { return TAG; }
};
class list final : public album_list<ListView::ListViewControllerUI_H<item_data, item>> {
 public:
  static constexpr std::string_view TAG = "story.varo.list";
  // False until the list holds its records; refills otherwise.
  bool make_items() override;
};
class part_varo final : public album_part {};
}  // namespace varo

}  // namespace ns_story
