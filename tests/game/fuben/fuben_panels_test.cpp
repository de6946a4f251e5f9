/*
 * Drives the dungeon windows much as a player would: server messages, test commands and taps go
 * in, and the shown texts, digit pictures, node positions and outgoing requests are checked.
 * Requests are drained or cleared along the way, so that a later count covers just the steps since
 * then, and waits let windows open and redraw before their nodes are looked up. Some state is
 * static and changed in place, such as the top tip's dungeon list and the tower places and guide,
 * so the steps within a test depend on their order. The gallery picture at the end takes its kill
 * count from a run under way.
 */
#include "base/lookup.h"
#include "config/fuben_cfg.h"
#include "core/render_unit.h"
#include "engine/widgets/x_button.h"
#include "game/bag/bag_data.h"
#include "game/common/common_consts.h"
#include "game/common/common_strings.h"
#include "game/common/view_def.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/dungeon_data.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben/fuben_scene_logics.h"
#include "game/fuben/fuben_strings.h"
#include "game/fuben/fuben_views.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/guaji/guaji_data.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "gameui/board/name_board.h"
#include "gameui/layout_record.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "protocolcommon/protocol/protocol_212_fuben.h"
#include "protocolcommon/protocol/protocol_224_babel.h"
#include "protocolcommon/protocol/protocol_224_fuben_mutil.h"
#include "tests/gallery/gallery.h"
#include "tests/support/known_tables.h"
#include "tests/support/recorded_play_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

const KnownTables kTables{TafangFubenCfg};

// The fuben_type that the team messages below carry, so that the team window takes them as its
// own.
constexpr int kHhjd = 4;

// Builds one row of the team list, always of layer 1 with room for three, so members = 3 is a full
// team. State 1 is a team already fighting, whose join button is disabled; state 0 is one still
// waiting.
FubenTeamRecord Hhjd(int team_id, std::string leader, int members, int state) {
  return {.team_id = team_id,
          .fuben_layer = 1,
          .max_men_count = 3,
          .state = state,
          .leader_name = leader,
          .menber_count = members};
}

class FubenPanelsTest : public RecordedPlayTest {
 protected:
  // The number that the experience panel draws in digit pictures, as the player reads it; "" for none.
  std::string ExpDigits() const {
    // The amount is drawn with pictures, so Texts() does not hold it. The prefix "zdl_y_" is six
    // characters long, so "zdl_y_2", "zdl_y_3", "zdl_y_3" reads as "233". The digits are joined in
    // the order in which ShownPictures lists them. A panel that is not found gives an empty list,
    // and so "".
    std::string digits;
    const NodePtr panel = Find("layout_jy_fuben_lingqu");
    for (const std::string& picture : panel ? ShownPictures(*panel) : std::vector<std::string>{}) {
      if (picture.starts_with("zdl_y_")) digits += picture.substr(6);
    }
    return digits;
  }
};

