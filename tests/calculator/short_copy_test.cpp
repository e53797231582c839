// The short copy writes exactly the bytes it is given, at every size that
// picks a different pair of moves, and nothing around them.
#include "calculator/short_copy.h"

#include <gtest/gtest.h>

#include <string>

namespace tavo {
namespace {

TEST(ShortCopy, CopiesEachSizeExactlyAndNothingAround) {
  const std::string source = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (std::size_t size = 0; size <= 48; ++size) {
    for (std::size_t from = 0; from < 3; ++from) {
      std::string target(size + 16, '.');
      copy_short(&target[8], source.data() + from, size);
      EXPECT_EQ(target, std::string(8, '.') + source.substr(from, size) + std::string(8, '.'))
          << size << " bytes from " << from;
    }
  }
}

TEST(ShortCopy, TheHeadersExamples) {
  char to[8] = "-------";
  copy_short(to, "5:24.9", 6);
  EXPECT_STREQ(to, "5:24.9-");
  copy_short(to, nullptr, 0);
  EXPECT_STREQ(to, "5:24.9-");
}

}  // namespace
}  // namespace tavo
