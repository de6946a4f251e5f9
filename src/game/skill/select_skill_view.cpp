// The skill-bar page of the skill window.
#include <cmath>
#include <numbers>

#include "game/bag/bag_data.h"
#include "game/common/events/setting_event_type.h"
#include "game/item/item_data.h"
#include "game/setting/setting_ctrl.h"
#include "game/skill/skill_data.h"
#include "game/skill/skill_strings.h"
#include "game/skill/skill_views.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/common/ui_drag.h"
#include "gameui/widgets/grid_scroll.h"

namespace tavo {
namespace {

// Lets the player fill the buttons of the skill bar by dragging skills and potions onto a ring of
// slots. The two strips only offer entries, while the slots both offer and receive them. A drop
// goes through Accepts and then Assign, which writes to the settings and leaves the slots'
// pictures alone. The slots are drawn from the settings again when the change event flushes the
// page with their key.
constexpr char kSlotsKey[] = "show_skill";
constexpr char kPotionsKey[] = "itemdata_list_change";
// The same text as kSlotsKey but a separate use: it names the drag area of the slots, by which
// OnDraggedAway recognises another slot.
constexpr char kSlotArea[] = "show_skill";
constexpr float kRingRadius = 150;
// The button in the middle of the ring, which takes skills but no items.
constexpr int kCentre = 0;

// A drag from a strip has no button, so a drop sets only the slot that was hit. A drag from a slot
// carries its button, so that the two can be swapped.
struct Dragged {
  SkillBarEntry entry;
  std::optional<int> button;  // The one that it is being taken from.
};
using BarDrag = UiDrag<Dragged>;

// Path and scale are both set on each call, because a slot's image can change from a skill to an
// item and back.
void ShowIcon(XImage& icon, SkillBarEntry entry) {
  icon.loadTexture(entry.IsItem() ? ItemData::GetItemIconPath(entry.id) : SkillData::GetSkillIconPath(entry.id));
  icon.setScale(entry.IsItem() ? 0.8f : 0.6f);
}

// A copy of its icon follows the finger.
void DragByIcon(BarDrag& drag) {
  // The source is read when the touch begins, so a cell that has been given another row shows its
  // present entry. The callback keeps a reference to drag, which therefore has to stay at its
  // address.
  drag.BindTouchBegan([&drag] {
    const NodePtr proxy = Node::create();
    ShowIcon(*proxy->addChild(XImage::create()), drag.GetSource()->entry);
    return proxy;
  });
}

// An empty entry clears the button.
void Assign(int button, std::optional<SkillBarEntry> entry) {
  SettingCtrl::Instance().SetOneShowSkill(entry, HOT_KEY::SkillBar(button));
}

// Tells the player when it does not.
bool Accepts(int button, std::optional<SkillBarEntry> entry) {
  // Only an item on the centre is refused: (0, potion) fails, while (0, empty), (0, skill) and (3,
  // potion) pass. A refusal also shows the message, so call this only when an assignment is really
  // intended.
  if (button != kCentre || !entry || !entry->IsItem()) return true;
  SysMsgCtrl::FloatingTopRightText(Language::Skill::SkillTip1);
  return false;
}

class CanSelectSkillItem : public Render<int> {
  void CreateChildCallBack() override {
    icon_ = Ph("ph_cur_skill").Add(XImage::create());
    DragByIcon(drag_);
  }

  void OnFlush(const int& skill_id) override {
    const auto config = SkillData::GetSkillCfg(skill_id);
    if (!config) return;
    const bool learned = SkillData::GetSkill(skill_id) != nullptr;
    SetText("name", config->name);
    ShowIcon(*icon_.get(), SkillBarEntry::Skill(skill_id));
    icon_->setGrey(!learned);
    // A skill that is not learned gets no node to drag by. This is set on each flush, since the
    // skill may have been learned since the last one.
    drag_.SetUi(learned ? Get<Widget>("img_skill_light") : nullptr, Dragged{SkillBarEntry::Skill(skill_id), {}},
                "select_skill");
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  NodeRef<XImage> icon_;
  BarDrag drag_;
};

class SkillBagCell : public Render<SkillData::BarItem> {
  void CreateChildCallBack() override {
    icon_ = Ph("ph_cur_skill").Add(XImage::create());
    DragByIcon(drag_);
  }

