/*
 * Drives roles, monsters and NPCs of the live scene through orders, attribute changes and clicks,
 * then compares their states, positions, layers and animation names with fixed expectations. The
 * helpers build a record placed relative to the main role and hand it to the scene, which creates
 * the figure and gives back a reference. Time passes only where a test lets it run, so a check
 * directly after an order tests what the order does at once, and a check after a wait tests what
 * the updates do. The figures share one scene with the main role, and later steps of a test build
 * on the position, facing and queue that earlier steps left.
 */
#include "base/clock.h"
#include "base/lookup.h"
#include "config/daily_activity_cfg.h"
#include "config/npc_cfg.h"
#include "manager/config_manager.h"
#include "game/boss/boss_data.h"
#include "game/common/common_consts.h"
#include "game/common/events/object_event_type.h"
#include "game/diamond_pet/diamond_pet_data.h"
#include "game/role/role_data.h"
#include "game/scene/npc.h"
#include "gameui/board/hp_mp_board.h"
#include "gameui/board/name_board.h"
#include "tests/game/scene/actors.h"
#include "tests/support/log_check.h"

namespace tavo {
namespace {

using enum OBJ_ATTR;
using enum CharacterState;
using namespace InnerLayerType;
using testing::ElementsAre;

class Characters : public ActorsTest {
 protected:
  // The states that it goes through until it has stood for a moment.
  std::vector<CharacterState> StatesOf(const Character& character) {
    // The state is sampled each time RunUntil asks its condition, and a repeat of the last entry
    // is dropped. Standing is not recorded. A short stand between two queued actions does not end
    // the run, because the action count must be zero as well.
    std::vector<CharacterState> states;
    RunUntil([&] {
      if (!character.IsStand() && (states.empty() || states.back() != character.GetState()))
        states.push_back(character.GetState());
      return character.IsStand() && character.GetActionCount() == 0;
    });
    return states;
  }

  // Starts from the common record, with 100 HP and 250 ms a tile, and then copies the looks, name,
  // type and race from the configuration row, so the tests that pass an id depend on what that row
  // holds.
  static std::shared_ptr<MonsterVo> MonsterRecord(int monster_id, Tile offset) {
    const MonsterConfig& row = BossData::GetMosterCfg(monster_id);
    auto vo = Record<MonsterVo>(EntityType::Monster, offset, {});
    vo->attr.Set(ENTITY_MODEL_ID, row.modelid);
    vo->attr.Set(ACTOR_WEAPON_APPEARANCE, row.weapon);
    vo->name = row.name;
    vo->name_color = 0xffffff;
    vo->monster_id = monster_id;
    vo->monster_type = row.monsterType;
    vo->monster_race = row.race;
    return vo;
  }
  static Monster& AddMonster(int monster_id, Tile offset) {
    return *scene().CreateMonster(MonsterRecord(monster_id, offset));
  }
  // Row 0 only supplies a base: entity type, model and name are replaced here, while monster_id
  // stays 0. The owner is the main role by object id, but the owner's name is a made-up one.
  static Monster& AddCompanion(EntityType type, int model, Tile offset) {
    auto vo = MonsterRecord(0, offset);
    vo->entity_type = type;
    vo->attr.Set(ENTITY_MODEL_ID, model);
    vo->name = "随从";
    vo->owner_name = "云游";
    vo->owner_obj_id = me().GetObjId();
    return *scene().CreateMonster(vo);
  }
  static Npc& AddNpc(int npc_id, Tile offset, int npc_type = 0) {
    auto vo = Record<NpcVo>(EntityType::Npc, offset, {{ENTITY_MODEL_ID, 2}});
    vo->name = "路边老人";
    vo->npc_id = npc_id;
    vo->npc_type = npc_type;
    return *scene().CreateNpc(vo);
  }

