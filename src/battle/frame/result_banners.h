/*
 * Splits the banner into a base that writes the text and two classes that differ only in the key
 * of their outcome word. set_txt_desc has to come before awake, which writes the text once and
 * does nothing without a text component.
 */
#pragma once
// The arena's win and lose banners: "PVP_RESULT" with the outcome word.
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"

namespace ns_scene_ingame {

class result_banner : public engine::component {
 public:
  void set_txt_desc(engine::text* in_text) { txt_desc_ = in_text; }

 protected:
  void awake() override;
  virtual std::string_view outcome_key() const = 0;

 private:
  engine::ref<engine::text> txt_desc_;
};

class win : public result_banner {
 public:
  static constexpr std::string_view TAG = "ns_scene_ingame.win";

 protected:
  std::string_view outcome_key() const override { return "WIN2"; }
};

class lose : public result_banner {
 public:
  static constexpr std::string_view TAG = "ns_scene_ingame.lose";

 protected:
  std::string_view outcome_key() const override { return "LOSE2"; }
};

}  // namespace ns_scene_ingame
