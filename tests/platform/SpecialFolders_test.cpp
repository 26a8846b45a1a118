/*
 * Checks which folder `platform::specialFolder` gives for a CSIDL number: both application data
 * numbers lead to the user's data folder, documents follow Qt, and numbers it does not know give
 * an empty string.
 */
#include "platform/SpecialFolders.h"

#include <gtest/gtest.h>

#include <QStandardPaths>

#include "tests/support/TempDir.h"

TEST(SpecialFolders, ApplicationDataIsTheUsersDataFolder) {
  TempDir temp;
  EXPECT_EQ(platform::specialFolder(platform::kCsidlAppData), temp.file("data"));
  EXPECT_EQ(platform::specialFolder(platform::kCsidlCommonAppData), temp.file("data"));
}

TEST(SpecialFolders, DocumentsAsQtGivesThem) {
  EXPECT_EQ(platform::specialFolder(platform::kCsidlPersonal),
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

TEST(SpecialFolders, UnknownFolderIsEmpty) {
  for (int csidl : {-1, 0, 28, 99}) EXPECT_TRUE(platform::specialFolder(csidl).isEmpty()) << csidl;
}
