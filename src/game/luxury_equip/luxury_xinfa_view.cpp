// The luxury xinfa page, with its list of worn pieces, the ring of eight lights and the large tier number, and the
// window of the xinfa attributes. A level L is tier ⌊L / 9⌋ + 1 at sub-level L mod 9, on the page, its rows and the
// window alike.
#include <array>

#include "base/format.h"
#include "base/lookup.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_scroll_view.h"
#include "engine/widgets/x_text.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/frame/common_ctrl.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/luxury_equip/luxury_equip_strings.h"
#include "game/luxury_equip/luxury_equip_upgrade_ctrl.h"
#include "game/luxury_equip/luxury_equip_view.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/widgets/top_level_text.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

constexpr int kCentreEffect = 2151;
constexpr int kLightEffect = 2152;
constexpr int kTierZ = 7;  // above the centre effect (5) and the lights (6)
constexpr int kSkills = 8;
// The x, y and angle of each light, in the order in which they light up, clockwise round the ring.
// LoadCallBack shifts them by 90, 35 and 135, so the first light stands at 745, 410 with a
// rotation of 415.
constexpr std::array<std::array<float, 3>, HaoXinfaView::kLights> kUpLevelEffect{{{655, 375, 280},
                                                                                  {710, 325, 340},
                                                                                  {710, 258, 0},
                                                                                  {657, 207, 45},
                                                                                  {592, 210, 90},
                                                                                  {540, 257, 140},
                                                                                  {545, 328, 180},
                                                                                  {592, 375, 230}}};
// Indexed by skill number less one; it must hold as many icons as kSkills says.
constexpr int kSkillIcon[kSkills] = {101101, 101102, 101103, 101104, 101105, 101106, 101107, 101108};
constexpr char kGreen[] = "00ff00";
constexpr char kPale[] = "ffff7f";

// A worn piece with its tier and sub-level, and a red dot while its xinfa can rise.
class XinfaEquipRender : public Render<HaoXinfaRow> {
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_equ_cell"));
    cell_.SetIsShowTips(false);
  }

  void OnFlush(const HaoXinfaRow& row) override {
    cell_.SetData(row.equip);
    SetRichText("rich_name", row.equip ? ItemData::GetItemNameRich(row.equip->item_id) : "", 20);
    // The same test puts the red dot on the raise button, so a row and the button agree about the
    // chosen piece.
    SetShown("img_remind", row.CanRaise());
    SetRichText("rich_2", HaoXinfaView::RowText(row.level), 20);
  }

  NodePtr CreateSelectEffect() override {
    const Size size = GetView()->getContentSize();
    // The frame is exactly as large as the row and lies above its content.
    return GetView()->addChild(XUI::CreateImageViewScale9({size.width / 2, size.height / 2}, size,
                                                          ResPath::GetCommon("img9_285"), {10, 10, 10, 10}),
                               20);
  }

  BaseCell cell_;
};

}  // namespace

// --- The page

struct HaoXinfaView::Ui {
  // Filled in LoadCallBack. FramedRow and SelectRow can be called earlier, which is why they ask
  // IsLoaded before they touch the list.
  GridScroll2<XinfaEquipRender> list;
  std::shared_ptr<AnimateSprite> centre;
  std::vector<std::shared_ptr<AnimateSprite>> lights;
};

HaoXinfaView::HaoXinfaView() : SubView(ViewDef("CrossBoss#LuxuryEquipCompose#HaoXinfa")) {
  config_tab_ = {{"luxury_equip_ui_cfg", 9}};
  texture_path_list_ = {ResPath::GetLuxuryEquip.Atlas()};
  is_modal_ = true;
  is_any_click_close_ = true;
}

std::string HaoXinfaView::RowText(int level) {
  // Level 13 reads as tier 2, sub-level 4; level 0 as tier 1, sub-level 0.
  const auto [tier, sub] = LuxuryEquipUpgradeData::Tier(level);
  return Format(Language::LuxuryEquip::RowLevel, tier, sub);
}

