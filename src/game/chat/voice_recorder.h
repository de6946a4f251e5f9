// The recording procedure behind a record button: a press records, sliding off the button cancels, letting go
// uploads the clip to the sound address and hands its name to the host, which sends it as a voice line.
//
//   VoiceRecorder recorder({.state = &shared_state, .slide_off = 100, .send = [](const std::string& clip) {...}});
//   recorder.SetStateView(panel, bars, seconds);
//   recorder.Start();
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/handle.h"
#include "engine/touch.h"
#include "manager/audio_manager.h"

namespace tavo {

class XImage;
class XLayout;
class XText;

class VoiceRecorder {
 public:
  static constexpr int kMaxSeconds = 8;

  struct Host {
    RecordState* state = nullptr;  // shared by every chat input box, or the host's own
    float slide_off = 100;         // from the middle of the button, up or down
    std::function<void(const std::string& clip)> send;
  };

  explicit VoiceRecorder(Host host);
  ~VoiceRecorder();
  VoiceRecorder(const VoiceRecorder&) = delete;

  // What shows while recording: the level bars, lit one more a second, and the seconds left.
  void SetStateView(std::shared_ptr<XLayout> view, std::vector<std::shared_ptr<XImage>> bars,
                    std::shared_ptr<XText> seconds);
  bool IsStateViewOpen() const;

  // The host has made its own checks.
  void Start();
  void Finish(bool send);
  // A move or the end of a touch on the button, at `y` in the button's space.
  void OnTouch(TouchPhase phase, float y, float button_height);

 private:
  void OpenStateView();
  void CloseStateView();
  void UpdateStateView();
  void Upload();

  Host host_;
  std::shared_ptr<XLayout> state_view_;
  std::vector<std::shared_ptr<XImage>> bars_;
  std::shared_ptr<XText> seconds_;
  Handle tick_;
  Handle upload_;
  int ticks_ = 0;
  double start_time_ = 0;
};

}  // namespace tavo
