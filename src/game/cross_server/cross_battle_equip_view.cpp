// The cross battle window's equipment page: the five cross accessories, their activation, grades and forged stars.
#include "base/format.h"
#include "config/equip_slots.h"
#include "core/render_unit.h"
#include "engine/action.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "game/bag/bag_data.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/cross_server/cross_server_ctrl.h"
#include "game/cross_server/cross_server_strings.h"
#include "game/cross_server/cross_server_views.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/tip/tip_ctrl.h"
#include "game/widgets/attr_view.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/fight_power_view.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/number_bar.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace CS = Language::CrossServer;

constexpr int kSelectEffect = 1208;
// The order counts: LoadCallBack puts the first entry at ph_upgrade_equip and any other at
// ph_upgrade_equip1.
constexpr int kDecorEffects[] = {1210, 1209};
// Sets the row height of the list and the arithmetic of PageList and TopRow, so the three must
// keep using the same value.
constexpr int kRowsAPage = 3;
constexpr float kCellSide = 100;
constexpr float kBob = 10;

CrossServerData& Data() { return CrossServerCtrl::Instance().Data(); }

// A slot of the list: the accessory of its grade, or its picture in an empty cell, and its red dot.
class CrossEquipSlotRender : public Render<int> {
 public:
  CrossEquipSlotRender() { SetContentSize({kCellSide, kCellSide}); }

 private:
  void CreateChildCallBack() override {
    cell_.SetCellBg(ResPath::GetCommon("bg_164"));
    cell_.SetIsShowTips(false);
    cell_.SetScale(1.2f);
    cell_.SetAnchorPoint({0.5f, 0.5f});
    cell_.SetPosition({kCellSide / 2, kCellSide / 2});
    // With touch off, the cell does not take the tap meant for the slot around it.
    cell_.GetView()->setTouchEnabled(false);
    GetView()->addChild(cell_.GetView(), 1);
  }
  void OnFlush(const int& index) override {
    GetView()->setName("cross_equip_" + std::to_string(index));
    // A slot can go from empty to worn and back between flushes, so both branches set the item and
    // the visibility of the picture; leaving one out would keep the previous state on screen.
    if (std::optional<ItemDataWrapper> worn = Data().GetCrossEquipItem(index)) {
      cell_.SetData(*worn);
      cell_.SetBgTaVisible(false);
    } else {
      cell_.ClearData();
      // Picture names count from 0 while slot indexes start higher: index 36 loads
      // cross_equip_ta_1.
      cell_.SetBgTa(ResPath::GetEquipBg("cross_equip_ta_" + std::to_string(index - 35)));
      cell_.SetBgTaVisible(true);
    }
    XUI::UpdateReimd(GetView(), Data().GetCrossEquipRemindByIndex(index) > 0);
  }
  NodePtr CreateSelectEffect() override {
    auto effect = RenderUnit::CreateEffect(kSelectEffect, GetView());
    if (effect) effect->setPosition({kCellSide / 2, kCellSide / 2});
    return effect;
  }

  BaseCell cell_;
};

// An attribute panel of the upgrade view: the list and its fight power in digits.
struct AttrPanel {
  std::unique_ptr<AttrView> attrs;
  NumberBar power;

  // The figure leads with the set's 战力, so that it does not stand under the title as a bare number.
  void SetPower(int64_t score) {
    // A score of 1250 becomes the entries power, 1, 2, 5, 0, one string for each digit.
    std::vector<std::string> characters{"power"};
    for (const char digit : std::to_string(score)) characters.emplace_back(1, digit);
    power.SetNumberList(std::move(characters));
  }
};

}  // namespace

// Widgets that LoadCallBack sets up and the flush methods then update in place. The exception is
// display_effect, which FlushUpgradeParts replaces when display_effect_id no longer matches the
// chosen slot.
struct CrossBattleEquipPage::Ui {
  FightPowerView power;
  GridScroll<CrossEquipSlotRender> list;
  std::unique_ptr<AttrView> total;
  BaseCell result, current, material;
  AttrPanel now, next;
  NodePtr display;
  std::shared_ptr<AnimateSprite> display_effect;
  int display_effect_id = 0;
  std::vector<std::shared_ptr<XImage>> stars;
};

