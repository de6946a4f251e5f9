// The god-casting page of the equipment window and the god-quality pop-up.
#include "base/format.h"
#include "base/lookup.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_consts.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/rexue_god_equip/rexue_god_equip_ctrl.h"
#include "game/rexue_god_equip/rexue_god_equip_strings.h"
#include "game/rexue_god_equip/rexue_god_equip_views.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/widgets/attr_pair_table.h"
#include "game/widgets/cost_line.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "platform/platform.h"

namespace tavo {
namespace {

constexpr int kStars = 5;
constexpr int kStarFirst = 2110;
// Badges change every 25 levels up to the tenth: level 24 shows 1, level 25 shows 2, and from
// level 225 on it stays at 10.
constexpr int kTierLevels = 25;
constexpr int kTopTier = 10;
// Effects played after an attempt: level higher than before, unchanged or lower.
constexpr int kUp = 214, kSame = 215, kDown = 216;
constexpr int kQualityUp = 217;

// Star i of a level: its effect and whether it is grey. Levels 1-5 light the stars with 2110 one by one; each later
// block of five repaints them with the next colour of 2111..2115.
std::pair<int, bool> StarOf(int level, int star) {
  // Taking 1 off before the remainder makes a multiple of five light all five stars: level 5 gives
  // 5, level 6 gives 1.
  const int lit = level == 0 ? 0 : (level - 1) % kStars + 1;
  const int blocks = (level - lit) / kStars;
  const int colour = blocks == 0 ? 0 : (blocks - 1) % kStars + 1;
  // Lit stars take the block's colour and the others the id just below it. Level 7 has lit 2 and
  // colour 1: stars 1 and 2 show 2111, stars 3 to 5 show 2110. Level 12 shows 2112 and 2111 in the
  // same way.
  const int effect = star <= lit || colour == 0 ? kStarFirst + colour : kStarFirst - 1 + colour;
  // Grey occurs only below level 5; from there on the colour alone tells the stars apart.
  return {effect, level < star};
}

struct Stars {
  std::array<std::shared_ptr<AnimateSprite>, kStars> sprites;
  // The effect each sprite now plays, so that Show changes an animation only when the level calls
  // for another.
  std::array<int, kStars> ids{};

  void Place(const NodePtr& parent, const std::array<Vec2, kStars>& at, float scale) {
    for (int i = 0; i < kStars; ++i) {
      sprites[i] = RenderUnit::CreateEffect(kStarFirst, parent, {.position = at[i], .zorder = 30});
      if (sprites[i]) sprites[i]->setScale(scale);
      ids[i] = kStarFirst;
    }
  }
  void Show(int level) {
    for (int star = 1; star <= kStars; ++star) {
      const auto [effect, grey] = StarOf(level, star);
      auto& sprite = sprites[star - 1];
      if (!sprite) continue;
      if (ids[star - 1] != effect) {
        const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(effect);
        sprite->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
        ids[star - 1] = effect;
      }
      // Set even when the effect stays, since grey can change alone: from level 2 to 3 the third
      // star keeps 2110 and only loses its grey.
      sprite->setGrey(grey);
    }
  }
};

class EquipItem : public Render<ShenzhuEntry> {
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_cell"));
    const Placeholder& spot = Ph("ph_eff");
    std::array<Vec2, kStars> at;
    for (int i = 0; i < kStars; ++i) at[i] = {spot.x - spot.w / 2 + spot.w * (i + 0.5f) / kStars, spot.y};
    stars_.Place(spot.parent.get(), at, 0.5f);
    // At the top right, inside the list's edge.
    XUI::AddRemingTip(GetView(), {.position = Vec2{GetView()->getContentSize().width - 14, 88}});
  }
  void OnFlush(const ShenzhuEntry& entry) override {
    cell_.SetData(
        ItemDataWrapper{.item_id = entry.equip->item_id, .num = entry.equip->num, .is_bind = entry.equip->is_bind});
    const ReXueGodEquipData& data = ReXueGodEquipData::Instance();
    const int quality = data.GetShengeLevel(entry.shenzhu_slot);
    std::string name = ItemData::GetItemName(entry.equip->item_id);
    if (const char* const* suffix = FindAt(Language::ReXueGodEquip::ShenzhuName, quality - 1)) name += *suffix;
    SetText("lbl_equip_name", name, ItemData::GetItemColor(entry.equip->item_id));
    const int level = data.GetShenzhuLevel(entry.shenzhu_slot);
    SetShown("ph_shenzhu_lv", level > 0);
    if (level > 0) {
      SetImage("ph_shenzhu_lv",
               ResPath::GetCommon("shenzhu_lv_" + std::to_string(std::min(level / kTierLevels + 1, kTopTier))));
    }
    stars_.Show(level);
    XUI::UpdateReimd(GetView(), ReXueGodEquipData::ShenzhuSlotCanUp(entry.shenzhu_slot));
  }

