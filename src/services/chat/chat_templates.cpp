/*
 * Builds the chat popup and its line template in code and registers both with the engine.
 * `build_chat` lays out the panel and attaches the `list` and `chat` components, while
 * `build_line` makes one row with its `item`. The two are tied by `list::ITEM_TEMPLATE`: the list
 * looks for its rows under the same name that the registration uses.
 */
#include "services/chat/chat_templates.h"

#include <string>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "engine/ui_rect_transform.h"
#include "services/chat/chat.h"
#include "services/chat/chat_list.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/tab_abstract.h"
#include "ui/ui_place.h"

namespace ns_chat {
namespace {

using index = ns_popup::popup_enum::index;
using engine::vec2;
namespace at = ns_ui::at;

// The panel: a tab bar, the lines, the input line with its send button.
constexpr vec2 CONTENTS_SIZE{720.0f, 340.0f};
constexpr vec2 TAB_BAR_SIZE{720.0f, 48.0f};
constexpr vec2 TAB_SIZE{200.0f, 44.0f};
// With the 48 high tab bar this fills 336 of the contents' 340, so 4 units stay free between the
// two.
constexpr vec2 LIST_SIZE{720.0f, 288.0f};
constexpr vec2 INPUT_SIZE{560.0f, 48.0f};
constexpr vec2 SEND_SIZE{140.0f, 48.0f};
constexpr vec2 LINE_SIZE{700.0f, 36.0f};
constexpr vec2 BLOCK_SIZE{90.0f, 32.0f};
constexpr float GAP = 8.0f;

engine::game_object* child(engine::game_object& in_parent, const char* in_name) {
  engine::game_object* obj = engine::create_object(in_name, &in_parent);
  // A plain object gets its rect transform here, before the caller pins it in its parent.
  obj->add_component<engine::rect_transform>();
  return obj;
}

void build_tab(engine::game_object& in_tabs, const char* in_name, int in_at) {
  engine::game_object* tab = ns_popup::build_button(in_tabs, in_name);
  // Tabs stand in a row one width plus one gap apart: tab 0 starts at x = 8, tab 1 at 8 + 208 =
  // 216. The -2 centers the 44 high tab in the 48 high bar.
  ns_ui::pin_in_parent(*tab, at::TOP_LEFT, {GAP + static_cast<float>(in_at) * (TAB_SIZE.x + GAP), -2.0f}, TAB_SIZE);
  tab->add_component<tab_abstract>();
}

void build_chat(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  const vec2 close_size{90.0f, 40.0f};
  ns_ui::pin_in_parent(*ns_popup::build_button(in_root, "btn_close"), at::MIDDLE,
                       {(ns_popup::PANEL_SIZE.x - close_size.x) / 2.0f - GAP,
                        (ns_popup::PANEL_SIZE.y - close_size.y) / 2.0f - GAP},
                       close_size);
  engine::game_object* contents = child(in_root, "contents");
  ns_ui::pin_in_parent(*contents, at::MIDDLE, {0.0f, 10.0f}, CONTENTS_SIZE);
  engine::game_object* tabs = child(*contents, "tab");
  ns_ui::pin_in_parent(*tabs, at::TOP, {0.0f, 0.0f}, TAB_BAR_SIZE);
  build_tab(*tabs, "item_normal", 0);
  build_tab(*tabs, "item_guild", 1);
  engine::game_object* lines = child(*contents, "list");
  ns_ui::pin_in_parent(*lines, at::BOTTOM, {0.0f, 0.0f}, LIST_SIZE);
  auto* rows = lines->add_component<list>();
  rows->templates = {std::string(list::ITEM_TEMPLATE)};
  // Puts the lower edge of the input row one gap above the panel's lower edge, measured from the
  // panel's middle.
  const float input_y = -(ns_popup::PANEL_SIZE.y - INPUT_SIZE.y) / 2.0f + GAP;
  // Input, gap and send button form one row of 560 + 8 + 140 = 708, centered on the panel. The
  // input's middle is therefore at -74 and the button's at 284. Changing either width moves both.
  ns_ui::pin_in_parent(*ns_popup::build_input(in_root, "input_msg")->owner(), at::MIDDLE,
                       {-(SEND_SIZE.x + GAP) / 2.0f, input_y}, INPUT_SIZE);
  ns_ui::pin_in_parent(*ns_popup::build_button(in_root, "btn_send"), at::MIDDLE,
                       {(INPUT_SIZE.x + GAP) / 2.0f, input_y}, SEND_SIZE);
  // Added last, when the named children above already exist.
  in_root.add_component<chat>();
}

void build_line(engine::game_object& in_root) {
  // The root of a line may already have a rect transform, so it is reused if present.
  in_root.get_or_add_component<engine::rect_transform>()->set_size_delta(LINE_SIZE);
  // The text gets what the right column and three gaps leave: 700 - 90 - 24 = 586.
  ns_ui::pin_in_parent(*ns_popup::build_text(in_root, "txt_msg"), {0.0f, 0.5f}, {GAP, 0.0f},
                       {LINE_SIZE.x - BLOCK_SIZE.x - 3 * GAP, LINE_SIZE.y});
  // Date and block button are pinned to the same rectangle at the right edge, so they overlap
  // whenever both are visible.
  ns_ui::pin_in_parent(*ns_popup::build_text(in_root, "txt_date"), {1.0f, 0.5f}, {-GAP, 0.0f}, BLOCK_SIZE);
  ns_ui::pin_in_parent(*ns_popup::build_label_button(in_root, "btn_block"), {1.0f, 0.5f}, {-GAP, 0.0f}, BLOCK_SIZE);
  in_root.add_component<item>();
}

// Connects the CHAT popup index with its builder; a further popup of this module would be another
// row.
constexpr ns_popup::popup_builder_row BUILDERS[] = {{index::CHAT, build_chat}};

}  // namespace

int register_chat_popup_templates() {
  return engine::register_template(list::ITEM_TEMPLATE, build_line) + ns_popup::register_popup_builders(BUILDERS);
}

}  // namespace ns_chat