std::string HaoXinfaView::TierMarkup(int level) {
  std::string text = Format("{image;%s;}", ResPath::GetLuxuryEquip("img_bg_4"));
  // The tier is spelled with one image per digit between two fixed images: level 85 is tier 10 and
  // takes num_lv_1 and num_lv_0.
  for (const char digit : std::to_string(LuxuryEquipUpgradeData::Tier(level).first)) {
    text += Format("{image;%s;18,32;}", ResPath::GetLuxuryEquip(std::string("num_lv_") + digit));
  }
  return text + Format("{image;%s;}", ResPath::GetLuxuryEquip("img_bg_5"));
}

void HaoXinfaView::LoadCallBack() {
  const Placeholder& row = Ph("ph_haoequip_item");
  ui_->list.Create(Ph("ph_haoequip_list"), {.row = row.record, .line_count = 1, .line_dis = row.h + 2});
  // The list counts from 0 and SelectRow from 1.
  ui_->list.SetSelectCallBack([this](const HaoXinfaRow&, int index) { SelectRow(index + 1); });
  const auto ring = Get("layout_xinfa");
  ui_->centre = RenderUnit::CreateEffect(kCentreEffect, ring,
                                         {.position = Vec2{715, 330}, .zorder = 5, .frame_time = FrameTime::Stand});
  for (const auto& [x, y, angle] : kUpLevelEffect) {
    auto light = RenderUnit::CreateEffect(
        kLightEffect, ring, {.position = Vec2{x + 90, y + 35}, .zorder = 6, .frame_time = FrameTime::Stand});
    // The angles in the table are relative to the picture's own direction, so each gets the same
    // turn of 135 on top.
    light->setRotation(angle + 135);
    ui_->lights.push_back(std::move(light));
  }
  for (int skill = 1; skill <= kSkills; ++skill) {
    const std::string layout = "layout_skill_" + std::to_string(skill);
    // A layout may lack some of the skill nodes; those are passed over and the rest are still set
    // up.
    if (!FindNode<Node>(layout)) continue;
    SetImage(layout + "/img_icon", ResPath::GetItem(kSkillIcon[skill - 1]));
    Get(layout + "/img_icon")->setGrey(true);
    Get(layout + "/img_s_name")->setGrey(true);
    // The skills do nothing yet: they stand grey, and a tap just floats a notice.
    OnClick(layout, [] { SysMsgCtrl::FloatingTopRightText(Language::LuxuryEquip::Developing); });
  }
  XUI::RichTextSetCenter(Get<XRichText>("rich_1"));
  XUI::RichTextSetCenter(Get<XRichText>("rich_chong"));
  // The tier reads over the ring's sparkles, not under them.
  Get("rich_chong")->setLocalZOrder(kTierZ);
  TopLevelText(*this, "btn_xinfa_up", "lbl_top");
  OnClick("btn_xinfa_up", [this] { Raise(); });
  // The row is read when the button is pressed, not when the handler is made, so the window opens
  // on the piece chosen at that moment.
  OnClick("btn_all_attr", [this] { LuxuryEquipUpgradeCtrl::OpenXinfaAttr(list_index_); });
  // An answer can arrive after the page was closed. It is then ignored here, and the page reads
  // the new level when it is next shown.
  AddEvent(LuxuryEquipUpgradeData::Instance(), LuxuryEquipUpgradeData::XINFA_UP_RESULT, [this] {
    if (IsOpen()) Flush();
  });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    const auto& ids = LuxuryEquipUpgradeData::Instance().GetXinfaConsumeId();
    // Bag changes that cannot touch a xinfa cost are passed over, which spares rebuilding the
    // list. The flush works on the loaded nodes, hence the test for them.
    if (IsOpen() && IsLoaded() && notice.MayAffect([&ids](int id) { return ids.contains(id); })) Flush();
  });
}

void HaoXinfaView::ShowIndexCallBack(int) {
  CommonCtrl::Instance().ShowPower(*this, false);
  // FlushCost disables the button when the order is too low and leaves it as it is at the top
  // level, so each showing starts from an enabled one.
  Get<Widget>("btn_xinfa_up")->setEnabled(true);
  Flush();
}

