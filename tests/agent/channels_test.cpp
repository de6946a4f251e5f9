// Every channel through its login and a payment, against the sandbox's scripts. The expected queries and records are
// written out from what each channel's SDK and scripts expect, not from the channel table.
#include "agent/channel_records.h"
#include "agent/sdk_adapter.h"
#include "base/text.h"
#include "host/crypto.h"
#include "host/device_bridge.h"
#include "host/http_client.h"
#include "platform/agent_adapter.h"
#include "platform/platform_adapter.h"
#include "platform/settings.h"
#include "sandbox/accounts.h"
#include "tests/game/login/login_test.h"

namespace tavo {
namespace {

using testing::SizeIs;

// One answer that carries what any SDK answers; each channel reads its own keys. The values need encoding.
constexpr char kSdkAnswer[] =
    R"({"uid":"u&1+2","userId":"u&1+2","userID":"u&1+2","userid":"u&1+2","token":"T+k&1","sdk":7,"sid":"s+1",)"
    R"("platformId":"p&1","timestamp":"1700000000","gametoken":"g+1","time":"1700000001","sessid":"x&1",)"
    R"("scode":"S+c&1","tokenKey":"K+1","sign":"G+1","msg":"m&1"})";
// Given back by the device bridge for `call_get_android_imei`. Among the cases, q18 alone has
// `{imei}` in its query; the others send the phone's unique id in the `device` parameter.
constexpr char kImei[] = "860000000000001";

// The sandbox names a user that the query gives no id for after its login code.
std::string MadeUid(std::string_view code) { return "u" + Md5Hex(code).substr(0, 8); }

// What one channel must send and hand over, written as templates. Names in braces such as `{uid}`,
// `{time}`, `{pay}` or `{ctime}` stand for values known during the run and are filled in by the
// tests. A text that still holds a brace name after the replacing no longer matches, so a new
// placeholder also needs an entry in the replacement list of the test.
struct ChannelCase {
  // Names the channel to boot, the folder of its scripts on the sandbox's web host and the suffix
  // of the test's name.
  std::string spid;
  // Often the same as `spid`, but not for channels that share another's accounts: q26 signs in as
  // `q13_...` while its scripts are still asked under `/q26/`.
  std::string prefix;  // Of the account name.
  // In plain form, as the account name and the order id have it. The query holds the encoded form:
  // `u&1+2` here is `u%261%2B2` there.
  std::string uid;
  // Compared with the request as one string, so the order of the parameters and their
  // percent-encoding count as well as the values.
  std::string query;  // Of the verification, as sent.
  std::string order;  // The order id.
  // JSON text that is parsed and written again before it is compared, so spacing does not matter,
  // but the type of a value does: `"server_id":1` and `"server_id":"1"` are different records.
  std::string pay;    // The record handed to the SDK.
};

// GoogleTest finds this overload through the argument's namespace and prints the channel's id in a
// failure, where it would otherwise dump the bytes of the struct.
void PrintTo(const ChannelCase& channel, std::ostream* out) { *out << channel.spid; }

// The order record of the channels that pay in the operator's own form.
std::string OrderJson(std::string_view goods, std::string_view quantifier, int count, std::string_view price,
                      std::string_view extra = "") {
  // Doubled braces come out of `fmt::format` as single ones, so `{{order}}` and `{{pay}}` leave
  // here as the placeholders `{order}` and `{pay}`, which the test fills in later. `{4}` sits
  // directly before the closing brace of the record: `extra` must be empty or begin with a comma.
  return fmt::format(
      R"({{"server_id":"1","server_name":"1服-苍云古道","role_name":"s1.Tom","role_id":"42","user_level":"1",)"
      R"("vip_level":"0","gold":100,"party_name":"","order_id":"{{order}}","goods_id":"1","goods_name":"{0}",)"
      R"("goods_desc":"{0}","quantifier":"{1}","count":{2},"price":{3},"amount":6,"callback_url":"{{pay}}",)"
      R"("extras":"{{order}}"{4}}})",
      goods, quantifier, count, price, extra);
}

// Starts with a comma because it is appended after the last member of the record. Its braces are
// single, unlike those in `OrderJson`: it goes in as an argument, and `fmt::format` does not read
// placeholders inside arguments.
constexpr char kWithCreation[] = R"(,"roleCreateTime":"{ctime}")";
// Has a `&` and a `+` on purpose. Sent unencoded, the first would start a new parameter and the
// second would be read as a blank, so a channel that forgets to encode fails its query check.
const std::string kUid = "u&1+2";
// `uid`, `token` and `sdk` are taken from `kSdkAnswer`, where `sdk` is a number and not a text:
// `T+k&1` becomes `T%2Bk%261`, and 7 stays 7.
const std::string kQueryA = "uid=u%261%2B2&token=T%2Bk%261&device={device}&sdk=7";
// The same query without `sdk`; the order of the rest is unchanged.
const std::string kQueryV3 = "uid=u%261%2B2&token=T%2Bk%261&device={device}";

// Builds the case of a channel that pays with an `OrderJson` record. The order id is made from
// `spid` and not from `prefix`: q27 with prefix q50 signs in as `q50_u&1+2` but orders as
// `1_q27_u&1+2_<time>_0_42`. The 42 is the role id of the payment in the test.
ChannelCase OrderJsonCase(std::string spid, std::string prefix, std::string query, std::string pay) {
  const std::string order = "1_" + spid + "_{uid}_{time}_0_42";
  return {spid, std::move(prefix), kUid, "spid=" + spid + "&" + query, order, std::move(pay)};
}

// Builds the cases afresh at each call; the tests below filter the list or check that it is
// complete. A `spid` may stand in it once: the test names are made from it, and the table test
// compares the sorted ids one by one.
std::vector<ChannelCase> Cases() {
  // Count and price are written out for each record because neither follows from the other. 6000
  // at 0.001 for q01 and 600 at 0.01 for q07 both make the amount of 6, while q27 has 6000 at
  // 0.01, which makes 60.
  const std::string diamonds = OrderJson("钻石", "个", 600, "0.01");
  const std::string gold = OrderJson("元宝", "个", 600, "0.01");
  // 1200 at 0.005, with the role's creation time as a text at the end; the channels of the first
  // loop below share it unchanged.
  const std::string family_b = OrderJson("购买商品", "个", 1200, "0.005", kWithCreation);
  std::vector<ChannelCase> cases = {
      OrderJsonCase("q01", "q01", kQueryA, OrderJson("钻石", "", 6000, "0.001")),
      OrderJsonCase("q02", "q02", kQueryA, gold),
      OrderJsonCase("q07", "q07", kQueryA, diamonds),
      OrderJsonCase("q23", "q23", kQueryA, diamonds),
      OrderJsonCase("q15", "q15", kQueryA, OrderJson("元宝", "个", 600, "0.01", kWithCreation)),
      OrderJsonCase("q27", "q50", kQueryV3, OrderJson("元宝", "个", 6000, "0.01")),
      OrderJsonCase("q28", "q01", kQueryV3, OrderJson("钻石", "个", 6000, "0.01")),
      OrderJsonCase("q29", "q02", kQueryV3, gold),
      OrderJsonCase("q31", "q15", kQueryV3, OrderJson("钻石", "个", 12000, "0.01")),
      OrderJsonCase("q34", "q21", kQueryV3, gold),
      OrderJsonCase("q35", "q22", kQueryV3, OrderJson("钻石", "个", 1200, "0.005")),
      OrderJsonCase("q37", "q56", kQueryV3, OrderJson("购买商品", "个", 120000, "0.00005")),
  };
  // These channels differ in nothing but their id, which goes into the query, the account name and
  // the order id.
  for (const char* spid : {"q03", "q14", "q19", "q20", "q04", "q05", "q22"}) {
    cases.push_back(OrderJsonCase(spid, spid, kQueryA, family_b));
  }
  // The order id of these two has no channel in it. The query passes through `fmt::format` and
  // therefore needs `{{device}}`; the order id and the record are used as they stand, so their
  // placeholders have single braces.
  for (const char* spid : {"q09", "q10"}) {
    cases.push_back(
        {spid, spid, kUid, fmt::format("spid={}&userId=u%261%2B2&token=T%2Bk%261&device={{device}}", spid),
         "1_{uid}_{time}_0_42",
         R"({"amount":6,"server_id":1,"server_name":"1服-苍云古道","gold":12000,"Good_name":"充值12000元宝",)"
         R"("type":0,"Good_id":"6","role_id":"42","role_name":"s1.Tom","role_level":"1",)"
         R"("orderid":"{order}","Time":"{time}"})"});
  }
  // Numbers and texts are mixed in this record: `RoleId` and `ServerId` are numbers, `RoleLevel`
  // and `Amount` are texts. Adding or dropping quotes here changes what is expected.
  for (const char* spid : {"q12", "q16"}) {
    cases.push_back({spid, spid, kUid, fmt::format("spid={}&userId=u%261%2B2&token=T%2Bk%261&device={{device}}", spid),
                     "1_{uid}_{time}_0_42",
                     R"({"ProductName":"600钻石","ProductDesc":"600钻石","Amount":"600","ExtendInfo":"{order}",)"
                     R"("ServerName":"1服-苍云古道","RoleName":"s1.Tom","RoleId":42,"RoleLevel":"1","ServerId":1})"});
  }
  // Shared by q33 and q36. `{ctime}` has no quotes, so the creation time is expected as a number,
  // and the text is not valid JSON until the placeholder has been replaced. It must not be parsed
  // before that.
  const std::string q33_pay =
      R"({"orderID":"{order}","price":"6","productName":"元宝","productId":"1","productDesc":"600元宝",)"
      R"("extension":"{order}","roleID":"42","roleName":"s1.Tom","roleLevel":"1","vip":"0",)"
      R"("serverName":"1服-苍云古道","serverID":"1","gold":100,"roleCreateTime":{ctime},"payNotifyUrl":"{pay}"})";
  // What follows the `spid` in the queries of q33 and q36. `sign`, `msg` and `time` come from
  // `kSdkAnswer`, the first two encoded: `G+1` to `G%2B1` and `m&1` to `m%261`.
  const std::string q33_query = "device={device}&userid=u%261%2B2&sign=G%2B1&msg=m%261&time=1700000001";
  // Channels with a record or a query of their own. Where the query has no user id, the uid is
  // made from the code it does carry, in plain form: `scode` for q08 and q30, `token` for q13 and
  // q26, `tokenKey` for q18. The order ids of q32, q33 and q36 hold the account prefix and not the
  // `spid`: q32 orders as `1_q17_...`.
  const std::vector<ChannelCase> others = {
      {"q11", "q11", kUid, "spid=q11&device={device}&userId=u%261%2B2&platformId=p%261&timestamp=1700000000",
       "1_{uid}_{time}_42_0",
       R"({"cpOrderId":"{order}","roleId":42,"roleName":"s1.Tom","callBackStr":"{order}","money":"6",)"
       R"("noticeUrl":"{pay}","productName":"600元宝","rate":"100","gameGold":"元宝","exStr":"{order}"})"},
      {"q06", "q06", kUid, "spid=q06&uid=u%261%2B2&gametoken=g%2B1&device={device}&time=1700000001&sessid=x%261",
       "1_{uid}_{time}_0_42",
       R"({"Agent":"","Subject":"600钻石","ProductDesc":"600钻石","Amount":"6","Billno":"{order}",)"
       R"("ExtraInfo":"{order}","Uid":"{uid}","Istest":"","ServerName":"1服-苍云古道","Rolename":"s1.Tom",)"
       R"("Roleid":42,"Rolelevel":"1","Serverid":1})"},
      {"q24", "q24", kUid, "spid=q24&userId=u%261%2B2&token=T%2Bk%261&device={device}", "1_q24_{uid}_{time}_0_42",
       R"({"CpOrderId":"{order}","amount":6,"server_id":"1","productId":"1","orderName":"600元宝","dec":"600元宝",)"
       R"("ext":"{order}"})"},
      {"q08", "q08", MadeUid("S+c&1"), "spid=q08&device={device}&scode=S%2Bc%261", "1_q08_{uid}_42_0",
       R"({"gameName":"龙城王者","cpOrderId":"{order}","price":"6","productNum":"1","productDesc":"600元宝",)"
       R"("attach":"{order}","roleID":"42","roleName":"s1.Tom","serverName":"1服-苍云古道","serverID":"1"})"},
      {"q17", "q17", kUid, "spid=q17&device={device}&userId=u%261%2B2&token=T%2Bk%261", "1_q17_{uid}_42_0",
       R"({"price":"6","productName":"元宝","productDesc":"600元宝","attach":"{order}","roleID":"42",)"
       R"("roleName":"s1.Tom","serverName":"1服-苍云古道","serverID":"1"})"},
      {"q21", "q21", kUid, "spid=q21&uid=u%261%2B2&token=T%2Bk%261&sid=s%2B1&device={device}", "1_q21_{uid}_42_0",
       R"({"userID":"u&1+2","price":"6","productID":1,"productName":"600元宝","productDesc":"600元宝","buyNum":1,)"
       R"("money":600,"extension":"{order}","roleID":"42","roleName":"s1.Tom","roleLevel":"1","roleVip":"0",)"
       R"("coinNum":100,"serverName":"1服-苍云古道","serverID":"1","signType":"md5","orderID":"{sandbox_order}"})"},
      {"q18", "q18", MadeUid("K+1"), "spid=q18&device={imei}&tokenKey=K%2B1", "1_{uid}_{time}_0_42",
       R"({"attach":"","serverid":"1","rolelevel":"1","cporder":"{order}","money":"6.00","roleid":"42",)"
       R"("rolename":"s1.Tom","notifyid":"-1","productName":"钻石","productDesc":"钻石","gameguid":"{uid}",)"
       R"("gamesign":"{sandbox_sign}"})"},
      {"q13", "q13", MadeUid("T+k&1"), "spid=q13&device={device}&token=T%2Bk%261", "1_q13_{uid}_42_{time}_0",
       R"({"orderID":"{order}","price":"600","productName":"元宝","productId":"1","productDesc":"购买600元宝",)"
       R"("extension":"{order}","roleID":"42","roleName":"s1.Tom","roleLevel":"1","vip":"0",)"
       R"("serverName":"1服-苍云古道","serverID":"1","gold":100,"roleCreateTime":{ctime},"payNotifyUrl":"{pay}"})"},
      {"q25", "q25", kUid, "spid=q25&device={device}&userId=u%261%2B2&token=T%2Bk%261", "1_q25_{uid}_{time}_0_42",
       R"({"gameOrderID":"{order}","productID":"com.tavo.q25.gold.6","productDesc":"600元宝","amount":"6",)"
       R"("role_id":"{role}"})"},
      {"q26", "q13", MadeUid("T+k&1"), "spid=q26&device={device}&token=T%2Bk%261", "1_{uid}_{time}_42_0",
       R"({"cpOrderId":"{order}","roleId":"42","roleName":"s1.Tom","zoneId":"1","zoneName":"1服-苍云古道",)"
       R"("productId":"com.tavo.q26.gold.6","productId1":"cp.com.tavo.q26.gold.6","productName":"600元宝",)"
       R"("productDesc":"600元宝","money":"6","uid":"{uid}","noticeUrl":"{pay}"})"},
      {"q30", "q08", MadeUid("S+c&1"), "spid=q30&device={device}&scode=S%2Bc%261", "1_{uid}_{time}_42_0",
       R"({"productID":"1","serverID":"1","roleName":"s1.Tom","orderOn":"{order}","gameName":"龙城群英",)"
       R"("goodsNum":"1","body":"600元宝","amount":"6","RoleLevel":"1","attach":"{order}","JSRoleName":"s1.Tom",)"
       R"("JSRoleLevel":"1","JSSerVerID":"1","JSServerName":"1服-苍云古道"})"},
      {"q32", "q17", kUid, "spid=q32&device={device}&userID=u%261%2B2&token=T%2Bk%261", "1_q17_{uid}_42_0",
       R"({"amount":"6","productName":"600元宝","productDesc":"600元宝","extension":"{order}","roleId":"42",)"
       R"("roleName":"s1.Tom","serverName":"1服-苍云古道","serverId":"1"})"},
      {"q33", "q55", kUid, "spid=q33&" + q33_query, "1_q55_{uid}_42_{time}_0", q33_pay},
      {"q36", "q23", kUid, "spid=q36&" + q33_query, "1_q23_{uid}_42_{time}_0", q33_pay},
  };
  // The position of a case in the list has no meaning: tests are named by `spid`, and the table
  // test sorts the ids before it compares them.
  cases.insert(cases.end(), others.begin(), others.end());
  return cases;
}

// Takes `WithParamInterface` and not `TestWithParam`, because `LoginRoadTest` already brings the
// GoogleTest fixture and a second one would make the base ambiguous. The report and gift tests
// derive from this class to reuse its sign-in and its parameter type.
class ChannelTest : public LoginRoadTest, public testing::WithParamInterface<ChannelCase> {
 protected:
  // The parameter of the latest call of that name. It is null both when there was no call and when
  // the parameter is not JSON, so a comparison with a record that is known not to be null fails in
  // either case.
  static Value LastParam(std::string_view call) {
    const auto calls = device().calls(call);
    return calls.empty() ? Value() : Value::ParseJson(calls.back().param).value_or(Value());
  }

