#include "game/rexue_god_equip/rexue_god_equip_data.h"

#include "game/bag/bag_data.h"
#include "game/common/events/other_event_type.h"
#include "game/common/remind_manager.h"
#include "game/equip/equip_ctrl.h"
#include "game/rexue_god_equip/rexue_god_equip_ctrl.h"
#include "game/role/role_data.h"
#include "protocolcommon/protocol/protocol_206_god_equip.h"
#include "protocolcommon/protocol/protocol_7.h"
#include "sandbox/game_server.h"
#include "tests/support/known_tables.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

const KnownTables kTables{GodCastingSlot,
                          GodQualitySlot,
                          GodCastingCfg,
                          BloodSteelTexSlot,
                          BloodSteelTexSuitPlusCfg,
                          ExchangeGodEquipCfg,
                          ReXueGodEquipSynthesisCfg,
                          HandedDownEquipSynthesisCfg};

constexpr int kCastingStone = 7601;
constexpr int kLuckCharm = 7602;
constexpr int kQualityStone = 7604;
constexpr int kGrainStone = 7605;
constexpr int kWeaponFragment = 3468;
constexpr int kHandedDownWeapon1 = 7651;  // order 1
constexpr int kHandedDownWeapon3 = 7671;  // order 3
constexpr int kSword = 3;

class GodEquipData : public PlayingTest {
 protected:
  ReXueGodEquipData& data() { return ReXueGodEquipData::Instance(); }
  void Wear(int item_id) {
    EquipCtrl::SendFitOutEquip(Give(item_id).series);
    Wait(0.5);
  }
};

// Two records of one item are paid together: each id is held against the sum of its own records, not every id
// against the sum of the first two.
TEST_F(GodEquipData, ARecipeHoldsEachItemAgainstItsOwnRecords) {
  ComposeRecipe recipe{.consume = {{.id = kCastingStone, .count = 3},
                                   {.id = kCastingStone, .count = 2},
                                   {.id = kLuckCharm, .count = 1}}};
  Give(kCastingStone, 4);
  Give(kLuckCharm, 1);
  EXPECT_FALSE(ReXueGodEquipData::SetSecondPoint(recipe)) << "4 of the 5 stones";
  Give(kCastingStone, 1);
  EXPECT_TRUE(ReXueGodEquipData::SetSecondPoint(recipe)) << "5 stones and 1 charm";
  recipe.openlimit.isClient = true;
  EXPECT_FALSE(ReXueGodEquipData::SetSecondPoint(recipe)) << "made elsewhere";
  recipe = {.openlimit = {.level = 50}};
  EXPECT_FALSE(ReXueGodEquipData::SetSecondPoint(recipe)) << "level 1";

  // A sub-tree counts a recipe of the role's sex, named on the recipe itself.
  ComposeGroup group{.itemList = {{.consume = {{.id = kLuckCharm, .count = 1}}, .sex = 1}}};
  EXPECT_FALSE(ReXueGodEquipData::SetTreepoint(group, 0));
  EXPECT_TRUE(ReXueGodEquipData::SetTreepoint(group, 1));
  group.itemList[0].sex = -1;
  EXPECT_TRUE(ReXueGodEquipData::SetTreepoint(group, 0));
}

TEST_F(GodEquipData, SlotsMapToTheirCastingAndGrainSlots) {
  struct Case {
    int equip_slot, shenzhu_slot, group, grain_slot;
  };
  for (const Case c : {Case{0, 1, 1, -1}, Case{10, 11, 2, 13}, Case{20, 21, 3, 9}, Case{34, 35, 5, -1},
                       Case{35, 36, 4, 1}, Case{41, 42, 4, 7}, Case{42, -1, 0, -1}}) {
    EXPECT_EQ(ReXueGodEquipData::GetShenzhuSlotByEquipSlot(c.equip_slot), c.shenzhu_slot) << c.equip_slot;
    EXPECT_EQ(ReXueGodEquipData::GetShenzhuGroup(c.equip_slot), c.group) << c.equip_slot;
    EXPECT_EQ(ReXueGodEquipData::GetSteelGrainSlotByEquipSlot(c.equip_slot), c.grain_slot) << c.equip_slot;
  }
  EXPECT_EQ(ReXueGodEquipData::GetReXueSteelGrainEquipSlot(8), 42) << "the seal is listed, in no group";
  EXPECT_EQ(ReXueGodEquipData::GetReXueSteelGrainEquipSlot(23), 0);
}

