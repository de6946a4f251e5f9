// The diamond pet window and its diamond pet page.
#include <cmath>

#include "base/format.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_list_view.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/diamond_pet/diamond_pet_ctrl.h"
#include "game/diamond_pet/diamond_pet_strings.h"
#include "game/diamond_pet/diamond_pet_views.h"
#include "game/item/base_cell.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/zs_vip/zs_vip_data.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kGlowEffect = 2142;
constexpr Vec2 kGlowAt{400, 50};
// LoadCallBack looks up a placeholder ph_cell_1 to ph_cell_3 for these, so a higher count needs
// more placeholders in the layout.
constexpr int kPiggyCells = 3;

const ResPath::Folder kPetImages{"diamond_pet"};

// ConditionText checks the same two thresholds for the page's button. Keep both in step, or a
// row's red dot and the glow will disagree.
bool ConditionsMet(const DiamondPetsTable::Condition& condition) {
  return RoleData::Instance().GetAttr(OBJ_ATTR::CREATURE_LEVEL) >= condition.lv &&
         ZsVipData::GetZsVipLv() >= condition.zslv;
}

constexpr int kRedDotZOrder = 1001;

// A row of the pet list. Its level comes from its place in the list, so the table's rows must run
// in level order from 1.
class PetItemRender : public Render<DiamondPetsTable::Level> {
  void OnFlush(const DiamondPetsTable::Level& row) override {
    const int level = GetIndex() + 1;
    SetImage("img_name", kPetImages("pet_name_" + std::to_string(level)));
    SetImage("img_icon", kPetImages("icon_pet_" + std::to_string(level)));
    // With pet_lv 3, rows 1 to 3 are in colour and rows 4 and up are grey.
    const bool locked = DiamondPetData::GetDiamondPetData().pet_lv < level;
    for (const char* name : {"img_bg", "img_icon", "img_name"}) Get(name)->setGrey(locked);
    // The dot stands at the icon's corner on the row itself, so that it stays red on a grey icon.
    const NodePtr icon = Get("img_icon");
    const Size size = icon->getContentSize();
    // The distance from the anchor to the right and top edges: an 80 by 60 icon anchored at its
    // middle gives the position plus (40, 30).
    const Vec2 corner = icon->getPosition() +
                        Vec2{size.width * (1 - icon->getAnchorPoint().x), size.height * (1 - icon->getAnchorPoint().y)};
    XUI::AddRemingTip(GetView(), {.position = corner, .zorder = kRedDotZOrder});
    // Any locked pet whose levels are reached gets the dot, not just the next one; OnActivate
    // still insists on the order.
    XUI::UpdateReimd(GetView(), locked && ConditionsMet(row.condition));
    // The background picture depends on the selection, so it is set on a flush too and not left to
    // the next change of selection.
    OnSelectChange(IsSelect());
  }

  void OnSelectChange(bool selected) override {
    SetImage("img_bg", kPetImages(selected ? "bg_zspet_light" : "bg_zspet"));
  }

  NodePtr CreateSelectEffect() override {
    return XUI::CreateImageView({GetView()->getContentSize().width / 2, GetView()->getContentSize().height / 2},
                                kPetImages("bg_zspet_select"));
  }
};

}  // namespace

// --- The window

DiamondPetView::DiamondPetView() : BaseView(ViewDef("DiamondPet")) {
  UseCommonFrame(ResPath::GetWord("word_diamond_pet"), {"ZsPet", "CsPet"});
  config_tab_.push_back({"diamond_pet_ui_cfg", 5});
  SetModal(true);
  SetBackRenderTexture(true);
}

DiamondPetView::~DiamondPetView() = default;

void DiamondPetView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void DiamondPetView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// --- The diamond pet page

struct ZsPetPage::Ui {
  ListView<PetItemRender> pets;
  std::array<ActBaseCell, kPiggyCells> cells;
  std::shared_ptr<AnimateSprite> pet;
  std::shared_ptr<AnimateSprite> glow;
};

