/*
 * Shows voice messages as bubbles that fetch, convert and play their clip, and keeps a registry of
 * those bubbles. A tap first stops the other bubbles, then plays or stops a clip the registry
 * reports as downloaded, or else starts or cancels its download. A finished download is converted,
 * noted in the registry and played at once. The registry holds raw pointers under a key of content
 * and show type, so a bubble must take itself out before it dies. Removal also deletes the cached
 * file.
 */
#include "game/chat/chat_record.h"

#include <cmath>

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_layout.h"
#include "engine/widgets/x_text.h"
#include "game/common/res_path.h"
#include "game/setting/setting_protect_data.h"
#include "gameui/xui.h"
#include "host/http_client.h"
#include "manager/audio_manager.h"
#include "platform/global_config.h"
#include "platform/platform_adapter.h"
#include "platform/platform_binder.h"

namespace tavo {
namespace {

constexpr Size kBubbleSize = {89, 24};
constexpr int kPlayEffect = 3080;
constexpr float kPlayFrameTime = 0.4f;
constexpr char kSecondsMark[] = "〃";

bool Succeeded(const HttpResult& result) { return result.status >= 200 && result.status < 300; }

}  // namespace

// --- The registry

bool ChatRecordMgr::IsClipName(std::string_view name) {
  // The name comes from the message's content and is joined to a directory and a URL, so
  // separators and ".." are refused: with them the result could lie outside "sound/". The
  // extension is not checked.
  return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

std::string ChatRecordMgr::MakeClipName(int64_t server_time, uint32_t role_id, int tenths) {
  // The length in tenths of a second must stay the last piece, where GetDuration looks for it.
  return Format("sound_%s_%s_%s.amr", server_time, role_id, tenths);
}

// Reads the number between the last underscore and ".amr": "sound_900_42_57.amr" gives 57, that is
// 5.7 seconds. A name without an underscore, or with a piece that is no positive number, gives 0.
int ChatRecordMgr::GetDuration(std::string_view name) {
  const size_t last = name.rfind('_');
  if (last == std::string_view::npos) return 0;
  std::string_view piece = name.substr(last + 1);
  if (const size_t end = piece.find(".amr"); end != std::string_view::npos) piece = piece.substr(0, end);
  const std::optional<double> tenths = ToNumber(piece);
  return tenths && *tenths > 0 ? static_cast<int>(*tenths) : 0;
}

// Relies on the cache path ending in a separator, as none is added. The bubbles pass only names
// that IsClipName accepted.
std::string ChatRecordMgr::GetCacheSoundPath(const std::string& name) {
  return PlatformAdapter::GetCachePath() + "sound/" + name;
}

std::string ChatRecordMgr::GetUrlSoundPath(const std::string& name) {
  return GLOBAL_CONFIG.param_list.upload_url + "sound/" + name;
}

// The bubble is not owned, and a second one under the same key takes the first one's place.
void ChatRecordMgr::AddRecordItem(const std::string& key, ChatMsgItemRecord* bubble) {
  if (!key.empty() && bubble) items_[key] = bubble;
}

void ChatRecordMgr::RemoveRecordItem(const std::string& key) {
  const auto found = items_.find(key);
  if (found == items_.end()) return;
  // The pointer is copied out because erasing ends the iterator. The clip's name must also be read
  // before Restore, which drops the bubble's data and deletes the file that the downloaded mark
  // stands for.
  ChatMsgItemRecord* bubble = found->second;
  items_.erase(found);
  if (const auto name = bubble->GetSoundName()) downloaded_.erase(*name);
  bubble->Restore();
}

void ChatRecordMgr::AddRecordDownLoad(const std::string& name) {
  if (!name.empty()) downloaded_.insert(name);
}

// Without a key every bubble stops. StopRecord must not add or remove registry entries, since this
// loop is walking them.
void ChatRecordMgr::SetCurPlayRecord(const std::optional<std::string>& key) {
  for (const auto& [other, bubble] : items_) {
    if (!key || other != *key) bubble->StopRecord();
  }
}

ChatMsgItemRecord* ChatRecordMgr::GetRecordItem(const std::string& key) const {
  const auto found = items_.find(key);
  return found == items_.end() ? nullptr : found->second;
}

// --- The bubble

ChatMsgItemRecord::ChatMsgItemRecord(int show_type) : show_type_(show_type) {
  view_ = XUI::CreateLayout({}, kBubbleSize);
  view_->setAnchorPoint(XUI::LEFT_BOTTOM);
  view_->setTouchEnabled(true);
  view_->addChild(XUI::CreateImageViewScale9({kBubbleSize.width / 2, kBubbleSize.height / 2}, kBubbleSize,
                                             ResPath::GetChat("chat_record_bg3")));
  sound_icon_ = view_->addChild(XUI::CreateImageView({16, 12}, ResPath::GetChat("chat_record_icon2")));
  length_ = view_->addChild(
      XUI::CreateText({56, 12}, {50, 24}, TextHAlignment::Center, "", 18, COLOR3B::WHITE, TextVAlignment::Center));
  unread_mark_ = view_->addChild(
      XUI::CreateImageView({kBubbleSize.width - 2, kBubbleSize.height - 2}, ResPath::GetChat("chat_record_icon1")));
  view_->setName("chat_record");
  view_->addClickEventListener([this] { OnClickViewHandler(); });
}

ChatMsgItemRecord::~ChatMsgItemRecord() {
  if (const auto key = GetSoundKey(); key && ChatRecordMgr::Find()) {
    // A later bubble may have taken over the key; its entry must then stay, so only the bubble's
    // own is removed.
    if (ChatRecordMgr::Instance().GetRecordItem(*key) == this) ChatRecordMgr::Instance().RemoveRecordItem(*key);
  }
  // The parent shares the view and could keep it after the bubble is gone, with a click listener
  // that still points to the bubble.
  if (view_) view_->removeFromParent();
}

void ChatMsgItemRecord::SetPosition(Vec2 at) { view_->setPosition(at); }

std::optional<std::string> ChatMsgItemRecord::GetSoundName() const {
  if (!data_ || !ChatRecordMgr::IsClipName(data_->content)) return {};
  return data_->content;
}

// The show type lets the same line have a bubble in several places, each with its own entry. The
// content is not checked as a clip name, so any bubble with data has a key, which SetData relies
// on.
std::optional<std::string> ChatMsgItemRecord::GetSoundKey() const {
  if (!data_) return {};
  return data_->content + std::to_string(show_type_);
}

int ChatMsgItemRecord::GetDuration() const {
  const auto name = GetSoundName();
  return name ? ChatRecordMgr::GetDuration(*name) : 0;
}

std::optional<std::string> ChatMsgItemRecord::GetCachePath() const {
  const auto name = GetSoundName();
  return name ? std::optional(ChatRecordMgr::GetCacheSoundPath(*name)) : std::nullopt;
}

std::optional<std::string> ChatMsgItemRecord::GetUrlPath() const {
  const auto name = GetSoundName();
  return name ? std::optional(ChatRecordMgr::GetUrlSoundPath(*name)) : std::nullopt;
}

void ChatMsgItemRecord::SetData(ChatMsgPtr line) {
  data_ = std::move(line);
  if (!data_) return;
  if (!GetSoundName()) Log("[ChatRecord] a voice line holds no clip name: \"{}\"", data_->content);
  // Registered before the automatic play below, because the tap handler works through the
  // registry.
  if (ChatRecordMgr* manager = ChatRecordMgr::Find()) manager->AddRecordItem(*GetSoundKey(), this);
  // Whole seconds, rounded down: 57 tenths show as 5.
  length_->setString(std::to_string(GetDuration() / 10) + kSecondsMark);
  // Automatic play takes the same path as a tap, so a clip not yet fetched is downloaded first and
  // plays on arrival.
  if (SettingProtectData::SettingPlayNow(data_->channel_type)) OnClickViewHandler();
}

// The icon and the effect take opposite signs: direction 0 gives the icon -1 and the effect 1. The
// direction is kept because the effect may not exist yet and needs it once created.
void ChatMsgItemRecord::SetDirection(int direction) {
  direction_ = direction;
  sound_icon_->setScale(direction == 0 ? -1 : 1);
  if (play_effect_) play_effect_->setScaleX(direction == 0 ? 1 : -1);
}

void ChatMsgItemRecord::StopRecord() {
  download_.Cancel();
  SetIsPlay(false);
}

// Playback stops before its file is removed, and the data goes last, since the path is derived
// from it.
void ChatMsgItemRecord::Restore() {
  StopRecord();
  if (const auto path = GetCachePath()) PlatformAdapter::RemoveFile(*path);
  data_.reset();
  SetDirection(0);
}

void ChatMsgItemRecord::OnClickViewHandler() {
  const auto name = GetSoundName();
  ChatRecordMgr* manager = ChatRecordMgr::Find();
  if (!name || !manager) return;
  // Runs before the bubble's own state is looked at. Its own key is spared, so a second tap can
  // still find it playing or downloading and stop that.
  manager->SetCurPlayRecord(GetSoundKey());
  if (manager->GetIsDownLoad(*name)) return SetIsPlay(!is_play_);
  if (download_) return download_.Cancel();
  StartDownload();
}

// Needs a valid clip name, as both paths are dereferenced unchecked; the tap handler has tested
// it.
void ChatMsgItemRecord::StartDownload() {
  download_ = HttpClient::Instance().Download(*GetUrlPath(), *GetCachePath(), [this](const HttpResult& result) {
    OnDownloaded(result.path, Succeeded(result));
  });
}

void ChatMsgItemRecord::OnDownloaded(const std::string& path, bool ok) {
  download_.Detach();
  const auto name = GetSoundName();
  if (!name) return;
  if (!ok) return Log("[ChatRecord] the clip {} did not download", *name);
  const std::string converted = PlatformBinder::Instance().JsonCall("call_amr_to_wave", path);
  // Only the exact answer "false" counts as failure. The clip is marked as downloaded after this
  // test, so a failed conversion leaves it unmarked.
  if (converted == "false") return Log("[ChatRecord] the clip {} did not convert", *name);
  if (ChatRecordMgr* manager = ChatRecordMgr::Find()) manager->AddRecordDownLoad(*name);
  SetIsPlay(true);
}

void ChatMsgItemRecord::SetIsPlay(bool play) {
  // Stopping an idle bubble ends here, so its unread mark stays until it first plays. As is_play_
  // changes before the audio calls, an end callback arriving during a stop would also return here.
  if (play == is_play_) return;
  is_play_ = play;
  unread_mark_->setVisible(false);
  sound_icon_->setVisible(!play);
  if (play) {
    if (!play_effect_) {
      play_effect_ = RenderUnit::CreateEffect(
          kPlayEffect, view_, {.position = sound_icon_->getPosition(), .zorder = 99, .frame_time = kPlayFrameTime});
      // A new effect knows nothing of the direction set earlier, so it is applied again.
      SetDirection(direction_);
    }
    // Dividing by 10.0 keeps the fraction that the label drops: 57 tenths play for 5.7 seconds.
    playback_ =
        AudioManager::Instance().PlayChatRecord(*GetCachePath(), GetDuration() / 10.0, [this] { SetIsPlay(false); });
  } else {
    // The animation ends with the playback; the next playback starts one anew.
    if (const auto effect = std::exchange(play_effect_, nullptr)) effect->removeFromParent();
    // StopChatRecord names no clip, so it is called only when this bubble holds a playback;
    // otherwise it could end another bubble's.
    if (std::exchange(playback_, {})) AudioManager::Instance().StopChatRecord();
  }
}

}  // namespace tavo
