/*
 * Builds the equipment manage popup's object tree in code and registers it together with the other
 * equipment popups' builders and the row, slot and plus-sign templates. The root builder lays out
 * the frame and the tab bar, then fills one area per tab through a helper each. A helper gives its
 * objects fixed names, which the screen components look up, and adds the component that drives an
 * area after the children it needs. Objects whose component must be given a template name or a
 * counter first stay inactive until that is done. Nothing here keeps state: the trees belong to
 * whoever asks for the popup.
 */
#include "item_screens/equipment/equipment_manage_templates.h"

#include <string>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_rect_transform.h"
#include "goods/goods_slot.h"
#include "engine/ui_graphic.h"
#include "hero_screens/equipment_widgets.h"
#include "hero_screens/screen_nodes.h"
#include "item_screens/card/card_manage.h"
#include "item_screens/item_pick_links.h"
#include "item_screens/card/card_tree.h"
#include "item_screens/equipment/action_popup_parts.h"
#include "item_screens/equipment/analyze_result.h"
#include "item_screens/equipment/equipment_action_templates.h"
#include "item_screens/equipment/count_limit_equipment.h"
#include "item_screens/equipment/equipment_detail.h"
#include "item_screens/equipment/equipment_inventory.h"
#include "item_screens/equipment/equipment_kind_tabs.h"
#include "item_screens/equipment/equipment_equip.h"
#include "item_screens/equipment/overview_compare.h"
#include "item_screens/equipment/overview_popups.h"
#include "item_screens/equipment/equipment_equip_confirms.h"
#include "item_screens/equipment/equipment_make_confirm.h"
#include "item_screens/equipment/equipment_make_help.h"
#include "item_screens/equipment/equipment_make_part.h"
#include "item_screens/equipment/equipment_manage.h"
#include "item_screens/equipment/ingredient_widgets.h"
#include "item_screens/equipment/manage_part.h"
#include "item_screens/equipment/recipe_detail.h"
#include "item_screens/equipment/reinforcement_popup.h"
#include "item_screens/equipment/set_effect_overview.h"
#include "item_screens/equipment/sort_equipment.h"
#include "item_screens/equipment/recipe_inventory.h"
#include "item_screens/equipment/reinforcement_lv_text.h"
#include "ui/count_limit.h"
#include "ui/grid_place.h"
#include "ui/pic_items.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/tab_abstract.h"
#include "abilities/setting_scene.h"
#include "ui/ui_place.h"

