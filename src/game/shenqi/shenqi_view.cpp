// The artefact window and the bead window.
#include <algorithm>
#include <array>
#include <functional>
#include <map>

#include "base/format.h"
#include "base/lookup.h"
#include "core/frame_time.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_consts.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/role/role_data.h"
#include "game/shenqi/shenqi_ctrl.h"
#include "game/shenqi/shenqi_strings.h"
#include "game/shenqi/shenqi_views.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// One star for each step of a stage, so a step from LevelAndStep can be used directly as the
// number of lit stars.
constexpr int kStars = ShenqiData::kStepsPerStage;
// The number of cost cells and buttons drawn; a further option in a level's row would not be
// shown.
constexpr int kOptions = 2;
constexpr int kRoseEffect = 208, kFailedEffect = 209;

// Level 0 has stage 0, which is raised to 1 here, so the window shows the first stage before
// anything is reached.
std::vector<std::string> StageImages(int stage, const char* folder, const char* prefix) {
  return CommonDataManager::GetPathList2(std::max(stage, 1), {.prefix = prefix, .folder = folder, .trail = "jie"});
}

// A bead beyond the names in the table gets an empty name.
std::string BeadName(int index) {
  const char* const* name = FindAt(Language::Shenqi::Shenqi_3, index - 1);
  return name ? *name : "";
}

// Ten stars along a placeholder, lit up to the step.
void MakeStars(const UiNodes& nodes, std::array<std::shared_ptr<XImage>, kStars>& stars) {
  const Placeholder& spot = nodes.Ph("ph_stars");
  for (int i = 0; i < kStars; ++i) {
    // The offsets run from -4.5 * 32 = -144 to 4.5 * 32 = 144, which centres the row on the
    // placeholder. The 4.5 holds for ten stars and has to change with kStars.
    stars[i] = XUI::CreateImageView({spot.x + (i - 4.5f) * 32, spot.y}, ResPath::GetCommon("star_1_lock"));
    spot.parent->addChild(stars[i], 10);
  }
}

// Needs MakeStars to have filled the array. Step 3 lights stars 0 to 2, step 0 none and step 10
// the whole row.
void LightStars(std::array<std::shared_ptr<XImage>, kStars>& stars, int step) {
  for (int i = 0; i < kStars; ++i) {
    stars[i]->loadTexture(ResPath::GetCommon(i < step ? "star_1_select" : "star_1_lock"));
  }
}

void PlayResult(const UiNodes& nodes, std::string_view above, float height, bool rose) {
  const NodePtr node = nodes.Get(above);
  // The node's position is in its parent's coordinates, so the effect is attached to the parent; a
  // node without one carries the effect itself.
  RenderUnit::PlayEffectOnce(rose ? kRoseEffect : kFailedEffect,
                             node->getParent() ? node->getParent()->shared_from_this() : node,
                             {.position = node->getPosition() + Vec2{0, height}});
}

// A raise that has no cost says so; a cost that the bag does not cover opens where to get it. Either sends nothing.
bool PayThenSend(const std::vector<Consume>* costs, const std::function<void()>& send) {
  // Null and empty mean the same here, so callers pass null for a level at its top or a missing
  // row.
  if (!costs || costs->empty()) {
    SysMsgCtrl::FloatingTopRightText(Language::Shenqi::NoConsumeCfg);
    return false;
  }
  if (!BagData::CheckConsumesCount2(*costs)) return false;
  // Reached only with a cost that the bag covers. The result says that a request went out, not
  // that the level rose.
  send();
  return true;
}

struct AttrLine {
  std::string name;
  std::string value;
};

