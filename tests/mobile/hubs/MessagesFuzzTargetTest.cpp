#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "base/Files.h"

extern "C" int LLVMFuzzerInitialize(int*, char***);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace mobile {
namespace {

// The fuzz target runs its seeds, and inputs that name methods past the table or hold only separators,
// without a fault, in a world of its own.
TEST(MessagesFuzzTarget, RunsItsSeedsAndEdgeInputs) {
  LLVMFuzzerInitialize(nullptr, nullptr);
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(MOBILE_FUZZ_SEEDS)) {
    const std::string input = base::ReadFile(entry.path());
    EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size()), 0)
        << entry.path();
    ++seeds;
  }
  EXPECT_GT(seeds, 30);
  for (const std::string& input : {std::string(), std::string(1, '\0'), std::string("\xff\xff\x01", 3),
                                   std::string("\x07\x00\x00||||", 7)}) {
    EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size()), 0);
  }
}

}  // namespace
}  // namespace mobile