  // Takes the channel from boot through the SDK login, the verification and the choice of server
  // and role into the game. A failed `ASSERT` leaves this function but not its caller, which is
  // why the tests wrap the call in `ASSERT_NO_FATAL_FAILURE`.
  void SignInAndPlay(const ChannelCase& channel) {
    // The account name must be the one the login will end with, for q01 `q01_u&1+2`. Under another
    // name the role would belong to a different account, and the wait for a role list further down
    // would run out.
    sandbox::CreateAccountRole(server(), channel.prefix + "_" + channel.uid, "s1.Tom", 1, 0);
    ASSERT_TRUE(Boot({.channel = channel.spid, .platform = Platform::Android}));
    ViewManager::Instance().CloseAllView();
    // The answers have to be in place before the login screen opens, since most channels call the
    // SDK as soon as it is shown.
    device().setAnswer("call_get_android_imei", kImei);
    device().setCallbackAnswer("call_agent_login", kSdkAnswer);
    login().SetAgreementState(1);
    login().AgentLoginViewOpen2();
    // That screen waits for a tap; the others log in as soon as they are shown.
    if (dynamic_cast<SdkAdapter&>(AgentAdapter::Instance()).row().view == LoginViewKind::AgreementAge) {
      Wait(0.2);
      Tap("layout_btn_login");
    }
    ASSERT_TRUE(RunUntil([] { return user().plat_is_verify; }, 2)) << "no verified login";
    // Comes after the wait for the verification because the account to enter with is settled by
    // the script's answer.
    login().EnterServer(GLOBAL_CONFIG.server_info.server_list.front());
    // Guards the `[0]` below: when no role arrives, the function ends here and an empty list is
    // never indexed.
    ASSERT_TRUE(RunUntil([] { return !user().GetRoleList().empty(); }, 1));
    login().TryEnterGameServer(user().GetRoleList()[0]);
    ASSERT_TRUE(RunUntilPlaying());
  }
};

// Checks the two ends of a channel: the verification request as the web host received it, and the
// payment record as the device bridge received it. What lies between, such as the extra scripts of
// q18 and q21, is checked from the requests they leave on the sandbox.
TEST_P(ChannelTest, LogsInThroughItsScriptAndPaysWithItsOwnRecord) {
  const ChannelCase& channel = GetParam();
  ASSERT_NO_FATAL_FAILURE(SignInAndPlay(channel));
  // Shows which uid the adapter took over. For q08, q13, q18, q26 and q30 it can only have come
  // from the script's answer, as the uid in `kSdkAnswer` is a different one.
  EXPECT_EQ(AgentAdapter::Instance().GetPlatName(), channel.prefix + "_" + channel.uid);

  // The folder is that of the `spid`, also where the account prefix belongs to another channel.
  const auto verified = sandbox().web().Requests("/" + channel.spid + "/login_verify.php");
  // One login asks for one verification. It is an `ASSERT` because the first element is read right
  // after.
  ASSERT_THAT(verified, SizeIs(1));
  const std::string device_id = PlatformAdapter::GetPhoneUniqueId();
  const std::string query = ReplaceAll(ReplaceAll(channel.query, "{device}", device_id), "{imei}", kImei);
  EXPECT_EQ(verified[0].target, "/" + channel.spid + "/login_verify.php?" + query);

  // The 42 belongs to the request and need not be the role in play. Records written with `42` must
  // take it from here; q25 has `{role}`, which is filled with the role now being played.
  AgentAdapter::Instance().Pay({.role_id = 42, .role_name = "s1.Tom", .amount = 6, .server_id = 1});
  // Waits for the call and does not look at once: q18 and q21 ask a script first and can pay only
  // after its answer.
  ASSERT_TRUE(RunUntil([] { return !device().calls("call_agent_pay").empty(); }, 2)) << "nothing was paid";
  // Read directly after the payment went out, before the game runs on, because it has to be the
  // same second that the order id was built with.
  const std::string time = std::to_string(Clock::Wall());
  // For q11, `1_{uid}_{time}_42_0` turns into `1_u&1+2_<time>_42_0`.
  const std::string order = ReplaceAll(ReplaceAll(channel.order, "{uid}", channel.uid), "{time}", time);
  std::string expected = channel.pay;
  // The values are put into JSON text without escaping, so none may hold a quote or a backslash.
  // Replacing `{order}` leaves `{sandbox_order}` alone, because the opening brace is part of the
  // search text. The sandbox's own order number is `SB` and the first ten hex digits of the MD5 of
  // the order id.
  for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
           {"{order}", order},
           {"{uid}", channel.uid},
           {"{time}", time},
           {"{pay}", sandbox().web().Url("/" + channel.spid + "/pay.php")},
           {"{ctime}", std::to_string(GameVoManager::Instance().GetMainRoleVo().create_time)},
           {"{role}", std::to_string(user().GetNowRole())},
           {"{sandbox_order}", "SB" + Md5Hex(order).substr(0, 10)},
       }) {
    expected = ReplaceAll(expected, from, to);
  }
  // q18 has its payment signed by a script before the SDK gets it. `{sandbox_sign}` is not in the
  // list above because it is computed from the request that the channel really sent.
  if (channel.spid == "q18") {
    const auto signs = sandbox().web().Requests("/q18/pay_sign.php");
    ASSERT_THAT(signs, SizeIs(1));
    const sandbox::WebRequest& sign = signs[0];
    // The empty `attach` is sent too and not left out, and the price has two decimals. The order
    // of the parameters in this request is not that of the record.
    EXPECT_EQ(sign.target, fmt::format("/q18/pay_sign.php?attach=&serverid=1&gameguid={0}&rolelevel=1&cporder={1}&"
                                       "money=6.00&roleid=42&rolename=s1.Tom&notifyid=-1&productName={2}",
                                       channel.uid, order, HttpClient::UrlEncode("钻石")));
    // The signed text is the bare values in the order of this list, with no names and no
    // separators. With an empty `attach` it reads `1`, the uid, `1`, the order id, then
    // `6.0042s1.Tom-1钻石`, and the key follows at the end. Another order gives another digest.
    std::string signed_text;
    for (const char* key : {"attach", "serverid", "gameguid", "rolelevel", "cporder", "money", "roleid", "rolename",
                            "notifyid", "productName"}) {
      signed_text += sign.Param(key);
    }
    expected = ReplaceAll(expected, "{sandbox_sign}", Md5Hex(signed_text + SETTINGS.operator_sign_key));
  }
  // q21 fetches an order number from a script first. The record then carries that number as
  // `orderID` and the game's own order id as `extension`.
  if (channel.spid == "q21") {
    const auto orders = sandbox().web().Requests("/q21/get_order.php");
    ASSERT_THAT(orders, SizeIs(1));
    const std::string notify = sandbox().web().Url("/q21/pay.php");
    // Holds the plain values, `u&1+2` included, under the same names and in the same order as the
    // query, but without `signType` and `sign_ori`.
    const std::string sign_text = fmt::format(
        "userID=u&1+2&productID=1&productName=600元宝&productDesc=600元宝&money=600&roleID=42&roleName=s1.Tom&"
        "serverID=1&serverName=1服-苍云古道&extension={}&notifyUrl={}",
        order, notify);
    const auto encoded = [](std::string_view text) { return HttpClient::UrlEncode(text); };
    // `sign_ori` is encoded twice, the other values once. The `&` inside the uid becomes `%26` and
    // then `%2526`, so the script still has an encoded text after it has decoded the query.
    EXPECT_EQ(orders[0].target,
              fmt::format("/q21/get_order.php?userID=u%261%2B2&productID=1&productName={0}&productDesc={0}&money=600&"
                          "roleID=42&roleName=s1.Tom&serverID=1&serverName={1}&extension={2}&notifyUrl={3}&"
                          "signType=md5&sign_ori={4}",
                          encoded("600元宝"), encoded("1服-苍云古道"), encoded(order), encoded(notify),
                          encoded(encoded(sign_text))));
  }
  // Both sides are compared as written JSON, which makes a mismatch readable in the failure
  // message.
  const Value paid = LastParam("call_agent_pay");
  const Value wanted = Value::ParseJson(expected).value_or(Value());
  // Without this check a typing error in a template would parse to null, and null would equal the
  // null that `LastParam` gives for a payment it could not read: the test would pass with nothing
  // compared.
  ASSERT_FALSE(wanted.IsNull()) << expected;
  EXPECT_EQ(paid.ToJson(), wanted.ToJson());
}

