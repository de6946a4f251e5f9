/*
 * Builds the mining dialogs on one modal base. An opener hands over a slot, a grade or a result
 * through SetData, and OnFlush then fills the widgets from the mining table and ExperimentData.
 * Buttons answer with numbered requests through ExperimentCtrl::SendExperimentOptReq. Apart from
 * the hiring dialog, the dialogs hold their data as an optional and paint nothing while it is
 * empty, so SetData has to come before showing them.
 */
#include "game/experiment/dig_ore_dialogs.h"

#include <cmath>

#include "base/format.h"
#include "base/log.h"
#include "base/lookup.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "config/fuben_cfg.h"
#include "engine/widgets/x_button.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/experiment/dig_ore_view.h"
#include "game/experiment/experiment_ctrl.h"
#include "game/experiment/experiment_strings.h"
#include "game/experiment/scene_modal.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/scene/role_display.h"
#include "game/shop/shop_data.h"
#include "game/widgets/cell_list.h"
#include "gameui/view/alert.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

const MiningTable& Mining() { return Config(MiningActConfig); }

// Returns a view into the config table, not a copy. A grade the table lacks gives an empty span,
// so callers simply show no awards.
std::span<const Award> AwardsOf(int grade) {
  const MiningTable::Grade* row = FindIn(Mining().Miner, grade);
  return row ? std::span<const Award>(row->Awards) : std::span<const Award>();
}

// The miner models come in two, male then female; a sex that is neither reads as male.
int RoleSex() { return RoleData::Instance().GetSex() == 1 ? 1 : 0; }

// The miner of a grade in a role model.
void ShowMiner(RoleDisplay& display, int grade) {
  // A grade without a look leaves the display with the model it already had.
  const MiningTable::MinerLook* look = FindIn(Mining().ClientResCfg, grade);
  if (!look) return;
  // The sex is added to the body's id, so a res_id of 210 gives 210 for male and 211 for female.
  // Weapon and wings are the same for both.
  display.PrivewReset(
      RoleData::Instance().GetRoleVo(),
      {.cloth_shape = look->res_id + RoleSex(), .wq_shape = look->wuqi_res_id, .cb_shape = look->chibang_res_id});
}

std::unique_ptr<RoleDisplay> MakeMinerDisplay(const NodePtr& parent, int zorder, Vec2 at) {
  auto display = std::make_unique<RoleDisplay>(parent, zorder, RoleDisplayOptions{.has_nameboard = false});
  display->SetPosition(at);
  display->SetScale(0.6f);
  return display;
}

// The prefix "img_lbl_lv_" with grade 2 asks ResPath for "img_lbl_lv_2", so a picture has to exist
// for each grade shown.
std::string GradeImage(std::string_view prefix, int grade) {
  return ResPath::GetExperiment(std::string(prefix) + std::to_string(grade));
}

constexpr float kFrameGrow = 20;  // the selection frame, in width and height beyond the row

// A grade of the hiring dialog: its miner, its name and what it digs up.
class DigAccountShowRender : public Render<int> {
 protected:
  void CreateChildCallBack() override { display_ = MakeMinerDisplay(GetView(), 2, {120, 200}); }
  void OnFlush(const int& grade) override {
    if (display_) ShowMiner(*display_, grade);
    SetImage("img_lv_name", GradeImage("img_lbl_lv_", grade));
    SetImage("img_award_tip", GradeImage("img_lbl_get_", grade));
  }
  // The frame of the selected grade, behind the row. The list takes no touches, so the grade framed is always the
  // current one.
  NodePtr CreateSelectEffect() override {
    const Size size = GetView()->getContentSize();
    // Centred on the row and larger by kFrameGrow, so a row of 100 by 50 gets a frame of 120 by
    // 70, standing out 10 on each side.
    NodePtr frame = XUI::CreateImageViewScale9(size.Center(), {size.width + kFrameGrow, size.height + kFrameGrow},
                                               ResPath::GetExperiment("trial_20"));
    // Without the picture the row goes without a frame; returning here also keeps a null node from
    // being added.
    if (!frame) {
      Log("DigAccountShowRender:CreateSelectEffect fail");
      return nullptr;
    }
    return GetView()->addChild(frame, -1);
  }

 private:
  std::unique_ptr<RoleDisplay> display_;
};

// One award of the claim: its name, then "x" and the count in green.
class DigAwardRender : public Render<Award> {
 protected:
  void OnFlush(const Award& award) override {
    SetRichText("rich_record",
                Format(Language::Experiment::AwardRow, ItemData::GetItemConfig(award.id).name, award.count), 20,
                COLOR3B::PURPLE);
  }
  // Claim rows are for reading only, so selecting one draws no frame.
  NodePtr CreateSelectEffect() override { return nullptr; }
};

}  // namespace

