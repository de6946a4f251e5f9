// The out-of-print window and what the two pack pages share.
#include <algorithm>

#include "base/format.h"
#include "base/lookup.h"
#include "config/welfare_cfg.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "game/common/color.h"
#include "game/common/common_consts.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/item/base_cell.h"
#include "game/out_of_print/out_of_print_ctrl.h"
#include "game/out_of_print/out_of_print_strings.h"
#include "game/out_of_print/out_of_print_views.h"
#include "game/widgets/cell_list.h"
#include "game/zs_vip/zs_vip_data.h"
#include "gameui/view/alert.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/number_bar.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

namespace OP = Language::OutOfPrint;

constexpr float kEffectFrame = 0.17f;
const CommonDataManager::DigitImages kSpecialMarks{.prefix = "img_out_of_print_2", .folder = "out_of_print"};

void PlayOpenClose() {
  // No sound plays while there is no audio manager.
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOpenCloseUiEffect();
}

const std::vector<OutOfPrintPack>& Packs() { return Config(JueBanQiangGouConfig).JBQGAwards; }

struct PackAward {
  ItemDataWrapper item;
  std::string mark;
};

// An award of the pack, with the corner mark of its `special`; no selection, and a tap does nothing.
class CellItem : public Render<PackAward> {
 public:
  CellItem() {
    GetView()->addChild(cell_.GetView());
    cell_.SetIsShowTips(false);
    SetContentSize({BaseCell::SIZE, BaseCell::SIZE});
  }

 private:
  void OnFlush(const PackAward& award) override {
    cell_.SetData(award.item);
    SetAwardMark(cell_, award.mark);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
  ActBaseCell cell_;
};

}  // namespace

// A need of the role's noble level or less can be bought: green then, also when the two are equal.
void ShowNeed(UiNodes& nodes, std::string_view name, int need, int size) {
  // The text ends in CanBuy in both cases; only the colour tells whether the role's level is
  // enough.
  const auto [label, level] = ZsVipData::GetZsVipStr(need);
  const Color3B color = need <= ZsVipData::GetZsVipLv() ? COLOR3B::GREEN : COLOR3B::RED;
  nodes.SetRichText(name, Format(OP::Condition, label, level, OP::CanBuy), size, color);
}

void AskOutOfPrint(std::unique_ptr<Alert>& alert, int pack, int64_t price, int need) {
  // The caller keeps the alert and reuses it, so text, OK label and OK function are set anew on
  // each call: a role that has reached the level since the last one must not be sent to recharge
  // again.
  if (!alert) {
    alert = std::make_unique<Alert>();
    alert->SetCancelString(Language::Common::Cancel);
  }
  if (need <= ZsVipData::GetZsVipLv()) {
    alert->SetLableString(Format(OP::OutOfPrintTip, price));
    alert->SetOkString(Language::Common::Confirm);
    // The pack number is copied, so a change of page while the alert is open does not change what
    // is bought.
    alert->SetOkFunc([pack] { OutOfPrintCtrl::SendOutOfPrintReq(pack); });
  } else {
    const auto [label, level] = ZsVipData::GetZsVipStr(need);
    alert->SetLableString(Format(OP::OutOfPrintTip2, COLORSTR::GREEN, label, level));
    alert->SetOkString(OP::ToOpen);
    alert->SetOkFunc([] { ViewDef("ZsVip#Recharge").Open(); });
  }
  alert->Open();
}

struct OutOfPrintView::Ui {
  std::shared_ptr<AnimateSprite> effect;
  NumberBar price;
  GridScroll<CellItem> awards;
};

OutOfPrintView::OutOfPrintView() : BaseView(ViewDef("OutOfPrint")) {
  config_tab_ = {{"out_of_print_ui_cfg", 1}};
  texture_path_list_ = {ResPath::GetOutOfPrint.Atlas()};
  SetModal(true);
}

OutOfPrintView::~OutOfPrintView() = default;

