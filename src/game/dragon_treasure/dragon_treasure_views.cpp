/*
 * Draws the activity's state from DragonTreasureData and sends the player's requests back through
 * it. An opening runs from OnOpenClick, which locks the button and holds the bag, through a
 * "cell_run_action" flush that starts the jump, to OnJumpEnd, which releases the bag and redraws.
 * Between those steps jumping_ and refused_timer_ tell OnRecordChange to hold back everything but
 * the count. The timer covers the case where no jump follows. The times-award and preview windows
 * have no such sequence: they read the chosen index afresh on each flush and refill their cells.
 */
#include "game/dragon_treasure/dragon_treasure_views.h"

#include "base/format.h"
#include "base/log.h"
#include "base/timer_quest.h"
#include "engine/action.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_scroll_view.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/bag/bag_data.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/dragon_treasure/dragon_treasure_strings.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/widgets/widgets_strings.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

namespace Text = Language::DragonTreasure;
constexpr ResPath::Folder kImages{"dragon_treasure"};  // the dragon treasure's pictures
constexpr char kTexture[] = "res/xui/dragon_treasure.png";

const Value& Treasure(int k) { return DragonTreasureData::At(DragonTreasureData::Config()["things"], k); }

// Falls back to the first treasure when the data object does not exist or no treasure has been
// chosen yet.
int TreasureIndex() {
  const DragonTreasureData* data = DragonTreasureData::Find();
  return data && data->GetTreasureIndex() ? *data->GetTreasureIndex() : 1;
}

// std::stoi throws on text that does not start with a number and on values too large for int. Both
// become 0, which LineOf refuses because its indices start at 1. Trailing text is ignored: "12a"
// gives 12.
int ToNumber(const std::string& text) {
  try {
    return std::stoi(text);
  } catch (...) {
    return 0;
  }
}

}  // namespace

// --- The jackpot window

std::optional<std::string> TreasureJackpotView::LogItem::LineOf(const DragonLogRow& row) {
  const int t = ToNumber(row.index);
  const int i = ToNumber(row.item_index);
  const Value& award = DragonTreasureData::At(Treasure(t), i);
  const int item_id = award["id"].AsInt();
  // Indices count from 1, so a failed ToNumber ends here. The id is compared with that of the
  // configuration found, so a lookup that comes back with a different entry is refused as well.
  if (t < 1 || i < 1 || !award.IsObject() || item_id <= 0 || ItemData::GetItemConfig(item_id).id != item_id) {
    return std::nullopt;
  }
  // Slot 0 of the names is empty, so the treasure number is used as the index without a shift: 2
  // reads the second treasure's text. A configured treasure beyond the table keeps its line, only
  // without this middle part.
  const char* treasure = t < std::ssize(Text::TreasureName) ? Text::TreasureName[static_cast<size_t>(t)] : "";
  return Format("{color;1eff00;17;%s}", RichTextUtil::Plain(row.name)) + treasure +
         Format("{color;%06x;17;%s}", ItemData::GetItemConfig(item_id).color & 0xffffff,
                ItemData::GetItemName(item_id));
}

void TreasureJackpotView::LogItem::OnFlush(const DragonLogRow& row) {
  const auto rich = FindNode<XRichText>("rich_log");
  if (!rich) return;
  // An entry that cannot be resolved still takes up its row, but with empty text.
  const std::optional<std::string> line = LineOf(row);
  RichTextUtil::ParseRichText(rich, line.value_or(""), 17, COLOR3B::GOLD);
  XUI::RichTextSetCenter(rich);
}

// Clears the text, which would otherwise keep the entry that this row showed before.
void TreasureJackpotView::LogItem::OnFlushEmpty() {
  if (const auto rich = FindNode<XRichText>("rich_log")) RichTextUtil::ParseRichText(rich, "", 17);
}

struct TreasureJackpotView::Ui {
  std::unique_ptr<BaseCell> cell;
  GridScroll<LogItem> log;
  // The cell's resting place, kept because each jump starts from it and comes back to it.
  Vec2 cell_at;
};