TEST_F(GodEquipData, CastingIsCappedByQualityAndResultsCarryTheOldLevel) {
  // Rows 1-25 ask for quality 0, 26-50 for 1 and 51-75 for 2.
  EXPECT_EQ(ReXueGodEquipData::GetCurShenzhuLevelMax(1, 0), 25);
  EXPECT_EQ(ReXueGodEquipData::GetCurShenzhuLevelMax(1, 1), 50);
  EXPECT_EQ(ReXueGodEquipData::GetCurShenzhuLevelMax(1, 3), 0);
  EXPECT_EQ(ReXueGodEquipData::GetShenzhuLevelMax(1), (std::map<int, int>{{0, 25}, {1, 50}, {2, 75}}));
  const auto [past, level] = ReXueGodEquipData::GetShenzhuLevelCfg(1, 75, true);
  EXPECT_EQ(past, nullptr);
  EXPECT_EQ(level, 76);

  std::vector<std::tuple<int, int, int>> results;
  int strength = 0;
  const Handle listened = data().AddEventListener(
      ReXueGodEquipData::SHENZHU_RESULT, [&](int slot, int level, int old) { results.emplace_back(slot, level, old); });
  const Handle bound = GlobalEventSystem().Bind(OtherEventType::STRENGTH_INFO_CHANGE,
                                                [&](std::optional<int> slot) { strength = slot.value_or(-1); });
  Push(SCShenzhuResult{.slot = 5, .level = 4});
  Push(SCShenzhuResult{.slot = 5, .level = 3});
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[1], std::make_tuple(5, 3, 4)) << "a fall: the old level above the new";
  EXPECT_EQ(strength, 4) << "the equipment slot of god-casting slot 5";
  EXPECT_EQ(ReXueGodEquipData::GetShenzhuLevelByEquipSlot(4).level, 3);
}

TEST_F(GodEquipData, TheEffectiveGrainFollowsTheOrderOfTheWornPiece) {
  // Levels 1-16 ask for order 1, 17-32 for 2, 33-48 for 3.
  struct Case {
    int item_id, stored, effective;
  };
  for (const Case c : {Case{kHandedDownWeapon1, 20, 16}, Case{kHandedDownWeapon3, 20, 20}, Case{0, 20, 20},
                       Case{kCastingStone, 40, 40}, Case{kHandedDownWeapon1, 0, 0}}) {
    const SteelGrainLevel real = ReXueGodEquipData::GetSteelGrainRealLv(13, c.item_id, c.stored);
    EXPECT_EQ(real.level, c.effective) << c.item_id << " at " << c.stored;
    EXPECT_EQ(real.row != nullptr, c.effective > 0);
  }
  EXPECT_EQ(ReXueGodEquipData::GetSteelGrainRealLv(13, kHandedDownWeapon1, 99).row, nullptr) << "past the rows";
}

// The suit text of one tier: its head and progress, the pieces, the spacer and line end, the attributes.
TEST_F(GodEquipData, TheSuitTextDescribesTheTierAskedFor) {
  const SuitText two_pieces{.members = {{.gear = 1, .name_str = "X"}, {.gear = 0, .name_str = "Y"}},
                            .tiers = {{.count = 2, .name = "A"}}};
  EXPECT_EQ(ReXueGodEquipData::GetSuitStr(two_pieces, 1),
            "{color;a6a6a6;A}{color;ff2828;(1/2)}\n{color;1eff00;X}  {color;a6a6a6;Y}\n{colorandsize;000000;5; }\n");

  SuitText suit{.members = {{.gear = 2, .name_str = "X"}, {.gear = 1, .name_str = "Y"}, {.gear = 2, .name_str = "Z"}},
                .level = 1,
                .tiers = {{.name = "one", .attrs = {{.type = GAME_ATTRIBUTE_TYPE::MAX_HP_ADD, .value = 100}}},
                          {.count = 2, .name = "two"}},
                .line_breaks = {1}};
  // Without a count a tier needs every piece; the next tier can be shown; the active colour is the caller's.
  EXPECT_EQ(ReXueGodEquipData::GetSuitStr(suit, 1, "ffff00"),
            "{color;ffff00;one}{color;ffff00;(已激活)}\n{color;ffff00;X}\n{color;ffff00;Y}  {color;ffff00;Z}\n"
            "{colorandsize;000000;5; }\n{color;ffff00;生命上限：100}");
  EXPECT_EQ(ReXueGodEquipData::GetSuitStr(suit, 2),
            "{color;1eff00;two}{color;1eff00;(已激活)}\n{color;1eff00;X}\n{color;a6a6a6;Y}  {color;1eff00;Z}\n"
            "{colorandsize;000000;5; }\n");
  suit.members[0].gear = 0;
  EXPECT_THAT(ReXueGodEquipData::GetSuitStr(suit, 1), testing::StartsWith("{color;a6a6a6;one}{color;ff2828;(2/3)}"));
  EXPECT_THAT(ReXueGodEquipData::GetSuitStr(SuitText{}, 1), testing::StartsWith("{color;1eff00;}"));
}