CrossBattleEquipPage::CrossBattleEquipPage() : SubView(ViewDef("CrossBattle#Equip")) {
  config_tab_ = {{"cross_boss_ui_cfg", 8}};
  texture_path_list_ = {ResPath::GetCrossBattle.Atlas()};
}

CrossBattleEquipPage::~CrossBattleEquipPage() = default;

void CrossBattleEquipPage::LoadCallBack() {
  XUI::RichTextSetCenter(Get<XRichText>("rich_equip_name"));
  SetText("btn_get_stuff", CS::GetStuff);
  SetShown("btn_change_equip_view", false);
  OnClick("btn_equip_up", [this] { Up(); });
  OnClick("btn_get_stuff", [this] { Materials(); });
  OnClick("img_list_up", [this] { PageList(-1); });
  OnClick("img_list_down", [this] { PageList(1); });
  ui_->power.Create(Ph("ph_zhandouli"));

  const Placeholder& list_spot = Ph("ph_equip_list");
  // The row pitch is a third of the placeholder's height, so three rows fill the view; a height of
  // 360 gives rows of 120. TopRow derives the same pitch from the view's height.
  ui_->list.Create(list_spot, {.line_count = 1, .line_dis = list_spot.h / kRowsAPage});
  ui_->list.SetSelectCallBack([this](CrossEquipSlotRender& item) {
    if (item.GetData()) SelectSlot(*item.GetData());
  });
  ui_->list.SetDataList(CrossServerData::GetCrossEquipList());

  ui_->total = std::make_unique<AttrView>(
      Ph("ph_attr"), AttrViewStyle{.item_size = {0, 30}, .horizontal_align = RichHAlignment::HA_LEFT});
  ui_->total->SetDefTitleText(Language::Common::NoActivate);

  const NodePtr upgrade = Get("layout_equip_upgrade");
  for (const int id : kDecorEffects) {
    if (auto effect = RenderUnit::CreateEffect(id, upgrade)) {
      const Placeholder& at = Ph(id == kDecorEffects[0] ? "ph_upgrade_equip" : "ph_upgrade_equip1");
      effect->setPosition({at.x, at.y});
      effect->setScale(0.25f);
    }
  }
  // Coordinates of a placeholder are relative to its own parent, so the cell is added to that
  // parent and not to the page.
  const auto place = [this](BaseCell& cell, const char* spot) {
    const Placeholder& at = Ph(spot);
    cell.SetAnchorPoint({0.5f, 0.5f});
    cell.SetPosition({at.x, at.y});
    at.parent.get()->addChild(cell.GetView(), 20);
  };
  ui_->result.SetCellBg(ResPath::GetCommon("cell_107"));
  place(ui_->result, "ph_upgrade_equip");
  place(ui_->current, "ph_upgrade_equip1");
  place(ui_->material, "ph_upgrade_equip2");
  for (auto [panel, spot] : {std::pair{&ui_->now, "ph_equip_attr1"}, std::pair{&ui_->next, "ph_equip_attr2"}}) {
    const Placeholder& at = Ph(spot);
    panel->attrs = std::make_unique<AttrView>(at, AttrViewStyle{.item_size = {0, 26}, .font_size = 18});
    panel->attrs->SetDefTitleText(CS::NoAttr);
    // The bar starts at the left end of the panel's upper edge and is as wide as the panel. For a
    // placeholder at (200, 300) sized 180 by 100 that is (110, 350).
    panel->power.Create({at.x - at.w / 2, at.y + at.h / 2}, {at.w, 30}, ResPath::GetCommon("num_20_"));
    panel->power.SetGravity(NumberBarGravity::Center);
    panel->power.SetScale(0.7f);
    at.parent.get()->addChild(panel->power.GetView(), 20);
  }

  const Placeholder& display_at = Ph("ph_equip_display");
  ui_->display = XUI::CreateLayout({display_at.x, display_at.y}, {1, 1});
  display_at.parent.get()->addChild(ui_->display, 10);
  // The bobbing runs on the holder node, not on the effect, so swapping the effect for another
  // slot does not interrupt it. The two moves cancel out, which keeps the node from drifting.
  ui_->display->runAction(RepeatForever(Sequence(MoveBy(1, {0, kBob}), MoveBy(1, {0, -kBob}))));
  const Placeholder& stars_at = Ph("ph_mohua_star");
  for (int i = 0; i < CrossServerData::kCrossEquipStarsPerGrade; ++i) {
    // Subtracting 4.5 centres a row of ten: star 0 stands 153 to the left of the placeholder and
    // star 9 stands 153 to the right. Another number of stars would need another offset.
    auto star = XUI::CreateImageView({stars_at.x + (i - 4.5f) * 34, stars_at.y}, ResPath::GetCommon("star_1_lock"));
    stars_at.parent.get()->addChild(star, 20);
    ui_->stars.push_back(star);
  }
}

