// The god furnace's window, its slot page and the slot page's upgrade and advance pages.
#include "base/format.h"
#include "base/lookup.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_rich_text.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/game_math.h"
#include "game/common/node_name.h"
#include "game/common/remind_manager.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/frame/common_ctrl.h"
#include "game/god_furnace/god_furnace_ctrl.h"
#include "game/god_furnace/god_furnace_strings.h"
#include "game/god_furnace/god_furnace_views.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/shop/shop_data.h"
#include "gameui/common/common_action.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/door_modal.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/mask_progress_bar.h"
#include "gameui/xui.h"
#include "platform/platform.h"

namespace tavo {
namespace {

// Draws the god furnace as four cooperating views: a window that keeps a door over a locked slot,
// a slot page, and the slot page's upgrade and advance pages. One set of pages serves all five
// slots, so each flush asks GodFurnaceData::GetSelectSlot for the slot and reads levels, stages
// and costs afresh. Clicks send requests through GodFurnaceCtrl, and the screen follows when the
// data's events arrive. The pieces chosen for feeding live in GodFurnaceData, not in a view, so
// they have to be cleared there when an answer arrives or a page closes.
constexpr int kDoorEffect = 2142;
constexpr int kRaiseEffect = 208;
constexpr int kButtonGlow = 2149;
constexpr int kStageEffect = 202;
constexpr int kFullEffect = 2123;
constexpr int kLiquidEffect = 2121;
constexpr int kSurfaceEffect = 2122;
constexpr Rect kStencilInsets = {5, 5, 10, 10};
// Caps the loops of the stage effect when one answer raises the slot by many stages.
constexpr int kMaxStageLoops = 9;
constexpr float kAttrRowHeight = 36;
const Vec2 kFlyFrom{1100, 160};

// Builds the slot's view-tree link, for example slot 1 gives "GodFurnace#Shield". The slot indexes
// the key array unchecked, so it must be 0 to 4.
std::string SlotKey(int slot) { return std::string("GodFurnace#") + GodFurnaceData::kSlotKeys[slot]; }

// One attribute: its name, the value now and, after an arrow, the next value.
struct CompareRow {
  std::string name;
  std::string now;
  std::string next;
  // PairRows sets this from the attribute's type. It colours the name and the present value, while
  // the next value is drawn green.
  Color3B color = COLOR3B::WHITE;
};

class CompareRender : public Render<CompareRow> {
  void OnFlush(const CompareRow& row) override {
    const auto rich = Get<XRichText>("rich_attr");
    RichTextUtil::ParseRichText(
        rich, Format("{color;%s;%s:%s}  {image;%s;}  {color;%s;%s}", C3b2Str(row.color), row.name, row.now,
                     ResPath::GetCommon("arrow_up"), COLORSTR::GREEN, row.next));
    XUI::RichTextSetLeft(rich);
  }
  // Rows only display values, so they have no selection effect.
  NodePtr CreateSelectEffect() override { return nullptr; }
};

// Rows of the now and next lists side by side, by position; "0" where one list is shorter.
std::vector<CompareRow> PairRows(const std::vector<AttrRow>& now, const std::vector<AttrRow>& next) {
  std::vector<CompareRow> rows;
  for (size_t i = 0; i < std::max(now.size(), next.size()); ++i) {
    const AttrRow* a = i < now.size() ? &now[i] : nullptr;
    const AttrRow* b = i < next.size() ? &next[i] : nullptr;
    // The loop ends at the longer list, so at least one of the two pointers is set. The next list
    // names the row when it has one, which keeps names visible when there is no present value yet.
    const AttrRow& named = b ? *b : *a;
    rows.push_back({.name = named.type_str,
                    .now = a ? a->value_str : "0",
                    .next = b ? b->value_str : "0",
                    .color = RoleData::GetAttrColorByType(named.type)});
  }
  return rows;
}

// The list is as high as its rows, up to its placeholder.
void ShowRows(ListView<CompareRender>& list, const Placeholder& spot, const std::vector<CompareRow>& rows) {
  list.SetDataList(rows);
  // Example: 3 rows need 108; in a placeholder 200 high the list becomes 108 high and its centre
  // moves up by 46, so its top edge stays where the placeholder's top is. Beyond the placeholder's
  // height the list stops growing. The floor of 1 keeps an empty list from getting a zero size.
  const float height = std::min(kAttrRowHeight * static_cast<float>(rows.size()), spot.h);
  list.GetView()->setContentSize({spot.w, std::max(height, 1.0f)});
  list.GetView()->setPositionY(spot.y + spot.h / 2 - height / 2);
  list.JumpToTop();
}

// Applies a stage's rate to each attribute. With plus_self the result is the whole value, without
// it only the bonus: 1000 at a rate of 0.15 gives 1150 or 150. The slot page shows the former, the
// advance page the latter.
AttrList Scaled(const AttrList& attrs, double factor, bool plus_self) {
  AttrList out;
  for (const TypedAttr& attr : attrs) {
    const double value = plus_self ? attr.value + attr.value * factor : attr.value * factor;
    out.push_back({.type = attr.type, .value = GameMath::CeilTolerant(value)});
  }
  return out;
}

// Gives 0 while the slot's entry has not arrived, which GetAdvancedCfg answers with no row.
// Callers therefore need a fallback for a missing row.
int StageOf(int slot) {
  const auto advance = GodFurnaceData::GetSlotAdvance(slot);
  return advance ? advance->so_type : 0;
}

// Turns each decimal digit into one image tag: 12 with prefix "num_219_" becomes num_219_1
// followed by num_219_2. The folder argument is only tested for being empty, to choose between the
// common and the furnace pictures; its text is not used. Numbers must not be negative, since a
// minus sign would become part of an image name.
std::string DigitMarks(int64_t number, const std::string& prefix, std::string_view folder_path = {}) {
  std::string text;
  for (const char digit : std::to_string(number)) {
    const std::string name = prefix + digit;
    text += Format("{image;%s;}", folder_path.empty() ? ResPath::GetCommon(name) : ResPath::GetGodFurnace(name));
  }
  return text;
}

}  // namespace

// --- The upgrade page

struct GodFurnaceUpgradeView::Ui {
  std::shared_ptr<XText> top_text;
  std::shared_ptr<AnimateSprite> glow;  // on the button while the next level can be paid
};

// Built on the first slot's node; the slot page adds the nodes of the other slots in its
// AddViewDefCallBack.
GodFurnaceUpgradeView::GodFurnaceUpgradeView() : SubView2(ViewDef("GodFurnace#TheDragon#Upgrade")) {
  config_tab_ = {{"god_furnace_ui_cfg", 5}};
  texture_path_list_ = {ResPath::GetGodFurnace.Atlas()};
}

void GodFurnaceUpgradeView::LoadCallBack() {
  for (int pattern = 1; pattern <= GodFurnaceData::kPatterns; ++pattern) {
    // The pattern is captured by value, so each button keeps its own number after the loop has
    // moved on.
    OnClick(
        Format("layout_attr%d", pattern), [this, pattern] { OnClickOpenUp(pattern); }, true);
  }
  SetText("btn_up", Language::GodFurnace::Upgrade);
  OnClick("btn_up", [this] { OnClickUpBtn(); });
  ui_->glow = RenderUnit::CreateEffect(kButtonGlow, Get("btn_up"), {.zorder = 5});
  ui_->glow->setVisible(false);
  AddName("btn_up_glow", ui_->glow);
  OnClick("btn_add", [] { ViewDef("QuickUseBag").Open(); });
  // The top-level text takes the place of the cost line. OnFlush shows exactly one of the two.
  const auto rich = Get("rich_consume");
  ui_->top_text = XUI::CreateText({rich->getPositionX(), rich->getPositionY()}, {400, 30}, TextHAlignment::Center,
                                  Language::Common::AlreadyTopLv, 22, COLOR3B::RED, TextVAlignment::Center);
  rich->getParent()->addChild(ui_->top_text, 10);
  AddName("lbl_top_level", ui_->top_text);
  AddEvent(GodFurnaceData::Instance(), GodFurnaceData::SLOT_DATA_CHANGE, [this] {
    // The data outlives the page's nodes, so the event may come while the page is closed or not
    // yet loaded, when there is no placeholder to play the effect on.
    if (!IsOpen() || !IsLoaded()) return;
    const Placeholder& spot = Ph("ph_eff");
    RenderUnit::PlayEffectOnce(kRaiseEffect, spot.parent.get(), {.position = spot.Position()});
    Flush();
  });
  AddEvent(GodFurnaceData::Instance(), GodFurnaceData::SHENGWENUPRESULT);
  AddEvent(RoleData::Instance(), RoleData::ROLE_ATTR_CHANGE);
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE);
}

