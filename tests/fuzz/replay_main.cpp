// A main for a fuzz target in a build without libFuzzer (the sanitizer
// build): runs every input file named (folders: each file in them), then
// mutations of those inputs, through LLVMFuzzerTestOneInput (after the
// target's LLVMFuzzerInitialize, when it has one). The smoke run
// of CI uses it, so the fuzz targets need no build of their own there.
//
// Usage: TARGET [-runs=N] [-seed=S] [-max_total_time=SECONDS]
//               [-artifact_prefix=PATH] INPUT...
// Options libFuzzer knows and this driver does not are ignored. A fault the
// sanitizers or the target report leaves the input at
// PATH + "crash-" + its number; the process then ends as the fault ends it.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// A target's own start, run once before the inputs as libFuzzer runs it (its checks among them).
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

struct options {
  long runs = 0;             // mutated inputs after the files
  uint64_t seed = 1;         // of the mutations, so a run can be repeated
  double max_seconds = 0.0;  // 0: no limit
  std::string artifact_prefix = "./";
  std::vector<std::string> inputs;
};

// The input being run and where it goes when the run dies.
std::vector<uint8_t> g_current;
std::string g_artifact_path;

void save_current() {
  const int fd = ::open(g_artifact_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  size_t done = 0;
  while (done < g_current.size()) {
    const ssize_t n = ::write(fd, g_current.data() + done, g_current.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  static const char note[] = "fuzz replay: the input is kept at ";
  (void)!::write(2, note, sizeof note - 1);
  (void)!::write(2, g_artifact_path.c_str(), g_artifact_path.size());
  (void)!::write(2, "\n", 1);
}

void on_signal(int in_signal) {
  save_current();
  ::signal(in_signal, SIG_DFL);
  ::raise(in_signal);
}

void keep_input_on_faults() {
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(save_current);
#endif
  for (const int each : {SIGABRT, SIGILL, SIGFPE, SIGBUS, SIGSEGV}) ::signal(each, on_signal);
}

options parse(int argc, char** argv) {
  options out;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const auto value = [&arg](std::string_view in_name) -> const char* {
      return arg.starts_with(in_name) ? arg.data() + in_name.size() : nullptr;
    };
    if (const char* v = value("-runs=")) out.runs = std::strtol(v, nullptr, 10);
    else if (const char* v = value("-seed=")) out.seed = std::strtoull(v, nullptr, 10);
    else if (const char* v = value("-max_total_time=")) out.max_seconds = std::strtod(v, nullptr);
    else if (const char* v = value("-artifact_prefix=")) out.artifact_prefix = v;
    else if (!arg.starts_with("-")) out.inputs.emplace_back(arg);
  }
  return out;
}

std::vector<std::vector<uint8_t>> read_inputs(const std::vector<std::string>& in_paths) {
  std::vector<std::filesystem::path> files;
  for (const std::string& each : in_paths) {
    std::error_code ec;
    if (std::filesystem::is_directory(each, ec)) {
      for (const auto& entry : std::filesystem::directory_iterator(each, ec))
        if (entry.is_regular_file()) files.push_back(entry.path());
    } else if (std::filesystem::is_regular_file(each, ec)) {
      files.emplace_back(each);
    }
  }
  std::sort(files.begin(), files.end());  // the same order on every machine
  std::vector<std::vector<uint8_t>> out;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return out;
}

// Texts the game's inputs are made of: field and row separators, the row
// list's end, numbers at the edges of their types.
constexpr std::string_view TOKENS[] = {"|", "end", "-1", "0", "1", "2147483648", "-2147483649",
                                       "99999999999999999999", "1e309", "nan", "\n", "=", "{", "}", "\"", ","};

class mutator {
 public:
  explicit mutator(uint64_t in_seed) : random_(in_seed) {}

  std::vector<uint8_t> mutate(const std::vector<std::vector<uint8_t>>& in_pool) {
    std::vector<uint8_t> out = in_pool.empty() ? std::vector<uint8_t>{} : in_pool[below(in_pool.size())];
    const size_t edits = 1 + below(4);
    for (size_t i = 0; i < edits; ++i) edit(out, in_pool);
    return out;
  }

 private:
  size_t below(size_t in_bound) { return in_bound == 0 ? 0 : static_cast<size_t>(random_() % in_bound); }

  void edit(std::vector<uint8_t>& io_data, const std::vector<std::vector<uint8_t>>& in_pool) {
    const size_t at = below(io_data.size() + 1);
    switch (below(7)) {
      case 0:  // flip a bit
        if (!io_data.empty()) io_data[below(io_data.size())] ^= static_cast<uint8_t>(1u << below(8));
        break;
      case 1:  // a random byte in place
        if (!io_data.empty()) io_data[below(io_data.size())] = static_cast<uint8_t>(random_());
        break;
      case 2:  // a random byte inserted
        io_data.insert(io_data.begin() + static_cast<std::ptrdiff_t>(at), static_cast<uint8_t>(random_()));
        break;
      case 3: {  // a stretch removed
        const size_t length = std::min(io_data.size() - std::min(at, io_data.size()), 1 + below(16));
        io_data.erase(io_data.begin() + static_cast<std::ptrdiff_t>(at),
                      io_data.begin() + static_cast<std::ptrdiff_t>(at + length));
        break;
      }
      case 4: {  // a token inserted
        const std::string_view token = TOKENS[below(std::size(TOKENS))];
        io_data.insert(io_data.begin() + static_cast<std::ptrdiff_t>(at), token.begin(), token.end());
        break;
      }
      case 5: {  // a stretch repeated
        if (io_data.empty()) break;
        const size_t from = below(io_data.size());
        const size_t length = std::min(io_data.size() - from, 1 + below(64));
        const std::vector<uint8_t> piece(io_data.begin() + static_cast<std::ptrdiff_t>(from),
                                         io_data.begin() + static_cast<std::ptrdiff_t>(from + length));
        io_data.insert(io_data.begin() + static_cast<std::ptrdiff_t>(std::min(at, io_data.size())), piece.begin(),
                       piece.end());
        break;
      }
      default: {  // the tail of another input spliced on
        if (in_pool.empty()) break;
        const std::vector<uint8_t>& other = in_pool[below(in_pool.size())];
        const size_t from = below(other.size() + 1);
        io_data.resize(std::min(at, io_data.size()));
        io_data.insert(io_data.end(), other.begin() + static_cast<std::ptrdiff_t>(from), other.end());
        break;
      }
    }
  }

  std::mt19937_64 random_;
};

}  // namespace

int main(int argc, char** argv) {
  if (LLVMFuzzerInitialize != nullptr) LLVMFuzzerInitialize(&argc, &argv);
  const options opts = parse(argc, argv);
  const std::string name = std::filesystem::path(argv[0]).filename().string();
  const std::vector<std::vector<uint8_t>> inputs = read_inputs(opts.inputs);
  keep_input_on_faults();
  const auto start = std::chrono::steady_clock::now();
  const auto out_of_time = [&] {
    return opts.max_seconds > 0.0 &&
           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= opts.max_seconds;
  };
  long count = 0;
  const auto run_one = [&](std::vector<uint8_t> in_input) {
    g_current = std::move(in_input);
    g_artifact_path = opts.artifact_prefix + "crash-" + std::to_string(count);
    // A block of exactly the input's size, as libFuzzer gives: a read past its end is caught.
    const std::unique_ptr<uint8_t[]> exact(new uint8_t[std::max<size_t>(g_current.size(), 1)]);
    std::copy(g_current.begin(), g_current.end(), exact.get());
    LLVMFuzzerTestOneInput(exact.get(), g_current.size());
    ++count;
  };
  for (const std::vector<uint8_t>& each : inputs) run_one(each);
  mutator mutate(opts.seed);
  for (long i = 0; i < opts.runs && !out_of_time(); ++i) run_one(mutate.mutate(inputs));
  std::printf("%s: stat::number_of_executed_units: %ld (%zu files, seed %llu)\n", name.c_str(), count, inputs.size(),
              static_cast<unsigned long long>(opts.seed));
  return 0;
}