TreasureJackpotView::TreasureJackpotView() : BaseView(ViewDef("TreasureJackpot")) {
  config_tab_ = {{"dragon_treasure_ui_cfg", 2}};
  texture_path_list_ = {kTexture};
  SetIsAnyClickClose(true);
}

TreasureJackpotView::~TreasureJackpotView() = default;

// Each part is built only if its placeholder exists. The methods that run later therefore test for
// the cell and for a created log list before they use them.
void TreasureJackpotView::LoadCallBack() {
  if (const Placeholder* spot = FindPh("ph_cell")) {
    // Anchored at its lower right corner, from which it jumps out of the box.
    ui_->cell = std::make_unique<BaseCell>(*spot, 10);
    ui_->cell->SetAnchorPoint({1, 0});
    ui_->cell->SetPosition(spot->Position());
    ui_->cell_at = spot->Position();
    ui_->cell->SetVisible(false);
  }
  const Placeholder* spot = FindPh("ph_log");
  const Placeholder* row = FindPh("ph_log_item");
  if (spot && row) {
    ui_->log.Create(*spot, {.row = row->record, .line_dis = row->h + 1, .zorder = 20});
    ui_->log.SetEmptyText(Language::Widgets::NoRecord);
  }
  if (const Placeholder* link_at = FindPh("ph_text_btn")) {
    auto link = RichTextUtil::CreateLinkText(Text::AwardPreview, 21, COLOR3B::GREEN);
    link->setName("lbl_award_preview");
    link_at->Add(link, 20);
    XUI::AddClickEventListener(link, [] { ViewDef("TreasureAwardPreview").Open(); });
  }
  OnClick("btn_open", [this] { OnOpenClick(); });
  if (ActivityBrilliantData* store = ActivityBrilliantData::Find()) {
    AddEvent(*store, ActivityBrilliantData::ACT_DATA_CHANGE, [this](int act_id) {
      // The store reports changes for activities by id, so others are filtered out here, as are
      // changes that arrive while the window is closed.
      if (act_id == ActNum(ACT_ID::LZMB) && IsOpen()) OnRecordChange();
    });
  }
}

void TreasureJackpotView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void TreasureJackpotView::ShowIndexCallBack(int) {
  // Read before the picture and the flush, which both depend on index_. The box is put back to
  // closed at each showing, since an earlier jump leaves it open.
  index_ = TreasureIndex();
  SetShown("img_box_close", true);
  SetShown("img_box_open", false);
  if (ui_->cell) ui_->cell->SetVisible(false);
  SetImage("img_tab", kImages(Format("treasure_tab_%d", index_)));
  Flush(0, "all");
}

void TreasureJackpotView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  refused_timer_.Cancel();
}

void TreasureJackpotView::ReleaseCallBack() {
  // Forgetting the list makes the next FlushLog fill the newly built widget; with the old pointer
  // kept, an unchanged log would be skipped and the list would stay empty.
  log_list_.reset();
  jumping_ = false;
  refused_timer_.Cancel();
}

void TreasureJackpotView::OnFlush(const FlushParams& params) {
  // "all" already includes the count, so "flush_left_times" matters only when it comes alone.
  if (params.Has("all")) {
    FlushOpen();
    FlushLeftTimes();
    FlushLog();
  } else if (params.Has("flush_left_times")) {
    FlushLeftTimes();
  }
  for (const Value& jump : params.Queued("cell_run_action")) {
    if (jump["index"].AsInt() == index_) RunCellAction();
  }
  // The single parameter is used only if nothing was queued, so one jump is not run by both paths.
  // In either path a jump for a treasure other than the one shown is ignored.
  if (params.Queued("cell_run_action").empty() && params.Has("cell_run_action") &&
      params["cell_run_action"]["index"].AsInt() == index_) {
    RunCellAction();
  }
}