// The link names the view definition, and the record is the key of this dialog's layout in
// experiment_ui_cfg.
DigOreDialog::DigOreDialog(std::string_view link, int record) : BaseView(ViewDef(link)) {
  SetModal(true);
  texture_path_list_ = {ResPath::GetExperiment.Atlas()};
  config_tab_ = {{"experiment_ui_cfg", record}};
}

void DigOreDialog::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }
void DigOreDialog::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// --- Hiring

struct DigOreAccountView::Ui {
  ListView<DigAccountShowRender> grades;
  AwardList awards;
  // The award list is created at the first selection, not on loading. The flag keeps later
  // selections from creating it again.
  bool awards_built = false;
};

// In the common window frame, under its title picture.
DigOreAccountView::DigOreAccountView() : DigOreDialog("DigOreAccount", 3) {
  UseCommonFrame(ResPath::GetWord("DigOreAccount"));
  config_tab_.push_back({"experiment_ui_cfg", 3});
}

DigOreAccountView::~DigOreAccountView() = default;

void DigOreAccountView::LoadCallBack() {
  AddEvent(ExperimentData::Instance(), ExperimentData::INFO_CHANGE, [this] { Flush(); });
  // The bag count is part of the cost text, so a change in the bag repaints that line without a
  // full flush.
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice&) { FlushCost(); });
  OnClick("btn_hire", [this] { OnHire(); });
  OnClick("btn_up", [] { ExperimentCtrl::SendExperimentOptReq(3); });
  OnClick("btn_help", [] {
    DescTip::Instance().SetContent(Language::Experiment::DigAccountContent, Language::Experiment::DigAccountTitle);
  });
  ui_->grades.Create(
      Ph("ph_list"),
      {.row = Ph("ph_item").record, .direction = ScrollDir::Horizontal, .interval = 8, .margin = 6, .zorder = 100});
  ui_->grades.GetView()->setTouchEnabled(false);
  // The grades all fit, and the frame of the selected one stands out past its row.
  ui_->grades.GetView()->setClippingEnabled(false);
  // The grade selected shows what it digs up.
  ui_->grades.SetSelectCallBack([this](DigAccountShowRender& row) {
    if (!ui_->awards_built) {
      ui_->awards.Create(Ph("ph_award_list"), {.interval = 3, .zorder = 100});
      ui_->awards_built = true;
    }
    const auto& grades = ui_->grades.GetDataList();
    const int index = row.GetIndex();
    // An index outside the list, such as the -1 that OnFlush uses for an unknown grade, shows an
    // empty award list instead of reading past the grades.
    ui_->awards.SetAwards(index >= 0 && index < std::ssize(grades) ? AwardsOf(grades[index])
                                                                   : std::span<const Award>());
  });
  std::vector<int> grades;
  // The table's keys become the row data, so a row's index and its grade are separate numbers.
  // OnFlush searches this list to get from one to the other, and grades need not start at 0 or be
  // consecutive.
  for (const auto& [grade, row] : Mining().Miner) grades.push_back(grade);
  ui_->grades.SetDataList(grades);
  SetImage("img_consum_icon", ItemData::GetItemIconPath(Mining().flushConsum.item.id));
  FlushCost();
}

// Shows held against needed, in green once the bag holds enough: with a cost of 5, holding 3 is
// red and holding 5 is green. It only colours the text and disables no button.
void DigOreAccountView::FlushCost() {
  const MiningTable::ItemCost& cost = Mining().flushConsum.item;
  const auto held = static_cast<int>(BagData::Instance().GetItemNumInBagById(cost.id));
  SetRichText(
      "rich_consum",
      Format(Language::Experiment::CostText, held >= cost.count ? COLORSTR::GREEN : COLORSTR::RED, held, cost.count),
      18, Color3B{0xa1, 0x94, 0x81});
}

void DigOreAccountView::OnHire() {
  // Copied now, so an answer given later still hires on the slot the question was asked for, even
  // if SetData has since replaced data_.
  const int slot = data_.slot;
  const auto hire = [this, slot] {
    ExperimentCtrl::SendExperimentOptReq(2, slot);
    GetViewDef()->Close();
  };
  // At the top grade there is nothing better to wait for, so the hire goes out without a question.
  if (ExperimentData::Instance().GetBaseInfo().quality >= Mining().TopGrade()) return hire();
  if (!alert_) alert_ = std::make_unique<Alert>();
  alert_->SetLableString(Language::Experiment::QualityTip);
  // Set again at each click, because the alert is reused and the function carries the slot of that
  // click.
  alert_->SetOkFunc(hire);
  alert_->Open();
}

