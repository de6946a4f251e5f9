// The god furnace's small windows: the holy patterns of a slot and their suit, the feed bag and the buy window.
#include "base/format.h"
#include "base/log.h"
#include "base/lookup.h"
#include "base/value.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_rich_text.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/level_rows.h"
#include "game/common/res_path.h"
#include "game/dialogs/buy_renders.h"
#include "game/dialogs/buy_tip.h"
#include "game/god_furnace/god_furnace_ctrl.h"
#include "game/god_furnace/god_furnace_strings.h"
#include "game/god_furnace/god_furnace_views.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/item/item_link.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/tip/tip_ctrl.h"
#include "game/widgets/grid_cell.h"
#include "game/widgets/marked_item_cell.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// Added to the 1-based pattern number to get its looping effect: pattern 3 plays effect 2203.
constexpr int kPatternEffectBase = 2200;
constexpr int kRaiseEffect = 208;
constexpr int kButtonGlow = 2149;

// Builds rich text with one image tag per decimal digit, so stage 10 becomes the images num_219_1
// and num_219_0 side by side. The result has to go through SetRichText.
std::string StageDigits(int stage) {
  std::string text;
  for (const char digit : std::to_string(stage)) {
    text += Format("{image;%s;}", ResPath::GetCommon(std::string("num_219_") + digit));
  }
  return text;
}

// The slot counts from 0 here and from 1 in GetShengwenData, while the pattern counts from 1.
// Entries are taken by position, so they must lie in pattern order. A pattern without an entry
// counts as level 0.
int PatternLevel(int slot, int pattern) {
  const auto& entries = GodFurnaceData::GetShengwenData(slot + 1);
  return pattern >= 1 && pattern <= std::ssize(entries) ? entries[pattern - 1].sw_lv : 0;
}

// One of the four patterns in the window's row.
class HolyItemRender : public Render<HolyPatternEntry> {
  void CreateChildCallBack() override { icon_.PlaceAt(Ph("img_cell")); }

  // A level 0 pattern borrows the row of level 1, so that its unlock level can still be tested and
  // shown. Without any row the pattern is drawn as unlocked.
  void OnFlush(const HolyPatternEntry& entry) override {
    const int slot = entry.sw_type - 1;
    const HolyPatternRow* row = GodFurnaceData::GetHolyConfig(slot, entry.sw_solt, std::max(entry.sw_lv, 1));
    const HolyPatternRow* first = GodFurnaceData::GetHolyConfig(slot, entry.sw_solt, 1);
    const bool locked = row && GodFurnaceData::GetSlotLevel(slot) < row->fglv;
    // The icon comes from the level 1 row at every level, so raising a pattern does not change it.
    if (first) icon_.SetItemIcon(ResPath::GetItem(first->holy_icon));
    icon_.MakeGray(locked);
    if (locked) {
      SetText("lbl_name", Format(Language::GodFurnace::Unlock, row->fglv), COLOR3B::WHITE);
    } else {
      // The lookup guards the index: a pattern number outside the name table leaves only the
      // common word.
      const char* name = FindAt(Language::GodFurnace::ShName, entry.sw_solt - 1)
                             ? Language::GodFurnace::ShName[entry.sw_solt - 1]
                             : "";
      SetText("lbl_name", std::string(name) + Language::GodFurnace::HolyWord, COLOR3B::GREEN);
    }
    // At level 0 the row in hand is that of level 1, so 0 is written here instead of its holy_lv.
    SetText("lbl_level", Format("Lv.%d", entry.sw_lv > 0 && row ? row->holy_lv : 0),
            entry.sw_lv > 0 ? COLOR3B::GREEN : COLOR3B::GRAY3);
    // The stage follows the entry's own level: 10 still shows stage 1 and 11 shows stage 2.
    SetRichText("num_level", StageDigits(HolyPatternView::WindowStage(entry.sw_lv)), 18);
    XUI::RichTextSetCenter(Get<XRichText>("num_level"));
    SetRedDot("img_cell", GodFurnaceData::HolyIconRemind(slot, entry.sw_solt, entry.sw_lv));
  }

  NodePtr CreateSelectEffect() override {
    const auto frame =
        XUI::CreateImageViewScale9(GetView()->getContentCenter(), {100, 100}, ResPath::GetCommon("cell_select_bg"));
    if (!frame) Log("BaseRender:CreateSelectEffect fail");
    return frame;
  }