TEST_F(GodEquipData, AnEmptyHandedDownSlotComposesFromItsFirstRow) {
  const EquipComposeRow* row = ReXueGodEquipData::GetComposeCfg(10);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->Product(0), kHandedDownWeapon1);
  EXPECT_FALSE(ReXueGodEquipData::GetCanCompose(10));
  Give(kWeaponFragment, 10);
  EXPECT_TRUE(ReXueGodEquipData::GetCanCompose(10));
  EXPECT_EQ(ReXueGodEquipData::GetComposeCfg(0), nullptr) << "a base slot has no chain here";
  EXPECT_EQ(ReXueGodEquipData::GetComposeCfg(35), nullptr) << "no row for the empty sword slot";
}

// A god-casting stone makes the group's dot count again, and the suit of a group waits for its lowest slot.
TEST_F(GodEquipData, CastingDotsAndSuitsFollowTheWornSlots) {
  Gm("@level 60");
  Wear(kSword);
  Wait(1);
  EXPECT_EQ(RemindManager::Instance().GetRemind("RexueShenzhu1"), 0);
  Give(kCastingStone, 1);
  Wait(1);
  EXPECT_EQ(RemindManager::Instance().GetRemind("RexueShenzhu1"), 1);
  EXPECT_EQ(RemindManager::Instance().GetRemind("RexueShenzhu2"), 0) << "no handed-down piece is worn";

  Push(SCAllShenzhuData{.data = {{1, 10}, {2, 5}}});
  const SuitText suit = ReXueGodEquipData::GetShenzhuSuitData(1);
  ASSERT_EQ(suit.members.size(), 10u);
  EXPECT_EQ(suit.members[0].gear, 2);
  EXPECT_EQ(suit.members[1].gear, 1);
  EXPECT_EQ(suit.level, 0) << "slot 3 has no level";
  EXPECT_EQ(suit.line_breaks, (std::set<int>{5, 10}));
}

TEST_F(GodEquipData, TheGrainDotNamesASlotThatCanRise) {
  Gm("@level 60");
  Wear(kHandedDownWeapon1);
  Give(kGrainStone, 1);
  Gm("@addmoney 3 1000");
  Wait(1);
  EXPECT_EQ(RemindManager::Instance().GetRemind("RexueSteelGrain"), 13);
  Push(SCSteelGrainData{.data_list = std::vector<int>(22, 16)});
  Wait(1);
  EXPECT_EQ(RemindManager::Instance().GetRemind("RexueSteelGrain"), 0) << "level 17 asks for order 2";
  EXPECT_EQ(ReXueGodEquipData::GetSteelGrainLevel(13), 16);
  EXPECT_EQ(ReXueGodEquipData::GetSteelGrainList(3).size(), 1u);
}

TEST_F(GodEquipData, ExchangeOffersFollowLevelSexAndCombinedDays) {
  Gm("@level 60");
  Wait(3);
  const auto indexes = [&] {
    std::vector<int> found;
    for (const GodEquipOffer& offer : data().GetExchangeData()) found.push_back(offer.index);
    return found;
  };
  std::vector<int> open = {1, 2, 3, 4, 5, 6, 7, 8};
  if (RoleData::Instance().GetSex() == 1) open.push_back(10);
  EXPECT_EQ(indexes(), open) << "level 60 on a single server";
  EXPECT_EQ(data().GetExchangeRemindNum(), 0);
  Gm("@combinedday 1");
  Gm("@level 70");
  Wait(0.5);
  open.insert(open.begin() + 8, 9);
  open.push_back(11);
  EXPECT_EQ(indexes(), open);
  Give(kWeaponFragment + 1, 30);
  Wait(1);
  EXPECT_EQ(data().GetExchangeRemindNum(), 1);
  EXPECT_EQ(RemindManager::Instance().GetRemind("RexueGodEquipDuiHuan"), 1);
}

