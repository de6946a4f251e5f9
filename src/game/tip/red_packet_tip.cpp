/*
 * Shows the result of one red packet grab and counts down to the next. SetData stores the packet,
 * and a flush then fills the labels, turns the packet's record string into list rows and starts
 * the countdown. The countdown text comes from RedPackets::WaitLeft at each tick, so no remaining
 * time is kept here; closing or releasing the view drops the timer.
 */
#include "game/tip/red_packet_tip.h"

#include "base/format.h"
#include "base/text.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "game/common/game_vo.h"
#include "game/common/red_packets.h"
#include "game/common/res_path.h"
#include "game/dialogs/ui_instance_mgr.h"
#include "game/role/role_data.h"
#include "game/tip/tip_strings.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"

namespace tavo {

struct RedPacketTip::Ui {
  ListView<RedPacketRecordRender> list;
};

RedPacketTip::RedPacketTip() {
  config_tab_ = {{"itemtip_ui_cfg", 22}};
  is_modal_ = true;
  is_any_click_close_ = false;
}

RedPacketTip::~RedPacketTip() = default;

// Records are parted by ";" and fields by "#". The walk runs from the back, so
// "a#Tom#0#1#50;b#Ann#0#1#20;" gives Ann, then Tom. The empty piece after the last ";" is skipped
// and does not count towards kMostRecords.
std::vector<RedPacketRecord> RedPacketTip::GetRedPacketRecord(const std::string& packet_record) {
  std::vector<RedPacketRecord> records;
  if (packet_record.empty()) return records;
  const std::vector<std::string> pieces = Split(packet_record, ";");
  for (auto piece = pieces.rbegin(); piece != pieces.rend() && records.size() < kMostRecords; ++piece) {
    if (piece->empty()) continue;
    std::vector<std::string> fields = Split(*piece, "#");
    // Pads a short record with empty strings so that the five reads below stay in range; a number
    // that does not parse becomes 0.
    fields.resize(5);
    RedPacketRecord record{.index = fields[0],
                           .name = fields[1],
                           .flag = ToInt(fields[2]).value_or(0),
                           .type = ToInt(fields[3]).value_or(0),
                           .gold = fields[4]};
    record.red_name = RedPackets::NameOf(record.type);
    records.push_back(std::move(record));
  }
  return records;
}

void RedPacketTip::LoadCallBack() {
  ui_->list.Create(Ph("ph_item_list"), {.row = Ph("ph_record").record, .zorder = 100});
  OnClick(
      "img_packet_head", [this] { OnClickSenderInfo(); }, false);
}

void RedPacketTip::OnFlush(const FlushParams&) {
  // The amount as it comes.
  SetText("lbl_packet_gold", info_.rob_gold);
  SetImage("img_packet_head", ResPath::GetRoleHead(Format("big_%d_%d", info_.role_prof, info_.role_sex)));
  ui_->list.SetDataList(GetRedPacketRecord(info_.packet_record));
  ui_->list.JumpToTop(true);
  SetText("lbl_name_first", info_.role_name);
  FlushCutDownTimer();
}

void RedPacketTip::FlushCutDownTimer() {
  // Flushing again must not stack a second timer. The direct call below shows the text at once
  // instead of after the first tick.
  if (!timer_ && RedPackets::WaitLeft() > 0) timer_ = GlobalTimerQuest().AddRunQuest([this] { CutDownTimerFunc(); }, 1);
  CutDownTimerFunc();
}

void RedPacketTip::CutDownTimerFunc() {
  const double left = RedPackets::WaitLeft();
  if (left <= 0) {
    SetRichText("rich_next_send_time", Language::Tip::CanGrabAgain, 20, COLOR3B::GREEN);
    return DeleteCutDownTimer();
  }
  SetRichText("rich_next_send_time", TimeUtil::FormatSecond(left) + Language::Tip::GrabAgainIn, 20, COLOR3B::RED);
}

void RedPacketTip::OnClickSenderInfo() {
  // The player gets no menu on their own packet.
  if (info_.role_name == RoleData::Instance().GetRoleVo().name) return;
  UiInstanceMgr::Instance().OpenCustomMenu(
      {{MenuIndex::Browse},
       {MenuIndex::PrivateChat},
       {MenuIndex::AddFriend},
       {MenuIndex::InviteToTeam},
       {MenuIndex::ApplyToTeam}},
      {.name = info_.role_name, .role_profession = info_.role_prof, .sex = info_.role_sex});
}

}  // namespace tavo
