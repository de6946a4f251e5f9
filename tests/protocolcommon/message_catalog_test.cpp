#include "tests/protocolcommon/message_catalog.h"

#include <gmock/gmock.h>

#include "base/log.h"
#include "base/random.h"

namespace tavo {
namespace {

Bytes BodyOf(const Bytes& frame) {
  FrameSplitter splitter;
  splitter.Append(frame);
  const ByteSpan body = splitter.Next().value().body;
  return {body.begin(), body.end()};
}

// Small values make lists grow and take other branches; the zeros at the end give those something to read.
Bytes Mutate(Bytes body) {
  static constexpr uint8_t kValues[] = {0, 1, 1, 2, 3, 4, 0x7f, 0x80, 0xff};
  const int size = static_cast<int>(body.size());
  for (int edits = Random::Int(1, 3); edits > 0 && size > 0; --edits) {
    body[Random::Int(0, size - 1)] = Random::Int(0, 3) == 0 ? Random::Int(0, 255) : Random::Pick(kValues);
  }
  body.resize(Random::Int(0, 4) == 0 ? Random::Int(0, size) : size + 256);
  // Without spare capacity the sanitizer sees a read past the end.
  body.shrink_to_fit();
  return body;
}

TEST(MessageCatalogTest, NoTwoMessagesOfOneDirectionShareAPair) {
  std::map<std::pair<bool, MsgType>, std::set<std::string>> names;
  for (const CatalogEntry& entry : MessageCatalog()) names[{entry.is_request, entry.type}].insert(entry.name);

  std::vector<std::set<std::string>> clashes;
  for (const auto& [pair, sharers] : names) {
    if (sharers.size() > 1) clashes.push_back(sharers);
  }
  // The server fixes this one, and the client handles only the first of the two.
  EXPECT_THAT(clashes, testing::ElementsAre(std::set<std::string>{"SCPetChangeAtkType", "SCVipRemind"}));
}

// A message is named by what it carries; a name such as SC_139_166 says nothing to its reader (docs/protocol.md).
TEST(MessageCatalogTest, NoMessageIsNamedByItsPairAlone) {
  for (const CatalogEntry& entry : MessageCatalog()) {
    int sys_id = 0, cmd_id = 0;
    EXPECT_NE(std::sscanf(entry.name + 2, "_%d_%d", &sys_id, &cmd_id), 2) << entry.name;
  }
}

// The sanitizers judge the decoders. Besides, whatever decodes must be written back in a form that decodes to the same.
TEST(MessageCatalogTest, EveryDecoderSurvivesMutatedBytes) {
  constexpr int kRounds = 200;
  SetPrintedLogLevel(LogLevel::Error);
  const Handle print_again = OnCancel([] { SetPrintedLogLevel(LogLevel::Info); });

  for (const CatalogEntry& entry : MessageCatalog()) {
    SCOPED_TRACE(entry.name);
    Random::Seed(entry.type);
    const std::optional<Bytes> blank = entry.recode(Bytes(8192));
    ASSERT_TRUE(blank);
    std::vector<Bytes> corpus = {BodyOf(*blank)};
    for (int round = 0; round < kRounds && !corpus.front().empty(); ++round) {
      const std::optional<Bytes> frame = entry.recode(Mutate(Random::Pick(corpus)));
      if (!frame) continue;
      ASSERT_FALSE(frame->empty());
      ASSERT_EQ(entry.recode(corpus.emplace_back(BodyOf(*frame))), frame);
    }
  }
}

}  // namespace
}  // namespace tavo
