#include "engine/sprite.h"
#include "engine/widgets/x_loading_bar.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/common/global_data.h"
#include "game/scene/board/companion_boards.h"
#include "game/scene/board/role_name_board.h"
#include "game/scene/board/title_board.h"
#include "game/scene/draw_obj.h"
#include "game/scene/label_stack.h"
#include "game/scene/scene_text.h"
#include "gameui/board/hp_mp_board.h"
#include "host/file_utils.h"
#include "host/files.h"
#include "tests/support/playing_test.h"
#include "tests/support/scene_objects.h"

namespace tavo {
namespace {

using enum OBJ_ATTR;
using testing::ElementsAre;
using testing::Pair;

using BoardsTest = PlayingTest;

// The lines that say something, by their height.
std::map<float, std::string> Lines(const NameBoard& board) {
  std::map<float, std::string> lines;
  for (const NodePtr& line : board.GetRootNode()->getChildren()) {
    if (!line->getShownText().empty()) lines[line->getPositionY()] = line->getShownText();
  }
  return lines;
}

template <class T>
std::vector<std::shared_ptr<T>> ChildrenOf(const Node& parent) {
  std::vector<std::shared_ptr<T>> found;
  for (const NodePtr& child : parent.getChildren()) {
    if (auto typed = std::dynamic_pointer_cast<T>(child)) found.push_back(typed);
  }
  return found;
}

// The digits of the pictures "<prefix>N.png" under a node.
std::string Digits(Node& root, std::string_view prefix) {
  std::string digits;
  root.walk([&](Node& node) {
    const auto* sprite = dynamic_cast<Sprite*>(&node);
    const size_t at = sprite ? sprite->getTexturePath().find(prefix) : std::string::npos;
    if (at != std::string::npos) digits += sprite->getTexturePath()[at + prefix.size()];
    return true;
  });
  return digits;
}

TEST_F(BoardsTest, ARolesLinesStackAndItsEffectsCircle) {
  RoleVo vo;
  vo.name = "{color;ff0000;甲}";
  vo.guild_name = "帮";
  RoleNameBoard board;
  board.SetRole(vo, Tile{3, 4});
  board.SetOfficeName({BoardText{"将军", {}}});
  EXPECT_THAT(Lines(board), ElementsAre(Pair(8, vo.name), Pair(30, "帮"), Pair(60, "将军")));

  vo.partner_name = "乙";
  GlobalData::is_show_role_pos = true;
  board.SetRole(vo, Tile{3, 4});
  EXPECT_THAT(Lines(board), ElementsAre(Pair(8, vo.name + "(3, 4)"), Pair(30, testing::StartsWith("乙")),
                                        Pair(60, "帮"), Pair(90, "将军")));
  board.SetIsSimple(true);
  GlobalData::is_show_role_pos = false;
  EXPECT_THAT(Lines(board), ElementsAre(Pair(8, vo.name)));

  const std::vector<BoardEffect> two{{913, {}, "futi"}, {912, {}, "huti"}};
  board.SetRollEffect(two);
  Wait(0.3);
  const auto rollers = ChildrenOf<AnimateSprite>(*board.GetRootNode());
  ASSERT_EQ(rollers.size(), 2u);
  EXPECT_NEAR((rollers[0]->getPosition() - rollers[1]->getPosition()).Length(), 36, 0.1);
  board.SetRollEffect(two);
  EXPECT_EQ(ChildrenOf<AnimateSprite>(*board.GetRootNode()), rollers);
  board.SetRollEffect({two[0]});
  EXPECT_THAT(ChildrenOf<AnimateSprite>(*board.GetRootNode()), testing::IsEmpty());

  NameBoard plain;
  const BoardImage mark{ResPath::GetScene("zs_vip_num_1")};
  plain.SetNameList({mark, mark, BoardNumberImage{mark.img_path}, BoardText{"丙", {}}});
  EXPECT_EQ(ChildrenOf<XRichText>(*plain.GetRootNode())[0]->getPositionX(), -14);
  plain.SetOffY(-200);
  plain.SetHeight(140);
  EXPECT_EQ(plain.GetRootNode()->getPosition(), Vec2(0, -60));

  HpMpBoard bars;
  bars.SetHpPercent(1.7);
  bars.SetInnerPercent(0.25);
  const auto drawn = ChildrenOf<XLoadingBar>(*bars.GetRootNode());
  EXPECT_EQ(std::pair(drawn.at(0)->getPercent(), drawn.at(1)->getPercent()), std::pair(100.0, 25.0));
}

TEST_F(BoardsTest, TitlesAreSortedAndRiseWithTheNameLines) {
  for (const int id : {5, 12, 28}) {
    WriteFile(fmt::format("{}config/server/config/rank/headTitle/headTitle{}.json",
                          FileUtils::getInstance().getUpdatedDataPath(), id),
              fmt::format(R"({{"titleId": {}, "titleType": 1, "staitcAttrs": []}})", id));
  }
  RoleVo vo;
  RoleTitleBoard board;
  const auto titles = [&](int packed) {
    vo.attr.Set(ACTOR_CURRENT_HEAD_TITLE, packed);
    board.CreateTitleEffect(vo);
    return board.GetTitleIds();
  };
  EXPECT_THAT(titles(0x050C), ElementsAre(5, 12, 0));
  EXPECT_THAT(titles(0x05F0), ElementsAre(0xF0, 5, 0));
  EXPECT_THAT(titles(0x0500), ElementsAre(5, 0, 0));
  vo.attr.Set(ACTOR_SOCIAL_MASK, 1 << 7);
  EXPECT_THAT(titles(0x1C05), ElementsAre(201, 28, 5));

  const std::vector<NodePtr> slots = board.GetRootNode()->getChildren();
  board.SetTitleVisible(false);
  EXPECT_TRUE(!slots[0]->isVisible() && slots[1]->isVisible() && !slots[2]->isVisible());
  board.SetTitleListOffsetY(145);
  EXPECT_EQ(slots[2]->getPositionY(), 310);
  vo.guild_name = vo.partner_name = "甲";
  board.SetTitleListOffsetY(145);
  EXPECT_EQ(slots[2]->getPositionY(), 352);

  std::vector<int> ids{5};
  for (const int evil_level : {1, 2, 3}) RoleTitleBoard::EvilTitleFilter(ids, evil_level);
  EXPECT_THAT(ids, ElementsAre(COMMON_CONSTS::EVIL_TITLE_3, 5));

  SpriteTitleBoard sprite;
  sprite.CreateTitleEffect(7);
  sprite.SetTitleListOffsetY(100);
  EXPECT_THAT(sprite.GetTitleIds(), ElementsAre(7, 0, 0, 0));
  EXPECT_EQ(sprite.GetRootNode()->getChildren()[3]->getPositionY(), 345);
}

TEST_F(BoardsTest, CompanionsNameTheirOwnerAndCountersRunUpToTheirGain) {
  Role& noble = AddRoleNearMe({2, -4}, {{ACTOR_CURRENT_HEAD_TITLE, 0x0201}, {ACTOR_SOCIAL_MASK, 1 << 7}});
  noble.SetGuildName("龙城第一帮");
  noble.SetPartnerName("小雪");
  MonsterVo vo;
  vo.name = "战神";
  vo.owner_name = "s1.云游";
  vo.mabi_race = 1500;
  auto hero = std::make_unique<HeroNameBoard>();
  hero->SetHero(vo);
  EXPECT_THAT(Lines(*hero), ElementsAre(Pair(8, "云游的战神")));
  hero->SetHeight(140);
  AddMonsterNearMe({6, -4}).SetNameBoard(std::move(hero));
  PetNameBoard pet;
  vo.owner_name.clear();
  pet.SetPet(vo);
  EXPECT_THAT(Lines(pet), ElementsAre(Pair(8, "战神")));

  SceneText& text = SceneText::Instance();
  text.old_role_capability = 2000;
  text.PlayCapabilityChangeEffect(1000);
  EXPECT_FALSE(Find("capability_counter"));
  text.PlayCapabilityChangeEffect(1015);
  text.PlayCapabilityChangeEffect(5000);
  text.PlayExpChangeEffect(12345);
  ASSERT_EQ(FindAll("capability_counter").size(), 1u);

  std::vector<std::string> shown;
  RunUntil([&] {
    const std::string digits = Digits(*Find("capability_counter"), "zdl_y_");
    if (shown.empty() || shown.back() != digits) shown.push_back(digits);
    return digits.size() > 4;
  });
  EXPECT_THAT(shown,
              ElementsAre("1000", "1002", "1004", "1006", "1008", "1010", "1012", "1014", "1016", "1015", "101515"));
  EXPECT_EQ(Digits(*Find("exp_counter"), "exp_g_"), "12345");
  SceneText::EnterSafe();
  Wait(0.4);
  Shot("scene_boards");

  Wait(1.2);
  EXPECT_FALSE(Find("capability_counter") || Find("exp_counter"));
  text.old_role_capability = 5000;  // the HUD has shown the role's own power meanwhile
  text.PlayCapabilityChangeEffect(5001);
  EXPECT_EQ(Digits(*Find("capability_counter"), "zdl_y_"), "5000");
}

}  // namespace
}  // namespace tavo

