/*
 * Shows the current envelope and leads the player from opening it to taking it. The window asks
 * for the state when it loads and redraws from GrabRedEnvelopeData on each flush; its open button
 * requests the amount and brings up the tip, where the reward is taken or the recharge window
 * opened. Both windows read the same data singleton and keep only layout and animation state of
 * their own. The window leaves by flying into the HUD icon, and its root must be put back
 * afterwards.
 */
#include "game/grab_red_envelope/grab_red_envelope_view.h"

#include <cmath>

#include "base/format.h"
#include "core/frame_time.h"
#include "core/render_unit.h"
#include "engine/action.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_layout.h"
#include "engine/widgets/x_text.h"
#include "game/charge_reward/charge_reward_data.h"
#include "game/common/events/other_event_type.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/grab_red_envelope/grab_red_envelope_ctrl.h"
#include "game/grab_red_envelope/grab_red_envelope_strings.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/number_bar.h"

namespace tavo {
namespace {

namespace GR = Language::GrabRedEnvelope;

constexpr char kUi[] = "grop_godenvlope_ui_cfg";
constexpr int kOpenEffect = 1166;
constexpr float kUnitGap = 6;

bool FirstRecharged() {
  const ChargeRewardData* rewards = ChargeRewardData::Find();
  return rewards && rewards->IsShouChong();
}

// The word of the currency follows the digits, however many there are, and the two stand centred together on the
// place where the digits stand alone.
void StandBesideUnit(const NumberBar& digits, float alone_x, const std::shared_ptr<XText>& unit) {
  if (!unit) return;
  // Half of the gap and the word's width goes to the left: for a word 34 wide and a place at 200,
  // the digits centre on 180 and the pair on 200. The start is alone_x, not the present position,
  // or each flush would push the digits further left.
  digits.GetView()->setPositionX(alone_x - (kUnitGap + unit->getTextSize().width) / 2);
  PlaceBesideDigits(digits, nullptr, unit, kUnitGap);
}

// "name#amount": both fields go in as plain text, and an entry that lacks either shows nothing.
class RecordListItem : public Render<std::string> {
  void OnFlush(const std::string& entry) override {
    const size_t split = entry.find('#');
    // "Ann#50" is whole; "#50" and "Ann#" are not.
    const bool whole = split != std::string::npos && split > 0 && split + 1 < entry.size();
    SetRichText("rich_record", whole ? Format(GR::Record, RichTextUtil::Plain(entry.substr(0, split)),
                                              RichTextUtil::Plain(entry.substr(split + 1)))
                                     : std::string());
  }
  // The rows are only read, so a selected one gets no mark.
  NodePtr CreateSelectEffect() override { return nullptr; }
};

// Leaves out the entries that RecordListItem would draw as blank rows. The test must stay the same
// as the one there. The order, newest first, is kept.
std::vector<std::string> WholeRecords() {
  std::vector<std::string> rows;
  for (const std::string& entry : GrabRedEnvelopeData::Instance().GetRecordList()) {
    const size_t split = entry.find('#');
    if (split != std::string::npos && split > 0 && split + 1 < entry.size()) rows.push_back(entry);
  }
  return rows;
}

}  // namespace

// --- The window

struct GrabRedEnvelopeView::Ui {
  ListView<RecordListItem> records;
  NumberBar diamonds;
  NumberBar first;
  NumberBar need;
  float diamonds_x = 0;  // where the diamonds stand alone
  std::shared_ptr<AnimateSprite> effect;
  // Where the root stood before the flight, for putting it back.
  Vec2 root_position;
};

GrabRedEnvelopeView::GrabRedEnvelopeView() : BaseView(ViewDef("GrapRobRedEnvelope")) {
  config_tab_ = {{kUi, 1}};
  texture_path_list_ = {ResPath::GetGrapRedEnvlopePath.Atlas()};
  SetModal(true);
}

GrabRedEnvelopeView::~GrabRedEnvelopeView() = default;

void GrabRedEnvelopeView::LoadCallBack() {
  ui_->records.Create(Ph("ph_record_list"), {.row = Ph("ph_record_item").record, .interval = 5, .margin = 3});
  ui_->diamonds.Create(Ph("ph_zs_num"), ResPath::GetGrapRedEnvlopePath("num_119_"), NumberBarGravity::Center);
  // Read before the first flush, which shifts the digits to make room for the word.
  ui_->diamonds_x = ui_->diamonds.GetView()->getPositionX();
  ui_->first.Create(Ph("ph_first_num"), ResPath::GetGrapRedEnvlopePath("num_120_"), NumberBarGravity::Center);
  ui_->need.Create(Ph("ph_need_num"), ResPath::GetGrapRedEnvlopePath("num_120_"), NumberBarGravity::Center);
  OnClick("btn_open_develope", [this] { OnOpen(); });
  OnClick("layout_close", [this] { FlyAway(); });
  OnClick("btn_tips", [] { DescTip::Instance().SetContent(GR::Rules, GR::RulesTitle); });
  Bind(GRAP_REDENVELOPE_EVENT::GetGrapRedEnvlope);
  // A recharge changes the sum still needed without any new envelope state, so it needs a listener
  // of its own.
  Bind(OtherEventType::TODAY_CHARGE_GOLD_CHANGE, [this] { Flush(); });
  // Sent after the listeners are bound, so that the answer finds them in place.
  GrabRedEnvelopeCtrl::SendGetChargeRedEnvlopeData();
}

void GrabRedEnvelopeView::ShowIndexCallBack(int) { Flush(); }

void GrabRedEnvelopeView::ReleaseCallBack() {
  // The effect exists only once the open button has been pressed.
  if (ui_->effect) ui_->effect->setStop();
  // A window released in mid-flight may not reach the end of its animation; a flag left true would
  // make every later FlyAway return at once.
  flying_ = false;
}

void GrabRedEnvelopeView::OnFlush(const FlushParams&) {
  const GrabRedEnvelopeData& data = GrabRedEnvelopeData::Instance();
  const bool show_money = GrabRedEnvelopeData::GetIsShowMoney();
  const bool all_done = GrabRedEnvelopeData::HadGetAll();
  const bool first_recharged = FirstRecharged();
  // The envelope's amount, 0 while it is sealed, and the word that says it is diamonds.
  ui_->diamonds.SetNumber(data.GetZuanShiNum());
  SetShown("lbl_zs_unit", true);
  StandBesideUnit(ui_->diamonds, ui_->diamonds_x, FindNode<XText>("lbl_zs_unit"));
  ui_->first.SetNumber(GrabRedEnvelopeData::GetCanGetZuanSHi());
  // Rounded up, so that paying the number shown is enough: 5.2 reads as 6.
  ui_->need.SetNumber(static_cast<int64_t>(std::ceil(GrabRedEnvelopeData::GetNeedNumber())));
  // Before any state has come the level is none, which does not equal 1, so the first half cannot
  // hold then.
  SetShown("layout_first",
           (GrabRedEnvelopeData::GetCurLevel() == 1 && !first_recharged) || data.GetIsFirstCharge() == 1);
  SetShown("img_tip", show_money && !all_done && first_recharged && data.GetIsFirstCharge() == 0);
  // Shown only while a sum is lacking: with a tier of 1000, 400 recharged shows it and 1000 hides
  // it.
  SetShown("layout_second", GrabRedEnvelopeData::GetNeedNum() > 0 && !show_money && !all_done);
  SetShown("layout_had_get", all_done);
  ui_->records.SetDataList(WholeRecords());
}

void GrabRedEnvelopeView::OnOpen() {
  const bool all_done = GrabRedEnvelopeData::HadGetAll();
  // An amount above 0 means that this envelope is already open; pressing again then only replays
  // the effect and brings the tip back.
  if (GrabRedEnvelopeData::Instance().GetGrapRedEnvlope() <= 0 && !all_done)
    GrabRedEnvelopeCtrl::SendGrapRedEnvlopeReq();
  // Made once, at the button's place and in its parent, then played again on later presses.
  if (!ui_->effect) {
    const auto envelope = Get("btn_open_develope");
    ui_->effect = RenderUnit::CreateEffect(std::nullopt, envelope->getParent()->shared_from_this(),
                                           {.position = envelope->getPosition(), .zorder = 30});
  }
  const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(kOpenEffect);
  ui_->effect->setAnimate(anim.path, anim.name, 1, FrameTime::Effect);
  // The tip does not wait for the amount; the answer's event, which it binds, comes to it later.
  if (!all_done) ViewDef("GrapRobRedEnvelopeTip").Open();
}

void GrabRedEnvelopeView::FlyAway() {
  // The close button and the last envelope's state can both call this. A second run would save a
  // position from the middle of the flight as the one to return to.
  if (flying_) return;
  const auto root = GetRealRootNode();
  const UiNodeAnswer icon = ViewManager::Instance().GetUiNode("MainUi", "red_icon");
  if (!root || !icon.node) return CloseHelper();
  flying_ = true;
  ui_->root_position = root->getPosition();
  ChangeModal(false);
  const Size size = icon.node->getContentSize();
  const Vec2 centre = icon.node->convertToWorldSpace({size.width / 2, size.height / 2});
  const Vec2 from = root->getPosition();
  const double distance = std::hypot(centre.x - from.x, centre.y - from.y);
  // The time grows with the distance from a base of 0.2 seconds: 1000 units take 0.55.
  const double seconds = distance * 0.00035 + 0.2;
  // The view may be destroyed before the flight ends, so the callback checks this token before it
  // touches any member.
  const Lifetime alive = GetLifetime();
  root->runAction(Sequence(Spawn(MoveTo(seconds, centre), ScaleTo(seconds, 0)), Call([this, alive] {
                             if (alive.expired()) return;
                             const auto node = GetRealRootNode();
                             if (node) node->stopAllActions();
                             CloseHelper();
                             if (node) {
                               // The flight leaves the root on the icon at scale 0; unless both
                               // are put back, a root used again would be invisible.
                               node->setPosition(ui_->root_position);
                               node->setScale(1);
                             }
                             ChangeModal(true);
                             flying_ = false;
                           })));
}

// --- The tip

struct GrabRedEnvelopeTipView::Ui {
  NumberBar amount;
  NumberBar need;
  float amount_x = 0;  // where the amount stands alone
};

GrabRedEnvelopeTipView::GrabRedEnvelopeTipView() : BaseView(ViewDef("GrapRobRedEnvelopeTip")) {
  config_tab_ = {{kUi, 2}};
  texture_path_list_ = {ResPath::GetGrapRedEnvlopePath.Atlas()};
  SetIsAnyClickClose(true);
}

GrabRedEnvelopeTipView::~GrabRedEnvelopeTipView() = default;

void GrabRedEnvelopeTipView::LoadCallBack() {
  ui_->amount.Create(Ph("ph_amount"), ResPath::GetGrapRedEnvlopePath("num_119_"), NumberBarGravity::Center);
  ui_->amount.SetSpace(-5);
  ui_->amount_x = ui_->amount.GetView()->getPositionX();
  ui_->need.Create(Ph("ph_need"), ResPath::GetGrapRedEnvlopePath("num_120_"), NumberBarGravity::Center);
  OnClick("btn_get", [this] { Take(); });
  Bind(GRAP_REDENVELOPE_EVENT::GetGrapRedEnvlope);
  Bind(OtherEventType::TODAY_CHARGE_GOLD_CHANGE, [this] { Flush(); });
}

void GrabRedEnvelopeTipView::OnFlush(const FlushParams&) {
  const GrabRedEnvelopeData& data = GrabRedEnvelopeData::Instance();
  // Without a first recharge the tip names the table's first-charge amount, even when the server's
  // flag is not 1.
  const bool first = data.GetIsFirstCharge() == 1 || !FirstRecharged();
  ui_->amount.SetNumber(first ? GrabRedEnvelopeData::GetCanGetZuanSHi() : data.GetGrapRedEnvlope());
  StandBesideUnit(ui_->amount, ui_->amount_x, FindNode<XText>("lbl_amount_unit"));
  const bool show_money = GrabRedEnvelopeData::GetIsShowMoney();
  SetShown("img_had", show_money);
  SetShown("img_show_desc1", show_money);
  SetShown("img_show_desc2", !show_money);
  // The number goes with the second description, so both are hidden together.
  ui_->need.GetView()->setVisible(!show_money);
  ui_->need.SetNumber(static_cast<int64_t>(std::ceil(GrabRedEnvelopeData::GetNeedNumber())));
}

void GrabRedEnvelopeTipView::Take() {
  const GrabRedEnvelopeData& data = GrabRedEnvelopeData::Instance();
  // The first-charge envelope skips the check on the sum. Otherwise a tier of 1000 with 400
  // recharged lacks 600 and leads to the recharge window, as does having no tier, where GetNeedNum
  // gives 1.
  if (data.GetIsFirstCharge() != 1 && GrabRedEnvelopeData::GetNeedNum() > 0) {
    ViewDef("ZsVip#Recharge").Open();
  } else {
    // The reward is asked for before the next opening, in the order the rules text tells the
    // player: taking one envelope opens the next.
    GrabRedEnvelopeCtrl::SendGetRewardReq();
    GrabRedEnvelopeCtrl::SendGrapRedEnvlopeReq();
  }
  CloseHelper();
}

}  // namespace tavo
