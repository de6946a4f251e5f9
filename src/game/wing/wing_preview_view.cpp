// The shadow-wing page, which the appearance window shows as one of its tabs.
#include <algorithm>

#include "base/format.h"
#include "base/lookup.h"
#include "core/figure_types.h"
#include "engine/action.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_layout.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_scroll_view.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_consts.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/frame/common_ctrl.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/tip/tip_ctrl.h"
#include "game/wing/wing_ctrl.h"
#include "game/wing/wing_renders.h"
#include "game/wing/wing_strings.h"
#include "game/wing/wing_views.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// Lists the shadow wings and shows the chosen one's attributes, cost, bag items and running
// animation. The state shared by the methods is select_slot_, which counts wings from 1, while
// most WingData calls and the illusion index count from 0, hence the many "- 1". Choosing a wing
// stops the animation and redraws the detail panels; data events redraw the list too, through
// OnFlush. The activate, upgrade and illusion buttons change nothing locally: they send requests,
// and the page follows when the change events arrive.
constexpr int kBagCells = 6;
constexpr float kFloorStep = -2;
constexpr double kFloorSeconds = 0.016;
// The floor moves 2 to the left per step and jumps back to 0 once it is below this value. Step 600
// lands on -1200 exactly, which does not count yet; step 601 reaches -1202 and resets, after about
// 9.6 seconds of nominal step time.
constexpr float kFloorLoop = -1200;
constexpr int kRunDir = 2;

// Preview index 1 reads row 0. If there is no such row the result is empty, which the callers turn
// into item id 0.
std::optional<int> ShadowItem(int preview_index) {
  const auto preview = WingData::GetWingPreShow();
  const FashionPreviewRow* row = FindAt(preview, preview_index - 1);
  return row ? std::optional(row->id) : std::nullopt;
}

// A wing counts as active once an item sits in its shadow slot; its level plays no part.
bool IsActive(int preview_index) { return WingData::GetYinYiEquip(preview_index - 1) != nullptr; }

// The table has one row per level, so with 10 rows level 10 is the top and level 9 is not. An
// inactive wing is never at the top, whatever its level says.
bool IsTop(int preview_index) {
  const int level = WingData::GetYinYiKeyinLv(preview_index - 1);
  return IsActive(preview_index) && std::ssize(WingData::GetShadowLevels(preview_index - 1)) <= level;
}

// Row i describes level i + 1, so indexing with the current level gives the next one: at level 3,
// index 3 is the row of level 4. At the top there is no such row and the list is empty, which
// callers take as nothing to buy: no red dot and no request.
std::vector<Consume> NextConsumes(int preview_index) {
  const auto rows = WingData::GetShadowLevels(preview_index - 1);
  const WingGrowthLevel* next = FindAt(rows, WingData::GetYinYiKeyinLv(preview_index - 1));
  return next ? next->consumes : std::vector<Consume>{};
}