void TreasureJackpotView::FlushOpen() {
  const int64_t left = DragonTreasureData::OpensLeft(index_);
  left > 0 ? StartShake() : StopShake();
  // The shake depends on the openings alone, while the button also stays disabled during a jump,
  // so that no second opening starts before the first item has landed.
  if (const auto button = FindNode<XButton>("btn_open")) button->setEnabled(left > 0 && !jumping_);
}

void TreasureJackpotView::FlushLeftTimes() {
  const int64_t left = DragonTreasureData::OpensLeft(index_);
  // The coloured count is built first and then put into the sentence: 3 left gives
  // "{color;1eff00;20;3}". The other colour is used from 0 downwards.
  const std::string count = Format("{color;%s;20;%s}", left < 1 ? "ff2828" : "1eff00", left);
  if (const auto rich = FindNode<XRichText>("rich_left_open_times")) {
    RichTextUtil::ParseRichText(rich, Format(Text::LeftOpenTimes, count), 20, COLOR3B::GOLD);
    XUI::RichTextSetCenter(rich);
  }
}

// Rows are drawn again only when the log's text changed.
void TreasureJackpotView::FlushLog() {
  std::shared_ptr<const std::vector<DragonLogRow>> log = DragonTreasureData::AllLog();
  // Compares pointers, not rows. Holding the shared pointer keeps the old list alive, so a new
  // list cannot turn up at the same address and be mistaken for it.
  if (log == log_list_ || !ui_->log.IsCreated()) return;
  log_list_ = log;
  ++log_fills_;
  ui_->log.SetDataList(log ? *log : std::vector<DragonLogRow>{});
}

int TreasureJackpotView::LogRows() const { return IsLoaded() ? ui_->log.GetCount() : 0; }

// Judged by the actions running on the closed box, where StartShake puts the swing and StopShake
// removes it.
bool TreasureJackpotView::Shaking() const {
  const NodePtr box = FindNode("img_box_close");
  return box && box->getNumberOfRunningActions() > 0;
}

void TreasureJackpotView::StartShake() {
  const NodePtr box = FindNode("img_box_close");
  if (!box) return;
  // The swing is relative to the present angle. Stopping one midway can leave the box tilted, so
  // the angle is set to zero before a new one starts.
  box->stopAllActions();
  box->setRotation(0);
  // The turns add up to zero (5.4 - 10.8 + 10.8 - 5.4), so repeated rounds do not drift. One round
  // is 0.6 seconds of swinging and 1 second of rest.
  box->runAction(
      Repeat(Sequence(RotateBy(0.1, 5.4f), RotateBy(0.2, -10.8f), RotateBy(0.2, 10.8f), RotateBy(0.1, -5.4f), Delay(1)),
             9999999));
}

void TreasureJackpotView::StopShake() {
  if (const NodePtr box = FindNode("img_box_close")) {
    box->stopAllActions();
    box->setRotation(0);
  }
}

void TreasureJackpotView::OnOpenClick() {
  // Disabled before the request leaves, so a second click cannot send another while the answer is
  // awaited.
  if (const auto button = FindNode<XButton>("btn_open")) button->setEnabled(false);
  BagData::Instance().SetDaley(true);
  // The 3 is the same type that RunCellAction expects in the results before it plays the jump.
  DragonTreasureData::Send(3, index_);
  // A refused opening brings no jump: once the bag lets go, the button follows the openings left again.
  refused_timer_ = GlobalTimerQuest().AddDelayTimer(
      [this] {
        if (!jumping_ && IsOpen()) FlushOpen();
      },
      kHoldSeconds);
}