ZsPetPage::ZsPetPage() : SubView(ViewDef("DiamondPet#ZsPet")) {
  config_tab_ = {{"diamond_pet_ui_cfg", 1}};
  texture_path_list_ = {"res/xui/diamond_pet.png"};
}

// Turns the piggy bank's amounts into single items for the cells. Entry 0 of the list belongs to
// the row of position 1, and so on; entries are taken in order until the cells are full, and what
// is left over isn't shown.
std::vector<ItemDataWrapper> ZsPetPage::PiggyBankItems() {
  std::vector<ItemDataWrapper> items;
  const auto& entries = DiamondPetData::GetDiamondPetData().piggybank_list;
  for (int position = 0; position < std::ssize(entries) && std::ssize(items) < kPiggyCells; ++position) {
    const PiggyBankRow* row = DiamondPetData::GetPiggyBank(position + 1);
    // A row that counts no diamonds to an item makes none.
    if (!row || row->value <= 0 || entries[position].money == 0) continue;
    // Rounds up, so that a started item counts as one: 250 diamonds at 100 an item give (250 + 99)
    // / 100 = 3. The cast keeps the sum in 64 bits.
    const int64_t count = (static_cast<int64_t>(entries[position].money) + row->value - 1) / row->value;
    for (int64_t n = 0; n < count && std::ssize(items) < kPiggyCells; ++n)
      items.push_back({.item_id = row->item_id, .num = 1, .is_bind = 0});
  }
  return items;
}

// Tells in all_met, which may be null, whether the level's conditions hold, and returns the text
// for it. A threshold of 0 is left out. Once all are met the text is the closing words alone; if
// one fails, each threshold is listed before them, green when met and red when not. Without a row
// there is nothing to fail, so the result is met.
std::string ZsPetPage::ConditionText(int level, bool* all_met) {
  const auto table = FindConfig(DiamondsPetsConfig);
  const DiamondPetsTable::Level* row = table ? table->LevelAt(level) : nullptr;
  std::string parts;
  bool met = true;
  if (row && row->condition.lv > 0) {
    const bool ok = RoleData::Instance().GetAttr(OBJ_ATTR::CREATURE_LEVEL) >= row->condition.lv;
    met = met && ok;
    parts += Format(Language::DiamondPet::LevelCondition, ok ? COLORSTR::GREEN : COLORSTR::RED, row->condition.lv);
  }
  if (row && row->condition.zslv > 0) {
    const bool ok = ZsVipData::GetZsVipLv() >= row->condition.zslv;
    met = met && ok;
    const auto [word, grade] = ZsVipData::GetZsVipStr(row->condition.zslv);
    parts += Format(Language::DiamondPet::ZsVipCondition, ok ? COLORSTR::GREEN : COLORSTR::RED, word, grade);
  }
  if (all_met) *all_met = met;
  return met ? std::string(Language::Common::CanActivate) : parts + Language::Common::CanActivate;
}

void ZsPetPage::LoadCallBack() {
  ui_->pets.Create(Ph("ph_pet_list"), {.row = Ph("ph_pet_item").record, .interval = 6});
  // List indexes start at 0 and levels at 1.
  ui_->pets.SetSelectCallBack([this](PetItemRender*, int index) { OnSelect(index + 1); });
  // The arrows depend on the scroll position, so they must follow each scroll as well as each
  // flush.
  ui_->pets.GetView()->addScrollEventListener([this](XScrollView&, ScrollEventType, float, float) { FlushArrows(); });
  for (int i = 0; i < kPiggyCells; ++i) ui_->cells[i].PlaceAt(Ph("ph_cell_" + std::to_string(i + 1)));
  const Placeholder& pet_spot = Ph("ph_pet");
  // Created without an effect, since the pet to show is known once OnSelect sets its animation.
  ui_->pet = RenderUnit::CreateEffect(std::nullopt, pet_spot.parent.get(),
                                      {.position = pet_spot.Position(), .zorder = 10, .frame_time = FrameTime::Stand});
  // The glow says that the pet may be activated: it sparkles at the foot of the pet's panel, under its description.
  ui_->glow = RenderUnit::CreateEffect(kGlowEffect, Get("layout_diamond_pet"), {.position = kGlowAt, .zorder = 999});
  ui_->glow->setName("eff_glow");
  // Hidden until FlushButton finds a locked pet with its conditions met.
  ui_->glow->setVisible(false);
  OnClick("btn_1", [this] { OnActivate(); });
  OnClick("btn_tip", [] { DescTip::Instance().SetContent(Language::DiamondPet::DiamondPetContent); });
  AddEvent(DiamondPetData::Instance(), DiamondPetData::DIAMOND_PET_DATA_CHANGE);
}

