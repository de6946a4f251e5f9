/*
 * Drives the client's settings from both ends: a few cases deliver server messages straight to the
 * setting data, while the others tap through the settings window of a logged-in role. What the
 * client sends is read as a flat list of saved slots, each a key and a packed 32-bit word, so the
 * checks cover both when a change is sent and how it is packed. Some edits go out at once, others
 * wait for a tab change or for the window to close, and much of the order of taps and checks
 * serves to tell these apart.
 */
#include "engine/widgets/x_text.h"
#include "game/bag/bag_ctrl.h"
#include "game/common/common_consts.h"
#include "game/common/game_vo.h"
#include "game/common/game_vo_manager.h"
#include "game/common/view_def.h"
#include "game/setting/setting_ctrl.h"
#include "game/setting/setting_select_view.h"
#include "game/setting/setting_view.h"
#include "game/skill/skill_data.h"
#include "manager/audio_manager.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "sandbox/options.h"
#include "tests/gallery/gallery.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Saved = CSGameOptionsSaveReq::Slot;

constexpr int kCoin = 1;

// Joins the slots of all pending save requests in sending order. Taking them also empties the
// record, so each call sees just what was sent since the one before, and an extra call would
// swallow slots that a later check expects.
std::vector<Saved> TakeSaved(TestNet& net) {
  std::vector<Saved> slots;
  for (const auto& request : net.Take<CSGameOptionsSaveReq>()) {
    slots.insert(slots.end(), request.save_list.begin(), request.save_list.end());
  }
  return slots;
}

int64_t LeastCoins(const ItemFilter& filter) { return filter.min_count_by_type.at(kCoin); }

using SettingSlots = GameTest;

TEST_F(SettingSlots, NothingIsSavedBeforeTheServerHasSpokenAndDefaultsOnlyOnce) {
  TestNet net;
  SettingData& data = SettingData::Instance();
  // These three edits come before the server's settings. They must neither be sent now nor go out
  // later with the defaults.
  SettingCtrl::Instance().ChangeSetting({{SETTING_TYPE::SHIELD_PET, true}});
  SettingData::SetXunbaoRecycle(5);
  data.ChangeSetting(1);
  EXPECT_THAT(TakeSaved(net), IsEmpty());

  GameVoManager::Instance().GetMainRoleVo().first_sign = 1;
  net.Deliver(SCOpenServerDays{.open_server_day = 1});
  // Sound arrives with its middle field at 1 and supply with 0. Supply therefore falls back to its
  // defaults, which are saved.
  net.Deliver(SCGameSetData{.save_list = {{HOT_KEY::SOUND, 1, 0}, {HOT_KEY::SUPPLY, 0, 0}}});
  EXPECT_EQ(SettingData::GetSoundData(), SoundOptions{});
  EXPECT_EQ(SettingData::GetSupplyData(), (SupplyOptions{60, 80, 80}));
  // In the supply word 0x503c50 the middle byte 0x3c is the 60 and the two bytes of 0x50 are the
  // 80s. The check is for a superset because other defaults may be saved along with these.
  EXPECT_THAT(TakeSaved(net), testing::IsSupersetOf(
                                  {Saved{HOT_KEY::SUPPLY, 0x503c50}, Saved{HOT_KEY::SELECT_OPTION, 256},
                                   Saved{HOT_KEY::GUAJI_SETTING, 0x40000fd9}, Saved{HOT_KEY::SKILL_BAR_0, 2'000'123}}));
  EXPECT_FALSE(SettingData::GetOneSysSetting(SETTING_TYPE::SHIELD_PET));
  EXPECT_TRUE(SettingData::GetRecycleSign(1) && SettingData::GetPuckupList().by_item_id.at(6094));
  SettingData::SendChangeSetting();
  EXPECT_THAT(TakeSaved(net), IsEmpty()) << "what was queued before is dropped";

  // A second delivery is taken as the server's word: what it leaves out is not filled with
  // defaults again, so nothing is sent.
  net.Deliver(SCGameSetData{.save_list = {{HOT_KEY::RECYCLE_MIN, 1, 1}}});
  EXPECT_TRUE(SettingData::GetRecycleSign(1));
  EXPECT_THAT(TakeSaved(net), IsEmpty());
  EXPECT_FALSE(SettingData::GetPuckupList().by_item_id.at(6094)) << "its group is off";
  // A money type that is switched off is given this huge least amount instead of a false entry.
  // The list of shown names has its own limit, which stays at 1.
  EXPECT_EQ(LeastCoins(SettingData::GetPuckupList()), COMMON_CONSTS::MAX_LOOPS);
  EXPECT_EQ(LeastCoins(SettingData::GetItemNameShowList()), 1);

  // A word holds 31 flags, counted from 1, and the first word is slot 18. Flag 31 is bit 30 of
  // slot 18; flag 32 is bit 0 of slot 19. Flag 683 would be the first of slot 40 (682 / 31 = 22,
  // and 18 + 22 = 40); it and flag 0 lie outside the range and save nothing.
  for (const int flag : {0, 31, 32, 683}) data.ChangeSetting(flag);
  SettingData::SendChangeSetting();
  SettingData::SetXunbaoRecycle(5);
  EXPECT_EQ(SettingData::GetXunbaoRecycle(), 5);
  EXPECT_THAT(TakeSaved(net), ElementsAre(Saved{18, 1u << 30}, Saved{19, 1}, Saved{47, 5u << 27}));

  // On a cross server even a forced default check must send nothing.
  IS_ON_CROSSSERVER = true;
  SettingCtrl::Instance().CheckDefaultSetting(true);
  EXPECT_THAT(TakeSaved(net), IsEmpty());
}

