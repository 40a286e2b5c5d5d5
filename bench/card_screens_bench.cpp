// The card screens: a full hand through a 300 s battle (a countdown tick per
// card each second, every card ready, used and lowered again every ten
// seconds), target under 0.5 ms of CPU in all, quoted against the same run
// without a hand; and in the card manage popup over 300 held cards, a
// placement to rebuilt slots and a rebuild of the held list, under 2 ms each;
// the MANAGE tab's grid of 300 cards in PARTY order, under 2 ms, and the
// expected returns of 300 ticked cards in the multi-disassembly, under 1 ms;
// the guild deck popup's inventory of 300 cards rebuilt with the filter on
// (some cards in region decks), under 2 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "frame/game_info_mgr.h"
#include "frame/resource_loader.h"
#include "frame/time_updater.h"
#include "frame/timer.h"
#include "guild/defence/guild_card_equip_info_mgr.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "item_screens/card/card_disassemble_popups.h"
#include "item_screens/card/card_manage.h"
#include "item_screens/card/card_manage_guild.h"
#include "item_screens/card/card_manage_tab.h"
#include "item_screens/equipment/select_disassemble_result.h"
#include "item_screens/card/card_manage_templates.h"
#include "item_screens/card/card_view_template.h"
#include "item_screens/card/deck_editor.h"
#include "item_screens/card/deck_slots.h"
#include "item_screens/card/guild_held_cards.h"
#include "item_screens/card/held_cards.h"
#include "item_screens/card/ingame_hand_template.h"
#include "item_screens/card/ingame_item.h"
#include "item_screens/card/ingame_list.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_equip_total_mgr.h"
#include "items/card_test_support.h"
#include "ui/esc_input_checker.h"
#include "ui/popup.h"
#include "ui/popup_layers.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "ui/popup_templates.h"

namespace {

using S = ns_scene::scene_enum;
constexpr float FRAME = 1.0f / 60.0f;
constexpr int32_t BATTLE_SECONDS = 300;
constexpr int32_t CARD_COOLTIME = 10;

int32_t add_card(int32_t in_kind) {
  return ns_card::card_info_mgr_my::instance().add_item(static_cast<ns_card::card_enum::index>(in_kind), false, true,
                                                        false);
}

// The three normal kinds in slots 0-2 and the monster card in slot 4: each
// kind once, which is as full as a hand can be (a second copy stays empty).
std::vector<int32_t> place_full_deck() {
  std::vector<int32_t> placed;
  auto& decks = ns_card_equip::card_equip_info_mgr_my::instance();
  for (const auto& [slot, kind] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 2}, std::pair{4, 3}}) {
    const int32_t card = add_card(kind);
    if (decks.equip_set(S::GAME, 0, slot, card, false, false)) placed.push_back(card);
  }
  return placed;
}

// One 300 s battle's card events, frame by frame, as the battle cards raise them.
void play_battle_events(engine::app& io_app, const std::vector<int32_t>& in_cards) {
  const ns_card::card_mgr& cards = ns_card::card_mgr::instance();
  for (int32_t second = 0; second < BATTLE_SECONDS; ++second) {
    const int32_t remain = CARD_COOLTIME - 1 - second % CARD_COOLTIME;
    for (const int32_t card : in_cards) {
      cards.dispatch_cooltime_set(card, remain);
      if (remain == 0) cards.dispatch_skill_use(card);
    }
    for (int frame = 0; frame < 60; ++frame) io_app.step(FRAME);
  }
}

void run_hand_battle(benchmark::State& state, bool in_with_hand) {
  engine::app app;
  card_test::set_up_cards();
  ns_card_ui::overview::register_card_view_templates();
  const std::vector<int32_t> cards = place_full_deck();
  if (in_with_hand) {
    ns_card_ui::ingame::ingame_list* hand = ns_card_ui::ingame::build_card_hand(*engine::create_object("card_hand"));
    app.step(FRAME);
    hand->refresh();
  }
  app.step(FRAME);
  for (auto _ : state) play_battle_events(app, cards);
  state.counters["cards"] = static_cast<double>(cards.size());
  card_test::reset_card_state();
}

void BM_card_hand_300s_battle(benchmark::State& state) { run_hand_battle(state, true); }
BENCHMARK(BM_card_hand_300s_battle)->Unit(benchmark::kMillisecond);

// The same frames and events with no hand listening: the difference is the hand's cost.
void BM_card_hand_300s_battle_without_hand(benchmark::State& state) { run_hand_battle(state, false); }
BENCHMARK(BM_card_hand_300s_battle_without_hand)->Unit(benchmark::kMillisecond);