  BaseCell icon_;
};

// One attribute line, already turned into text. HolyAttrRender writes TopLevel for an empty next,
// so an attribute that the next level lacks must pass a word of its own, as FlushAttrView does
// with None.
struct HolyAttrRow {
  std::string name;
  std::string now;
  std::string next;  // empty at the top or while the next level's day has not come
};

class HolyAttrRender : public Render<HolyAttrRow> {
  void OnFlush(const HolyAttrRow& row) override {
    const std::string next = row.next.empty() ? Language::GodFurnace::TopLevel : row.next;
    SetRichText("rich_attr", Format("%s: %s    {color;%s;%s}", row.name, row.now, COLORSTR::GREEN, next), 20);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

}  // namespace

// --- The holy patterns

struct HolyPatternView::Ui {
  ListView<HolyItemRender> patterns;
  ListView<HolyAttrRender> attrs;
  // Made by the first OnFlush and not at load, because its effect depends on the chosen pattern.
  // Later flushes change the animation on the same sprite.
  std::shared_ptr<AnimateSprite> animation;
  std::shared_ptr<AnimateSprite> glow;  // on the button while the next level can be paid
};

HolyPatternView::HolyPatternView() : BaseView(ViewDef("HolyPatternView")) {
  config_tab_ = {{"god_furnace_ui_cfg", 2}};
  texture_path_list_ = {"res/xui/wing.png", "res/xui/wangchengzhengba.png", ResPath::GetGodFurnace.Atlas()};
  is_modal_ = true;
  is_any_click_close_ = true;
}

void HolyPatternView::LoadCallBack() {
  ui_->patterns.Create(Ph("ph_holy_list"),
                       {.row = Ph("ph_holy_item").record, .direction = ScrollDir::Horizontal, .interval = 40});
  // The list counts from 0 and solt_ from 1. Everything below the row depends on solt_, so a
  // choice refreshes the whole window.
  ui_->patterns.SetSelectCallBack([this](HolyItemRender& item) {
    solt_ = item.GetIndex() + 1;
    Flush();
  });
  ui_->attrs.Create(Ph("ph_attr_list"), {.row = Ph("ph_attr_item").record, .interval = 10, .margin = 10});
  SetText("btn_shengji", Language::GodFurnace::UpgradeWord);
  OnClick("btn_shengji", [this] { OnClickShengJi(); });
  // Created once and hidden; from then on BtnAndConsumeFlush decides whether it shows.
  ui_->glow = RenderUnit::CreateEffect(kButtonGlow, Get("btn_shengji"), {.zorder = 5});
  ui_->glow->setVisible(false);
  // The result of a raise may come when the window is closed or not yet loaded, and then there is
  // no panel to play the effect on.
  AddEvent(GodFurnaceData::Instance(), GodFurnaceData::SHENGWENUPRESULT, [this] {
    if (!IsOpen() || !IsLoaded()) return;
    const auto panel = Get("layout_shengwen_up");
    RenderUnit::PlayEffectOnce(kRaiseEffect, panel);
    Flush();
  });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE);
  AddEvent(RoleData::Instance(), RoleData::ROLE_ATTR_CHANGE);
}

// The parameter is optional: a flush without it keeps the slot and pattern already shown. type_ is
// the slot counted from 0 and solt_ the pattern counted from 1. Only the pattern is clamped, so a
// 0 becomes 1.
void HolyPatternView::OnFlush(const FlushParams& params) {
  if (params.Has("solt")) {
    type_ = params["solt"]["type"].AsInt();
    solt_ = std::clamp(static_cast<int>(params["solt"]["solt"].AsInt()), 1, GodFurnaceData::kPatterns);
  }
  // A copy, because the padding below must not reach the stored data.
  std::vector<HolyPatternEntry> entries = GodFurnaceData::GetShengwenData(type_ + 1);
  // Fills the row up to kPatterns with level 0 entries. With two entries present, the next one
  // pushed gets sw_solt 3, which keeps position and pattern number in step.
  while (std::ssize(entries) < GodFurnaceData::kPatterns) {
    entries.push_back({.sw_type = type_ + 1, .sw_solt = static_cast<int>(entries.size()) + 1, .sw_lv = 0});
  }
  ui_->patterns.SetDataList(entries);
  // Comes after the new data, so that the row's selection matches solt_ even when the pattern came
  // from the parameters.
  ui_->patterns.ChangeToIndex(solt_ - 1);
  FlushAttrView(PatternLevel(type_, solt_));
  BtnAndConsumeFlush();
  const Placeholder& spot = Ph("img_cellup");
  if (!ui_->animation) {
    ui_->animation =
        RenderUnit::CreateEffect(kPatternEffectBase + solt_, spot.parent.get(), {.position = spot.Position()});
  } else {
    const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(kPatternEffectBase + solt_);
    ui_->animation->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
  }
}

