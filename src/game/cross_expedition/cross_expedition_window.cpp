// The cross expedition window, the opening notice and the result of a battle.
#include "base/clock.h"
#include "base/format.h"
#include "base/lookup.h"
#include "base/timer_quest.h"
#include "engine/widgets/x_rich_text.h"
#include "game/common/color.h"
#include "game/common/game_vo_manager.h"
#include "game/common/res_path.h"
#include "game/cross_expedition/cross_expedition_ctrl.h"
#include "game/cross_expedition/cross_expedition_strings.h"
#include "game/cross_expedition/cross_expedition_views.h"
#include "game/frame/common_ctrl.h"
#include "game/other/other_data.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {

namespace Text = Language::CrossExpedition;

// --- The window

struct CrossExpeditionView::Pages {
  // Both match pages are one class. The type given here picks the config tab, the widgets, the
  // events and the type number sent with each request; the link names the ViewDef that the page is
  // built on.
  CrossMatePage arena{CrossExpeditionData::kArena, "CrossExpedition#CrossMate#JingjiChang"};
  CrossMatePage binghuo{CrossExpeditionData::kBinghuo, "CrossExpedition#CrossMate#BingHuo"};
  CrossRankView rank;
  CrossExpeditionExchangeView shop;
  MagicEquipDanView dan;
  MagicEquipSyntheticView synthetic;
  MagicEquipMagicView magic;
};

CrossExpeditionView::CrossExpeditionView() : BaseView(ViewDef("CrossExpedition")) {
  UseCommonFrame(ResPath::GetWord("word_cross_expedition"), {"CrossMate", "FightMerit", "MagicEquip"});
  SetBackRenderTexture(true);
  is_modal_ = true;
  // Each tab's second row of tabs is its children that carry an order.
  for (const char* group : {"CrossExpedition#CrossMate", "CrossExpedition#FightMerit", "CrossExpedition#MagicEquip"}) {
    CommonCtrl::Instance().AddSubViewDef(ViewDef(group));
  }
  pages_ = std::make_unique<Pages>();
}

// Defaulted here and not in the class, because the owned Pages is complete only in this file and
// deleting it needs the full type. The other defaulted destructors follow the same pattern.
CrossExpeditionView::~CrossExpeditionView() = default;

// The week ranking is asked for at each opening. The pages do not wait for it: those that show
// week data draw what is there and draw again on WEEK_CHANGE_DATA.
void CrossExpeditionView::OpenCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  CrossExpeditionCtrl::SendWeekRankDataReq();
}

void CrossExpeditionView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  // A match under way ends with the window, whether one runs or not.
  CrossExpeditionCtrl::SendCancelBattleReq();
}

// --- The notice

namespace {

// Serves twice in SecondsLeft, as the last server day on which the notice counts and as the length
// of the countdown, so both move together when it changes.
constexpr int kNoticeDays = 7;
constexpr double kDay = 86400;

}  // namespace

// The one rich text of the notice is reached by name, so there is no widget to own here.
struct CrossNoticeView::Ui {};

CrossNoticeView::CrossNoticeView() : BaseView(ViewDef("CrossExpeditionNotice")) {
  config_tab_ = {{"cross_expedition_ui_cfg", 6}};
  texture_path_list_ = {"res/xui/cross_expedition.png"};
  is_modal_ = true;
}

CrossNoticeView::~CrossNoticeView() = default;

// Returns nothing once the server is past its seventh day. Otherwise the result is the seven days
// less the time since midnight of the opening day, and it may be zero or negative, which the
// caller has to check. Example: opened on a Monday at 15:00 and asked on Wednesday at 10:00,
// 208800 seconds have passed since Monday 00:00, which leaves 604800 - 208800 = 396000, or 4 days
// and 14 hours.
std::optional<double> CrossNoticeView::SecondsLeft(int open_day, int64_t open_time, int64_t now) {
  if (open_day > kNoticeDays) return std::nullopt;
  Date start = ToDate(open_time);
  // Counting from midnight makes the countdown end at a day's end, whatever hour the server
  // opened.
  start.hour = start.min = start.sec = 0;
  return kNoticeDays * kDay - static_cast<double>(now - ToTime(start));
}

void CrossNoticeView::ShowIndexCallBack(int) {
  const OtherData* other = OtherData::Find();
  const auto left = SecondsLeft(OtherData::GetOpenServerDays(), other ? other->GetOpenServerTime() : 0, Clock::Wall());
  if (!left) return;
  // The old timer goes before a new one is set. Two running timers would both take seconds off
  // left_ and the countdown would run at double speed.
  timer_.Cancel();
  if (*left <= 0) return;
  left_ = *left;
  // Drawn once by hand, since the timer first fires a second later and the text would stay blank
  // until then.
  Tick();
  timer_ = GlobalTimerQuest().AddRunQuest([this] { Tick(); }, 1);
}

