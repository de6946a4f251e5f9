/*
 * Exercises role and monster figures, model displays, the money bar, node actions and drag and
 * drop on a blank stage. Figures are checked by the animation names of their layers, which combine
 * the look with the facing, so a turn shows up as another number at the end. Actions and drags are
 * checked by where a node ends up and by how often and in what order callbacks run. Both take
 * time, so the waits and frames between the calls are part of what is tested.
 */
#include "game/role/common_bar.h"
#include "game/role/role_data.h"
#include "game/scene/board/title.h"
#include "game/scene/role_display.h"
#include "gameui/common/common_action.h"
#include "gameui/common/common_display.h"
#include "gameui/common/ui_drag.h"
#include "tests/gameui/blank_screen_test.h"
#include "tests/support/log_check.h"

namespace tavo {
namespace {

using namespace GameMath;
using testing::ElementsAre;

class DisplaysTest : public BlankScreenTest {};

// A missing layer gives an empty text, so a comparison fails with a readable message instead of
// following a null pointer.
std::string AnimOf(const FigureDisplay& display, int layer) {
  const auto sprite = display.GetLayer(layer);
  return sprite ? sprite->getAnimateName() : "";
}

TEST_F(DisplaysTest, FiguresFollowTheirRecordAndFacing) {
  using enum OBJ_ATTR;
  RoleVo vo;
  vo.attr.Merge({{ENTITY_MODEL_ID, 11},
                 {ACTOR_SEX, 1},
                 {ACTOR_WEAPON_APPEARANCE, 10},
                 {ACTOR_WING_APPEARANCE, 2},
                 {ACTOR_THANOSGLOVE_APPEARANCE, 1},
                 {ACTOR_GENUINEQI_APPEARANCE, 123}});
  RoleDisplay role(stage_);
  role.SetPosition({250, 450});
  role.SetRoleVo(vo);
  EXPECT_EQ(AnimOf(role, InnerLayerType::WuqiUp), "wuqi_10_big_1_stand_4");

  RoleDisplay turned(stage_, 0, {.has_wuqi = false});
  turned.SetPosition({650, 450});
  // The preview asks for a weapon shape, yet no weapon layer may appear below, because this
  // display was made with has_wuqi off.
  turned.PrivewReset(vo, {.cloth_shape = 20, .wq_shape = 20, .cb_shape = 1});
  turned.SetDirectionAction(DirLeft);
  turned.TurnRight();
  EXPECT_EQ(AnimOf(turned, InnerLayerType::ChibangUp), "chibang_1_big_stand_0");
  EXPECT_FALSE(turned.GetLayer(InnerLayerType::ChibangDown) || turned.GetLayer(InnerLayerType::WuqiUp));
  // Facing left uses picture 2, mirrored, as the flip check near the end shows. The wings are in
  // the upper layer for picture 0 and leave it for this one.
  turned.TurnLeft();
  EXPECT_EQ(AnimOf(turned, InnerLayerType::Main), "role_20_big_stand_2");
  EXPECT_FALSE(turned.GetLayer(InnerLayerType::ChibangUp));

  MonsterDisplay monster(stage_);
  monster.SetPosition({1000, 500});
  monster.SetMonsterResId(101);
  monster.TurnRight();
  EXPECT_EQ(AnimOf(monster, InnerLayerType::Main), "monster_101_stand_2");
  // A monster's body stays where its window put it.
  monster.GetLayer(InnerLayerType::Main)->setPosition(6, 8);
  monster.SetMonsterResId(102);
  EXPECT_EQ(monster.GetLayer(InnerLayerType::Main)->getPosition(), Vec2(6, 8));
  monster.SetChiBangResId(1);
  EXPECT_EQ(monster.GetLayer(InnerLayerType::ChibangDown)->getPosition(), Vec2(0, 20));

  ModelAnimate model(ResPath::GetMonsterAnimPath, stage_);
  model.SetAnimPosition({1230, 500});
  // Turning before anything is shown must not start an animation.
  model.TurnRight();
  EXPECT_FALSE(model.GetAnimNode()->isPlaying());
  model.Show(3);
  model.TurnRight();
  model.TurnLeft();
  model.Show(3);
  EXPECT_EQ(model.GetAnimNode()->getAnimateName(), "monster_3_stand_3");

  CommonDisplay common(stage_, ResPath::GetMonsterAnimPath, DirLeft);
  common.GetAnimNode()->setPosition(1000, 280);
  common.Show(1);
  common.AddEfffect({.effect_id = 123});
  EXPECT_EQ(common.GetAnimNode()->getChildrenCount(), 2u);
  common.SetPathFunc({});
  common.CreateAddEffect();
  EXPECT_EQ(common.GetAnimNode()->getChildrenCount(), 1u) << "a path function forgets the added effect";
  common.AddEfffect({.effect_id = 123});

  Title title;
  Add(title.GetView(), {1230, 300});
  title.CreateTitleEffect(110);

  RoleData::Instance().SetAttr(*MoneyType2AttrName(MoneyType::Yuanbao), 888);
  CommonBar bar;
  Add(bar.GetView(), {690, 90});
  bar.UpdateView();
  EXPECT_THAT(Texts(), ElementsAre("888", "0", "0", "0"));
  EXPECT_EQ(FindAll("btn_add").size(), 1u);
  EXPECT_EQ(Find("layout_money_bar")->getWorldBoundingBox().Right(), 690 + 450);

  Wait(0.5);
  Shot("displays");
  EXPECT_TRUE(turned.GetLayer(InnerLayerType::Main)->isFlippedX());

  role.SetZhenqiResIdAndVis(123, false);
  role.SetWuQiResId(0);
  EXPECT_FALSE(role.GetLayer(InnerLayerType::ZhenQi) || role.GetLayer(InnerLayerType::WuqiUp));
  model.Show(0);
  EXPECT_FALSE(model.GetAnimNode()->isPlaying());
  title.SetTitleId(-2);
  EXPECT_FALSE(title.GetView()->isVisible() || title.GetView()->getChildrenCount() > 0);
  // The amounts now come from the given function and no longer from the role's attributes, so the
  // one entry reads 5.
  bar.SetCommonBarInfo({"honour"}, {{"honour", "coin"}}, [](const std::string&) { return 5; });
  bar.UpdateView();
  EXPECT_THAT(Texts(), ElementsAre("5"));
}

TEST_F(DisplaysTest, ActionsNeverMoveANodeForGood) {
  const Vec2 home(300, 300);
  const NodePtr node = Add(Node::create(), home);
  CommonAction::ShowMoveAction(node);
  Wait(0.5);
  EXPECT_NE(node->getPosition(), home);
  node->setScale(0.5f);
  int calls = 0;
  CommonAction::ShowBoxJumpAction(node, [&] { ++calls; });
  // The jump starts from where the node stood before the move action, and puts it back at once,
  // before a frame has passed.
  EXPECT_EQ(node->getPosition(), home);
  Wait(0.85);
  // The callback belongs to the end of the jump, between 0.85 and 0.95 seconds; the scale of 0.5
  // set before has become 1 by then.
  EXPECT_EQ(calls, 0);
  Wait(0.1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(node->getScale(), 1);

  node->setPosition(home);
  CommonAction::ShowShakeAction(node, {.strength = 50});
  Frame();
  // The second shake begins while the first has the node displaced, so it must shake around the
  // old home and not around the shifted place.
  CommonAction::ShowShakeAction(node, {.strength = 10, .times = 3, .end_func = [&] { ++calls; }});
  for (int step = 0; step < 3; ++step) {
    Frame();
    // An offset of 10 on both axes is about 14.1 long, so 15 bounds a shake around home.
    EXPECT_LE((node->getPosition() - home).Length(), 15);
  }
  EXPECT_EQ(calls, 1);
  Frame();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(node->getPosition(), home);

  CommonAction::ShowShakeAction(node, {.end_func = [&] { ++calls; }});
  node->removeFromParent();
  Wait(0.5);
  // Removing the node cuts the shake short, and its end callback does not run.
  EXPECT_EQ(calls, 2);
}

// Unlike most modules, a second drag manager takes over from the first, with a line of its own.
TEST(UiDragMgrTest, ASecondManagerTakesOver) {
  const UiDragMgr first;
  {
    const ExpectedError twice("[UiDragMgr] Attemp to create a singleton twice !");
    const UiDragMgr second;
    EXPECT_EQ(&UiDragMgr::Instance(), &second);
  }
  // The first manager is still alive here but does not get its place back when the second one
  // goes.
  EXPECT_EQ(UiDragMgr::Find(), nullptr);
}

TEST_F(DisplaysTest, DragsDropOnTargetsOrFlyBack) {
  const Vec2 start(200, 200), slot(500, 200), nowhere(200, 500);
  std::vector<std::string> events;
  auto skill = std::make_unique<UiDrag<int>>();
  UiDrag<std::string> other_kind;
  // All targets lie on the same slot. A drop of an int passes over the string target and the
  // locked one, and of the two left the one set up earlier wins.
  UiDrag<int> locked, target, behind;
  const auto icon = Add(XUI::CreateLayout({}, {100, 100}), start);
  skill->SetUi(icon, 7, "list");
  other_kind.SetUi(Add(XUI::CreateLayout({}, {80, 80}), slot), "x", "other");
  locked.SetIsLock(true);
  locked.SetUi(Add(XUI::CreateLayout({}, {80, 80}), slot), 1, "locked");
  target.SetUi(Add(XUI::CreateLayout({}, {80, 80}), slot), std::nullopt, "bar");
  behind.SetUi(Add(XUI::CreateLayout({}, {80, 80}), slot), 2, "later");
  skill->BindTouchEnd([&] { events.push_back("end"); });
  skill->BindDragComplete([&](const auto& hit, bool weak) {
    events.push_back(hit ? hit->area_name : weak ? "weak" : "nothing");
  });
  target.BindOnHit(
      [&](const auto& dropped, Vec2) { events.push_back(dropped.area_name + std::to_string(*dropped.source)); });
  const auto drag_to = [&](Vec2 to) {
    events.clear();
    Drag(start, to);
    // The flight back has to finish before the icon's parent and position are compared.
    Wait(0.3);
    EXPECT_EQ(icon->getParent(), stage_.get());
    EXPECT_EQ(icon->getPosition(), start);
    return events;
  };

  EXPECT_THAT(drag_to(slot), ElementsAre("bar", "list7", "end"));
  // A shift of 30 keeps the drop point within the icon's own area of 100, which counts as a weak
  // miss. With a flight back, the completion is reported after it, hence behind the end event.
  EXPECT_THAT(drag_to(start + Vec2(30, 0)), ElementsAre("end", "weak"));
  // A touch that begins while the icon flies back starts no drag.
  events.clear();
  for (const auto& [phase, at] : {std::pair(TouchPhase::Began, start),
                                  {TouchPhase::Moved, nowhere},
                                  {TouchPhase::Ended, nowhere},
                                  {TouchPhase::Began, nowhere},
                                  {TouchPhase::Moved, slot},
                                  {TouchPhase::Ended, slot}}) {
    Touch(phase, at);
  }
  Wait(0.3);
  EXPECT_THAT(events, ElementsAre("end", "nothing"));
  EXPECT_EQ(icon->getPosition(), start);
  // Without the flight the completion comes first, before the end event, and the icon is still
  // back at its start.
  skill->SetIsFlybackOnHitNothing(false);
  EXPECT_THAT(drag_to(nowhere), ElementsAre("nothing", "end"));

  const NodePtr proxy = Node::create();
  // The node returned here is dragged in place of the icon, which stays on the stage throughout.
  skill->BindTouchBegan([&] { return proxy; });
  skill->BindTouchMove([&] { EXPECT_TRUE(proxy->isInScene() && icon->getParent() == stage_.get()); });
  // Completion runs before the target's hit callback, so the data passed to the target has to
  // survive the destruction of its source. The end event is gone with the drag, and a further drag
  // does nothing.
  skill->BindDragComplete([&](const auto&, bool) { skill.reset(); });
  EXPECT_THAT(drag_to(slot), ElementsAre("list7"));
  EXPECT_FALSE(proxy->isInScene());
  EXPECT_THAT(drag_to(slot), testing::IsEmpty());
}

}  // namespace
}  // namespace tavo
