/*
 * Plays the war pet's pages against a sandbox server and checks three sides at once: the client's
 * model, what the screen shows and which requests were sent. GM commands and sandbox gifts change
 * the state on the server, and the waits after them let messages, redraws and animations arrive
 * before a check reads them. Where a test needs a record that play would not easily give, TestNet
 * delivers a hand-made message to the client instead. Steps inside a test build on each other,
 * since levels, coins and worn pieces carry over from one check to the next.
 */
#include "base/format.h"
#include "config/charge_gift_cfg.h"
#include "config/hero_cfg.h"
#include "engine/widgets/widget.h"
#include "game/bag/bag_data.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/remind_manager.h"
#include "game/common/setting_type.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/guide/guide_ctrl.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/setting/setting_data.h"
#include "game/zhanjiang/zhanjiang_ctrl.h"
#include "game/zhanjiang/zhanjiang_data.h"
#include "game/zhanjiang/zhanjiang_strings.h"
#include "game/zhanjiang/zhanjiang_views.h"
#include "protocolcommon/protocol/protocol_218_recharge.h"
#include "protocolcommon/protocol/protocol_226_companion.h"
#include "sandbox/inventory.h"
#include "sandbox/world.h"
#include "tests/gallery/gallery.h"
#include "tests/support/known_tables.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

const KnownTables kTables{HeroConfig, HeroLevelAttrs, HuanHuaConfig, EveryDayGiftBagConfig};

// kBell and kSilverBell compete for slot 1, so wearing one sends the other back to the bag.
// kSilverNecklace goes to a slot that is still empty when the God group opens.
constexpr int kBell = 7501, kRing = 7502, kArmour = 7505, kSilverBell = 7509, kSilverNecklace = 7514;
// Stones pay for engraving: two for a slot's first level, four for its second. One pill is enough
// to light the transform red dot at hero level 5.
constexpr int kSignetStone = 7520, kHuanhuaPill = 7521, kHuanhuaFeather = 7522;

// Looks the model up at each call and dereferences it at once, so the controller must already hold
// data for ZC.
ZhangchongData& Pet() { return *ZhanjiangCtrl::GetData(HERO_TYPE::ZC); }

// Adds to the playing fixture the steps and screen readers that the pet's tests share. Its waits
// are part of the contract: a check placed right after a helper relies on them.
class WarPet : public PlayingTest {
 protected:
  // Sets the level on the server, and the half second lets the new record reach the client. A
  // level set this way costs no coins, unlike one gained with the page's button.
  void HeroLevel(int level) {
    Gm("@herolevel " + std::to_string(level));
    Wait(0.5);
  }
  // The link may name a page inside a view, as in "ZhanjiangView#keyin#Vic". The wait covers the
  // opening, so nodes can be looked up at once.
  void Open(const std::string& link) {
    ViewDef(link).Open();
    Wait(1.5);
  }
  // Answers false for a missing node and for a node that is no widget, as well as for a disabled
  // one. A test that expects false should therefore also show that the button is there.
  bool Enabled(std::string_view name) const {
    const auto widget = std::dynamic_pointer_cast<Widget>(Find(name));
    return widget && widget->isEnabled();
  }
  // The texts that follow `text` on the screen.
  std::vector<std::string> After(std::string_view text, size_t count) const {
    const std::vector<std::string> texts = Texts();
    // Takes the first match only, so `text` should be unique on the screen.
    const auto at = std::ranges::find(texts, text);
    // An empty answer makes the caller's ElementsAre fail with a readable message instead of
    // reading past the end.
    if (at == texts.end()) return {};
    // The count is cut to what is left: with five texts, a match at index 3 and a count of 2, only
    // 5 - 3 - 1 = 1 text is returned.
    return {at + 1, at + 1 + std::min<ptrdiff_t>(count, texts.end() - at - 1)};
  }
};

