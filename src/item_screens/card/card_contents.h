#pragma once
// The card view: one component on an object whose children "front" and
// "back" carry the two faces (one shown at a time), with an optional click
// button "btn_click" and an optional turn-over toggle on the same object.
// contents_normal shows a catalogue card, contents_have an owned card of a
// side's store with its level, lock and deck marks and its rolled ability.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "frame/multicast_event.h"
#include "frame/shared_enums.h"
#include "items/card_enum.h"
#include "ui/part_base.h"

namespace ns_card {
class card_info;
}

namespace ns_card_ui::overview {

class card_front;
class card_back;

// Turns its view over when tapped (the template wires the tap to onToggleClick).
class contents_toggle : public engine::component {
 public:
  using delegate_toggle = void();
  multicast_event<delegate_toggle> event_toggle;

  void onToggleClick() { dispatch_toggle(); }
  bool dispatch_toggle() const { return event_toggle.dispatch(); }

 protected:
  void on_destroy() override { event_toggle.clear(); }
};

class contents_abstract : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.overview.contents_abstract";
  using team_type = ns_team::team_enum::team_type;
  using delegate_click = void();
  enum type : int32_t { BACK = 0, FRONT = 1 };

  multicast_event<delegate_click> event_click;

  virtual void dispose() { event_click.clear(); }
  virtual bool refresh_current_part(bool in_is_show_desc);
  virtual bool set_info(int32_t in_inventory_index, team_type in_team, bool in_is_show_desc);
  virtual bool set_info(const ns_card::card_info* in_card_info, team_type in_team, bool in_is_show_desc);
  virtual bool set_info_guild(const ns_card::card_info* in_card_info, bool in_is_show_desc);
  virtual bool set_info_guild(int32_t in_inventory_index, bool in_is_show_desc);
  virtual bool refresh_front(bool in_is_show_desc) = 0;
  virtual int32_t inventory_index() const { return -1; }

  // The catalogue form: true without drawing when this call set the view up.
  bool set_info(ns_card::card_enum::index in_card_index, bool in_is_show_desc);
  bool set_front() { return set_type(FRONT); }
  bool set_back() { return set_type(BACK); }
  // The back with the background of the type (the monster one for MONSTER).
  bool set_back(ns_card::card_enum::type in_type);
  bool set_alpha_back_bg(float in_alpha);
  bool set_type(type in_type);
  bool reset();
  bool init();

  card_front* front() const;
  card_back* back() const;
  std::optional<type> shown_face() const;
  int32_t card_index() const { return card_index_; }
  bool is_show_desc() const { return is_show_desc_; }

  void onClick() { dispatch_click(); }
  bool dispatch_click() const { return event_click.dispatch(); }
  void onToggleClick();

 protected:
  void awake() override;
  void on_destroy() override { dispose(); }
  // Stores the card and draws it (or, on the first use, only sets up).
  bool show_card(ns_card::card_enum::index in_card_index, bool in_is_show_desc);

 private:
  std::unique_ptr<part_base<type>> part_base_;
  ns_card::card_enum::index card_index_ = ns_card::card_enum::NONE;
  bool did_init_ = false;
  bool is_show_desc_ = true;
  subscription toggle_subscription_;
  subscription click_subscription_;
};

class contents_normal final : public contents_abstract {
 public:
  bool refresh_front(bool in_is_show_desc) override;
};

class contents_have final : public contents_abstract {
 public:
  using contents_abstract::set_info;
  bool set_info(int32_t in_inventory_index, team_type in_team, bool in_is_show_desc) override;
  bool set_info(const ns_card::card_info* in_card_info, team_type in_team, bool in_is_show_desc) override;
  bool set_info_guild(const ns_card::card_info* in_card_info, bool in_is_show_desc) override;
  bool set_info_guild(int32_t in_inventory_index, bool in_is_show_desc) override;
  bool refresh_front(bool in_is_show_desc) override;
  int32_t inventory_index() const override { return inventory_index_; }
  bool is_equipped() const { return is_equipped_; }
  team_type team() const { return team_; }

 private:
  int32_t inventory_index_ = -1;
  team_type team_ = ns_team::team_enum::NONE;
  bool is_equipped_ = false;
};

// The card view on in_owner's child "contents" (null without it), its taps calling in_on_click.
subscription hook_card_view(const engine::component& in_owner, engine::ref<contents_abstract>& out_view,
                            std::function<void()> in_on_click);

}  // namespace ns_card_ui::overview