// Which red dots a change counts again: a bag change by the cost sets it touches, the compose dots once the bag is
// quiet, an equipment change by the slot's groups.
TEST_F(GodEquipData, EachChangeRecountsTheDotsItConcerns) {
  Gm("@level 60");
  Wait(3);
  const std::vector<std::string> names = {"RexueShenzhu1",   "RexueSteelGrain",      "RexueZhuhun",
                                          "RexueAdvanced",   "RexueChuanshi",        "MasterWithAdv",
                                          "WingViceCompose", "RexueGodEquipDuiHuan", "YingYiCompose"};
  std::map<std::string, int> counted;
  std::vector<Handle> checks;
  for (const std::string& name : names) {
    checks.push_back(RemindManager::Instance().RegisterCheckRemind(name, [&counted, name] {
      ++counted[name];
      return 0;
    }));
  }
  const auto recounted = [&] {
    std::set<std::string> found;
    for (const auto& [name, times] : counted) {
      if (times > 0) found.insert(name);
    }
    counted.clear();
    return found;
  };

  // A god-casting stone, given ten times a tenth of a second apart: the compose dot is counted once, after the burst.
  for (int i = 0; i < 10; ++i) {
    Give(kCastingStone, 1);
    Wait(0.1);
  }
  Wait(1.5);
  EXPECT_EQ(counted["YingYiCompose"], 1);
  // The forging materials are items of the equivalence kind, which the exchange may cost.
  EXPECT_EQ(recounted(), (std::set<std::string>{"RexueShenzhu1", "RexueGodEquipDuiHuan", "YingYiCompose"}));

  Give(kGrainStone, 1);
  Wait(1.5);
  EXPECT_EQ(recounted(),
            (std::set<std::string>{"RexueSteelGrain", "RexueZhuhun", "RexueGodEquipDuiHuan", "YingYiCompose"}));

  Give(kWeaponFragment, 1);  // the handed-down chain's material
  Wait(1.5);
  EXPECT_EQ(recounted(), (std::set<std::string>{"RexueChuanshi", "RexueGodEquipDuiHuan", "YingYiCompose"}));

  // The sword's slot 0 is in no steel-grain group and no compose chain.
  Wear(kSword);
  Wait(1.5);
  const std::set<std::string> sword = recounted();
  EXPECT_TRUE(sword.contains("RexueShenzhu1"));
  EXPECT_FALSE(sword.contains("RexueSteelGrain"));
  EXPECT_FALSE(sword.contains("RexueChuanshi"));
  Wear(kHandedDownWeapon1);
  Wait(1.5);
  const std::set<std::string> handed_down = recounted();
  EXPECT_TRUE(handed_down.contains("RexueShenzhu1"));
  EXPECT_TRUE(handed_down.contains("RexueSteelGrain"));
  EXPECT_TRUE(handed_down.contains("RexueChuanshi"));
  EXPECT_FALSE(handed_down.contains("RexueAdvanced"));
}

// The master's dots read its levels, the role's level and circle and the kill-array pieces worn: each of them
// counts them again, beyond the bag and the coin.
TEST_F(GodEquipData, TheMasterDotsFollowItsLevelsTheRoleAndTheKillArrayPieces) {
  Wait(3);
  std::set<std::string> counted;
  std::vector<Handle> checks;
  for (const std::string name : {"MasterWithUpg", "MasterWithAdv"}) {
    checks.push_back(RemindManager::Instance().RegisterCheckRemind(name, [&counted, name] {
      counted.insert(name);
      return 0;
    }));
  }
  const auto after = [&](const std::function<void()>& change) {
    counted.clear();
    change();
    Wait(1.5);
    return counted;
  };
  using Names = std::set<std::string>;
  EXPECT_EQ(after([&] { Push(SCSetMasterLevel{.slot = 0, .level = 3}); }), Names{"MasterWithUpg"});
  EXPECT_EQ(after([&] { Push(SCSetMasterAllLevel{.level_list = {{}, {}}}); }), Names{"MasterWithUpg"});
  EXPECT_TRUE(after([&] { Gm("@level 61"); }).contains("MasterWithAdv"));
  EXPECT_EQ(after([] {
              EquipData::Instance().DispatchEvent(
                  EquipData::CHANGE_ONE_EQUIP, EquipChange{.reason = CHANGE_EQUIP_REASON::PUT_ON,
                                                           .slot = EquipSlot::itKillArrayShaPos});
            }),
            (Names{"MasterWithUpg", "MasterWithAdv"}));
  EXPECT_EQ(after([] {
              EquipData::Instance().DispatchEvent(EquipData::CHANGE_ONE_EQUIP,
                                                  EquipChange{.reason = CHANGE_EQUIP_REASON::PUT_ON, .slot = 0});
            }),
            Names{}) << "a sword is no kill-array piece";
}