class SettingWindow : public PlayingTest {
 protected:
  void OpenTab(const char* caption) {
    ViewDef("Setting").Open();
    Wait(1.5);
    Tap(caption);
  }
  // Gives an empty string when the node is missing or is no XText. A check that some text is
  // absent would then pass for a missing label too, so make sure first that the label is visible.
  std::string TextOf(std::string_view name) const {
    const auto text = std::dynamic_pointer_cast<XText>(Find(name));
    return text ? text->getString() : "";
  }
  // Drags from the middle of the track to the given share of its width, so 0.75 on a track 200
  // wide ends 150 from its left edge. The node must exist, as the pointer is not checked.
  void Slide(const char* name, float fraction) {
    const Rect track = Find(name)->getWorldBoundingBox();
    Drag(track.Center(), {track.x + track.width * fraction, track.Center().y});
  }
};

// A GM sees when the server opened, and when it was merged once it has been.
TEST_F(SettingWindow, TheGmLineGivesAMergeTimeOnlyForAMergedServer) {
  role().Set(OBJ_ATTR::ACTOR_GM_LEVEL, 1);
  Wait(0.3);
  ViewDef("Setting").Open();
  Wait(1.5);
  ASSERT_TRUE(Visible("lbl_server_times"));
  EXPECT_THAT(TextOf("lbl_server_times"), testing::StartsWith("开:2025-"));
  EXPECT_THAT(TextOf("lbl_server_times"), testing::Not(testing::HasSubstr("合:"))) << "never merged";
  ViewDef("Setting").Close();
  Gm("@combinedday 3");
  Wait(0.3);
  ViewDef("Setting").Open();
  Wait(1);
  EXPECT_THAT(TextOf("lbl_server_times"), testing::HasSubstr("  合:2025-"));
}

