#include "game/common/game_vo.h"
#include "game/setting/setting_ctrl.h"
#include "game/setting/setting_protect_data.h"
#include "protocolcommon/protocol/protocol_0_login.h"
#include "sandbox/inventory.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

using namespace GUAJI_SETTING_TYPE;
using testing::ElementsAre;
using testing::IsEmpty;

class SettingProtection : public PlayingTest {
 protected:
  // The sandbox consumes nothing, so that only the client decides how often it asks.
  void Stock(int item_id) {
    sandbox::GiveItem(server(), role(), item_id);
    sandbox::OnUseItem(server(), item_id, [this](sandbox::Role&, const ItemDataWrapper& item, int) {
      used_.push_back(item.item_id);
      return false;
    });
  }
  void SetHpPercent(int percent) {
    role().SetWide(OBJ_ATTR::CREATURE_HP_L, role().attr.GetWide(OBJ_ATTR::CREATURE_MAX_HP_L) * percent / 100);
  }
  std::vector<int> UsedWithin(double seconds) {
    Wait(seconds);
    return std::exchange(used_, {});
  }

  std::vector<int> used_;
};

TEST_F(SettingProtection, DrinksTwiceForABurstOfHitsAndFleesOnlyOnALossOutsideTheTown) {
  for (const int item_id : {5938, 6094}) Stock(item_id);
  SettingCtrl::Instance().ChangeGuaJiSetting({{HP_AUTO_RUN, true}});
  SetHpPercent(70);
  EXPECT_THAT(UsedWithin(4), IsEmpty()) << "the town is safe";

  Gm("@teleport 1 56 40");
  EXPECT_THAT(UsedWithin(7), IsEmpty());
  SetHpPercent(69);
  EXPECT_THAT(UsedWithin(1.2), ElementsAre(6094));

  // The burst starts a second after a periodic check.
  SettingCtrl::Instance().ChangeGuaJiSetting({{HP_AUTO_RUN, false}});
  SetHpPercent(50);
  Wait(1.2);
  used_.clear();
  ASSERT_TRUE(RunUntil([&] { return !used_.empty(); }));
  UsedWithin(1);
  for (int percent = 49; percent >= 40; --percent) {
    SetHpPercent(percent);
    Wait(0.03);
  }
  EXPECT_THAT(UsedWithin(1.2), ElementsAre(5938, 5938));
}

// The drop comes as two halves; only the second makes the HP, and the check must see that and not the old value.
TEST_F(SettingProtection, ActsOnTheHpThatBothHalvesMake) {
  for (const int item_id : {5938, 6094}) Stock(item_id);
  SettingCtrl::Instance().ChangeGuaJiSetting({{HP_AUTO_RUN, true}});
  Gm("@teleport 1 56 40");
  Wait(1);
  const int64_t max_hp = role().attr.GetWide(OBJ_ATTR::CREATURE_MAX_HP_L);
  const auto drop_from_full = [&](const std::function<void()>& drop) {
    SetHpPercent(100);
    Wait(1);
    used_.clear();
    drop();
    // A periodic check may drink after the drop's own check, never flee.
    EXPECT_TRUE(RunUntil([&] { return used_.size() >= 2 || (used_.size() == 1 && used_[0] == 6094); }, 2));
    return std::exchange(used_, {});
  };

  EXPECT_THAT(drop_from_full([&] { SetHpPercent(70); }), ElementsAre(6094)) << "no potion above 60 %";
  EXPECT_THAT(drop_from_full([&] { SetHpPercent(50); }), testing::ElementsAreArray({5938, 6094}))
      << "across the potion threshold";
  // The halves in two messages: the low one alone asks nothing, and the run check waits for the high one.
  EXPECT_THAT(drop_from_full([&] {
                Push(SCMainRoleAttrChange{.attr_list = {{OBJ_ATTR::CREATURE_HP_L, max_hp / 2.0}}});
                EXPECT_THAT(used_, IsEmpty());
                Push(SCMainRoleAttrChange{.attr_list = {{OBJ_ATTR::CREATURE_HP_H, 0}}});
              }),
              testing::ElementsAreArray({5938, 6094}));

  // High half first: the low half's own announcement, after the merge, tells of the same HP again and asks nothing
  // more, so the window's end neither flees nor drinks a second time. Periodic checks may drink, never flee.
  SetHpPercent(100);
  Wait(1);
  used_.clear();
  Push(SCMainRoleAttrChange{.attr_list = {{OBJ_ATTR::CREATURE_HP_H, 0}, {OBJ_ATTR::CREATURE_HP_L, max_hp / 2.0}}});
  const std::vector<int> used = UsedWithin(1.5);
  EXPECT_EQ(std::ranges::count(used, 6094), 1);
  EXPECT_THAT(used, testing::Contains(5938));
}

