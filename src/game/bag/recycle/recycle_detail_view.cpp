// The recycle detail dialog: experience, jade fragments, bound gold and rune essence, plain or doubled.
#include "base/format.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_strings.h"
#include "game/bag/recycle/recycle_views.h"
#include "game/common/game_math.h"
#include "game/common/res_path.h"
#include "game/role/role_data.h"
#include "gameui/widgets/number_bar.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

// Fills five digit bars from the bag model's recycle estimate and turns the two buttons into one
// request, told apart by the index 1 or 2. Each refresh reads the estimate afresh and writes it to
// the bars and texts, and a click gathers the pieces from the model again, sends the request and
// closes the dialog.
constexpr int kBars = 5;
// The digits of each bar, under the bag's pictures.
constexpr const char* kDigits[kBars] = {"num_1_", "num_3_", "num_1_", "num_1_", "num_2_"};

}  // namespace

struct RecycleDetailView::Ui {
  std::array<NumberBar, kBars> bars;
};

RecycleDetailView::RecycleDetailView() : BaseView(ViewDef("RecycleDetail")) {
  config_tab_ = {{"bag_ui_cfg", 7}};
  is_modal_ = true;
}

RecycleDetailView::~RecycleDetailView() = default;

void RecycleDetailView::LoadCallBack() {
  OnClick("btn_free", [this] { Recycle(1); });
  OnClick("btn_double", [this] { Recycle(2); });
  SetShown("loongstone", false);
  SetShown("shadowstone", false);
  for (int bar = 0; bar < kBars; ++bar) {
    // Bars count from 0 and placeholders from 1: bar 0 sits at ph_1, bar 4 at ph_5.
    ui_->bars[bar].Create(Ph(Format("ph_%d", bar + 1)), ResPath::GetBag(kDigits[bar]), NumberBarGravity::Left);
  }
}

void RecycleDetailView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void RecycleDetailView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void RecycleDetailView::OnFlush(const FlushParams&) {
  const std::optional<BagData::RecycleDetail> detail = BagData::Instance().GetEquipRecycleDetail();
  if (!detail) return;
  // The order must match kDigits and the placeholders. With exp 300 the first two bars read 300
  // and 600.
  const int64_t values[kBars] = {detail->exp, detail->exp * 2, detail->jade_debris, detail->bind_gold, detail->fuwen};
  for (int bar = 0; bar < kBars; ++bar) ui_->bars[bar].SetNumber(values[bar]);
  // Without experience the double button is disabled and its cost reads 0.
  const bool doubles = detail->exp > 0;
  if (auto button = FindNode<XButton>("btn_double")) button->setEnabled(doubles);
  SetRichText("rich_self_bind_gold",
              Format(Language::Bag::OwnBindGold,
                     GameMath::GetStringShowMoneynum(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_BIND_GOLD))));
  SetRichText("rich_cost_bind_gold", Format(Language::Bag::DoubleRecycle, doubles ? detail->doublepay_bindgold : 0));
}

void RecycleDetailView::Recycle(int btn_index) {
  BagData& bag = BagData::Instance();
  // The grid is read at the click, not kept from the last refresh. With a count of 0 nothing is
  // sent, yet the dialog still closes.
  const auto [series, count] = bag.GetEquipIndexAndSeriesTable(bag.GetRecycleGrid());
  if (count > 0) {
    BagCtrl::SendBagRecycleRewardReq(count, static_cast<int>(BagData::GetRecycleSelectBtn()), btn_index, series);
  }
  CloseHelper();
}

}  // namespace tavo
