/*
 * Drives one recording through the state that the host lends by pointer: Start moves it from Free
 * to Recording, and Finish moves it back to Free or on to Uploading, which ends in Free too.
 * Touches and the timer both end a recording through Finish, which ignores calls outside
 * Recording. The state may be shared with other recorders, so every way out has to release it, or
 * Start would refuse for all of them. The open state view marks the recording as this recorder's
 * own.
 */
#include "game/chat/voice_recorder.h"

#include <cmath>

#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "base/timer_quest.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_layout.h"
#include "engine/widgets/x_text.h"
#include "game/chat/chat_record.h"
#include "game/chat/chat_strings.h"
#include "game/common/game_vo.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "host/http_client.h"
#include "platform/platform.h"
#include "platform/platform_adapter.h"

namespace tavo {
namespace {

// A ceiling for the timer alone: UpdateStateView finishes the recording after kMaxSeconds, long
// before this many ticks.
constexpr int kMostTicks = 100;

double Now() { return Status::NowTime; }

}  // namespace

VoiceRecorder::VoiceRecorder(Host host) : host_(std::move(host)) {}

VoiceRecorder::~VoiceRecorder() {
  tick_.Cancel();
  // A held upload means that the Uploading state is this recorder's; the state outlives it and has
  // to be handed back here.
  if (upload_) *host_.state = RecordState::Free;
  // A recording that this host started ends with it, so that another may record.
  if (IsStateViewOpen() && *host_.state == RecordState::Recording) Finish(false);
}

void VoiceRecorder::SetStateView(std::shared_ptr<XLayout> view, std::vector<std::shared_ptr<XImage>> bars,
                                 std::shared_ptr<XText> seconds) {
  state_view_ = std::move(view);
  bars_ = std::move(bars);
  seconds_ = std::move(seconds);
  if (state_view_) state_view_->setVisible(false);
}

bool VoiceRecorder::IsStateViewOpen() const { return state_view_ && state_view_->isVisible(); }

// The state changes only after the microphone has started, so a refused permission leaves it Free
// for the next press.
void VoiceRecorder::Start() {
  if (*host_.state != RecordState::Free) return;
  if (!AudioManager::Instance().StartMediaRecord()) {
    return SysMsgCtrl::ErrorRemind(IsIos() ? Language::Chat::NotRecordPermissionIOS : Language::Chat::RecordFail);
  }
  *host_.state = RecordState::Recording;
  start_time_ = Now();
  OpenStateView();
}

void VoiceRecorder::Finish(bool send) {
  // One recording can be ended more than once, by sliding off and then by letting go, or by the
  // time limit under a resting finger. The first call leaves Recording and the later ones stop
  // here.
  if (*host_.state != RecordState::Recording) return;
  CloseStateView();
  if (send) {
    *host_.state = RecordState::Uploading;
    return Upload();
  }
  *host_.state = RecordState::Free;
  AudioManager::Instance().StopMediaRecord();
}

void VoiceRecorder::OnTouch(TouchPhase phase, float y, float button_height) {
  // Distance from the middle of the button: with a height of 80 and a slide_off of 100, y above
  // 140 or below -60 cancels, and exactly 140 does not.
  const bool slid_off = std::abs(y - button_height / 2) > host_.slide_off;
  if (phase == TouchPhase::Moved) {
    if (slid_off) Finish(false);
    return;
  }
  if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) Finish(!slid_off);
}

void VoiceRecorder::OpenStateView() {
  if (IsStateViewOpen()) return;
  if (state_view_) state_view_->setVisible(true);
  ticks_ = 0;
  // Draws the first state at once, since the timer first fires a second later. It reads
  // start_time_, which Start therefore sets before opening the view.
  UpdateStateView();
  tick_ = GlobalTimerQuest().AddTimesTimer([this] { UpdateStateView(); }, 1, kMostTicks);
}

void VoiceRecorder::CloseStateView() {
  if (state_view_) state_view_->setVisible(false);
  tick_.Cancel();
}

void VoiceRecorder::UpdateStateView() {
  // Runs from 1 to the number of bars and starts over: three bars light 1, 2, 3, 1. The lower
  // bound of 1 avoids a division by zero when there are no bars.
  const int lit = ticks_++ % std::max<int>(static_cast<int>(bars_.size()), 1) + 1;
  for (size_t bar = 0; bar < bars_.size(); ++bar) bars_[bar]->setVisible(static_cast<int>(bar) < lit);
  // Started seconds count as left: after 2.7 of 8 seconds it shows 6. At 0 the clip is sent as if
  // the button had been let go.
  const int left = kMaxSeconds - static_cast<int>(std::floor(Now() - start_time_));
  if (seconds_) seconds_->setString(Format("(%d)", left));
  if (left <= 0) Finish(true);
}

void VoiceRecorder::Upload() {
  // Stopping comes first, so that the microphone is off even when the clip turns out too short.
  const std::string path = AudioManager::Instance().StopMediaRecord();
  if (path.empty()) {
    *host_.state = RecordState::Free;
    return SysMsgCtrl::ErrorRemind(Language::Chat::RecordFail);
  }
  // Whole tenths of a second, rounded down: 0.95 s gives 9 and is refused, 1.0 s gives 10 and
  // passes.
  const int tenths = static_cast<int>(std::floor((Now() - start_time_) * 10));
  if (tenths < 10) {
    *host_.state = RecordState::Free;
    return SysMsgCtrl::ErrorRemind(Language::Chat::RecordToShort);
  }
  const uint32_t role_id = RoleData::Find() ? RoleData::Instance().GetRoleVo().role_id : 0;
  const std::string name = ChatRecordMgr::MakeClipName(Truncate(TimeCtrl::GetServerTime()), role_id, tenths);
  upload_ =
      HttpClient::Instance().Upload(ChatRecordMgr::GetUrlSoundPath(name), path, [this, name](const HttpResult& result) {
        upload_.Detach();
        *host_.state = RecordState::Free;
        if (result.status < 200 || result.status >= 300) {
          return Log("[VoiceRecorder] the clip {} did not upload", name);
        }
        // The name goes out only after a successful upload, so that receivers do not ask for a
        // clip that is not there. The local file is then kept in the cache under the same name.
        if (host_.send) host_.send(name);
        PlatformAdapter::MoveFile(result.path, ChatRecordMgr::GetCacheSoundPath(name));
      });
  // With no request running the state must not stay Uploading, or no further recording could
  // start.
  if (!upload_) *host_.state = RecordState::Free;
}

}  // namespace tavo
