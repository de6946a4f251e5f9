/*
 * Builds two modal windows: one that levels a book and one that previews the rewards of a chest.
 * Neither keeps game state of its own beyond the chest index. The book window reads everything
 * through SelectedBook, once for each flush and again on each button click, so what is drawn and
 * what is sent follow the same rules. Changes reach the book window through the book and bag
 * events registered in LoadCallBack, which flush it while it is open and loaded.
 */
#include "base/format.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/common/tip_openers.h"
#include "game/fabao/fabao_ctrl.h"
#include "game/fabao/fabao_strings.h"
#include "game/fabao/fabao_views.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/shending/shending_data.h"
#include "game/widgets/cell_list.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

// The selected book at one moment. The row and cost pointers refer to configuration entries, not
// copies, and stay null when there is no such row.
struct BookState {
  int book = 1;
  int level = 0;
  const FabaoBookRow* cur = nullptr;
  const FabaoBookRow* next = nullptr;
  const Consume* cost = nullptr;
  int64_t owned = 0;
  // A cost without a count is never enough, even though value_or(0) alone would accept it. With a
  // count of 5, owning 5 passes and owning 4 does not.
  bool Enough() const { return cost && owned >= cost->count.value_or(0) && cost->count.has_value(); }
};

// The price of a level stands in the row of the level being reached: a book at level 3 shows the
// attributes of row 3 and pays the first consume of row 4. With no next row, or one without
// consumes, cost stays null, which the rest of the window takes as the top level.
BookState SelectedBook() {
  BookState state{.book = FabaoData::Instance().GetBookSelectIndex()};
  state.level = FabaoData::Instance().GetBookLevel(state.book);
  state.cur = FabaoData::GetBookRow(state.book, state.level);
  state.next = FabaoData::GetBookRow(state.book, state.level + 1);
  if (state.next && !state.next->consume.empty()) state.cost = &state.next->consume.front();
  if (state.cost) state.owned = BagData::GetConsumesCount(state.cost->id, state.cost->type);
  return state;
}

}  // namespace

// --- The book window

struct FabaoBookView::Ui {
  BaseCell icon;
};

FabaoBookView::FabaoBookView() : BaseView(ViewDef("FabaoBook")) {
  config_tab_ = {{"fabao_ui_cfg", 2}};
  texture_path_list_ = {ResPath::GetFabao.Atlas()};
  is_modal_ = true;
  is_any_click_close_ = true;
  SetLocalZOrder(GetLocalZOrder() + 1);
}

FabaoBookView::~FabaoBookView() = default;

// Works from a fresh state, so it can be called without the window. A missing cost ends quietly,
// while too few items open the tip for obtaining them. The level itself does not change here.
bool FabaoBookView::Upgrade() {
  const BookState state = SelectedBook();
  if (!state.cost) return false;
  if (!state.Enough()) {
    Tips::OpenGetStuffTip(state.cost->id);
    return false;
  }
  FabaoCtrl::SendFabaoBookUpgrade(state.book);
  return true;
}

void FabaoBookView::LoadCallBack() {
  ui_->icon.PlaceAt(Ph("ph_icon"));
  SetText("lbl_title", Language::Fabao::BookTitle);
  SetText("lbl_cur_title", Language::Fabao::CurAttr);
  SetText("lbl_next_title", Language::Fabao::NextAttr);
  XUI::RichTextSetCenter(Get<XRichText>("rich_heading"));
  XUI::RichTextSetCenter(Get<XRichText>("rich_cost"));
  OnClick("btn_up", [] { Upgrade(); });
  // The events can arrive while the window is closed or its widgets are not built, so both
  // handlers ask this before flushing.
  const auto open = [this] { return IsOpen() && IsLoaded(); };
  AddEvent(FabaoData::Instance(), FabaoData::BOOK_CHANGE, [this, open] {
    if (open()) Flush();
  });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this, open](const BagNotice& notice) {
    // The bag changes for many reasons. Only a notice that may touch an item in the consumes list
    // causes a redraw.
    const auto& watched = FabaoData::Instance().GetConsumesList();
    if (open() && notice.MayAffect([&watched](int id) { return watched.contains(id); })) Flush();
  });
}