// GoogleTest wants names that are unique and made of letters, digits and underscores; the ids are
// both.
INSTANTIATE_TEST_SUITE_P(EveryChannel, ChannelTest, testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.spid; });

// Ties the channel table to the cases above: a channel added to one and not to the other, or
// listed twice, fails here.
TEST_F(GameTest, TheChannelTableHoldsTheThirtySevenChannels) {
  std::vector<std::string> wanted;
  // The number is padded to two digits, from `q01` to `q37`, so that sorting as text is also
  // sorting by number.
  for (int channel = 1; channel <= 37; ++channel) wanted.push_back(fmt::format("q{:02}", channel));
  EXPECT_EQ(ChannelIds(), wanted);
  std::vector<std::string> tested;
  for (const ChannelCase& channel : Cases()) tested.push_back(channel.spid);
  std::ranges::sort(tested);
  EXPECT_EQ(tested, wanted);

  // Every source that a row names exists: a missing one writes an error, which fails the test.
  for (const std::string& spid : ChannelIds()) {
    // Kept in a variable for the whole round, since the contexts below hold a bare pointer to the
    // row.
    const auto row = FindChannelRow(spid);
    ASSERT_TRUE(row);
    const PayRequest pay{.amount = 6, .goods_type = "103|5"};
    // Builds with the report kinds 0, 1 and 2, and with the gift flag in the round of 1, so that
    // sources which depend on either are looked up as well. The results are not looked at.
    for (int report = 0; report < 3; ++report) {
      const RecordContext context{.row = row.get(), .pay = &pay, .gift = report == 1, .report = report};
      BuildRecord(context, row->pay.fields, row->pay.gift_fields);
      BuildRecord(context, row->report.fields);
      BuildRecord(context, row->login.query);
      BuildOrderId(context);
    }
  }
}

}  // namespace
}  // namespace tavo