  ActBaseCell cell_;
  Stars stars_;
};

// A cost entry: 1 the attempt's, 2 the rate item, 3 the insurance.
struct CostEntry {
  Consume cost;
  int index = 1;
  int value = 0;  // the rate item's bonus
};

class ConsumeRender : public Render<CostEntry> {
 public:
  // The cell only reports the click. Its owner checks can_hook, flips hook and flushes, because
  // the page must also update the rate text.
  std::function<void(ConsumeRender&)> on_tick;
  bool hook = false;
  bool can_hook = false;

 private:
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_cell"));
    OnClick("layout_select", [this] {
      if (on_tick) on_tick(*this);
    });
  }
  void OnFlush(const CostEntry& entry) override {
    cell_.SetConsume(entry.cost);
    const CostState state = CheckCost(entry.cost);
    can_hook = state.Enough();
    // A tick falls away once the item can no longer be paid.
    if (!can_hook) hook = false;
    cell_.SetRightBottomText(HeldNeeded(state), CostColor(state));
    // The attempt's own cost is required, so it gets no tick box and does not turn grey.
    const bool ticks = entry.index != 1;
    SetShown("layout_select", ticks);
    SetShown("layout_select/img_hook", ticks && hook);
    cell_.MakeGray(ticks && !hook);
  }
  void OnFlushEmpty() override {
    cell_.ClearData();
    // Cleared so that an emptied cell carries no tick into the next data it is given.
    hook = false;
    can_hook = false;
  }
  NodePtr CreateSelectEffect() override { return nullptr; }

  ActBaseCell cell_;
};

// The insurance cell, which stands on its own beside the cost list.
class ConsumeProItem final : public ConsumeRender {
 public:
  bool GetHook() const { return hook; }
};

// Spells a number as images, with one before and one after: 75 becomes c, 7, 5, n.
std::string DigitImages(int number) {
  std::string text = Format("{image;%s;}", ResPath::GetCommon("num_121_c"));
  for (const char digit : std::to_string(number)) {
    // The prefix must be a std::string: a literal plus a char would move the pointer instead of
    // adding the digit.
    text += Format("{image;%s;}", ResPath::GetCommon(std::string("num_121_") + digit));
  }
  return text + Format("{image;%s;}", ResPath::GetCommon("num_121_n"));
}

void ShowWhereToGet(std::span<const Consume> consumes) {
  ConsumeTotals totals;
  BagData::ContinueRecordConsumesCount(consumes, totals);
  BagData::OnceCheckConsumesCount(totals, true);
}

// A group's help entry; on Windows a missing one names what is missing, so that a developer sees it.
std::string HelpEntry(std::span<const char* const> entries, std::string_view name, int group) {
  if (const char* const* entry = FindAt(entries, group - 1)) return *entry;
  return PLATFORM == Platform::Windows ? Format("Language.DescTip.%s 索引:%s", name, group) : std::string();
}

}  // namespace

std::string RexueShenzhuView::HelpText(int group) {
  return HelpEntry(Language::ReXueGodEquip::RexueShenzhuContent, "RexueShenzhuContent", group);
}
std::string RexueShenzhuView::HelpTitle(int group) {
  return HelpEntry(Language::ReXueGodEquip::RexueShenzhuTitle, "RexueShenzhuTitle", group);
}

// --- The god-casting page

struct RexueShenzhuView::Ui {
  GridScroll<EquipItem> list;
  ActBaseCell picked;
  GridScroll<ConsumeRender> costs;
  ConsumeProItem insurance;
  ListView<AttrPairRender> attrs;
  Stars stars;
};

