// The guild's two countdown labels follow their own countdown's ticks only.
#include "guild/rules/season_end_time.h"

#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/game_object.h"
#include "guild/core/guild_mgr.h"

namespace {

// The visible time is left at its default of -1, so a label made here shows at any positive time.
template <class Label>
Label* make(engine::text*& out_text) {
  engine::game_object* obj = engine::create_object("label");
  out_text = obj->add_component<engine::text>();
  Label* made = obj->add_component<Label>();
  made->set_parts(out_text);
  return made;
}

TEST(guild_countdown_labels, each_label_shows_its_countdown_and_hides_when_it_stops) {
  engine::app app;
  engine::text* season_text = nullptr;
  engine::text* daily_text = nullptr;
  auto* season = make<ns_guild::season_end_time>(season_text);
  auto* daily = make<ns_guild::reward_daily_cooltime>(daily_text);
  // add_event() runs from start(), so without this step the dispatches below would reach no
  // listener.
  app.step(0.05f);  // started: subscribed
  ns_guild::guild_mgr& guild = ns_guild::guild_mgr::instance();
  guild.dispatch_season_end_cooltime_refresh(3599);
  EXPECT_EQ(season_text->get_text(), "59:59");
  EXPECT_TRUE(season->owner()->active_self());
  EXPECT_EQ(daily_text->get_text(), "") << "the daily label hears only its own countdown";
  // The daily label gets a tick of its own, so that it is showing when the season countdown stops
  // below.
  guild.dispatch_reward_daily_cooltime_refresh(60);
  EXPECT_EQ(daily_text->get_text(), "01:00");
  // A tick of -1 hides the season label; the daily one had 60 s at its last tick and must stay
  // visible.
  guild.dispatch_season_end_cooltime_refresh(-1);
  EXPECT_FALSE(season->owner()->active_self());
  EXPECT_TRUE(daily->owner()->active_self());
}

}  // namespace
