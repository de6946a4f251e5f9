/*
 * Shows and drives the appraisal page from the configuration and the server data of act YSJD, both
 * looked up afresh rather than kept in the page. A click sends a request, at once or after the
 * player confirms the cost, and RefreshView later redraws stones, boxes, bar and records from the
 * data then held. UpdateSpareTime writes the countdowns and asks for new data when a free
 * appraisal falls due. The list and the grid depend on layout placeholders and may be absent, so
 * RefreshView tests IsCreated before it fills them.
 */
#include "game/activity_brilliant/draw/act_authenticate_view.h"

#include "base/format.h"
#include "base/time_util.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_loading_bar.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/draw/board_page_kit.h"
#include "game/activity_brilliant/draw/board_pages_strings.h"
#include "game/bag/bag_consumes.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/time/time_ctrl.h"
#include "game/tip/tip_ctrl.h"
#include "game/widgets/widgets_strings.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/alert.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;
using ActQuery::At;
using ActQuery::ConfigOf;
using ActQuery::EntriesOf;

constexpr int kDefaultPerPage = 6;

const Value& AuthConfig() { return ConfigOf(ActNum(ACT_ID::YSJD)); }
const Value& AuthData() { return ActivityBrilliantData::GetActData(ACT_ID::YSJD); }

// A setting of zero or less gives 6, so the result can serve as a column count and as a divisor.
int PerPage() {
  const int per_page = AuthConfig()["max_per_page"].AsInt();
  return per_page > 0 ? per_page : kDefaultPerPage;
}

// The appraisal item: its id, how many pay one appraisal and how many the role holds.
struct Reel {
  int id = 0;
  int64_t count = 0;
  int64_t held = 0;
};

Reel ReelOf() {
  const Value& reel = AuthConfig()["Reel"];
  Reel r{.id = reel["id"].AsInt(), .count = reel["count"].AsInt64()};
  // A missing type counts as equipment, which needs an id: with id 0 the role then holds 0, while
  // another type is counted even without an id.
  const auto type =
      reel["type"].IsNull() ? tagAwardType::qatEquipment : static_cast<tagAwardType>(reel["type"].AsInt());
  r.held = r.id > 0 || type != tagAwardType::qatEquipment ? BagConsumes::GetConsumesCount(r.id, type) : 0;
  return r;
}

// Counts the stones still to appraise among the slots shown. A slot past the end of the list is
// unopened too: with 8 shown and stones {5, 0, 3}, slot 2 and slots 4 to 8 give 6.
int Unopened() {
  const auto [stones, shown] = ActDrawQueries::GetCellList();
  int unopened = 0;
  for (int n = 1; n <= shown; ++n) unopened += n > std::ssize(stones) || stones[static_cast<size_t>(n - 1)] == 0;
  return unopened;
}

}  // namespace

// --- The rows

void ActAuthenticateView::YSDrawRecordRender::CreateChildCallBack() {
  rich_ = XUI::CreateRichText({10, 0}, kMinSize);
  rich_->setAnchorPoint({0, 0});
  GetView()->addChild(rich_);
  SetContentSize(kMinSize);
}

// Both fields come from the server's record text: plain text, never marks.
std::string ActAuthenticateView::YSDrawRecordRender::LineOf(const ActRecord& row) {
  return Format(Text::AuthValueRecord, RichTextUtil::Plain(row.Field(0)), RichTextUtil::Plain(row.Field(1)));
}

void ActAuthenticateView::YSDrawRecordRender::OnFlush(const ActRecord& row) {
  if (!rich_) return;
  RichTextUtil::ParseRichText(rich_, LineOf(row), 18);
  const Size text = rich_->getContentSize();
  // The row grows with its text but doesn't shrink below 310 by 48.
  const Size size{std::max(text.width, kMinSize.width), std::max(text.height, kMinSize.height)};
  rich_->setContentSize(size);
  // The last row lays the list out again, through the row's own size.
  if (GetIndex() + 1 == max_count_ || size != GetView()->getContentSize()) SetContentSize(size);
}

void ActAuthenticateView::BoxItemRender::CreateChildCallBack() {
  OnClick("btn_box", [this] {
    if (GetData()) OnClickRewardListener(*GetData());
  });
}