// The popup services and layers the card manage popup opens over.
void build_popup_services() {
  ns_popup::links::set_pause(false);
  engine::game_object* services = engine::create_object("services");
  services->add_component<time_updater>();
  services->add_component<ns_timer::timer>();
  services->add_component<ns_loader::resource_loader>();
  services->add_component<ns_input_checker::esc_input_checker>();
  ns_popup::build_popup_layers(engine::create_object("ui"));
  ns_popup::register_popup_templates();
}

// The component T on the popup's child at in_path; null when either is missing.
template <class T>
T* part_of(const ns_popup::popup* in_popup, const char* in_path) {
  engine::game_object* obj = in_popup ? in_popup->owner()->find_child(in_path) : nullptr;
  return obj ? obj->get_component<T>() : nullptr;
}

// The card manage popup on its deck editor, over 300 held cards of the three normal kinds.
class manage_with_300_cards {
 public:
  manage_with_300_cards() {
    build_popup_services();
    card_test::set_up_cards();
    ns_card_ui::overview::register_card_view_templates();
    ns_card_ui::manage::register_card_manage_templates();
    for (int32_t i = 0; i < 300; ++i) cards_.push_back(add_card(i % 3));
    ns_card::card_mgr::instance().show_manage(S::GAME, ns_card::card_mgr::manage_tab::PARTY, -1);
    for (int i = 0; i < 4; ++i) app_.step(FRAME);
    popup_ = dynamic_cast<ns_card_ui::manage::card_manage*>(
        ns_popup::popup_mgr::instance().get_item(ns_popup::popup_enum::index::CARD_MANAGE));
  }
  ~manage_with_300_cards() {
    ns_popup::popup_mgr::instance().reset();
    card_test::reset_card_state();
  }
  template <class T>
  T* part(const char* in_path) const {
    return part_of<T>(popup_, in_path);
  }
  int32_t card(size_t in_i) const { return cards_[in_i]; }
  void show_tab(ns_card_ui::manage::card_manage::type in_tab) {
    if (popup_) popup_->onClickTab(in_tab);
  }

 private:
  engine::app app_;
  std::vector<int32_t> cards_;
  ns_card_ui::manage::card_manage* popup_ = nullptr;
};

// Two cards placed in turn in slot 0 through the placement rule; each
// placement rebuilds the slot row through the deck's change event.
void BM_card_placement_to_rebuilt_slots(benchmark::State& state) {
  manage_with_300_cards screen;
  auto* slots = screen.part<ns_card_ui::manage::party::equip::list>("contents/party/equip/list");
  if (!slots) return state.SkipWithError("no slot list");
  size_t turn = 0;
  for (auto _ : state) {
    ns_card_equip::card_equip_total_mgr::instance().equip_set(ns_team::team_enum::MY_TEAM, S::GAME, -1, 0, 0,
                                                              screen.card(turn++ % 2), false, true, false, false,
                                                              true);
  }
  state.counters["slots"] = static_cast<double>(slots->data_count());
}
BENCHMARK(BM_card_placement_to_rebuilt_slots)->Unit(benchmark::kMicrosecond);

// The held list rebuilt in the player's order, as a sort change rebuilds it.
void BM_card_held_list_300(benchmark::State& state) {
  manage_with_300_cards screen;
  auto* have = screen.part<ns_card_ui::manage::party::inventory::have::have>("contents/party/inventory/have");
  auto* list = screen.part<ns_card_ui::manage::party::inventory::have::list>("contents/party/inventory/have/list");
  if (!have || !list) return state.SkipWithError("no held list");
  bool by_level = false;
  for (auto _ : state) {
    have->onSortRefresh((by_level = !by_level) ? ns_sort::sort_enum::LV : ns_sort::sort_enum::TYPE);
  }
  state.counters["cards"] = static_cast<double>(list->data_count());
}
BENCHMARK(BM_card_held_list_300)->Unit(benchmark::kMicrosecond);

// The MANAGE tab's grid rebuilt over the 300 cards in PARTY order, as its
// first refresh and every store refresh build it.
void BM_card_manage_grid_300_party(benchmark::State& state) {
  manage_with_300_cards screen;
  screen.show_tab(ns_card_ui::manage::card_manage::MANAGE);
  auto* grid = screen.part<ns_card_ui::manage::manage::inventory::list>("contents/manage/inventroy/list");
  if (!grid) return state.SkipWithError("no grid");
  for (auto _ : state) grid->make_items(ns_sort::sort_enum::PARTY);
  state.counters["cards"] = static_cast<double>(grid->data_count());
}
BENCHMARK(BM_card_manage_grid_300_party)->Unit(benchmark::kMicrosecond);

