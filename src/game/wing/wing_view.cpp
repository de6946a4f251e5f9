// The wing window and its wing page.
#include <algorithm>

#include "base/format.h"
#include "base/lookup.h"
#include "base/timer_quest.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/events/other_event_type.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/res_path.h"
#include "game/common/tip_def.h"
#include "game/frame/common_ctrl.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/tip/tip_ctrl.h"
#include "game/wing/wing_ctrl.h"
#include "game/wing/wing_renders.h"
#include "game/wing/wing_strings.h"
#include "game/wing/wing_views.h"
#include "gameui/widgets/door_modal.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/model_animate.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

// OnFlush lights the first `star` of these, so a level at star 3 shows three lit and seven locked.
constexpr int kStars = 10;
constexpr float kStarPitch = 34;
constexpr double kAutoSeconds = 0.2;
constexpr double kPowerDelaySeconds = 1;
constexpr float kSlotCellScale = 0.65f;

int BaseProf() { return RoleData::Instance().GetRoleBaseProf(); }

// A level without a row gives an empty list, so a caller may ask for the level after the last one
// and test the result with empty().
AttrList LevelAttrs(int level) {
  const WingLevelRow* row = WingData::GetWingCfg(level);
  return row ? row->attr : AttrList{};
}

// A xinfa slot: locked with the stage that opens it, open and empty, or the inlaid xinfa with its level. Its data is
// the wing level that opens the slot, its index the slot from 0.
class XinfaSlotRender : public Render<int> {
  void CreateChildCallBack() override {
    // The strip is low and narrow: a smaller cell leaves room for the name and its level beside it.
    cell_.PlaceAt(Ph("ph_cell"));
    cell_.GetView()->setScale(kSlotCellScale);
    cell_.SetItemTipFrom(EquipTip::FROM_NORMAL);
  }

  // The slot opens once the wing reaches open_level. The cell is cleared first because the locked
  // and the empty branch set no item of their own, and an earlier one would stay in view.
  void OnFlush(const int& open_level) override {
    // The render index counts from 0 and the slot table from 1, so index 0 asks for slot 1.
    const int slot = GetIndex() + 1;
    const bool open = open_level <= WingData::GetWingLevel();
    const WingXinfaSlot inlaid = WingData::GetWingXinfaSlot(slot);
    std::string text;
    cell_.ClearData();
    cell_.SetLockIconVisible(!open);
    // The cell reacts only when it holds a xinfa; a locked or empty slot has no item to show a tip
    // for.
    cell_.SetEventEnabled(open && inlaid.item_id != 0);
    if (!open) {
      // The level is split into stage and star just as on the page itself, so the text names the
      // point at which the slot opens.
      const auto [stage, star] = WingData::GetWingJie(open_level);
      text = Format(Language::Wing::Text_21, stage, star);
    } else if (inlaid.item_id == 0) {
      cell_.SetAddIconPath(true);
      text = Language::Wing::Text_20;
    } else {
      ItemDataWrapper item{.item_id = inlaid.item_id, .num = 1, .is_bind = 0};
      // The item carries its slot and the stored level. The text below shows at least level 1, so
      // a stored 0 reads as 1.
      item.xinfa_data = SlotLevel{.slot = slot, .level = inlaid.xinfa_lv};
      cell_.SetData(item);
      const ItemConfig& config = ItemData::GetItemConfig(inlaid.item_id);
      text = ItemData::GetItemNameRich(inlaid.item_id) +
             Format(Language::Wing::XinfaLevel, config.color, std::max(inlaid.xinfa_lv, 1));
    }
    SetRichText("rich_1", text, 18);
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  BaseCell cell_;
};

}  // namespace

// --- WingView

struct WingView::Ui {
  DoorModal door;
};

WingView::WingView() : BaseView(ViewDef("Wing")) {
  UseCommonFrame(ResPath::GetWord("word_wing"), {"WingChild", "Huanhua", "Keyin", "Xinfa"});
  is_modal_ = true;
  SetBackRenderTexture(true);
  CommonCtrl::Instance().AddSubViewDef(ViewDef("Wing#Keyin"));
  CommonCtrl::Instance().AddSubViewDef(ViewDef("Wing#Xinfa"));
  keyin_page_.AddViewDef(ViewDef("Wing#Keyin#GodEquip"));
}

WingView::~WingView() = default;