  // A figure may have no name board at all, so the null check comes first; both cases count as not
  // showing a name. The HP check below works the same way.
  static bool ShowsName(const SceneObj& obj) {
    return obj.GetNameBoard() && obj.GetNameBoard()->GetRootNode()->isShown();
  }
  static bool ShowsHp(const Character& obj) { return obj.GetHpBoard() && obj.GetHpBoard()->GetRootNode()->isShown(); }
};

TEST_F(Characters, WorkThroughTheirQueueAndSkipABacklog) {
  Role& role = AddRole({-3, 0});
  const Tile start = role.GetLogicPos();
  Frame();

  // Two orders in the queue are few enough to be played in full: the step, the attack, and the
  // wait that follows an attack.
  role.DoMove(start + Tile{1, 0});
  role.DoAttack();
  EXPECT_THAT(StatesOf(role), ElementsAre(Move, Atk, CharacterState::Wait));
  EXPECT_EQ(role.GetRealPos(), RenderUnit::LogicToWorld(start + Tile{1, 0}));

  // With three orders waiting the attack is left out, as the list has no Atk, and the role still
  // ends on the tile of the last move.
  role.DoAttack();
  role.DoMove(start + Tile{1, 1});
  role.DoMove(start);
  EXPECT_THAT(StatesOf(role), ElementsAre(Move));
  EXPECT_EQ(role.GetLogicPos(), start);

  // Of two attacks given together no Atk is seen, only the wait that comes after.
  role.DoAttack();
  role.DoAttack();
  EXPECT_THAT(StatesOf(role), ElementsAre(CharacterState::Wait));

  // Another attack cuts the wait short.
  role.DoAttack();
  // The role must be in its wait before the next order, or the single frame below would prove
  // nothing. The 6 in the name fits a last step straight left, from start + {1, 0} to start; a
  // step by {-1, -1} gives 5 in the test of turning roles.
  ASSERT_TRUE(RunUntil([&] { return role.IsWait(); }));
  role.DoAttack();
  Frame();
  EXPECT_EQ(Playing(role), "role_10_atk1_6");
}

TEST_F(Characters, MoveCatchUpAndArePushed) {
  Role& role = AddRole({-3, 0});
  const Tile start = role.GetLogicPos();
  // Measures from the order to the frame in which the drawn position reaches the tile. The closing
  // wait lets the role settle before the next order and is not part of the result, which is taken
  // before it.
  const auto seconds_to = [&](Tile tile) {
    const double began = NOW_TIME;
    role.DoMove(tile);
    EXPECT_TRUE(RunUntil([&] { return role.GetRealPos() == RenderUnit::LogicToWorld(tile); }, 2));
    const double seconds = NOW_TIME - began;
    Wait(0.2);
    return seconds;
  };
  // At 250 ms a tile, one diagonal step takes 0.25 s. The next goes two tiles, from y 1 to y -1,
  // in the same time, so at eight tiles a second. The third goes four tiles, from x 1 to x -3, and
  // 4 / 8 gives 0.5 s.
  EXPECT_NEAR(seconds_to(start + Tile{1, 1}), 0.25, 0.02);
  EXPECT_NEAR(seconds_to(start + Tile{1, -1}), 0.25, 0.02) << "twice as far at twice the speed";
  EXPECT_NEAR(seconds_to(start + Tile{-3, -1}), 0.5, 0.02) << "but never faster than that";

  // The attack is under way when both moves arrive. The special move does not cut it short, as the
  // role still attacks 0.2 s later, but it does throw out the ordinary move that was queued before
  // it.
  role.DoAttack();
  Frame();
  role.DoMove(start + Tile{0, 2});
  role.DoSpecialMove(start, 50);
  Wait(0.2);
  EXPECT_TRUE(role.IsAtk());
  Wait(1.5);
  EXPECT_EQ(role.GetLogicPos(), start) << "the queued move is gone";

  // Carried off in the middle of a step, it stays there.
  role.DoMove(start + Tile{1, 0});
  // A step lasts 0.25 s, so 0.1 s is in the middle of it. The half second afterwards is long
  // enough for a leftover step to drag the role back, if one had survived.
  Wait(0.1);
  role.SetLogicPos(start + Tile{0, 2});
  Wait(0.5);
  EXPECT_EQ(role.GetRealPos(), RenderUnit::LogicToWorld(start + Tile{0, 2}));

  // A speed of zero means no time per tile: the role arrives practically at once instead of
  // standing still or hanging in its move.
  role.SetAttr(CREATURE_MOVE_SPEED, 0);
  EXPECT_LT(seconds_to(start), 0.05);
  EXPECT_TRUE(role.IsStand());
}

TEST_F(Characters, TakeHitPointsInPairsAndDieWhenTheirActionEnds) {
  Monster& monster = AddMonster(1, {2, 0});
  int deaths = 0;
  const Handle heard = GlobalEventSystem().Bind(ObjectEventType::OBJ_DEAD, [&] { ++deaths; });

  // A new value counts only when both halves have come. The two low halves alone leave 100, the
  // later one replaces the earlier, and the high half 1 completes 4294967296 + 4000000000. The low
  // half is larger than a signed 32-bit number can hold, so it must not be read as one.
  monster.SetAttr(CREATURE_HP_L, 7);
  monster.SetAttr(CREATURE_HP_L, 4'000'000'000);
  EXPECT_EQ(monster.GetHp(), 100);
  monster.SetAttr(CREATURE_HP_H, 1);
  EXPECT_EQ(monster.GetHp(), (int64_t{1} << 32) + 4'000'000'000);

  // Here the high half comes first and the low one completes the pair, so the order of the halves
  // does not matter.
  monster.SetAttr(CREATURE_HP_H, 0);
  monster.SetAttr(CREATURE_HP_L, 0);
  ASSERT_EQ(monster.GetHpBoard(), nullptr);
  EXPECT_TRUE(monster.IsRealDead()) << "also without a bar";

  // No frame has passed since HP was zero, so this brings the monster back before its death is
  // played. That is why only one death is counted at the end, though HP reached zero twice.
  monster.SetHp(5);
  monster.DoAttack();
  Frame();
  // HP runs out during the attack. After 0.3 s the attack still plays, after 0.6 s the monster is
  // dead, and the move ordered in between has been dropped from the queue.
  monster.SetHp(0);
  monster.DoMove(monster.GetLogicPos() + Tile{1, 0});
  Wait(0.3);
  EXPECT_TRUE(monster.IsAtk());
  Wait(0.3);
  EXPECT_TRUE(monster.IsDead());
  EXPECT_EQ(monster.GetActionCount(), 0);
  EXPECT_EQ(Playing(monster), "effect_ui_137");
  EXPECT_FALSE(ShowsHp(monster));
  Wait(1);
  EXPECT_EQ(deaths, 1);
}

TEST_F(Characters, StayInAFightWhileHitAgainAndKeepTheirInnerPower) {
  Monster& monster = AddMonster(1, {2, 0});
  EXPECT_FALSE(monster.IsFightState());
  monster.OnBeHit(0);
  EXPECT_TRUE(monster.IsFightState());
  // The second hit falls one second before the fight would end. Two seconds later the first hit's
  // time is over by one second, so only a period counted anew from the second hit keeps the state.
  Wait(COMMON_CONSTS::FIGHT_STATE_TIME - 1);
  monster.OnBeHit(0);
  Wait(2);
  EXPECT_TRUE(monster.IsFightState()) << "a second hit extends the fight";
  monster.LeaveFightState();
  EXPECT_FALSE(monster.IsFightState());

  const int64_t max_hp = monster.GetMaxHp();
  monster.SetMaxHp(max_hp + 999);
  EXPECT_EQ(monster.GetMaxHp(), max_hp) << "the bar is refreshed from the record";
  monster.SetAttr(ACTOR_MAX_INNER, 60);
  monster.SetInner(30);
  EXPECT_EQ(std::pair(monster.GetInner(), monster.GetMaxInner()), std::pair(int64_t{30}, int64_t{60}));
}

TEST_F(Characters, MayBeDeletedByWhoeverHearsOfTheirDeath) {
  // The HP given here overrides the record's 100, so the role is dead from the start. It is held
  // through an ObjRef, which turns false once the role is deleted; a plain reference would dangle
  // after the listener has run.
  const ObjRef<Role> role = &AddRole({1, 0}, {{CREATURE_HP_L, 0}});
  role->AddEffect(5, EffectType::Explode);
  const Handle heard =
      GlobalEventSystem().Bind(ObjectEventType::OBJ_DEAD, [](SceneObj& obj) { scene().DeleteObj(obj.GetObjId()); });
  Wait(1.5);
  EXPECT_FALSE(role);
}

TEST_F(Characters, CarryBuffsEffectsAndTexts) {
  Role& role = AddRole({2, 0});
  Frame();
  const GAME_ATTRIBUTE_TYPE first{1}, second{2};
  // Type and group together identify a buff: 2 replaces 1, while 3 has another group and 4 another
  // type, so three remain. The update finds 4 by that pair and changes its time to 30, but the id
  // 9 is not taken over.
  role.AddBuff({.buff_id = 1, .buff_type = first, .buff_group = BUFF_GROUP::HIDE});
  role.AddBuff({.buff_id = 2, .buff_type = first, .buff_group = BUFF_GROUP::HIDE});
  role.AddBuff({.buff_id = 3, .buff_type = first, .buff_group = BUFF_GROUP::VERTIGO});
  role.AddBuff({.buff_id = 4, .buff_type = second, .buff_group = BUFF_GROUP::VERTIGO});
  role.UpdateBuff({.buff_id = 9, .buff_type = second, .buff_group = BUFF_GROUP::VERTIGO, .buff_time = 30});
  const auto& buffs = role.GetVo().buff_list;
  ASSERT_EQ(buffs.size(), 3u);
  EXPECT_EQ(buffs[0].buff_id, 2);
  EXPECT_EQ(role.GetModel().GetOpacity(), 127);
  // Removal goes by type alone, so 2 and 3 both go although their groups differ. With the HIDE
  // buff gone the role is opaque again.
  role.DelBuffByType(first);
  ASSERT_EQ(buffs.size(), 1u);
  EXPECT_EQ(std::pair(buffs[0].buff_id, buffs[0].buff_time), std::pair(4, 30.0));
  EXPECT_EQ(role.GetModel().GetOpacity(), 255);

  const LogCapture log;
  role.AddEffect(0, EffectType::Spray);
  EXPECT_TRUE(log.Contains("AddEffect error"));
  // The facing has to be set before the effect is added: facing left, effect 10010 plays the
  // drawing 10012, and the check further down finds it flipped.
  role.SetDirNumber(GameMath::DirLeft);
  role.AddEffect(10010, EffectType::Spray, 30);
  role.AddEffect(6, EffectType::FootContinue, 0);
  role.AddEffect(8, EffectType::Continue, 30);
  const auto slash = role.GetEffectNodeByIdAndType(10010, EffectType::Spray);
  EXPECT_EQ(slash->getAnimateName(), "effect_10012");
  EXPECT_EQ(role.GetEffectNodeByIdAndType(6, EffectType::FootContinue)->getLocalZOrder(), BuffEffectDown);

  role.CreateTalkData("站住！");
  role.CreateTalkData("此路是我开，{color;ff2828;留下买路财}");
  // Eight calls, 0.1 s apart, leave five words on the node; the sixth child is the speech bubble.
  for (const int type : {0, 999, 35, 56, 76, 186, 35, 56}) {
    role.FloatingAttrTxt(type);
    Wait(0.1);
  }
  EXPECT_TRUE(slash->isFlippedX());
  EXPECT_EQ(role.GetModel().EnsureCoreNode(GRQ_SCENE_OBJ_FIGHT_TEXT)->getChildrenCount(), 6u) << "a bubble, five words";
  // The two speeches follow one another, about three seconds each: the first still shows at 2.8 s,
  // the second has taken over at 3.1 s and is gone at 6.1 s. The foot effect with time 0 has ended
  // by now, while the one with time 30 lasts until it is removed.
  Wait(2);
  EXPECT_TRUE(Shows("站住！"));
  EXPECT_FALSE(slash->isInScene());
  EXPECT_EQ(role.GetEffectNodeByIdAndType(6, EffectType::FootContinue), nullptr);
  Wait(0.3);
  EXPECT_TRUE(Shows("留下买路财"));
  Shot("character_texts");

  role.SetDirNumber(GameMath::DirUp);
  role.RefreshAnimation();
  EXPECT_EQ(role.GetEffectNodeByIdAndType(8, EffectType::Continue)->getLocalZOrder(), HuTiBuff);
  role.RemoveEffect(8, EffectType::Continue);
  EXPECT_EQ(role.GetEffectNodeByIdAndType(8, EffectType::Continue), nullptr);
  Wait(3);
  EXPECT_FALSE(Shows("留下买路财"));
}

// The hat and the footprint share one attribute, its high and low halves; roles ride nothing.
TEST_F(Characters, ARolesFootAttributeHoldsTwoParts) {
  // The value is 5 * 65536 + 7 = 327687, so the high half reads 5 and the low half 7.
  Role& role = AddRole({2, 0}, {{ACTOR_FOOT_APPEARANCE, 5 << 16 | 7}});
  EXPECT_EQ(role.GetDouliResId(), 5);
  EXPECT_EQ(role.GetFootPrintEffectResId(), 7);
  EXPECT_EQ(role.GetMountResId(), 0);
}

TEST_F(Characters, RolesLeaveNoPartBehindAsTheyTurn) {
  Role& role = AddRole({2, 0}, {{ACTOR_SEX, 1},
                                {ACTOR_WEAPON_APPEARANCE, 10},
                                {ACTOR_WING_APPEARANCE, 1},
                                {ACTOR_WINGEQUIP_APPEARANCE, 2},
                                {ACTOR_THANOSGLOVE_APPEARANCE, 3},
                                {ACTOR_GENUINEQI_APPEARANCE, 7},
                                {ACTOR_DIAMONDSPETS_APPEARANCE, 1}});
  const Tile start = role.GetLogicPos();
  // Collects what plays on the layers from ZhenQi to ZsPetUp in ascending order. Comparing the
  // whole list, and not single layers, is what reveals a part left behind on its old layer.
  const auto drawn = [&] {
    std::vector<std::pair<int, std::string>> layers;
    for (int layer = ZhenQi; layer <= ZsPetUp; ++layer) {
      if (!Playing(role, layer).empty()) layers.emplace_back(layer, Playing(role, layer));
    }
    return layers;
  };
  using Layers = decltype(drawn());

  role.DoMove(start + Tile{0, 2});
  Wait(0.15);
  EXPECT_EQ(drawn(), (Layers{{ZhenQi, "effect_ui_7"},
                             {WuqiDown, "wuqi_10_run_0"},
                             {Main, "role_10_run_0"},
                             {HandUp, "glove_3_run_0"},
                             {ChibangUp, "chibang_1_run_0"},
                             {PhantomUp, "phantom_2_run_0"},
                             {ZsPetUp, "effect_ui_2300"}}));
  // The list is compared without a frame in between, so the turn has to rearrange the parts within
  // the order itself. The weapon goes from the lower to the upper layer, wings and phantom the
  // other way. The phantom's 3 is the mirror of facing 5, as 8 - 5 = 3.
  role.DoMove(role.GetLogicPos() + Tile{-1, -1});
  EXPECT_EQ(drawn(), (Layers{{ZhenQi, "effect_ui_7"},
                             {PhantomDown, "phantom_2_run_3"},
                             {ChibangDown, "chibang_1_run_5"},
                             {Main, "role_10_run_5"},
                             {WuqiUp, "wuqi_10_run_5"},
                             {HandUp, "glove_3_run_5"},
                             {ZsPetUp, "effect_ui_2301"}}));

  Wait(1);
  role.SetAttr(ACTOR_DIAMONDSPETS_APPEARANCE, 99);
  role.SetIsPingbiHands(true);
  role.SetIsPingbiZhenqi(true);
  // What is switched off while the role is hidden stays off when it is shown.
  role.GetModel().SetVisible(false);
  // The list below shows the sum of the switches: body 91 in place of 10, the wings still on, and
  // weapon, glove, phantom, ZhenQi and pet gone. Pet appearance 99 draws nothing.
  role.SetIsPingbiCloth(true);
  role.GetModel().SetVisible(true);
  EXPECT_EQ(drawn(), (Layers{{ChibangDown, "chibang_1_stand_5"}, {Main, "role_91_stand_5"}}));

  role.SetAttr(CREATURE_LEVEL, 0);
  EXPECT_EQ(Playing(role, UpLevel), "");
  role.SetAttr(CREATURE_LEVEL, 2);
  EXPECT_EQ(Playing(role, UpLevel), "effect_ui_134");
  role.SetName("改了名");
  role.SetGuildName("天下会");
  Frame();
  EXPECT_TRUE(Shows("改了名") && Shows("天下会"));
}

TEST_F(Characters, RolesInEveryFacingAndAction) {
  for (int dir = 0; dir < 8; ++dir) {
    for (int row = 0; row < 3; ++row) {
      // Columns stand three tiles apart, from x -11 to 10, and rows seven apart, at y 6, -1 and
      // -8. The row decides the action: standing, walking or attacking. The models are 10, 20 and
      // 30, plus one for odd facings.
      Role& role = AddRole({dir * 3 - 11, 6 - row * 7}, {{ENTITY_MODEL_ID, 10.0 * (row + 1) + dir % 2},
                                                         {ACTOR_WEAPON_APPEARANCE, 10.0 * (row + 1)},
                                                         {ACTOR_WING_APPEARANCE, row + 1.0}});
      role.SetDirNumber(dir);
      if (row == 1) role.DoMove(role.GetLogicPos() + GameMath::DirOffset(dir));
      if (row == 2) role.DoAttack();
    }
  }
  // Shorter than the 0.25 s of a step, so the walking row is still on its way in the picture.
  Wait(0.22);
  for (const Role* role : scene().GetRoleList()) EXPECT_GT(role->GetModel().GetHeight(), 80) << Playing(*role);
  Shot("roles");
}

TEST_F(Characters, MonstersOfEveryKind) {
  Monster& common = AddMonster(4, {-2, -2});
  Monster& elite = AddMonster(21, {-7, 4});
  Monster& guard = AddMonster(30, {-3, 4});
  Monster& boss = AddMonster(110, {4, 1});
  Monster& cart = AddMonster(201, {9, 4});
  Monster& pet = AddCompanion(EntityType::Pet, 200, {-10, -6});
  Monster& hero = AddCompanion(EntityType::Hero, 201, {-6, -6});
  Monster& clone = AddCompanion(EntityType::Saparation, 20, {-2, -6});
  auto nameless_vo = MonsterRecord(101, {4, -6});
  nameless_vo->is_hide_name = 1;
  Monster& nameless = *scene().CreateMonster(nameless_vo);
  common.SetNameLayerShow(false);

  EXPECT_TRUE(elite.IsBoss() && guard.IsGuarder() && guard.IsHumanoid() && cart.IsBiaoche() && pet.IsPet());
  EXPECT_FALSE(cart.IsMainRoleBiaoche() || hero.CanClick() || clone.CanClick() || clone.IsRealMonster());
  EXPECT_EQ(boss.GetBossType(), 18);
  EXPECT_EQ(boss.GetMaxShieldVal(), 100);
  EXPECT_FLOAT_EQ(elite.GetModel().GetScale(), 1.25f);
  for (const Monster* named : {&elite, &guard, &boss, &cart, &pet, &hero, &clone})
    EXPECT_TRUE(ShowsName(*named) && ShowsHp(*named)) << named->GetName();
  EXPECT_FALSE(ShowsName(common) || ShowsHp(common) || ShowsHp(nameless));

  // A click brings up the name that was switched off for the common monster, and the bar of the
  // nameless one, but not a name that its record hides.
  for (Monster* monster : {&common, &nameless, &pet}) monster->OnClick();
  EXPECT_TRUE(ShowsName(common) && ShowsHp(nameless));
  EXPECT_FALSE(ShowsName(nameless));
  EXPECT_EQ(Playing(common, Select), "effect_3001");
  EXPECT_EQ(Playing(pet, Select), "effect_3000");
  for (Monster* monster : {&common, &cart}) monster->DoMove(monster->GetLogicPos() + Tile{-1, -1});
  guard.DoAttack();
  Wait(0.2);
  EXPECT_EQ(Playing(common), "monster_1_move_2");
  EXPECT_EQ(Playing(cart), "monster_220_move_3");
  EXPECT_EQ(Playing(guard, WuqiUp), "wuqi_60_atk1_4");
  Shot("monsters");
  EXPECT_THAT(StatesOf(guard), ElementsAre(Atk, CharacterState::Wait));

  // Without the selection the name switch applies again, so the name goes until the switch is
  // turned on below.
  common.CancelSelect();
  EXPECT_FALSE(ShowsName(common) || ShowsHp(common));
  common.SetNameLayerShow(true);
  common.SetNameLayer("[敌]", COLOR3B::RED);
  Frame();
  EXPECT_TRUE(Shows("灰狼[敌]"));

  // The role owns the boss and has a diamond pet that digs.
  boss.GetVo().ascription = RoleData::Instance().GetRoleName();
  DiamondPetData::Instance().SetDiamondPetData(SCDiamondPetInfo{.pet_lv = 1});
  // A corpse that its owner can dig up stays clickable and keeps its name. Once digging is
  // forbidden it changes to the plain death animation, and even turning the name on does not bring
  // name or bar back.
  boss.SetHp(0);
  Wait(0.2);
  EXPECT_TRUE(boss.IsDead() && boss.CanClick() && ShowsName(boss));
  EXPECT_EQ(Playing(boss), "effect_ui_120") << "its corpse can be excavated";
  boss.ForbidExcavation();
  EXPECT_EQ(Playing(boss), "effect_ui_137");
  boss.SetNameLayerShow(true);
  EXPECT_FALSE(ShowsName(boss) || ShowsHp(boss));

  // A clone is drawn at its own size, whatever the creature it copies is scaled to.
  auto pet_clone_vo = MonsterRecord(21, {8, -6});
  // Row 21 is the one drawn at 1.25 for the elite above, so a scale of 1 shows that the entity
  // type overrides the row.
  pet_clone_vo->entity_type = EntityType::PetSaparation;
  EXPECT_FLOAT_EQ(scene().CreateMonster(pet_clone_vo)->GetModel().GetScale(), 1);

  // Carts are looked for in the activities numbered from 1 up to the first number missing.
  auto& activities = const_cast<std::map<int, DailyActivityConfig>&>(Config(StdActivityCfg));
  const auto holder = std::ranges::find_if(activities, [](const auto& entry) {
    return FindBy(entry.second.tBiaoche, &DailyActivityConfig::Cart::id, 201) != nullptr;
  });
  ASSERT_NE(holder, activities.end());
  // Last number + 2 leaves last + 1 free, so a count up from 1 stops before it reaches the moved
  // entry. The copy must come before the erase, which invalidates the iterator; inserting into a
  // map does not.
  activities[activities.rbegin()->first + 2] = holder->second;
  activities.erase(holder);
  EXPECT_FALSE(AddMonster(201, {9, 5}).IsBiaoche()) << "its activity stands beyond a gap";
}

TEST_F(Characters, NpcsWearNamesBadgesAndTaskMarks) {
  Npc& plain = AddNpc(1, {-8, -4});
  Npc& badged = AddNpc(1, {-4, -4}, 1);
  Npc& humanoid = AddNpc(NPC_ID::GCZ, {4, -4});
  // It has the same type 1 as the badged NPC, and the badge node exists for both, so the checks
  // below can tell a hidden badge from a missing one.
  Npc& statue = AddNpc(NPC_ID::MINGREN2, {8, -4}, 1);
  plain.SetTaskState(GameEnum::TASK_STATUS_CAN_ACCEPT);
  badged.SetTaskState(GameEnum::TASK_STATUS_COMMIT);
  humanoid.SetTaskState(GameEnum::TASK_STATUS_ACCEPT_PROCESS);
  plain.OnClick();
  Wait(0.1);
  Shot("npcs");

  EXPECT_EQ(Playing(plain), "npc_2_stand_2");
  EXPECT_EQ(Playing(humanoid, WuqiUp), "wuqi_60_stand_4");
  EXPECT_TRUE(ShowsName(plain) && !ShowsName(badged));
  EXPECT_EQ(Playing(badged, TaskMark), "effect_3003");
  // Less the lift that keeps a name clear of the town's names in front.
  const auto mark_y = [](const Npc& npc) {
    return npc.GetModel().GetLayerNode(GRQ_SCENE_OBJ, TaskMark)->getPositionY() - npc.GetModel().GetLabelLift();
  };
  // An NPC with a badge carries its task mark 25 higher than one without.
  EXPECT_FLOAT_EQ(mark_y(badged) - mark_y(plain), 25);
  plain.SetTaskState(0);
  EXPECT_EQ(Playing(plain, TaskMark), "");

  const auto badge = [](const Npc& npc) {
    return npc.GetModel().EnsureCoreNode(GRQ_SCENE_OBJ)->findByName("npc_badge");
  };
  EXPECT_FALSE(statue.CanClick() || statue.GetModel().IsVisible() || badge(statue)->isShown());
  // Stays null unless the tap on the badge raises the event. Comparing addresses proves that the
  // very NPC wearing the badge is selected, not just some object.
  SceneObj* selected = nullptr;
  const Handle heard = GlobalEventSystem().Bind(ObjectEventType::BE_SELECT, [&](SceneObj& obj) { selected = &obj; });
  Tap(*badge(badged));
  EXPECT_EQ(selected, &badged);
}

}  // namespace
}  // namespace tavo