// Fills the four pattern entries. GetShengwenData counts furnaces from 1 and so takes slot + 1,
// while GetHolyConfig and HolyIconRemind take the slot itself; mixing them up would show a
// neighbour's patterns.
void GodFurnaceUpgradeView::FlushPatterns(int slot) {
  const int slot_level = GodFurnaceData::GetSlotLevel(slot);
  const auto& entries = GodFurnaceData::GetShengwenData(slot + 1);
  const bool open = GodFurnaceData::HolyWindowOpens();
  for (int pattern = 1; pattern <= GodFurnaceData::kPatterns; ++pattern) {
    const std::string entry = Format("layout_attr%d", pattern);
    SetShown(entry, open);
    // The list can be shorter than four, for instance before the server has sent it; a missing
    // entry counts as level 0.
    const int level = pattern <= std::ssize(entries) ? entries[pattern - 1].sw_lv : 0;
    // Level 0 reads row 1, so that a pattern not yet raised still has an unlock level to compare
    // and show.
    const HolyPatternRow* row = GodFurnaceData::GetHolyConfig(slot, pattern, std::max(level, 1));
    const HolyPatternRow* first = GodFurnaceData::GetHolyConfig(slot, pattern, 1);
    // A missing row leaves the unlock level at 0, which any slot level meets.
    const int unlock = row ? row->fglv : 0;
    const bool unlocked = unlock <= slot_level;
    const auto icon = Get<XImage>(entry + "/img_icon");
    // The picture comes from row 1 at every level, so raising a pattern does not change its icon.
    if (first) icon->loadTexture(ResPath::GetItem(first->holy_icon));
    icon->setGrey(!unlocked);
    SetShown(entry + "/img_jie", unlocked);
    SetShown(entry + "/img_jie_num", unlocked);
    // Level 0 is stage 0 here; 1 to 10 stage 1.
    SetRichText(entry + "/img_jie_num", DigitMarks((level + 9) / 10, "num_219_"), 18);
    XUI::RichTextSetCenter(Get<XRichText>(entry + "/img_jie_num"));
    if (unlocked) {
      // Level 0 is written out separately because the row in hand is then row 1, whose own level
      // would be shown instead.
      SetText(entry + "/lbl_sw_level", Format("Lv.%d", level == 0 ? 0 : (row ? row->holy_lv : 0)),
              level > 0 ? COLOR3B::GREEN : COLOR3B::GRAY3);
      SetText(entry + "/lbl_name",
              std::string(Language::GodFurnace::ShName[pattern - 1]) + Language::GodFurnace::HolyWord, COLOR3B::GREEN);
    } else {
      SetText(entry + "/lbl_name", Format(Language::GodFurnace::Unlock, unlock), COLOR3B::GRAY);
      SetText(entry + "/lbl_sw_level", "", COLOR3B::GRAY);
    }
    SetRedDot(entry + "/img_icon", GodFurnaceData::HolyIconRemind(slot, pattern, level));
  }
}

