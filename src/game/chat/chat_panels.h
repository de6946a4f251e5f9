// The panels that put things into a chat edit box: the add panel (bag items, worn items, faces, the role's place),
// the face panel and the item panel. What one inserts is a short form in the box and a mark kept in the chat's store,
// from which the line is formatted when it is sent.
#pragma once

#include <memory>

#include "engine/widgets/x_page_view.h"
#include "game/common/base_view.h"
#include "gameui/ui_nodes.h"

namespace tavo {

class XEditBox;

// The faces 1 to 32 on pages of rows × columns; a tap appends "/NN" to the edit box.
class FacePages {
 public:
  void Create(const Placeholder& spot, int rows, int columns, std::function<XEditBox*()> edit);
  void SetVisible(bool visible);
  const std::shared_ptr<XPageView>& GetView() const { return pages_; }
  // The insert of a tap on face n.
  static void InsertFace(XEditBox* edit, int face);

 private:
  std::shared_ptr<XPageView> pages_;
};

// Its tabs: 1 bag items, 2 worn items, 3 faces, 4 the role's place (inserted at once, and the panel closes).
class ChatAddView : public BaseView {
 public:
  ChatAddView();
  ~ChatAddView() override;
  void SetEditOpen(XEditBox* edit);
  XEditBox* GetEdit() const;
  void ChangeTab(int tab);
  int GetTab() const { return tab_; }

 protected:
  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;

 private:
  struct Ui;
  Built<Ui> ui_{this};
  std::weak_ptr<XEditBox> edit_;
  int tab_ = 1;
};

class ChatFaceView : public BaseView {
 public:
  ChatFaceView();
  ~ChatFaceView() override;
  void SetEditOpen(XEditBox* edit);
  void SetPosition(Vec2 at);

 protected:
  void LoadCallBack() override;
  void CloseCallBack() override;

 private:
  struct Ui;
  Built<Ui> ui_{this};
  std::weak_ptr<XEditBox> edit_;
};

// The friends page's panel of bag and worn items.
class ChatItemView : public BaseView {
 public:
  ChatItemView();
  ~ChatItemView() override;
  void SetPosition(Vec2 at);
  void ChangeTab(int tab);
  int GetTab() const { return tab_; }

 protected:
  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams& params) override;

 private:
  struct Ui;
  Built<Ui> ui_{this};
  int tab_ = 1;
};

}  // namespace tavo
