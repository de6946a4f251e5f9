// The points exchange's server-wide notices: a few exchanges of the scripted roles to begin with, then each exchange
// that a role asks for, told to every role online. The exchange itself belongs to the activity that offers it.
#include <deque>

#include "protocolcommon/protocol/protocol_204_equip_growth.h"
#include "sandbox/game_server.h"
#include "sandbox/role.h"

namespace tavo::sandbox {
namespace {

constexpr size_t kMostNotices = 50;

// What the server's scripted players have exchanged before the role came.
struct Notices {
  std::deque<ExchangeNotice> list = {{"s1.青锋", 5010}, {"s1.紫烟", 5025}, {"s1.玄机", 6441}};
};

}  // namespace

void InstallPointsExchange(GameServer& server) {
  auto notices = std::make_shared<Notices>();
  server.On<CSGetFullScaleAnnouncementInfReq>([notices](Role& role, const CSGetFullScaleAnnouncementInfReq&) {
    role.Send(SCFullScaleInfo{.info_list = {notices->list.begin(), notices->list.end()}});
  });
  server.On<CSIntegralExchangeBagReq>([&server, notices](Role& role, const CSIntegralExchangeBagReq& request) {
    const ExchangeNotice notice{role.name, request.index_id};
    notices->list.push_back(notice);
    if (notices->list.size() > kMostNotices) notices->list.pop_front();
    server.Broadcast(SCAddAllServerInfo{.info = notice});
  });
}

}  // namespace tavo::sandbox