void GodFurnaceUpgradeView::OnFlush(const FlushParams&) {
  const int slot = GodFurnaceData::GetSelectSlot();
  FlushPatterns(slot);
  const auto rows = GodFurnaceData::GetProfCfg(slot);
  const int level = GodFurnaceData::GetSlotLevel(slot);
  const std::vector<Consume>* cost = GodFurnaceData::GetShownConsume(slot);
  if (cost && !cost->empty()) {
    const Consume& first = cost->front();
    // Only the first consume decides whether the level can be paid, here and in OnClickUpBtn. The
    // two tests must agree, or the glow would promise an upgrade that the click answers with the
    // buying window. A consume without a count never counts as enough.
    const bool enough = first.count && *first.count <= BagData::GetConsumesCount(first.id, first.type);
    const ConsumeLines lines = BagData::GetConsumeRichText(*cost);
    // One line is shown, a currency before an item. The last branch is a temporary, so the whole
    // expression yields a new string, whose life the const reference extends to the end of the
    // block.
    const std::string& text = !lines.currencies.empty() ? lines.currencies.front()
                              : !lines.items.empty()    ? lines.items.front()
                                                        : std::string();
    SetRichText("rich_consume", text, 20);
    XUI::RichTextSetCenter(Get<XRichText>("rich_consume"));
    SetRedDot("btn_up", enough);
    ui_->glow->setVisible(enough);
  }
  // The rows are the levels, so with 100 rows level 100 is the top. A slot without rows counts as
  // being at the top too.
  const bool top = std::ssize(rows) <= level;
  SetShown("rich_consume", !top);
  // The glow is a child of this button and disappears with it at the top level.
  SetShown("btn_up", !top);
  SetShown("btn_add", !top);
  ui_->top_text->setVisible(top);
}

// Pays the same cost that the page shows, since both ask GetShownConsume. When the bag falls
// short, the buying window opens instead of a request being sent. The flush at the end does not
// wait for an answer; a new level arrives later with SLOT_DATA_CHANGE.
void GodFurnaceUpgradeView::OnClickUpBtn() {
  const int slot = GodFurnaceData::GetSelectSlot();
  const std::vector<Consume>* cost = GodFurnaceData::GetShownConsume(slot);
  if (!cost || cost->empty()) return;
  const Consume& first = cost->front();
  if (first.count && *first.count <= BagData::GetConsumesCount(first.id, first.type)) {
    GodFurnaceCtrl::SendGodFurnaceUpReq(slot);
  } else {
    ViewDef("GodFurnaceBuyView").Open();
  }
  Flush();
}

// Opens the pattern's window only if its next row exists and the slot's level meets that row's
// unlock level; otherwise the click does nothing. Reading level + 1 also covers a pattern at level
// 0, whose first row is row 1.
void GodFurnaceUpgradeView::OnClickOpenUp(int pattern) {
  const int slot = GodFurnaceData::GetSelectSlot();
  const auto& entries = GodFurnaceData::GetShengwenData(slot + 1);
  const int level = pattern <= std::ssize(entries) ? entries[pattern - 1].sw_lv : 0;
  const HolyPatternRow* next = GodFurnaceData::GetHolyConfig(slot, pattern, level + 1);
  if (next && next->fglv <= GodFurnaceData::GetSlotLevel(slot)) GodFurnaceCtrl::OpenHolyUpView(slot, pattern);
}

// --- The advance page