RexueShenzhuView::RexueShenzhuView() : SubView2(ViewDef("Equipment#Apotheosis#God")) {
  config_tab_ = {{"rexue_god_equip_ui_cfg", 10}};
  texture_path_list_ = {"res/xui/rexue.png", "res/xui/equipment.png"};
  // One page serves five tabs: it is registered under these four besides God, and Group tells them
  // apart by the view index.
  for (const char* tab : {"Extant", "Master", "Rexue", "Hao"})
    AddViewDef(ViewDef(std::string("Equipment#Apotheosis#") + tab));
}

int RexueShenzhuView::Group() const {
  const ViewNode* node = GetViewDef();
  // A definition without an index counts as group 1.
  return node && node->view_index ? *node->view_index : 1;
}

void RexueShenzhuView::LoadCallBack() {
  const Placeholder& row = Ph("ph_equip_item");
  ui_->list.Create(Ph("ph_equip_list"), {.row = row.record, .line_dis = row.h + 4});
  // Pick copies the entry, so the pointer into the row has to last only for the call.
  ui_->list.SetSelectCallBack([this](EquipItem& item) { Pick(item.GetData() ? &*item.GetData() : nullptr); });
  ui_->picked.PlaceAt(Ph("ph_cell_1"));
  const Placeholder& cost = Ph("ph_consume_item");
  ui_->costs.Create(Ph("ph_consume_list"),
                    {.row = cost.record, .line_dis = cost.w + 10, .direction = ScrollDir::Horizontal});
  ui_->costs.SetIsUseStepCalc(false);
  const Placeholder& insurance = Ph("ph_consume");
  ui_->insurance.SetUiConfig(insurance.record, true);
  ui_->insurance.PlaceAt(insurance);
  ui_->insurance.SetIsUseStepCalc(false);
  // Set once, as this cell stays; the cells of the cost list get theirs in FlushDetails.
  ui_->insurance.on_tick = [this](ConsumeRender&) { ToggleInsurance(); };
  ui_->attrs.Create(Ph("ph_attr_scroll"));
  std::array<Vec2, kStars> at;
  for (int i = 0; i < kStars; ++i) at[i] = Ph("ph_eff_" + std::to_string(i + 1)).Position();
  ui_->stars.Place(Ph("ph_eff_1").parent.get(), at, 1);

  OnClick("btn_1", [this] { OnAttempt(); });
  OnClick("btn_shenge", [] { ViewManager::Instance().OpenViewByDef(ViewDef("RexueShenge")); });
  OnClick("btn_suit", [this] { ReXueGodEquipCtrl::OpenRexueSteelGrainSuit(Group() + 22); });
  OnClick("btn_tip", [this] { DescTip::Instance().SetContent(HelpText(Group()), HelpTitle(Group())); });
  AddEvent(ReXueGodEquipData::Instance(), ReXueGodEquipData::SHENZHU_RESULT, [this](int, int level, int old) {
    // Notices may come while the page is closed or not yet built, when its widgets must not be
    // touched.
    if (!IsOpen() || !IsLoaded()) return;
    Refresh();
    const Placeholder& spot = Ph("ph_result_eff");
    const int effect = level > old ? kUp : level == old ? kSame : kDown;
    RenderUnit::PlayEffectOnce(effect, Get("layout_shenzhu"), {.position = spot.Position(), .loops = 1});
  });
  AddEvent(ReXueGodEquipData::Instance(), ReXueGodEquipData::SHENGE_RESULT, [this](int, int) {
    if (IsOpen() && IsLoaded()) Refresh();
  });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    const auto& ids = ReXueGodEquipData::Instance().GetShenzhuLevelConsumeId();
    // Changes that cannot touch an item used by these costs are ignored, which spares a full
    // redraw.
    if (IsOpen() && IsLoaded() && notice.MayAffect([&](int id) { return ids.contains(id); })) Refresh();
  });
}

void RexueShenzhuView::ShowIndexCallBack(int) {
  const int group = Group();
  ReXueGodEquipData::Instance().SetShenzhuType(group);
  ui_->list.SetDataList(ReXueGodEquipData::GetReXueShenzhuEquipList(group));
  ui_->list.JumpToTop();
  SetRichText("rich_type",
              Format("{image;%s;}{image;%s;}", ResPath::GetEquipment("word_fengshen_" + std::to_string(group)),
                     ResPath::GetEquipment("word_fengshen")),
              20);
  // A group with nothing worn has no row to select, so the page is cleared by hand; the piece of
  // the previous group would otherwise stay picked.
  if (ui_->list.GetCount() > 0) {
    ui_->list.SelectItemByIndex(0);
  } else {
    Pick(nullptr);
  }
}

