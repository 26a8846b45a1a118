/*
 * Tests the conversion between QString and Windows-1252 bytes in both directions. Characters the
 * code page lacks turn into "?", so only text within it survives a round trip, while every single
 * byte does.
 */
#include <gtest/gtest.h>

#include "platform/Cp1252.h"

using platform::fromCp1252;
using platform::toCp1252;

TEST(Cp1252, EncodesTextAsCodePageBytes) {
  struct Case {
    QString text;
    QByteArray bytes;
  };
  // U+0080 and U+009F become "?" because their bytes belong to € and Ÿ. The five codes whose bytes
  // have no character assigned, such as U+0081, pass through unchanged.
  const Case cases[] = {
      {"", ""},
      {"O'Brien", "O'Brien"},
      {"Câmara ção É ü ÿ", "C\xE2mara \xE7\xE3o \xC9 \xFC \xFF"},
      {"€ ‚ ƒ „ … † ‡ ˆ ‰ Š ‹ Œ Ž", "\x80 \x82 \x83 \x84 \x85 \x86 \x87 \x88 \x89 \x8A \x8B \x8C \x8E"},
      {"‘ ’ “ ” • – — ˜ ™ š › œ ž Ÿ",
       "\x91 \x92 \x93 \x94 \x95 \x96 \x97 \x98 \x99 \x9A \x9B \x9C \x9E \x9F"},
      {QString::fromUtf8("\u00A0\u00BF"), "\xA0\xBF"},
      {"Ω日本 ā", "??? ?"},
      {QString::fromUtf8("a\U0001F600b"), "a?b"},  // a character beyond the BMP becomes one "?"
      {QString(QChar(0xD800)) + "x", "?x"},        // a lone surrogate
      {QString(QChar(0x0080)) + QChar(0x009F), "??"},
      {QString(QChar(0x0081)) + QChar(0x008D) + QChar(0x008F) + QChar(0x0090) + QChar(0x009D),
       "\x81\x8D\x8F\x90\x9D"},
      {QString::fromUtf8("a\0b", 3), QByteArray("a\0b", 3)},
  };
  for (const Case& c : cases) EXPECT_EQ(toCp1252(c.text), c.bytes) << c.text.toStdString();
}

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(char(b));
  const QString text = fromCp1252(all);
  ASSERT_EQ(text.size(), 256);
  // Holds only if no two bytes decode to the same character.
  EXPECT_EQ(toCp1252(text), all);
  // 0x80 and 0x9F decode to other code points, while 0xE7 keeps its number.
  EXPECT_EQ(text[0x80], QChar(0x20AC));
  EXPECT_EQ(text[0xE7], QChar(0xE7));
  EXPECT_EQ(text[0x9F], QChar(0x0178));
}

TEST(Cp1252, NamesRoundTripUnlessOutsideTheCodePage) {
  const QString kept[] = {"Câmara Fria 'A'", "Ação – “teste” €5", "Œuvre ‰"};
  for (const QString& name : kept) EXPECT_EQ(fromCp1252(toCp1252(name)), name);
  EXPECT_EQ(fromCp1252(toCp1252(QString("São Paulo 東京"))).toStdString(), "São Paulo ??");
}