void FabaoBookView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void FabaoBookView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void FabaoBookView::OnFlush(const FlushParams&) {
  const BookState state = SelectedBook();
  // Book numbers start at 1 and the name table at 0, so book 4 reads entry 3. The range check
  // keeps other numbers from reading outside the table.
  const char* name = state.book >= 1 && state.book <= 4 ? Language::Fabao::FaBaoBookName[state.book - 1] : "";
  SetShown("img_arrow", state.level > 0);
  SetRichText("rich_heading", Format("%s Lv.%d", name, state.level), 22, COLOR3B::YELLOW);

  const std::string cur = state.cur ? FabaoView::AttrLines(state.cur->attr, true) : std::string();
  std::string next = state.next ? FabaoView::AttrLines(state.next->attr, true) : std::string();
  // At the top level there is no next row, so the second column repeats the current attributes
  // instead of standing empty.
  if (next.empty()) next = cur;
  // Before the first level there is nothing now: the next level stands in the first column.
  SetRichText("rich_cur", state.level > 0 ? cur : next);
  SetRichText("rich_next", state.level > 0 ? next : std::string());
  SetShown("lbl_cur_title", true);
  SetText("lbl_cur_title", state.level > 0 ? Language::Fabao::CurAttr : Language::Fabao::NextAttr);
  SetShown("lbl_next_title", state.level > 0);

  const auto button = Get<XButton>("btn_up");
  button->setTitleText(state.level > 0 ? Language::Fabao::Upgrade : Language::Fabao::Activate);
  if (state.cost) {
    const int64_t need = state.cost->count.value_or(0);
    const std::string color = state.Enough() ? COLORSTR::GREEN : COLORSTR::RED;
    SetRichText("rich_cost", Format("{color;%s;%s:  %d/%d}", color, ItemData::GetItemConfig(state.cost->id).name,
                                    state.owned, need));
  }
  // Price and button give way to the max image together, all decided by the same null cost, so the
  // two states never overlap.
  SetShown("rich_cost", state.cost != nullptr);
  SetShown("btn_up", state.cost != nullptr);
  SetShown("img_max", state.cost == nullptr);
  SetRedDot("btn_up", state.Enough());

  // The icon comes from the row of level 1 whatever the book's level, so a book at level 0, not
  // yet activated, has a picture too.
  const FabaoBookRow* first = FabaoData::GetBookRow(state.book, 1);
  ui_->icon.SetItem(first ? first->icon : 0, 1);
}

// --- The chest's tips

struct FabaoTipsView::Ui {
  AwardList awards;
};

FabaoTipsView::FabaoTipsView() : BaseView(ViewDef("FabaoTips")) {
  config_tab_ = {{"fabao_ui_cfg", 3}};
  is_modal_ = true;
  is_any_click_close_ = true;
}

FabaoTipsView::~FabaoTipsView() = default;

void FabaoTipsView::LoadCallBack() {
  ui_->awards.Create(Ph("ph_awards"), {.center = true});
  OnClick("btn_ok", [] { ViewDef("FabaoTips").Close(); });
}

void FabaoTipsView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void FabaoTipsView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void FabaoTipsView::OnFlush(const FlushParams&) {
  // An index without a tier shows a needed score of 0 and an empty award list, which also clears
  // the awards of a chest shown before.
  const ActivityAwardTier* tier = ShenDingData::GetTierCfg(index_);
  SetRichText("rich_desc", Format(Language::Fabao::ChestNeed, tier ? tier->needScore : 0), 22);
  XUI::RichTextSetCenter(Get<XRichText>("rich_desc"));
  ui_->awards.SetAwards(tier ? std::span<const Award>(tier->award) : std::span<const Award>());
}

}  // namespace tavo
