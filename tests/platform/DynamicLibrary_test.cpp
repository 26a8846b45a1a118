#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/DynamicLibrary.h"

using platform::DynamicLibrary;

TEST(DynamicLibrary, LoadsSystemLibraryByBareNameAndBindsByName) {
  DynamicLibrary lib;
  ASSERT_TRUE(lib.load("libsqlite3.so.0")) << lib.errorText();
  const char* (*version)() = nullptr;
  EXPECT_TRUE(lib.bind(version, "sqlite3_libversion"));
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version()[0], '3');
  EXPECT_EQ(lib.symbol("no_such_function_here"), nullptr);
}

TEST(DynamicLibrary, MissingLibraryKeepsTheSystemText) {
  DynamicLibrary lib;
  EXPECT_FALSE(lib.load("libdoes-not-exist.so"));
  EXPECT_FALSE(lib.isLoaded());
  EXPECT_FALSE(lib.errorText().empty());
  EXPECT_EQ(lib.symbol("anything"), nullptr);
}

TEST(DynamicLibrary, ProgramFolderEndsWithSlash) {
  const std::string folder = platform::programFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
}

namespace {
struct FakeClock : platform::Clock {
  std::int64_t now = 1000;
  std::int64_t nowMs() override { return now; }
  void sleepMs(int ms) override { now += ms; }
};
}  // namespace

TEST(Clock, ReplacementIsUsedAndRestored) {
  FakeClock fake;
  platform::setClock(&fake);
  platform::clock().sleepMs(150);
  EXPECT_EQ(platform::clock().nowMs(), 1150);
  platform::setClock(nullptr);
  EXPECT_NE(&platform::clock(), &fake);
}
