// The ring spirits: the page that feeds a worn ring's slot, the window of the hands' spirit suits, and the god spirit
// preview.
#include "base/format.h"
#include "base/log.h"
#include "base/lookup.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_consts.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/cross_expedition/cross_expedition_data.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/special_ring/special_ring_ctrl.h"
#include "game/special_ring/special_ring_strings.h"
#include "game/special_ring/special_ring_views.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/progress_bar.h"
#include "gameui/widgets/tabbar.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

// Feeds the spirits of the worn rings and shows the spirit suit and god spirit windows. On the
// spirit page a hand tab fills the list through SelectSlot, a chosen row reaches SelectItem, and
// OnFlush redraws everything from select_slot_ and hand_. OnBtn only sends the request; the page
// redraws when SPIRIT_CHANGE or a bag change fires. The suit window takes its content from
// whichever of three pages is open, and the god spirit window is filled once on load.
constexpr int kStars = 10;
constexpr int kHandMarks = 6;
constexpr int kFirstHandMark = 2071;  // the left hand's six, then the right hand's
constexpr Size kTopBox{250, 27};
constexpr int kBarFill = 2143;
constexpr int kBarTail = 2144;

// GetSpiritDataLv counts slots from 1, hence the + 1. Before the spirits arrive this reads as
// level 0 with no exp, so callers need no check of their own.
RingSpirit SpiritOf(int slot) { return SpecialRingData::GetSpiritDataLv(slot + 1).value_or(RingSpirit{}); }

// The step is keyed by type, which is the slot + 1, and by the level it reaches: slot 3 at level
// 12 asks for type 4, level 13.
SpiritStep NextStep(int slot) { return SpecialRingData::GetSpiritConsumeCfg(slot + 1, SpiritOf(slot).level + 1); }

// The row dots and the hand tab dots both ask here, so the two cannot disagree about what can be
// fed.
bool CanFeed(int slot) {
  const SpiritStep next = NextStep(slot);
  return BagData::CheckConsumesCount(next.consumes);
}

// Digit pictures of a family, one a digit.
std::string Digits(std::string_view family, int64_t number) {
  std::string text;
  // With the family "num_1_", 120 becomes the pictures num_1_1, num_1_2 and num_1_0. The number
  // must not be negative, because a minus sign would be taken for a digit and looked up as a
  // picture.
  for (const char digit : std::to_string(number)) {
    text += Format("{image;%s;}", ResPath::GetCommon(std::string(family) + digit));
  }
  return text;
}

// A worn ring of the hand: its cell, its name and the dot of a feed it can pay.
struct SpiritRow {
  // Counted 0 to 11 over both hands, not the row's place in the list.
  int slot = 0;
  ItemRef ring;
};

class SpiritItemRender : public Render<SpiritRow> {
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_cell"));
    cell_.SetCellSpecialBg(ResPath::GetCommon("cell_100"));
    cell_.SetIsShowTips(false);
    // The cell takes no touches of its own; choosing is the row's business.
    cell_.SetEventEnabled(false);
  }
  void OnFlush(const SpiritRow& row) override {
    if (!row.ring) return;
    cell_.SetData(row.ring);
    cell_.SetBindIconVisible(false);
    SetRichText("rich_1", ItemData::GetItemNameRich(row.ring->item_id), 20);
    XUI::RichTextSetCenter(Get<XRichText>("rich_1"));
    const bool dot = CanFeed(row.slot);
    // The dot is made the first time the row needs one and afterwards only shown or hidden, so a
    // row that is flushed again for another ring does not keep an old dot or gain a second.
    if (dot && !dot_) {
      // Ten in from the row's top-right corner.
      dot_ = XUI::CreateImageView({GetView()->getContentSize().width - 10, GetView()->getContentSize().height - 10},
                                  ResPath::GetMainui("remind_flag"));
      dot_->setScale(0.6f);
      GetView()->addChild(dot_, 20);
      dot_->setName("remind_img");
    }
    if (dot_) dot_->setVisible(dot);
  }
  NodePtr CreateSelectEffect() override { return RowFrame(ResPath::GetCommon("img9_316_select")); }

  ActBaseCell cell_;
  std::shared_ptr<XImage> dot_;
};