struct GodFurnaceAdvancedView::Ui {
  ListView<CompareRender> attrs;
  std::array<BaseCell, GodFurnaceData::kMaxFeed> cells;
  // Runs parallel to the cells: the text at index i belongs to the cell at index i.
  std::array<std::shared_ptr<XText>, GodFurnaceData::kMaxFeed> circles;
  MaskProgressBar gauge;
  // The effect that rides on the liquid. It is a child of the panel, not of the gauge, so hiding
  // the gauge does not hide it.
  std::shared_ptr<AnimateSprite> surface;
  std::shared_ptr<AnimateSprite> full;
  // Takes the place of both buttons once the last stage is reached.
  std::shared_ptr<XText> top_text;
};

GodFurnaceAdvancedView::GodFurnaceAdvancedView() : SubView2(ViewDef("GodFurnace#TheDragon#Advanced")) {
  config_tab_ = {{"god_furnace_ui_cfg", 4}};
  texture_path_list_ = {ResPath::GetGodFurnace.Atlas()};
}

// Gives the share of the next stage's experience, for example 50 of 200 is 0.25. Without a next
// stage the need is 0 and division is impossible: any experience then gives 2, which reads as
// full, and none gives 0, which reads as empty.
double GodFurnaceAdvancedView::ExpRatio(int64_t exp, int64_t need) {
  if (need <= 0) return exp > 0 ? 2 : 0;
  return static_cast<double>(exp) / static_cast<double>(need);
}

// The texts append ".00%" themselves, so the percentage must be whole. In double, 0.07 * 100 lands
// slightly above 7, where a plain ceiling would show 8; hence the tolerant one.
int64_t GodFurnaceAdvancedView::RatePercent(double rate) {
  return static_cast<int64_t>(GameMath::CeilTolerant(rate * 100));
}

void GodFurnaceAdvancedView::LoadCallBack() {
  ui_->attrs.Create(Ph("ph_sw_jjattr_list"), {.row = Ph("ph_attr_row").record});
  for (int i = 0; i < GodFurnaceData::kMaxFeed; ++i) {
    BaseCell& cell = ui_->cells[i];
    const Placeholder spot = Ph(Format("ph_cell_%d", i + 1));
    cell.PlaceAt(spot);
    cell.SetIsShowTips(false);
    // The circle that the piece asks is written under its cell.
    ui_->circles[i] = XUI::CreateText({spot.x, spot.y - spot.h / 2 - 14}, {spot.w + 4, 24}, TextHAlignment::Center, "",
                                      18, COLOR3B::GREEN, TextVAlignment::Center);
    spot.parent->addChild(ui_->circles[i], spot.zorder + 1);
    AddName(Format("lbl_cell_circle_%d", i + 1), ui_->circles[i]);
    cell.SetClickCallBack([] {
      // The list is passed by value, so the current selection is copied before it is replaced by
      // itself.
      GodFurnaceData::Instance().SetBagSelectList(GodFurnaceData::Instance().GetBagSelectList());
      GodFurnaceCtrl::OpenGodFurnaceBackPackView();
    });
  }
  // The gauge and its surface must exist before the first flush, because AdvancedExpFlush uses
  // both.
  BuildGauge();
  const auto frame = Get("eff_kuang");
  ui_->full = RenderUnit::CreateEffect(kFullEffect, frame->getParent()->shared_from_this(),
                                       {.position = frame->getPosition(), .zorder = 20});
  const auto one_up = Get("btn_one_up");
  ui_->top_text =
      XUI::CreateText({one_up->getPositionX() + 110, one_up->getPositionY()}, {400, 30}, TextHAlignment::Center,
                      Language::GodFurnace::TopStage, 22, COLOR3B::RED, TextVAlignment::Center);
  one_up->getParent()->addChild(ui_->top_text, 10);
  AddName("lbl_top_stage", ui_->top_text);
  SetText("btn_one_up", Language::GodFurnace::OneKeyFeed);
  SetText("btn_Advanced", Language::GodFurnace::Advance);
  OnClick("btn_one_up", [this] { OnBtnOneUp(); });
  OnClick("btn_Advanced", [this] { OnBtnAdvanced(); });
  AddEvent(GodFurnaceData::Instance(), GodFurnaceData::GOD_BAG_SELECT);
  AddEvent(GodFurnaceData::Instance(), GodFurnaceData::GOG_ADVANCED_RESULT,
           [this](int slot) { AdvancedResultFlush(slot); });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE);
}

// Places the surface effect for a round vessel filled to height h. Here c is half the width of the
// liquid at that height, and o comes from the same chord in one of two half-size circles stacked
// inside, which makes the effect sway sideways as it rises. With width 110 and h 55, c is 55 and
// the scale 1, o is 0, and the effect sits at gauge.x + 2.5, gauge.y + 15. At h 0 the scale is 0
// and it is hidden.
GodFurnaceAdvancedView::SurfacePlace GodFurnaceAdvancedView::SurfaceAt(Vec2 gauge, float width, float h) {
  const float r = width / 2;
  // Clamping at 0 keeps the root from becoming NaN when h lies below the vessel's bottom or above
  // its top.
  const float c = std::sqrt(std::max(0.f, r * r - (r - h) * (r - h)));
  const float q = r / 2;
  // Measures h from the centre of the lower small circle, at r / 2, or above the middle from that
  // of the upper one, at 3r / 2.
  const float d = h <= r ? q - h : 3 * q - h;
  const float o = std::sqrt(std::max(0.f, q * q - d * d)) / 1.5f;
  const float scale_x = c / 55;
  return {.position = {gauge.x + c / 2 + std::abs(o) / 2 - 25, gauge.y - 40 + h},
          .scale_x = scale_x,
          .shown = scale_x >= 0.06f};
}

