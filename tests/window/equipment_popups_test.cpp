// The equipment and card popups as the window draws them (the painter's
// record of a frame), after taps as a person makes them: their parts on
// their panel, none under another control, their lists from their top.
#include <SDL2/SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "painted_checks.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_mask.h"
#include "engine/window/frame_record.h"
#include "frame/lang_mgr.h"
#include "goods/counted_stores.h"
#include "item_screens/card/card_select.h"
#include "items/card_data.h"
#include "items/card_enum.h"
#include "items/card_info_mgr.h"
#include "items/card_mgr.h"
#include "items/equipment_enum.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "item_screens/equipment/pick_free_popups.h"
#include "ui/popup_mgr.h"

namespace window_test {
namespace {

using engine::window::drawn;
using engine::window::frame_record;
using index = ns_popup::popup_enum::index;

// Prints a box by its edges, not its size, for failure messages: x 10.9 with w 5.5 reads "x
// 10..16". The casts drop fractions, so two boxes that differ by less than a pixel can print the
// same numbers although the check between them failed.
std::string text_of_box(const SDL_FRect& in_box) {
  return "x " + std::to_string(static_cast<int>(in_box.x)) + ".." + std::to_string(static_cast<int>(in_box.x + in_box.w)) +
         ", y " + std::to_string(static_cast<int>(in_box.y)) + ".." + std::to_string(static_cast<int>(in_box.y + in_box.h));
}
// Climbs the parent chain from the object itself, so the root counts as under itself. A null
// object gives false.
bool under(const engine::game_object* in_obj, const engine::game_object& in_root) {
  for (const engine::game_object* o = in_obj; o; o = o->parent())
    if (o == &in_root) return true;
  return false;
}

// Fixture for the popups below. laid_out judges one painted frame against one popup's object tree,
// with in_view sparing the rows a list has scrolled away. open_replace and closed move the window
// between states by taps and waiting, and give null or false on failure so that each test can stop
// with its own assertion.
class equipment_popups : public painted_hero_screens_test {
 protected:
  // The popup reads as laid out: everything drawn of it (but its veil)
  // lies on its panel, no text run lies on another, and every shown button
  // in view (a list's rows scrolled out of it aside) takes a tap at its
  // centre and shows its caption inside it.
  static ::testing::AssertionResult laid_out(const frame_record& in_frame, const engine::game_object& in_root) {
    // The panel is looked up by name under the popup's root, so a popup whose backing picture has
    // another name fails here rather than passing unchecked.
    const engine::game_object* panel_obj = in_root.find_child("img_panel");
    if (!panel_obj) return ::testing::AssertionFailure() << "no panel";
    const SDL_FRect panel = box_of(*panel_obj);
    std::vector<const drawn*> texts;
    // First pass, over what was drawn. It gathers the text runs as pointers into the frame's
    // items, so the frame must outlive this call's work on them.
    for (const drawn& d : in_frame.items) {
      // The source is tested first because the later conditions read its owner. The root needs its
      // own test, since under() counts it as its own descendant and what it draws may reach past
      // the panel. The panel is skipped as the measure itself, and drawings of other popups fall
      // to the last condition.
      if (!d.source || d.source->owner() == &in_root || d.source->owner() == panel_obj || !under(d.source->owner(), in_root))
        continue;
      // This holds for pictures as well as text; the kind is looked at further down.
      if (!within(d.box, panel))
        return ::testing::AssertionFailure() << test_support::path_of(d.source->owner()) << " \"" << d.content
                                             << "\" drawn at " << text_of_box(d.box) << " off the panel at "
                                             << text_of_box(panel);
      if (d.what != drawn::kind::text) continue;
      // Each new run is compared with those gathered before it, so a pair is tested once. Runs
      // with the same source are lines of one text component and are not held against each other.
      for (const drawn* t : texts)
        if (t->source != d.source && overlap(t->box, d.box))
          return ::testing::AssertionFailure() << "\"" << d.content << "\" lies on \"" << t->content << "\"";
      texts.push_back(&d);
    }
    // Second pass, over the objects rather than the drawings, so a button that drew nothing is
    // still examined. The stack replaces recursion, and the order of visits does not matter.
    std::vector<const engine::game_object*> stack{&in_root};
    while (!stack.empty()) {
      const engine::game_object* obj = stack.back();
      stack.pop_back();
      // An inactive object is dropped before its children are pushed, which leaves out its whole
      // subtree.
      if (!obj->active_in_hierarchy()) continue;
      // Children go on the stack before the button test, so the skip on the next line does not
      // hide buttons nested in plain containers, in the root or in another button.
      for (const engine::game_object* child : obj->children()) stack.push_back(child);
      if (obj == &in_root || !obj->get_component<engine::button>() || !in_view(*obj)) continue;
      engine::vec2 centre;
      std::string why;
      // The centre is an output the helper requires and is not used here. The reason it writes to
      // why goes into the failure message.
      if (test_support::check_reach(*obj, centre, why) != test_support::reach::ok)
        return ::testing::AssertionFailure() << test_support::path_of(obj) << ": " << why;
      const engine::game_object* label = obj->find_child("txt");
      const auto* caption = label ? label->get_component<engine::text>() : nullptr;
      // A button with no "txt" child, no text component or an empty text passes, as icon buttons
      // have nothing to read. For the others the words are read back from the frame inside the
      // button's box, so a caption that is set but not drawn there fails.
      if (caption && !caption->get_text().empty() && read_in(in_frame, box_of(*obj)).empty())
        return ::testing::AssertionFailure() << test_support::path_of(obj) << " shows no caption";
    }
    return ::testing::AssertionSuccess();
  }
  // Whether the object lies inside the view of every list above it.
  static bool in_view(const engine::game_object& in_obj) {
    // The walk starts at the parent, so a mask on the object itself is not asked. The whole box
    // must lie within each mask above: a row half scrolled out counts as out of view and its
    // buttons are not tapped.
    for (const engine::game_object* o = in_obj.parent(); o; o = o->parent())
      if (o->get_component<engine::rect_mask>() && !within(box_of(in_obj), box_of(*o))) return false;
    return true;
  }