void WingView::LoadCallBack() {
  ui_->door.BindClickActBtnFunc([this] { OnActivate(); });
  // The door opens only on the change that OnActivate waited for. The exchange clears the flag at
  // the first level change even if the window is closed, so a later raise can't open the door.
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_SWING_LEVEL), [this](const AttrChange& change) {
    const bool waited = std::exchange(need_open_the_door, false);
    if (!waited || !IsOpen() || !IsLoaded()) return;
    // Only the step from no wing to a wing counts: 0 to 1 opens the door, 3 to 4 doesn't.
    if (change.old_value == 0 && change.value > 0) ui_->door.OpenTheDoor();
  });
}

void WingView::OpenCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  if (!IsLoaded()) return;
  const bool locked = WingData::GetWingLevel() == 0;
  // SetVis is called in both cases, so a door left from an earlier opening is hidden once the wing
  // has a level.
  ui_->door.SetVis(locked, GetRootNode(), ResPath::GetCommon("door_word_chibang"));
  if (locked) ui_->door.CloseTheDoor();
}

void WingView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void WingView::ReleaseCallBack() {
  // Forgets a pending activation, so its answer can't act on a door that has been released.
  need_open_the_door = false;
  ui_->door.Release();
}

void WingView::OnActivate() {
  // Set before the request goes out, so the level change finds it whenever it arrives. The door
  // itself moves only on that change, not on the click.
  need_open_the_door = true;
  WingCtrl::SendWingUpGradeReq(0, 0);
}

// --- WingChildView

struct WingChildView::Ui {
  // Optional because it needs the loaded layout; LoadCallBack builds it.
  std::optional<ModelAnimate> model;
  std::vector<std::shared_ptr<XImage>> stars;
  GridScroll<XinfaSlotRender> list;
  GridScroll<WingAttrRender> cur_attr;
  GridScroll<WingAttrRender> next_attr;
  // Element n - 1 belongs to placeholder ph_cell_n; click handlers and slot lookups use the number
  // from 1.
  std::vector<std::unique_ptr<BaseCell>> equip_list;
  std::shared_ptr<XRichText> stage;
  Handle power_delay;
};

WingChildView::WingChildView() : SubView(ViewDef("Wing#WingChild")) {
  config_tab_ = {{"wing_ui_cfg", 1}};
  texture_path_list_ = {ResPath::GetWingResPath.Atlas()};
}

std::vector<std::string> WingChildView::StagePaths(int stage) {
  // Stage 0, a wing not yet raised, is drawn as stage 1.
  return CommonDataManager::GetPathList2(std::max(stage, 1), {.prefix = "num_5_", .trail = "jie"});
}