TEST_F(FubenPanelsTest, TheForbiddenAreasTeamsJoinTheFirstWithRoomAndShowNamesAsTheyAre) {
  // The rows built by Hhjd assume this limit; another value in the table would make the team sizes
  // below mean something else.
  ASSERT_EQ(FubenData::GetHhjdFbMaxNumber(), 3);
  net().Clear();
  // Two rounds show that the window reports every time and not just at first: each opening asks
  // for the teams once and sends is_open 1, each closing sends 2.
  for (int i = 0; i < 2; ++i) {
    ViewDef("HhjdTeam").Open();
    Wait(0.5);
    ViewDef("HhjdTeam").Close();
    Wait(0.2);
  }
  EXPECT_EQ(net().Take<CSGetFubenTeamInfo>().size(), 2u);
  std::vector<int> reports;
  for (const CSOpenFubenMutilView& m : net().Take<CSOpenFubenMutilView>()) reports.push_back(m.is_open);
  EXPECT_EQ(reports, (std::vector<int>{1, 2, 1, 2}));

  ViewDef("HhjdTeam").Open();
  Wait(0.5);
  // The close button stands just outside the top right corner of the window's background, at (w + 24, h - 24).
  const NodePtr window = Find("layout_hhjd_team");
  const NodePtr close = Find("btn_close_window");
  ASSERT_TRUE(window && close);
  const Size size = window->getContentSize();
  EXPECT_EQ(close->getPosition(), Vec2(size.width + 24, size.height - 24));
  // The three rows are the cases that the quick match must tell apart: team 1 has room but is
  // fighting, team 2 waits but is full at 3/3, team 3 waits at 1/3. The first name looks like
  // colour markup, to show that it is drawn letter by letter.
  Deliver(SCFubenMutilTeamInfo{
      .fuben_type = kHhjd,
      .team_info = {Hhjd(1, "{color;ff0000;战神}", 2, 1), Hhjd(2, "乙", 3, 0), Hhjd(3, "丙", 1, 0)}});
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("{color;ff0000;战神}")) << "a name is never markup";
  EXPECT_THAT(Texts(), Has("1/3"));
  // The count stands 40 right of the row's middle, with its bar under it.
  const NodePtr count = Find("ph_team_list/item_1/lbl_team_count");
  const NodePtr bar = Find("ph_team_list/item_1/prog_count");
  ASSERT_TRUE(count && bar);
  const Rect count_box = count->getBoundingBox(), bar_box = bar->getBoundingBox();
  EXPECT_NEAR(count_box.Center().x, 546 / 2 + 40, 1);
  EXPECT_NEAR(bar_box.Center().x, count_box.Center().x, 1);
  // Heights grow upwards here, so the bar's top edge may reach the count's bottom edge at most,
  // with one unit of slack.
  EXPECT_LE(bar_box.Top(), count_box.y + 1) << "under the count";
  EXPECT_FALSE(Enabled("ph_team_list/item_1/btn_join")) << "fighting";
  EXPECT_THAT(Texts(), Has(Language::Fuben::FightingText));
  // The title is centred at (w / 2, h - 50) of its panel.
  const NodePtr title = Find("rich_title"), panel = Find("layout_hhjd_team");
  ASSERT_TRUE(title && panel);
  const Rect title_box = title->getBoundingBox();
  EXPECT_NEAR(title_box.Center().x, panel->getContentSize().width / 2, 1);
  EXPECT_NEAR(title_box.Center().y, panel->getContentSize().height - 50, 1);
  Shot("hhjd_team");
  net().Clear();
  Tap("btn_quick_match");
  // Teams 1 and 2 are passed over, one for its state and one for its size, which leaves team 3
  // although it comes last.
  EXPECT_EQ(net().TakeOne<CSJoinTeamRequest>().team_id, 3);
  Tap("ph_team_list/item_2/btn_join");
  EXPECT_EQ(net().TakeOne<CSJoinTeamRequest>().team_id, 2) << "a full row may still ask";

  // Without team 3 no row is both waiting and short of members, so the quick match must send
  // nothing and say so instead.
  Deliver(SCFubenMutilTeamInfo{.fuben_type = kHhjd, .team_info = {Hhjd(1, "甲", 2, 1), Hhjd(2, "乙", 3, 0)}});
  Tap("btn_quick_match");
  EXPECT_TRUE(net().Take<CSJoinTeamRequest>().empty());
  EXPECT_TRUE(Shows(Language::Fuben::NoTeam));

  // The dungeon bar's start is the leader's.
  EXPECT_FALSE(FubenData::Instance().LeadsHhjdTeam());
  // Leading is told by the name: the message names this role as leader, which is enough to turn
  // LeadsHhjdTeam true.
  Deliver(SCTeamCreated{
      .fuben_type = kHhjd, .fuben_id = 42, .fuben_layer = 1, .team_id = 4, .leader_name = FubenTeamData::MyName()});
  EXPECT_TRUE(FubenData::Instance().LeadsHhjdTeam());
  EXPECT_TRUE(Shows(FubenTeamData::MyName()));
}