void RexueShenzhuView::ReleaseCallBack() {
  text_.clear();
  select_data_.reset();
  // Find allows for a data object that no longer exists. Type 1 is the starting value, and
  // dropping the pick keeps the quality pop-up from showing an old piece.
  if (ReXueGodEquipData* data = ReXueGodEquipData::Find()) {
    data->SetShenzhuType(1);
    data->SetShenzhuSelectData(std::nullopt);
  }
}

void RexueShenzhuView::Pick(const ShenzhuEntry* entry) {
  select_data_ = entry ? std::optional(*entry) : std::nullopt;
  // Shared through the data object, which is where the quality pop-up finds its piece.
  ReXueGodEquipData::Instance().SetShenzhuSelectData(select_data_);
  ui_->picked.SetData(entry ? std::optional(*entry->equip) : std::nullopt);
  consume_hook_ = false;
  rate_value_.reset();
  // Ticks belong to one piece. They must be off before Refresh, because FlushDetails saves and
  // restores the ticks it finds on the cells.
  for (ConsumeRender* cost : ui_->costs.GetAllItems()) cost->hook = false;
  ui_->insurance.hook = false;
  Refresh();
}

void RexueShenzhuView::Refresh() {
  ui_->list.RefreshItems();
  FlushStars();
  FlushDetails();
  const int slot = select_data_ ? select_data_->shenzhu_slot : 0;
  const GodQualityRow* quality = select_data_ ? ReXueGodEquipData::GetShengeLevelCfg(slot, {}, true).first : nullptr;
  SetRedDot("btn_shenge", quality && BagData::CheckConsumesCount(quality->consumes));
  const GodCastingRow* current = ReXueGodEquipData::GetShenzhuLevelCfg(slot).first;
  const GodCastingRow* next = ReXueGodEquipData::GetShenzhuLevelCfg(slot, {}, true).first;
  ui_->attrs.SetDataList(PairAttrRows(current ? current->attrs : AttrList{}, next ? next->attrs : AttrList{}, "0"));
  ui_->attrs.JumpToTop();
}

void RexueShenzhuView::FlushStars() {
  const int slot = select_data_ ? select_data_->shenzhu_slot : 0;
  ui_->stars.Show(ReXueGodEquipData::Instance().GetShenzhuLevel(slot));
}