// Cuts the folder and the extension, so "a/num_5_1.png" gives "num_5_1". Without a slash, npos + 1
// wraps to 0 and the whole name is kept.
std::string Tail(const std::string& path) {
  const std::string name = path.substr(path.rfind('/') + 1);
  return name.substr(0, name.rfind('.'));
}

TEST(WarPetLevels, TenLevelsATierAndTheRankLabelSpeaksIt) {
  // The tenth level closes its tier instead of opening the next: 10 is tier 1 star 10, and 11 is
  // tier 2 star 1. Level 0 has no star yet, while an unknown level reads like level 1. An unknown
  // level prints as -1 on a failure.
  for (const auto& [level, tier, star] : std::vector<std::tuple<std::optional<int>, int, int>>{
           {std::nullopt, 1, 1}, {0, 1, 0}, {1, 1, 1}, {10, 1, 10}, {11, 2, 1}, {100, 10, 10}}) {
    EXPECT_EQ(ZhangchongData::JieOf(level), tier) << level.value_or(-1);
    EXPECT_EQ(ZhangchongData::PartOf(level), star) << level.value_or(-1);
  }
  // Number pictures are spoken, not written digit by digit: 15 is ten and five, 20 is two and ten
  // with no closing zero, and 101 needs a zero between the hundred and the one. In 110 the ten
  // after the hundred keeps its leading one, which 15 drops.
  for (const auto& [tier, names] : std::vector<std::pair<int, std::vector<std::string>>>{
           {1, {"num_5_1"}},
           {10, {"num_5_10"}},
           {15, {"num_5_10", "num_5_5"}},
           {20, {"num_5_2", "num_5_10"}},
           {101, {"num_5_1", "num_5_100", "num_5_0", "num_5_1"}},
           {110, {"num_5_1", "num_5_100", "num_5_1", "num_5_10"}},
           {999, {"num_5_9", "num_5_100", "num_5_9", "num_5_10", "num_5_9"}}}) {
    std::vector<std::string> expected = names;
    // The tier sign ends every label, so it is added here instead of in each row.
    expected.push_back("num_5_jie");
    std::vector<std::string> got;
    for (const std::string& path : ZhangChongView::RankLabelPaths(tier)) got.push_back(Tail(path));
    EXPECT_EQ(got, expected) << tier;
  }
}

TEST_F(WarPet, NothingIsKnownBeforeTheFirstRecordAndTheSkillIndexIsReadOnce) {
  EXPECT_FALSE(Pet().Getlevel());
  EXPECT_FALSE(ZhanjiangCtrl::CanCallHero(HERO_TYPE::ZC));
  EXPECT_EQ(Pet().GetHeroState(), HERO_STATE::REST);
  EXPECT_EQ(Pet().GetJie(), 1);
  // With no level known there is nothing to raise, so the pet counts as being at its top.
  EXPECT_TRUE(Pet().IsMaxLevel());
  ZhanjiangCtrl::Instance().SetSkillIndex(3);
  EXPECT_EQ(ZhanjiangCtrl::Instance().GetSkillIndex(), 3);
  // The first read empties the index, so a page opened later does not pick up an old choice.
  EXPECT_EQ(ZhanjiangCtrl::Instance().GetSkillIndex(), std::nullopt);

  // A kind that does not exist changes nothing; a record of level 0 still counts as activated.
  TestNet net;
  net.Deliver(SCHeroAttrChange{.hero_type = 3, .hero_level = 7});
  EXPECT_FALSE(Pet().Getlevel());
  // Level 0 is a value and differs from no level at all. It makes the pet callable, but the
  // condition checked below stays false; the doors test sees it true at level 1.
  net.Deliver(SCHeroAttrChange{.hero_type = 1, .hero_id = 9, .hero_level = 0});
  EXPECT_TRUE(Pet().IsActivatedSucc());
  EXPECT_TRUE(ZhanjiangCtrl::CanCallHero(HERO_TYPE::ZC));
  EXPECT_FALSE(GameCondMgr::Instance().GetValue(kVicCond));
}

