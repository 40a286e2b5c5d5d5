// The card screens: a full hand through a 300 s battle (a countdown tick per
// card each second, every card ready, used and lowered again every ten
// seconds), target under 0.5 ms of CPU in all, quoted against the same run
// without a hand; and in the card manage popup over 300 held cards, a
// placement to rebuilt slots and a rebuild of the held list, under 2 ms each.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "frame/resource_loader.h"
#include "frame/time_updater.h"
#include "frame/timer.h"
#include "item_screens/card/card_manage.h"
#include "item_screens/card/card_manage_templates.h"
#include "item_screens/card/card_view_template.h"
#include "item_screens/card/deck_editor.h"
#include "item_screens/card/deck_slots.h"
#include "item_screens/card/held_cards.h"
#include "item_screens/card/ingame_hand_template.h"
#include "item_screens/card/ingame_item.h"
#include "item_screens/card/ingame_list.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_equip_total_mgr.h"
#include "items/card_test_support.h"
#include "ui/esc_input_checker.h"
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
    engine::game_object* obj = popup_ ? popup_->owner()->find_child(in_path) : nullptr;
    return obj ? obj->get_component<T>() : nullptr;
  }
  int32_t card(size_t in_i) const { return cards_[in_i]; }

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

}  // namespace