void WingChildView::LoadCallBack() {
  const auto layout = Get("layout_wing");
  ui_->model.emplace(ResPath::GetChibangBigAnimPath, layout);
  ui_->model->SetAnimPosition(Ph("ph_model").Position());
  ui_->model->SetZOrder(10);
  const Placeholder& star_spot = Ph("ph_wing_star");
  for (int star = 0; star < kStars; ++star) {
    // The stars run to the right from the placeholder: the first at its x, the tenth at x + 9 * 34
    // = x + 306.
    const Vec2 at{star_spot.x + star * kStarPitch, star_spot.y};
    ui_->stars.push_back(star_spot.parent->addChild(XUI::CreateImageView(at, ResPath::GetCommon("star_1_lock")), 20));
  }
  const Placeholder& item = Ph("ph_item");
  ui_->list.Create(Ph("ph_list"),
                   {.row = item.record, .line_count = 1, .line_dis = item.w, .direction = ScrollDir::Horizontal});
  const Placeholder& attr_item = Ph("ph_attr_item");
  ui_->cur_attr.Create(Ph("ph_attr_1"), {.row = attr_item.record, .line_count = 1, .line_dis = attr_item.h});
  ui_->next_attr.Create(Ph("ph_attr_2"), {.row = attr_item.record, .line_count = 1, .line_dis = attr_item.h});
  // The layout decides how many cells there are. Counting stops at the first missing number, so
  // the placeholders must be numbered without a gap.
  for (int cell = 1; FindPh(Format("ph_cell_%d", cell)); ++cell) {
    auto made = std::make_unique<BaseCell>(Ph(Format("ph_cell_%d", cell)), 30);
    made->SetItemTipFrom(EquipTip::FROM_WING_EQUIP);
    // The raw pointer stays valid because the cell owns this handler and equip_list owns the cell.
    // equip_type_ is read at the click, so the same cell serves whichever group is shown then. A
    // filled cell returns at once; only an empty one opens the choice of a piece.
    made->SetClickCallBack([this, cell, raw = made.get()] {
      if (raw->GetData()) return;
      TipCtrl::OpenReplaceEquip(ReplaceShowType::WingEquip, WingData::GetViceEquipSlot(equip_type_, cell));
    });
    ui_->equip_list.push_back(std::move(made));
  }
  const auto jie_bg = Get("img9_jie_bg");
  ui_->stage = XUI::CreateRichText({}, {27, 150});
  ui_->stage->setAnchorPoint({0.5, 0.5});
  ui_->stage->setPosition(jie_bg->getPosition());
  jie_bg->getParent()->addChild(ui_->stage, 30);
  XUI::RichTextSetCenter(Get<XRichText>("rich_1"));
  XUI::RichTextSetCenter(Get<XRichText>("rich_2"));
  TopLevelText(*this, "btn_1", "lbl_top");
  // Buttons are bound by number up to the first one missing from the layout; a number without a
  // case below does nothing.
  for (int button = 1; FindNode<Node>(Format("btn_%d", button)); ++button) {
    OnClick(Format("btn_%d", button), [this, button] {
      switch (button) {
        case 1:
          // A manual raise that can't be sent also ends automatic raising, since the next timed
          // one would meet the same obstacle.
          if (!Upgrade()) StopAuto();
          break;
        case 2:
          // Switches between group 1 and group 2. Only the piece cells and this button depend on
          // the group, so the rest of the page isn't redrawn.
          equip_type_ = equip_type_ == 1 ? 2 : 1;
          FlushEquipList();
          break;
        case 3: OnAuto(); break;
        default: break;
      }
    });
  }

  // Wraps an action as a handler that accepts whatever arguments the event has, ignores them and
  // runs only while the page is open and loaded.
  const auto if_shown = [this](auto action) {
    return [this, action](auto&&...) {
      if (IsOpen() && IsLoaded()) action();
    };
  };
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_SWING_LEVEL), [this](const AttrChange& change) {
    if (!IsOpen() || !IsLoaded()) return;
    Flush();
    // A raise of an existing wing animates the power to its new value. From level 0 the power
    // display is still hidden, since ShowIndexCallBack hid it, so it is brought up after a second
    // and filled without animation.
    if (change.old_value != 0) return FlushPower(true);
    ui_->power_delay = GlobalTimerQuest().AddDelayTimer(
        [this] {
          // Checked again because the page may have closed while the delay ran.
          if (!IsOpen() || !IsLoaded()) return;
          CommonCtrl::Instance().ShowPower(*this, true);
          FlushPower(false);
        },
        kPowerDelaySeconds);
  });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    const std::optional<int> feather = WingData::GetWingConsumeId();
    // The feather alters the cost line and the red dot, a wing piece alters the hints for better
    // pieces. Without a feather id the comparison is false for every id, and only wing pieces
    // count.
    const bool relevant = notice.MayAffect(
        [&](int id) { return id == feather || ItemData::GetItemConfig(id).type == ItemType::itWingEquip; });
    if (IsOpen() && IsLoaded() && relevant) Flush();
  });
  AddEvent(WingData::Instance(), WingData::WING_EQUIP_CHANGE, [this](ItemType type) {
    if (IsOpen() && IsLoaded() && type == ItemType::itWingEquip) FlushEquipList();
  });
  AddEvent(WingData::Instance(), WingData::XINFA_CHANGE, if_shown([this] { Flush(); }));
  Bind(OtherEventType::GAME_COND_CHANGE, [this](const std::string& name, bool) {
    // These two conditions decide which group's cells and whether the switch button are shown;
    // other conditions leave the page as it is.
    if (IsOpen() && IsLoaded() && (name == kWingViceCond || name == kWingGodCond)) FlushEquipList();
  });
}