// Empty slots are left out, so a row's index is not its slot: rings in slots 0, 2 and 5 become
// rows 0, 1 and 2. The map keeps the rows in slot order.
std::vector<SpiritRow> RowsOf(int hand) {
  std::vector<SpiritRow> rows;
  for (const auto& [slot, ring] : SpecialRingData::GetSpiritData(hand)) {
    if (ring) rows.push_back({.slot = slot, .ring = ring});
  }
  return rows;
}

}  // namespace

// --- The spirit page

struct SpecialRingSpiritView::Ui {
  GridScroll<SpiritItemRender> list;
  ProgressEffBar bar;
  Tabbar hands;
  std::array<std::shared_ptr<AnimateSprite>, kHandMarks> marks;
  // The hand whose effects the marks are running, -1 until FlushHandEff has run once.
  int marks_hand = -1;
  std::shared_ptr<XText> top;
  std::optional<int> shown_slot;  // the slot the bar showed last
};

SpecialRingSpiritView::SpecialRingSpiritView() : SubView(ViewDef("RexueGodEquip#SpecialRing#Spirit")) {
  config_tab_ = {{"special_ring_ui_cfg", 3}};
  texture_path_list_ = {"res/xui/special_ring.png"};
}

SpecialRingSpiritView::~SpecialRingSpiritView() = default;

void SpecialRingSpiritView::LoadCallBack() {
  const Placeholder& row = Ph("ph_item");
  const Placeholder& list = Ph("ph_list");
  ui_->list.Create(list, {.row = row.record, .line_dis = row.h + 2});
  ui_->list.SetSelectCallBack([this](SpiritItemRender& item) {
    if (item.GetData()) SelectItem(item.GetData()->slot);
  });
  // The fill is an effect that a cover gives up; a tail runs at its end while the bar moves.
  ui_->bar.CreateView(Ph("prog9_1"), {.cover = ResPath::GetCommon("prog_102_progress2"),
                                      .cap_insets = Rect{4, 5, 7, 9},
                                      .effect_id = kBarFill,
                                      .effect_offset = {-10, 4},
                                      .zorder = 50});
  ui_->bar.SetTailEffect(kBarTail, {.hide_when_idle = true});
  ui_->bar.SetEffectOffset({-20, 3});
  const Placeholder& tabs = Ph("ph_hand_tabbar");
  ui_->hands.CreateWithNameList(tabs, {Language::SpecialRing::LeftRing, Language::SpecialRing::RightRing},
                                [this](int tab) {
                                  // Forgetting the slot first makes the next chosen ring count as
                                  // a new one, so the bar jumps to it instead of running there
                                  // from the other hand's value.
                                  select_slot_.reset();
                                  SelectSlot(tab == 0 ? SpecialRingData::LEFT_HAND : SpecialRingData::RIGHT_HAND);
                                  Flush();
                                },
                                {.path = ResPath::GetCommon("toggle_125"), .font_size = 25, .space_interval = 3});
  const auto rich = Get<XRichText>("rich_1");
  // Keeps the exp digits above the bar, which is created at 50.
  rich->setLocalZOrder(1000);
  XUI::RichTextSetCenter(rich);
  OnClick("btn_1", [this] { OnBtn(); });
  OnClick("btn_tip", [] {
    DescTip::Instance().SetContent(Language::SpecialRing::SpecialSpiritContent,
                                   Language::SpecialRing::SpecialSpiritTitle);
  });
  OnClick("btn_suit", [] { ViewDef("SpecialRingSpiritSuit").Open(); });
  OnClick("god_sprite_btn", [] { ViewDef("GodSpirit").Open(); });
  SetShown("god_sprite_btn", false);
  // What the bag holds decides the cost line and every feed dot, so a change in it redraws the
  // page.
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice&) {
    if (IsOpen() && IsLoaded()) Flush();
  });
  AddEvent(SpecialRingData::Instance(), SpecialRingData::SPIRIT_CHANGE, [this] {
    if (!IsOpen() || !IsLoaded()) return;
    Flush();
    ui_->list.RefreshItems();
  });
}

