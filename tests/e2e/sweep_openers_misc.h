#pragma once
// The sweep's openers of the story viewers, the account and session popups,
// the quit question and the event prize, each as its opener in play calls it.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/logic_enums.h"
#include "network/session.h"
#include "stories/comics/story_enum.h"
#include "stories/comics/story_mgr.h"
#include "stories/notes/story_note_enum.h"
#include "stories/notes/story_note_mgr.h"
#include "ui/exit_confirm.h"
#include "ui/popup_enum.h"
#include "ui/popup_mgr.h"

namespace e2e_support::sweep::misc {

using index = ns_popup::popup_enum::index;

// The account's address, as the register and password answers pass it.
constexpr const char* EMAIL = "player@example.com";
// The version the server asks for when it sends the player to the update.
constexpr const char* RECENT_VERSION = "9.0.0";

inline bool show_with(index in_index, std::vector<std::any> in_params) {
  return ns_popup::popup_mgr::instance().show(in_index, std::make_shared<std::vector<std::any>>(std::move(in_params)));
}

// The album's story cells: a comic's viewer, a note's viewer and its overview.
inline std::optional<bool> open_story(index in_index) {
  switch (in_index) {
    case index::STORY_VIEWER: return ns_story::story_mgr::instance().show_viewer(ns_story::story_enum::VARO, 0);
    case index::STORY_NOTE_VIEWER:
      return ns_story_note::story_note_mgr::instance().show_viewer(ns_story::story_enum::VARO, 0);
    case index::STORY_NOTE_OVERVIEW:
      return ns_story_note::story_note_mgr::instance().show_overview(ns_story_note::story_note_enum::INDEX1);
    default: return std::nullopt;
  }
}

// The account screens after their answers, the session's own popups, the back key's question, an event's prize.
inline std::optional<bool> open_session(index in_index) {
  switch (in_index) {
    case index::USER_ACCOUNT_REGISTER_VERIFY:
    case index::PW_CHANGE:
    case index::PW_FIND_VERIFY: return show_with(in_index, {std::string(EMAIL)});
    case index::CONNECT: return ns_network::session::instance().show_connect_popup(true) == 1;
    // The login answer's recorded version, newer than the client's.
    case index::UPDATE: return show_with(in_index, {std::string(RECENT_VERSION)});
    case index::SERVER_EXCEPTION:
      return show_with(in_index, {int32_t{logic::enums::SERVER_EXCEPTION_TYPE::MAINTENANCE},
                                  std::string("The server is being looked after until 10:00.")});
    // The back key on the map; its yes here quits nothing.
    case index::EXIT_CONFIRM: return exit_confirm::toggle_quit_question([] {});
    case index::EVENT_TAKE: return show_with(in_index, {std::string("Gold 1,500")});
    default: return std::nullopt;
  }
}

}  // namespace e2e_support::sweep::misc