// One shadow wing of the preview list; its index is the preview index from 0.
class WingPreviewRender : public Render<FashionPreviewRow> {
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_cell"));
    cell_.SetIsShowTips(false);
    cell_.SetEventEnabled(false);
    cell_.SetCellBgVis(false);
  }

  void OnFlush(const FashionPreviewRow& row) override {
    const int p = GetIndex() + 1;
    cell_.SetData(ItemDataWrapper{.item_id = row.id, .num = 1, .is_bind = 0});
    SetImage("img_title", ResPath::GetFashion(Format("wing_preview_%d", p)));
    const std::optional<int> shown = WingData::GetHuanHuaIndex();
    const bool active = IsActive(p);
    // The illusion in use is tested first, because such a wing may be active as well and would
    // otherwise get the plain activated label. The shown index counts from 0, so 2 marks the third
    // row.
    if (shown && *shown + 1 == p) {
      SetText("lbl_1", Language::Wing::WingPreview_1, COLOR3B::GREEN);
    } else if (!active) {
      SetText("lbl_1", Language::Common::NoActivate, COLOR3B::GRAY);
    } else {
      SetText("lbl_1", Language::Wing::Activated, COLOR3B::GREEN);
    }
    cell_.MakeGray(!active);
    Get("img_title")->setGrey(!active);
    const int level = WingData::GetWingEquipLvData(ItemData::GetItemConfig(row.id).type, p - 1).value_or(0);
    SetRichText("rich_lv",
                active && level > 0
                    ? Format("{color;%s;%s}", COLORSTR::YELLOW, Format(Language::Wing::LevelSuffix, level))
                    : "",
                20);
    XUI::RichTextSetCenter(Get<XRichText>("rich_lv"));
    // The dot means the main button can do something now. An active wing below the top needs the
    // cost of its next level, an inactive one needs a single piece of itself in the bag, and a
    // wing at the top gets no dot.
    bool dot = false;
    if (active && !IsTop(p)) {
      const std::vector<Consume> next = NextConsumes(p);
      dot = !next.empty() && BagData::CheckConsumesCount(next);
    } else if (!active) {
      dot = BagData::Instance().GetItemNumInBagById(row.id) >= 1;
    }
    SetRedDot("ph_cell", dot);
  }

  NodePtr CreateSelectEffect() override { return FrameSelection(*this, "bg_150_select"); }

  ActBaseCell cell_;
};

}  // namespace

struct WingPreviewView::Ui {
  GridScroll2<WingPreviewRender> wing_pre_list;
  ListView<WingAttrRender> attr_list;
  GridScroll<BaseCell> bag_list;
  // The still picture and the two sprites display_animate and role_display take turns:
  // PlayAnimation hides the picture and shows the sprites, and StopPlay does the reverse.
  std::shared_ptr<XImage> img_role;
  std::shared_ptr<XImage> bg_display;
  std::shared_ptr<AnimateSprite> display_animate;
  std::shared_ptr<AnimateSprite> role_display;
};

WingPreviewView::WingPreviewView() : SubView(ViewDef("Fashion#WingPreview")) {
  config_tab_ = {{"wing_ui_cfg", 2}};
  texture_path_list_ = {ResPath::GetWingResPath.Atlas()};
}