// The slot is cleared before the first item is selected; otherwise SelectSlot would return early
// when that slot was already chosen, and the page would not be refreshed.
void CrossBattleEquipPage::ShowIndexCallBack(int) {
  kind_ = Kind::None;
  slot_.reset();
  ui_->list.SetDataList(CrossServerData::GetCrossEquipList());
  ui_->list.SelectItemByIndex(0);
}

void CrossBattleEquipPage::OnFlush(const FlushParams&) { Refresh(true); }

void CrossBattleEquipPage::ReleaseCallBack() {
  kind_ = Kind::None;
  slot_.reset();
  last_attrs_.clear();
}

// An empty slot_ equals no index, so the first choice goes through. The old attributes are dropped
// because comparing them with another slot's would show a false gain. The list is not refreshed,
// since choosing a slot changes no accessory.
void CrossBattleEquipPage::SelectSlot(int index) {
  if (slot_ == index) return;
  slot_ = index;
  last_attrs_.clear();
  Refresh(false);
}

void CrossBattleEquipPage::PageList(int pages) {
  const int count = ui_->list.GetCount();
  // The page the top row stands on; a list scrolled to its end shows the last page from part-way down, so paging up
  // counts that part as a page of its own.
  const int top = TopRow();
  // With five rows, paging down from row 0 gives page 0 and target 3, and the view stops with row
  // 2 on top. Paging up from there rounds (2 + 2) / 3 to page 1, so the target is row 0; rounding
  // down would give -3 and no move.
  const int page = pages > 0 ? top / kRowsAPage : (top + kRowsAPage - 1) / kRowsAPage;
  const int target = (page + pages) * kRowsAPage;
  if (target < 0 || target >= count) return;
  // The page's last row goes to the bottom of the view, which puts its first at the top.
  ui_->list.SetSelectItemToTop(std::min(count - 1, target + kRowsAPage - 1));
}

// The inner container is placed from its bottom edge, so its y is most negative at the top of the
// list and 0 at the end. With a view of 360 and content of 600, y = -240 hides nothing above, and
// y = 0 hides 240, which is two rows of 120.
int CrossBattleEquipPage::TopRow() const {
  const XScrollView& view = *ui_->list.GetView();
  const float hidden_above =
      view.getInnerContainerSize().height - view.getContentSize().height + view.getInnerPosition().y;
  const float row = ui_->list.GetCount() > 0 ? view.getContentSize().height / kRowsAPage : 1;
  // Adding a half picks the nearest row when the list rests between two. The lower bound covers a
  // list pulled past its top, where the hidden height is negative.
  return std::max(0, static_cast<int>(hidden_above / row + 0.5f));
}

// An accessory not yet activated, or one whose current grade has all its stars, goes to Upgrade;
// one with stars still to forge goes to Mohua. At the highest grade the answer is Mohua even when
// the stars are full, as no further grade exists.
CrossBattleEquipPage::Kind CrossBattleEquipPage::ViewKind(std::optional<int> slot) {
  if (!slot) return Kind::None;
  const CrossServerData& data = Data();
  const bool upgrade =
      !data.IsCrossEqMaxGrade(*slot) && (!data.IsCrossEquipAct(*slot) || data.IsCurGradeMaxMohuaStar(*slot));
  return upgrade ? Kind::Upgrade : Kind::Mohua;
}

void CrossBattleEquipPage::Refresh(bool with_list) {
  // A selection or flush may come before the widgets are loaded, and the steps below all touch
  // them.
  if (!IsLoaded()) return;
  // Must come before the flushes: FlushConsume and FlushButtons read kind_, as do the button
  // handlers later.
  kind_ = ViewKind(slot_);
  SetShown("layout_equip_upgrade", kind_ == Kind::Upgrade);
  SetShown("layout_equip_mohua", kind_ == Kind::Mohua);
  FlushTotalAttrs();
  FlushUpgradeParts();
  FlushMohuaParts();
  FlushConsume();
  if (with_list) FlushList();
  FlushButtons();
}

