#include "frame/save_data_mgr.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/diagnostics.h"
#include "engine/nrbf.h"
#include "engine/random.h"
#include "frame/game_info_links.h"
#include "frame/game_info_mgr.h"
#include "frame/game_info_test_fixture.h"
#include "frame/game_mgr.h"
#include "frame/serializer.h"

namespace {

using game_info_test::FRAME;
using game_info_test::settings_fixture;
using ns_save_data::save_data_enum;
using ns_save_data::save_data_mgr;

class settings_file_test : public settings_fixture {
 protected:
  std::vector<uint8_t> file_bytes() const {
    std::ifstream in(settings_file(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void write_file(const std::vector<uint8_t>& in_bytes) const {
    std::ofstream(settings_file(), std::ios::binary)
        .write(reinterpret_cast<const char*>(in_bytes.data()), static_cast<std::streamsize>(in_bytes.size()));
  }
  // Steps frames until the settings file appears, counting each write (the
  // file is taken away after each so the next one shows).
  int count_writes(float in_seconds) {
    int writes = 0;
    const int frames = static_cast<int>(in_seconds / FRAME + 0.5f);
    for (int i = 0; i < frames; ++i) {
      app_.step(FRAME);
      if (std::filesystem::exists(settings_file())) {
        ++writes;
        std::filesystem::remove(settings_file());
      }
    }
    return writes;
  }
  bool load() { return save_data_mgr::instance().load_client(save_data_enum::GAME); }
};

TEST_F(settings_file_test, a_burst_of_changes_writes_the_file_once_half_a_second_after_the_last) {
  for (int i = 0; i < 10; ++i) {
    mgr().set_nickname("name " + std::to_string(i));
    app_.step(FRAME);
  }
  EXPECT_FALSE(std::filesystem::exists(settings_file()));
  run_seconds(0.4f);
  EXPECT_FALSE(std::filesystem::exists(settings_file()));
  EXPECT_EQ(count_writes(2.0f), 1);
}

TEST_F(settings_file_test, paused_time_does_not_count_towards_the_write) {
  mgr().set_uid("1234567890123456");
  mgr().set_is_pause(true);
  EXPECT_EQ(count_writes(2.0f), 0);
  mgr().set_is_pause(false);
  run_seconds(0.4f);
  EXPECT_FALSE(std::filesystem::exists(settings_file()));
  EXPECT_EQ(count_writes(0.2f), 1);
}

// A uid stored just before closing must survive, or the next start makes a
// new account.
TEST_F(settings_file_test, quitting_writes_a_change_still_waiting_for_its_delay) {
  EXPECT_FALSE(save_data_mgr::instance().complete_pending_save());  // nothing pending
  EXPECT_FALSE(std::filesystem::exists(settings_file()));

  mgr().set_uid("1234567890123456");
  app_.step(FRAME);
  game_mgr quitting;
  EXPECT_EQ(quitting.quit(), 1);
  EXPECT_EQ(services_->quit_count(), 1);
  ASSERT_TRUE(std::filesystem::exists(settings_file()));
  mgr().init();
  ASSERT_TRUE(load());
  EXPECT_EQ(mgr().uid(), "1234567890123456");

  std::filesystem::remove(settings_file());
  EXPECT_EQ(count_writes(1.0f), 0);  // the delayed write is not made again
}

TEST_F(settings_file_test, settings_round_trip_through_the_file_owner_only) {
  services_->set_system_language("English");
  mgr().set_uid("0000111122223333");
  mgr().set_platform_id("store-42");
  mgr().set_nickname("닉네임");
  mgr().use_sound_bgm_set(false, false);
  mgr().set_pvp_basic_result_reserved(ns_pvp::pvp_enum::WIN);
  mgr().set_lang_type(lang_enum::KR);
  mgr().set_guild_board_count(17);
  run_seconds(0.6f);
  ASSERT_TRUE(std::filesystem::exists(settings_file()));
  struct stat info {};
  ASSERT_EQ(::stat(settings_file().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_FALSE(std::filesystem::exists(settings_file().string() + ".tmp"));

  const game_info_mgr::saved_data before = mgr().make_saved_data();
  mgr().init();
  EXPECT_TRUE(mgr().is_new_user());
  ASSERT_TRUE(load());
  EXPECT_EQ(mgr().make_saved_data(), before);
  EXPECT_EQ(mgr().uid(), "0000111122223333");
  EXPECT_EQ(mgr().nickname(), "닉네임");
  EXPECT_FALSE(mgr().use_sound_bgm());
  EXPECT_TRUE(mgr().use_sound_effect());
  EXPECT_EQ(mgr().pvp_basic_result_reserved(), ns_pvp::pvp_enum::WIN);
  EXPECT_EQ(mgr().lang_type(), lang_enum::KR);
  EXPECT_EQ(mgr().guild_board_count(), 17);
  // Loading schedules no write.
  EXPECT_FALSE(ns_timer::timer::instance()->is_exist(ns_timer::timer_enum::SAVE_GAME_INFO));
}

TEST_F(settings_file_test, a_deleted_file_makes_the_player_new_and_nothing_is_written) {
  mgr().set_uid("1111");
  run_seconds(0.6f);
  ASSERT_TRUE(std::filesystem::exists(settings_file()));
  std::filesystem::remove(settings_file());
  mgr().init();
  EXPECT_FALSE(load());
  EXPECT_TRUE(mgr().is_new_user());
  run_seconds(1.0f);
  EXPECT_FALSE(std::filesystem::exists(settings_file()));
}

// The settings file built by hand. As another serialiser writes it (not
// `in_as_written`): the platform id refers back to the uid's shared empty
// string, and value objects have negative ids. As our writer writes it:
// every string its own record, ids counting up. Either way the second battle
// result reuses the first one's class metadata.
std::vector<uint8_t> hand_built_settings_file(lang_enum::lang_type in_lang, bool in_as_written = false) {
  struct builder {
    std::vector<uint8_t> out;
    builder& u8(uint8_t v) { out.push_back(v); return *this; }
    builder& i32(int32_t v) {
      for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
      return *this;
    }
    builder& text(const std::string& s) {
      out.push_back(static_cast<uint8_t>(s.size()));
      out.insert(out.end(), s.begin(), s.end());
      return *this;
    }
  };
  const std::string lib = game_info_saved_data::LIBRARY;
  const std::string result = game_info_saved_data::BATTLE_RESULT_CLASS;
  builder b;
  b.u8(0).i32(1).i32(-1).i32(1).i32(0);
  b.u8(12).i32(2).text(lib);
  b.u8(5).i32(1).text("game_info_mgr+saved_data").i32(9);
  for (const char* name : {"uid", "platform_id", "nickname", "use_sound_bgm", "use_sound_effect",
                           "pvp_basic_result_reserved", "guild_battle_result_reserved", "lang_type",
                           "guild_board_count"}) {
    b.text(name);
  }
  for (uint8_t t : {1, 1, 1, 0, 0, 4, 4, 4, 0}) b.u8(t);
  b.u8(1).u8(1).text(result).i32(2).text(result).i32(2).text("lang_enum+lang_type").i32(2).u8(8);
  b.i32(2);
  const int32_t sign = in_as_written ? 1 : -1;
  b.u8(6).i32(3).text("");  // uid ""
  if (in_as_written) {
    b.u8(6).i32(4).text("");  // platform_id ""
  } else {
    b.u8(9).i32(3);  // platform_id: the same string
  }
  b.u8(6).i32(in_as_written ? 5 : 4).text("hero");  // nickname
  b.u8(0).u8(1);                                     // music off, effects on
  b.u8(5).i32(sign * 6).text(result).i32(1).text("value__").u8(0).u8(8).i32(2).i32(1);  // WIN
  b.u8(1).i32(sign * 7).i32(sign * 6).i32(0);                                         // LOSE
  b.u8(5).i32(sign * 8).text("lang_enum+lang_type").i32(1).text("value__").u8(0).u8(8).i32(2).i32(in_lang);
  b.i32(3);                                      // guild board count
  b.u8(11);
  // The outer layer: the record's bytes as one byte array.
  builder outer;
  outer.u8(0).i32(1).i32(-1).i32(1).i32(0);
  outer.u8(15).i32(1).i32(static_cast<int32_t>(b.out.size())).u8(2);
  outer.out.insert(outer.out.end(), b.out.begin(), b.out.end());
  outer.u8(11);
  return outer.out;
}

TEST_F(settings_file_test, reads_a_hand_built_settings_file_field_by_field) {
  services_->set_system_language("Korean");
  write_file(hand_built_settings_file(lang_enum::NONE));
  mgr().set_uid("stale");
  ASSERT_TRUE(load());
  EXPECT_EQ(mgr().uid(), "");
  EXPECT_TRUE(mgr().is_new_user());
  EXPECT_EQ(mgr().platform_id(), "");
  EXPECT_EQ(mgr().nickname(), "hero");
  EXPECT_FALSE(mgr().use_sound_bgm());
  EXPECT_TRUE(mgr().use_sound_effect());
  EXPECT_EQ(mgr().pvp_basic_result_reserved(), ns_pvp::pvp_enum::WIN);
  EXPECT_EQ(mgr().guild_battle_result_reserved(), ns_pvp::pvp_enum::LOSE);
  EXPECT_EQ(mgr().lang_type(), lang_enum::KR);  // NONE resolved by the system language
  EXPECT_EQ(mgr().guild_board_count(), 3);
}

TEST_F(settings_file_test, writes_the_settings_file_byte_for_byte) {
  mgr().set_nickname("hero");
  mgr().use_sound_bgm_set(false, false);
  mgr().set_pvp_basic_result_reserved(ns_pvp::pvp_enum::WIN);
  mgr().set_lang_type(lang_enum::KR);
  mgr().set_guild_board_count(3);
  ASSERT_TRUE(save_data_mgr::instance().save(save_data_enum::GAME));
  EXPECT_EQ(file_bytes(), hand_built_settings_file(lang_enum::KR, true));
}

// A class stated once with a long member name, then thousands of ten-byte
// records of it: were the member list copied into each record, the tree would
// take gigabytes from a file under the size cap; shared, it costs little.
std::vector<uint8_t> shared_layout_flood() {
  std::vector<uint8_t> out;
  auto u8 = [&](uint8_t v) { out.push_back(v); };
  auto i32 = [&](int32_t v) {
    for (int i = 0; i < 4; ++i) u8(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
  };
  auto text = [&](const std::string& t) {
    for (size_t n = t.size();; n >>= 7) {
      u8(static_cast<uint8_t>((n & 0x7F) | (n >= 0x80 ? 0x80 : 0)));
      if (n < 0x80) break;
    }
    out.insert(out.end(), t.begin(), t.end());
  };
  constexpr int32_t RECORDS = 60000;
  u8(0), i32(1), i32(-1), i32(1), i32(0);
  u8(12), i32(2), text("client");
  u8(16), i32(1), i32(RECORDS);
  u8(5), i32(3), text("c"), i32(1), text(std::string(60000, 'm')), u8(0), u8(8), i32(2), i32(0);
  for (int32_t k = 1; k < RECORDS; ++k) u8(1), i32(3 + k), i32(3), i32(k);
  u8(11);
  std::vector<uint8_t> file;
  EXPECT_EQ(engine::nrbf::write_byte_array(out, file), 1);
  return file;
}

// One null-run record filling an array of a million elements.
std::vector<uint8_t> null_run_flood() {
  const std::vector<uint8_t> stream = {
      0,  1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0,  // header, root 1
      16, 1, 0, 0, 0, 0,    0,    0x10, 0,                            // object array 1 of 2^20
      14, 0, 0, 0x10, 0,                                                // 2^20 nulls
      11};
  std::vector<uint8_t> file;
  EXPECT_EQ(engine::nrbf::write_byte_array(stream, file), 1);
  return file;
}

TEST_F(settings_file_test, unreadable_files_leave_the_defaults) {
  std::vector<uint8_t> good = hand_built_settings_file(lang_enum::ENG);
  std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
  std::vector<uint8_t> not_a_record;
  ASSERT_EQ(engine::nrbf::write_byte_array({1, 2, 3}, not_a_record), 1);
  // A whole record with one member renamed.
  std::vector<uint8_t> renamed = good;
  const std::string needle = "nickname";
  auto at = std::search(renamed.begin(), renamed.end(), needle.begin(), needle.end());
  ASSERT_NE(at, renamed.end());
  *at = 'N';
  engine::random_source rng(5);
  std::vector<uint8_t> noise(300);
  for (uint8_t& b : noise) b = static_cast<uint8_t>(rng.range(0, 256));

  struct bad_file {
    const char* what;
    std::vector<uint8_t> bytes;
    bool inner_error_logged;
  };
  const std::vector<bad_file> cases = {
      {"empty", {}, false},
      {"truncated", truncated, false},
      {"random bytes", noise, false},
      {"byte array that is not a record", not_a_record, true},
      {"record with a wrong member", renamed, true},
      {"many records of one long class", shared_layout_flood(), true},
      {"a null run asking for far more than its size", null_run_flood(), true},
  };
  std::vector<std::string> lines;
  engine::set_diagnostic_sink([&](std::string_view in_tag, std::string_view in_text) {
    lines.push_back(std::string(in_tag) + ": " + std::string(in_text));
  });
  for (const bad_file& c : cases) {
    mgr().init();
    mgr().set_nickname("kept");
    write_file(c.bytes);
    lines.clear();
    EXPECT_FALSE(load()) << c.what;
    // A returning player's damaged file makes them new, and says so once.
    EXPECT_EQ(lines.size(), 1u) << c.what;
    const std::string said = lines.empty() ? "" : lines[0];
    EXPECT_NE(said.find(c.inner_error_logged ? "Deserialize error : " : "damaged file "), std::string::npos) << said;
    EXPECT_EQ(file_bytes(), c.bytes) << c.what;  // the file is kept
    EXPECT_EQ(mgr().nickname(), "kept") << c.what;
    EXPECT_TRUE(mgr().is_new_user()) << c.what;
    EXPECT_TRUE(save_data_mgr::instance().file_utility().was_damaged()) << c.what;
    if (c.inner_error_logged) {
      EXPECT_EQ(serializer::last_error().rfind("Deserialize error : ", 0), 0u) << c.what;
    }
  }
  std::filesystem::remove(settings_file());
  lines.clear();
  EXPECT_FALSE(load());
  EXPECT_TRUE(lines.empty());  // no file is a first run
  EXPECT_FALSE(save_data_mgr::instance().file_utility().was_damaged());
  engine::set_diagnostic_sink({});
}

TEST_F(settings_file_test, a_fifo_at_the_settings_path_is_not_opened_and_the_player_is_new) {
  // Opening it for reading would wait for a writer that never comes.
  ASSERT_EQ(::mkfifo(settings_file().c_str(), 0600), 0);
  mgr().init();
  EXPECT_FALSE(load());
  EXPECT_TRUE(mgr().is_new_user());
  std::filesystem::remove(settings_file());
}

TEST_F(settings_file_test, only_the_game_type_has_a_provider_and_a_file) {
  save_data_mgr& registry = save_data_mgr::instance();
  EXPECT_FALSE(registry.save(save_data_enum::HERO));
  EXPECT_FALSE(registry.load_client(save_data_enum::HERO));
  EXPECT_EQ(registry.get_item(save_data_enum::NONE), nullptr);
  EXPECT_EQ(registry.get_item(save_data_enum::GAME), &game_info_mgr::instance());
  EXPECT_EQ(registry.index_list(), (std::vector<save_data_enum::type>{save_data_enum::GAME}));
  EXPECT_FALSE(registry.init_item(save_data_enum::HERO, nullptr));
  EXPECT_TRUE(std::filesystem::is_empty(folder_));
  EXPECT_EQ(registry.file_utility().get_path(save_data_enum::GAME), settings_file().string());
  EXPECT_EQ(registry.file_utility().get_path(save_data_enum::NONE), "");

  // Without a data folder nothing is written anywhere.
  services_->set_data_path("");
  EXPECT_FALSE(registry.save(save_data_enum::GAME));
}

TEST_F(settings_file_test, a_failed_write_keeps_the_old_file_whole) {
  mgr().set_nickname("first");
  ASSERT_TRUE(save_data_mgr::instance().save(save_data_enum::GAME));
  const std::vector<uint8_t> old_bytes = file_bytes();
  // A folder where the temporary file would go makes the write fail.
  std::filesystem::create_directory(settings_file().string() + ".tmp");
  std::filesystem::create_directory(settings_file().string() + ".tmp/x");
  mgr().set_nickname("second");
  EXPECT_FALSE(save_data_mgr::instance().save(save_data_enum::GAME));
  EXPECT_EQ(file_bytes(), old_bytes);
}

// A delayed write that fails says so in one line and tells the player once;
// the values stay and are written when the disk allows again.
TEST_F(settings_file_test, a_failed_delayed_write_is_said_once_and_made_when_the_disk_allows) {
  mgr().set_uid("1234567890123456");
  run_seconds(1.0f);
  const std::vector<uint8_t> old_bytes = file_bytes();
  std::vector<std::string> lines;
  engine::set_diagnostic_sink([&](std::string_view, std::string_view in_text) { lines.emplace_back(in_text); });
  int notices = 0;
  game_info_links links;
  links.show_save_fail_notice = [&] { ++notices; };
  mgr().set_links(std::move(links));
  const std::string blocker = settings_file().string() + ".tmp";
  std::filesystem::create_directories(blocker + "/x");
  mgr().set_nickname("kept in memory");
  run_seconds(12.0f);  // the first try and two retries
  EXPECT_EQ(file_bytes(), old_bytes);
  EXPECT_EQ(notices, 1);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("the previous file is kept as it was"), std::string::npos) << lines[0];
  std::filesystem::remove_all(blocker);
  run_seconds(6.0f);
  engine::set_diagnostic_sink(nullptr);
  mgr().set_links({});
  EXPECT_EQ(lines.size(), 2u);
  mgr().init();
  ASSERT_TRUE(load());
  EXPECT_EQ(mgr().uid(), "1234567890123456");
  EXPECT_EQ(mgr().nickname(), "kept in memory");
}

// The file holding one uid is kept beside before another uid (or none) is
// written over it, with one line; a second replacement keeps a second file.
TEST_F(settings_file_test, a_stored_uid_is_never_written_over_without_the_old_file_kept_beside) {
  mgr().set_uid("1111222233334444");
  ASSERT_TRUE(save_data_mgr::instance().save(save_data_enum::GAME));
  const std::vector<uint8_t> first = file_bytes();
  std::vector<std::string> lines;
  engine::set_diagnostic_sink([&](std::string_view, std::string_view in_text) { lines.emplace_back(in_text); });
  mgr().set_nickname("same uid");
  ASSERT_TRUE(save_data_mgr::instance().save(save_data_enum::GAME));
  EXPECT_TRUE(lines.empty());
  mgr().set_uid("");
  ASSERT_TRUE(save_data_mgr::instance().save(save_data_enum::GAME));
  mgr().set_uid("5555666677778888");
  ASSERT_TRUE(save_data_mgr::instance().save(save_data_enum::GAME));
  EXPECT_EQ(lines.size(), 1u);
  const std::vector<uint8_t> second = file_bytes();
  mgr().set_uid("9999000011112222");
  ASSERT_TRUE(save_data_mgr::instance().save(save_data_enum::GAME));
  engine::set_diagnostic_sink(nullptr);
  EXPECT_EQ(lines.size(), 2u);
  const auto kept = [this](int in_n) {
    std::ifstream in(settings_file().string() + ".kept-" + std::to_string(in_n), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  // The first kept file is the one written with the same uid and the nickname.
  EXPECT_NE(kept(1), first);
  EXPECT_FALSE(kept(1).empty());
  EXPECT_EQ(kept(2), second);
  mgr().init();
  ASSERT_TRUE(load());
  EXPECT_EQ(mgr().uid(), "9999000011112222");
}

// The most a nickname holds (16 characters of three bytes each) reads back;
// a record the reader would refuse (over 1 MiB) is not written, and the old
// file, with the uid, stays and is read as before.
TEST_F(settings_file_test, the_longest_nickname_reads_back_and_a_file_too_large_to_read_is_not_written) {
  std::string longest;
  for (int i = 0; i < 16; ++i) longest += "닉";
  mgr().set_uid("0000111122223333");
  mgr().set_nickname(longest);
  ASSERT_TRUE(save_data_mgr::instance().save(save_data_enum::GAME));
  const std::vector<uint8_t> old_bytes = file_bytes();

  std::vector<std::string> lines;
  engine::set_diagnostic_sink([&](std::string_view, std::string_view in_text) { lines.emplace_back(in_text); });
  mgr().set_nickname(std::string(3000000, 'n'));
  EXPECT_FALSE(save_data_mgr::instance().save(save_data_enum::GAME));
  engine::set_diagnostic_sink(nullptr);
  EXPECT_EQ(file_bytes(), old_bytes);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("the old file is kept"), std::string::npos) << lines.back();

  mgr().init();
  ASSERT_TRUE(load());
  EXPECT_EQ(mgr().uid(), "0000111122223333");
  EXPECT_EQ(mgr().nickname(), longest);
}

}  // namespace
