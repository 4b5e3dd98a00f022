// Runs the reader's fuzz target without libFuzzer: every file given, then a number of
// seeded mutations of each (byte flips, cuts, duplicated spans), so that an ordinary
// build exercises the target on every test run.
//   ocreader_fuzz_replay [-runs N] [-seed S] files...
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  long runs = 0;
  unsigned seed = 19;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "-runs") && i + 1 < argc) runs = std::atol(argv[++i]);
    else if (!std::strcmp(argv[i], "-seed") && i + 1 < argc) seed = std::strtoul(argv[++i], nullptr, 10);
    else files.push_back(argv[i]);
  }
  std::mt19937 random(seed);
  const char* tokens[] = {"(", ")", "<", ">", "$", "#", "@", "!", "%lc: 1 2 3%", "-", ",",
                          "end:", "and:", "0", "99", "\n", "\"", "%"};
  for (const std::string& f : files) {
    std::ifstream in(f, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
      std::cerr << "cannot read " << f << "\n";
      return 1;
    }
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    for (long r = 0; r < runs; ++r) {
      std::string m = text;
      int edits = 1 + random() % 4;
      for (int e = 0; e < edits && !m.empty(); ++e) {
        size_t at = random() % m.size();
        switch (random() % 4) {
          case 0: m[at] = static_cast<char>(random()); break;
          case 1: m.erase(at, random() % 16); break;
          case 2: m.insert(at, tokens[random() % (sizeof tokens / sizeof *tokens)]); break;
          default: m.insert(at, m.substr(at, random() % 64)); break;
        }
      }
      LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(m.data()), m.size());
    }
  }
  std::cout << "replayed " << files.size() << " inputs with " << runs << " mutations each (seed "
            << seed << ")\n";
  return 0;
}