void WingChildView::ShowIndexCallBack(int) {
  SetText("btn_3", Language::Wing::Text_22);
  CommonCtrl& frame = CommonCtrl::Instance();
  const bool has_wing = WingData::GetWingLevel() != 0;
  frame.ShowPower(*this, has_wing);
  // Opening the page puts the power in place at once: a running animation is stopped and the value
  // set without a new one. Without a wing the display stays hidden.
  if (has_wing) {
    frame.StopPowerAnimation();
    FlushPower(false);
  }
  Flush();
}

// The power is the score of the current level's attributes alone, weighed for the role's base
// profession.
void WingChildView::FlushPower(bool animate) {
  CommonCtrl::Instance().FlushPower(
      CommonDataManager::GetAttrSetScore(LevelAttrs(WingData::GetWingLevel()), BaseProf()), animate);
}

void WingChildView::OnFlush(const FlushParams&) {
  const int level = WingData::GetWingLevel();
  const auto [stage, star] = WingData::GetWingJie(level);
  XUI::RichTextFlushImage(ui_->stage, StagePaths(stage));
  // The text must be laid out before its inner height can be read. The background then follows it
  // with 15 to spare: a text 80 high gets a background of 95.
  ui_->stage->refreshView();
  const float height = ui_->stage->getInnerContainerSize().height;
  ui_->stage->setContentSize({27, height});
  Get("img9_jie_bg")->setContentSize({33, height + 15});

  const WingLevelRow* row = WingData::GetWingCfg(level);
  const std::string name = row ? row->name : "";
  // Gives the position, from 1, of the first word in the list that occurs in the wing's name, and
  // 1 if none does. A name holding the third word gives 3. The first match wins, so a word
  // contained in another has to come after it in the list.
  const auto index_in = [&name](std::span<const char* const> words) {
    const auto found =
        std::ranges::find_if(words, [&name](const char* word) { return name.find(word) != std::string::npos; });
    return found == words.end() ? 1 : static_cast<int>(found - words.begin()) + 1;
  };
  const int name_index = index_in(Language::Wing::WingName);
  const int numeral = index_in(Language::Wing::RomanNumerals);
  SetRichText("rich_2", Format("{image;%s;}{image;%s;}", ResPath::GetWingResPath(Format("wing_name_%d", name_index)),
                               ResPath::GetWingResPath(Format("wing_name_num_%d", numeral))));
  XUI::RichTextSetCenter(Get<XRichText>("rich_2"));

  FlushConsume();
  ui_->cur_attr.SetDataList(RoleData::FormatRoleAttrStr(row ? row->attr : AttrList{}));
  // Past the last level this is empty; the next list is then hidden and the top-level label takes
  // its place.
  const AttrList next = LevelAttrs(level + 1);
  ui_->next_attr.SetDataList(RoleData::FormatRoleAttrStr(next));
  ui_->next_attr.GetView()->setVisible(!next.empty());
  TopLevelText(*this, "btn_1", "lbl_next_top")->setPosition(Ph("ph_attr_2").Position());
  Get("lbl_next_top")->setVisible(next.empty());
  for (int i = 0; i < std::ssize(ui_->stars); ++i) {
    // i counts from 0 and star from 1: at star 3 the images 0, 1 and 2 are lit.
    ui_->stars[i]->loadTexture(ResPath::GetCommon(i + 1 <= star ? "star_1_select" : "star_1_lock"));
  }
  ui_->model->Show(row ? row->appearanceId : 0);
  FlushEquipList();
  const auto slots = WingData::GetXinfaOpenSlots();
  // The data of each slot is the wing level that opens it, which XinfaSlotRender compares with the
  // current level.
  ui_->list.SetDataList(std::vector<int>(slots.begin(), slots.end()));
}

// Draws the cost of the next level and all that hangs on it. No cost means the top level: both
// raise buttons give way to the label.
void WingChildView::FlushConsume() {
  const int level = WingData::GetWingLevel();
  const int star = WingData::GetWingJie(level).second;
  const std::optional<Consume> cost = WingData::GetNextCost(level);
  std::string text;
  // At star 10 the cost line stays empty and button 1 gets another caption, though the raise is
  // still checked against its cost.
  if (cost && star != 10) {
    const ConsumeLines lines = BagData::GetConsumeRichText(std::span(&*cost, 1));
    // There is a single cost, so one line is enough: the item line if there is one, else the
    // currency line, else nothing.
    text = !lines.items.empty() ? lines.items.front() : (!lines.currencies.empty() ? lines.currencies.front() : "");
  }
  SetRichText("rich_1", text, 20);
  XUI::RichTextSetCenter(Get<XRichText>("rich_1"));
  const auto top = Get("lbl_top");
  // Halfway between the two buttons it replaces.
  top->setPosition((Get("btn_1")->getPosition() + Get("btn_3")->getPosition()) / 2);
  top->setVisible(!cost);
  SetShown("btn_1", cost.has_value());
  SetShown("btn_3", cost.has_value());
  SetText("btn_1", star == 10 ? Language::Wing::Text_2 : Language::Wing::Text_3);
  SetRedDot("btn_1", cost && BagData::CheckConsumesCount(std::span(&*cost, 1)));
}

