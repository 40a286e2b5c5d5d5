// stage_pack SOURCE.json OUT.bytes: packs the stage table's source form into
// the stage data file the client reads.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "stage_json.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: stage_pack SOURCE.json OUT.bytes\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) {
    std::fprintf(stderr, "stage_pack: cannot read %s\n", argv[1]);
    return 1;
  }
  std::string why;
  const auto bytes = stage_pack::pack(text.str(), why);
  if (!bytes) {
    std::fprintf(stderr, "stage_pack: %s\n", why.c_str());
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
  return out.good() ? 0 : 1;
}
