/*
 * Puts single widgets of the brand activity on a real layout and checks what a player would see.
 * Card tests build a card through CardOn, start a turn, shake or move, let time pass with Wait,
 * then read node visibility, position and state between the steps. The waits are therefore part of
 * each check: shortening one can move a check into another phase of the animation. The record and
 * alert tests read the shown texts instead and drive the alert by taps.
 */
#include "game/activity_brilliant/draw/act_brand_render.h"

#include "core/render_unit.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_lingqu_award_alert_view.h"
#include "game/common/common_consts.h"
#include "gameui/layout_record.h"
#include "tests/game/activity_brilliant/activities_fixture.h"

namespace tavo {
namespace {

constexpr int kRing = 2;

// The caller owns the card and must keep it for as long as it wants to drive it; only its view is
// handed to the render unit.
std::unique_ptr<ActBrandRender> CardOn(Vec2 at) {
  auto card = std::make_unique<ActBrandRender>();
  card->SetIsUseStepCalc(false);
  card->SetUiConfig(LoadLayout("activity_brilliant84_99_ui_cfg", 1), true);
  HandleRenderUnit().AddUi(card->GetView(), COMMON_CONSTS::ZORDER_MAX);
  card->SetPosition(at);
  return card;
}

bool FaceUp(const BrandRender& card) { return card.FindNode("layout_brand1")->isVisible(); }
bool BackUp(const BrandRender& card) { return card.FindNode("layout_brand0")->isVisible(); }

TEST_F(Activities, ACardTurnsOnceAtATimeAndShowsItsPrize) {
  auto card = CardOn({300, 200});
  card->ReadyBrand();
  EXPECT_TRUE(BackUp(*card));
  int ended = 0;
  card->SetTurnEndCallback([&] {
    ++ended;
    EXPECT_TRUE(card->IsTurning()) << "before the card leaves its turning mode";
  });
  const BrandCard prize{.is_open = true, .item_index = 1, .item_data = {.item_id = kRing, .num = 1}};
  card->TurnToOpen(prize);
  EXPECT_TRUE(card->IsTurning());
  // At 0.3 the turn must not have reached its middle, and by 0.9 in all it must be over, so a
  // changed turn time has to fit both waits.
  Wait(0.3);
  EXPECT_TRUE(BackUp(*card)) << "the back shows for the first half";
  // Both requests come mid-turn and must be dropped, not queued: a queued close would raise the
  // count to 2 and leave the back showing.
  card->TurnToOpen();
  card->TurnToClose();
  Wait(0.6);
  EXPECT_EQ(ended, 1) << "one turn, whatever was asked during it";
  EXPECT_FALSE(card->IsTurning());
  EXPECT_TRUE(FaceUp(*card));
  EXPECT_EQ(card->GetState(), BrandRender::State::OPEN);
  // The picture fills the face but for 5 on each side.
  std::shared_ptr<XImage> picture;
  // Children of other types fail the cast and are skipped; with several pictures the last one is
  // measured.
  for (const NodePtr& child : card->FindNode("layout_brand1")->getChildren()) {
    if (auto image = std::dynamic_pointer_cast<XImage>(child)) picture = image;
  }
  ASSERT_NE(picture, nullptr);
  EXPECT_THAT(picture->getTexturePath(), testing::HasSubstr("card_img"));
  EXPECT_NEAR(picture->getBoundingBox().width, 150, 1);
  EXPECT_NEAR(picture->getBoundingBox().height, 200, 1);
  Shot("act_brand_face");
  card->TurnToClose();
  Wait(0.9);
  EXPECT_TRUE(BackUp(*card));
  EXPECT_EQ(ended, 2);

  // The start card neither turns nor opens.
  card->SetIsStartBrand();
  card->TurnToOpen();
  EXPECT_FALSE(card->IsTurning());
  EXPECT_EQ(card->SetEffect(0), nullptr) << "no effect is made to be hidden";
}

// The fault of the shake: stopping it leaves a deal under way to reach its place.
TEST_F(Activities, StoppingTheShakeLeavesADealToReachItsPlace) {
  auto card = CardOn({300, 200});
  card->SetMoveStartPos(300, 200);
  card->SetMoveEndPos(600, 300);
  card->ReadyBrand();
  card->RunShakeAction();
  EXPECT_TRUE(card->IsShaking());
  // The deal also ends the running shake, which is why IsShaking is false below even after another
  // RunShakeAction.
  EXPECT_TRUE(card->DealBrand(true));
  EXPECT_FALSE(card->DealBrand(true)) << "refused during the move";
  card->RunShakeAction();
  EXPECT_FALSE(card->IsShaking()) << "no shake while dealing";
  Wait(0.2);
  EXPECT_TRUE(BackUp(*card)) << "the card is seen on its way";
  // Stopped about 0.2 into the move: if this cancelled the move too, the card would never reach
  // (600, 300).
  card->StopShakeAction();
  Wait(0.6);
  EXPECT_EQ(card->GetView()->getPosition(), Vec2(600, 300));
  EXPECT_EQ(card->GetState(), BrandRender::State::CLOSE);
  EXPECT_EQ(card->GetView()->getRotation(), 0);

  EXPECT_TRUE(card->PackUp(true));
  // Accepted straight after the first PackUp, unlike a second deal; with no Wait between, the
  // position must already be the start.
  EXPECT_TRUE(card->PackUp(false)) << "placed at once";
  EXPECT_EQ(card->GetView()->getPosition(), Vec2(300, 200));
  EXPECT_EQ(card->GetState(), BrandRender::State::CLOSE);
}

// (Unsafe) a player's name in the records shows as it stands and makes no marks.
TEST_F(Activities, AFlipRecordShowsThePlayersNameAsPlainText) {
  // Read as markup, this name would show only its last character, as the alert's coloured text
  // below loses its tags.
  const BrandRecord record{.role_name = "{color;ff0000;假}", .role_id = 7, .item_data = {.item_id = kRing, .num = 1}};
  BrandRecordRender line;
  line.SetIsUseStepCalc(false);
  line.SetData(record);
  HandleRenderUnit().AddUi(line.GetView(), COMMON_CONSTS::ZORDER_MAX);
  EXPECT_THAT(Texts(), Has("{color;ff0000;假}"));
  EXPECT_GE(line.GetView()->getContentSize().width, BrandRecordRender::kWidth);
}

TEST_F(Activities, TheClaimAlertConfirmsWithoutClosingAndCancelCloses) {
  ActLingquAwardAlertView alert;
  int confirmed = 0;
  alert.Open();
  alert.SetContent("领取{color;1eff00;第1层}奖励", {{.item_id = kRing, .num = 2}});
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("领取第1层奖励"));
  Tap("btn_OK");
  EXPECT_TRUE(alert.IsOpen()) << "no function: nothing, and the alert stays";
  alert.SetOkFunc([&] { ++confirmed; });
  Tap("btn_OK");
  Tap("btn_OK");
  EXPECT_EQ(confirmed, 2) << "every press counts";
  EXPECT_TRUE(alert.IsOpen());
  Shot("act_claim_alert");
  // New content replaces the text of an alert that is already open, and an empty reward list is
  // accepted.
  alert.SetContent("没有了", {});
  Wait(0.1);
  EXPECT_THAT(Texts(), Has("没有了"));
  Tap("btn_cancel");
  Wait(0.3);
  EXPECT_FALSE(alert.IsOpen());
}

}  // namespace
}  // namespace tavo
