/*
 * Checks MD5, Base64 and Ed25519 signing against known answers, and shows that malformed input
 * yields an empty optional or false. Keys, seeds and signatures pass between the Ed25519 functions
 * as strings, so the result of one call feeds the next directly.
 */
#include "host/crypto.h"

#include <gtest/gtest.h>

namespace tavo {
namespace {

TEST(HostCrypto, Md5MatchesKnownDigests) {
  EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(HostCrypto, Base64GoesBothWaysAndRefusesOtherText) {
  // The last pair states its length because its data ends in a zero byte, at which a plain literal
  // would stop.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"角色", "6KeS6Imy"}, {{"\xfb\xff\0", 3}, "+/8A"}};
  for (const auto& [data, text] : cases) {
    EXPECT_EQ(Base64Encode(data), text);
    EXPECT_EQ(Base64Decode(text), data);
  }
  // Line breaks are skipped and padding may be missing: "Yg" adds the single byte 'b'.
  EXPECT_EQ(Base64Decode("Zm9v\r\nYg"), "foob");
  for (const char* bad : {"Z", "Zm9v!A==", "Zg==Zg==", "Zm9v----", "角色"})
    EXPECT_EQ(Base64Decode(bad), std::nullopt) << bad;
}

TEST(HostCrypto, SignatureHoldsOnlyForItsKeyAndMessage) {
  // The first test vector of RFC 8032.
  EXPECT_EQ(Ed25519::PublicKeyOf("nWGxne/9WmC6hEr0kuwsxERJxWl7MmkZcDusAxyuf2A="),
            "11qYAYKxCrfVS/7TyWQHOg7hcvPapiMlrwIaaPcHURo=");

  const std::string secret = Base64Encode(std::string(32, 'a'));
  const std::string key = Ed25519::PublicKeyOf(secret);
  const std::string signature = Ed25519::Sign(secret, "update");
  EXPECT_TRUE(Ed25519::Verify(key, "update", signature));
  EXPECT_FALSE(Ed25519::Verify(key, "updatE", signature));
  EXPECT_FALSE(Ed25519::Verify(Ed25519::PublicKeyOf(Base64Encode(std::string(32, 'b'))), "update", signature));
  EXPECT_FALSE(Ed25519::Verify("", "update", signature));
  EXPECT_FALSE(Ed25519::Verify(key, "update", ""));
}

}  // namespace
}  // namespace tavo
