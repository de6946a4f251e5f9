// The diamond recycling window and its pages.
#include "base/format.h"
#include "base/saturate.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/diamond_back/diamond_back_ctrl.h"
#include "game/diamond_back/diamond_back_strings.h"
#include "game/diamond_back/diamond_back_views.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/time/time_ctrl.h"
#include "game/widgets/cell_list.h"
#include "game/widgets/countdown_label.h"
#include "game/widgets/list_kit.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "platform/platform.h"

namespace tavo {
namespace {

constexpr char kBossTab[] = "Diamond#BossFirstKill";
constexpr char kOneEquipTab[] = "Diamond#OneEquipLimit";
constexpr char kFullColor[] = "9c9181";

// Page indexes count from 1, and one outside the array gives an empty text instead of a read past
// its end.
const char* Entry(const std::array<const char*, 5>& texts, int page_index) {
  return page_index >= 1 && page_index <= std::ssize(texts) ? texts[page_index - 1] : "";
}

std::optional<std::string> Painting(int page_index) {
  switch (page_index) {
    case 1: return "diamond_back_bg1";
    case 2:
    case 3: return "diamond_back_bg2";
    case 4: return "diamond_back_bg4";
    // A page without a painting leaves the picture that is already there.
    default: return std::nullopt;
  }
}

// A place row of either tab: whoever took a place of a boss's first kill or of a piece's first finders.
struct PlaceRow {
  std::string name;
  Award award;
  int limit = 0;
  std::vector<std::string> names;
  bool boss = false;
};

class BossKillRender : public Render<PlaceRow> {
  void OnFlush(const PlaceRow& row) override {
    Get("img9_bg")->setGrey(GetIndex() % 2 == 1);
    const int taken = static_cast<int>(row.names.size());
    // With a limit of 3 and one name the row is green and shows 2 places left. With three names it
    // turns to the dull colour and shows the closing word. A limit of 0 is full from the start.
    const bool full = row.limit <= taken;
    const Color3B color = full ? Str2C3b(kFullColor) : COLOR3B::GREEN;
    SetText("lbl_1", row.name, color);
    const auto award = ItemData::InitItemDataByCfg(row.award);
    // When the award cannot be turned into an item, the count stands alone.
    SetText("lbl_2", std::to_string(row.award.count) + (award ? ItemData::GetItemName(award->item_id) : ""), color);
    const char* full_text = row.boss ? Language::DiamondBack::Killed : Language::DiamondBack::Got;
    const char* empty_text = row.boss ? Language::DiamondBack::NotKilled : Language::DiamondBack::NotGot;
    SetText("lbl_3", full ? std::string(full_text) : std::to_string(row.limit - taken) + Language::Common::Ming, color);
    std::string names;
    for (const std::string& name : row.names) names += RichTextUtil::Plain(name) + "\n";
    SetRichText("rich_1", taken > 0 ? names : std::string(empty_text), 20, color);
    // Centring comes after the text has been set, as part of each flush.
    XUI::RichTextSetCenter(Get<XRichText>("rich_1"));
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

class SuitLimitRender : public Render<SuitBackRow> {
  void CreateChildCallBack() override {
    costs_.Create(Ph("ph_cell_list"), {.interval = 2});
    award_.PlaceAt(Ph("ph_cell"));
    OnClick(
        "btn_suit_back",
        [this] {
          // The row is read at the moment of the click, so the request names the suit shown then,
          // and nothing is sent while the row has no data.
          if (GetData()) DiamondCtrl::SendDiamondBackReq(1, GetData()->suit_index);
        },
        true);
  }
  void OnFlush(const SuitBackRow& row) override {
    std::vector<ItemDataWrapper> items;
    // A suit without costs starts as incomplete, so its button can never be pressed.
    bool complete = !row.cfg.consume.empty();
    for (const Consume& cost : row.cfg.consume) {
      items.push_back({.item_id = cost.id, .num = cost.count.value_or(1)});
      // One missing part is enough: with costs of 2 and 1 and a bag holding 2 and 0, the suit is
      // incomplete. A cost without a count means one piece.
      complete = complete && BagData::Instance().GetItemNumInBagById(cost.id) >= cost.count.value_or(1);
    }
    costs_.SetDataList(items);
    if (!row.cfg.awards.empty()) award_.SetAward(row.cfg.awards.front());
    SetText("lbl_suit_num", Format(Language::DiamondBack::RemindSuit, row.suit_num),
            row.suit_num != 0 ? COLOR3B::GREEN : Str2C3b(kFullColor));
    // Two separate states: the button disappears when no hand-backs are left, and is visible but
    // disabled while parts are missing.
    SetShown("btn_suit_back", row.suit_num != 0);
    Get<XButton>("btn_suit_back")->setEnabled(complete);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }

  CellList<BaseCell> costs_;
  ActBaseCell award_;
};

class OneForeverRender : public Render<OneForeverRow> {
  void CreateChildCallBack() override {
    item_.PlaceAt(Ph("ph_cell_1"));
    award_.PlaceAt(Ph("ph_cell_2"));
    OnClick(
        "btn_onef_back",
        [this] {
          // The list is sorted, so the row's place on the screen is not its place in the table.
          // The request uses onef_index, which the sort leaves untouched.
          if (GetData()) DiamondCtrl::SendDiamondBackReq(2, GetData()->onef_index);
        },
        true);
  }
  void OnFlush(const OneForeverRow& row) override {
    if (!row.cfg.consume.empty()) item_.SetItem(row.cfg.consume.front().id, row.cfg.consume.front().count.value_or(1));
    if (!row.cfg.awards.empty()) award_.SetAward(row.cfg.awards.front());
    SetText("lbl_onef_num", Format(Language::DiamondBack::RemindNum, row.onef_num),
            row.onef_num > 0 ? COLOR3B::GREEN : Str2C3b(kFullColor));
    SetShown("btn_onef_back", row.onef_num != 0);
    // This flag was worked out when the list was built, unlike the suit row, which asks the bag
    // itself. A change in the bag therefore needs new rows here, not just a redraw.
    Get<XButton>("btn_onef_back")->setEnabled(row.onef_is_back == 1);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }

  ActBaseCell item_;
  ActBaseCell award_;
};

class RecordRender : public Render<DiamondBackRecord> {
  void OnFlush(const DiamondBackRecord& record) override {
    SetText("rec_desc", record.equ_name);
    const Date date = ToDate(record.min_time);
    // The numbers are not padded, so month 3 and day 5 appear as 3-5.
    SetText("rec_time", Format("%d-%d-%d", date.year, date.month, date.day));
    SetText("rec_player", record.play_name);
    // Rows count from 1 here: the first is an odd row, grey.
    Get("img9_bg")->setColor(GetIndex() % 2 == 1 ? COLOR3B::WHITE : COLOR3B::GRAY);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

}  // namespace

// --- The window

DiamondView::DiamondView() : BaseView(ViewDef("Diamond")) {
  // The tabs stand in the same order as the page indexes used by OnFlush and TipOf: boss kills
  // first, then single equipment.
  UseCommonFrame(ResPath::GetWord("word_diamond"), {"BossFirstKill", "OneEquipLimit"});
  config_tab_.push_back({"diamond_back_ui_cfg", 1});
}

DiamondView::~DiamondView() = default;

std::pair<std::string, std::string> DiamondView::TipOf(int page_index) {
  std::string content = Entry(Language::DiamondBack::ZuanshiRecycleContent, page_index);
  const std::string title = Entry(Language::DiamondBack::ZuanshiRecycleTitle, page_index);
  // On Windows a missing text is replaced by a note that names the tab and the index to fill in.
  // Elsewhere the tip stays empty.
  if (content.empty() && PLATFORM == Platform::Windows) {
    // The search gives the tab's place from 0. An index that belongs to no tab gives the end
    // position, and the note then has an empty tab name.
    const auto position = std::ranges::find(kDiamondPageIndexes, page_index) - kDiamondPageIndexes.begin();
    const char* tabs[] = {kBossTab, kOneEquipTab};
    const std::string tab = position < std::ssize(tabs) ? ViewDef(tabs[position]).name : "";
    content = Format(Language::DiamondBack::TipNote, tab, page_index);
  }
  return {content, title};
}

void DiamondView::LoadCallBack() {
  OnClick(
      "layout_tip",
      [this] {
        // The page is looked up at the click, so one handler serves both tabs. OnFlush keeps
        // current_index_ up to date.
        const auto [content, title] = TipOf(current_index_);
        DescTip::Instance().SetContent(content, title);
      },
      true);
  OnClick("btn_1", [] { ViewDef("NewlyBossView#Wild#WildBoss").Open(); });
  // Loading the window counts as having seen it: the reminder starts at 1 and is cleared here.
  DiamondData::Instance().SetDiamondRemind(0);
}

void DiamondView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void DiamondView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// The frame has chosen the tab: its page index names the headers, the list asked for and the painting.
void DiamondView::OnFlush(const FlushParams&) {
  int position = 1;
  // The second tab is taken only when the first is closed and the second open. If neither is open
  // the window falls back to the first.
  if (!ViewDef(kBossTab).IsOpen() && ViewDef(kOneEquipTab).IsOpen()) position = 2;
  const int index = kDiamondPageIndexes[static_cast<size_t>(position - 1)];
  SetText("txt_name", Entry(Language::DiamondBack::LblName, index));
  SetText("txt_price", Entry(Language::DiamondBack::LblPrice, index));
  SetText("txt_rem_num", Entry(Language::DiamondBack::LblNum, index));
  SetText("txt_fun", Entry(Language::DiamondBack::LblState, index));
  SetText("btn_1", Entry(Language::DiamondBack::BtnTitle, index));
  // The list is asked for on every flush, so changing tabs brings fresh data. The answer arrives
  // through DiamondData's events, which the page binds and this window does not bind in its own
  // loading step.
  DiamondCtrl::SendBackData(index);
  if (const auto painting = Painting(index)) SetImageLater("img_bg", ResPath::GetBigPainting(*painting, true));
  current_index_ = index;
}

// --- Boss first kills and one-equipment places

struct BossKillInfoView::Ui {
  GridScroll2<BossKillRender> list;
};

BossKillInfoView::BossKillInfoView() : SubView2(ViewDef(kBossTab)) {
  // One page object stands for both tabs and decides in OnFlush which table to show.
  AddViewDef(ViewDef(kOneEquipTab));
  config_tab_ = {{"diamond_back_ui_cfg", 2}};
}

void BossKillInfoView::LoadCallBack() {
  ui_->list.Create(Ph("ph_boss_list"), {.row = Ph("ph_boss_item").record});
  // Both events are bound because either list may be the one on screen.
  AddEvent(DiamondData::Instance(), DiamondData::BOSS_FIRST_KILL);
  AddEvent(DiamondData::Instance(), DiamondData::ONE_EQUIP_LIST);
}

void BossKillInfoView::OnFlush(const FlushParams&) {
  // The rows start empty, so the list is cleared when neither tab is open.
  std::vector<PlaceRow> rows;
  if (ViewDef(kBossTab).IsOpen()) {
    for (const BossKillRow& row : DiamondData::GetBossKillList()) {
      rows.push_back({.name = row.cfg.name,
                      .award = row.cfg.awards.empty() ? Award{} : row.cfg.awards.front(),
                      .limit = row.cfg.limitCount,
                      .names = row.name_list,
                      .boss = true});
    }
  } else if (ViewDef(kOneEquipTab).IsOpen()) {
    for (const OneEquipRow& row : DiamondData::SetOneEquipList()) {
      rows.push_back({.name = row.cfg.name,
                      .award = row.cfg.awards.empty() ? Award{} : row.cfg.awards.front(),
                      .limit = row.cfg.limitCount,
                      .names = row.name_list});
    }
  }
  ui_->list.SetDataList(rows);
  // New data brings the list back to its top, also when a server message and not the player caused
  // the flush.
  ui_->list.JumpToTop();
}

// --- Suits

struct SuitLimitBackView::Ui {
  ListView<SuitLimitRender> list;
};

SuitLimitBackView::SuitLimitBackView(ViewNode& view_def) : SubView(view_def) {
  config_tab_ = {{"diamond_back_ui_cfg", 3}};
}

void SuitLimitBackView::LoadCallBack() {
  ui_->list.Create(Ph("ph_suit_list"), {.row = Ph("ph_suit_item").record, .interval = 4});
  // The dates are written once, at loading, and later flushes leave them alone.
  const auto [start, end] = DiamondData::ActOpenStartTime();
  SetText("lbl_suit_time", Format(Language::DiamondBack::OpneTimeShow, start.year, start.month, start.day, end.year,
                                  end.month, end.day));
  AddEvent(DiamondData::Instance(), DiamondData::SUIT_BACK_DATA);
  // A bag change can affect whether a suit is complete but not the order or number of rows.
  // Redrawing the current rows is enough, and the list is not sent back to the top as a full flush
  // would do.
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this] {
    if (IsOpen()) ui_->list.RefreshCurItems();
  });
}

void SuitLimitBackView::OnFlush(const FlushParams&) {
  ui_->list.SetDataList(DiamondData::GetSuitList());
  ui_->list.JumpToTop();
}

// --- Single items

struct OneForeverBackView::Ui {
  ListView<OneForeverRender> list;
  CountdownLabel left;
};

OneForeverBackView::OneForeverBackView(ViewNode& view_def) : SubView(view_def) {
  config_tab_ = {{"diamond_back_ui_cfg", 4}};
}

void OneForeverBackView::LoadCallBack() {
  ui_->list.Create(Ph("ph_onef_list"), {.row = Ph("ph_onef_item").record, .interval = 4});
  ui_->left.Create(Get("lbl_one_time"),
                   {.style = CountdownStyle::Clock, .pattern = std::string(Language::DiamondBack::Text_1) + "%s"});
  AddEvent(DiamondData::Instance(), DiamondData::ONE_FOREVER_BACK);
  // Here a bag change goes through the whole flush, since holding an item also moves its row up in
  // the list.
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE);
}

void OneForeverBackView::OnFlush(const FlushParams&) {
  ui_->list.SetDataList(DiamondData::GetOneForeverList());
  ui_->list.JumpToTop();
  // Flushes also come from bag and server events, and a countdown already running is left as it
  // is.
  if (!ui_->left.IsRunning()) {
    const auto now = SatCast<int64_t>(TimeCtrl::GetServerTime());
    // The target is the end of the current day: at 10 in the morning the clock starts at 14 hours.
    ui_->left.Start(static_cast<double>(DayStart(now) + 86400));
  }
}

// Stopping it lets the next opening start again with the day that is current then, because OnFlush
// starts only a stopped clock.
void OneForeverBackView::CloseCallBack() { ui_->left.Stop(); }

// --- Records

struct BackRecordView::Ui {
  ListView<RecordRender> list;
};

BackRecordView::BackRecordView(ViewNode& view_def) : SubView(view_def) { config_tab_ = {{"diamond_back_ui_cfg", 6}}; }

void BackRecordView::LoadCallBack() {
  ui_->list.Create(Ph("ph_record_list"), {.row = Ph("ph_record_item").record, .interval = 2});
  AddEvent(DiamondData::Instance(), DiamondData::BACK_RECORD);
}

void BackRecordView::OnFlush(const FlushParams&) {
  // The call returns the stored list already sorted, so the page does no ordering of its own.
  ui_->list.SetDataList(DiamondData::GetBackRecordList());
  ui_->list.JumpToTop();
}

}  // namespace tavo
