/*
 * Builds the page on which a role picks a red-packet type, sees its cost and sends it. InitView
 * prepares the record list and the buttons, while the type boxes wait for RefreshView, which also
 * redraws the points and the records and starts the cooling timer. The chosen type lives in
 * selected_, counted from 1, and is shared by the ticks, the cost line and the send request. The
 * timer handle is held only while a cooling time remains, and UpdateCooling drops it by itself
 * when the time has run out.
 */
#include "game/activity_brilliant/event/send_red_packet_view.h"

#include "base/format.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_text.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/event/activity_event_queries.h"
#include "game/activity_brilliant/event/event_pages_strings.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/widgets/widgets_strings.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;

constexpr int kSelectorZ = 300;
constexpr float kBoxGap = 120;

const Value& PacketTypes() { return ActQuery::ConfigOf(ActNum(ACT_ID::FHB))["redPackList"]; }

}  // namespace

SendRedPacketView::SendRedPacketView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id) {
  LoadView();
}

SendRedPacketView::~SendRedPacketView() = default;

// Reads the configuration afresh at each call, so the cost follows the data held at that moment.
int64_t SendRedPacketView::CostOf(int i) { return ActQuery::At(PacketTypes(), i)["costScore"].AsInt64(); }

void SendRedPacketView::InitView() {
  const Placeholder* spot = FindPh("ph_rob_list");
  const Placeholder* row = FindPh("ph_rob_item");
  if (spot && row) {
    records_.Create(*spot, {.row = row->record, .jump = JumpDirection::Top, .zorder = 100});
    records_.SetEmptyText(Language::Widgets::NoRecord);
  }
  selected_ = 1;
  SetText("lbl_send_text", Format(Text::SendRedPacketComsume, std::to_string(CostOf(1))));
  if (auto send = FindNode<Widget>("btn_send")) {
    // The lambda reads selected_ at the tap, not now, so the request carries the type chosen last.
    XUI::AddClickEventListener(
        send, [this] { ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::FHB, 1, selected_); }, {}, 0);
  }
  if (auto charge = FindNode<Widget>("btn_go_charge")) {
    XUI::AddClickEventListener(
        charge,
        [this] {
          ViewDef("ZsVip#Recharge").Open();
          ActivityBrilliantCtrl::CloseView(ActId());
        },
        {}, 0);
  }
  if (auto rich = FindNode<XRichText>("rich_next_send_time")) XUI::RichTextSetCenter(rich);
}

// One check box, tick and name per type, built at the first refresh so that a configuration that came late has them.
void SendRedPacketView::BuildTypeSelector() {
  const NodePtr layout = FindNode("layout_rob_red_packet");
  if (types_built_ || !layout) return;
  types_built_ = true;
  int i = 0;
  for (const Value* type : ActQuery::EntriesOf(PacketTypes())) {
    ++i;
    // Boxes stand in one row, 120 apart: type 1 at x = 470, type 2 at 590, with the name 65 to the
    // right of its box.
    const float x = 350 + kBoxGap * static_cast<float>(i);
    TypeBox box{.box = XUI::CreateButton({x, 115}, ResPath::GetCommon("part_104")),
                .tick = XUI::CreateImageView({x, 115}, ResPath::GetCommon("bg_checkbox_hook"))};
    layout->addChild(box.box, kSelectorZ);
    layout->addChild(box.tick, kSelectorZ);
    box.tick->setVisible(false);
    auto label =
        XUI::CreateText({x + 65, 103}, {100, 50}, TextHAlignment::Left, (*type)["name"].AsString(), 20, COLOR3B::WHITE);
    layout->addChild(label, kSelectorZ);
    AddName("box_type_" + std::to_string(i), box.box);
    AddName("img_tick_" + std::to_string(i), box.tick);
    // The index is captured by value, since i goes on changing in the loop and is gone when a box
    // is tapped.
    XUI::AddClickEventListener(
        box.box, [this, i] { SelectType(i); }, {}, 0);
    types_.push_back(std::move(box));
  }
  // Each tick was hidden when it was made, so the one of the current choice is shown here, once
  // all are in types_.
  ShowTick(selected_);
}

// Types count from 1 and the vector from 0; an i outside the range leaves all ticks hidden.
void SendRedPacketView::ShowTick(int i) {
  for (int k = 1; k <= std::ssize(types_); ++k) types_[static_cast<size_t>(k - 1)].tick->setVisible(k == i);
}

void SendRedPacketView::SelectType(int i) {
  // With no boxes built types_ is empty, so every index is refused and the earlier choice stays.
  if (i < 1 || i > std::ssize(types_)) return;
  ShowTick(i);
  selected_ = i;
  SetText("lbl_send_text", Format(Text::SendRedPacketComsume, std::to_string(CostOf(i))));
}

void SendRedPacketView::RefreshView(const Value&) {
  if (!GetView()) return;
  BuildTypeSelector();
  SetText("lbl_jifen", Format(Text::CurIntegral, std::to_string(ActEventQueries::GetRedPacketIntegral())));
  if (records_.IsCreated()) {
    // No value from the query is shown as an empty list, which brings up the empty text.
    std::optional<std::vector<RedPacketRecord>> rows = ActEventQueries::GetRedPacketRrecord();
    records_.SetDataList(rows ? std::move(*rows) : std::vector<RedPacketRecord>{});
  }
  // Repeated refreshes keep the running timer; a new one is made only when none is held and there
  // is time to count down.
  if (!timer_ && ActivityBrilliantCtrl::GetCutDownTime() > 0) {
    timer_ = GlobalTimerQuest().AddRunQuest([this] { UpdateCooling(); }, 1);
  }
  UpdateCooling();
}

// Runs once a second from the timer and once at each refresh. Without the text node, or with no
// time left, it releases the timer; a later refresh can start it again.
void SendRedPacketView::UpdateCooling() {
  const auto rich = FindNode("rich_next_send_time");
  if (!rich) return (void)(timer_ = {});
  const double left = ActivityBrilliantCtrl::GetCutDownTime();
  rich->setVisible(left > 0);
  if (left <= 0) return (void)(timer_ = {});
  SetRichText("rich_next_send_time",
              Format(Text::RedPacketCooling, Text::Text48, COLORSTR::GREEN, TimeUtil::FormatSecond(left)), 20);
}

}  // namespace tavo