void WingPreviewView::LoadCallBack() {
  const auto stage = Get<XLayout>("layout_animation");
  // The floor is enlarged and slides far to the left, so without clipping it would be drawn
  // outside the stage.
  stage->setClippingEnabled(true);
  const Size size = stage->getContentSize();
  const Vec2 centre{size.width / 2, size.height / 2 - 30};
  ui_->img_role = XUI::CreateImageViewLater(centre, ResPath::GetBigPainting("skill_role_atk", false));
  stage->addChild(ui_->img_role, 5);
  ui_->bg_display = XUI::CreateImageViewLater({0, size.height / 2}, ResPath::GetBigPainting("foot_print_scene", true));
  // With the anchor on the left edge, x = 0 lines the floor up with the stage; the scrolling and
  // its reset both count from there.
  ui_->bg_display->setAnchorPoint({0, 0.5});
  ui_->bg_display->setScale(1.1f);
  stage->addChild(ui_->bg_display, 0);
  ui_->display_animate = AnimateSprite::create();
  ui_->display_animate->setPosition(centre);
  stage->addChild(ui_->display_animate, 10);
  ui_->role_display = AnimateSprite::create();
  ui_->role_display->setPosition(centre);
  // The z-orders stack the floor at 0, the still picture at 5, the wing at 10 and the running role
  // at 11, so the role is drawn over its wing.
  stage->addChild(ui_->role_display, 11);

  const Placeholder& row = Ph("ph_equip_item");
  ui_->wing_pre_list.Create(Ph("ph_equip_list"), {.row = row.record, .line_count = 1, .line_dis = row.h + 2});
  ui_->wing_pre_list.SetSelectCallBack([this](const FashionPreviewRow&, int index) { Choose(index + 1); });
  ui_->wing_pre_list.SetScrollHandler([this](ScrollEventType, Vec2) {
    if (IsOpen() && IsLoaded()) OnScroll();
  });
  ui_->attr_list.Create(Ph("ph_attr_list"), {.row = Ph("ph_attr_item").record, .interval = 10});
  ui_->bag_list.Create(Ph("ph_bag_list"), {.line_count = 3, .line_dis = 84});
  XUI::RichTextSetCenter(Get<XRichText>("rich_consume"));
  OnClick("btn_update", [this] { OnBtn2(); });
  OnClick("btn_play", [this] { PlayAnimation(); });
  OnClick("btn_huanhua", [this] { OnHuanhua(); });
  // Both stay hidden until a flush knows the wing's state; from then on FlushSelectEquipShow shows
  // exactly one of the two.
  SetShown("btn_update", false);
  SetShown("lbl_max_lv", false);
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    if (!IsOpen()) return;
    const bool relevant = notice.MayAffect([](int id) {
      const ItemType type = ItemData::GetItemConfig(id).type;
      return type == ItemType::itWingEquip || type == ItemType::itShadowWing || type == ItemType::itItemEquivalence;
    });
    if (relevant) Flush();
  });
  // Accepts whatever arguments an event passes, so one handler serves all three wing events.
  const auto equip_change = [this](auto&&...) {
    if (IsOpen()) Flush();
  };
  AddEvent(WingData::Instance(), WingData::HUAN_HUA_INDEX_CHANGE, equip_change);
  AddEvent(WingData::Instance(), WingData::WING_EQUIP_CHANGE, equip_change);
  AddEvent(WingData::Instance(), WingData::WING_EQUIP_LV_CHANGE, equip_change);
  const auto preview = WingData::GetWingPreShow();
  ui_->wing_pre_list.SetDataList({preview.begin(), preview.end()});
  ui_->wing_pre_list.JumpToTop();
  // The list has just jumped to its top, so there is nothing further up; OnScroll takes over from
  // here.
  SetShown("btn_up", false);
}

void WingPreviewView::ShowIndexCallBack(int) {
  CommonCtrl& frame = CommonCtrl::Instance();
  frame.StopPowerAnimation();
  frame.ShowPower(*this, true, std::nullopt, false);
  frame.FlushPower(WingData::GetPower(), false);
  Flush();
  InitAnimation();
}

void WingPreviewView::OnFlush(const FlushParams&) {
  FlushAttrList();
  FlushSelectEquipShow();
  FlushBagList();
  FlushWingEquip();
  CommonCtrl::Instance().FlushPower(WingData::GetPower(), true);
}

void WingPreviewView::Choose(int preview_index) {
  // FlushWingEquip selects the current row again on each flush. Should that reach this callback,
  // the early return keeps a running animation from being stopped by a mere data change.
  if (preview_index == select_slot_) return;
  // The animation on stage belongs to the former wing. The list itself is not rebuilt below, since
  // this runs inside its own select callback.
  StopPlay();
  select_slot_ = preview_index;
  FlushAttrList();
  FlushSelectEquipShow();
  FlushBagList();
}

void WingPreviewView::FlushAttrList() {
  if (WingData::GetWingPreShow().empty()) return;
  const int id = ShadowItem(select_slot_).value_or(0);
  const ItemConfig& config = ItemData::GetItemConfig(id);
  const int level = WingData::GetWingEquipLvData(config.type, select_slot_ - 1).value_or(0);
  AttrList attrs = ItemData::GetRealAttrs(config);
  // Adds one table row to the item's own attributes: level 1 uses row 0, level 4 row 3. Lower rows
  // are not summed up, so a row has to carry the whole bonus of its level. At level 0 the item's
  // attributes stand alone.
  if (level > 0) {
    const auto rows = WingData::GetShadowLevels(select_slot_ - 1);
    if (const WingGrowthLevel* row = FindAt(rows, level - 1)) attrs = CommonDataManager::AddAttr(attrs, row->attrs);
  }
  ui_->attr_list.SetDataList(SortedAttrRows(attrs));
}