void ActAuthenticateView::BoxItemRender::OnFlush(const AppraisalBox& box) {
  SetImage("btn_box", ResPath::GetAct_84_93("act_84_box" + std::to_string(box.show_index)));
  const bool claimed = box.sign == 1;
  SetShown("img_stamp", claimed);
  if (auto button = FindNode<XButton>("btn_box")) button->setEnabled(!claimed);
  SetShown("img_remiand_flag", !claimed && box.times <= AuthData()["All_open_count"].AsInt64());
  SetText("lbl_bx_num", std::to_string(box.times) + Language::Common::UnitName[6]);
}

// Claims the box once the appraisals made reach the configured count for its grade; until then a
// click just previews the awards in a tip.
void ActAuthenticateView::OnClickRewardListener(const AppraisalBox& box) {
  const int64_t made = AuthData()["All_open_count"].AsInt64();
  const int64_t need = At(AuthConfig()["openCount"], box.grade).AsInt64();
  if (made >= need) {
    ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::YSJD, 4, box.grade);
    return;
  }
  std::vector<ItemDataWrapper> items;
  for (const Award& award : ActAwards(box.gift_box)) items.push_back(ItemData::FormatItemData(award));
  const bool reached = box.times <= made;
  TipCtrl::OpenAwardShowTip(
      Format(Text::AwardShowText2, reached ? COLORSTR::GREEN : COLORSTR::RED, reached ? box.times : made, box.times),
      items);
}

// --- The page

struct ActAuthenticateView::Ui {
  ListView<YSDrawRecordRender> records;
  BaseGrid<BoxItemRender> boxes;
  std::map<int, std::unique_ptr<ActBaseCell>> stones;
};

ActAuthenticateView::ActAuthenticateView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  // ui_ must exist before this call, since InitView fills the list and the grid in it.
  LoadView();
}

// Defined here, where Ui and Alert are complete types; the header just declares them, and
// unique_ptr can't delete an incomplete type.
ActAuthenticateView::~ActAuthenticateView() = default;

int ActAuthenticateView::PageToShow(const std::vector<AppraisalBox>& boxes, int per_page) {
  per_page = std::max(per_page, 1);
  for (size_t i = 0; i < boxes.size(); ++i) {
    // The index counts from 0 and the page from 1: at 6 per page, a first unclaimed box at index 7
    // gives 7 / 6 + 1 = 2.
    if (boxes[i].sign == 0) return static_cast<int>(i) / per_page + 1;
  }
  // Rounds up to the last page: 13 boxes at 6 per page give 18 / 6 = 3. An empty list gives 5 / 6
  // = 0, raised to 1.
  return std::max((static_cast<int>(boxes.size()) + per_page - 1) / per_page, 1);
}

bool ActAuthenticateView::HasBoxGrid() const { return ui_->boxes.IsCreated(); }

int ActAuthenticateView::CurrentPage() const { return ui_->boxes.IsCreated() ? ui_->boxes.GetCurPageIndex() + 1 : 1; }

// There is no text when a free appraisal is left, nor when the items held can't pay for one;
// OnClickOneListener then sends the request straight away. With 2 needed and 1 held the result is
// empty.
std::optional<std::string> ActAuthenticateView::AppraiseOneText() {
  if (AuthData()["Free_open_count"].AsInt() >= 1) return std::nullopt;
  const Reel reel = ReelOf();
  if (reel.count <= 0 || reel.held < reel.count) return std::nullopt;
  return Format(Text::AppraiseOne, BoardPageKit::ItemColor(reel.id), ItemData::GetItemName(reel.id), reel.count);
}

std::optional<std::string> ActAuthenticateView::AppraiseAllText() {
  const int unopened = Unopened();
  // Free appraisals for the whole set need no confirmation. With no stone unopened, even a free
  // count of 0 passes this test.
  if (AuthData()["Free_open_count"].AsInt() >= unopened) return std::nullopt;
  const Reel reel = ReelOf();
  if (reel.count <= 0 || reel.held < reel.count) return std::nullopt;
  // Items pay for as many stones as they can and currency for the rest. With 7 held at 2 a stone
  // and 5 unopened, k is 3 and rest is 2: the text names 6 items and, at 200 a stone, 400 of the
  // currency.
  const int64_t k = std::min<int64_t>(reel.held / reel.count, unopened);
  const int64_t rest = unopened - k;
  const std::string currency = rest == 0 ? std::string()
                                         : Format(Text::AppraiseAllRest, COLORSTR::RED, Language::Common::Diamond,
                                                  AuthConfig()["nConsume"].AsInt64() * rest);
  return Format(Text::AppraiseAll, BoardPageKit::ItemColor(reel.id), ItemData::GetItemName(reel.id), reel.count * k,
                currency, unopened);
}

