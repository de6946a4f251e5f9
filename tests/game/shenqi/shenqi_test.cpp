/*
 * Exercises the artefact from its level arithmetic up to its windows. The first test calls pure
 * functions; the rest play a logged-in character, set its state with GM lines or item gifts, and
 * then read ShenqiData, the reminders, the texts on screen or the requests sent. GM lines and
 * upgrades go through the server, so a wait must stand between them and the checks that read their
 * outcome. The effects test instead hands messages straight to ShenqiData, where each result is
 * judged against the level stored before it.
 */
#include <gmock/gmock.h>

#include <functional>

#include "config/shenqi_cfg.h"
#include "engine/animate_sprite.h"
#include "game/bag/bag_data.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_strings.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/shenqi/shenqi_ctrl.h"
#include "game/shenqi/shenqi_views.h"
#include "protocolcommon/protocol/protocol_139_artifact.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using testing::ElementsAre;

const KnownTables kTables{CuttingConfig, CuttingUpgradeConfig, CuttingWeaponConfig};

// Spirits pay for the option that may fail, marrows for the sure one, and shards raise the beads.
constexpr int kSpirit = 6793, kMarrow = 6794, kShard = 6795;

// Steps run from 1 to 10, not from 0 to 9: level 10 is still stage 1 at step 10, and level 11
// opens stage 2 at step 1. Only level 0 has stage 0 and step 0.
TEST(ArtefactStages, StagesOfTenAndTheirSpokenLabels) {
  for (const auto& [level, stage, step] :
       std::vector<std::tuple<int, int, int>>{{0, 0, 0}, {1, 1, 1}, {10, 1, 10}, {11, 2, 1}, {20, 2, 10}, {25, 3, 5}}) {
    EXPECT_EQ(ShenqiData::GetLevelAndStep(level), (LevelAndStep{.stage = stage, .step = step})) << level;
  }
  // Cuts each image path down to its bare name. Of the 6 characters taken off the length, 2 are
  // the "n_" and 4 the file ending, so a path ending in n_10 and a four-character extension gives
  // "10". The search runs from the back, so an "n_" in a folder name does no harm.
  const auto label = [](int stage) {
    std::vector<std::string> names;
    for (const std::string& path : CommonDataManager::GetPathList2(stage, {.prefix = "n_", .trail = "jie"})) {
      names.push_back(path.substr(path.rfind("n_") + 2, path.size() - path.rfind("n_") - 6));
    }
    return names;
  };
  EXPECT_THAT(label(1), ElementsAre("1", "jie"));
  EXPECT_THAT(label(10), ElementsAre("10", "jie"));
  EXPECT_THAT(label(15), ElementsAre("10", "5", "jie"));
  // A ten is spoken with its digit from 20 on, while 10 and 15 drop the leading 1.
  EXPECT_THAT(label(20), ElementsAre("2", "10", "jie"));
  EXPECT_THAT(label(105), ElementsAre("1", "100", "0", "5", "jie"));
  // After a hundred the ten keeps its 1, unlike in 10 alone, and 105 above fills the empty tens
  // place with a 0.
  EXPECT_THAT(label(110), ElementsAre("1", "100", "1", "10", "jie"));
}

class Artefact : public PlayingTest {
 protected:
  void SetUp() override {
    PlayingTest::SetUp();
    Gm("@level 60");
    Wait(0.3);
  }
  static ShenqiData& Data() { return ShenqiData::Instance(); }
  // Runs the reminder by hand before reading it, so that the number answers to what the test has
  // just changed.
  static int Remind(const char* name) {
    RemindManager::Instance().DoRemind(name);
    return RemindManager::Instance().GetRemind(name);
  }
};

TEST_F(Artefact, ASureOptionRaisesItWithinTheDaysAttemptsAndUnlocksBeads) {
  EXPECT_EQ(Remind(RemindName::Shenqi), 0);
  Give(kMarrow, 3);
  DismissItemOffers();
  EXPECT_EQ(Remind(RemindName::Shenqi), 1);
  EXPECT_TRUE(ShenqiView::Upgrade(2));  // the sure option
  Wait(0.3);
  EXPECT_EQ(Data().GetData().shenqi_level, 1);
  EXPECT_EQ(Data().GetData().times, 1);
  EXPECT_TRUE(Data().IsBeadPresent(1));
  EXPECT_FALSE(Data().IsBeadPresent(2)) << "at level 5";

  // No bead shard: the button sends nothing. With shards it rises.
  TestNet net;
  // The return value tells whether a request went out, not whether the bead rose.
  EXPECT_FALSE(ShenqiBeadView::Upgrade(1));
  EXPECT_TRUE(net.Take<CSShenqiBeadUpgradeReq>().empty());
  Give(kShard, 2);
  DismissItemOffers();
  EXPECT_EQ(Remind(RemindName::ShenqiBead), 1);
  EXPECT_TRUE(ShenqiBeadView::Upgrade(1));
  Wait(0.3);
  EXPECT_EQ(Data().GetShenqiBeadLevel(1), 1);

  // The day's attempts used up: no dot, but the button still asks, and the server refuses.
  Gm("@shenqi 1 10");
  Wait(0.3);
  EXPECT_EQ(Data().GetAttemptsLeft(), 0);
  EXPECT_EQ(Remind(RemindName::Shenqi), 0);
  // True here means only that the request was sent; the refusal shows in the level, which is still
  // 1 after the wait.
  EXPECT_TRUE(ShenqiView::Upgrade(2));
  Wait(0.3);
  EXPECT_EQ(Data().GetData().shenqi_level, 1);
}