namespace tavo {
namespace {

bool IsText(Node& node) {
  return (dynamic_cast<XRichText*>(&node) || dynamic_cast<XText*>(&node)) && !node.getShownText().empty();
}

// The glyphs of a text on the screen, or the bar.
Rect InkOf(Node& node) {
  if (auto* rich = dynamic_cast<XRichText*>(&node))
    return node.getNodeToWorldTransform().apply(rich->getInnerContainer()->getBoundingBox());
  if (auto* label = dynamic_cast<XText*>(&node)) return node.getNodeToWorldTransform().apply(label->getTextRect());
  return node.getWorldBoundingBox();
}

// The screen boxes of the texts and bars that a figure's name and HP groups show.
std::vector<Rect> ShownLabels(SceneObj& obj) {
  std::vector<Rect> boxes;
  for (const int group : {GRQ_SCENE_OBJ_NAME, GRQ_SCENE_OBJ_HP}) {
    obj.GetModel().EnsureCoreNode(group)->walk([&](Node& node) {
      if (!node.isVisible()) return false;
      if (IsText(node) || dynamic_cast<XLoadingBar*>(&node)) boxes.push_back(InkOf(node));
      return true;
    });
  }
  return boxes;
}

bool LieOnEachOther(SceneObj& a, SceneObj& b) {
  for (const Rect& one : ShownLabels(a)) {
    for (const Rect& other : ShownLabels(b)) {
      if (one.Intersection(other).width > 2 && one.Intersection(other).height > 2) return true;
    }
  }
  return false;
}

TEST_F(BoardsTest, TheNamesOfFiguresSideBySideStackRatherThanLieOnOneAnother) {
  Wait(0.5);
  // A guild's member one tile to the side, and a second one behind her: three names and bars in a row.
  auto member = VoNearMe<RoleVo>({1, 0});
  member->entity_type = EntityType::Role;
  member->guild_name = "青龙会";
  Role& beside = *Scene::Instance().CreateRole(std::move(member));
  Role& behind = AddRoleNearMe({-1, 1});
  Wait(0.1);
  ASSERT_FALSE(ShownLabels(beside).empty());
  EXPECT_FALSE(LieOnEachOther(Me(), beside));
  EXPECT_FALSE(LieOnEachOther(Me(), behind));
  EXPECT_FALSE(LieOnEachOther(beside, behind));
  // The nearest keeps its place.
  EXPECT_EQ(Me().GetModel().GetLabelLift(), 0);
  EXPECT_GT(beside.GetModel().GetLabelLift(), 0);

  // Apart again, each stands where its own figure puts it.
  beside.SetLogicPos(Me().GetLogicPos() + Tile{8, 0});
  behind.SetLogicPos(Me().GetLogicPos() + Tile{-8, 0});
  Wait(0.1);
  EXPECT_EQ(beside.GetModel().GetLabelLift(), 0);
  EXPECT_EQ(behind.GetModel().GetLabelLift(), 0);

  // Three drops on one tile show three names, one over the other.
  std::vector<FallItem*> pile;
  for (const int item : {7001, 7002, 7003}) pile.push_back(&AddDropNearMe({2, 2}, item));
  Wait(0.1);
  std::vector<Rect> names;
  for (FallItem* drop : pile) {
    drop->GetModel().EnsureCoreNode(GRQ_SCENE_OBJ)->walk([&](Node& node) {
      if (!node.isVisible()) return false;
      if (IsText(node)) names.push_back(InkOf(node));
      return true;
    });
  }
  ASSERT_EQ(names.size(), 3u);
  for (size_t i = 0; i < names.size(); ++i) {
    for (size_t j = i + 1; j < names.size(); ++j) EXPECT_LE(names[i].Intersection(names[j]).height, 2) << i << j;
  }
}

// Two figures on one tile: both names show, one over the other, and so they stay as the front one steps away and back.
// The tile lies below the role, in the open: higher up the lifted name would run under the activity icons, and is
// hidden whole there (see the map corner's test below).
TEST_F(BoardsTest, TwoFiguresOnOneTileShowBothNamesOneOverTheOther) {
  Wait(0.5);
  Role& first = AddRoleNearMe({3, -2});
  Role& second = AddRoleNearMe({3, -2});
  Wait(0.1);
  for (const int round : {0, 1}) {
    ASSERT_EQ(first.GetLogicPos(), second.GetLogicPos());
    EXPECT_FALSE(ShownLabels(first).empty()) << round;
    EXPECT_FALSE(ShownLabels(second).empty()) << round;
    EXPECT_FALSE(LieOnEachOther(first, second)) << round;
    EXPECT_NE(first.GetModel().GetLabelLift(), second.GetModel().GetLabelLift()) << round;
    first.SetLogicPos(first.GetLogicPos() + Tile{8, 0});
    Wait(0.1);
    EXPECT_EQ(second.GetModel().GetLabelLift(), 0) << "alone on its tile";
    first.SetLogicPos(second.GetLogicPos());
    Wait(0.1);
  }
}

// A figure on its way keeps the lift of its labels until it enters the next tile, where they are stacked again for
// where it will stand; so a step restacks once, not in every frame, and when it ends the names lie apart.
TEST_F(BoardsTest, AFigureOnItsWayKeepsItsLiftUntilItEntersTheNextTile) {
  Wait(0.5);
  Role& front = AddRoleNearMe({3, -2});
  Role& walker = AddRoleNearMe({3, -2});
  Wait(0.1);
  const LabelStack& labels = Scene::Instance().Labels();
  const float lift = walker.GetModel().GetLabelLift();
  ASSERT_GT(lift, 0) << "the second on a tile stands over the first";
  ASSERT_EQ(front.GetModel().GetLabelLift(), 0);

  // A step towards the viewer, in front of the other.
  const Tile from = walker.GetLogicPos();
  const Vec2 start = walker.GetModel().GetPos();
  walker.DoMove(from + Tile{0, -1});
  int on_its_way = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Wait(1.0 / 60);  // One frame.
    if (walker.GetLogicPos() != from) break;
    if (walker.GetModel().GetPos() == start) continue;
    ++on_its_way;
    EXPECT_EQ(labels.GetRestacked(), 0) << "within its tile, frame " << frame;
    EXPECT_EQ(walker.GetModel().GetLabelLift(), lift) << frame;
  }
  ASSERT_GT(on_its_way, 2);
  ASSERT_EQ(walker.GetLogicPos(), (from + Tile{0, -1}));
  EXPECT_GE(labels.GetRestacked(), 2) << "its own labels and those it now stands in front of";
  EXPECT_EQ(walker.GetModel().GetLabelLift(), 0) << "in front, it keeps its place";
  EXPECT_GT(front.GetModel().GetLabelLift(), 0);