void CrossBattleEquipPage::FlushTotalAttrs() {
  const CrossServerData& data = Data();
  const AttrList list = data.GetEquipAllAttrs(slot_);
  // An empty last_attrs_ means there is nothing to compare with, so the first flush after a slot
  // is chosen shows plain figures. A later flush of the same slot passes the change along.
  ui_->power.SetNumber(CommonDataManager::GetAttrSetScore(list), !list.empty() && !last_attrs_.empty());
  if (!list.empty() && !last_attrs_.empty()) {
    ui_->total->SetData(list, CommonDataManager::LerpAttributeAttr(last_attrs_, list));
  } else {
    ui_->total->SetData(list.empty() ? std::nullopt : std::optional(list));
  }
  const bool active = slot_ && data.IsCrossEquipAct(*slot_);
  ui_->total->GetView()->setVisible(active);
  SetShown("lbl_attr_not_active", !active);
  // Stored last, because the comparison above needs the previous list.
  last_attrs_ = list;
}

// Refresh calls this for both kinds. It also sets the displayed effect and the accessory's name,
// so limiting it to Kind::Upgrade would leave those of the previous slot in the other view.
void CrossBattleEquipPage::FlushUpgradeParts() {
  if (!slot_) return;
  const CrossServerData& data = Data();
  const int index = *slot_;
  const std::optional<ItemDataWrapper> worn = data.GetCrossEquipItem(index);
  ui_->current.SetData(worn);
  ui_->current.SetUnopenIconVisible(!worn);
  const auto [consume, top] = data.GetCrossEquipUpgradeConsume(index);
  // The cell has room for the first material; ConsumeText lists the full set.
  if (!consume.items.empty()) {
    ui_->material.SetData(consume.items.front());
  } else {
    ui_->material.ClearData();
  }
  ui_->material.SetUnopenIconVisible(consume.items.empty());
  // At the top grade there is no next accessory, so the worn one stands as the result, and the two
  // attribute panels below show the same list.
  ui_->result.SetData(top && worn ? worn : data.GetNextUpgradeEquipData(index));
  const AttrList now = data.GetCurUpgradeEquipAttrs(index);
  const AttrList next = top ? now : data.GetNextUpgradeEquipAttrs(index);
  const auto or_title = [](const AttrList& list) { return list.empty() ? std::nullopt : std::optional(list); };
  ui_->now.attrs->SetData(or_title(now));
  ui_->now.SetPower(CommonDataManager::GetAttrSetScore(now));
  ui_->next.attrs->SetData(or_title(next));
  ui_->next.SetPower(CommonDataManager::GetAttrSetScore(next));

  const int effect_id = data.GetCrossEquipEffid(index);
  // The effect is kept while its id stays the same, so a refresh does not restart its animation. A
  // null effect is tried again on the next flush.
  if (effect_id != ui_->display_effect_id || !ui_->display_effect) {
    if (ui_->display_effect) ui_->display_effect->removeFromParent();
    ui_->display_effect = RenderUnit::CreateEffect(effect_id, ui_->display);
    ui_->display_effect_id = effect_id;
  }
  SetRichText("rich_equip_name", data.GetCrossEquipName(index), 22);
  XUI::RichTextSetCenter(Get<XRichText>("rich_equip_name"));
}

// Stars fill from the left: with three forged, stars 0 to 2 are lit and the others locked. Without
// a worn accessory the whole row is hidden.
void CrossBattleEquipPage::FlushMohuaParts() {
  const bool worn = slot_ && Data().GetCrossEquipItem(*slot_);
  const int lit = slot_ ? Data().GetCrossEquipMohuaStarNum(*slot_) : 0;
  for (size_t i = 0; i < ui_->stars.size(); ++i) {
    ui_->stars[i]->loadTexture(ResPath::GetCommon(static_cast<int>(i) < lit ? "star_1_select" : "star_1_lock"));
    ui_->stars[i]->setVisible(worn);
  }
}