// Order matters here: costs and ticks are settled first, then can_shenzhu_ and the tips, then the
// rate text that reads the ticks, and last the case with nothing picked.
void RexueShenzhuView::FlushDetails() {
  using namespace Language::ReXueGodEquip;
  const ReXueGodEquipData& data = ReXueGodEquipData::Instance();
  const int slot = select_data_ ? select_data_->shenzhu_slot : 0;
  const int level = data.GetShenzhuLevel(slot);
  const int quality = data.GetShengeLevel(slot);
  // Null at the top level as well as with nothing picked; the lines below treat both as no further
  // attempt.
  const GodCastingRow* next = select_data_ ? ReXueGodEquipData::GetShenzhuLevelCfg(slot, {}, true).first : nullptr;

  SetText("lbl_cur_shenzhu", level > 0 ? Format("%s%s", level, ShenzhuText8) : std::string(ShenzhuText9));
  SetText("lbl_next_shenzhu", next ? Format("%s%s", level + 1, ShenzhuText8) : std::string(MaxLevel));

  std::vector<CostEntry> costs;
  // Only the first item of each cost list is shown on this page.
  if (next && !next->consumes.empty()) costs.push_back({.cost = next->consumes.front(), .index = 1});
  if (next && next->addRate && !next->addRate->consumes.empty()) {
    costs.push_back({.cost = next->addRate->consumes.front(), .index = 2, .value = next->addRate->value});
  }
  // Ticks outlive refreshes while the items stay affordable.
  std::vector<bool> ticks;
  // Saved by position, before SetDataList can redraw the cells.
  for (ConsumeRender* render : ui_->costs.GetAllItems()) ticks.push_back(render->hook);
  ui_->costs.SetDataList(costs);
  for (int i = 0; ConsumeRender * render : ui_->costs.GetAllItems()) {
    // A tick comes back only while its cell can be paid; the Flush below draws it.
    render->hook = i < std::ssize(ticks) && ticks[i] && render->can_hook;
    render->on_tick = [this](ConsumeRender&) { ToggleRate(); };
    render->Flush();
    ++i;
  }
  ui_->costs.SetCenter();
  if (next && !next->insureCost.empty()) {
    ui_->insurance.SetData(CostEntry{.cost = next->insureCost.front(), .index = 3});
    ui_->insurance.SetVisible(true);
    const CostState state = CheckCost(next->insureCost.front());
    ui_->insurance.SetText("consume_text", ShenzhuText10, state.Enough() ? COLOR3B::GREEN : COLOR3B::WHITE);
  } else {
    ui_->insurance.ClearData();
    ui_->insurance.SetVisible(false);
  }
  // Read back from the cell, which may have dropped its tick during the flush, so that OnAttempt
  // does not ask for an insurance no longer ticked.
  consume_hook_ = ui_->insurance.GetHook();
  ConsumeRender* rate = nullptr;
  for (ConsumeRender* render : ui_->costs.GetAllItems()) {
    // Found by index, not position: the rate item comes first when the attempt has no cost of its
    // own.
    if (render->GetData() && render->GetData()->index == 2) rate = render;
  }
  rate_value_ = rate && rate->hook ? std::optional(rate->GetData()->value) : std::nullopt;

  // The index test keeps a leading rate item from passing for the attempt's cost. A cost without a
  // count is not enough either.
  const bool enough =
      !costs.empty() && costs.front().index == 1 && costs.front().cost.count &&
      BagData::Instance().GetItemNumInBagById(costs.front().cost.id) >= static_cast<double>(*costs.front().cost.count);
  // A next row that names no quality cannot be attempted; the lines below treat it like the top
  // level.
  const bool allowed = next && next->godQualityLv && *next->godQualityLv <= quality;
  can_shenzhu_ = enough && allowed;
  Get("layout_consume")->setVisible(allowed);
  ui_->insurance.SetVisible(allowed && next && !next->insureCost.empty());
  SetShown("lbl_tip", !allowed);
  // Stays shown when only the quality is short, because OnAttempt then leads to the quality
  // pop-up.
  SetShown("btn_1", next && next->godQualityLv);
  std::string tip;
  if (next && next->godQualityLv && *next->godQualityLv > quality) {
    const std::map<int, int> most = ReXueGodEquipData::GetShenzhuLevelMax(slot);
    // Names what the next quality would allow. With quality 2 stored and casting rows up to level
    // 30 asking for 3, the tip gets 3 and 30. With no such rows it stays empty.
    const auto found = most.find(quality + 1);
    if (found != most.end()) tip = Format(ShenzhuText3, quality + 1, found->second);
  } else if (!next || !next->godQualityLv) {
    tip = MaxLevel;
  }
  SetText("lbl_tip", tip);
  FlushRate();
  // A group with nothing worn has no level to speak of: only the note says why.
  if (!select_data_) {
    // Must come last: the lines above have written the level texts and FlushRate a rate, and these
    // clear them.
    SetShown("btn_1", false);
    SetText("lbl_tip", NoPiece);
    SetShown("lbl_tip", true);
    SetText("lbl_cur_shenzhu", "");
    SetText("lbl_next_shenzhu", "");
    text_.clear();
    SetRichText("rate_up", "", 20);
  }
}

void RexueShenzhuView::FlushRate() {
  const int slot = select_data_ ? select_data_->shenzhu_slot : 0;
  const GodCastingRow* next = select_data_ ? ReXueGodEquipData::GetShenzhuLevelCfg(slot, {}, true).first : nullptr;
  // Integer division drops the rest: a rate of 7550 shows 75, and 0 is shown when there is no next
  // row.
  text_ = DigitImages(next ? next->rate / 100 : 0);
  text_ += Format(Language::ReXueGodEquip::ShenzhuRateBonus, COLORSTR::GREEN, rate_value_.value_or(0) / 100);
  if (consume_hook_)
    text_ += Format(Language::ReXueGodEquip::ShenzhuInsured, COLORSTR::GREEN, Language::ReXueGodEquip::ShenzhuText10);
  SetRichText("rate_up", text_, 20);
}