void WingPreviewView::FlushSelectEquipShow() {
  const int p = select_slot_;
  const bool active = IsActive(p);
  const bool top = IsTop(p);
  const std::optional<int> shown = WingData::GetHuanHuaIndex();
  SetImage("img_name", ResPath::GetFashion(Format("wing_preview_name_%d", p)));
  SetShown("btn_huanhua", active);
  // The picture must follow the same test as OnHuanhua, which cancels the illusion when the chosen
  // wing is the one shown and puts it on otherwise.
  SetImage("btn_huanhua", ResPath::GetFashion(shown && *shown == p - 1 ? "fashion_5_no" : "fashion_5"));
  SetShown("btn_update", !top);
  SetText("btn_update", active ? Language::Wing::PreviewUpgrade : Language::Wing::PreviewActivate);
  SetShown("lbl_max_lv", top);
  // The text has room for one item and one currency, so further costs of a level are not listed.
  // At the top level it stays empty.
  std::string text;
  if (active && !top) {
    const ConsumeLines lines = BagData::GetConsumeRichText(NextConsumes(p));
    text = lines.items.empty() ? "" : lines.items.front();
    if (!lines.currencies.empty()) text += " " + lines.currencies.front();
  } else if (!active) {
    // Activating costs one piece of the wing item itself.
    const Consume self{.id = ShadowItem(p).value_or(0), .count = 1};
    const ConsumeLines lines = BagData::GetConsumeRichText(std::span(&self, 1));
    text = lines.items.empty() ? "" : lines.items.front();
  }
  SetRichText("rich_consume", text, 20);
  XUI::RichTextSetCenter(Get<XRichText>("rich_consume"));
}

void WingPreviewView::FlushBagList() {
  // Items whose suitId matches the chosen wing come first and the others follow, both in bag
  // order.
  std::vector<ItemDataWrapper> front, back;
  for (const auto& [series, item] : BagData::Instance().GetBagItemDataListByType(ItemType::itShadowWing)) {
    if (!item) continue;
    (ItemData::GetItemConfig(item->item_id).suitId == select_slot_ ? front : back).push_back(*item);
  }
  front.insert(front.end(), back.begin(), back.end());
  while (std::ssize(front) < kBagCells) front.push_back({});
  // Short lists have been padded with empty entries up to kBagCells: 4 items get 2 blank cells,
  // while 8 items get none.
  ui_->bag_list.SetDataList(std::move(front));
  ui_->bag_list.JumpToTop();
}

void WingPreviewView::FlushWingEquip() {
  const auto preview = WingData::GetWingPreShow();
  ui_->wing_pre_list.SetDataList({preview.begin(), preview.end()});
  // The rows were replaced just above, so the selection has to be set again. The grid counts from
  // 0.
  ui_->wing_pre_list.ChangeToIndex(select_slot_ - 1);
}

// One button with two jobs, matching the label set in FlushSelectEquipShow. An inactive wing is
// put on from the first stack found, or the tip for obtaining it opens if the bag has none; an
// active wing is upgraded if its next level has a cost and the bag covers it.
void WingPreviewView::OnBtn2() {
  const int p = select_slot_;
  if (!IsActive(p)) {
    const int id = ShadowItem(p).value_or(0);
    const ItemMap& stacks = BagData::Instance().GetSeriesByItemId(id);
    if (stacks.empty()) return TipCtrl::OpenGetStuffTip(id);
    return WingCtrl::SendPutOnYingyi(stacks.begin()->first);
  }
  const std::vector<Consume> consumes = NextConsumes(p);
  if (consumes.empty()) return;
  // The upgrade request is given the index from 1, whereas SendEquipDie is given it from 0.
  if (BagData::CheckConsumesCount2(consumes)) WingCtrl::SendWingEquipUpgrade(p);
}

