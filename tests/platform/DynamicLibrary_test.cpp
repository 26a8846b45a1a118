/*
 * Tests loading a shared library, attaching to one already in the process and looking up names,
 * with or without a version. Further tests cover the program's folder and the replaceable clock.
 * The library tests use SQLite and the C library as real examples.
 */
#include <gtest/gtest.h>
#include <pthread.h>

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

// The engine is loaded by no other case, and closed again after each.
TEST(DynamicLibrary, AttachTakesOnlyALibraryTheProcessHasLoaded) {
  DynamicLibrary attached;
  // Has to come before the load below, as attach succeeds once the process holds the library.
  EXPECT_FALSE(attached.attach("libsqlite3.so.0")) << "loaded by the attach";
  EXPECT_FALSE(attached.errorText().empty());
  DynamicLibrary loaded;
  ASSERT_TRUE(loaded.load("libsqlite3.so.0")) << loaded.errorText();
  ASSERT_TRUE(attached.attach("libsqlite3.so.0")) << attached.errorText();
  // Equal addresses show that both objects refer to the same loaded copy.
  EXPECT_EQ(attached.symbol("sqlite3_libversion"), loaded.symbol("sqlite3_libversion"));
}

// The C library versions its names; a name asked in a version it does not
// have there is missing.
TEST(DynamicLibrary, BindsANameInOneOfItsVersions) {
  DynamicLibrary c;
  ASSERT_TRUE(c.attach("libc.so.6")) << c.errorText();
  int (*create)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*) = nullptr;
  EXPECT_TRUE(c.bind(create, "pthread_create", "GLIBC_2.34")) << c.errorText();
  EXPECT_NE(create, nullptr);
  EXPECT_FALSE(c.bind(create, "pthread_create", "GLIBC_PRIVATE"));
  // create was set by the first bind, so null here shows that a failed bind clears the pointer.
  EXPECT_EQ(create, nullptr);
  EXPECT_FALSE(c.errorText().empty());
  EXPECT_EQ(c.symbol("no_such_function_here", "GLIBC_2.34"), nullptr);
}

TEST(DynamicLibrary, ProgramFolderEndsWithSlash) {
  const std::string folder = platform::programFolder();
  // Stops the test on an empty string, for which back() is undefined.
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
}

namespace {
// Sleeping only moves the time forward, so no test has to wait.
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
  // The start of 1000 plus the 150 slept.
  EXPECT_EQ(platform::clock().nowMs(), 1150);
  // Must happen before fake goes out of scope, or the clock in use would be a destroyed object.
  platform::setClock(nullptr);
  EXPECT_NE(&platform::clock(), &fake);
}
