/*
 * Compares what the library really exports with the list of names the program binds. The built
 * file is read as a 64-bit ELF image and its dynamic symbol table walked by hand, so an export too
 * many is caught as well as one missing.
 */
#include <elf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include "OndrelApi.h"

namespace hidtest {
namespace {

// Names of the defined global symbols in a shared library's dynamic table.
std::set<std::string> definedDynamicSymbols(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::set<std::string> names;
  // A file that can't be opened gives an empty image and so an empty set, which fails the
  // comparison.
  if (image.size() < sizeof(Elf64_Ehdr)) return names;
  const auto* header = reinterpret_cast<const Elf64_Ehdr*>(image.data());
  const auto* sections = reinterpret_cast<const Elf64_Shdr*>(image.data() + header->e_shoff);
  for (int i = 0; i < header->e_shnum; ++i) {
    if (sections[i].sh_type != SHT_DYNSYM) continue;
    // The symbol section's link field is the index of the section holding its names.
    const char* strings = image.data() + sections[sections[i].sh_link].sh_offset;
    const auto* symbols = reinterpret_cast<const Elf64_Sym*>(image.data() + sections[i].sh_offset);
    const size_t count = sections[i].sh_size / sizeof(Elf64_Sym);
    // Entry 0 of a symbol table is a reserved blank.
    for (size_t s = 1; s < count; ++s) {
      const int binding = ELF64_ST_BIND(symbols[s].st_info);
      // Undefined symbols are the library's imports.
      if (symbols[s].st_shndx != SHN_UNDEF && (binding == STB_GLOBAL || binding == STB_WEAK))
        names.insert(strings + symbols[s].st_name);
    }
  }
  return names;
}

TEST(OndrelExports, EveryFunctionIsBoundByName) {
  const OndrelApi& api = ondrel();
  ASSERT_TRUE(api.bound);
  EXPECT_EQ(api._MPUSBGetDLLVersion(), 0x01000000u);
}

TEST(OndrelExports, ExactlyTheNineteenNamesAreExported) {
  const auto names = exportedNames();
  const std::set<std::string> expected(names.begin(), names.end());
  ASSERT_EQ(expected.size(), 19u);
  EXPECT_EQ(definedDynamicSymbols(platform::programFolder() + kLibraryName), expected);
}

}  // namespace
}  // namespace hidtest