void HaoXinfaView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }
void HaoXinfaView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// Turns the list's index from 0 into a row from 1; an index of -1, with nothing chosen, becomes 0.
int HaoXinfaView::FramedRow() const { return IsLoaded() ? std::max(ui_->list.GetSelectIndex() + 1, 0) : 0; }

void HaoXinfaView::SelectRow(int index) {
  if (index < 1) return;
  // Kept even before the page is loaded: the first flush that has rows selects whatever row is
  // stored here.
  list_index_ = index;
  // The list's frame follows a row chosen other than by a tap.
  if (IsLoaded()) ui_->list.ChangeToIndex(index - 1);
  if (IsOpen()) Flush();
}

void HaoXinfaView::OnFlush(const FlushParams&) {
  // Has to be read before SetDataList replaces the rows, or the first filling could not be told
  // from a later one.
  const bool had_rows = !ui_->list.GetDataList().empty();
  const std::vector<HaoXinfaRow> rows = LuxuryEquipUpgradeData::GetHaoXinfaData();
  ui_->list.SetDataList(rows);
  // The frame and the scroll position are set just when the list goes from empty to filled. Doing
  // it at each flush would pull the list back to the chosen row whenever the bag changes.
  if (!had_rows && !rows.empty()) {
    ui_->list.SelectItemByIndex(list_index_ - 1);
    ui_->list.SetSelectItemToTop(list_index_ - 1);
  }
  // The choice is a position among the worn pieces, so it can point past the end once a piece
  // comes off. The default row then stands in, with no piece, no cost and level 0.
  const HaoXinfaRow* row = FindAt(rows, list_index_ - 1);
  // A copy, because the rows end with this method while Raise and Selected need the chosen one
  // later. It must be set before the two calls below, which read it.
  list_data_ = row ? *row : HaoXinfaRow{};
  FlushCost();
  FlushLevel();
}

void HaoXinfaView::FlushCost() {
  const int need = list_data_.orderType;
  const bool top = list_data_.consumes.empty();
  std::string text;
  if (!top) {
    const int order = ItemData::GetItemConfig(list_data_.equip ? list_data_.equip->item_id : 0).orderType.value_or(0);
    // An order that is too low comes before the cost: the line names the order needed, and the
    // button is off even if the bag could pay.
    if (order < need) {
      text = Format(Language::LuxuryEquip::OrderNeeded, need);
      Get<Widget>("btn_xinfa_up")->setEnabled(false);
    } else {
      const ConsumeLines lines = BagData::GetConsumeRichText(list_data_.consumes);
      // One line is shown: the first item of the cost, or the first currency when the cost has no
      // items. With neither, the text stays empty.
      text = !lines.items.empty() ? lines.items.front() : !lines.currencies.empty() ? lines.currencies.front() : "";
      Get<Widget>("btn_xinfa_up")->setEnabled(true);
    }
  }
  // At the top level the text is empty, which clears the cost of the piece shown before.
  SetRichText("rich_1", text, 20);
  // With no piece chosen there is no next level either: the top text stands in the button's place.
  SetShown("btn_xinfa_up", !top);
  SetShown("lbl_top", top);
  XUI::UpdateReimd(Get("btn_xinfa_up"), list_data_.CanRaise());
}

void HaoXinfaView::FlushLevel() {
  // The sub-level runs from 0 to 8, which is why eight lights are enough. At level 13 it is 4, so
  // lights 1 to 4 shine and 5 to 8 are grey; at level 18 it is back to 0, all are grey and the
  // tier number reads 3.
  const int sub = LuxuryEquipUpgradeData::Tier(list_data_.level).second;
  for (int light = 1; light <= std::ssize(ui_->lights); ++light) ui_->lights[light - 1]->setGrey(sub < light);
  SetRichText("rich_chong", TierMarkup(list_data_.level), 18);
}

void HaoXinfaView::Raise() {
  // Without a chosen piece there is nothing to raise, and a cost that is not met stops the request
  // before it is sent.
  if (!list_data_.equip || !BagData::CheckConsumesCount2(list_data_.consumes, true)) return;
  // The row's own slot is sent and not the list position: with just equipment slots 24 and 27
  // worn, the second row sends 3. The level on the page stays as it is until the answer fires
  // XINFA_UP_RESULT.
  LuxuryEquipUpgradeCtrl::SendHaoXinfaUpgrade(list_data_.slot);
}

