/*
 * Shows a bar at the top centre of the HUD in two battle scenes, with the scores of both camps and
 * the time left. The end of a scene change builds the bar or removes it; new cross-server data
 * only refreshes a bar that exists. A refresh turns the remaining time into an end moment, fills
 * in the scores and starts a timer, which then redraws the clock each second until the time is up.
 * The bar counts as present while bar_ is set, so the code outside Bar tests that pointer first.
 */
#include "game/cross_expedition/cross_expedition_arena_bar.h"

#include <cmath>

#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "base/lookup.h"
#include "base/timer_quest.h"
#include "engine/widgets/x_rich_text.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/hud_panels.h"
#include "game/common/res_path.h"
#include "game/cross_expedition/cross_expedition_data.h"
#include "game/scene/scene.h"
#include "gameui/layout_generator.h"
#include "gameui/ui_nodes.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"
#include "protocolcommon/scene_enums.h"

namespace tavo {
namespace {

// The end panel shows over the last seconds.
constexpr double kEndPanelSeconds = 11;

std::string Image(std::string_view path) { return Format("{image;%s;}", path); }

// Digit pictures of a number of 0 or more, each as a mark of that form.
std::string Digits(int64_t number, std::string_view prefix, std::string_view mark) {
  // 25 with the prefix "num_m_" becomes the pictures num_m_2 and num_m_5. A negative number is
  // raised to 0, as a minus sign would otherwise become part of a picture name. The mark has to
  // hold one %s for the path.
  std::string text;
  for (const char digit : std::to_string(std::max<int64_t>(number, 0)))
    text += Format(mark, ResPath::GetMainui(std::string(prefix) + digit));
  return text;
}

// Own camp's score with its mark before it; the enemy's with its mark after it.
std::string OwnScore(int score) {
  return Image(ResPath::GetMainui("img_top_m")) + Digits(score, "num_m_", "{image;%s;18,32;0.8}");
}
std::string EnemyScore(int score) {
  return Digits(score, "num_d_", "{image;%s;18,29;0.8}") + Image(ResPath::GetMainui("img_top_d"));
}

// Pads to two pictures: 7 becomes 0 and 7. A value of 100 or more would give three, so the callers
// take it modulo 60 first.
std::string TwoDigits(int value, std::string_view prefix) {
  const std::string digits = Digits(value, prefix, "{image;%s;}");
  return value < 10 ? Image(ResPath::GetMainui(std::string(prefix) + "0")) + digits : digits;
}

// Minutes and seconds; hours are not shown.
std::string ClockTime(double seconds) {
  // 3725.9 seconds are cut to 3725: 62 minutes modulo 60 give 02, and 05 seconds remain.
  const int whole = static_cast<int>(std::max(seconds, 0.0));
  return TwoDigits(whole / 60 % 60, "num_fb_") + Image(ResPath::GetMainui("num_fb_d")) +
         TwoDigits(whole % 60, "num_fb_");
}
std::string EndSeconds(double seconds) { return TwoDigits(static_cast<int>(std::max(seconds, 0.0)) % 60, "num_out_"); }

}  // namespace

struct CrossExpeditionArenaBar::Bar : UiNodes {
  int kind = CrossExpeditionData::kArena;
  double remind_time = 0;  // on the game clock
  NodePtr root;
  NodePtr inner;
  Handle timer;

  void Flush() {
    SetShown("layout_end_time", false);
    // Kept as an end moment, so each tick measures the time left anew and a late tick adds no
    // error. At clock 1000 with 300 seconds left it is 1300.
    remind_time = NOW_TIME + CrossExpeditionData::GetFbRemindTime();
    const auto battle = CrossExpeditionData::GetCrossData().find(kind);
    if (battle == CrossExpeditionData::GetCrossData().end() || battle->second.zy_data.empty()) {
      inner->setVisible(false);
      return;
    }
    // The standings may well come after the role has arrived.
    inner->setVisible(true);
    const int own = CrossExpeditionData::GetZhenyingId();
    const auto score = [&](int camp) {
      // A camp that has no record yet scores 0.
      const auto* record = FindIn(battle->second.zy_data, camp);
      return record ? record->td_score : 0;
    };
    SetRichText("rich_m_num", OwnScore(score(own)));
    // The camps are 1 and 2: for own camp 1 the enemy is 2, otherwise it is 1.
    SetRichText("rich_d_num", EnemyScore(score(own == 1 ? 2 : 1)));
    XUI::RichTextSetRight(Get<XRichText>("rich_d_num"));
    Check();
  }

