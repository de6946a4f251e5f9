// Voice messages: the clip's name and addresses, the bubble that plays a clip in a chat list, and the registry that
// lets one bubble play at a time.
//
//   auto bubble = std::make_unique<ChatMsgItemRecord>(0);
//   row->addChild(bubble->GetView());
//   bubble->SetData(line);  // a tap downloads the clip, converts it and plays it
//
// A clip travels as a chat line of content type AUDIO whose content is its file name,
// "sound_<server time>_<role id>_<tenths of a second>.amr".
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "base/geometry.h"
#include "base/handle.h"
#include "base/singleton.h"
#include "game/chat/chat_data.h"

namespace tavo {

class AnimateSprite;
class XImage;
class XLayout;
class XText;

class ChatMsgItemRecord;

class ChatRecordMgr : public Singleton<ChatRecordMgr> {
 public:
  // A name from a message is used only when it is a plain file name.
  static bool IsClipName(std::string_view name);
  static std::string MakeClipName(int64_t server_time, uint32_t role_id, int tenths);
  // The tenths of a second in the name; 0 when it holds no number there.
  static int GetDuration(std::string_view name);
  static std::string GetCacheSoundPath(const std::string& name);
  // The upload address followed by "sound/" and the name; uploads and downloads use the same one.
  static std::string GetUrlSoundPath(const std::string& name);

  // A later bubble with the same key takes its place.
  void AddRecordItem(const std::string& key, ChatMsgItemRecord* bubble);
  // Restores the bubble registered under the key: its clip is deleted and no longer counts as downloaded.
  void RemoveRecordItem(const std::string& key);
  void AddRecordDownLoad(const std::string& name);
  void RemoveRecordDownLoad(const std::string& name) { downloaded_.erase(name); }
  bool GetIsDownLoad(const std::string& name) const { return downloaded_.contains(name); }
  // Every other bubble stops downloading and playing; every bubble without a key.
  void SetCurPlayRecord(const std::optional<std::string>& key);
  ChatMsgItemRecord* GetRecordItem(const std::string& key) const;

 private:
  std::map<std::string, ChatMsgItemRecord*> items_;
  std::set<std::string> downloaded_;
};

// A clip in a chat row: its length, an unread mark until it first plays, and a tap that plays or stops it.
class ChatMsgItemRecord {
 public:
  explicit ChatMsgItemRecord(int show_type);
  ~ChatMsgItemRecord();
  ChatMsgItemRecord(const ChatMsgItemRecord&) = delete;

  const std::shared_ptr<XLayout>& GetView() const { return view_; }
  void SetPosition(Vec2 at);
  // Starts playing at once where the channel's auto-play option is on.
  void SetData(ChatMsgPtr line);
  // 0 for the main role's own line, 1 for another's: the speaker faces the other way.
  void SetDirection(int direction);

  // Nothing while there is no line, or its content is no clip name.
  std::optional<std::string> GetSoundName() const;
  std::optional<std::string> GetSoundKey() const;
  int GetDuration() const;
  // Where the clip is kept once downloaded, and the address it is downloaded from.
  std::optional<std::string> GetCachePath() const;
  std::optional<std::string> GetUrlPath() const;
  bool IsPlaying() const { return is_play_; }
  // The animation that runs while the clip plays; none otherwise.
  const std::shared_ptr<AnimateSprite>& PlayAnimation() const { return play_effect_; }
  bool IsDownloading() const { return static_cast<bool>(download_); }

  void StopRecord();
  // Stops, deletes the downloaded clip and forgets the line.
  void Restore();
  // What a tap does.
  void OnClickViewHandler();

 private:
  void StartDownload();
  void OnDownloaded(const std::string& path, bool ok);
  void SetIsPlay(bool play);

  int show_type_ = 0;
  ChatMsgPtr data_;
  int direction_ = 0;
  bool is_play_ = false;
  std::shared_ptr<XLayout> view_;
  std::shared_ptr<XImage> unread_mark_;
  std::shared_ptr<XImage> sound_icon_;
  std::shared_ptr<XText> length_;
  std::shared_ptr<AnimateSprite> play_effect_;
  Handle download_;
  Handle playback_;
};

}  // namespace tavo
