// Drag and drop between widgets. Every drag can be dragged, and is a target for the others that carry the same type.
//
//   drag_.SetUi(icon, slot, "skill_bar");
//   drag_.BindOnHit([this](const auto& dropped, Vec2) { Assign(*dropped.source); });
#pragma once

#include "base/singleton.h"
#include "engine/widgets/widget.h"

namespace tavo {

// The touch handling. Any callback may delete the drag.
class UiDragBase {
 public:
  UiDragBase(const UiDragBase&) = delete;
  UiDragBase& operator=(const UiDragBase&) = delete;
  virtual ~UiDragBase();

  const std::shared_ptr<Widget>& GetUi() const { return ui_; }
  const std::string& GetAreaName() const { return drag_area_name_; }
  // Where the widget stood when the running drag began.
  Vec2 GetUiOrginPos() const { return ui_orgin_pos_; }

  // A locked drag is neither dragged nor hit.
  void SetIsLock(bool locked) { is_lock_ = locked; }
  bool IsLock() const { return is_lock_; }
  // Whether a drop on nothing flies back before it completes. It does at first.
  void SetIsFlybackOnHitNothing(bool flies) { flies_back_ = flies; }

  // It may answer a node to follow the finger; given null, the widget itself does.
  void BindTouchBegan(std::function<NodePtr()> callback) { on_began_ = std::move(callback); }
  void BindTouchMove(std::function<void()> callback) { on_move_ = std::move(callback); }
  void BindTouchEnd(std::function<void()> callback) { on_end_ = std::move(callback); }
  void BindTouchCancle(std::function<void()> callback) { on_cancel_ = std::move(callback); }

 protected:
  UiDragBase();

  void Attach(std::shared_ptr<Widget> ui, std::string area_name, bool has_source, std::optional<bool> need_call_back);
  // `target` is null for a drop on nothing, and otherwise of this drag's own class.
  virtual void Complete(UiDragBase* target, Vec2 point, bool weak) = 0;
  // Expires with the drag.
  std::weak_ptr<void> Life() const { return life_; }

 private:
  enum class State { Idle, Dragging, FlyingBack };

  void OnTouch(TouchPhase phase, Vec2 location);
  void Begin(Vec2 location);
  void Drop(Vec2 location);
  void PutBack();

  std::shared_ptr<Widget> ui_;
  float scale_ = 1;
  std::string drag_area_name_;
  bool is_lock_ = false;
  bool flies_back_ = true;
  bool need_call_back_ = true;
  bool listens_ = false;

  State state_ = State::Idle;
  NodePtr proxy_;
  WeakNode<> ui_orgin_parent_;
  Vec2 ui_orgin_pos_;
  Vec2 orgin_world_pos_;

  std::function<NodePtr()> on_began_;
  std::function<void()> on_move_;
  std::function<void()> on_end_;
  std::function<void()> on_cancel_;
  std::shared_ptr<void> life_ = std::make_shared<char>();
};

template <class Source>
class UiDrag final : public UiDragBase {
 public:
  // One side of a drop, copied before any callback runs.
  struct Party {
    std::optional<Source> source;
    std::string area_name;
  };
  // `target` is absent for a drop on nothing. A drop is weak when it is close to where the drag began.
  using CompleteCallback = std::function<void(const std::optional<Party>& target, bool weak)>;
  // `point` is in the space of this widget's parent.
  using HitCallback = std::function<void(const Party& dropped, Vec2 point)>;

  // Without a source, or while locked, the widget is only a target. With `need_call_back` false nothing flies back.
  void SetUi(std::shared_ptr<Widget> ui, std::optional<Source> source, std::string area_name,
             std::optional<bool> need_call_back = {}) {
    source_ = std::move(source);
    Attach(std::move(ui), std::move(area_name), source_.has_value(), need_call_back);
  }
  const std::optional<Source>& GetSource() const { return source_; }

  void BindDragComplete(CompleteCallback callback) { on_complete_ = std::move(callback); }
  // Another drag was dropped on this one, and has completed.
  void BindOnHit(HitCallback callback) { on_hit_ = std::move(callback); }

 private:
  void Complete(UiDragBase* hit, Vec2 point, bool weak) override {
    if (!hit) return notify(on_complete_, std::nullopt, weak);
    auto& target = static_cast<UiDrag&>(*hit);
    const Party dropped{source_, GetAreaName()};
    const auto target_life = target.Life();
    notify(on_complete_, Party{target.source_, target.GetAreaName()}, weak);
    if (!target_life.expired()) notify(target.on_hit_, dropped, point);
  }

  std::optional<Source> source_;
  CompleteCallback on_complete_;
  HitCallback on_hit_;
};

// Knows every live drag. Their owners delete them.
class UiDragMgr : public Singleton<UiDragMgr> {
 public:
  static constexpr const char* kSecondSingletonLog = "[UiDragMgr] Attemp to create a singleton twice !";

  // A second manager is reported, and takes over: the drags made after it register with it.
  UiDragMgr() { TakeInstance(); }

  void AddUiDrag(UiDragBase& drag) { uidrag_list_.push_back(&drag); }
  void RemoveUiDrag(UiDragBase& drag) { std::erase(uidrag_list_, &drag); }
  // The first registered that lies under the point and can take `dragged`, hidden or not; or null.
  UiDragBase* GetHitUiDrag(const UiDragBase& dragged, Vec2 screen_point) const;

 private:
  std::vector<UiDragBase*> uidrag_list_;
};

}  // namespace tavo