void RexueShenzhuView::ToggleRate() {
  for (ConsumeRender* render : ui_->costs.GetAllItems()) {
    if (!render->GetData() || render->GetData()->index != 2) continue;
    // An item that cannot be paid cannot be ticked; the player gets a message and the rate stays
    // as it was.
    if (!render->can_hook) return SysMsgCtrl::FloatingTopRightText(Language::ReXueGodEquip::ShenzhuText1);
    render->hook = !render->hook;
    render->Flush();
    // Holding a value means the rate item is used: OnAttempt sends 1 for it, and FlushRate puts
    // the bonus in the text.
    rate_value_ = render->hook ? std::optional(render->GetData()->value) : std::nullopt;
  }
  FlushRate();
}

void RexueShenzhuView::ToggleInsurance() {
  if (!ui_->insurance.can_hook) return SysMsgCtrl::FloatingTopRightText(Language::ReXueGodEquip::ShenzhuText1);
  ui_->insurance.hook = !ui_->insurance.hook;
  consume_hook_ = ui_->insurance.GetHook();
  ui_->insurance.Flush();
  FlushRate();
}

void RexueShenzhuView::OnAttempt() {
  if (!select_data_) return;
  const int slot = select_data_->shenzhu_slot;
  // can_shenzhu_ dates from the last FlushDetails. The request carries the extras as flags, 1 or
  // 0, not the bonus itself.
  if (can_shenzhu_) return ReXueGodEquipCtrl::ReqRexueShenzhu(slot, rate_value_ ? 1 : 0, consume_hook_ ? 1 : 0);
  const GodCastingRow* next = ReXueGodEquipData::GetShenzhuLevelCfg(slot, {}, true).first;
  if (!next) return;
  // The quality is met here, so the cost must be what is missing.
  if (next->godQualityLv && *next->godQualityLv <= ReXueGodEquipData::Instance().GetShengeLevel(slot)) {
    return ShowWhereToGet(next->consumes);
  }
  // Here the quality is too low: the message names the one needed and the pop-up opens to raise
  // it.
  SysMsgCtrl::FloatingTopRightText(Format(Language::ReXueGodEquip::ShenzhuText2, next->godQualityLv.value_or(0)));
  ViewManager::Instance().OpenViewByDef(ViewDef("RexueShenge"));
}

// --- The god-quality pop-up

struct RexueShengeView::Ui {
  // An entry stays null when its placeholder is missing, so each use tests it first.
  std::array<std::unique_ptr<BaseCell>, 4> cells;  // the piece, then three costs
  ListView<AttrPairRender> attrs;
};

RexueShengeView::RexueShengeView() : BaseView(ViewDef("RexueShenge")) {
  config_tab_ = {{"rexue_god_equip_ui_cfg", 11}};
  texture_path_list_ = {"res/xui/rexue.png"};
  is_modal_ = true;
  is_any_click_close_ = true;
}

// Defined here because Ui is complete only below its definition above, and destroying it requires
// that.
RexueShengeView::~RexueShengeView() = default;

void RexueShengeView::LoadCallBack() {
  for (int i = 1; i <= 4; ++i) {
    if (const Placeholder* spot = FindPh("ph_cell_" + std::to_string(i))) {
      ui_->cells[i - 1] = std::make_unique<BaseCell>(*spot);
    }
  }
  ui_->attrs.Create(Ph("ph_attr_scroll"));
  OnClick("btn_1", [this] { OnRaise(); });
  AddEvent(ReXueGodEquipData::Instance(), ReXueGodEquipData::SHENGE_RESULT, [this](int, int) {
    if (!IsOpen() || !IsLoaded()) return;
    const Placeholder& spot = Ph("ph_cell_3");
    RenderUnit::PlayEffectOnce(kQualityUp, spot.parent.get(), {.position = spot.Position(), .loops = 1});
    Flush();
  });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    const auto& ids = ReXueGodEquipData::Instance().GetShenzhuLevelConsumeId();
    if (IsOpen() && IsLoaded() && notice.MayAffect([&](int id) { return ids.contains(id); })) Flush();
  });
}

