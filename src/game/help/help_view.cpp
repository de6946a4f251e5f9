/*
 * Shows the hints of one category at a time. Loading builds the tab bar and the list; pressing a
 * tab changes the window's index, and ShowIndexCallBack then sets the tab, swaps the banner and
 * flushes. The flush takes the hints for the current index from HelpData, along with the server's
 * opening. Window indexes and categories count from 1 but tab positions from 0, so they are
 * converted wherever the two meet.
 */
#include "game/help/help_view.h"

#include "base/clock.h"
#include "base/format.h"
#include "base/text.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_scroll_view.h"
#include "game/common/color.h"
#include "game/common/scene_requests.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/help/help_data.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/tabbar.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

constexpr float kStarGap = 50;
constexpr float kStarLift = 20;
constexpr float kStarScale = 0.8f;

class HelpListItem : public Render<HelperAuto::Entry> {
  void CreateChildCallBack() override {
    OnClick("btn_go", [this] {
      if (GetData()) Go(*GetData());
    });
    Get("img9_bg")->setColor(GetIndex() % 2 == 0 ? Color3B{255, 255, 255} : Color3B{128, 128, 128});
  }

  void OnFlush(const Row& entry) override {
    SetText("lbl_name", "【" + entry.title + "】");
    Get<XButton>("btn_go")->setTitleText(entry.btn_name);
    // A row can be flushed again with another entry, so the stars of the last one go first or they
    // would pile up.
    for (const NodePtr& star : stars_) star->removeFromParent();
    stars_.clear();
    const Placeholder& spot = Ph("ph_star");
    // Star k stands 50 * k right of the placeholder, so a rating of 3 gives offsets 50, 100 and
    // 150; a rating of 0 adds none.
    for (int k = 1; k <= entry.star; ++k) {
      auto star =
          XUI::CreateImageView(spot.Position() + Vec2(kStarGap * k, kStarLift), ResPath::GetCommon("help_star"));
      star->setScale(kStarScale);
      stars_.push_back(GetView()->addChild(std::move(star), 5));
    }
  }

  // A window to open takes precedence over a place to travel to; with neither, or with a fly_id
  // that isn't a number, the button does nothing.
  static void Go(const HelperAuto::Entry& entry) {
    if (!entry.open_view.empty()) {
      ViewManager::Instance().OpenViewByStr(entry.open_view);
    } else if (const std::optional<int> fly = ToInt(entry.fly_id)) {
      SceneRequests::SendQuicklyTransportReq(*fly);
    }
  }

  std::vector<NodePtr> stars_;
};

}  // namespace

struct HelpView::Ui {
  ScrollTabbar tabbar;
  ListView<HelpListItem> help_list_view;
};

HelpView::HelpView() : BaseView(ViewDef("Help")) {
  UseCommonFrame(ResPath::GetWord("word_help"));
  config_tab_.push_back({"help_ui_cfg", 2});
  config_tab_.push_back({"help_ui_cfg", 1});
  is_modal_ = true;
  is_back_rendertexture_ = true;
  def_index_ = 1;
}

HelpView::~HelpView() = default;

void HelpView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void HelpView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void HelpView::LoadCallBack() {
  ui_->tabbar.CreateWithNameList(Get<XScrollView>("scroll_tabbar"), {5, -5}, HelpData::GetHelpNameList(),
                                 [this](int position) { ChangeToIndex(position + 1); },
                                 {.is_vertical = true, .path = ResPath::GetCommon("toggle_120"), .space_interval = 6});
  // An index below 1 is treated as the first category, so the tab position never falls below 0.
  ui_->tabbar.ChangeToIndex(std::max(GetShowIndex(), 1) - 1);
  ui_->help_list_view.Create(Ph("ph_list"), {.row = Ph("ph_list_item").record, .interval = 2, .margin = 2});
  XUI::RichTextSetCenter(Get<XRichText>("rich_gm_opentime"));
}

void HelpView::ShowIndexCallBack(int index) {
  ui_->tabbar.ChangeToIndex(index - 1);
  SetImage("img_top_bg", ResPath::GetRoleInfoShow(Format("help_desc_%d", index + 1)));
  Flush();
}

void HelpView::OnFlush(const FlushParams&) {
  ui_->help_list_view.SetDataList(HelpData::GetHelpListByType(GetShowIndex()));
  // Without this a newly chosen category could appear at the scroll offset of the previous one.
  ui_->help_list_view.JumpToTop();
  const OpenServerInfo& info = HelpData::Instance().GetOpenServerInfo();
  if (info.gm_level > 0) {
    SetRichText("rich_gm_opentime",
                FormatDate("%Y-%m-%d", info.open_server_time) + " " + FormatDate("%X", info.open_server_time));
  }
}

}  // namespace tavo
