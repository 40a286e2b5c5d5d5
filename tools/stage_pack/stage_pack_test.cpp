/*
 * Packs the source under STAGE_SOURCE_DIR afresh and compares the result byte for byte with the
 * committed file, so changing one without the other fails.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "stage_json.h"

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string file_text(const std::string& in_path) {
  std::ifstream in(in_path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The committed stage file is what a fresh pack of its source gives.
TEST(stage_pack_test, the_committed_stage_file_equals_a_fresh_pack) {
  std::string why;
  const auto bytes = stage_pack::pack(file_text(STAGE_SOURCE_DIR "/data_src/stage.json"), why);
  // Stops the test here, since bytes is dereferenced below.
  ASSERT_TRUE(bytes) << why;
  const std::string committed = file_text(STAGE_SOURCE_DIR "/data/stage.bytes");
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), committed)
      << "run stage_pack content/data_src/stage.json content/data/stage.bytes";
}

TEST(stage_pack_test, json_without_stages_is_refused) {
  std::string why;
  EXPECT_FALSE(stage_pack::pack("{}", why));
  EXPECT_FALSE(stage_pack::pack("not json", why));
}

}  // namespace
