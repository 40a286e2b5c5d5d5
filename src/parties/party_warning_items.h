#pragma once
// The lines of the party warning popup, one per kind of problem: party,
// soldiers, cards, equipment. A line shows itself when its check answers its
// kind, with its text ("txt"), an automatic fix ("btn_auto") and a button
// ("btn_manual") that opens the screen where the player fixes it by hand.
#include <cstdint>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "parties/party_enum.h"

namespace ns_party {

class item_abstract : public engine::component {
 public:
  using warning_type = party_enum::warning_type;

  virtual void init();
  // The hand-made fix: click sound, the screen, then the warning popup hidden.
  virtual void onManualClick() = 0;
  // True when the fix ran through.
  virtual bool auto_set() = 0;
  // A guild region's party is never fixed here.
  virtual bool auto_set_guild() { return true; }
  // Shows the line with its text when the check answers its kind.
  virtual bool check_show(int32_t in_scene, int32_t in_stage);
  // Raises the hub's auto-set complete when the fix ran through.
  void onAutoClick();

  int32_t scene_index() const { return scene_index_; }
  int32_t stage_index() const { return stage_index_; }

 protected:
  void awake() override { init(); }
  // The line's text key when the check answers its kind, else empty.
  virtual std::string_view applies(int32_t in_scene, int32_t in_stage) const = 0;
  // Guild scene with a stage: the guild fix; else the scene's.
  bool run_fix(bool (*in_fix)(int32_t in_scene));
  static void hide_warning();

  int32_t scene_index_ = -1;
  int32_t stage_index_ = -1;

 private:
  engine::ref<engine::text> txt_;
};

class item_party final : public item_abstract {
 public:
  void onManualClick() override;
  bool auto_set() override;

 protected:
  std::string_view applies(int32_t in_scene, int32_t in_stage) const override;
};

class item_soldier final : public item_abstract {
 public:
  void onManualClick() override;
  bool auto_set() override;

 protected:
  std::string_view applies(int32_t in_scene, int32_t in_stage) const override;
};

class item_card final : public item_abstract {
 public:
  void onManualClick() override;
  bool auto_set() override;

 protected:
  std::string_view applies(int32_t in_scene, int32_t in_stage) const override;
};

class item_equipment final : public item_abstract {
 public:
  void onManualClick() override;
  bool auto_set() override;

 protected:
  std::string_view applies(int32_t in_scene, int32_t in_stage) const override;
};

}  // namespace ns_party
