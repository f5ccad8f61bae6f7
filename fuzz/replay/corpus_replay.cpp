// The driver that the default build links each harness with in place of libFuzzer: it feeds the
// harness the empty input and then every file of the folders given (its seed corpus), in name
// order. A harness that stops compiling breaks the build; a seed that crashes it, the test.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> inputs;
  for (int index = 1; index < argc; ++index) {
    std::error_code error;
    std::filesystem::directory_iterator folder(argv[index], error);
    if (error) {
      std::fprintf(stderr, "corpus replay: cannot read the folder %s: %s\n", argv[index], error.message().c_str());
      return 2;
    }
    for (const auto& entry : folder) {
      if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
  }
  std::sort(inputs.begin(), inputs.end());

  const std::uint8_t nothing = 0;
  LLVMFuzzerTestOneInput(&nothing, 0);
  for (const std::filesystem::path& input : inputs) {
    std::ifstream file(input, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!file.good() && !file.eof()) {
      std::fprintf(stderr, "corpus replay: cannot read %s\n", input.c_str());
      return 2;
    }
    std::printf("%s\n", input.filename().c_str());
    std::fflush(stdout);
    LLVMFuzzerTestOneInput(bytes.empty() ? &nothing : bytes.data(), bytes.size());
  }
  std::printf("replayed the empty input and %zu seed(s)\n", inputs.size());
  return 0;
}
