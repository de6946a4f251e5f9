// The sandbox's mail box, as a bare client sees it.
#include "protocolcommon/protocol/protocol_216_mail.h"
#include "tests/sandbox/played_role.h"

namespace tavo::sandbox {
namespace {

// A role made yesterday and entering today finds the welcome mails of its making, dated then; a mail posted today is
// dated today.
TEST(SandboxMail, TheWelcomeMailsBearTheTimeOfTheRolesMaking) {
  constexpr int64_t kNow = 1'700'000'000;
  GameServer server{{.start_time = kNow}};
  Role& role = CreateAccountRole(server, "tester", "s1.试玩", 1, 0);
  role.State<RoleFacts>().create_time = kNow - 86400;
  server.On<CSTestPlay>([&](Session& session, const CSTestPlay&) { server.Enter(session, role); });
  RawClient client{server.Port()};
  client.Send(CSTestPlay{});
  server.Update(0);
  const auto boxes = OfType<SCMailLoading>(client.Receive());
  ASSERT_EQ(boxes.size(), 1u);
  ASSERT_EQ(boxes[0].mail_tab.size(), 3u);
  for (const MailRecord& mail : boxes[0].mail_tab) EXPECT_EQ(mail.send_time, kNow - 86400) << mail.title;

  ASSERT_TRUE(server.RunGm(role, "@mail 11 补偿 0,6211,1,1 维护补偿"));
  server.Update(0);
  client.Receive();
  const auto again = OfType<SCMailLoading>((client.Send(CSAllMailAddReq{}), server.Update(0), client.Receive()));
  ASSERT_EQ(again.size(), 1u);
  ASSERT_EQ(again[0].mail_tab.size(), 4u);
  EXPECT_EQ(again[0].mail_tab.back().send_time, kNow) << "a mail of today";
  EXPECT_EQ(again[0].mail_tab.front().send_time, kNow - 86400) << "entering again leaves the welcome's date";
}

}  // namespace
}  // namespace tavo::sandbox