// A result panel that takes the sums and draws nothing.
class bench_result : public ns_equipment::select_disassemble::result {
 public:
  bool set_info_possible(const ns_blacksmith::disassemble_expect_data*) override { return true; }
  bool set_info(const ns_blacksmith::disassemble_result_data*) override { return true; }
};

// The expected returns of 300 ticked cards, as every tick in the
// multi-disassembly sums them.
void BM_card_select_disassemble_expect_300(benchmark::State& state) {
  ns_equipment::select_disassemble::select_disassemble_links::instance().build_result = [](engine::game_object& io) {
    return static_cast<ns_equipment::select_disassemble::result*>(io.add_component<bench_result>());
  };
  manage_with_300_cards screen;
  ns_card::card_mgr::instance().show_select_disassemble();
  engine::app* app = engine::app::current();
  for (int i = 0; app && i < 4; ++i) app->step(FRAME);
  auto* popup = dynamic_cast<ns_card_ui::select_disassemble::card_select_disassemble*>(
      ns_popup::popup_mgr::instance().get_item(ns_popup::popup_enum::index::CARD_SELECT_DISASSEMBLE));
  if (!popup || !popup->inven()) return state.SkipWithError("no multi-disassembly");
  popup->inven()->select_all(-1);
  for (auto _ : state) popup->onSelect(-1);
  state.counters["ticked"] = static_cast<double>(popup->inven()->card_list_view()->select_count());
  ns_equipment::select_disassemble::select_disassemble_links::instance().reset_to_defaults();
}
BENCHMARK(BM_card_select_disassemble_expect_300)->Unit(benchmark::kMicrosecond);

// The guild deck popup of a held region in guild mode over 300 held cards;
// six of them (one of each normal kind per deck) stand in the decks of two
// held regions, which the filter leaves out.
class guild_deck_with_300_cards {
 public:
  static constexpr int32_t REGION = 12;
  static constexpr int32_t OTHER = 13;

  guild_deck_with_300_cards() {
    build_popup_services();
    card_test::set_up_cards();
    ns_card_ui::overview::register_card_view_templates();
    ns_card_ui::manage::register_card_manage_templates();
    game_info_mgr::instance().set_is_guild_mode(true);
    ns_guild::guild_stage_info_mgr& owners = ns_guild::guild_stage_info_mgr::instance();
    owners.set_guild_my_region(REGION);
    owners.set_guild_my_region(OTHER);
    std::vector<int32_t> cards;
    for (int32_t i = 0; i < 300; ++i) cards.push_back(add_card(i % 3));
    auto& regions = ns_guild_card_equip::guild_card_equip_info_mgr::instance();
    for (int32_t slot = 0; slot < 3; ++slot) {
      regions.equip_set(REGION, slot, cards[static_cast<size_t>(slot)], false, false, false);
      regions.equip_set(OTHER, slot, cards[static_cast<size_t>(9 + slot)], false, false, false);
    }
    ns_card::card_mgr::instance().show_manage_guild(REGION, ns_card::card_mgr::manage_tab::PARTY, -1);
    for (int i = 0; i < 4; ++i) app_.step(FRAME);
    popup_ = dynamic_cast<ns_card_ui::manage_guild::card_manage_guild*>(
        ns_popup::popup_mgr::instance().get_item(ns_popup::popup_enum::index::CARD_MANAGE_GUILD));
  }
  ~guild_deck_with_300_cards() {
    ns_popup::popup_mgr::instance().reset();
    game_info_mgr::instance().set_is_guild_mode(false);
    ns_guild::guild_stage_info_mgr::instance().reset();
    ns_guild_card_equip::guild_card_equip_info_mgr::instance().reset();
    card_test::reset_card_state();
  }
  template <class T>
  T* part(const char* in_path) const {
    return part_of<T>(popup_, in_path);
  }

 private:
  engine::app app_;
  ns_card_ui::manage_guild::card_manage_guild* popup_ = nullptr;
};

// The guild inventory rebuilt with the filter on, as a sort change or a
// region deck change rebuilds it.
void BM_card_guild_inventory_300_filter_on(benchmark::State& state) {
  guild_deck_with_300_cards screen;
  namespace have = ns_card_ui::manage_guild::party::inventory::have;
  auto* panel = screen.part<have::have>("contents/party/inventory/have");
  auto* list = screen.part<have::list>("contents/party/inventory/have/list");
  if (!panel || !list) return state.SkipWithError("no guild inventory");
  if (!panel->is_empty_only()) return state.SkipWithError("the filter is off");
  for (auto _ : state) panel->remake_list();
  state.counters["cards"] = static_cast<double>(list->data_count());
}
BENCHMARK(BM_card_guild_inventory_300_filter_on)->Unit(benchmark::kMicrosecond);

}  // namespace
