// The welfare window, its update-notice and follow pages, and the financing notice.
#include <algorithm>
#include <array>

#include "base/format.h"
#include "config/welfare_cfg.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_scroll_view.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/welfare/welfare_pages.h"
#include "game/welfare/welfare_strings.h"
#include "game/welfare/welfare_views.h"
#include "game/widgets/side_tabs.h"
#include "gameui/tools/html_text_util.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"
#include "platform/platform.h"

namespace tavo {
namespace {

constexpr char kUi[] = "welfare_ui_cfg";
// These keys are compared as text with ViewNode::Key(), so the spelling here has to stay the same
// as the view definition's.
constexpr char kSignIn[] = "DailyRignIn";
constexpr char kOnline[] = "OnlineReward";
constexpr char kLogin[] = "LoginReward";
constexpr float kAfficheWidth = 660;

void PlayOpenClose() {
  // Without an audio manager the window opens and closes silently.
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOpenCloseUiEffect();
}

}  // namespace

// --- The window

struct WelfareView::Ui {
  SideTabs tabs;
};

WelfareView::WelfareView() : BaseView(ViewDef("Welfare")) {
  UseCommonFrame(ResPath::GetWord("word_welfare"));
  config_tab_.push_back({kUi, 1});
  texture_path_list_ = {"res/xui/bag.png"};
  SetModal(true);
  SetBackRenderTexture(true);
  auto sign_in = std::make_unique<SignInPage>();
  // Taken before the move empties the local pointer. pages_ owns the page and sign_in_ only
  // borrows it, so the entry has to stay in pages_ while the window uses it.
  sign_in_ = sign_in.get();
  pages_.push_back(std::move(sign_in));
  pages_.push_back(std::make_unique<OnlineRewardView>());
  pages_.push_back(std::make_unique<WelfareLoginView>());
  pages_.push_back(std::make_unique<GiftCodePage>());
  pages_.push_back(std::make_unique<WelfareFindresView>());
  pages_.push_back(std::make_unique<UpdateAffichePage>());
  pages_.push_back(std::make_unique<WechatAttentionPage>());
}

// Defaulted here because the header only declares Ui, which is complete from this point on.
WelfareView::~WelfareView() = default;

// The four pages of the window's tabs; the store-review build shows the sign-in alone. Resource retrieval, the
// update notice and the follow page are hosted here too, for whoever opens them, but no tab leads to them.
std::vector<ViewNode*> WelfareView::TabList() const {
  if (IS_AUDIT_VERSION) return {&ViewDef("Welfare#DailyRignIn")};
  return {&ViewDef("Welfare#DailyRignIn"), &ViewDef("Welfare#OnlineReward"), &ViewDef("Welfare#LoginReward"),
          &ViewDef("Welfare#Gift")};
}

// Finds the tab by key and marks it by position. The positions agree with the column because
// LoadCallBack builds it from the same TabList. A key without a tab does nothing, as happens for
// the online and login dots when IS_AUDIT_VERSION leaves one tab.
void WelfareView::SetDot(std::string_view key, bool shown) {
  const auto tabs = TabList();
  for (int i = 0; i < std::ssize(tabs); ++i) {
    if (tabs[i]->Key() == key) ui_->tabs.SetRemind(i, shown);
  }
}

void WelfareView::LoadCallBack() {
  // The column has to exist before the first SetDot. The dots are then set once from the current
  // state, and the events below keep them current.
  ui_->tabs.Create(Get<XScrollView>("scroll_tabbar"), TabList(), {.interval = 15, .font_size = 22});
  WelfareData& data = WelfareData::Instance();
  SetDot(kSignIn, data.UpdateSignInData());
  SetDot(kOnline, data.GetOnlineState());
  SetDot(kLogin, LoginRewardData::Instance().GetRemindIndex() > 0);
  AddEvent(data, WelfareData::DAILY_SIGN_IN_HAVEREWARD, [this](bool has) { SetDot(kSignIn, has); });
  AddEvent(data, WelfareData::ONLINE_HAVEREWARD, [this](bool has) { SetDot(kOnline, has); });
  AddEvent(data, WelfareData::LOGIN_HAVEREWARD, [this](int day) { SetDot(kLogin, day > 0); });
}

void WelfareView::OpenCallBack() {
  PlayOpenClose();
  // The result is not used here; after loading, the sign-in dot changes only through
  // DAILY_SIGN_IN_HAVEREWARD.
  WelfareData::Instance().UpdateSignInData();
}

// Highlights the tab of the page that opens, not always the first. A page that no tab leads to stands alone: the
// column of tabs steps aside while it shows.
void WelfareView::ShowIndexCallBack(int) {
  const bool untabbed = std::ranges::any_of(
      std::array{"Welfare#FindRes", "Welfare#UpdateAffiche", "Welfare#WechatAttention"},
      [](const char* page) { return ViewDef(page).IsOpen(); });
  SetShown("scroll_tabbar", !untabbed);
  SetShown("img_tab_panel", !untabbed);
  if (untabbed) return sign_in_->ArmJump();
  // Stays empty when no tabbed page is open and the window has no default child.
  std::optional<std::string_view> asked;
  for (ViewNode* page : TabList()) {
    if (page->IsOpen()) asked = page->Key();
  }
  if (!asked && !GetViewDef()->default_child.empty()) asked = GetViewDef()->default_child;
  // An empty asked also differs from kSignIn, so the jump is armed unless the sign-in page itself
  // is showing. For kLogin it arms the jump and sends no request; for kOnline it does both.
  if (asked != kSignIn) sign_in_->ArmJump();
  if (asked == kOnline) WelfareCtrl::OnlineRewardInfoReq();
  ui_->tabs.Select(asked);
}

void WelfareView::CloseCallBack() {
  PlayOpenClose();
  // Armed again on closing, so that the next build of the grid scrolls to the day to sign instead
  // of keeping the old position.
  sign_in_->ArmJump();
}

void WelfareView::ReleaseCallBack() {}

// --- The update notice

UpdateAffichePage::UpdateAffichePage() : SubView(ViewDef("Welfare#UpdateAffiche")) {
  config_tab_ = {{kUi, 8}};
  texture_path_list_ = {ResPath::GetWelfare.Atlas()};
}

void UpdateAffichePage::LoadCallBack() {
  const auto scroll = Get<XScrollView>("scroll_text_content");
  const Size view = scroll->getContentSize();
  // The width is fixed and the height given as 0; the real height is read from the content after
  // refreshView.
  auto rich = XUI::CreateRichText({}, {kAfficheWidth, 0});
  rich->setName("rich_affiche");
  HtmlTextUtil::SetString(rich, WelfareData::Instance().AfficheContent);
  rich->refreshView();
  // Leaves 10 above and below the text, and never makes the inner container smaller than the view.
  // With a view 500 high, a text of 700 gives 720 and its top sits at 710; a text of 300 gives 500
  // and its top sits at 490.
  const float height = std::max(rich->getContentSize().height + 20, view.height);
  scroll->setInnerContainerSize({view.width, height});
  rich->setAnchorPoint({0.5f, 1});
  rich->setPosition({view.width / 2, height - 10});
  scroll->getInnerContainer()->addChild(rich);
  AddName("rich_affiche", rich);
  // Comes after the inner size is set, since the top position depends on that size.
  scroll->jumpToTop();
}

// --- The follow page

WechatAttentionPage::WechatAttentionPage() : SubView(ViewDef("Welfare#WechatAttention")) {
  config_tab_ = {{kUi, 9}};
  texture_path_list_ = {ResPath::GetWelfare.Atlas()};
}

void WechatAttentionPage::LoadCallBack() {
  const Placeholder& spot = Ph("ph_qr_code");
  auto image = spot.Add(XUI::CreateImageView({}, ResPath::GetWelfare("img_qr_code_1")));
  image->setName("img_qr_code_1");
  AddName("img_qr_code_1", image);
  image->setVisible(false);
}

// --- The financing notice

CkBuyFinancingView::CkBuyFinancingView() : BaseView(ViewDef("CkBuyFinancing")) {
  config_tab_ = {{kUi, 11}};
  SetModal(true);
  SetIsAnyClickClose(true);
}

void CkBuyFinancingView::LoadCallBack() {
  SetText("btn_OK", Language::Welfare::ActivateVip);
  // Both buttons close the notice, but this one opens the recharge page first.
  OnClick("btn_OK", [this] {
    ViewDef("ZsVip#Recharge").Open();
    CloseHelper();
  });
  OnClick("btn_cancel", [this] { CloseHelper(); });
  XUI::RichTextSetCenter(Get<XRichText>("rich_content"));
}

void CkBuyFinancingView::ShowIndexCallBack(int) {
  // Read at each showing. A vipLevel of 4 gives "VIP等级达到4级", and a missing configuration shows
  // level 0.
  const auto table = FindConfig(FinancingCfg);
  SetRichText("rich_content", Language::Welfare::CanNotBuyFinancing, 24, COLOR3B::RED);
  SetRichText("rich_1", Format(Language::Welfare::BuyFinancingReq1, table ? table->vipLevel : 0), 24, COLOR3B::OLIVE);
  SetRichText("rich_2", Language::Welfare::BuyFinancingReq2, 24, COLOR3B::OLIVE);
}

}  // namespace tavo