// Going back to 0, which is no level, lets the next OnSelect do its full work even for the level
// shown last. The sprite may be null if the page closes before LoadCallBack has made it.
void ZsPetPage::CloseCallBack() {
  select_index_ = 0;
  if (ui_->pet) ui_->pet->setVisible(false);
}

void ZsPetPage::OnFlush(const FlushParams&) {
  const auto table = FindConfig(DiamondsPetsConfig);
  const DiamondPetRecord& pet = DiamondPetData::GetDiamondPetData();
  const std::vector<DiamondPetsTable::Level> rows = table ? table->level : std::vector<DiamondPetsTable::Level>{};
  ui_->pets.SetDataList(rows);
  // Before the first activation pet_lv is 0, and the page then presents level 1.
  const int current = std::max(pet.pet_lv, 1);
  // OnSelect returns early for the level it already shows; clearing the index makes it refresh the
  // panel after new data even when the level stays the same.
  select_index_ = 0;
  if (!rows.empty()) {
    // Clamped to the table: level 3 selects index 2, and a level beyond 9 rows would select index
    // 8.
    ui_->pets.SelectIndex(std::min<int>(current, std::ssize(rows)) - 1);
    // The pet after the current one comes to the top (the last pet when the current one is the last).
    ui_->pets.SetSelectItemToTop(std::min<int>(current, std::ssize(rows) - 1));
  } else {
    // With no rows there is nothing to select in the list, so the panel is filled directly, with
    // OnSelect's fallbacks for a missing row.
    OnSelect(1);
  }
  FlushArrows();

  const DiamondPetsTable::Level* level = DiamondPetData::CurrentLevel();
  // Without an active pet the limit is 0, so the line reads 0/0 in red, as 0 is not below 0.
  const int limit = level ? level->limit : 0;
  SetText("lbl_times", Format("%d/%d", pet.excavate_times, limit),
          pet.excavate_times < limit ? COLOR3B::GREEN : COLOR3B::RED);
  const int64_t cap = DiamondPetData::GetDiamondCap();
  SetText("lbl_max_yuanbao", std::to_string(cap));
  SetText("lbl_diamond_count", Format("%d/%d", pet.today_diamond, cap));
  FlushCells();
  FlushButton();
}

// Shows the given level in the panel: name, tip, animation, luck picture, button and cells. It
// sets select_index_ first, because FlushButton and OnActivate go by it.
void ZsPetPage::OnSelect(int level) {
  if (level == select_index_) return;
  // At least 1, since the name below is looked up at select_index_ - 1.
  select_index_ = std::max(level, 1);
  const auto table = FindConfig(DiamondsPetsConfig);
  const DiamondPetsTable::Level* row = table ? table->LevelAt(select_index_) : nullptr;
  const auto& names = DiamondPetData::PetNameList;
  // Levels past the end of the name list show an empty name.
  SetText("lbl_pet_name", select_index_ <= std::ssize(names) ? names[select_index_ - 1] : "");
  SetRichText("rich_pet_tip", row ? Format(Language::DiamondPet::PetTip, row->diamondMax, row->limit) : "", 20,
              Str2C3b("a29480"));

  FlushButton();
  const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(row ? row->effect_ui : 1);
  ui_->pet->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Stand);
  ui_->pet->setVisible(true);
  // The picture's name is built from luckDropLv, so at 0 or without a row the image is hidden
  // rather than loaded.
  const bool luck = row && row->luckDropLv > 0;
  SetShown("img_luck", luck);
  if (luck) SetImage("img_luck", kPetImages("cs_pet_luck_" + std::to_string(row->luckDropLv)));
  FlushCells();
}