  // Draws the time at once instead of waiting for the first tick. A timer that is already running
  // is kept, so repeated refreshes do not stack up timers.
  void Check() {
    const double left = remind_time - NOW_TIME;
    if (left <= 0) {
      timer.Cancel();
      return;
    }
    ShowTime(left);
    if (!timer) timer = GlobalTimerQuest().AddRunQuest([this] { Tick(); }, 1);
  }

  void Tick() {
    const double left = remind_time - NOW_TIME;
    if (left <= 0) {
      timer.Cancel();
      SetShown("layout_end_time", false);
      return;
    }
    // The panel appears once 11 seconds are left: 11.2 rounds up to 12 and stays hidden, 11.0
    // shows it.
    SetShown("layout_end_time", std::ceil(left) <= kEndPanelSeconds);
    ShowTime(left);
  }

  // Both texts are written even while the end panel is hidden, so it is up to date when it
  // appears. They are centred after the text is set, because their width depends on the digits.
  void ShowTime(double left) const {
    SetRichText("lbl_remind_time", ClockTime(left));
    SetRichText("lbl_end_time", EndSeconds(left));
    XUI::RichTextSetCenter(Get<XRichText>("lbl_remind_time"));
    XUI::RichTextSetCenter(Get<XRichText>("lbl_end_time"));
  }
};

// The HUD layer holds the root as its child, so deleting the Bar alone would leave the pictures on
// screen.
void CrossExpeditionArenaBar::BarDeleter::operator()(Bar* bar) const {
  if (bar->root) bar->root->removeFromParent();
  delete bar;
}

CrossExpeditionArenaBar::CrossExpeditionArenaBar() {
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this] { OnSceneChange(Scene::Instance().GetSceneId()); });
  AddEvent(CrossExpeditionData::Instance(), CrossExpeditionData::CROSS_DATA, [this] {
    if (bar_) bar_->Flush();
  });
}

CrossExpeditionArenaBar::~CrossExpeditionArenaBar() = default;

NodePtr CrossExpeditionArenaBar::GetNode() const { return bar_ ? bar_->root : nullptr; }

void CrossExpeditionArenaBar::OnSceneChange(int scene_id) {
  if (scene_id != JingjiChangSceneId && scene_id != BinghuoSceneId) {
    bar_.reset();
    return;
  }
  // A bar whose HUD has gone is built again on the next.
  if (bar_ && !bar_->root->getParent()) bar_.reset();
  if (!bar_) {
    const NodePtr layer = HudPanels::LayerOf(HudPanels::Place::CenterTop);
    if (!layer) return;
    const LayoutPtr record = [] {
      if (const auto file = ConfigManager::Instance().GetUiConfig<LayoutFile>("cross_expedition_ui_cfg")) {
        if (const auto* found = FindIn(file->records, 7)) return *found;
      }
      ErrorLog("no layout 7 in cross_expedition_ui_cfg");
      return LayoutPtr();
    }();
    if (!record) return;
    // Built in a local pointer and moved to bar_ at the end; the returns above leave bar_ empty,
    // and the next scene change tries again.
    std::unique_ptr<Bar, BarDeleter> bar(new Bar);
    bar->kind = scene_id == JingjiChangSceneId ? CrossExpeditionData::kArena : CrossExpeditionData::kBinghuo;
    bar->root = layer->addChild(XUI::CreateLayout({300, 560}, {570, 0}), -20);
    bar->root->setAnchorPoint(XUI::LEFT_BOTTOM);
    bar->root->setName("jingji_chang_top");
    bar->inner = bar->root->addChild(XUI::CreateLayout({520, 80}, {150, 0}));
    bar->inner->setAnchorPoint(XUI::LEFT_BOTTOM);
    XUI::GeneratorUI(record, bar->inner, 0, *bar);
    bar->Get("layout_end_time")->setPositionY(-300);
    bar_ = std::move(bar);
  }
  // Flush has the last word: it hides the inner part again while there are no standings.
  bar_->inner->setVisible(true);
  bar_->Flush();
}

}  // namespace tavo