TEST_F(FubenPanelsTest, TheExperiencePanelCountsKillsAndEndsWithAWayToTheDungeonWindow) {
  // The share is whole * killed / monsters, cut to a whole number: 1000 * 7 / 30 = 233.3 gives
  // 233. Dividing first in whole numbers would give 33 * 7 = 231. A run of no monsters earns 0
  // instead of dividing by zero.
  for (const auto& [whole, monsters, killed, shown] :
       {std::tuple{1000, 30, 7, 233}, {300000, 30, 7, 70000}, {1000, 0, 7, 0}, {1000, 30, 0, 0}}) {
    EXPECT_EQ(FbJySceneTip::EarnedExp(whole, monsters, killed), shown) << whole << "/" << monsters;
  }
  // The dungeon service drives it only for the dungeons listed, which are none at first.
  FubenCtrl::OnTopTipEnter(44);
  Wait(0.3);
  EXPECT_FALSE(ViewDef("FubenCLSceneTip").IsOpen());
  // The list is static and outlives this test, so it holds dungeon 44 for this one call and is
  // emptied again right after. The flush alone opens the panel, though the enter above did not.
  FbJySceneTip::TOP_TIP_FUBEN = {44};
  FubenCtrl::OnTopTipFlush(44, 3);
  FbJySceneTip::TOP_TIP_FUBEN.clear();
  Wait(0.3);
  EXPECT_TRUE(ViewDef("FubenCLSceneTip").IsOpen()) << "opened to be built";
  EXPECT_THAT(Texts(), Has("3/60"));
  FbJySceneTip::ShowEXPFubenTip("update");
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("3/60")) << "nothing to count";
  // The count replaces the one shown and is not added to it: 3/60 becomes 7/60, not 10/60.
  FbJySceneTip::ShowEXPFubenTip("update", JyProgress{.monster = 7});
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("7/60"));
  // The table's run is worth its experience: seven kills of sixty have earned their share of it, and the result
  // shows the whole.
  const auto& run = Config(FubenZongGuanCfg).fubens[4];
  ASSERT_FALSE(run.award.empty());
  const int64_t whole = run.award.front().count;
  // Makes sure that the share is not 0, since a panel stuck at its starting number could otherwise
  // pass the comparison of digits below.
  EXPECT_GT(FbJySceneTip::EarnedExp(whole, run.monsterMaxCount, 7), 0);
  EXPECT_EQ(ExpDigits(), std::to_string(FbJySceneTip::EarnedExp(whole, run.monsterMaxCount, 7)));
  Shot("exp_dungeon_count");

  // The end shows the whole experience even though the last count was 7 of 60.
  FbJySceneTip::ShowEXPFubenTip("exit");
  Wait(0.3);
  EXPECT_TRUE(FbJySceneTip::Instance().ShowsEnd());
  EXPECT_EQ(ExpDigits(), std::to_string(whole));
  Shot("exp_dungeon_end");
  FbJySceneTip::ShowEXPFubenTip("open");
  EXPECT_TRUE(FbJySceneTip::Instance().ShowsEnd()) << "open again shows what it showed";
  ViewDef("FubenCLSceneTip").Close();
  // A closed panel neither opens on an update nor remembers it: the next opening starts at 0/60,
  // not at 9/60, and has left the end state.
  FbJySceneTip::ShowEXPFubenTip("update", JyProgress{.monster = 9});
  EXPECT_FALSE(ViewDef("FubenCLSceneTip").IsOpen()) << "a closed panel stays closed";
  FbJySceneTip::ShowEXPFubenTip("open");
  Wait(0.3);
  EXPECT_FALSE(FbJySceneTip::Instance().ShowsEnd());
  EXPECT_THAT(Texts(), Has("0/60")) << "reopened at the count's start";

  FbJySceneTip::ShowEXPFubenTip("exit");
  Wait(0.3);
  net().Clear();
  // One tap does three things: it asks to leave with the dungeon's fbid from the table, closes the
  // panel and opens the experience page of the dungeon window.
  Tap("btn_lingqu_exp");
  EXPECT_EQ(net().TakeOne<CSOutFubenReq>().fuben_id, Config(FubenZongGuanCfg).fubens[4].fbid);
  EXPECT_FALSE(ViewDef("FubenCLSceneTip").IsOpen());
  EXPECT_TRUE(ViewDef("Dungeon#Experience").IsOpen());
}