// The inner block edits and counts what is sent; the rest logs in again and finds the same values.
// The requests still reach the sandbox while TestNet records them, or the second login would have
// nothing to bring back.
TEST_F(SettingWindow, EditsAreSavedAndSurviveANewLogin) {
  {
    TestNet net;
    OpenTab("辅助");
    Tap("layout_setting_option8");
    EXPECT_EQ(TakeSaved(net).size(), 1u);
    Slide("ph_music", 0.75);
    EXPECT_DOUBLE_EQ(AudioManager::Instance().GetMusicVolume(), 0.75);
    Tap("保护");
    Slide("ph_hp_auto", 0.4f);
    Tap("btn_healing_hp");
    Shot("setting_protect");
    Tap("choice_list/续命散");
    EXPECT_THAT(Texts(), Has("80级"));
    Tap("btn_delivery_stone");
    Tap("choice_list/随机石");
    // Opens the list again, so that the tap beside it shows that closing without a choice keeps
    // the drug chosen before.
    Tap("btn_healing_hp");
    Tap(Vec2(200, 300));
    EXPECT_FALSE(Find("choice_list"));
    Tap("辅助");
    EXPECT_THAT(Texts(), Has("75%"));
    Shot("setting_assist");
    // Sliders and choices change the client's data at once but are not sent yet, even after a
    // change of tab.
    EXPECT_THAT(TakeSaved(net), IsEmpty());

    Tap("战斗");
    Tap("layout_gj_option_1_5");
    Tap("layout_gj_option6");
    Shot("setting_fighting");
    Tap("拾取");
    Tap("layout_pick_option4");
    Shot("setting_pick_up");
    EXPECT_FALSE(SettingData::GetPuckupList().by_item_id.at(6094));
    // Forgets what the taps so far have sent, so that the three slots below belong to the closing
    // of the window alone.
    net.Clear();
    Tap("btn_close_window");
    EXPECT_EQ(TakeSaved(net).size(), 3u);
  }

  OpenTab("辅助");
  Tap("btn_role_select");
  Tap("确定");
  ASSERT_TRUE(RunUntilStarted());
  // The client has dropped its synchronised state, so the values checked below must have come from
  // the server and not from memory.
  EXPECT_FALSE(SettingData::IsTongbuServerData());
  ASSERT_TRUE(RunUntil([&] { return Find("layout_begin_btn") != nullptr; }));
  Wait(1);
  Tap("layout_begin_btn");
  ASSERT_TRUE(RunUntilPlaying());
  EXPECT_TRUE(SettingData::GetOneSysSetting(SETTING_TYPE::SHIELD_PET));
  EXPECT_TRUE(SettingData::GetOneGuajiSetting(GUAJI_SETTING_TYPE::AUTO_ATTACT_BACK));
  EXPECT_TRUE(SettingCtrl::GetAutoSkillSetting(13));
  EXPECT_FALSE(SettingData::GetPuckupList().by_item_id.at(6094));
  EXPECT_EQ(SettingData::GetSupplyData().hp_percent, 40);
  EXPECT_EQ(SettingData::GetSoundData().music_percent, 75);
  EXPECT_EQ(SettingData::GetSelectOptionData(), (SelectOptions{1, 0, 1}));
  EXPECT_EQ(SettingData::GetOneShowSkill(HOT_KEY::SKILL_BAR_1), SkillBarEntry::Skill(4));

  OpenTab("保护");
  Tap("btn_default");
  EXPECT_THAT(Texts(), Has("60%时"));
  Tap("btn_close_window");
  // TestNet is gone by now, so the save is looked up in the sandbox role's own slots.
  EXPECT_EQ(role().State<sandbox::Options>().slots[HOT_KEY::SUPPLY], (SupplyOptions{60, 80, 80}.Pack()));
}