// Goes by the selected pet, not the active one. Every locked pet leaves the button enabled, even
// one further up than the next, so that OnActivate can tell the player what to activate first.
void ZsPetPage::FlushButton() {
  const bool locked = DiamondPetData::GetDiamondPetData().pet_lv < select_index_;
  SetImage("img_jh_word", kPetImages(locked ? "diamond_pet_jhjl" : "diamond_pet_yjh"));
  Get<XButton>("btn_1")->setEnabled(locked);
  SetShown("rich_conditions", locked);
  // Switched off before the early return, or the glow of a locked pet would stay on after moving
  // to an activated one.
  ui_->glow->setVisible(false);
  if (!locked) return;
  bool met = false;
  SetRichText("rich_conditions", ConditionText(select_index_, &met), 20, COLOR3B::GREEN);
  XUI::RichTextSetCenter(Get<XRichText>("rich_conditions"));
  ui_->glow->setVisible(met);
}

// Cells that the piggy bank does not fill stand empty, so that no item of an earlier flush stays behind.
void ZsPetPage::FlushCells() {
  const std::vector<ItemDataWrapper> items = PiggyBankItems();
  for (int i = 0; i < kPiggyCells; ++i) {
    if (i < std::ssize(items)) {
      ui_->cells[i].SetData(items[i]);
    } else {
      ui_->cells[i].SetData(std::nullopt);
    }
  }
}

// Tells on which sides of a list there is more to scroll to; before is left or up, after is right
// or down. A column 600 high in a window of 400 has end = 200: at d = 0 it gives before alone, at
// 50 both, at 200 after alone.
ScrollEnds ScrolledEnds(const XScrollView& list, bool horizontal) {
  // d is 0 at the left of a row and at the bottom of a column, and the inner size less the shown one at the other end.
  const Vec2 at = list.getInnerContainer()->getPosition();
  // The inner container moves to negative coordinates as the list scrolls, hence the absolute
  // value.
  const float d = std::abs(horizontal ? at.x : at.y);
  const Size inner = list.getInnerContainerSize();
  const Size shown = list.getContentSize();
  const float end = horizontal ? inner.width - shown.width : inner.height - shown.height;
  // Rows that all fit show no arrow: neither would lead anywhere.
  if (end <= 0) return {};
  const bool at_zero = d == 0;
  // Uses >= so that a list pulled beyond its far end still counts as being there.
  const bool at_end = !at_zero && d >= end;
  if (!at_zero && !at_end) return {.before = true, .after = true};
  // A column at 0 shows its bottom, with more above; a row at 0 shows its left, with more to the right.
  const bool more_before = horizontal ? at_end : at_zero;
  return {.before = more_before, .after = !more_before};
}

void ZsPetPage::FlushArrows() {
  const ScrollEnds ends = ScrolledEnds(*ui_->pets.GetView(), false);
  SetShown("img_arrow_up", ends.before);
  SetShown("img_arrow_down", ends.after);
}

// Pets are activated strictly in order: with pet_lv 2, a press on level 3 sends the request, while
// a press on level 5 names the pet of level 4 as the one to activate first.
void ZsPetPage::OnActivate() {
  const int pet_lv = DiamondPetData::GetDiamondPetData().pet_lv;
  if (select_index_ == pet_lv + 1) {
    DiamondPetCtrl::SendActivationDiamondPetReq();
    // Stops a second press from sending the request again while the answer is awaited. The next
    // FlushButton enables the button again if the selected pet is still locked.
    Get<XButton>("btn_1")->setEnabled(false);
    return;
  }
  const auto& names = DiamondPetData::PetNameList;
  // The level just below the selected one; the bounds check leaves the name empty when the list
  // has none for it.
  const int before = select_index_ - 1;
  SysMsgCtrl::FloatingTopRightText(
      Format(Language::DiamondPet::ActivateFirst, before >= 1 && before <= std::ssize(names) ? names[before - 1] : ""));
}

}  // namespace tavo
