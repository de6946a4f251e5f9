/*
 * Shows the altar: the offering item held, the progress towards the last threshold, and the boss
 * and awards of the current stage. Opening asks the server for the count, and the answer comes
 * back through the event of ChiYouData. Each flush renews the item line and the progress, while
 * the model, awards and name are redone only when the stage differs from shown_stage_. An offering
 * is a request only; the count on screen moves when the server reports a new one.
 */
#include "game/boss/chi_you/chi_you_view.h"

#include "base/format.h"
#include "core/frame_time.h"
#include "engine/widgets/x_loading_bar.h"
#include "game/bag/bag_data.h"
#include "game/boss/boss_data.h"
#include "game/boss/chi_you/chi_you_ctrl.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/model_animate.h"
#include "gameui/widgets/progress_bar.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// Takes the path of the item's icon, then the number held.
constexpr char kOwned[] = "（拥有：{image;%s;30,25;0.35}%s）";
constexpr float kCellLine = BaseCell::SIZE + 5;

}  // namespace

struct ChiYouView::Ui {
  std::optional<ModelAnimate> model;
  GridScroll<ActBaseCell> awards;
  ProgressBar progress;
};

ChiYouView::ChiYouView() : BaseView(ViewDef("Chiyou")) {
  UseCommonFrame(ResPath::GetWord("word_chiyou"));
  config_tab_.push_back({"new_boss_ui_cfg", 10});
  texture_path_list_ = {"res/xui/chi_you.png"};
}

ChiYouView::~ChiYouView() = default;

void ChiYouView::LoadCallBack() {
  const Placeholder& spot = Ph("ph_monster");
  ui_->model.emplace(ResPath::GetMonsterAnimPath, spot.parent.get(), GameMath::DirDown);
  ui_->model->SetFrameInterval(FrameTime::RoleStand);
  ui_->model->SetZOrder(50);
  ui_->awards.Create(Ph("ph_award_list"), {.line_count = 5, .line_dis = kCellLine, .zorder = 99});
  ui_->progress.SetView(Get<XLoadingBar>("prog9_chiyou"));
  XUI::RichTextSetCenter(Get<XRichText>("rich_1"));
  OnClick("btn_1", [this] { OnOffer(); });
  // The count and the bag are the two changing inputs of OnFlush, so the window listens to both.
  AddEvent(ChiYouData::Instance(), ChiYouData::CHIYOU_BOSS_NUM);
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE);
}

void ChiYouView::OpenCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  // Type 1 asks for the count. Until the answer arrives the window shows the count already held,
  // or 0.
  ChiYouCtrl::SendChiYouReq(1);
}

void ChiYouView::OnFlush(const FlushParams&) {
  const ChiYouJieZhenTable& table = Config(ChiYouJieZhenCfg);
  // Without a configured cost the item line is left as it is.
  if (table.consume) {
    const auto item = ItemData::InitItemDataByCfg(*table.consume);
    const int icon = item ? ItemData::GetItemConfig(item->item_id).icon : 0;
    const int64_t held = BagData::GetConsumesCount(table.consume->id, table.consume->type);
    // Green needs just one item in the bag; whether the whole cost is covered is tested in
    // OnOffer.
    SetRichText("rich_1", Format(kOwned, ResPath::GetItem(icon), held), 20, held > 0 ? COLOR3B::GREEN : COLOR3B::RED);
    // Centred again because the text has just been replaced.
    XUI::RichTextSetCenter(Get<XRichText>("rich_1"));
  }
  const int64_t count = ChiYouData::GetChiyouTime();
  ui_->progress.SetPercent(ChiYouData::GetPercent(table, count));
  SetText("lbl_chiyou_prog", Format("%s/%s", count, ChiYouData::LastThreshold(table)));

  const int stage = ChiYouData::GetStage(table, count);
  // Stages start at 1 and closing resets shown_stage_ to 0, so the first flush after reopening
  // always gets past this line. Later flushes at the same stage end here and leave the model and
  // the award list alone.
  if (stage == shown_stage_) return;
  shown_stage_ = stage;
  std::vector<ItemDataWrapper> awards;
  // Stages count from 1 and the lists from 0, so stage 2 reads element 1. A stage without a
  // preview empties the award list.
  if (const auto* preview = FindAt(table.PreviewAward, stage - 1)) {
    for (const Award& award : *preview) {
      // An award that yields no item is left out and takes up no cell.
      if (auto item = ItemData::InitItemDataByCfg(award)) awards.push_back(*item);
    }
  }
  ui_->awards.SetDataList(awards);
  ui_->awards.SetCenter();
  const int* boss_id = FindAt(table.BossId, stage - 1);
  ui_->model->Show(boss_id ? BossData::GetMosterCfg(*boss_id).modelid : 0);
  const Placeholder& spot = Ph("ph_monster");
  // At stages 1 and 2 the model's y is 100 less than the placeholder's; from stage 3 on it stands
  // exactly on it.
  ui_->model->SetAnimPosition(spot.Position() - Vec2(0, stage >= 3 ? 0 : 100));
  SetImage("img_name", ResPath::GetChiyou("chiyou_name_" + std::to_string(stage)));
}

// Checks the cost in the bag before asking for an offering, so no request goes out when it is not
// covered. Nothing is deducted or counted here.
void ChiYouView::OnOffer() {
  const auto& consume = Config(ChiYouJieZhenCfg).consume;
  if (!consume) return;
  const std::vector<Consume> cost{*consume};
  if (BagData::CheckConsumesCount2(cost, true)) ChiYouCtrl::SendChiYouReq(2);
}

void ChiYouView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  // No stage has the number 0, so the next opening builds the model and awards anew.
  shown_stage_ = 0;
}

}  // namespace tavo