TEST_F(FubenPanelsTest, AClaimRowAsksForGoldItDoesNotHave) {
  // The dungeon records are asked for at a random moment of the first five seconds, with the claim's message.
  Wait(5.5);
  // The row knows nothing of the request; it hands its index to this callback, which is how index
  // 3 below comes back as fuben_index 3.
  FbAwardSelecRender row([](int index) { DungeonCtrl::ExpFubenAwardReq(index); });
  row.SetIsUseStepCalc(false);
  row.SetUiConfig(LoadLayout("fuben_child_view_ui_cfg", 3), true);
  HandleRenderUnit().AddUi(row.GetView(), COMMON_CONSTS::ZORDER_MAX);
  row.SetPosition({400, 300});
  // One short of the price of 50. The claim must then stay unsent and lead to the recharge page;
  // with exactly 50, further down, it goes through.
  role().Set(OBJ_ATTR::ACTOR_GOLD, 49);
  row.SetData(FbAwardSelect{.id = 10001, .exp_num = 500000, .index = 3, .gold = 50});
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("经验:500000"));
  Shot("exp_claim_row");
  net().Clear();
  Tap("btn_lingqu");
  EXPECT_TRUE(net().Take<CSCailiaoFubenReq>().empty());
  EXPECT_TRUE(Shows(Language::Common::RechargeAlertText));
  Tap("btn_OK");
  EXPECT_TRUE(ViewDef("ZsVip#Recharge").IsOpen());
  ViewDef("ZsVip").Close();
  Wait(0.5);

  role().Set(OBJ_ATTR::ACTOR_GOLD, 50);
  Wait(0.5);
  Tap("btn_lingqu");
  EXPECT_EQ(net().TakeOne<CSCailiaoFubenReq>().fuben_index, 3);
  // Looks the button up afresh on each call, so the same check serves before and after the row
  // gets new data. The glow is recognised as an AnimateSprite among the button's children.
  auto glows = [&] {
    return std::ranges::any_of(Find("btn_lingqu")->getChildren(),
                               [](const NodePtr& child) { return dynamic_cast<AnimateSprite*>(child.get()); });
  };
  EXPECT_TRUE(glows()) << "the third way";
  // Rows are reused, so new data must also undo what the old data added: the glow goes, and a
  // price of 0 reads as free.
  row.SetData(FbAwardSelect{.id = 10001, .exp_num = 100, .index = 1, .gold = 0});
  Wait(0.2);
  EXPECT_TRUE(Shows(Language::Fuben::Free));
  EXPECT_FALSE(glows()) << "the same row given the first way";
}

TEST_F(FubenPanelsTest, TheTowerFanPlacesItsItemsByAngleCutDown) {
  struct Case {
    int n;
    std::vector<Vec2> at;
  };
  // A lone item stands at the height of the middle one of three, 281.42, but 50 further right:
  // -211.43 against -261.43.
  for (const auto& [n, at] :
       {Case{4, {{-74.59f, 334.77f}, {-206.5f, 320.32f}, {-300.33f, 226.49f}, {-264.78f, 94.58f}}},
        Case{3, {{-96.79f, 338.64f}, {-261.43f, 281.42f}, {-268.65f, 116.78f}}}, Case{1, {{-211.43f, 281.42f}}}}) {
    for (int i = 0; i < n; ++i) {
      const Vec2 position = TafangOptView::ItemPosition(i, n);
      // The tolerance is smaller than the 0.01 step to which positions are cut, so a value rounded
      // the other way fails.
      EXPECT_NEAR(position.x, at[i].x, 0.006) << n << " items, " << i;
      EXPECT_NEAR(position.y, at[i].y, 0.006) << n << " items, " << i;
    }
  }
  // 200 times the cosine of 135 degrees is -141.4213. Cut down to two places it is -141.43, where
  // rounding would give -141.42.
  EXPECT_NEAR(TafangOptView::CalcPosByAngle(135).x, -141.43, 1e-4) << "cut down, not rounded";
}

