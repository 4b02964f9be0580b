/*
 * Pins down the exact text in which colours and string lists are kept in the profile, so that
 * saved profiles stay readable. A colour is a tag byte and four floats, all in Base64. A list is a
 * Base64 header holding a tag and one length byte per entry, then a "|" and the entries' texts run
 * together. Encoding and decoding are checked against the same fixed strings, and malformed text
 * has to read as a default value, never as an error. The Base64 helper that both formats rest on
 * is tested last.
 */
#include "game/core/profile_arrays.h"

#include <gtest/gtest.h>

#include <bit>

#include "game/core/profile_base64.h"
#include "platform/store/memory_store.h"

namespace cw::game {
namespace {

TEST(ProfileArrays, ColoursUseTheStoredByteLayout) {
  struct Case {
    Color color;
    const char* packed;
  };
  // Each pair is checked in both directions. The last colour shows that channels are stored as
  // they are, not clamped to 0..1: -2 comes back as -2.
  const Case cases[] = {
      {{1, 1, 1, 1}, "AAAAgD8AAIA/AACAPwAAgD8="},
      {{0, 0, 0, 0}, "AAAAAAAAAAAAAAAAAAAAAAA="},
      {{1, 0, 0, 1}, "AAAAgD8AAAAAAAAAAAAAgD8="},
      {{0.5f, 0.25f, -2, 0}, "AAAAAD8AAIA+AAAAwAAAAAA="},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProfileArrays::EncodeColor(c.color), c.packed);
    EXPECT_EQ(ProfileArrays::DecodeColor(c.packed), c.color) << c.packed;
  }
}

TEST(ProfileArrays, ColourChannelsKeepTheirBits) {
  // These are compared as bits because float comparison would hide a loss: a NaN is unequal even
  // to itself, and negative zero equals zero.
  const uint32_t bits[] = {0x7fc00001, 0xff800001, 0x80000000, 0x00000001};
  Color color{std::bit_cast<float>(bits[0]), std::bit_cast<float>(bits[1]), std::bit_cast<float>(bits[2]),
              std::bit_cast<float>(bits[3])};
  Color back = ProfileArrays::DecodeColor(ProfileArrays::EncodeColor(color));
  EXPECT_EQ(std::bit_cast<uint32_t>(back.r), bits[0]);
  EXPECT_EQ(std::bit_cast<uint32_t>(back.g), bits[1]);
  EXPECT_EQ(std::bit_cast<uint32_t>(back.b), bits[2]);
  EXPECT_EQ(std::bit_cast<uint32_t>(back.a), bits[3]);
}

TEST(ProfileArrays, MalformedColoursReadAsTransparentBlack) {
  // Packing the bytes here gives well-formed Base64, so those cases can fail only on the byte
  // layout inside it.
  auto pack = [](std::vector<uint8_t> bytes) { return Base64Encode(bytes); };
  std::vector<uint8_t> five_floats{0};
  // The bytes 0, 0, 0x80, 0x3f are 1.0f with the lowest byte first. After the tag byte 0 that
  // makes 1 + 5 * 4 = 21 bytes, one float more than a colour needs.
  for (int i = 0; i < 5; ++i) five_floats.insert(five_floats.end(), {0, 0, 0x80, 0x3f});
  const std::string cases[] = {
      "",                              // absent
      "not base64!",                   // not Base64
      "AAAAgD8AAIA/AACAPwAAgD8",       // missing padding
      "AAAAgD8AAIA/AACAPwAAgD8= ",     // trailing space
      pack({0, 0, 0, 0x80, 0x3f, 0}),  // length minus one not a multiple of 4
      pack({1, 0, 0, 0x80, 0x3f, 0, 0, 0x80, 0x3f, 0, 0, 0x80, 0x3f, 0, 0, 0x80, 0x3f}),  // wrong tag
      pack({0, 0, 0, 0x80, 0x3f, 0, 0, 0x80, 0x3f}),                                      // only two floats
      pack({0}),                                                                          // no floats at all
  };
  // Even a partly readable colour is dropped whole: with only two floats present, neither of them
  // is used.
  for (const std::string& packed : cases) EXPECT_EQ(ProfileArrays::DecodeColor(packed), Color{}) << packed;
  // More than four floats: the first four are the colour.
  EXPECT_EQ(ProfileArrays::DecodeColor(pack(five_floats)), (Color{1, 1, 1, 1}));
}

TEST(ProfileArrays, StringListsUseTheStoredLayout) {
  struct Case {
    std::vector<std::string> entries;
    const char* packed;
  };
  // For "010" and "020" the header holds the tag and the lengths 3 and 3, and the six characters
  // after the separator are cut accordingly. Only the first "|" separates, so an entry may contain
  // one itself, and empty entries survive as length 0.
  const Case cases[] = {
      {{}, "Aw==|"},
      {{"010", "020"}, "AwMD|010020"},
      {{"", "a|b", ""}, "AwADAA==|a|b"},
      {{"Alice", "Bob"}, "AwUD|AliceBob"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProfileArrays::EncodeStringList(c.entries), c.packed);
    EXPECT_EQ(ProfileArrays::DecodeStringList(c.packed), c.entries) << c.packed;
  }
  // A length has to fit into one byte. 255 characters is the longest entry, and one more makes the
  // encoder refuse the whole list instead of cutting the text.
  EXPECT_EQ(ProfileArrays::EncodeStringList({std::string(256, 'x')}), std::nullopt);
  std::vector<std::string> longest{std::string(255, 'x')};
  EXPECT_EQ(ProfileArrays::DecodeStringList(*ProfileArrays::EncodeStringList(longest)), longest);
}

TEST(ProfileArrays, MalformedStringListsReadAsEmpty) {
  const char* cases[] = {
      "",             // absent
      "AwMD",         // no separator
      "Aw=|abc",      // separator before position 4
      "|abc",         // separator first
      "AAMD|010020",  // tag 0, not 3
      "AwMD|01002",   // lengths run past the end
      "AwMD|",        // no entry text at all
      "Aw!D|010020",  // header not Base64
      "A w=|x",       // whitespace in the header
  };
  // One bad part empties the whole list. With lengths 3 and 3 but five characters of text, the
  // first entry isn't returned either.
  for (const char* packed : cases) EXPECT_TRUE(ProfileArrays::DecodeStringList(packed).empty()) << packed;
  // Text after the last entry is not part of any entry.
  EXPECT_EQ(ProfileArrays::DecodeStringList("AwMD|010020extra"), (std::vector<std::string>{"010", "020"}));
}

TEST(ProfileArrays, ColoursAreReadAndWrittenThroughTheStore) {
  MemoryStore store;
  EXPECT_EQ(ProfileArrays::GetColor(store, "010CurrentBodyColor"), Color{});
  ProfileArrays::SetColor(store, "010CurrentBodyColor", Color::White());
  // Reading the raw string shows that the colour is stored as ordinary text in the packed form,
  // under the key exactly as given.
  EXPECT_EQ(store.GetString("010CurrentBodyColor"), "AAAAgD8AAIA/AACAPwAAgD8=");
  EXPECT_EQ(ProfileArrays::GetColor(store, "010CurrentBodyColor"), Color::White());
  store.SetInt("010CurrentVinylColor", 5);  // another kind reads as absent
  EXPECT_EQ(ProfileArrays::GetColor(store, "010CurrentVinylColor"), Color{});
}

TEST(Base64, EncodesAndStrictlyDecodesTheStandardAlphabet) {
  struct Case {
    std::string bytes;
    const char* text;
  };
  const Case cases[] = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
                        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xfb\xff", "+/8="}};
  for (const Case& c : cases) {
    // The bytes go through unsigned values because some lie above 0x7f, where a plain char may be
    // negative.
    std::vector<uint8_t> bytes(c.bytes.begin(), c.bytes.end());
    EXPECT_EQ(Base64Encode(bytes), c.text);
    EXPECT_EQ(Base64Decode(c.text), bytes) << c.text;
  }
  // Each value may have only one spelling. "Zh==" is refused because its unused low bits aren't
  // zero, though it would otherwise decode to the same byte as "Zg==". Padding in the middle, the
  // URL-style characters - and _, and a trailing newline are refused too. A refusal is nullopt,
  // which differs from the empty result for empty text.
  for (const char* bad : {"Zg", "Zg=", "Zh==", "Zm9=", "Z===", "====", "Zg==Zg==", "Zm-v", "Zm_v", "Zm9v\n", "=Zm9"}) {
    EXPECT_EQ(Base64Decode(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace cw::game