// Sets the attributes of this level beside those of the next. The rows follow the present level's
// list, so an attribute that first appears at the next level gets no row.
void HolyPatternView::FlushAttrView(int level) {
  const HolyPatternRow* next_row = GodFurnaceData::GetHolyConfig(type_, solt_, level + 1);
  const auto now = RoleData::FormatRoleAttrStr(GodFurnaceData::GetShenqiAttr(type_, solt_, level));
  const auto next = RoleData::FormatRoleAttrStr(GodFurnaceData::GetShenqiAttr(type_, solt_, level + 1));
  // A missing next row counts as open from day 0: its attributes then read "无".
  const bool more = level < GodFurnaceData::MaxHolyLevel &&
                    IsOpenDayReached(next_row ? next_row->opensvrday : 0, OtherData::GetOpenServerDays());
  std::vector<HolyAttrRow> rows;
  for (const AttrRow& row : now) {
    // Matched by type and not by position, since the two levels need not list the same attributes.
    const auto same = std::ranges::find(next, row.type, &AttrRow::type);
    rows.push_back({.name = row.type_str,
                    .now = row.value_str,
                    .next = !more                ? std::string()
                            : same != next.end() ? same->value_str
                                                 : std::string(Language::GodFurnace::None)});
  }
  ui_->attrs.SetDataList(rows);
  ui_->attrs.JumpToTop();
}

// Sets the button, its marks, the title and the cost from one reading of the level. The red dot
// and the glow share can_raise, so they show and hide together.
void HolyPatternView::BtnAndConsumeFlush() {
  const int level = PatternLevel(type_, solt_);
  const HolyPatternRow* next_row = GodFurnaceData::GetHolyConfig(type_, solt_, level + 1);
  const bool unlocked = !next_row || next_row->fglv <= GodFurnaceData::GetSlotLevel(type_);
  const bool can_raise = unlocked && GodFurnaceData::HolyIconRemind(type_, solt_, level);
  SetRedDot("btn_shengji", can_raise);
  ui_->glow->setVisible(can_raise);
  SetRichText("rich_title",
              Format("{image;%s;122,37} Lv.%d", ResPath::GetGodFurnace(Format("holy_lines_%d", solt_)), level), 24,
              COLOR3B::BLUE);
  XUI::RichTextSetCenter(Get<XRichText>("rich_title"));
  const bool below_top = level < GodFurnaceData::MaxHolyLevel;
  // Without a next row there is no cost to write. At the top level the two lines are hidden
  // further down, whatever they held before.
  if (next_row) {
    const ConsumeLines lines = BagData::GetConsumeRichText(next_row->consumes);
    const std::string first_currency = lines.currencies.empty() ? std::string() : lines.currencies.front();
    // Shows the first item of the cost, or the first currency when no item is asked.
    // OnClickShengJi goes through the full list of costs.
    SetRichText("rich_consume", lines.items.empty() ? first_currency : lines.items.front(), 20);
    SetRichText("rich_consume1", Format(Language::GodFurnace::CostLine, first_currency), 20);
    XUI::RichTextSetCenter(Get<XRichText>("rich_consume"));
    XUI::RichTextSetCenter(Get<XRichText>("rich_consume1"));
  }
  // Here a missing next row hides the button, unlike in FlushAttrView, where it counts as open.
  // The row is tested before its day is read.
  SetShown("btn_shengji",
           below_top && next_row && IsOpenDayReached(next_row->opensvrday, OtherData::GetOpenServerDays()));
  if (below_top) {
    // A full stage ends at a multiple of 10: at level 10 the next raise leads to 11, the first
    // level of stage 2, so the button reads Advance. Level 0 is also a multiple of 10 but
    // completes no stage, hence the first test.
    SetText("btn_shengji",
            level > 0 && level % 10 == 0 ? Language::GodFurnace::Advance : Language::GodFurnace::Upgrade);
  }
  // At the top level the limit text takes the place of both cost lines.
  SetShown("rich_consume", below_top);
  SetShown("rich_consume1", below_top);
  SetShown("lbl_limit_txt", !below_top);
}

