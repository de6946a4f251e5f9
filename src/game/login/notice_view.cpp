#include "game/login/notice_view.h"

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "base/timer_quest.h"
#include "core/render_unit.h"
#include "engine/key_code.h"
#include "game/common/common_consts.h"
#include "game/common/events/layer_event_type.h"
#include "game/common/res_path.h"
#include "game/login/login_backdrop.h"
#include "game/login/login_ctrl.h"
#include "game/login/login_strings.h"
#include "game/welfare/welfare_data.h"
#include "gameui/tools/html_text_util.h"
#include "gameui/xui.h"
#include "host/host_adapter.h"
#include "host/http_client.h"
#include "platform/agent_adapter.h"
#include "platform/global_config.h"
#include "platform/platform.h"

namespace tavo {
namespace {

constexpr const char* kPages[] = {"Notice", "UserAgreement", "PrivacyPolicy", "AgeNotice"};
int64_t pages_opened = 0;

}  // namespace

NoticeView::NoticeView(ViewNode& view_def, NoticePage page) : BaseView(view_def), page_(page) {
  is_modal_ = true;
  not_action_ = true;  // it would take the backdrop with it
  zorder_ = COMMON_CONSTS::ZORDER_LOGIN + 10;
  texture_path_list_ = {"res/xui/login.png"};
  config_tab_ = {{"login_ui_cfg", 4}};
}

// The welfare window shows the game notice too.
std::string& NoticeView::Content() {
  return page_ == NoticePage::Notice ? WelfareData::Instance().AfficheContent : content_;
}

std::string NoticeView::Url() const {
  const std::string spid = HttpClient::UrlEncode(AgentAdapter::Instance().GetSpid());
  if (page_ != NoticePage::Notice) {
    return Format("http://%s/api/c2s/fetch_text.php?spid=%s&type=%s", DOMAIN_NAME, spid, static_cast<int>(page_) - 1);
  }
  const std::string& address = GLOBAL_CONFIG.param_list.notice_query_url;
  return address.empty() ? "" : Format("%s?spid=%s&server=%s&type=%s", address, spid, 0, 1);
}

void NoticeView::OpenCallBack() {
  opened_ = ++pages_opened;
  const std::string url = Url();
  if (!Content().empty() || url.empty()) return;
  DebugLog("log_real_url=={}", url);
  request_ = HttpClient::Instance().Request(url, [this](const HttpResult& result) { VerifyCallback(result.body); });
}

void NoticeView::VerifyCallback(const std::string& body) {
  const Value reply = Value::ParseJson(body).value_or(Value());
  if (reply["ret"] != 0 || !reply.Has("msg") || reply["data"].Items().empty()) return;
  Content().clear();
  for (const Value& entry : reply["data"].Items())
    Content() += ReplaceAll(entry["content"].AsString(), "\\n", "\n") + "\n";
  Flush();
}

void NoticeView::LoadCallBack() {
  AddBackdrop(*GetRootNode(), LoginBackdropPath());
  SetImage("img_title", ResPath::GetLogin(Format("noit_%d", static_cast<int>(page_))));
  OnClick("btn_close_notice", [this] { CloseHelper(); });
  OnClick("btn_1", [this] { OnContinue(); });
  OnClick("btn_2", [] { HostAdapter::getInstance().endGame(); });
  Bind(LayerEventType::KEYBOARD_RELEASED, [this](KeyCode key, KeyPhase phase) {
    if (key != KeyCode::Enter || phase != KeyPhase::Pressed || !IsOpen() || !IsInFront()) return;
    // Answered after this key has reached every other listener: those behind the page see it still open and leave
    // the key alone, and the screen that the answer opens does not take the same key again.
    enter_ = GlobalTimerQuest().AddDelayTimer([this] { OnEnter(); }, 0);
  });
}

// The privacy page that asks at the gate stands over the notice opened behind it; else the page opened last is on top.
bool NoticeView::Asks() const {
  const auto layout = IsLoaded() ? FindNode("layout_1") : nullptr;
  return layout && layout->isVisible();
}

bool NoticeView::IsInFront() const {
  for (const char* page : kPages) {
    const ViewNode& other = ViewDef(page);
    const auto* view = dynamic_cast<const NoticeView*>(other.view_obj);
    if (!view || view == this || !other.IsOpen()) continue;
    if (view->Asks() != Asks() ? view->Asks() : view->opened_ > opened_) return false;
  }
  return true;
}

void NoticeView::OnEnter() {
  if (!IsOpen()) return;
  if (Asks()) return OnContinue();
  CloseHelper();
}

// The privacy page asks to go on or to quit, wherever it was opened from; the other pages only close.
void NoticeView::ShowIndexCallBack(int) {
  const bool asks = page_ == NoticePage::PrivacyPolicy;
  SetShown("layout_1", asks);
  SetShown("btn_close_notice", !asks);
  Flush();
}

void NoticeView::OnFlush(const FlushParams&) {
  const auto rich = Get<XRichText>("rich_content");
  const bool has_fallback = page_ == NoticePage::AgeNotice && Content().empty();
  HtmlTextUtil::SetString(rich, has_fallback ? Language::Login::AgreementContent5 : Content());

  const auto scroll = Get<XScrollView>("scroll_text_content");
  scroll->setInnerContainerSize({scroll->getContentSize().width, rich->getInnerContainerSize().height + 20});
  rich->setPositionY(scroll->getInnerContainerSize().height - 10);
  scroll->jumpToTop();
}

void NoticeView::OnContinue() {
  if (!ViewDef("Setting").IsOpen()) LoginCtrl::Instance().AgentLoginViewOpen2();
  CloseHelper();
}

}  // namespace tavo
