#include "config/monster_cfg.h"
#include "core/render_unit.h"
#include "game/boss/boss_data.h"
#include "game/fight/fight_ctrl.h"
#include "game/fuhuo/fuhuo_ctrl.h"
#include "game/fuhuo/fuhuo_view.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/pk/pk_ctrl.h"
#include "game/role/role_data.h"
#include "game/scene/fight_text.h"
#include "game/scene/role.h"
#include "game/scene/scene.h"
#include "game/shop/shop_data.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_0_fight.h"
#include "protocolcommon/protocol/protocol_211_fight.h"
#include "sandbox/inventory.h"
#include "sandbox/world.h"
#include "tests/gallery/gallery.h"
#include "tests/support/playing_test.h"
#include "tests/support/scene_objects.h"

namespace tavo {
namespace {

// The circle hall that a role of the second circle may enter, and the boss of that circle which stands in it:
// 静之冰窟 asks 2转 on every boss list that shows it, and 混沌泥魔 (level 200) can kill a role of level 80 at 2转, as
// 黑风狼王 (level 45) of the field could not.
constexpr int kKillersMap = 989;
constexpr const char* kInTheKillersHall = "@teleport 989";
constexpr int kKiller = 107;
constexpr const char* kKillersName = "混沌泥魔";

using enum OBJ_ATTR;
using Fights = PlayingTest;

TEST_F(Fights, MessagesTurnAndBuffTheirCharacter) {
  Monster& monster = AddMonsterNearMe({2, 0});
  const ObjId id = monster.GetObjId(), me = Me().GetObjId();
  Push(SCPerformSkill{.obj_id = me, .skill_id = 3, .dir = 1});
  EXPECT_NE(Me().GetDirNumber(), 1);
  Push(SCNearAtk{.obj_id = me, .dir = 1});
  EXPECT_EQ(Me().GetDirNumber(), 1);
  Push(SCChangeDir{.obj_id = id, .dir = 6});
  Push(SCNearAtk{.obj_id = id, .dir = 200});
  EXPECT_EQ(monster.GetDirNumber(), 6);
  EXPECT_TRUE(monster.IsAtk());

  Push(SCEntityBeHit{.obj_id = id, .atker_obj_id = me, .hurt_value = 5});
  Push(SCEntityBeHit{.obj_id = 4242, .atker_obj_id = me, .hurt_value = 5});
  EXPECT_EQ(FightCtrl::PalyerAtkBoss(), id);

  const auto type = GAME_ATTRIBUTE_TYPE::MAX_HP_ADD;
  Push(SCAddBuff{.obj_id = id, .buff = {.buff_type = type, .buff_group = 9}});
  EXPECT_TRUE(monster.HasBuffByGroup(9));
  Push(SCDelBuffByType{.obj_id = id, .buff_type = type});
  EXPECT_FALSE(monster.HasBuffByGroup(9));

  PkCtrl::SendSetAttackMode(GameEnum::ATTACK_MODE_ALL);
  EXPECT_EQ(PkData::Instance().GetPKMode(), GameEnum::ATTACK_MODE_PEACE);
  Wait(0.2);
  EXPECT_EQ(PkData::Instance().GetPKMode(), GameEnum::ATTACK_MODE_ALL);
  EXPECT_EQ(Me().GetAttr(ACTOR_PK_MODE), GameEnum::ATTACK_MODE_ALL);
}

TEST_F(Fights, FloatingTextsAreReused) {
  const NodePtr group = HandleRenderUnit().GetCoreScene().getRenderGroup(GRQ_SCENE_OBJ_FIGHT_TEXT);
  const auto show_all = [] {
    int i = 0;
    for (const auto& [type, info] : FightText::TXT_INFO) {
      const Vec2 spot(i % 5 * 260.f - 600, i / 5 * 80.f - 320);
      FightTextMgr::OnChangeHp(Me().GetRealPos() + spot, type == FightText::kHeal ? -50 : 1234, type, false);
      i += !info.word.empty() || !info.num.empty();
    }
  };
  const size_t before = group->getChildren().size();
  FightTextMgr::OnChangeHp({}, 5, 254, false, true);
  EXPECT_EQ(group->getChildren().size(), before);
  show_all();
  Wait(0.25);
  Shot("fight_texts");
  Wait(2.5);
  show_all();
  EXPECT_EQ(group->getChildren().size(), before + FightText::TXT_INFO.size());
}

// Off to the right of the point that it is given, which is over the head of the one struck: the number keeps beside
// the name board there, which it passes only as it sinks and fades.
TEST_F(Fights, AFloatingTextSpringsUpDipsThenSinksAsItFades) {
  const NodePtr group = HandleRenderUnit().GetCoreScene().getRenderGroup(GRQ_SCENE_OBJ_FIGHT_TEXT);
  FightTextMgr::OnChangeHp(Me().GetRealPos(), 120, 0, false);
  const NodePtr root = group->getChildren().back();
  const NodePtr text = root->getChildren().front();
  EXPECT_EQ(root->getPosition(), Me().GetRealPos());
  struct Point {
    double wait;
    float y, scale;
    int opacity;
  };
  for (const auto& [wait, y, scale, opacity] :
       {Point{0, 40, 0.2f, 255}, Point{0.05, 52.5f, 0.6f, 255}, Point{0.05, 65, 1, 255}, Point{0.05, 60, 0.8f, 255},
        Point{0.1, 65, 1, 255}, Point{0.25, 42.5f, 1, 178}}) {
    Wait(wait);
    EXPECT_NEAR(text->getPositionX(), 80, 0.1) << wait;
    EXPECT_NEAR(text->getPositionY(), y, 0.1) << wait;
    EXPECT_NEAR(text->getScale(), scale, 0.01) << wait;
    EXPECT_NEAR(text->getOpacity(), opacity, 1) << wait;
    EXPECT_TRUE(root->isVisible());
  }
  Wait(0.3);
  EXPECT_FALSE(root->isVisible());
  // Back in the pool, it floats again.
  FightTextMgr::OnChangeHp(Me().GetRealPos(), 120, 0, true);
  EXPECT_EQ(group->getChildren().back(), root);
  EXPECT_TRUE(root->isVisible());
  EXPECT_NEAR(text->getScale(), 0.6f, 0.01);
}

TEST_F(Fights, ABossKillsTheRoleWhoRevivesBothWays) {
  const auto is_alive = [] { return !Me().IsRealDead(); };
  Gm("@teleport 1 52 26");
  Wait(3);
  Gm("@monster 104");
  GuajiCache.monster_id = 104;
  GuajiCtrl::SetGuajiType(GuajiType::Auto);
  ASSERT_TRUE(RunUntil([&] { return Shows("3秒内可复活..."); }));
  Wait(1);
  EXPECT_THAT(Texts(), Has("白骨魔君"));
  EXPECT_THAT(Texts(), Has("(0/1)"));
  EXPECT_FALSE(Find("btn_fuhuodian"));
  EXPECT_EQ(GuajiCache.guaji_type, GuajiType::None);

  // A name is no markup, and a second offer starts the wait again.
  Push(SCFuhuoAck{.killer_name = "{newline}甲;"});
  EXPECT_THAT(Texts(), Has("{newline}甲;"));
  EXPECT_THAT(Texts(), Has("3秒内可复活..."));
  Gm("@additem 6101");
  Wait(3);
  EXPECT_THAT(Texts(), Has("(1/1)"));
  Shot("revive");
  const Tile fell = Me().GetServerPos();
  Tap("btn_manhuo");
  ASSERT_TRUE(RunUntil(is_alive, 1));
  EXPECT_EQ(Me().GetServerPos(), fell);
  EXPECT_EQ(sandbox::CountItem(role(), 6101), 0);
  EXPECT_FALSE(FuhuoCtrl::Instance().GetFuhuoView().IsOpen());

  Gm("@die");
  Wait(3.5);
  Tap("btn_fuhuodian");
  ASSERT_TRUE(RunUntil(is_alive, 1));
  EXPECT_EQ(Me().GetServerPos(), (Tile{56, 14}));
  Wait(1);
  EXPECT_TRUE(Me().CanDoMove());
}

TEST_F(LoginTest, FightsThatEndedInDeathOpenTheReviveWindowAtLogin) {
  ASSERT_TRUE(Play({.prepare = [](sandbox::Role& role) { role.attr.SetWide(CREATURE_HP_L, 0); }}));
  Wait(3.5);
  EXPECT_THAT(Texts(), Has("你已阵亡"));
  Tap("btn_manhuo");
  EXPECT_EQ(RoleData::Instance().GetHp(), 0);
}

// The window without buttons holds the gold revive's confirm dialog, priced from the shop's gold row of item 26900.
TEST_F(LoginTest, TheButtonlessReviveWindowOffersTheGoldReviveAtTheShopsPrice) {
  ASSERT_TRUE(Play());
  FuhuoNoBtnView& view = FuhuoCtrl::Instance().GetNoBtnView();
  EXPECT_EQ(view.GetBuyAlert(), nullptr);
  view.Open();
  Wait(0.5);
  ASSERT_TRUE(view.IsOpen());
  const Alert* alert = view.GetBuyAlert();
  ASSERT_NE(alert, nullptr);
  const std::optional<StoreRow> row = ShopData::GetItemPriceCfg(26900, MoneyType::Yuanbao);
  ASSERT_TRUE(row) << "the hot-items shop sells it for gold";
  EXPECT_GT(row->Price().price, 0);
  EXPECT_EQ(alert->GetLableString(), fmt::format("是否花费{}元宝立即复活？", row->Price().price));
  view.Close();
}

// The role falls in a hall that it may enter by every boss list that shows the hall, beside a boss of that hall.
void ExpectTheRoleMayEnterTheKillersHall() {
  int rows = 0;
  bool killer_stands_there = false;
  for (const auto& [kind, bosses] : Config(ModBossConfig)) {
    for (const FieldBossConfig& row : bosses) {
      if (row.SceneId != kKillersMap) continue;
      ++rows;
      killer_stands_there |= row.BossId == kKiller;
      const BossData::Check check = BossData::BossIsEnoughAndTip(row);
      EXPECT_TRUE(check.met) << row.BossName << " of kind " << kind << " asks " << check.text;
    }
  }
  EXPECT_GT(rows, 0) << "a boss hall";
  EXPECT_TRUE(killer_stands_there) << kKillersName << " is a boss of the hall";
}

// The role falls where its killer stands: beside 混沌泥魔 in the circle hall, not on a safe ground.
bool KillerStandsBeside() {
  const Tile role = Scene::Instance().GetMainRole().GetLogicPos();
  return std::ranges::any_of(Scene::Instance().GetMonsterList(), [&role](const Monster* monster) {
    const Tile at = monster->GetLogicPos();
    return monster->GetMonsterId() == kKiller && std::abs(at.x - role.x) <= 5 && std::abs(at.y - role.y) <= 5;
  });
}

GALLERY(Fuhuo) {
  if (Scene::Instance().GetSceneId() != kKillersMap) {
    Gm(kInTheKillersHall);
    ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == kKillersMap; }, 5));
    Gm("@monster " + std::to_string(kKiller));
    Wait(1);
  }
  ExpectTheRoleMayEnterTheKillersHall();
  EXPECT_TRUE(KillerStandsBeside()) << kKillersName << " stands beside the role";
  Gm("@die");
  Push(SCFuhuoAck{.killer_name = kKillersName});
  Wait(3);
}

// The button-less window names the same killer, and so shows the role fallen beside it too.
GALLERY(FuhuoNoBtn) {
  if (Scene::Instance().GetSceneId() != kKillersMap) {
    Gm(kInTheKillersHall);
    ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == kKillersMap; }, 5));
    Gm("@monster " + std::to_string(kKiller));
    Wait(1);
  }
  ExpectTheRoleMayEnterTheKillersHall();
  EXPECT_TRUE(KillerStandsBeside()) << kKillersName << " stands beside the role";
  Gm("@die");
  Wait(1);
  EXPECT_EQ(RoleData::Instance().GetHp(), 0);
  FuhuoCtrl::Instance().GetFuhuoView().Close();
  FuhuoNoBtnView& view = FuhuoCtrl::Instance().GetNoBtnView();
  view.Open();
  view.SetKillerName(kKillersName);
  view.SetCountDown(10);
}

}  // namespace
}  // namespace tavo