  void OnFlush(const Row& potion) override {
    SetRichText("rich_name", ItemData::GetItemNameRich(potion.item_id));
    // A negative icon number means that the item has no picture to show.
    icon_->setVisible(ItemData::GetItemConfig(potion.item_id).icon >= 0);
    icon_->loadTexture(ItemData::GetItemIconPath(potion.item_id));
    drag_.SetUi(GetView(), Dragged{SkillBarEntry::Item(potion.item_id), {}}, "skill_bag");
  }
  // Without this, a cell that has lost its row could still offer its former potion.
  void OnFlushEmpty() override { drag_.SetUi(nullptr, std::nullopt, {}); }

  NodePtr CreateSelectEffect() override { return nullptr; }

  NodeRef<XImage> icon_;
  BarDrag drag_;
};

// Its index is the button.
class ShowSkillItem : public Render<SkillBarEntry> {
  void CreateChildCallBack() override {
    DragByIcon(drag_);
    // Dropping an entry on nothing takes it off the bar, so its icon should not fly back to the
    // slot.
    drag_.SetIsFlybackOnHitNothing(false);
    drag_.BindDragComplete([this](const auto& target, bool weak) { OnDraggedAway(target, weak); });
    drag_.BindOnHit([this](const BarDrag::Party& dropped, Vec2) {
      if (dropped.source) OnDrop(*dropped.source);
    });
  }

  void OnFlush(const Row& entry) override {
    SetShown("img_icon", true);
    ShowIcon(*Get<XImage>("img_icon"), entry);
    // The index goes along as the button, which tells the receiving slot where to put its own
    // entry.
    drag_.SetUi(GetView(), Dragged{entry, GetIndex()}, kSlotArea);
  }

  // The view stays registered without a source: an empty slot has nothing to give but must still
  // receive drops.
  void OnFlushEmpty() override {
    SetShown("img_icon", false);
    drag_.SetUi(GetView(), std::nullopt, kSlotArea);
  }

  // Runs in the slot where the drag began. Let go over nothing, the slot is cleared, unless the
  // drag was weak. Over a strip's cell, the slot takes that cell's entry: button 3 dropped on a
  // skill in the strip gets that skill.
  void OnDraggedAway(const std::optional<BarDrag::Party>& target, bool weak) {
    // Another slot makes both halves of a swap itself, or neither.
    if (target ? target->area_name == kSlotArea : weak) return;
    const auto entry = target && target->source ? std::optional(target->source->entry) : std::nullopt;
    if (Accepts(GetIndex(), entry)) Assign(GetIndex(), entry);
  }

  // Runs in the slot that was hit. With A on button 2 and B on button 5, dragging 2 onto 5 gives B
  // to 2 and A to 5. Both checks come before both writes, so a refusal leaves both buttons as they
  // were: a skill dragged from the centre onto a potion changes nothing, because the potion may
  // not go to the centre.
  void OnDrop(const Dragged& dropped) {
    const auto own = SettingData::GetOneShowSkill(HOT_KEY::SkillBar(GetIndex()));
    if (!Accepts(GetIndex(), dropped.entry) || (dropped.button && !Accepts(*dropped.button, own))) return;
    if (dropped.button) Assign(*dropped.button, own);
    Assign(GetIndex(), dropped.entry);
  }