// Reads the level afresh at the click and checks the row, then the slot's level, then the costs,
// before it sends anything. Nothing changes locally: the new level shows once SHENGWENUPRESULT
// arrives.
void HolyPatternView::OnClickShengJi() {
  const int level = PatternLevel(type_, solt_);
  const HolyPatternRow* next_row = GodFurnaceData::GetHolyConfig(type_, solt_, level + 1);
  if (!next_row) return;
  if (GodFurnaceData::GetSlotLevel(type_) < next_row->fglv) {
    return SysMsgCtrl::FloatingTopRightText(Language::GodFurnace::NotUnlocked);
  }
  // The first cost that falls short opens its tip and ends the click. A cost without a count is
  // treated as one that cannot be paid. A currency is shown through its virtual item, or 0 if it
  // has none.
  for (const Consume& cost : next_row->consumes) {
    if (!cost.count || BagData::GetConsumesCount(cost.id, cost.type) < *cost.count) {
      return TipCtrl::OpenGetStuffTip(cost.IsItem() ? cost.id : ItemData::GetVirtualItemId(cost.type).value_or(0));
    }
  }
  // The request counts patterns from 0, so pattern 3 is sent as 2. type_ already counts from 0.
  GodFurnaceCtrl::SendHolyLinesReq(type_, solt_ - 1);
}

// --- The holy suit

HolySuitAttr::HolySuitAttr() : BaseView(ViewDef("HolySuitAttr")) {
  config_tab_ = {{"equipment_ui_cfg", 9}};
  is_modal_ = true;
  is_any_click_close_ = true;
}

void HolySuitAttr::OpenCallBack() {}

void HolySuitAttr::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// The slot counts from 0 and the tier from 1. A tier without a row gives an empty text.
std::string HolySuitAttr::TierText(int slot, int tier) {
  const std::vector<HolySuitTier> tiers = GodFurnaceData::GetHolySuitConfig(slot + 1);
  const HolySuitTier* row = FindAt(tiers, tier - 1);
  if (!row) return {};
  int reached = 0;
  // Each comparison adds 0 or 1. With patterns at levels 10, 10, 7 and 3 and a tier that asks for
  // level 10, reached is 2 and the text shows (2/4).
  for (const HolyPatternEntry& entry : GodFurnaceData::GetShengwenData(slot + 1)) reached += entry.sw_lv >= row->level;
  // Whether the tier is active depends on the row's own count; the 4 in the text is the number of
  // patterns in a slot.
  const bool active = reached >= row->count;
  const char* color = active ? "00ff00" : "bfbfbf";
  return Format("{color;ffcc00;%s}", row->name) + Format("{color;%s;(%s/4)}", active ? "00ff00" : "ff0000", reached) +
         Format("{color;%s;(%s)}", color,
                active ? Language::GodFurnace::Activated : Language::GodFurnace::NotActivated) +
         "\n" + Format("{color;%s;%s}", color, RoleData::FormatAttrContent(row->attrs));
}

void HolySuitAttr::OnFlush(const FlushParams& params) {
  if (params.Has("suit")) type_ = params["suit"]["type"].AsInt();
  const int count = static_cast<int>(GodFurnaceData::GetHolySuitConfig(type_ + 1).size());
  // With no tier reached yet, tier 1 is shown as the goal. The upper bound is kept at 1 or more
  // because std::clamp is undefined when it lies below the lower one; an empty table then gives
  // tier 1 and an empty text.
  const int current = std::clamp(std::max(GodFurnaceData::GetHolySuitOpenLv(type_), 1), 1, std::max(count, 1));
  SetRichText("rich_cur_text", TierText(type_, current), 22, COLOR3B::GRAY);
  // Empty at the last tier: with five tiers and the fifth current, there is no sixth to describe.
  SetRichText("rich_next_text", current >= count ? std::string() : TierText(type_, current + 1), 22, COLOR3B::GRAY);
  // Runs last, so that it is handed both texts with their new content.
  fit_.Fit(*Get("img9_bg"), *Get("lbl_title"), *Get<XRichText>("rich_cur_text"), *Get<XRichText>("rich_next_text"));
}

