#pragma once
// Two label-only widgets: btn_arrow, the page number on a previous or next
// arrow (a mesh text), and btn_free, the "free uses left" label.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"

class btn_arrow : public engine::component {
 public:
  void set_txt(engine::text_mesh* in_txt) { txt_ = in_txt; }
  // Empty without a label; setting does nothing without one.
  std::string text() const;
  void set_text(std::string_view in_str);

 private:
  engine::ref<engine::text_mesh> txt_;
};

class btn_free : public engine::component {
 public:
  void set_txt(engine::text* in_txt) { txt_ = in_txt; }
  // The localised "FREE_USE" with "{0}" the count (negative as 0, with
  // separators); false without a label.
  bool set_info(int32_t in_count);

 private:
  engine::ref<engine::text> txt_;
};