TEST_F(WarPet, TheDoorsOpenOnActivationFromTheLevelOfTheTable) {
  TestNet net;
  Open("ZhanjiangView");
  // Take also empties what was recorded, so the check after the tap counts only requests sent
  // since this one.
  EXPECT_EQ(net.Take<CSHeroActivateReq>().size(), 1u) << "nothing known: the page asks";
  ASSERT_TRUE(Find("door_modal"));
  Tap("door_modal/act_btn");
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("等级达到10级开启"));
  // Below role level 10 the tap ends in the notice, and the server is not asked.
  EXPECT_TRUE(net.Take<CSHeroActivateReq>().empty());
  Shot("war_pet_locked");

  Gm("@level 10");
  Wait(0.5);
  Tap("door_modal/act_btn");
  Wait(2);
  EXPECT_EQ(Pet().Getlevel(), 1);
  EXPECT_FALSE(Find("door_modal"));
  EXPECT_TRUE(GameCondMgr::Instance().GetValue(kVicCond));
}

TEST_F(WarPet, UpgradesPayCoinsAndTheLastTenLevelsOpenTheDayAfterTheirDay) {
  Gm("@level 30");
  HeroLevel(20);
  // The same hero level is tried on both sides of the border: on day 3 level 20 is the top, on day
  // 4 level 21 is within reach. Coins come last, so each condition is seen failing alone.
  Gm("@openday 3");
  Wait(0.5);
  EXPECT_TRUE(Pet().IsMaxLevel()) << "level 21 is of day 3";
  Gm("@openday 4");
  Wait(0.5);
  EXPECT_FALSE(Pet().IsMaxLevel());
  EXPECT_FALSE(Pet().GetCanUp()) << "21000 coins are needed";
  Gm("@addmoney 1 30000");
  Wait(0.5);
  EXPECT_TRUE(Pet().GetCanUp());

  Open("ZhanjiangView");
  EXPECT_THAT(Texts(), Has("提升消耗："));
  // Read before the tap, so the price is checked as a difference, whatever the purse held.
  const int64_t coins = RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_COIN);
  Tap("btn_begin_uplv");
  Wait(1);
  EXPECT_EQ(Pet().Getlevel(), 21);
  EXPECT_EQ(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_COIN), coins - 21000);
  // Level 21 is one past two full tiers: (21 - 1) / 10 + 1 gives tier 3, and the star is 1.
  EXPECT_EQ(Pet().GetJie(), 3);
  EXPECT_EQ(Pet().GetPart(), 1);
  EXPECT_THAT(Texts(), Has("↑")) << "the bonus rows show what the level gained";
  Shot("war_pet_upgraded");
  Wait(3.5);
  EXPECT_THAT(Texts(), testing::Not(Has("↑")));

  // On day 4 the reachable levels end at 30, so the button must send nothing, whatever coins are
  // left.
  HeroLevel(30);
  TestNet net;
  Tap("btn_begin_uplv");
  Wait(0.5);
  EXPECT_TRUE(net.Take<CSHeroUpgradeReq>().empty()) << "the top";
}

TEST_F(WarPet, RestingSwitchesAutoCallOffAndACalledPetWalksBesideTheRole) {
  HeroLevel(5);
  Open("ZhanjiangView");
  // The second button calls the pet and the first sends it to rest.
  Tap("btn_2");
  Wait(1);
  EXPECT_EQ(Pet().GetHeroState(), HERO_STATE::Init);
  // A pet that is already out cannot be called again, though it is activated.
  EXPECT_FALSE(ZhanjiangCtrl::CanCallHero(HERO_TYPE::ZC));
  sandbox::World& world = sandbox::World::Of(server());
  const sandbox::Entity* me = world.Find(role());
  ASSERT_TRUE(me);
  const auto near = world.Near(me->place, 2);
  // Asks the server's world instead of the client, which proves that the pet really stands within
  // 2 of the role. AsCreature is null for other entities, hence the test before its type is read.
  EXPECT_TRUE(std::ranges::any_of(near, [](sandbox::Entity* entity) {
    return entity->AsCreature() && entity->AsCreature()->entity_type == EntityType::Hero;
  }));

  Tap("btn_1");
  Wait(1);
  EXPECT_EQ(Pet().GetHeroState(), HERO_STATE::REST);
  // Resting writes to the role's settings too, beyond the pet's own state.
  EXPECT_FALSE(SettingData::GetOneGuajiSetting(GUAJI_SETTING_TYPE::AUTO_CALL_HERO));
}

