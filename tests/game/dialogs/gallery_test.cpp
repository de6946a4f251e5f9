#include "tests/gallery/gallery.h"
#include "game/bag/bag_data.h"
#include "game/dialogs/alert_mluti_button.h"
#include "game/dialogs/buy_renders.h"
#include "game/dialogs/item_alerts.h"
#include "game/dialogs/map_loading.h"
#include "game/dialogs/ui_instance_mgr.h"
#include "game/fuben/hhjd_fb_logic.h"
#include "game/role/role_data.h"
#include "game/other/change_name_view.h"
#include "game/scene/logic/base_scene_logic.h"
#include "game/scene/scene.h"
#include "game/society/society_ctrl.h"
#include "game/society/society_data.h"
#include "game/society/society_views.h"
#include "game/sysmsg/qte_view.h"
#include "game/tip/tip_ctrl.h"
#include "gameui/layout_record.h"
#include "gameui/view/desc_tip.h"
#include "gameui/view/gather_bar.h"
#include "gameui/view/num_keypad.h"
#include "gameui/xui.h"
#include "sandbox/accounts.h"
#include "sandbox/scripted.h"
#include "tests/game/dialogs/buy_row_layout.h"

namespace tavo {
namespace {

GALLERY(Alert) {
  Keep<Alert>(0, "确定要花费{color;1eff00;200}钻石重置天赋吗？", nullptr, nullptr, nullptr, true).Open();
}
// A teleport of the role, which escorts nothing and whose seventh VIP grade teleports it for nothing nine times a day,
// as the VIP privileges say.
GALLERY(AlertWithEveryText) {
  ASSERT_EQ(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_VIP_GRADE), 7);
  Alert& alert = Keep<Alert>(0, "确定要传送到落霞谷吗？");
  alert.SetLableString5("目的地：落霞谷#花费：免费传送1次");
  alert.SetLableString6("VIP7每日可免费传送9次");
  alert.UseOne();
  alert.Open();
}
// Its third line tells the price list's rate, not a first charge's double: the role has charged, as the charge pages
// show.
GALLERY(AlertRecharge) {
  Keep<AlertRecharge>(0, "钻石不足，是否前往充值？", nullptr, nullptr, nullptr, "还差200钻石", "每充值1元可获得200钻石")
      .Open();
}
// The role holds the two scrolls that the map asks for.
GALLERY(AlertConsumTip) {
  if (BagData::Instance().GetItemNumInBagById(678) < 2) Give(678, 2);
  AlertConsumTip& alert = Keep<AlertConsumTip>();
  alert.SetLableString("进入该地图需要消耗副本卷轴，是否继续？");
  alert.SetConsume(678, 2);
  alert.SetShowCheckBox(true);
  alert.Open();
}
GALLERY(AlertMlutiButton) {
  AlertMlutiButton& alert = Keep<AlertMlutiButton>();
  alert.SetLableString("任务已经完成，请选择要领取的奖励");
  alert.SetBtnString({"普通领取", "双倍领取", "三倍领取"});
  alert.Open();
}
GALLERY(SpecialAlertBuy) {
  Keep<SpecialAlertBuy>().SetShowConetent(26900);
  Keep<SpecialAlertBuy>().Open();
}
// As the strengthen page's help button opens it, over the page that it explains.
GALLERY(DescTipWithText) {
  ViewDef("Equipment#StrengthMain#Strength").Open();
  Wait(1);
  Tap("btn_qianghua_tip");
}
GALLERY(NumKeypad) { Keep<NumKeypad>().OpenWith(250, 999); }
GALLERY(QuickBuyOfAStone) { TipCtrl::OpenQuickBuyItem(6094); }
GALLERY(QuickTipOfKeys) { TipCtrl::OpenQuickTipItem(false, 2353, MoneyType::Yuanbao, 10, 10); }
GALLERY(BuyTipOfCoins) { TipCtrl::OpenGetStuffTip(493); }
GALLERY(NewBuyTipWithLimit) { TipCtrl::OpenNewBuyTip("{reward;0;351;2}{moveto;10;护送镖车}{color;edd9b2;精彩活动}"); }
// An enemy whom the role has traced, as its trace entry does, so that the menu shows where it stands; its entries
// are those that the enemy list offers for him: s1.玄机, of no guild, the enemy of the social window's list, who came
// online to kill the role, and whom the role put on its blacklist, so the menu offers no 屏蔽 for him. His wing is his
// own, as the wing ranking shows it, not the role's.
GALLERY(CustomMenuOfAnEnemy) {
  Gm("@bots");
  Gm("@bot s1.玄机 online");
  Wait(0.5);
  SocietyCtrl::AskAddOrDeleteSomeBody(SOCIETY_OPERATE_TYPE::ADD, SOCIETY_RELATION_TYPE::BLACKLIST, 0, "s1.玄机");
  Wait(0.5);
  SocietyCtrl::TraceOtherPlayerReq("s1.玄机");
  Wait(0.5);
  const std::vector<TraceInfo> traced = SocietyData::GetTraceInfoData();
  const uint32_t id = traced.empty() ? 0 : traced.back().role_id;
  sandbox::Role* him = server().FindRole("s1.玄机");
  ASSERT_TRUE(him);
  const std::string guild = him->State<sandbox::RoleFacts>().guild_name;
  const int64_t wing = sandbox::CastGrowthOf(*him).wing;
  ASSERT_GT(wing, 0) << "s1.玄机 has a wing of his own";
  const RelationRow enemy{
      .name = "s1.玄机", .type = SOCIETY_RELATION_TYPE::ENEMY, .role_id = id, .society_name = guild};
  const std::vector<MenuIndex> entries = SocietyFriendPage::MemberMenu(enemy);
  ASSERT_EQ(std::ranges::count(entries, MenuIndex::Block), 0) << "he is on the blacklist already";
  UiInstanceMgr::Instance().OpenCustomMenu({entries.begin(), entries.end()},
                                           {"s1.玄机", id, 3, 0, guild, 2, wing, SOCIETY_RELATION_TYPE::ENEMY});
}
GALLERY(ChangeNameView) { Keep<ChangeNameView>().Open(); }
GALLERY(QteView) { Keep<QteView>().Open(); }
// Each bar alone, as a player meets one: the gathering bar under its caption, and the reward bar as its manager
// opens it, on its own layer.
GALLERY(TimedBars) {
  Keep<GatherBar>().SetGatherTime(2);
  Keep<GatherBar>().Open();
}
GALLERY(RewardBar) { UiInstanceMgr::Instance().OpenRewardBar(2); }

// The forbidden land's count-out once its second floor is won, in a dungeon with its HUD around it, as the scene shows
// it: a band across the screen with the seconds and the words that say what they count.
GALLERY(Countdowns) {
  if (Scene::Instance().GetSceneLogic().GetFubenType() == 0) {
    Gm("@fuben 7 1003");
    Wait(3);
  }
  HhjdFbLogic::ShowCountOut(9);
}

// A boss scene's time to leave at the top of the screen.
GALLERY(TimeLeave) {
  if (Scene::Instance().GetSceneLogic().GetFubenType() == 0) {
    Gm("@fuben 7 1003");
    Wait(3);
  }
  UiInstanceMgr::AddTimeLeaveView(
      30, [](auto&&...) {}, "vip_boss_tip");
}

GALLERY(UiPieces) {
  const NodePtr stage = Stage();
  // Each button is captioned as a button of the game would be, so that a mark is seen beside its caption.
  const auto button = [&](Vec2 at, const char* caption) {
    auto node = stage->addChild(XUI::CreateButton(at, "res/xui/common/btn_103.png"));
    node->setTitleText(caption);
    node->setTitleFontSize(22);
    return node;
  };
  UiInstanceMgr::AddRectEffect(button({160, 580}, "领取"));
  UiInstanceMgr::AddCircleEffect(button({380, 580}, "前往"));
  UiInstanceMgr::ShowGuideLightCircle(button({600, 580}, "挑战"), {.position = {65, 25}});
  UiInstanceMgr::ShowGuideArrow(button({820, 580}, "升级"),
                                {.position = {130, 25}, .dir = ArrowDir::Left, .word = "点击这里"});

  auto& power = Keep<std::unique_ptr<ZhanDouLiUi>>() = UiInstanceMgr::CreateZhanDouLiUi({240, 420}, {300, 60}, stage);
  power->SetNumber(128450);
  auto& stars = Keep<std::unique_ptr<StarsUi>>() =
      UiInstanceMgr::CreateStarsUi({.position = {620, 420}, .parent = stage});
  stars->SetStarActNum(3);

  auto& row = Keep<CommonQuickBuyRender>();
  row.SetUiConfig(QuickBuyRowLayout());
  row.SetPosition({90, 200});
  row.SetData(QuickBuyRow{.item_id = 6321, .shop_index = 3, .is_auto_use = true, .yq_affect = 50000});
  stage->addChild(row.GetView());
}

}  // namespace
}  // namespace tavo