class AttrLineRender : public Render<AttrLine> {
  void OnFlush(const AttrLine& line) override {
    SetText("lbl_attr_name", line.name + "：");
    SetText("lbl_attr_value", line.value);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

// Keeps the order of FormatRoleAttrStr and drops the attribute's type, which only the bead window
// uses, for its colours.
std::vector<AttrLine> Lines(const AttrList& attrs) {
  std::vector<AttrLine> lines;
  for (const AttrRow& row : RoleData::FormatRoleAttrStr(attrs)) lines.push_back({row.type_str, row.value_str});
  return lines;
}

// One bead of the artefact window.
class BeadSlot : public Render<int> {
  void CreateChildCallBack() override { AddClickEventListener({}, true); }

  // The slot's data is just the bead's index; level, stage and cost are looked up at each flush,
  // so setting the index again is how FlushBeads refreshes it.
  void OnFlush(const int& index) override {
    const int level = ShenqiData::Instance().GetShenqiBeadLevel(index);
    SetText("lbl_bead_name", BeadName(index));
    SetImage("img_bead", ResPath::GetShenqi(Format("bead_%d", index)));
    std::vector<std::string> digits;
    // One picture per digit: stage 12 gives shenqi_num_2_1 and shenqi_num_2_2. Unlike StageImages,
    // this leaves stage 0 as 0.
    for (const char digit : std::to_string(ShenqiData::GetLevelAndStep(level).stage)) {
      digits.push_back(ResPath::GetShenqi(std::string("shenqi_num_2_") + digit));
    }
    XUI::RichTextFlushImage(Get<XRichText>("rich_bead_stage"), digits);
    // At the top level there is no next row and so no dot.
    const CuttingBeadLevel* next = ShenqiData::Instance().GetBeadNextLevel(index);
    XUI::UpdateReimd(GetView(), next && BagData::CheckConsumesCount(next->consume));
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

}  // namespace

// --- The artefact window

struct ShenqiView::Ui {
  std::shared_ptr<AnimateSprite> effect;
  // The animation now playing, kept so that a flush restarts it only when the id changes.
  int effect_id = 0;
  std::array<std::shared_ptr<XImage>, kStars> stars;
  ListView<AttrLineRender> now;
  ListView<AttrLineRender> next;
  std::array<BaseCell, kOptions> cells;
  // Keyed by the bead's index from 1, because the beads present need not be consecutive.
  std::map<int, std::unique_ptr<BeadSlot>> beads;
};

ShenqiView::ShenqiView() : BaseView(ViewDef("Shenqi")) {
  UseCommonFrame(ResPath::GetWord("word_shenqi"));
  config_tab_.push_back({"shenqi_ui_cfg", 1});
  texture_path_list_ = {ResPath::GetShenqi.Atlas()};
  is_modal_ = true;
  is_back_rendertexture_ = true;
}

ShenqiView::~ShenqiView() = default;

// The option counts from 1 and the cost stands in the row of the level being aimed at. At the top
// level that row is missing, so the player gets the no-cost text and nothing is sent.
bool ShenqiView::Upgrade(int option) {
  const CuttingLevelRow* next = ShenqiData::GetShenqiCfg(ShenqiData::Instance().GetData().shenqi_level + 1);
  const CuttingCostOption* cost = next ? FindAt(next->upcost, option - 1) : nullptr;
  // The server keeps to the day's attempts.
  return PayThenSend(cost ? &cost->consumes : nullptr, [option] { ShenqiCtrl::SendShenQiUpgrade(option); });
}

void ShenqiView::LoadCallBack() {
  MakeStars(*this, ui_->stars);
  ui_->now.Create(Ph("ph_attr_now"), {.row = Ph("ph_attr_row").record, .interval = 4});
  ui_->next.Create(Ph("ph_attr_next"), {.row = Ph("ph_attr_row").record, .interval = 4});
  for (int i = 0; i < kOptions; ++i) {
    ui_->cells[i].PlaceAt(Ph(Format("ph_cell_%d", i + 1)));
    // The cells must be in the layout, but a button may be absent. Capturing i by value gives each
    // button its own option.
    if (FindNode(Format("btn_%d", i + 1))) OnClick(Format("btn_%d", i + 1), [i] { Upgrade(i + 1); });
  }
  AddEvent(ShenqiData::Instance(), ShenqiData::SHENQI_INFO_CHANGE, [this](std::optional<bool> rose) {
    if (!IsOpen() || !IsLoaded()) return;
    Flush();
    // Tests whether there is a result at all, not whether the level rose: false still plays the
    // failure effect, and only a whole-state message plays none.
    if (rose) PlayResult(*this, "layout_cost", 140, *rose);
  });
  // A bead change leaves the artefact's own level and costs alone, so only the slots are redrawn.
  AddEvent(ShenqiData::Instance(), ShenqiData::SHENQI_INFO_BEAD_CHANGE, [this](std::optional<bool>) {
    if (IsOpen() && IsLoaded()) FlushBeads();
  });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    const auto& ids = ShenqiData::Instance().GetShenqiConsumeId();
    // The set holds bead items as well as upgrade items, so this flush also keeps the dots on the
    // slots current.
    if (IsOpen() && IsLoaded() && notice.MayAffect([&ids](int id) { return ids.contains(id); })) Flush();
  });
}

void ShenqiView::OnFlush(const FlushParams&) {
  const ShenqiData& data = ShenqiData::Instance();
  const int level = data.GetData().shenqi_level;
  const LevelAndStep stage = data.GetLevelAndStep();

  // At level 0 the first level's effect is shown as a preview, greyed out further down. Without
  // any row the effect id falls back to 1.
  const CuttingLevelRow* shown = ShenqiData::GetShenqiCfg(std::max(level, 1));
  const int effect_id = shown ? shown->effect_id : 1;
  // Created on the first flush and not while loading, because the effect depends on the level.
  if (!ui_->effect) {
    const Placeholder& spot = Ph("ph_effect");
    ui_->effect = RenderUnit::CreateEffect(effect_id, spot.parent.get(), {.position = spot.Position(), .zorder = 5});
  } else if (ui_->effect_id != effect_id) {
    // The same sprite takes the new level's animation.
    const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(effect_id);
    ui_->effect->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
  }
  ui_->effect_id = effect_id;
  if (ui_->effect) ui_->effect->setGrey(level == 0);

  XUI::RichTextFlushImage(Get<XRichText>("rich_stage"), StageImages(stage.stage, "common", "num_5_"));
  LightStars(ui_->stars, stage.step);

  // Null at level 0, which leaves the list empty and brings up the NoActivate text below.
  const CuttingLevelRow* now = ShenqiData::GetShenqiCfg(level);
  const CuttingLevelRow* next = ShenqiData::GetShenqiCfg(level + 1);
  ui_->now.SetDataList(now ? Lines(now->attrs) : std::vector<AttrLine>{});
  // Before the first level there is nothing to list yet.
  SetText("lbl_now_none", now && !now->attrs.empty() ? "" : Language::Common::NoActivate, COLOR3B::GRAY);
  // A next row without attributes is treated like a missing one: the list is hidden and the
  // top-level text shown.
  const bool has_next = next && !next->attrs.empty();
  SetShown("ph_attr_next", has_next);
  ui_->next.GetView()->setVisible(has_next);
  ui_->next.SetDataList(has_next ? Lines(next->attrs) : std::vector<AttrLine>{});
  SetText("lbl_next_top", has_next ? "" : Language::Common::AlreadyTopLv, COLOR3B::RED);

  // Judged apart from the attributes, so a next level that lists attributes but no cost still
  // shows them while the cost panel is hidden.
  const bool has_costs = next && !next->upcost.empty();
  SetShown("layout_cost", has_costs);
  SetText("lbl_cost_top", has_costs ? "" : Language::Common::AlreadyTopLv, COLOR3B::RED);
  for (int i = 0; i < kOptions; ++i) {
    const CuttingCostOption* option = has_costs ? FindAt(next->upcost, i) : nullptr;
    // Only the first item of an option is displayed, whereas Upgrade hands the full list to the
    // bag check.
    const Consume* first = option && !option->consumes.empty() ? &option->consumes.front() : nullptr;
    const std::string have_label = Format("lbl_have_%d", i + 1);
    const std::string rate_label = Format("lbl_%d", i + 1);
    if (!first) {
      // A cell may still hold the item from an earlier flush, so an option that has gone must be
      // cleared, not just skipped.
      ui_->cells[i].ClearData();
      SetText(have_label, "");
      SetText(rate_label, "");
      continue;
    }
    ui_->cells[i].SetItem(first->id, 1);
    const int64_t held = BagData::GetConsumesCount(*first);
    // An item without a count needs 0, so its label is green whatever the bag holds.
    const int64_t need = first->count.value_or(0);
    SetText(have_label, Format("(%s/%s)", held, need), held >= need ? COLOR3B::GREEN : COLOR3B::RED);
    // The rate is in hundredths of a percent: 10000 reads as 100%.
    SetText(rate_label, Format("%s%s%%", Language::Shenqi::Shenqi_2, option->rate / 100));
  }

  const int limit = Config(CuttingConfig).dayUpgradeTms;
  // Shows attempts left over the limit. With a limit of 10 and 3 used it reads 7/10 in green; with
  // 10 used it reads 0/10 in red.
  SetRichText("rich_times",
              Format("%s：{color;%s;%s/%s}", Language::Shenqi::Shenqi_1,
                     data.GetData().times < limit ? COLORSTR::GREEN : COLORSTR::RED, data.GetAttemptsLeft(), limit));
  // Bead presence depends on the artefact's level, so a level that has just risen can add a slot
  // here.
  FlushBeads();
}

// Brings the slots in line with the beads present now: a slot is created when its bead first
// appears, reused on later passes and dropped if the bead is no longer present. A bead without a
// placeholder in the layout gets none.
void ShenqiView::FlushBeads() {
  const ShenqiData& data = ShenqiData::Instance();
  for (int index = 1; index <= std::ssize(Config(CuttingWeaponConfig)); ++index) {
    auto found = ui_->beads.find(index);
    if (!data.IsBeadPresent(index)) {
      if (found != ui_->beads.end()) ui_->beads.erase(found);
      continue;
    }
    const Placeholder* spot = FindPh(Format("ph_%d", index));
    if (!spot) continue;
    if (found == ui_->beads.end()) {
      auto slot = std::make_unique<BeadSlot>();
      slot->SetUiConfig(Ph("ph_item").record, true);
      slot->PlaceAt(*spot);
      slot->GetView()->setName(Format("bead_%d", index));
      slot->SetClickCallBack([index] {
        // The bead window is one object shared by all slots, so it is told its bead before it
        // opens.
        ShenqiCtrl::Instance().GetBeadView().SetIndex(index);
        ViewDef("ShenqiBead").Open();
      });
      found = ui_->beads.emplace(index, std::move(slot)).first;
    }
    // Done for old and new slots alike, since the level or the bag may have changed under the same
    // index.
    found->second->SetData(index);
  }
}

void ShenqiView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void ShenqiView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// --- The bead window

namespace {

// One row holds both sides, the current level's attribute on the left and the next level's on the
// right, each with its own name and colour.
struct BeadAttrLine {
  std::string now_name, now_value, next_name, next_value;
  Color3B now_color = COLOR3B::OLIVE, next_color = COLOR3B::OLIVE;
};

class BeadAttrRender : public Render<BeadAttrLine> {
  void OnFlush(const BeadAttrLine& line) override {
    SetText("lbl_now_name", line.now_name + ":", line.now_color);
    SetText("lbl_now_value", line.now_value, COLOR3B::GREEN);
    SetText("lbl_next_name", line.next_name + ":", line.next_color);
    SetText("lbl_next_value", line.next_value, COLOR3B::GREEN);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

// As many rows as the longer list; a missing side reads "0" under the other side's name.
std::vector<BeadAttrLine> BeadLines(const AttrList& now, const AttrList& next) {
  const auto a = RoleData::FormatRoleAttrStr(now);
  const auto b = RoleData::FormatRoleAttrStr(next);
  std::vector<BeadAttrLine> lines;
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const AttrRow* left = i < a.size() ? &a[i] : nullptr;
    const AttrRow* right = i < b.size() ? &b[i] : nullptr;
    // The loop ends at the longer list, so at least one side exists and the fallback is never
    // null. Rows are paired by position, not by attribute: with two attributes now and three next,
    // the third row takes its name from the next level on both sides.
    const AttrRow& named = left ? *left : *right;
    const AttrRow& named_next = right ? *right : *left;
    lines.push_back({.now_name = named.type_str,
                     .now_value = left ? left->value_str : "0",
                     .next_name = named_next.type_str,
                     .next_value = right ? right->value_str : "0",
                     .now_color = RoleData::GetAttrColorByType(named.type),
                     .next_color = RoleData::GetAttrColorByType(named_next.type)});
  }
  return lines;
}

}  // namespace

struct ShenqiBeadView::Ui {
  std::array<std::shared_ptr<XImage>, kStars> stars;
  ListView<BeadAttrRender> attrs;
};

ShenqiBeadView::ShenqiBeadView() : BaseView(ViewDef("ShenqiBead")) {
  config_tab_ = {{"shenqi_ui_cfg", 2}};
  texture_path_list_ = {ResPath::GetShenqi.Atlas()};
  is_modal_ = true;
  is_any_click_close_ = true;
}

// No next level, whether the bead is at its top or has no row, ends in the no-cost text.
bool ShenqiBeadView::Upgrade(int index) {
  const CuttingBeadLevel* next = ShenqiData::Instance().GetBeadNextLevel(index);
  return PayThenSend(next ? &next->consume : nullptr, [index] { ShenqiCtrl::SendShenQiBeadUpgrade(index); });
}

void ShenqiBeadView::LoadCallBack() {
  MakeStars(*this, ui_->stars);
  ui_->attrs.Create(Ph("ph_bead_attrs"), {.row = Ph("ph_bead_attr_row").record, .jump = JumpDirection::Top});
  // The buttons are numbered from 1 without gaps, as the loop stops at the first missing one. They
  // all raise the bead shown at the press, because index_ is read through this and not captured.
  for (int i = 1; FindNode(Format("btn_%d", i)); ++i) OnClick(Format("btn_%d", i), [this] { Upgrade(index_); });
  AddEvent(ShenqiData::Instance(), ShenqiData::SHENQI_INFO_BEAD_CHANGE, [this](std::optional<bool> rose) {
    if (!IsOpen() || !IsLoaded()) return;
    Flush();
    // As in the artefact window, an empty value means a whole list came in and no effect is due;
    // false plays the failure.
    if (rose) PlayResult(*this, "ph_bead_attrs", 70, *rose);
  });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    const auto& ids = ShenqiData::Instance().GetShenqiConsumeId();
    // Refreshes the cost text when an item used by the artefact or a bead changes.
    if (IsOpen() && IsLoaded() && notice.MayAffect([&ids](int id) { return ids.contains(id); })) Flush();
  });
}