TEST_F(WarPet, TheFirstSkillsComeSilentlyAndARaisedOneIsAnnounced) {
  HeroLevel(5);
  EXPECT_FALSE(ViewDef("ZhanjiangSkillUpgrade").IsOpen());
  EXPECT_EQ(Pet().GetSkills().size(), 1u);
  // The jump from 5 to 11 brings new skills while one is already held, and that is what opens the
  // window.
  HeroLevel(11);
  EXPECT_TRUE(ViewDef("ZhanjiangSkillUpgrade").IsOpen());
  EXPECT_EQ(ZhanjiangCtrl::Instance().GetUpgradeSkillData().id, 119) << "the last new skill of the message";
  Shot("war_pet_new_skill");
  Wait(3.5);
  EXPECT_FALSE(ViewDef("ZhanjiangSkillUpgrade").IsOpen());
}

TEST_F(WarPet, PiecesGoOnAndComeOffAndTheGroupsFollowTheirConditions) {
  HeroLevel(5);
  Gm("@heroequip " + std::to_string(kBell));
  Wait(0.5);
  Open("ZhanjiangView");
  EXPECT_FALSE(Find("btn_switch")) << "the God group is closed below level 11";
  ASSERT_TRUE(Pet().GetOwnedEquipList(1));

  // Same slot as the worn bell but a better piece, so the comparison, the bag check, the tip and
  // the pop-up should agree on it.
  const ItemDataWrapper better = Give(kSilverBell);
  DismissItemOffers();
  EXPECT_TRUE(ZhanjiangCtrl::GetIsBettertZhanjiangEquip(better));
  EXPECT_TRUE(Pet().HasBetterInBag(1));
  const ItemType bell_type = ItemData::GetItemConfig(kSilverBell).type;
  EXPECT_EQ(ItemData::GetZhanjiangTip(better, bell_type).worn, Pet().GetOwnedEquipList(1)) << "what it would replace";
  EXPECT_EQ(GuideCtrl::Instance().CanShowKeyEquipView(better), 0) << "the pop-up waits for the role's level 20";
  Gm("@level 20");
  Wait(0.5);
  DismissItemOffers();
  EXPECT_GT(GuideCtrl::Instance().CanShowKeyEquipView(better), 0) << "and then offers it";
  // A piece is named by its series, which tells it from others of the same item id.
  ZhanjiangCtrl::HeroPutOnEquipReq(better.series);
  Wait(1);
  EXPECT_EQ(Pet().GetOwnedEquipList(1)->item_id, kSilverBell);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kBell), 1) << "the old piece is back in the bag";
  const ItemRef old_bell = BagData::Instance().GetOneItem(kBell);
  ASSERT_TRUE(old_bell);
  // With the silver bell worn, the plain one replaces nothing better, so its tip comes back empty.
  EXPECT_FALSE(ItemData::GetZhanjiangTip(*old_bell, bell_type));
  EXPECT_EQ(GuideCtrl::Instance().CanShowKeyEquipView(*old_bell), 0) << "nor the pop-up";

  HeroLevel(11);
  Wait(4);  // the notice of the new skill closes by itself
  EXPECT_TRUE(Find("btn_switch")) << "the switch shows without reopening";
  const ItemDataWrapper necklace = Give(kSilverNecklace);
  DismissItemOffers();
  EXPECT_TRUE(ZhanjiangCtrl::GetIsBettertZhanjiangEquip(necklace)) << "an empty slot";
  Tap("btn_switch");
  Wait(0.5);
  Shot("war_pet_god_group");

  TestNet net;
  ZhanjiangCtrl::HeroPutOffEquipReq(Pet().GetOwnedEquipList(1)->series);
  Wait(1);
  EXPECT_FALSE(Pet().GetOwnedEquipList(1));
  // Declared before the handle set, so it outlives the listener that holds it by reference.
  // Listening starts after the real removal, which is why the delivered message alone counts.
  int changes = 0;
  HandleSet listening;
  listening.Add(Pet().AddEventListener(ZhangchongData::EQ_CHANGE, [&] { ++changes; }));
  net.Deliver(SCHeroPutOffEquip{.series = {987654}});
  EXPECT_EQ(changes, 1) << "a piece that is not worn changes nothing, and is still announced";
}

