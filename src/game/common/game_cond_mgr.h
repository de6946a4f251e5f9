// Answers whether a named condition ("CondId54") holds. A condition is a record in data/features/ that lists
// condition types with a parameter each; the feature that owns a type's data registers its check.
#pragma once

#include "base/listener.h"
#include "base/singleton.h"
#include "base/value.h"
#include "game/common/delayed_names.h"

namespace tavo {

namespace OtherEventType {
// The condition's name and new value, in the frame after the change. The first evaluation counts as a change.
inline constexpr Event<std::string, bool> GAME_COND_CHANGE{"game_cond_change"};
}  // namespace OtherEventType

// A type's word is its key in the records. Features add theirs to this namespace, beside their data.
namespace GameCondType {
inline constexpr char IsOnCrossserver[] = "IsOnCrossserver";
inline constexpr char PlatId[] = "PlatId";
}  // namespace GameCondType

class GameCondMgr : public Singleton<GameCondMgr>, private Listener {
 public:
  using CheckFunc = std::function<bool(const Value& param)>;

  GameCondMgr();

  // The cached value. False for a name that no feature defines.
  bool GetValue(std::string_view name);
  std::optional<std::string> GetTip(std::string_view name) const;
  // The record itself, for the number in a "opens on day N" text. Null for an unknown name.
  const Value& GetRecord(std::string_view name) const;

  // Evaluates now.
  void Check(std::string_view name);
  // Evaluates later; by default in 0.1 to 0.7 s.
  void DelayCheck(const std::string& name, std::optional<double> seconds = {});
  // Call it when the data behind a type has changed.
  void CheckCondType(std::string_view type);

  // Until the handle is dropped. A type without a check does not affect any condition.
  Handle ResgisterCheckFunc(const std::string& type, CheckFunc check);

 private:
  bool Evaluate(const Value& record) const;

  std::map<std::string, std::shared_ptr<Callback<const Value&, bool&>>, std::less<>> checks_;
  std::map<std::string, bool, std::less<>> check_cache_list_;
  DelayedNames delay_check_list_;
  Handle run_;
};

}  // namespace tavo
