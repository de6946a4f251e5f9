// The rune page with its suit and infusion pages.
#include <cmath>
#include <numbers>

#include "base/format.h"
#include "core/render_unit.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_scroll_view.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/remind_manager.h"
#include "game/common/res_path.h"
#include "game/common/tip_openers.h"
#include "game/fuwen/fuwen_ctrl.h"
#include "game/fuwen/fuwen_strings.h"
#include "game/fuwen/view/fuwen_views.h"
#include "game/item/item_data.h"
#include "game/widgets/attr_view.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/fight_power_view.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// The three paths name the pages as the window definitions know them. ZhulingOpen asks about the
// same path that FuwenZhulingView is built with, so both must keep using kZhulingLink.
constexpr char kPageLink[] = "Role#RoleInfoList#BiSha";
constexpr char kSuitLink[] = "Role#RoleInfoList#BiSha#SuitAttr";
constexpr char kZhulingLink[] = "Role#RoleInfoList#BiSha#FuwenZhuling";
constexpr int kSuitEffect = 20;
constexpr int kZhulingEffect = 23;
// Distances from the grid's centre, which lies 175 from its sides, so the level labels and,
// farther out, the red dots stay within the grid.
constexpr float kLabelRadius = 120;
constexpr float kDotRadius = 155;

const ClientGlobalCfg& Globals() { return Config(CLIENT_GAME_GLOBAL_CFG); }

int64_t CrystalCount() { return static_cast<int64_t>(BagData::Instance().GetItemNumInBagById(Globals().fuwen_jh_id)); }

// Nothing here caches the answer, so whoever draws by it has to be flushed again when the infusion
// page opens or closes; FuwenView does this through SetOnToggle.
bool ZhulingOpen() { return ViewDef(kZhulingLink).IsOpen(); }

// The unit vector from the grid's centre toward a part, clockwise from the top.
Vec2 Direction(int part) {
  // Sine gives x and cosine gives y, so the angle starts at the top and grows clockwise: part 1
  // yields (0, 1), and part 3, at 90 degrees, yields (1, 0).
  const double angle = (part - 1) * std::numbers::pi / 4;
  return {static_cast<float>(std::sin(angle)), static_cast<float>(std::cos(angle))};
}

// By part, the point of the rune image that is pinned to the grid's centre, so that the image
// spreads outward. Part 1 is held at its bottom middle and lies above the centre; part 3 is held
// at its left middle and lies to the right.
constexpr Vec2 kAnchors[] = {{0.5f, 0}, {0, 0}, {0, 0.5f}, {0, 1}, {0.5f, 1}, {1, 1}, {1, 0.5f}, {1, 0}};

// One part of the octagon: its rune, its infusion level, the light on the next part to infuse and its red dot.
class FuwenRender : public Render<int> {
 public:
  // Must run before the first OnFlush, which uses the four nodes unchecked. The z-orders 1 to 4
  // stack rune, light, level and dot, so a neighbour's rune cannot cover a label or dot.
  void Build(const NodePtr& grid, int part) {
    const Vec2 centre{FuwenView::kGridSide / 2, FuwenView::kGridSide / 2};
    const Vec2 toward = Direction(part);
    image_ = XUI::CreateImageView(centre);
    image_->setAnchorPoint(kAnchors[part - 1]);
    grid->addChild(image_, 1);
    light_ = XUI::CreateImageView(centre, ResPath::GetFuwen("img_fwen_light"));
    light_->setAnchorPoint({0.5f, 1});
    // Pinned by its top middle, the unrotated light hangs downward, hence the extra 180 degrees:
    // part 1 gets 180 and points up, part 3 gets 270 and points right.
    light_->setRotation(static_cast<float>((part - 1) * 45 + 180));
    grid->addChild(light_, 2);
    level_ = XUI::CreateRichText(centre + toward * kLabelRadius, {80, 30});
    level_->setAnchorPoint({0.5f, 0.5f});
    grid->addChild(level_, 3);
    dot_ = XUI::CreateImageView(centre + toward * kDotRadius, ResPath::GetMainui("remind_flag"));
    grid->addChild(dot_, 4);
    SetIsUseStepCalc(true);
  }