TEST_F(WarPet, SignetsMarkTheWornPiecesAndALevelOfNothingKeepsTheMarks) {
  HeroLevel(5);
  Gm("@heroequip " + std::to_string(kBell));
  Wait(0.5);
  TestNet net;
  // The list is indexed from 0 and slots are counted from 1: the 3 at index 0 belongs to slot 1,
  // the bell's.
  net.Deliver(SCHeroSignetData{.data_list = {3, 0, 0, 0, 0, 0, 0, 0}});
  EXPECT_EQ(Pet().GetOwnedEquipList(1)->keyin_lv, 3);
  EXPECT_EQ(Pet().GetOwnedEquipList(1)->zhangjian_signet, (SlotLevel{.slot = 1, .level = 3}));
  net.Deliver(SCHeroSignetData{.data_list = {0, 0, 0, 0, 0, 0, 0, 0}});
  // A zero does not wipe the mark on the worn piece, so it still reads 3 after a message of zeros.
  EXPECT_EQ(Pet().GetOwnedEquipList(1)->keyin_lv, 3);
  EXPECT_EQ(ZhanjiangData::GetOwnedEquipByType(ItemType::itHeroLingDang)->item_id, kBell);
  // The war pet has eight slots, whatever a message lists, and so has the signet window.
  net.Deliver(SCHeroSignetData{.data_list = {1, 0, 0, 0, 0, 0, 0, 0, 4, 4}});
  // Ten levels came in and eight are kept; the two fours at the end are dropped.
  EXPECT_EQ(Pet().GetSignetData().size(), 8u);
}

TEST_F(WarPet, TheRedDotsFollowTheBagAndTheCoins) {
  const auto count = [](const char* name) { return RemindManager::Instance().GetRemind(name); };
  Gm("@level 10");
  HeroLevel(5);
  Gm("@heroequip " + std::to_string(kRing));
  Wait(1);
  EXPECT_EQ(count(RemindName::ZhanjiangSignet), 0);
  EXPECT_EQ(count(RemindName::ZhanjiangHuanhua), 0);
  // Level 6 costs 6000, so the upgrade dot is lit before anything is given.
  EXPECT_EQ(count(RemindName::ZhanChongUp), 1) << "6000 coins of 10000";
  sandbox::GiveItem(server(), role(), kSignetStone, 2);
  sandbox::GiveItem(server(), role(), kHuanhuaPill, 1);
  Wait(1.5);
  EXPECT_EQ(count(RemindName::ZhanjiangSignet), 1) << "the ring's slot rises for two stones";
  // The ring belongs to the Vic group, so its dot lights there and the God group's stays dark.
  EXPECT_EQ(count(RemindName::ZhanjiangVic), 1);
  EXPECT_EQ(count(RemindName::ZhanjiangGod), 0);
  EXPECT_EQ(count(RemindName::ZhanjiangHuanhua), 1);
  // Takes far more than the role holds, which leaves less than the 6000 needed.
  Gm("@addmoney 1 -99999999");
  Wait(1.5);
  EXPECT_EQ(count(RemindName::ZhanChongUp), 0);
}