void DigOreAccountView::OnFlush(const FlushParams&) {
  const MiningTable& table = Mining();
  const DigBaseInfo info = ExperimentData::Instance().GetBaseInfo();
  // The first number is what remains: with initTimes 5 and dig_num 2 the text ends in 3/5.
  SetText("lbl_dig_num",
          Format("%s%d/%d", Language::Experiment::FindDigTip4, table.initTimes - info.dig_num, table.initTimes));
  ui_->grades.RefreshItems();
  const auto& grades = ui_->grades.GetDataList();
  const auto current = std::ranges::find(grades, info.quality);
  // With grades 1, 2 and 3 in the list, quality 3 selects index 2. A quality that is not listed
  // passes -1.
  ui_->grades.SelectIndex(current != grades.end() ? static_cast<int>(current - grades.begin()) : -1);
  StartResumeCountdown();
}

void DigOreAccountView::StartResumeCountdown() {
  RunResumeCountdown(resume_timer_, [this](const std::string& text) { SetText("lbl_time_tip", text); });
}

void DigOreAccountView::ReleaseCallBack() {
  // The countdown's function holds this view and writes to its label, so the timer has to go when
  // the widgets are released.
  resume_timer_ = {};
  alert_.reset();
}

// --- The award

struct DigOreAwardView::Ui {
  std::unique_ptr<RoleDisplay> miner;
  ListView<DigAwardRender> awards;
};

DigOreAwardView::DigOreAwardView() : DigOreDialog("DigOreAward", 4) {}

DigOreAwardView::~DigOreAwardView() = default;

void DigOreAwardView::LoadCallBack() {
  ui_->miner = MakeMinerDisplay(Get("layout_dig_award"), 100, {150, 314});
  ui_->awards.Create(Ph("ph_award_list"), {.row = Ph("ph_item").record, .interval = 18, .zorder = 100});
  // For a multiplier of 2 or less there is no title here, and the button keeps the one from the
  // layout.
  if (const auto title = MultipleTitle(Mining().MultipleTimes())) {
    Get<XButton>("btn_double_lingqu")->setTitleText(*title);
  }
  OnClick("btn_lingqu", [this] { Claim(1); });
  OnClick("btn_double_lingqu", [this] { Claim(2); });
}

// A multiplier of 3 reads numerals[2], the third entry. One beyond the end of the list falls back
// to DoubleWord. The early return means the index is at least 2, so the cast to size_t cannot
// wrap.
std::optional<std::string> DigOreAwardView::MultipleTitle(int times) {
  if (times <= 2) return std::nullopt;
  const auto& numerals = Language::Common::ChineseNum;
  const bool named = times <= std::ssize(numerals);
  return Format(Language::Experiment::TimesClaim,
                named ? numerals[static_cast<size_t>(times - 1)] : Language::Experiment::DoubleWord);
}

// The dialog closes without waiting for the server's answer. The grade is cleared on closing, so
// the check for the hiring dialog comes last and relies on nothing kept here.
void DigOreAwardView::Claim(int way) {
  ExperimentCtrl::SendExperimentOptReq(5, way);
  GetViewDef()->Close();
  ExperimentCtrl::CheckNeedOpenDigAcountView();
}

void DigOreAwardView::OnFlush(const FlushParams&) {
  // CloseCallBack clears the grade, so a flush after closing paints nothing until SetData names
  // another.
  if (!idx_) return;
  const int grade = *idx_;
  ShowMiner(*ui_->miner, grade);
  SetImage("img_lv_name", GradeImage("img_lbl_lv_", grade));
  SetImage("img_award_tip", GradeImage("img_lbl_get_", grade));
  SetImage("img_gold", ShopData::GetMoneyTypeIcon(MoneyType::Yuanbao));
  Get("img_gold")->setScale(0.35f);
  SetText("lbl_gold", std::to_string(Mining().MultiplePrice()));
  const std::span<const Award> awards = AwardsOf(grade);
  ui_->awards.SetDataList(std::vector<Award>(awards.begin(), awards.end()));
}

void DigOreAwardView::CloseCallBack() {
  DigOreDialog::CloseCallBack();
  // Each award has to be announced by its own SetData; otherwise the next opening would present
  // the old grade again.
  idx_.reset();
}

// --- Robbing

struct DigOreRobView::Ui {
  CellList<BaseCell> awards;
  bool awards_built = false;
};

DigOreRobView::DigOreRobView() : DigOreDialog("DigOreRob", 2) {}

DigOreRobView::~DigOreRobView() = default;