// The liquid fills the vessel through a stencil that grows with it, and its surface rides on top.
void GodFurnaceAdvancedView::BuildGauge() {
  // A newly built gauge is empty, and flushes place the surface by this remembered height until
  // the gauge reports another.
  surface_h_ = 0;
  const Placeholder& spot = Ph("layout_experience");
  const Size size = spot.Extent();
  auto liquid = XUI::CreateLayout({}, size);
  RenderUnit::CreateEffect(kLiquidEffect, liquid, {.position = size.Center(), .zorder = 0});
  auto stencil = XUI::CreateImageViewScale9({}, size, ResPath::GetCommon("img9_160"), kStencilInsets);
  const NodePtr panel = Get("layout_jinjie");
  // The gauge reports its liquid height through on_change. PlaceSurface uses the surface effect
  // created further down, so no progress may be set before this method has finished.
  ui_->gauge.Create(
      panel, {.content = liquid, .stencil = stencil, .size = size, .on_change = [this](float h) { PlaceSurface(h); }});
  // The placeholder gives a centre, while the gauge is placed by its lower left corner, hence the
  // shift by half the size.
  ui_->gauge.GetView()->setPosition(spot.Position() - size.Center());
  // RegisterHubs asks this page for the node of this name as the target of the flying sparkles, so
  // renaming it here would lose them their goal.
  AddName("layout_experience", ui_->gauge.GetView());
  ui_->surface = RenderUnit::CreateEffect(
      kSurfaceEffect, panel, {.position = ui_->gauge.GetView()->getPosition() + Vec2(0, -40), .zorder = 101});
  ui_->surface->setScale(0.5f);
  ui_->surface->setVisible(false);
  AddName("eff_surface", ui_->surface);
}

// Called by the gauge when its height changes and by AdvancedExpFlush when its visibility may have
// changed. The height is stored so that the second caller can repeat the last placement.
void GodFurnaceAdvancedView::PlaceSurface(float h) {
  surface_h_ = h;
  const NodePtr gauge = ui_->gauge.GetView();
  const SurfacePlace place = SurfaceAt(gauge->getPosition(), gauge->getContentSize().width, h);
  ui_->surface->setPosition(place.position);
  ui_->surface->setScaleX(place.scale_x);
  ui_->surface->setVisible(place.shown && gauge->isVisible());
}

void GodFurnaceAdvancedView::ShowIndexCallBack(int) {
  Flush();
  // Remembers the stage on show as the base that AdvancedResultFlush counts gained stages from.
  // The page is shared between slots, so the base must be taken again whenever another slot is
  // shown.
  adv_level_ = StageOf(GodFurnaceData::GetSelectSlot());
}

void GodFurnaceAdvancedView::OnFlush(const FlushParams&) {
  const int slot = GodFurnaceData::GetSelectSlot();
  const auto& chosen = GodFurnaceData::Instance().GetBagSelectList();
  for (int i = 0; i < GodFurnaceData::kMaxFeed; ++i) {
    BaseCell& cell = ui_->cells[i];
    if (i < std::ssize(chosen)) {
      cell.SetData(chosen[i]);
      ui_->circles[i]->setString(Format(Language::GodFurnace::Circle, GodFurnaceData::FeedCircle(chosen[i].item_id)));
    } else {
      cell.ClearData();
      cell.SetItemIcon(ResPath::GetCommon("common_add"));
      ui_->circles[i]->setString("");
    }
  }
  FlushAttrRows(slot);
  const std::string name = Language::GodFurnace::AdvancedName[slot];
  // A slot at stage 0 has no row; both bonuses then read 0.
  const auto cfg = GodFurnaceData::GetAdvancedCfg(slot, StageOf(slot));
  const int64_t cur = cfg ? RatePercent(cfg->ad_attrRate) : 0;
  const int64_t next = cfg ? RatePercent(cfg->ad_next_attrRate) : cur;
  SetText("advanced_cur", Format(Language::GodFurnace::CurBonus, name, cur));
  SetText("advanced_next", Format(Language::GodFurnace::NextBonus, name, next), COLOR3B::RED);
  AdvancedExpFlush(slot);
}