TEST_F(WarPet, TheEngravingPageAsksTheNextLevelsStonesAndStopsAtTheTop) {
  HeroLevel(5);
  Open("ZhanjiangView#keyin#Vic");
  // The war pet wears nothing yet: an empty list, empty cells and texts, and no engrave button.
  EXPECT_FALSE(Visible("btn_keyin"));
  EXPECT_THAT(Texts(), testing::Not(Has("免费刻印")));
  EXPECT_THAT(Texts(), testing::Not(Has("刻 印")));
  Shot("war_pet_signets_none_worn");
  // The page is closed and opened anew, so that it is built with the pieces worn.
  ViewManager::Instance().CloseAllView();
  Wait(0.5);
  for (const int piece : {kBell, kRing}) Gm("@heroequip " + std::to_string(piece));
  Wait(0.5);
  Open("ZhanjiangView#keyin#Vic");
  EXPECT_TRUE(Visible("btn_keyin"));
  // Slot 1's first level asks for stones as every slot's does.
  EXPECT_THAT(Texts(), Has("刻 印"));
  EXPECT_THAT(Texts(), testing::Not(Has("免费刻印")));
  EXPECT_THAT(Texts(), Has("0/2")) << "red: none held";
  sandbox::GiveItem(server(), role(), kSignetStone, 2);
  Wait(1);
  EXPECT_THAT(Texts(), Has("2/2"));
  Tap("btn_keyin");
  Wait(1);
  // The model counts from 0 here, so index 0 is slot 1.
  EXPECT_EQ(Pet().GetSignetData(0), 1) << "paid with the two stones";
  EXPECT_THAT(Texts(), Has("0/4")) << "red: none held";
  sandbox::GiveItem(server(), role(), kSignetStone, 4);
  Wait(1);
  EXPECT_THAT(Texts(), Has("4/4")) << "green from the need on";
  Shot("war_pet_engraving");

  TestNet net;
  // Only slot 1 is put at its top, level 10. Its button stays in sight but is disabled, and
  // choosing the ring, still at level 0, enables it again.
  net.Deliver(SCHeroSignetData{.data_list = {10, 0, 0, 0, 0, 0, 0, 0}});
  Wait(0.5);
  EXPECT_TRUE(Shows("刻 印"));
  EXPECT_FALSE(Enabled("btn_keyin"));
  Tap("ph_equip_list/item_2");
  Wait(0.5);
  EXPECT_TRUE(Enabled("btn_keyin"));

  HeroLevel(11);  // the God group opens
  Wait(4);
  Open("ZhanjiangView#keyin#God");
  ASSERT_TRUE(ViewDef("ZhanjiangView#keyin#God").IsOpen());
  EXPECT_FALSE(Find("btn_keyin")) << "no piece of slots 5 to 8 is worn";
}

TEST_F(WarPet, TheSignetWindowPairsTheAttributesByType) {
  HeroLevel(5);
  Gm("@heroequip " + std::to_string(kBell));
  Wait(0.5);
  TestNet net;
  net.Deliver(SCHeroSignetData{.data_list = {4, 0, 0, 0, 0, 0, 0, 0}});
  // The window opens on the piece named here, so this must come before Open.
  ZhanjiangCtrl::Instance().SetSignetEquipData(Pet().GetOwnedEquipList(1));
  Open("ZhanjiangKy");
  // Level 5 adds a mana line before the boss crit rate: by position it would stand under the crit rate's name.
  EXPECT_THAT(After("魔法上限:", 2), testing::ElementsAre("0", "250"));
  EXPECT_THAT(After("BOSS暴击率:", 2), testing::ElementsAre("0.40%", "0.50%"));
  Shot("war_pet_signet_window");

  Tap("ph_equip_list/item_2");
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("请先穿戴装备"));
  ViewDef("ZhanjiangKy").Close();
  Wait(0.5);
  EXPECT_FALSE(ZhanjiangCtrl::Instance().GetSignetEquipData()) << "the named piece is forgotten at every close";

  // No piece is named this time, and the window shows slot 1, whose level 10 leaves no button to
  // press.
  net.Deliver(SCHeroSignetData{.data_list = {10, 0, 0, 0, 0, 0, 0, 0}});
  Open("ZhanjiangKy");
  EXPECT_TRUE(Shows("已达到最高级"));
  EXPECT_FALSE(Find("btn_1"));
  ViewDef("ZhanjiangKy").Close();
  Wait(0.5);

  // The bell's first level names its material and the two stones that it asks, not 0.
  net.Deliver(SCHeroSignetData{.data_list = {0, 0, 0, 0, 0, 0, 0, 0}});
  Open("ZhanjiangKy");
  EXPECT_TRUE(Find("btn_1"));
  EXPECT_THAT(Texts(), Has("消耗：印记石*2"));
  EXPECT_THAT(Texts(), testing::Not(Has("消耗：印记石*0")));
  EXPECT_THAT(Texts(), Has("拥有：0"));
  Shot("war_pet_signet_window_first");
}