void RexueShengeView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void RexueShengeView::ShowIndexCallBack(int) {
  // The piece picked on the page is copied when the pop-up is shown. With none picked an empty
  // entry is used, which the slot tests in OnFlush and OnRaise allow for.
  const auto& picked = ReXueGodEquipData::Instance().GetShenzhuSelectData();
  select_data_ = picked ? *picked : ShenzhuEntry{};
  // Worked out once per showing, since the caps depend on the slot and not on the quality reached.
  shenzhu_lv_max_ = ReXueGodEquipData::GetShenzhuLevelMax(select_data_.shenzhu_slot);
  Flush();
}

void RexueShengeView::OnFlush(const FlushParams&) {
  using namespace Language::ReXueGodEquip;
  const int slot = select_data_.shenzhu_slot;
  const int level = ReXueGodEquipData::Instance().GetShengeLevel(slot);
  const GodQualityRow* next = slot > 0 ? ReXueGodEquipData::GetShengeLevelCfg(slot, {}, true).first : nullptr;
  const GodQualityRow* current = slot > 0 ? ReXueGodEquipData::GetShengeLevelCfg(slot).first : nullptr;
  if (ui_->cells[0]) ui_->cells[0]->SetData(select_data_.equip);
  SetText("lbl_cur_shenge", level > 0 ? Format("%s%s", level, ShenzhuText4) : std::string(ShenzhuText5));
  SetText("lbl_next_shenge", next ? Format("%s%s", level + 1, ShenzhuText4) : std::string(ShenzhuText6));

  // False from the start at the top quality, and turned off by the first cost that falls short.
  bool covered = next != nullptr;
  for (int i = 0; i < 3; ++i) {
    BaseCell* cell = ui_->cells[i + 1].get();
    if (!cell) continue;
    const Consume* cost = next ? FindAt(next->consumes, i) : nullptr;
    if (!cost) {
      // With fewer than three costs the spare cell is emptied, or it would keep showing the cost
      // of an earlier level.
      cell->ClearData();
      continue;
    }
    cell->SetData(ItemData::InitItemDataByCfg(*cost));
    const CostState state = CheckCost(*cost);
    cell->SetRightBottomText(HeldNeeded(state), CostColor(state));
    covered = covered && state.Enough();
    // A currency cost follows its attribute from the first time it is shown.
    if (!cost->IsItem() && !attr_listener_) {
      if (const std::optional<OBJ_ATTR> attr = RewardRypeAttrName(cost->type)) {
        // Kept across flushes: without the test on attr_listener_ each flush would add another.
        attr_listener_ = AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(*attr), [this] {
          if (IsOpen() && IsLoaded()) Flush();
        });
      }
    }
  }
  // OnRaise goes by this, so a flush must follow each change in what is held.
  can_shenge_ = covered;
  if (const auto button = FindNode<XButton>("btn_1")) {
    button->setEnabled(next != nullptr);
    button->setTitleText(next ? ShenzhuText7 : ShenzhuText6);
  }
  // Looks up the quality after the present one: at level 2 it shows the casting cap for quality 3,
  // or nothing if no row asks for 3.
  const auto cap = shenzhu_lv_max_.find(level + 1);
  SetText("lbl_tip",
          cap != shenzhu_lv_max_.end() && cap->second > 0 ? Format(ShenzhuText3, level + 1, cap->second) : "");
  ui_->attrs.SetDataList(PairAttrRows(current ? current->attrs : AttrList{}, next ? next->attrs : AttrList{}, "0"));
  ui_->attrs.JumpToTop();
}

void RexueShengeView::OnRaise() {
  const GodQualityRow* next = ReXueGodEquipData::GetShengeLevelCfg(select_data_.shenzhu_slot, {}, true).first;
  if (!next || select_data_.shenzhu_slot <= 0) return;
  if (can_shenge_) return ReXueGodEquipCtrl::ReqRexueShenge(select_data_.shenzhu_slot);
  ShowWhereToGet(next->consumes);
}

void RexueShengeView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  select_data_ = {};
  shenzhu_lv_max_.clear();
  can_shenge_ = false;
}

void RexueShengeView::ReleaseCallBack() {
  can_shenge_ = false;
  // OnFlush adds a listener only when this is empty, so it has to be emptied for the next load.
  attr_listener_ = {};
}

}  // namespace tavo