void ShenqiBeadView::OnFlush(const FlushParams&) {
  const int level = ShenqiData::Instance().GetShenqiBeadLevel(index_);
  SetText("lbl_bead_title", BeadName(index_));
  SetImage("img_bead", ResPath::GetShenqi(Format("bead_%d", index_)));
  // At level 0 this gives no lit stars, under the digits of stage 1.
  const LevelAndStep stage = ShenqiData::GetLevelAndStep(level);
  XUI::RichTextFlushImage(Get<XRichText>("rich_stage"), StageImages(stage.stage, "shenqi", "shenqi_num_1_"));
  LightStars(ui_->stars, stage.step);
  const CuttingBead* bead = FindAt(Config(CuttingWeaponConfig), index_ - 1);
  // Level 4 reads position 3 for the current row and position 4 for the next. The current one is
  // null at level 0 and the next one null at the top.
  const CuttingBeadLevel* now = bead ? FindAt(bead->upgrade, level - 1) : nullptr;
  const CuttingBeadLevel* next = bead ? FindAt(bead->upgrade, level) : nullptr;
  // A missing row goes in as an empty list, which BeadLines turns into a column of "0".
  ui_->attrs.SetDataList(BeadLines(now ? now->attrs : AttrList{}, next ? next->attrs : AttrList{}));
  const ConsumeLines cost = next ? BagData::GetConsumeRichText(next->consume) : ConsumeLines{};
  // Only the first cost line is shown, and the text is blank at the top level.
  SetRichText("rich_cost", cost.items.empty() ? "" : cost.items.front());
}

void ShenqiBeadView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void ShenqiBeadView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

}  // namespace tavo