void TreasureJackpotView::RunCellAction() {
  const Value& results = DragonTreasureData::Results();
  if (!results.IsObject() || results["type"].AsInt() != 3) {
    Log("非法调用物品跳出动作");
    return;
  }
  // Stands before the cancel on purpose of order: without a cell no jump follows, and the timer
  // must stay alive to give the button back.
  if (!ui_->cell) return;
  refused_timer_.Cancel();
  const Value& award = DragonTreasureData::At(Treasure(results["box_index"].AsInt()), results["item_index"].AsInt());
  ui_->cell->SetData(DragonTreasureData::ItemOf(award));
  SetShown("img_box_open", true);
  SetShown("img_box_close", false);
  StopShake();
  const NodePtr cell = ui_->cell->GetView();
  cell->setScale(0);
  ui_->cell->SetVisible(true);
  // Ends a jump still under way together with its pending end call, so that restarting leads to a
  // single OnJumpEnd. Position and scale are reset for the same reason.
  cell->stopAllActions();
  cell->setPosition(ui_->cell_at);
  jumping_ = true;
  // Start and target are the same point, so the cell rises 50 and falls back while it grows from
  // nothing to full size. OnJumpEnd runs once both are over, after kJumpSeconds.
  cell->runAction(Sequence(Spawn(JumpTo(kJumpSeconds, ui_->cell_at, 50, 1), ScaleTo(kJumpSeconds, 1)),
                           Call([this] { OnJumpEnd(); })));
}

// The button and the count follow the record: a box with no openings left stays shut.
void TreasureJackpotView::OnJumpEnd() {
  jumping_ = false;
  // Comes before the test for an open window, so the bag is released even if the window was closed
  // during the jump.
  BagData::Instance().SetDaley(false);
  if (!IsOpen()) return;
  if (const auto button = FindNode<XButton>("btn_open")) button->setEnabled(DragonTreasureData::OpensLeft(index_) > 0);
  FlushLeftTimes();
  // Draws the log entries that OnRecordChange held back during the opening.
  FlushLog();
}

// A new record redraws the count at once; the button, the shake and the log wait while an opening is awaited or its
// item is still jumping out.
void TreasureJackpotView::OnRecordChange() {
  FlushLeftTimes();
  if (jumping_ || refused_timer_) return;
  FlushOpen();
  FlushLog();
}

// --- The times-award window

struct TimesTreasureView::Ui {
  std::vector<std::unique_ptr<BaseCell>> award_cell_list;
};

TimesTreasureView::TimesTreasureView() : BaseView(ViewDef("TimesTreasure")) {
  config_tab_ = {{"dragon_treasure_ui_cfg", 3}};
  texture_path_list_ = {kTexture};
  SetIsAnyClickClose(true);
}

TimesTreasureView::~TimesTreasureView() = default;

void TimesTreasureView::LoadCallBack() {
  if (const auto scroll = FindNode<XScrollView>("scroll_award_view")) scroll->setDirection(ScrollDir::Horizontal);
  OnClick("btn_get", [this] { OnGet(); });
}

void TimesTreasureView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void TimesTreasureView::ShowIndexCallBack(int) { Flush(); }

void TimesTreasureView::OnFlush(const FlushParams&) {
  const DragonTreasureData* data = DragonTreasureData::Find();
  index_ = data && data->GetTimesTreasureIndex() ? *data->GetTimesTreasureIndex() : 1;
  buy_times_ = DragonTreasureData::BuyTimes();
  cfg_ = DragonTreasureData::At(DragonTreasureData::Config()["timesAward"], index_);
  if (const auto button = FindNode<XButton>("btn_get")) {
    // A missing configuration keeps the button disabled. Reaching the number exactly is enough: an
    // award for 10 times can be claimed at 10.
    button->setEnabled(cfg_.IsObject() && buy_times_ >= cfg_["times"].AsInt64());
  }
  const auto scroll = FindNode<XScrollView>("scroll_award_view");
  if (!scroll) return;
  const std::vector<const Value*> awards = DragonTreasureData::Entries(cfg_["award"]);
  auto& cells = ui_->award_cell_list;
  // Cells are reused and only added when there are too few: going from 3 awards to 5 builds two,
  // and going on to 2 hides the last three.
  for (size_t j = 0; j < awards.size(); ++j) {
    if (j >= cells.size()) {
      auto cell = std::make_unique<BaseCell>();
      cell->SetAnchorPoint({0, 0});
      scroll->getInnerContainer()->addChild(cell->GetView(), 99);
      cells.push_back(std::move(cell));
    }
    BaseCell& cell = *cells[j];
    cell.SetVisible(true);
    cell.SetData(DragonTreasureData::ItemOf(*awards[j]));
    cell.SetPosition({kCellStep * static_cast<float>(j), 0});
  }
  for (size_t j = awards.size(); j < cells.size(); ++j) cells[j]->SetVisible(false);
  // The row is centred on the window, the area no wider than the window lets it be.
  const float width = kCellStep * static_cast<float>(awards.size());
  // With 3 awards the row is 255 wide, below the cap of 652, and starts at 346 - 125 = 221. With 8
  // awards it is 680 wide: the visible area stops at 652 and the rest is reached by scrolling.
  const float shown = std::min(width, 2 * (kCentre - 20));
  scroll->setInnerContainerSize({width, BaseCell::SIZE});
  scroll->setContentSize({shown, BaseCell::SIZE});
  scroll->setAnchorPoint({0, 0.5f});
  scroll->setPositionX(kCentre - (shown - 5) / 2);
}

