/*
 * Builds a loading screen's picture, text line and progress bar inside a given node, and words the
 * download's progress and failure. The constructor does all the building, and the owner then sets
 * the text and drives the bar. The two static helpers need no panel, and the failure alert belongs
 * to the caller.
 */
#include "game/dialogs/loading_panel.h"
#include "game/common/common_strings.h"

#include "base/random.h"
#include "base/text.h"
#include "game/common/common_consts.h"
#include "game/common/loading_strings.h"
#include "game/common/res_path.h"
#include "gameui/layout_generator.h"
#include "gameui/view/alert.h"
#include "gameui/xui.h"
#include "host/host_adapter.h"
#include "manager/res_manager.h"
#include "platform/platform.h"

namespace tavo {
namespace {

constexpr int kTailEffect = 388;
constexpr int kFillEffect = 389;

}  // namespace

LoadingPanel::LoadingPanel(const NodePtr& parent) {
  // The picture covers a screen of any shape, and the layout stands on its bottom edge.
  const Size screen = parent->getContentSize();
  const auto picture = parent->addChild(XUI::CreateImageView(screen.Center(), ResPath::GetLoadingBgPath()), 0);
  if (const Size size = picture->getContentSize(); size.width > 0 && size.height > 0) {
    // The larger ratio covers both sides: a 1000 x 500 picture on a 1280 x 720 screen gets
    // max(1.28, 1.44) = 1.44 and overhangs left and right. The floor of 1 keeps it from being
    // shrunk.
    picture->setScale(std::max({screen.width / size.width, screen.height / size.height, 1.f}));
  }
  const LayoutPtr layout = LoadLayout("progress_ui_cfg", 3);
  // Without its layout the panel is the picture alone, and the bar is not created.
  if (!layout) return;
  XUI::Align(XUI::GeneratorUI(layout, parent, 1, *this), XUI::CENTER_BOTTOM, Vec2(screen.width / 2, 0));
  Get<XText>("progress_txt")->enableOutline();
  Get<XImage>("img_cap_right")->setFlippedX(true);
  SetShown("layout_bar", !IS_AUDIT_VERSION);

  bar().CreateView(Ph("ph_bar"), {.cover = ResPath::GetCommon("prog_102_progress2"),
                                  .cap_insets = {4, 5, 7, 9},
                                  .effect_id = kFillEffect,
                                  .effect_offset = {-10, 2}});
  bar().SetEfficeBgScale(1.3, 1);
  bar().SetEffectOffset({-20, 3});
  bar().SetTailEffect(kTailEffect, {.hide_when_idle = true});
  bar().SetPercent(0, false);
}

void LoadingPanel::ShowTip() { SetText("progress_txt", Random::Pick(Language::Common::MapLoadingTips)); }

void LoadingPanel::ShowDownloaded(int64_t loaded_bytes, int64_t total_bytes) {
  SetText("progress_txt", Language::Common::ResLoading + NumberText(Percent(loaded_bytes, total_bytes)) + "%");
}

double LoadingPanel::Percent(int64_t loaded_bytes, int64_t total_bytes) {
  // The integer division does the cutting: 1 of 3 bytes gives 10000 / 3 = 3333, so 33.33. The min
  // holds the result at 100 when more arrives than was announced.
  return static_cast<double>(std::min(loaded_bytes, total_bytes) * 10000 / total_bytes) / 100;
}

// With the downloads cancelled there is no way on, so only the two buttons dismiss it.
void LoadingPanel::FailDownloads(std::unique_ptr<Alert>& alert) {
  ResManager::Instance().CancelAll();
  if (alert) return;
  alert = std::make_unique<Alert>(
      Language::Common::ResLoadingFail, [] { ReStart(); }, [] { HostAdapter::getInstance().endGame(); });
  alert->SetOkString(Language::Common::ReLogin);
  alert->SetCancelString(Language::Common::EndGame);
  alert->SetLocalZOrder(COMMON_CONSTS::ZORDER_MAX);
  alert->SetIsAnyClickClose(false);
  alert->NoCloseButton();
  alert->Open();
}

}  // namespace tavo