TEST_F(WarPet, EachTransformRowCarriesItsOwnType) {
  Gm("@level 45");
  Gm("@openday 3");
  HeroLevel(5);
  Wait(2);
  // The window may or may not have come up, so it is left only if it is there.
  if (Find("离开")) Tap("离开");  // the village chief's task
  Open("ZhanjiangView#Huanhua");
  // With type 2 locked, the second row carries type 3, so row and type differ and a mix-up would
  // show.
  EXPECT_EQ(ZhanjiangHuanhuaView::UnlockedTypes(), (std::vector<int>{1, 3})) << "type 2 needs circle 2";
  Tap("ph_list/item_2");
  Wait(0.5);
  TestNet net;
  sandbox::GiveItem(server(), role(), kHuanhuaFeather, 3);
  sandbox::GiveItem(server(), role(), kHuanhuaPill, 1);
  Wait(1);
  Tap("btn_1");
  Wait(1);
  EXPECT_EQ(net.TakeOne<CSHeroHuanhuaUpReq>().type, 3) << "the second row is type 3";
  // The list is indexed by type less one, so type 3 raises the last of three entries.
  EXPECT_EQ(Pet().GetOtherInfoList()->huanhua_level_list, (std::vector<int>{0, 0, 1}));
  EXPECT_THAT(Texts(), Has("↑"));
  Shot("war_pet_transform");
  Wait(3.5);
  EXPECT_THAT(Texts(), testing::Not(Has("↑")));

  Tap("btn_2");
  Wait(0.5);
  EXPECT_EQ(net.TakeOne<CSHeroHuanhuaShowReq>().type, 3);
  EXPECT_EQ(Pet().GetOtherInfoList()->huanhua_type, 3);
  // The same button works as a switch: a second press on the shown type asks for type 0.
  Tap("btn_2");
  Wait(0.5);
  EXPECT_EQ(net.TakeOne<CSHeroHuanhuaShowReq>().type, 0) << "the shown type is taken off";
  EXPECT_GT(Pet().GetHuanHuaPower(), 0);
}