  BarDrag drag_;
};

// The buttons 1 to 8 go counter-clockwise from the top.
Vec2 RingOffset(int button) {
  // The formula would put button 0 at 45 degrees, on top of button 8.
  if (button == kCentre) return {};
  // Steps of 45 degrees: button 1 is at 90 degrees, offset (0, 150), button 3 at 180, offset
  // (-150, 0), and button 7 at 360, offset (150, 0).
  const float angle = std::numbers::pi_v<float> * (button + 1) / 4;
  return {kRingRadius * std::cos(angle), kRingRadius * std::sin(angle)};
}

}  // namespace

struct RoleSelectSkillView::Ui {
  // First, so that a drop finds them before a cell that has scrolled out of its strip.
  std::array<ShowSkillItem, SKILL_BAR_COUNT + 1> slots;
  GridScroll<CanSelectSkillItem> skills;
  GridScroll2<SkillBagCell> potions;
};

RoleSelectSkillView::RoleSelectSkillView() : SubView(ViewDef("Skill#SelectSkill")) {
  config_tab_ = {{"skill_ui_cfg", 2}, {"skill_ui_cfg", 3}};
  texture_path_list_ = {"res/xui/role.png"};
}

void RoleSelectSkillView::LoadCallBack() {
  const Placeholder& cell = Ph("ph_bag_item");
  ui_->potions.Create(Ph("ph_bag_list"),
                      {.row = cell.record, .line_dis = cell.w + 4, .direction = ScrollDir::Horizontal});
  ui_->potions.SetScrollHandler([this](ScrollEventType, Vec2) { FlushArrows(); });
  ui_->skills.Create(Ph("ph_skill_select_list"),
                     {.row = Ph("ph_canselect_skill").record, .line_count = 3, .line_dis = 110});

  const Placeholder& centre = Ph("ph_show_skill");
  for (int button = 0; button <= SKILL_BAR_COUNT; ++button) {
    ShowSkillItem& slot = ui_->slots[button];
    // The index must be set before any data: FlushSlots picks the hot key by it and OnFlush puts
    // it into the drag.
    slot.SetIndex(button);
    slot.SetUiConfig(centre.record, true);
    slot.PlaceAt(centre);
    // Each slot is first placed on the centre's placeholder, then moved out by its offset, which
    // is zero for button 0.
    slot.SetPosition(slot.GetView()->getPosition() + RingOffset(button));
    AddName(Format("slot_%d", button), slot.GetView());
  }
  // A flush with only the key "all" fills just the skill strip, so the slots and potions get their
  // first contents here.
  FlushSlots();
  FlushPotions();

  OnClick("btn_skill_clearset", [] {
    // Starts at 1, so the centre keeps its skill.
    for (int button = 1; button <= SKILL_BAR_COUNT; ++button) Assign(button, std::nullopt);
  });
  Bind(SettingEventType::SKILL_BAR_CHANGE, [this] { Flush(0, kSlotsKey); });
  AddEvent(SkillData::Instance(), SkillData::SKILL_DATA_CHANGE, [this] { Flush(0, kSlotsKey); });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this] { Flush(0, kPotionsKey); });
}

void RoleSelectSkillView::OnFlush(const FlushParams& params) {
  if (params.Has("all")) ui_->skills.SetDataList(SkillData::GetAllCanSetSkillList());
  if (params.Has(kSlotsKey)) FlushSlots();
  if (params.Has(kPotionsKey)) FlushPotions();
}

void RoleSelectSkillView::FlushSlots() {
  for (ShowSkillItem& slot : ui_->slots) slot.SetData(SettingData::GetOneShowSkill(HOT_KEY::SkillBar(slot.GetIndex())));
}

void RoleSelectSkillView::FlushPotions() {
  ui_->potions.SetDataList(SkillData::GetSkillBarItemList());
  // New data can change the strip's width without any scrolling, so the arrows are not left to the
  // scroll handler alone.
  FlushArrows();
}

// The inner container's x falls below 0 as the strip scrolls on. With 900 of content in a strip of
// 400 and x at -200, 200 has passed and 300 remains, so both arrows show; at -500 nothing remains
// and the right one goes. The margin of 1 absorbs fractions of a unit at either end.
void RoleSelectSkillView::FlushArrows() {
  const auto strip = ui_->potions.GetView();
  const float passed = -strip->getInnerPosition().x;
  SetShown("img_arrow_left", passed > 1);
  SetShown("img_arrow_right", strip->getInnerContainerSize().width - strip->getContentSize().width - passed > 1);
}

}  // namespace tavo