void SpecialRingSpiritView::ShowIndexCallBack(int) {
  // Each showing starts at the left hand with its first worn ring, as no type is passed to
  // SelectSlot.
  ui_->hands.ChangeToIndex(0);
  SelectSlot(SpecialRingData::LEFT_HAND);
  Flush();
}

// Lists a hand's worn rings and selects the one of stype. With rings in slots 0 and 2, stype 3
// means slot 2 and so row 1. Without a type, or when that type is not worn, the first row is
// taken.
void SpecialRingSpiritView::SelectSlot(int hand, std::optional<int> stype) {
  hand_ = hand;
  const std::vector<SpiritRow> rows = RowsOf(hand);
  int chosen = 0;
  for (int i = 0; stype && i < std::ssize(rows); ++i) {
    if (rows[i].slot == *stype - 1) chosen = i;
  }
  ui_->list.SetDataList(rows);
  // With no row to select, nothing else would replace the old slot, and the page would go on
  // showing a ring of the other hand. OnFlush draws the blank state once the slot is empty.
  if (rows.empty()) {
    select_slot_.reset();
    return;
  }
  ui_->list.SelectItemByIndex(chosen);
  ui_->list.SetSelectItemToTop(chosen);
}

void SpecialRingSpiritView::SelectItem(int slot) {
  // Only a change of ring makes the bar jump. Choosing the same ring again leaves the flag alone,
  // so a running gain is still animated.
  if (select_slot_ != slot) jump_bar_ = true;
  select_slot_ = slot;
  Flush();
}