 private:
  // Draws one of two forms. With the infusion page closed, the worn rune and its red dot may show;
  // with it open, both are hidden and the level appears, plus the light on the part whose turn it
  // is.
  void OnFlush(const int& part) override {
    const FuwenData& data = FuwenData::Instance();
    const bool zhuling = ZhulingOpen();
    const ItemRef rune = FuwenData::GetFuwenData(part);
    image_->setVisible(!zhuling && rune);
    // An empty part has no item to take a suit index from, so its texture is left as it was and
    // the image stays hidden.
    if (rune) {
      image_->loadTexture(
          ResPath::GetFuwen(Format("boss_%d_%d", ItemData::GetItemFuwenIndex(rune->item_id).suit, part)));
    }
    dot_->setVisible(!zhuling && FuwenData::GetMaxFuwenByInBag(part));
    level_->setVisible(zhuling);
    if (zhuling)
      RichTextUtil::ParseRichText(level_, Format("{colorandsize;36c4ff;24;+%d}", data.GetZhulingLevel(part)));
    light_->setVisible(zhuling && data.GetZhulingSlotIndex() == part);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }

  std::shared_ptr<XImage> image_, light_, dot_;
  std::shared_ptr<XRichText> level_;
};

}  // namespace

// --- The rune page

struct FuwenView::Ui {
  std::array<FuwenRender, FuwenData::RUNE_PARTS> parts;
  FightPowerView power;
  // Null until a full set is first worn; FlushParts creates it then and afterwards just shows or
  // hides it.
  std::shared_ptr<AnimateSprite> suit_effect;
  std::shared_ptr<XImage> zhuling_switch;
};

FuwenView::FuwenView() : SubView(ViewDef(kPageLink)) {
  config_tab_ = {{"fuwen_ui_cfg", 1}};
  texture_path_list_ = {ResPath::GetFuwen.Atlas()};
  // The parts change their form with the infusion page.
  zhuling_.SetOnToggle([this] {
    // The infusion page can report a toggle while this page is closed or not yet built, when there
    // are no parts to redraw.
    if (IsOpen() && IsLoaded()) FlushParts();
  });
}

// Works from the centre of the grid: first rejects points outside the octagon, then turns the
// direction into one of eight 45-degree sectors.
int FuwenView::PartAt(Vec2 point) {
  const double half = kGridSide / 2;
  const double x = point.x - half, y = point.y - half;
  // A regular octagon of side 145 with its edges along the axes: its apothem is 145 (1 + √2) / 2.
  const double apothem = 145 * (1 + std::numbers::sqrt2) / 2;
  // The apothem is about 175, so the first two tests match the grid's sides and the sum cuts off
  // the corners: a point 170 right and 170 up gives 340, above the limit of about 247.5, and
  // belongs to no part.
  if (std::abs(x) > apothem || std::abs(y) > apothem || std::abs(x) + std::abs(y) > apothem * std::numbers::sqrt2) {
    return 0;
  }
  // The exact centre has no direction, so it is assigned to part 1.
  if (x == 0 && y == 0) return 1;
  double angle = std::atan2(x, y) * 180 / std::numbers::pi;  // clockwise from the top
  if (angle < 0) angle += 360;
  // Adding half a sector centres each region on its part's direction, and the remainder joins the
  // two halves of the top one. At 90 degrees, 112.5 / 45 floors to 2, giving part 3; at 350, 372.5
  // / 45 floors to 8, which wraps to part 1.
  return static_cast<int>(std::floor((angle + 22.5) / 45)) % FuwenData::RUNE_PARTS + 1;
}

// A better rune in the bag comes first, by the same lookup that lights the red dot, so a tap on a
// dotted part asks to equip it. Otherwise the worn rune's tip opens; an empty part with nothing
// better does nothing, and taps are ignored during infusion.
void FuwenView::TapPart(int part) {
  if (!FuwenData::IsPart(part) || ZhulingOpen()) return;
  if (const ItemRef better = FuwenData::GetMaxFuwenByInBag(part)) return FuwenCtrl::SendFuwenEquipReq(better->series);
  if (const ItemRef worn = FuwenData::GetFuwenData(part)) Tips::OpenItem(*worn, EquipTip::FROM_RUNE);
}