namespace tavo {
namespace {

// The record one channel sends about a level change, with the same kind of placeholders as
// `ChannelCase`, and two more: `{power}` and `{now}`.
struct ReportCase {
  std::string spid;
  // The name of the bridge call that must carry the record; some channels use `send_user_info`,
  // others `call_agent_submit_extend_data`.
  std::string call;
  std::string report;  // Of a level change to 12.
};

// Members without the enclosing braces and without a comma at either end, so that a case can put
// its own members before or after them, as q25 does on both sides.
constexpr char kRoleA[] =
    R"("server_id":"1","server_name":"1服-苍云古道","role_name":"s1.Tom","role_id":"{role}","user_level":"12",)"
    R"("vip_level":"0")";

// Quotes are part of what is expected: the level change is `"sub_type":2` for q01 but
// `"sub_type":"2"` for q27, and the power is a number for q03 and a text for q15. An absent guild
// is `""`, `"0"` or `"无"` depending on the channel.
std::vector<ReportCase> ReportCases() {
  // A `std::string` because `"{" + a` would not compile with two character arrays.
  const std::string a = kRoleA;
  return {
      {"q01", "send_user_info", "{" + a + R"(,"RoleCreateTime":"{ctime}","gold":100,"party_name":"","sub_type":2})"},
      {"q03", "send_user_info",
       "{" + a + R"(,"RoleCreateTime":"{ctime}","gameRolePower":{power},"gold":100,"party_name":"","sub_type":2})"},
      {"q15", "send_user_info",
       "{" + a + R"(,"RoleCreateTime":"{ctime}","gold":100,"party_name":"0","sub_type":2,"power":"{power}"})"},
      {"q09", "send_user_info",
       R"({"server_id":"1","server_name":"1服-苍云古道","role_name":"s1.Tom","role_id":"{role}","role_level":"12",)"
       R"("vip":"0","gold":100,"roleCTime":"{ctime}","power_value":"{power}","party_name":"","dateType":"levelup",)"
       R"("roleLevelMTime":"{now}","type":"2"})"},
      {"q11", "send_user_info",
       R"({"serverID":"1","serverName":"1服-苍云古道","roleName":"s1.Tom","roleID":"{role}","roleLevel":"12",)"
       R"("vipLevel":"0","roleBalance":100,"party_name":"","createRoleTime":"{ctime}","levelup_time":{now},)"
       R"("infoType":"2"})"},
      {"q12", "send_user_info",
       R"({"serverID":"1","serverName":"1服-苍云古道","roleID":"{role}","roleName":"s1.Tom","roleLevel":"12"})"},
      {"q24", "send_user_info",
       R"({"sub_type":2,"server_id":"1","server_name":"1服-苍云古道","role_name":"s1.Tom","role_id":"{role}",)"
       R"("user_level":"12","vip_level":"0","moneyNum":100,"party_name":"无","gold":100,"roleCTime":"{ctime}",)"
       R"("roleUTime":{now}})"},
      {"q17", "call_agent_submit_extend_data",
       R"({"userID":"{uid}","serverID":"1","serverName":"1服-苍云古道","roleName":"s1.Tom","roleID":"{role}",)"
       R"("roleLevel":"12","roleVip":"0","moneyNum":100,"partyName":"无","dataType":"4"})"},
      {"q21", "call_agent_submit_extend_data",
       R"({"serverID":"1","serverName":"1服-苍云古道","roleName":"s1.Tom","roleID":"{role}","roleLevel":"12",)"
       R"("roleVip":"0","gender":"男","professional":"战士","gold":100,"roleCTime":"{ctime}","roleLevelMTime":"0",)"
       R"("moneyNum":100,"party_name":"无","dataType":"4"})"},
      {"q18", "send_user_info",
       R"({"serverID":"1","serverName":"1服-苍云古道","roleName":"s1.Tom","roleID":"{role}","vipLevel":"0",)"
       R"("gameRoleLevel":"12","uid":"{uid}","roleBalance":100,"partyName":"无","isCreateRole":false,)"
       R"("RoleCreateTime":"{ctime}","sub_type":2})"},
      {"q13", "call_agent_submit_extend_data",
       R"({"serverID":"1","serverName":"1服-苍云古道","roleName":"s1.Tom","roleID":"{role}","roleLevel":"12",)"
       R"("roleCreateTime":{ctime},"roleLevelMTime":{now},"gold":100,"partyName":"无","dataType":"2"})"},
      {"q25", "call_agent_submit_extend_data",
       R"({"sub_type":2,)" + a + R"(,"gold":100,"party_name":"","RoleCreateTime":"{ctime}"})"},
      {"q26", "send_user_info",
       R"({"zoneId":"1","zoneName":"1服-苍云古道","roleName":"s1.Tom","roleId":"{role}","roleLevel":"12",)"
       R"("gameCoin":100,"type":"2"})"},
      {"q27", "send_user_info", "{" + a + R"(,"gold":100,"party_name":"","sub_type":"2"})"},
      {"q35", "send_user_info",
       "{" + a + R"(,"gold":100,"RoleCreateTime":"{ctime}","gameRolePower":"{power}","party_name":"","sub_type":"2"})"},
      {"q37", "send_user_info", "{" + a + R"(,"gold":100,"power_value":"{power}","party_name":"","sub_type":"2"})"},
      {"q30", "send_user_info",
       R"({"RoleName":"s1.Tom","RoleLevel":"12","SerVerID":"1","ServerName":"1服-苍云古道","party_name":"",)"
       R"("sub_type":"2"})"},
      {"q32", "send_user_info",
       R"({"user_id":"{uid}","server_id":"1","server_name":"1服-苍云古道","role_name":"s1.Tom","role_id":"{role}",)"
       R"("role_level":"12","vip_level":"0","gold":100,"roleCreateTime":{ctime},"party_name":"","sub_type":"2"})"},
      {"q33", "send_user_info",
       R"({"serverID":"1","serverName":"1服-苍云古道","roleName":"s1.Tom","roleID":"{role}","roleLevel":"12",)"
       R"("roleCreateTime":{ctime},"roleLevelMTime":{now},"gold":100,"partyName":"","dataType":"2"})"},
  };
}

// Adds nothing, but gives the report test a suite of its own. As a `ChannelTest` it would run for
// all the cases, also for those without a report record.
class ChannelReportTest : public ChannelTest {};

TEST_P(ChannelReportTest, ALevelChangeIsReportedInTheChannelsOwnRecord) {
  const ChannelCase& channel = GetParam();
  ASSERT_NO_FATAL_FAILURE(SignInAndPlay(channel));
  const std::vector<ReportCase> cases = ReportCases();
  const auto found = std::ranges::find(cases, channel.spid, &ReportCase::spid);
  // Holds as long as the suite is instantiated from `ReportedChannels`; it also keeps `found` from
  // being dereferenced at the end of the list.
  ASSERT_NE(found, cases.end());
  // Nothing is waited for between this and the reading of the report, so the report must have
  // reached the bridge when the command returns.
  Gm("@level 12");
  const MainRoleVo& role = GameVoManager::Instance().GetMainRoleVo();
  // The latest call counts: reports of the same name made earlier, such as on entering the game,
  // are passed over.
  const Value reported = LastParam(found->call);
  // The fight power follows the level a moment later: the report has the one of its moment.
  std::string power;
  // The power is copied from the report itself, under whichever of the three names the channel
  // uses, and as text whether it was sent as a number or not. Its comparison further down is
  // therefore true by construction.
  for (const char* key : {"gameRolePower", "power", "power_value"}) {
    if (reported.Has(key))
      power = reported[key].IsNumber() ? std::to_string(reported[key].AsInt64()) : reported[key].AsString();
  }
  // This is the real check of the power: a missing or unreadable one counts as 0 and fails.
  // Channels whose record has no power are left out.
  if (Contains(found->report, "{power}")) {
    EXPECT_GT(ToInt64(power).value_or(0), 0);
  }
  std::string expected = found->report;
  for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
           {"{role}", std::to_string(user().GetNowRole())},
           {"{ctime}", std::to_string(role.create_time)},
           {"{power}", power},
           {"{now}", std::to_string(Clock::Wall())},
           {"{uid}", channel.uid},
       }) {
    expected = ReplaceAll(expected, from, to);
  }
  const Value wanted = Value::ParseJson(expected).value_or(Value());
  ASSERT_FALSE(wanted.IsNull()) << expected;
  EXPECT_EQ(reported.ToJson(), wanted.ToJson());
  // Its row names `send_user_info`; the identical record has to arrive through the second call
  // too.
  if (channel.spid == "q24") {
    EXPECT_EQ(LastParam("call_agent_submit_extend_data").ToJson(), wanted.ToJson()) << "the SDK hears it too";
  }
}