// --- The feed bag

namespace {

// A piece that may be fed, with a check box at its upper corner, ticked when chosen, and the circle it asks under it.
class SwapCell : public MarkedItemRender {
  // The base draws first and its own choice mark is then switched off, because img_hook is the
  // tick here.
  void OnFlush(const MarkedItem& row) override {
    MarkedItemRender::OnFlush(row);
    cell_.SetIsChoiceVisible(false);
    SetShown("img_check", row.item != nullptr);
    SetShown("img_hook", row.item && row.marked);
    SetText(
        "item_name",
        row.item ? Format(Language::GodFurnace::Circle, GodFurnaceData::FeedCircle(row.item->item_id)) : std::string(),
        COLOR3B::GREEN);
  }
  // Clears what OnFlush may have set, so a cell that held a piece before keeps no box, tick or
  // circle text.
  void OnFlushEmpty() override {
    MarkedItemRender::OnFlushEmpty();
    SetShown("img_check", false);
    SetShown("img_hook", false);
    SetText("item_name", "");
  }
};

}  // namespace

struct GodFurnaceBackPackView::Ui {
  BaseGrid<SwapCell> grid;
  // Candidates first, then blanks, in the order of the grid, so a tapped index points straight
  // into this list.
  std::vector<MarkedItem> cells;
  // The number of marked cells. OnFlush counts it anew and OnTap keeps it in step, so code that
  // changes a mark must change it too.
  int ticked = 0;
};

GodFurnaceBackPackView::GodFurnaceBackPackView() : BaseView(ViewDef("GodFurnaceBackPackView")) {
  config_tab_ = {{"god_furnace_ui_cfg", 3}};
  texture_path_list_ = {ResPath::GetGodFurnace.Atlas()};
  is_modal_ = true;
}

void GodFurnaceBackPackView::LoadCallBack() {
  ui_->grid.Create(Ph("ph_bag_list"),
                   {.cell = Ph("ph_bag_item").record, .cell_count = 15, .col = 3, .row = 3, .make_clickable = true});
  ui_->grid.SetSelectCallBack([this](SwapCell& cell) { OnTap(cell.GetIndex()); });
  OnClick("choice_sure", [this] { OnClickSure(); });
  OnClick("choice_cancel", [] { GodFurnaceCtrl::CloseGodFurnaceBackPackView(); });
  AddEvent(GodFurnaceData::Instance(), GodFurnaceData::GOD_BAG_SELECT);
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE);
}

// Rebuilds the cells from the stored selection. Ticks that OnClickSure has not stored yet are not
// carried over.
void GodFurnaceBackPackView::OnFlush(const FlushParams&) {
  const std::vector<ItemRef> candidates = GodFurnaceData::GetAdvancedEquipmentSort();
  const auto& chosen = GodFurnaceData::Instance().GetBagSelectList();
  // CellsFor gives more cells than candidates, so the loop below stays in range: 15 pieces get 16
  // cells and 16 pieces get 32.
  ui_->cells.assign(CellsFor(static_cast<int>(candidates.size())), MarkedItem{});
  ui_->ticked = 0;
  for (size_t i = 0; i < candidates.size(); ++i) {
    ui_->cells[i].item = candidates[i];
    // The series identifies the single piece; two pieces may share an item id.
    ui_->cells[i].marked =
        std::ranges::any_of(chosen, [&](const ItemDataWrapper& item) { return item.series == candidates[i]->series; });
    ui_->ticked += ui_->cells[i].marked;
  }
  ui_->grid.SetDataList(ui_->cells);
}