void FuwenView::LoadCallBack() {
  const auto grid = Get<Widget>("layout_fuwen_grid");
  for (int part = 1; part <= FuwenData::RUNE_PARTS; ++part) ui_->parts[part - 1].Build(grid, part);
  grid->setTouchEnabled(true);
  // The listener holds the grid weakly, since a strong pointer stored on the grid itself would
  // form an ownership cycle.
  grid->addTouchEventListener(
      [this, weak = std::weak_ptr<Widget>(grid)](Widget&, XuiTouchEventType phase, const Touch& touch) {
        const auto node = weak.lock();
        // PartAt measures from the grid's own corner, so the screen position has to be converted
        // first.
        if (phase == XuiTouchEventType::Began && node) TapPart(PartAt(node->convertToNodeSpace(touch.getLocation())));
      });
  ui_->power.Create(Ph("ph_power"));

  const auto crystal =
      Ph("ph_jinghua")
          .Add(XUI::CreateImageView({}, ResPath::GetItem(ItemData::GetItemConfig(Globals().fuwen_jh_id).icon)));
  crystal->setScale(0.5f);
  const Placeholder& link_spot = Ph("ph_get_fuwen");
  const auto link = link_spot.Add(RichTextUtil::CreateLinkText(Language::Fuwen::GetFuwen, 20, COLOR3B::GREEN));
  XUI::AddClickEventListener(link, [] { Tips::OpenGetStuffTip(Globals().fuwen_equip_id); });
  AddName("link_get_fuwen", link);

  OnClick("img_zhuling_switch", [] {
    // One button serves both directions: it leaves infusion for the suit page, and from anywhere
    // else opens infusion.
    if (ZhulingOpen()) return void(ViewDef(kSuitLink).Open());
    ViewDef(kZhulingLink).Open();
  });
  BindRedDot("img_zhuling_switch", RemindName::FuwenCanZhuling);

  FuwenData& data = FuwenData::Instance();
  AddEvent(data, FuwenData::FUWEN_ITEM_CHNAGE, [this] { FlushParts(); });
  AddEvent(data, FuwenData::FUWEN_ZHULING_CHANGE, [this] { FlushParts(); });
  AddEvent(data, FuwenData::FUWEN_ZHULING_STATE, [this] { FlushSwitch(); });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE);
}

void FuwenView::OnFlush(const FlushParams&) {
  SetText("txt_crystal_num", std::to_string(CrystalCount()));
  FlushParts();
  FlushSwitch();
}

void FuwenView::FlushParts() {
  // Also reached from data events and the infusion toggle, so it checks for itself that the nodes
  // exist.
  if (!IsLoaded()) return;
  for (int part = 1; part <= FuwenData::RUNE_PARTS; ++part) ui_->parts[part - 1].SetData(part);
  const bool full = FuwenData::Instance().IsFullEquip();
  if (full && !ui_->suit_effect) {
    const auto grid = Get("layout_fuwen_grid");
    ui_->suit_effect = RenderUnit::CreateEffect(kSuitEffect, grid, {.position = Vec2{kGridSide / 2, kGridSide / 2}});
  }
  if (ui_->suit_effect) ui_->suit_effect->setVisible(full);
  ui_->power.SetNumber(CommonDataManager::GetAttrSetScore(FuwenData::Instance().GetFuwenAllAttr()));
}

void FuwenView::FlushSwitch() { SetShown("img_zhuling_switch", FuwenData::Instance().GetZhulingActState()); }

// --- The suit page

struct FuwenSuitAttrView::Ui {
  std::shared_ptr<XScrollView> scroll;
  std::shared_ptr<XRichText> preview;
};

FuwenSuitAttrView::FuwenSuitAttrView() : SubView(ViewDef(kSuitLink)) {
  config_tab_ = {{"fuwen_ui_cfg", 2}};
  texture_path_list_ = {ResPath::GetFuwen.Atlas()};
}

void FuwenSuitAttrView::LoadCallBack() {
  ui_->scroll = Get<XScrollView>("scroll_preview");
  ui_->scroll->setBounceEnabled(true);
  ui_->preview = XUI::CreateRichText();
  ui_->preview->setContentSize({ui_->scroll->getContentSize().width, 0});
  // With the anchor at the top left, FlushPreview can place the text by its upper edge.
  ui_->preview->setAnchorPoint({0, 1});
  ui_->scroll->addChild(ui_->preview);
  FlushPreview();
  SetText("img_title_1", Language::Fuwen::PreviewTitle);
  SetText("img_title_2", Language::Fuwen::CurrentTitle);
  XUI::SetRichTextVerticalSpace(Get<XRichText>("rich_suit_addition"), 10);
  OnClick("img_decompose", [] { ViewDef("FuwenDecompose").Open(); });
  OnClick("img_exchange", [] { ViewDef("FuwenExchange").Open(); });
  BindRedDot("img_decompose", RemindName::CanDecomposeFuwen);
  FuwenData& data = FuwenData::Instance();
  AddEvent(data, FuwenData::FUWEN_ITEM_CHNAGE);
  // The preview is not part of OnFlush; it is rebuilt just on loading and on this event.
  AddEvent(data, FuwenData::FUWEN_ZHULING_STATE, [this] { FlushPreview(); });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE);
}