// Shows what the stage adds to the attributes of the slot's present level, now and at the next
// stage. A base of 2000 with rates 0.1 and 0.15 gives a row of 200 and 300. A level without
// attributes gives an empty list.
void GodFurnaceAdvancedView::FlushAttrRows(int slot) {
  const int level = GodFurnaceData::GetSlotLevel(slot);
  const AttrList base = GodFurnaceData::GetAttrCfg(GodFurnaceData::GetProfCfg(slot), level).now.value_or(AttrList{});
  const auto cfg = GodFurnaceData::GetAdvancedCfg(slot, StageOf(slot));
  const AttrList now = Scaled(base, cfg ? cfg->ad_attrRate : 0, false);
  const AttrList next = Scaled(base, cfg ? cfg->ad_next_attrRate : 0, false);
  ShowRows(ui_->attrs, Ph("ph_sw_jjattr_list"),
           PairRows(RoleData::FormatRoleAttrStr(now), RoleData::FormatRoleAttrStr(next)));
}

void GodFurnaceAdvancedView::AdvancedExpFlush(int slot) {
  // In this record so_type holds the stage and so_solt the experience within it.
  const auto advance = GodFurnaceData::GetSlotAdvance(slot);
  const int64_t exp = advance ? advance->so_solt : 0;
  const int stage = advance ? advance->so_type : 1;
  const int top = static_cast<int>(GodFurnaceData::GetStageRows(slot).size());
  // Stages count from 1 and each has a row, so the row count is the last stage.
  const bool at_top = stage >= top;
  SetShown("btn_one_up", !at_top);
  SetShown("btn_Advanced", !at_top);
  ui_->top_text->setVisible(at_top);
  // The experience needed stands in the row of the stage being worked towards, not in that of the
  // present one.
  const auto next = GodFurnaceData::GetAdvancedCfg(slot, stage + 1);
  const int64_t need = next ? next->ad_maxexp : 0;
  // The selected pieces' worth is only shown next to the experience; the gauge does not include it
  // before they are fed.
  int64_t plus = 0;
  for (const ItemDataWrapper& item : GodFurnaceData::Instance().GetBagSelectList()) {
    plus += ItemData::GetItemConfig(item.item_id).contri;
  }
  SetRichText("text_exp", DigitMarks(exp, "num_99_", "godfurnace"), 18);
  XUI::RichTextSetCenter(Get<XRichText>("text_exp"));
  SetRichText("text_plus",
              plus != 0 ? Format("{image;%s;}", ResPath::GetGodFurnace("num_99_plus")) +
                              DigitMarks(plus, "num_99_", "godfurnace")
                        : std::string(),
              18);
  XUI::RichTextSetCenter(Get<XRichText>("text_plus"));
  SetShown("lbl_plus_title", plus != 0);
  const double ratio = ExpRatio(exp, need);
  // The liquid is drawn only for a partly filled vessel. Empty hides it, and at 1 or more the full
  // effect takes over.
  const bool filling = ratio > 0 && ratio < 1;
  ui_->gauge.GetView()->setVisible(filling);
  if (filling) ui_->gauge.setProgressPercent(ratio);
  // Must follow the change of the gauge's visibility, which decides whether the surface may show.
  PlaceSurface(surface_h_);
  SetShown("eff_kuang", ratio != 1);
  ui_->full->setVisible(ratio >= 1);
  SetText("btn_Advanced", GodFurnaceData::Instance().GetBagSelectList().empty() ? Language::GodFurnace::Advance
                                                                                : Language::GodFurnace::FeedIn);
}

// Replaces the whole selection, including pieces picked by hand, with the first six of the list
// sorted by lowest circle. Nothing is sent yet; the other button does that.
void GodFurnaceAdvancedView::OnBtnOneUp() {
  std::vector<ItemDataWrapper> chosen;
  for (const ItemRef& item : GodFurnaceData::GetAdvancedEquipmentSort()) {
    if (std::ssize(chosen) >= GodFurnaceData::kMaxFeed) break;
    chosen.push_back(*item);
  }
  GodFurnaceData::Instance().SetBagSelectList(std::move(chosen));
  Flush();
}

void GodFurnaceAdvancedView::OnBtnAdvanced() {
  const auto& chosen = GodFurnaceData::Instance().GetBagSelectList();
  const int count = static_cast<int>(std::ranges::count_if(chosen, [](const auto& item) { return item.item_id > 0; }));
  // A request with a count of 0 and no pieces is what the door's button sends for a locked slot,
  // so an empty selection must not get that far.
  if (count == 0) return;
  GodFurnaceCtrl::SendAdvancedReq(GodFurnaceData::GetSelectSlot(), count, chosen);
}

void GodFurnaceAdvancedView::AdvancedResultFlush(int slot) {
  // Comes before the load check, so that the pieces of an answered request leave the selection
  // even if the page has no nodes.
  GodFurnaceData::Instance().SetBagSelectList({});
  if (!IsLoaded()) return;
  BagCtrl::Instance().StartFlyEff(MainUiNodeName::GodExpBar, kFlyFrom);
  // The data writes the answer into its list on receipt, so StageOf already gives the new stage
  // while adv_level_ still holds the old one. From 2 to 4 the effect loops twice; a gain of 12
  // loops 9 times. Experience without a new stage plays none.
  const int gained = StageOf(slot) - adv_level_;
  if (gained > 0) {
    const Placeholder& spot = Ph("ph_eff");
    RenderUnit::PlayEffectOnce(kStageEffect, spot.parent.get(),
                               {.position = spot.Position(), .loops = std::min(gained, kMaxStageLoops)});
    adv_level_ = StageOf(slot);
  }
}