void ActAuthenticateView::Ask(const std::string& text, int index, int tag) {
  // One dialog is kept and reused; its text and OK handler are replaced on each call, so agreeing
  // sends the request of the latest question.
  if (!alert_) alert_ = std::make_unique<Alert>();
  alert_->SetLableString(text);
  alert_->SetOkFunc([index, tag] { ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::YSJD, index, tag); });
  alert_->Open();
}

void ActAuthenticateView::OnClickOneListener(int n) {
  if (const std::optional<std::string> text = AppraiseOneText()) return Ask(*text, 3, n);
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::YSJD, 3, n);
}

void ActAuthenticateView::OnClickAuthAllBtn() {
  if (const std::optional<std::string> text = AppraiseAllText()) return Ask(*text, 2, 0);
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::YSJD, 2);
}

void ActAuthenticateView::InitView() {
  const NodePtr root = FindNode("layout_act_authenticate");
  if (const Placeholder* spot = FindPh("ph_record_list")) {
    ui_->records.Create(*spot, {.zorder = 100});
    ui_->records.SetJumpDirection(JumpDirection::Top);
    ui_->records.SetEmptyText(Language::Widgets::NoRecord);
  }
  CreateBoxGridScroll();
  UpdateSpareTime(0);
  for (int n = 1; n <= kStones; ++n)
    OnClick(
        "btn_auth_" + std::to_string(n), [this, n] { OnClickOneListener(n); }, false);
  OnClick("btn_all", [this] { OnClickAuthAllBtn(); });
  // This button and btn_free send the same request; RefreshView decides which of them is visible.
  OnClick("btn_refresh", [] { ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::YSJD, 1); });
  OnClick("btn_free", [] { ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::YSJD, 1); });
  (void)root;
}

// The boxes' grid; a configuration that comes after set-up builds it at the first refresh that has its boxes.
void ActAuthenticateView::CreateBoxGridScroll() {
  const std::vector<AppraisalBox> boxes = ActDrawQueries::GetGiftList();
  const Placeholder* frame = FindPh("ph_box_list");
  const Placeholder* cell = FindPh("ph_box_item");
  if (ui_->boxes.IsCreated() || !frame || !cell || boxes.empty()) return;
  ui_->boxes.Create(
      *frame,
      {.cell = cell->record, .cell_count = static_cast<int>(boxes.size()), .col = PerPage(), .row = 1, .zorder = 300});
  ui_->boxes.SetPageChangeCallBack(
      [this](int page, int) { SetText("lbl_page_tip", Format(Text::FudaiTip, page + 1, ui_->boxes.GetPageCount())); });
  ui_->boxes.SelectCellByIndex(0);
  ui_->boxes.SetDataList(boxes);
  SetText("lbl_page_tip", Format(Text::FudaiTip, 1, ui_->boxes.GetPageCount()));
}