int TimesTreasureView::ShownCells() const {
  int shown = 0;
  // Hidden spare cells stay in the list, so its size would count too many.
  for (const auto& cell : ui_->award_cell_list) shown += cell->GetView()->isVisible() ? 1 : 0;
  return shown;
}

void TimesTreasureView::OnGet() {
  // The window closes without waiting for an answer to the claim.
  DragonTreasureData::Send(2, index_);
  CloseHelper();
}

void TimesTreasureView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  for (const auto& cell : ui_->award_cell_list) cell->SetVisible(false);
}

// --- The preview window

TreasureAwardPreviewView::CellItem::CellItem() = default;
// Defined here, where BaseCell is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete it.
TreasureAwardPreviewView::CellItem::~CellItem() = default;

void TreasureAwardPreviewView::CellItem::CreateChildCallBack() {
  cell_ = std::make_unique<BaseCell>(Placeholder{.x = 40, .y = 40, .w = 80, .h = 80, .parent = GetView()});
}

void TreasureAwardPreviewView::CellItem::OnFlush(const Value& award) {
  if (cell_) cell_->SetData(DragonTreasureData::ItemOf(award));
}

struct TreasureAwardPreviewView::Ui {
  GridScroll<CellItem> list;
};

TreasureAwardPreviewView::TreasureAwardPreviewView() : BaseView(ViewDef("TreasureAwardPreview")) {
  config_tab_ = {{"dragon_treasure_ui_cfg", 4}};
  texture_path_list_ = {kTexture};
  SetModal(true);
  SetIsAnyClickClose(true);
}

TreasureAwardPreviewView::~TreasureAwardPreviewView() = default;

void TreasureAwardPreviewView::LoadCallBack() {
  const Placeholder* spot = FindPh("ph_cell_list");
  const Placeholder* row = FindPh("ph_cell");
  if (!spot || !row) return;
  // Works on a copy, so giving the list another parent leaves the window's own placeholder as it
  // was.
  Placeholder inside = *spot;
  if (const NodePtr layer = FindNode("layout_award_preview")) inside.parent = layer;
  ui_->list.Create(inside, {.row = row->record, .line_count = 4, .line_dis = row->h + 1, .zorder = 20});
}

void TreasureAwardPreviewView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void TreasureAwardPreviewView::ShowIndexCallBack(int) { Flush(); }

void TreasureAwardPreviewView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void TreasureAwardPreviewView::OnFlush(const FlushParams&) {
  std::vector<Value> awards;
  for (const Value* award : DragonTreasureData::Entries(Treasure(TreasureIndex()))) {
    // Stops at the cap in configuration order: of 20 awards the first 16 are listed. The values
    // are copied because the list takes ownership of them.
    if (std::ssize(awards) >= kMostShown) break;
    awards.push_back(*award);
  }
  ui_->list.SetDataList(std::move(awards));
}

int TreasureAwardPreviewView::ShownAwards() const { return IsLoaded() ? ui_->list.GetCount() : 0; }

}  // namespace tavo