TEST_F(WarPet, TheSkillTipLeadsToTheGiftOfTheSkill) {
  HeroLevel(5);
  Open("ZhanjiangView");
  Tap("layout_skill_2");
  Wait(1);
  ASSERT_TRUE(ViewDef("ZhanjiangSkillTip").IsOpen());
  EXPECT_TRUE(Shows("战宠·狂风礼包")) << "show_index 4";
  // World boxes are compared, since nodes under different parents do not share local coordinates.
  const Rect picture = Find("img_desc")->getWorldBoundingBox();
  EXPECT_FALSE(picture.Intersects(Find("lbl_skill_name")->getWorldBoundingBox())) << "the picture lies under the name";
  EXPECT_FALSE(picture.Intersects(Find("btn_1")->getWorldBoundingBox())) << "and above the button";
  Shot("war_pet_skill_tip");
  // Keeps the node itself, so that the checks follow one button while it hides and returns.
  const NodePtr to_gift = Find("btn_1");
  ASSERT_TRUE(to_gift->isVisible());
  {
    // The gift bought while the tip is open: the tip follows the daily gift bags, where its bought state comes from.
    TestNet net;
    // Grade 4 is the gift that this tip shows. The count goes back to 0 afterwards because the
    // button is needed for the tap below.
    net.Deliver(SCDailyGiftBagInfoChange{.grade = {.grade = 4, .buy_num = 1}});
    Wait(0.2);
    EXPECT_FALSE(to_gift->isVisible()) << "a bought gift hides the way to it";
    net.Deliver(SCDailyGiftBagInfoChange{.grade = {.grade = 4, .buy_num = 0}});
    Wait(0.2);
    ASSERT_TRUE(to_gift->isVisible());
  }
  Tap("btn_1");
  Wait(0.5);
  EXPECT_FALSE(ViewDef("ZhanjiangView").IsOpen());
  EXPECT_TRUE(ViewDef("LimitPreferential#SupremeGift").IsOpen());
  EXPECT_EQ(ZhanjiangCtrl::Instance().GetSkillIndex(), std::nullopt) << "the supreme gift page took skill 2";
}

TEST_F(WarPet, ARecordBeyondTheTablesLeavesWorkingPages) {
  TestNet net;
  // Level, transform levels and shown type all lie beyond the tables. The taps below have no check
  // of their own: the pages only have to go on working after them.
  net.Deliver(SCHeroAttrChange{
      .hero_type = 1, .hero_id = 5, .hero_level = 999, .huanhua_level_list = {9, 9, 9, 9, 9}, .huanhua_type = 7});
  Open("ZhanjiangView");
  EXPECT_TRUE(Pet().IsMaxLevel());
  Tap("btn_begin_uplv");
  Open("ZhanjiangView#Huanhua");
  EXPECT_TRUE(Shows("已达最高等级"));
  Tap("btn_2");
  Wait(0.5);
  Open("ZhanjiangKy");
  EXPECT_TRUE(ViewDef("ZhanjiangKy").IsOpen());
}

// The marker stands on the button of the pet's state; a state that names no button leaves it, with a log line.
TEST_F(WarPet, AStateThatNamesNoButtonLeavesTheMarker) {
  HeroLevel(5);
  Open("ZhanjiangView");
  TestNet net;
  net.Deliver(SCIssueHeroState{.hero_type = 1, .hero_state = 1});
  Wait(0.2);
  // The marker is placed by a state that has a button first, so that "unmoved" has a known
  // position to compare with.
  const Vec2 on_first = Find("img_select")->getPosition();
  for (const int state : {0, 9, 255}) {
    // A new capture for each state, so that each must write its own line.
    const LogCapture log;
    net.Deliver(SCIssueHeroState{.hero_type = 1, .hero_state = state});
    Wait(0.2);
    EXPECT_TRUE(log.Contains("has no button")) << state;
    EXPECT_EQ(Find("img_select")->getPosition(), on_first) << state;
  }
}

// A raised skill is announced.
GALLERY(ZhanjiangSkillUpgrade) { ZhanjiangCtrl::Instance().OpenUpgradeSkillView({.id = 119, .level = 2}); }

TEST_F(WarPet, ASecondControllerLeavesTheFirstInCharge) {
  ZhanjiangCtrl& first = ZhanjiangCtrl::Instance();
  {
    // The expected errors are declared before the second controller and so outlive it, covering
    // its destructor as well.
    const ExpectedError error("[ZhanjiangCtrl] Attemp to create a singleton twice !");
    const ExpectedError its_windows("[ViewManager]:Attempt to create");
    const ExpectedError its_messages("协议重复注册");
    const ZhanjiangCtrl second;
  }
  // Checked after the second is destroyed: its end must not clear the instance that the first
  // registered.
  EXPECT_EQ(&ZhanjiangCtrl::Instance(), &first);
}

}  // namespace
}  // namespace tavo