void SpecialRingSpiritView::OnFlush(const FlushParams& params) {
  // A caller can ask for a ring by its type. Type 9 is slot 8, so IS_HAND gives the right hand; a
  // type outside 1 to 12 falls back to the left.
  if (params.Has("sleect_stype")) {
    const int stype = params["sleect_stype"]["stype"].AsInt(1);
    hand_ = SpecialRingData::IS_HAND(stype - 1).value_or(SpecialRingData::LEFT_HAND);
    ui_->hands.ChangeToIndex(hand_);
    // Comes after the tab change, whose own callback would select the first row, so that the
    // requested ring has the last word.
    SelectSlot(hand_, stype);
  }
  // Runs before the early return below, so the tabs' dots are brought up to date even when no ring
  // is chosen.
  FlushBtnRemind();
  const ItemRef ring = select_slot_ ? SpecialRingData::GetSpecialRingBySlot(*select_slot_) : nullptr;
  if (!ring) {
    FlushHandEff();
    SetSpiritLv(0);
    SetRichText("rich_consume", "");
    SetRichText("rich_ring_name", "");
    // The blank form of the exp line drawn further down: 0, the separator picture num_1_10, 0.
    SetRichText("rich_1", Format("{image;%s;}{image;%s;}{image;%s;}", ResPath::GetCommon("num_1_0"),
                                 ResPath::GetCommon("num_1_10"), ResPath::GetCommon("num_1_0")));
    ui_->bar.SetPercent(0, false);
    SetShown("btn_1", false);
    if (ui_->top) ui_->top->setVisible(false);
    return;
  }
  const int slot = *select_slot_;
  const RingSpirit spirit = SpiritOf(slot);
  const SpiritStep next = NextStep(slot);
  // A next step with neither cost nor exp means that the spirit has no level left to gain.
  const bool top = next.consumes.empty() && next.maxexp == 0;
  SetShown("btn_1", !top);
  // The label takes the place of the feed button, which is hidden at the top level. It is created
  // once and then toggled, because the next ring chosen may still have levels to gain.
  if (top && !ui_->top) {
    const auto button = Get("btn_1");
    ui_->top = XUI::CreateText(button->getPosition(), kTopBox, TextHAlignment::Center, Language::Common::IsMax, 22,
                               COLOR3B::RED, TextVAlignment::Center);
    ui_->top->setAnchorPoint({0.5, 0.5});
    Get("layout_spirit")->addChild(ui_->top, 50);
  }
  if (ui_->top) ui_->top->setVisible(top);

  const ConsumeLines lines = BagData::GetConsumeRichText(next.consumes);
  // Only the first cost line fits here; an empty cost clears the text left by the ring before.
  SetRichText("rich_consume", lines.items.empty() ? "" : lines.items.front(), 20);
  XUI::RichTextSetCenter(Get<XRichText>("rich_consume"));
  SetSpiritLv(spirit.level);
  FlushEff(spirit.level);
  // The rows again, for their dots and the rings' stars; the selection keeps its row.
  ui_->list.SetDataList(RowsOf(hand_));
  FlushHandEff();
  const int max = top ? 0 : next.maxexp;
  SetRichText("rich_1", Digits("num_1_", spirit.exp) + Format("{image;%s;}", ResPath::GetCommon("num_1_10")) +
                            Digits("num_1_", max));
  // A double, so the division keeps its fraction: 30 of 120 gives 25 percent, where whole numbers
  // would give 0. The floor of 1 avoids dividing by zero, and the cap below holds the bar at 100
  // when exp exceeds the step.
  const double whole = top ? 1 : std::max(next.maxexp, 1);
  const double percent = std::min(spirit.exp / whole * 100, 100.0);
  // A new ring moves the bar straight there; a level gained runs it to full and on from empty.
  ui_->bar.SetPercent(percent, !jump_bar_);
  // Used up by one flush, so the next one for the same ring animates again.
  jump_bar_ = false;
}

void SpecialRingSpiritView::FlushHandEff() {
  const int hand = hand_;
  for (int i = 0; i < kHandMarks; ++i) {
    const Placeholder* spot = FindPh("sprite_lv" + std::to_string(i + 1));
    if (!spot) continue;
    // The right hand's third mark is 2071 + 2 + 6 * 1 = 2079.
    const int effect = kFirstHandMark + i + kHandMarks * hand;
    std::shared_ptr<AnimateSprite>& mark = ui_->marks[i];
    // A new mark starts with the right effect. An existing one changes its animation only when the
    // hand has changed, because setting it on every flush would restart the loop each time the bag
    // or a spirit changes.
    if (!mark) {
      mark = RenderUnit::CreateEffect(effect, spot->parent.get(), {.position = spot->Position(), .zorder = 5});
    } else if (ui_->marks_hand != hand) {
      const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(effect);
      mark->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
    }
    // A mark is grey while its slot holds no ring, whatever the spirit level of that slot.
    mark->setGrey(!SpecialRingData::GetSpecialRingIdBySlot(i + kHandMarks * hand));
  }
  ui_->marks_hand = hand;
}

void SpecialRingSpiritView::FlushBtnRemind() {
  for (const int hand : {SpecialRingData::LEFT_HAND, SpecialRingData::RIGHT_HAND}) {
    const std::vector<SpiritRow> rows = RowsOf(hand);
    if (rows.empty()) continue;
    const bool dot = std::ranges::any_of(rows, [](const SpiritRow& row) { return CanFeed(row.slot); });
    // Uses the hand as the tab index, which holds because the tabs are created left then right and
    // the hands are 0 and 1.
    const auto tab = ui_->hands.GetToggle(hand);
    const Size size = tab ? tab->getContentSize() : Size{};
    ui_->hands.SetRemindByIndex(hand, dot, Vec2{size.width - 10, size.height - 15});
  }
}