TEST_F(FubenPanelsTest, TheTowerDefenceDungeonUsesItemsWhereItSuggestsAndStartsItsWaves) {
  Gm("@tafang");
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == 929; }, 10));
  Wait(1);
  TafangOptView* panel = FubenCtrl::Instance().GetTafangPanel();
  ASSERT_TRUE(panel && panel->IsOpen());
  const TafangTable& table = Config(TafangFubenCfg);
  EXPECT_TRUE(Find("tf_item_4"));
  EXPECT_FALSE(panel->IsStartAutoPos()) << "the guide still has towers to place";
  Shot("tafang_panel");

  // A tower in the bag walks to the next suggested tile and is used there.
  const ItemDataWrapper tower = Give(table.optItems[0].item_id, 3);
  Wait(0.5);
  net().Clear();
  // The tap only starts the walk and leaves the use of the item in MoveCache.other_opt, to be run
  // on arrival. The test runs it by hand and so need not wait for the role to get there.
  Tap("tf_item_1/img_item");
  EXPECT_EQ(MoveCache.end_type, MoveEndType::OtherOpt);
  ASSERT_TRUE(MoveCache.other_opt);
  MoveCache.other_opt();
  Wait(0.2);
  EXPECT_EQ(net().Take<CSUseItemReq>().size(), 1u);
  // A reference to the panel's live list, not a copy. One use has taken one place from it, and
  // clearing it below takes away all that remain, which makes the next tap use the item on the
  // spot.
  auto& places = TafangOptView::AutoPlacePosT();
  EXPECT_EQ(places.size(), table.placePos.size() - 1);
  EXPECT_EQ(TafangOptView::GuideT().front().times, table.guide.front().times - 1);
  places.clear();
  Tap("tf_item_1/img_item");
  EXPECT_EQ(net().Take<CSUseItemReq>().size(), 1u) << "nowhere to walk: used at once";
  EXPECT_TRUE(TafangOptView::GuideT().empty()) << "placed as often as suggested";

  // A tower not in the bag is offered for sale.
  Tap("tf_item_2/img_item");
  EXPECT_TRUE(ViewDef("QuickBuy").IsOpen());
  ViewDef("QuickBuy").Close();
  Wait(0.5);

  // The start pulses once the guide is used up, and the next start also walks to the dungeon's first tile.
  panel->Flush();
  Wait(0.3);
  EXPECT_TRUE(panel->IsStartAutoPos());
  Tap("layout_tf_start_btn");
  EXPECT_EQ(net().Take<CSTafangStartReq>().size(), 1u);
  EXPECT_FALSE(panel->IsStartAutoPos());
  ASSERT_TRUE(RunUntil([] { return FubenData::Instance().GetFubenLeftTime() > 0; }, 5));
  Wait(0.5);
  EXPECT_FALSE(Find("layout_tf_start_btn")->isTouchEnabled()) << "the waves have started";

  // Leaving before the last monster asks first.
  FubenData::Instance().cur_monster_num = 5;
  panel->OnClickOut();
  Wait(0.5);
  EXPECT_TRUE(Shows(Language::Fuben::ExitFubenAlert));
  EXPECT_TRUE(net().Take<CSOutFubenReq>().empty());
  Tap("btn_cancel");
  FubenData::Instance().cur_monster_num = table.totalMonsterNum;
  panel->OnClickOut();
  EXPECT_EQ(net().Take<CSOutFubenReq>().size(), 1u);
  EXPECT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() != 929; }, 10));
  Wait(0.5);
  EXPECT_FALSE(panel->IsOpen());
}