  Wait(0.5);  // The step ends.
  ASSERT_EQ(walker.GetModel().GetPos(), RenderUnit::LogicToWorld(walker.GetLogicPos()));
  EXPECT_EQ(walker.GetModel().GetLabelLift(), 0);
  EXPECT_FALSE(ShownLabels(walker).empty());
  EXPECT_FALSE(ShownLabels(front).empty());
  EXPECT_FALSE(LieOnEachOther(front, walker));
  Wait(1.0 / 60);  // One frame.
  EXPECT_EQ(labels.GetRestacked(), 0) << "at rest where it was stacked";
}

// A common monster is named only once it is tapped, long after its body's animation set its height: its name stands
// over its HP bar all the same, not on it.
TEST_F(BoardsTest, AMonsterNamedWhenTappedShowsItsNameAboveItsBar) {
  Monster& boar = AddMonsterNearMe({3, -2});
  Wait(0.5);
  ASSERT_TRUE(ShownLabels(boar).empty()) << "a common monster shows no name of its own";
  boar.OnClick();
  Wait(0.1);
  Rect name, bar;
  boar.GetModel().EnsureCoreNode(GRQ_SCENE_OBJ_NAME)->walk([&](Node& node) {
    if (IsText(node) && !node.getShownText().empty()) name = InkOf(node);
    return node.isVisible();
  });
  boar.GetModel().EnsureCoreNode(GRQ_SCENE_OBJ_HP)->walk([&](Node& node) {
    if (dynamic_cast<XLoadingBar*>(&node)) bar = InkOf(node);
    return node.isVisible();
  });
  ASSERT_FALSE(name.IsEmpty());
  ASSERT_FALSE(bar.IsEmpty());
  EXPECT_GE(name.y, bar.Top()) << "name " << name.y << " bar top " << bar.Top();
}

// Walks the figure, a tile at a time, until the middle of its labels stands at `point` of the screen, as near as
// whole tiles allow.
void BringLabelsTo(PlayingTest& test, Character& figure, Vec2 point) {
  for (int step = 0; step < 3; ++step) {
    const Rect box = figure.GetModel().GetLabelBox();
    const Vec2 miss = (point - box.Center()) / HandleRenderUnit().GetCoreScene().getCameraScale();
    figure.SetLogicPos(figure.GetLogicPos() + Tile{static_cast<int>(std::lround(miss.x / SCENE_TILE_WIDTH)),
                                                   static_cast<int>(std::lround(miss.y / SCENE_TILE_HEIGHT))});
    test.Wait(0.05);
  }
}

// The labels are placed again only in a frame in which something moved or changed, and a label's box is measured
// again only when the label changes: a crowd that stands costs nothing, and a step costs no measuring.
TEST_F(BoardsTest, LabelsAreStackedAgainOnlyWhenAFigureMovesOrItsLabelsChange) {
  Wait(0.5);
  Role& beside = AddRoleNearMe({1, 0});
  Role& behind = AddRoleNearMe({2, 1});
  Role& aside = AddRoleNearMe({-8, 4});
  Wait(0.2);
  const LabelStack& labels = Scene::Instance().Labels();
  Wait(1.0 / 60);  // One frame.
  EXPECT_EQ(labels.GetRestacked(), 0) << "nothing moved";
  EXPECT_EQ(labels.GetRemeasured(), 0);
  ASSERT_GT(behind.GetModel().GetLabelLift(), 0);

  aside.SetLogicPos(aside.GetLogicPos() + Tile{0, 1});
  Wait(1.0 / 60);  // One frame.
  EXPECT_EQ(labels.GetRestacked(), 1) << "far from the others, a step places only its own labels again";
  EXPECT_EQ(labels.GetRemeasured(), 0) << "a step moves the labels as they are";

  // A new line is a change of the labels, and lifts the names behind them higher.
  const float lift = behind.GetModel().GetLabelLift();
  beside.SetGuildName("青龙会");
  Wait(1.0 / 60);  // One frame.
  EXPECT_EQ(labels.GetRemeasured(), 1);
  EXPECT_GT(behind.GetModel().GetLabelLift(), lift);
  Wait(1.0 / 60);  // One frame.
  EXPECT_EQ(labels.GetRestacked(), 0);

  // The one in front steps away: the one behind comes down towards its own figure.
  const float higher = behind.GetModel().GetLabelLift();
  beside.SetLogicPos(beside.GetLogicPos() + Tile{8, 0});
  Wait(1.0 / 60);  // One frame.
  EXPECT_LT(behind.GetModel().GetLabelLift(), higher);
}

TEST_F(BoardsTest, ANameThatTheMapCornerWouldCutIsHiddenWholeUntilItStandsClear) {
  Wait(0.5);
  Role& passer = AddRoleNearMe({3, 3});
  Wait(0.1);
  const Rect corner = Find("map_normal")->getWorldBoundingBox();
  // Across the corner's left edge: half of the name would show.
  BringLabelsTo(*this, passer, {corner.x, corner.Center().y});
  const Rect box = passer.GetModel().GetLabelBox();
  ASSERT_GT(corner.Intersection(box).width, 2) << "under the corner";
  ASSERT_GT(box.width - corner.Intersection(box).width, 2) << "and beside it";
  EXPECT_FALSE(passer.GetModel().AreLabelsShown());
  EXPECT_TRUE(ShownLabels(passer).empty());
  Shot("name_under_the_map_corner");

  // In the open, between the HUD's corners.
  BringLabelsTo(*this, passer, Me().GetModel().GetLabelBox().Center() + Vec2(0, 60));
  EXPECT_TRUE(passer.GetModel().AreLabelsShown());
  EXPECT_FALSE(ShownLabels(passer).empty());
}

// A name is hidden or shown where it is drawn, in every frame of a step, though its lift waits for the next tile: a
// figure walking out from under the tracker and back shows its name from the frame it stands clear of the tracker's
// edge, and hides it from the frame the tracker would cut it again.
TEST_F(BoardsTest, ANameOnItsWayIsHiddenWholeInEachFrameThatTheTrackerWouldCutIt) {
  Wait(0.5);
  Role& passer = AddRoleNearMe({3, 3});
  Wait(0.1);
  const Rect tracker = Find("ph_task_view")->getWorldBoundingBox();
  BringLabelsTo(*this, passer, {tracker.Right(), tracker.Top() - 60});
  ASSERT_FALSE(passer.GetModel().AreLabelsShown()) << "half under the tracker";
  std::map<bool, int> frames;  // By whether the tracker cuts the name.
  for (const int way : {1, 1, 1, -1, -1, -1}) {
    const Tile to = passer.GetLogicPos() + Tile{way, 0};
    passer.DoMove(to);
    for (int frame = 0; frame < 60 && passer.GetModel().GetPos() != RenderUnit::LogicToWorld(to); ++frame) {
      Wait(1.0 / 60);  // One frame.
      ASSERT_EQ(passer.GetModel().GetLabelShift(), Vec2()) << "alone, it is not lifted";
      const Rect common = tracker.Intersection(passer.GetModel().GetLabelBox());
      const bool cut = common.width > kLabelSlack && common.height > kLabelSlack;
      ++frames[cut];
      EXPECT_EQ(passer.GetModel().AreLabelsShown(), !cut) << "x " << passer.GetModel().GetPos().x;
      EXPECT_EQ(ShownLabels(passer).empty(), cut);
    }
  }
  EXPECT_GT(frames[true], 0);
  EXPECT_GT(frames[false], 0);
}

}  // namespace
}  // namespace tavo
