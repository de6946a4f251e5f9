// The card button of the task tracker, which opens the online reward window. It hangs on the panel and moves with it.
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_layout.h"
#include "game/common/events/other_event_type.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/remind_manager.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/mainui/mainui_small_parts.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr char kCardCond[] = "CondId32";
constexpr char kCardGroup[] = "ThousandCardView";
constexpr char kCardView[] = "ThousandCard";
// Under the icon, as wide as the time "00:29:57" and as high as its line.
constexpr float kTimeStripWidth = 84;
constexpr float kTimeStripHeight = 26;

}  // namespace

void MainuiSmallParts::InitCard() {
  const NodePtr panel = FindNode("layout_task");
  if (!panel) return;
  const Size size = panel->getContentSize();
  btn_card_ = panel->addChild(
      XUI::CreateImageView({size.width - 95, size.height / 2 + 13}, ResPath::GetMainui("icon_card")), 999);
  btn_card_->setName("btn_card");
  btn_card_->setVisible(false);
  card_point_ = btn_card_->addChild(XUI::CreateImageView({60, 60}, ResPath::GetMainui("remind_flag")), 1);
  card_point_->setName("card_point");
  card_point_->setVisible(false);
  XUI::AddClickEventListener(
      btn_card_.get(), [] { ViewDef(kCardView).Open(); }, true);
  // The online countdown that the welfare model hangs under the icon belongs to it: a tap on the time is a tap on the
  // icon. The strip is no wider than the time, so that the tracker's rows beside it keep their taps.
  const Size icon = btn_card_->getContentSize();
  const auto time_strip = btn_card_->addChild(
      XUI::CreateLayout({icon.width / 2, -kTimeStripHeight / 2}, {kTimeStripWidth, kTimeStripHeight}));
  time_strip->setName("card_time_strip");
  XUI::AddClickEventListener(time_strip, [] { ViewDef(kCardView).Open(); });
  Bind(OtherEventType::GAME_COND_CHANGE, [this](const std::string& cond, bool) {
    if (cond == kCardCond) OnUpdateCardOpen();
  });
  Bind(OtherEventType::REMINDGROUP_CAHANGE, [this](const std::string& group, int count) {
    if (group == kCardGroup) OnUpataCardRemind(count);
  });
  OnUpdateCardOpen();
  OnUpataCardRemind(RemindManager::Instance().GetRemindGroup(kCardGroup));
}

// Like every icon of the HUD, it waits for its window to be written.
void MainuiSmallParts::OnUpdateCardOpen() {
  if (!btn_card_) return;
  btn_card_->setVisible(IsViewWritten(kCardView) && GameCondMgr::Instance().GetValue(kCardCond));
}

void MainuiSmallParts::OnUpataCardRemind(int count) {
  if (card_point_) card_point_->setVisible(count > 0);
}

void MainuiSmallParts::PlaceCard(bool expanded) {
  const NodePtr panel = FindNode("layout_task");
  if (!btn_card_ || !panel) return;
  const Size size = panel->getContentSize();
  btn_card_->setPosition({expanded ? size.width - 50 : size.width + 40, size.height / 2});
}

}  // namespace tavo
