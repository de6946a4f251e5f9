// The speaker pop-up, where the player writes a line for the small speaker (this server) or the big one (every
// server), paid with a speaker item or else with gold; and the column of channels that the chat input sends to.
#pragma once

#include <functional>
#include <memory>

#include "base/singleton.h"
#include "game/chat/chat_data.h"
#include "game/common/xui_base_view.h"

namespace tavo {

class Alert;
class XEditBox;

class ChatTransmitPopView : public XuiBaseView {
 public:
  enum TransmitType { xiaolaba = 1, dalaba = 2 };
  static constexpr int kSmallItem = 26908;
  static constexpr int kBigItem = 26907;
  static constexpr int local_gold = 10;
  static constexpr int cross_gold = 30;

  ChatTransmitPopView();
  ~ChatTransmitPopView() override;

  void OpenTransmitPop(int kind);
  bool IsTransmitOpen() const { return IsOpen(); }
  void CloseTransmitPop();
  void ClearInput();
  XEditBox* GetEditText() const;
  void SendTransmitMsg();
  // What the small and the big speaker's gold dialogs send.
  void SendTransmitUseGold(const std::string& content);
  void SendCrossTransmitUseGold(const std::string& content);

 protected:
  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override;

 private:
  struct Ui;
  void SelectKind(int kind);
  void OpenTransmitCallBack(int kind);

  Built<Ui> ui_{this};
  int cur_win_type_ = -1;
};

// One exists, made by the chat controller; the chat window reaches it through Instance().
class ChannelSelectView : public XuiBaseView, public Singleton<ChannelSelectView> {
 public:
  // From the bottom up.
  static constexpr CHANNEL_TYPE kChannels[] = {CHANNEL_TYPE::NEAR, CHANNEL_TYPE::WORLD,   CHANNEL_TYPE::GUILD,
                                               CHANNEL_TYPE::TEAM, CHANNEL_TYPE::PRIVATE, CHANNEL_TYPE::SPEAKER};

  ChannelSelectView();
  ~ChannelSelectView() override;

  void OpenSelectChannel(std::function<void(CHANNEL_TYPE)> on_choose);
  void Changechannel(CHANNEL_TYPE channel);

 protected:
  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;

 private:
  std::function<void(CHANNEL_TYPE)> on_choose_;
};

}  // namespace tavo