void WingPreviewView::OnHuanhua() {
  const std::optional<int> shown = WingData::GetHuanHuaIndex();
  if (shown && *shown == select_slot_ - 1) return WingCtrl::SendCancelDie();
  WingCtrl::SendEquipDie(select_slot_ - 1);
}

// Puts the stage at rest without starting anything. The role's run animation is loaded here while
// hidden and PlayAnimation merely makes it visible, so this has to run first; a changed role model
// is picked up at the next showing.
void WingPreviewView::InitAnimation() {
  if (!IsLoaded()) return;
  const Size size = Get("layout_animation")->getContentSize();
  ui_->bg_display->stopAllActions();
  ui_->bg_display->setPosition({0, size.height / 2});
  ui_->role_display->setVisible(false);
  const auto model = static_cast<int>(RoleData::Instance().GetAttr(OBJ_ATTR::ENTITY_MODEL_ID));
  const ResPath::Anim run = ResPath::GetRoleAnimPath(model, SceneObjState::Run, kRunDir);
  ui_->role_display->setAnimate(run.path, run.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Run);
}

void WingPreviewView::PlayAnimation() {
  if (!IsLoaded() || select_slot_ < 1) return;
  ui_->img_role->setVisible(false);
  // Hiding the button also prevents a second press from adding another endless floor action, which
  // would double the speed.
  SetShown("btn_play", false);
  // The action belongs to the floor node, so it captures a weak pointer; a shared one would let
  // the node keep itself alive through its own action.
  ui_->bg_display->runAction(
      RepeatForever(Sequence(MoveBy(kFloorSeconds, {kFloorStep, 0}), Call([bg = std::weak_ptr(ui_->bg_display)] {
                               const auto floor = bg.lock();
                               if (floor && floor->getPosition().x < kFloorLoop) {
                                 floor->setPosition({0, floor->getPosition().y});
                               }
                             }))));
  const ResPath::Anim wing = ResPath::GetPhantomAnimPath(select_slot_, SceneObjState::Run, kRunDir);
  ui_->display_animate->setVisible(true);
  ui_->display_animate->setAnimate(wing.path, wing.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Stand);
  ui_->role_display->setVisible(true);
}

// The floor stops where it is, and another play goes on from there unless InitAnimation has reset
// it.
void WingPreviewView::StopPlay() {
  if (!IsLoaded()) return;
  ui_->bg_display->stopAllActions();
  ui_->role_display->setVisible(false);
  ui_->display_animate->setVisible(false);
  ui_->img_role->setVisible(true);
  SetShown("btn_play", true);
}

void WingPreviewView::OnScroll() {
  const auto view = ui_->wing_pre_list.GetView();
  const float offset = std::abs(view->getInnerPosition().y);
  // The offset is 0 at the bottom of the list and equals this span at the top. With 900 of content
  // in a list 300 high the span is 600: at 600 only btn_down shows, at 0 only btn_up, and at 250
  // both.
  const float span = view->getInnerContainerSize().height - Ph("ph_equip_list").h;
  SetShown("btn_down", offset > 0);
  SetShown("btn_up", offset < span);
  if (offset == 0) {
    SetShown("btn_down", false);
    SetShown("btn_up", true);
  } else if (offset >= span) {
    SetShown("btn_down", true);
    SetShown("btn_up", false);
  }
}

void WingPreviewView::CloseCallBack() {
  // Stops the endless floor action and brings the still picture back, so the page reopens at rest
  // and on the first wing.
  StopPlay();
  select_slot_ = 1;
}

void WingPreviewView::ReleaseCallBack() { select_slot_ = 1; }

}  // namespace tavo
