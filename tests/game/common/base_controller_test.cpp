/*
 * Delivers messages and fires events at controllers on a test network, and checks which handler
 * answers and when it stops. PetCtrl hands one message type to its data, whose event the first
 * test listens to, and another to a callback that the second test sets.
 */
#include "game/common/base_controller.h"

#include <gmock/gmock.h>

#include "game/common/base_data.h"
#include "game/common/events/login_event_type.h"
#include "protocolcommon/protocol/protocol_0_fight.h"
#include "protocolcommon/protocol/protocol_0_login.h"
#include "tests/support/core_services.h"
#include "tests/support/log_check.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

struct PetData : BaseData {
  static constexpr Event<int> ATK_TYPE_CHANGE{"atk_type_change"};

  void SetAtkType(const SCPetChangeAtkType& message) { DispatchEvent(ATK_TYPE_CHANGE, message.atk_type); }
};

struct PetCtrl : BaseController {
  PetCtrl() {
    RegisterProtocol(data, &PetData::SetAtkType);
    RegisterProtocol<SCDogDie>([this] { on_death(); });
    Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [] { Send(CSHeartBeatReq{.client_time = 7}); });
  }

  PetData data;
  std::function<void()> on_death;
};

struct VipCtrl : BaseController {
  VipCtrl() {
    RegisterProtocol<SCVipRemind>([](const auto&) { ADD_FAILURE() << "the second handler of a type was called"; });
  }
};

struct BaseControllerTest : testing::Test {
  CoreServices core;
  TestNet net;
  // Held as an optional so that a test can end the controller early and start another while core
  // and net live on.
  std::optional<PetCtrl> pet{std::in_place};
};

TEST_F(BaseControllerTest, TheFirstControllerKeepsAType) {
  std::vector<int> heard;
  const Handle listener =
      pet->data.AddEventListener(PetData::ATK_TYPE_CHANGE, [&](int type) { heard.push_back(type); });
  {
    // Both controllers' messages must share one msg_type for this refusal, so the delivery below
    // would reach VipCtrl if its registration had won.
    const ExpectedError refused("协议重复注册 msg_type:12032");
    const VipCtrl vip;
    net.Deliver(SCPetChangeAtkType{.atk_type = 2});
  }
  // VipCtrl is gone by now, and its end must not take the first controller's registration with it.
  net.Deliver(SCPetChangeAtkType{.atk_type = 3});
  EXPECT_THAT(heard, testing::ElementsAre(2, 3));
}

TEST_F(BaseControllerTest, EverythingEndsWithTheControllerEvenInsideItsHandler) {
  core.events.Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(net.TakeOne<CSHeartBeatReq>().client_time, 7u);

  // The reset destroys the std::function that is running, so nothing captured may be used after
  // it.
  pet->on_death = [this] { pet.reset(); };
  net.Deliver(SCDogDie{});
  ASSERT_FALSE(pet);

  const LogCapture log;
  net.Deliver(SCDogDie{});
  core.events.Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  // 15104 is 59 * 256 + 0, the two numbers in the brackets.
  EXPECT_TRUE(log.Contains("====Unknow protocol:[0  59].15104"));
  EXPECT_THAT(net.SentTypes(), testing::IsEmpty());

  // The type is free again, as after a restart.
  int deaths = 0;
  pet.emplace().on_death = [&] { ++deaths; };
  net.Deliver(SCDogDie{});
  EXPECT_EQ(deaths, 1);
}

}  // namespace
}  // namespace tavo