// Draws a level on ten stars, each tier of ten levels having its own star picture. Level 23 gives
// lit 3 and tier 3: the first three stars show picture 3 and the other seven picture 2.
void SpecialRingSpiritView::SetSpiritLv(int level) {
  int lit = 0;
  int tier = 0;
  if (level > 0) {
    lit = level % kStars;
    tier = level / kStars + 1;
    // A full tier needs its own case: level 20 leaves the remainder 0, which would read as tier 3
    // with no star lit. It becomes ten stars of tier 2 instead.
    if (lit == 0) {
      lit = kStars;
      tier = level / kStars;
    }
  }
  for (int star = 1; star <= kStars; ++star) {
    const auto node = FindNode<XImage>("start_lv_" + std::to_string(star));
    if (!node) continue;
    // Stars not yet lit show the tier before, so at level 7 the last three show picture 0, the
    // same as every star at level 0.
    const int shown = level == 0 ? 0 : star <= lit ? tier : tier - 1;
    node->loadTexture(ResPath::GetCommon("start_lv_" + std::to_string(shown)));
  }
}

void SpecialRingSpiritView::FlushEff(int level) {
  const ItemRef ring = select_slot_ ? SpecialRingData::GetSpecialRingBySlot(*select_slot_) : nullptr;
  std::string text;
  const std::optional<int> order = ring ? ItemData::GetItemConfig(ring->item_id).orderType : std::nullopt;
  // A first-order ring gets no order picture; the title then begins with the type.
  if (order && *order > 1) {
    text += Format("{image;%s;}", ResPath::GetSpecialRing("special_ring_ids_" + std::to_string(*order)));
  }
  if (select_slot_) {
    text += Format("{image;%s;}", ResPath::GetSpecialRing("special_ring_type_" + std::to_string(*select_slot_ + 1)));
  }
  // The level closes the title, digit by digit: level 15 adds num_23_lv, num_23_1 and num_23_5.
  text += Format("{image;%s;}", ResPath::GetCommon("num_23_lv")) + Digits("num_23_", level);
  SetRichText("rich_ring_name", text);
  XUI::RichTextSetCenter(Get<XRichText>("rich_ring_name"));
}

// Checks the cost against the bag and sends the slot. Nothing is changed here, neither level nor
// bag, so the page keeps its old values until the events bring new ones.
void SpecialRingSpiritView::OnBtn() {
  if (!select_slot_) return;
  const SpiritStep next = NextStep(*select_slot_);
  // No cost means no step to pay for, as at the top level, so no request goes out.
  if (next.consumes.empty()) return;
  ConsumeTotals totals;
  BagData::ContinueRecordConsumesCount(next.consumes, totals);
  if (!BagData::OnceCheckConsumesCount(totals, true)) return;
  SpecialRingCtrl::SendSpecialRingSpiritReq(*select_slot_);
}

void SpecialRingSpiritView::ReleaseCallBack() {
  select_slot_.reset();
  // The next opening then sets the bar straight to its value, with no run from where it stood
  // before.
  jump_bar_ = true;
}

// --- The spirit suit window

struct SpecialRingSpiritSuitView::Ui {
  Tabbar tabs;
};

namespace {

enum class SuitSource { None, Spirit, MagicSynthesis, Magic };

// The window has no parameter for its caller, so it asks which page is open. The order is a
// priority: if several are open, the first one tested wins.
SuitSource OpenSource() {
  if (ViewDef("RexueGodEquip#SpecialRing#Spirit").IsOpen()) return SuitSource::Spirit;
  if (ViewDef("CrossExpedition#MagicEquip#Synthetic").IsOpen()) return SuitSource::MagicSynthesis;
  if (ViewDef("CrossExpedition#MagicEquip#Magic").IsOpen()) return SuitSource::Magic;
  return SuitSource::None;
}

}  // namespace

SpecialRingSpiritSuitView::SpecialRingSpiritSuitView() : BaseView(ViewDef("SpecialRingSpiritSuit")) {
  config_tab_ = {{"special_ring_ui_cfg", 4}};
  is_modal_ = true;
  is_any_click_close_ = true;
}