void OutOfPrintView::LoadCallBack() {
  const auto text = Get("img_text");
  // The anchor moves to the lower left corner without moving the picture: at position (100, 50),
  // size 60 by 20 and anchor (0.5, 0.5), the corner is (70, 40). Pictures of other sizes, set on
  // later pages, then keep that corner instead of their centre.
  const Vec2 corner = text->getPosition() - Vec2{text->getContentSize().width * text->getAnchorPoint().x,
                                                 text->getContentSize().height * text->getAnchorPoint().y};
  text->setAnchorPoint({0, 0});
  text->setPosition(corner);
  const Placeholder& spot = Ph("ph_eff");
  ui_->effect = RenderUnit::CreateEffect(std::nullopt, spot.parent.get(), {.position = spot.Position(), .zorder = 20});
  ui_->price.Create(Ph("ph_price"), ResPath::GetCommon("num_4_"), NumberBarGravity::Right);
  ui_->price.SetSpace(-10);
  const OutOfPrintPack* first = FindAt(Packs(), gear_ - 1);
  // The line count comes from the pack selected at load time and is not changed on later pages.
  // Eight awards give 4; one award gives 0, which is raised to 1.
  const int per_line = std::max<int>(1, first ? static_cast<int>(first->award.size()) / 2 : 1);
  ui_->awards.Create(Ph("ph_cell_list"), {.line_count = per_line, .line_dis = BaseCell::SIZE + 10});
  for (const char* arrow : {"btn_left", "btn_right"}) Get(arrow)->setScale(1.5f);
  OnClick("btn_left", [this] { Move(-1); });
  OnClick("btn_right", [this] { Move(1); });
  OnClick("layout_btn_1", [this] { Buy(); });
  // Each new state moves the window to the lowest unbought pack: tags {1, 0, 0} have their first 0
  // at position 1, which is pack 2. With nothing left to buy, the window closes.
  AddEvent(OutOfPrintData::Instance(), OutOfPrintData::INFO_CHANGE, [this](const std::vector<int>& tags) {
    const auto open = std::ranges::find(tags, 0);
    if (open == tags.end()) return CloseHelper();
    gear_ = static_cast<int>(open - tags.begin()) + 1;
    FlushArrows();
    Flush();
  });
}

void OutOfPrintView::OpenCallBack() { PlayOpenClose(); }
void OutOfPrintView::CloseCallBack() { PlayOpenClose(); }
void OutOfPrintView::ReleaseCallBack() { alert_.reset(); }

void OutOfPrintView::ShowIndexCallBack(int) {
  gear_ = OutOfPrintData::Instance().GetCurPage();
  FlushArrows();
  Flush();
}

void OutOfPrintView::Move(int step) {
  // std::clamp needs an upper bound that is not below the lower one, so the count is raised to 1
  // when no packs are configured.
  gear_ = std::clamp(gear_ + step, 1, std::max(1, OutOfPrintData::PackCount()));
  FlushArrows();
  Flush();
}

void OutOfPrintView::FlushArrows() {
  SetShown("btn_left", gear_ > 1);
  SetShown("btn_right", gear_ < OutOfPrintData::PackCount());
}

void OutOfPrintView::OnFlush(const FlushParams& params) {
  if (params.Has("gear")) {
    // A caller may ask for a pack by number; one out of range gives the nearest page, and a
    // missing number gives the first. The arrows depend on gear_ and must follow it here too.
    gear_ = std::clamp(params["gear"]["gear"].AsInt(1), 1, std::max(1, OutOfPrintData::PackCount()));
    FlushArrows();
  }
  const OutOfPrintPack* pack = FindAt(Packs(), gear_ - 1);
  // Without a configured pack the window keeps what it showed.
  if (!pack) return;
  SetImage("img_name", ResPath::GetOutOfPrint(Format("img_out_of_print_%d", gear_)));
  SetShown("img_probability_2", gear_ <= 2);
  // An effect id of 0 means no effect: the sprite is hidden and stopped, so that the animation of
  // the page before does not run on.
  ui_->effect->setVisible(pack->effect_id > 0);
  if (pack->effect_id > 0) {
    const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(pack->effect_id);
    ui_->effect->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, kEffectFrame);
  } else {
    ui_->effect->setStop();
  }
  SetImage("img_text", ResPath::GetOutOfPrint(Format("out_of_print_text_%d", gear_)));
  // Only the first consume counts as the price. Buy reads it in the same way, so the alert asks
  // for the amount shown here.
  const int64_t price = pack->consume.empty() ? 0 : pack->consume.front().count.value_or(0);
  ui_->price.SetNumber(price);
  std::vector<PackAward> awards;
  for (const Award& award : pack->award) {
    if (auto item = ItemData::InitItemDataByCfg(award))
      awards.push_back({*item, AwardMarkPath(award.special, kSpecialMarks)});
  }
  ui_->awards.SetDataList(std::move(awards));
  ShowNeed(*this, "rich_condition", pack->needDiamondLv, 18);
  const bool bought = OutOfPrintData::Instance().IsBought(gear_);
  SetImage("img_buy", ResPath::GetOutOfPrint(bought ? "img_buy2" : "img_buy"));
  XUI::SetLayoutImgsGrey(Get("layout_btn_1"), bought, true);
}

void OutOfPrintView::Buy() {
  const OutOfPrintPack* pack = FindAt(Packs(), gear_ - 1);
  // A bought pack is refused here as well, whatever the state of the button.
  if (!pack || OutOfPrintData::Instance().IsBought(gear_)) return;
  const int64_t price = pack->consume.empty() ? 0 : pack->consume.front().count.value_or(0);
  AskOutOfPrint(alert_, gear_, price, pack->needDiamondLv);
}

}  // namespace tavo