TEST_F(SettingWindow, TheFilterSavesPlainRowsLaterAndMoneyRowsAtOnce) {
  TestNet net;
  OpenTab("拾取");
  Tap("btn_1");
  Wait(1.5);
  // The second row's box is tapped twice and ends as it began. Only the first row's flag remains,
  // which is why the word saved on leaving the tab is 1.
  for (const char* box : {"ph_list/item_1/layout_1", "ph_list/item_2/layout_2", "ph_list/item_2/layout_2"}) Tap(box);
  EXPECT_FALSE(SettingData::GetPuckupList().by_item_id.at(7001));
  EXPECT_THAT(TakeSaved(net), IsEmpty());
  Shot("setting_filter");
  Tap("scroll_tabbar/tab_5");
  EXPECT_THAT(TakeSaved(net), ElementsAre(Saved{18, 1}));

  // The order matters, as each click builds on the state left by the last: row 2 gives 100'000 the
  // first time and 10'000 the second. Each click sends exactly one slot.
  const std::pair<int, int64_t> kClicks[] = {{3, COMMON_CONSTS::MAX_LOOPS}, {1, 1}, {2, 100'000}, {2, 10'000}};
  for (const auto& [row, least] : kClicks) {
    Tap(fmt::format("ph_list/item_{}/layout_1", row));
    EXPECT_EQ(LeastCoins(SettingData::GetPuckupList()), least);
    EXPECT_EQ(TakeSaved(net).size(), 1u);
  }

  // The server's copy gives the same lists.
  Push(SCGameSetData{
      .save_list = {{HOT_KEY::GUAJI_SETTING, 1, ~0u}, {18, 1, role().State<sandbox::Options>().slots[18]}}});
  EXPECT_EQ(LeastCoins(SettingData::GetPuckupList()), 10'000);
  EXPECT_EQ(LeastCoins(SettingData::GetItemNameShowList()), 1);
}

// A skill box's tap turns its mark and stores the skill's flag at once; a skill in no profession's list has no flag,
// and its tap stores and sends nothing.
TEST_F(SettingWindow, ASkillBoxStoresItsFlagAndOneWithoutAFlagSendsNothing) {
  constexpr int kNoListSkill = 999;
  OpenTab("战斗");
  TestNet net;
  const bool on = SettingCtrl::GetAutoSkillSetting(4);
  std::vector<bool> heard;
  // Starts at 1 so that the check for 0 fails if the listener never runs.
  size_t saved_when_heard = 1;
  const auto heard_by_skills = SkillData::Instance().AddEventListener(SkillData::SKILL_DATA_CHANGE, [&] {
    heard.push_back(SettingCtrl::GetAutoSkillSetting(4));
    saved_when_heard = TakeSaved(net).size();
  });
  Tap("layout_gj_option_1_1");
  EXPECT_EQ(SettingCtrl::GetAutoSkillSetting(4), !on);
  EXPECT_EQ(heard, std::vector{!on}) << "the skill model tells its own listeners once, with the new flag in place";
  EXPECT_EQ(saved_when_heard, 0u) << "and then the word is saved";
  EXPECT_EQ(TakeSaved(net).size(), 1u);
  EXPECT_EQ(Visible("layout_gj_option_1_1/img_setting_hook1"), !on);

  const uint32_t word = SettingData::GetDataByIndex(HOT_KEY::AUTO_USE_SKILL);
  // Calls the handler directly with the skill that has no flag. The wait after it gives a delayed
  // save time to show up.
  SettingView::OnClickGuijiSkillSetting(kNoListSkill, true);
  Wait(0.3);
  EXPECT_THAT(TakeSaved(net), IsEmpty()) << "the unchanged word is not sent again";
  EXPECT_EQ(SettingData::GetDataByIndex(HOT_KEY::AUTO_USE_SKILL), word);
}

using SettingSkillChoice = LoginTest;

TEST_F(SettingSkillChoice, ATaoistCanPreferASkillOnlyOnceABookHasTaughtIt) {
  ASSERT_TRUE(Play({.prof = 3}));
  Gm("@level 20");
  ViewDef("Setting").Open();
  Wait(1.5);
  Tap("战斗");
  EXPECT_THAT(Texts(), Has("自动使用玄甲术"));
  Tap("btn_select_group");
  Tap("choice_list/毒雾");
  EXPECT_THAT(Texts(), Has("尚未学会"));
  EXPECT_TRUE(Find("btn_select_group/万符阵"));

  // Each book teaches the next of 23 to 27.
  Gm("@additem 7103 5");
  for (int book = 0; book < 5; ++book) {
    // The bag is searched anew for each book, since the last use may have changed it, and the wait
    // lets one lesson arrive before the next book is used.
    BagCtrl::Instance().SendUseItem(BagData::Instance().GetItemSeriesInBagById(7103).value());
    Wait(0.2);
  }
  Tap("btn_select_group");
  Tap("choice_list/毒雾");
  Tap("btn_close_window");
  EXPECT_EQ(SettingData::GetGuajiSkillData(), (GuajiSkillOptions{0, 1}));
}

}  // namespace

// As the protect tab's drug button opens it beside the button, with the drugs to choose from.
GALLERY(SettingSelectView) {
  ViewDef("Setting").Open();
  Wait(1.5);
  Tap("保护");
  Tap("btn_healing_hp");
}

}  // namespace tavo