SpecialRingSpiritSuitView::~SpecialRingSpiritSuitView() = default;

void SpecialRingSpiritSuitView::LoadCallBack() {
  // Created without names, because they depend on the page behind the window, which can differ at
  // each showing. ShowIndexCallBack fills them in.
  ui_->tabs.CreateWithNameList(Ph("ph_tabbar"), {},
                               [this](int tab) {
                                 // tab_ counts from 1 and the tab bar from 0.
                                 tab_ = tab + 1;
                                 Flush();
                               },
                               {.path = ResPath::GetCommon("toggle_124"), .font_size = 25, .space_interval = 15});
}

void SpecialRingSpiritSuitView::ShowIndexCallBack(int) {
  const SuitSource source = OpenSource();
  std::vector<std::string> names;
  if (source == SuitSource::Spirit) {
    names = {Language::SpecialRing::Text1[0], Language::SpecialRing::Text1[1]};
  } else if (source == SuitSource::MagicSynthesis) {
    names = {Language::Common::MagicEquipSuitTabbar[0]};
  } else if (source == SuitSource::Magic) {
    names = {Language::Common::MagicEquipSuitTabbar[1]};
  }
  SetShown("btn_close_window", source != SuitSource::Spirit);
  ui_->tabs.SetNameList(names);
  // Keeps the remembered tab within the names of this showing. Tab 2 kept from the two hands
  // becomes min(2, 1) - 1 = 0 when a magic page offers one name, and with no names the inner max
  // still gives index 0.
  ui_->tabs.ChangeToIndex(std::min<int>(tab_, std::max<int>(names.size(), 1)) - 1);
  Flush();
}

void SpecialRingSpiritSuitView::OnFlush(const FlushParams&) {
  const SuitSource source = OpenSource();
  SuitText suit;
  if (source == SuitSource::Spirit) {
    // Tab 1 is the left hand, 0, and tab 2 the right, 1.
    suit = SpecialRingData::GetSpiritSuitAttr(tab_ - 1);
  } else if (source != SuitSource::None) {
    // Both magic pages show the same suit data. Turning it into a SuitText lets the lines below
    // draw every source in one way.
    suit = ReXueGodEquipData::ToSuitText(CrossExpeditionData::GetMagicSuitData());
  }
  const int gear = suit.level;
  const bool any = !suit.tiers.empty();
  SetRichText("rich_cur_text", any ? ReXueGodEquipData::GetSuitStr(suit, gear) : "", 20);
  // The next tier is shown only once one is reached and another remains. With three tiers, gear 2
  // also shows tier 3, while gear 3 leaves the lower text blank. At gear 0 the upper text alone is
  // drawn, for gear 0.
  const bool next = gear >= 1 && gear < std::ssize(suit.tiers);
  SetRichText("rich_next_text", next ? ReXueGodEquipData::GetSuitStr(suit, gear + 1) : "", 20);
}

// --- The god spirit preview

namespace {

constexpr int kGodSpiritCells = 6;
constexpr int kGodSpirits = 7;
constexpr int kPreviewAttrs[] = {2, 4, 5, 6, 8};

class SpiritCellGridItem : public Render<int> {
 public:
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_cell"));
    cell_.SetCellSpecialBg(ResPath::GetCommon("cell_100"));
    cell_.SetIsShowTips(false);
    cell_.SetEventEnabled(false);
  }
  void OnFlush(const int& id) override {
    // The grid's numbers, 1 to 7, are used directly as item ids.
    cell_.SetData(ItemDataWrapper{.item_id = id, .num = 0, .is_bind = 0});
    SetRichText("rich_name", ItemData::GetItemNameRich(id, 10), 10);
    XUI::RichTextSetCenter(Get<XRichText>("rich_name"));
  }
  NodePtr CreateSelectEffect() override {
    const Placeholder* spot = FindPh("ph_cell");
    // Without the cell's placeholder the frame goes to the middle of the item, so a selection can
    // still be seen.
    auto frame = XUI::CreateImageViewScale9(spot ? spot->Position() : GetView()->getContentSize().Center(),
                                            {BaseCell::SIZE, BaseCell::SIZE}, ResPath::GetCommon("img9_286"));
    // A failed frame is logged and the item stays without a selection mark.
    if (!frame) {
      Log("BaseRender:CreateSelectEffect fail");
      return nullptr;
    }
    return GetView()->addChild(frame, 20);
  }