// A whole-bag reload may change any cost: it recounts every dot a bag change can touch, and the three compose dots
// only once the bag has been quiet for half a second.
TEST_F(GodEquipData, AWholeBagReloadRecountsEveryBagDot) {
  Gm("@level 60");  // where god casting, steel grain and the exchange are open
  Wait(3);
  const std::vector<std::string> bag_dots = {
      "RexueShenzhu1", "RexueShenzhu2",   "RexueShenzhu3",  "RexueShenzhu4",  "RexueShenzhu5",
      "RexueSteelGrain", "RexueZhuhun",   "RexueAdvanced",  "RexueChuanshi",  "MasterWithAdv",
      "WingViceCompose", "WingGodCompose", "RexueGodEquipDuiHuan"};
  const std::vector<std::string> compose_dots = {"YingYiCompose", "ZhanChongComposeVic", "ZhanChongComposeGod"};
  std::set<std::string> counted;
  std::vector<Handle> checks;
  for (const auto* names : {&bag_dots, &compose_dots}) {
    for (const std::string& name : *names) {
      checks.push_back(RemindManager::Instance().RegisterCheckRemind(name, [&counted, name] {
        counted.insert(name);
        return 0;
      }));
    }
  }
  BagData::Instance().DispatchEvent(BagData::BAG_ITEM_CHANGE, BagNotice({BagChange{}}));
  Wait(0.4);
  for (const std::string& name : compose_dots) EXPECT_FALSE(counted.contains(name)) << name << " waits for a quiet bag";
  Wait(2);
  for (const auto* names : {&bag_dots, &compose_dots}) {
    for (const std::string& name : *names) EXPECT_TRUE(counted.contains(name)) << name;
  }
}

// One request for every compose system: the type, the position in that system's numbering and the pet.
TEST_F(GodEquipData, TheComposeRequestCarriesItsThreeFields) {
  std::vector<std::tuple<int, int, int>> heard;
  server().On<CSComposeEquipReq>([&](sandbox::Role&, const CSComposeEquipReq& request) {
    heard.emplace_back(request.compose_type, request.equip_pos, request.pet_id);
  });
  ReXueGodEquipCtrl::ReqComspoeEquip(8, 12);
  ReXueGodEquipCtrl::ReqComspoeEquip(5, 3, 1);
  Wait(0.3);
  EXPECT_EQ(heard, (std::vector<std::tuple<int, int, int>>{{8, 12, 0}, {5, 3, 1}}));
}

// A slot's wing-equipment rows come whole and ungated, the role being below every row; a slot without rows has none.
TEST_F(GodEquipData, AWingSlotGivesAllItsRows) {
  const auto whole = data().GetSwingEquipSynthesisCfg();
  ASSERT_TRUE(whole);
  const auto& rows = ReXueGodEquipData::GetSwingEquipSynthesisCfg(0);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.size(), whole->list.at(0).size());
  EXPECT_TRUE(rows.contains(0)) << "the row that composes into an empty slot";
  EXPECT_EQ(ReXueGodEquipData::GetSwingEquipSynthesisCfg(0, 0), nullptr) << "a level-1 role is below its gate";
  EXPECT_TRUE(ReXueGodEquipData::GetSwingEquipSynthesisCfg(99).empty());
}

// A second controller is refused with its line and builds nothing: the first keeps its window and its messages.
TEST_F(GodEquipData, ASecondControllerLeavesTheFirstInCharge) {
  ReXueGodEquipCtrl& first = ReXueGodEquipCtrl::Instance();
  {
    const ExpectedError error("[ReXueGodEquipCtrl] Attemp to create a singleton twice !");
    const ReXueGodEquipCtrl second;
    EXPECT_EQ(&ReXueGodEquipCtrl::Instance(), &first);
  }
  EXPECT_EQ(&ReXueGodEquipCtrl::Instance(), &first);
  Push(SCShenzhuResult{.slot = 1, .level = 3});
  EXPECT_EQ(data().GetShenzhuLevel(1), 3);
}

}  // namespace
}  // namespace tavo
