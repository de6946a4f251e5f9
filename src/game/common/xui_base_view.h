// The base of stand-alone dialogs and pop-ups that their owner opens and closes. It has no opening animation, and
// it delivers waiting flushes by itself when a page is shown.
#pragma once

#include "game/common/view.h"

namespace tavo {

enum class OpenMode { OpenOnly = 1, OpenToggle = 2 };

// What a page whose function is not open yet is waiting for.
struct FunOpenRecord {
  std::string other_param;  // may hold the covered area, from the screen's centre, as "xywh=10,-20,300,200#"
  bool is_up_level = true;  // the function opens with a circle and a level
  int circle = 0;
  int level = 0;
};

class XuiBaseView : public View {
 public:
  // OpenOnly or OpenToggle, by the open mode. In a view that is built at once, LoadCallBack and ShowIndexCallBack
  // run before OpenCallBack.
  void Open(std::optional<int> index = {}) override;
  void OpenOnly(std::optional<int> index = {});
  void OpenToggle(std::optional<int> index = {});
  // Does nothing for the index that is shown.
  void ChangeToIndex(int index);

  // Delivers what is waiting before it returns.
  void FlushNow(int index = 0, const std::string& key = "all", const Value& params = {});

  // Covers the page of `index`, or uncovers it.
  void SetFunOpenBlockLayer(int index, bool enable, const FunOpenRecord& record = {});

  // The name that it was made with, or empty.
  const std::string& GetViewName() const { return view_name_; }

 protected:
  explicit XuiBaseView(std::string view_name = {});

  // A close button in the screen's top right corner.
  void CreateDefCloseBtn();
  void CreateTopTitle(const std::string& path, std::optional<Vec2> position = {}, const NodePtr& parent = nullptr);

  void OnIndexShown(int index, bool after_build) override;
  void CloseVisible() override;
  // An entry lies at its place in `config_tab_`, whatever z-order it names.
  int GetConfigUiZOrder(size_t entry) const override { return static_cast<int>(entry) + 1; }
  std::string_view LogKind() const override { return "XuiBaseView"; }
  bool IsLargeTree() const override { return false; }

  OpenMode open_mode_ = OpenMode::OpenOnly;

 private:
  struct Extras;

  void ShowBlockLayers();

  std::string view_name_;
  Built<Extras> extras_{this};
};

}  // namespace tavo