TEST_F(Artefact, AWindowShowsTheLevelItsChancesAndItsBeads) {
  ViewDef("Shenqi").Open();
  Wait(1);
  EXPECT_THAT(Texts(), Has(Language::Common::NoActivate)) << "level 0 has no attributes to list";
  ViewDef("Shenqi").Close();
  Gm("@shenqi 12");
  Gm("@shenqibead 1 3");
  Give(kSpirit, 5);
  DismissItemOffers();
  ViewDef("Shenqi").Open();
  Wait(1);
  // Level 13 needs 4 spirits at 10000 - 300 x 13 = 61 %, or 2 marrows for certain.
  EXPECT_THAT(Texts(), AllOf(Has("成功率：61%"), Has("成功率：100%"), Has("(5/4)"), Has("(0/2)"), Has("今日剩余次数"),
                             Has("赤焰珠"), Has("玄冰珠"), Has("雷霆珠")));
  EXPECT_FALSE(Find("bead_4")) << "the fourth bead waits for level 20 and the third day";
  // The opposite of the check at level 0: with attributes to list, the label must be gone.
  EXPECT_THAT(Texts(), testing::Not(Has(Language::Common::NoActivate)));
  Shot("shenqi");
  Tap("bead_1");
  Wait(0.6);
  EXPECT_TRUE(ViewDef("ShenqiBead").IsOpen());
  EXPECT_THAT(Texts(), AllOf(Has("赤焰珠"), Has("当前属性")));
  Shot("shenqi_bead");
}

// The one-shot result effects playing beside the node.
std::vector<std::string> ResultEffects(const NodePtr& near) {
  std::vector<std::string> playing;
  // A std::function, since the walk calls itself to reach children at every depth.
  const std::function<void(const Node&)> walk = [&](const Node& node) {
    for (const NodePtr& child : node.getChildren()) {
      const auto* sprite = dynamic_cast<const AnimateSprite*>(child.get());
      if (sprite && sprite->isPlaying() &&
          (sprite->getAnimateName() == "effect_ui_208" || sprite->getAnimateName() == "effect_ui_209")) {
        playing.push_back(sprite->getAnimateName());
      }
      walk(*child);
    }
  };
  // Starts at the parent because the effects are siblings of the node, not its children. A missing
  // node gives an empty list, which would satisfy an IsEmpty check but fail the ElementsAre checks
  // that follow it.
  if (near && near->getParent()) walk(*near->getParent());
  return playing;
}

TEST_F(Artefact, ResultsPlayWhetherTheLevelRoseAndTheStateMessagePlaysNone) {
  Gm("@shenqi 12");
  Gm("@shenqibead 1 3");
  Wait(0.3);
  ViewDef("Shenqi").Open();
  Wait(1);
  const NodePtr cost = Find("layout_cost");
  // Stores level 12 as the level that the next result is compared with: 12 again is a failure, and
  // 13 after it a rise.
  Data().SetShenqiInfo({.shenqi_level = 12, .times = 0});
  EXPECT_THAT(ResultEffects(cost), testing::IsEmpty());
  Data().SetShenqiResult({.shenqi_level = 12, .times = 1});
  EXPECT_THAT(ResultEffects(cost), ElementsAre("effect_ui_209")) << "a failed attempt";
  // Lets the first effect run out. The helper lists every effect still playing, so a leftover
  // effect_ui_209 would appear beside the next one.
  Wait(3);
  Data().SetShenqiResult({.shenqi_level = 13, .times = 2});
  EXPECT_THAT(ResultEffects(cost), ElementsAre("effect_ui_208"));

  Tap("bead_1");
  Wait(0.6);
  ASSERT_TRUE(ViewDef("ShenqiBead").IsOpen());
  const NodePtr attrs = Find("ph_bead_attrs");
  // The bead's counterpart: the list sets bead 1 to level 3 in silence, so the result of 3 counts
  // as failed and 4 as risen.
  Data().SetShenqiBeadInfo({.shenqi_bead_list = {{.index = 1, .level = 3}}});
  EXPECT_THAT(ResultEffects(attrs), testing::IsEmpty());
  Data().SetShenqiBeadResult({.index = 1, .level = 3});
  EXPECT_THAT(ResultEffects(attrs), ElementsAre("effect_ui_209")) << "a level that did not rise";
  Wait(3);
  Data().SetShenqiBeadResult({.index = 1, .level = 4});
  EXPECT_THAT(ResultEffects(attrs), ElementsAre("effect_ui_208"));
}

TEST_F(Artefact, WithoutAnOptionNothingIsSent) {
  Gm("@shenqi 30");
  Wait(0.3);
  TestNet net;
  EXPECT_FALSE(ShenqiView::Upgrade(1)) << "the top level has no costs";
  EXPECT_TRUE(net.Take<CSShenqiUpgradeReq>().empty());
  ViewDef("Shenqi").Open();
  Wait(1);
  // At level 30 the window states that the highest level is reached.
  EXPECT_THAT(Texts(), Has("已达最高等级"));
}

}  // namespace
}  // namespace tavo