void ActAuthenticateView::RefreshView(const Value&) {
  const Value& data = AuthData();
  const Value& config = AuthConfig();
  CreateBoxGridScroll();
  if (ui_->records.IsCreated()) {
    const auto records = ActDrawQueries::GetYSJDDrawRecord();
    std::vector<ActRecord> rows = records ? records->first : std::vector<ActRecord>{};
    const int count = static_cast<int>(rows.size());
    ui_->records.SetDataList(std::move(rows));
    // Each row learns how many there are, so that the last can recognise itself in OnFlush: of 5
    // rows it is the one with index 4.
    for (YSDrawRecordRender* row : ui_->records.GetAllItems()) row->SetMaxCount(count);
    ui_->records.JumpToTop();
  }
  if (ui_->boxes.IsCreated()) {
    const std::vector<AppraisalBox> boxes = ActDrawQueries::GetGiftList();
    ui_->boxes.SetDataList(boxes);
    const int page = PageToShow(boxes, PerPage());
    // A refresh brings the grid back to the page of the first unclaimed box, and the jump is
    // skipped when it is already there. PageToShow counts from 1, the grid from 0.
    if (page - 1 != ui_->boxes.GetCurPageIndex()) ui_->boxes.JumpToPage(page - 1);
  }
  const int64_t made = data["All_open_count"].AsInt64();
  const std::vector<const Value*> counts = EntriesOf(config["openCount"]);
  // The last entry of openCount stands for the full bar. With 120 there, 30 made fill 25 percent
  // and 150 made are held at 100; without entries the bar stays empty.
  const double last = counts.empty() ? 0 : (*counts.back()).AsDouble();
  if (auto bar = FindNode<XLoadingBar>("prog9_sign_in")) {
    const double percent = !ActQuery::Divides(last) ? 0 : static_cast<double>(made) > last ? 100 : made / last * 100;
    bar->setPercent(static_cast<float>(percent));
  }
  // Starts from the look of an unfinished set; the block after the stones reverses it once all
  // eight are open.
  SetShown("btn_free", false);
  for (const char* name : {"btn_all", "btn_refresh", "img_gold_500", "img_gold_1600", "lbl_num_500", "lbl_num_1600"}) {
    SetShown(name, true);
  }
  const NodePtr root = FindNode("layout_act_authenticate");
  const auto [stones, shown] = ActDrawQueries::GetCellList();
  for (int n = 1; n <= shown && n <= kStones && root; ++n) {
    const int award = n <= std::ssize(stones) ? stones[static_cast<size_t>(n - 1)] : 0;
    const std::string button = "btn_auth_" + std::to_string(n);
    std::unique_ptr<ActBaseCell>& cell = ui_->stones[n];
    // Award 0 marks a stone not yet appraised, which shows its button in place of a cell.
    if (award == 0) {
      BoardPageKit::Hide(cell);
      SetShown(button, true);
      continue;
    }
    const Placeholder* spot = FindPh("ph_auth_cell" + std::to_string(n));
    BoardPageKit::ShowAward(cell, root, spot ? spot->Position() : Vec2{}, 300, At(config["awards"], award)["award"]);
    SetShown(button, false);
  }
  // Counts over the whole list rather than the slots shown, so the free new set depends on eight
  // opened stones, however many slots are on the page.
  int opened = 0;
  for (const int award : stones) opened += award != 0;
  if (opened >= kStones) {
    for (const char* name :
         {"btn_all", "btn_refresh", "img_gold_500", "img_gold_1600", "lbl_num_500", "lbl_num_1600"}) {
      SetShown(name, false);
    }
    SetShown("btn_free", true);
  }
  // Stays blank until the data has the count, so a missing value isn't shown as 0.
  SetText("lbl_now_num", data.Has("All_open_count") ? std::to_string(made) : "");
  if (const ActivityBrilliantCfg* cfg = GetActCfg()) {
    SetText("lbl_act_time", BoardPageKit::TimeWindowText(cfg->beg_time, cfg->end_time));
  }
  SetText("lbl_num_500", std::to_string(config["nRefresh"].AsInt64()));
  // The price of a whole set: 200 a stone and 8 stones read 1600.
  SetText("lbl_num_1600", std::to_string(config["nConsume"].AsInt64() * config["nMaxStone"].AsInt64()));
}

bool ActAuthenticateView::UpdateSpareTime(int64_t) {
  const ActivityBrilliantCfg* cfg = GetActCfg();
  if (!cfg) return true;
  const Value& data = AuthData();
  const Value& config = AuthConfig();
  const double per_free = config["addCountTime"].AsDouble();
  double online = ActDrawQueries::GetOnlineTime();
  // Counts one second ahead while time is left: at 300 per appraisal, 120 online leaves 179 to
  // wait, and 299 already leaves 0 and so sends the request below.
  if (online < per_free) online += 1;
  double wait = per_free - online;
  // Without a time per free appraisal none accrues, and nothing is asked.
  if (wait <= 0 && ActQuery::Divides(per_free)) {
    ActivityBrilliantCtrl::ActivityReq(3, ACT_ID::YSJD);
  }
  wait = std::max(wait, 0.0);
  const bool full = data["Free_open_count"].AsInt64() >= config["nMaxFree"].AsInt64();
  SetText("lbl_re_online",
          full || !ActQuery::Divides(per_free) ? "" : TimeUtil::FormatSecond2Str(wait) + Text::AddOneCount);
  SetText("lbl_rec_time", TimeUtil::FormatSecond2Str(static_cast<double>(cfg->end_time) - TimeCtrl::GetServerTime()),
          COLOR3B::GREEN);
  SetText("lbl_free_num", data.Has("Free_open_count") ? std::to_string(data["Free_open_count"].AsInt64()) : "");
  return true;
}

}  // namespace tavo