void FuwenSuitAttrView::FlushPreview() {
  RichTextUtil::ParseRichText(ui_->preview, FuwenData::Instance().GetSuitAttrsPreviewRich());
  // The text has to be laid out before its height is read on the next lines, or the scroll range
  // would not fit the new text.
  ui_->preview->refreshView();
  const Size shown = ui_->scroll->getContentSize();
  // Never less than the visible height, so short text still starts at the top: in a view 300 high,
  // text of 200 gives 300, and text of 600 gives 605.
  const float height = std::max(ui_->preview->getInnerContainerSize().height + 5, shown.height);
  ui_->scroll->setInnerContainerSize({shown.width, height});
  ui_->preview->setPosition({0, height});
  ui_->scroll->jumpToTop();
}

void FuwenSuitAttrView::ShowIndexCallBack(int) { Flush(); }

void FuwenSuitAttrView::OnFlush(const FlushParams&) {
  const FuwenData& data = FuwenData::Instance();
  SetRichText("rich_suit_addition", std::string("{colorandsize;af8e58;22;") + Language::Fuwen::SuitAddition + "}\n" +
                                        data.GetFuwenSuitAttrsRich());
  SetRichText("rich_suit_list", data.GetSuitWordStateRich());
  SetRedDot("img_exchange", FuwenData::GetCanExchangeFuwenRemind() > 0);
}

// --- The infusion page

struct FuwenZhulingView::Ui {
  std::unique_ptr<AttrView> now;
  std::unique_ptr<AttrView> next;
  std::shared_ptr<AnimateSprite> effect;
};

FuwenZhulingView::FuwenZhulingView() : SubView(ViewDef(kZhulingLink)) {
  config_tab_ = {{"fuwen_ui_cfg", 3}};
  texture_path_list_ = {ResPath::GetFuwen.Atlas()};
}

// Shows the first entry of the cost alone, and a missing count reads as 0. Holding 30 of a needed
// 50 gives "30/50" with the 30 in red; from 50 on, the held number is green.
std::string FuwenZhulingView::ConsumeText() {
  const auto consume = FuwenData::Instance().GetFuwenZhulingConsume();
  if (!consume || consume->empty()) return "";
  const int64_t need = consume->front().count.value_or(0);
  const int64_t held = CrystalCount();
  return Format("%s{color;%s;%d}/%d", Language::Fuwen::Consume, held >= need ? COLORSTR::GREEN : COLORSTR::RED, held,
                need);
}

void FuwenZhulingView::OpenCallBack() {
  if (on_toggle_) on_toggle_();
}

void FuwenZhulingView::CloseCallBack() {
  if (on_toggle_) on_toggle_();
}

void FuwenZhulingView::LoadCallBack() {
  const AttrViewStyle style{.item_size = {0, 25}, .font_size = 20};
  ui_->now = std::make_unique<AttrView>(Ph("ph_cur_attr"), style);
  ui_->next = std::make_unique<AttrView>(Ph("ph_next_attr"), style);
  SetText("img_title_1", Language::Fuwen::ZhulingTitle);
  SetText("btn_zhuling", Language::Fuwen::ZhulingButton);
  OnClick("btn_zhuling", [] { FuwenCtrl::SendUpFuwenReq(); });
  AddEvent(FuwenData::Instance(), FuwenData::FUWEN_ZHULING_CHANGE);
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE);
}

void FuwenZhulingView::OnFlush(const FlushParams&) {
  const FuwenData& data = FuwenData::Instance();
  // Turns an empty list into no value, so that the attribute views are told there is nothing to
  // show.
  const auto shown = [](AttrList attrs) { return attrs.empty() ? std::nullopt : std::optional(std::move(attrs)); };
  ui_->now->SetData(shown(data.GetZhulingAllAttrCfg()));
  ui_->next->SetData(shown(data.GetNextZhulingAllAttrCfg()));
  SetRichText("rich_zhuling_consume", ConsumeText(), 20, COLOR3B::OLIVE);
  const auto consume = data.GetFuwenZhulingConsume();
  // The same comparison that colours the cost green, but a missing cost counts as not covered, so
  // the button does not glow once there is nothing left to pay for.
  const bool covered = consume && !consume->empty() && CrystalCount() >= consume->front().count.value_or(0);
  if (covered && !ui_->effect) {
    const auto button = Get("btn_zhuling");
    const Size size = button->getContentSize();
    ui_->effect = RenderUnit::CreateEffect(kZhulingEffect, button, {.position = Vec2{size.width / 2, size.height / 2}});
  }
  if (ui_->effect) ui_->effect->setVisible(covered);
}

}  // namespace tavo