TEST_F(SettingProtection, BuysOnlyWhatIsChosenMissingAndAffordable) {
  role().Set(OBJ_ATTR::ACTOR_BIND_GOLD, 0);
  SettingCtrl::Instance().ChangeSelectOptionSetting({.hp_select = 1, .mp_select = 15});
  Wait(0.1);
  SettingCtrl::Instance().ChangeGuaJiSetting({{SPECIFIC_DRUG_AUTO_BUY, true}, {REMISSION_DRUG_AUTO_BUY, true}});
  Wait(7);
  EXPECT_EQ(sandbox::CountItem(role(), 5938), 10);
  EXPECT_EQ(sandbox::CountItem(role(), 5957), 0);
  role().Set(OBJ_ATTR::ACTOR_BIND_GOLD, 100);
  Wait(7);
  EXPECT_EQ(sandbox::CountItem(role(), 5957), 0) << "no blood lotus at full HP";
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_BIND_GOLD), 100);
  SettingCtrl::Instance().ChangeGuaJiSetting({{HP_AUTO, false}});  // no potion lifts the HP again
  Wait(0.1);
  SetHpPercent(10);
  const double max_hp = static_cast<double>(role().attr.GetWide(OBJ_ATTR::CREATURE_MAX_HP_L));
  Push(SCMainRoleAttrChange{.attr_list = {{OBJ_ATTR::CREATURE_HP_H, 0}, {OBJ_ATTR::CREATURE_HP_L, max_hp / 10}}});
  // Before the pop-up that offers the new blood lotus uses it.
  EXPECT_TRUE(RunUntil([&] { return sandbox::CountItem(role(), 5957) == 1; }, 7));
  EXPECT_EQ(sandbox::CountItem(role(), 5959), 0);
  EXPECT_TRUE(Shows("自动购买：百年雪莲×1，花费5绑定钻石")) << "said in the chat's system channel";
}

TEST_F(SettingProtection, DropsAndVoicesFollowTheOptions) {
  const auto picks = [](int item_id, int type, int num) {
    FallItemVo drop;
    drop.item_id = item_id;
    drop.item_type = type;
    drop.item_num = num;
    return SettingProtectData::CheckPickFallItemSetting(drop);
  };
  Push(SCGameSetData{.save_list = {{HOT_KEY::GUAJI_SETTING, 1, ~0u},
                                   {HOT_KEY::SYS_SETTING, 1, FlagBit(SETTING_TYPE::TEAM_C_SPEECH)},
                                   {HOT_KEY::PUCKUP_FILTER_MIN, 1, FlagBit(1) | FlagBit(23)}}});
  EXPECT_THAT((std::array{picks(7001, 0, 1), picks(6094, 0, 1), picks(7101, 1, 1)}), ElementsAre(false, true, true));
  EXPECT_THAT((std::array{picks(0, 1, 9999), picks(65535, 1, 10'000), picks(0, 2, 1)}), ElementsAre(false, true, true));
  EXPECT_TRUE(SettingProtectData::SettingPlayNow(CHANNEL_TYPE::BIGTEAM));
  EXPECT_FALSE(SettingProtectData::SettingPlayNow(CHANNEL_TYPE::SYSTEM));
}

}  // namespace
}  // namespace tavo
