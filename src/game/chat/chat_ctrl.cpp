#include "game/chat/chat_ctrl.h"

#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "base/random.h"
#include "config/chat_stranger_auto.h"
#include "engine/widgets/x_edit_box.h"
#include "game/chat/chat_blacklist.h"
#include "game/chat/chat_panels.h"
#include "game/chat/chat_strings.h"
#include "game/chat/chat_transmit.h"
#include "game/chat/chat_view.h"
#include "game/common/chat_filter.h"
#include "game/common/color.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/game_vo.h"
#include "game/common/hud_chat.h"
#include "game/common/tip_hub.h"
#include "game/common/view_def.h"
#include "game/dialogs/menu_actions.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/role/role_data.h"
#include "game/society/society_ctrl.h"
#include "game/society/society_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "game/widgets/role_head_cell.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/alert.h"
#include "host/crypto.h"
#include "manager/config_manager.h"
#include "platform/agent_adapter.h"
#include "platform/agent_ms.h"
#include "platform/global_config.h"
#include "platform/main_prober.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_216_mail.h"

namespace tavo {
namespace {

constexpr int kStripPlace = 10;

// The chat window's tabs that take a red dot.
constexpr int kTeamTab = 5;
constexpr int kShowInChatPlace = 110;
constexpr int kItemLinkMode = 2;
constexpr int kPrivateTab = 6;
constexpr char kBossOpenWord[] = "bossOpen";

ViewNode& ChatNode() { return ViewDef("Chat"); }

constexpr const char* kTabLinks[] = {"Chat#Synthesize", "Chat#Nearby", "Chat#World",
                                     "Chat#Guild",      "Chat#Troops", "Chat#PrivateChat"};

std::string Masked(const std::string& content) {
  const ChatFilter* filter = ChatFilter::Find();
  return filter ? filter->Filter(content) : content;
}

int64_t Attr(OBJ_ATTR key) { return RoleData::Find() ? RoleData::Instance().GetAttr(key) : 0; }
std::string OwnName() { return RoleData::Find() ? RoleData::Instance().GetRoleName() : std::string(); }

void Refuse(std::string_view text) { SysMsgCtrl::ErrorRemind(text); }

// The threshold of a limit, when it is a number.
std::optional<double> Threshold(const Value& value) {
  if (value.IsNumber()) return value.AsDouble();
  if (value.IsString()) return ToNumber(value.AsString());
  return {};
}

// A set of channels that merges with those of other lines of the same frame.
Value ChannelSet(CHANNEL_TYPE channel) {
  const int id = static_cast<int>(channel);
  return Value::Object({{std::to_string(id), id}});
}

void RefreshWindow(const std::string& key = {}, const Value& params = {}) {
  if (key.empty()) {
    ChatNode().Flush();
  } else {
    ChatNode().Flush(0, key, params);
  }
}

// A tip's "show" puts a link to the item into the input line of the open chat page.
bool ShowInChat(const TipPress& press) {
  if (press.handle != TipHandle::HANDLE_SHOW) return false;
  XEditBox* input = ChatCtrl::GetEditTextByCurPanel();
  if (!input || !ChatData::ExamineEditText(input->getText(), kItemLinkMode)) return true;
  input->setText(input->getText() + "[" + press.config.name + "]");
  ChatData::InsertItemTab(press.item);
  return true;
}

}  // namespace

ChatCtrl::ChatCtrl()
    : view_(std::make_unique<ChatView>()),
      add_view_(std::make_unique<ChatAddView>()),
      face_view_(std::make_unique<ChatFaceView>()),
      item_view_(std::make_unique<ChatItemView>()),
      transmit_view_(std::make_unique<ChatTransmitPopView>()),
      channel_select_(std::make_unique<ChannelSelectView>()),
      blacklist_view_(std::make_unique<BlacklistView>()),
      add_blacklist_view_(std::make_unique<AddBlacklistView>()) {
  // The role menu's private chat.
  Own(MenuActions::Performers().Add(50, [](MenuIndex index, const MenuTarget& target) {
    if (index != MenuIndex::PrivateChat) return false;
    AddPrivateRequset(target.name, target.role_id);
    return true;
  }));
  Own(TipHub::Actions().Add(kShowInChatPlace, ShowInChat));
  Own(TipHub::ItemRequests().Add(0, [](const ItemDataWrapper& item, const ItemConfig& config) {
    SendChannelChat(CHANNEL_TYPE::PRIVATE, Format("@additem %s %s", item.item_id, config.dup));
  }));
  RegisterProtocol(*this, &ChatCtrl::OnChannelChat);
  RegisterProtocol(*this, &ChatCtrl::OnPrivateChat);
  RegisterProtocol(*this, &ChatCtrl::OnSystemMsg);
  RegisterProtocol(*this, &ChatCtrl::OnSurplusHornCount);
  RegisterProtocol(*this, &ChatCtrl::OnCleanUpChat);
  Own(HudChat::Makers().Add(kStripPlace, &ChatCtrl::CreateStrip));
  Own(HudChat::LineKeepers().Add(kStripPlace, [](const std::string& text) {
    AddSystemMsg(text);
    return true;
  }));
  Own(ChatPanes::Makers().Add(0, &ChatCtrl::CreatePane));
}

ChatCtrl::~ChatCtrl() = default;

// --- Sending.

bool ChatCtrl::PassLimits(const std::string& content) {
  if (PLATFORM == Platform::Windows) return true;
  if (data_.IsChatLimitOn("continuous") && last_content_ == content) {
    Refuse(Language::Chat::DuplicateContent);
    return false;
  }
  if (data_.IsChatLimitOn("block_word") && ChatFilter::Find() && ChatFilter::Instance().IsIllegal(content)) {
    Refuse(Language::Chat::Filter);
    return false;
  }
  if (const Value new_server = data_.GetChatLimitData("new_server"); !new_server.IsNull()) {
    const std::optional<double> level = Threshold(new_server["level"]);
    const std::optional<double> vip = Threshold(new_server["vip"]);
    if (level && Attr(OBJ_ATTR::CREATURE_LEVEL) < *level) {
      Refuse(Format(Language::Chat::LevelLimit, *level));
      return false;
    }
    if (vip && Attr(OBJ_ATTR::ACTOR_VIP_GRADE) < *vip) {
      Refuse(Format(Language::Chat::VipLimit, *vip));
      return false;
    }
  }
  if (data_.IsChatLimitOn("continuous")) last_content_ = content;
  return true;
}

void ChatCtrl::ReportLine(CHANNEL_TYPE channel, const std::string& content, std::optional<int64_t> target_id,
                          const std::string& target_name, bool private_line,
                          const std::function<void()>& between) {
  const int code = ChatData::UploadChannelType(channel);
  const int level = static_cast<int>(Attr(OBJ_ATTR::CREATURE_LEVEL));
  const int64_t gold = Attr(OBJ_ATTR::ACTOR_GOLD);
  if (MainProber* prober = MainProber::Find(); prober && !private_line) {
    const std::string account = AgentAdapter::Find() ? AgentAdapter::Instance().GetPlatName() : "";
    prober->Step2(MainProber::STEP2_CHAT, account.empty() ? prober->user_id : account, prober->server_id,
                  prober->role_name, prober->role_id, level, gold, code, Base64Encode(content));
  }
  AgentMs* reports = AgentMs::Find();
  std::optional<ChatReport> line;
  if (reports) {
    line = ChatReport{.server_id = MainProber::Find() ? MainProber::Instance().server_id : 0,
                    .role_id = MainProber::Find() ? MainProber::Instance().role_id : 0,
                    .role_name = OwnName(),
                    .level = level,
                    .gold = gold,
                    .vip_grade = static_cast<int>(Attr(OBJ_ATTR::ACTOR_VIP_GRADE)),
                    .channel_type = code,
                    .text = content,
                    .target_role_id = target_id,
                    .target_role_name = target_name};
    reports->ReportChatMsgToTovan(*line);
  }
  if (between) between();
  const bool friend_target = !target_id || *target_id != -1;
  if (line && !GLOBAL_CONFIG.param_list.chat_report_url.empty() && friend_target) {
    if (target_id) line->target_level = SocietyData::GetFriendLevelByName(target_name);
    reports->PushChatMsg(*line);
  }
}

void ChatCtrl::SendChannelChat(CHANNEL_TYPE channel, std::string content, CHAT_CONTENT_TYPE type) {
  ChatCtrl* self = Find();
  if (std::string tip; !ChatData::IsCanChat(&tip)) return Refuse(tip);
  if (content.empty()) return Refuse(Language::Chat::NilContent);
  if (self && !self->PassLimits(content)) return;
  const auto send = [&] { Send(CSChatReq{.channel_type = channel, .content = content, .content_type = type}); };
  // The chat report follows the request.
  if (self) return self->ReportLine(channel, content, {}, "", false, send);
  send();
}

void ChatCtrl::SendPrivateChatMsg(uint32_t /*role_id*/, const std::string& name, std::string content,
                                  CHAT_CONTENT_TYPE type) {
  ChatCtrl* self = Find();
  if (!self) return;
  if (self->data_.IsChatLimitOn("private_chat") && !SocietyData::IsFriend(name))
    return Refuse(Language::Chat::CanNotPrivateChatNotFriend);
  if (content.empty()) return Refuse(Language::Chat::NilContent);
  if (!self->PassLimits(content)) return;
  if (!ChatData::ExamineEditText(content, ChatData::kSendKind)) return;
  if (MainProber* prober = MainProber::Find()) {
    const std::string account = AgentAdapter::Find() ? AgentAdapter::Instance().GetPlatName() : "";
    prober->Step2(MainProber::STEP2_CHAT, account.empty() ? prober->user_id : account, prober->server_id,
                  prober->role_name, prober->role_id, Attr(OBJ_ATTR::CREATURE_LEVEL), Attr(OBJ_ATTR::ACTOR_GOLD),
                  ChatData::UploadChannelType(CHANNEL_TYPE::PRIVATE), Base64Encode(content), Base64Encode(name));
  }
  SendSingleChat(SocietyData::GetFriendIdByName(name), name, std::move(content), type);
}

void ChatCtrl::SendSingleChat(int64_t target_id, const std::string& name, std::string content, CHAT_CONTENT_TYPE type) {
  if (std::string tip; !ChatData::IsCanChat(&tip)) return Refuse(tip);
  if (ChatCtrl* self = Find()) self->ReportLine(CHANNEL_TYPE::PRIVATE, content, target_id, name, true);
  AddMyPrivate(name, content, type);
  Send(CSPrivateChatReq{.target_name = name, .content = std::move(content), .content_type = type});
}

void ChatCtrl::AddMyPrivate(const std::string& name, const std::string& content, CHAT_CONTENT_TYPE type) {
  ChatCtrl* self = Find();
  if (!self) return;
  ChatMsgInfo line{.channel_type = CHANNEL_TYPE::PRIVATE,
                   .name = OwnName(),
                   .content = Masked(content),
                   .content_type = type,
                   .sex = static_cast<int>(Attr(OBJ_ATTR::ACTOR_SEX)),
                   .zhuansheng = static_cast<int>(Attr(OBJ_ATTR::ACTOR_CIRCLE)),
                   .fengshen_lv = static_cast<int>(Attr(OBJ_ATTR::ACTOR_APOTHEOSIZE_LEVEL)),
                   .to_name = name};
  self->StoreAndShow(std::move(line), true);
}

void ChatCtrl::ClickHelpTran(ObjId role_handle, int scene_id, int x, int y) {
  ChatCtrl* self = Find();
  if (!self) return;
  if (!self->help_tran_alert_) self->help_tran_alert_ = std::make_unique<Alert>(Language::Chat::HelpTranTips);
  self->help_tran_alert_->SetOkFunc([=] { SendHelpTranReq(role_handle, scene_id, x, y); });
  self->help_tran_alert_->Open();
}

void ChatCtrl::SendHelpTranReq(ObjId role_handle, int scene_id, int x, int y) {
  Send(CSSendHelpTranReq{.role_handle = role_handle, .scene_id = scene_id, .pos_x = x, .pos_y = y});
}

// --- Lines that the client makes.

void ChatCtrl::AddSystemMsg(const std::string& text, std::optional<int64_t> time) {
  ChatCtrl* self = Find();
  if (!self || self->data_.IsPingBiChannel(CHANNEL_TYPE::SYSTEM)) return;
  const int64_t at = time.value_or(Truncate(TimeCtrl::GetServerTime()));
  ChatMsgInfo line{.channel_type = CHANNEL_TYPE::SYSTEM, .content = text, .send_time_str = FormatDate("%H:%M:%S", at)};
  const ChatMsgPtr stored = self->data_.AddChannelMsg(std::move(line));
  ChatNode().Flush(0, "refresh_channel", Value());
  GlobalEventSystem().Fire(MainUIEventType::CHAT_CHANGE, stored->channel_type, stored->msg_id);
}

std::string ChatCtrl::GetRandomContent() {
  const auto table = LoadConfig(chat_stranger_auto);
  if (table->chat.empty()) return Language::Chat::DefaultRandomContent;
  const std::string& greeting = Random::Pick(table->chat).chat_item;
  return greeting.empty() ? std::string(Language::Chat::DefaultRandomContent) : greeting;
}

// --- Private chat.

void ChatCtrl::AddPrivateRequset(const std::string& name, uint32_t role_id) {
  ChatCtrl* self = Find();
  if (!self || name.empty()) return;
  if (Attr(OBJ_ATTR::CREATURE_LEVEL) < CHANNEL_LV) return Refuse(Format(Language::Chat::LevelDeficient, CHANNEL_LV));
  self->data_.AddNearChatRole(name, role_id, CHANNEL_TYPE::PRIVATE, true);
  self->data_.set_private_select_name(name);
  ViewDef("Chat#PrivateChat").Open();
}

void ChatCtrl::AddPrivateResponse(const PrivatePartnerInfo& info) {
  ChatCtrl* self = Find();
  if (!self) return;
  if (IsOwns(info.role_id)) return Log("[ChatCtrl] {}", Language::Chat::NotAddSelf);
  if (!self->data_.GetPrivateObjByRoleId(info.role_id))
    SysMsgCtrl::FloatingTopRightText(Language::Chat::CreatePrivateSucess);
  self->data_.AddPrivateObj(info.role_id, PrivateObj{.role_id = info.role_id,
                                                     .username = info.role_name,
                                                     .sex = info.sex,
                                                     .camp = info.camp,
                                                     .role_profession = info.prof,
                                                     .level = info.level,
                                                     .avatar_key_small = info.avatar_key_small});
  OpenPrivate(self->data_.GetPrivateIndex(info.role_id));
}

bool ChatCtrl::IsOwns(uint32_t role_id) {
  return RoleData::Find() && RoleData::Instance().GetRoleVo().role_id == role_id;
}

void ChatCtrl::OpenPrivate(int position) {
  if (ChatCtrl* self = Find()) self->view_->OpenPrivate(position);
}

bool ChatCtrl::IsPrivateOpen() {
  const ChatCtrl* self = Find();
  return self && self->view_->IsPrivateOpen();
}

void ChatCtrl::Open(int tab_index) {
  if (tab_index < 1 || tab_index > static_cast<int>(std::size(kTabLinks))) tab_index = 1;
  ViewDef(kTabLinks[tab_index - 1]).Open();
}

ChatView* ChatCtrl::GetView() {
  ChatCtrl* self = Find();
  return self ? self->view_.get() : nullptr;
}

XEditBox* ChatCtrl::GetEditTextByCurPanel() {
  ChatCtrl* self = Find();
  if (!self) return nullptr;
  if (const ViewNode* society = FindViewDef("Society"); society && society->IsOpen()) {
    // The pane made last, which stands over any other.
    for (auto pane = self->panes_.rbegin(); pane != self->panes_.rend(); ++pane) {
      if (XEditBox* input = (*pane)->GetInputEdit(); input && input->isShown()) return input;
    }
  }
  ChatView* view = GetView();
  return view && view->IsOpen() ? view->GetInputEdit() : nullptr;
}

// --- The panels.

void ChatCtrl::AddSetEditOpen(XEditBox* edit) {
  if (ChatCtrl* self = Find()) self->add_view_->SetEditOpen(edit);
}

void ChatCtrl::OpenAdd() {
  if (ChatCtrl* self = Find()) self->add_view_->Open();
}

void ChatCtrl::CloseAdd() {
  if (ChatCtrl* self = Find()) self->add_view_->Close();
}

void ChatCtrl::OpenFace(XEditBox* edit) {
  ChatCtrl* self = Find();
  if (!self) return;
  self->face_view_->SetEditOpen(edit);
  self->face_view_->Open();
}

void ChatCtrl::CloseFace() {
  if (ChatCtrl* self = Find()) self->face_view_->Close();
}

void ChatCtrl::OpenItem() {
  if (ChatCtrl* self = Find()) self->item_view_->Open();
}

void ChatCtrl::CloseItem() {
  if (ChatCtrl* self = Find()) self->item_view_->Close();
}

void ChatCtrl::OpenTransmitPopView(int kind) {
  if (ChatCtrl* self = Find()) self->transmit_view_->OpenTransmitPop(kind);
}

void ChatCtrl::OpenSelectChannel(std::function<void(CHANNEL_TYPE)> on_choose) {
  if (ChatCtrl* self = Find()) self->channel_select_->OpenSelectChannel(std::move(on_choose));
}

void ChatCtrl::SendCurrentTransmit(SPEAKER_TYPE type, std::string content, bool use_gold) {
  if (std::string tip; !ChatData::IsCanChat(&tip)) return Refuse(tip);
  if (content.empty()) return Refuse(Language::Chat::NilContent);
  Send(CSSpeakerReq{.speaker_type = static_cast<int>(type), .use_gold = use_gold, .content = std::move(content)});
}

void ChatCtrl::OpenBlacklistView() {
  if (ChatCtrl* self = Find()) self->blacklist_view_->Open();
}

void ChatCtrl::OpenAddBlacklistView() {
  if (ChatCtrl* self = Find()) self->add_blacklist_view_->Open();
}

void ChatCtrl::SendAddBlackReq(uint32_t role_id, const std::string& name) {
  SocietyCtrl::AskAddOrDeleteSomeBody(SOCIETY_OPERATE_TYPE::ADD, SOCIETY_RELATION_TYPE::BLACKLIST, role_id, name);
}

void ChatCtrl::SendDeleteBlackReq(uint32_t user_id, const std::string& name) {
  SocietyCtrl::AskAddOrDeleteSomeBody(SOCIETY_OPERATE_TYPE::DEL, SOCIETY_RELATION_TYPE::BLACKLIST, user_id, name);
}

void ChatCtrl::ClaerChannelContent(CHANNEL_TYPE channel) {
  ChatView* view = GetView();
  if (view && view->IsOpen() && view->GetChannel() == channel) view->OnClickClear();
}

void ChatCtrl::GetMainRolePos() {
  if (ChatView* view = GetView()) view->GetMainRolePos();
}

void ChatCtrl::OpenRoleMenu(const std::string& name, uint32_t role_id) {
  RoleHeadCell head(false);
  head.SetRoleInfo({.role_id = role_id, .role_name = name});
  head.OpenMenu();
}

// --- From the server.

void ChatCtrl::StoreAndShow(ChatMsgInfo line, bool whole_refresh) {
  const CHANNEL_TYPE channel = line.channel_type;
  const ChatMsgPtr stored = data_.AddChannelMsg(std::move(line));
  if (whole_refresh) {
    RefreshWindow();
  } else {
    RefreshWindow("add_chat", ChannelSet(channel));
  }
  GlobalEventSystem().Fire(MainUIEventType::CHAT_CHANGE, stored->channel_type, stored->msg_id);
}

void ChatCtrl::OnChannelChat(const SCChannelChatAck& message) {
  ChatMsgInfo line{.channel_type = message.channel_type,
                   .role_id = message.role_id,
                   .name = message.name,
                   .content = message.channel_type == CHANNEL_TYPE::SYSTEM ? message.content : Masked(message.content),
                   .content_type = message.content_type,
                   .sex = message.sex,
                   .flag = message.flag,
                   .zhuansheng = message.zhuansheng,
                   .fengshen_lv = message.fengshen_lv,
                   .vdl_occupation = message.vdl_occupation,
                   .identifying_code = message.identifying_code,
                   .camp_id = message.camp_id,
                   .camp_occupation = message.camp_occupation,
                   .vip = message.vip};
  const ChatMsgPtr stored = data_.AddChannelMsg(std::move(line));
  if (!ChatData::IsChannel(message.channel_type) || message.channel_type == CHANNEL_TYPE::ALL)
    Log("[ChatCtrl] a line on channel {}, which has no list of its own, is kept among all lines",
        static_cast<int>(message.channel_type));
  if (!ChatNode().IsOpen() && message.channel_type == CHANNEL_TYPE::TEAM)
    GlobalEventSystem().Fire(MainUIEventType::CHAT_REMIND_CHANGE, kTeamTab, true);
  if (message.channel_type == CHANNEL_TYPE::SPEAKER) {
    RefreshWindow("speaker");
    MainuiCtrl::OpenHorn({.name = stored->name, .content = stored->content});
  } else if (message.name == OwnName()) {
    RefreshWindow();
  } else {
    RefreshWindow("add_chat", ChannelSet(message.channel_type));
  }
  GlobalEventSystem().Fire(MainUIEventType::CHAT_CHANGE, stored->channel_type, stored->msg_id);
}

void ChatCtrl::OnPrivateChat(const SCPrivateChat& message) {
  ChatMsgInfo line{.channel_type = CHANNEL_TYPE::PRIVATE,
                   .role_id = message.role_id,
                   .name = message.name,
                   .content = Masked(message.content),
                   .content_type = message.content_type,
                   .sex = message.sex,
                   .flag = message.flag,
                   .zhuansheng = message.zhuansheng,
                   .fengshen_lv = message.fengshen_lv,
                   .identifying_code = message.identifying_code,
                   .vip = message.vip};
  const ChatMsgPtr stored = data_.AddChannelMsg(std::move(line));
  if (!ChatNode().IsOpen()) GlobalEventSystem().Fire(MainUIEventType::CHAT_REMIND_CHANGE, kPrivateTab, true);
  if (message.name == OwnName()) {
    RefreshWindow();
  } else {
    RefreshWindow("add_chat", ChannelSet(CHANNEL_TYPE::PRIVATE));
  }
  GlobalEventSystem().Fire(MainUIEventType::CHAT_CHANGE, stored->channel_type, stored->msg_id);
}

void ChatCtrl::OnSystemMsg(const SCSystemTipsMsg& message) {
  const ChatMsgInfo line{.channel_type = CHANNEL_TYPE::SYSTEM,
                         .content = message.content,
                         .content_type = message.content_type,
                         .tips_type = message.tips_type};
  for (const int bit : ChatData::FormattingMsgType(message.tips_type)) {
    switch (bit) {
      case ttTipmsgWindow: SysMsgCtrl::FloatingLabel(message.content); break;
      case ttFlyTip: SysMsgCtrl::FloatingTopRightText(message.content); break;
      case ttScreenCenter: SysMsgCtrl::RollingEffect(message.content, GUNDONGYOUXIAN::HEARSAY_TYPE); break;
      case ttAboveChatWindow: SysMsgCtrl::textEffect(kBossOpenWord); break;
      default: StoreAndShow(line, true); break;
    }
  }
}

void ChatCtrl::OnSurplusHornCount(const SCSurplusHornCount& message) {
  data_.SetSurplusHorn(message.count);
  RefreshWindow("horn_count");
}

void ChatCtrl::OnCleanUpChat(const SCCleanUpChat& message) {
  data_.RemoveChannelMsg(message.channel_id);
  RefreshWindow();
  GlobalEventSystem().Fire(MainUIEventType::CHAT_CHANGE, message.channel_id, 0);
}

}  // namespace tavo
