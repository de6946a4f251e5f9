// Every other player that the sandbox's answers name is of a server: "s1." and a name, as the scripted players and
// every role of the sandbox are.
#include <regex>

#include <gmock/gmock.h>

#include "base/text.h"
#include "protocolcommon/protocol/protocol_204_equip_growth.h"
#include "protocolcommon/protocol/protocol_224_babel.h"
#include "protocolcommon/protocol/protocol_251_red_envelope.h"
#include "tests/sandbox/played_role.h"

namespace tavo::sandbox {
namespace {

using OtherPlayers = PlayedRole;

bool HasServer(const std::string& name) {
  static const std::regex prefix(R"(s\d+\..+)");
  return std::regex_match(name, prefix);
}

TEST_F(OtherPlayers, TheTowerRankingTheExchangeNoticesAndTheRedEnvelopesNameThemWithTheirServer) {
  std::vector<std::string> names;
  for (const auto& ranking :
       AskFor<SCBabelRankingListData>(CSOpenrateBabel{.operate_type = static_cast<int>(OperateType::ReqRankingList)})) {
    for (const BabelRankRow& row : ranking.ranking_list_data) names.push_back(row.name);
  }
  for (const auto& info : AskFor<SCFullScaleInfo>(CSGetFullScaleAnnouncementInfReq{})) {
    for (const ExchangeNotice& notice : info.info_list) names.push_back(notice.role_name);
  }
  const size_t before_envelopes = names.size();
  for (const auto& state : AskFor<SCChargeRedEnvlopeData>(CSGetChargeRedEnvlopeReq{})) {
    // Records "name#gold", joined by ";".
    for (const std::string& entry : Split(state.record, ";")) {
      if (!entry.empty()) names.push_back(Split(entry, "#").front());
    }
  }
  EXPECT_GT(names.size(), before_envelopes) << "the envelopes' records name their senders";
  ASSERT_GE(names.size(), 9u);
  for (const std::string& name : names) EXPECT_TRUE(HasServer(name)) << name;
}

}  // namespace
}  // namespace tavo::sandbox