// --- The attribute window

struct HaoXinfaAttr::Ui {
  // First the sum over the worn pieces, then the chosen piece alone.
  std::array<std::shared_ptr<XRichText>, 2> contents;
};

HaoXinfaAttr::HaoXinfaAttr() : BaseView(ViewDef("XinfaAttrView")) {
  config_tab_ = {{"luxury_equip_ui_cfg", 10}};
  is_modal_ = true;
  is_any_click_close_ = true;
}

std::string HaoXinfaAttr::PieceTitle(const HaoXinfaRow& row) {
  const std::string name = row.equip ? ItemData::GetItemNameRich(row.equip->item_id) : "";
  // The title gives the tier without the sub-level: level 13 shows 2.
  return name + Format(Language::LuxuryEquip::PieceTier, kGreen, LuxuryEquipUpgradeData::Tier(row.level).first);
}

// The window sounds as it closes, not as it opens.
void HaoXinfaAttr::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void HaoXinfaAttr::LoadCallBack() {
  for (int n = 1; n <= 2; ++n) {
    const auto area = Get<XScrollView>("scroll_text_content" + std::to_string(n));
    ui_->contents[n - 1] = XUI::CreateRichText();
    // The width is fixed for wrapping and the height left open, since it depends on the text;
    // OnFlush measures it after each parse.
    ui_->contents[n - 1]->setContentSize({300, 0});
    // Anchored at its top left corner, so the position set in OnFlush is where the text begins.
    ui_->contents[n - 1]->setAnchorPoint({0, 1});
    area->addChild(ui_->contents[n - 1], 1);
  }
}

void HaoXinfaAttr::OnFlush(const FlushParams& params) {
  // A flush without this key, such as the one from ShowIndexCallBack, keeps the row chosen before.
  // Despite its name slot_ is a row of the worn pieces, from 1.
  if (params.Has("slot")) slot_ = params["slot"]["slot"].AsInt(slot_);
  const auto fill = [this](int n, const std::string& markup) {
    const auto area = Get<XScrollView>("scroll_text_content" + std::to_string(n));
    const auto& rich = ui_->contents[n - 1];
    RichTextUtil::ParseRichText(rich, markup, 20, COLOR3B::WHITE);
    // The new text is laid out first, because its height is read just below.
    rich->refreshView();
    const Size shown = area->getContentSize();
    // The inner area is at least as high as the visible one, so that short text hangs from the
    // top: a text of 80 in an area of 200 gives an inner height of 200 and is placed at y 200.
    const Size inner{shown.width, std::max(rich->getInnerContainerSize().height, shown.height)};
    area->setInnerContainerSize(inner);
    rich->setPosition({0, inner.height});
    // The new text may be shorter or longer than the old one, so the view starts from its
    // beginning again.
    area->jumpToTop();
  };
  SetRichText("rich_cur_text", Language::LuxuryEquip::AllTitle, 22, COLOR3B::GRAY);
  fill(1, Format(Language::LuxuryEquip::Content, kPale,
                 RoleData::FormatAttrContent(LuxuryEquipUpgradeData::GetHaoXinfaAllAttr(true))));
  const auto rows = LuxuryEquipUpgradeData::GetHaoXinfaData();
  const HaoXinfaRow* row = FindAt(rows, slot_ - 1);
  // The sum is filled in before this point, so it shows even when there is no such row, for
  // example with no luxury piece worn.
  if (!row) return;
  SetRichText("rich_next_text", PieceTitle(*row), 22, COLOR3B::GRAY);
  // The index goes into the same list of worn pieces as the title's row, so both speak of the same
  // piece.
  fill(2, Format(Language::LuxuryEquip::Content, kPale,
                 RoleData::FormatAttrContent(LuxuryEquipUpgradeData::GetHaoXinfaAllAttr(false, slot_))));
}

}  // namespace tavo