void GodFurnaceAdvancedView::CloseCallBack() {
  // Find may return null, in which case there is no selection left to clear.
  if (GodFurnaceData* data = GodFurnaceData::Find()) data->SetBagSelectList({});
}

// --- The slot page

struct GodFurnaceChildView::Ui {
  ListView<CompareRender> attrs;
  std::shared_ptr<AnimateSprite> furnace;
  // The animation now on the furnace. Starting at -1, which differs from 0 as well, makes the
  // first flush set the effect's visibility in either case.
  int effect_id = -1;
};

GodFurnaceChildView::GodFurnaceChildView() : SubView2(ViewDef("GodFurnace#TheDragon")) {
  config_tab_ = {{"god_furnace_ui_cfg", 1}};
  texture_path_list_ = {ResPath::GetGodFurnace.Atlas(), "res/xui/role.png"};
  // Starts at 1 because the base constructor already received the node of slot 0.
  for (int slot = 1; slot < GodFurnaceData::kSlots; ++slot) AddViewDef(ViewDef(SlotKey(slot)));
}

// Passes the node on to both child pages, so "GodFurnace#Shield" also gives them
// "GodFurnace#Shield#Upgrade" and "GodFurnace#Shield#Advanced".
void GodFurnaceChildView::AddViewDefCallBack(ViewNode& view_def) {
  // The pages serve every slot, as this page does.
  upgrade_.AddViewDef(ViewDef(view_def.link + "#Upgrade"));
  advanced_.AddViewDef(ViewDef(view_def.link + "#Advanced"));
}

// Points the two page buttons at the selected slot's own nodes. These pointers go stale in meaning
// once another slot is selected, which is why ShowIndexCallBack calls this again.
void GodFurnaceChildView::OpenCallBack() {
  const std::string slot = SlotKey(GodFurnaceData::GetSelectSlot());
  btn_info_ = {&ViewDef(slot + "#Upgrade"), &ViewDef(slot + "#Advanced")};
}

void GodFurnaceChildView::LoadCallBack() {
  ui_->attrs.Create(Ph("ph_sw_attr_list"), {.row = Ph("ph_attr_row").record});
  const Placeholder& centre = Ph("ph_center");
  // Created without an animation; OnFlush gives it one once the stage is known.
  ui_->furnace = RenderUnit::CreateEffect(std::nullopt, centre.parent.get(), {.position = centre.Position()});
  CommonAction::ShowJumpAction(ui_->furnace, 10, 2);
  OnClick("btn_help", [this] { OpenDesc(); });
  OnClick("text_des", [this] { OpenDesc(); });
  AddEvent(GodFurnaceData::Instance(), GodFurnaceData::SLOT_DATA_CHANGE, [this](int slot) {
    // A level change of another slot does not alter this page.
    if (slot == GodFurnaceData::GetSelectSlot() && IsOpen() && IsLoaded()) Flush();
  });
  AddEvent(GodFurnaceData::Instance(), GodFurnaceData::EQUIP_CHANGE);
  AddEvent(GodFurnaceData::Instance(), GodFurnaceData::SHENGWENUPRESULT);
  AddEvent(GodFurnaceData::Instance(), GodFurnaceData::GOD_BAG_SELECT);
  AddEvent(GodFurnaceData::Instance(), GodFurnaceData::GOG_ADVANCED_RESULT);
  AddEvent(ShopData::Instance(), ShopData::SHOP_LIMIT_CHANGE);
}

void GodFurnaceChildView::ShowIndexCallBack(int) {
  OpenCallBack();
  Flush();
}

void GodFurnaceChildView::OnFlush(const FlushParams&) {
  const int slot = GodFurnaceData::GetSelectSlot();
  const int level = GodFurnaceData::GetSlotLevel(slot);
  const int stage = StageOf(slot);
  const auto cfg = GodFurnaceData::GetAdvancedCfg(slot, stage);
  const int effect = cfg ? cfg->ad_effectId : 1;
  // Setting the animation anew on each flush would restart it, so it is touched only when the
  // stage's effect differs.
  if (effect != ui_->effect_id) {
    ui_->effect_id = effect;
    ui_->furnace->setVisible(effect > 0);
    if (effect > 0) {
      const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(effect);
      ui_->furnace->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
    }
  }
  SetText("lbl_item_name", Format("%s  %d%s", cfg ? cfg->ad_name : "", level, Language::GodFurnace::Ji));

  const auto pair = GodFurnaceData::GetAttrCfg(GodFurnaceData::GetProfCfg(slot), level);
  // The present stage's rate goes into both columns, because this page compares levels and not
  // stages. With a rate of 0.1, a base of 1000 now and 1200 next shows 1100 and 1320.
  const double rate = cfg ? cfg->ad_attrRate : 0;
  ShowRows(ui_->attrs, Ph("ph_sw_attr_list"),
           PairRows(RoleData::FormatRoleAttrStr(Scaled(pair.now.value_or(AttrList{}), rate, true)),
                    RoleData::FormatRoleAttrStr(Scaled(pair.next.value_or(AttrList{}), rate, true))));

  const CommonDataManager::DigitImages numerals{.prefix = "num_daxie_", .folder = "godfurnace", .trail = "jie"};
  std::string column;
  for (const std::string& path :
       CommonDataManager::GetPathList2(stage, numerals, CommonDataManager::kFurnaceNumerals)) {
    // The line break after each image stacks the numerals into a column.
    column += Format("{image;%s;}\n", path);
  }
  SetRichText("img_autoname_4", column, 18);
  XUI::RichTextSetCenter(Get<XRichText>("img_autoname_4"));

  const bool upgrade_open = ViewDef(SlotKey(slot) + "#Upgrade").IsOpen();
  // Title pictures 1 to 5 belong to the slots' upgrade pages; picture 6 is shared by all slots
  // when the upgrade page is not open.
  SetImage("top_text", ResPath::GetGodFurnace(Format("god_img_name_%d", upgrade_open ? slot + 1 : 6)));
}