// A tap toggles the tick. The grid's own selection is dropped first, even on a blank cell, so that
// only the tick marks a choice.
void GodFurnaceBackPackView::OnTap(int index) {
  ui_->grid.CancleSelectCurCell();
  MarkedItem* cell = FindAt(ui_->cells, index);
  if (!cell || !cell->item) return;
  // The limit holds for adding only: with kMaxFeed pieces ticked another is refused, but a ticked
  // one can still be taken off.
  if (!cell->marked && ui_->ticked >= GodFurnaceData::kMaxFeed) {
    return SysMsgCtrl::FloatingTopRightText(Language::GodFurnace::MostSix);
  }
  // Reads the old mark, so it must stand before the flip on the next line.
  ui_->ticked += cell->marked ? -1 : 1;
  cell->marked = !cell->marked;
  ui_->grid.UpdateOneCell(index, *cell);
}

// Stores copies of the ticked pieces in place of the whole earlier selection, so confirming with
// nothing ticked empties it. The copies are taken before the window closes, because CloseCallBack
// clears the cells.
void GodFurnaceBackPackView::OnClickSure() {
  std::vector<ItemDataWrapper> chosen;
  for (const MarkedItem& cell : ui_->cells) {
    if (cell.item && cell.marked) chosen.push_back(*cell.item);
  }
  GodFurnaceData::Instance().SetBagSelectList(std::move(chosen));
  GodFurnaceCtrl::CloseGodFurnaceBackPackView();
}

// Drops the references to bag pieces along with unconfirmed ticks. The selection held by
// GodFurnaceData is untouched, which is what lets the cancel button simply close the window.
void GodFurnaceBackPackView::CloseCallBack() {
  ui_->ticked = 0;
  ui_->cells.clear();
}

// --- The buy window

namespace {

// A fragment item of the shop, with the fragments it adds.
class FragmentBuyRender : public CommonQuickBuyRender {
  void OnFlush(const QuickBuyRow& goods) override {
    FlushDrawnOn(goods, Format(Language::GodFurnace::AddFragments, COLORSTR::GREEN, goods.yq_affect));
  }
};

}  // namespace

struct GodFurnaceBuyView::Ui {
  ListView<FragmentBuyRender> rows;
  ListView<BuyTipWayRender> ways;
};

GodFurnaceBuyView::GodFurnaceBuyView() : BaseView(ViewDef("GodFurnaceBuyView")) {
  config_tab_ = {{"god_furnace_ui_cfg", 6}};
  texture_path_list_ = {ResPath::GetGodFurnace.Atlas()};
  is_modal_ = true;
  is_any_click_close_ = true;
}

void GodFurnaceBuyView::LoadCallBack() {
  ui_->rows.Create(Ph("ph_buy_list"), {.row = Ph("ph_buy_item").record, .interval = 4});
  ui_->ways.Create(Ph("ph_go_list"), {.row = Ph("ph_go_item").record, .interval = 4});
  // Each of these attributes has its own change event, so they are subscribed one by one.
  for (const OBJ_ATTR attr : {OBJ_ATTR::ACTOR_BIND_COIN, OBJ_ATTR::ACTOR_COIN, OBJ_ATTR::ACTOR_BIND_GOLD,
                              OBJ_ATTR::ACTOR_GOLD, OBJ_ATTR::ACTOR_BRAVE_POINT}) {
    AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(attr));
  }
}

void GodFurnaceBuyView::OnFlush(const FlushParams&) {
  // The window takes no slot of its own: it shows the one selected in GodFurnaceData at the time
  // of the flush.
  const int slot = GodFurnaceData::GetSelectSlot();
  const auto& lists = Config(ClientQuickyBuylistCfg);
  // The shop lists of the slots follow one another from yupei: slot 0 uses yupei itself and slot 2
  // the value two after it. The enum must keep the order of the slots.
  const auto list = lists.find(static_cast<ClientQuickyBuyType>(slot + static_cast<int>(ClientQuickyBuyType::yupei)));
  // A slot without a shop list shows no goods, and then no ways either.
  const std::vector<QuickBuyRow> rows = list == lists.end() ? std::vector<QuickBuyRow>{} : list->second;
  ui_->rows.SetDataList(rows);
  // The ways are those of the first item on sale and stand for the whole list. The empty test
  // guards front().
  ui_->ways.SetDataList(rows.empty() ? std::vector<GetWay>{} : RichTextUtil::ParseWays(rows.front().item_id));
  ui_->ways.JumpToTop();
}

}  // namespace tavo