// The experience panel's top tip, as the role would see it in the experience dungeon that drives it, with the
// HUD of a dungeon around it.
GALLERY(FubenCLSceneTip) {
  if (!ViewDef("ShowExpTip").IsOpen()) {
    FubenCtrl::SendEnterJiYanFuben(1);
    RunUntil([] { return ViewDef("ShowExpTip").IsOpen(); }, 10);
    Wait(2);
  }
  // The kills are those of the run beside it: the waves beaten whole, and the fallen of the wave under way. The
  // auto-fight stops first, so that no monster falls between the count and the picture.
  GuajiCtrl::ClearAllOperate();
  GuajiCtrl::SetGuajiType(GuajiType::None);
  const FubenData& run = FubenData::Instance();
  // The wave number and the monsters still standing in it, read together. The loop below ends once
  // two readings a second apart agree.
  const auto standing = [&run] { return std::pair{run.GetCurBoNum(), run.GetCurMonsterNum()}; };
  for (auto before = standing();; before = standing()) {  // the blows already under way land
    Wait(1);
    if (standing() == before) break;
  }
  const int waves = DungeonData::GetHadMonsterLevel(std::max(run.GetCurFightLevel(), 1));
  const FubenZongGuanTable::Row* row = FindAt(Config(FubenZongGuanCfg).fubens, 4);  // the experience dungeon's row
  ASSERT_TRUE(row && waves > 0);
  const int per_wave = row->monsterMaxCount / waves;
  // Waves before the current one count in full, and the current one by what is missing from it.
  // With 60 monsters in 6 waves, wave 3 with 4 left gives 2 * 10 + (10 - 4) = 26. The max keeps
  // the last part from going below 0 when more stand than a wave's share.
  const int kills = (run.GetCurBoNum() - 1) * per_wave + std::max(per_wave - run.GetCurMonsterNum(), 0);
  const auto counted = standing();
  FbJySceneTip::ShowEXPFubenTip("update", JyProgress{.monster = kills});
  Wait(0.3);
  EXPECT_EQ(standing(), counted) << "a monster fell after the count";
  // On the screen's top, the count stays clear of the name over the role's head.
  const BaseView* panel = ViewDef("FubenCLSceneTip").view_obj;
  const NameBoard* board = Scene::Instance().GetMainRole().GetNameBoard();
  ASSERT_TRUE(panel && panel->GetRootNode() && board);
  const std::vector<std::string> texts = ShownTexts(*panel->GetRootNode());
  EXPECT_TRUE(std::ranges::count(texts, Format("%s/%s", kills, row->monsterMaxCount)))
      << "the tip counts the kills of the panel beside it, " << kills;
  // Collects the nodes that take up room on the screen. A hidden node drops its whole subtree,
  // while a visible one without size is left out but its children are still searched.
  const auto drawn = [](const NodePtr& root) {
    std::vector<NodePtr> nodes{root}, shown;
    while (!nodes.empty()) {
      const NodePtr node = nodes.back();
      nodes.pop_back();
      if (!node->isVisible()) continue;
      if (node->getContentSize().width > 0 && node->getContentSize().height > 0) shown.push_back(node);
      for (const NodePtr& child : node->getChildren()) nodes.push_back(child);
    }
    return shown;
  };
  const std::vector<NodePtr> lines = drawn(board->GetRootNode());
  // With no lines the loops below would compare nothing and pass.
  ASSERT_FALSE(lines.empty());
  for (const NodePtr& node : drawn(panel->GetRootNode())) {
    if (node == panel->GetRootNode() || node->getName().starts_with("layout_")) continue;  // the whole screen
    for (const NodePtr& line : lines) {
      // The tip and the name board hang under different parents, so their boxes are compared in
      // world coordinates.
      EXPECT_FALSE(node->getWorldBoundingBox().Intersects(line->getWorldBoundingBox()))
          << node->getName() << " covers the role's name";
    }
  }
}

}  // namespace
}  // namespace tavo