  // From the lobby's party button, the equipment tab and the first slot
  // holding a hero (once): the slot control's first entry opens EQUIPMENT_REPLACE.
  const engine::game_object* open_replace() {
    // The party popup may still be open under a replace popup that has closed. A later call in the
    // same test then skips the way from the lobby and goes on from the popup as it stands.
    if (!ns_popup::popup_mgr::instance().is_show(index::PARTY_MANAGE)) {
      EXPECT_TRUE(reached_scene("lobby"));
      // EXPECT is used throughout this method because the ASSERT macros need a function that
      // returns void. Failures are recorded and the method still runs on to its return value.
      EXPECT_TRUE(tap_until("btn_party", [] { return ns_popup::popup_mgr::instance().is_show(index::PARTY_MANAGE); }, 120));
      settle(30);
      EXPECT_TRUE(tap(index::PARTY_MANAGE, "item_equipment"));
      settle(10);
    }
    const engine::game_object* root = shown_root(index::PARTY_MANAGE);
    if (!root) return nullptr;
    engine::game_object* grid = root->find_child("contents/equipment/overview_list");
    engine::game_object* control = root->find_child("contents/equipment/control/contents");
    for (engine::game_object* slot : grid->children()) {
      // The control becoming active is the sign that the last tap hit a slot with a hero. It is
      // tested before each tap, so a control already open from an earlier call is used as it is.
      if (control->active_self()) break;
      // rfind with position 0 is a prefix test, so children not named "item..." are passed over.
      // The tap comes last in the condition, after the slot is known to be active, and a slot that
      // cannot be tapped just leads to the next one.
      if (!slot->active_in_hierarchy() || slot->name().rfind("item", 0) != 0 || !tap(*slot)) continue;
      // Gives the control time to appear before the loop asks for it again.
      settle(5);
    }
    const engine::game_object* entries = control->find_child("equipment");
    if (!entries || entries->children().empty()) return nullptr;
    // The entry is tapped by the name of the first child, searched under entries, so the test does
    // not depend on what that entry is called.
    EXPECT_TRUE(tap(entries->children().front()->name(), entries));
    ns_popup::popup* popup = settled(index::EQUIPMENT_REPLACE);
    return popup ? popup->owner() : nullptr;
  }
  // Waits for a popup to go instead of testing at once, since closing may take some frames. A
  // popup still shown when the wait runs out gives false.
  bool closed(index in_index) {
    return run_until([in_index] { return !ns_popup::popup_mgr::instance().is_show(in_index); }, 120, 1);
  }
};

// One round trip in three openings: an item not worn, the same item worn, and not worn again. The
// popup closes after each action, so root and row are looked up afresh each time; pointers from an
// earlier opening must not be reused.
TEST_F(equipment_popups, the_replace_rows_are_laid_out_and_put_an_item_on_and_take_it_off_by_taps) {
  const engine::game_object* root = open_replace();
  ASSERT_NE(root, nullptr);
  const lang_mgr& lang = lang_mgr::instance();
  const frame_record& empty = painted("equipment_replace_empty");
  EXPECT_TRUE(laid_out(empty, *root));
  // The list's children are checked first, so an empty list becomes a null row and stops at the
  // assertion below.
  engine::game_object* row = root->find_child("list")->children().empty() ? nullptr : root->find_child("list/item");
  ASSERT_NE(row, nullptr);
  // Captions are compared with the language manager's text for the same key, not with fixed words,
  // so the test holds whatever language is loaded.
  EXPECT_EQ(read_in(empty, box_of(*row->find_child("btn_replace"))), lang.get_text("EQUIP2"));
  // Put on from its row, then taken off from the same row, now the worn one at the top.
  ASSERT_TRUE(tap(*row->find_child("btn_replace")));
  ASSERT_TRUE(closed(index::EQUIPMENT_REPLACE));
  // Its toast takes the taps on what it lies over: the player waits it out.
  ASSERT_TRUE(run_until([] { return !ns_popup::popup_mgr::instance().is_show(index::NOTICE); }, 240, 1));
  settle(10);
  root = open_replace();
  ASSERT_NE(root, nullptr);
  const frame_record& worn = painted("equipment_replace_worn");
  EXPECT_TRUE(laid_out(worn, *root));
  row = root->find_child("list/item");
  ASSERT_NE(row, nullptr);
  // The same button serves both ways, and its caption tells which: UNEQUIP2 here, where the first
  // opening showed EQUIP2.
  EXPECT_EQ(read_in(worn, box_of(*row->find_child("btn_replace"))), lang.get_text("UNEQUIP2"));
  EXPECT_EQ(read_in(worn, box_of(*row->find_child("txt_equipped"))), lang.get_text("EQUIPPED"));
  EXPECT_TRUE(root->find_child("btn_info")->active_in_hierarchy()) << "the worn item's info";
  ASSERT_TRUE(tap(*row->find_child("btn_replace")));
  ASSERT_TRUE(closed(index::EQUIPMENT_REPLACE));
  settle(10);
  root = open_replace();
  ASSERT_NE(root, nullptr);
  row = root->find_child("list/item");
  EXPECT_EQ(read_in(painted(), box_of(*row->find_child("btn_replace"))), lang.get_text("EQUIP2")) << "taken off";
}

// Opens the popup through the equipment manager rather than by taps, checks its layout, then taps
// the price button to see that the attempt answers.
TEST_F(equipment_popups, the_reinforcement_shows_its_parts_apart_and_its_price_beside_its_icon) {
  ASSERT_TRUE(reached_scene("lobby"));
  settle(30);
  const auto* weapons = ns_equipment::equipment_info_mgr_my::instance().get_item(ns_equipment::equipment_enum::type::WEAPON);
  // The pointer is tested before the list, and the list must hold an item because front() on an
  // empty one is undefined.
  ASSERT_TRUE(weapons && !weapons->index_list().empty());
  ASSERT_TRUE(ns_equipment::equipment_mgr::instance().show_reinforcement(weapons->index_list().front()));
  ns_popup::popup* popup = settled(index::EQUIPMENT_REINFORCEMENT);
  ASSERT_NE(popup, nullptr);
  const engine::game_object* root = popup->owner();
  const frame_record& before = painted("equipment_reinforcement");
  EXPECT_TRUE(laid_out(before, *root));
  const engine::game_object* cost = root->find_child("btn_reinforcement");
  const auto* amount = cost->find_child("txt")->get_component<engine::text>();
  ASSERT_FALSE(amount->get_text().empty());
  // The icon's drawings are taken from the frame painted before the tap, so they and the price
  // belong to the same moment.
  const std::vector<const drawn*> icon = before.of(cost->find_child("img_goods")->get_component<engine::image>());
  // Exactly one run is wanted: a price broken over two lines would give two and fail, and the [0]
  // below relies on there being one.
  ASSERT_EQ(before.of(amount).size(), 1u) << "the price is drawn";
  ASSERT_FALSE(icon.empty()) << "the price's icon is drawn";
  EXPECT_FALSE(overlap(icon.back()->box, before.of(amount)[0]->box)) << "the price lies under its icon";
  // The sample player lacks the ingredients: the tap reaches the attempt, which shows the shortage.
  ASSERT_TRUE(tap(*cost));
  // Waiting for the popup here also makes sure that the root read on the next line is there.
  ASSERT_NE(settled(index::COMMON_POPUP), nullptr);
  const engine::game_object* shortage = shown_root(index::COMMON_POPUP)->find_child("txt_desc");
  EXPECT_FALSE(painted().of(shortage->get_component<engine::text>()).empty()) << "the shortage is not drawn";
}

// The sale reads the item's reinforcement level under its picture, not as a
// number alone at the panel's top.
TEST_F(equipment_popups, the_sale_shows_the_items_level_under_its_picture) {
  ASSERT_TRUE(reached_scene("lobby"));
  settle(30);
  const auto* weapons = ns_equipment::equipment_info_mgr_my::instance().get_item(ns_equipment::equipment_enum::type::WEAPON);
  ASSERT_TRUE(weapons && !weapons->index_list().empty());
  ASSERT_TRUE(ns_equipment::equipment_mgr::instance().show_sell(weapons->index_list().back()));
  ns_popup::popup* popup = settled(index::EQUIPMENT_SELL);
  ASSERT_NE(popup, nullptr);
  const engine::game_object* root = popup->owner();
  const frame_record& frame = painted("equipment_sell");
  const std::vector<const drawn*> lv = frame.of(root->find_child("lv")->get_component<engine::text>());
  ASSERT_EQ(lv.size(), 1u) << "the level is drawn";
  const SDL_FRect pic = box_of(*root->find_child("pic"));
  const SDL_FRect at = lv[0]->box;
  // These two checks keep the level between the picture's left and right edges, so it may not hang
  // over either side.
  EXPECT_GE(at.x, pic.x) << text_of_box(at) << " beside the picture at " << text_of_box(pic);
  EXPECT_LE(at.x + at.w, pic.x + pic.w) << text_of_box(at) << " beside the picture at " << text_of_box(pic);
  // The level's top may start one pixel above the picture's bottom edge and at most 30 below it.
  // For a picture at y 100 with height 80 the edge is 180, so a top from 179 to 210 passes.
  EXPECT_GE(at.y, pic.y + pic.h - 1.0f) << text_of_box(at) << " not under the picture at " << text_of_box(pic);
  EXPECT_LE(at.y, pic.y + pic.h + 30.0f) << text_of_box(at) << " not under the picture at " << text_of_box(pic);
}

// Goes through one card popup after another by taps on CARD_MANAGE, which stays open beneath them.
TEST_F(equipment_popups, the_card_reinforcement_and_multi_disassembly_place_their_parts_on_their_panel) {
  ASSERT_TRUE(to_the_map());
  ns_card::card_info_mgr& store = ns_card::card_info_mgr_my::instance();
  // Two cards of index 0 are put straight into the store under the numbers 3 and 7, before the
  // card popup opens, so that there are cards for it to work on.
  for (int32_t at : {3, 7}) store.load_from_server(at, static_cast<ns_card::card_enum::index>(0), 1, 0, false, false);
  ASSERT_TRUE(tap("btn", engine::find("btn_card")));
  ASSERT_NE(settled(index::CARD_MANAGE), nullptr);
  ASSERT_TRUE(tap(index::CARD_MANAGE, "item_manage"));
  settle(30);
  ASSERT_TRUE(tap(index::CARD_MANAGE, "btn_reinforcement"));
  ns_popup::popup* care = settled(index::CARD_REINFORCEMENT);
  ASSERT_NE(care, nullptr);
  EXPECT_TRUE(laid_out(painted("card_reinforcement"), *care->owner()));
  ASSERT_TRUE(tap(index::CARD_REINFORCEMENT, "btn_close"));
  // The next tap is meant for CARD_MANAGE, so the popup lying over it has to be gone first.
  ASSERT_TRUE(closed(index::CARD_REINFORCEMENT));
  ASSERT_TRUE(tap(index::CARD_MANAGE, "btn_select_disassemble"));
  ns_popup::popup* multi = settled(index::CARD_SELECT_DISASSEMBLE);
  ASSERT_NE(multi, nullptr);
  EXPECT_TRUE(laid_out(painted("card_select_disassemble"), *multi->owner()));
}

// The three card overviews and the equipment pick's choice overview stand
// on their panels: the held card with its actions beside it and its pick
// buttons under it, the catalogue list's arrows at the card's sides, and a
// card touched in the multi-disassembly (reached from the held card's
// button) clear of the type filter.
TEST_F(equipment_popups, the_card_overviews_and_the_pick_choice_lay_their_parts_on_their_panel) {
  ASSERT_TRUE(reached_scene("lobby"));
  settle(30);
  ns_card::card_info_mgr& store = ns_card::card_info_mgr_my::instance();
  for (int32_t at : {3, 7}) store.load_from_server(at, static_cast<ns_card::card_enum::index>(0), 1, 0, false, false);
  auto& cards = ns_card::card_mgr::instance();
  // The 3 is the number under which a card was stored just above; the cards must be loaded before
  // this call.
  ASSERT_TRUE(cards.show_overview_have(3, true, false, false));
  ns_popup::popup* held = settled(index::CARD_OVERVIEW_HAVE);
  ASSERT_NE(held, nullptr);
  const frame_record& drawn_held = painted("card_overview_have");
  EXPECT_TRUE(laid_out(drawn_held, *held->owner()));
  // The card's own face is drawn on the panel, clear of every action.
  const engine::game_object* card = held->owner()->find_child("contents");
  // One flag is handed to all five checks below and read after the loop. A card that was not drawn
  // would be clear of every button, so without the flag the loop could pass on an empty panel.
  bool card_drawn = false;
  for (const char* action : {"btn_lock", "btn_reinforcement", "btn_disassemble", "btn_select_disassemble",
                             "btn_equip_state"}) {
    const engine::game_object* button = held->owner()->find_child(action);
    ASSERT_TRUE(button && button->active_in_hierarchy()) << action;
    EXPECT_TRUE(drawn_clear_of(drawn_held, *card, box_of(*button), card_drawn)) << action;
  }
  EXPECT_TRUE(card_drawn) << "the card is not drawn";

  ASSERT_TRUE(tap(index::CARD_OVERVIEW_HAVE, "btn_select_disassemble"));
  ns_popup::popup* multi = settled(index::CARD_SELECT_DISASSEMBLE);
  ASSERT_NE(multi, nullptr);
  const auto cells = multi->owner()->find_child("inven/list")->get_components_in_children<ns_card_ui::select::inven::item>();
  ASSERT_FALSE(cells.empty()) << "no card to touch";
  // The tap goes to the card inside the first cell, not to the cell. The overview checked below
  // shows the card touched here.
  ASSERT_TRUE(tap(*cells.front()->owner()->find_child("card")));
  settle(10);
  const frame_record& drawn_multi = painted("card_select_disassemble_touched");
  EXPECT_TRUE(laid_out(drawn_multi, *multi->owner()));
  const engine::game_object* touched = multi->owner()->find_child("overview");
  // The same guard as for the held card: being clear of the filter counts for something when the
  // card was really drawn.
  bool touched_drawn = false;
  EXPECT_TRUE(drawn_clear_of(drawn_multi, *touched, box_of(*multi->owner()->find_child("select")), touched_drawn));
  EXPECT_TRUE(touched_drawn) << "the touched card is not drawn";
  // Hands the manager its own list of popups to remove, so the catalogue part does not start under
  // the popups opened above.
  ns_popup::popup_mgr::instance().remove_item(ns_popup::popup_mgr::instance().index_list());
  settle(5);

  // The catalogue's cards browsed by the arrows, which stand on the panel at the card's sides.
  std::vector<std::shared_ptr<ns_card::card_data>> rows;
  // Card numbers may have gaps, so numbers without data are skipped. The search ends at five rows
  // or after number 199, whichever comes first.
  for (int32_t at = 0; rows.size() < 5 && at < 200; ++at)
    if (auto row = ns_card::card_mgr::get_data(at)) rows.push_back(row);
  // Two rows are the least that will do: the right arrow must have somewhere to go, and rows[1] is
  // read below.
  ASSERT_GE(rows.size(), 2u);
  // The rows are passed by address, so keep them alive and unchanged while the popup is open. It
  // starts at position 0, which makes the card after one step right rows[1].
  ASSERT_TRUE(cards.show_overview_list(&rows, 0));
  ns_popup::popup* list = settled(index::CARD_OVERVIEW_LIST);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(laid_out(painted("card_overview_list"), *list->owner()));
  const SDL_FRect shown_card = box_of(*list->owner()->find_child("contents"));
  for (const char* arrow : {"btn_arrow_left", "btn_arrow_right"}) {
    const SDL_FRect box = box_of(*list->owner()->find_child(arrow));
    EXPECT_FALSE(overlap(box, shown_card)) << arrow << " lies on the card";
    // Character 10 is the first letter after "btn_arrow_", 'l' or 'r', and picks which gap to
    // measure; renaming the buttons would break this. With a card starting at x 400 and a left
    // arrow ending at 350 the gap is 50, well under 200.
    EXPECT_LT(arrow[10] == 'l' ? shown_card.x - (box.x + box.w) : box.x - (shown_card.x + shown_card.w), 200.0f)
        << arrow << " stands far from the card";
  }
  ASSERT_TRUE(tap(index::CARD_OVERVIEW_LIST, "btn_arrow_right"));
  settle(5);
  const frame_record& drawn_next = painted("card_overview_list_next");
  EXPECT_TRUE(laid_out(drawn_next, *list->owner()));
  EXPECT_FALSE(drawn_next.texts_with(rows[1]->name()).empty()) << "the right arrow shows the second card";
  ns_popup::popup_mgr::instance().remove_item(ns_popup::popup_mgr::instance().index_list());
  settle(5);

  // The choice of a free equipment pick: its Pick on the panel's bottom edge, under the item.
  const auto* weapons = ns_equipment::equipment_info_mgr_my::instance().get_item(ns_equipment::equipment_enum::type::WEAPON);
  ASSERT_TRUE(weapons && !weapons->index_list().empty());
  // This call wants the equipment's own index, while the other show calls in these tests take its
  // inventory index, hence the conversion.
  const int32_t kind = weapons->get_info_using_inventory_index(weapons->index_list().front())->equipment_index();
  // The result is a number compared with 1, not a yes or no as with the other show calls here.
  ASSERT_EQ(ns_equipment::equipment_mgr::instance().show_select_overview(kind, ns_equipment::SELECT_B_FIRST, true), 1);
  ns_popup::popup* choice = settled(index::EQUIPMENT_SELECT_OVERVIEW);
  ASSERT_NE(choice, nullptr);
  const frame_record& drawn_choice = painted("equipment_select_overview");
  EXPECT_TRUE(laid_out(drawn_choice, *choice->owner()));
  const engine::game_object* pick = choice->owner()->find_child("btn_pick");
  EXPECT_TRUE(on_panel(*choice, pick));
  EXPECT_EQ(read_in(drawn_choice, box_of(*pick)), lang_mgr::instance().get_text("PICK"));
}

// The results of an equipment pick: the single result's picture of the
// item, its stat names and values apart, its ability lines inside their box
// and its actions on the panel, each in its own place, picking again by a
// free ticket too; the ten-pick's price on its panel.
TEST_F(equipment_popups, the_pick_results_show_their_stats_apart_and_their_actions_on_the_panel) {
  ASSERT_TRUE(reached_scene("lobby"));
  settle(30);
  const auto* weapons = ns_equipment::equipment_info_mgr_my::instance().get_item(ns_equipment::equipment_enum::type::WEAPON);
  ASSERT_TRUE(weapons && !weapons->index_list().empty());
  auto& equipment = ns_equipment::equipment_mgr::instance();
  // The -1 stands where the second call below passes the NORMAL pick type. With it btn_pick is the
  // button expected to be shown; with NORMAL and a free ticket btn_pick_again takes over.
  ASSERT_TRUE(equipment.show_pick_result(weapons->index_list().front(), 0, -1, true));
  ns_popup::popup* single = settled(index::EQUIPMENT_PICK_RESULT);
  ASSERT_NE(single, nullptr);
  const frame_record& drawn_single = painted("equipment_pick_result");
  const engine::game_object* pic = single->owner()->find_child("contents/pic");
  const std::vector<const drawn*> picture = drawn_single.of(pic->find_child("img_pic")->get_component<engine::image>());
  ASSERT_EQ(picture.size(), 1u) << "the item's picture is not drawn";
  // Being drawn is not enough, because a plain patch would satisfy the count above.
  EXPECT_NE(picture[0]->what, drawn::kind::patch) << "the picture is a plain patch: its sprite is missing";
  EXPECT_TRUE(within(picture[0]->box, box_of(*pic)));
  const auto* ability = single->owner()->find_child("contents/txt_ability")->get_component<engine::text>();
  ASSERT_FALSE(drawn_single.of(ability).empty()) << "the ability is not drawn";
  // A long ability text gives several runs, and each is held to the box of the object that owns
  // the text. The assertion before the loop keeps it from passing with no runs at all.
  for (const drawn* line : drawn_single.of(ability))
    EXPECT_TRUE(within(line->box, box_of(*ability->owner()))) << "\"" << line->content << "\" runs out of its box";
  const engine::game_object* stats = single->owner()->find_child("contents/stat");
  ASSERT_TRUE(stats && !stats->children().empty());
  for (const engine::game_object* row : stats->children()) {
    const std::vector<const drawn*> name = drawn_single.of(row->find_child("txt_name")->get_component<engine::text>());
    const std::vector<const drawn*> value = drawn_single.of(row->find_child("txt_value")->get_component<engine::text>());
    // Both counts are settled before the [0] reads below. A name or value broken over two lines
    // fails here too.
    ASSERT_TRUE(name.size() == 1 && value.size() == 1) << "a stat line is not drawn";
    EXPECT_FALSE(overlap(name[0]->box, value[0]->box)) << name[0]->content << " lies on " << value[0]->content;
  }
  // Collects the boxes of the buttons already seen. Each new button is compared with those before
  // it, which covers the six pairs of four buttons. The boxes are copies, so they can still be
  // compared after this popup is hidden.
  std::vector<SDL_FRect> places;
  for (const char* action : {"btn_pick", "btn_equip", "btn_sell", "btn_disassemble"}) {
    const engine::game_object* button = single->owner()->find_child(action);
    ASSERT_TRUE(button && button->active_in_hierarchy()) << action;
    EXPECT_TRUE(on_panel(*single, button));
    engine::vec2 centre;
    EXPECT_TRUE(test_support::reachable(*button, centre)) << action;
    EXPECT_FALSE(read_in(drawn_single, box_of(*button)).empty()) << action << " shows no caption";
    for (const SDL_FRect& other : places) EXPECT_FALSE(overlap(other, box_of(*button))) << action << " shares its place";
    places.push_back(box_of(*button));
  }
  ns_popup::popup_mgr::instance().hide(index::EQUIPMENT_PICK_RESULT, false);
  settle(5);

  // With free tickets left, picking again by one stands in its own place, the paid pick hidden.
  const int32_t normal = static_cast<int32_t>(ns_equipment::equipment_enum::pick_type::NORMAL);
  // The tickets must be in the store before the result is shown, since the buttons expected below
  // depend on them.
  ns_equipment::equipment_free_info_mgr::instance().add_item(normal, 2, false, false, "");
  ASSERT_TRUE(equipment.show_pick_result(weapons->index_list().front(), 0, normal, true));
  single = settled(index::EQUIPMENT_PICK_RESULT);
  ASSERT_NE(single, nullptr);
  const frame_record& drawn_free = painted("equipment_pick_result_free");
  const engine::game_object* again = single->owner()->find_child("btn_pick_again");
  ASSERT_TRUE(again->active_in_hierarchy());
  EXPECT_FALSE(single->owner()->find_child("btn_pick")->active_in_hierarchy());
  EXPECT_TRUE(on_panel(*single, again));
  EXPECT_FALSE(read_in(drawn_free, box_of(*again)).empty()) << "pick again shows no caption";
  // The places include the one btn_pick had in the first result, so picking again must stand apart
  // even from the button it replaces.
  for (const SDL_FRect& other : places) EXPECT_FALSE(overlap(other, box_of(*again))) << "pick again shares a place";
  ns_popup::popup_mgr::instance().hide(index::EQUIPMENT_PICK_RESULT, false);
  settle(5);

  // Ten new items: every one drawn inside the grid from its top, none past its view.
  const std::vector<int32_t> ten(10, weapons->index_list().front());
  ASSERT_TRUE(equipment.show_pick_multi_result(ten, 0));
  ns_popup::popup* multi = settled(index::EQUIPMENT_PICK_MULTI_RESULT);
  ASSERT_NE(multi, nullptr);
  const frame_record& drawn_ten = painted("equipment_pick_multi_result");
  EXPECT_TRUE(laid_out(drawn_ten, *multi->owner()));
  const engine::game_object* grid = multi->owner()->find_child("list");
  int cells = 0;
  // Starts at the grid's bottom edge, and each cell can only pull it up. If no cell is found it
  // stays there, so the last check does not mistake an empty grid for one filled from the top.
  float top = box_of(*grid).y + box_of(*grid).h;
  for (const engine::game_object* cell : grid->children()) {
    // The grid may hold children that are not items; having a "pic" child is what marks a cell to
    // count.
    if (!cell->active_in_hierarchy() || !cell->find_child("pic")) continue;
    ++cells;
    EXPECT_TRUE(within(box_of(*cell), box_of(*grid))) << "a new item lies out of the grid's view";
    top = std::min(top, box_of(*cell).y);
    EXPECT_FALSE(drawn_ten.of(cell->find_child("pic/img_pic")->get_component<engine::image>()).empty());
  }
  EXPECT_EQ(cells, 10);
  // Allows the first row a margin of under ten pixels: for a grid at y 200, a highest cell at 206
  // passes and one at 212 fails.
  EXPECT_LT(top - box_of(*grid).y, 10.0f) << "the first row does not start at the grid's top";
}

// Compares boxes of objects rather than drawn runs, so it is about how the sides are placed and
// not what they show.
TEST_F(equipment_popups, the_compare_overview_shows_its_two_sides_apart_on_its_panel) {
  ASSERT_TRUE(reached_scene("lobby"));
  settle(30);
  const auto* weapons = ns_equipment::equipment_info_mgr_my::instance().get_item(ns_equipment::equipment_enum::type::WEAPON);
  ASSERT_TRUE(weapons && !weapons->index_list().empty());
  const int32_t item = weapons->index_list().front();
  // The same item is given for both sides, so one weapon in the inventory is enough to fill the
  // comparison.
  ASSERT_TRUE(ns_equipment::equipment_mgr::instance().show_overview_have_compare(0, item, item));
  ns_popup::popup* compare = settled(index::EQUIPMENT_OVERVIEW_HAVE_COMPARE);
  ASSERT_NE(compare, nullptr);
  // The returned frame is not read, because the checks that follow take their boxes from the
  // objects.
  painted("equipment_overview_compare");
  const engine::game_object* left = compare->owner()->find_child("compare_left");
  const engine::game_object* right = compare->owner()->find_child("compare_right");
  EXPECT_TRUE(on_panel(*compare, left));
  EXPECT_TRUE(on_panel(*compare, right));
  EXPECT_FALSE(overlap(box_of(*left), box_of(*right))) << "the two sides lie on each other";
  // The two sides are built alike, each with its own "contents" and "list", so one pair of lookups
  // serves for both.
  for (const engine::game_object* side : {left, right}) {
    EXPECT_FALSE(overlap(box_of(*side->find_child("contents")), box_of(*side->find_child("list"))))
        << "a side's view lies on its grid";
  }
}

}  // namespace
}  // namespace window_test