void DigOreRobView::LoadCallBack() {
  // From the first building to the release, whether or not the dialog is open.
  AddEvent(ExperimentData::Instance(), ExperimentData::INTO_PK, [this](const DigDuelEvent& event) {
    // The controller may already be gone when the event arrives, and then the duel is not opened.
    ExperimentCtrl* ctrl = ExperimentCtrl::Find();
    if (!ctrl) return;
    SceneModal& duel = ctrl->GetSceneModal();
    // data_ is not cleared when the dialog closes, so the slot is still known if the duel starts
    // afterwards. Slot 0 stands in when no miner was ever set.
    duel.SetData(event.info, data_ ? data_->slot : 0);
    duel.Open();
  });
  // A miner that is gone can no longer be robbed.
  AddEvent(ExperimentData::Instance(), ExperimentData::SLOT_FREED, [this](int slot) {
    // The slot alone does not tell whether the dialog is showing, since data_ outlives the
    // closing; hence the test for IsOpen.
    if (data_ && data_->slot == slot && IsOpen()) GetViewDef()->Close();
  });
  OnClick("btn_get", [this] {
    if (data_) ExperimentCtrl::SendExperimentOptReq(6, data_->slot);
  });
}

void DigOreRobView::OnFlush(const FlushParams&) {
  if (!data_) return;
  const MiningTable& table = Mining();
  const auto& names = Language::Experiment::AccountName;
  // A quality outside the list of names leaves the title as RobTip1 alone instead of reading past
  // the list.
  const bool named = data_->quality >= 0 && data_->quality < std::ssize(names);
  SetText("lbl_title",
          std::string(named ? names[static_cast<size_t>(data_->quality)] : "") + Language::Experiment::RobTip1);
  const DigBaseInfo info = ExperimentData::Instance().GetBaseInfo();
  // Shows the robberies left today: daytimes 6 with plunder_num 2 ends in 4/6.
  SetText("lbl_spare_time", Format("%s%d/%d", Language::Experiment::RobTip2, table.torob.daytimes - info.plunder_num,
                                   table.torob.daytimes));
  SetText("lbl_role_name", data_->role_name);
  SetText("lbl_glide_name", data_->gilde_name.empty() ? Language::Experiment::NoGuild : data_->gilde_name);
  if (!ui_->awards_built) {
    ui_->awards.Create(Ph("ph_award_list"), {.interval = 3, .zorder = 100});
    ui_->awards_built = true;
  }
  ui_->awards.SetAwards(AwardsOf(data_->quality));
}

// --- The robbery's share

struct DigOreRobAwardView::Ui {
  std::unique_ptr<GridScroll<BaseCell>> grid;
};

DigOreRobAwardView::DigOreRobAwardView() : DigOreDialog("DigOreRobAward", 5) { SetIsAnyClickClose(true); }

DigOreRobAwardView::~DigOreRobAwardView() = default;

std::vector<ItemDataWrapper> DigOreRobAwardView::ShareOf(int grade, int rate) {
  std::vector<ItemDataWrapper> items;
  for (const Award& award : AwardsOf(grade)) {
    // The product is taken as a double so that the fraction survives until the rounding: 15 at a
    // rate of 2500 is 3.75 and becomes 4, while 20 at 2500 is exactly 5. Any positive share yields
    // at least 1, and a rate of 0 still lists the item with a count of 0.
    const auto count = static_cast<int64_t>(std::ceil(static_cast<double>(award.count) * rate / 10000));
    items.push_back({.item_id = award.id, .num = count, .is_bind = award.bind});
  }
  return items;
}

void DigOreRobAwardView::LoadCallBack() {
  OnClick("btn_get_award", [this] { GetViewDef()->Close(); });
}

void DigOreRobAwardView::OnFlush(const FlushParams&) {
  if (!data_) return;
  // Closing destroys the grid, so it is built anew for each result. Flushes while the dialog stays
  // open reuse it.
  if (!ui_->grid) {
    ui_->grid = std::make_unique<GridScroll<BaseCell>>();
    ui_->grid->Create(Ph("ph_bag"), {.row = BaseCell::Layout(), .line_count = 4, .zorder = 100});
  }
  ui_->grid->SetDataList(ShareOf(data_->idx, data_->rate));
}

void DigOreRobAwardView::CloseCallBack() {
  DigOreDialog::CloseCallBack();
  // A dialog that was never loaded has shown no share, so it sends no request and keeps its data.
  if (!IsLoaded()) return;
  // Sent on closing and not from the button, so a click anywhere that closes the dialog sends it
  // as well.
  ExperimentCtrl::SendExperimentOptReq(8);
  data_.reset();
  ui_->grid.reset();
}

}  // namespace tavo
