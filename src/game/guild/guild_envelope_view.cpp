// The red envelope page: sending gold to the guild in shares, the open envelope with its sender, shares and time
// left, grabbing a share, and who sent and who received how much.
#include "base/format.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "game/common/color.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_strings.h"
#include "game/guild/guild_views.h"
#include "game/role/role_data.h"
#include "game/widgets/list_kit.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/desc_tip.h"
#include "gameui/view/num_keypad.h"
#include "gameui/widgets/list_view.h"

namespace tavo {
namespace {

// Draws everything from GuildData and sends the two requests, send and grab, through GuildCtrl
// without changing that data itself. The amounts to send live in send_total_gold_num_ and
// send_num_; they start at the configured minimums, are changed by the two keypads and are read
// when the send button is clicked. OnFlush writes the envelope's figures and the record list, then
// hands over to CountdownStep, which also runs from a timer quest while an envelope is open and
// decides what the role can do with it.
const GuildGlobalCfg& Global() { return GuildData::GetGuildCfg().global; }

class EnvelopeRecordListItem : public Render<std::optional<GuildHbRecordRow>> {
  void OnFlush(const std::optional<GuildHbRecordRow>& row) override {
    // FilledRows pads the list with empty rows, so an item without a row has to clear its text.
    if (!row) return SetRichText("rich_text", "", 17);
    const std::string name = RichTextUtil::Plain(row->role_name);
    // The sent amount decides the wording: 100 sent gives the sender's line, while 0 sent and 20
    // received gives the receiver's. A row with both amounts shows only what was sent.
    SetRichText("rich_text",
                row->sent_hb_gold > 0 ? Format(Language::Guild::SentHbRecord, name, row->sent_hb_gold)
                                      : Format(Language::Guild::RecHbRecord, name, row->rec_hb_gold),
                17, COLOR3B::LIGHT_BROWN);
  }
};

}  // namespace

struct GuildRedEnvelopeView::Ui {
  ListView<EnvelopeRecordListItem> list;
  NumKeypad gold_pad;
  NumKeypad shares_pad;
};

GuildRedEnvelopeView::GuildRedEnvelopeView() : SubView(ViewDef("Guild#GuildView#GuildRedEnvelope")) {
  config_tab_ = {{"guild_ui_cfg", 16}};
  texture_path_list_ = {"res/xui/guild.png"};
}

GuildRedEnvelopeView::~GuildRedEnvelopeView() = default;

void GuildRedEnvelopeView::GoldChosen(int64_t value) {
  // A result of 0 or 1 falls back to the configured minimum; a larger one is kept as entered.
  send_total_gold_num_ = value > 1 ? value : Global().MinRedPacketMoney;
  ShowSendFields();
}

void GuildRedEnvelopeView::SharesChosen(int64_t value) {
  send_num_ = value > 1 ? static_cast<int>(value) : Global().MinRedPacketCount;
  ShowSendFields();
}

void GuildRedEnvelopeView::LoadCallBack() {
  send_total_gold_num_ = Global().MinRedPacketMoney;
  send_num_ = Global().MinRedPacketCount;
  // Both start hidden; the first CountdownStep shows exactly one of them.
  SetShown("layout_miss_envelope", false);
  SetShown("btn_rob_red_envelope", false);
  Get("img_miss_bg")->setColor(COLOR3B::BROWN);
  ui_->list.Create(Ph("ph_red_envelope_list"),
                   {.row = Ph("ph_red_envelope_list_item").record, .interval = 1, .margin = 1});
  ui_->gold_pad.SetOkCallBack([this](int64_t value) { GoldChosen(value); });
  ui_->shares_pad.SetOkCallBack([this](int64_t value) { SharesChosen(value); });

  OnClick("btn_send_red_envelope", [this] { GuildCtrl::SentRedEnvelope(send_total_gold_num_, send_num_); });
  OnClick("btn_rob_red_envelope", [] { GuildCtrl::RobRedEnvelope(); });
  OnClick("btn_red_envelope_tip", [] {
    DescTip::Instance().SetContent(Language::Guild::EnvelopeTipsContent, Language::Guild::EnvelopeTipsTitle);
  });
  // Each field lies over the value that its keypad edits.
  OnClick("img9_send_total_gold",
          [this] { ui_->gold_pad.OpenWith(send_total_gold_num_, RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GOLD)); });
  // The limit and the current value are read at the click, so the keypad opens on what the field
  // shows now.
  OnClick("img9_send_num", [this] { ui_->shares_pad.OpenWith(send_num_, Global().MaxRedPacketCount); });
  AddEvent(GuildData::Instance(), GuildData::RedEnvelopeChange);
}

void GuildRedEnvelopeView::ShowIndexCallBack(int) { Flush(); }

// The quest's callback holds this view and writes to its widgets, so the handle is dropped with
// them.
void GuildRedEnvelopeView::ReleaseCallBack() { countdown_ = {}; }

void GuildRedEnvelopeView::OnFlush(const FlushParams&) {
  const GuildRedEnvelope& envelope = GuildData::Instance().GetRedEnvelopeInfo();
  // This has to come before CountdownStep, which blanks the name again when no envelope is open.
  SetText("lbl_sender_name", envelope.sender_name);
  SetText("lbl_left_num", std::to_string(envelope.left_hb_num),
          envelope.left_hb_num > 0 ? COLOR3B::DEEP_ORANGE : COLOR3B::RED);
  ShowSendFields();
  CountdownStep();
  ui_->list.SetDataList(FilledRows(GuildData::Instance().GetGuildHbRecordList(), Ph("ph_red_envelope_list"),
                                   Ph("ph_red_envelope_list_item"), 1));
  ui_->list.JumpToTop();
}

// Kept apart from OnFlush so that a keypad result rewrites two labels without rebuilding the
// record list or sending it back to the top.
void GuildRedEnvelopeView::ShowSendFields() {
  SetText("lbl_send_total_gold", std::to_string(send_total_gold_num_));
  SetText("lbl_send_num", std::to_string(send_num_));
}

// An open envelope counts down with its sender shown; the grab button is for a role that has not taken a share yet.
void GuildRedEnvelopeView::CountdownStep() {
  const GuildData& data = GuildData::Instance();
  const bool can = data.CanGrabRedEnvelope();
  int64_t shown = 0;
  if (data.IsRedEnvelopeOpen()) {
    // Every flush and every tick passes here; without the test each pass would register one more
    // quest.
    if (!countdown_) countdown_ = GlobalTimerQuest().AddRunQuest([this] { CountdownStep(); }, 1);
    shown = GuildData::Instance().GetRedEnvelopeLeftTime();
  } else {
    SetText("lbl_sender_name", "");
    countdown_ = {};
  }
  // A role that already took its share sees the "miss" layout although the envelope is open and
  // its time still runs; with a closed envelope the same layout stands beside a time of 0.
  SetShown("layout_miss_envelope", !can);
  SetShown("btn_rob_red_envelope", can);
  SetText("lbl_end_time", TimeUtil::FormatSecond(static_cast<double>(shown), 3));
}

}  // namespace tavo
