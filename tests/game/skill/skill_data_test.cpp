/*
 * Follows the skill model through a login: which skills are known, which buttons they take and
 * when they may be cast. Server messages reach the client either through GM lines and casts in the
 * sandbox or by being pushed directly. The tests then read the client's side, SkillData and the
 * skill bar kept in SettingData. Each test runs in sequence on one character, so later checks
 * depend on the buttons, cooldowns and MP that earlier steps left.
 */
#include "game/skill/skill_data.h"

#include "base/clock.h"
#include "config/item_show_cfg.h"
#include "game/bag/bag_data.h"
#include "game/common/events/object_event_type.h"
#include "game/setting/setting_ctrl.h"
#include "protocolcommon/protocol/protocol_209_skill.h"
#include "sandbox/skills.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

const KnownTables kTables{kSkillTables, kSkillLevelTables, CleintItemShowCfg};

// Gives 0 for an empty button. The id alone does not tell a skill from an item, since both kinds
// of entry carry one.
int SkillOn(int button) { return SettingData::GetOneShowSkill(HOT_KEY::SkillBar(button)).value_or(SkillBarEntry{}).id; }

using SkillModel = LoginTest;

TEST_F(SkillModel, NewSkillsFindTheirButtonsAndForgottenOnesLeaveThem) {
  ASSERT_TRUE(Play());
  Wait(0.2);
  EXPECT_TRUE(BagData::Instance().IsAutoUse()) << "the skill list has come";
  EXPECT_EQ(SkillData::GetNormalAttack(), 3);
  EXPECT_THAT((std::array{SkillOn(0), SkillOn(1), SkillOn(2), SkillOn(3)}), testing::ElementsAre(123, 4, 6, 0));
  EXPECT_THAT(SkillData::GetActSkillList(), testing::ElementsAre(4, 6));
  EXPECT_TRUE(SkillData::GetSkillAuto(4));
  EXPECT_FALSE(SkillData::GetSkillAuto(122)) << "it came in the first list";
  EXPECT_TRUE(SkillData::IsBookOfLearnedSkill(7204));
  EXPECT_FALSE(SkillData::IsBookOfLearnedSkill(7207));
  SkillData& model = SkillData::Instance();
  model.SetSkillBookLimitTime(4, 3600);
  // 999 is not learned, so the call must be ignored and not create an entry for it.
  model.SetSkillBookLimitTime(999, 3600);
  EXPECT_EQ(SkillData::GetSkill(4)->book_limit_time, 3600);
  EXPECT_EQ(SkillData::GetSkill(999), nullptr) << "only a learned skill keeps a book's time";
  model.SetNormalAttack(12);
  EXPECT_EQ(SkillData::GetNormalAttack(), 12);
  model.SetNormalAttack(3);

  int guides = 0, changes = 0;
  const Handle guide = GlobalEventSystem().Bind(ObjectEventType::MAIN_ROLE_LEARN_BISHA, [&] { ++guides; });
  SettingCtrl::Instance().SetOneShowSkill(std::nullopt, HOT_KEY::SKILL_BAR_1);
  // A special skill learnt after the first list, here the other profession's by a GM line, starts its guide.
  for (const char* line : {"@skill 1", "@skill 7", "@skill 123"}) Gm(line);
  // Skill 7 takes button 3 although button 1 was just emptied, and neither 1 nor 123 moves onto
  // button 4; 123 already sat on button 0.
  EXPECT_THAT((std::array{SkillOn(1), SkillOn(3), SkillOn(4)}), testing::ElementsAre(0, 7, 0));
  EXPECT_EQ(guides, 1);
  EXPECT_TRUE(SkillData::GetSkill(123)->is_guideing_bisha);
  EXPECT_FALSE(SkillData::GetSkill(122)->is_guideing_bisha) << "born with it";

  // An item that shares the skill's number stays where it is.
  SettingCtrl::Instance().SetOneShowSkill(SkillBarEntry::Item(7), HOT_KEY::SKILL_BAR_1);
  const Handle change = SkillData::Instance().AddEventListener(SkillData::SKILL_DATA_CHANGE, [&] { ++changes; });
  Push(SCForgetSkill{.skill_id = 7});
  // Forgetting 7 clears button 3 but leaves the item 7 on button 1, and the change count is still
  // 0. Forgetting skill 1, which had no button, brings it to 1.
  EXPECT_THAT((std::array{SkillOn(1), SkillOn(3), changes}), testing::ElementsAre(7, 0, 0));
  Push(SCForgetSkill{.skill_id = 1});
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(SkillData::GetSkill(1));
}

TEST_F(SkillModel, CastsNeedTheirCooldownsAndMp) {
  ASSERT_TRUE(Play({.prof = 2}));
  Wait(0.2);
  EXPECT_EQ(SkillData::GetMainRoleSpecSkillId(), 123);
  EXPECT_THAT(SkillData::GetAllCanSetSkillList(),
              testing::ElementsAre(11, 13, 14, 15, 16, 17, 18, 20, 32, 83, 122, 123));
  // An unknown id such as 999 answers false.
  EXPECT_TRUE(SkillData::IsAoeSkill(17) && !SkillData::IsAoeSkill(12) && !SkillData::IsAoeSkill(999));
  EXPECT_EQ(SkillData::GetSkillLvCfg(12, 1)->hit_effect, 20);
  EXPECT_EQ(SkillData::CanUseSkill(11).distance, 6);
  EXPECT_EQ(SkillData::GetSkillDisConds(11).rect_range, 6);
  // Without a skill, id 0, the reach falls back to 1 along the eight directions.
  EXPECT_EQ(SkillData::GetSkillDisConds(0).eight_dir_line_range, 1);
  EXPECT_FALSE(SkillData::CanUseSkill(18));

  SkillData::Instance().OnUseSkill(11);
  // Using 11 starts its own cooldown of 4 seconds, and also a shorter one that holds back 12. The
  // second argument of CanUseSkill passes over the latter. After 1 second 12 is free again, while
  // 11 still has about 3 seconds to go.
  EXPECT_DOUBLE_EQ(SkillData::GetSkillCD(11), NOW_TIME + 4);
  EXPECT_FALSE(SkillData::CanUseSkill(12));
  EXPECT_TRUE(SkillData::CanUseSkill(12, true));
  Wait(1);
  EXPECT_TRUE(SkillData::CanUseSkill(12) && !SkillData::CanUseSkill(11));
  // A cooldown message that carries only the skill's id ends what was left of it.
  Push(SCSetSkillCD{.skill_id = 11});
  EXPECT_TRUE(SkillData::CanUseSkill(11));

  role().Set(OBJ_ATTR::CREATURE_MP, 10);
  // The cast is made on the server's side. It takes 8 of the 10 MP, so the next one, 17, is
  // refused there.
  EXPECT_EQ(sandbox::CastSkill(server(), role(), 11).value().power, 178);
  EXPECT_FALSE(sandbox::CastSkill(server(), role(), 17)) << "2 MP are left";
  // The client learns of the spent MP and the gained experience only once the server's messages
  // arrive.
  Wait(0.1);
  EXPECT_EQ(SkillData::GetSkill(11)->skill_exp, 1);
  // A refusal carries its reason ready for display, colour markup included; here it is too little
  // MP.
  EXPECT_EQ(SkillData::CanUseSkill(17).message, "{wordcolor;ff0000;魔法值不足}");
}

}  // namespace
}  // namespace tavo