namespace ns_equipment::manage {
namespace {

using namespace ns_ui::at;
using ns_card_ui::tree::pinned;
using ns_hero_ui::button_of;
using ns_hero_ui::node;
using ns_hero_ui::text_of;

// Nearly all other sizes follow from this one. A tab's area is 1160 - 2 * 20 = 1120 wide and 660 -
// 90 = 570 high, which gives the left column 616 and the right one 481.6.
constexpr engine::vec2 CONTENTS_SIZE{1160.0f, 660.0f};
constexpr engine::vec2 TAB_SIZE{150.0f, 36.0f};
// The distance between the left edges of two tabs, not a tab's width: build_tabs takes 8 off for
// the gap, so 158 gives tabs 150 wide.
constexpr float TAB_STEP = 158.0f;
constexpr float EDGE = 20.0f;
constexpr engine::vec2 BUTTON_SIZE{120.0f, 36.0f};
// Six steps of 80 take 480 of the left column's 616, and the counter, 130 wide, stands at the
// right end of the same row. Above 81 the tab bar would run under the counter.
constexpr float MANAGE_KIND_STEP = 80.0f;
constexpr engine::vec2 COUNTER_SIZE{130.0f, 36.0f};
constexpr engine::vec2 PLUS_SIZE{30.0f, 30.0f};
constexpr engine::vec2 SLOT_SIZE{60.0f, 48.0f};
// Both names come from the header, so the registration below and the widgets that copy the
// templates use the same strings.
constexpr std::string_view SLOT_TEMPLATE = INGREDIENT_SLOT_TEMPLATE;
constexpr std::string_view PLUS_TEMPLATE = INGREDIENT_PLUS_TEMPLATE;

// The parts are made before the slot component is added, so they exist whenever the slot looks for
// them.
void build_slot(engine::game_object& in_root) {
  manage::detail::ingredient::build_slot_parts(in_root, SLOT_SIZE);
  in_root.add_component<ns_goods::slot>();
}

void build_plus(engine::game_object& in_root) {
  // As high as SLOT_SIZE, so that a sign stands level with the slots on either side. Change the
  // two heights together.
  in_root.add_component<engine::rect_transform>()->set_size_delta({24.0f, 48.0f});
  in_root.add_component<engine::text>()->set_text("+");
}

// A row of tabs from the left of the bar.
void build_tabs(engine::game_object& io_bar, std::initializer_list<const char*> in_names, float in_step) {
  // Left edge of the next tab, measured from the bar's left middle. With a step of 80 the six kind
  // tabs land at 0, 80, 160, 240, 320 and 400, each 72 wide, so a bar of count times step holds
  // them all.
  float x = 0.0f;
  for (const char* name : in_names) {
    engine::game_object* tab = ns_popup::build_button(io_bar, name);
    ns_ui::pin_in_parent(*tab, {0.0f, 0.5f}, {x, 0.0f}, {in_step - 8.0f, TAB_SIZE.y});
    tab->add_component<tab_abstract>();
    x += in_step;
  }
}

// Held items over slots, with the plus button that offers more at its right.
void build_counter(engine::game_object& io_obj) {
  io_obj.set_active(false);  // the counter is handed over before it wakes
  auto* counter = io_obj.add_component<count_limit>();
  engine::game_object* count = ns_popup::build_text(io_obj, "txt_count");
  // The text gets what the plus button leaves: 130 - 30 - 4 = 96, so a 4 wide gap stays between
  // them.
  ns_ui::pin_in_parent(*count, LEFT, {0.0f, 0.0f}, {COUNTER_SIZE.x - PLUS_SIZE.x - 4.0f, COUNTER_SIZE.y});
  ns_ui::make_decoration(*count);
  counter->set_txt(count->get_component<engine::text>());
  engine::game_object* plus = ns_popup::build_button(io_obj, "btn_plus");
  ns_ui::pin_in_parent(*plus, RIGHT, {0.0f, 0.0f}, PLUS_SIZE);
  counter->set_btn_plus(plus->get_component<engine::button>());
  // The text and the button are already set on the counter when it is handed over, and the object
  // is switched on only after that.
  io_obj.add_component<ns_equipment::count_limit_equipment>()->set_count_limit(counter);
  io_obj.set_active(true);
}

// Fills the left column of the manage tab. With a size of 616 by 570 the top 50 hold the kind tabs
// and the counter, the bottom 50 the multi-item buttons and the ingredient strip, and the 470
// between them the item lists. The inventory component is added halfway: after the tabs, kind
// parts and counter, but before the buttons, whose handlers need it.
void build_inventory(engine::game_object& io_manage, engine::vec2 in_size) {
  engine::game_object* panel = pinned(io_manage, "inventory", TOP_LEFT, {0.0f, 0.0f}, in_size);
  // The kind tabs and, right of them, the counter share the top row.
  build_tabs(*pinned(*panel, "tab", TOP_LEFT, {0.0f, 0.0f}, {6.0f * MANAGE_KIND_STEP, TAB_SIZE.y}),
             {"item_sword", "item_bow", "item_cane", "item_shield", "item_ring", "item_necklace"}, MANAGE_KIND_STEP);
  // Each kind gets its own part with its own list and sort chooser, all in the same rectangle. The
  // part's name comes from the row, so the names stay in one table.
  for (const kind_row& row : kind_rows()) {
    // The 100 is the 50 at the bottom, which the offset of the next line skips, plus 50 for the
    // tab row at the top.
    const engine::vec2 size{in_size.x, in_size.y - 100.0f};
    engine::game_object* part = pinned(*panel, row.part, BOTTOM_LEFT, {0.0f, 50.0f}, size);
    part->set_active(false);  // its list and chooser in place before it wakes
    // The list is 40 lower than its part, which leaves room above it for the sort chooser, 36
    // high, and a gap of 4.
    auto* cells = pinned(*part, "list", BOTTOM_LEFT, {0.0f, 0.0f}, {size.x, size.y - 40.0f})
                      ->add_component<manage::inventory::list>();
    cells->templates = {std::string(manage::inventory::list::ITEM_TEMPLATE)};
    ns_equipment::build_sort_equipment(*pinned(*part, "sort", TOP_RIGHT, {0.0f, 0.0f}, {160.0f, 36.0f}));
    part->add_component<manage::inventory::part_equipment>();
    part->set_active(true);
  }
  build_counter(*pinned(*panel, "count_limit", TOP_RIGHT, {0.0f, 0.0f}, COUNTER_SIZE));
  auto* inventory = panel->add_component<manage::inventory::inventory>();
  // The ingredient counts at the bottom right, the multi-item buttons left of them.
  constexpr int SLOTS = manage::detail::ingredient::ingredient::SLOT_COUNT;
  // Anchored right while the buttons start from the left. Three buttons end at 3 * 124 - 4 = 368
  // and four slots take 240, together 608 of 616, so a further button or slot does not fit without
  // new sizes.
  engine::game_object* strip = pinned(*panel, "ingredient", BOTTOM_RIGHT, {0.0f, 0.0f},
                                      {static_cast<float>(SLOTS) * SLOT_SIZE.x, SLOT_SIZE.y});
  strip->set_active(false);  // given its template before it wakes
  strip->add_component<manage::detail::ingredient::ingredient>()->slot_template = std::string(SLOT_TEMPLATE);
  strip->add_component<ns_ui::grid_place>()->set_grid(SLOTS, SLOT_SIZE, 0.0f);
  strip->set_active(true);
  // Object name, caption key and member function of one multi-item button, so that a single loop
  // can build and wire them.
  struct multi {
    const char* name;
    const char* key;
    void (manage::inventory::inventory::*handler)();
  };
  constexpr multi MULTI[] = {
      {"btn_select_sell", "SELECT_SELL", &manage::inventory::inventory::onSelectSellClick},
      {"btn_select_disassemble", "SELECT_DISASSEMBLE", &manage::inventory::inventory::onSelectDisassembleClick},
      {"btn_select_analyze", "SELECT_ANALYZE", &manage::inventory::inventory::onSelectAnalyzeClick},
  };
  float x = 0.0f;
  for (const multi& m : MULTI) {
    engine::game_object* btn = ns_popup::build_captioned_button(*panel, m.name, m.key);
    ns_ui::pin_in_parent(*btn, BOTTOM_LEFT, {x, 0.0f}, BUTTON_SIZE);
    // The button keeps the handler, so it holds a ref and tests it on each click. Once the
    // inventory is gone a click does nothing.
    const engine::ref<manage::inventory::inventory> self(inventory);
    // Copied out of the row because MULTI is local to this function: a reference to the row would
    // dangle by the time a click arrives.
    auto handler = m.handler;
    btn->get_component<engine::button>()->add_on_click([self, handler] {
      if (self) (self.get()->*handler)();
    });
    x += BUTTON_SIZE.x + 4.0f;
  }
}

// Fills the right column of the manage tab. Everything drawn sits under the contents child, so the
// drawing can be hidden while the panel, which carries the detail component, stays active and can
// show it again.
void build_detail(engine::game_object& io_manage, engine::vec2 in_size) {
  engine::game_object* panel = pinned(io_manage, "detail", TOP_RIGHT, {0.0f, 0.0f}, in_size);
  engine::game_object* c = pinned(*panel, "contents", MIDDLE, {0.0f, 0.0f}, in_size);
  engine::game_object* pic = pinned(*c, "pic", TOP_LEFT, {0.0f, 0.0f}, {100.0f, 100.0f});
  ns_pic::build_pic_equipment(*pic);
  ns_equipment::build_reinforcement_lv(*pinned(*c, "reinforcement_lv", TOP_LEFT, {0.0f, -104.0f}, {100.0f, 24.0f}));
  // The texts start at 110, the picture's width of 100 plus a gap of 10.
  ns_ui::pin_in_parent(*text_of(*c, "txt_name")->owner(), TOP_LEFT, {110.0f, 0.0f}, {in_size.x - 110.0f, 30.0f});
  ns_ui::pin_in_parent(*text_of(*c, "txt_help")->owner(), TOP_LEFT, {110.0f, -34.0f}, {in_size.x - 110.0f, 24.0f});
  engine::game_object* improper = button_of(*c, "obj_improper_type");
  // Shares its place with txt_help on purpose: an analysed item that does not suit the hero shows
  // this mark instead of the help line. If both were shown they would overlap.
  ns_ui::pin_in_parent(*improper, TOP_LEFT, {110.0f, -34.0f}, {24.0f, 24.0f});
  improper->add_component<ns_hero_ui::manage::equipment_ui::detail::obj_improper_type>();
  // Runs from 134 to 334 below the top; the ability text follows at 340 and ends at 400. In a
  // column 570 high that leaves the lowest 170 for the buttons.
  auto* stats = pinned(*c, "stat", TOP_LEFT, {0.0f, -134.0f}, {in_size.x, 200.0f})
                    ->add_component<manage::detail::stat::list>();
  stats->templates = {std::string(manage::detail::stat::list::ITEM_TEMPLATE)};
  ns_ui::pin_in_parent(*text_of(*c, "txt_ability")->owner(), TOP_LEFT, {0.0f, -340.0f}, {in_size.x, 60.0f});
  // Object name and caption key. The name is what the panel's parts are found by, so renaming one
  // here breaks the lookup; the order decides only the place.
  constexpr const char* BUTTONS[][2] = {
      {"btn_equip", "EQUIP2"},        {"btn_unequip", "UNEQUIP2"},
      {"btn_lock", "LOCK"},           {"btn_reinforcement", "REINFORCEMENT"},
      {"btn_sell", "SELL"},           {"btn_disassemble", "DISASSEMBLE"},
      {"btn_analyze", "ANALYZE"},     {"btn_info", "INFO"},
      {"btn_equip_state", "EQUIP_STATE"}, {"btn_set_effect", "SET_EFFECT"},
  };
  int i = 0;
  for (const auto& b : BUTTONS) {
    engine::game_object* btn = ns_popup::build_captioned_button(*c, b[0], b[1]);
    // Four buttons a row, filled from the bottom left upwards. Button 5 is in column 1 of row 1,
    // at x 126 and y 42. The ten buttons make three rows, 120 high in all.
    const float x = static_cast<float>(i % 4) * (BUTTON_SIZE.x + 6.0f);
    // The integer division must happen before the cast, or the rows would be fractions and the
    // buttons would climb like stairs.
    const float y = static_cast<float>(i / 4) * (BUTTON_SIZE.y + 6.0f);
    ns_ui::pin_in_parent(*btn, BOTTOM_LEFT, {x, y}, BUTTON_SIZE);
    ++i;
  }
  panel->add_component<manage::detail::detail>();
}

// Fills the left column of the make tab. No counter shares the tab row here, so the kind tabs can
// be wider than on the manage tab: 6 * 92 = 552 of 616.
void build_recipe_inventory(engine::game_object& io_make, engine::vec2 in_size) {
  engine::game_object* panel = pinned(io_make, "inventory", TOP_LEFT, {0.0f, 0.0f}, in_size);
  constexpr float KIND_STEP = 92.0f;
  build_tabs(*pinned(*panel, "tab", TOP_LEFT, {0.0f, 0.0f}, {6.0f * KIND_STEP, TAB_SIZE.y}),
             {"item_sword", "item_bow", "item_cane", "item_shield", "item_ring", "item_necklace"}, KIND_STEP);
  for (const kind_row& row : kind_rows()) {
    // Only the tab row is taken off the height, since nothing stands below the list here: 570 - 50
    // = 520.
    engine::game_object* part = pinned(*panel, row.part, BOTTOM_LEFT, {0.0f, 0.0f}, {in_size.x, in_size.y - 50.0f});
    pinned(*part, "list", MIDDLE, {0.0f, 0.0f}, {in_size.x, in_size.y - 50.0f})
        ->add_component<make::inventory::list>()
        ->templates = {std::string(make::inventory::list::ITEM_TEMPLATE)};
    part->add_component<make::inventory::part_equipment>();
  }
  panel->add_component<make::inventory::inventory>();
}

// Fills the right column of the make tab on the same plan as build_detail, with the contents child
// under the panel and the component last. From the top, the stats end at 290 and the ability text
// at 360; from the bottom, the make button ends at 36 and the gauge takes 50 to 90.
void build_recipe_detail(engine::game_object& io_make, engine::vec2 in_size) {
  engine::game_object* panel = pinned(io_make, "detail", TOP_RIGHT, {0.0f, 0.0f}, in_size);
  engine::game_object* c = pinned(*panel, "contents", MIDDLE, {0.0f, 0.0f}, in_size);
  engine::game_object* pic = pinned(*c, "pic", TOP_LEFT, {0.0f, 0.0f}, {100.0f, 100.0f});
  ns_pic::build_pic_equipment(*pic);
  ns_ui::pin_in_parent(*text_of(*c, "txt_name")->owner(), TOP_LEFT, {110.0f, 0.0f}, {in_size.x - 110.0f, 30.0f});
  ns_ui::pin_in_parent(*text_of(*c, "txt_help")->owner(), TOP_LEFT, {110.0f, -34.0f}, {in_size.x - 110.0f, 24.0f});
  pinned(*c, "stat_list", TOP_LEFT, {0.0f, -110.0f}, {in_size.x, 180.0f})
      ->add_component<make::detail::list>()
      ->templates = {std::string(make::detail::list::ITEM_TEMPLATE)};
  ns_ui::pin_in_parent(*text_of(*c, "txt_ability")->owner(), TOP_LEFT, {0.0f, -300.0f}, {in_size.x, 60.0f});
  engine::game_object* gauge = ns_popup::build_picture_button(*c, "level_gauge");
  ns_ui::pin_in_parent(*gauge, BOTTOM_LEFT, {0.0f, 50.0f}, {in_size.x, 40.0f});
  ns_equipment_make::level_gauge::build_level_gauge(*gauge);
  ns_ui::pin_in_parent(*ns_popup::build_captioned_button(*c, "btn_make", "EQUIPMENT_MAKE"), BOTTOM_RIGHT, {0.0f, 0.0f},
                       BUTTON_SIZE);
  panel->add_component<make::detail::detail>();
}

// Uses the same 0.55 and 0.43 shares as the manage tab, so the columns stay put when the tab
// changes. The remaining 0.02 is the gap, 22.4 of 1120. part_make comes last, when both panels
// exist.
void build_make(engine::game_object& io_make, engine::vec2 in_size) {
  build_recipe_inventory(io_make, {in_size.x * 0.55f, in_size.y});
  build_recipe_detail(io_make, {in_size.x * 0.43f, in_size.y});
  io_make.add_component<make::part_make>();
}

// The popup root must be built first, because the next line looks up the panel it makes and uses
// it without a null check.
void build_equipment_manage(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), MIDDLE, {0.0f, 0.0f}, CONTENTS_SIZE);
  engine::game_object* contents = pinned(in_root, "contents", MIDDLE, {0.0f, 0.0f}, CONTENTS_SIZE);
  // These names stand in screen order, which is not the order of the type enum, where PICK is 1
  // and MAKE is 2. Never take a tab's type from its position in the bar.
  build_tabs(*pinned(*contents, "tab", TOP_LEFT, {EDGE, -EDGE}, {3.0f * TAB_STEP, TAB_SIZE.y}),
             {"item_manage", "item_make", "item_pick"}, TAB_STEP);
  // The 90 leaves the parts' top edge 70 below that of the contents: the parts stand 20 above the
  // bottom and are 570 high. The tabs take 20 to 56 of those 70.
  const engine::vec2 part_size{CONTENTS_SIZE.x - 2 * EDGE, CONTENTS_SIZE.y - 90.0f};
  engine::game_object* manage_part = pinned(*contents, "manage", BOTTOM_LEFT, {EDGE, EDGE}, part_size);
  build_inventory(*manage_part, {part_size.x * 0.55f, part_size.y});
  build_detail(*manage_part, {part_size.x * 0.43f, part_size.y});
  // The scene the tab sets, on the tabs' line right of them, clear of the album and close buttons.
  const engine::vec2 beside_tabs{3.0f * TAB_STEP, CONTENTS_SIZE.y - part_size.y - 2.0f * EDGE};
  // A child of the manage part, so it hides with that tab, yet it stands above the part: the
  // offset up is 660 - 570 - 40 = 50, which lifts it from 70 to 20 below the contents' top, the
  // tabs' own line. It ends at 20 + 474 + 380 = 874, and the album button starts at 925.
  engine::game_object* label = pinned(*manage_part, "setting_scene", TOP_LEFT, beside_tabs, {380.0f, TAB_SIZE.y});
  label->add_component<engine::text>()->set_best_fit(true);
  label->add_component<ns_card_ui::setting_scene>();
  manage_part->add_component<manage::part_manage>();
  build_make(*pinned(*contents, "make", BOTTOM_LEFT, {EDGE, EDGE}, part_size), part_size);
  // The builder of the pick part's content is taken from the links when the popup is built, so the
  // link has to be filled in before the popup is first made.
  ns_card_ui::build_pick_part(*pinned(*contents, "pick", BOTTOM_LEFT, {EDGE, EDGE}, part_size),
                              ns_item_ui::item_pick_links::instance().build_equipment_pick_part);
  engine::game_object* close = ns_popup::build_button(in_root, "btn_close");
  ns_ui::pin_in_parent(*close, MIDDLE, {CONTENTS_SIZE.x * 0.5f - 40.0f, CONTENTS_SIZE.y * 0.5f - 30.0f}, {60.0f, 40.0f});
  // The catalogue of every item, owned or not, opens from here.
  engine::game_object* album = ns_popup::build_captioned_button(in_root, "btn_album", "EQUIPMENT_ALBUM");
  // Measured from the middle: centred at 420 and 150 wide it ends at 495, and the close button,
  // centred at 540 and 60 wide, starts at 510.
  ns_ui::pin_in_parent(*album, MIDDLE, {CONTENTS_SIZE.x * 0.5f - 160.0f, CONTENTS_SIZE.y * 0.5f - 30.0f}, {150.0f, 40.0f});
  album->get_component<engine::button>()->add_on_click([] {
    ns_popup::links::play_click_sound();
    ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::EQUIPMENT_ALBUM, {});
  });
  // Added last, when the tab bar and all three parts are in place for its init to find.
  in_root.add_component<equipment_manage>();
}