// Draws first and takes off a second afterwards. With left_ at 1 it draws for 1, then for 0, then
// left_ is -1 and the timer ends. The parts are whole divisions of the seconds: 90061 gives 1 day,
// 25 % 24 = 1 hour and 1501 % 60 = 1 minute; the last second is not shown.
void CrossNoticeView::Tick() {
  const int whole = static_cast<int>(std::max(left_, 0.0));
  SetRichText("rich_countdown",
              Text::Countdown + Format(Text::TimeTips, whole / 86400, whole / 3600 % 24, whole / 60 % 60), 24,
              COLOR3B::GOLD);
  XUI::RichTextSetCenter(Get<XRichText>("rich_countdown"));
  left_ -= 1;
  if (left_ < 0) timer_.Cancel();
}

// --- The result

namespace {

// A list row sees nothing but its own data, so the viewer's camp and the own-row mark travel with
// each entry.
struct ResultRow {
  CrossRankEntry entry;
  int own_camp = 1;
  bool own = false;
};

class ResultRender : public Render<ResultRow> {
  void OnFlush(const ResultRow& row) override {
    // Blue marks the viewer's camp and red the other one, so the same entry has different colours
    // for the two sides.
    const Color3B color = row.entry.zy_id == row.own_camp ? COLOR3B::BLUE : COLOR3B::RED;
    const std::pair<const char*, std::string> labels[] = {{"lbl_name", row.entry.role_name},
                                                          {"lbl_kill", std::to_string(row.entry.js_time)},
                                                          {"lbl_death", std::to_string(row.entry.bs_time)},
                                                          {"lbl_contribution", std::to_string(row.entry.per_gxjifen)},
                                                          {"lbl_score", std::to_string(row.entry.real_score)},
                                                          {"lbl_arena_score", std::to_string(row.entry.per_score)}};
    for (const auto& [name, text] : labels) SetText(name, text, color);
    SetShown("img_own", row.own);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

// A score as one picture a digit; nothing for a negative one.
std::string ScoreImages(int score, const char* prefix) {
  // Without this a minus sign would be taken for a digit below and ask for a picture that is named
  // after it.
  if (score < 0) return {};
  std::string markup;
  // 120 with the prefix "num_m_" gives the pictures num_m_1, num_m_2 and num_m_0 in that order.
  // Zero gives one picture, unlike a negative score.
  for (const char digit : std::to_string(score)) {
    // The prefix has to become a std::string before the digit is added: a const char* plus a char
    // would move the pointer instead of joining the text.
    markup += Format("{image;%s;}", ResPath::GetMainUiImg(std::string(prefix) + digit));
  }
  return markup;
}

}  // namespace

struct JJCYuanFuResultView::Ui {
  ListView<ResultRender> list;
};

JJCYuanFuResultView::JJCYuanFuResultView() : BaseView(ViewDef("JJCResultView")) {
  config_tab_ = {{"cross_expedition_ui_cfg", 8}};
  texture_path_list_ = {"res/xui/cross_expedition.png"};
  is_modal_ = true;
}

JJCYuanFuResultView::~JJCYuanFuResultView() = default;

// Keeps a copy of the result, so the caller's data may go away before the view is drawn.
void JJCYuanFuResultView::SetResult(const SCJingjiRankData& result) {
  result_ = result;
  Flush();
}

void JJCYuanFuResultView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }
void JJCYuanFuResultView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void JJCYuanFuResultView::LoadCallBack() {
  ui_->list.Create(Ph("ph_list"), {.row = Ph("ph_item").record, .interval = 10});
}

void JJCYuanFuResultView::OnFlush(const FlushParams&) {
  SetImage("img_title",
           ResPath::GetCrossExpedition("img_title_" + std::to_string(CrossExpeditionData::GetNowJJCType())));
  // Everything below reads result_, the score lambda included, so a view without a result clears
  // its list and scores and stops here.
  if (!result_) {
    ui_->list.SetDataList({});
    SetRichText("rich_own_score", "");
    SetRichText("rich_other_score", "");
    return;
  }
  const int own = CrossExpeditionData::GetYuanZhenyingId();
  // Camps are numbered 1 and 2. An own camp of 2 gives 1 as the other, and so does any value other
  // than 1.
  const int other = own == 1 ? 2 : 1;
  // Takes the first entry of the camp. A camp absent from the result scores 0 and is drawn as a
  // single zero, not left blank.
  const auto score = [this](int camp) {
    for (const CrossCampEntry& entry : result_->zy_data) {
      if (entry.zy_id == camp) return entry.td_score;
    }
    return 0;
  };
  SetRichText("rich_own_score", ScoreImages(score(own), "num_m_"));
  SetRichText("rich_other_score", ScoreImages(score(other), "num_d_"));
  XUI::RichTextSetRight(Get<XRichText>("rich_other_score"));
  const uint32_t me = GameVoManager::Instance().GetMainRoleVo().role_id;
  std::vector<ResultRow> rows;
  // The rows keep the order in which the result lists them; nothing is sorted here.
  for (const CrossRankEntry& entry : result_->zy_rank_data) {
    rows.push_back({.entry = entry, .own_camp = own, .own = entry.role_id == me});
  }
  ui_->list.SetDataList(std::move(rows));
}

}  // namespace tavo
