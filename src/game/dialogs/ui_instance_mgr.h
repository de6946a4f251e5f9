// Owns the dialogs that every feature shares, and makes the small pieces that features place in their own views.
#pragma once

#include "base/singleton.h"
#include "game/common/common_data_manager.h"
#include "game/dialogs/menu_item.h"
#include "gameui/widgets/number_bar.h"
#include "gameui/widgets/owned_node.h"

namespace tavo {

class AnimateSprite;
class BuyTip;
class CustomMenu;
class NewBuyTip;
class QuickBuy;
class QuickTips;
class RewardBar;
struct ViewNode;

struct CountdownOptions {
  Vec2 position;
  Size content_size;
  Vec2 anchor_point = {0.5, 0.5};
  std::shared_ptr<XRichText> num_node;  // A new one when null.
  CommonDataManager::DigitImages digits = CommonDataManager::kSceneDigits;
  std::vector<NodePtr> nodes;  // They stand behind the number.
  std::function<void(double elapsed, double total)> on_tick;
};

// A number that counts the seconds down over the scene.
struct CountdownView {
  OwnedNode<XLayout> layout;
  CommonDataManager::DigitImages digits;  // A change shows from the next tick.
  Handle count_down;
};

// The time left of an event, at the top of the screen. It goes by itself when the time is up.
class TimeLeaveView {
 public:
  explicit TimeLeaveView(const NodePtr& layout) : content_layout_(layout) {}

  void SetLayoutVisible(bool visible);
  // The layout that the two calls above and below act on.
  void SetContentLayout(const NodePtr& layout) { content_layout_ = layout; }
  void StopTimeDowner();

 private:
  WeakNode<> content_layout_;
};

struct CircleEffectOptions {
  double time = 0.4;
  std::optional<float> scale;      // As wide as the node when absent.
  std::optional<float> end_scale;  // Twice that when absent.
  std::string image;
  Vec2 offset;
};

struct RectEffectOptions {
  double time = 0.4;
  float init_size_scale = 1;
  std::optional<float> act_size_scale;  // Half as much again when absent.
  Vec2 offset;
  Size grow;  // Beyond the node's size.
  std::optional<Color3B> color;
  std::string res_path;
};

enum class ArrowDir { Up, Down, Left, Right };

struct GuideMarkOptions {
  bool is_remove = false;
  Vec2 position;
  int zorder = 1;
  // Of an arrow only.
  ArrowDir dir = ArrowDir::Down;
  std::string word;
};

// Fight power in digits over a fire. It leaves the screen with its holder, as does the row of stars.
struct ZhanDouLiUi {
  std::shared_ptr<XLayout> GetView() const { return view.get(); }
  void SetNumber(int64_t number) { number_bar.SetNumber(number); }

  OwnedNode<XLayout> view;
  NodePtr bg_img, word_zhanli, img_frame, fire_effect;
  NumberBar number_bar;
};

struct StarsOptions {
  Vec2 position;  // Of its centre.
  NodePtr parent;
  int zorder = 10;
  float interval_x = 20;
  int star_num = 5;
};

struct StarsUi {
  std::shared_ptr<XLayout> GetView() const { return view.get(); }
  void SetStarActNum(int lit);

  OwnedNode<XLayout> view;
  int star_num = 0;
  std::vector<NodePtr> gray_star_list;
  std::vector<NodePtr> star_effect_list;
};

class UiInstanceMgr : public Singleton<UiInstanceMgr> {
 public:
  enum class ATTR_STYLE { ROLE_ATTR = 1, ATTR_ADD_SHOW = 2 };

  UiInstanceMgr();
  ~UiInstanceMgr();

  // --- Shared dialogs. TipCtrl opens those that sell.

  QuickTips& GetQuickTips() const { return *quick_buy_tip_; }
  // Nothing without entries. A cross server has its own three, whatever is asked for.
  void OpenCustomMenu(std::vector<MenuItem> items, MenuTarget target, std::optional<Vec2> position = {},
                      std::function<void()> close_callback = {});
  // The callback is told false when the bar goes.
  void OpenRewardBar(double seconds = 0, std::function<void(bool)> callback = {}, int zorder = -10);
  void CloseRewardBar();

  // --- Over the scene

  // It is removed at 0. With no time to count it stays until it is deleted.
  std::shared_ptr<CountdownView> CreateOneCountdownView(double seconds, CountdownOptions options = {});
  void DelOneCountDownView(const std::shared_ptr<CountdownView>& view);
  // Null without time. `name` is a scene picture that says what is being counted.
  using TimeLeaveTick = std::function<void(double elapsed, double total, TimeLeaveView& view)>;
  static std::shared_ptr<TimeLeaveView> AddTimeLeaveView(double seconds, TimeLeaveTick on_tick, std::string_view name);
  // Plays an effect once, in the middle of the screen.
  void ShowEffectAnim(int effect_id, float scale = 1);

  // --- Marks that draw the eye to a node. It carries at most one of each, and a null node is ignored.

  static void AddCircleEffect(const NodePtr& node, const CircleEffectOptions& options = {});
  static void DelCircleEffect(const NodePtr& node);
  static void AddRectEffect(const NodePtr& node, const RectEffectOptions& options = {});
  static void DelRectEffect(const NodePtr& node);
  // A later call moves the one that is there.
  static void ShowGuideArrow(const NodePtr& node, const GuideMarkOptions& options = {});
  static void ShowGuideLightCircle(const NodePtr& node, const GuideMarkOptions& options = {});

  // --- Pieces for views. Each is centred on `at`.

  static std::unique_ptr<ZhanDouLiUi> CreateZhanDouLiUi(Vec2 at, Size size, const NodePtr& parent = nullptr,
                                                        int zorder = 0);
  static std::unique_ptr<StarsUi> CreateStarsUi(const StarsOptions& options);
  // A HUD icon that opens a view.
  static NodePtr AddIconToOpenView(Vec2 at, std::string_view icon_id, ViewNode& view_def);
  // Counts the main role's revive cool-down, and shows only during its last day.
  static std::shared_ptr<XRichText> CreateDierrfreshcdView(Vec2 at, Size size, const NodePtr& parent = nullptr,
                                                           int zorder = 1);
  // Null attributes stand for the level beyond the last.
  static void FlushAttr(const std::shared_ptr<XRichText>& rich, const AttrList* attrs,
                        ATTR_STYLE style = ATTR_STYLE::ROLE_ATTR);
  static void FlushAttr(const std::shared_ptr<XRichText>& rich, std::string_view markup);

 private:
  std::unique_ptr<QuickBuy> quick_buy_view_;
  std::unique_ptr<QuickTips> quick_buy_tip_;
  std::unique_ptr<BuyTip> buy_tip_view_;
  std::unique_ptr<NewBuyTip> buy_tip_new_;
  std::unique_ptr<CustomMenu> custom_menu_;
  std::unique_ptr<RewardBar> reward_bar_;
  OwnedNode<AnimateSprite> effect_anim_;
  std::vector<std::shared_ptr<CountdownView>> coutdown_view_list_;
};

}  // namespace tavo