// Keeps the cases that have a report record. The uid and the account prefix are still needed from
// `ChannelCase`, so those are the parameters and not the report rows.
std::vector<ChannelCase> ReportedChannels() {
  std::vector<ChannelCase> channels;
  const std::vector<ReportCase> cases = ReportCases();
  for (const ChannelCase& channel : Cases()) {
    if (std::ranges::find(cases, channel.spid, &ReportCase::spid) != cases.end()) {
      channels.push_back(channel);
    }
  }
  return channels;
}

INSTANTIATE_TEST_SUITE_P(SomeChannels, ChannelReportTest, testing::ValuesIn(ReportedChannels()),
                         [](const auto& info) { return info.param.spid; });

}  // namespace
}  // namespace tavo

namespace tavo {
namespace {

// Asks the table rows directly, without a login or a payment.
TEST_F(GameTest, EachChannelNamesItsGoodsByType) {
  struct Case {
    const char* spid;
    const char* goods_type;
    const char* name;
  };
  // The same type has a different name from channel to channel: `103|5` is 礼包充值 for q01, 元宝 for
  // q02 and 活动充值 for q09. Names with a figure in them belong to the amount of 6 set below, 12000
  // for q09 and 600 for q24.
  for (const Case& goods : {
           Case{"q01", "0", "钻石"},          Case{"q01", "103|5", "礼包充值"}, Case{"q02", "103|5", "元宝"},
           Case{"q02", "2", "麻痹特戒"},      Case{"q07", "103|5", "钻石"},     Case{"q23", "3", "灭霸手套"},
           Case{"q09", "103|5", "活动充值"},  Case{"q09", "150", "限时特惠"},   Case{"q09", "2", "充值"},
           Case{"q09", "0", "充值12000元宝"}, Case{"q09", "305", "投资"},       Case{"q03", "1", "购买商品"},
           Case{"q24", "2", "麻痹特戒"},      Case{"q24", "103|5", "600元宝"},  Case{"q15", "2", "麻痹特戒"},
           Case{"q15", "0", "元宝"},          Case{"q18", "0", "钻石"},         Case{"q18", "1", "礼包充值"},
           Case{"q25", "1", "特权卡"},        Case{"q25", "0", "600元宝"},      Case{"q27", "4", "红钻"},
           Case{"q29", "4", "元宝"},          Case{"q37", "1", "购买商品"},
       }) {
    const auto row = FindChannelRow(goods.spid);
    ASSERT_TRUE(row) << goods.spid;
    const PayRequest pay{.amount = 6, .goods_type = goods.goods_type};
    EXPECT_EQ(GoodsName({.row = row.get(), .pay = &pay}), goods.name) << goods.spid << " " << goods.goods_type;
  }
}

// A separate suite for the same reason as `ChannelReportTest`.
class GiftPayTest : public ChannelTest {};

// A channel fits here if its order id ends in `_0` and its record has the id under `cpOrderId` or
// `orderID`; the test relies on both.
std::vector<ChannelCase> GiftChannels() {
  std::vector<ChannelCase> channels;
  for (const ChannelCase& channel : Cases()) {
    for (const char* spid : {"q11", "q26", "q33", "q13", "q08"}) {
      if (channel.spid == spid) channels.push_back(channel);
    }
  }
  return channels;
}

TEST_P(GiftPayTest, AGiftPackEndsItsOrderWithTheAmount) {
  const ChannelCase& channel = GetParam();
  ASSERT_NO_FATAL_FAILURE(SignInAndPlay(channel));
  // `PayGift` is called on the SDK adapter, so the general one is cast. A cast to a reference
  // throws `std::bad_cast` when the type does not fit, which ends the test instead of going on
  // with a null pointer.
  auto& adapter = dynamic_cast<SdkAdapter&>(AgentAdapter::Instance());
  adapter.PayGift({.role_id = 42, .role_name = "s1.Tom", .amount = 68, .server_id = 1});
  ASSERT_TRUE(RunUntil([] { return !device().calls("call_agent_pay").empty(); }, 2));
  const Value paid = LastParam("call_agent_pay");
  const std::string time = std::to_string(Clock::Wall());
  std::string order = ReplaceAll(ReplaceAll(channel.order, "{uid}", channel.uid), "{time}", time);
  // The two characters cut off below must be this ending, or the expected id would lose part of a
  // role id or a time.
  ASSERT_TRUE(order.ends_with("_0"));
  // With q11 the tail `_42_0` becomes `_42_68`: the last part is 0 for a normal payment and the
  // amount for a gift pack.
  order = order.substr(0, order.size() - 2) + "_68";
  std::string found;
  // If the record has neither name, `found` stays empty and the comparison fails.
  for (const char* key : {"cpOrderId", "orderID"}) {
    if (paid.Has(key)) found = paid[key].AsString();
  }
  EXPECT_EQ(found, order);
  // The description changes as well: a normal payment of q33 has 600元宝 here.
  if (channel.spid == "q33") {
    EXPECT_EQ(paid["productDesc"], Value("68元礼包"));
  }
}

INSTANTIATE_TEST_SUITE_P(GiftChannels, GiftPayTest, testing::ValuesIn(GiftChannels()),
                         [](const auto& info) { return info.param.spid; });

}  // namespace
}  // namespace tavo