void GodFurnaceChildView::OpenDesc() {
  const int slot = GodFurnaceData::GetSelectSlot();
  const std::string key = SlotKey(slot);
  const Language::GodFurnace::Desc* desc = ViewDef(key + "#Upgrade").IsOpen() ? &Language::GodFurnace::UpgradeDesc[slot]
                                           : ViewDef(key + "#Advanced").IsOpen()
                                               ? &Language::GodFurnace::AdvanceDesc[slot]
                                               : nullptr;
  // With neither page open there is no text to show.
  if (desc) DescTip::Instance().SetContent(desc->content, desc->title);
}

void GodFurnaceChildView::CloseCallBack() {
  if (GodFurnaceData* data = GodFurnaceData::Find()) data->SetBagSelectList({});
}

// --- The window

struct GodFurnaceView::Ui {
  DoorModal door;
  std::shared_ptr<AnimateSprite> door_effect;
};

GodFurnaceView::GodFurnaceView() : BaseView(ViewDef("GodFurnace")) {
  UseCommonFrame(ResPath::GetWord("word_godfurnace"),
                 {GodFurnaceData::kSlotKeys.begin(), GodFurnaceData::kSlotKeys.end()});
  SetBackRenderTexture(true);
}

// The tabs belong to the common frame, not to this window, so a cover left on would stay after the
// window is gone.
GodFurnaceView::~GodFurnaceView() { CoverPageTabs(false); }

void GodFurnaceView::LoadCallBack() {
  ui_->door.BindClickActBtnFunc([this] {
    // A count of 0 with no pieces asks to activate the slot. The slot is the one that FlushDoor
    // last stored.
    if (GodFurnaceData::IsSlot(select_slot_)) GodFurnaceCtrl::SendAdvancedReq(select_slot_, 0, {});
  });
  AddEvent(GodFurnaceData::Instance(), GodFurnaceData::GOG_ADVANCED_RESULT,
           [this](int slot) { OnSlotDataChange(slot); });
}

void GodFurnaceView::OpenCallBack() { FlushDoor(); }

void GodFurnaceView::FlushDoor() {
  if (!IsLoaded()) return;
  // Stored rather than asked again later, so the door's button and OnSlotDataChange refer to the
  // slot that the door was drawn for.
  select_slot_ = GodFurnaceData::GetSelectSlot();
  // Created on the first call and then reused; ReleaseCallBack resets the pointer so that a
  // reloaded window makes a new one.
  if (!ui_->door_effect) ui_->door_effect = RenderUnit::CreateEffect(kDoorEffect, GetRootNode(), {.zorder = 1000});
  const bool locked = !GodFurnaceData::IsActSlot(select_slot_);
  ui_->door_effect->setVisible(locked);
  ui_->door.SetVis(locked, GetRootNode());
  if (locked) ui_->door.CloseTheDoor();
  CoverPageTabs(locked);
}

void GodFurnaceView::CoverPageTabs(bool covered) {
  if (CommonCtrl* frame = CommonCtrl::Find()) frame->CoverPageTabs(*this, covered);
}

// Opens the door when an answer for the slot on show puts it at stage 1. Answers for other slots
// or higher stages leave the door as it is.
void GodFurnaceView::OnSlotDataChange(int slot) {
  if (!IsOpen() || !IsLoaded() || slot != select_slot_) return;
  const auto advance = GodFurnaceData::GetSlotAdvance(slot);
  if (!advance || advance->so_type != 1) return;
  ui_->door.OpenTheDoor();
  if (ui_->door_effect) ui_->door_effect->setVisible(false);
  CoverPageTabs(false);
}

UiNodeAnswer GodFurnaceView::OnGetUiNode(std::string_view name) {
  // The button belongs to the door, so it is answered for here; other names go to the base class.
  if (name == NodeName::GodFurnaceActBtn) return {.node = ui_->door.GetActBtnNode()};
  return BaseView::OnGetUiNode(name);
}

void GodFurnaceView::ReleaseCallBack() {
  ui_->door_effect.reset();
  ui_->door.Release();
}

}  // namespace tavo