  ActBaseCell cell_;
};

class SpiritArrtText : public Render<AttrRow> {
  void OnFlush(const AttrRow& row) override {
    SetText("lbl_attr_name", row.type_str + "：");
    SetText("lbl_attr_txt", row.value_str);
  }
};

}  // namespace

struct SpecialRingGodSpiritView::Ui {
  std::vector<std::unique_ptr<ActBaseCell>> rings;
  ListView<SpiritArrtText> attrs;
  GridScroll<SpiritCellGridItem> spirits;
};

SpecialRingGodSpiritView::SpecialRingGodSpiritView() : BaseView(ViewDef("GodSpirit")) {
  config_tab_ = {{"special_ring_ui_cfg", 6}};
  texture_path_list_ = {"res/xui/special_ring.png"};
  is_modal_ = true;
  is_any_click_close_ = true;
}

SpecialRingGodSpiritView::~SpecialRingGodSpiritView() = default;

void SpecialRingGodSpiritView::LoadCallBack() {
  for (int i = 1; i <= kGodSpiritCells; ++i) {
    const Placeholder* spot = FindPh("ph_cell_" + std::to_string(i));
    // A missing placeholder skips that one cell and the numbering goes on, unlike a loop that ends
    // at the first gap.
    if (!spot) continue;
    auto cell = std::make_unique<ActBaseCell>(*spot, 10);
    cell->SetCellSpecialBg(ResPath::GetCommon("cell_103"));
    cell->SetIsShowTips(false);
    cell->ClearData();
    cell->SetLockIconVisible(true);
    cell->SetAddIconPath(false);
    ui_->rings.push_back(std::move(cell));
  }
  const Placeholder& row = Ph("ph_list_item");
  ui_->attrs.Create(Ph("ph_arrt_list"), {.row = row.record, .interval = 2, .margin = 2});
  AttrList zero;
  // The attributes carry the value 0, so the list shows each of the five types with its zero value
  // in the role's usual format.
  for (const int type : kPreviewAttrs) zero.push_back({.type = static_cast<GAME_ATTRIBUTE_TYPE>(type), .value = 0});
  ui_->attrs.SetDataList(RoleData::FormatRoleAttrStr(zero, false));
  const Placeholder& item = Ph("ph_gird_list_item");
  // The grid scrolls sideways, so the step between lines comes from the item's width, with 20
  // between items.
  ui_->spirits.Create(Ph("ph_grid_list"),
                      {.row = item.record, .line_dis = item.w + 20, .direction = ScrollDir::Horizontal});
  std::vector<int> ids;
  for (int id = 1; id <= kGodSpirits; ++id) ids.push_back(id);
  ui_->spirits.SetDataList(ids);
  ui_->spirits.SetSelectCallBack([this](SpiritCellGridItem& cell) {
    if (cell.GetData()) select_id_ = *cell.GetData();
  });
  const Placeholder& eff = Ph("ph_eff");
  RenderUnit::CreateEffect(1, eff.parent.get(), {.position = eff.Position(), .zorder = 5});
  SetShown("btn_up", false);
  // Comes last, when the cells, lists and effect created above are already in place.
  XUI::SetLayoutImgsGrey(GetRootNode(), true);
}

void SpecialRingGodSpiritView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }
void SpecialRingGodSpiritView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

}  // namespace tavo