void WingChildView::FlushEquipList() {
  GameCondMgr& conds = GameCondMgr::Instance();
  // Each group has its own condition. That of the shown group reveals the cells, that of the other
  // group reveals the button leading to it, so either group can open without the other.
  const bool shown = conds.GetValue(equip_type_ == 1 ? kWingViceCond : kWingGodCond);
  const bool other = conds.GetValue(equip_type_ == 1 ? kWingGodCond : kWingViceCond);
  const auto worn = WingData::GetViceEquipList(equip_type_);
  for (int cell = 1; cell <= std::ssize(ui_->equip_list); ++cell) {
    BaseCell& render = *ui_->equip_list[cell - 1];
    render.SetVisible(shown);
    if (!shown) continue;
    // The worn list may be shorter than the row of cells; a cell beyond its end counts as empty.
    const ItemRef piece = cell <= std::ssize(worn) ? worn[cell - 1] : nullptr;
    // The god group has a frame of its own; the vice group the cell's usual one, its piece's quality when filled. The
    // frame is chosen before the data, whose redraw would otherwise put the quality frame over it.
    render.SetCellSpecialBg(equip_type_ == 2 ? ResPath::GetCommon("cell_115") : "");
    render.SetData(piece);
    render.SetIsShowTips(piece != nullptr);
    // Comes after SetData, which redraws the cell.
    if (!piece) render.SetAddIconPath(true);
    const int sub_slot = WingData::GetViceEquipSlot(equip_type_, cell);
    // A negative sub-slot gets no hint and isn't looked up.
    render.SetRemind(sub_slot >= 0 && WingData::HasBetterInBag(sub_slot));
  }
  SetImage("btn_2", ResPath::GetWingResPath(equip_type_ == 1 ? "wing_4" : "wing_3"));
  SetShown("btn_2", other);
  // The dot speaks for the hidden group, as the shown one carries its hints on its own cells.
  SetRedDot("btn_2", other && WingData::GetWingEquipRemind(equip_type_ == 1 ? 2 : 1) > 0);
}

// Only checks and sends. The new level arrives later as a role attribute change, and that event
// redraws the page.
bool WingChildView::Upgrade() {
  const std::optional<Consume> cost = WingData::GetNextCost(WingData::GetWingLevel());
  if (!cost) {
    SysMsgCtrl::FloatingTopRightText(Language::Common::AlreadyTopLv);
    return false;
  }
  if (!BagData::CheckConsumesCount2(std::span(&*cost, 1), true)) return false;
  WingCtrl::SendWingUpGradeReq(0, 0);
  return true;
}

void WingChildView::StopAuto() {
  // Without a running timer there is nothing to do, so callers needn't check first.
  if (!timer_) return;
  timer_.Cancel();
  if (IsLoaded()) SetText("btn_3", Language::Wing::Text_22);
}

void WingChildView::OnAuto() {
  if (timer_) return StopAuto();
  // The timer is stored before the first raise below. If that raise fails, StopAuto finds the
  // timer and cancels it; the other way round, it would be started after the failure.
  timer_ = GlobalTimerQuest().AddRunQuest(
      [this] {
        if (!Upgrade()) StopAuto();
      },
      kAutoSeconds);
  SetText("btn_3", Language::Wing::Text_23);
  if (!Upgrade()) StopAuto();
}

// Automatic raising goes on behind a closed page; releasing the page ends it.
void WingChildView::CloseCallBack() { equip_type_ = 1; }

void WingChildView::ReleaseCallBack() {
  equip_type_ = 1;
  StopAuto();
  // The delayed call holds this page's pointer, so it must not outlast the page's widgets.
  ui_->power_delay.Cancel();
}

}  // namespace tavo