// Lines are added with a leading newline, and the first one is cut off at the end, so no line
// needs to know whether it comes first. Holding exactly the needed number counts as enough: 10 of
// 10 is green, 9 of 10 is red.
std::string CrossBattleEquipPage::ConsumeText(const CrossEquipConsume& consume) {
  std::string text;
  for (const ItemDataWrapper& item : consume.items) {
    if (item.item_id == 0) continue;
    const double have = BagData::Instance().GetItemNumInBagById(item.item_id);
    text += "\n" + Format(CS::ConsumeItemContent, have >= static_cast<double>(item.num) ? "1eff00" : "ff2828",
                          RichTextUtil::Plain(ItemData::GetItemConfig(item.item_id).name), item.num, have);
  }
  if (!consume.fujiao_rich_contents.empty()) {
    // This extra newline leaves a blank line between the materials and the further conditions.
    text += "\n";
    for (const CrossEquipConsume::Line& line : consume.fujiao_rich_contents) text += "\n" + line.content;
  }
  return text.empty() ? text : text.substr(1);
}

// With no slot or Kind::None the text stays empty and is still written, which clears the cost of
// the previous choice.
void CrossBattleEquipPage::FlushConsume() {
  std::string text;
  if (slot_ && kind_ == Kind::Upgrade) text = ConsumeText(Data().GetCrossEquipUpgradeConsume(*slot_).first);
  if (slot_ && kind_ == Kind::Mohua) text = ConsumeText(Data().GetCrossEquipMohuaConsume(*slot_).first);
  SetRichText("rich_attr_consum1", text, 18);
}

void CrossBattleEquipPage::FlushList() { ui_->list.RefreshItems(); }

void CrossBattleEquipPage::FlushButtons() {
  // The caption matches what Up will ask for: forging in Kind::Mohua, otherwise an upgrade for an
  // active accessory and activation for one that is not.
  const char* title = kind_ == Kind::Mohua                      ? CS::Mohua
                      : slot_ && Data().IsCrossEquipAct(*slot_) ? CS::Upgrade
                                                                : Language::Common::Activate;
  SetText("btn_equip_up", title);
  Get<XButton>("btn_equip_up")->setEnabled(true);
}

void CrossBattleEquipPage::Up() {
  if (CrossServerCtrl::CrossServerPingbi()) return;
  // The list's slot index is not the position the request carries, so it is converted first.
  const std::optional<int> position = slot_ ? CrossServerData::ConverToCrossEqCfgIndex(*slot_) : std::nullopt;
  if (kind_ == Kind::Upgrade && slot_) {
    // A single material short of its number stops the upgrade here with a message, and no request
    // is sent. Forging has no such check on this side.
    for (const ItemDataWrapper& item : Data().GetCrossEquipUpgradeConsume(*slot_).first.items) {
      if (BagData::Instance().GetItemNumInBagById(item.item_id) < static_cast<double>(item.num)) {
        return SysMsgCtrl::FloatingTopRightText(std::string("{wordcolor;ffff00;") + CS::StuffNotEnought + "}");
      }
    }
  }
  // The last argument tells the two operations apart: 2 for forging, 1 for activation or upgrade.
  CrossServerCtrl::SentCrossEqInfoReq(2, position, kind_ == Kind::Mohua ? 2 : 1);
}

void CrossBattleEquipPage::Materials() {
  // The button's caption is spaced out; within the title it is a word.
  std::string word = kind_ == Kind::Upgrade ? CS::Upgrade : CS::Mohua;
  std::erase(word, ' ');
  TipCtrl::OpenStuffTip(Format(CS::StuffWaysStr, word),
                        {{.stuff_way = CS::CrossBattleDropStuff, .open_view = "CrossBattle", .index = 1}});
}

// Bag changes that cannot touch a listened item are skipped. The total attributes are left alone,
// so last_attrs_ stays the basis of comparison for the next full Refresh.
void CrossBattleEquipPage::ItemDataChangeCallback(const BagNotice& notice) {
  if (!IsOpen() || !IsLoaded()) return;
  const std::set<int>& items = Data().GetCrossEquipListenItems();
  if (!notice.MayAffect([&items](int id) { return items.contains(id); })) return;
  FlushUpgradeParts();
  FlushConsume();
  FlushList();
  FlushButtons();
}

void CrossBattleEquipPage::RoleDataChangeCallback(OBJ_ATTR key) {
  if (!IsOpen() || !IsLoaded()) return;
  // Other role attributes change often and leave the page as it is; for level and circle,
  // redrawing the cost text is enough.
  if (key == OBJ_ATTR::CREATURE_LEVEL || key == OBJ_ATTR::ACTOR_CIRCLE) FlushConsume();
}

}  // namespace tavo