// Maps a popup index to the function that builds its tree. Two indexes may share a builder:
// EQUIPMENT_OVERVIEW and EQUIPMENT_OVERVIEW_SET get the same tree.
constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {ns_popup::popup_enum::index::EQUIPMENT_MANAGE, build_equipment_manage},
    {ns_popup::popup_enum::index::EQUIPMENT_MAKE_HELP, ns_equipment_make::build_equipment_make_help},
    {ns_popup::popup_enum::index::EQUIPMENT_MAKE_CONFIRM, ns_equipment_make::build_equipment_make_confirm},
    {ns_popup::popup_enum::index::EQUIPMENT_EQUIP, ns_equipment::equipment_equip::build_equipment_equip},
    {ns_popup::popup_enum::index::EQUIPMENT_OVERVIEW, ns_equipment::overview::build_equipment_overview},
    {ns_popup::popup_enum::index::EQUIPMENT_OVERVIEW_SET, ns_equipment::overview::build_equipment_overview},
    {ns_popup::popup_enum::index::EQUIPMENT_OVERVIEW_HAVE, ns_equipment::overview::build_equipment_overview_have},
    {ns_popup::popup_enum::index::EQUIPMENT_OVERVIEW_HAVE_EQUIP, ns_equipment::overview::build_equipment_overview_have_equip},
    {ns_popup::popup_enum::index::EQUIPMENT_OVERVIEW_HAVE_COMPARE,
     ns_equipment::overview::compare::build_equipment_overview_have_compare},
    {ns_popup::popup_enum::index::EQUIPMENT_OVERVIEW_LIST, ns_equipment::overview::build_equipment_overview_list},
    {ns_popup::popup_enum::index::EQUIPMENT_OVERVIEW_HIDDEN, ns_equipment::overview::build_equipment_overview_hidden},
    {ns_popup::popup_enum::index::EQUIPMENT_EQUIP_CONFIRM, ns_equipment::build_equipment_equip_confirm},
    {ns_popup::popup_enum::index::EQUIPMENT_EQUIP_AUTO_CONFIRM, ns_equipment::build_equipment_equip_auto_confirm},
    {ns_popup::popup_enum::index::EQUIPMENT_SET_EFFECT_OVERVIEW, ns_equipment::build_set_effect_overview},
    {ns_popup::popup_enum::index::EQUIPMENT_REINFORCEMENT, ns_equipment::reinforcement::build_equipment_reinforcement},
    {ns_popup::popup_enum::index::EQUIPMENT_ANALYZE_RESULT, ns_equipment::analyze_result::build_equipment_analyze_result},
};

}  // namespace

// Has to run before one of these popups is shown or a widget copies a slot. C++ does not fix the
// order in which the terms of the sum are evaluated, so no registration may rely on another having
// run.
int register_equipment_manage_templates() {
  int made = ns_popup::register_popup_builders(BUILDERS) + manage::detail::stat::register_stat_item_template() +
             manage::inventory::register_inventory_item_template() +
             make::inventory::register_recipe_item_template() + make::detail::register_range_item_template() +
             ns_equipment_make::register_make_slot_template() + register_equipment_action_templates();
  // Registered only when the name is still free, so a second call leaves the template alone and
  // adds nothing to the count for it.
  if (!engine::has_template(SLOT_TEMPLATE)) made += engine::register_template(SLOT_TEMPLATE, build_slot);
  if (!engine::has_template(PLUS_TEMPLATE)) made += engine::register_template(PLUS_TEMPLATE, build_plus);
  return made;
}

}  // namespace ns_equipment::manage
